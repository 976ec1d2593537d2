// The radio link: a device of the event manager that owns the serial port to the radio. The
// radio window hands it one request at a time as an event; it wakes the radio, writes the
// request as a frame, collects the reply one character per poll, checks and parses it and
// answers IO_DONE, IO_RADIO_ERROR or IO_LINK_ERROR at the back of the queue. main makes it and
// the event manager owns it; everything else reaches it through events only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/frame/io_frame.h"
#include "platform/kit/kit_device.h"

class RADIO_ITEM;

// Wake-up states (the low byte of linkState) and the bits of an item being written.
inline constexpr std::int16_t LINK_IDLE = 0;
inline constexpr std::int16_t LINK_WAIT_V = 1;
inline constexpr std::int16_t LINK_WAIT_SETTLE = 2;
inline constexpr std::int16_t LINK_WAIT_PROMPT = 4;
inline constexpr std::int16_t LINK_WAIT_CR = 8;
inline constexpr std::int16_t LINK_READY = 16;
inline constexpr std::int16_t LINK_STATE_MASK = 0x00FF;
inline constexpr std::int16_t LINK_LAST_FRAME_SENT = 0x100;
inline constexpr std::int16_t LINK_NEW_ITEM = 0x200;

// The link's timing: a reply whose next character does not come within this many whole
// seconds fails; the radio's answer to the wake-up is read only after the settle. Both run on
// the monotonic clock, in its whole seconds, with strict "more than" tests.
inline constexpr std::uint32_t IO_REPLY_TIMEOUT_SECONDS = 5;
inline constexpr std::uint32_t IO_SETTLE_SECONDS = 1;
// Repetitions of a request after a fault it may recover from (so four sends at most).
inline constexpr std::int16_t IO_MAX_RETRIES = 3;
// The room of messageText, its NUL included.
inline constexpr int IO_MESSAGE_SIZE = 132;
// The reply buffer holds this many characters per byte of MAX_ITEM_SIZE: an item comes as hex
// text, two characters a byte and ten more a record of 32 bytes, with room for blanks between.
// A buffer of one character per byte could not take the reply of an item of even half the size
// the radio may report.
inline constexpr int IO_REPLY_CHARS_PER_BYTE = 3;

// Link error codes of IO_MSG's own (the serial port's statuses are the others).
inline constexpr int IO_ERROR_TIMEOUT = 12;
inline constexpr int IO_ERROR_LINE = 102;
inline constexpr int IO_ERROR_TOO_LONG = 112;
inline constexpr int IO_ERROR_PARSE = 115;

// Raw code of IO_EXIT_PROGRAM for a leave-programming request sent once, never repeated: what
// the radio window sends when the user cancels a programming.
inline constexpr int IO_SEND_ONCE = 1;

class IO_MSG : public KIT_DEVICE {
  public:
    // Off, with no buffers and the port closed.
    IO_MSG();
    // Closes the serial port when it is open.
    ~IO_MSG() override;
    IO_MSG(const IO_MSG&) = delete;
    IO_MSG& operator=(const IO_MSG&) = delete;

    // The requests IO_OPEN .. IO_CONTINUE, handled before it returns; answers the event's code,
    // or EVT_NOT_PROCESSED for any other code.
    int Event(const KIT_EVENT& event) override;
    // While the port is open: ends the settle, reads one received character of an awaited reply
    // and notices the reply time-out.
    void Poll() override;
    // When the settle or the reply time-out is next due, in milliseconds of the services' clock:
    // the first millisecond whose whole second passes the test. platform::NO_DEADLINE when
    // neither is, so an idle program sleeps.
    std::uint64_t NextDeadlineMs() const override;

    std::int16_t open = 0;
    std::int16_t linkState = LINK_IDLE;
    std::unique_ptr<MSG_RECORD> incoming;
    std::unique_ptr<MSG_RECORD> outgoing;
    std::int16_t retries = 0;
    std::int16_t port = 0;
    std::int16_t awaitingReply = 0;
    std::int16_t wakeCount = 0;
    std::uint8_t lastChar = 0;
    std::vector<unsigned char> serialQueues;  // receive queue, then transmit queue
    char messageText[IO_MESSAGE_SIZE] = {};
    std::vector<char> rxText;
    std::vector<char> txText;
    std::size_t rxWrite = 0;  // the next free place of rxText
    std::int16_t lastKind = 0;
    std::uint32_t replyStamp = 0;
    std::uint32_t wakeStamp = 0;
    std::int16_t writeSequence = 0;
    std::size_t writeData = 0;  // offset of the next frame's bytes in outgoing's data
    std::int16_t writeRemaining = 0;

  private:
    int OpenRequest(int comPort);
    int OpenPort();
    void Connect();
    void Close();
    void Request(std::int16_t kind, int item, bool once);
    void WriteItem(const RADIO_ITEM* item);
    void Retry(int code);
    void Resend();
    void Send();
    void BuildFrame();
    void NextWriteFrame(IO_FRAME& frame);
    void SettleStep();
    void WakeCharacter(std::uint8_t ch);
    void StoreCharacter(std::uint8_t ch);
    void CheckReply(std::string_view reply);
    void HandleReply(std::string_view reply);
    int ParseReply(std::string_view reply);
    void ReportError(int code);
    void ReportRadioError(int code);
    void Answer(int type, int rawCode, void* data);
    void AllocateBuffers();
    void FreeBuffers();

    int maxItemSize_ = 0;
    bool once_ = false;     // the request outstanding is never repeated
    bool refused_ = false;  // the last request was an item too large to send
};

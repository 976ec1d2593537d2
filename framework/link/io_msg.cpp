#include "framework/link/io_msg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/event_codes.h"
#include "framework/frame/frame_stream.h"
#include "framework/items/radio_item.h"
#include "framework/tool_profile.h"
#include "platform/clock.h"
#include "platform/serial/serial.h"
#include "platform/wait_set.h"

namespace {

constexpr unsigned LINE_ERROR_FLAGS = SERIAL_RX_OVERFLOW | SERIAL_QUEUE_INCONSISTENT |
                                      SERIAL_PARITY | SERIAL_OVERRUN | SERIAL_FRAMING |
                                      SERIAL_BREAK;

constexpr char OVERFLOW_MESSAGE[] =
    "SYSTEM_ERROR! buffer overflow: IO_MSG, Please report this error.";

// The radio's own errors are told at once; the others may pass on a repetition.
bool IsRadioError(int code) {
    return code == 103 || code == 104 || code == 113;
}

std::uint64_t SecondsToDeadlineMs(std::uint32_t stamp, std::uint32_t seconds) {
    // "now > stamp + seconds" first holds in the second after stamp + seconds.
    return (std::uint64_t{stamp} + seconds + 1) * 1000u;
}

// The message kind a request event sends.
std::int16_t KindOf(int request) {
    switch (request) {
        case IO_READ_CONFIG:
            return MSG_READ_CONFIG;
        case IO_READ_ITEM:
            return MSG_READ_ITEM;
        case IO_ENTER_PROGRAM:
            return MSG_ENTER_PROGRAM;
        case IO_EXIT_PROGRAM:
            return MSG_EXIT_PROGRAM;
        case IO_READ_SIZE:
            return MSG_READ_SIZE;
        case IO_SELECT_DATABASE:
            return MSG_SELECT_DATABASE;
        case IO_READ_LIST:
            return MSG_READ_LIST;
        default:
            return 0;
    }
}

}  // namespace

IO_MSG::IO_MSG() : KIT_DEVICE(DEV_IO_MSG, DEV_STATE_OFF) {}

IO_MSG::~IO_MSG() {
    if (open != 0) SerialClose(port);
}

// ---- Requests ----------------------------------------------------------------------------------

int IO_MSG::Event(const KIT_EVENT& event) {
    if (TakeState(event)) return event.rawCode;
    switch (event.type) {
        case IO_OPEN:
            OpenRequest(event.rawCode);
            break;
        case IO_CLOSE:
            Close();
            break;
        case IO_READ_CONFIG:
            Request(MSG_READ_CONFIG, 0, false);
            break;
        case IO_READ_ITEM:
        case IO_SELECT_DATABASE:
            Request(KindOf(event.type), event.rawCode & 0xFF, false);
            break;
        case IO_ENTER_PROGRAM:
        case IO_READ_SIZE:
        case IO_READ_LIST:
            Request(KindOf(event.type), 0, false);
            break;
        case IO_EXIT_PROGRAM:
            Request(MSG_EXIT_PROGRAM, 0, event.rawCode == IO_SEND_ONCE);
            break;
        case IO_WRITE_ITEM:
            WriteItem(static_cast<const RADIO_ITEM*>(event.data));
            break;
        case IO_RETRY:
            Retry(event.rawCode);
            break;
        case IO_CONTINUE:
            if (open != 0 && lastKind == MSG_WRITE_ITEM &&
                (linkState & LINK_LAST_FRAME_SENT) == 0) {
                Send();
            }
            break;
        default:
            return EVT_NOT_PROCESSED;
    }
    return event.type;
}

int IO_MSG::OpenRequest(int comPort) {
    if (open == 0) {
        AllocateBuffers();
        port = static_cast<std::int16_t>(comPort);
        linkState = LINK_IDLE;
        retries = 0;
        once_ = false;
        refused_ = false;
        if (const int status = OpenPort(); status != 0) {
            ReportError(status);
            return status;
        }
        open = 1;
    }
    Connect();
    return 0;
}

// Every step after the open that fails closes the port again, so that a retry can open it anew
// instead of finding it held.
int IO_MSG::OpenPort() {
    const std::size_t size = static_cast<std::size_t>(maxItemSize_);
    int status = SerialOpen(port, size, size, 0, 0, serialQueues.data());
    if (status != 0) return status;
    status = SerialSetLine(port, LINE_SETTINGS{});
    if (status == 0) status = SerialFlushTx(port);
    if (status == 0) status = SerialFlushRx(port);
    if (status != 0) SerialClose(port);
    return status;
}

// The wake-up, continued from where it stands: "^" until a "v" comes, "#", the settle, the
// radio's answer, a carriage return and its prompt. A woken link answers a carriage return.
void IO_MSG::Connect() {
    switch (linkState & LINK_STATE_MASK) {
        case LINK_IDLE:
            wakeCount = 0;
            linkState = LINK_WAIT_V;
            outgoing->kind = MSG_WAKE_START;
            Send();
            break;
        case LINK_WAIT_V:
        case LINK_WAIT_SETTLE:
            break;  // the wake-up is under way; the port's characters and the clock move it on
        case LINK_WAIT_PROMPT:
            linkState = LINK_WAIT_CR;
            outgoing->kind = MSG_WAKE_CR;
            Send();
            break;
        case LINK_WAIT_CR:
            linkState = LINK_READY;
            Answer(IO_DONE, MSG_WAKE_ACK, nullptr);
            break;
        default:
            outgoing->kind = MSG_WAKE_CR;
            Send();
            break;
    }
}

void IO_MSG::Close() {
    if (open != 0) SerialClose(port);
    open = 0;
    linkState = LINK_IDLE;
    awaitingReply = 0;
    retries = 0;
    once_ = false;
    refused_ = false;
    FreeBuffers();
}

// A new request starts with a fresh count of repetitions.
void IO_MSG::Request(std::int16_t kind, int item, bool once) {
    if (open == 0) {
        ReportError(SERIAL_NOT_OPEN);
        return;
    }
    retries = 0;
    once_ = once;
    refused_ = false;
    outgoing->kind = kind;
    outgoing->item = static_cast<std::int16_t>(item);
    outgoing->length = 0;
    Send();
}

// An item too large is refused before anything of the request changes, so that a retry finds
// nothing of it to send and the refusal stands.
void IO_MSG::WriteItem(const RADIO_ITEM* item) {
    if (open == 0) {
        ReportError(SERIAL_NOT_OPEN);
        return;
    }
    if (item == nullptr || item->GetSize() >= maxItemSize_) {
        refused_ = true;
        ReportError(-1);
        return;
    }
    retries = 0;
    once_ = false;
    refused_ = false;
    if (item->GetSize() == 0) {
        Answer(IO_DONE, MSG_WRITE_ITEM, nullptr);
        return;
    }
    outgoing->kind = MSG_WRITE_ITEM;
    outgoing->item = static_cast<std::int16_t>(item->GetNumber());
    outgoing->length = static_cast<std::int16_t>(item->GetSize());
    std::memcpy(outgoing->data.data(), item->GetBuffer(),
                static_cast<std::size_t>(item->GetSize()));
    linkState = static_cast<std::int16_t>(linkState | LINK_NEW_ITEM);
    Send();
}

// code 0 is the user's Retry: a fresh count, and a port that failed to open is opened again, a
// wake-up that failed starts again. Any other code is the link's own repetition of a fault.
void IO_MSG::Retry(int code) {
    if (code == 0) {
        retries = 0;
        if (refused_) {
            ReportError(-1);
        } else if (open == 0) {
            OpenRequest(port);
        } else if ((linkState & LINK_STATE_MASK) < LINK_READY) {
            linkState = LINK_IDLE;
            Connect();
        } else {
            Resend();
        }
        return;
    }
    if (once_ || ++retries > IO_MAX_RETRIES) {
        retries = 0;
        ReportError(code);
        return;
    }
    Resend();
}

// An item is sent again from its first frame.
void IO_MSG::Resend() {
    if (lastKind == MSG_WRITE_ITEM)
        linkState = static_cast<std::int16_t>(linkState | LINK_NEW_ITEM);
    if (lastKind != 0) outgoing->kind = lastKind;
    Send();
}

// ---- Sending -----------------------------------------------------------------------------------

// What came before the request is dropped, in the port and in the reply buffer, so that nothing
// of an earlier reply (a fault, an overflow) is taken for this one.
void IO_MSG::Send() {
    if (open == 0) {
        ReportError(SERIAL_NOT_OPEN);
        return;
    }
    BuildFrame();
    lastKind = outgoing->kind;
    rxWrite = 0;
    int status = SerialFlushRx(port);
    if (status == 0) {
        std::size_t queued = 0;
        status =
            SerialWrite(port, static_cast<std::size_t>(maxItemSize_), '\0', txText.data(), queued);
    }
    awaitingReply = 1;
    replyStamp = TimeOfDaySeconds();
    if (status != 0) ReportError(status);
}

void IO_MSG::BuildFrame() {
    IO_FRAME frame('\r', '>');
    frame.SetCommand(*outgoing);
    frame.item = static_cast<std::uint8_t>(outgoing->item);
    if (outgoing->kind == MSG_WRITE_ITEM) NextWriteFrame(frame);
    FRAME_MEMORY_STREAM stream;
    WriteFrame(frame, stream);
    const std::string& text = stream.Written();
    const std::size_t n = std::min(text.size(), txText.size() - 1);
    std::memcpy(txText.data(), text.data(), n);
    txText[n] = '\0';
}

// One frame of the item being written: up to 32 bytes, sequence 0 for the first, then 1 .. 127,
// 1 ...; the last one is marked.
void IO_MSG::NextWriteFrame(IO_FRAME& frame) {
    if ((linkState & LINK_NEW_ITEM) != 0) {
        writeSequence = 0;
        writeData = 0;
        writeRemaining = outgoing->length;
        linkState = static_cast<std::int16_t>(linkState & ~(LINK_NEW_ITEM | LINK_LAST_FRAME_SENT));
    }
    frame.sequence = static_cast<std::uint8_t>(writeSequence);
    frame.data = outgoing->data.data() + writeData;
    if (writeRemaining > FRAME_MAX_LENGTH) {
        frame.length = FRAME_MAX_LENGTH;
        writeData += FRAME_MAX_LENGTH;
        writeRemaining = static_cast<std::int16_t>(writeRemaining - FRAME_MAX_LENGTH);
    } else {
        frame.length = static_cast<std::uint8_t>(writeRemaining);
        writeData += static_cast<std::size_t>(writeRemaining);
        writeRemaining = 0;
        linkState = static_cast<std::int16_t>(linkState | LINK_LAST_FRAME_SENT);
    }
    writeSequence = NextSequence(static_cast<std::uint8_t>(writeSequence));
}

// ---- Receiving ---------------------------------------------------------------------------------

void IO_MSG::Poll() {
    if (open == 0) return;
    // The poll that ends the settle reads at once: the answer waits already, and the event wait
    // sleeps on until the next deadline unless a character is taken.
    if ((linkState & LINK_STATE_MASK) == LINK_WAIT_SETTLE) {
        SettleStep();
        if ((linkState & LINK_STATE_MASK) == LINK_WAIT_SETTLE) return;
    }
    std::size_t waiting = 0;
    unsigned lineErrors = 0;
    SerialQuery(port, waiting, lineErrors);
    if (awaitingReply == 0) return;
    const std::uint32_t now = TimeOfDaySeconds();
    if (waiting == 0) {
        if (now > replyStamp + IO_REPLY_TIMEOUT_SECONDS) ReportError(IO_ERROR_TIMEOUT);
        return;
    }
    // Noise before the "v" does not hold the wake-up open: its time-out runs from the "^".
    if ((linkState & LINK_STATE_MASK) != LINK_WAIT_V) replyStamp = now;
    unsigned char ch = 0;
    std::size_t left = 0;
    const int status = SerialReadChar(port, ch, left, lineErrors);
    if (status != 0) {
        ReportError(status);
        return;
    }
    if ((lineErrors & LINE_ERROR_FLAGS) != 0) {
        ReportError(IO_ERROR_LINE);
        return;
    }
    lastChar = ch;
    if ((linkState & LINK_STATE_MASK) == LINK_WAIT_V) {
        WakeCharacter(ch);
    } else {
        StoreCharacter(ch);
    }
}

// The radio's answer to "#" waits in the port meanwhile; it is read once a whole second more
// than the "v"'s has begun. After a reported error the wake-up stays where it was.
void IO_MSG::SettleStep() {
    if (awaitingReply == 0) return;
    if (TimeOfDaySeconds() > wakeStamp + IO_SETTLE_SECONDS) linkState = LINK_WAIT_PROMPT;
}

void IO_MSG::WakeCharacter(std::uint8_t ch) {
    if (ch != 'v') {
        wakeCount = 0;
        return;
    }
    if (++wakeCount > 1) return;
    wakeStamp = TimeOfDaySeconds();
    linkState = LINK_WAIT_SETTLE;
    outgoing->kind = MSG_WAKE_ACK;
    Send();
}

// A reply must leave room for its closing ">" and a NUL.
void IO_MSG::StoreCharacter(std::uint8_t ch) {
    const std::size_t needed = ch == '>' ? 2 : 3;
    if (rxWrite + needed > rxText.size()) {
        ReportError(IO_ERROR_TOO_LONG);
        return;
    }
    rxText[rxWrite++] = static_cast<char>(ch);
    if (ch != '>') return;
    rxText[rxWrite] = '\0';
    const std::string_view reply(rxText.data(), rxWrite);
    awaitingReply = 0;
    rxWrite = 0;
    CheckReply(reply);
}

void IO_MSG::CheckReply(std::string_view reply) {
    const int code = FindReplyError(reply);
    if (code == REPLY_OK) {
        HandleReply(reply);
    } else if (IsRadioError(code)) {
        ReportRadioError(code);
    } else {
        Retry(code);
    }
}

void IO_MSG::HandleReply(std::string_view reply) {
    const int state = linkState & LINK_STATE_MASK;
    if (state == LINK_WAIT_PROMPT || state == LINK_WAIT_CR) {
        Connect();
        return;
    }
    incoming->kind = lastKind;
    switch (lastKind) {
        case MSG_READ_CONFIG:
        case MSG_READ_ITEM:
        case MSG_READ_LIST:
        case MSG_READ_SIZE:
        case MSG_ENTER_PROGRAM:
        case MSG_EXIT_PROGRAM:
            if (ParseReply(reply) != 0) {
                Retry(IO_ERROR_PARSE);
                return;
            }
            retries = 0;
            Answer(IO_DONE, lastKind, incoming.get());
            break;
        case MSG_WRITE_ITEM:
            if ((linkState & LINK_LAST_FRAME_SENT) == 0) {
                Send();
                return;
            }
            retries = 0;
            linkState = LINK_READY;
            Answer(IO_DONE, MSG_WRITE_ITEM, nullptr);
            break;
        case MSG_WAKE_CR:
        case MSG_SELECT_DATABASE:
            Answer(IO_DONE, lastKind, nullptr);
            break;
        default:
            break;
    }
}

// The reply by the record group rules of its kind. An item reply must carry the item asked for:
// stored into the wrong item it would corrupt the configuration.
int IO_MSG::ParseReply(std::string_view reply) {
    FRAME_MEMORY_STREAM stream(reply);
    IO_FRAME frame('\r', '>');
    incoming->kind = lastKind;
    incoming->length = 0;
    frame.SetCommand(*incoming);
    if (frame.replyType == REPLY_TYPE_NOTHING) return 0;
    const int result = ReadRecordGroup(frame, stream, *incoming);
    if (result != 0) return result;
    if (lastKind == MSG_READ_ITEM) {
        if (incoming->length > 0 && incoming->item != outgoing->item) return FRAME_BAD_CHECKSUM;
        incoming->item = outgoing->item;
    }
    return 0;
}

// ---- Answers -----------------------------------------------------------------------------------

// Code -1 is the refusal of an item too large to send.
void IO_MSG::ReportError(int code) {
    awaitingReply = 0;
    rxWrite = 0;
    const char* text = code == -1 ? OVERFLOW_MESSAGE : LinkErrorText(code);
    std::snprintf(messageText, sizeof messageText, "%s", text);
    Answer(IO_LINK_ERROR, code, messageText);
}

void IO_MSG::ReportRadioError(int code) {
    awaitingReply = 0;
    rxWrite = 0;
    retries = 0;
    std::snprintf(messageText, sizeof messageText, "%s", LinkErrorText(code));
    Answer(IO_RADIO_ERROR, code, messageText);
}

void IO_MSG::Answer(int type, int rawCode, void* data) {
    if (eventManager == nullptr) return;
    KIT_EVENT event = KitEventOf(type, rawCode);
    event.data = data;
    KitEventPut(*eventManager, event);
}

std::uint64_t IO_MSG::NextDeadlineMs() const {
    if (open == 0 || awaitingReply == 0) return platform::NO_DEADLINE;
    if ((linkState & LINK_STATE_MASK) == LINK_WAIT_SETTLE) {
        return SecondsToDeadlineMs(wakeStamp, IO_SETTLE_SECONDS);
    }
    return SecondsToDeadlineMs(replyStamp, IO_REPLY_TIMEOUT_SECONDS);
}

// ---- Buffers -----------------------------------------------------------------------------------

void IO_MSG::AllocateBuffers() {
    maxItemSize_ = GetToolProfile().maxItemSize;
    const std::size_t size = static_cast<std::size_t>(maxItemSize_);
    incoming = std::make_unique<MSG_RECORD>();
    outgoing = std::make_unique<MSG_RECORD>();
    rxText.assign(size * IO_REPLY_CHARS_PER_BYTE, '\0');
    txText.assign(size, '\0');
    serialQueues.assign(2 * size, 0);
    rxWrite = 0;
    lastKind = 0;
}

void IO_MSG::FreeBuffers() {
    incoming.reset();
    outgoing.reset();
    rxText = {};
    txText = {};
    serialQueues = {};
    rxWrite = 0;
}

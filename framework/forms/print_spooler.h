// The print spooler: a device of the event manager that sends the printouts (spool files in the
// program's private temporary directory, queued by their basename) to the BIOS printer port of
// PRINTERPORT, 128 bytes per poll while the printer is ready, oldest first, deleting each after
// its last byte. Printing never waits for the printer: while the printer takes bytes the event
// loop polls again at once, and a printer that is not ready is asked again a second later.
// main makes it on; the event manager owns it.
#pragma once

#include <cstdint>
#include <cstdio>

#include "framework/event_codes.h"
#include "platform/kit/kit_codes.h"
#include "platform/kit/kit_device.h"

// The BIOS printer port (0 to 2 for LPT1 to LPT3), read from PRINTERPORT when the spooler is
// made; the form windows' printer check reads it too.
extern std::int16_t printerPort;

class PRINT_SPOOLER : public KIT_DEVICE {
  public:
    static constexpr int MAX_SPOOL_FILES = 32;
    static constexpr int SPOOL_NAME_SIZE = 16;
    static constexpr int BYTES_PER_POLL = 128;
    static constexpr std::uint64_t RETRY_MS = 1000;  // a printer not ready is asked again after

    // On, empty; printerPort := PRINTERPORT ("LPT1" 0, "LPT2" 1, "LPT3" 2, default 0).
    PRINT_SPOOLER();
    // Closes the open file and deletes every file still waiting, unprinted.
    ~PRINT_SPOOLER() override;

    // Type DEV_PRINT_SPOOLER or DEV_ANY: DEV_STATE_ON and DEV_STATE_OFF set the state; with type
    // DEV_PRINT_SPOOLER, CMD_SPOOL_FILE queues the file named by the data. Answers the raw code,
    // or EVT_NOT_PROCESSED for an event not addressed to it.
    int Event(const KIT_EVENT& event) override;
    // With files waiting and the printer ready: opens the oldest, or sends its next bytes, or
    // closes and deletes it at its end.
    void Poll() override;
    // With files waiting: the last poll's time while the printer was ready (there is more to
    // send at once), else a second after it; NO_DEADLINE with none.
    std::uint64_t NextDeadlineMs() const override;

    // 1 when queued. 0 for a name that is not a spool file of ours (one with "/", one too long
    // for a slot, anything that is not a regular file in the spool directory), left alone; and
    // 0 when 32 files wait: that file is deleted and the user told, once until one fits again.
    int QueueSpoolFile(const char* name);

    char spoolNames[MAX_SPOOL_FILES][SPOOL_NAME_SIZE] = {};
    std::int16_t head = 0;
    std::int16_t count = 0;
    std::int16_t fileOpen = 0;
    std::FILE* spoolFile = nullptr;
    std::int16_t printerStatus = 0;

  private:
    void OpenOldest();
    void SendBytes();
    void FinishOldest();
    void DropOldest();
    void RefuseForFullRing(const char* name);

    bool fullRingReported_ = false;
    std::uint64_t lastPollMs_ = 0;  // services().clock, at the last poll with files waiting
};

#include "framework/forms/print_spooler.h"

#include <cstring>
#include <string>

#include "framework/files/ini_file.h"
#include "platform/bios/printer.h"
#include "platform/clock.h"
#include "platform/dos/dos_temp.h"
#include "platform/kit/kit_codes.h"
#include "platform/kit/kit_system.h"
#include "platform/kit/kit_window_manager.h"
#include "platform/services.h"

std::int16_t printerPort = 0;

namespace {

constexpr char FULL_RING_MESSAGE[] =
    "ERROR! 32 printouts are already waiting for the printer. This printout was discarded; "
    "print it again when the printer has caught up.";

}  // namespace

PRINT_SPOOLER::PRINT_SPOOLER() : KIT_DEVICE(DEV_PRINT_SPOOLER, DEV_STATE_ON) {
    installed = true;
    ReadIniValue(INI_PRINTERPORT.key, printerPort, 0);
}

PRINT_SPOOLER::~PRINT_SPOOLER() {
    if (fileOpen != 0) std::fclose(spoolFile);
    for (int i = 0; i < count; ++i) {
        DosRemoveSpoolFile(spoolNames[(head + i) % MAX_SPOOL_FILES]);
    }
}

int PRINT_SPOOLER::Event(const KIT_EVENT& event) {
    if (!AddressedToMe(event)) return EVT_NOT_PROCESSED;
    if (TakeState(event)) return event.rawCode;
    if (event.rawCode == CMD_SPOOL_FILE && event.type == DEV_PRINT_SPOOLER) {
        QueueSpoolFile(static_cast<const char*>(event.data));
    }
    return event.rawCode;
}

// Only a basename of a file in our own spool directory is taken: the spooler deletes what it
// queues, and a name from elsewhere must never make it delete some other file.
int PRINT_SPOOLER::QueueSpoolFile(const char* name) {
    if (name == nullptr || strnlen(name, SPOOL_NAME_SIZE) >= SPOOL_NAME_SIZE) return 0;
    if (!DosSpoolFileExists(name)) return 0;
    if (count >= MAX_SPOOL_FILES) {
        RefuseForFullRing(name);
        return 0;
    }
    std::memcpy(spoolNames[(head + count) % MAX_SPOOL_FILES], name, std::strlen(name) + 1);
    ++count;
    fullRingReported_ = false;
    return 1;
}

// A refused printout would otherwise stay in the spool directory until shut-down, and the user
// would wait for a page that never comes. One message per full spell: printing every page into a
// full ring must not bring a box per page.
void PRINT_SPOOLER::RefuseForFullRing(const char* name) {
    DosRemoveSpoolFile(name);
    if (fullRingReported_) return;
    fullRingReported_ = true;
    if (kitErrorSystem != nullptr) {
        // Last: the message box polls the devices, this one included, while it is shown.
        kitErrorSystem->ReportMessage(kitWindowManager, 0, "", " &OK ", "", "%s",
                                      FULL_RING_MESSAGE);
    }
}

void PRINT_SPOOLER::Poll() {
    if (count == 0) return;
    lastPollMs_ = platform::services().clock->Milliseconds();
    printerStatus = static_cast<std::int16_t>(BiosPrinterStatus(printerPort));
    if (!PrinterIsReady(printerStatus)) return;
    if (fileOpen == 0) {
        OpenOldest();
    } else if (std::feof(spoolFile) == 0 && std::ferror(spoolFile) == 0) {
        SendBytes();
    } else {
        FinishOldest();
    }
}

std::uint64_t PRINT_SPOOLER::NextDeadlineMs() const {
    if (count == 0) return platform::NO_DEADLINE;
    if (PrinterIsReady(printerStatus)) return lastPollMs_;
    return lastPollMs_ + RETRY_MS;
}

void PRINT_SPOOLER::OpenOldest() {
    spoolFile = DosOpenSpoolFile(spoolNames[head]);
    if (spoolFile != nullptr) {
        fileOpen = 1;
        return;
    }
    DosRemoveSpoolFile(spoolNames[head]);
    DropOldest();
}

void PRINT_SPOOLER::SendBytes() {
    for (int i = 0; i < BYTES_PER_POLL; ++i) {
        const int byte = std::getc(spoolFile);
        if (byte == EOF) break;
        BiosPrinterPrint(printerPort, static_cast<unsigned char>(byte));
    }
}

// A read error ends the file too: a printout that cannot be read must not hold up the queue.
void PRINT_SPOOLER::FinishOldest() {
    std::fclose(spoolFile);
    spoolFile = nullptr;
    fileOpen = 0;
    DosRemoveSpoolFile(spoolNames[head]);
    DropOldest();
}

void PRINT_SPOOLER::DropOldest() {
    spoolNames[head][0] = '\0';
    head = static_cast<std::int16_t>((head + 1) % MAX_SPOOL_FILES);
    --count;
}

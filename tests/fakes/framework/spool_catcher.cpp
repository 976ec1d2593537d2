/*
 * Answers the spool-file event by reading the named file into memory, deleting it and storing name
 * and bytes at the same index of two vectors.
 */
#include "tests/fakes/framework/spool_catcher.h"

#include <cstdio>

#include "framework/event_codes.h"
#include "framework/forms/print_spooler.h"
#include "platform/dos/dos_temp.h"
#include "platform/kit/kit_event.h"

SPOOL_CATCHER::SPOOL_CATCHER() : KIT_DEVICE(DEV_PRINT_SPOOLER, DEV_STATE_ON) {}

int SPOOL_CATCHER::Event(const KIT_EVENT& event) {
    if (state != DEV_STATE_ON || event.type != DEV_PRINT_SPOOLER ||
        event.rawCode != CMD_SPOOL_FILE) {
        return EVT_NOT_PROCESSED;
    }
    const std::string name = static_cast<const char*>(event.data);
    std::string bytes;
    // A file that cannot be opened still adds an empty printout, which keeps the two vectors in
    // step.
    if (std::FILE* file = DosOpenSpoolFile(name)) {
        for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
            bytes += static_cast<char>(c);
        }
        std::fclose(file);
    }
    DosRemoveSpoolFile(name);
    names.push_back(name);
    printouts.push_back(bytes);
    return event.rawCode;
}

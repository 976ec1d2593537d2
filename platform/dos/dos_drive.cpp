#include "platform/dos/dos_drive.h"

namespace platform {

DosState::DosState() {}
int DosCriticalCode(int, bool) {
    return -1;
}

}  // namespace platform

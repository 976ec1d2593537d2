/*
 * Builds the settings path from the current directory, or uses the bare file name when that cannot
 * be read.
 */
#include "platform/dos/dos_settings.h"

#include <unistd.h>

#include <climits>

namespace platform {

SettingsLocation::SettingsLocation() {
    char start[PATH_MAX];
    if (getcwd(start, sizeof start) == nullptr) {
        path_ = "ZHL.INI";
        return;
    }
    const std::string directory = start;
    // The root is emptied first, giving "/ZHL.INI" and not "//ZHL.INI".
    path_ = (directory == "/" ? std::string() : directory) + "/ZHL.INI";
}

}  // namespace platform

/*
 * Offers DOS-style drive, directory, search and vector calls on top of POSIX ones, sharing the
 * DosState held by services().drives. Paths go through DosNativePath before they reach the system.
 * Directory and search calls first look for an injected fault of the current drive; errors that
 * count as device errors are passed to the critical error handler, and the caller gets -1. A
 * search begins with DosFindFirst, which fills the DOS_FIND that DosFindNext then steps through.
 */
#include "platform/dos/dos_drive.h"

#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/dos/dos_path.h"
#include "platform/services.h"

namespace platform {
namespace {

DriveTable& Drives() {
    return *services().drives;
}

DosState& State() {
    return Drives().State();
}

// Calls the stored handler for a device-type errno; true when it was one.
bool RaiseCritical(int err, bool writing, int drive) {
    // Drives are numbered from 1 here but from 0 for the handler, so drive 3 is reported as 2. The
    // result is true for a device error even when no handler is set.
    const int code = DosCriticalCode(err, writing);
    if (code < 0) return false;
    if (DOS_CRITICAL_HANDLER handler = State().criticalHandler) handler(code, drive - 1);
    return true;
}

// The injected fault of the current drive, raised as a critical error.
bool DriveFaults() {
    const int drive = State().currentDrive;
    const int fault = Drives().Fault(drive);
    if (fault == 0) return false;
    // A fault without a critical code reaches the caller through errno instead.
    if (!RaiseCritical(fault, false, drive)) errno = fault;
    return true;
}

bool CurrentDirectory(std::string& directory) {
    char buffer[PATH_MAX];
    if (getcwd(buffer, sizeof buffer) == nullptr) return false;
    directory = buffer;
    return true;
}

}  // namespace

// A result of -1 marks an ordinary error, to be told by errno alone. A read-only file system
// counts as a device error only when writing.
int DosCriticalCode(int err, bool writing) {
    switch (err) {
        case EROFS:
            return writing ? 0 : -1;
        case ENODEV:
        case ENXIO:
            return 1;
        case ENOMEDIUM:
            return 2;
        case EIO:
            return writing ? 10 : 11;
        case ESTALE:
        case ENOTCONN:
            return 12;
        default:
            return -1;
    }
}

bool DosRaiseCriticalError(int err, bool writing) {
    if (DosCriticalCode(err, writing) < 0) return false;
    // Uses InstalledServices and tests for null, so it can be called with no services set up; the
    // error is then still classed, but no handler runs.
    Services* set = InstalledServices();
    if (set != nullptr && set->drives != nullptr) {
        RaiseCritical(err, writing, set->drives->State().currentDrive);
    }
    return true;
}

}  // namespace platform

using platform::services;

int DosGetDrive() {
    return services().drives->State().currentDrive;
}

int DosSetDrive(int drive) {
    platform::DriveTable& drives = *services().drives;
    platform::DosState& state = drives.State();
    if (drive < 1 || drive > 26 || !drives.Present(drive)) return -1;
    // Selecting the current drive again changes nothing, not even the saved directory.
    if (drive == state.currentDrive) return 0;
    // Must come before currentDrive changes, or the old directory would be stored under the new
    // drive. If it cannot be read, the entry saved earlier stays.
    platform::CurrentDirectory(state.driveDirectory[state.currentDrive]);
    state.currentDrive = drive;
    // Each drive keeps the directory it was left in; a faulty drive is reported when read.
    if (drives.Fault(drive) == 0) {
        // A drive not visited before has no saved directory and starts at its root.
        const std::string& left = state.driveDirectory[drive];
        [[maybe_unused]] const int ignored =
            chdir(left.empty() ? drives.Root(drive).c_str() : left.c_str());
    }
    return 0;
}

int DosGetCurrentDirectory(std::string& directory) {
    if (platform::DriveFaults()) return -1;
    if (platform::CurrentDirectory(directory)) return 0;
    const int err = errno;
    // A directory removed under us is a hardware error to the program, so it offers a retry.
    const int code = err == ENOENT ? 12 : platform::DosCriticalCode(err, false);
    if (code >= 0) {
        if (DOS_CRITICAL_HANDLER handler = services().drives->State().criticalHandler) {
            handler(code, DosGetDrive() - 1);
        }
    }
    // The handler may make calls that change errno, so the first error is put back for the caller.
    errno = err;
    return -1;
}

int DosSetCurrentDirectory(const std::string& directory) {
    if (platform::DriveFaults()) return -1;
    const std::string native = DosNativePath(directory);
    if (chdir(native.c_str()) == 0) return 0;
    const int err = errno;
    platform::RaiseCritical(err, false, DosGetDrive());
    errno = err;
    return -1;
}

bool DosPathExists(const std::string& path) {
    struct stat st {};
    // No critical error is raised here: a failing device answers false, just as a missing name
    // does.
    return stat(DosNativePath(path).c_str(), &st) == 0;
}

bool DosIsDirectory(const std::string& path) {
    struct stat st {};
    return stat(DosNativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int DosFindFirst(const std::string& pattern, DOS_FIND& find) {
    // Clearing the old search first means that after a failed start DosFindNext finds no open
    // directory and returns -1.
    find.dir.reset();
    find.name.clear();
    find.attribute = 0;
    if (platform::DriveFaults()) return -1;
    const std::string native = DosNativePath(pattern);
    const std::size_t slash = native.rfind('/');
    find.directory = slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
    find.pattern = slash == std::string::npos ? native : native.substr(slash + 1);
    // "*.*" is every name to DOS, dotless ones included.
    if (find.pattern.empty() || find.pattern == "*.*") find.pattern = "*";
    find.dir.reset(opendir(find.directory.empty() ? "." : find.directory.c_str()));
    if (!find.dir) {
        const int err = errno;
        platform::RaiseCritical(err, false, DosGetDrive());
        errno = err;
        return -1;
    }
    return DosFindNext(find);
}

int DosFindNext(DOS_FIND& find) {
    if (!find.dir) return -1;
    for (;;) {
        // readdir returns null both at the end and on an error; only an errno cleared beforehand
        // tells them apart.
        errno = 0;
        const dirent* entry = readdir(find.dir.get());
        if (entry == nullptr) {
            if (errno != 0) platform::RaiseCritical(errno, false, DosGetDrive());
            // Closing here makes further calls return -1 at once.
            find.dir.reset();
            return -1;
        }
        const std::string name = entry->d_name;
        // Dot names, "." among them, are hidden, but ".." is listed.
        if (name[0] == '.' && name != "..") continue;
        if (fnmatch(find.pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
        struct stat st {};
        const std::string path = (find.directory.empty() ? "./" : find.directory) + name;
        // An entry that vanished since it was read, or a link to nothing, is passed over without
        // ending the search.
        if (stat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            find.attribute = DOS_ATTR_DIRECTORY;
        } else if (S_ISREG(st.st_mode)) {
            find.attribute = DOS_ATTR_NORMAL;
        } else {
            continue;  // FIFOs, devices, sockets are never listed
        }
        find.name = name;
        return 0;
    }
}

void DosSetCriticalErrorHandler(DOS_CRITICAL_HANDLER handler) {
    services().drives->State().criticalHandler = handler;
}

DOS_INTERRUPT_HANDLER DosGetVector(int number) {
    // Numbers outside the table of 0 to 255 read as no handler, and DosSetVector ignores them.
    if (number < 0 || number > 255) return nullptr;
    return services().drives->State().vectors[number];
}

void DosSetVector(int number, DOS_INTERRUPT_HANDLER handler) {
    if (number >= 0 && number <= 255) services().drives->State().vectors[number] = handler;
}

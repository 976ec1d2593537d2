// Drives, the current directory, the directory search, the critical-error shim and the interrupt
// vectors. There is one drive, c:, whose root is "/"; a test's drive table adds floppies and a
// fault per drive. A directory or drive service that fails with a device-type errno calls the
// stored critical-error handler with the DOS code; nothing is installed in the system, and the
// stored interrupt vectors are never called (no Print Screen interrupt reaches a terminal program).
#pragma once

#include <dirent.h>

#include <memory>
#include <string>

#include "platform/dos/dos_file.h"

// Drives are numbered 1 = a: ... 26 = z:; the handler gets the drive 0-based (c: = 2).
inline constexpr int DOS_DRIVE_C = 3;

// Called as (DOS code, drive 0-based); its answer is ignored: the failing call returns an error.
using DOS_CRITICAL_HANDLER = int (*)(int errorCode, int drive);
using DOS_INTERRUPT_HANDLER = void (*)();

// Directory entry attributes.
inline constexpr unsigned DOS_ATTR_NORMAL = 0x00;
inline constexpr unsigned DOS_ATTR_DIRECTORY = 0x10;

namespace platform {

// What the DOS functions keep between calls; one per drive table.
struct DosState {
    int currentDrive = DOS_DRIVE_C;
    std::string driveDirectory[27];  // the directory each drive was left in
    DOS_CRITICAL_HANDLER criticalHandler = nullptr;
    DOS_INTERRUPT_HANDLER vectors[256] = {};
    PendingReplacement pendingReplacement;  // the temporary name of a save in progress
};

// The machine's drives. The state lives here so that a test's table brings a fresh one.
struct DriveTable {
    virtual bool Present(int drive) const = 0;  // 1 to 26
    virtual int Fault(int drive) const = 0;     // errno every service on it meets; 0: none
    virtual std::string Root(int drive) const = 0;
    virtual ~DriveTable() = default;
    DosState& State() { return state_; }

  private:
    DosState state_;
};

// One drive, c: = "/".
class RootDriveTable : public DriveTable {
  public:
    bool Present(int drive) const override { return drive == DOS_DRIVE_C; }
    int Fault(int) const override { return 0; }
    std::string Root(int) const override { return "/"; }
};

// The critical-error code of a device-type errno, or -1 for an ordinary error.
int DosCriticalCode(int err, bool writing);

// For the file services: a device-type errno (a write-protected medium, a device gone) goes to
// the stored handler with the current drive, as the directory services do. True when err was
// one. Nothing is called while no services are installed.
bool DosRaiseCriticalError(int err, bool writing);

}  // namespace platform

int DosGetDrive();
int DosSetDrive(int drive);  // 0, or -1 when there is no such drive
// getcwd / chdir; 0 or -1. The directory may be given in DOS form.
int DosGetCurrentDirectory(std::string& directory);
int DosSetCurrentDirectory(const std::string& directory);
// stat(), symlinks followed: an empty directory still exists although it lists "." and "..".
bool DosPathExists(const std::string& path);
bool DosIsDirectory(const std::string& path);

// A directory search: case-blind wildcards (fnmatch FNM_CASEFOLD; "*.*" matches every name),
// names starting with "." skipped except "..", directories (attribute 0x10) and regular files
// (0x00) only; every other kind of entry is skipped.
struct DOS_FIND {
    std::string name;
    unsigned attribute = 0;
    std::string directory;  // where the search runs, with a final "/"
    std::string pattern;
    std::unique_ptr<DIR, int (*)(DIR*)> dir{nullptr, &closedir};
};
int DosFindFirst(const std::string& pattern, DOS_FIND& find);  // 0: a match in find; -1: none
int DosFindNext(DOS_FIND& find);

void DosSetCriticalErrorHandler(DOS_CRITICAL_HANDLER handler);
DOS_INTERRUPT_HANDLER DosGetVector(int number);
void DosSetVector(int number, DOS_INTERRUPT_HANDLER handler);

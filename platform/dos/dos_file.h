// Opening files by name safely, replacing a file without losing the old one, and text lines.
// Every reader of a named file goes through DosOpenRegularFile: a FIFO or a device given as a
// data, settings or help file is refused instead of blocking the program or reading a device.
// A device-type failure (a write-protected medium, a device gone) also reaches the stored
// critical-error handler, so the caller can tell the user what the DOS texts say.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

// open(flags | O_NONBLOCK | O_CLOEXEC); fstat must give a regular file, else the descriptor is
// closed and -1 answered with errno EINVAL; O_NONBLOCK is then cleared. The path may be DOS form.
int DosOpenRegularFile(const std::string& path, int flags, mode_t mode = 0666);

// The same as a stream; mode as fopen ("rb", "r", "wb", "ab", "r+b" ...). Null when refused.
std::FILE* DosOpenRegularStream(const std::string& path, const char* mode);

// A new file beside target, with target's permissions when it exists, to be committed over target
// by rename or abandoned. Refused (null, errno set) where a truncating writer would fail or
// write elsewhere: a target the user may not write (mode 0444, another user's file), one that is
// no regular file, a dangling symbolic link or a link loop. Where the file system can, the file
// has no name until the commit (O_TMPFILE) and tempPath stays empty, so a save killed midway
// leaves nothing behind; else it is target + ".XXXXXX" (mkstemp), known to the termination
// handlers, which remove it. A target reached through a symbolic link is replaced where it
// really is, so the link stays.
std::FILE* DosCreateReplacement(const std::string& target, std::string& tempPath);
// Checks the stream, fsync, names the file beside target when it has no name yet, close, rename
// over target: 0. The naming and the rename run with the termination signals held back. On any
// failure the temporary file is removed, target stays as it was, and -1 is answered.
int DosCommitReplacement(std::FILE* file, const std::string& tempPath, const std::string& target);
void DosAbandonReplacement(std::FILE* file, const std::string& tempPath);

namespace platform {

// The name a replacement has beside its target while it is written (when the file system has no
// unnamed files): the termination handlers and Exit remove it. Saves never overlap, so one name
// is enough; it is changed with the termination signals held back.
class PendingReplacement {
  public:
    static constexpr std::size_t PATH_SIZE = 4096;
    // False when the path does not fit, which no path the system accepts does.
    bool Hold(const std::string& path);
    void Release();
    // Unlinks the held name; async-signal-safe.
    void RemoveFromSignal();
    const char* Path() const { return path_; }

  private:
    char path_[PATH_SIZE] = {};
};

}  // namespace platform

// One line without its line end: a CR before the LF is dropped, a 0x1A byte ends the file, a line
// longer than maxLength is cut (the rest of it skipped). 0 for a line, -1 at the end of the file.
int DosReadTextLine(std::FILE* file, std::string& line, std::size_t maxLength);
// The line and CR LF; 0, or -1 on a write error.
int DosWriteTextLine(std::FILE* file, const std::string& line);

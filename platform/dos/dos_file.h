// Opening files by name safely, replacing a file without losing the old one, and text lines.
// Every reader of a named file goes through DosOpenRegularFile: a FIFO or a device given as a
// data, settings or help file is refused instead of blocking the program or reading a device.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

// open(flags | O_NONBLOCK | O_CLOEXEC); fstat must give a regular file, else the descriptor is
// closed and -1 answered with errno EINVAL; O_NONBLOCK is then cleared. The path may be DOS form.
int DosOpenRegularFile(const std::string& path, int flags, mode_t mode = 0666);

// The same as a stream; mode as fopen ("rb", "r", "wb", "ab", "r+b" ...). Null when refused.
std::FILE* DosOpenRegularStream(const std::string& path, const char* mode);

// A new file beside target (mkstemp target + ".XXXXXX", target's permissions when it exists),
// to be committed over target by rename or abandoned. Null on failure.
std::FILE* DosCreateReplacement(const std::string& target, std::string& tempPath);
// Checks the stream, fsync, close, rename over target: 0. On any failure the temporary file is
// removed, target stays as it was, and -1 is answered.
int DosCommitReplacement(std::FILE* file, const std::string& tempPath, const std::string& target);
void DosAbandonReplacement(std::FILE* file, const std::string& tempPath);

// One line without its line end: a CR before the LF is dropped, a 0x1A byte ends the file, a line
// longer than maxLength is cut (the rest of it skipped). 0 for a line, -1 at the end of the file.
int DosReadTextLine(std::FILE* file, std::string& line, std::size_t maxLength);
// The line and CR LF; 0, or -1 on a write error.
int DosWriteTextLine(std::FILE* file, const std::string& line);

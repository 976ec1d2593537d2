// The private temporary directory: made on first use with mkdtemp (0700) under $TMPDIR (or /tmp),
// holding the page file (unlinked at once) and the spool files (mkstemp "spXXXXXX", 0600), which
// are known by basename only and opened and deleted through the directory's descriptor. The
// directory and what is left in it go at shut-down, in platform::Exit and in the signal handlers;
// for the handlers the spool names sit in a fixed table, changed with those signals blocked.
// The services hold the one in use, so the handlers reach it through them.
#pragma once

#include <cstdio>
#include <string>

namespace platform {

class TempDirectory {
  public:
    static constexpr int MAX_SPOOL_FILES = 64;
    static constexpr int NAME_SIZE = 16;  // "spXXXXXX" and its NUL fit with room to spare

    TempDirectory() = default;
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    std::FILE* CreatePageFile();                        // "wb+", already unlinked; null on failure
    std::FILE* CreateSpoolFile(std::string& name);      // "wb"; name := its basename
    std::FILE* OpenSpoolFile(const std::string& name);  // "rb"; regular files of ours only
    int RemoveSpoolFile(const std::string& name);       // 0, or -1 when refused or missing
    bool HoldsSpoolFile(const std::string& name) const;

    // Everything in the directory, then the directory. RemoveFromSignal does the same with
    // async-signal-safe calls only, from the fixed table.
    void Remove();
    void RemoveFromSignal();

    const std::string& Path() const { return path_; }  // empty until first used

  private:
    bool Make();
    static bool IsSpoolName(const std::string& name);
    void Forget(const char* name);

    std::string path_;
    int descriptor_ = -1;
    char dirPath_[4096] = {};  // the same as path_, for the signal handlers
    char names_[MAX_SPOOL_FILES][NAME_SIZE] = {};
};

}  // namespace platform

// The installed services' temporary directory.
std::FILE* DosCreatePageFile();
std::FILE* DosCreateSpoolFile(std::string& name);
std::FILE* DosOpenSpoolFile(const std::string& name);
int DosRemoveSpoolFile(const std::string& name);
// True for a basename (no "/") of a regular file in the spool directory; anything else is refused.
bool DosSpoolFileExists(const std::string& name);

/*
 * Keeps one private temporary directory with page files and spool files in it. The first create
 * call makes the directory through Make; descriptor_ marks it as present, and until then spool
 * files cannot be opened, found or removed. The path and spool names are also held in fixed
 * arrays, which RemoveFromSignal reads without allocating. Changes to this shared state are made
 * with the termination signals blocked.
 */
#include "platform/dos/dos_temp.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/services.h"
#include "platform/terminal_guard.h"

namespace platform {
namespace {

std::string TemporaryBase() {
    const char* base = std::getenv("TMPDIR");
    // A relative TMPDIR is ignored, because its meaning would change with the current directory.
    return base != nullptr && base[0] == '/' ? std::string(base) : std::string("/tmp");
}

// A stream over a descriptor; the descriptor is closed when that fails.
std::FILE* Stream(int fd, const char* mode) {
    if (fd < 0) return nullptr;
    std::FILE* file = fdopen(fd, mode);
    if (file == nullptr) close(fd);
    return file;
}

TempDirectory& Temp() {
    return *services().temp;
}

}  // namespace

TempDirectory::~TempDirectory() {
    Remove();
}

bool TempDirectory::Make() {
    if (descriptor_ >= 0) return true;
    std::string path = TemporaryBase() + "/kprog-XXXXXX";
    // The size must be strictly below the array's, to leave room for the terminating zero copied
    // below.
    if (path.size() >= sizeof dirPath_) return false;
    if (mkdtemp(path.data()) == nullptr) return false;  // mode 0700
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // The object does not know this directory yet, so no later Remove would delete it.
        rmdir(path.c_str());
        return false;
    }
    // The handler tests descriptor_ and then uses dirPath_, so it must not run while only part of
    // them is set.
    TerminationSignalsBlocked blocked;
    path_ = path;
    std::memcpy(dirPath_, path.c_str(), path.size() + 1);
    descriptor_ = fd;
    return true;
}

std::FILE* TempDirectory::CreatePageFile() {
    if (!Make()) return nullptr;
    std::string path = path_ + "/pgXXXXXX";
    const int fd = mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) return nullptr;
    // The data lives until the stream is closed, and the file needs no slot in names_.
    unlink(path.c_str());  // nobody else ever needs its name
    return Stream(fd, "wb+");
}

std::FILE* TempDirectory::CreateSpoolFile(std::string& name) {
    name.clear();
    if (!Make()) return nullptr;
    // Blocked from before the file exists until its name is in a slot; a kill in between would
    // leave a file RemoveFromSignal does not know, and its rmdir would then fail.
    TerminationSignalsBlocked blocked;
    int slot = 0;
    while (slot < MAX_SPOOL_FILES && names_[slot][0] != '\0') ++slot;
    if (slot == MAX_SPOOL_FILES) return nullptr;
    std::string path = path_ + "/spXXXXXX";
    const int fd = mkostemp(path.data(), O_CLOEXEC);  // mode 0600
    if (fd < 0) return nullptr;
    // For "/tmp/kprog-abc123" (17 characters) the name starts at index 18, after the slash.
    name = path.substr(path_.size() + 1);
    std::memcpy(names_[slot], name.c_str(), name.size() + 1);
    return Stream(fd, "wb");
}

bool TempDirectory::IsSpoolName(const std::string& name) {
    // The name must be a single component: openat and its relatives ignore the directory
    // descriptor for an absolute path, and "../x" would leave the directory.
    return !name.empty() && name.size() < NAME_SIZE && name.find('/') == std::string::npos &&
           name != "." && name != "..";
}

bool TempDirectory::HoldsSpoolFile(const std::string& name) const {
    if (descriptor_ < 0 || !IsSpoolName(name)) return false;
    struct stat st {};
    return fstatat(descriptor_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

std::FILE* TempDirectory::OpenSpoolFile(const std::string& name) {
    if (descriptor_ < 0 || !IsSpoolName(name)) return nullptr;
    // O_NONBLOCK keeps a FIFO from hanging the open; fstat then refuses it, and the flag is
    // cleared for a regular file.
    const int fd =
        openat(descriptor_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return Stream(fd, "rb");
}

void TempDirectory::Forget(const char* name) {
    for (auto& slot : names_) {
        if (std::strncmp(slot, name, NAME_SIZE) == 0) slot[0] = '\0';
    }
}

int TempDirectory::RemoveSpoolFile(const std::string& name) {
    if (descriptor_ < 0 || !IsSpoolName(name)) return -1;
    TerminationSignalsBlocked blocked;
    const int result = unlinkat(descriptor_, name.c_str(), 0);
    // The slot is freed even when the unlink fails, for example because the file is already gone.
    // Remove does not depend on the slots, as it lists the directory.
    Forget(name.c_str());
    return result == 0 ? 0 : -1;
}

void TempDirectory::Remove() {
    if (descriptor_ < 0) return;
    TerminationSignalsBlocked blocked;
    // closedir closes the descriptor given to fdopendir, so a duplicate is listed and descriptor_
    // stays usable for unlinkat.
    const int listing = dup(descriptor_);
    if (DIR* dir = listing >= 0 ? fdopendir(listing) : nullptr) {
        while (const dirent* entry = readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) {
                continue;
            }
            unlinkat(descriptor_, entry->d_name, 0);
        }
        closedir(dir);
    } else if (listing >= 0) {
        close(listing);
    }
    rmdir(dirPath_);
    close(descriptor_);
    // With -1 a second Remove, such as the destructor's, does nothing, and Make can create a new
    // directory.
    descriptor_ = -1;
    path_.clear();
    dirPath_[0] = '\0';
    for (auto& slot : names_) slot[0] = '\0';
}

// Only unlinkat and rmdir are called, both async-signal-safe; listing the directory is not, so the
// names come from the slots.
void TempDirectory::RemoveFromSignal() {
    if (descriptor_ < 0) return;
    for (const auto& slot : names_) {
        if (slot[0] != '\0') unlinkat(descriptor_, slot, 0);
    }
    rmdir(dirPath_);
}

}  // namespace platform

std::FILE* DosCreatePageFile() {
    return platform::Temp().CreatePageFile();
}

std::FILE* DosCreateSpoolFile(std::string& name) {
    return platform::Temp().CreateSpoolFile(name);
}

std::FILE* DosOpenSpoolFile(const std::string& name) {
    return platform::Temp().OpenSpoolFile(name);
}

int DosRemoveSpoolFile(const std::string& name) {
    return platform::Temp().RemoveSpoolFile(name);
}

// False as well while no temporary directory exists.
bool DosSpoolFileExists(const std::string& name) {
    return platform::Temp().HoldsSpoolFile(name);
}

#include "platform/dos/dos_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/dos/dos_drive.h"
#include "platform/dos/dos_path.h"
#include "platform/services.h"
#include "platform/terminal_guard.h"

namespace {

int OpenFlags(const char* mode) {
    int flags = 0;
    switch (mode[0]) {
        case 'r':
            flags = O_RDONLY;
            break;
        case 'w':
            flags = O_WRONLY | O_CREAT | O_TRUNC;
            break;
        case 'a':
            flags = O_WRONLY | O_CREAT | O_APPEND;
            break;
        default:
            return -1;
    }
    if (std::strchr(mode, '+') != nullptr) flags = (flags & ~O_ACCMODE) | O_RDWR;
    return flags;
}

// A file reached through a symbolic link is replaced where it really is, so the link stays.
std::string RealTarget(const std::string& target) {
    const std::string native = DosNativePath(target);
    char resolved[PATH_MAX];
    if (realpath(native.c_str(), resolved) != nullptr) return resolved;
    return native;
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

platform::PendingReplacement* Pending() {
    platform::Services* set = platform::InstalledServices();
    return set != nullptr && set->drives != nullptr ? &set->drives->State().pendingReplacement
                                                    : nullptr;
}

// A failed write step: a device-type errno also reaches the critical-error handler; errno stays.
void FailedWrite(int err) {
    platform::DosRaiseCriticalError(err, true);
    errno = err;
}

// May the target be replaced, and with which mode? A missing file may be made (mode from the
// umask); an existing one must be a regular file the user may write, reached through no dangling
// link or loop. A rename needs only the directory's rights, so without the open below a file of
// mode 0444, or another user's, would be replaced and change hands.
bool CheckTarget(const std::string& real, mode_t& mode) {
    struct stat st {};
    if (lstat(real.c_str(), &st) != 0) {
        if (errno != ENOENT) return false;  // a loop or a bad directory on the way
        mode = NewFileMode();
        return true;
    }
    // realpath resolved every link that leads somewhere; one left here leads nowhere.
    if (S_ISLNK(st.st_mode) && stat(real.c_str(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return false;
    }
    const int fd = open(real.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    close(fd);
    mode = st.st_mode & 07777;
    return true;
}

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// An unnamed file needs a name at the commit, given through /proc/self/fd.
bool UnnamedFilesCanBeNamed() {
    return access("/proc/self/fd", X_OK) == 0;
}

// -1 with errno EOPNOTSUPP, EISDIR or EINVAL when the file system (or kernel) has none.
int OpenUnnamed(const std::string& directory) {
    return open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

bool NoUnnamedFiles(int err) {
    return err == EOPNOTSUPP || err == EISDIR || err == EINVAL;
}

// target.XXXXXX, made and handed to the handlers at once, so that no kill falls between.
int OpenNamed(const std::string& real, std::string& tempPath) {
    tempPath = real + ".XXXXXX";
    platform::TerminationSignalsBlocked blocked;
    const int fd = mkostemp(tempPath.data(), O_CLOEXEC);
    if (fd < 0) {
        tempPath.clear();
        return -1;
    }
    platform::PendingReplacement* pending = Pending();
    if (pending != nullptr && !pending->Hold(tempPath)) {
        close(fd);
        unlink(tempPath.c_str());
        tempPath.clear();
        errno = ENAMETOOLONG;
        return -1;
    }
    return fd;
}

void ForgetNamed(const std::string& tempPath) {
    platform::TerminationSignalsBlocked blocked;
    if (!tempPath.empty()) unlink(tempPath.c_str());
    if (platform::PendingReplacement* pending = Pending()) pending->Release();
}

std::string RandomSuffix() {
    static constexpr char LETTERS[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[6] = {};
    if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        unsigned long mix =
            static_cast<unsigned long>(now.tv_nsec) ^ (static_cast<unsigned long>(getpid()) << 16);
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(mix);
            mix = mix * 6364136223846793005UL + 1442695040888963407UL;
        }
    }
    std::string suffix;
    for (unsigned char b : bytes) suffix += LETTERS[b % (sizeof LETTERS - 1)];
    return suffix;
}

// Gives an unnamed file a fresh name beside real. Called with the termination signals held back
// until the rename, so the name never outlives a kill.
bool NameUnnamed(int fd, const std::string& real, std::string& name) {
    const std::string source = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = real + "." + RandomSuffix();
        if (linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return true;
        }
        if (errno != EEXIST) break;
    }
    name.clear();
    return false;
}

}  // namespace

int DosOpenRegularFile(const std::string& path, int flags, mode_t mode) {
    const std::string native = DosNativePath(path);
    // O_NONBLOCK: a FIFO must not hang the open; the check below then refuses it.
    const int fd = open(native.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        const int err = errno;
        platform::DosRaiseCriticalError(err, (flags & O_ACCMODE) != O_RDONLY);
        errno = err;
        return -1;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::FILE* DosOpenRegularStream(const std::string& path, const char* mode) {
    const int flags = OpenFlags(mode);
    if (flags < 0) {
        errno = EINVAL;
        return nullptr;
    }
    const int fd = DosOpenRegularFile(path, flags);
    if (fd < 0) return nullptr;
    std::FILE* file = fdopen(fd, mode);
    if (file == nullptr) close(fd);
    return file;
}

std::FILE* DosCreateReplacement(const std::string& target, std::string& tempPath) {
    tempPath.clear();
    const std::string real = RealTarget(target);
    mode_t mode = 0;
    if (!CheckTarget(real, mode)) {
        FailedWrite(errno);
        return nullptr;
    }
    int fd = UnnamedFilesCanBeNamed() ? OpenUnnamed(DirectoryOf(real)) : -1;
    if (fd < 0 && (!UnnamedFilesCanBeNamed() || NoUnnamedFiles(errno))) {
        fd = OpenNamed(real, tempPath);
    }
    if (fd < 0) {
        FailedWrite(errno);
        return nullptr;
    }
    fchmod(fd, mode);
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        const int err = errno;
        close(fd);
        ForgetNamed(tempPath);
        tempPath.clear();
        errno = err;
    }
    return file;
}

int DosCommitReplacement(std::FILE* file, const std::string& tempPath, const std::string& target) {
    if (file == nullptr) return -1;
    const std::string real = RealTarget(target);
    // errno of the step that failed; 0 when the stream had failed before (its cause is gone).
    int err = 0;
    bool ok = std::ferror(file) == 0;
    if (ok && (std::fflush(file) != 0 || fsync(fileno(file)) != 0)) {
        err = errno;
        ok = false;
    }
    platform::TerminationSignalsBlocked blocked;
    std::string name = tempPath;
    if (ok && name.empty() && !NameUnnamed(fileno(file), real, name)) {
        err = errno;
        ok = false;
    }
    if (std::fclose(file) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (ok && rename(name.c_str(), real.c_str()) != 0) {
        err = errno;
        ok = false;
    }
    if (!ok && !name.empty()) unlink(name.c_str());
    if (platform::PendingReplacement* pending = Pending()) pending->Release();
    if (ok) return 0;
    if (err != 0) FailedWrite(err);
    return -1;
}

void DosAbandonReplacement(std::FILE* file, const std::string& tempPath) {
    if (file != nullptr) std::fclose(file);
    ForgetNamed(tempPath);
}

namespace platform {

bool PendingReplacement::Hold(const std::string& path) {
    if (path.size() >= PATH_SIZE) return false;
    std::memcpy(path_, path.c_str(), path.size() + 1);
    return true;
}

void PendingReplacement::Release() {
    path_[0] = '\0';
}

void PendingReplacement::RemoveFromSignal() {
    if (path_[0] != '\0') unlink(path_);
    path_[0] = '\0';
}

}  // namespace platform

int DosReadTextLine(std::FILE* file, std::string& line, std::size_t maxLength) {
    line.clear();
    bool any = false;
    bool cut = false;
    int c = 0;
    while ((c = std::getc(file)) != EOF) {
        if (c == 0x1A) {
            std::ungetc(c, file);  // the end stays the end for the next call too
            break;
        }
        any = true;
        if (c == '\n') break;
        if (line.size() < maxLength) {
            line += static_cast<char>(c);
        } else {
            cut = true;
        }
    }
    if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
    return any ? 0 : -1;
}

int DosWriteTextLine(std::FILE* file, const std::string& line) {
    if (std::fwrite(line.data(), 1, line.size(), file) != line.size()) return -1;
    return std::fputs("\r\n", file) < 0 ? -1 : 0;
}

#include "platform/dos/dos_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/dos/dos_path.h"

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

}  // namespace

int DosOpenRegularFile(const std::string& path, int flags, mode_t mode) {
    const std::string native = DosNativePath(path);
    // O_NONBLOCK: a FIFO must not hang the open; the check below then refuses it.
    const int fd = open(native.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) return -1;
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
    const std::string real = RealTarget(target);
    tempPath = real + ".XXXXXX";
    const int fd = mkostemp(tempPath.data(), O_CLOEXEC);
    if (fd < 0) {
        tempPath.clear();
        return nullptr;
    }
    struct stat st {};
    const bool exists = stat(real.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    fchmod(fd, exists ? (st.st_mode & 07777) : NewFileMode());
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        close(fd);
        unlink(tempPath.c_str());
        tempPath.clear();
    }
    return file;
}

int DosCommitReplacement(std::FILE* file, const std::string& tempPath, const std::string& target) {
    if (file == nullptr) return -1;
    bool ok = std::ferror(file) == 0 && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    ok = std::fclose(file) == 0 && ok;
    if (ok && rename(tempPath.c_str(), RealTarget(target).c_str()) == 0) return 0;
    unlink(tempPath.c_str());
    return -1;
}

void DosAbandonReplacement(std::FILE* file, const std::string& tempPath) {
    if (file != nullptr) std::fclose(file);
    if (!tempPath.empty()) unlink(tempPath.c_str());
}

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

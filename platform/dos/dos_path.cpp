/*
 * Takes path text apart, joins it and turns DOS form into native form. This is string work, except
 * that a relative path needs the current directory and the program's own path comes from /proc.
 * PathMerge and DosFullPath pass their input through DosNativePath, so a c: prefix and backslashes
 * are handled in one place. PathSplit keeps the drive letter, c: included, and leaves dropping it
 * to PathMerge.
 */
#include "platform/dos/dos_path.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/dos/dos_drive.h"
#include "platform/dos/dos_settings.h"
#include "platform/services.h"

namespace {

bool HasDriveLetter(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z'));
}

bool IsDriveC(const std::string& drive) {
    return drive == "c:" || drive == "C:";
}

}  // namespace

int PathSplit(const std::string& path, std::string& drive, std::string& directory,
              std::string& name, std::string& extension) {
    std::string rest = path;
    std::replace(rest.begin(), rest.end(), '\\', '/');
    drive.clear();
    if (HasDriveLetter(rest)) {
        drive = rest.substr(0, 2);
        rest.erase(0, 2);
    }
    const std::size_t slash = rest.rfind('/');
    // The last slash stays with the directory: "/a/b.c" gives "/a/" and "b.c", while "c:radio"
    // gives an empty directory.
    directory = slash == std::string::npos ? std::string() : rest.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? rest : rest.substr(slash + 1);
    // "." and ".." name directories, and a leading dot is part of a name, not an extension.
    const std::size_t dot = file.rfind('.');
    // The last dot counts: "a.tar.gz" gives "a.tar" and ".gz". In ".." that dot is at index 1, so
    // it needs its own test.
    if (dot == std::string::npos || dot == 0 || file == "..") {
        name = file;
        extension.clear();
    } else {
        name = file.substr(0, dot);
        extension = file.substr(dot);
    }
    int flags = 0;
    if (!drive.empty()) flags |= PATH_DRIVE;
    if (!directory.empty()) flags |= PATH_DIRECTORY;
    if (!name.empty()) flags |= PATH_FILENAME;
    if (!extension.empty()) flags |= PATH_EXTENSION;
    if (file.find_first_of("*?") != std::string::npos) flags |= PATH_WILDCARDS;
    return flags;
}

std::string PathMerge(const std::string& drive, const std::string& directory,
                      const std::string& name, const std::string& extension) {
    std::string path = IsDriveC(drive) ? std::string() : drive;
    path += directory;
    // The slash is added only when a name or extension follows, and an empty directory adds none,
    // so a relative path stays relative.
    if (!directory.empty() && directory.back() != '/' && directory.back() != '\\' &&
        !(name.empty() && extension.empty())) {
        path += '/';
    }
    path += name;
    path += extension;
    return DosNativePath(path);
}

std::string DosNativePath(const std::string& path) {
    std::string native = path;
    // Only the two characters go: "c:radio" becomes the relative "radio", and "b:\x" becomes
    // "b:/x".
    if (HasDriveLetter(native) && IsDriveC(native.substr(0, 2))) native.erase(0, 2);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

std::string DosFullPath(const std::string& path) {
    std::string native = DosNativePath(path);
    // An empty path counts as relative and gives the current directory with a final "/".
    if (native.empty() || native[0] != '/') {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd) == nullptr) return native;
        native = std::string(cwd) + "/" + native;
    }
    const bool directory = native.back() == '/';
    std::vector<std::string> steps;
    std::size_t start = 0;
    // For "/a/../b/" the steps go [a], [], [b], giving "/b/". A start equal to the size yields one
    // empty step, which is skipped.
    while (start <= native.size()) {
        std::size_t end = native.find('/', start);
        if (end == std::string::npos) end = native.size();
        const std::string step = native.substr(start, end - start);
        if (step == "..") {
            // ".." at the root stays there: "/../x" gives "/x".
            if (!steps.empty()) steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
        start = end + 1;
    }
    std::string full;
    for (const std::string& step : steps) full += "/" + step;
    if (full.empty() || directory) full += "/";
    return full;
}

std::string DosProgramPath() {
    char buffer[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return std::string();
    return std::string(buffer, static_cast<std::size_t>(n));
}

std::string DosSettingsPath() {
    return platform::services().settings->Path();
}

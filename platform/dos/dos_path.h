// Paths as the program handles them: split into drive, directory, name and extension and joined
// again. Paths are native POSIX; DOS-form input from the user or an old settings file ("c:\radio")
// is accepted and turned into its native form ("/radio"). Names are never lower-cased.
#pragma once

#include <string>

// What PathSplit found.
inline constexpr int PATH_WILDCARDS = 0x01;
inline constexpr int PATH_EXTENSION = 0x02;
inline constexpr int PATH_FILENAME = 0x04;
inline constexpr int PATH_DIRECTORY = 0x08;
inline constexpr int PATH_DRIVE = 0x10;

// "/dir/sub/name.ext" gives drive "", directory "/dir/sub/", name "name", extension ".ext".
// Backslashes count as "/"; a leading letter and colon is the drive ("c:"). A leading dot
// belongs to the name (".profile" has no extension). Answers the PATH_ flags of the parts found.
int PathSplit(const std::string& path, std::string& drive, std::string& directory,
              std::string& name, std::string& extension);

// Joins the parts; the drive c: is dropped (it is "/"), any other drive is kept and so names
// nothing that exists.
std::string PathMerge(const std::string& drive, const std::string& directory,
                      const std::string& name, const std::string& extension);

// DOS-form input made native: a leading "c:" or "C:" dropped, every "\" made "/".
std::string DosNativePath(const std::string& path);

// The path made absolute: a relative one gets the current directory in front; "." and ".."
// steps and doubled "/" are resolved in the text (symbolic links are not followed). A final "/"
// stays. DOS form is accepted. The path as given when the current directory cannot be read.
std::string DosFullPath(const std::string& path);

// readlink("/proc/self/exe"); never argv[0]. Empty when it cannot be read.
std::string DosProgramPath();

// The current directory at start-up + "/ZHL.INI", resolved once when the services were made, so
// a browsed directory never redirects a settings read or write.
std::string DosSettingsPath();

/*
 * Exercises the text rules for paths in native and DOS form: splitting, merging, dropping the c:
 * prefix and making a path absolute. PathSplit and PathMerge are used as a pair, the parts from
 * one going into the other with a new extension. The remaining tests depend on the process as
 * well, through its current directory, its executable and the installed services.
 */
#include "platform/dos/dos_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/fakes/fake_services.h"

namespace {

TEST(PathSplit, SplitsNativeAndDosFormPaths) {
    struct Case {
        const char* path;
        const char* drive;
        const char* directory;
        const char* name;
        const char* extension;
        int flags;
    };
    // The flags name the parts that are present, and an absent part is an empty string. Only the
    // last dot of the final name starts an extension, so "x.tar.gz" gives "x.tar" and ".gz", while
    // the dot in "/a.b/c" belongs to the directory. A leading dot starts none, so ".profile" and
    // ".." are whole names.
    const Case cases[] = {
        {"/dir/sub/name.ext", "", "/dir/sub/", "name", ".ext",
         PATH_DIRECTORY | PATH_FILENAME | PATH_EXTENSION},
        {"/usr/bin/kprog80", "", "/usr/bin/", "kprog80", "", PATH_DIRECTORY | PATH_FILENAME},
        {"RADIO.DAT", "", "", "RADIO", ".DAT", PATH_FILENAME | PATH_EXTENSION},
        {"c:\\radio\\*.dat", "c:", "/radio/", "*", ".dat",
         PATH_DRIVE | PATH_DIRECTORY | PATH_FILENAME | PATH_EXTENSION | PATH_WILDCARDS},
        {"c:\\", "c:", "/", "", "", PATH_DRIVE | PATH_DIRECTORY},
        {"a:x.dat", "a:", "", "x", ".dat", PATH_DRIVE | PATH_FILENAME | PATH_EXTENSION},
        {"/home/u/.profile", "", "/home/u/", ".profile", "", PATH_DIRECTORY | PATH_FILENAME},
        {"../up", "", "../", "up", "", PATH_DIRECTORY | PATH_FILENAME},
        {"..", "", "", "..", "", PATH_FILENAME},
        {"/a.b/c", "", "/a.b/", "c", "", PATH_DIRECTORY | PATH_FILENAME},
        {"x.tar.gz", "", "", "x.tar", ".gz", PATH_FILENAME | PATH_EXTENSION},
        {"?.dat", "", "", "?", ".dat", PATH_FILENAME | PATH_EXTENSION | PATH_WILDCARDS},
        {"", "", "", "", "", 0},
    };
    for (const Case& c : cases) {
        std::string drive, directory, name, extension;
        EXPECT_EQ(PathSplit(c.path, drive, directory, name, extension), c.flags) << c.path;
        EXPECT_EQ(drive, c.drive) << c.path;
        EXPECT_EQ(directory, c.directory) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
    }
}

TEST(PathMerge, JoinsThePartsAndTheHelpFileNameFollows) {
    EXPECT_EQ(PathMerge("", "/usr/bin/", "kprog80", ".txt"), "/usr/bin/kprog80.txt");
    // The merged path is native: c: disappears and the backslashes turn into slashes.
    EXPECT_EQ(PathMerge("c:", "\\radio\\", "Fleet", ".DAT"), "/radio/Fleet.DAT");
    // A slash is added when the directory lacks one, but not when there is no directory at all, as
    // the next case shows.
    EXPECT_EQ(PathMerge("", "/opt/k", "x", ".txt"), "/opt/k/x.txt");
    EXPECT_EQ(PathMerge("", "", "name", ""), "name");
    EXPECT_EQ(PathMerge("a:", "/", "x", ".dat"), "a:/x.dat");  // no such drive: names nothing
    // The help file: the program's path with ".txt" in place of its extension.
    std::string drive, directory, name, extension;
    PathSplit("/opt/kprog/kprog80.exe", drive, directory, name, extension);
    // The split gives "/opt/kprog/", "kprog80" and ".exe"; the last part is simply not passed on.
    EXPECT_EQ(PathMerge(drive, directory, name, ".txt"), "/opt/kprog/kprog80.txt");
}

TEST(DosNativePath, DropsDriveCAndTurnsBackslashes) {
    EXPECT_EQ(DosNativePath("c:\\"), "/");
    EXPECT_EQ(DosNativePath("C:\\radio"), "/radio");
    EXPECT_EQ(DosNativePath("c:\\Radio\\Data\\X.DAT"), "/Radio/Data/X.DAT");  // case kept
    EXPECT_EQ(DosNativePath("/already/native"), "/already/native");
    // Only c: is dropped. Another drive keeps its prefix, since "/x" would name a file on c:
    // instead.
    EXPECT_EQ(DosNativePath("a:\\x"), "a:/x");
}

TEST(DosFullPath, MakesAPathAbsoluteInItsText) {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    const std::string here = cwd;
    // At the root the current directory is already "/", and adding "/Radio.DAT" to it would give
    // two slashes.
    EXPECT_EQ(DosFullPath("Radio.DAT"), (here == "/" ? "" : here) + "/Radio.DAT");
    // The path is worked out in its text alone, so "b/.." cancels out and none of these
    // directories has to exist.
    EXPECT_EQ(DosFullPath("/a/b/../c/./d.dat"), "/a/c/d.dat");
    // Repeated slashes become one, but a trailing slash is kept.
    EXPECT_EQ(DosFullPath("//a///b/"), "/a/b/");
    // Going up from the root stays at the root.
    EXPECT_EQ(DosFullPath("/../.."), "/");
    EXPECT_EQ(DosFullPath("c:\\radio\\x.dat"), "/radio/x.dat");
    EXPECT_EQ(DosFullPath("/"), "/");
}

TEST(DosProgramPath, IsTheRunningExecutable) {
    const std::string path = DosProgramPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path[0], '/');
    EXPECT_EQ(access(path.c_str(), X_OK), 0);
    // Ties the test to the name of its own executable, which must contain "platform_tests"
    // wherever it is built.
    EXPECT_NE(path.find("platform_tests"), std::string::npos);
}

TEST(DosSettingsPath, IsResolvedWhenTheServicesAreMadeAndStaysPut) {
    char start[4096];
    ASSERT_NE(getcwd(start, sizeof start), nullptr);
    // The services must be made before the chdir below, because the settings path is fixed from
    // the directory that is current at this point.
    FakeServices fakes;
    platform::ScopedServices use(fakes.Get());
    const std::string expected = std::string(start) + "/ZHL.INI";
    EXPECT_EQ(DosSettingsPath(), expected);
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(DosSettingsPath(), expected);  // browsing never redirects the settings
    // Later tests in the same process share the current directory, so it is put back.
    ASSERT_EQ(chdir(start), 0);
}

}  // namespace

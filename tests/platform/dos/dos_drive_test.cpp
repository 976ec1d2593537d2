/*
 * Exercises DOS-style drive calls against a real temporary directory: file searches, current drive
 * and directory, critical errors and stored vectors. The DosDrives fixture installs fake services
 * and a handler that notes each critical error in the file-level record, which SetUp clears before
 * it installs the handler, so counts start at zero in every test. Tests may change the process's
 * current directory, because TearDown goes back to the saved one before it deletes the temporary
 * tree.
 */
#include "platform/dos/dos_drive.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/fakes/fake_services.h"

namespace {

// Code and drive start at -1 because 0 is a real value for both: code 0 belongs to EROFS on
// writing, and drive 0 is a:.
struct Critical {
    int calls = 0;
    int code = -1;
    int drive = -1;
};
Critical critical;

// The handler receives only a code and a drive, with no context argument, so the record has to
// live in a global.
int RecordCritical(int code, int drive) {
    ++critical.calls;
    critical.code = code;
    critical.drive = drive;
    return 2;
}

class DosDrives : public ::testing::Test {
  protected:
    void SetUp() override {
        char start[4096];
        ASSERT_NE(getcwd(start, sizeof start), nullptr);
        start_ = start;
        // The process id keeps test programs running at the same time apart. Tests within one
        // process reuse the name, so each must find it removed by the TearDown before.
        dir_ = ::testing::TempDir() + "kprog_dos_" + std::to_string(getpid());
        mkdir(dir_.c_str(), 0700);
        critical = Critical{};
        DosSetCriticalErrorHandler(&RecordCritical);
    }
    void TearDown() override {
        // Leave the temporary directory before deleting it; otherwise the process would stand in a
        // removed directory and getcwd in the next SetUp would fail.
        [[maybe_unused]] int ignored = chdir(start_.c_str());
        const std::string command = "rm -rf '" + dir_ + "'";
        ignored = std::system(command.c_str());
    }
    void Touch(const std::string& name) {
        std::fclose(std::fopen((dir_ + "/" + name).c_str(), "w"));
    }

    // Collects a whole search. Any nonzero result ends the loop, so a failed search and one
    // without matches both give an empty list. Directories get a trailing "/" and the names are
    // sorted by byte value, capitals first, which puts "Sub.dat/" before "fleet.Dat".
    std::vector<std::string> Find(const std::string& pattern) {
        std::vector<std::string> found;
        DOS_FIND find;
        for (int r = DosFindFirst(pattern, find); r == 0; r = DosFindNext(find)) {
            found.push_back(find.name + (find.attribute == DOS_ATTR_DIRECTORY ? "/" : ""));
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    FakeServices fakes_;
    // Declared after fakes_, so it is built from a finished object and destroyed before it.
    platform::ScopedServices use_{fakes_.Get()};
    std::string start_;
    std::string dir_;
};

using Names = std::vector<std::string>;

TEST_F(DosDrives, SearchMatchesCaseBlindAndListsRegularFilesAndDirectoriesOnly) {
    Touch("RADIO.DAT");
    Touch("fleet.Dat");
    Touch("notes.txt");
    Touch("README");
    Touch(".hidden.dat");
    mkdir((dir_ + "/Sub.dat").c_str(), 0700);
    mkfifo((dir_ + "/pipe.dat").c_str(), 0600);
    symlink((dir_ + "/RADIO.DAT").c_str(), (dir_ + "/link.dat").c_str());
    symlink("/nonexistent/kprog", (dir_ + "/dangling.dat").c_str());
    // A link counts as what it points to, so link.dat is listed, while the FIFO and the dangling
    // link are left out. The dot file is left out too, although its name ends in ".dat".
    EXPECT_EQ(Find(dir_ + "/*.dat"), (Names{"RADIO.DAT", "Sub.dat/", "fleet.Dat", "link.dat"}));
    // As in DOS, "*.*" also matches a name without a dot, such as README. The parent directory is
    // listed, but "." is not.
    EXPECT_EQ(Find(dir_ + "/*.*"), (Names{"../", "RADIO.DAT", "README", "Sub.dat/", "fleet.Dat",
                                          "link.dat", "notes.txt"}));
    EXPECT_EQ(Find(dir_ + "/r*"), (Names{"RADIO.DAT", "README"}));
    EXPECT_EQ(Find(dir_ + "/nothing*"), Names{});
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    EXPECT_EQ(Find("*.DAT"), (Names{"RADIO.DAT", "Sub.dat/", "fleet.Dat", "link.dat"}));
    EXPECT_EQ(critical.calls, 0);
}

TEST_F(DosDrives, DosFormPathsWork) {
    Touch("X.DAT");
    const std::string dosForm = "c:" + dir_ + "\\*.dat";
    EXPECT_EQ(Find(dosForm), Names{"X.DAT"});
    EXPECT_EQ(DosSetCurrentDirectory("c:" + dir_), 0);
    std::string now;
    ASSERT_EQ(DosGetCurrentDirectory(now), 0);
    EXPECT_EQ(now, dir_);
    EXPECT_TRUE(DosPathExists("c:" + dir_ + "\\X.DAT"));
    EXPECT_TRUE(DosIsDirectory("c:\\"));
    EXPECT_FALSE(DosPathExists(dir_ + "/Y.DAT"));
}

TEST_F(DosDrives, OnlyDriveCExistsHere) {
    EXPECT_EQ(DosGetDrive(), DOS_DRIVE_C);
    std::vector<char> present;
    // Drive numbers count from 1, so d = 3 gives 'a' + 3 - 1 = 'c'. The loop runs on to z: after
    // c: was accepted, and the later refusals must leave c: selected.
    for (int d = 1; d <= 26; ++d) {
        if (DosSetDrive(d) == 0) present.push_back(static_cast<char>('a' + d - 1));
    }
    EXPECT_EQ(present, std::vector<char>{'c'});
    EXPECT_EQ(DosGetDrive(), DOS_DRIVE_C);
    EXPECT_EQ(DosSetDrive(0), -1);
    EXPECT_EQ(DosSetDrive(27), -1);
}

TEST_F(DosDrives, AnEmptyFloppyIsReportedAsDriveNotReady) {
    fakes_.drives.floppies = 1;
    // The fault is stored under the number 1 for a:, while the handler is told 0 for the same
    // drive. Selecting the drive still succeeds; the error shows only when its directory is asked
    // for or searched.
    fakes_.drives.faults[1] = ENOMEDIUM;
    ASSERT_EQ(DosSetDrive(1), 0);
    std::string directory;
    EXPECT_EQ(DosGetCurrentDirectory(directory), -1);
    EXPECT_EQ(critical.calls, 1);
    EXPECT_EQ(critical.code, 2);
    EXPECT_EQ(critical.drive, 0);  // a:
    DOS_FIND find;
    EXPECT_EQ(DosFindFirst("*.*", find), -1);
    EXPECT_EQ(critical.calls, 2);
    // Back on c: everything works again, in the directory c: was left in.
    ASSERT_EQ(DosSetDrive(DOS_DRIVE_C), 0);
    ASSERT_EQ(DosGetCurrentDirectory(directory), 0);
    EXPECT_EQ(directory, start_);
    EXPECT_EQ(DosSetDrive(2), -1);  // one floppy: no b:
}

TEST_F(DosDrives, DeviceErrnosMapToTheCriticalCodes) {
    struct Case {
        int err;
        bool writing;
        int code;
    };
    // The same errno can give different codes: EIO is 10 when writing and 11 when reading. A
    // result of -1 marks an ordinary error that has no critical code.
    const Case cases[] = {
        {EROFS, true, 0},    {ENODEV, false, 1},  {ENXIO, false, 1},    {ENOMEDIUM, false, 2},
        {EIO, true, 10},     {EIO, false, 11},    {ESTALE, false, 12},  {ENOTCONN, false, 12},
        {ENOENT, false, -1}, {EACCES, false, -1}, {ENOTDIR, false, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::DosCriticalCode(c.err, c.writing), c.code) << std::strerror(c.err);
    }
}

TEST_F(DosDrives, ACurrentDirectoryRemovedUnderUsIsAGeneralHardwareError) {
    // getcwd fails with ENOENT in a removed directory. The table above gives ENOENT no critical
    // code, yet this case must be reported as 12.
    const std::string gone = dir_ + "/gone";
    ASSERT_EQ(mkdir(gone.c_str(), 0700), 0);
    ASSERT_EQ(chdir(gone.c_str()), 0);
    ASSERT_EQ(rmdir(gone.c_str()), 0);
    std::string directory;
    EXPECT_EQ(DosGetCurrentDirectory(directory), -1);
    EXPECT_EQ(critical.code, 12);
    EXPECT_EQ(critical.drive, 2);  // c:
}

TEST_F(DosDrives, OrdinaryFailuresAreNoCriticalErrors) {
    EXPECT_EQ(DosSetCurrentDirectory(dir_ + "/missing"), -1);
    DOS_FIND find;
    EXPECT_EQ(DosFindFirst(dir_ + "/missing/*.*", find), -1);
    EXPECT_EQ(critical.calls, 0);
}

// Set nowhere but in PrintScreen, so it shows whether anything called through the stored pointer.
bool vectorCalled = false;
void PrintScreen() {
    vectorCalled = true;
}

TEST_F(DosDrives, VectorsAreStoredAndNeverCalled) {
    EXPECT_EQ(DosGetVector(5), nullptr);
    DosSetVector(5, &PrintScreen);
    EXPECT_EQ(DosGetVector(5), &PrintScreen);
    EXPECT_EQ(DosGetVector(6), nullptr);
    DosSetVector(300, &PrintScreen);  // out of range: ignored
    EXPECT_EQ(DosGetVector(300), nullptr);
    DosSetVector(5, nullptr);
    EXPECT_EQ(DosGetVector(5), nullptr);
    EXPECT_FALSE(vectorCalled);
}

}  // namespace

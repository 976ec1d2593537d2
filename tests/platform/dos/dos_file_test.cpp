/*
 * Exercises regular-file opening, saving by replacement, and text lines with DOS line ends. A save
 * runs from DosCreateReplacement, which hands out a stream and a temporary name, through the
 * writes to either DosCommitReplacement or DosAbandonReplacement, which takes the same stream and
 * name. Checks look at the target's content and at the names in its directory, so a leftover
 * temporary file is noticed. Where a signal or a resource limit ends or restricts the save, it
 * runs in a child process and the parent inspects the files afterwards.
 */
#include "platform/dos/dos_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dos/dos_drive.h"
#include "platform/services.h"
#include "platform/terminal_guard.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/unprivileged.h"

namespace {

// Installs no services itself; tests that look at drive state, signal cleanup or critical errors
// make their own FakeServices.
class DosFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = ::testing::TempDir() + "kprog_files_" + std::to_string(getpid());
        mkdir(dir_.c_str(), 0700);
    }
    void TearDown() override {
        const std::string command = "rm -rf '" + dir_ + "'";
        [[maybe_unused]] int ignored = std::system(command.c_str());
    }
    // The unnamed stream is destroyed at the end of its statement, so the content is flushed and
    // the file closed before the path is returned. The name may include a subdirectory, which must
    // already exist.
    std::string Write(const std::string& name, const std::string& content) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // A file that cannot be opened gives "", just like an empty one.
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The names in a directory, "." and ".." left out.
    static std::set<std::string> Names(const std::string& dir) {
        std::set<std::string> names;
        if (DIR* d = opendir(dir.c_str())) {
            while (const dirent* e = readdir(d)) {
                const std::string name = e->d_name;
                if (name != "." && name != "..") names.insert(name);
            }
            closedir(d);
        }
        return names;
    }
    // A whole replacement of target by content: 0 or -1.
    static int Replace(const std::string& target, const std::string& content) {
        std::string temp;
        std::FILE* file = DosCreateReplacement(target, temp);
        if (file == nullptr) return -1;
        // The stream is buffered, so a full count here does not prove that the data reached the
        // file. A late write error has to come out of the commit, whose result is passed on.
        if (std::fwrite(content.data(), 1, content.size(), file) != content.size()) {
            DosAbandonReplacement(file, temp);
            return -1;
        }
        return DosCommitReplacement(file, temp, target);
    }
    std::string dir_;
};

TEST_F(DosFiles, OnlyRegularFilesAreOpenedByName) {
    const std::string regular = Write("ZHL.INI", "COMPORT = \"COM2\"\n");
    const std::string fifo = dir_ + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO with a writer waiting would open; it must still be refused, unread.
    const int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    // On Linux, opening a FIFO with O_RDWR succeeds without a partner and holds both ends. Later
    // opens in either direction therefore find a partner, and a refusal must come from the file
    // type.
    ASSERT_GE(writer, 0);
    struct Case {
        const char* what;
        std::string path;
        bool opens;
    };
    const Case cases[] = {
        {"regular file", regular, true}, {"regular file in DOS form", "c:" + regular, true},
        {"FIFO", fifo, false},           {"character device", "/dev/null", false},
        {"directory", dir_, false},      {"missing", dir_ + "/missing", false},
    };
    for (const Case& c : cases) {
        std::FILE* file = DosOpenRegularStream(c.path, "rb");
        EXPECT_EQ(file != nullptr, c.opens) << c.what;
        if (file != nullptr) {
            // A normal blocking descriptor again once accepted.
            EXPECT_EQ(fcntl(fileno(file), F_GETFL) & O_NONBLOCK, 0) << c.what;
            EXPECT_NE(fcntl(fileno(file), F_GETFD) & FD_CLOEXEC, 0) << c.what;
            std::fclose(file);
        }
    }
    // The descriptor above also holds the reading end, so a plain non-blocking open for writing
    // would succeed here.
    EXPECT_EQ(DosOpenRegularFile(fifo, O_WRONLY), -1);
    close(writer);
}

TEST_F(DosFiles, StreamModesCreateAppendAndRefuseNonsense) {
    const std::string path = dir_ + "/new.dat";
    std::FILE* file = DosOpenRegularStream(path, "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("one", file);
    std::fclose(file);
    file = DosOpenRegularStream(path, "ab");
    ASSERT_NE(file, nullptr);
    std::fputs("two", file);
    std::fclose(file);
    EXPECT_EQ(Slurp(path), "onetwo");
    // The file exists by now, so the null comes from the mode string and not from a missing file.
    EXPECT_EQ(DosOpenRegularStream(path, "x"), nullptr);
}

TEST_F(DosFiles, AReplacementTakesTheOldPlaceOnlyWhenCommitted) {
    const std::string target = Write("radio.dat", "old");
    // A mode unlike the usual 0644 shows that the replacement takes over the old file's
    // permissions rather than the defaults.
    chmod(target.c_str(), 0640);
    std::string temp;
    std::FILE* file = DosCreateReplacement(target, temp);
    ASSERT_NE(file, nullptr);
    std::fputs("new", file);
    EXPECT_EQ(Slurp(target), "old");  // untouched until the commit
    ASSERT_EQ(DosCommitReplacement(file, temp, target), 0);
    EXPECT_EQ(Slurp(target), "new");
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // This holds whether or not the temporary file had a name: access fails for an empty path as
    // well as for a removed one.
    EXPECT_NE(access(temp.c_str(), F_OK), 0);

    file = DosCreateReplacement(target, temp);
    ASSERT_NE(file, nullptr);
    std::fputs("half", file);
    DosAbandonReplacement(file, temp);
    EXPECT_EQ(Slurp(target), "new");
    EXPECT_NE(access(temp.c_str(), F_OK), 0);
}

TEST_F(DosFiles, AFailedWriteKeepsTheOldFile) {
    const std::string target = Write("radio.dat", "old");
    std::string temp;
    std::FILE* file = DosCreateReplacement(target, temp);
    ASSERT_NE(file, nullptr);
    std::fgetc(file);  // reading a write-only stream sets its error flag
    // Nothing was written, so a commit that ignored the error flag would put an empty file in
    // place of "old".
    EXPECT_EQ(DosCommitReplacement(file, temp, target), -1);
    EXPECT_EQ(Slurp(target), "old");
    EXPECT_NE(access(temp.c_str(), F_OK), 0);
}

TEST_F(DosFiles, ASymlinkedFileIsReplacedWhereItReallyIs) {
    const std::string real = Write("real.ini", "old");
    const std::string link = dir_ + "/ZHL.INI";
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
    std::string temp;
    std::FILE* file = DosCreateReplacement(link, temp);
    ASSERT_NE(file, nullptr);
    std::fputs("new", file);
    ASSERT_EQ(DosCommitReplacement(file, temp, link), 0);
    struct stat st {};
    // lstat looks at the link itself. A plain rename onto the link's name would have turned it
    // into a regular file and left real.ini with its old content.
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Slurp(real), "new");
}

TEST_F(DosFiles, ATargetThatAWriterCouldNotTruncateIsNeverReplaced) {
    const std::string fifo = dir_ + "/pipe.dat";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string dangling = dir_ + "/dangling.dat";
    ASSERT_EQ(symlink((dir_ + "/nowhere.dat").c_str(), dangling.c_str()), 0);
    const std::string loop = dir_ + "/loop.dat";
    // A link to itself never resolves. The "through" case below puts the same loop in a parent
    // directory instead of the last part of the path.
    ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
    const std::string through = dir_ + "/through/radio.dat";
    ASSERT_EQ(symlink((dir_ + "/through").c_str(), (dir_ + "/through").c_str()), 0);
    const struct {
        const char* what;
        std::string target;
    } cases[] = {
        {"FIFO", fifo},
        {"dangling symbolic link", dangling},
        {"symbolic link loop", loop},
        {"loop on the way", through},
        {"directory", dir_},
    };
    const std::set<std::string> before = Names(dir_);
    for (const auto& c : cases) {
        // The starting value proves that a failed call clears the name, so a caller cannot go on
        // to use one from an earlier save.
        std::string temp = "stale";
        EXPECT_EQ(DosCreateReplacement(c.target, temp), nullptr) << c.what;
        EXPECT_EQ(temp, "") << c.what;
    }
    EXPECT_EQ(Names(dir_), before) << "nothing made, nothing replaced";
    struct stat st {};
    // The set comparison sees only names, so a regular file put in place of the link would pass
    // it; lstat tells the two apart.
    ASSERT_EQ(lstat(dangling.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// Saving over a file the user may not write must fail as a truncating writer would, although
// the directory would let a rename through (and hand the file to the user who saved).
TEST_F(DosFiles, AFileTheUserMayNotWriteIsRefusedInAWritableDirectory) {
    // The modes are set with chmod because the umask may trim what mkdir was given. The fixture's
    // own 0700 would keep another user from reaching anything inside.
    chmod(dir_.c_str(), 0755);
    const std::string mine = dir_ + "/mine";
    const std::string others = dir_ + "/others";
    mkdir(mine.c_str(), 0755);
    mkdir(others.c_str(), 0755);
    chmod(others.c_str(), 0777);
    ASSERT_TRUE(UNPRIVILEGED_SCOPE::HandOver(mine));
    // Root's file in a directory everybody may write; its owner stays root.
    const std::string foreign = Write("others/radio.dat", "theirs");
    chmod(foreign.c_str(), 0644);
    std::string readOnly;
    std::string fresh;
    {
        // Only the block runs without root's rights. The checks after it run once the scope has
        // ended, so geteuid() there can be compared with the owner of the file written before it.
        UNPRIVILEGED_SCOPE nobody;
        if (!nobody.Active()) GTEST_SKIP() << "cannot give up root's rights here";
        // Written inside the scope, so the file belongs to the unprivileged user and only its mode
        // 0444 stands in the way of writing.
        readOnly = Write("mine/radio.dat", "kept");
        ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
        const struct {
            const char* what;
            std::string target;
            int result;
        } cases[] = {
            {"mode 0444 in one's own directory", readOnly, -1},
            {"another user's file", foreign, -1},
            {"a new file beside them", dir_ + "/others/new.dat", 0},
        };
        // The new file succeeds in the same directory where the foreign one is refused, so the
        // refusal comes from the file's own permissions and not from the directory.
        for (const auto& c : cases) EXPECT_EQ(Replace(c.target, "new"), c.result) << c.what;
        fresh = dir_ + "/others/new.dat";
    }
    EXPECT_EQ(Slurp(readOnly), "kept");
    EXPECT_EQ(Slurp(foreign), "theirs");
    struct stat st {};
    ASSERT_EQ(stat(foreign.c_str(), &st), 0);
    // A rename would have left a file owned by the user who saved; the unchanged owner shows that
    // the original is still there.
    EXPECT_EQ(st.st_uid, geteuid());
    EXPECT_EQ(Names(dir_ + "/mine"), std::set<std::string>{"radio.dat"});
    EXPECT_EQ(Names(dir_ + "/others"), (std::set<std::string>{"new.dat", "radio.dat"}));
    EXPECT_EQ(Slurp(fresh), "new");
}

TEST_F(DosFiles, TheReplacementHasNoNameBesideTheTargetUntilItIsCommitted) {
    FakeServices fakes;
    platform::ScopedServices use(fakes.Get());
    const std::string target = Write("radio.dat", "old");
    std::string temp;
    std::FILE* file = DosCreateReplacement(target, temp);
    ASSERT_NE(file, nullptr);
    std::fputs("new", file);
    // Both outcomes are valid, depending on the file system. In the named case, rfind with
    // position 0 yields 0 only if the temporary name starts with the target's path and a dot.
    if (temp.empty()) {
        EXPECT_EQ(Names(dir_), std::set<std::string>{"radio.dat"}) << "an unnamed file";
    } else {
        // A file system without unnamed files: the named one is known to the handlers.
        EXPECT_EQ(temp.rfind(target + ".", 0), 0u);
        EXPECT_EQ(fakes.drives.State().pendingReplacement.Path(), temp);
    }
    ASSERT_EQ(DosCommitReplacement(file, temp, target), 0);
    EXPECT_EQ(Names(dir_), std::set<std::string>{"radio.dat"});
    EXPECT_EQ(Slurp(target), "new");
    // Once committed, the name must no longer be held, or a later signal would still try to remove
    // it.
    EXPECT_STREQ(fakes.drives.State().pendingReplacement.Path(), "");
}

TEST_F(DosFiles, ATerminationSignalRemovesAPendingReplacementName) {
    const std::string target = Write("radio.dat", "old");
    const std::string pending = target + ".AbC123";
    EXPECT_EXIT(
        {
            FakeServices fakes;
            platform::ScopedServices use(fakes.Get());
            platform::InstallSignalHandlers();
            std::ofstream(pending) << "half";
            {
                platform::TerminationSignalsBlocked blocked;
                fakes.drives.State().pendingReplacement.Hold(pending);
            }
            raise(SIGTERM);
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "");
    // The statement above ran in a child, so only its files carry over: the half-written one is
    // gone and the target is untouched. ExitedWithCode accepts a normal exit with 128 + 15 = 143,
    // not a death by the signal itself.
    EXPECT_EQ(Names(dir_), std::set<std::string>{"radio.dat"});
    EXPECT_EQ(Slurp(target), "old");
}

// A save loop killed at random moments: every kill leaves the old or the new file whole and no
// temporary file beside it.
TEST_F(DosFiles, ASaveKilledAtAnyMomentLeavesNoTemporaryFile) {
    // Each version of the file is 20000 copies of one letter, so a mixture of two saves or a short
    // file can be recognised from the content alone.
    const std::string target = Write("radio.dat", std::string(20000, 'o'));
    // The fixed seed gives the same sequence of delays on each run, though where in a save the
    // signal lands still depends on scheduling.
    std::mt19937 random(12345);
    // The counter hides the function of the same name, hence the ::kill below.
    for (int kill = 0; kill < 200; ++kill) {
        // The child sends a byte through this pipe once its handlers are installed. Without that
        // wait, an early SIGTERM would kill it by default action and the WIFEXITED check would
        // fail.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FakeServices fakes;
            platform::ScopedServices use(fakes.Get());
            platform::InstallSignalHandlers();
            [[maybe_unused]] ssize_t n = write(ready[1], "r", 1);
            // Runs without end through 'a' to 'z' and back to 'a'; the child leaves only through
            // the signal.
            for (char c = 'a';; c = c == 'z' ? 'a' : static_cast<char>(c + 1)) {
                Replace(target, std::string(20000, c));
            }
        }
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        close(ready[1]);
        // Waits 0 to 2999 microseconds, so that the signal can meet different stages of a save.
        usleep(static_cast<useconds_t>(random() % 3000));
        ::kill(child, SIGTERM);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "kill " << kill;
        EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM) << "kill " << kill;
        ASSERT_EQ(Names(dir_), std::set<std::string>{"radio.dat"}) << "kill " << kill;
        const std::string content = Slurp(target);
        // The size must be asserted first, because the next check reads content[0]. If all 20000
        // bytes equal that first one, the file comes from a single save, or is still the original
        // in an early round.
        ASSERT_EQ(content.size(), 20000u) << "kill " << kill;
        EXPECT_EQ(std::count(content.begin(), content.end(), content[0]), 20000) << "kill " << kill;
    }
}

// With a file-size limit the write fails and says so; the process is not killed.
TEST_F(DosFiles, AFileSizeLimitFailsTheSaveInsteadOfKillingTheProgram) {
    // The limit is set in a child because a lowered hard limit stays with the process. Writing
    // 100000 bytes passes the 4096 allowed, which by default raises a fatal SIGXFSZ, so the
    // handlers are installed first. Exit code 7 means that Replace returned -1, and 1 that it
    // wrongly succeeded.
    const std::string target = Write("radio.dat", "old");
    EXPECT_EXIT(
        {
            platform::InstallSignalHandlers();
            rlimit limit;
            limit.rlim_cur = limit.rlim_max = 4096;
            setrlimit(RLIMIT_FSIZE, &limit);
            std::_Exit(Replace(target, std::string(100000, 'x')) == -1 ? 7 : 1);
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(Slurp(target), "old");
    EXPECT_EQ(Names(dir_), std::set<std::string>{"radio.dat"});
}

int criticalCode = -1;
int RecordCritical(int code, int) {
    criticalCode = code;
    return 2;
}

TEST_F(DosFiles, AReadOnlyMediumRefusesTheSaveAsAWriteProtectedDisk) {
    const std::string medium = dir_ + "/floppy";
    mkdir(medium.c_str(), 0755);
    READ_ONLY_MEDIUM readOnly(medium);
    if (!readOnly.Mounted()) GTEST_SKIP() << "no read-only file system can be mounted here";
    FakeServices fakes;
    platform::ScopedServices use(fakes.Get());
    DosSetCriticalErrorHandler(&RecordCritical);
    // The global outlives a test, so it is reset to a value that cannot be taken for code 0.
    criticalCode = -1;
    EXPECT_EQ(Replace(medium + "/radio.dat", "new"), -1);
    EXPECT_EQ(criticalCode, 0) << "write protected";
}

TEST_F(DosFiles, TextLinesHandleBothLineEndsTheEndMarkAndLongLines) {
    // The literal is split after \x1A because a hex escape takes in every hex digit that follows;
    // the "a" and "f" of "after" would otherwise become part of it.
    const std::string path = Write("lines.ini", "one\r\ntwo\nthree\r\n" + std::string(300, 'x') +
                                                    "\r\nlast\x1A"
                                                    "after\n");
    std::FILE* file = DosOpenRegularStream(path, "rb");
    ASSERT_NE(file, nullptr);
    std::vector<std::string> lines;
    std::string line;
    while (DosReadTextLine(file, line, 255) == 0) lines.push_back(line);
    std::fclose(file);
    // Of the 300 characters 255 are kept and the other 45 are dropped, not returned as another
    // line. The end mark closes "last" although no line end follows, and nothing behind it is
    // read.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"one", "two", "three", std::string(255, 'x'), "last"}));
}

TEST_F(DosFiles, WrittenLinesEndInCrLf) {
    const std::string path = dir_ + "/out.ini";
    std::FILE* file = DosOpenRegularStream(path, "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(DosWriteTextLine(file, "FILEPATH = \"c:\\\""), 0);
    // An empty line still writes its own CR LF, which is why the expected text ends in two pairs.
    EXPECT_EQ(DosWriteTextLine(file, ""), 0);
    std::fclose(file);
    EXPECT_EQ(Slurp(path), "FILEPATH = \"c:\\\"\r\n\r\n");
}

}  // namespace

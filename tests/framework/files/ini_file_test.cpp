/*
 * Reads and rewrites a small settings file through ReadIniString, ReadIniValue and WriteIniString,
 * and compares buffers, return values and file bytes. The fixture points the fake settings path at
 * a file in a directory of its own, so the functions find it without being given a name. Readers
 * return the index of the matching line, counted from 0, or -1, and the writer returns 0 or -1. A
 * matching line without a usable value still gives its index, along with the default. The later
 * tests make writes fail and check that what was there stays and nothing is left beside it.
 */
#include "framework/files/ini_file.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tests/fakes/fake_services.h"
#include "tests/fakes/unprivileged.h"

namespace {

// ZHL.INI in a directory of its own, as the settings path of the installed fakes.
class IniFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // directory.
        dir_ = ::testing::TempDir() + "kprog_ini_" + std::to_string(getpid());
        mkdir(dir_.c_str(), 0700);
        path_ = dir_ + "/ZHL.INI";
        fakes_.settings.SetPath(path_);
    }
    void TearDown() override {
        const std::string command = "rm -rf '" + dir_ + "'";
        [[maybe_unused]] int ignored = std::system(command.c_str());
    }
    // Content, or no file at all.
    void Put(const std::optional<std::string>& content) {
        unlink(path_.c_str());
        if (content) std::ofstream(path_, std::ios::binary) << *content;
    }
    std::optional<std::string> Content() const {
        std::ifstream in(path_, std::ios::binary);
        // No file and an empty file stay distinct, which the case that must create nothing relies
        // on.
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int Entries() const {
        DIR* d = opendir(dir_.c_str());
        int n = 0;
        while (const dirent* e = readdir(d)) n += e->d_name[0] != '.';
        closedir(d);
        return n;
    }

    FakeServices fakes_;
    platform::ScopedServices use_{fakes_.Get()};
    std::string dir_;
    std::string path_;
};

TEST_F(IniFile, ReadsTheFirstLineBeginningWithTheKey) {
    const std::string longPath(300, 'a');
    struct Case {
        const char* what;
        std::optional<std::string> file;
        INI_KEY key;
        int length;
        std::string expected;
        int index;
    };
    // The length includes the terminator, so 6 keeps the five characters of /home, and the default
    // is cut alike. A line is read up to 255 characters: the key, the equals sign, two blanks and
    // the quote take 12, which leaves 243. What is cut off does not count as a further line, as
    // the last case finds its key at index 1.
    const Case cases[] = {
        {"no file", std::nullopt, INI_COMPORT, 32, "COM1", -1},
        {"key absent", "LPTPORT = \"LPT2\"\r\n", INI_COMPORT, 32, "COM1", -1},
        {"CR LF", "LPTPORT = \"LPT2\"\r\nCOMPORT = \"COM2\"\r\n", INI_COMPORT, 32, "COM2", 1},
        {"LF only", "LPTPORT = \"LPT2\"\nCOMPORT = \"COM2\"\n", INI_COMPORT, 32, "COM2", 1},
        {"blanks and lower case", "  comport = \"COM2\"\r\n", INI_COMPORT, 32, "COM2", 0},
        {"tab", "\tCOMPORT=\"COM2\"", INI_COMPORT, 32, "COM2", 0},
        {"prefix match", "COMPORTX = \"COM2\"\r\n", INI_COMPORT, 32, "COM2", 0},
        {"two lines: the first", "COMPORT = \"COM2\"\r\nCOMPORT = \"COM1\"\r\n", INI_COMPORT, 32,
         "COM2", 0},
        {"no quote: default", "COMPORT = COM2\r\n", INI_COMPORT, 32, "COM1", 0},
        {"no closing quote", "COMPORT = \"COM2\r\n", INI_COMPORT, 32, "COM2", 0},
        {"empty value", "FILEEXT = \"\"\r\n", INI_FILEEXT, 32, "", 0},
        {"key later on the line", "X COMPORT = \"COM2\"\r\n", INI_COMPORT, 32, "COM1", -1},
        {"key in a value", "FILEPATH = \"COMPORT\"\r\n", INI_COMPORT, 32, "COM1", -1},
        {"0x1A ends the file",
         "LPTPORT = \"LPT2\"\r\n\x1A"
         "COMPORT = \"COM2\"\r\n",
         INI_COMPORT, 32, "COM1", -1},
        {"cut to the buffer", "FILEPATH = \"/home/radio\"\r\n", INI_FILEPATH, 6, "/home", 0},
        {"default cut too", std::nullopt, INI_FILEPATH, 2, "c", -1},
        {"line cut at 255", "FILEPATH = \"" + longPath + "\"\r\n", INI_FILEPATH, 1000,
         std::string(243, 'a'), 0},
        {"after a long line", longPath + "\r\nCOMPORT = \"COM2\"\r\n", INI_COMPORT, 32, "COM2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(c.file);
        char buffer[1000];
        EXPECT_EQ(ReadIniString(c.key.key, buffer, c.length, c.key.defaultText), c.index);
        EXPECT_EQ(std::string(buffer), c.expected);
    }
}

TEST_F(IniFile, AZeroLengthBufferIsLeftAlone) {
    Put("COMPORT = \"COM2\"\r\n");
    char buffer[4] = "xyz";
    // With length 0 there is no room even for a terminator, so the call gives -1 though the key is
    // there.
    EXPECT_EQ(ReadIniString("COMPORT", buffer, 0, "COM1"), -1);
    EXPECT_STREQ(buffer, "xyz");
}

TEST_F(IniFile, NumbersComeFromTheKeywordTableExactly) {
    struct Case {
        std::optional<std::string> file;
        const char* key;
        std::int16_t fallback;
        std::int16_t expected;
        int index;
    };
    // Keywords must match in letter case, unlike keys: OCEAN gives 3, while white falls back to
    // 255 where WHITE gives 15. A known word wins over the fallback, as ZINC gives 255 where 7 was
    // offered. The line counts as found either way, so the index is 0.
    const Case cases[] = {
        {std::nullopt, "FGRNDPALETTE", 255, 255, -1},
        {"FGRNDPALETTE = \"ZINC\"\r\n", "FGRNDPALETTE", 7, 255, 0},
        {"FGRNDPALETTE = \"OCEAN\"\r\n", "FGRNDPALETTE", 255, 3, 0},
        {"BGRNDPALETTE = \"WHITE\"\r\n", "BGRNDPALETTE", 255, 15, 0},
        {"BGRNDPALETTE = \"white\"\r\n", "BGRNDPALETTE", 255, 255, 0},
        {"BGRNDPALETTE = \"PURPLE\"\r\n", "BGRNDPALETTE", 255, 255, 0},
        {"COMPORT = \"COM2\"\r\n", "COMPORT", 1, 2, 0},
        {"PRINTERPORT = \"LPT2\"\r\n", "PRINTERPORT", 0, 1, 0},
        {"PRINTERPORT = \"LPT3 \"\r\n", "PRINTERPORT", 0, 0, 0},
        {"PRINTERPORT = \"\"\r\n", "PRINTERPORT", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.value_or("(no file)"));
        Put(c.file);
        // -99 is no expected result, so it shows up if the call leaves number unset.
        std::int16_t number = -99;
        EXPECT_EQ(ReadIniValue(c.key, number, c.fallback), c.index);
        EXPECT_EQ(number, c.expected);
    }
}

TEST_F(IniFile, WritesReplaceTheKeysFirstLineOrAppend) {
    const std::string longValue(300, 'v');
    struct Case {
        const char* what;
        std::optional<std::string> before;
        const char* key;
        std::string value;
        std::optional<std::string> after;
    };
    // The written line is held to 255 characters: 12 before the value, 242 of it and the closing
    // quote. A line end in the value cuts it, so a value cannot add a second key line. A rewrite
    // gives all lines CR LF and drops the text from 0x1A on. A value equal to the one in force, be
    // it read from the file or the default, causes no write.
    const Case cases[] = {
        {"no file", std::nullopt, "COMPORT", "COM2", "COMPORT = \"COM2\"\r\n"},
        {"key absent", "LPTPORT = \"LPT2\"\r\n", "COMPORT", "COM2",
         "LPTPORT = \"LPT2\"\r\nCOMPORT = \"COM2\"\r\n"},
        {"last line without its end", "; mine", "COMPORT", "COM2",
         "; mine\r\nCOMPORT = \"COM2\"\r\n"},
        {"changed value, neighbours kept",
         "; a\r\n  comport = \"COM1\"  ; b\r\nLPTPORT = \"LPT2\"\r\n", "COMPORT", "COM2",
         "; a\r\nCOMPORT = \"COM2\"\r\nLPTPORT = \"LPT2\"\r\n"},
        {"two lines: the first replaced", "COMPORT = \"COM1\"\r\nCOMPORT = \"COM1\"\r\n", "COMPORT",
         "COM2", "COMPORT = \"COM2\"\r\nCOMPORT = \"COM1\"\r\n"},
        {"prefix match replaced", "COMPORTX = \"COM1\"\r\n", "COMPORT", "COM2",
         "COMPORT = \"COM2\"\r\n"},
        {"line without quotes replaced", "COMPORT\r\n", "COMPORT", "COM1",
         "COMPORT = \"COM1\"\r\n"},
        {"LF lines written with CR LF", "; a\nCOMPORT = \"COM1\"\n", "COMPORT", "COM2",
         "; a\r\nCOMPORT = \"COM2\"\r\n"},
        {"long lines kept whole", "; " + longValue + "\r\n", "COMPORT", "COM2",
         "; " + longValue + "\r\nCOMPORT = \"COM2\"\r\n"},
        {"value cut to fit 255", std::nullopt, "FILEPATH", longValue,
         "FILEPATH = \"" + longValue.substr(0, 242) + "\"\r\n"},
        {"value ends at a line end", std::nullopt, "FILEPATH", "/radio\nCOMPORT = \"COM2\"",
         "FILEPATH = \"/radio\"\r\n"},
        {"text after 0x1A dropped", "; a\r\n\x1A junk", "COMPORT", "COM2",
         "; a\r\nCOMPORT = \"COM2\"\r\n"},
        {"the default: nothing written", std::nullopt, "COMPORT", "", std::nullopt},
        {"unchanged: nothing written", "comport=\"COM2\"", "COMPORT", "COM2", "comport=\"COM2\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(c.before);
        EXPECT_EQ(WriteIniString(c.key, c.value.c_str(), 1000, ""), 0);
        EXPECT_EQ(Content(), c.after);
        EXPECT_EQ(Entries(), c.after ? 1 : 0);  // no temporary file left behind
    }
}

TEST_F(IniFile, WhatIsWrittenReadsBack) {
    const char* values[] = {"COM2", "c:\\", "/home/radio files/", ".DAT", "*.*"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        EXPECT_EQ(WriteIniString("FILEPATH", value, 80, ""), 0);
        char back[80];
        EXPECT_EQ(ReadIniString("FILEPATH", back, sizeof back, "c:\\"), 0);
        EXPECT_STREQ(back, value);
    }
    EXPECT_EQ(WriteIniString("FILEEXT", ".dat", 6, ""), 0);
    // Five writes of FILEPATH left one line, as each replaced the one before, and FILEEXT was
    // appended.
    EXPECT_EQ(Content(), "FILEPATH = \"*.*\"\r\nFILEEXT = \".dat\"\r\n");
}

TEST_F(IniFile, AnUnchangedValueLeavesTheFileUntouched) {
    Put("; mine\nCOMPORT = \"COM2\"\n");
    // A time far in the past makes a rewrite visible in st_mtime, even one within the same second
    // as the setup.
    const timeval past[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimes(path_.c_str(), past), 0);
    struct stat before {};
    ASSERT_EQ(stat(path_.c_str(), &before), 0);
    EXPECT_EQ(WriteIniString("COMPORT", "COM2", 32, ""), 0);
    struct stat after {};
    ASSERT_EQ(stat(path_.c_str(), &after), 0);
    // A replacement through a new file would bring another inode number.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtime, before.st_mtime);
    EXPECT_EQ(Content(), "; mine\nCOMPORT = \"COM2\"\n");
}

// The new file cannot be written whole (the file size limit stands in for a full disk): ZHL.INI
// must stay as it was and nothing be left beside it.
TEST_F(IniFile, AFailedWriteLeavesTheFileAsItWas) {
    // The 5000 characters must be copied along with the changed line, so the new file runs into
    // the limit of 1000 bytes.
    const std::string before = "; " + std::string(5000, 'x') + "\r\nCOMPORT = \"COM1\"\r\n";
    Put(before);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Without this the signal for the exceeded limit would end the test program before the write
    // could fail.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = WriteIniString("COMPORT", "COM2", 32, "");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(Content(), before);
    EXPECT_EQ(Entries(), 1);
}

TEST_F(IniFile, ASettingsFileThatCannotBeReadIsNeverReplaced) {
    // A FIFO is a name that exists but is no readable settings file. The write must fail and leave
    // it in place, while a read gives the default.
    ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
    EXPECT_EQ(WriteIniString("COMPORT", "COM2", 32, ""), -1);
    struct stat st {};
    ASSERT_EQ(stat(path_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    char buffer[8];
    EXPECT_EQ(ReadIniString("COMPORT", buffer, sizeof buffer, "COM1"), -1);
    EXPECT_STREQ(buffer, "COM1");
}

TEST_F(IniFile, ASettingsFileTheUserMayNotWriteOrADanglingLinkIsNeverReplaced) {
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    // The other user owns the directory and could put a new file in it, so the refusal has to come
    // from the file's own mode 0444.
    ASSERT_TRUE(UNPRIVILEGED_SCOPE::HandOver(dir_));
    const std::string before = "COMPORT = \"COM1\"\r\n";
    {
        // The rights are given up only in this block, since root passes over mode 0444.
        UNPRIVILEGED_SCOPE nobody;
        if (!nobody.Active()) GTEST_SKIP() << "cannot give up root's rights here";
        Put(before);
        ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
        EXPECT_EQ(WriteIniString("COMPORT", "COM2", 32, ""), -1);
    }
    EXPECT_EQ(Content(), before);
    EXPECT_EQ(Entries(), 1);

    unlink(path_.c_str());
    ASSERT_EQ(symlink((dir_ + "/elsewhere.ini").c_str(), path_.c_str()), 0);
    // Here the link itself is the reason: nothing is at its target, and the write must neither
    // create that nor put a file in place of the link.
    EXPECT_EQ(WriteIniString("COMPORT", "COM2", 32, ""), -1);
    struct stat st {};
    // lstat looks at the link, where stat would fail for want of a target.
    ASSERT_EQ(lstat(path_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Entries(), 1);
}

TEST_F(IniFile, NoDirectoryNoFile) {
    // The write does not create a missing directory.
    fakes_.settings.SetPath(dir_ + "/gone/ZHL.INI");
    EXPECT_EQ(WriteIniString("COMPORT", "COM2", 32, ""), -1);
    EXPECT_EQ(Entries(), 0);
}

}  // namespace

#include "platform/dos/dos_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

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
    std::string Write(const std::string& name, const std::string& content) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string dir_;
};

TEST_F(DosFiles, OnlyRegularFilesAreOpenedByName) {
    const std::string regular = Write("ZHL.INI", "COMPORT = \"COM2\"\n");
    const std::string fifo = dir_ + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO with a writer waiting would open; it must still be refused, unread.
    const int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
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
    EXPECT_EQ(DosOpenRegularStream(path, "x"), nullptr);
}

TEST_F(DosFiles, AReplacementTakesTheOldPlaceOnlyWhenCommitted) {
    const std::string target = Write("radio.dat", "old");
    chmod(target.c_str(), 0640);
    std::string temp;
    std::FILE* file = DosCreateReplacement(target, temp);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(temp.rfind(target + ".", 0), 0u);
    std::fputs("new", file);
    EXPECT_EQ(Slurp(target), "old");  // untouched until the commit
    ASSERT_EQ(DosCommitReplacement(file, temp, target), 0);
    EXPECT_EQ(Slurp(target), "new");
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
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
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Slurp(real), "new");
}

TEST_F(DosFiles, TextLinesHandleBothLineEndsTheEndMarkAndLongLines) {
    const std::string path = Write("lines.ini", "one\r\ntwo\nthree\r\n" + std::string(300, 'x') +
                                                    "\r\nlast\x1A"
                                                    "after\n");
    std::FILE* file = DosOpenRegularStream(path, "rb");
    ASSERT_NE(file, nullptr);
    std::vector<std::string> lines;
    std::string line;
    while (DosReadTextLine(file, line, 255) == 0) lines.push_back(line);
    std::fclose(file);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"one", "two", "three", std::string(255, 'x'), "last"}));
}

TEST_F(DosFiles, WrittenLinesEndInCrLf) {
    const std::string path = dir_ + "/out.ini";
    std::FILE* file = DosOpenRegularStream(path, "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(DosWriteTextLine(file, "FILEPATH = \"c:\\\""), 0);
    EXPECT_EQ(DosWriteTextLine(file, ""), 0);
    std::fclose(file);
    EXPECT_EQ(Slurp(path), "FILEPATH = \"c:\\\"\r\n\r\n");
}

}  // namespace

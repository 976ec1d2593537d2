/*
 * Checks, on the real file system, how spool and page files are created, found, opened and removed
 * inside one private temporary directory. The fixture installs fake services whose temp directory
 * the Dos functions then work in, so a test starts with no directory and the first file created
 * brings it into being. The later tests take that directory away again by a plain removal, by the
 * signal path and by program exit, and look on disk for what remains.
 */
#include "platform/dos/dos_temp.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/terminal_guard.h"
#include "tests/fakes/fake_services.h"

namespace {

// Gives -1 for a directory that cannot be opened, so a missing directory is never taken for an
// empty one. Names starting with a dot are skipped, which leaves out "." and "..".
int CountEntries(const std::string& dir) {
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) return -1;
    int n = 0;
    while (const dirent* e = readdir(d)) {
        if (e->d_name[0] != '.') ++n;
    }
    closedir(d);
    return n;
}

class TempFiles : public ::testing::Test {
  protected:
    // Declared first because use_ and temp_ are built from it; destruction runs in reverse, so
    // use_ goes while the fakes still exist.
    FakeServices fakes_;
    platform::ScopedServices use_{fakes_.Get()};
    platform::TempDirectory& temp_ = fakes_.temp;
};

TEST_F(TempFiles, ThePrivateDirectoryIsMadeOnFirstUseAndKeepsOthersOut) {
    EXPECT_TRUE(temp_.Path().empty());
    std::string name;
    std::FILE* spool = DosCreateSpoolFile(name);
    ASSERT_NE(spool, nullptr);
    std::fclose(spool);
    struct stat st {};
    ASSERT_EQ(stat(temp_.Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(stat((temp_.Path() + "/" + name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(name.rfind("sp", 0), 0u);
    EXPECT_LT(name.size(), 16u);  // fits the spooler's name slots
}

TEST_F(TempFiles, ThePageFileHasNoNameFromTheStart) {
    std::FILE* page = DosCreatePageFile();
    ASSERT_NE(page, nullptr);
    // Zero, not -1: the directory is there, but the stream still open has no entry in it.
    EXPECT_EQ(CountEntries(temp_.Path()), 0);
    std::fputs("80 blanks\n\r", page);
    std::rewind(page);
    char line[32] = {};
    ASSERT_NE(std::fgets(line, sizeof line, page), nullptr);
    EXPECT_STREQ(line, "80 blanks\n");
    std::fclose(page);
}

TEST_F(TempFiles, SpoolFilesAreReachedByBasenameOnly) {
    std::string name;
    std::FILE* spool = DosCreateSpoolFile(name);
    ASSERT_NE(spool, nullptr);
    std::fputs("page", spool);
    std::fclose(spool);
    EXPECT_TRUE(DosSpoolFileExists(name));
    // The second name leads to the file that does exist, so the refusal comes from the form of the
    // name and not from a missing file.
    for (const std::string& bad :
         {std::string("../") + name, temp_.Path() + "/" + name, std::string("/etc/passwd"),
          std::string(".."), std::string("")}) {
        EXPECT_FALSE(DosSpoolFileExists(bad)) << bad;
        EXPECT_EQ(DosOpenSpoolFile(bad), nullptr) << bad;
        EXPECT_EQ(DosRemoveSpoolFile(bad), -1) << bad;
    }
    std::FILE* in = DosOpenSpoolFile(name);
    ASSERT_NE(in, nullptr);
    char text[8] = {};
    // Asks for 8 bytes and gets the 4 of "page", with no terminator.
    EXPECT_EQ(std::fread(text, 1, sizeof text, in), 4u);
    std::fclose(in);
    EXPECT_EQ(DosRemoveSpoolFile(name), 0);
    EXPECT_FALSE(DosSpoolFileExists(name));
    EXPECT_EQ(DosRemoveSpoolFile(name), -1);
}

TEST_F(TempFiles, RemoveTakesTheDirectoryAndWhatIsLeftInIt) {
    std::string name;
    std::fclose(DosCreateSpoolFile(name));
    std::fclose(DosCreateSpoolFile(name));
    const std::string path = temp_.Path();
    EXPECT_EQ(CountEntries(path), 2);
    temp_.Remove();
    EXPECT_NE(access(path.c_str(), F_OK), 0);
    std::FILE* again = DosCreateSpoolFile(name);  // made anew on the next use
    ASSERT_NE(again, nullptr);
    std::fclose(again);
}

TEST_F(TempFiles, TheSignalPathRemovesTheTabledFilesAndTheDirectory) {
    std::string name;
    std::fclose(DosCreateSpoolFile(name));
    const std::string path = temp_.Path();
    temp_.RemoveFromSignal();
    EXPECT_NE(access(path.c_str(), F_OK), 0);
}

TEST_F(TempFiles, TheTableHasRoomForEveryQueuedFile) {
    std::string name, last;
    // Each round overwrites last, so after the loop it names the newest file, whose removal below
    // frees exactly one slot.
    for (int i = 0; i < platform::TempDirectory::MAX_SPOOL_FILES; ++i) {
        std::FILE* f = DosCreateSpoolFile(last);
        ASSERT_NE(f, nullptr) << i;
        std::fclose(f);
    }
    EXPECT_EQ(DosCreateSpoolFile(name), nullptr);  // refused, never untracked
    EXPECT_EQ(DosRemoveSpoolFile(last), 0);
    std::FILE* f = DosCreateSpoolFile(name);
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}

TEST_F(TempFiles, ExitRemovesTheDirectory) {
    std::string name;
    std::fclose(DosCreateSpoolFile(name));
    const std::string path = temp_.Path();
    // The exit happens in a child process, so this one lives on to look at the disk.
    EXPECT_EXIT(platform::Exit(3), ::testing::ExitedWithCode(3), "");
    // The child removed the directory this process made.
    EXPECT_NE(access(path.c_str(), F_OK), 0);
}

}  // namespace

/*
 * Checks the access words that open service levels 2, 4 and 6: matching a typed word against
 * stored hashes, loading and rewriting the word file, the password window and the command that
 * sets a new word. The file tests work in a temporary folder made for each test. The setting and
 * window tests use the loaded table and enteredAccessEntry, which are shared by the whole process,
 * so they load before matching and reset the entry at the end. The command is run once through
 * pipes and once on a pseudo-terminal, where the echo matters.
 */
#include "tools/trunked/trunked_access_words.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "framework/forms/message_system.h"
#include "framework/forms/password_window.h"
#include "platform/dos/dos_path.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

namespace fs = std::filesystem;

class AccessWords : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable string
        // and the folder's name is known only after the call.
        std::string pattern = (fs::temp_directory_path() / "access_words_test.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = (folder / "kprog60t.acw").string();
    }
    void TearDown() override {
        // With an error code remove_all reports a failed clean-up there instead of throwing out of
        // TearDown.
        std::error_code error;
        fs::remove_all(folder, error);
    }

    // Binary mode keeps the \r\n line ends as given. The temporary stream closes at the end of the
    // statement, so the file is complete before it is loaded.
    void Write(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    std::string Read() const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Loads the file and checks the result: 0 for a file that was read, 1 for a missing file,
    // where the delivered words apply, and -1 for one that cannot be read.
    ACCESS_WORD_TABLE Loaded(int expected) const {
        ACCESS_WORD_TABLE table;
        EXPECT_EQ(LoadAccessWords(path, table), expected);
        return table;
    }

    fs::path folder;
    std::string path;
};

struct MatchCase {
    const char* typed;
    int entry;
};

TEST_F(AccessWords, TheDeliveredWordsMatchInAnyCase) {
    const ACCESS_WORD_TABLE table = DefaultAccessWords();
    const MatchCase cases[] = {
        {"GUST", 0},       {"gust", 0},         {"R7Z4", 1}, {"r7z4", 1},
        {"VELDHOPPER", 2}, {"VeldHopper", 2},   {"", -1},    {"GUS", -1},
        {"GUST ", -1},     {"VELDHOPPERS", -1}, {"R7Z", -1}, {"gust\n", -1},
    };
    // The result is the entry's index, 0 to 2 for levels 2, 4 and 6. The whole word has to match:
    // a missing letter, a trailing blank or a line feed all give -1.
    for (const MatchCase& c : cases) EXPECT_EQ(MatchAccessWord(table, c.typed), c.entry) << c.typed;
    EXPECT_EQ(MatchAccessWord(table, nullptr), -1);
    for (int i = 0; i < ACCESS_WORD_COUNT; ++i) {
        EXPECT_EQ(table.entries[i].level, ACCESS_WORD_LEVELS[i]);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(table.entries[i].hash.rfind("$y$", 0), 0u) << "a yescrypt hash, not a word";
    }
}

TEST_F(AccessWords, AMissingFileGivesTheDeliveredWords) {
    const ACCESS_WORD_TABLE table = Loaded(1);
    EXPECT_EQ(MatchAccessWord(table, "gust"), 0);
    EXPECT_EQ(MatchAccessWord(table, "veldhopper"), 2);
}

TEST_F(AccessWords, ADamagedOrMissingEntryFailsClosed) {
    const ACCESS_WORD_TABLE defaults = DefaultAccessWords();
    // Entry 0 is quoted but no hash, entry 1 is in order and entry 2 is a real hash without
    // quotes. Each line is judged by itself, so R7Z4 keeps working while the other two entries
    // become empty and match nothing.
    Write(
        "ACCESSWORD2 = \"not a hash\"\r\n"
        "ACCESSWORD4 = \"" +
        defaults.entries[1].hash +
        "\"\r\n"
        "ACCESSWORD6 = " +
        defaults.entries[2].hash + "\r\n");
    const ACCESS_WORD_TABLE table = Loaded(0);
    EXPECT_EQ(table.entries[0].hash, "");
    EXPECT_EQ(table.entries[2].hash, "") << "unquoted";
    EXPECT_EQ(MatchAccessWord(table, "GUST"), -1);
    EXPECT_EQ(MatchAccessWord(table, "R7Z4"), 1);
    EXPECT_EQ(MatchAccessWord(table, "VELDHOPPER"), -1);
    // A file without entries still loads with 0 but leaves each level without a word. Only a
    // missing file brings the delivered words back, so deleting a line closes its level instead of
    // resetting it.
    Write("; nothing but a note\r\n");
    const ACCESS_WORD_TABLE none = Loaded(0);
    for (const char* word : {"GUST", "R7Z4", "VELDHOPPER", "", "x"})
        EXPECT_EQ(MatchAccessWord(none, word), -1) << word;
}

TEST_F(AccessWords, AFileThatCannotBeReadGivesNoWordAtAll) {
    // A directory in the file's place exists but cannot be read as a file, even by a user whom
    // file permissions would not stop.
    fs::create_directory(path);
    const ACCESS_WORD_TABLE table = Loaded(-1);
    EXPECT_EQ(MatchAccessWord(table, "GUST"), -1);
    EXPECT_EQ(SetAccessWord(path, 2, "NEW"), -1) << "never replaced";
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(AccessWords, ANewWordReplacesItsLevelsAndKeepsTheOthers) {
    // There is no file yet, so the call starts from the delivered words and writes all three
    // entries with only level 4 changed.
    ASSERT_EQ(SetAccessWord(path, 4, "Fleet-Ops"), 0);
    const std::string text = Read();
    EXPECT_EQ(text.find("Fleet"), std::string::npos) << "the word is never written";
    EXPECT_EQ(text.find("FLEET"), std::string::npos);
    EXPECT_EQ(text.rfind("; ", 0), 0u);
    EXPECT_NE(text.find("\r\nACCESSWORD2 = \"$y$"), std::string::npos);
    EXPECT_NE(text.find("\r\nACCESSWORD4 = \"$y$"), std::string::npos);
    EXPECT_NE(text.find("\r\nACCESSWORD6 = \"$y$"), std::string::npos);
    const ACCESS_WORD_TABLE table = Loaded(0);
    EXPECT_EQ(MatchAccessWord(table, "fleet-ops"), 1);
    EXPECT_EQ(MatchAccessWord(table, "R7Z4"), -1);
    EXPECT_EQ(MatchAccessWord(table, "GUST"), 0);
    EXPECT_EQ(MatchAccessWord(table, "VELDHOPPER"), 2);
    // The same word again gets a fresh salt.
    ASSERT_EQ(SetAccessWord(path, 4, "FLEET-OPS"), 0);
    EXPECT_NE(Loaded(0).entries[1].hash, table.entries[1].hash);
    // The file holds hashes, not words, so an untouched level cannot be hashed afresh; its old
    // hash has to be carried over as it is.
    EXPECT_EQ(Loaded(0).entries[0].hash, table.entries[0].hash);
}

TEST_F(AccessWords, OnlyTwelveCharactersOfATypedWordCount) {
    ASSERT_EQ(SetAccessWord(path, 6, "ABCDEFGHIJKL"), 0);
    const ACCESS_WORD_TABLE table = Loaded(0);
    EXPECT_EQ(MatchAccessWord(table, "abcdefghijkl"), 2);
    // Matching cuts the typed text at twelve characters, so fifteen still match here. Setting a
    // word does not cut: thirteen characters are refused.
    EXPECT_EQ(MatchAccessWord(table, "abcdefghijklMNO"), 2);
    EXPECT_EQ(MatchAccessWord(table, "abcdefghijk"), -1);
}

TEST_F(AccessWords, AWordThatCannotBeSetChangesNothing) {
    ASSERT_EQ(SetAccessWord(path, 2, "FIRST"), 0);
    const std::string before = Read();
    // Levels 3 and 0 do not exist. These and the unusable words below have to be turned down
    // before the file is touched.
    EXPECT_EQ(SetAccessWord(path, 3, "OTHER"), -1);
    EXPECT_EQ(SetAccessWord(path, 0, "OTHER"), -1);
    EXPECT_EQ(SetAccessWord(path, 2, ""), -1);
    EXPECT_EQ(SetAccessWord(path, 2, "THIRTEENCHARS"), -1);
    EXPECT_EQ(SetAccessWord(path, 2, nullptr), -1);
    EXPECT_EQ(Read(), before);
    // The folder is not created on the way, so a path into a missing one fails.
    EXPECT_EQ(SetAccessWord((folder / "none" / "kprog60t.acw").string(), 2, "OTHER"), -1);
}

TEST(AccessWordSetting, LiesBesideTheProgram) {
    std::string drive, directory, name, extension;
    PathSplit(DosProgramPath(), drive, directory, name, extension);
    // Only the extension differs from the program's own path, so a renamed program looks for a
    // word file of its new name.
    EXPECT_EQ(AccessWordPath(), PathMerge(drive, directory, name, ".acw"));
}

TEST(AccessWordSetting, TheServiceAccessFollowsTheMatchedEntryOnly) {
    const struct {
        std::int16_t entry;
        int access;
    } cases[] = {{-1, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 0}};
    // Access is the entry's index plus one for 0 to 2. Anything outside, such as -1 for no match
    // or 3 past the last entry, gives 0.
    for (const auto& c : cases) {
        enteredAccessEntry = c.entry;
        EXPECT_EQ(ServiceAccess(), c.access) << c.entry;
    }
    ASSERT_EQ(LoadAccessWordSetting("/nonexistent/kprog60t.acw"), 1);
    EXPECT_EQ(NoteAccessWord("r7z4"), 4);
    EXPECT_EQ(enteredAccessEntry, 1);
    // A wrong word also withdraws the access that the word before it had opened.
    EXPECT_EQ(NoteAccessWord("wrong"), 0);
    EXPECT_EQ(enteredAccessEntry, -1);
    // The entry is global and would otherwise carry over into later tests.
    enteredAccessEntry = -1;
}

TEST(AccessWordSetting, ThePasswordWindowMatchesTheTypedWordAgainstTheHashes) {
    // The window gets only a matching function and no table, so the words have to be loaded before
    // it opens.
    ASSERT_EQ(LoadAccessWordSetting("/nonexistent/kprog60t.acw"), 1);
    FRAMEWORK_STATE state;
    MESSAGE_RECORDER messages;
    KIT_TEST_DESK desk;
    struct Case {
        const char* typed;
        std::int16_t level;
        int access;
    };
    // A wrong word is refused and OK lets the user type again; the last word counts.
    const Case cases[] = {{"veldhopper", 6, 3}, {"", 0, 0}, {"Gust", 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        messages.Clear();
        messages.answers = {MESSAGE_OK};
        // Starting at -1 tells a level of 0, written for the empty word, from one that was never
        // written.
        std::int16_t level = -1;
        desk.Show(new PASSWORD_WINDOW(&level, MatchPasswordWord));
        desk.Type("R7Z5");
        desk.Key(RAW_ENTER);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{PASSWORD_INVALID});
        // From the second round on the previous case may have left access open, as veldhopper does
        // with 3; the refused R7Z5 has to bring it back to 0.
        EXPECT_EQ(ServiceAccess(), 0);
        // The empty word is not refused like a wrong one: it closes the window with level 0 and no
        // access.
        desk.Type(c.typed);
        desk.Key(RAW_ENTER);
        EXPECT_EQ(desk.windowManager->Count(), 0);
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(ServiceAccess(), c.access);
    }
    enteredAccessEntry = -1;
}

// The command with its input from a pipe and its prompts into a file, as a script would run it.
class AccessWordCommandTest : public AccessWords {
  protected:
    // Runs the command in this thread and returns its status, with what it printed left in said.
    // The whole input is written beforehand, which works because it is short enough for the pipe's
    // buffer. The write end is closed before the command starts, so a command that wants more
    // input meets the end of it instead of waiting forever.
    int Run(std::initializer_list<const char*> arguments, const std::string& typed) {
        std::vector<const char*> argv(arguments);
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        EXPECT_EQ(write(pipeEnds[1], typed.data(), typed.size()),
                  static_cast<ssize_t>(typed.size()));
        close(pipeEnds[1]);
        std::FILE* prompts = std::tmpfile();
        const int status = AccessWordCommand(static_cast<int>(argv.size()), argv.data(),
                                             pipeEnds[0], prompts, path);
        close(pipeEnds[0]);
        std::rewind(prompts);
        said.clear();
        // ch is an int so that EOF stays distinct from each byte value.
        for (int ch = std::fgetc(prompts); ch != EOF; ch = std::fgetc(prompts))
            said.push_back(static_cast<char>(ch));
        std::fclose(prompts);
        return status;
    }
    std::string said;
};

TEST_F(AccessWordCommandTest, SetsTheWordTypedTwice) {
    EXPECT_EQ(Run({"kprog60t", "--set-access-word", "2"}, "Depot7\nDepot7\n"), 0);
    // The prompts end without a line break and piped input is not echoed, so all the output stands
    // on one line.
    EXPECT_EQ(said,
              "New access word for level 2: The same word again: kprog60t: the access word of "
              "level 2 is changed in " +
                  path + "\n");
    EXPECT_EQ(MatchAccessWord(Loaded(0), "DEPOT7"), 0);
    EXPECT_EQ(MatchAccessWord(Loaded(0), "GUST"), -1);
}

TEST_F(AccessWordCommandTest, ChangesNothingWhenTheWordsDifferOrAreNoWord) {
    ASSERT_EQ(SetAccessWord(path, 2, "KEEP"), 0);
    const std::string before = Read();
    const struct {
        const char* typed;
        const char* reason;
    } cases[] = {
        {"one\ntwo\n", "kprog60t: the two words differ; nothing changed\n"},
        {"one\n", "kprog60t: the two words differ; nothing changed\n"},
        {"", "kprog60t: no word read; nothing changed\n"},
        {"\n\n", "kprog60t: a word has 1 to 12 characters; nothing changed\n"},
        {"THIRTEENCHARS\nTHIRTEENCHARS\n",
         "kprog60t: a word has 1 to 12 characters; nothing changed\n"},
    };
    // A single line followed by the end of input counts as two differing words, while no input at
    // all is reported as no word read. Two empty lines agree with each other and fail on length
    // instead.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Run({"kprog60t", "--set-access-word", "6"}, c.typed), 1);
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_EQ(Read(), before);
    }
}

TEST_F(AccessWordCommandTest, AnswersOnlyItsOwnArguments) {
    // -1 says that the arguments are not meant for this command, while 2 is a usage error after
    // its own option. Level 22 shows that the whole argument is compared, not just its first
    // digit.
    EXPECT_EQ(Run({"kprog60t"}, ""), -1);
    EXPECT_EQ(Run({"kprog60t", "t"}, ""), -1);
    EXPECT_EQ(Run({"kprog60t", "--set-access-word"}, "A\nA\n"), 2);
    EXPECT_EQ(said, "usage: kprog60t --set-access-word LEVEL (LEVEL 2, 4 or 6)\n");
    EXPECT_EQ(Run({"kprog60t", "--set-access-word", "5"}, "A\nA\n"), 2);
    EXPECT_EQ(Run({"kprog60t", "--set-access-word", "22"}, "A\nA\n"), 2);
    EXPECT_EQ(Run({"kprog60t", "--set-access-word", "2", "3"}, "A\nA\n"), 2);
    EXPECT_FALSE(fs::exists(path));
}

// Waits until the terminal's echo is off (the command is reading) or a second has passed.
bool EchoGoesOff(int terminal) {
    for (int tries = 0; tries < 1000; ++tries) {
        termios settings{};
        if (tcgetattr(terminal, &settings) == 0 && (settings.c_lflag & ECHO) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Collects what the terminal has shown until read returns 0 or an error; on Linux a closed
// terminal end shows up as an error. While that end is still open the read would block, so it has
// to be closed first.
std::string Drain(int master) {
    std::string shown;
    char buffer[256];
    for (;;) {
        const ssize_t got = read(master, buffer, sizeof buffer);
        if (got <= 0) break;
        shown.append(buffer, static_cast<std::size_t>(got));
    }
    return shown;
}

TEST_F(AccessWordCommandTest, ATerminalShowsNothingOfTheWord) {
    int master = -1;
    int terminal = -1;
    ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
    int promptEnds[2];
    ASSERT_EQ(pipe(promptEnds), 0);
    // The stream now owns the write end, and fclose closes it; only the read end is closed by
    // hand.
    std::FILE* prompts = fdopen(promptEnds[1], "w");
    const char* argv[] = {"kprog60t", "--set-access-word", "4"};
    int status = -1;
    // The command blocks while it waits for input, so it runs in its own thread while this one
    // types. Its status may be read only after the join.
    std::thread command([&] { status = AccessWordCommand(3, argv, terminal, prompts, path); });
    bool typed = true;
    for (int line = 0; line < 2 && typed; ++line) {
        // The second line is typed only once the second prompt is out and echo is off again.
        std::string prompt;
        char ch = 0;
        // Reading byte by byte stops right after the prompt and takes nothing of the next one. The
        // wait ends only when the command flushes its prompt or closes the pipe.
        while (prompt.find(": ") == std::string::npos && read(promptEnds[0], &ch, 1) == 1)
            prompt.push_back(ch);
        // A word written while echo is still on would be shown by the terminal and fail the test
        // through its own timing. The 8 bytes are the seven characters and the line feed.
        typed = EchoGoesOff(terminal) && write(master, "Secret9\n", 8) == 8;
    }
    // Without the input the command ends at the end of it.
    if (!typed) close(master);
    // The join comes before the assertion below, because returning with the thread still joinable
    // would terminate the whole test program.
    command.join();
    std::fclose(prompts);
    close(promptEnds[0]);
    ASSERT_TRUE(typed) << "echo never went off";
    EXPECT_EQ(status, 0);
    termios after{};
    ASSERT_EQ(tcgetattr(terminal, &after), 0);
    EXPECT_NE(after.c_lflag & ECHO, 0u) << "echo is given back";
    // Closed before Drain, which would otherwise never see the end.
    close(terminal);
    const std::string shown = Drain(master);
    close(master);
    EXPECT_EQ(shown.find("Secret9"), std::string::npos) << shown;
    EXPECT_EQ(MatchAccessWord(Loaded(0), "SECRET9"), 1);
}

}  // namespace

/*
 * Checks typed access words against one salted hash per level and changes those hashes on request.
 * LoadAccessWordSetting must fill runTable at start-up; until then each hash in it is empty and no
 * word matches. NoteAccessWord records the matching entry in enteredAccessEntry, from which
 * ServiceAccess answers later. Setting a word works on a table of its own: it loads the file,
 * exchanges one hash and replaces the file, leaving runTable alone. Both ways pass the word
 * through NORMAL_WORD, so the case in which it is typed does not matter.
 */
#include "tools/trunked/trunked_access_words.h"

#include <crypt.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>

#include "framework/files/ini_file.h"
#include "framework/forms/password_window.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"

// An index into runTable.entries, not a level: 1 stands for level 4.
std::int16_t enteredAccessEntry = -1;

namespace {

// Shipped with the tool: the hashes of the words it is delivered with, never the words.
constexpr const char* DEFAULT_HASHES[ACCESS_WORD_COUNT] = {
    "$y$j9T$js1R3wlmdaOwMKvhmw8ps/$4B/a37Z.GKaetsgL9iXgkb2c3qZB2mdkJEF66cjvUr2",
    "$y$j9T$KSUot3CjCsSFQeXz7uLH1.$h7TpD1Qqt2d6M4bs8Uxb9K89ESJW7Gf0D8sGWQht0x/",
    "$y$j9T$lEnTlWCgBpSAVIJ2bUpsz1$naGl/llTQr1EBna7bINWuI2CAJZY.qYTpGFOyZLz4/2",
};
// Parallel to ACCESS_WORD_LEVELS and DEFAULT_HASHES: reordering one of the three alone would give
// a word to the wrong level.
constexpr const char* KEYS[ACCESS_WORD_COUNT] = {"ACCESSWORD2", "ACCESSWORD4", "ACCESSWORD6"};
constexpr const char* FILE_NOTE =
    "; kprog60t access words: a salted one-way hash (yescrypt) of each level's word";
constexpr const char* EXTENSION = ".acw";
// Selects the method of new hashes only; matching follows the method that the stored hash names
// itself.
constexpr const char* YESCRYPT = "$y$";
// A typed line longer than this is no word: the rest of it is read and dropped.
constexpr std::size_t LONGEST_LINE = 255;

// Levels filled in and hashes empty, so an entry still knows its level when its hash is missing.
ACCESS_WORD_TABLE EmptyTable() {
    ACCESS_WORD_TABLE table;
    for (int i = 0; i < ACCESS_WORD_COUNT; ++i) table.entries[i].level = ACCESS_WORD_LEVELS[i];
    return table;
}

ACCESS_WORD_TABLE runTable = EmptyTable();

// The word as it is hashed: upper case, at most 12 characters. The buffer is wiped by its owner.
struct NORMAL_WORD {
    // Zero-filled with one byte to spare, so a word of the full 12 characters is still terminated.
    char text[ACCESS_WORD_LENGTH + 1] = {};
    explicit NORMAL_WORD(const char* typed) {
        // A null pointer gives the empty word. The cast to unsigned char is needed because toupper
        // is undefined for negative char values.
        for (int i = 0; typed != nullptr && typed[i] != '\0' && i < ACCESS_WORD_LENGTH; ++i)
            text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(typed[i])));
    }
    // explicit_bzero, because a plain memset just before the end of a lifetime may be optimised
    // away.
    ~NORMAL_WORD() { explicit_bzero(text, sizeof text); }
    NORMAL_WORD(const NORMAL_WORD&) = delete;
    NORMAL_WORD& operator=(const NORMAL_WORD&) = delete;
};

// crypt_r's work area is large and holds what it hashed: on the heap, wiped after use.
struct CRYPT_AREA {
    std::unique_ptr<crypt_data> data = std::make_unique<crypt_data>();
    // crypt_r needs its area zeroed before the first call.
    CRYPT_AREA() { std::memset(data.get(), 0, sizeof *data); }
    ~CRYPT_AREA() { explicit_bzero(data.get(), sizeof *data); }
    CRYPT_AREA(const CRYPT_AREA&) = delete;
    CRYPT_AREA& operator=(const CRYPT_AREA&) = delete;
};

// Accepts CRYPT_SALT_OK alone, so a hash of a disabled, legacy or too cheap method counts as none
// and closes its level.
bool IsSoundHash(const std::string& hash) {
    return !hash.empty() && hash.size() < CRYPT_OUTPUT_SIZE &&
           crypt_checksalt(hash.c_str()) == CRYPT_SALT_OK;
}

// Every byte compared, so the time taken tells nothing of where a guess went wrong.
bool SameText(const char* a, const std::string& b) {
    const std::size_t length = std::strlen(a);
    // Unequal lengths count as a difference from the start, since the loop ends with the shorter
    // text and a mere prefix would otherwise pass.
    unsigned difference = length == b.size() ? 0 : 1;
    for (std::size_t i = 0; i < length && i < b.size(); ++i)
        difference |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
    return difference == 0;
}

bool Matches(const ACCESS_WORD_ENTRY& entry, const char* word) {
    if (!IsSoundHash(entry.hash)) return false;
    CRYPT_AREA area;
    // The stored hash doubles as the setting: crypt_r takes method, cost and salt from its front,
    // so the same word gives the same text again. The result points into area, which must outlive
    // the comparison.
    const char* hashed = crypt_r(word, entry.hash.c_str(), area.data.get());
    // crypt_r reports failure either by null or by a text that begins with '*'.
    return hashed != nullptr && hashed[0] != '*' && SameText(hashed, entry.hash);
}

// A hash of the word with a fresh salt, or empty when the system cannot make one.
std::string HashWord(const char* word) {
    char salt[CRYPT_GENSALT_OUTPUT_SIZE];
    // Count 0 asks for the method's default cost, and a null random buffer lets the library fetch
    // the salt's random bytes from the system.
    if (crypt_gensalt_rn(YESCRYPT, 0, nullptr, 0, salt, sizeof salt) == nullptr) return {};
    CRYPT_AREA area;
    const char* hashed = crypt_r(word, salt, area.data.get());
    if (hashed == nullptr || hashed[0] == '*') return {};
    // The text is copied into the returned string before area is wiped.
    return hashed;
}

int EntryOfLevel(std::int16_t level) {
    for (int i = 0; i < ACCESS_WORD_COUNT; ++i)
        if (ACCESS_WORD_LEVELS[i] == level) return i;
    return -1;
}

void ReadEntries(std::FILE* file, ACCESS_WORD_TABLE& table) {
    for (int i = 0; i < ACCESS_WORD_COUNT; ++i) {
        // Each key is searched from the top of the file, so the keys may stand in any order.
        std::rewind(file);
        std::string value;
        bool quoted = false;
        IniFindKey(file, KEYS[i], value, quoted);
        // A value that is unquoted or unsound is passed over, which closes its own level and
        // leaves the others usable.
        if (quoted && IsSoundHash(value)) table.entries[i].hash = value;
    }
}

// Writes everything to a temporary file first; the first line that fails ends the loop and
// abandons that file, so path is only touched by the commit.
int WriteTable(const std::string& path, const ACCESS_WORD_TABLE& table) {
    std::string tempPath;
    std::FILE* file = DosCreateReplacement(path, tempPath);
    if (file == nullptr) return -1;
    bool written = DosWriteTextLine(file, FILE_NOTE) == 0;
    for (int i = 0; i < ACCESS_WORD_COUNT && written; ++i)
        written = DosWriteTextLine(file, IniLine(KEYS[i], table.entries[i].hash)) == 0;
    if (!written) {
        DosAbandonReplacement(file, tempPath);
        return -1;
    }
    return DosCommitReplacement(file, tempPath, path);
}

// Turns echo off on a terminal for as long as it lives (the line end is still echoed).
class HIDDEN_INPUT {
  public:
    explicit HIDDEN_INPUT(int fd) : fd_(fd) {
        // Input from a pipe or file is left as it is; hidden_ stays false and the destructor then
        // restores nothing.
        if (!isatty(fd) || tcgetattr(fd, &saved_) != 0) return;
        termios quiet = saved_;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        quiet.c_lflag |= ECHONL;
        // TCSAFLUSH also discards input typed before echo went off, so it cannot become part of
        // the word.
        hidden_ = tcsetattr(fd, TCSAFLUSH, &quiet) == 0;
    }
    ~HIDDEN_INPUT() {
        if (hidden_) tcsetattr(fd_, TCSANOW, &saved_);
    }
    HIDDEN_INPUT(const HIDDEN_INPUT&) = delete;
    HIDDEN_INPUT& operator=(const HIDDEN_INPUT&) = delete;

  private:
    int fd_;
    termios saved_{};
    bool hidden_ = false;
};

// One line from the input, without its line end: 0, or -1 when the input ended first or the
// line is too long to be a word.
int ReadHiddenLine(int fd, char* line, std::size_t size) {
    // Lives until the function returns, so echo comes back on the error paths too.
    HIDDEN_INPUT hidden(fd);
    std::size_t length = 0;
    bool tooLong = false;
    char ch = 0;
    for (;;) {
        // One byte at a time, because a larger read could swallow the second word when both lines
        // arrive together through a pipe.
        const ssize_t got = read(fd, &ch, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return -1;
        if (ch == '\n') break;
        if (length + 1 < size) {
            line[length++] = ch;
        } else {
            // With 256 bytes of room, 255 characters are kept and the next one sets the mark.
            // Reading goes on to the line end so that the rest is not taken as the next answer.
            tooLong = true;
        }
    }
    if (length > 0 && line[length - 1] == '\r') --length;
    line[length] = '\0';
    return tooLong ? -1 : 0;
}

// The level named on the command line, or -1.
std::int16_t LevelOf(const char* text) {
    // Exactly one digit is accepted: "4" gives 4, while "04" and "3" give -1. The comparison works
    // only for levels below 10.
    for (std::int16_t level : ACCESS_WORD_LEVELS)
        if (text != nullptr && text[0] == static_cast<char>('0' + level) && text[1] == '\0')
            return level;
    return -1;
}

int AskAndSet(std::int16_t level, int input, std::FILE* prompts, const std::string& path) {
    char first[LONGEST_LINE + 1] = {};
    char again[LONGEST_LINE + 1] = {};
    std::fprintf(prompts, "New access word for level %d: ", level);
    std::fflush(prompts);
    // Only a completed change sets 0; every other branch falls through with 1 to the wiping of
    // both buffers at the end.
    int status = 1;
    if (ReadHiddenLine(input, first, sizeof first) != 0) {
        std::fprintf(prompts, "kprog60t: no word read; nothing changed\n");
    } else if (first[0] == '\0' || std::strlen(first) > ACCESS_WORD_LENGTH) {
        std::fprintf(prompts, "kprog60t: a word has 1 to %d characters; nothing changed\n",
                     ACCESS_WORD_LENGTH);
    } else {
        std::fprintf(prompts, "The same word again: ");
        std::fflush(prompts);
        // Compared as typed, before upper-casing: "Abc" and "ABC" are refused as different
        // although they would hash as the same word.
        if (ReadHiddenLine(input, again, sizeof again) != 0 || std::strcmp(first, again) != 0) {
            std::fprintf(prompts, "kprog60t: the two words differ; nothing changed\n");
        } else if (SetAccessWord(path, level, first) != 0) {
            std::fprintf(prompts, "kprog60t: cannot write %s; nothing changed\n", path.c_str());
        } else {
            std::fprintf(prompts, "kprog60t: the access word of level %d is changed in %s\n", level,
                         path.c_str());
            status = 0;
        }
    }
    explicit_bzero(first, sizeof first);
    explicit_bzero(again, sizeof again);
    return status;
}

}  // namespace

ACCESS_WORD_TABLE DefaultAccessWords() {
    ACCESS_WORD_TABLE table = EmptyTable();
    for (int i = 0; i < ACCESS_WORD_COUNT; ++i) table.entries[i].hash = DEFAULT_HASHES[i];
    return table;
}

std::string AccessWordPath() {
    const std::string program = DosProgramPath();
    if (program.empty()) return {};
    std::string drive, directory, name, extension;
    PathSplit(program, drive, directory, name, extension);
    return PathMerge(drive, directory, name, EXTENSION);
}

int LoadAccessWords(const std::string& path, ACCESS_WORD_TABLE& table) {
    // Cleared first, so no failure leaves entries of an earlier load behind.
    table = EmptyTable();
    std::FILE* file = path.empty() ? nullptr : DosOpenRegularStream(path, "rb");
    if (file == nullptr) {
        // Only an absent file (or an empty path) brings the defaults. A file that exists but
        // cannot be opened must not make the delivered words valid again.
        if (!path.empty() && errno != ENOENT) return -1;
        table = DefaultAccessWords();
        return 1;
    }
    ReadEntries(file, table);
    // ReadEntries reports no errors itself, so the stream's error flag is tested afterwards,
    // before fclose ends the stream. Entries read before the error are dropped as well.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        table = EmptyTable();
        return -1;
    }
    return 0;
}

int MatchAccessWord(const ACCESS_WORD_TABLE& table, const char* typed) {
    const NORMAL_WORD word(typed);
    if (word.text[0] == '\0') return -1;
    // The first match wins, so a word set for both level 2 and level 4 gives level 2. A wrong word
    // costs one full hash computation for each sound entry.
    for (int i = 0; i < ACCESS_WORD_COUNT; ++i)
        if (Matches(table.entries[i], word.text)) return i;
    return -1;
}

int SetAccessWord(const std::string& path, std::int16_t level, const char* word) {
    const int entry = EntryOfLevel(level);
    if (entry < 0 || path.empty() || word == nullptr || word[0] == '\0' ||
        std::strlen(word) > ACCESS_WORD_LENGTH)
        return -1;
    ACCESS_WORD_TABLE table;
    // Stops at an unreadable file, since writing would replace the other levels' hashes with empty
    // ones. The answer 1 goes on, and the new file then holds the defaults beside the new hash.
    if (LoadAccessWords(path, table) < 0) return -1;
    const NORMAL_WORD normal(word);
    const std::string hash = HashWord(normal.text);
    if (hash.empty()) return -1;
    table.entries[entry].hash = hash;
    return WriteTable(path, table);
}

int LoadAccessWordSetting(const std::string& path) {
    return LoadAccessWords(path, runTable);
}

const ACCESS_WORD_TABLE& AccessWords() {
    return runTable;
}

std::int16_t NoteAccessWord(const char* typed) {
    // Overwritten on each attempt, so a wrong or empty word also forgets an earlier match.
    enteredAccessEntry = static_cast<std::int16_t>(MatchAccessWord(runTable, typed));
    return enteredAccessEntry >= 0 ? runTable.entries[enteredAccessEntry].level : 0;
}

std::int16_t MatchPasswordWord(const char* typed) {
    const std::int16_t level = NoteAccessWord(typed);
    // Tests the entry and not the level, because NoteAccessWord answers 0 for no match where the
    // password window needs PASSWORD_NO_LEVEL.
    return enteredAccessEntry >= 0 ? level : PASSWORD_NO_LEVEL;
}

int ServiceAccess() {
    // The variable is open to other code, so its range is checked before use.
    if (enteredAccessEntry < 0 || enteredAccessEntry >= ACCESS_WORD_COUNT) return 0;
    return enteredAccessEntry + 1;
}

int AccessWordCommand(int argc, const char* const* argv, int input, std::FILE* prompts,
                      const std::string& path) {
    if (argc < 2 || argv == nullptr || std::strcmp(argv[1], "--set-access-word") != 0) return -1;
    // A missing LEVEL or an extra argument gives -1 as a wrong one does, and so ends in the usage
    // text.
    const std::int16_t level = argc == 3 ? LevelOf(argv[2]) : -1;
    if (level < 0) {
        std::fprintf(prompts, "usage: kprog60t --set-access-word LEVEL (LEVEL 2, 4 or 6)\n");
        return 2;
    }
    return AskAndSet(level, input, prompts, path);
}

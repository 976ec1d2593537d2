// The access words of kprog60t, a setting kept beside the program and never in its code: for each
// level (2, 4 and 6) a salted one-way hash (yescrypt, through the system's crypt_r) of its word,
// upper-cased and cut to 12 characters. The run's table is loaded once at start-up; the password
// window asks which entry a typed word matches, and the tool keeps that entry only, never the
// word. The words are changed with `kprog60t --set-access-word LEVEL` (AccessWordCommand).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

inline constexpr int ACCESS_WORD_COUNT = 3;
// Characters of a word that count; the password window takes no more.
inline constexpr int ACCESS_WORD_LENGTH = 12;
// The level of each entry, fixed; only the words are a setting.
inline constexpr std::int16_t ACCESS_WORD_LEVELS[ACCESS_WORD_COUNT] = {2, 4, 6};

struct ACCESS_WORD_ENTRY {
    // An empty hash never matches: a damaged entry fails closed.
    std::string hash;
    std::int16_t level = 0;
};

struct ACCESS_WORD_TABLE {
    ACCESS_WORD_ENTRY entries[ACCESS_WORD_COUNT];
};

// The hashes of the words the tool is delivered with; the words themselves are not in its code.
ACCESS_WORD_TABLE DefaultAccessWords();

// The setting file: the program's own path with the extension ".acw"; empty when the program's
// path cannot be read.
std::string AccessWordPath();

// Reads a table. No file there: the defaults, 1. A file: its entries, one line KEY = "hash" per
// level (keys ACCESSWORD2, ACCESSWORD4, ACCESSWORD6), an entry that is missing or holds no sound
// hash left empty, 0. A file that is there but cannot be read (or is no regular file): every
// entry empty, -1.
int LoadAccessWords(const std::string& path, ACCESS_WORD_TABLE& table);

// The first entry whose hash the typed word matches (upper-cased, cut to 12 characters), or -1;
// an empty word matches nothing. The word is not kept.
int MatchAccessWord(const ACCESS_WORD_TABLE& table, const char* typed);

// Puts a new word for a level into the file: the file's other entries (the defaults when there is
// no file) are kept, the level's gets the hash of the word with a fresh salt, and the whole file
// is replaced at once. 0, or -1 (no such level, an empty word or one longer than 12 characters,
// the file unreadable or not written; the old file then stays as it was).
int SetAccessWord(const std::string& path, std::int16_t level, const char* word);

// Start-up: the run's table := LoadAccessWords(path). Until then every entry is empty.
int LoadAccessWordSetting(const std::string& path);
const ACCESS_WORD_TABLE& AccessWords();

// The entry the password window matched last, -1 for none (an empty or a wrong word).
extern std::int16_t enteredAccessEntry;
// The password window's part: enteredAccessEntry := the run's table's match of the typed word.
// Answers the matched entry's level, or 0.
std::int16_t NoteAccessWord(const char* typed);
// The password window's matcher over the run's table: NoteAccessWord, answering the level of
// the entry the text matched, or PASSWORD_NO_LEVEL (-1) for an empty or a wrong text.
std::int16_t MatchPasswordWord(const char* typed);
// The service access of the identity check: 1, 2 or 3 when the word of level 2, 4 or 6 was
// typed, else 0.
int ServiceAccess();

// `kprog60t --set-access-word LEVEL`: asks for the new word twice on `prompts`, reading each from
// input (without echo when it is a terminal), and sets it in the file at path. The exit status
// (0 done, 1 not changed, 2 a wrong LEVEL), or -1 when the arguments are not this command.
int AccessWordCommand(int argc, const char* const* argv, int input, std::FILE* prompts,
                      const std::string& path);

// The password window: the access word that sets the run's access level, asked once at the
// main window's first activation when the tool knows more than one level. The words and their
// levels are a setting the caller hands in, never the program's own: a table of plain words, or
// a matcher of the tool's that holds them as hashes. What the user types is never shown,
// printed or kept: once it is checked only the level and the number of the entry it matched
// stay, and the field is emptied. The window manager owns a window it shows.
#pragma once

#include <cstdint>
#include <span>

#include "platform/kit/kit_window.h"

class KIT_STRING;

// One access word and the level it opens.
struct ACCESS_WORD {
    const char* word;
    std::int16_t level;
};

inline constexpr int PASSWORD_ENTRY_COUNT = 8;
// Characters of a word that count, and that the field takes.
inline constexpr int PASSWORD_LENGTH = 12;
// The level of an entry that holds no word.
inline constexpr std::int16_t PASSWORD_NO_LEVEL = -1;

inline constexpr const char* PASSWORD_INVALID = "ERROR! The password is invalid - try again";

// A tool that keeps its words as one-way hashes matches them itself: called on every Enter with
// the text as typed (empty too, so that the tool knows the last word was none of its own), it
// answers the level of the word the text matches, or PASSWORD_NO_LEVEL. It must not keep the
// text. The window still gives an empty entry level 0 and refuses a text matched by none.
using PASSWORD_MATCHER = std::int16_t (*)(const char* typed);

class PASSWORD_WINDOW : public KIT_WINDOW {
  public:
    // The first eight words go into the entries (each cut to 12 characters), the others stay
    // empty. levelOut receives the level; entryOut, when given, the entry number (1 .. 8) of the
    // word that matched, 0 for none. Both must outlive the window.
    PASSWORD_WINDOW(std::int16_t* levelOut, std::span<const ACCESS_WORD> words,
                    std::int16_t* entryOut = nullptr);
    // The words are the matcher's; the entries stay empty and entryOut is not used.
    PASSWORD_WINDOW(std::int16_t* levelOut, PASSWORD_MATCHER matcher);

    // The entry field's user function, on Enter only: an empty entry gives level 0, a word of
    // an entry (ignoring case) its level, and either closes the window; a word no entry has is
    // refused with PASSWORD_INVALID, after which OK lets the user try again and Cancel ends the
    // program (EVT_EXIT); -1 then. Without any entry every text closes and the level stays.
    static int CheckPassword(KIT_WINDOW_OBJECT* object, KIT_EVENT& event, int code);

    struct ENTRY {
        char word[PASSWORD_LENGTH + 1] = {};
        std::int16_t level = PASSWORD_NO_LEVEL;
        bool IsEmpty() const { return level == PASSWORD_NO_LEVEL || word[0] == '\0'; }
    };

    std::int16_t* levelOut;
    std::int16_t* entryOut;
    ENTRY entries[PASSWORD_ENTRY_COUNT];
    PASSWORD_MATCHER matcher = nullptr;
    KIT_STRING* field = nullptr;

  private:
    void AddChildren();
    // The level of the typed text by the matcher or the entries, PASSWORD_NO_LEVEL for none;
    // entry gets the entry number (0 for none or a matcher's word).
    std::int16_t LevelOf(const char* typed, int& entry) const;
    void Refuse();
    int Check(KIT_STRING& field);
    // The entry number (1 ..) of the first entry whose word is the text, 0 for none.
    int Match(const char* text) const;
    bool HasEntries() const;
    void Accept(std::int16_t level, int entry);
    void Close();
};

// The main windows' first activation: with more than one access level (kprog60t) shows a
// password window for the level (and entry) and answers it; with one level (kprog80, kprog70,
// whose every page is open at level 0) shows nothing and answers null.
PASSWORD_WINDOW* ShowPasswordWindow(std::int16_t* levelOut, std::span<const ACCESS_WORD> words,
                                    std::int16_t* entryOut = nullptr);
PASSWORD_WINDOW* ShowPasswordWindow(std::int16_t* levelOut, PASSWORD_MATCHER matcher);

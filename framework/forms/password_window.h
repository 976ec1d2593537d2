// The password window: the access word that sets the run's access level, asked once at the
// main window's first activation when the tool knows more than one level. The words and their
// levels are a setting the caller hands in, never the program's own. What the user types is
// never shown, printed or kept: once it is checked only the level and the number of the entry
// it matched stay, and the field is emptied. The window manager owns a window it shows.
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

class PASSWORD_WINDOW : public KIT_WINDOW {
  public:
    // The first eight words go into the entries (each cut to 12 characters), the others stay
    // empty. levelOut receives the level; entryOut, when given, the entry number (1 .. 8) of the
    // word that matched, 0 for none. Both must outlive the window.
    PASSWORD_WINDOW(std::int16_t* levelOut, std::span<const ACCESS_WORD> words,
                    std::int16_t* entryOut = nullptr);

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
    KIT_STRING* field = nullptr;

  private:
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

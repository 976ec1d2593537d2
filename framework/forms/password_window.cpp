/*
 * Asks for an access word in a modal window and writes the level it opens to the caller's
 * variable. Enter in the hidden field reaches CheckPassword, which finds the window and hands over
 * to Check; that takes the text, has LevelOf rate it by the matcher or the entries, and ends in
 * Accept, Close or Refuse. Closing the window and ending the program are both requested by posting
 * events, and the level arrives through levelOut, not as a return value.
 */
#include "framework/forms/password_window.h"

#include <string.h>
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "framework/event_codes.h"
#include "framework/forms/message_system.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit_display.h"
#include "platform/kit/kit_event.h"
#include "platform/kit/kit_field.h"
#include "platform/kit/kit_frame.h"
#include "platform/kit/kit_window_manager.h"

namespace {

// Five lines as the window has always been given; the kit grows it to six, since the field
// would otherwise stand on the bottom border.
constexpr int WINDOW_LEFT = 20;
constexpr int WINDOW_TOP = 8;
constexpr int WINDOW_WIDTH = 40;
constexpr int WINDOW_HEIGHT = 5;
constexpr const char* LABEL = "Enter Password";
constexpr int LABEL_WIDTH = 25;
constexpr int FIELD_WIDTH = 13;

}  // namespace

PASSWORD_WINDOW::PASSWORD_WINDOW(std::int16_t* levelOut, std::span<const ACCESS_WORD> words,
                                 std::int16_t* entryOut)
    : KIT_WINDOW(WINDOW_LEFT, WINDOW_TOP, WINDOW_WIDTH, WINDOW_HEIGHT, OF_NO_FLAGS,
                 OAF_MODAL | OAF_NO_MOVE | OAF_NO_SIZE),
      levelOut(levelOut),
      entryOut(entryOut) {
    const std::size_t count = std::min<std::size_t>(words.size(), PASSWORD_ENTRY_COUNT);
    for (std::size_t i = 0; i < count; ++i) {
        // A null word skips its slot without moving the later ones up, so an entry number stays
        // the word's position in the caller's table.
        if (words[i].word == nullptr) continue;
        // The copy stops at 12 characters of a zeroed 13-byte array, so a longer word still ends
        // in a terminator.
        std::strncpy(entries[i].word, words[i].word, PASSWORD_LENGTH);
        entries[i].level = words[i].level;
    }
    AddChildren();
}

PASSWORD_WINDOW::PASSWORD_WINDOW(std::int16_t* levelOut, PASSWORD_MATCHER matcher)
    : KIT_WINDOW(WINDOW_LEFT, WINDOW_TOP, WINDOW_WIDTH, WINDOW_HEIGHT, OF_NO_FLAGS,
                 OAF_MODAL | OAF_NO_MOVE | OAF_NO_SIZE),
      levelOut(levelOut),
      entryOut(nullptr),
      matcher(matcher) {
    AddChildren();
}

void PASSWORD_WINDOW::AddChildren() {
    *this + new KIT_BORDER;
    *this +
        new KIT_STRING(2, 1, LABEL_WIDTH, LABEL, KIT_TEXT_LENGTH, STF_NO_FLAGS, OF_NON_SELECTABLE);
    field = new KIT_STRING(2, 3, FIELD_WIDTH, "", PASSWORD_LENGTH + 1, STF_HIDDEN,
                           OF_BORDER | OF_MARK_ON_ENTRY, CheckPassword);
    *this + field;
}

int PASSWORD_WINDOW::CheckPassword(KIT_WINDOW_OBJECT* object, KIT_EVENT& /*event*/, int code) {
    if (code != EVT_SELECT) return 0;
    auto* field = dynamic_cast<KIT_STRING*>(object);
    // A static callback has no window of its own and goes through the field's parent, so the field
    // must be a direct child of the window.
    auto* window = object != nullptr ? dynamic_cast<PASSWORD_WINDOW*>(object->Parent()) : nullptr;
    if (field == nullptr || window == nullptr) return 0;
    return window->Check(*field);
}

int PASSWORD_WINDOW::Check(KIT_STRING& entry) {
    // The typed word is looked at here and nowhere else: the field is emptied at once and the
    // copy taken here is wiped before this call ends.
    char typed[PASSWORD_LENGTH + 1] = {};
    if (entry.Text() != nullptr) std::strncpy(typed, entry.Text(), PASSWORD_LENGTH);
    entry.SetText("");
    KitScreenChanged();
    int matched = 0;
    const std::int16_t level = LevelOf(typed, matched);
    // Noted before the wipe, after which every text would look empty.
    const bool empty = typed[0] == '\0';
    // A plain memset of an array that is not read again may be optimised away; explicit_bzero is
    // not.
    explicit_bzero(typed, sizeof typed);
    // The empty test comes first, so a matcher's answer for an empty text gives way to level 0.
    if (empty) {
        Accept(0, 0);
    } else if (matcher == nullptr && !HasEntries()) {
        Close();
    } else if (level != PASSWORD_NO_LEVEL) {
        Accept(level, matched);
    } else {
        Refuse();
        return -1;
    }
    return 0;
}

std::int16_t PASSWORD_WINDOW::LevelOf(const char* typed, int& entry) const {
    entry = 0;
    if (matcher != nullptr) return matcher(typed);
    if (typed[0] == '\0') return PASSWORD_NO_LEVEL;
    entry = Match(typed);
    // Entry numbers start at 1 to leave 0 for no match: entry 3 is entries[2].
    return entry != 0 ? entries[entry - 1].level : PASSWORD_NO_LEVEL;
}

void PASSWORD_WINDOW::Refuse() {
    const int answer = kitErrorSystem != nullptr ? kitErrorSystem->ReportMessage(
                                                       kitWindowManager, MESSAGE_OK_CANCEL, "",
                                                       " &OK ", "&Cancel", "%s", PASSWORD_INVALID)
                                                 : 0;
    // Cancel, a closed box and a missing error system all give 0 here, and so post EVT_EXIT.
    if (answer == MESSAGE_OK) {
        KitScreenChanged();
    } else {
        KitEventPost(EVT_EXIT);
    }
}

int PASSWORD_WINDOW::Match(const char* text) const {
    for (int i = 0; i < PASSWORD_ENTRY_COUNT; ++i) {
        if (entries[i].IsEmpty()) continue;
        // The terminator counts within the 12 characters compared, so "abc" does not match "ABCD";
        // of two equal words the lower entry wins.
        if (strncasecmp(entries[i].word, text, PASSWORD_LENGTH) == 0) return i + 1;
    }
    return 0;
}

bool PASSWORD_WINDOW::HasEntries() const {
    return std::any_of(std::begin(entries), std::end(entries),
                       [](const ENTRY& entry) { return !entry.IsEmpty(); });
}

void PASSWORD_WINDOW::Accept(std::int16_t level, int entry) {
    if (levelOut != nullptr) *levelOut = level;
    if (entryOut != nullptr) *entryOut = static_cast<std::int16_t>(entry);
    Close();
}

void PASSWORD_WINDOW::Close() {
    KitEventPost(EVT_CLOSE);
}

namespace {

PASSWORD_WINDOW* Shown(PASSWORD_WINDOW* window) {
    KitWindowManagerAdd(*kitWindowManager, window);
    return window;
}

bool WantsPassword() {
    return accessLevelCount > 1 && kitWindowManager != nullptr;
}

}  // namespace

PASSWORD_WINDOW* ShowPasswordWindow(std::int16_t* levelOut, std::span<const ACCESS_WORD> words,
                                    std::int16_t* entryOut) {
    // Tested before the window is made, since Shown dereferences kitWindowManager and hands the
    // window to it.
    if (!WantsPassword()) return nullptr;
    return Shown(new PASSWORD_WINDOW(levelOut, words, entryOut));
}

PASSWORD_WINDOW* ShowPasswordWindow(std::int16_t* levelOut, PASSWORD_MATCHER matcher) {
    if (!WantsPassword()) return nullptr;
    return Shown(new PASSWORD_WINDOW(levelOut, matcher));
}

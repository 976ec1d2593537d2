/*
 * Edits one-line strings and numbers in place, and shows multi-line text that wraps and scrolls. A
 * string's Event sends focus changes and selection through FieldEvent, which runs the user
 * function if there is one, and keys through EditKey, whose changes to the text pass through
 * Replace. Numbers reuse that path and change only which characters go in and how the text is
 * rewritten on leaving or selecting. Draw and CaretAt share one scroll position, so caret and
 * characters line up. Multi-line text keeps its wrapped lines cached, and its scroll limits are
 * worked out from them.
 */
#include "platform/kit/kit_field.h"

#include <algorithm>
#include <cstring>

#include "platform/kit/kit_device.h"
#include "platform/kit/kit_display.h"
#include "platform/kit/kit_scroll_bar.h"
#include "platform/kit/kit_system.h"

namespace {

// The range test relies on the mouse event codes being numbered without a gap between
// EVT_MOUSE_MOVE and EVT_END_ALT_SELECT.
bool IsPositional(int type) {
    return type == DEV_MOUSE || (type >= EVT_MOUSE_MOVE && type <= EVT_END_ALT_SELECT);
}

}  // namespace

// ---- Strings -----------------------------------------------------------------------------------

KIT_STRING::KIT_STRING(int left, int top, int width, const char* text, int maxLength,
                       int stringFlags, int objectFlags, KIT_USER_FUNCTION userFunction)
    : KIT_WINDOW_OBJECT(left, top, width, 1, objectFlags), stringFlags(stringFlags) {
    SetKitClass(OBJ_STRING);
    this->userFunction = userFunction;
    // strlen below needs a real string, so null counts as empty text.
    if (text == nullptr) text = "";
    // The limit includes the terminating NUL: "abc" with KIT_TEXT_LENGTH gives 4, and Room then
    // answers 3.
    maxLength_ = maxLength == KIT_TEXT_LENGTH ? static_cast<int>(std::strlen(text)) + 1 : maxLength;
    SetText(text);
}

void KIT_STRING::SetText(const char* text) {
    text_.Set(text, (objectFlags & OF_SHARED_TEXT) != 0);
    caret_ = static_cast<int>(std::strlen(Text()));
    scroll_ = 0;
    marked_ = false;
    KitScreenChanged();
}

// An edit works on the field's own copy, so a shared text of the caller is never written.
void KIT_STRING::Replace(std::string text) {
    // Taken before the move, after which the size of text can no longer be relied on.
    const int length = static_cast<int>(text.size());
    text_.Own(std::move(text));
    caret_ = std::clamp(caret_, 0, length);
    KitScreenChanged();
}

// A negative limit means none. Otherwise one place is kept for the NUL, and a limit of 0 still
// gives 0, not the -1 that would mean unlimited.
int KIT_STRING::Room() const {
    if (maxLength_ < 0) return -1;
    return std::max(0, maxLength_ - 1);
}

bool KIT_STRING::IsEditable() const {
    return (objectFlags & (OF_VIEW_ONLY | OF_NON_SELECTABLE)) == 0;
}

bool KIT_STRING::Accepts(const std::string& /*text*/, int /*at*/, std::uint8_t /*ch*/) const {
    return true;
}

// Hiding wins over the hot-key marker: with both flags the stars count every stored character,
// marker included.
std::string KIT_STRING::ShownText() const {
    if ((stringFlags & STF_HIDDEN) != 0) return std::string(std::strlen(Text()), '*');
    if ((stringFlags & STF_HOT_KEY) != 0) return KitShownText(Text());
    return Text();
}

char KIT_STRING::HotKey() const {
    return (stringFlags & STF_HOT_KEY) != 0 ? KitHotKeyOf(Text()) : 0;
}

// Without a user function the code itself is the answer, so callers see the event as handled.
int KIT_STRING::FieldEvent(const KIT_EVENT& event, int code) {
    KitScreenChanged();
    if (userFunction == nullptr) return code;
    return CallUserFunction(event, code);
}

// Typing over marked text starts from an empty string at position 0, so the character replaces
// everything. The work is done on a copy: a character refused for lack of room or by Accepts
// leaves text, caret and mark as they were.
void KIT_STRING::Insert(std::uint8_t ch) {
    std::string text = marked_ ? std::string() : std::string(Text());
    int at = marked_ ? 0 : caret_;
    const bool overstrike = KitCaretMode() == CURSOR_OVERSTRIKE;
    // Overstriking past the last character appends, so it needs room as well. With room for 3 and
    // "abc" full, overstriking at caret 1 still works, but at caret 3 it is refused.
    const bool grows = !overstrike || at >= static_cast<int>(text.size());
    if (grows && Room() >= 0 && static_cast<int>(text.size()) >= Room()) return;
    if (!Accepts(text, at, ch)) return;
    if (grows) {
        text.insert(text.begin() + at, static_cast<char>(ch));
    } else {
        text[static_cast<std::size_t>(at)] = static_cast<char>(ch);
    }
    marked_ = false;
    // Set before Replace, which clamps the caret to the new length.
    caret_ = at + 1;
    Replace(std::move(text));
}

// Caret movements are matched by logical event, editing keys by raw code, and whatever is left is
// tried as a typed character. DEV_KEYBOARD means the key was taken even if the text did not
// change, as with Backspace at the start. A field that is not editable takes no key at all, not
// even the copy key.
int KIT_STRING::EditKey(const KIT_EVENT& event, int logical) {
    if (!IsEditable()) return EVT_NOT_PROCESSED;
    const int length = static_cast<int>(std::strlen(Text()));
    switch (logical) {
        case EVT_LEFT:
            marked_ = false;
            caret_ = std::max(0, caret_ - 1);
            KitScreenChanged();
            return logical;
        case EVT_RIGHT:
            marked_ = false;
            caret_ = std::min(length, caret_ + 1);
            KitScreenChanged();
            return logical;
        case EVT_TOP:
            marked_ = false;
            caret_ = 0;
            KitScreenChanged();
            return logical;
        case EVT_BOTTOM:
            marked_ = false;
            caret_ = length;
            KitScreenChanged();
            return logical;
        default:
            break;
    }
    switch (event.rawCode) {
        case RAW_BACKSPACE:
            if (marked_) {
                marked_ = false;
                caret_ = 0;
                Replace({});
            } else if (caret_ > 0) {
                std::string text = Text();
                text.erase(static_cast<std::size_t>(caret_ - 1), 1);
                // Must come before Replace. With "abc" and the caret at 3, Replace would clamp to
                // 2 first and a later decrement would leave it at 1.
                --caret_;
                Replace(std::move(text));
            }
            return DEV_KEYBOARD;
        case RAW_DELETE:
        case RAW_GREY_DELETE:
            if (marked_) {
                marked_ = false;
                caret_ = 0;
                Replace({});
            } else if (caret_ < length) {
                std::string text = Text();
                text.erase(static_cast<std::size_t>(caret_), 1);
                Replace(std::move(text));
            }
            return DEV_KEYBOARD;
        case RAW_INSERT:
        case RAW_GREY_INSERT:
            KitToggleCaretMode();
            KitScreenChanged();
            return DEV_KEYBOARD;
        case RAW_CTRL_C:
            // Marking covers the whole text, so the marked and the whole text are one.
            KitSetPasteBuffer(Text());
            return DEV_KEYBOARD;
        case RAW_CTRL_V:
            if (kitPasteBuffer != nullptr) {
                const std::string paste = kitPasteBuffer;
                for (char c : paste) {
                    const auto ch = static_cast<std::uint8_t>(c);
                    // The same printable set that typed keys allow, so line breaks and other
                    // control characters in the paste are skipped. If the text is marked, the
                    // first character accepted replaces it and the rest follow.
                    if ((ch >= 0x20 && ch <= 0x7E) || (ch >= 0x80 && ch <= 0xFE)) Insert(ch);
                }
            }
            return DEV_KEYBOARD;
        default:
            break;
    }
    if (const std::uint8_t ch = KitTypedCharacter(event)) {
        Insert(ch);
        return DEV_KEYBOARD;
    }
    return EVT_NOT_PROCESSED;
}

int KIT_STRING::Event(const KIT_EVENT& event) {
    const int logical = KitLogicalEvent(*this, event);
    switch (logical) {
        case SYS_CURRENT:
            // An empty text is not marked, as there would be nothing to replace.
            marked_ = (objectFlags & OF_MARK_ON_ENTRY) != 0 && IsEditable() && Text()[0] != '\0';
            caret_ = static_cast<int>(std::strlen(Text()));
            return FieldEvent(event, SYS_CURRENT);
        case SYS_NON_CURRENT:
            marked_ = false;
            scroll_ = 0;
            return FieldEvent(event, SYS_NON_CURRENT);
        case EVT_SELECT:
            return FieldEvent(event, EVT_SELECT);
        case EVT_BEGIN_SELECT:
            if (IsEditable()) {
                marked_ = false;
                // Turns a screen column into a text index: with left 10 and scroll 5, a click in
                // column 12 gives 7. The clamp puts clicks beyond the text at its end.
                const int at = event.position.column - TrueRegion().left + scroll_;
                caret_ = std::clamp(at, 0, static_cast<int>(std::strlen(Text())));
                KitScreenChanged();
            }
            return logical;
        default:
            break;
    }
    // Mouse events end here and reach neither the key handling nor the base class.
    if (IsPositional(event.type)) return logical;
    if (event.type == DEV_KEYBOARD) return EditKey(event, logical);
    return KIT_WINDOW_OBJECT::Event(event);
}

// Moves the scroll position only as far as needed to show the caret: width 10, scroll 0 and caret
// 10 give scroll 1. The width counts as at least 1, since with 0 the scroll would pass the caret.
// It is const because CaretAt and Draw call it, hence the mutable scroll_.
int KIT_STRING::AdjustScroll() const {
    const int width = std::max(1, TrueRegion().Width());
    if (caret_ < scroll_) scroll_ = caret_;
    if (caret_ - scroll_ >= width) scroll_ = caret_ - width + 1;
    return scroll_;
}

bool KIT_STRING::CaretAt(KIT_POSITION& at) const {
    if (!IsEditable() || !IsFocused()) return false;
    at = {TrueRegion().left + caret_ - AdjustScroll(), TrueRegion().top};
    return true;
}

void KIT_STRING::Draw(KIT_DISPLAY& display) {
    const KIT_REGION& r = TrueRegion();
    // True only for a non-selectable field without a border.
    const bool label = (objectFlags & (OF_BORDER | OF_NON_SELECTABLE)) == OF_NON_SELECTABLE;
    const bool focused = IsFocused();
    KIT_PALETTE palette;
    if (label) {
        // A plain label: the window's own colours.
        palette = KitPaletteLookup(*this, OBJ_WINDOW, PAL_PLAIN);
    } else if ((objectFlags & OF_NON_SELECTABLE) != 0) {
        palette = Palette(PAL_NON_SELECTABLE);
    } else {
        palette = Palette(focused ? PAL_CURRENT : PAL_PLAIN);
    }
    display.Fill(r, ' ', palette);
    const std::string shown = ShownText();
    const int width = r.Width();
    const int length = static_cast<int>(shown.size());
    int column = r.left;
    int first = 0;
    // While editing, the text starts at the left edge without centring or justifying, because
    // CaretAt counts columns from there. Otherwise a short text is shifted: 4 characters in a
    // width of 10 start 3 columns in when centred, 6 when right-justified.
    if (focused && IsEditable()) {
        first = AdjustScroll();
    } else if (length < width) {
        if ((objectFlags & OF_CENTER) != 0) column += (width - length) / 2;
        if ((objectFlags & OF_RIGHT_JUSTIFY) != 0) column += width - length;
    }
    const KIT_PALETTE text = marked_ && focused ? Palette(PAL_MARKED) : palette;
    // Nothing is left to draw when the text is empty, or when a one-column field has scrolled to a
    // caret behind the last character.
    if (first < length) {
        display.Text(column, r.top, std::string_view(shown).substr(static_cast<std::size_t>(first)),
                     text, std::min(length - first, width));
    }
    if (label && (stringFlags & STF_HOT_KEY) != 0) DrawHotKey(display, column, palette);
}

// A label's hot letter in the hot-key colour on the label's own background, as buttons and
// menus show theirs: without it nobody could tell which Alt key reaches the field.
void KIT_STRING::DrawHotKey(KIT_DISPLAY& display, int column, KIT_PALETTE palette) const {
    const char* marker = std::strpbrk(Text(), "~&");
    if (marker == nullptr || marker[1] == '\0') return;
    // The marker is left out of the shown text, so its index is the letter's column: in "Sa~ve" it
    // is 2, where "Save" has its v.
    const int at = static_cast<int>(marker - Text());
    if (at >= TrueRegion().Width()) return;
    const KIT_PALETTE hot = KitPaletteLookup(*this, OBJ_WINDOW_OBJECT, PAL_HOTKEY);
    KIT_PALETTE onLabel = hot;
    onLabel.background = palette.background;
    display.Cell(column + at, TrueRegion().top, static_cast<std::uint8_t>(marker[1]), onLabel);
}

// ---- Numbers -----------------------------------------------------------------------------------

KIT_NUMBER::KIT_NUMBER(int left, int top, int width, const UI_BIGNUM& value, const char* /*range*/,
                       int numberFlags, int maxLength, int objectFlags,
                       KIT_USER_FUNCTION userFunction)
    : KIT_STRING(left, top, width, "", maxLength, STF_NO_FLAGS, objectFlags & ~OF_SHARED_TEXT,
                 userFunction),
      numberFlags(numberFlags) {
    // Replaces the class that the string constructor has just set.
    SetKitClass(OBJ_NUMBER);
    // A number has no text of its own length to go by: the field's width sets the limit.
    if (maxLength == KIT_TEXT_LENGTH) SetMaxLength(width + 1);
    // Comes last, since formatting reads numberFlags through Decimals.
    SetValue(value);
}

void KIT_NUMBER::SetValue(const UI_BIGNUM& value) {
    if ((objectFlags & OF_BLANK_ZERO) != 0 && value.IsZero()) {
        SetText("");
    } else {
        // The formatted string lives only until the end of this statement, so the text must be
        // copied. That is why the constructor removes OF_SHARED_TEXT.
        SetText(value.Format(Decimals()).c_str());
    }
}

UI_BIGNUM KIT_NUMBER::Value() const {
    return UI_BIGNUM(std::string_view(Text()));
}

// Judges one character at its position: no digit in front of a leading minus, one minus and only
// at the start, one decimal point. Flags of 0 make Decimals -1, which permits a point; only a
// count of exactly 0 forbids it.
bool KIT_NUMBER::Accepts(const std::string& text, int at, std::uint8_t ch) const {
    if (ch >= '0' && ch <= '9') return !(at == 0 && !text.empty() && text[0] == '-');
    if (ch == '-') return at == 0 && text.find('-') == std::string::npos;
    if (ch == '.') return Decimals() != 0 && text.find('.') == std::string::npos;
    return false;
}

int KIT_NUMBER::FieldEvent(const KIT_EVENT& event, int code) {
    // SYS_CURRENT is left out because SetValue goes through SetText, which would end the marking
    // made on entry.
    if (code == SYS_NON_CURRENT || code == EVT_SELECT) {
        // The text becomes the number; a text that is none (such as "!") stays as it is.
        const UI_BIGNUM value = Value();
        if (value.IsValid()) SetValue(value);
    }
    return KIT_STRING::FieldEvent(event, code);
}

// ---- Texts -------------------------------------------------------------------------------------

KIT_TEXT::KIT_TEXT(int left, int top, int width, int height, const char* text, int /*maxLength*/,
                   int objectFlags)
    : KIT_WINDOW_OBJECT(left, top, width, height, objectFlags) {
    SetKitClass(OBJ_TEXT);
    SetText(text);
}

KIT_TEXT::~KIT_TEXT() {
    if (bar_ != nullptr) {
        KIT_WINDOW_OBJECT* bar = bar_;
        // Cleared first, so nothing that runs during the deletion can find the dying bar through
        // this object.
        bar_ = nullptr;
        delete bar;
    }
}

void KIT_TEXT::SetText(const char* text) {
    text_.Set(text, (objectFlags & OF_SHARED_TEXT) != 0);
    top_ = 0;
    // A width that is never in use, so the next Wrap cannot take the old lines from the cache.
    wrappedWidth_ = -1;
    LayOutBar();
    KitScreenChanged();
}

KIT_TEXT& KIT_TEXT::operator+(KIT_WINDOW_OBJECT* object) {
    Add(object);
    return *this;
}

void KIT_TEXT::Add(KIT_WINDOW_OBJECT* object) {
    // Adding the present bar again must do nothing, or it would be deleted below and then kept.
    if (object == nullptr || object == bar_) return;
    delete bar_;
    bar_ = object;
    bar_->SetParent(this);
    LayOutBar();
}

// There is at least one line, even for empty text, and a final LF adds an empty one: "a\n" gives
// "a" and "". Carriage returns are dropped.
std::vector<std::string> KIT_TEXT::Lines() const {
    std::vector<std::string> lines;
    std::string line;
    for (const char* p = Text(); *p != '\0'; ++p) {
        if (*p == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (*p != '\r') {
            line += *p;
        }
    }
    lines.push_back(line);
    return lines;
}

KIT_REGION KIT_TEXT::TextRegion() const {
    KIT_REGION r = TrueRegion();
    auto* bar = dynamic_cast<KIT_SCROLL_BAR*>(bar_);
    // The text ends one column before a vertical bar: a bar at column 79 leaves 78 as the last
    // text column.
    if (bar != nullptr && bar->IsVertical()) r.right = bar->TrueRegion().left - 1;
    return r;
}

// Paragraphs wrap at the last blank that fits; a word longer than the width is cut. Leading
// blanks stay, so indented lines keep their place.
void KIT_TEXT::Wrap() const {
    // At least 1, because cutting at width 0 would remove nothing and the loop below would never
    // end.
    const int width = std::max(1, TextRegion().Width());
    // The text is compared as well as the width, so characters changed in place without SetText
    // are noticed too.
    if (width == wrappedWidth_ && wrappedSource_ == Text()) return;
    wrappedWidth_ = width;
    wrappedSource_ = Text();
    wrapped_.clear();
    for (std::string paragraph : Lines()) {
        while (static_cast<int>(paragraph.size()) > width) {
            // The search starts at index width, so a blank just behind a full line counts: "hello
            // world" at width 5 gives "hello" and "world".
            std::size_t cut = paragraph.rfind(' ', static_cast<std::size_t>(width));
            // A blank inside the indentation is no place to break, as it would leave a line of
            // blanks only. "  abcdefgh" at width 5 is therefore cut hard into "  abc" and "defgh".
            if (cut == std::string::npos || cut == 0 || paragraph.find_first_not_of(' ') >= cut) {
                wrapped_.push_back(paragraph.substr(0, static_cast<std::size_t>(width)));
                paragraph.erase(0, static_cast<std::size_t>(width));
                continue;
            }
            wrapped_.push_back(paragraph.substr(0, cut));
            // Drops the one blank at the break; further blanks stay and begin the next line.
            paragraph.erase(0, cut + 1);
        }
        wrapped_.push_back(paragraph);
    }
}

const std::vector<std::string>& KIT_TEXT::WrappedLines() const {
    Wrap();
    return wrapped_;
}

void KIT_TEXT::LayOutBar() {
    if (bar_ == nullptr) return;
    KIT_REGION r = TrueRegion();
    // The bar claims from a local copy, so the text's own region stays whole. TextRegion then
    // works from the bar's new place.
    bar_->ClaimRegion(r);
    // Moves nothing, but brings the top line and the bar's range in step with the new layout.
    ScrollBy(0);
}

// The last page stays full: 30 lines at height 10 allow a top line of at most 20, so a page down
// from 18 stops there. A text shorter than the height stays at 0.
void KIT_TEXT::ScrollBy(int delta) {
    const int height = std::max(1, TextRegion().Height());
    const int lines = static_cast<int>(WrappedLines().size());
    const int last = std::max(0, lines - height);
    top_ = std::clamp(top_ + delta, 0, last);
    if (auto* bar = dynamic_cast<KIT_SCROLL_BAR*>(bar_)) bar->SetScroll(top_, last, 1, height);
    KitScreenChanged();
}

void KIT_TEXT::ClaimRegion(KIT_REGION& client) {
    // The base class settles this object's region first; wrapping and the bar's place depend on
    // it.
    KIT_WINDOW_OBJECT::ClaimRegion(client);
    wrappedWidth_ = -1;
    LayOutBar();
}

int KIT_TEXT::Event(const KIT_EVENT& event) {
    const int logical = KitLogicalEvent(*this, event);
    const int height = std::max(1, TextRegion().Height());
    switch (logical) {
        case SYS_CREATE:
            KIT_WINDOW_OBJECT::Event(event);
            wrappedWidth_ = -1;
            LayOutBar();
            return logical;
        case EVT_UP:
            ScrollBy(-1);
            return logical;
        case EVT_DOWN:
            ScrollBy(1);
            return logical;
        case EVT_PAGE_UP:
            ScrollBy(-height);
            return logical;
        case EVT_PAGE_DOWN:
            ScrollBy(height);
            return logical;
        case EVT_TOP:
            ScrollBy(-top_);
            return logical;
        case EVT_BOTTOM:
            // Overshoots on purpose; ScrollBy clamps to the last full page.
            ScrollBy(static_cast<int>(WrappedLines().size()));
            return logical;
        case SYS_VSCROLL:
            ScrollBy(event.delta);
            return logical;
        default:
            break;
    }
    if (IsPositional(event.type)) {
        // Continued and ending selections go to the bar even when the pointer has left it, so a
        // drag begun there can be finished.
        if (bar_ != nullptr && (bar_->TrueRegion().Contains(event.position) ||
                                logical == EVT_CONTINUE_SELECT || logical == EVT_END_SELECT)) {
            return bar_->Event(event);
        }
        return logical;
    }
    return KIT_WINDOW_OBJECT::Event(event);
}

void KIT_TEXT::Draw(KIT_DISPLAY& display) {
    const KIT_REGION r = TextRegion();
    const KIT_PALETTE palette = Palette(PAL_PLAIN);
    display.Fill(TrueRegion(), ' ', palette);
    const std::vector<std::string>& lines = WrappedLines();
    for (int i = 0; i < r.Height(); ++i) {
        const int at = top_ + i;
        if (at >= static_cast<int>(lines.size())) break;
        const std::string& line = lines[static_cast<std::size_t>(at)];
        display.Text(r.left, r.top + i, line, palette,
                     std::min(static_cast<int>(line.size()), r.Width()));
    }
    // Drawn last, since the fill above covers the bar's column too.
    if (bar_ != nullptr) bar_->Draw(display);
}

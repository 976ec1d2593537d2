/*
 * Checks the decoder that turns curses input into PC BIOS key records, with a scan code in the
 * high byte, a character in the low byte and the modifiers beside them. Each test is a table of
 * input sequences and expected records, which RunCases feeds to a new decoder and compares as
 * text. Take handles one input and may hold it back, because an escape or a prefix key gets its
 * meaning from what follows; Drained says that nothing more is waiting, which settles a held
 * escape. A prefix key, by contrast, outlasts such a pause.
 */
#include "platform/kit/kit_terminal_keys.h"

// Has to come before curses.h. It stops curses from defining function-like macros with common
// names, which could clash with C++ code.
#define NCURSES_NOMACROS 1
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using platform::KeyRecord;
using platform::TerminalInput;

constexpr std::uint8_t S = platform::MODIFIER_SHIFT;
constexpr std::uint8_t C = platform::MODIFIER_CTRL;
constexpr std::uint8_t A = platform::MODIFIER_ALT;

// The screen's end-of-buffer call, as a step of a case.
constexpr TerminalInput DRAINED{true, 0xFFFFFFFF};

// Marks the value as a character. The flag is needed because character values and curses key codes
// are both plain numbers. Nothing is checked here, so a case can pass a value beyond Unicode.
TerminalInput Ch(char32_t ch) {
    return TerminalInput{false, static_cast<std::uint32_t>(ch)};
}
TerminalInput Key(int code) {
    return TerminalInput{true, static_cast<std::uint32_t>(code)};
}

// Extended key codes as a terminal with xterm's modified keys would have them.
int FakeLookup(const char* name) {
    struct Row {
        const char* name;
        int code;
    };
    // The codes start above curses' KEY_MAX (0777, which is 511), so none of them can be taken for
    // a predefined key. The digit in a name is xterm's modifier number.
    static constexpr Row ROWS[] = {
        {"kUP5", 600}, {"kUP3", 601}, {"kHOM2", 602}, {"kRIT7", 603}, {"kDN6", 604}, {"kDC5", 605},
    };
    for (const auto& row : ROWS) {
        if (std::strcmp(row.name, name) == 0) return row.code;
    }
    // Zero stands for a name this terminal does not have.
    return 0;
}

struct Case {
    const char* what;
    std::vector<TerminalInput> inputs;  // the screen always ends a read with DRAINED
    std::vector<KeyRecord> expected;
};

// Comparing text instead of structures makes a failure readable: {0x1E61, 0} becomes "1E61/0 ".
std::string Show(const std::vector<KeyRecord>& keys) {
    std::string text;
    for (const auto& k : keys) {
        char item[32];
        std::snprintf(item, sizeof item, "%04X/%X ", k.code, k.modifiers);
        text += item;
    }
    return text;
}

void RunCases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        // A new decoder for each case, so a held escape or prefix cannot carry over.
        KIT_TERMINAL_KEYS keys(FakeLookup);
        std::vector<KeyRecord> out;
        for (const auto& input : c.inputs) {
            // DRAINED is a marker, not a key: it becomes a call of Drained, which is how a case
            // puts a pause in the middle of its input.
            if (input.isKeyCode && input.value == DRAINED.value) {
                keys.Drained(out);
            } else {
                keys.Take(input, out);
            }
        }
        // The closing pause each case gets without listing it. "Esc alone" yields its record only
        // here.
        keys.Drained(out);
        EXPECT_EQ(Show(out), Show(c.expected)) << c.what;
    }
}

TEST(TerminalKeys, TypedCharactersCarryTheirScanCodes) {
    // For 'a', 0x1E is the scan code of the key and 0x61 the character. A CP437 character with no
    // key of its own, such as e acute, has scan code 0. Characters that cannot be typed give no
    // record, and the next one is decoded as usual.
    RunCases({
        {"a", {Ch('a')}, {{0x1E61, 0}}},
        {"A", {Ch('A')}, {{0x1E41, 0}}},
        {"space", {Ch(' ')}, {{0x3920, 0}}},
        {"1 and !", {Ch('1'), Ch('!')}, {{0x0231, 0}, {0x0221, 0}}},
        {"e acute is CP437 0x82", {Ch(U'\u00E9')}, {{0x0082, 0}}},
        {"light shade is CP437 0xB0", {Ch(U'\u2591')}, {{0x00B0, 0}}},
        {"euro sign has no CP437 byte", {Ch(U'\u20AC'), Ch('x')}, {{0x2D78, 0}}},
        {"smiley glyph is a control byte", {Ch(U'\u263A')}, {}},
        {"no-break space 0xFF is not typed", {Ch(U'\u00A0')}, {}},
        {"CJK", {Ch(U'\u4E2D')}, {}},
        {"C1 control", {Ch(0x85)}, {}},
        {"beyond Unicode", {Ch(0x7FFFFFFF)}, {}},
    });
}

TEST(TerminalKeys, ControlCharactersAreCtrlWithTheirKey) {
    RunCases({
        {"Enter", {Ch('\r')}, {{0x1C0D, 0}}},
        {"Tab", {Ch('\t')}, {{0x0F09, 0}}},
        {"Backspace as DEL", {Ch(0x7F)}, {{0x0E08, 0}}},
        {"Backspace as BS", {Ch(0x08)}, {{0x0E08, 0}}},
        {"Ctrl+C", {Ch(0x03)}, {{0x2E03, C}}},
        {"Ctrl+V", {Ch(0x16)}, {{0x2F16, C}}},
        {"Ctrl+J (line feed)", {Ch(0x0A)}, {{0x240A, C}}},
        {"Ctrl+Z", {Ch(0x1A)}, {{0x2C1A, C}}},
        {"Ctrl+2 (NUL)", {Ch(0x00)}, {{0x0300, C}}},
        {"Ctrl+backslash", {Ch(0x1C)}, {{0x2B1C, C}}},
        {"Ctrl+underscore", {Ch(0x1F)}, {{0x0C1F, C}}},
    });
}

TEST(TerminalKeys, CursesKeysGiveTheirBiosCodes) {
    // A low byte of 0xE0 marks the grey editing block and 0x00 the keypad. With Shift the editing
    // keys give the keypad codes, so Page Up changes from 0x49E0 to 0x4900.
    RunCases({
        {"arrows",
         {Key(KEY_UP), Key(KEY_DOWN), Key(KEY_LEFT), Key(KEY_RIGHT)},
         {{0x4800, 0}, {0x5000, 0}, {0x4B00, 0}, {0x4D00, 0}}},
        {"editing block is grey",
         {Key(KEY_PPAGE), Key(KEY_NPAGE), Key(KEY_HOME), Key(KEY_END)},
         {{0x49E0, 0}, {0x51E0, 0}, {0x47E0, 0}, {0x4FE0, 0}}},
        {"Find and Select are Home and End",
         {Key(KEY_FIND), Key(KEY_SELECT)},
         {{0x47E0, 0}, {0x4FE0, 0}}},
        {"keypad is main",
         {Key(KEY_A3), Key(KEY_C3), Key(KEY_A1), Key(KEY_C1)},
         {{0x4900, 0}, {0x5100, 0}, {0x4700, 0}, {0x4F00, 0}}},
        {"Shift+editing block is main",
         {Key(KEY_SPREVIOUS), Key(KEY_SNEXT), Key(KEY_SHOME), Key(KEY_SEND)},
         {{0x4900, S}, {0x5100, S}, {0x4700, S}, {0x4F00, S}}},
        {"Insert, Delete, Backspace",
         {Key(KEY_IC), Key(KEY_DC), Key(KEY_BACKSPACE)},
         {{0x52E0, 0}, {0x53E0, 0}, {0x0E08, 0}}},
        {"keypad Enter", {Key(KEY_ENTER)}, {{0xE00D, 0}}},
        {"Shift+Tab", {Key(KEY_BTAB)}, {{0x0F00, S}}},
        {"Shift+Up", {Key(KEY_SR)}, {{0x4800, S}}},
        {"resize and mouse are not keys", {Key(KEY_RESIZE), Key(KEY_MOUSE), Key(07777)}, {}},
    });
}

TEST(TerminalKeys, FunctionKeysByCursesNumber) {
    // Curses numbers the modified keys in banks of twelve: 13 to 24 with Shift, 25 to 36 with
    // Ctrl, 37 to 48 with both, from 49 on with Alt. So 30 - 24 = 6 is Ctrl+F6 and 53 - 48 = 5 is
    // Alt+F5.
    RunCases({
        {"F1 F2 F3 F4",
         {Key(KEY_F(1)), Key(KEY_F(2)), Key(KEY_F(3)), Key(KEY_F(4))},
         {{0x3B00, 0}, {0x3C00, 0}, {0x3D00, 0}, {0x3E00, 0}}},
        {"F6 F10 F11 F12",
         {Key(KEY_F(6)), Key(KEY_F(10)), Key(KEY_F(11)), Key(KEY_F(12))},
         {{0x4000, 0}, {0x4400, 0}, {0x8500, 0}, {0x8600, 0}}},
        {"Shift+F2 Shift+F3 Shift+F6",
         {Key(KEY_F(14)), Key(KEY_F(15)), Key(KEY_F(18))},
         {{0x5500, S}, {0x5600, S}, {0x5900, S}}},
        {"Ctrl+F6", {Key(KEY_F(30))}, {{0x6300, C}}},
        {"Alt+F1 Alt+F5 Alt+F7 Alt+F8",
         {Key(KEY_F(49)), Key(KEY_F(53)), Key(KEY_F(55)), Key(KEY_F(56))},
         {{0x6800, A}, {0x6C00, A}, {0x6E00, A}, {0x6F00, A}}},
        {"Ctrl+Shift+F4 has no code", {Key(KEY_F(40))}, {}},
    });
}

TEST(TerminalKeys, ExtendedNamesGiveModifiedKeys) {
    // The digit is 1 plus Shift 1, Alt 2 and Ctrl 4, so 7 is Ctrl+Alt and 6 is Ctrl+Shift. With
    // two modifiers held the code follows Alt before Ctrl and Ctrl before Shift, while the
    // modifier byte keeps both.
    RunCases({
        {"kUP5 Ctrl+Up", {Key(600)}, {{0x8D00, C}}},
        {"kUP3 Alt+Up", {Key(601)}, {{0x9800, A}}},
        {"kHOM2 Shift+Home is main", {Key(602)}, {{0x4700, S}}},
        {"kRIT7 Ctrl+Alt+Right is Alt", {Key(603)}, {{0x9D00, C | A}}},
        {"kDN6 Ctrl+Shift+Down is Ctrl", {Key(604)}, {{0x9100, C | S}}},
        {"kDC5 Ctrl+Delete", {Key(605)}, {{0x93E0, C}}},
    });
}

TEST(TerminalKeys, EscapeThenAKeyIsAlt) {
    // What follows the escape without a pause decides. Alt codes have a zero low byte, except for
    // Space, which keeps its 0x20. "[" and "O" could also begin a longer sequence, so they become
    // Alt keys only when the input is drained.
    RunCases({
        {"Esc alone", {Ch(0x1B)}, {{0x011B, 0}}},
        {"Esc, a pause, x", {Ch(0x1B), DRAINED, Ch('x')}, {{0x011B, 0}, {0x2D78, 0}}},
        {"Esc x", {Ch(0x1B), Ch('x')}, {{0x2D00, A}}},
        {"Esc X", {Ch(0x1B), Ch('X')}, {{0x2D00, A}}},
        {"Esc 1 and Esc minus", {Ch(0x1B), Ch('1'), Ch(0x1B), Ch('-')}, {{0x7800, A}, {0x8200, A}}},
        {"Esc Space", {Ch(0x1B), Ch(' ')}, {{0x3920, A}}},
        {"Esc Up", {Ch(0x1B), Key(KEY_UP)}, {{0x9800, A}}},
        {"Esc F1", {Ch(0x1B), Key(KEY_F(1))}, {{0x6800, A}}},
        {"Esc Esc", {Ch(0x1B), Ch(0x1B)}, {{0x0100, A}}},
        {"Esc Enter", {Ch(0x1B), Ch('\r')}, {{0x1C00, A}}},
        {"Esc e-acute has no Alt form", {Ch(0x1B), Ch(U'\u00E9')}, {}},
        {"Esc [ alone is Alt+[", {Ch(0x1B), Ch('[')}, {{0x1A00, A}}},
        {"Esc O alone is Alt+O", {Ch(0x1B), Ch('O')}, {{0x1800, A}}},
    });
}

TEST(TerminalKeys, UnknownSequencesAreDropped) {
    auto text = [](const char* s) {
        std::vector<TerminalInput> inputs;
        // The cast keeps bytes above 0x7F from turning into huge values where char is signed.
        for (const char* p = s; *p != 0; ++p) inputs.push_back(Ch(static_cast<unsigned char>(*p)));
        return inputs;
    };
    // Takes the first sequence by value, so it can append to its own copy and return that.
    auto then = [](std::vector<TerminalInput> a, const std::vector<TerminalInput>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // A sequence is swallowed whole, so its parameters never show up as typed digits. When one is
    // cut short, the key that interrupts it still counts, and plainly: the 5 read before Up does
    // not turn it into Ctrl+Up.
    RunCases({
        {"modifyOtherKeys Ctrl+Tab, then a", text("\x1b[27;5;9~a"), {{0x1E61, 0}}},
        {"SGR mouse report", text("\x1b[<0;10;5M\x1b[<0;10;5m"), {}},
        {"focus in", text("\x1b[I"), {}},
        {"SS3 key", text("\x1bOx"), {}},
        {"sequence cut off by a key", then(text("\x1b[1;5"), {Key(KEY_UP)}), {{0x4800, 0}}},
        {"sequence cut off by a pause", then(text("\x1b[1;"), {DRAINED, Ch('b')}), {{0x3062, 0}}},
        {"endless parameters", text("\x1b[11111111111111111111111111111111111111111"), {}},
    });
}

TEST(TerminalKeys, XtermFormsOfKeysNcursesMissedAreUnderstood) {
    auto text = [](const char* s) {
        std::vector<TerminalInput> inputs;
        for (const char* p = s; *p != 0; ++p) inputs.push_back(Ch(static_cast<unsigned char>(*p)));
        return inputs;
    };
    // The second parameter uses the same modifier numbers as the extended names: in "1;5A" the 5
    // is Ctrl and A is Up. An old mouse report has three more bytes after the M, which must be
    // swallowed too, so only the final 'a' is typed.
    RunCases({
        {"CSI A", text("\x1b[A"), {{0x4800, 0}}},
        {"SS3 A", text("\x1bOA"), {{0x4800, 0}}},
        {"CSI 1;5A Ctrl+Up", text("\x1b[1;5A"), {{0x8D00, C}}},
        {"CSI 1;3D Alt+Left", text("\x1b[1;3D"), {{0x9B00, A}}},
        {"CSI H and CSI 4~ Home and End", text("\x1b[H\x1b[4~"), {{0x47E0, 0}, {0x4FE0, 0}}},
        {"SS3 P F1", text("\x1bOP"), {{0x3B00, 0}}},
        {"CSI 1;2Q Shift+F2", text("\x1b[1;2Q"), {{0x5500, S}}},
        {"CSI 5~ PgUp", text("\x1b[5~"), {{0x49E0, 0}}},
        {"CSI 6;2~ Shift+PgDn", text("\x1b[6;2~"), {{0x5100, S}}},
        {"CSI 17;5~ Ctrl+F6", text("\x1b[17;5~"), {{0x6300, C}}},
        {"CSI 24~ F12", text("\x1b[24~"), {{0x8600, 0}}},
        {"CSI Z Shift+Tab", text("\x1b[Z"), {{0x0F00, S}}},
        {"SS3 M keypad Enter", text("\x1bOM"), {{0xE00D, 0}}},
        {"CSI 2A is no key", text("\x1b[2A"), {}},
        {"CSI 99~ is no key", text("\x1b[99~"), {}},
        {"old mouse report", text("\x1b[M !!a"), {{0x1E61, 0}}},
    });
}

TEST(TerminalKeys, PrefixKeysAddCtrlOrAlt) {
    const TerminalInput ctrlK = Ch(0x0B);
    const TerminalInput ctrlA = Ch(0x01);
    // A prefix gives no record itself and applies to the next key only, even if that combination
    // has no code: after Ctrl+K 1 the 2 is plain. With Ctrl a letter keeps its low five bits, so
    // 'x' (0x78) becomes 0x18. Repeating the prefix or pressing Esc cancels it.
    RunCases({
        {"Ctrl+K Tab is Ctrl+Tab", {ctrlK, Ch('\t')}, {{0x9400, C}}},
        {"Ctrl+K F6 is Ctrl+F6", {ctrlK, Key(KEY_F(6))}, {{0x6300, C}}},
        {"Ctrl+K Up", {ctrlK, Key(KEY_UP)}, {{0x8D00, C}}},
        {"Ctrl+K Left", {ctrlK, Key(KEY_LEFT)}, {{0x7300, C}}},
        {"Ctrl+K x", {ctrlK, Ch('x')}, {{0x2D18, C}}},
        {"Ctrl+K 1 has no code", {ctrlK, Ch('1'), Ch('2')}, {{0x0332, 0}}},
        {"Ctrl+K Ctrl+K cancels", {ctrlK, ctrlK, Ch('\t')}, {{0x0F09, 0}}},
        {"Ctrl+K Esc cancels", {ctrlK, Ch(0x1B), DRAINED, Ch('a')}, {{0x1E61, 0}}},
        {"Ctrl+K lasts one key", {ctrlK, Ch('a'), Ch('a')}, {{0x1E01, C}, {0x1E61, 0}}},
        {"Ctrl+A x", {ctrlA, Ch('x')}, {{0x2D00, A}}},
        {"Ctrl+A F1 F5 F7 F8",
         {ctrlA, Key(KEY_F(1)), ctrlA, Key(KEY_F(5)), ctrlA, Key(KEY_F(7)), ctrlA, Key(KEY_F(8))},
         {{0x6800, A}, {0x6C00, A}, {0x6E00, A}, {0x6F00, A}}},
        {"Ctrl+A Space", {ctrlA, Ch(' ')}, {{0x3920, A}}},
        {"Ctrl+A minus", {ctrlA, Ch('-')}, {{0x8200, A}}},
        {"Ctrl+A Down", {ctrlA, Key(KEY_DOWN)}, {{0xA000, A}}},
        {"Ctrl+A Ctrl+A cancels", {ctrlA, ctrlA, Ch('x')}, {{0x2D78, 0}}},
        {"Ctrl+A then Ctrl+K: the second wins", {ctrlA, ctrlK, Ch('\t')}, {{0x9400, C}}},
        {"a prefix survives a pause", {ctrlA, DRAINED, Ch('f')}, {{0x2100, A}}},
    });
}

TEST(TerminalKeys, ResetForgetsWhatWaits) {
    KIT_TERMINAL_KEYS keys;
    std::vector<KeyRecord> out;
    // Leaves a prefix and then an escape with the decoder. Neither may affect the 'a' typed after
    // Reset, which must come out without Alt.
    keys.Take(Ch(0x01), out);
    keys.Take(Ch(0x1B), out);
    keys.Reset();
    keys.Take(Ch('a'), out);
    // Would bring out an escape that was still held, as an extra record.
    keys.Drained(out);
    EXPECT_EQ(Show(out), Show({{0x1E61, 0}}));
}

}  // namespace

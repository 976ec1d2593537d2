#include "platform/kit/kit_terminal_keys.h"

#define NCURSES_NOMACROS 1
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <array>
#include <cstdio>

#include "platform/kit/kit_cp437.h"

using platform::KeyRecord;
using platform::MODIFIER_ALT;
using platform::MODIFIER_CTRL;
using platform::MODIFIER_SHIFT;
using platform::TerminalInput;

namespace {

// Named keys; 0 is a character.
enum Key {
    K_CHAR,
    K_ESC,
    K_ENTER,
    K_PAD_ENTER,
    K_TAB,
    K_BACKSPACE,
    K_UP,
    K_DOWN,
    K_LEFT,
    K_RIGHT,
    K_HOME,  // the editing block's Home, End, PgUp and PgDn: the grey codes
    K_END,
    K_PAGE_UP,
    K_PAGE_DOWN,
    K_PAD_HOME,  // the keypad's, when the terminal tells them apart: the main codes
    K_PAD_END,
    K_PAD_PAGE_UP,
    K_PAD_PAGE_DOWN,
    K_PAD_CENTER,
    K_INSERT,
    K_DELETE,
    K_F1,  // K_F1 .. K_F1 + 11
};

// The code of a named key alone and with each modifier; 0: the BIOS has none, the key is dropped.
struct NamedKey {
    int key;
    std::uint16_t plain, shift, ctrl, alt;
};

constexpr NamedKey NAMED_KEYS[] = {
    {K_ESC, 0x011B, 0x011B, 0x0000, 0x0100},
    {K_ENTER, 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    {K_PAD_ENTER, 0xE00D, 0xE00D, 0xE00A, 0xA600},
    {K_TAB, 0x0F09, 0x0F00, 0x9400, 0xA500},
    {K_BACKSPACE, 0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    {K_UP, 0x4800, 0x4800, 0x8D00, 0x9800},
    {K_DOWN, 0x5000, 0x5000, 0x9100, 0xA000},
    {K_LEFT, 0x4B00, 0x4B00, 0x7300, 0x9B00},
    {K_RIGHT, 0x4D00, 0x4D00, 0x7400, 0x9D00},
    {K_HOME, 0x47E0, 0x4700, 0x77E0, 0x9700},
    {K_END, 0x4FE0, 0x4F00, 0x75E0, 0x9F00},
    {K_PAGE_UP, 0x49E0, 0x4900, 0x84E0, 0x9900},
    {K_PAGE_DOWN, 0x51E0, 0x5100, 0x76E0, 0xA100},
    {K_PAD_HOME, 0x4700, 0x4700, 0x7700, 0x0000},
    {K_PAD_END, 0x4F00, 0x4F00, 0x7500, 0x0000},
    {K_PAD_PAGE_UP, 0x4900, 0x4900, 0x8400, 0x0000},
    {K_PAD_PAGE_DOWN, 0x5100, 0x5100, 0x7600, 0x0000},
    {K_PAD_CENTER, 0x4C00, 0x4C00, 0x8F00, 0x0000},
    {K_INSERT, 0x52E0, 0x52E0, 0x92E0, 0xA200},
    {K_DELETE, 0x53E0, 0x53E0, 0x93E0, 0xA300},
    {K_F1 + 0, 0x3B00, 0x5400, 0x5E00, 0x6800},
    {K_F1 + 1, 0x3C00, 0x5500, 0x5F00, 0x6900},
    {K_F1 + 2, 0x3D00, 0x5600, 0x6000, 0x6A00},
    {K_F1 + 3, 0x3E00, 0x5700, 0x6100, 0x6B00},
    {K_F1 + 4, 0x3F00, 0x5800, 0x6200, 0x6C00},
    {K_F1 + 5, 0x4000, 0x5900, 0x6300, 0x6D00},
    {K_F1 + 6, 0x4100, 0x5A00, 0x6400, 0x6E00},
    {K_F1 + 7, 0x4200, 0x5B00, 0x6500, 0x6F00},
    {K_F1 + 8, 0x4300, 0x5C00, 0x6600, 0x7000},
    {K_F1 + 9, 0x4400, 0x5D00, 0x6700, 0x7100},
    {K_F1 + 10, 0x8500, 0x8700, 0x8900, 0x8B00},
    {K_F1 + 11, 0x8600, 0x8800, 0x8A00, 0x8C00},
};

// The keys of a US keyboard that type ASCII: scan code, the characters without and with Shift,
// and the codes with Ctrl and with Alt (0: none).
struct TypingKey {
    std::uint8_t scan;
    char base, shifted;
    std::uint16_t ctrl, alt;
};

constexpr TypingKey TYPING_KEYS[] = {
    {0x29, '`', '~', 0x0000, 0x2900},  {0x02, '1', '!', 0x0000, 0x7800},
    {0x03, '2', '@', 0x0300, 0x7900},  {0x04, '3', '#', 0x0000, 0x7A00},
    {0x05, '4', '$', 0x0000, 0x7B00},  {0x06, '5', '%', 0x0000, 0x7C00},
    {0x07, '6', '^', 0x071E, 0x7D00},  {0x08, '7', '&', 0x0000, 0x7E00},
    {0x09, '8', '*', 0x0000, 0x7F00},  {0x0A, '9', '(', 0x0000, 0x8000},
    {0x0B, '0', ')', 0x0000, 0x8100},  {0x0C, '-', '_', 0x0C1F, 0x8200},
    {0x0D, '=', '+', 0x0000, 0x8300},  {0x10, 'q', 'Q', 0x1011, 0x1000},
    {0x11, 'w', 'W', 0x1117, 0x1100},  {0x12, 'e', 'E', 0x1205, 0x1200},
    {0x13, 'r', 'R', 0x1312, 0x1300},  {0x14, 't', 'T', 0x1414, 0x1400},
    {0x15, 'y', 'Y', 0x1519, 0x1500},  {0x16, 'u', 'U', 0x1615, 0x1600},
    {0x17, 'i', 'I', 0x1709, 0x1700},  {0x18, 'o', 'O', 0x180F, 0x1800},
    {0x19, 'p', 'P', 0x1910, 0x1900},  {0x1A, '[', '{', 0x1A1B, 0x1A00},
    {0x1B, ']', '}', 0x1B1D, 0x1B00},  {0x2B, '\\', '|', 0x2B1C, 0x2B00},
    {0x1E, 'a', 'A', 0x1E01, 0x1E00},  {0x1F, 's', 'S', 0x1F13, 0x1F00},
    {0x20, 'd', 'D', 0x2004, 0x2000},  {0x21, 'f', 'F', 0x2106, 0x2100},
    {0x22, 'g', 'G', 0x2207, 0x2200},  {0x23, 'h', 'H', 0x2308, 0x2300},
    {0x24, 'j', 'J', 0x240A, 0x2400},  {0x25, 'k', 'K', 0x250B, 0x2500},
    {0x26, 'l', 'L', 0x260C, 0x2600},  {0x27, ';', ':', 0x0000, 0x2700},
    {0x28, '\'', '"', 0x0000, 0x2800}, {0x2C, 'z', 'Z', 0x2C1A, 0x2C00},
    {0x2D, 'x', 'X', 0x2D18, 0x2D00},  {0x2E, 'c', 'C', 0x2E03, 0x2E00},
    {0x2F, 'v', 'V', 0x2F16, 0x2F00},  {0x30, 'b', 'B', 0x3002, 0x3000},
    {0x31, 'n', 'N', 0x310E, 0x3100},  {0x32, 'm', 'M', 0x320D, 0x3200},
    {0x33, ',', '<', 0x0000, 0x3300},  {0x34, '.', '>', 0x0000, 0x3400},
    {0x35, '/', '?', 0x0000, 0x3500},  {0x39, ' ', ' ', 0x3920, 0x3920},
};

// ncurses' own key codes.
struct CursesKey {
    int code;
    int key;
    std::uint8_t modifiers;
};

constexpr CursesKey CURSES_KEYS[] = {
    {KEY_UP, K_UP, 0},
    {KEY_DOWN, K_DOWN, 0},
    {KEY_LEFT, K_LEFT, 0},
    {KEY_RIGHT, K_RIGHT, 0},
    {KEY_HOME, K_HOME, 0},
    {KEY_END, K_END, 0},
    {KEY_FIND, K_HOME, 0},   // "\E[1~": Home on screen-like terminals
    {KEY_SELECT, K_END, 0},  // "\E[4~": End on the same
    {KEY_PPAGE, K_PAGE_UP, 0},
    {KEY_NPAGE, K_PAGE_DOWN, 0},
    {KEY_IC, K_INSERT, 0},
    {KEY_DC, K_DELETE, 0},
    {KEY_BACKSPACE, K_BACKSPACE, 0},
    {KEY_ENTER, K_PAD_ENTER, 0},
    {KEY_BTAB, K_TAB, MODIFIER_SHIFT},
    {KEY_A1, K_PAD_HOME, 0},
    {KEY_A3, K_PAD_PAGE_UP, 0},
    {KEY_B2, K_PAD_CENTER, 0},
    {KEY_C1, K_PAD_END, 0},
    {KEY_C3, K_PAD_PAGE_DOWN, 0},
    {KEY_SR, K_UP, MODIFIER_SHIFT},
    {KEY_SF, K_DOWN, MODIFIER_SHIFT},
    {KEY_SLEFT, K_LEFT, MODIFIER_SHIFT},
    {KEY_SRIGHT, K_RIGHT, MODIFIER_SHIFT},
    {KEY_SHOME, K_HOME, MODIFIER_SHIFT},
    {KEY_SEND, K_END, MODIFIER_SHIFT},
    {KEY_SPREVIOUS, K_PAGE_UP, MODIFIER_SHIFT},
    {KEY_SNEXT, K_PAGE_DOWN, MODIFIER_SHIFT},
    {KEY_SIC, K_INSERT, MODIFIER_SHIFT},
    {KEY_SDC, K_DELETE, MODIFIER_SHIFT},
};

// Function keys as ncurses numbers them: F1-F12, then the same with Shift, Ctrl, Ctrl+Shift,
// Alt. Ctrl+Shift (37-48) gets no code of its own: the BIOS has none.
struct FunctionBlock {
    int first;
    std::uint8_t modifiers;
};

constexpr FunctionBlock FUNCTION_BLOCKS[] = {
    {1, 0},
    {13, MODIFIER_SHIFT},
    {25, MODIFIER_CTRL},
    {49, MODIFIER_ALT},
};

// Extended terminfo names of modified keys: the key's stem and the xterm modifier digit.
struct ExtendedStem {
    const char* stem;
    int key;
};

constexpr ExtendedStem EXTENDED_STEMS[] = {
    {"kUP", K_UP},     {"kDN", K_DOWN},   {"kLFT", K_LEFT},    {"kRIT", K_RIGHT},
    {"kHOM", K_HOME},  {"kEND", K_END},   {"kPRV", K_PAGE_UP}, {"kNXT", K_PAGE_DOWN},
    {"kIC", K_INSERT}, {"kDC", K_DELETE},
};

struct ExtendedSuffix {
    int digit;
    std::uint8_t modifiers;
};

constexpr ExtendedSuffix EXTENDED_SUFFIXES[] = {
    {2, MODIFIER_SHIFT},
    {3, MODIFIER_ALT},
    {4, MODIFIER_SHIFT | MODIFIER_ALT},
    {5, MODIFIER_CTRL},
    {6, MODIFIER_CTRL | MODIFIER_SHIFT},
    {7, MODIFIER_CTRL | MODIFIER_ALT},
};

// The xterm forms of keys, for a terminal that sends them where its terminfo entry says
// otherwise: ESC [ or ESC O, the optional "1;m", and a final letter ...
struct FinalKey {
    char final;
    int key;
};

constexpr FinalKey FINAL_KEYS[] = {
    {'A', K_UP},  {'B', K_DOWN},   {'C', K_RIGHT},  {'D', K_LEFT},   {'H', K_HOME},
    {'F', K_END}, {'P', K_F1 + 0}, {'Q', K_F1 + 1}, {'R', K_F1 + 2}, {'S', K_F1 + 3},
};

// ... or ESC [ n ~ and ESC [ n;m ~.
struct TildeKey {
    int number;
    int key;
};

constexpr TildeKey TILDE_KEYS[] = {
    {1, K_HOME},      {2, K_INSERT},  {3, K_DELETE},  {4, K_END},      {5, K_PAGE_UP},
    {6, K_PAGE_DOWN}, {7, K_HOME},    {8, K_END},     {11, K_F1 + 0},  {12, K_F1 + 1},
    {13, K_F1 + 2},   {14, K_F1 + 3}, {15, K_F1 + 4}, {17, K_F1 + 5},  {18, K_F1 + 6},
    {19, K_F1 + 7},   {20, K_F1 + 8}, {21, K_F1 + 9}, {23, K_F1 + 10}, {24, K_F1 + 11},
};

// xterm's modifier parameter m: m - 1 holds Shift 1, Alt 2, Ctrl 4 (and Meta 8, taken as Alt).
std::uint8_t ModifiersOfParameter(int m) {
    const int bits = m - 1;
    std::uint8_t modifiers = 0;
    if (bits & 1) modifiers |= MODIFIER_SHIFT;
    if (bits & 2) modifiers |= MODIFIER_ALT;
    if (bits & 4) modifiers |= MODIFIER_CTRL;
    if (bits & 8) modifiers |= MODIFIER_ALT;
    return modifiers;
}

constexpr char32_t ESCAPE_CHARACTER = 0x1B;
constexpr char32_t PREFIX_CTRL = 0x0B;  // Ctrl+K
constexpr char32_t PREFIX_ALT = 0x01;   // Ctrl+A

const NamedKey* FindNamedKey(int key) {
    for (const auto& row : NAMED_KEYS) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

const TypingKey* FindTypingKey(char32_t ch) {
    for (const auto& row : TYPING_KEYS) {
        if (static_cast<char32_t>(row.base) == ch || static_cast<char32_t>(row.shifted) == ch) {
            return &row;
        }
    }
    return nullptr;
}

// Alt wins over Ctrl, Ctrl over Shift, as on the BIOS.
std::uint16_t CodeOfNamedKey(const NamedKey& row, std::uint8_t modifiers) {
    if (modifiers & MODIFIER_ALT) return row.alt;
    if (modifiers & MODIFIER_CTRL) return row.ctrl;
    if (modifiers & MODIFIER_SHIFT) return row.shift;
    return row.plain;
}

std::uint16_t CodeOfCharacter(char32_t ch, std::uint8_t modifiers) {
    if (ch < 0x80) {
        const TypingKey* row = FindTypingKey(ch);
        if (row == nullptr) return 0;
        if (modifiers & MODIFIER_ALT) return row->alt;
        if (modifiers & MODIFIER_CTRL) return row->ctrl;
        return static_cast<std::uint16_t>(row->scan << 8 | ch);
    }
    // Only the printable CP437 set is typed; its non-ASCII half has no scan code and no Ctrl or
    // Alt form.
    const int byte = platform::UnicodeToCp437(ch);
    if (byte < 0x80 || byte > 0xFE || (modifiers & (MODIFIER_CTRL | MODIFIER_ALT))) return 0;
    return static_cast<std::uint16_t>(byte);
}

}  // namespace

KIT_TERMINAL_KEYS::KIT_TERMINAL_KEYS(platform::ExtendedKeyLookup lookup) {
    if (lookup == nullptr) return;
    for (const auto& stem : EXTENDED_STEMS) {
        for (const auto& suffix : EXTENDED_SUFFIXES) {
            char name[16];
            std::snprintf(name, sizeof name, "%s%d", stem.stem, suffix.digit);
            const int code = lookup(name);
            if (code > 0) extended_.push_back(Extended{code, stem.key, suffix.modifiers});
        }
    }
}

void KIT_TERMINAL_KEYS::Take(const TerminalInput& input, std::vector<KeyRecord>& out) {
    if (TakeSequenceByte(input, out)) return;
    if (escape_ == Escape::Pending) {
        escape_ = Escape::None;
        if (!input.isKeyCode && (input.value == '[' || input.value == 'O')) {
            // ESC [ and ESC O start the sequences of keys ncurses did not recognise.
            escape_ = input.value == '[' ? Escape::Csi : Escape::Ss3;
            sequenceLength_ = 0;
            return;
        }
        TakeFresh(input, MODIFIER_ALT, out);
        return;
    }
    if (!input.isKeyCode && input.value == ESCAPE_CHARACTER) {
        escape_ = Escape::Pending;
        return;
    }
    if (TakePrefix(input)) return;
    TakeFresh(input, 0, out);
}

void KIT_TERMINAL_KEYS::Drained(std::vector<KeyRecord>& out) {
    const Escape escape = escape_;
    escape_ = Escape::None;
    switch (escape) {
        case Escape::Pending:
            // Esc after a prefix key takes the prefix back.
            if (prefix_ != Prefix::None) {
                prefix_ = Prefix::None;
            } else {
                Emit(Press{K_ESC, 0, 0}, out);
            }
            break;
        case Escape::Csi:
            if (sequenceLength_ == 0) Emit(Press{K_CHAR, '[', MODIFIER_ALT}, out);
            break;
        case Escape::Ss3:
            Emit(Press{K_CHAR, 'O', MODIFIER_ALT}, out);
            break;
        case Escape::X10Mouse:
        case Escape::None:
            break;
    }
}

void KIT_TERMINAL_KEYS::Reset() {
    escape_ = Escape::None;
    prefix_ = Prefix::None;
    sequenceLength_ = 0;
    mouseBytes_ = 0;
}

// Takes the bytes of a sequence ncurses did not recognise: the xterm key forms become keys,
// everything else is dropped. False when the input is not part of a sequence.
bool KIT_TERMINAL_KEYS::TakeSequenceByte(const TerminalInput& input, std::vector<KeyRecord>& out) {
    const bool ascii = !input.isKeyCode && input.value < 0x80;
    if (escape_ == Escape::X10Mouse) {
        if (--mouseBytes_ <= 0) escape_ = Escape::None;
        return true;
    }
    if (escape_ == Escape::Csi) {
        if (ascii && input.value >= 0x20 && input.value <= 0x3F) {
            // Parameter and intermediate bytes.
            if (sequenceLength_ < static_cast<int>(sizeof sequence_)) {
                sequence_[sequenceLength_] = static_cast<char>(input.value);
            }
            ++sequenceLength_;
            return true;
        }
        escape_ = Escape::None;
        if (!ascii || input.value < 0x40 || input.value > 0x7E) return false;  // cut off
        if (input.value == 'M' && sequenceLength_ == 0) {
            // ESC [ M and three bytes: a mouse report in the old encoding.
            escape_ = Escape::X10Mouse;
            mouseBytes_ = 3;
            return true;
        }
        DecodeSequence('[', static_cast<char>(input.value), out);
        return true;
    }
    if (escape_ == Escape::Ss3) {
        escape_ = Escape::None;
        if (!ascii || input.value < 0x20 || input.value > 0x7E) return false;
        sequenceLength_ = 0;
        DecodeSequence('O', static_cast<char>(input.value), out);
        return true;
    }
    return false;
}

void KIT_TERMINAL_KEYS::DecodeSequence(char introducer, char final, std::vector<KeyRecord>& out) {
    if (sequenceLength_ > static_cast<int>(sizeof sequence_)) return;
    // Parameters: digits and ';' only; anything else ('<', '?', '>') is not a key.
    int numbers[2] = {0, 0};
    int count = 0;
    bool any = false;
    for (int i = 0; i < sequenceLength_; ++i) {
        const char c = sequence_[i];
        if (c >= '0' && c <= '9') {
            if (count < 2) numbers[count] = numbers[count] * 10 + (c - '0');
            any = true;
        } else if (c == ';') {
            ++count;
        } else {
            return;
        }
    }
    if (count > 1) return;
    const int first = any || count > 0 ? numbers[0] : 0;
    const std::uint8_t modifiers = count == 1 ? ModifiersOfParameter(numbers[1]) : 0;
    if (introducer == '[' && final == 'Z' && sequenceLength_ == 0) {
        Emit(Press{K_TAB, 0, MODIFIER_SHIFT}, out);
        return;
    }
    if (introducer == 'O' && final == 'M') {
        Emit(Press{K_PAD_ENTER, 0, 0}, out);
        return;
    }
    if (final == '~' && introducer == '[') {
        for (const auto& row : TILDE_KEYS) {
            if (row.number == first) {
                Emit(Press{row.key, 0, modifiers}, out);
                return;
            }
        }
        return;
    }
    // A final letter takes no number but the 1 that carries a modifier.
    if (first > 1 || (count == 0 && any)) return;
    for (const auto& row : FINAL_KEYS) {
        if (row.final == final) {
            Emit(Press{row.key, 0, modifiers}, out);
            return;
        }
    }
}

// Ctrl+K and Ctrl+A wait for the next key; the same prefix again takes it back, the other one
// replaces it.
bool KIT_TERMINAL_KEYS::TakePrefix(const TerminalInput& input) {
    if (input.isKeyCode) return false;
    Prefix wanted = Prefix::None;
    if (input.value == PREFIX_CTRL) wanted = Prefix::Ctrl;
    if (input.value == PREFIX_ALT) wanted = Prefix::Alt;
    if (wanted == Prefix::None) return false;
    prefix_ = prefix_ == wanted ? Prefix::None : wanted;
    return true;
}

bool KIT_TERMINAL_KEYS::PressOfKeyCode(int code, Press& press) const {
    for (const auto& row : CURSES_KEYS) {
        if (row.code == code) {
            press = Press{row.key, 0, row.modifiers};
            return true;
        }
    }
    for (const auto& row : extended_) {
        if (row.code == code) {
            press = Press{row.key, 0, row.modifiers};
            return true;
        }
    }
    for (const auto& block : FUNCTION_BLOCKS) {
        if (code >= KEY_F(block.first) && code < KEY_F(block.first + 12)) {
            press = Press{K_F1 + (code - KEY_F(block.first)), 0, block.modifiers};
            return true;
        }
    }
    return false;
}

void KIT_TERMINAL_KEYS::TakeFresh(const TerminalInput& input, std::uint8_t meta,
                                  std::vector<KeyRecord>& out) {
    Press press;
    if (input.isKeyCode) {
        if (!PressOfKeyCode(static_cast<int>(input.value), press)) return;
    } else {
        const char32_t ch = input.value;
        if (ch == 0x0D) {
            press.key = K_ENTER;
        } else if (ch == 0x09) {
            press.key = K_TAB;
        } else if (ch == 0x08 || ch == 0x7F) {
            // Terminals disagree on which of the two their Backspace sends.
            press.key = K_BACKSPACE;
        } else if (ch == ESCAPE_CHARACTER) {
            press.key = K_ESC;
        } else if (ch < 0x20) {
            // A control character is Ctrl with the key that types it.
            constexpr char CONTROL_KEYS[] = "2abcdefghijklmnopqrstuvwxyz[\\]6-";
            press.ch = static_cast<unsigned char>(CONTROL_KEYS[ch]);
            press.modifiers = MODIFIER_CTRL;
        } else if (ch >= 0x80 && ch < 0xA0) {
            return;  // C1 controls type nothing
        } else {
            press.ch = ch;
        }
    }
    press.modifiers |= meta;
    Emit(press, out);
}

void KIT_TERMINAL_KEYS::Emit(Press press, std::vector<KeyRecord>& out) {
    if (prefix_ == Prefix::Ctrl) press.modifiers |= MODIFIER_CTRL;
    if (prefix_ == Prefix::Alt) press.modifiers |= MODIFIER_ALT;
    prefix_ = Prefix::None;
    std::uint16_t code = 0;
    if (press.key == K_CHAR) {
        code = CodeOfCharacter(press.ch, press.modifiers);
    } else if (const NamedKey* row = FindNamedKey(press.key)) {
        code = CodeOfNamedKey(*row, press.modifiers);
    }
    if (code != 0) out.push_back(KeyRecord{code, press.modifiers});
}

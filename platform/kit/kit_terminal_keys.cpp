#include "platform/kit/kit_terminal_keys.h"

#define NCURSES_NOMACROS 1
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <array>
#include <cstdio>

#include "platform/kit/kit_cp437.h"

using platform::KeyRecord;
using platform::kModifierAlt;
using platform::kModifierCtrl;
using platform::kModifierShift;
using platform::TerminalInput;

namespace {

// Named keys; 0 is a character.
enum Key {
    kChar,
    kEsc,
    kEnter,
    kPadEnter,
    kTab,
    kBackspace,
    kUp,
    kDown,
    kLeft,
    kRight,
    kHome,  // the editing block's Home, End, PgUp and PgDn: the grey codes
    kEnd,
    kPageUp,
    kPageDown,
    kPadHome,  // the keypad's, when the terminal tells them apart: the main codes
    kPadEnd,
    kPadPageUp,
    kPadPageDown,
    kPadCenter,
    kInsert,
    kDelete,
    kF1,  // kF1 .. kF1 + 11
};

// The code of a named key alone and with each modifier; 0: the BIOS has none, the key is dropped.
struct NamedKey {
    int key;
    std::uint16_t plain, shift, ctrl, alt;
};

constexpr NamedKey kNamedKeys[] = {
    {kEsc, 0x011B, 0x011B, 0x0000, 0x0100},         {kEnter, 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    {kPadEnter, 0xE00D, 0xE00D, 0xE00A, 0xA600},    {kTab, 0x0F09, 0x0F00, 0x9400, 0xA500},
    {kBackspace, 0x0E08, 0x0E08, 0x0E7F, 0x0E00},   {kUp, 0x4800, 0x4800, 0x8D00, 0x9800},
    {kDown, 0x5000, 0x5000, 0x9100, 0xA000},        {kLeft, 0x4B00, 0x4B00, 0x7300, 0x9B00},
    {kRight, 0x4D00, 0x4D00, 0x7400, 0x9D00},       {kHome, 0x47E0, 0x4700, 0x77E0, 0x9700},
    {kEnd, 0x4FE0, 0x4F00, 0x75E0, 0x9F00},         {kPageUp, 0x49E0, 0x4900, 0x84E0, 0x9900},
    {kPageDown, 0x51E0, 0x5100, 0x76E0, 0xA100},    {kPadHome, 0x4700, 0x4700, 0x7700, 0x0000},
    {kPadEnd, 0x4F00, 0x4F00, 0x7500, 0x0000},      {kPadPageUp, 0x4900, 0x4900, 0x8400, 0x0000},
    {kPadPageDown, 0x5100, 0x5100, 0x7600, 0x0000}, {kPadCenter, 0x4C00, 0x4C00, 0x8F00, 0x0000},
    {kInsert, 0x52E0, 0x52E0, 0x92E0, 0xA200},      {kDelete, 0x53E0, 0x53E0, 0x93E0, 0xA300},
    {kF1 + 0, 0x3B00, 0x5400, 0x5E00, 0x6800},      {kF1 + 1, 0x3C00, 0x5500, 0x5F00, 0x6900},
    {kF1 + 2, 0x3D00, 0x5600, 0x6000, 0x6A00},      {kF1 + 3, 0x3E00, 0x5700, 0x6100, 0x6B00},
    {kF1 + 4, 0x3F00, 0x5800, 0x6200, 0x6C00},      {kF1 + 5, 0x4000, 0x5900, 0x6300, 0x6D00},
    {kF1 + 6, 0x4100, 0x5A00, 0x6400, 0x6E00},      {kF1 + 7, 0x4200, 0x5B00, 0x6500, 0x6F00},
    {kF1 + 8, 0x4300, 0x5C00, 0x6600, 0x7000},      {kF1 + 9, 0x4400, 0x5D00, 0x6700, 0x7100},
    {kF1 + 10, 0x8500, 0x8700, 0x8900, 0x8B00},     {kF1 + 11, 0x8600, 0x8800, 0x8A00, 0x8C00},
};

// The keys of a US keyboard that type ASCII: scan code, the characters without and with Shift,
// and the codes with Ctrl and with Alt (0: none).
struct TypingKey {
    std::uint8_t scan;
    char base, shifted;
    std::uint16_t ctrl, alt;
};

constexpr TypingKey kTypingKeys[] = {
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

constexpr CursesKey kCursesKeys[] = {
    {KEY_UP, kUp, 0},
    {KEY_DOWN, kDown, 0},
    {KEY_LEFT, kLeft, 0},
    {KEY_RIGHT, kRight, 0},
    {KEY_HOME, kHome, 0},
    {KEY_END, kEnd, 0},
    {KEY_FIND, kHome, 0},   // "\E[1~": Home on screen-like terminals
    {KEY_SELECT, kEnd, 0},  // "\E[4~": End on the same
    {KEY_PPAGE, kPageUp, 0},
    {KEY_NPAGE, kPageDown, 0},
    {KEY_IC, kInsert, 0},
    {KEY_DC, kDelete, 0},
    {KEY_BACKSPACE, kBackspace, 0},
    {KEY_ENTER, kPadEnter, 0},
    {KEY_BTAB, kTab, kModifierShift},
    {KEY_A1, kPadHome, 0},
    {KEY_A3, kPadPageUp, 0},
    {KEY_B2, kPadCenter, 0},
    {KEY_C1, kPadEnd, 0},
    {KEY_C3, kPadPageDown, 0},
    {KEY_SR, kUp, kModifierShift},
    {KEY_SF, kDown, kModifierShift},
    {KEY_SLEFT, kLeft, kModifierShift},
    {KEY_SRIGHT, kRight, kModifierShift},
    {KEY_SHOME, kHome, kModifierShift},
    {KEY_SEND, kEnd, kModifierShift},
    {KEY_SPREVIOUS, kPageUp, kModifierShift},
    {KEY_SNEXT, kPageDown, kModifierShift},
    {KEY_SIC, kInsert, kModifierShift},
    {KEY_SDC, kDelete, kModifierShift},
};

// Function keys as ncurses numbers them: F1-F12, then the same with Shift, Ctrl, Ctrl+Shift,
// Alt. Ctrl+Shift (37-48) gets no code of its own: the BIOS has none.
struct FunctionBlock {
    int first;
    std::uint8_t modifiers;
};

constexpr FunctionBlock kFunctionBlocks[] = {
    {1, 0},
    {13, kModifierShift},
    {25, kModifierCtrl},
    {49, kModifierAlt},
};

// Extended terminfo names of modified keys: the key's stem and the xterm modifier digit.
struct ExtendedStem {
    const char* stem;
    int key;
};

constexpr ExtendedStem kExtendedStems[] = {
    {"kUP", kUp},   {"kDN", kDown},    {"kLFT", kLeft},     {"kRIT", kRight}, {"kHOM", kHome},
    {"kEND", kEnd}, {"kPRV", kPageUp}, {"kNXT", kPageDown}, {"kIC", kInsert}, {"kDC", kDelete},
};

struct ExtendedSuffix {
    int digit;
    std::uint8_t modifiers;
};

constexpr ExtendedSuffix kExtendedSuffixes[] = {
    {2, kModifierShift},
    {3, kModifierAlt},
    {4, kModifierShift | kModifierAlt},
    {5, kModifierCtrl},
    {6, kModifierCtrl | kModifierShift},
    {7, kModifierCtrl | kModifierAlt},
};

// The xterm forms of keys, for a terminal that sends them where its terminfo entry says
// otherwise: ESC [ or ESC O, the optional "1;m", and a final letter ...
struct FinalKey {
    char final;
    int key;
};

constexpr FinalKey kFinalKeys[] = {
    {'A', kUp},  {'B', kDown},   {'C', kRight},  {'D', kLeft},   {'H', kHome},
    {'F', kEnd}, {'P', kF1 + 0}, {'Q', kF1 + 1}, {'R', kF1 + 2}, {'S', kF1 + 3},
};

// ... or ESC [ n ~ and ESC [ n;m ~.
struct TildeKey {
    int number;
    int key;
};

constexpr TildeKey kTildeKeys[] = {
    {1, kHome},     {2, kInsert},  {3, kDelete},  {4, kEnd},      {5, kPageUp},
    {6, kPageDown}, {7, kHome},    {8, kEnd},     {11, kF1 + 0},  {12, kF1 + 1},
    {13, kF1 + 2},  {14, kF1 + 3}, {15, kF1 + 4}, {17, kF1 + 5},  {18, kF1 + 6},
    {19, kF1 + 7},  {20, kF1 + 8}, {21, kF1 + 9}, {23, kF1 + 10}, {24, kF1 + 11},
};

// xterm's modifier parameter m: m - 1 holds Shift 1, Alt 2, Ctrl 4 (and Meta 8, taken as Alt).
std::uint8_t ModifiersOfParameter(int m) {
    const int bits = m - 1;
    std::uint8_t modifiers = 0;
    if (bits & 1) modifiers |= kModifierShift;
    if (bits & 2) modifiers |= kModifierAlt;
    if (bits & 4) modifiers |= kModifierCtrl;
    if (bits & 8) modifiers |= kModifierAlt;
    return modifiers;
}

constexpr char32_t kEscape = 0x1B;
constexpr char32_t kPrefixCtrl = 0x0B;  // Ctrl+K
constexpr char32_t kPrefixAlt = 0x01;   // Ctrl+A

const NamedKey* FindNamedKey(int key) {
    for (const auto& row : kNamedKeys) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

const TypingKey* FindTypingKey(char32_t ch) {
    for (const auto& row : kTypingKeys) {
        if (static_cast<char32_t>(row.base) == ch || static_cast<char32_t>(row.shifted) == ch) {
            return &row;
        }
    }
    return nullptr;
}

// Alt wins over Ctrl, Ctrl over Shift, as on the BIOS.
std::uint16_t CodeOfNamedKey(const NamedKey& row, std::uint8_t modifiers) {
    if (modifiers & kModifierAlt) return row.alt;
    if (modifiers & kModifierCtrl) return row.ctrl;
    if (modifiers & kModifierShift) return row.shift;
    return row.plain;
}

std::uint16_t CodeOfCharacter(char32_t ch, std::uint8_t modifiers) {
    if (ch < 0x80) {
        const TypingKey* row = FindTypingKey(ch);
        if (row == nullptr) return 0;
        if (modifiers & kModifierAlt) return row->alt;
        if (modifiers & kModifierCtrl) return row->ctrl;
        return static_cast<std::uint16_t>(row->scan << 8 | ch);
    }
    // Only the printable CP437 set is typed; its non-ASCII half has no scan code and no Ctrl or
    // Alt form.
    const int byte = platform::UnicodeToCp437(ch);
    if (byte < 0x80 || byte > 0xFE || (modifiers & (kModifierCtrl | kModifierAlt))) return 0;
    return static_cast<std::uint16_t>(byte);
}

}  // namespace

KIT_TERMINAL_KEYS::KIT_TERMINAL_KEYS(platform::ExtendedKeyLookup lookup) {
    if (lookup == nullptr) return;
    for (const auto& stem : kExtendedStems) {
        for (const auto& suffix : kExtendedSuffixes) {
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
        TakeFresh(input, kModifierAlt, out);
        return;
    }
    if (!input.isKeyCode && input.value == kEscape) {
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
                Emit(Press{kEsc, 0, 0}, out);
            }
            break;
        case Escape::Csi:
            if (sequenceLength_ == 0) Emit(Press{kChar, '[', kModifierAlt}, out);
            break;
        case Escape::Ss3:
            Emit(Press{kChar, 'O', kModifierAlt}, out);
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
        Emit(Press{kTab, 0, kModifierShift}, out);
        return;
    }
    if (introducer == 'O' && final == 'M') {
        Emit(Press{kPadEnter, 0, 0}, out);
        return;
    }
    if (final == '~' && introducer == '[') {
        for (const auto& row : kTildeKeys) {
            if (row.number == first) {
                Emit(Press{row.key, 0, modifiers}, out);
                return;
            }
        }
        return;
    }
    // A final letter takes no number but the 1 that carries a modifier.
    if (first > 1 || (count == 0 && any)) return;
    for (const auto& row : kFinalKeys) {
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
    if (input.value == kPrefixCtrl) wanted = Prefix::Ctrl;
    if (input.value == kPrefixAlt) wanted = Prefix::Alt;
    if (wanted == Prefix::None) return false;
    prefix_ = prefix_ == wanted ? Prefix::None : wanted;
    return true;
}

bool KIT_TERMINAL_KEYS::PressOfKeyCode(int code, Press& press) const {
    for (const auto& row : kCursesKeys) {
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
    for (const auto& block : kFunctionBlocks) {
        if (code >= KEY_F(block.first) && code < KEY_F(block.first + 12)) {
            press = Press{kF1 + (code - KEY_F(block.first)), 0, block.modifiers};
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
            press.key = kEnter;
        } else if (ch == 0x09) {
            press.key = kTab;
        } else if (ch == 0x08 || ch == 0x7F) {
            // Terminals disagree on which of the two their Backspace sends.
            press.key = kBackspace;
        } else if (ch == kEscape) {
            press.key = kEsc;
        } else if (ch < 0x20) {
            // A control character is Ctrl with the key that types it.
            constexpr char kControlKeys[] = "2abcdefghijklmnopqrstuvwxyz[\\]6-";
            press.ch = static_cast<unsigned char>(kControlKeys[ch]);
            press.modifiers = kModifierCtrl;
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
    if (prefix_ == Prefix::Ctrl) press.modifiers |= kModifierCtrl;
    if (prefix_ == Prefix::Alt) press.modifiers |= kModifierAlt;
    prefix_ = Prefix::None;
    std::uint16_t code = 0;
    if (press.key == kChar) {
        code = CodeOfCharacter(press.ch, press.modifiers);
    } else if (const NamedKey* row = FindNamedKey(press.key)) {
        code = CodeOfNamedKey(*row, press.modifiers);
    }
    if (code != 0) out.push_back(KeyRecord{code, press.modifiers});
}

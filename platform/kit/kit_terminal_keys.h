// Terminal keys as the program's BIOS key codes. ncurses reports a key as a character or a key
// code; KIT_TERMINAL_KEYS turns those into scan code x 256 + CP437 character plus modifiers, and
// adds what terminals lack: the Esc (Meta) form of Alt, the prefix keys Ctrl+K (next key with
// Ctrl) and Ctrl+A (next key with Alt), and the dropping of escape sequences ncurses did not
// know (the xterm forms of the cursor, editing and function keys are still understood, for a
// terminal whose terminfo entry does not match it). It never touches a terminal, so tests feed it
// inputs directly. The terminal screen owns one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/kit/kit_codes.h"
#include "platform/screen.h"

namespace platform {

// Modifier bits of a KeyRecord: the kit's. Shift is reported as the left one.
inline constexpr std::uint8_t MODIFIER_SHIFT = KIT_SHIFT_LEFT;
inline constexpr std::uint8_t MODIFIER_CTRL = KIT_CTRL;
inline constexpr std::uint8_t MODIFIER_ALT = KIT_ALT;

// One input as wget_wch delivered it.
struct TerminalInput {
    bool isKeyCode = false;   // KEY_CODE_YES: value is a KEY_* code or an extended key's code
    std::uint32_t value = 0;  // otherwise the character, as Unicode
};

// The key code ncurses gives an extended terminfo key (kUP5, kHOM2 ...), or 0 when the terminal
// has none: tigetstr of the name, then key_defined of the string.
using ExtendedKeyLookup = int (*)(const char* name);

}  // namespace platform

class KIT_TERMINAL_KEYS {
  public:
    // Asks lookup once for every modified key of the tables; null: no extended keys.
    explicit KIT_TERMINAL_KEYS(platform::ExtendedKeyLookup lookup = nullptr);

    // Translates one input. Finished keys are appended to out; a lone Esc, a prefix and the start
    // of an unknown sequence wait for the next input.
    void Take(const platform::TerminalInput& input, std::vector<platform::KeyRecord>& out);

    // The terminal has nothing more buffered. ncurses hands out a lone ESC only after the escape
    // delay (50 ms) passed without a following byte, so an Esc still waiting here is the Esc key
    // itself, and a sequence still open was cut off.
    void Drained(std::vector<platform::KeyRecord>& out);

    // Forgets a pending Esc, prefix or sequence (the screen was suspended meanwhile).
    void Reset();

  private:
    // A key before its code is chosen: what was pressed and with which modifiers.
    struct Press {
        int key = 0;      // a named key (kit_terminal_keys.cpp), or 0 for a character
        char32_t ch = 0;  // the character when key is 0
        std::uint8_t modifiers = 0;
    };
    enum class Escape { None, Pending, Csi, Ss3, X10Mouse };
    enum class Prefix { None, Ctrl, Alt };
    struct Extended {
        int code;
        int key;
        std::uint8_t modifiers;
    };

    void TakeFresh(const platform::TerminalInput& input, std::uint8_t meta,
                   std::vector<platform::KeyRecord>& out);
    bool TakeSequenceByte(const platform::TerminalInput& input,
                          std::vector<platform::KeyRecord>& out);
    void DecodeSequence(char introducer, char final, std::vector<platform::KeyRecord>& out);
    bool TakePrefix(const platform::TerminalInput& input);
    bool PressOfKeyCode(int code, Press& press) const;
    void Emit(Press press, std::vector<platform::KeyRecord>& out);

    std::vector<Extended> extended_;
    Escape escape_ = Escape::None;
    char sequence_[16] = {};  // the parameter bytes of ESC [ so far
    int sequenceLength_ = 0;  // may pass the buffer: such a sequence is no key
    int mouseBytes_ = 0;      // of an X10 mouse report ncurses did not take
    Prefix prefix_ = Prefix::None;
};

// CP437, the character set of the program's texts and key codes, and Unicode, which terminals
// speak. Cell 0x00 shows as a blank; 0x01-0x1F and 0x7F show their CP437 glyphs.
#pragma once

#include <cstdint>

namespace platform {

// The Unicode character shown for a CP437 byte.
char32_t Cp437ToUnicode(std::uint8_t ch);

// The CP437 byte of a Unicode character, or -1 when CP437 has none. Plain ASCII maps to itself
// (control characters included); the glyphs of 0x01-0x1F and 0x7F map back to their bytes.
int UnicodeToCp437(char32_t ch);

// Appends the UTF-8 form of a character to a text.
void AppendUtf8(char32_t ch, char* out, int& length);

}  // namespace platform

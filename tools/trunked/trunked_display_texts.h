// The texts the tool writes into the radio for its display, in the display language chosen: the
// menu texts (item 143) and the radio messages (item 144). One table each, as the radio has them
// per database version; each text in 6-bit display codes, four codes packed into three bytes.
// The texts are the radio's own, byte for byte (its item sizes depend on them). Constant data.
#pragma once

#include <cstdint>
#include <vector>

class FI_ITEM;
class RADIO_ITEM;

// A row of a table: the English, French and German text, and the database versions whose table
// holds the row (bit n for version n).
struct DISPLAY_TEXT_ROW {
    const char* english;
    const char* french;
    const char* german;
    std::uint8_t versions;
};

// A French text that earlier tables hold in place of the row's.
struct DISPLAY_TEXT_VARIANT {
    int row;  // from 1
    std::uint8_t versions;
    const char* french;
};

inline constexpr int MENU_TEXT_ROWS = 18;
inline constexpr int RADIO_MESSAGE_ROWS = 52;
extern const DISPLAY_TEXT_ROW menuTexts[MENU_TEXT_ROWS];
extern const DISPLAY_TEXT_ROW radioMessages[RADIO_MESSAGE_ROWS];

// The largest items the two encoders may fill.
inline constexpr int MENU_TEXT_ITEM_SIZE = 250;
inline constexpr int RADIO_MESSAGE_ITEM_SIZE = 700;

// The display code of a byte: "A" to "Z" 1 to 26, "-" 27, "/" 28, "=" 29, "." 30, the accented
// letters 0x84, 0x94, 0x81, 0xA4 59 to 62, any other byte (b - 64) mod 64.
int DisplayCode(unsigned char byte);

// The texts of a table for a database version and an `interNationalLang` value (0 English, 1
// German, 2 French), in order: the table of the highest version up to databaseVersion, none
// below version 1.
std::vector<const char*> MenuTextsFor(int version, int language);
std::vector<const char*> RadioMessagesFor(int version, int language);

// Item 143 and item 144, encode only: the texts for databaseVersion and the current language,
// each in display codes and ended by code 0, packed; the item holds the bytes filled (one byte
// more after a complete group of four codes), and never more than its largest size.
std::int16_t EncodeMenuTexts(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeRadioMessages(FI_ITEM* field, RADIO_ITEM* item, int row);

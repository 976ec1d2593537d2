/*
 * Codes the call strings, the beeps and backlighting bits, the power-up text, the option board and
 * the data parameters. The call strings share one stream and are told apart by the number passed
 * along with the item. Other codecs depend on the radio model or on databaseVersion: where a
 * setting does not apply, encoding adds no data for it, and decoding keeps the field or gives it a
 * fixed older value. Decoding the option board does more than fill its own field, since it also
 * sets the defaults of fields whose items may not come.
 */
#include "tools/trunked/trunked_data_parameter_codecs.h"

#include <cstring>
#include <string>

#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_string.h"
#include "framework/items/radio_item.h"
#include "tools/trunked/trunked_call_strings.h"
#include "tools/trunked/trunked_data_parameters.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"
#include "tools/trunked/trunked_radio_page.h"

namespace {

// The item 114 stream, string by string.
constexpr int KEY_1_STRING = 1;
constexpr int KEY_2_STRING = 2;
constexpr int EMERGENCY_STRING = 3;
constexpr int DESPATCHER_STRING = 4;

constexpr int BEEPS_BYTE = 1;
constexpr int KEY_BEEPS_BIT = 0;
constexpr int BACKLIGHTING_BIT = 1;
constexpr int BEEPS_ITEM_SIZE = 2;

constexpr int LINE_LENGTH = 16;
constexpr int POWER_UP_SIZE = 2 * LINE_LENGTH;

constexpr std::int32_t OLD_TGI = 5;
constexpr std::int32_t OLD_TGG = 10;

// The cursor tells how much of the item is in use, so a size of 0 stands for an item with no
// value.
std::int16_t EndItemAt(RADIO_ITEM* item, int size) {
    item->cursor = static_cast<std::uint16_t>(size);
    return 0;
}

void DecodeDone(RADIO_ITEM* item) {
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

bool HasDataParameters() {
    return databaseVersion >= DATA_PARAMETERS_VERSION;
}

std::int16_t EncodeCallString(FI_STRING* field, RADIO_ITEM* item, int mode) {
    PackCallString(field->GetValue(0), item, mode);
    return 0;
}

void DecodeCallString(FI_STRING* field, RADIO_ITEM* item, int mode) {
    field->SetValue(UnpackCallString(item, mode).c_str(), 0);
}

// A bit of byte 1 of item 120 that only the K6590 and K6595 have.
std::int16_t EncodeBeepsBit(RADIO_ITEM* item, FI_ENUM* field, int bit) {
    // Two fields share byte 1, so the bit is ORed in: with both at 1 the byte is 0x03. A K6560
    // adds no bit, but its item still ends after two bytes.
    if (currentRadioModel != MODEL_K6560)
        item->OrData(BEEPS_BYTE, static_cast<std::uint8_t>((field->GetValue(0) & 1) << bit));
    return EndItemAt(item, BEEPS_ITEM_SIZE);
}

void DecodeBeepsBit(RADIO_ITEM* item, FI_ENUM* field, int bit) {
    // On a K6560 the field keeps both its value and its grey state; on the other models the cell
    // is opened for editing once it has a value.
    if (currentRadioModel != MODEL_K6560) {
        field->SetValue(static_cast<std::int16_t>((ItemByte(*item, BEEPS_BYTE) >> bit) & 1), 0);
        UngreyCell(field, 0);
    }
    DecodeDone(item);
}

// An empty line counts as blank too, since the loop then finds nothing to object to.
bool IsBlankLine(const char* line) {
    for (; *line != '\0'; ++line)
        if (*line != ' ') return false;
    return true;
}

void PutLine(RADIO_ITEM* item, const char* line, int at) {
    // Stops at the terminator or after 16 characters, so a longer text is cut and a shorter one
    // filled up: "HELLO" takes five bytes and eleven blanks follow.
    const int length = static_cast<int>(strnlen(line, LINE_LENGTH));
    for (int k = 0; k < LINE_LENGTH; ++k)
        item->SetData(at + k, static_cast<std::uint8_t>(k < length ? line[k] : ' '));
}

// Sixteen bytes as a line, its trailing blanks kept; a 0 byte ends it.
std::string LineAt(const RADIO_ITEM& item, int at) {
    std::string line;
    for (int k = 0; k < LINE_LENGTH; ++k) {
        const int byte = ItemByte(item, at + k);
        // No terminator is needed in the item: a line that fills its sixteen bytes ends with the
        // loop.
        if (byte == 0) break;
        line += static_cast<char>(byte);
    }
    return line;
}

// Items 68 and 69: one byte from version 8.
std::int16_t EncodeDataTimer(FI_INTEGER* field, RADIO_ITEM* item) {
    if (!HasDataParameters()) return EndItemAt(item, 0);
    // Writes at the cursor as the caller left it, so this has to happen before EndItemAt moves it.
    item->OrData(item->cursor, static_cast<std::uint8_t>(field->GetStoredValue(0)));
    return EndItemAt(item, ItemValueSize(*item));
}

void DecodeDataTimer(FI_INTEGER* field, RADIO_ITEM* item, std::int32_t olderValue) {
    // An older database does not hold the timer, so the field gets `olderValue` and the item is
    // not read. The byte is read before DecodeDone moves the cursor.
    field->SetStoredValue(HasDataParameters() ? ItemByte(*item, item->cursor) : olderValue, 0);
    DecodeDone(item);
}

// Decoding zeroed the numbers, and a choice whose item is missing keeps what it held. The fields
// whose items a configuration may lack (the DTMF timings without the DTMF board; the data
// parameters before version 8, whose timers are then the radio's fixed 5 and 10, their defaults)
// start at their defaults, which their items replace where they are; a timing or timer of 0 is
// none the radio takes. This runs before those items are decoded (the option board comes first
// in the item map); the conversion of an older database that may come in between does not bring
// their items.
void DefaultOptionalFields() {
    for (FI_INTEGER* number : {transmitKeyDelay, interdigitTxHoldTime, miniToneDurationDigit,
                               miniToneDurationStarHash, miniIntertoneGap, tGI, tGG})
        number->SetDefault(0);
    shortDataMessage->SetDefault(0);
}

}  // namespace

std::int16_t EncodePgm1KeyCallStr(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeCallString(pgm1KeyCallStr, item, KEY_1_STRING);
}

void DecodePgm1KeyCallStr(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeCallString(pgm1KeyCallStr, item, KEY_1_STRING);
}

std::int16_t EncodePgm2KeyCallStr(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeCallString(pgm2KeyCallStr, item, KEY_2_STRING);
}

void DecodePgm2KeyCallStr(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeCallString(pgm2KeyCallStr, item, KEY_2_STRING);
}

std::int16_t EncodeEcrCallStr(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeCallString(ecrCallStr, item, EMERGENCY_STRING);
}

void DecodeEcrCallStr(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeCallString(ecrCallStr, item, EMERGENCY_STRING);
}

std::int16_t EncodeSDMDespCallStr(FI_ITEM*, RADIO_ITEM* item, int) {
    // Before version 8 the field's own text is held back, yet PackCallString is still called for
    // the fourth string of the stream; the decoder below passes over that string for such a
    // database.
    PackCallString(HasDataParameters() ? SDMDespCallStr->GetValue(0) : "", item, DESPATCHER_STRING);
    return 0;
}

void DecodeSDMDespCallStr(RADIO_ITEM* item, FI_ITEM*, int) {
    if (HasDataParameters()) DecodeCallString(SDMDespCallStr, item, DESPATCHER_STRING);
}

std::int16_t EncodeKeyConBeeps(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeBeepsBit(item, keyConBeeps, KEY_BEEPS_BIT);
}

void DecodeKeyConBeeps(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeBeepsBit(item, keyConBeeps, KEY_BEEPS_BIT);
}

std::int16_t EncodeBkLighting(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeBeepsBit(item, bkLighting, BACKLIGHTING_BIT);
}

void DecodeBkLighting(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeBeepsBit(item, bkLighting, BACKLIGHTING_BIT);
}

std::int16_t EncodeTestModeOnPwrUp(FI_ITEM*, RADIO_ITEM* item, int) {
    // The reverse of the beeps bits: this item has a value on the K6560 alone, and the other
    // models end it at size 0.
    if (currentRadioModel != MODEL_K6560) return EndItemAt(item, 0);
    item->OrData(0, static_cast<std::uint8_t>(testModeOnPwrUp->GetValue(0)));
    return EndItemAt(item, 1);
}

void DecodeTestModeOnPwrUp(RADIO_ITEM* item, FI_ITEM*, int) {
    if (currentRadioModel == MODEL_K6560) {
        testModeOnPwrUp->SetValue(static_cast<std::int16_t>(ItemByte(*item, 0)), 0);
        UngreyCell(testModeOnPwrUp, 0);
    }
    DecodeDone(item);
}

std::int16_t EncodePwrUpMsg1(FI_ITEM*, RADIO_ITEM* item, int) {
    const char* first = pwrUpMsg1->GetValue(0);
    const char* second = pwrUpMsg2->GetValue(0);
    // Both message fields are coded here. If one line has text, both are written, the blank one as
    // sixteen blanks; if neither has, no text is stored, though the item still ends at 32 bytes.
    if (!IsBlankLine(first) || !IsBlankLine(second)) {
        PutLine(item, first, 0);
        PutLine(item, second, LINE_LENGTH);
    }
    return EndItemAt(item, POWER_UP_SIZE);
}

void DecodePwrUpMsg1(RADIO_ITEM* item, FI_ITEM*, int) {
    pwrUpMsg1->SetValue(LineAt(*item, 0).c_str(), 0);
    // The second line starts at byte 16 wherever the first one ended, so a 0 byte in the first
    // does not shift it.
    pwrUpMsg2->SetValue(LineAt(*item, LINE_LENGTH).c_str(), 0);
    DecodeDone(item);
}

std::int16_t EncodeOptBrdType(FI_ITEM*, RADIO_ITEM* item, int) {
    const std::int32_t board = optBrdType->GetValue(0);
    // Encoding refreshes this shared flag as well, so it agrees with the board written to the item
    // and not with the one last decoded.
    dtmfBoardFitted = board == OPTION_BOARD_DTMF ? 1 : 0;
    item->OrData(0, static_cast<std::uint8_t>(board));
    return EndItemAt(item, 1);
}

void DecodeOptBrdType(RADIO_ITEM* item, FI_ITEM*, int) {
    const int board = ItemByte(*item, 0);
    optBrdType->SetValue(static_cast<std::int16_t>(board), 0);
    UngreyCell(optBrdType, 0);
    // The flag is brought up to date before FollowDtmfPage runs, and the defaults are set last.
    // Items decoded after this one then replace them; run later, the defaults would overwrite
    // decoded values.
    dtmfBoardFitted = board == OPTION_BOARD_DTMF ? 1 : 0;
    FollowDtmfPage();
    DefaultOptionalFields();
    DecodeDone(item);
}

std::int16_t EncodeShortDataMessage(FI_ITEM*, RADIO_ITEM* item, int) {
    if (!HasDataParameters()) return EndItemAt(item, 0);
    // Goes by the text of the choice and not its stored number, so renaming "Enabled" in the
    // field's list would silently switch the bit off. Any other text leaves the byte as it is.
    if (std::strcmp(shortDataMessage->GetEnumString(0), "Enabled") == 0)
        item->OrData(item->cursor, 1);
    return EndItemAt(item, ItemValueSize(*item));
}

std::int16_t EncodeTGI(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeDataTimer(tGI, item);
}

// For a database without the data parameters the timer becomes 5, and in DecodeTGG 10.
void DecodeTGI(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeDataTimer(tGI, item, OLD_TGI);
}

std::int16_t EncodeTGG(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeDataTimer(tGG, item);
}

void DecodeTGG(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeDataTimer(tGG, item, OLD_TGG);
}

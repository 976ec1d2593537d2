/*
 * Converts the radio's type, serial numbers and options between fields and item bytes, and sends
 * the display texts and table counts. The encoders OR their bytes into items that start zeroed, so
 * several can fill one item, as the two CBSN encoders and the three count encoders do. An encoder
 * that returns with the cursor at 0 leaves its item out. DecodeRadioType must run before the other
 * decoders, because it clears the short-item reports and presets fields whose items may be absent.
 */
#include "tools/k6580/k6580_radio_items.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/forms/message_system.h"
#include "framework/items/radio_item.h"
#include "tools/k6580/k6580_alpha_symbols.h"
#include "tools/k6580/k6580_band_table.h"
#include "tools/k6580/k6580_codec_support.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_options.h"
#include "tools/k6580/k6580_preset_signalling.h"
#include "tools/k6580/k6580_profile.h"
#include "tools/k6580/k6580_radio_messages.h"
#include "tools/k6580/k6580_radio_page.h"

namespace {

// ---- Item 3 ---------------------------------------------------------------------------------
constexpr int TYPE_CODE_MASK = 0x7F;
constexpr int COARSE_STEPS_BYTE = 1;  // and 2
constexpr int FINE_STEPS_BYTE = 3;    // and 4
constexpr std::uint8_t POSITIVE_OFFSET = 0x80;
constexpr std::int64_t COARSE_RASTER = 5000;
constexpr std::int64_t FINE_RASTER = 6250;

// ---- Item 24 --------------------------------------------------------------------------------
// Radios before this database version have no display texts.
constexpr int MESSAGES_DATABASE_VERSION = 102;

struct LANGUAGE_COLUMN {
    std::int32_t language;  // the stored value of `radioLanguage`
    K6580_MESSAGE_COLUMN column;
};
// The choice order (English, German, French) is not the table's column order.
constexpr LANGUAGE_COLUMN LANGUAGE_COLUMNS[] = {
    {0, MESSAGE_ENGLISH}, {1, MESSAGE_GERMAN}, {2, MESSAGE_FRENCH}};

// ---- Items 15, 26, 28, 5 --------------------------------------------------------------------
constexpr int CHASSIS_FIRST_BYTE = 10;
constexpr int CHASSIS_LENGTH = 8;
constexpr int CBSN_BYTES = 3;
constexpr int CBSN_CHECK_BYTE = 3;
constexpr int CBSN_ITEM_SIZE = 4;
// The comparison is strict: a byte of 3 still means not set, 4 is the first configured value.
constexpr int CONFIGURED_BYTE_ABOVE = 3;
constexpr std::int16_t CONFIGURATION_K6580 = 4;
constexpr std::int16_t CONFIGURATION_NOT_SET = 0;
constexpr int SELCALL_BIT = 0x02;  // of byte 0

// ---- Item 1 ---------------------------------------------------------------------------------
constexpr int CHANNELS_BYTE = 0;
constexpr int GROUPS_BYTE = 1;
constexpr int SYMBOLS_BYTE = 2;
constexpr int SYMBOL_LENGTH_BYTE = 3;

std::uint8_t LowByte(std::int64_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

// Writes high byte, then low byte. The steps must stay below 0x8000, because bit 7 of the high
// byte carries the sign.
void PutOffsetSteps(RADIO_ITEM& item, int place, std::int64_t steps, std::uint8_t sign) {
    item.OrData(place, static_cast<std::uint8_t>(sign | LowByte(steps >> 8)));
    item.OrData(place + 1, LowByte(steps));
}

// Both CBSN encoders ask this, so they either fill item 26 together or both leave it at length 0.
bool CbsnIsNotSet() {
    return std::strcmp(cbsn->GetValue(0), "Not Set") == 0;
}

// Leading digits count, as the check reads them ("Set" is 0).
std::uint32_t CbsnValue() {
    return static_cast<std::uint32_t>(std::strtol(cbsn->GetValue(0), nullptr, 10));
}

// A text fills its cell at most; then it has no zero byte of its own.
int TextLength(const char* text) {
    // The search is bounded by the cell size, since strlen would run on past a text without a
    // closing zero.
    const void* end = std::memchr(text, '\0', RADIO_MESSAGE_SIZE);
    return end != nullptr ? static_cast<int>(static_cast<const char*>(end) - text)
                          : RADIO_MESSAGE_SIZE;
}

int MessageColumn(std::int32_t language) {
    for (const LANGUAGE_COLUMN& entry : LANGUAGE_COLUMNS)
        if (entry.language == language) return entry.column;
    return -1;
}

}  // namespace

std::int16_t EncodeRadioType(FI_ITEM*, RADIO_ITEM* item, int) {
    item->cursor = 0;
    item->OrData(0, LowByte(radioType->GetValue(0)));
    const std::int64_t offset = BandIfOffset();
    const std::uint8_t sign = offset > 0 ? POSITIVE_OFFSET : 0;
    // Only the size is divided; the direction travels in the sign bit. An offset of 0 therefore
    // leaves all four bytes zero.
    const std::int64_t size = offset < 0 ? -offset : offset;
    // An offset of +21400000 is 4280 steps of 5000 (0x10B8) and 3424 steps of 6250 (0x0D60), so
    // bytes 1 to 4 become 0x90, 0xB8, 0x8D, 0x60. Both divisions drop any remainder.
    PutOffsetSteps(*item, COARSE_STEPS_BYTE, size / COARSE_RASTER, sign);
    PutOffsetSteps(*item, FINE_STEPS_BYTE, size / FINE_RASTER, sign);
    EndAtValueSize(item);
    return 0;
}

void DecodeRadioType(RADIO_ITEM* item, FI_ITEM*, int) {
    // The first entry of every decoding: what the items a configuration may leave out stand for
    // when they are missing.
    ForgetShortItems();
    BlankPowerUpMessage();
    SetSelcallTxToleranceWithoutItem();
    item->cursor = 0;
    if (ItemHolds(*item, 1)) {
        const int code = item->GetData(0) & TYPE_CODE_MASK;
        // Has to be read before SetValue, which may move the selection even when it finds no
        // match.
        const int kept = radioType->GetEnumPosition(0);
        // An unknown value would select the last type; the one held stays instead.
        if (radioType->SetValue(static_cast<std::int16_t>(code), 0) == 0) {
            radioType->SetEnumPosition(kept, 0);
            ReportOkMessage("WARNING! Unknown radio type code %d read: the radio type is kept.",
                            code);
        }
    }
    EndAtValueSize(item);
}

std::int16_t EncodeRadioMessages(FI_ITEM*, RADIO_ITEM* item, int) {
    item->cursor = 0;
    if (databaseVersion < MESSAGES_DATABASE_VERSION) return 0;
    const int column = MessageColumn(radioLanguage->GetValue(0));
    // The column is used as an index below, so -1 must not get past this point.
    if (column < 0) {
        ReportOkMessage("%s", "unknown language selection");
        return 0;
    }
    int place = 0;
    // The empty last row only ends the list.
    for (const K6580_RADIO_MESSAGE& row : radioMessageTable) {
        const char* text = row.text[column];
        if (text[0] == '\0') break;
        // "ERROR" writes five letters and then steps over one zero byte, moving the place on by 6.
        const int length = TextLength(text);
        for (int k = 0; k < length; ++k) item->OrData(place++, static_cast<std::uint8_t>(text[k]));
        // Its zero byte: the item starts zeroed.
        if (length < RADIO_MESSAGE_SIZE) ++place;
    }
    item->cursor = static_cast<std::uint16_t>(place);
    return 0;
}

void DecodeChassisSrlNum(RADIO_ITEM* item, FI_ITEM*, int) {
    // Called for its check of the length only: the result is not used, and the loop reads through
    // ItemByte whether the item is long enough or not.
    ItemHolds(*item, CHASSIS_FIRST_BYTE + CHASSIS_LENGTH);
    char text[CHASSIS_LENGTH + 1] = {};
    for (int k = 0; k < CHASSIS_LENGTH; ++k)
        text[k] = static_cast<char>(ItemByte(*item, CHASSIS_FIRST_BYTE + k));
    chassisSrlNum->SetValue(text, 0);
    EndAtValueSize(item);
}

std::int16_t EncodeChassisSrlNum(FI_ITEM*, RADIO_ITEM* item, int) {
    // A shorter serial number stops at its closing zero, and the remaining bytes keep the zeros
    // the item started with.
    const char* text = chassisSrlNum->GetValue(0);
    for (int k = 0; k < CHASSIS_LENGTH && text[k] != '\0'; ++k)
        item->OrData(CHASSIS_FIRST_BYTE + k, static_cast<std::uint8_t>(text[k]));
    EndAtValueSize(item);
    return 0;
}

std::int16_t EncodeCbsn(FI_ITEM*, RADIO_ITEM* item, int) {
    item->cursor = 0;
    if (CbsnIsNotSet()) return 0;
    const std::uint32_t value = CbsnValue();
    // 74565 is 0x012345 and is sent as 0x01, 0x23, 0x45. Bits above the 24th are not sent.
    item->OrData(0, LowByte(value >> 16));
    item->OrData(1, LowByte(value >> 8));
    item->OrData(2, LowByte(value));
    // Four, although three bytes are written here: the fourth is the check byte. Both encoders set
    // the same length, so their order does not matter.
    item->cursor = CBSN_ITEM_SIZE;
    return 0;
}

std::int16_t EncodeCbsnCheckByte(FI_ITEM*, RADIO_ITEM* item, int) {
    item->cursor = 0;
    if (CbsnIsNotSet()) return 0;
    item->OrData(CBSN_CHECK_BYTE, CbsnCheckSum(CbsnValue()));
    item->cursor = CBSN_ITEM_SIZE;
    return 0;
}

void DecodeCbsn(RADIO_ITEM* item, FI_ITEM*, int) {
    ItemHolds(*item, CBSN_BYTES);
    long value = 0;
    // Each step moves the earlier bytes up by 8 bits: 0x01, 0x23, 0x45 build 0x012345, shown as
    // "74565".
    for (int k = 0; k < CBSN_BYTES; ++k) value = (value << 8) | ItemByte(*item, k);
    if (value == 0) {
        cbsn->SetValue("Not Set", 0);
    } else {
        // Three bytes give at most 16777215, eight digits, so 16 characters are enough.
        char text[16] = {};
        std::snprintf(text, sizeof text, "%ld", value);
        cbsn->SetValue(text, 0);
    }
    EndAtValueSize(item);
}

std::uint8_t CbsnCheckSum(std::uint32_t value) {
    // For 0x012345 the sum is 0x45 + 0x23 + 0x01 = 0x69; three bytes of 0xFF add up to 0x2FD, of
    // which 0xFD is kept.
    return LowByte((value & 0xFF) + ((value >> 8) & 0xFF) + ((value >> 16) & 0xFF));
}

void DecodeConfiguration(RADIO_ITEM* item, FI_ITEM*, int) {
    ItemHolds(*item, 1);
    const bool configured = ItemByte(*item, 0) > CONFIGURED_BYTE_ABOVE;
    configuration->SetValue(configured ? CONFIGURATION_K6580 : CONFIGURATION_NOT_SET, 0);
    EndAtValueSize(item);
}

void DecodeSelcall(RADIO_ITEM* item, FI_ITEM*, int) {
    item->cursor = 0;
    if (ItemHolds(*item, 1)) selcall->SetValue((item->GetData(0) & SELCALL_BIT) != 0 ? 1 : 0, 0);
    // Runs even when the item is too short: the SELCALL pages then follow the value the field
    // already holds.
    SetSelcallFitted(std::strcmp(selcall->GetEnumString(0), "Not Fitted") != 0);
    EndAtValueSize(item);
}

std::int16_t EncodeChannelCount(FI_ITEM*, RADIO_ITEM* item, int) {
    // One byte is sent for both tables together, so the total has to stay at 255 or below to
    // arrive whole.
    item->OrData(CHANNELS_BYTE, LowByte(chan1->RowsInUse() + chan2->RowsInUse()));
    EndAtValueSize(item);
    return 0;
}

std::int16_t EncodeGroupCount(FI_ITEM*, RADIO_ITEM* item, int) {
    item->OrData(GROUPS_BYTE, LowByte(grp->RowsInUse()));
    EndAtValueSize(item);
    return 0;
}

std::int16_t EncodeSymbolCount(FI_ITEM*, RADIO_ITEM* item, int) {
    // Measured from the records as they stand now, so it must agree with what the symbol item
    // sends. A length of 300 is 0x012C and goes out as 0x01, 0x2C.
    const int length = AlphaSymbolRecordsLength();
    item->OrData(SYMBOLS_BYTE, LowByte(sym->RowsInUse()));
    item->OrData(SYMBOL_LENGTH_BYTE, LowByte(length >> 8));
    item->OrData(SYMBOL_LENGTH_BYTE + 1, LowByte(length));
    EndAtValueSize(item);
    return 0;
}

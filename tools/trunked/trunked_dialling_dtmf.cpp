/*
 * Keeps the abbreviated dialling limit in step with its button and turns the DTMF timings into
 * pairs of bytes and back. The item callbacks are thin: each timing passes its record of field and
 * offset to one shared encoder or decoder. Both of those depend on dtmfBoardFitted, so the option
 * board must be decoded before the timings. The encoders OR their bytes in and set the cursor
 * outright, so they count on a zeroed item and on running in the order of their offsets.
 */
#include "tools/trunked/trunked_dialling_dtmf.h"

#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/items/radio_item.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"
#include "tools/trunked/trunked_radio_page.h"

namespace {

// The button's value runs the other way round: 1 means disabled.
constexpr std::int16_t ABBREVIATED_DIALLING_DISABLED = 1;
constexpr std::int32_t WHOLE_LIMIT = 49;

constexpr int FACILITIES_BYTE = 1;
constexpr std::uint8_t FIXED_FACILITY_BIT = 0x04;
constexpr int FACILITIES_SIZE = 2;

// A DTMF timing: its field and the first of its two bytes in item 150.
struct DTMF_TIMING {
    FI_INTEGER** field;
    int byte;
};

constexpr DTMF_TIMING TRANSMIT_KEY_DELAY{&transmitKeyDelay, 0};
constexpr DTMF_TIMING INTERDIGIT_HOLD{&interdigitTxHoldTime, 2};
constexpr DTMF_TIMING TONE_DIGIT{&miniToneDurationDigit, 4};
constexpr DTMF_TIMING TONE_STAR_HASH{&miniToneDurationStarHash, 6};
constexpr DTMF_TIMING INTERTONE_GAP{&miniIntertoneGap, 8};

std::int16_t EncodeTiming(const DTMF_TIMING& timing, RADIO_ITEM* item) {
    if (dtmfBoardFitted == 0) {
        // A cursor of 0 is what leaves the item out.
        item->cursor = 0;
        return 0;
    }
    const std::int32_t value = (*timing.field)->GetStoredValue(0);
    // A value of 300 is 0x012C and is written as 0x01, then 0x2C. Only the low 16 bits are kept,
    // so a value must lie in 0 to 65535 to come back unchanged.
    item->OrData(timing.byte, static_cast<std::uint8_t>((value >> 8) & 0xFF));
    item->OrData(timing.byte + 1, static_cast<std::uint8_t>(value & 0xFF));
    item->cursor = static_cast<std::uint16_t>(timing.byte + 2);
    return 0;
}

void DecodeTiming(const DTMF_TIMING& timing, RADIO_ITEM* item) {
    FI_INTEGER* field = *timing.field;
    if (dtmfBoardFitted == 1) {
        // Both bytes must be there: in an item of 5 bytes the timing at byte 4 has only its high
        // byte and takes its default.
        if (timing.byte + 1 < item->GetSize()) {
            field->SetStoredValue(
                ItemByte(*item, timing.byte) * 256 + ItemByte(*item, timing.byte + 1), 0);
        } else {
            field->SetDefault(0);
        }
    }
    // The whole item counts as read, even without the board, when the field stays as it was.
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

}  // namespace

std::int16_t OnAbbrevDialChanged(std::int16_t) {
    if (abbrevDial->GetValue(0) == ABBREVIATED_DIALLING_DISABLED) {
        // The old limit is not remembered: 20 becomes 0 here, and enabling again gives 49.
        abbrevDiallingLmt->SetStoredValue(0, 0);
        RefreshCell(abbrevDiallingLmt, 0);
        GreyCell(abbrevDiallingLmt, 0);
        return 0;
    }
    // The button's rule runs whenever the focus passes it: a limit the user or the radio set
    // must not go back to 49 on the way.
    if (abbrevDiallingLmt->GetStoredValue(0) == 0)
        abbrevDiallingLmt->SetStoredValue(WHOLE_LIMIT, 0);
    RefreshCell(abbrevDiallingLmt, 0);
    UngreyCell(abbrevDiallingLmt, 0);
    return 0;
}

std::int16_t EncodeItem112Bit2(FI_ITEM*, RADIO_ITEM* item, int) {
    // ORed in, so bits already set in this byte survive.
    item->OrData(FACILITIES_BYTE, FIXED_FACILITY_BIT);
    item->cursor = FACILITIES_SIZE;
    return 0;
}

std::int16_t EncodeTransmitKeyDelay(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeTiming(TRANSMIT_KEY_DELAY, item);
}
void DecodeTransmitKeyDelay(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeTiming(TRANSMIT_KEY_DELAY, item);
}
std::int16_t EncodeInterdigitTxHoldTime(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeTiming(INTERDIGIT_HOLD, item);
}
void DecodeInterdigitTxHoldTime(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeTiming(INTERDIGIT_HOLD, item);
}
std::int16_t EncodeMiniToneDurationDigit(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeTiming(TONE_DIGIT, item);
}
void DecodeMiniToneDurationDigit(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeTiming(TONE_DIGIT, item);
}
std::int16_t EncodeMiniToneDurationStarHash(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeTiming(TONE_STAR_HASH, item);
}
void DecodeMiniToneDurationStarHash(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeTiming(TONE_STAR_HASH, item);
}
std::int16_t EncodeMiniIntertoneGap(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeTiming(INTERTONE_GAP, item);
}
void DecodeMiniIntertoneGap(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeTiming(INTERTONE_GAP, item);
}

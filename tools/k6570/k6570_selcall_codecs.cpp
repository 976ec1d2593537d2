/*
 * Packs the SELCALL settings into radio items and reads them back, for both radio generations.
 * Each plain value is one table row with its byte, shift and mask per generation, and two shared
 * routines do the work for the short callbacks. The BEEP flags of generation 2 also depend on
 * other fields: encoding them reads txFormatGaps, which EncodeSelcallSetup fills from the Tx
 * format and the LID, so that must have run earlier in the same encode. Encoders OR their bits in,
 * which lets several settings and the constant bits share a byte.
 */
#include "tools/k6570/k6570_selcall_codecs.h"

#include <cstring>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_string.h"
#include "tools/k6570/k6570_codec_support.h"
#include "tools/k6570/k6570_field_table.h"
#include "tools/k6570/k6570_generation.h"
#include "tools/k6570/k6570_selcall_format_codecs.h"
#include "tools/k6570/k6570_selcall_formats.h"

namespace {

constexpr int PARAMETERS_SIZE = 32;
constexpr int TONE_PERIODS_SIZE = 3;

// Item 9 bytes of the BEEP flags and the format flags beside them.
constexpr int AUTO_ACK_FLAGS_BYTE = 12;
constexpr int ANI_FLAGS_BYTE = 13;
constexpr int BEEP_MARK_BYTE = 18;
constexpr int BEEP_FLAGS_BYTE = 20;
constexpr std::uint8_t BEEP_MARK = 0x10;
constexpr std::uint8_t AUTO_ACK_BEEP = 0x01;
constexpr std::uint8_t ANI_BEEP = 0x02;

constexpr const char* BEEP_TEXT = "BEEP";
constexpr const char* NONE_TEXT = "NONE";
constexpr std::int32_t FIXED_AUTO_ACK_DELAY = 5;  // 0.5 s

// ---- Setup values -------------------------------------------------------------------------------
// Where a value lives in one generation; byte -1 where that generation has none.
struct SELCALL_PLACE {
    int byte;
    int shift;
    std::uint32_t mask;
};

// One setup value: a choice or a number, its place in each generation, and what a unit of the
// item stands for (LID: 20 ms).
struct SELCALL_VALUE {
    // These hold the addresses of the global field pointers, so the constant table does not need
    // the fields to exist yet. A row sets one of the two and leaves the other null, and the codecs
    // take the one that is set.
    FI_ENUM** choice;
    FI_INTEGER** number;
    SELCALL_PLACE generation2;
    SELCALL_PLACE generation1;
    std::int32_t unit;
    // What decoding stores where the generation has no byte for the value: 5 for autoAckDelay in
    // generation 1.
    std::int32_t valueWithoutPlace;
    bool optionsItem;  // item 8, else item 9
};

// Indexes SELCALL_VALUES, so the rows there have to stay in this order.
enum SELCALL_VALUE_ROW {
    LIT_ROW,
    LID_ROW,
    GRP_FMT_ROW,
    AUTO_ACK_BEEP_ROW,
    AUTO_ACK_DELAY_ROW,
    LEADING_ANI_ROW,
    RANDOM_ANI_ROW,
    TRAILING_ANI_ROW,
    ANI_SUP_TIME_ROW,
    ALERT_DURATION_ROW,
};

constexpr SELCALL_PLACE NOWHERE = {-1, 0, 0};

// clang-format off
constexpr SELCALL_VALUE SELCALL_VALUES[] = {
    /* LIT_ROW            item 9 */ {&LIT, nullptr, {9, 0, 0x7F}, {26, 0, 0x1F}, 1, 0, false},
    /* LID_ROW            item 9 */ {nullptr, &LID, {8, 0, 0xFF}, {27, 0, 0xFF}, 20, 0, false},
    /* GRP_FMT_ROW        item 9 */ {&grpFmt, nullptr, {9, 7, 0x01}, {29, 5, 0x01}, 1, 0, false},
    /* AUTO_ACK_BEEP_ROW  item 8 */ {&autoAckBeep, nullptr, {0, 5, 0x01}, {3, 5, 0x01}, 1, 0, true},
    /* AUTO_ACK_DELAY_ROW item 9 */ {nullptr, &autoAckDelay, {19, 0, 0xFF}, NOWHERE, 1, FIXED_AUTO_ACK_DELAY, false},
    /* LEADING_ANI_ROW    item 8 */ {&leadingAni, nullptr, {0, 0, 0x01}, {3, 0, 0x01}, 1, 0, true},
    /* RANDOM_ANI_ROW     item 8 */ {&randomAni, nullptr, {0, 2, 0x01}, {3, 2, 0x01}, 1, 0, true},
    /* TRAILING_ANI_ROW   item 8 */ {&trailingAni, nullptr, {0, 1, 0x01}, {3, 1, 0x01}, 1, 0, true},
    /* ANI_SUP_TIME_ROW   item 8 */ {nullptr, &aniSupTime, {1, 0, 0xFF}, {4, 0, 0xFF}, 1, 0, true},
    /* ALERT_DURATION_ROW item 8 */ {nullptr, &alertDuration, {2, 0, 0xFF}, {5, 0, 0xFF}, 1, 0, true},
};
// clang-format on

const SELCALL_PLACE& PlaceOf(const SELCALL_VALUE& value) {
    // Anything but generation 1 takes the generation 2 place.
    return radioGeneration == GENERATION_1 ? value.generation1 : value.generation2;
}

std::int16_t EndSelcallValue(const SELCALL_VALUE& value, RADIO_ITEM* item) {
    // The size of item 8 depends on the generation; item 9 ends at 32 bytes in both.
    return EndAt(item, value.optionsItem ? SelcallOptionsSize() : PARAMETERS_SIZE);
}

std::int16_t EncodeValue(SELCALL_VALUE_ROW row, RADIO_ITEM* item) {
    const SELCALL_VALUE& value = SELCALL_VALUES[row];
    const SELCALL_PLACE& place = PlaceOf(value);
    // A value without a place writes nothing, but the item is still ended at its full size.
    if (place.byte < 0) return EndSelcallValue(value, item);
    const std::int32_t stored =
        value.choice != nullptr ? (*value.choice)->GetValue(0) : (*value.number)->GetStoredValue(0);
    // The division drops the remainder: a LID of 130 ms becomes 6 units and reads back as 120 ms.
    const auto units = static_cast<std::uint32_t>(stored / value.unit);
    // Masking before the shift keeps a value out of its neighbours' bits. In generation 2, LIT 5
    // and grpFmt 1 go into byte 9 as 0x05 and 0x80, together 0x85, and the same shifts and masks
    // take them apart again.
    item->OrData(place.byte, static_cast<std::uint8_t>((units & place.mask) << place.shift));
    return EndSelcallValue(value, item);
}

void DecodeValue(SELCALL_VALUE_ROW row, RADIO_ITEM* item) {
    const SELCALL_VALUE& value = SELCALL_VALUES[row];
    const SELCALL_PLACE& place = PlaceOf(value);
    std::int32_t stored = value.valueWithoutPlace;
    if (place.byte >= 0)
        stored =
            static_cast<std::int32_t>((ItemByte(*item, place.byte) >> place.shift) & place.mask) *
            value.unit;
    if (value.choice != nullptr) {
        (*value.choice)->SetValue(static_cast<std::int16_t>(stored), 0);
    } else {
        (*value.number)->SetStoredValue(stored, 0);
    }
    DecodeDone(item);
}

bool IsText(FI_STRING* field, const char* text) {
    return std::strcmp(field->GetValue(0), text) == 0;
}

bool Generation2() {
    return radioGeneration == GENERATION_2;
}
// ---- Fixed bytes --------------------------------------------------------------------------------
struct FIXED_BITS {
    std::uint8_t byte;
    std::uint8_t bits;
};

// Both generations.
constexpr FIXED_BITS FIXED_PARAMETER_BITS[] = {{2, 0xE0}, {6, 0x80}};
// Generation 1 besides: the places generation 2 uses for other settings.
constexpr FIXED_BITS GENERATION_1_PARAMETER_BITS[] = {
    {5, 0x1F},  {7, 0x1F},  {8, 0x1F},  {9, 0x5F},  {10, 0x20}, {11, 0x20}, {12, 0x20}, {13, 0x20},
    {14, 0x20}, {15, 0x5F}, {16, 0x40}, {17, 0x5F}, {18, 0xFF}, {19, 0xFF}, {20, 0xFF}, {21, 0x04},
    {23, 0x04}, {25, 0x03}, {26, 0x80}, {28, 0x20}, {29, 0x40}, {31, 0x40},
};
constexpr std::uint8_t TONE_PERIOD_BYTES[TONE_PERIODS_SIZE] = {25, 50, 100};

}  // namespace

// ---- Setup values -------------------------------------------------------------------------------
std::int16_t EncodeLIT(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeValue(LIT_ROW, item);
}
void DecodeLIT(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeValue(LIT_ROW, item);
}
std::int16_t EncodeLID(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeValue(LID_ROW, item);
}
void DecodeLID(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeValue(LID_ROW, item);
}
std::int16_t EncodeGrpFmt(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeValue(GRP_FMT_ROW, item);
}
void DecodeGrpFmt(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeValue(GRP_FMT_ROW, item);
}
std::int16_t EncodeAutoAckBeep(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeValue(AUTO_ACK_BEEP_ROW, item);
}
void DecodeAutoAckBeep(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeValue(AUTO_ACK_BEEP_ROW, item);
}
std::int16_t EncodeAutoAckDelay(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeValue(AUTO_ACK_DELAY_ROW, item);
}
void DecodeAutoAckDelay(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeValue(AUTO_ACK_DELAY_ROW, item);
}
std::int16_t EncodeLeadingAni(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeValue(LEADING_ANI_ROW, item);
}
void DecodeLeadingAni(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeValue(LEADING_ANI_ROW, item);
}
std::int16_t EncodeRandomAni(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeValue(RANDOM_ANI_ROW, item);
}
void DecodeRandomAni(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeValue(RANDOM_ANI_ROW, item);
}
std::int16_t EncodeTrailingAni(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeValue(TRAILING_ANI_ROW, item);
}
void DecodeTrailingAni(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeValue(TRAILING_ANI_ROW, item);
    // leadingAni and randomAni are read from their fields, so both must have been decoded before
    // this one; otherwise older values would decide whether the sequence becomes "NONE".
    if (leadingAni->GetValue(0) == 0 && randomAni->GetValue(0) == 0 &&
        trailingAni->GetValue(0) == 0)
        aniSeq->SetValue(NONE_TEXT, 0);
}
std::int16_t EncodeAniSupTime(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeValue(ANI_SUP_TIME_ROW, item);
}
void DecodeAniSupTime(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeValue(ANI_SUP_TIME_ROW, item);
}
std::int16_t EncodeAlertDuration(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeValue(ALERT_DURATION_ROW, item);
}
void DecodeAlertDuration(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeValue(ALERT_DURATION_ROW, item);
}

// ---- BEEP flags ---------------------------------------------------------------------------------
std::int16_t EncodeAniSeqBeep(FI_ITEM*, RADIO_ITEM* item, int) {
    // Generation 1 gets no flags from here; its fixed bits go into bytes 13, 18 and 20 instead.
    if (!Generation2()) return EndAt(item, PARAMETERS_SIZE);
    if (IsText(aniSeq, BEEP_TEXT)) {
        item->OrData(BEEP_FLAGS_BYTE, ANI_BEEP);
    } else {
        // These describe the Tx format as EncodeSelcallSetup last measured it, not the text of
        // aniSeq. Run before that encoder, this would write the flags of an earlier encode.
        std::uint8_t flags = 0;
        if (txFormatGaps.rBeforeC) flags |= R_FIRST_FLAG;
        if (txFormatGaps.cBeforeR) flags |= C_FIRST_FLAG;
        if (txFormatGaps.statusPresent) flags |= S_FLAG;
        if (txFormatGaps.lidNotZero) flags |= LID_FLAG;
        item->OrData(ANI_FLAGS_BYTE, flags);
    }
    // The mark is set whether or not the sequence is "BEEP".
    item->OrData(BEEP_MARK_BYTE, BEEP_MARK);
    return EndAt(item, PARAMETERS_SIZE);
}

void DecodeAniSeqBeep(RADIO_ITEM* item, FI_ITEM*, int) {
    // A clear bit leaves aniSeq alone, so a text already in the field is kept.
    if (Generation2() && (ItemByte(*item, BEEP_FLAGS_BYTE) & ANI_BEEP) != 0)
        aniSeq->SetValue(BEEP_TEXT, 0);
    DecodeDone(item);
}

std::int16_t EncodeAutoAckSeqBeep(FI_ITEM*, RADIO_ITEM* item, int) {
    if (!Generation2()) return EndAt(item, PARAMETERS_SIZE);
    std::uint8_t flags = 0;
    // The B and LID flags go out for a "BEEP" too; only the S and order flags are held back then.
    if (HasBurst(autoAckFormat->GetValue(0), 'B')) flags |= B_FLAG;
    if (txFormatGaps.lidNotZero) flags |= LID_FLAG;
    if (IsText(autoAckSeq, BEEP_TEXT)) {
        item->OrData(BEEP_FLAGS_BYTE, AUTO_ACK_BEEP);
    } else {
        if (HasBurst(autoAckFormat->GetValue(0), 'S')) flags |= S_FLAG;
        // The A burst stands where R does in the Tx format: A before C gives R_FIRST_FLAG, C
        // before A gives C_FIRST_FLAG, a format without C gives 0, and C without A gives both
        // flags.
        flags |= OrderFlags(autoAckFormat->GetValue(0), 'A');
    }
    item->OrData(AUTO_ACK_FLAGS_BYTE, flags);
    return EndAt(item, PARAMETERS_SIZE);
}

void DecodeAutoAckSeqBeep(RADIO_ITEM* item, FI_ITEM*, int) {
    if (Generation2() && (ItemByte(*item, BEEP_FLAGS_BYTE) & AUTO_ACK_BEEP) != 0)
        autoAckSeq->SetValue(BEEP_TEXT, 0);
    DecodeDone(item);
}

// ---- Fixed bytes --------------------------------------------------------------------------------
std::int16_t EncodeTonePeriodGen2(FI_ITEM*, RADIO_ITEM* item, int) {
    // Generation 1 ends the item at size 0, with none of the three bytes put in.
    if (!Generation2()) return EndAt(item, 0);
    for (int i = 0; i < TONE_PERIODS_SIZE; ++i) item->OrData(i, TONE_PERIOD_BYTES[i]);
    return EndAt(item, TONE_PERIODS_SIZE);
}

std::int16_t EncodeTonePeriodGen1(FI_ITEM*, RADIO_ITEM* item, int) {
    // ORed in because some constants share a byte with a setting: in generation 1, 0x80 in byte 26
    // lies above the five LIT bits, and 0x40 in byte 29 beside the grpFmt bit 0x20. A constant
    // overlapping such bits would be decoded as part of the setting.
    for (const FIXED_BITS& fixed : FIXED_PARAMETER_BITS) item->OrData(fixed.byte, fixed.bits);
    if (radioGeneration == GENERATION_1)
        for (const FIXED_BITS& fixed : GENERATION_1_PARAMETER_BITS)
            item->OrData(fixed.byte, fixed.bits);
    return EndAt(item, PARAMETERS_SIZE);
}

#include "tools/k6570/k6570_selcall_codecs.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_string.h"
#include "tools/k6570/k6570_codec_support.h"
#include "tools/k6570/k6570_field_table.h"
#include "tools/k6570/k6570_generation.h"
#include "tools/k6570/k6570_selcall_formats.h"

FORMAT_BURST_ENTRY formatBurstTable[FORMAT_BURST_COUNT];
TX_FORMAT_GAPS txFormatGaps;

namespace {

constexpr int FORMAT_ITEM = 54;
constexpr int FORMAT_ITEM_SIZE = 16;
constexpr int PARAMETERS_SIZE = 32;
constexpr int TONE_PERIODS_SIZE = 3;

// A burst byte of item 54: the burst occurs, and the length of its first run.
constexpr std::uint8_t BURST_PRESENT = 0x10;
constexpr std::uint8_t BURST_LENGTH_MASK = 0x0F;
// Byte 4 (the Rx R burst): R before C; byte 8 (the auto-acknowledge B burst): C before A.
constexpr std::uint8_t ORDER_BIT = 0x20;
constexpr std::uint8_t AUTO_ACK_ORDER_MASK = 0x60;
constexpr int NIBBLE = 4;

// Item 9 bytes of the Tx format's structure and the BEEP flags.
constexpr int TX_FLAGS_BYTE = 11;
constexpr int AUTO_ACK_FLAGS_BYTE = 12;
constexpr int ANI_FLAGS_BYTE = 13;
constexpr int GAP_AFTER_B_BYTE = 14;
constexpr int GAP_AFTER_FIRST_BYTE = 15;
constexpr int GAP_BEFORE_S_BYTE = 16;
constexpr int STATUS_MARKER_BYTE = 17;
constexpr int BEEP_MARK_BYTE = 18;
constexpr int BEEP_FLAGS_BYTE = 20;
constexpr std::uint8_t LID_FLAG = 0x80;
constexpr std::uint8_t B_FLAG = 0x40;
constexpr std::uint8_t S_FLAG = 0x20;
constexpr std::uint8_t C_FIRST_FLAG = 0x10;
constexpr std::uint8_t R_FIRST_FLAG = 0x08;
constexpr std::uint8_t ORDER_FLAGS = C_FIRST_FLAG | R_FIRST_FLAG;
constexpr std::uint8_t BEEP_MARK = 0x10;
constexpr std::uint8_t AUTO_ACK_BEEP = 0x01;
constexpr std::uint8_t ANI_BEEP = 0x02;
constexpr int STATUS_MARKER = 2;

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
    FI_ENUM** choice;
    FI_INTEGER** number;
    SELCALL_PLACE generation2;
    SELCALL_PLACE generation1;
    std::int32_t unit;
    std::int32_t valueWithoutPlace;
    bool optionsItem;  // item 8, else item 9
};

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
    return radioGeneration == GENERATION_1 ? value.generation1 : value.generation2;
}

std::int16_t EndSelcallValue(const SELCALL_VALUE& value, RADIO_ITEM* item) {
    return EndAt(item, value.optionsItem ? SelcallOptionsSize() : PARAMETERS_SIZE);
}

std::int16_t EncodeValue(SELCALL_VALUE_ROW row, RADIO_ITEM* item) {
    const SELCALL_VALUE& value = SELCALL_VALUES[row];
    const SELCALL_PLACE& place = PlaceOf(value);
    if (place.byte < 0) return EndSelcallValue(value, item);
    const std::int32_t stored =
        value.choice != nullptr ? (*value.choice)->GetValue(0) : (*value.number)->GetStoredValue(0);
    const auto units = static_cast<std::uint32_t>(stored / value.unit);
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

// ---- Bursts -------------------------------------------------------------------------------------
void ClearBurstTable() {
    for (FORMAT_BURST_ENTRY& entry : formatBurstTable) entry = FORMAT_BURST_ENTRY{};
}

char LengthDigit(int length) {
    return static_cast<char>('0' + length);
}

// A burst the format has: its byte gets the present bit and the length, the table its entry.
void EncodeFormatBurst(FI_STRING* format, RADIO_ITEM* item, FORMAT_BURST burst, char letter,
                       int byte) {
    const int length = std::min(CountFormatLetter(format, letter), LONGEST_BURST);
    if (length == 0) return;
    item->OrData(byte, static_cast<std::uint8_t>(BURST_PRESENT | length));
    formatBurstTable[burst] = {letter, LengthDigit(length)};
}

// A length outside 1 to 8 is no burst: no grammar lets one through, and a longer run would not
// fit the texts the sequences are built from.
void DecodeFormatBurst(const RADIO_ITEM& item, FORMAT_BURST burst, char letter, int byte) {
    const int value = ItemByte(item, byte);
    const int length = value & BURST_LENGTH_MASK;
    if ((value & BURST_PRESENT) == 0 || length < 1 || length > LONGEST_BURST) return;
    formatBurstTable[burst] = {letter, LengthDigit(length)};
}

// Appends the burst's letter as often as its length, then the gap; never past `most`.
void AppendFormatBurst(std::string& text, FORMAT_BURST burst, int gap, std::size_t most) {
    const FORMAT_BURST_ENTRY& entry = formatBurstTable[burst];
    const int length = BurstLength(burst);
    for (int i = 0; i < length && text.size() < most; ++i) text += entry.letter;
    for (int i = 0; i < gap && text.size() < most; ++i) text += GAP;
}

int LowNibble(int byte) {
    return byte & BURST_LENGTH_MASK;
}

int HighNibble(int byte) {
    return (byte >> NIBBLE) & BURST_LENGTH_MASK;
}

std::uint8_t Nibbles(int high, int low) {
    return static_cast<std::uint8_t>(((high & BURST_LENGTH_MASK) << NIBBLE) |
                                     (low & BURST_LENGTH_MASK));
}

bool Has(FI_STRING* format, char letter) {
    return CountFormatLetter(format, letter) != 0;
}

// Of two letters the format has both of, the one whose first run comes first.
char FirstOf(FI_STRING* format, char one, char other) {
    return ComesBefore(format, one, other) ? one : other;
}

// The gap before a status burst that follows two bursts (`one` and `other`, in either order), or
// the first burst alone.
int GapBeforeStatus(FI_STRING* format, char one, char other) {
    if (!Has(format, one) || !Has(format, 'S')) return 0;
    if (!Has(format, other)) return FormatGapAfter(format, one);
    const char second = FirstOf(format, one, other) == one ? other : one;
    return FormatGapAfter(format, second);
}

// The gap after the first of two bursts, when the format has both.
int GapAfterFirst(FI_STRING* format, char one, char other) {
    if (!Has(format, one) || !Has(format, other)) return 0;
    return FormatGapAfter(format, FirstOf(format, one, other));
}

bool LidNotZero() {
    return LID->GetStoredValue(0) != 0;
}

// The order flags of the R and C bursts (or A and C): 0x08 with `identity` first, 0x10 with C
// first, both for a C without the identity burst.
std::uint8_t OrderFlags(FI_STRING* format, char identity) {
    const bool hasIdentity = Has(format, identity);
    if (!Has(format, 'C')) return 0;
    if (!hasIdentity) return ORDER_FLAGS;
    return ComesBefore(format, identity, 'C') ? R_FIRST_FLAG : C_FIRST_FLAG;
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

int BurstLength(FORMAT_BURST burst) {
    const char digit = formatBurstTable[burst].digit;
    return digit >= '1' && digit <= '0' + LONGEST_BURST ? digit - '0' : 0;
}

bool ForgetStaleBursts(const RADIO_ITEM& item) {
    const auto* items = dynamic_cast<const ITEM_LIST*>(item.List());
    if (items != nullptr && items->FindItem(FORMAT_ITEM) != nullptr) return true;
    ClearBurstTable();
    return false;
}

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

// ---- Formats ------------------------------------------------------------------------------------
std::int16_t EncodeTxFormat(FI_ITEM*, RADIO_ITEM* item, int) {
    ClearBurstTable();
    if (!Generation2()) return EndAt(item, 0);
    EncodeFormatBurst(txFormat, item, TX_B, 'B', 0);
    EncodeFormatBurst(txFormat, item, TX_R, 'R', 1);
    EncodeFormatBurst(txFormat, item, TX_C, 'C', 2);
    EncodeFormatBurst(txFormat, item, TX_S, 'S', 3);
    return EndAt(item, FORMAT_ITEM_SIZE);
}

void DecodeTxFormat(RADIO_ITEM* item, FI_ITEM*, int) {
    if (Generation2()) {
        ClearBurstTable();
        DecodeFormatBurst(*item, TX_B, 'B', 0);
        DecodeFormatBurst(*item, TX_R, 'R', 1);
        DecodeFormatBurst(*item, TX_C, 'C', 2);
        DecodeFormatBurst(*item, TX_S, 'S', 3);
    }
    DecodeDone(item);
}

std::int16_t EncodeSelcallSetup(FI_ITEM*, RADIO_ITEM* item, int) {
    if (!Generation2()) return EndAt(item, PARAMETERS_SIZE);
    TX_FORMAT_GAPS gaps;
    gaps.lidNotZero = LidNotZero();
    gaps.statusPresent = Has(txFormat, 'S');
    const std::uint8_t order = OrderFlags(txFormat, 'R');
    gaps.rBeforeC = (order & R_FIRST_FLAG) != 0;
    gaps.cBeforeR = (order & C_FIRST_FLAG) != 0;
    gaps.afterB = FormatGapAfter(txFormat, 'B');
    gaps.afterFirst = GapAfterFirst(txFormat, 'R', 'C');
    gaps.beforeS = GapBeforeStatus(txFormat, 'R', 'C');
    gaps.statusMarker = gaps.statusPresent ? STATUS_MARKER : 0;
    std::uint8_t flags = order;
    if (gaps.lidNotZero) flags |= LID_FLAG;
    if (Has(txFormat, 'B')) flags |= B_FLAG;
    if (gaps.statusPresent) flags |= S_FLAG;
    item->OrData(TX_FLAGS_BYTE, flags);
    item->OrData(GAP_AFTER_B_BYTE, static_cast<std::uint8_t>(gaps.afterB));
    item->OrData(GAP_AFTER_FIRST_BYTE, static_cast<std::uint8_t>(gaps.afterFirst));
    item->OrData(GAP_BEFORE_S_BYTE, static_cast<std::uint8_t>(gaps.beforeS));
    item->OrData(STATUS_MARKER_BYTE, static_cast<std::uint8_t>(gaps.statusMarker));
    txFormatGaps = gaps;
    return EndAt(item, PARAMETERS_SIZE);
}

void DecodeSelcallSetup(RADIO_ITEM* item, FI_ITEM*, int) {
    // Without item 54 there are no bursts to rebuild the format from: it stays as it is.
    if (!Generation2() || !ForgetStaleBursts(*item)) {
        DecodeDone(item);
        return;
    }
    const auto most = static_cast<std::size_t>(txFormat->MaxLength());
    const int afterB = ItemByte(*item, GAP_AFTER_B_BYTE);
    const int afterFirst = ItemByte(*item, GAP_AFTER_FIRST_BYTE);
    const int beforeS = ItemByte(*item, GAP_BEFORE_S_BYTE);
    std::string text;
    switch (ItemByte(*item, TX_FLAGS_BYTE) & ORDER_FLAGS) {
        case 0:
            AppendFormatBurst(text, TX_B, afterB, most);
            AppendFormatBurst(text, TX_R, beforeS, most);
            AppendFormatBurst(text, TX_S, 0, most);
            break;
        case R_FIRST_FLAG:
            AppendFormatBurst(text, TX_B, afterB, most);
            AppendFormatBurst(text, TX_R, afterFirst, most);
            AppendFormatBurst(text, TX_C, beforeS, most);
            AppendFormatBurst(text, TX_S, 0, most);
            break;
        case C_FIRST_FLAG:
            AppendFormatBurst(text, TX_B, afterB, most);
            AppendFormatBurst(text, TX_C, afterFirst, most);
            AppendFormatBurst(text, TX_R, beforeS, most);
            AppendFormatBurst(text, TX_S, 0, most);
            break;
        default:  // a C without R: no format has one
            break;
    }
    StoreText(txFormat, text);
    DecodeDone(item);
}

std::int16_t EncodeRxFormat(FI_ITEM*, RADIO_ITEM* item, int) {
    if (!Generation2()) return EndAt(item, 0);
    EncodeFormatBurst(rxFormat, item, RX_R, 'R', 4);
    EncodeFormatBurst(rxFormat, item, RX_C, 'C', 5);
    EncodeFormatBurst(rxFormat, item, RX_S, 'S', 6);
    if (Has(rxFormat, 'R') && Has(rxFormat, 'C') && ComesBefore(rxFormat, 'R', 'C'))
        item->OrData(4, ORDER_BIT);
    const int low = GapAfterFirst(rxFormat, 'R', 'C');
    const int high = GapBeforeStatus(rxFormat, 'R', 'C');
    item->OrData(7, Nibbles(high, low));
    return EndAt(item, FORMAT_ITEM_SIZE);
}

void DecodeRxFormat(RADIO_ITEM* item, FI_ITEM*, int) {
    if (Generation2()) {
        DecodeFormatBurst(*item, RX_R, 'R', 4);
        DecodeFormatBurst(*item, RX_C, 'C', 5);
        DecodeFormatBurst(*item, RX_S, 'S', 6);
        const auto most = static_cast<std::size_t>(rxFormat->MaxLength());
        const int gaps = ItemByte(*item, 7);
        std::string text;
        if ((ItemByte(*item, 4) & ORDER_BIT) != 0) {
            AppendFormatBurst(text, RX_R, LowNibble(gaps), most);
            AppendFormatBurst(text, RX_C, HighNibble(gaps), most);
        } else {
            AppendFormatBurst(text, RX_C, LowNibble(gaps), most);
            AppendFormatBurst(text, RX_R, HighNibble(gaps), most);
        }
        AppendFormatBurst(text, RX_S, 0, most);
        StoreText(rxFormat, text);
    }
    DecodeDone(item);
}

std::int16_t EncodeAutoAckFormat(FI_ITEM*, RADIO_ITEM* item, int) {
    if (!Generation2()) return EndAt(item, 0);
    EncodeFormatBurst(autoAckFormat, item, ACK_B, 'B', 8);
    EncodeFormatBurst(autoAckFormat, item, ACK_A, 'A', 9);
    EncodeFormatBurst(autoAckFormat, item, ACK_C, 'C', 10);
    EncodeFormatBurst(autoAckFormat, item, ACK_S, 'S', 11);
    if (Has(autoAckFormat, 'A') && Has(autoAckFormat, 'C') && ComesBefore(autoAckFormat, 'C', 'A'))
        item->OrData(8, ORDER_BIT);
    const int afterB = FormatGapAfter(autoAckFormat, 'B');
    const int afterFirst = GapAfterFirst(autoAckFormat, 'A', 'C');
    item->OrData(12, Nibbles(afterFirst, afterB));
    item->OrData(13, Nibbles(0, GapBeforeStatus(autoAckFormat, 'A', 'C')));
    return EndAt(item, FORMAT_ITEM_SIZE);
}

void DecodeAutoAckFormat(RADIO_ITEM* item, FI_ITEM*, int) {
    if (Generation2()) {
        DecodeFormatBurst(*item, ACK_B, 'B', 8);
        DecodeFormatBurst(*item, ACK_A, 'A', 9);
        DecodeFormatBurst(*item, ACK_C, 'C', 10);
        DecodeFormatBurst(*item, ACK_S, 'S', 11);
        const auto most = static_cast<std::size_t>(autoAckFormat->MaxLength());
        const int gaps = ItemByte(*item, 12);
        const int beforeS = LowNibble(ItemByte(*item, 13));
        std::string text;
        switch (ItemByte(*item, 8) & AUTO_ACK_ORDER_MASK) {
            case 0:
                AppendFormatBurst(text, ACK_B, LowNibble(gaps), most);
                AppendFormatBurst(text, ACK_A, HighNibble(gaps), most);
                AppendFormatBurst(text, ACK_C, beforeS, most);
                AppendFormatBurst(text, ACK_S, 0, most);
                break;
            case ORDER_BIT:
                AppendFormatBurst(text, ACK_B, LowNibble(gaps), most);
                AppendFormatBurst(text, ACK_C, HighNibble(gaps), most);
                AppendFormatBurst(text, ACK_A, beforeS, most);
                AppendFormatBurst(text, ACK_S, 0, most);
                break;
            default:  // bit 6: no format sets it
                break;
        }
        StoreText(autoAckFormat, text);
    }
    DecodeDone(item);
}

// ---- BEEP flags ---------------------------------------------------------------------------------
std::int16_t EncodeAniSeqBeep(FI_ITEM*, RADIO_ITEM* item, int) {
    if (!Generation2()) return EndAt(item, PARAMETERS_SIZE);
    if (IsText(aniSeq, BEEP_TEXT)) {
        item->OrData(BEEP_FLAGS_BYTE, ANI_BEEP);
    } else {
        std::uint8_t flags = 0;
        if (txFormatGaps.rBeforeC) flags |= R_FIRST_FLAG;
        if (txFormatGaps.cBeforeR) flags |= C_FIRST_FLAG;
        if (txFormatGaps.statusPresent) flags |= S_FLAG;
        if (txFormatGaps.lidNotZero) flags |= LID_FLAG;
        item->OrData(ANI_FLAGS_BYTE, flags);
    }
    item->OrData(BEEP_MARK_BYTE, BEEP_MARK);
    return EndAt(item, PARAMETERS_SIZE);
}

void DecodeAniSeqBeep(RADIO_ITEM* item, FI_ITEM*, int) {
    if (Generation2() && (ItemByte(*item, BEEP_FLAGS_BYTE) & ANI_BEEP) != 0)
        aniSeq->SetValue(BEEP_TEXT, 0);
    DecodeDone(item);
}

std::int16_t EncodeAutoAckSeqBeep(FI_ITEM*, RADIO_ITEM* item, int) {
    if (!Generation2()) return EndAt(item, PARAMETERS_SIZE);
    std::uint8_t flags = 0;
    if (Has(autoAckFormat, 'B')) flags |= B_FLAG;
    if (txFormatGaps.lidNotZero) flags |= LID_FLAG;
    if (IsText(autoAckSeq, BEEP_TEXT)) {
        item->OrData(BEEP_FLAGS_BYTE, AUTO_ACK_BEEP);
    } else {
        if (Has(autoAckFormat, 'S')) flags |= S_FLAG;
        flags |= OrderFlags(autoAckFormat, 'A');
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
    if (!Generation2()) return EndAt(item, 0);
    for (int i = 0; i < TONE_PERIODS_SIZE; ++i) item->OrData(i, TONE_PERIOD_BYTES[i]);
    return EndAt(item, TONE_PERIODS_SIZE);
}

std::int16_t EncodeTonePeriodGen1(FI_ITEM*, RADIO_ITEM* item, int) {
    for (const FIXED_BITS& fixed : FIXED_PARAMETER_BITS) item->OrData(fixed.byte, fixed.bits);
    if (radioGeneration == GENERATION_1)
        for (const FIXED_BITS& fixed : GENERATION_1_PARAMETER_BITS)
            item->OrData(fixed.byte, fixed.bits);
    return EndAt(item, PARAMETERS_SIZE);
}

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

// ---- Format codes -------------------------------------------------------------------------------
void ClearBurstTable() {
    for (FORMAT_BURST_ENTRY& entry : formatBurstTable) entry = FORMAT_BURST_ENTRY{};
}

char LengthDigit(int length) {
    return static_cast<char>('0' + length);
}

enum FORMAT_KIND { TX_KIND, RX_KIND, ACK_KIND };
// The four bursts a format may have, and the gaps its bytes keep.
enum FORMAT_SLOT : std::int8_t { REPEATER_SLOT, IDENTITY_SLOT, COMMON_SLOT, STATUS_SLOT };
enum FORMAT_GAP : std::int8_t { AFTER_REPEATER, AFTER_FIRST, BEFORE_STATUS };
constexpr int SLOT_COUNT = 4;
constexpr int GAP_COUNT = 3;
constexpr std::int8_t NOTHING = -1;

struct FORMAT_LETTERS {
    char letters[SLOT_COUNT];  // 0 where the format has no such burst
    FORMAT_BURST bursts[SLOT_COUNT];
    int mostGap;  // what its bytes hold of a gap: a byte, or a nibble
};

constexpr FORMAT_LETTERS FORMAT_KINDS[] = {
    /* TX_KIND  */ {{'B', 'R', 'C', 'S'}, {TX_B, TX_R, TX_C, TX_S}, 0xFF},
    /* RX_KIND  */ {{0, 'R', 'C', 'S'}, {FORMAT_BURST_COUNT, RX_R, RX_C, RX_S}, 0x0F},
    /* ACK_KIND */ {{'B', 'A', 'C', 'S'}, {ACK_B, ACK_A, ACK_C, ACK_S}, 0x0F},
};

// What a format's bytes say of it: the lengths of its bursts (0 for none), their order in the
// kind's own bits, and its gaps.
struct FORMAT_CODE {
    FORMAT_KIND kind;
    int lengths[SLOT_COUNT] = {};
    std::uint8_t order = 0;
    int gaps[GAP_COUNT] = {};
};

// How a kind's text is rebuilt for an order: its bursts in turn, each followed by a gap. An order
// without a row (a Tx C burst without R, the auto-acknowledge bit 6) rebuilds no text.
struct FORMAT_PLACEMENT {
    FORMAT_KIND kind;
    std::uint8_t order;
    std::int8_t slots[SLOT_COUNT];
    std::int8_t gapAfter[SLOT_COUNT];
};

// clang-format off
constexpr FORMAT_PLACEMENT FORMAT_PLACEMENTS[] = {
    {TX_KIND, 0, {REPEATER_SLOT, IDENTITY_SLOT, STATUS_SLOT, NOTHING}, {AFTER_REPEATER, BEFORE_STATUS, NOTHING, NOTHING}},
    {TX_KIND, R_FIRST_FLAG, {REPEATER_SLOT, IDENTITY_SLOT, COMMON_SLOT, STATUS_SLOT}, {AFTER_REPEATER, AFTER_FIRST, BEFORE_STATUS, NOTHING}},
    {TX_KIND, C_FIRST_FLAG, {REPEATER_SLOT, COMMON_SLOT, IDENTITY_SLOT, STATUS_SLOT}, {AFTER_REPEATER, AFTER_FIRST, BEFORE_STATUS, NOTHING}},
    {RX_KIND, ORDER_BIT, {IDENTITY_SLOT, COMMON_SLOT, STATUS_SLOT, NOTHING}, {AFTER_FIRST, BEFORE_STATUS, NOTHING, NOTHING}},
    {RX_KIND, 0, {COMMON_SLOT, IDENTITY_SLOT, STATUS_SLOT, NOTHING}, {AFTER_FIRST, BEFORE_STATUS, NOTHING, NOTHING}},
    {ACK_KIND, 0, {REPEATER_SLOT, IDENTITY_SLOT, COMMON_SLOT, STATUS_SLOT}, {AFTER_REPEATER, AFTER_FIRST, BEFORE_STATUS, NOTHING}},
    {ACK_KIND, ORDER_BIT, {REPEATER_SLOT, COMMON_SLOT, IDENTITY_SLOT, STATUS_SLOT}, {AFTER_REPEATER, AFTER_FIRST, BEFORE_STATUS, NOTHING}},
};
// clang-format on

bool Has(const char* text, char letter) {
    return letter != 0 && CountFormatLetter(text, letter) != 0;
}

bool Has(FI_STRING* format, char letter) {
    return Has(format->GetValue(0), letter);
}

// The gap before a status burst that follows two bursts (`one` and `other`, in either order), or
// the first burst alone.
int GapBeforeStatus(const char* text, char one, char other) {
    if (!Has(text, one) || !Has(text, 'S')) return 0;
    if (!Has(text, other)) return FormatGapAfter(text, one);
    return FormatGapAfter(text, ComesBefore(text, one, other) ? other : one);
}

// The gap after the first of two bursts, when the format has both.
int GapAfterFirst(const char* text, char one, char other) {
    if (!Has(text, one) || !Has(text, other)) return 0;
    return FormatGapAfter(text, ComesBefore(text, one, other) ? one : other);
}

// The order bits of the identity and C bursts in the Tx style: 0x08 with the identity burst
// first, 0x10 with C first, both for a C without the identity burst.
std::uint8_t OrderFlags(const char* text, char identity) {
    if (!Has(text, 'C')) return 0;
    if (!Has(text, identity)) return ORDER_FLAGS;
    return ComesBefore(text, identity, 'C') ? R_FIRST_FLAG : C_FIRST_FLAG;
}

// What the encoders write of a format text: exactly what they put in its bytes.
FORMAT_CODE MeasureFormat(FORMAT_KIND kind, const char* text) {
    const FORMAT_LETTERS& letters = FORMAT_KINDS[kind];
    FORMAT_CODE code{kind};
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        if (letters.letters[slot] != 0)
            code.lengths[slot] =
                std::min(CountFormatLetter(text, letters.letters[slot]), LONGEST_BURST);
    const char identity = letters.letters[IDENTITY_SLOT];
    const bool both = Has(text, identity) && Has(text, 'C');
    if (kind == TX_KIND) code.order = OrderFlags(text, identity);
    if (kind == RX_KIND && both && ComesBefore(text, identity, 'C')) code.order = ORDER_BIT;
    if (kind == ACK_KIND && both && ComesBefore(text, 'C', identity)) code.order = ORDER_BIT;
    if (letters.letters[REPEATER_SLOT] != 0)
        code.gaps[AFTER_REPEATER] = FormatGapAfter(text, 'B') & letters.mostGap;
    code.gaps[AFTER_FIRST] = GapAfterFirst(text, identity, 'C') & letters.mostGap;
    code.gaps[BEFORE_STATUS] = GapBeforeStatus(text, identity, 'C') & letters.mostGap;
    return code;
}

void AppendRun(std::string& text, char letter, int count, std::size_t most) {
    for (int i = 0; i < count && text.size() < most; ++i) text += letter;
}

// The text of a code, by the placement of its order, never past `most`.
std::string RebuildFormat(const FORMAT_CODE& code, std::size_t most) {
    const FORMAT_LETTERS& letters = FORMAT_KINDS[code.kind];
    std::string text;
    for (const FORMAT_PLACEMENT& placement : FORMAT_PLACEMENTS) {
        if (placement.kind != code.kind || placement.order != code.order) continue;
        for (int i = 0; i < SLOT_COUNT && placement.slots[i] != NOTHING; ++i) {
            const int slot = placement.slots[i];
            AppendRun(text, letters.letters[slot], code.lengths[slot], most);
            if (placement.gapAfter[i] != NOTHING)
                AppendRun(text, GAP, code.gaps[placement.gapAfter[i]], most);
        }
    }
    return text;
}

// The rebuilt text, settled to one the encoders write back as these bytes: bytes no encoder
// writes (a gap after a missing burst, a C without R, a text cut at its field's length) would
// otherwise read as one text and save as another. A text an encoder wrote is settled already.
std::string SettledFormat(const FORMAT_CODE& code, std::size_t most) {
    constexpr int MOST_ROUNDS = 8;
    std::string text = RebuildFormat(code, most);
    for (int round = 0; round < MOST_ROUNDS; ++round) {
        const std::string again = RebuildFormat(MeasureFormat(code.kind, text.c_str()), most);
        if (again == text) break;
        text = again;
    }
    return text;
}

// The table entries of a kind, from the lengths of a code.
void SetBursts(const FORMAT_CODE& code) {
    const FORMAT_LETTERS& letters = FORMAT_KINDS[code.kind];
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        const FORMAT_BURST burst = letters.bursts[slot];
        if (burst == FORMAT_BURST_COUNT) continue;
        formatBurstTable[burst] =
            code.lengths[slot] == 0
                ? FORMAT_BURST_ENTRY{}
                : FORMAT_BURST_ENTRY{letters.letters[slot], LengthDigit(code.lengths[slot])};
    }
}

// Writes a code's bursts at `firstByte` on (one byte per slot the kind has), each 0x10 | its
// length, and enters them in the table.
void EncodeBursts(const FORMAT_CODE& code, RADIO_ITEM* item, int firstByte) {
    const FORMAT_LETTERS& letters = FORMAT_KINDS[code.kind];
    int byte = firstByte;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (letters.letters[slot] == 0) continue;
        if (code.lengths[slot] != 0)
            item->OrData(byte, static_cast<std::uint8_t>(BURST_PRESENT | code.lengths[slot]));
        ++byte;
    }
    SetBursts(code);
}

// Reads the bursts at `firstByte` on. A length outside 1 to 8 is no burst: no grammar lets one
// through, and a longer run would not fit the texts the sequences are built from.
void DecodeBursts(FORMAT_CODE& code, const RADIO_ITEM& item, int firstByte) {
    const FORMAT_LETTERS& letters = FORMAT_KINDS[code.kind];
    int byte = firstByte;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (letters.letters[slot] == 0) continue;
        const int value = ItemByte(item, byte++);
        const int length = value & BURST_LENGTH_MASK;
        if ((value & BURST_PRESENT) != 0 && length >= 1 && length <= LONGEST_BURST)
            code.lengths[slot] = length;
    }
}

// The lengths the table holds for a kind.
void TableBursts(FORMAT_CODE& code) {
    const FORMAT_LETTERS& letters = FORMAT_KINDS[code.kind];
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        if (letters.bursts[slot] != FORMAT_BURST_COUNT)
            code.lengths[slot] = BurstLength(letters.bursts[slot]);
}

// Settles the code's text into the field and the table entries into what that text holds.
void StoreFormat(FI_STRING* format, const FORMAT_CODE& code) {
    const std::string text = SettledFormat(code, static_cast<std::size_t>(format->MaxLength()));
    StoreText(format, text);
    SetBursts(MeasureFormat(code.kind, format->GetValue(0)));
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

bool LidNotZero() {
    return LID->GetStoredValue(0) != 0;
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
    EncodeBursts(MeasureFormat(TX_KIND, txFormat->GetValue(0)), item, 0);
    return EndAt(item, FORMAT_ITEM_SIZE);
}

void DecodeTxFormat(RADIO_ITEM* item, FI_ITEM*, int) {
    if (Generation2()) {
        ClearBurstTable();
        FORMAT_CODE code{TX_KIND};
        DecodeBursts(code, *item, 0);
        SetBursts(code);
    }
    DecodeDone(item);
}

std::int16_t EncodeSelcallSetup(FI_ITEM*, RADIO_ITEM* item, int) {
    if (!Generation2()) return EndAt(item, PARAMETERS_SIZE);
    const char* text = txFormat->GetValue(0);
    const FORMAT_CODE code = MeasureFormat(TX_KIND, text);
    TX_FORMAT_GAPS gaps;
    gaps.lidNotZero = LidNotZero();
    gaps.statusPresent = Has(text, 'S');
    gaps.rBeforeC = (code.order & R_FIRST_FLAG) != 0;
    gaps.cBeforeR = (code.order & C_FIRST_FLAG) != 0;
    gaps.afterB = code.gaps[AFTER_REPEATER];
    gaps.afterFirst = code.gaps[AFTER_FIRST];
    gaps.beforeS = code.gaps[BEFORE_STATUS];
    gaps.statusMarker = gaps.statusPresent ? STATUS_MARKER : 0;
    std::uint8_t flags = code.order;
    if (gaps.lidNotZero) flags |= LID_FLAG;
    if (Has(text, 'B')) flags |= B_FLAG;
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
    if (Generation2() && ForgetStaleBursts(*item)) {
        FORMAT_CODE code{TX_KIND};
        TableBursts(code);
        code.order = static_cast<std::uint8_t>(ItemByte(*item, TX_FLAGS_BYTE) & ORDER_FLAGS);
        code.gaps[AFTER_REPEATER] = ItemByte(*item, GAP_AFTER_B_BYTE);
        code.gaps[AFTER_FIRST] = ItemByte(*item, GAP_AFTER_FIRST_BYTE);
        code.gaps[BEFORE_STATUS] = ItemByte(*item, GAP_BEFORE_S_BYTE);
        StoreFormat(txFormat, code);
    }
    DecodeDone(item);
}

std::int16_t EncodeRxFormat(FI_ITEM*, RADIO_ITEM* item, int) {
    if (!Generation2()) return EndAt(item, 0);
    const FORMAT_CODE code = MeasureFormat(RX_KIND, rxFormat->GetValue(0));
    EncodeBursts(code, item, 4);
    item->OrData(4, code.order);
    item->OrData(7, Nibbles(code.gaps[BEFORE_STATUS], code.gaps[AFTER_FIRST]));
    return EndAt(item, FORMAT_ITEM_SIZE);
}

void DecodeRxFormat(RADIO_ITEM* item, FI_ITEM*, int) {
    if (Generation2()) {
        FORMAT_CODE code{RX_KIND};
        DecodeBursts(code, *item, 4);
        code.order = static_cast<std::uint8_t>(ItemByte(*item, 4) & ORDER_BIT);
        code.gaps[AFTER_FIRST] = LowNibble(ItemByte(*item, 7));
        code.gaps[BEFORE_STATUS] = HighNibble(ItemByte(*item, 7));
        StoreFormat(rxFormat, code);
    }
    DecodeDone(item);
}

std::int16_t EncodeAutoAckFormat(FI_ITEM*, RADIO_ITEM* item, int) {
    if (!Generation2()) return EndAt(item, 0);
    const FORMAT_CODE code = MeasureFormat(ACK_KIND, autoAckFormat->GetValue(0));
    EncodeBursts(code, item, 8);
    item->OrData(8, code.order);
    item->OrData(12, Nibbles(code.gaps[AFTER_FIRST], code.gaps[AFTER_REPEATER]));
    item->OrData(13, Nibbles(0, code.gaps[BEFORE_STATUS]));
    return EndAt(item, FORMAT_ITEM_SIZE);
}

void DecodeAutoAckFormat(RADIO_ITEM* item, FI_ITEM*, int) {
    if (Generation2()) {
        FORMAT_CODE code{ACK_KIND};
        DecodeBursts(code, *item, 8);
        code.order = static_cast<std::uint8_t>(ItemByte(*item, 8) & AUTO_ACK_ORDER_MASK);
        code.gaps[AFTER_REPEATER] = LowNibble(ItemByte(*item, 12));
        code.gaps[AFTER_FIRST] = HighNibble(ItemByte(*item, 12));
        code.gaps[BEFORE_STATUS] = LowNibble(ItemByte(*item, 13));
        StoreFormat(autoAckFormat, code);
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

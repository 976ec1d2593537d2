#include "tools/k6570/k6570_selcall_format_codecs.h"

#include <algorithm>
#include <string>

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

// A burst byte of item 54: the burst occurs, and the length of its first run.
constexpr std::uint8_t BURST_PRESENT = 0x10;
constexpr std::uint8_t BURST_LENGTH_MASK = 0x0F;
// Byte 4 (the Rx R burst): R before C; byte 8 (the auto-acknowledge B burst): C before A.
constexpr std::uint8_t ORDER_BIT = 0x20;
constexpr std::uint8_t AUTO_ACK_ORDER_MASK = 0x60;
constexpr std::uint8_t ORDER_FLAGS = C_FIRST_FLAG | R_FIRST_FLAG;
constexpr int NIBBLE = 4;

// Item 9 bytes of the Tx format's structure.
constexpr int TX_FLAGS_BYTE = 11;
constexpr int GAP_AFTER_B_BYTE = 14;
constexpr int GAP_AFTER_FIRST_BYTE = 15;
constexpr int GAP_BEFORE_S_BYTE = 16;
constexpr int STATUS_MARKER_BYTE = 17;
constexpr int STATUS_MARKER = 2;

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

// What the encoders write of a format text: exactly what they put in its bytes.
FORMAT_CODE MeasureFormat(FORMAT_KIND kind, const char* text) {
    const FORMAT_LETTERS& letters = FORMAT_KINDS[kind];
    FORMAT_CODE code{kind};
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        if (letters.letters[slot] != 0)
            code.lengths[slot] =
                std::min(CountFormatLetter(text, letters.letters[slot]), LONGEST_BURST);
    const char identity = letters.letters[IDENTITY_SLOT];
    const bool both = HasBurst(text, identity) && HasBurst(text, 'C');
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

}  // namespace

std::uint8_t OrderFlags(const char* text, char identity) {
    if (!HasBurst(text, 'C')) return 0;
    if (!HasBurst(text, identity)) return ORDER_FLAGS;
    return ComesBefore(text, identity, 'C') ? R_FIRST_FLAG : C_FIRST_FLAG;
}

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
    gaps.statusPresent = HasBurst(text, 'S');
    gaps.rBeforeC = (code.order & R_FIRST_FLAG) != 0;
    gaps.cBeforeR = (code.order & C_FIRST_FLAG) != 0;
    gaps.afterB = code.gaps[AFTER_REPEATER];
    gaps.afterFirst = code.gaps[AFTER_FIRST];
    gaps.beforeS = code.gaps[BEFORE_STATUS];
    gaps.statusMarker = gaps.statusPresent ? STATUS_MARKER : 0;
    std::uint8_t flags = code.order;
    if (gaps.lidNotZero) flags |= LID_FLAG;
    if (HasBurst(text, 'B')) flags |= B_FLAG;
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

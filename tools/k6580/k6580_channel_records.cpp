/*
 * Packs the rows of both channel tables into 17-byte records and unpacks them again, with one set
 * of byte places and masks for both directions. Encoding ORs each setting into its own bits, so
 * the item must start out zero. Hidden channels and talk-around are options of the whole radio,
 * but travel in the records; RECORD_FLAGS carries them in and, on decoding, collects them from the
 * records. Received frequencies are shifted by the IF offset of the band, so `radioType` must
 * already hold the right type in either direction.
 */
#include "tools/k6580/k6580_channel_records.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/items/radio_item.h"
#include "tools/k6580/k6580_band_table.h"
#include "tools/k6580/k6580_channels.h"
#include "tools/k6580/k6580_id_registry.h"
#include "tools/k6580/k6580_tone_tables.h"

namespace {

// ---- Places in a record -------------------------------------------------------------------------
constexpr int ID_BYTE = 0;
constexpr int NAME_BYTE = 1;  // 8 characters, blank-padded
constexpr int NAME_LENGTH = 8;
// The names are 7-bit texts, so the top bits of their bytes carry flags.
constexpr int HIDDEN_BYTE = 1;
// EncodeRecord marks the page-2 rows here, and PageOneRecords finds the border between the pages
// by it.
constexpr int PAGE_TWO_BYTE = 2;
constexpr int TALK_AROUND_BYTE = 6;
constexpr int SQUELCH_BYTE = 7;
constexpr int TX_STEPS_BYTE = 9;   // and 10: bits 15-0, high byte first
constexpr int RX_STEPS_BYTE = 11;  // and 12
// From the top: bit 16 and raster of the transmit steps, the same pair for receive, two bits of
// bandwidth, two bits of power.
constexpr int SETTINGS_BYTE = 13;
constexpr int TX_SIGNALLING_BYTE = 14;
constexpr int RX_SIGNALLING_BYTE = 15;
constexpr int CODES_BYTE = 16;  // transmit code number (bits 3-0), repeater number (bits 7-4)

constexpr std::uint8_t FLAG_BIT = 0x80;
// Settings byte.
constexpr std::uint8_t TX_STEP_BIT_16 = 0x80;
constexpr std::uint8_t TX_FINE_RASTER = 0x40;
constexpr std::uint8_t RX_STEP_BIT_16 = 0x20;
constexpr std::uint8_t RX_FINE_RASTER = 0x10;
constexpr int BANDWIDTH_SHIFT = 2;
constexpr int BANDWIDTH_MASK = 0x03;
constexpr int POWER_MASK = 0x03;
// Signalling bytes: bit 7 of the transmit byte marks DCS.
constexpr int SIGNALLING_MASK = 0x7F;
// The transmit byte with the DCS bit and a code of all ones: DCS applies to the record, but
// nothing is transmitted.
constexpr int NO_SIGNALLING = 0xFF;

constexpr std::int32_t FINE_RASTER = 6250;
constexpr std::int32_t COARSE_RASTER = 5000;

// Decodes as "N"; RepeaterNumber gives it for a text that does not begin with a digit.
constexpr int NO_REPEATER = 0;

struct LETTER_CODE {
    char letter;
    int code;
};
// Encoding: by letter. A letter not listed is sent as code 0, so as "W" here and as "O" for the
// power.
constexpr LETTER_CODE BANDWIDTH_CODES[] = {{'W', 0}, {'M', 2}, {'N', 3}};
constexpr LETTER_CODE POWER_CODES[] = {{'H', 2}, {'L', 1}, {'O', 0}};
// Decoding: by code; code 1 is no bandwidth.
constexpr const char* BANDWIDTH_TEXTS[] = {"W", nullptr, "M", "N"};
// Codes 2 and 3 both read as "H", but encoding sends 2, so a record read with 3 is written back
// with 2.
constexpr const char* POWER_TEXTS[] = {"O", "L", "H", "H"};

// What every record carries alike.
struct RECORD_FLAGS {
    bool hidden = false;      // hidden channels in use: scan group members are marked
    bool talkAround = false;  // repeater talk-around
};

// A frequency as the radio holds it: steps of a raster.
struct RASTER_STEPS {
    std::uint32_t steps;
    bool fine;  // 6.25 kHz, else 5 kHz
};

// One record in the item: its bytes from its base.
class CHANNEL_RECORD {
  public:
    CHANNEL_RECORD(RADIO_ITEM& item, int base) : item_(item), base_(base) {}
    // Keeps the low byte only, so callers may pass a whole step count. Bits are added and not
    // cleared: writing a place twice merges the two values.
    void Or(int place, unsigned bits) {
        item_.OrData(base_ + place, static_cast<std::uint8_t>(bits & 0xFF));
    }
    // Only for records that lie within the item.
    int Byte(int place) const { return item_.GetBuffer()[base_ + place]; }
    bool Flag(int place, unsigned bit) const { return (Byte(place) & bit) != 0; }

  private:
    RADIO_ITEM& item_;
    int base_;
};

const K6580_CHANNEL_PAGE& PageOne() {
    return k6580ChannelPages[0];
}
const K6580_CHANNEL_PAGE& PageTwo() {
    return k6580ChannelPages[1];
}

// ---- Encoding -----------------------------------------------------------------------------------
int LetterCode(const LETTER_CODE (&codes)[3], const char* text) {
    for (const LETTER_CODE& code : codes)
        if (text[0] == code.letter) return code.code;
    return 0;
}

// The fine raster is tried first, so a frequency on both rasters goes out in 6.25 kHz steps.
// 450000000 Hz gives 72000 fine steps; 450005000 Hz is no multiple of 6250 and gives 90001 coarse
// steps.
RASTER_STEPS TransmitSteps(std::int32_t frequency) {
    const bool fine = frequency % FINE_RASTER == 0;
    return {static_cast<std::uint32_t>(frequency / (fine ? FINE_RASTER : COARSE_RASTER)), fine};
}

// The radio counts received frequencies from its IF; no frequency stays 0.
RASTER_STEPS ReceiveSteps(std::int32_t frequency) {
    if (frequency == 0) return {0, true};
    const bool fine = frequency % FINE_RASTER == 0;
    // Summed in 64 bits so that a large stored value cannot overflow. The offsets of the band
    // table are multiples of both rasters, so the raster found for the frequency also divides the
    // shifted value. With radio type 81, 450 MHz becomes 405 MHz, or 64800 fine steps.
    const std::int64_t shifted = std::int64_t{frequency} + BandIfOffset();
    return {static_cast<std::uint32_t>(shifted / (fine ? FINE_RASTER : COARSE_RASTER)), fine};
}

// A code the text does not give (a text no rule let through) is sent as no tone.
int SignallingCode(int code) {
    return code < 0 ? CTCSS_NO_TONE : code;
}

// Bit 7 of this byte tells the kind of both codes, because the receive byte uses its own bit 7 for
// the birdie. A DCS receive code therefore sets the bit here even when the transmit text is empty.
int TransmitSignalling(const char* transmit, const char* receive) {
    if (transmit[0] == 'D') return FLAG_BIT | SignallingCode(DcsCodeOfText(SkipToDigits(transmit)));
    const int code = SignallingCode(CtcssCodeOfText(SkipToDigits(transmit)));
    return receive[0] == 'D' ? (code | FLAG_BIT) : code;
}

// Gives the code without its kind, which a reader takes from the transmit byte.
int ReceiveSignalling(const char* receive) {
    const char* digits = SkipToDigits(receive);
    return SignallingCode(receive[0] == 'D' ? DcsCodeOfText(digits) : CtcssCodeOfText(digits));
}

int RepeaterNumber(const char* text) {
    return text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : NO_REPEATER;
}

// Each character is masked to 7 bits so that it cannot set a flag in the top bit. A shorter name
// is filled with blanks: "AB" is sent as the two letters and six blanks.
void EncodeName(CHANNEL_RECORD& record, const char* name) {
    int k = 0;
    for (; k < NAME_LENGTH && name[k] != '\0'; ++k)
        record.Or(NAME_BYTE + k, static_cast<unsigned char>(name[k]) & SIGNALLING_MASK);
    for (; k < NAME_LENGTH; ++k) record.Or(NAME_BYTE + k, ' ');
}

// A step count can need 17 bits, and the 17th goes into the settings byte. 450 MHz is 72000 steps,
// 0x11940: the step bytes get 0x19 and 0x40, and TX_STEP_BIT_16 is set.
void EncodeFrequencies(CHANNEL_RECORD& record, std::int32_t transmit, std::int32_t receive) {
    const RASTER_STEPS tx = TransmitSteps(transmit);
    const RASTER_STEPS rx = ReceiveSteps(receive);
    record.Or(TX_STEPS_BYTE, tx.steps >> 8);
    record.Or(TX_STEPS_BYTE + 1, tx.steps);
    record.Or(RX_STEPS_BYTE, rx.steps >> 8);
    record.Or(RX_STEPS_BYTE + 1, rx.steps);
    unsigned settings = 0;
    if ((tx.steps & 0x10000) != 0) settings |= TX_STEP_BIT_16;
    if ((rx.steps & 0x10000) != 0) settings |= RX_STEP_BIT_16;
    if (tx.fine) settings |= TX_FINE_RASTER;
    if (rx.fine) settings |= RX_FINE_RASTER;
    record.Or(SETTINGS_BYTE, settings);
}

// Writes one row. The steps use separate bits, so their order is free, but a new setting needs
// bits that no other step touches. The settings byte is filled in three parts: bandwidth,
// frequencies and power.
void EncodeRecord(const K6580_CHANNEL_PAGE& page, int row, CHANNEL_RECORD& record,
                  const RECORD_FLAGS& flags) {
    const char* id = (*page.chanId)->GetValue(row);
    const char* receive = (*page.ctcssDcsRx)->GetValue(row);
    const char* transmit = (*page.ctcssDcsTx)->GetValue(row);
    if ((*page.squelchSetting)->GetValue(row)[0] == 'T') record.Or(SQUELCH_BYTE, FLAG_BIT);
    record.Or(SETTINGS_BYTE,
              static_cast<unsigned>(LetterCode(BANDWIDTH_CODES, (*page.bandWidth)->GetValue(row)))
                  << BANDWIDTH_SHIFT);
    record.Or(ID_BYTE, static_cast<unsigned>(ParseChannelId(id)));
    EncodeName(record, (*page.chanName)->GetValue(row));
    // The membership answers come from the flags EncodeChannels builds before the first record.
    if (flags.hidden && IsGroupMember(id) != 0) record.Or(HIDDEN_BYTE, FLAG_BIT);
    if (flags.talkAround) record.Or(TALK_AROUND_BYTE, FLAG_BIT);
    if (page.pageTwoRecords) record.Or(PAGE_TWO_BYTE, FLAG_BIT);
    EncodeFrequencies(record, (*page.txFreq)->GetScaledValue(row),
                      (*page.rxFreq)->GetScaledValue(row));
    record.Or(SETTINGS_BYTE,
              static_cast<unsigned>(LetterCode(POWER_CODES, (*page.txPower)->GetValue(row))));
    record.Or(TX_SIGNALLING_BYTE, static_cast<unsigned>(TransmitSignalling(transmit, receive)));
    unsigned rx = static_cast<unsigned>(ReceiveSignalling(receive));
    // Bit 7 is free for this mark because the transmit byte tells CTCSS from DCS.
    if ((*page.birdie)->GetValue(row) == 1) rx |= FLAG_BIT;
    record.Or(RX_SIGNALLING_BYTE, rx);
    const auto code = static_cast<unsigned>((*page.txCodeNum)->GetScaledValue(row));
    const auto repeater = static_cast<unsigned>(RepeaterNumber((*page.repNum)->GetValue(row)));
    // Transmit code 5 with repeater 3 gives 0x35. The code is masked so that it cannot spill into
    // the repeater bits.
    record.Or(CODES_BYTE, (code & 0x0F) | (repeater << 4));
}

// ---- Decoding -----------------------------------------------------------------------------------
// Texts from a radio or a file are cut to their column.
void SetText(FI_STRING* column, const char* text, int row) {
    const std::size_t length =
        std::min(std::strlen(text), static_cast<std::size_t>(column->MaxLength()));
    const std::string cut(text, length);
    column->SetValue(cut.c_str(), row);
}

// The transmit byte's DCS bit decides how both codes are read. Texts not filled in stay empty,
// which is how the columns store no signalling.
void DecodeSignalling(const K6580_CHANNEL_PAGE& page, int row, const CHANNEL_RECORD& record) {
    const int transmit = record.Byte(TX_SIGNALLING_BYTE);
    const int receive = record.Byte(RX_SIGNALLING_BYTE) & SIGNALLING_MASK;
    std::string tx;
    std::string rx;
    if ((transmit & FLAG_BIT) != 0) {
        if (transmit != NO_SIGNALLING) tx = DcsStoredText(transmit & SIGNALLING_MASK);
        // The receive code has no DCS bit of its own, so its "none" is the plain no-tone code
        // rather than NO_SIGNALLING.
        if (receive != CTCSS_NO_TONE) rx = DcsStoredText(receive);
    } else {
        tx = CtcssStoredText(transmit & SIGNALLING_MASK);
        rx = CtcssStoredText(receive);
    }
    SetText(*page.ctcssDcsTx, tx.c_str(), row);
    SetText(*page.ctcssDcsRx, rx.c_str(), row);
}

// Joins the high byte, the low byte and bit 16, then multiplies by the raster. The largest count,
// 131071 fine steps, is 819193750 Hz and fits 32 bits.
std::int32_t DecodeSteps(const CHANNEL_RECORD& record, int place, std::uint8_t bit16,
                         std::uint8_t fine) {
    std::int32_t steps = (record.Byte(place) << 8) | record.Byte(place + 1);
    if (record.Flag(SETTINGS_BYTE, bit16)) steps |= 0x10000;
    return steps * (record.Flag(SETTINGS_BYTE, fine) ? FINE_RASTER : COARSE_RASTER);
}

void DecodeFrequencies(const K6580_CHANNEL_PAGE& page, int row, const CHANNEL_RECORD& record) {
    (*page.txFreq)
        ->SetStoredValue(DecodeSteps(record, TX_STEPS_BYTE, TX_STEP_BIT_16, TX_FINE_RASTER), row);
    std::int32_t receive = DecodeSteps(record, RX_STEPS_BYTE, RX_STEP_BIT_16, RX_FINE_RASTER);
    // Undoes the shift of ReceiveSteps: with an offset of -45 MHz, 405 MHz becomes 450 MHz again.
    // Zero means no frequency and was sent unshifted.
    if (receive != 0) receive -= BandIfOffset();
    (*page.rxFreq)->SetStoredValue(receive, row);
}

void DecodeName(const K6580_CHANNEL_PAGE& page, int row, const CHANNEL_RECORD& record) {
    char name[NAME_LENGTH + 1] = {};
    // The mask drops the hidden, page-2, talk-around and squelch flags that share these bytes.
    // Padding blanks are not stripped here.
    for (int k = 0; k < NAME_LENGTH; ++k)
        name[k] = static_cast<char>(record.Byte(NAME_BYTE + k) & SIGNALLING_MASK);
    SetText(*page.chanName, name, row);
}

void DecodeCodes(const K6580_CHANNEL_PAGE& page, int row, const CHANNEL_RECORD& record) {
    // 0x35 gives transmit code 5 and repeater "3".
    const int codes = record.Byte(CODES_BYTE);
    (*page.txCodeNum)->SetStoredValue(codes & 0x0F, row);
    const int repeater = codes >> 4;
    char text[12] = "N";
    if (repeater != NO_REPEATER) std::snprintf(text, sizeof text, "%d", repeater);
    SetText(*page.repNum, text, row);
}

// Fills one row from its record. `seen` is only ever set here, not cleared, so one record with a
// flag is enough to turn the option on for the radio.
void DecodeRecord(const K6580_CHANNEL_PAGE& page, int row, const CHANNEL_RECORD& record,
                  RECORD_FLAGS& seen) {
    SetText(*page.squelchSetting, record.Flag(SQUELCH_BYTE, FLAG_BIT) ? "T" : "C", row);
    const char* bandwidth =
        BANDWIDTH_TEXTS[(record.Byte(SETTINGS_BYTE) >> BANDWIDTH_SHIFT) & BANDWIDTH_MASK];
    // Code 1 is none the radio knows: the row takes the column's default, not a stale value.
    if (bandwidth != nullptr) {
        SetText(*page.bandWidth, bandwidth, row);
    } else {
        (*page.bandWidth)->SetDefault(row);
    }
    // Room for the largest byte, "255", and its NUL.
    char id[4] = {};
    std::snprintf(id, sizeof id, "%d", record.Byte(ID_BYTE));
    SetText(*page.chanId, id, row);
    DecodeName(page, row, record);
    if (record.Flag(HIDDEN_BYTE, FLAG_BIT)) seen.hidden = true;
    if (record.Flag(TALK_AROUND_BYTE, FLAG_BIT)) seen.talkAround = true;
    DecodeFrequencies(page, row, record);
    SetText(*page.txPower, POWER_TEXTS[record.Byte(SETTINGS_BYTE) & POWER_MASK], row);
    DecodeSignalling(page, row, record);
    (*page.birdie)->SetValue(record.Flag(RX_SIGNALLING_BYTE, FLAG_BIT) ? 1 : 0, row);
    DecodeCodes(page, row, record);
}

// The page-1 records run up to the first that carries the page-2 bit.
int PageOneRecords(RADIO_ITEM& item, int records) {
    const int most = std::min(records, chan1->MaximumRows());
    int count = 0;
    // The count is tested before the record is read, since Flag may only touch records within the
    // item.
    while (count < most &&
           !CHANNEL_RECORD(item, CHANNEL_RECORD_SIZE * count).Flag(PAGE_TWO_BYTE, FLAG_BIT))
        ++count;
    return count;
}

// Answers the rows filled, which can be fewer than asked for when the page's table is full.
int DecodePage(const K6580_CHANNEL_PAGE& page, RADIO_ITEM& item, int firstRecord, int count,
               RECORD_FLAGS& seen) {
    count = std::min(count, (*page.array)->MaximumRows());
    for (int row = 0; row < count; ++row) {
        CHANNEL_RECORD record(item, CHANNEL_RECORD_SIZE * (firstRecord + row));
        DecodeRecord(page, row, record, seen);
    }
    return count;
}

// Looks at rows in use only; 0 when there are none.
int HighestId(FI_ROW_ARRAY* array, FI_STRING* ids) {
    int highest = 0;
    for (int row = 0; row < array->RowsInUse(); ++row)
        highest = std::max(highest, ParseChannelId(ids->GetValue(row)));
    return highest;
}

}  // namespace

std::int16_t EncodeChannels(FI_ITEM*, RADIO_ITEM* item, int) {
    // Must run before any record is encoded, since EncodeRecord asks IsGroupMember for each row
    // when hidden channels are on.
    BuildGroupMemberFlags();
    RECORD_FLAGS flags;
    flags.hidden = hidChan->GetValue(0) == 1;
    flags.talkAround = std::strcmp(repTalkAround->GetEnumString(0), "Enabled") == 0;
    // Counts on across both pages, so page 2 follows page 1 without a gap. Three rows and two rows
    // make five records and leave the cursor at 85.
    int records = 0;
    for (const K6580_CHANNEL_PAGE& page : k6580ChannelPages) {
        for (int row = 0; row < (*page.array)->RowsInUse(); ++row) {
            CHANNEL_RECORD record(*item, CHANNEL_RECORD_SIZE * records++);
            EncodeRecord(page, row, record, flags);
        }
    }
    item->cursor = static_cast<std::uint16_t>(CHANNEL_RECORD_SIZE * records);
    return 0;
}

void DecodeChannels(RADIO_ITEM* item, FI_ITEM*, int) {
    // Starts the once-only report of unknown tones anew for each decode.
    ResetUnknownToneReport();
    // A remainder shorter than a record is ignored: 40 bytes give 2 records.
    const int records = item->GetSize() / CHANNEL_RECORD_SIZE;
    RECORD_FLAGS seen;
    const int first = DecodePage(PageOne(), *item, 0, PageOneRecords(*item, records), seen);
    // Takes up where page 1 stopped. What follows goes to page 2 as far as its table has rows.
    const int second = DecodePage(PageTwo(), *item, first, records - first, seen);
    // The rows in use follow the records, also where there are fewer than before; page 1 keeps
    // its one row.
    chan1->SetRowsInUse(std::max(first, static_cast<int>(chan1->minShown)));
    chan2->SetRowsInUse(second);
    // Read back from the table instead of taken from `first`, so that it also counts the row page
    // 1 keeps when there are no records.
    numChan1->SetStoredValue(chan1->RowsInUse(), 0);
    numChan2->SetStoredValue(second, 0);
    hidChan->SetValue(seen.hidden ? 1 : 0, 0);
    repTalkAround->SetValue(seen.talkAround ? 1 : 0, 0);
    // The whole item counts as read, including a remainder too short for a record.
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

std::int16_t EncodeIdDigits(FI_ITEM*, RADIO_ITEM* item, int) {
    // Channels of both pages and groups share one range of IDs, so all three tables count.
    const int highest = std::max(
        {HighestId(chan1, chan1_chanId), HighestId(chan2, chan2_chanId), HighestId(grp, grp_id)});
    // A highest ID of 99 gives 2 and 100 gives 3; with no rows the highest is 0, which gives 1.
    const int digits = highest <= 9 ? 1 : (highest <= 99 ? 2 : 3);
    item->OrData(item->cursor, static_cast<std::uint8_t>(digits));
    item->cursor = static_cast<std::uint16_t>(ItemValueSize(*item));
    return 0;
}

/*
 * Turns the SELCALL setup and feature fields into radio item bytes and back. Numbers, texts and
 * choices go to item 14, which is not written while SELCALL is not fitted; the status count goes
 * to item 1 and the on/off flags to item 5. Decoders test that the item is long enough before they
 * take a byte from it. Their order matters: the formats and sequences must be in place before the
 * dialling length and status count, whose limits come from them. DecodeCUSD resets the
 * configuration of a radio without SELCALL, and decoders that come after it ask ResetStands first.
 */
#include "tools/k6580/k6580_selcall_setup_codecs.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "framework/fields/fi_cells.h"
#include "framework/items/radio_item.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_profile.h"
#include "tools/k6580/k6580_selcall_codecs.h"
#include "tools/k6580/k6580_selcall_identity.h"
#include "tools/k6580/k6580_selcall_setup.h"

namespace {

constexpr const char* NONE_TEXT = "NONE";
constexpr const char* ENABLED_TEXT = "Enabled";
constexpr const char* DISABLED_TEXT = "Disabled";

// ---- Places -------------------------------------------------------------------------------------
constexpr int DIAL_LEN_PLACE = 121;
constexpr int TONE_SET_PLACE = 122;
constexpr int TONE_PERIOD_PLACE = 123;
constexpr int LID_PLACE = 124;
constexpr int LIT_PLACE = 125;
constexpr int INT_ALERT_PLACE = 126;
// Takes two bytes, 129 and 130, high byte first.
constexpr int AUTO_ACK_DELAY_PLACE = 129;
constexpr int ACTIVATE_STUN_PLACE = 131;
constexpr int DEACTIVATE_STUN_PLACE = 132;
constexpr int QUIET_STATUS_PLACE = 133;
constexpr int DIVERSION_STATUS_PLACE = 134;
constexpr int DIVERSION_CHANNEL_PLACE = 135;
constexpr int ANI_SUP_TIME_PLACE = 136;
// An index into item 1, unlike the places above, which are all in item 14.
constexpr int STATUS_COUNT_BYTE = 5;

// The lead-in delay is stored in steps of 20: 500 becomes 25 and reads back as 500. A delay
// between two steps is rounded down, so 510 also reads back as 500.
constexpr std::int32_t LID_STEP = 20;
// The acknowledge delay is stored as ten times the field's value, which is why it needs two bytes.
constexpr std::int32_t DELAY_FACTOR = 10;
// Lies outside the tone values 0 to 15 that "0" to "F" are stored as.
constexpr int NO_LEAD_IN_TONE = 31;
// Letters of the lead-in byte: "A" at 10.
constexpr int LEAD_IN_LETTER_BASE = 'A' - 10;
// One past the highest status, 99, so "NONE" cannot be mistaken for a status.
constexpr int NO_QUIET_OR_DIVERSION_STATUS = 100;
// The channel has its own mark for "NONE", so 0 must not be read as an ID here.
constexpr int NO_DIVERSION_CHANNEL = 0;
// Radios before this database version have no received call stacking.
constexpr int CALL_STACKING_DATABASE_VERSION = 102;

// ---- Options item bits --------------------------------------------------------------------------
struct OPTION_BIT {
    // Counted from 0 within item 5, so the item must hold byte + 1 bytes for the bit to be there.
    int byte;
    std::uint8_t bit;
};

// Several options share bytes 1, 4 and 5; each bit here is distinct within its byte, and a new one
// must be too.
constexpr OPTION_BIT DIAL_LEN_BIT = {1, 0x04};
constexpr OPTION_BIT STATUS_COUNT_BIT = {1, 0x02};
constexpr OPTION_BIT TRAILING_ANI_BIT = {2, 0x02};
constexpr OPTION_BIT AUTO_CALL_IDENT_BIT = {4, 0x01};
constexpr OPTION_BIT THIRD_TONE_RESET_BIT = {4, 0x02};
constexpr OPTION_BIT ANI_DECODING_BIT = {4, 0x04};
constexpr OPTION_BIT QUIET_STATUS_BIT = {4, 0x10};
constexpr OPTION_BIT CUSD_BIT = {4, 0x20};
constexpr OPTION_BIT ACTIVATE_STUN_BIT = {5, 0x02};
constexpr OPTION_BIT CALL_STACKING_BIT = {5, 0x10};

bool IsText(const char* text, const char* expected) {
    return std::strcmp(text, expected) == 0;
}

bool IsNone(FI_STRING* field) {
    return IsText(field->GetValue(0), NONE_TEXT);
}

bool IsEnabled(FI_ENUM* field) {
    return IsText(field->GetEnumString(0), ENABLED_TEXT);
}

// These three casts are unchecked: a field of another type than the caller claims is undefined
// behaviour, so the codec entry of a field must match its type.
FI_STRING* AsString(FI_ITEM* field) {
    return static_cast<FI_STRING*>(field);
}

FI_INTEGER* AsInteger(FI_ITEM* field) {
    return static_cast<FI_INTEGER*>(field);
}

FI_ENUM* AsEnum(FI_ITEM* field) {
    return static_cast<FI_ENUM*>(field);
}

// Only sets the bit. A false condition writes nothing and relies on the bit being clear already,
// which also leaves the other options in that byte untouched.
std::int16_t EncodeBitWhen(RADIO_ITEM* item, OPTION_BIT place, bool condition) {
    if (condition) item->OrData(place.byte, place.bit);
    EndAtValueSize(item);
    return 0;
}

// Tells a bit that is absent from one that is clear. Decoders test this first, since absence
// should keep a default while a clear bit means off.
bool HoldsBit(RADIO_ITEM* item, OPTION_BIT place) {
    return ItemHolds(*item, place.byte + 1);
}

bool BitIsSet(RADIO_ITEM* item, OPTION_BIT place) {
    return (ItemByte(*item, place.byte) & place.bit) != 0;
}

// A two-valued option stored as its bit (1 "Enabled", 0 "Disabled"); without its byte the option
// keeps the default the decoding gave it.
void DecodeOptionBit(RADIO_ITEM* item, FI_ITEM* field, OPTION_BIT place) {
    if (HoldsBit(item, place)) AsEnum(field)->SetValue(BitIsSet(item, place) ? 1 : 0, 0);
    EndAtValueSize(item);
}

// One byte of item 14: nothing at all while SELCALL is not fitted.
std::int16_t EncodeSelcallByte(RADIO_ITEM* item, int place, int value) {
    // The item is opened for the given place first; when that is refused, the byte is dropped and
    // the result is still 0, so a radio without SELCALL is not an error.
    if (OpenSelcallItem(item, place)) {
        item->OrData(place, static_cast<std::uint8_t>(value & 0xFF));
        EndAtValueSize(item);
    }
    return 0;
}

// The byte of a place, or NO_BYTE when the item is too short to hold it.
constexpr int NO_BYTE = -1;

int ReadSelcallByte(RADIO_ITEM* item, int place) {
    const int byte = ItemHolds(*item, place + 1) ? item->GetData(place) : NO_BYTE;
    EndAtValueSize(item);
    return byte;
}

// The entries after DecodeCUSD would undo its reset with what a radio without SELCALL may still
// hold in item 14 or in its call stacking bit; their fields keep the reset's values instead.
bool ResetStands(RADIO_ITEM* item) {
    // With SELCALL fitted there was no reset, and the decoder goes on as usual.
    if (IsSelcallFitted()) return false;
    // Done here because the caller returns at once and does not reach its own call.
    EndAtValueSize(item);
    return true;
}

// Numbers start the decoding from 0: one the item does not hold takes its default again.
void DecodeNumber(RADIO_ITEM* item, FI_ITEM* field, int place, std::int32_t factor) {
    const int byte = ReadSelcallByte(item, place);
    if (byte == NO_BYTE) {
        AsInteger(field)->SetDefault(0);
    } else {
        // The factor undoes the division of the encoder: the lead-in byte 25 times 20 gives 500,
        // while fields stored as they are pass 1.
        AsInteger(field)->SetStoredValue(byte * factor, 0);
    }
}

void DecodeText(FI_ITEM* field, const std::string& text) {
    AsString(field)->SetValue(text.c_str(), 0);
}

// A status of the quiet or diversion kind, or the diversion channel: `none` stands for "NONE".
std::int16_t EncodeStatusOr(FI_ITEM* field, RADIO_ITEM* item, int place, int none) {
    // The caller picks `none`, and the decoder of the same place must be given the same value, or
    // "NONE" would come back as a status or channel.
    FI_STRING* text = AsString(field);
    return EncodeSelcallByte(item, place, IsNone(text) ? none : StatusByte(text->GetValue(0)));
}

void DecodeStatusOr(RADIO_ITEM* item, FI_ITEM* field, int place, int none) {
    if (ResetStands(item)) return;
    const int byte = ReadSelcallByte(item, place);
    // Without its byte the field keeps the text it already had.
    if (byte == NO_BYTE) return;
    DecodeText(field, byte == none ? NONE_TEXT : StatusText(byte));
}

// Digits map to 0 to 9 and letters follow on: "A" is 65 - 55 = 10 and "F" is 15. An empty text is
// stored like "N", as no lead-in tone. The letter must be upper case, which CheckLIT sees to.
int LeadInByte(const char* text) {
    const char tone = text[0];
    if (tone == '\0' || tone == 'N') return NO_LEAD_IN_TONE;
    if (tone >= '0' && tone <= '9') return tone - '0';
    return tone - LEAD_IN_LETTER_BASE;
}

// Bytes the radio does not use read as "?", which the lead-in rule refuses, so the damage shows
// instead of passing as a tone.
std::string LeadInText(int byte) {
    if (byte == NO_LEAD_IN_TONE) return "N";
    if (byte <= 9) return std::string(1, static_cast<char>('0' + byte));
    const int letter = byte + LEAD_IN_LETTER_BASE;
    // The highest printable character, "~", is reached at byte 71; from 72 on the sum would leave
    // printable ASCII and "?" is used instead.
    return std::string(1, letter <= '~' ? static_cast<char>(letter) : '?');
}

// ---- The configuration of a radio without SELCALL -----------------------------------------------
constexpr const char* SELCALL_PAGES[] = {"SELCALL Identity", "SELCALL Setup", "SELCALL Features",
                                         "Status Display"};
// Five tones and one status digit. The sequences below are built to fit it: "00000-0" has five
// tones, the "-" and one status, and "00000" has the five R tones alone.
constexpr const char* DEFAULT_FORMAT = "RRRRR--S";

struct TEXT_VALUE {
    // Addresses of the field pointers, so the tables can be constants and the fields are looked up
    // when the reset runs.
    FI_STRING** field;
    const char* text;
};
struct CHOICE_VALUE {
    FI_ENUM** field;
    std::int16_t value;
};
struct NUMBER_VALUE {
    FI_INTEGER** field;
    std::int32_t value;
};

// No call here holds a "V" and the ANI and acknowledge sequences are "NONE", so no variable status
// is left, which agrees with the status count of 0 below. A new default text must keep to this.
constexpr TEXT_VALUE TEXTS_WITHOUT_SELCALL[] = {
    {&txFormat, DEFAULT_FORMAT},
    {&rxFormat, DEFAULT_FORMAT},
    {&txCall1, "00000-0"},
    {&txCall2, "00000-0"},
    {&txCall3, "00000-0"},
    {&txCall4, "00000-0"},
    {&txCall5, "00000-0"},
    {&rxDecode, "00000"},
    {&aniSeq, NONE_TEXT},
    {&autoAckSeq, NONE_TEXT},
    {&monSeq, NONE_TEXT},
    {&callIdentSeq, NONE_TEXT},
    {&lIT, "N"},
    {&diversionChannel, NONE_TEXT},
    {&diversionStatus, NONE_TEXT},
    {&quietStatus, NONE_TEXT},
    {&activateStunStatus, NONE_TEXT},
    {&deactivateStunStatus, NONE_TEXT},
};
// Stored values: toneSet "CCIR", tonePeriod "20", grpFmt "Sigtec", rxCallQ "Disabled".
constexpr CHOICE_VALUE CHOICES_WITHOUT_SELCALL[] = {
    {&toneSet, 4},       {&tonePeriod, 1},  {&grpFmt, 0},  {&toneBlank, 1}, {&leadingAni, 0},
    {&randomAni, 0},     {&trailingAni, 0}, {&grpDial, 0}, {&deferCall, 0}, {&thirdToneReset, 0},
    {&autoCallIdent, 0}, {&aniDecoding, 0}, {&cUSD, 0},    {&rxCallQ, 1},
};
// A dialling length of 3 stays within the five R tones of the default format, and the lead-in
// delay of 500 is the one DefaultLID gives.
constexpr NUMBER_VALUE NUMBERS_WITHOUT_SELCALL[] = {
    {&lID, 500}, {&dialLen, 3}, {&aniSupTime, 30}, {&intAlert, 30}, {&maxStatusDigit, 0},
};

// Covers every cell, so no channel row keeps a code number or repeater from before; greying then
// keeps the columns from being edited.
void ResetChannelSignalling(FI_INTEGER* codeNumbers, FI_STRING* repeaters) {
    for (int cell = 0; cell < codeNumbers->cellCount; ++cell) codeNumbers->SetStoredValue(1, cell);
    for (int cell = 0; cell < repeaters->cellCount; ++cell) repeaters->SetValue("N", cell);
    GreyField(codeNumbers);
    GreyField(repeaters);
}

// The repeater sequences and the acknowledge delay are kept as they are; but without item 14
// the delay was never read and holds 0, out of its bounds, so it takes its default again.
void KeepAcknowledgeDelay() {
    const std::int32_t delay = autoAckDelayTime->GetStoredValue(0);
    // Tested against the bounds rather than against 0, so a delay that was read and is in range
    // survives the reset.
    if (delay < autoAckDelayTime->GetLowerBound() || delay > autoAckDelayTime->GetUpperBound())
        autoAckDelayTime->SetDefault(0);
}

// Values are stored without running rules or refreshing views.
void ResetSelcallConfiguration() {
    // The pages are disabled before their fields change. Page names are matched by text, so they
    // must stay the same as the names used elsewhere.
    for (const char* page : SELCALL_PAGES) EnablePage(cUSD, 0, page);
    ResetChannelSignalling(chan1_txCodeNum, chan1_repNum);
    ResetChannelSignalling(chan2_txCodeNum, chan2_repNum);
    for (const TEXT_VALUE& reset : TEXTS_WITHOUT_SELCALL) (*reset.field)->SetValue(reset.text, 0);
    for (const CHOICE_VALUE& reset : CHOICES_WITHOUT_SELCALL)
        (*reset.field)->SetValue(reset.value, 0);
    for (const NUMBER_VALUE& reset : NUMBERS_WITHOUT_SELCALL)
        (*reset.field)->SetStoredValue(reset.value, 0);
    KeepAcknowledgeDelay();
    // Must follow the number table: it sizes the rows to maxStatusDigit, which is 0 only from
    // there on, and so drops the rows and disables the Status Display.
    UpdateStatusDisplayRows();
}

}  // namespace

// ---- Item 14 ------------------------------------------------------------------------------------
std::int16_t EncodeDialLen(FI_ITEM*, RADIO_ITEM* item, int) {
    // Stores how many R tones are not dialled: with "RRRRR" and a length of 3 the byte is 5 - 3 =
    // 2.
    return EncodeSelcallByte(item, DIAL_LEN_PLACE, MaxDialLen() - dialLen->GetStoredValue(0));
}

void DecodeDialLen(RADIO_ITEM* item, FI_ITEM*, int) {
    // txFormat must be decoded before this, because the byte means nothing without its count of R
    // tones. With five of them, byte 2 gives back 5 - 2 = 3.
    const std::int32_t tones = MaxDialLen();
    const int byte = ReadSelcallByte(item, DIAL_LEN_PLACE);
    if (byte == NO_BYTE) dialLen->SetDefault(0);
    const std::int32_t length = byte == NO_BYTE ? dialLen->GetStoredValue(0) : tones - byte;
    // A byte larger than the tone count would give a negative length: 5 - 9 = -4 becomes 0. The
    // cap also covers a default longer than a short format allows.
    dialLen->SetStoredValue(std::clamp<std::int32_t>(length, 0, tones), 0);
}

std::int16_t EncodeToneSet(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeSelcallByte(item, TONE_SET_PLACE, toneSet->GetValue(0));
}

// Does not ask ResetStands, so it has to run before DecodeCUSD; later it would overwrite the
// reset's tone set.
void DecodeToneSet(RADIO_ITEM* item, FI_ITEM*, int) {
    const int byte = ReadSelcallByte(item, TONE_SET_PLACE);
    if (byte != NO_BYTE) toneSet->SetValue(static_cast<std::int16_t>(byte), 0);
}

std::int16_t EncodeTonePeriod(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeSelcallByte(item, TONE_PERIOD_PLACE, tonePeriod->GetValue(0));
}

void DecodeTonePeriod(RADIO_ITEM* item, FI_ITEM*, int) {
    const int byte = ReadSelcallByte(item, TONE_PERIOD_PLACE);
    if (byte != NO_BYTE) tonePeriod->SetValue(static_cast<std::int16_t>(byte), 0);
}

// The integer division drops what does not fill a step, and one byte reaches up to 255 * 20 =
// 5100.
std::int16_t EncodeLID(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeSelcallByte(item, LID_PLACE, lID->GetStoredValue(0) / LID_STEP);
}

// Like the other plain numbers, it has no ResetStands test and counts on DecodeCUSD coming later.
void DecodeLID(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeNumber(item, field, LID_PLACE, LID_STEP);
}

std::int16_t EncodeLIT(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeSelcallByte(item, LIT_PLACE, LeadInByte(lIT->GetValue(0)));
}

void DecodeLIT(RADIO_ITEM* item, FI_ITEM* field, int) {
    if (ResetStands(item)) return;
    const int byte = ReadSelcallByte(item, LIT_PLACE);
    // A missing byte leaves the tone as it was; unlike the numbers, texts are not put back to
    // their default here.
    if (byte != NO_BYTE) DecodeText(field, LeadInText(byte));
}

std::int16_t EncodeIntAlert(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeSelcallByte(item, INT_ALERT_PLACE, intAlert->GetStoredValue(0));
}

void DecodeIntAlert(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeNumber(item, field, INT_ALERT_PLACE, 1);
}

std::int16_t EncodeAniSupTime(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeSelcallByte(item, ANI_SUP_TIME_PLACE, aniSupTime->GetStoredValue(0));
}

void DecodeAniSupTime(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeNumber(item, field, ANI_SUP_TIME_PLACE, 1);
}

std::int16_t EncodeAutoAckDelayTime(FI_ITEM*, RADIO_ITEM* item, int) {
    if (OpenSelcallItem(item, AUTO_ACK_DELAY_PLACE)) {
        // A stored 30 becomes 300, which is 1 * 256 + 44, so the two bytes are 1 and 44.
        const std::int32_t delay = autoAckDelayTime->GetStoredValue(0) * DELAY_FACTOR;
        item->OrData(AUTO_ACK_DELAY_PLACE, static_cast<std::uint8_t>((delay >> 8) & 0xFF));
        item->OrData(AUTO_ACK_DELAY_PLACE + 1, static_cast<std::uint8_t>(delay & 0xFF));
        EndAtValueSize(item);
    }
    return 0;
}

void DecodeAutoAckDelayTime(RADIO_ITEM* item, FI_ITEM*, int) {
    // Both bytes must be there: half of the pair would give a wrong delay, so a cut item takes the
    // default instead.
    if (ItemHolds(*item, AUTO_ACK_DELAY_PLACE + 2)) {
        const int delay =
            item->GetData(AUTO_ACK_DELAY_PLACE) * 256 + item->GetData(AUTO_ACK_DELAY_PLACE + 1);
        autoAckDelayTime->SetStoredValue(delay / DELAY_FACTOR, 0);
    } else {
        autoAckDelayTime->SetDefault(0);
    }
    EndAtValueSize(item);
}

// The 0 written for "NONE" is only a filler; whether an activation status is set is told by its
// bit in item 5.
std::int16_t EncodeActivateStunStatus(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeStatusOr(field, item, ACTIVATE_STUN_PLACE, 0);
}

// Has no byte value for "NONE": whatever it reads becomes a status text, and
// DecodeActivateStunFlag has to correct it afterwards.
void DecodeActivateStunStatus(RADIO_ITEM* item, FI_ITEM* field, int) {
    if (ResetStands(item)) return;
    const int byte = ReadSelcallByte(item, ACTIVATE_STUN_PLACE);
    if (byte != NO_BYTE) DecodeText(field, StatusText(byte));
}

std::int16_t EncodeDeactivateStunStatus(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeStatusOr(field, item, DEACTIVATE_STUN_PLACE, 0);
}

void DecodeDeactivateStunStatus(RADIO_ITEM* item, FI_ITEM* field, int) {
    if (ResetStands(item)) return;
    const int byte = ReadSelcallByte(item, DEACTIVATE_STUN_PLACE);
    // Keeps the pairing that CheckDeactivateStunStatus demands: without an activation status the
    // byte is ignored. The activation byte and its flag must therefore both be decoded before
    // this.
    if (IsNone(activateStunStatus)) {
        DecodeText(field, NONE_TEXT);
    } else if (byte != NO_BYTE) {
        DecodeText(field, StatusText(byte));
    }
}

std::int16_t EncodeQuietStatus(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeStatusOr(field, item, QUIET_STATUS_PLACE, NO_QUIET_OR_DIVERSION_STATUS);
}

// The byte alone is enough, since 100 stands for "NONE"; the quiet status bit in item 5 is not
// consulted.
void DecodeQuietStatus(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeStatusOr(item, field, QUIET_STATUS_PLACE, NO_QUIET_OR_DIVERSION_STATUS);
}

std::int16_t EncodeDiversionStatus(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeStatusOr(field, item, DIVERSION_STATUS_PLACE, NO_QUIET_OR_DIVERSION_STATUS);
}

void DecodeDiversionStatus(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeStatusOr(item, field, DIVERSION_STATUS_PLACE, NO_QUIET_OR_DIVERSION_STATUS);
}

// A channel ID is turned into its byte by the same StatusByte as the statuses; only the mark for
// "NONE" differs.
std::int16_t EncodeDiversionChannel(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeStatusOr(field, item, DIVERSION_CHANNEL_PLACE, NO_DIVERSION_CHANNEL);
}

void DecodeDiversionChannel(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeStatusOr(item, field, DIVERSION_CHANNEL_PLACE, NO_DIVERSION_CHANNEL);
}

// ---- Item 1 -------------------------------------------------------------------------------------
std::int16_t EncodeMaxStatusDigit(FI_ITEM*, RADIO_ITEM* item, int) {
    // Counts the rows themselves, while EncodeMaxStatusDigitFlag looks at maxStatusDigit; the two
    // agree as long as the count and the rows are kept in line.
    item->OrData(STATUS_COUNT_BYTE, static_cast<std::uint8_t>(statDisp->RowsInUse()));
    EndAtValueSize(item);
    return 0;
}

void DecodeMaxStatusDigit(RADIO_ITEM* item, FI_ITEM*, int) {
    // A damaged byte must not become hundreds of rows the sequences cannot send; a counts item
    // too short to hold it has no statuses.
    const int byte = ItemHolds(*item, STATUS_COUNT_BYTE + 1) ? item->GetData(STATUS_COUNT_BYTE) : 0;
    // The call sequences and txFormat must be decoded first: without a variable status the limit
    // is 0 and the whole count would be lost. With one S, a byte of 200 becomes 16.
    const std::int32_t count = std::min<std::int32_t>(byte, MaxMaxStatusDigit());
    maxStatusDigit->SetStoredValue(count, 0);
    // Comes after the count is stored, because the rows are sized from it.
    UpdateStatusDisplayRows();
    EndAtValueSize(item);
}

// ---- Item 5 -------------------------------------------------------------------------------------
std::int16_t EncodeDialLenFlag(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeBitWhen(item, DIAL_LEN_BIT, dialLen->GetStoredValue(0) != 0);
}

std::int16_t EncodeMaxStatusDigitFlag(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeBitWhen(item, STATUS_COUNT_BIT, maxStatusDigit->GetStoredValue(0) != 0);
}

// Has to be the last of the three ANI options to be decoded, and to come after aniSeq. Earlier,
// options not yet read could pass for "Disabled" and wipe a sequence in use, or a later read of
// aniSeq would bring back what was cleared.
void DecodeTrailingAni(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeOptionBit(item, field, TRAILING_ANI_BIT);
    FI_ENUM* const options[] = {leadingAni, randomAni, trailingAni};
    // With no way of sending it left, a stored sequence has no use; LineUpAniOptions then finds
    // "NONE" and greys the options.
    if (std::all_of(std::begin(options), std::end(options), [](FI_ENUM* option) {
            return IsText(option->GetEnumString(0), DISABLED_TEXT);
        }))
        aniSeq->SetValue(NONE_TEXT, 0);
}

std::int16_t EncodeAutoCallIdent(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeBitWhen(item, AUTO_CALL_IDENT_BIT, IsEnabled(autoCallIdent));
}

void DecodeAutoCallIdent(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeOptionBit(item, field, AUTO_CALL_IDENT_BIT);
}

std::int16_t EncodeThirdToneReset(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeBitWhen(item, THIRD_TONE_RESET_BIT, IsEnabled(thirdToneReset));
}

void DecodeThirdToneReset(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeOptionBit(item, field, THIRD_TONE_RESET_BIT);
}

// Shares byte 4 with four other flags, so it depends on the encoders only adding bits.
std::int16_t EncodeAniDecoding(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeBitWhen(item, ANI_DECODING_BIT, IsEnabled(aniDecoding));
}

void DecodeAniDecoding(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeOptionBit(item, field, ANI_DECODING_BIT);
}

// Says the same as the byte in item 14, where 100 means "NONE"; both come from quietStatus, so
// they cannot disagree.
std::int16_t EncodeQuietStatusFlag(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeBitWhen(item, QUIET_STATUS_BIT, !IsNone(quietStatus));
}

std::int16_t EncodeCUSD(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeBitWhen(item, CUSD_BIT, IsEnabled(cUSD));
}

void DecodeCUSD(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeOptionBit(item, field, CUSD_BIT);
    // Comes after the option's own bit is read, since cUSD is among the fields put back. Whether
    // SELCALL is fitted must be known by now, and what earlier decoders stored in the reset fields
    // is replaced.
    if (!IsSelcallFitted()) ResetSelcallConfiguration();
}

std::int16_t EncodeActivateStunFlag(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeBitWhen(item, ACTIVATE_STUN_BIT, !IsNone(activateStunStatus));
}

// A clear bit is what makes the activation status "NONE", so this must run after
// DecodeActivateStunStatus, which would otherwise put a status text back. It needs no ResetStands
// test because "NONE" is also the reset's value. A set or missing bit changes nothing.
void DecodeActivateStunFlag(RADIO_ITEM* item, FI_ITEM*, int) {
    if (HoldsBit(item, ACTIVATE_STUN_BIT) && !BitIsSet(item, ACTIVATE_STUN_BIT))
        activateStunStatus->SetValue(NONE_TEXT, 0);
    EndAtValueSize(item);
}

std::int16_t EncodeRxCallQ(FI_ITEM*, RADIO_ITEM* item, int) {
    // Goes by the text "Enabled" and not by the stored value, which is 0 for this field. For an
    // older database the bit stays clear whatever the field says.
    return EncodeBitWhen(item, CALL_STACKING_BIT,
                         databaseVersion >= CALL_STACKING_DATABASE_VERSION && IsEnabled(rxCallQ));
}

void DecodeRxCallQ(RADIO_ITEM* item, FI_ITEM*, int) {
    if (ResetStands(item)) return;
    // rxCallQ stores 0 for "Enabled"; older radios have no stacking, and without its byte the
    // choice keeps its default.
    if (databaseVersion < CALL_STACKING_DATABASE_VERSION) {
        rxCallQ->SetValue(1, 0);
    } else if (HoldsBit(item, CALL_STACKING_BIT)) {
        // The values are the reverse of the other options, so DecodeOptionBit cannot be used here:
        // a set bit has to store 0.
        rxCallQ->SetValue(BitIsSet(item, CALL_STACKING_BIT) ? 0 : 1, 0);
    }
    EndAtValueSize(item);
}

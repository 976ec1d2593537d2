/*
 * Checks edits of the option settings and turns those settings into bits of the radio items and
 * back. The rules read the global fields, return 0 to accept an edit and hand back the result of
 * RefuseEdit to reject it. Encoders OR their bits into an item, so that several settings can share
 * one byte, and the decoders mask the same bits out again. Nine plain choices go through one
 * table; the others have code of their own because they depend on the radio generation, on scaling
 * or on another field. The fields must exist before a codec runs, and `selcall` must be decoded
 * before `monFnDisables`.
 */
#include "tools/k6570/k6570_options.h"

#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_rules.h"
#include "framework/fields/fi_string.h"
#include "tools/k6570/k6570_channel_codecs.h"
#include "tools/k6570/k6570_codec_support.h"
#include "tools/k6570/k6570_field_table.h"
#include "tools/k6570/k6570_generation.h"

namespace {

constexpr std::int16_t KEY_SCAN = 10;
// The three values of `monFnDisables`. Only this one has a bit of its own in the item; the other
// two are told apart on decoding by whether SELCALL is fitted.
constexpr std::int16_t ALL_MUTES = 1;
constexpr std::int16_t SELCALL_MUTE = 0;
constexpr std::int16_t NO_MUTES = 2;
constexpr std::int16_t FILTER_ALL_CHANNELS = 2;
constexpr std::int16_t FILTER_CODED_CHANNELS = 1;
constexpr std::int16_t FILTER_NO_CHANNELS = 0;
constexpr std::int32_t HANDSET_TIMER_LEAST_ON = 10;
constexpr std::int32_t BACKLIGHT_TIMER_LEAST = 3;
constexpr std::int32_t FIXED_SCAN_HOLD_TIME = 5;
// Serves two scales: `autoAckDelay` is stored in tenths of a second, while `scanHoldTime` is
// stored in whole seconds and becomes tenths only in item 30.
constexpr std::int32_t TENTHS = 10;

// Item 2.
constexpr int FILTER_BYTE = 3;
// Byte 3 of item 2 is shared by three settings: bits 0-3 hold the [-] key, bits 4 and 6 the filter
// and bit 7 the mutes. Key code 10 with All Channels and All Mutes gives 0x0A | 0x40 | 0x80 =
// 0xCA. A new flag here must keep clear of these bits.
constexpr std::uint8_t FILTER_ALL_BIT = 0x40;
constexpr std::uint8_t FILTER_CODED_BIT = 0x10;
constexpr int MUTES_BYTE = 3;
constexpr std::uint8_t ALL_MUTES_BIT = 0x80;
constexpr int FLAGS_BYTE = 4;
constexpr std::uint8_t POWER_SAVE_ON = 0x08;
// Item 8.
constexpr int SELCALL_MUTE_BIT = 6;
// Item 20.
constexpr int BACKLIGHT_TIMER_BYTE = 1;
// Items 3 and 4: nine 3-byte records, bit 2 of their first byte.
constexpr int CHANNEL_RECORD = 3;
constexpr std::uint8_t RECORD_BIT_2 = 0x04;
constexpr int CHANNEL_RECORDS = 9;
// Item 30.
constexpr int ITEM_30_SIZE = 1;

// A choice kept in some bits of one byte of an item, where the entry's own coding would put it.
struct OPTION_BITS {
    // The address of the global field pointer, not the field itself: it is a constant the table
    // can hold at compile time, while the pointer is followed only when a codec runs.
    FI_ENUM** field;
    std::uint8_t byte;
    std::uint8_t shift;
    // Applied before the shift on encoding and after it on decoding, so it is written as if the
    // value began at bit 0.
    std::uint8_t mask;
};

// Each name is an index into OPTION_BITS_TABLE, so both lists must keep the same order. Nothing
// checks this at compile time; a row inserted in only one of them makes the codecs after it work
// on the wrong field and bits.
enum OPTION_ROW {
    NO_DOT_FN_ROW,
    DOT_FN_ROW,
    DASH_FN_ROW,
    MON_BRIEF_KEY_PRESS_ROW,
    MON_LONG_KEY_PRESS_ROW,
    AUTO_MON_WITH_CALL_SET_ROW,
    AUTO_MON_WITH_CALL_ANS_ROW,
    MON_STATE_AT_PWR_UP_ROW,
    CALL_ALERT_TONE_ROW,
};

// clang-format off
constexpr OPTION_BITS OPTION_BITS_TABLE[] = {
    /* NO_DOT_FN_ROW              item 2  */ {&noDotFn, 2, 4, 0x0F},
    /* DOT_FN_ROW                 item 2  */ {&dotFn, 2, 0, 0x0F},
    /* DASH_FN_ROW                item 2  */ {&dashFn, 3, 0, 0x0F},
    /* MON_BRIEF_KEY_PRESS_ROW    item 20 */ {&monBriefKeyPress, 0, 0, 0x01},
    /* MON_LONG_KEY_PRESS_ROW     item 20 */ {&monLongKeyPress, 0, 1, 0x01},
    /* AUTO_MON_WITH_CALL_SET_ROW item 20 */ {&autoMonWithCallSet, 0, 2, 0x01},
    /* AUTO_MON_WITH_CALL_ANS_ROW item 20 */ {&autoMonWithCallAns, 0, 3, 0x01},
    /* MON_STATE_AT_PWR_UP_ROW    item 20 */ {&monStateAtPwrUp, 0, 4, 0x01},
    /* CALL_ALERT_TONE_ROW        item 20 */ {&callAlertTone, 0, 7, 0x01},
};
// clang-format on

std::int16_t EncodeOption(OPTION_ROW row, RADIO_ITEM* item) {
    const OPTION_BITS& bits = OPTION_BITS_TABLE[row];
    const auto value = static_cast<std::uint32_t>((*bits.field)->GetValue(0));
    // Masking first keeps an oversized value out of the neighbouring bits. With `noDotFn` 10 and
    // `dotFn` 3, byte 2 receives 0xA0 and then 0x03, together 0xA3.
    item->OrData(bits.byte, static_cast<std::uint8_t>((value & bits.mask) << bits.shift));
    return EndAtValueSize(item);
}

void DecodeOption(OPTION_ROW row, RADIO_ITEM* item) {
    const OPTION_BITS& bits = OPTION_BITS_TABLE[row];
    // The reverse of EncodeOption: 0xA3 shifted right by 4 and masked with 0x0F gives 10 for
    // `noDotFn`; with shift 0 it gives 3 for `dotFn`.
    const int value = (ItemByte(*item, bits.byte) >> bits.shift) & bits.mask;
    (*bits.field)->SetValue(static_cast<std::int16_t>(value), 0);
    DecodeDone(item);
}

bool AnyChannelScans() {
    // Looks only at rows in use, and any value but 0 counts as scanning. With no rows in use the
    // answer is false.
    for (int row = 0; row < chan->RowsInUse(); ++row)
        if (chan_scan->GetValue(row) != 0) return true;
    return false;
}

// Shared by the three function keys. It warns but returns 0 in either case, so a key may be set to
// Scan before the channels are.
std::int16_t CheckKeyForScan(FI_ENUM* key) {
    if (key->GetValue(0) == KEY_SCAN && !AnyChannelScans())
        Tell(key, "WARNING! One Channel must be set to either 'Start' or 'Yes' for Scanning.");
    return 0;
}

// Tells a CTCSS or DCS entry by its first letter, upper case only. Any other text, an empty one
// included, counts as no coding. The pointer must not be null.
bool BeginsWithCoding(const char* text) {
    return text[0] == 'C' || text[0] == 'D';
}

}  // namespace

std::int16_t CheckDotFn() {
    return CheckKeyForScan(dotFn);
}

std::int16_t CheckNoDotFn() {
    return CheckKeyForScan(noDotFn);
}

std::int16_t CheckDashFn() {
    return CheckKeyForScan(dashFn);
}

std::int16_t CheckSelcallMut() {
    if (Shows(selcall, "Not Fitted") && Shows(selcallMut, "Enabled"))
        return RefuseEdit(selcallMut,
                          "ERROR! SELCALL Muting can only be enabled if SELCALL Option is fitted");
    return 0;
}

std::int16_t CheckMonFnDisables() {
    std::int16_t result = 0;
    if (Shows(monFnDisables, "None") &&
        (Shows(autoMonWithCallSet, "Enabled") || Shows(autoMonWithCallAns, "Enabled")))
        Tell(monFnDisables,
             "WARNING! 'Auto Monitor with Call Setup' and 'Auto Monitor with Call Answered' "
             "should be set to Disabled.");
    if (Shows(monFnDisables, "SELCALL Mute") &&
        (!Shows(selcall, "Fitted") || !Shows(selcallMut, "Enabled")))
        result = RefuseEdit(monFnDisables,
                            "ERROR! Selcall Mute is not a valid option if SELCALL Muting is not "
                            "Enabled.");
    // "None" is replaced rather than refused: `result` stays 0 and the cell is redrawn with the
    // new value. This matters to the codec, since "None" and "SELCALL Mute" both leave the mute
    // bit clear, and a clear bit with SELCALL fitted reads back as "SELCALL Mute".
    if (Shows(monFnDisables, "None") && Shows(selcall, "Fitted")) {
        Tell(monFnDisables, "ERROR! NONE is only a valid option if SELCALL Option is not fitted.");
        monFnDisables->SetValue(ALL_MUTES, 0);
        RefreshCell(monFnDisables, 0);
    }
    return result;
}

bool ScanHoldBelowAutoAckDelay() {
    // Integer division drops the tenths: a stored delay of 59 counts as 5 seconds, so a hold time
    // of 5 passes and 4 does not.
    const std::int32_t delaySeconds = autoAckDelay->GetStoredValue(0) / TENTHS;
    return AnyChannelScans() && scanHoldTime->GetStoredValue(0) < delaySeconds;
}

std::int16_t CheckScanHoldTime(std::int16_t reason) {
    if (IsValidatingReason(reason) && ScanHoldBelowAutoAckDelay())
        return RefuseEdit(scanHoldTime,
                          "ERROR! Auto Acknowledge Delay must be LESS than Scan Hold Time.");
    return 0;
}

std::int32_t MinScanHoldTime() {
    return radioGeneration == GENERATION_2 ? 1 : 0;
}

// The minimum follows the present value: 0 stays allowed as it is, while any other value has to
// reach 10. The null test lets the limit be asked for before the field is built.
std::int32_t MinHandsetTimerValue() {
    return handsetTimerValue != nullptr && handsetTimerValue->GetStoredValue(0) != 0
               ? HANDSET_TIMER_LEAST_ON
               : 0;
}

// ---- The one-bit and one-nibble options ---------------------------------------------------------
std::int16_t EncodeNoDotFn(FI_ITEM*, RADIO_ITEM* item, int) {
    // The field and row arguments of these callbacks go unused, here and in the codecs below; the
    // table row or the global field decides what is coded.
    return EncodeOption(NO_DOT_FN_ROW, item);
}
void DecodeNoDotFn(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeOption(NO_DOT_FN_ROW, item);
}
std::int16_t EncodeDotFn(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeOption(DOT_FN_ROW, item);
}
void DecodeDotFn(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeOption(DOT_FN_ROW, item);
}
std::int16_t EncodeDashFn(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeOption(DASH_FN_ROW, item);
}
void DecodeDashFn(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeOption(DASH_FN_ROW, item);
}
std::int16_t EncodeMonBriefKeyPress(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeOption(MON_BRIEF_KEY_PRESS_ROW, item);
}
void DecodeMonBriefKeyPress(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeOption(MON_BRIEF_KEY_PRESS_ROW, item);
}
std::int16_t EncodeMonLongKeyPress(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeOption(MON_LONG_KEY_PRESS_ROW, item);
}
void DecodeMonLongKeyPress(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeOption(MON_LONG_KEY_PRESS_ROW, item);
}
std::int16_t EncodeAutoMonWithCallSet(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeOption(AUTO_MON_WITH_CALL_SET_ROW, item);
}
void DecodeAutoMonWithCallSet(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeOption(AUTO_MON_WITH_CALL_SET_ROW, item);
}
std::int16_t EncodeAutoMonWithCallAns(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeOption(AUTO_MON_WITH_CALL_ANS_ROW, item);
}
void DecodeAutoMonWithCallAns(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeOption(AUTO_MON_WITH_CALL_ANS_ROW, item);
}
std::int16_t EncodeMonStateAtPwrUp(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeOption(MON_STATE_AT_PWR_UP_ROW, item);
}
void DecodeMonStateAtPwrUp(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeOption(MON_STATE_AT_PWR_UP_ROW, item);
}
std::int16_t EncodeCallAlertTone(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeOption(CALL_ALERT_TONE_ROW, item);
}
void DecodeCallAlertTone(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeOption(CALL_ALERT_TONE_ROW, item);
}

// ---- The others ---------------------------------------------------------------------------------
std::int16_t EncodeSelcallMut(FI_ITEM*, RADIO_ITEM* item, int) {
    const auto bit = static_cast<std::uint8_t>((selcallMut->GetValue(0) & 1) << SELCALL_MUTE_BIT);
    // Both the byte and the item size depend on the radio generation, so they come from the
    // helpers that DecodeSelcallMut also relies on for its byte. Enabled adds 0x40.
    item->OrData(SelcallFlagsByte(), bit);
    return EndAt(item, SelcallOptionsSize());
}

void DecodeSelcallMut(RADIO_ITEM* item, FI_ITEM*, int) {
    const int bit = (ItemByte(*item, SelcallFlagsByte()) >> SELCALL_MUTE_BIT) & 1;
    selcallMut->SetValue(static_cast<std::int16_t>(bit), 0);
    DecodeDone(item);
}

std::int16_t EncodeBkLightTimer(FI_ITEM*, RADIO_ITEM* item, int) {
    // The item holds one less than the seconds: 30 is written as 29. A timer of 3 gives 2, the
    // lowest code that is kept as it is.
    std::int32_t byte = bkLightTimer->GetStoredValue(0) - 1;
    if (byte < 2) byte = 3;
    item->OrData(BACKLIGHT_TIMER_BYTE, static_cast<std::uint8_t>(byte));
    return EndAtValueSize(item);
}

void DecodeBkLightTimer(RADIO_ITEM* item, FI_ITEM*, int) {
    std::int32_t seconds = ItemByte(*item, BACKLIGHT_TIMER_BYTE) + 1;
    // Raises low codes to the least timer: a byte of 0 would mean 1 second and becomes 3.
    if (seconds < BACKLIGHT_TIMER_LEAST) seconds = BACKLIGHT_TIMER_LEAST;
    bkLightTimer->SetStoredValue(seconds, 0);
    DecodeDone(item);
}

std::int16_t EncodeScanHoldTime(FI_ITEM*, RADIO_ITEM* item, int) {
    // In generation 1 nothing is written and the cursor stays at 0, so the item is left empty.
    // DecodeScanHoldTime then supplies the fixed time without reading a byte.
    if (radioGeneration != GENERATION_2) return EndAt(item, 0);
    // 5 seconds are written as 50. One byte holds at most 25 whole seconds, as 250.
    item->OrData(0, static_cast<std::uint8_t>(scanHoldTime->GetStoredValue(0) * TENTHS));
    return EndAt(item, ITEM_30_SIZE);
}

void DecodeScanHoldTime(RADIO_ITEM* item, FI_ITEM*, int) {
    const std::int32_t seconds =
        radioGeneration == GENERATION_2 ? ItemByte(*item, 0) / TENTHS : FIXED_SCAN_HOLD_TIME;
    scanHoldTime->SetStoredValue(seconds, 0);
    DecodeDone(item);
}

std::int16_t EncodeTxCtcssRTB(FI_ITEM*, RADIO_ITEM* item, int) {
    if (txCtcssRTB->GetValue(0) == 1)
        for (int record = 0; record < CHANNEL_RECORDS; ++record)
            item->OrData(record * CHANNEL_RECORD, RECORD_BIT_2);
    return EndAtValueSize(item);
}

void DecodeTxCtcssRTB(RADIO_ITEM* item, FI_ITEM*, int) {
    // One record is enough to read, because the encoder sets the bit in all nine or in none, at
    // bytes 0, 3, 6 and so on up to 24.
    txCtcssRTB->SetValue((ItemByte(*item, 0) & RECORD_BIT_2) != 0 ? 1 : 0, 0);
    DecodeDone(item);
}

std::int16_t EncodeRxCtcssFilter(FI_ITEM*, RADIO_ITEM* item, int) {
    const std::int32_t filter = rxCtcssFilter->GetValue(0);
    if (filter == FILTER_ALL_CHANNELS) item->OrData(FILTER_BYTE, FILTER_ALL_BIT);
    if (filter == FILTER_CODED_CHANNELS) item->OrData(FILTER_BYTE, FILTER_CODED_BIT);
    return EndAtValueSize(item);
}

void DecodeRxCtcssFilter(RADIO_ITEM* item, FI_ITEM*, int) {
    const int byte = ItemByte(*item, FILTER_BYTE);
    std::int16_t filter = FILTER_NO_CHANNELS;
    if ((byte & FILTER_CODED_BIT) != 0) filter = FILTER_CODED_CHANNELS;
    // Tested last so that All Channels wins when both bits are set. With neither bit set the
    // filter stays at no channels.
    if ((byte & FILTER_ALL_BIT) != 0) filter = FILTER_ALL_CHANNELS;
    rxCtcssFilter->SetValue(filter, 0);
    DecodeDone(item);
}

std::int16_t EncodeRxCtcssFilterChannels(FI_ITEM*, RADIO_ITEM* item, int) {
    const std::int32_t filter = rxCtcssFilter->GetValue(0);
    CODED_CHANNEL channels[CHANNEL_RECORDS];
    // Each entry pairs a table row with a record slot. The row finds the coding text and the slot
    // finds the record, so the two must not be swapped: slot 4 sets the bit in byte 12.
    const int count = CodedChannels(channels);
    for (int i = 0; i < count; ++i) {
        const bool coded = BeginsWithCoding(chan_rxSubAudCoding->GetValue(channels[i].row));
        // All Channels marks each listed channel whatever its receive coding. The choice itself is
        // read back from item 2 by DecodeRxCtcssFilter, not from these bits.
        if (filter == FILTER_ALL_CHANNELS || (filter == FILTER_CODED_CHANNELS && coded))
            item->OrData(channels[i].slot * CHANNEL_RECORD, RECORD_BIT_2);
    }
    return EndAtValueSize(item);
}

std::int16_t EncodeMonFnDisables(FI_ITEM*, RADIO_ITEM* item, int) {
    if (monFnDisables->GetValue(0) == ALL_MUTES) item->OrData(MUTES_BYTE, ALL_MUTES_BIT);
    return EndAtValueSize(item);
}

void DecodeMonFnDisables(RADIO_ITEM* item, FI_ITEM*, int) {
    // A clear bit stands for two settings, so `selcall` must already hold its decoded value here;
    // a stale one would pick the wrong setting.
    std::int16_t value = Shows(selcall, "Fitted") ? SELCALL_MUTE : NO_MUTES;
    if ((ItemByte(*item, MUTES_BYTE) & ALL_MUTES_BIT) != 0) value = ALL_MUTES;
    monFnDisables->SetValue(value, 0);
    DecodeDone(item);
}

std::int16_t EncodePwrOffSaveFlag(FI_ITEM*, RADIO_ITEM* item, int) {
    // Records only whether the value is other than 0; which value was chosen cannot be recovered
    // from this bit.
    if (pwrOffSave->GetValue(0) != 0) item->OrData(FLAGS_BYTE, POWER_SAVE_ON);
    return EndAtValueSize(item);
}

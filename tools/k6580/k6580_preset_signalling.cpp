/*
 * Supplies default values, entry checks and item codecs for a table of labelled signalling pairs,
 * and codecs for two single calibration values. Defaults and checks work on the rows in use, while
 * the codecs turn those rows into fixed ten-byte records and back. The codecs branch on
 * databaseVersion, so it must already hold the version of the radio or file being coded. The
 * number default must run before the label default, which builds its text from numberHandedOut.
 * Most bytes are written with OrData, which only gives the right value where the byte was zero
 * before.
 */
#include "tools/k6580/k6580_preset_signalling.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/fields/fi_cells.h"
#include "framework/items/radio_item.h"
#include "framework/report_message.h"
#include "tools/k6580/k6580_channels.h"
#include "tools/k6580/k6580_codec_support.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_profile.h"
#include "tools/k6580/k6580_rule_support.h"
#include "tools/k6580/k6580_tone_tables.h"

namespace {

// ---- Messages -----------------------------------------------------------------------------------
constexpr const char* NUMBER_USED_MESSAGE = "ERROR! Preset %d already exists.";
// The labels share the status messages' character rule and its text.
constexpr const char* LABEL_CHARACTERS_MESSAGE =
    "ERROR! The status message entered contains invalid characters.";
constexpr const char* LABEL_USED_FORMAT = "ERROR! The Label '%s' has already been used.";
constexpr const char* DCS_RX_UNLISTED_MESSAGE = "ERROR! Invalid DCS received code entered.";
constexpr const char* NO_PRESETS_MESSAGE =
    "ERROR! Preset Channel Signalling is not available for radios with this Database Version.  "
    "Please Delete all entries on the Preset Channel Signalling page.";

// Besides the letters and digits, what a label may hold.
constexpr const char* LABEL_SIGNS = " *+-/\\<>";

// ---- Record places ------------------------------------------------------------------------------
constexpr int LABEL_LENGTH = 8;
constexpr std::size_t LABEL_TEXT_SIZE = LABEL_LENGTH + 1;
constexpr int TX_BYTE = 8;
constexpr int RX_BYTE = 9;
constexpr int TEXT_MASK = 0x7F;
// Bit 7 tells the two kinds of code apart: 0x85 is index 5 of the DCS list, 0x05 is CTCSS code 5.
constexpr int DCS_FLAG = 0x80;
constexpr int CODE_MASK = 0x7F;
constexpr int NO_SIGNALLING = 0xFF;

// Radios before this database version have no preset channel signalling.
constexpr int PRESET_DATABASE_VERSION = 102;
// Count and flag are both byte 6, but of different items: the count goes into item 1, the flag
// into item 5.
constexpr int PRESET_COUNT_BYTE = 6;
constexpr int PRESET_FLAG_BYTE = 6;
constexpr std::uint8_t PRESET_FLAG = 0x80;

// Calibration: item 29 from version 103, item 4 byte 13 from 104; older radios have fixed values.
constexpr int TOLERANCE_DATABASE_VERSION = 103;
constexpr std::int32_t FIXED_TOLERANCE = 8;
constexpr int TONE_BURST_DATABASE_VERSION = 104;
constexpr int TONE_BURST_BYTE = 13;
constexpr std::int32_t FIXED_TONE_BURST = 150;

bool HasPresetSignalling() {
    return databaseVersion >= PRESET_DATABASE_VERSION;
}

// The preset number the number column's default handed out last, for the label's default that
// follows it.
std::int16_t numberHandedOut = 0;

int CurrentRow() {
    return presetSig->GetCurrentRow();
}

int RowsInUse() {
    return presetSig->RowsInUse();
}

// The row a new row comes into: the one below the current row (it still holds a copy of the row
// that moved down), or row 0 when it is the only one.
int NewRow() {
    // With 3 rows in use, current row 1 gives row 2, and current row 2 gives min(3, 2) = 2, so the
    // result stays within the rows in use.
    const int rows = RowsInUse();
    if (rows <= 1) return 0;
    return std::min(CurrentRow() + 1, rows - 1);
}

// The row left out is the one being checked or filled; without that it would clash with its own
// number. Rows beyond those in use are not searched, so leftovers there block nothing.
bool NumberHeldByAnother(std::int32_t number, int leftOut) {
    for (int row = 0; row < RowsInUse(); ++row)
        if (row != leftOut && presetSig_number->GetStoredValue(row) == number) return true;
    return false;
}

bool LabelHeldByAnother(const char* label, int leftOut) {
    for (int row = 0; row < RowsInUse(); ++row)
        if (row != leftOut && SameText(presetSig_label->GetValue(row), label)) return true;
    return false;
}

// The code of a stored signalling text: "D" and a DCS code of the list, else a CTCSS tone; a text
// no rule let through is none.
int SignallingCode(const char* text) {
    // Looked up before the branch because both kinds of text are read from their digits on. Only a
    // capital "D" in first place selects DCS.
    const char* digits = SkipToDigits(text);
    if (text[0] == 'D') {
        const int code = DcsCodeOfText(digits);
        // An unlisted DCS code becomes 0x80 | 0x7F = 0xFF, the NO_SIGNALLING value, which
        // SignallingText turns back into an empty text.
        return DCS_FLAG | (code < 0 ? CTCSS_NO_TONE : code);
    }
    const int code = CtcssCodeOfText(digits);
    return code < 0 ? CTCSS_NO_TONE : code;
}

std::string SignallingText(int code) {
    // Must come before the test of bit 7: 0xFF has that bit set too and would otherwise be looked
    // up as DCS index 0x7F.
    if (code == NO_SIGNALLING || code == CTCSS_NO_TONE) return "";
    if ((code & DCS_FLAG) != 0) return DcsStoredText(code & CODE_MASK);
    return CtcssStoredText(code);
}

void EncodeRecord(RADIO_ITEM* item, int row) {
    // Row 2 starts at byte 20: its label takes bytes 20 to 27, the transmit code byte 28 and the
    // receive code byte 29.
    const int base = PRESET_RECORD_SIZE * row;
    const char* label = presetSig_label->GetValue(row);
    // A label "AB" is sent as two letters and six blanks; the loop bound cuts a longer one after 8
    // characters.
    const int length = static_cast<int>(std::strlen(label));
    for (int k = 0; k < LABEL_LENGTH; ++k)
        item->OrData(base + k, static_cast<std::uint8_t>(k < length ? label[k] : ' '));
    item->OrData(base + TX_BYTE,
                 static_cast<std::uint8_t>(SignallingCode(presetSig_txSig->GetValue(row))));
    item->OrData(base + RX_BYTE,
                 static_cast<std::uint8_t>(SignallingCode(presetSig_rxSig->GetValue(row))));
}

void DecodeRecord(const RADIO_ITEM& item, int row) {
    const int base = PRESET_RECORD_SIZE * row;
    std::string label;
    for (int k = 0; k < LABEL_LENGTH; ++k) {
        const int c = ItemByte(item, base + k) & TEXT_MASK;
        // A zero byte ends the label early, so records filled up with zeros read as well as
        // blank-padded ones.
        if (c == 0) break;
        label += static_cast<char>(c);
    }
    // Takes off the padding. For a label of blanks only, find_last_not_of gives npos, and npos + 1
    // wraps to 0, so the whole text is erased.
    label.erase(label.find_last_not_of(' ') + 1);
    StoreDecodedText(presetSig_label, label, row);
    // The record carries no number, so its place supplies one: the third record becomes preset 2.
    presetSig_number->SetStoredValue(row, row);
    StoreDecodedText(presetSig_txSig, SignallingText(ItemByte(item, base + TX_BYTE)), row);
    StoreDecodedText(presetSig_rxSig, SignallingText(ItemByte(item, base + RX_BYTE)), row);
}

}  // namespace

// ---- Preset Chan Signalling: rules --------------------------------------------------------------
std::int32_t DefaultPresetSigNumber() {
    // Counts up from 0 to the first gap: other rows holding 0, 1 and 3 give 2. The search ends,
    // since n rows in use can block at most n - 1 numbers.
    std::int32_t number = 0;
    if (RowsInUse() > 1) {
        // The new row may still hold the copied number of its neighbour, which must not count as
        // taken by another row.
        const int newRow = NewRow();
        while (NumberHeldByAnother(number, newRow)) ++number;
    }
    // Set on both paths, so that a first row leaves 0 here and not a number from earlier rows.
    numberHandedOut = static_cast<std::int16_t>(number);
    return number;
}

char* DefaultPresetSigLabel(char* buffer) {
    const int rows = RowsInUse();
    if (rows == 0) {
        buffer[0] = '\0';
    } else {
        // Numbers run to 19: "PRESET19" fills the cell.
        const std::string label = "PRESET" + std::to_string(rows == 1 ? 0 : numberHandedOut);
        // copy returns the characters written, at most 8, which is the place of the closing zero:
        // "PRESET7" puts it at index 7. The caller's buffer must hold LABEL_TEXT_SIZE bytes.
        buffer[label.copy(buffer, LABEL_TEXT_SIZE - 1)] = '\0';
    }
    return buffer;
}

std::int16_t CheckPresetSigNumber(std::int16_t) {
    const int row = CurrentRow();
    // The entry is read from the stored cell, not from the argument. The result is 0 to accept and
    // -1 to refuse.
    const std::int32_t number = presetSig_number->GetStoredValue(row);
    if (!NumberHeldByAnother(number, row)) return 0;
    // The message is given the address of a 16-bit value, so the 32-bit stored number is narrowed
    // into a local first.
    const auto shown = static_cast<std::int16_t>(number);
    PostFieldMessage(presetSig_number, NUMBER_USED_MESSAGE, &shown);
    return -1;
}

std::int16_t CheckPresetSigLabel() {
    const int row = CurrentRow();
    char* label = presetSig_label->GetValue(row);
    // Comes before both tests: the character rule, the search for duplicates and the message text
    // then all see the capitals.
    UpperCaseInPlace(label);
    if (!HasOnlyCharacters(label, LABEL_SIGNS))
        return RefuseEdit(presetSig_label, LABEL_CHARACTERS_MESSAGE);
    if (LabelHeldByAnother(label, row)) {
        // The label is 8 characters of the sign set, so it cannot be a format of its own.
        char message[96] = {};
        std::snprintf(message, sizeof message, LABEL_USED_FORMAT, label);
        return RefuseEdit(presetSig_label, message);
    }
    // Only an accepted label gets here; its capitals may differ from what was typed.
    RefreshCell(presetSig_label, row);
    return 0;
}

std::int16_t CheckPresetSigRxSig() {
    return CheckSubaudibleReceive(presetSig_rxSig, CurrentRow(), DCS_RX_UNLISTED_MESSAGE);
}

std::int16_t CheckPresetSigTxSig() {
    // The transmit rule gets the receive cell of the same row as well, whereas the receive rule
    // looks at its own cell only.
    return CheckSubaudibleTransmit(presetSig_txSig, presetSig_rxSig, CurrentRow());
}

// ---- Preset Chan Signalling: codecs -------------------------------------------------------------

std::int16_t EncodePresetCount(FI_ITEM*, RADIO_ITEM* item, int) {
    if (HasPresetSignalling()) {
        item->OrData(PRESET_COUNT_BYTE, static_cast<std::uint8_t>(presetSig->RowsInUse()));
        // The cursor is a length, one more than the last byte used: 7 with the count in byte 6.
        item->cursor = PRESET_COUNT_BYTE + 1;
    } else {
        item->cursor = PRESET_COUNT_BYTE;
    }
    return 0;
}

std::int16_t EncodePresetSigFlag(FI_ITEM*, RADIO_ITEM* item, int) {
    if (HasPresetSignalling()) {
        // Clears bit 7 and keeps the other seven, which belong to other settings: 0xC1 becomes
        // 0x41 without rows and stays 0xC1 with rows. SetData is needed because OrData could not
        // clear the bit.
        const int flags = item->GetData(PRESET_FLAG_BYTE) & ~PRESET_FLAG;
        const bool inUse = presetSig->RowsInUse() > 0;
        item->SetData(PRESET_FLAG_BYTE,
                      static_cast<std::uint8_t>(flags | (inUse ? PRESET_FLAG : 0)));
    }
    item->cursor = static_cast<std::uint16_t>(ItemValueSize(*item));
    return 0;
}

std::int16_t EncodePresetSignalling(FI_ITEM*, RADIO_ITEM* item, int) {
    // Set first, so that the early return for older versions leaves the item at length 0.
    item->cursor = 0;
    const int rows = std::min(RowsInUse(), presetSig->MaximumRows());
    if (!HasPresetSignalling()) {
        // The rest of the configuration is sent all the same.
        if (rows > 0) ReportOkMessage("%s", NO_PRESETS_MESSAGE);
        return 0;
    }
    for (int row = 0; row < rows; ++row) EncodeRecord(item, row);
    item->cursor = static_cast<std::uint16_t>(PRESET_RECORD_SIZE * rows);
    return 0;
}

void DecodePresetSignalling(RADIO_ITEM* item, FI_ITEM*, int) {
    // The whole item counts as read on every path, including the early return for versions without
    // presets.
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
    if (!HasPresetSignalling()) return;
    ResetUnknownToneReport();
    // An item of 25 bytes gives 2 whole records and 5 bytes over; ItemHolds is then asked for 30
    // bytes, which the item lacks. Once the table's maximum is reached, bytes left over are
    // ignored.
    const int whole = item->GetSize() / PRESET_RECORD_SIZE;
    // A record the item cuts short is not read, and is reported.
    if (whole < presetSig->MaximumRows() && item->GetSize() % PRESET_RECORD_SIZE != 0)
        ItemHolds(*item, PRESET_RECORD_SIZE * (whole + 1));
    const int records = std::min(whole, presetSig->MaximumRows());
    for (int row = 0; row < records; ++row) DecodeRecord(*item, row);
    // Done after the cells are filled. An item of fewer than 10 bytes leaves the row count alone.
    if (records > 0) presetSig->SetRowsInUse(records);
}

// ---- Radio Calibration Parameters ---------------------------------------------------------------
std::int16_t EncodeSelcallTxTolerance(FI_ITEM*, RADIO_ITEM* item, int) {
    item->cursor = 0;
    if (databaseVersion < TOLERANCE_DATABASE_VERSION) return 0;
    // One byte is sent, so only values from 0 to 255 survive a round trip.
    item->OrData(0, static_cast<std::uint8_t>(selcallTxTolerance->GetStoredValue(0) & 0xFF));
    EndAtValueSize(item);
    return 0;
}

// If the item is too short for byte 0, the field keeps what SetSelcallTxToleranceWithoutItem gave
// it at the start of the decoding.
void DecodeSelcallTxTolerance(RADIO_ITEM* item, FI_ITEM*, int) {
    if (databaseVersion < TOLERANCE_DATABASE_VERSION) {
        selcallTxTolerance->SetStoredValue(FIXED_TOLERANCE, 0);
    } else if (ItemHolds(*item, 1)) {
        selcallTxTolerance->SetStoredValue(item->GetData(0), 0);
    }
    EndAtValueSize(item);
}

void SetSelcallTxToleranceWithoutItem() {
    if (databaseVersion < TOLERANCE_DATABASE_VERSION) {
        selcallTxTolerance->SetStoredValue(FIXED_TOLERANCE, 0);
    } else {
        selcallTxTolerance->SetDefault(0);
    }
}

std::int16_t EncodeReverseToneBurstDuration(FI_ITEM*, RADIO_ITEM* item, int) {
    if (databaseVersion >= TONE_BURST_DATABASE_VERSION) {
        const std::int32_t duration = reverseToneBurstDuration->GetStoredValue(0);
        item->OrData(TONE_BURST_BYTE, static_cast<std::uint8_t>(duration & 0xFF));
    }
    // Set at every version: below 104 only byte 13 is left untouched, the item itself is still
    // sent.
    EndAtValueSize(item);
    return 0;
}

void DecodeReverseToneBurstDuration(RADIO_ITEM* item, FI_ITEM*, int) {
    if (databaseVersion < TONE_BURST_DATABASE_VERSION) {
        reverseToneBurstDuration->SetStoredValue(FIXED_TONE_BURST, 0);
    } else if (ItemHolds(*item, TONE_BURST_BYTE + 1)) {
        reverseToneBurstDuration->SetStoredValue(item->GetData(TONE_BURST_BYTE), 0);
    } else {
        // Here a missing byte 13 is answered with the default at once, unlike the tolerance, which
        // is preset before its item is read.
        reverseToneBurstDuration->SetDefault(0);
    }
    EndAtValueSize(item);
}

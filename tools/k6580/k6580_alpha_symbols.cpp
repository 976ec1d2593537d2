/*
 * Checks the symbol rows as they are edited, and turns them into consecutive call records and
 * back. CallOf gathers a row's call fields for both the length count and the encoder, so the two
 * work from the same data; StoreSymbol puts a decoded record back into a row. The name, status and
 * sequence checks put the text in capitals in place before they test it. Channel lookups depend on
 * the id registry, which is rebuilt before the channel check and before encoding.
 */
#include "tools/k6580/k6580_alpha_symbols.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "framework/fields/fi_cells.h"
#include "tools/k6580/k6580_call_record.h"
#include "tools/k6580/k6580_codec_support.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_id_registry.h"
#include "tools/k6580/k6580_rule_support.h"
#include "tools/k6580/k6580_selcall_identity.h"

namespace {

// ---- Messages -----------------------------------------------------------------------------------
constexpr const char* NAME_CHARACTERS_MESSAGE =
    "ERROR! The symbol name entered contains invalid characters.";
constexpr const char* NAME_EQUIVALENT_MESSAGE =
    "ERROR! This symbol is equivalent to an already entered symbol.";
constexpr const char* NEW_CHANNEL_MESSAGE =
    "ERROR! The ID entered is not a current group or channel ID.";
constexpr const char* NEW_STATUS_MESSAGE =
    "ERROR! New Status must be either 'N' or a value between 0 and one less than Max Status "
    "Digit.";

constexpr const char* ALPHA_SYMBOLS_PAGE = "Alpha Symbols";

constexpr int NAME_LENGTH = 8;
constexpr std::size_t NAME_TEXT_SIZE = NAME_LENGTH + 1;

// The letters on each digit key of the radio's keypad, "0" to "9".
constexpr const char* KEYPAD_KEYS[] = {"0",    "1-QZ", "2ABC", "3DEF", "4GHI",
                                       "5JKL", "6MNO", "7PRS", "8TUV", "9WXY"};

int KeypadDigitCode(char c) {
    // strchr also finds a string's closing NUL, so without the first test a NUL would match the
    // first key and count as "0".
    for (int digit = 0; digit < 10; ++digit)
        if (c != '\0' && std::strchr(KEYPAD_KEYS[digit], c) != nullptr) return '0' + digit;
    return 0;
}

int CurrentRow() {
    return sym->GetCurrentRow();
}

bool ShowsNoSignalling(int row) {
    return sym_sigType->GetValue(row) == CALL_NO_SIGNALLING;
}

// Without a signalling type a symbol sends no sequence.
void GreySequencesWithoutType() {
    for (int row = 0; row < sym->RowsInUse(); ++row) {
        if (ShowsNoSignalling(row)) {
            GreyCell(sym_sigSeq, row);
        } else {
            UngreyCell(sym_sigSeq, row);
        }
    }
}

// Compares over this name's length only, so a longer name that starts alike counts as equivalent:
// entering AB while CAT exists gives 50 * 10 + 50 = 550 for both. An empty name gives 0 over no
// characters and so equals any other row.
bool IsEquivalentToAnother(const char* name, int row) {
    const int count = static_cast<int>(std::strlen(name));
    const std::int32_t keys = LabelToKeypadDigits(name, count);
    for (int other = 0; other < sym->RowsInUse(); ++other)
        if (other != row && LabelToKeypadDigits(sym_name->GetValue(other), count) == keys)
            return true;
    return false;
}

CALL_FIELDS CallOf(int row) {
    // The values are matched to CALL_FIELDS by position, so this order must follow that type.
    return {sym_newChan->GetValue(row), sym_newStatus->GetValue(row), sym_sigType->GetValue(row),
            sym_sigSeq->GetValue(row)};
}

// The name ends at its first blank.
std::string NameAt(const RADIO_ITEM& item, int base) {
    std::string name;
    for (int k = 0; k < NAME_LENGTH; ++k) {
        const int c = ItemByte(item, base + k);
        // A 0 byte ends the name as well, not only the blanks the encoder pads with.
        if (c == ' ' || c == 0) break;
        name += static_cast<char>(c);
    }
    return name;
}

void StoreSymbol(const RADIO_ITEM& item, int base, const DECODED_CALL& call, int row) {
    StoreDecodedText(sym_name, NameAt(item, base), row);
    StoreDecodedText(sym_newChan, call.channel, row);
    StoreDecodedText(sym_newStatus, call.status, row);
    sym_sigType->SetValue(static_cast<std::int16_t>(call.signalling), row);
    StoreDecodedText(sym_sigSeq, call.sequence, row);
}

}  // namespace

std::int32_t LabelToKeypadDigits(const char* label, int count) {
    // Unsigned, so that a count past any name's length wraps instead of overflowing.
    std::uint32_t number = 0;
    bool ended = false;
    for (int k = 0; k < count; ++k) {
        // Once ended is set, label is not read again, so count may pass the text's end. The
        // remaining places still multiply by 10, which keeps two numbers of the same count
        // comparable place by place.
        ended = ended || label[k] == '\0';
        number = number * 10 + static_cast<std::uint32_t>(ended ? 0 : KeypadDigitCode(label[k]));
    }
    return static_cast<std::int32_t>(number);
}

// ---- Rules --------------------------------------------------------------------------------------
char* DefaultSymName(char* buffer) {
    const int rows = sym->RowsInUse();
    // The buffer must hold nine bytes: 7 rows give SYMBOL07 and 12 give SYMBOL12, eight characters
    // and the NUL.
    std::snprintf(buffer, NAME_TEXT_SIZE, rows < 10 ? "SYMBOL0%i" : "SYMBOL%i", rows);
    return buffer;
}

std::int16_t CheckSymName(std::int16_t reason) {
    if (reason == SYS_CURRENT || reason == CMD_VALIDATE) GreySequencesWithoutType();
    const int row = CurrentRow();
    char* name = sym_name->GetValue(row);
    // The keypad strings hold capitals only, so a lower-case letter would add 0 to the keypad
    // number. The capitals therefore have to come before the comparison with the other names.
    UpperCaseInPlace(name);
    if (!HasOnlyCharacters(name, "-")) return RefuseEdit(sym_name, NAME_CHARACTERS_MESSAGE);
    if (IsEquivalentToAnother(name, row)) return RefuseEdit(sym_name, NAME_EQUIVALENT_MESSAGE);
    RefreshCell(sym_name, row);
    return 0;
}

std::int16_t CheckSymNewChan() {
    const char* text = sym_newChan->GetValue(CurrentRow());
    if (std::strcmp(text, "0") == 0) return 0;
    // The registry as the rows stand now, so that a deleted channel is no target.
    RebuildIdRegistry();
    const int id = ParseChannelId(text);
    // An id of 0 is refused before the registry is looked at, whatever its entry 0 holds.
    if (id == 0 || idRegistry[id] == ID_FREE) return RefuseEdit(sym_newChan, NEW_CHANNEL_MESSAGE);
    return 0;
}

std::int16_t CheckSymNewStatus() {
    const int row = CurrentRow();
    char* text = sym_newStatus->GetValue(row);
    UpperCaseInPlace(text);
    if (!IsStatusText(text, maxStatusDigit->GetStoredValue(0)))
        return RefuseEdit(sym_newStatus, NEW_STATUS_MESSAGE);
    RefreshCell(sym_newStatus, row);
    return 0;
}

std::int16_t CheckSymSigType() {
    const std::int32_t kind = sym_sigType->GetValue(CurrentRow());
    // Whether an option is fitted is told by its display text, so a change to that wording has to
    // be made here too, or these refusals stop working.
    if (kind == CALL_SELCALL && std::strcmp(selcall->GetEnumString(0), "Not Fitted") == 0)
        return RefuseEdit(sym_sigType, SELCALL_NOT_INCLUDED_MESSAGE);
    if (kind == CALL_DTMF && std::strcmp(dtmf->GetEnumString(0), "Not Fitted") == 0)
        return RefuseEdit(sym_sigType, DTMF_NOT_INCLUDED_MESSAGE);
    return 0;
}

std::int16_t OnSymSigTypeChanged(std::int16_t) {
    const int row = CurrentRow();
    if (ShowsNoSignalling(row)) {
        // CallOf reads the sequence without regard to greying, so the text itself has to be
        // emptied; shutting the cell alone would leave the old sequence in the row's call.
        sym_sigSeq->SetValue("", row);
        RefreshCell(sym_sigSeq, row);
        GreyCell(sym_sigSeq, row);
    } else {
        UngreyCell(sym_sigSeq, row);
    }
    return 0;
}

std::int16_t CheckSymSigSeq() {
    const int row = CurrentRow();
    char* text = sym_sigSeq->GetValue(row);
    UpperCaseInPlace(text);
    const std::int32_t kind = sym_sigType->GetValue(row);
    if (kind == CALL_SELCALL && CheckSignalSequence(text, sym_sigSeq) != 0) return -1;
    if (kind == CALL_DTMF && !IsDtmfSequence(text))
        return RefuseEdit(sym_sigSeq, DTMF_SEQUENCE_MESSAGE);
    RefreshCell(sym_sigSeq, row);
    return 0;
}

// ---- Codecs -------------------------------------------------------------------------------------
int AlphaSymbolRecordsLength() {
    int length = 0;
    // This total has to agree with where EncodeAlphaSymbols ends, so a change to the record's size
    // must reach CallRecordLength and EncodeCall together.
    for (int row = 0; row < sym->RowsInUse(); ++row) length += CallRecordLength(CallOf(row));
    return length;
}

std::int16_t EncodeAlphaSymbols(FI_ITEM*, RADIO_ITEM* item, int) {
    RebuildIdRegistry();
    int base = 0;
    for (int row = 0; row < sym->RowsInUse() && row < sym->MaximumRows(); ++row) {
        const char* name = sym_name->GetValue(row);
        const int length = static_cast<int>(std::strlen(name));
        for (int k = 0; k < NAME_LENGTH; ++k)
            item->OrData(base + k, static_cast<std::uint8_t>(k < length ? name[k] : ' '));
        // EncodeCall is given the start of the record, not the place after the name, and returns
        // the whole step to the next one: after a first record without a sequence, base is 12.
        base += EncodeCall(item, base, CallOf(row));
    }
    item->cursor = static_cast<std::uint16_t>(base);
    return 0;
}

void DecodeAlphaSymbols(RADIO_ITEM* item, FI_ITEM*, int) {
    int base = 0;
    int records = 0;
    while (base < item->GetSize() && records < sym->MaximumRows()) {
        DECODED_CALL call;
        // A record the item cuts short ends the symbols, and is reported.
        if (!ItemHolds(*item, base + CALL_RECORD_HEAD)) break;
        if (!DecodeCall(*item, base, call)) {
            // The result is dropped because this call is made for its report; it uses the length
            // DecodeCall left in call although it failed.
            ItemHolds(*item, base + call.length);
            break;
        }
        StoreSymbol(*item, base, call, records++);
        base += call.length;
    }
    // Rows are filled during the loop and counted only here. If the third record is broken, the
    // first two symbols stay and two rows are in use.
    if (records > 0) {
        sym->SetRowsInUse(records);
        EnablePage(sym, 1, ALPHA_SYMBOLS_PAGE);
    } else {
        EnablePage(sym, 0, ALPHA_SYMBOLS_PAGE);
    }
    // The cursor goes to the item's end even when the loop stopped early, at a broken record or a
    // full table, so the bytes left over count as read.
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

// The K6580 page "Alpha Symbols": up to 20 labelled shortcuts, each a name the radio's keypad can
// spell, a channel or group to change to, a status to set and a sequence to send, sent as the
// records of item 13, one after the other. Callbacks of the field table and the item map; they
// own nothing.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// The label as the keypad spells it, over `count` characters: per character the number so far
// times 10 plus the character code of its key's digit ("0" 48, "1", "-", "Q", "Z" 49, "A"-"C" 50
// ... "W"-"Y" 57); any other character, and a place past the label's end, adds 0. Two labels
// whose numbers are equal cannot be told apart on the keypad.
std::int32_t LabelToKeypadDigits(const char* label, int count);

// ---- Rules --------------------------------------------------------------------------------------
// "SYMBOL" and the rows in use in two digits at least.
char* DefaultSymName(char* buffer);
// Notify: entering or validating greys every sequence without a signalling type; the name is in
// capitals, letters, digits and "-", and no other name starts with what the keypad spells.
std::int16_t CheckSymName(std::int16_t reason);
// Check: "0", or a channel or group in use.
std::int16_t CheckSymNewChan();
// Check: "N", or a status below maxStatusDigit.
std::int16_t CheckSymNewStatus();
// Check: SELCALL and DTMF only when fitted.
std::int16_t CheckSymSigType();
// Notify: "NONE" clears and greys the row's sequence, any other type opens it.
std::int16_t OnSymSigTypeChanged(std::int16_t reason);
// Check: a SELCALL call of the Tx format, or DTMF digits.
std::int16_t CheckSymSigSeq();

// ---- Codecs -------------------------------------------------------------------------------------
// The bytes the records of the rows in use take: 12 each and their sequences. Item 1 bytes 3-4
// carry it.
int AlphaSymbolRecordsLength();
// Item 13: per row bytes 0-7 the name, blank-padded, then the call (k6580_call_record.h).
std::int16_t EncodeAlphaSymbols(FI_ITEM* field, RADIO_ITEM* item, int row);
// Whole records only, at most 20, sequences cut to their field; a name ends at its first blank.
// The rows follow the records; without any the rows stay and the page is closed.
void DecodeAlphaSymbols(RADIO_ITEM* item, FI_ITEM* field, int row);

// The K6580 SELCALL identity: the grammars of the Tx and Rx formats, the checks of every tone
// and call sequence against them, and the rules of the "SELCALL Identity" fields. The checkers
// also serve the signalling numbers of the keys, the alpha symbols and the Status Display; they
// own nothing and change no field but the ones their rule names.
#pragma once

#include <cstdint>

class FI_ITEM;
class FI_STRING;

// ---- Operations other pages call ---------------------------------------------------------------
// The length of the first run of the letter in cell 0 of the format field, letters compared
// case-blind (a format typed in lower case counts as it will read once upper-cased); 0 when the
// letter does not occur.
std::int16_t CountFormatLetter(FI_STRING* format, char letter);
// True when a call sequence (txCall1 to txCall5, aniSeq, autoAckSeq) holds a "V".
bool HasVariableStatus();
// Sizes the Status Display rows to maxStatusDigit: new rows are numbered and named "STATUS<n>",
// rows beyond it are dropped; the page is enabled while there is a row; the numbers stay greyed.
void UpdateStatusDisplayRows();

// The grammars. Each answers 0 (accepted) or -1 after posting its message with the item; the
// first rule broken is the one reported.
std::int16_t CheckTxFormatSyntax(const char* text, FI_ITEM* item);
std::int16_t CheckRxFormatSyntax(const char* text, FI_ITEM* item);

// A call sequence against txFormat: tones, then an optional "-" and status. When the status
// follows the tones without its "-", the "-" is put in, so the buffer must hold maxLength + 1
// bytes; a text that would then grow past maxLength is refused.
std::int16_t CheckTxSequence(char* text, int maxLength, FI_ITEM* item);
// Exactly the R tones of rxFormat (no group tone).
std::int16_t CheckRxSequence(const char* text, FI_ITEM* item);
// "NONE", or exactly the B tones of txFormat.
std::int16_t CheckRepeaterSequence(const char* text, FI_ITEM* item);
// "NONE" while txFormat has no C, else exactly its C tones.
std::int16_t CheckCallerIdentSequence(const char* text, FI_ITEM* item);
// A signalling number: exactly the R tones of txFormat, group tones allowed, no status.
std::int16_t CheckSignalSequence(const char* text, FI_ITEM* item);

// ---- Field callbacks ----------------------------------------------------------------------------
// txFormat: check, notify.
std::int16_t OnTxFormatChanged();
std::int16_t CheckTxFormat(std::int16_t reason);
// rxFormat: check (against txFormat, on the text as typed), notify (its grammar).
std::int16_t CheckRxFormatAgainstTxFormat();
std::int16_t CheckRxFormat(std::int16_t reason);
// Checks of the sequences. Each upper-cases its field's text in place first; the call
// sequences then drop the Status Display when no call has a variable status left.
std::int16_t CheckTxCall1();
std::int16_t CheckTxCall2();
std::int16_t CheckTxCall3();
std::int16_t CheckTxCall4();
std::int16_t CheckTxCall5();
std::int16_t CheckRepSeq1();
std::int16_t CheckRepSeq2();
std::int16_t CheckRepSeq3();
std::int16_t CheckRepSeq4();
std::int16_t CheckRepSeq5();
std::int16_t CheckRxDecode();
std::int16_t CheckAniSeq();
std::int16_t CheckAutoAckSeq();
std::int16_t CheckMonSeq();
std::int16_t CheckCallIdentSeq();

// The three K6570 SELCALL format texts (`txFormat`, `rxFormat`, `autoAckFormat`): one letter per
// tone position in runs called bursts (B repeater, R identity, C common, A auto-acknowledge,
// S status digits) with "-" runs as gaps. Here are their grammars, the checks between them, and
// the run measures the sequence rules and the codecs take from them. Plain functions over the
// field table's items; nothing here owns anything.
#pragma once

#include <cstdint>
#include <vector>

class FI_STRING;

inline constexpr char GAP = '-';
// No burst, gaps included, is longer; a burst's length fits one digit (and one nibble).
inline constexpr int LONGEST_BURST = 8;

// A run of one repeated character, from `start` on.
struct FORMAT_RUN {
    char letter;
    int length;
    int start;
};

// The text cut into runs, in order.
std::vector<FORMAT_RUN> FormatRuns(const char* text);
// The length of the first run of the letter in the text (of the field); 0 when the letter is
// absent.
int CountFormatLetter(const char* text, char letter);
int CountFormatLetter(FI_STRING* format, char letter);
// The number of "-" directly after the first run of the letter; 0 when the letter is absent, the
// run ends the text or a letter follows it.
int FormatGapAfter(const char* text, char letter);
int FormatGapAfter(FI_STRING* format, char letter);
// Both letters occur and the first run of `first` comes before the first run of `second`.
bool ComesBefore(const char* text, char first, char second);
bool ComesBefore(FI_STRING* format, char first, char second);
// The text has a run of the letter (never of NUL).
bool HasBurst(const char* text, char letter);
// The gap after the first of two bursts, when the text has both; else 0.
int GapAfterFirst(const char* text, char one, char other);
// The gap before the S burst: after the second of two bursts (`one` and `other`, in either
// order), or after `one` when the text has no `other`; 0 without `one` or S.
int GapBeforeStatus(const char* text, char one, char other);

// ---- The grammars: each posts the first fault it finds for the field and answers -1, else 0 ----
// The text is taken as it stands (the callbacks upper-case it first).
std::int16_t CheckTxFormatSyntax(FI_STRING* format);
std::int16_t CheckRxFormatSyntax(FI_STRING* format);
std::int16_t CheckAutoAckFormatSyntax(FI_STRING* format);

// ---- Callbacks of the SELCALL Identity (I) page; each upper-cases its text in place first and
// redraws the cell when it accepts ----
// On a validating reason: the Tx format grammar.
std::int16_t CheckTxFormat(std::int16_t reason);
// The Rx format has the Tx format's number of status digits (when both have them) and no more
// common digits than the Tx format has identity digits.
std::int16_t CheckRxFormatAgainstTxFormat();
// On a validating reason: the Rx format grammar.
std::int16_t CheckRxFormat(std::int16_t reason);
// Status, repeater and common bursts the auto-acknowledge format shares with the Tx (or, for the
// status, the Rx) format have the same lengths.
std::int16_t CheckAutoAckFormatAgainstFormats();
// On a validating reason: the auto-acknowledge format grammar.
std::int16_t CheckAutoAckFormat(std::int16_t reason);

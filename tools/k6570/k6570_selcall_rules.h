// The rules of the K6570 SELCALL sequences and setup values: each sequence is checked against the
// format its tones follow (generation 2) or normalised to the one form generation 1 has, and the
// A.N.I., auto-acknowledge and timing values are checked against each other. Callbacks of the
// field table; the format grammars are in k6570_selcall_formats.h.
#pragma once

#include <cstdint>
#include <string>

class FI_STRING;

// ---- The checks the callbacks share; each posts its refusal and answers -1, else 0 ----
// Tones, then an optional status: the first n characters are tones (n the first run of `letter`
// in `format`), a group tone never first and followed by group tones only; after them, where the
// format has an S burst, an optional "-" and one or two decimal status digits in the burst's
// range, with the "-" put in when it was not typed. `letter` is 'R' (against `txFormat`) or 'A'
// (against `autoAckFormat`), which picks the messages.
std::int16_t CheckTxSequence(FI_STRING* sequence, FI_STRING* format, char letter);
// Exactly n plain tones: n the R burst of `rxFormat` (letter 'R'), or the C burst of `txFormat`,
// else of `autoAckFormat` (letter 'C').
std::int16_t CheckRxSequence(FI_STRING* sequence, char letter);
// "NONE", or exactly as many tones as the B burst of `txFormat`; with the Sigtec group format
// once a group tone, only group tones.
std::int16_t CheckRepeaterSequence(FI_STRING* sequence);

// Generation 1 sequences: five tones and an optional status digit. The text is upper-cased; a
// sixth character other than "-" gets a "-" before it; for TXCALL 1 a trailing "-" goes. Results:
// 1 "NONE" (A.N.I. only), 0 well formed, -1 a bad tone or length, -2 a bad status digit (0-9, A-F
// or a blank), -3 a group tone first or a tone other than G after one.
inline constexpr int NORMALISE_TX_CALL = 1;
inline constexpr int NORMALISE_ANI = 2;
int NormaliseSequence(int kind, std::string& text);

// ---- SELCALL Identity (I) callbacks (each upper-cases its text in place first and redraws an
// accepted cell) ----
std::int16_t CheckRepSeq1();
std::int16_t CheckRepSeq2();
std::int16_t CheckRepSeq3();
std::int16_t CheckRepSeq4();
std::int16_t CheckRxDecode();
// Generation 1, on entering the cell or a validation: `autoAckSeq` := "BEEP".
std::int16_t OnRxDecodeChanged(std::int16_t reason);
// Generation 2: "NONE", "BEEP" (which enables Trailing A.N.I.) or a sequence of the Tx format;
// generation 1: NormaliseSequence. A sequence with no A.N.I. option enabled is warned about.
std::int16_t CheckAniSeq();
// "NONE" while Auto Acknowledge is Disabled; else "NONE", "BEEP" or a sequence of the
// auto-acknowledge format. Generation 1 has no such sequence: any text is accepted.
std::int16_t CheckAutoAckSeq();
// "NONE" or exactly the common tones of the Tx (else auto-acknowledge) format.
std::int16_t CheckCallerIDSeq();

// ---- SELCALL Identity (II) callbacks ----
// Generation 2: a sequence of the Tx format; generation 1: NormaliseSequence, stored normalised.
std::int16_t CheckTxCall1();
// Generation 1 has one TXCALL sequence: the others are set back to "00000-0".
std::int16_t OnTxCall1Changed(std::int16_t reason);
std::int16_t CheckTxCall2();
std::int16_t CheckTxCall3();
std::int16_t CheckTxCall4();
std::int16_t CheckTxCall5();
std::int16_t CheckTxCall6();
std::int16_t CheckTxCall7();
std::int16_t CheckTxCall8();
std::int16_t CheckTxCall9();

// ---- SELCALL Setup callbacks ----
// The EIA tone set has no 20 ms tone period.
std::int16_t CheckTonePeriod();
// The A.N.I. suppression time is greyed while the A.N.I. sequence is "NONE".
std::int16_t OnToneSetChanged(std::int16_t reason);
// 2 (0.2 s) in generation 2, 0 in generation 1.
std::int32_t MinAutoAckDelay();
// On a validating reason, with a scanning channel in use: the delay in whole seconds may not
// exceed the scan hold time.
std::int16_t CheckAutoAckDelay(std::int16_t reason);
// With "BEEP" only Trailing A.N.I. may be Enabled; with a sequence one option must be (a warning
// that refuses).
std::int16_t CheckAniOptions();
// On a validating reason: Leading and Random A.N.I. need a sequence, Trailing A.N.I. a sequence
// or "BEEP".
std::int16_t CheckLeadingAni(std::int16_t reason);
std::int16_t CheckRandomAni(std::int16_t reason);
std::int16_t CheckTrailingAni(std::int16_t reason);

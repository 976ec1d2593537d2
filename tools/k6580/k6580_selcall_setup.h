// The K6580 SELCALL setup and features: the rules and providers of the "SELCALL Setup" and
// "SELCALL Features" pages (tone set, lead-in, dialling length, status count, the options that
// need a SELCALL format, the diversion channel and the four special statuses). Callbacks of the
// field table; their codecs are in k6580_selcall_setup_codecs.h.
#pragma once

#include <cstdint>

// ---- SELCALL Setup -----------------------------------------------------------------------------
// toneSet's notify: when the page is entered or validated, brings the ANI options and
// maxStatusDigit into line with the sequences and the Status Display rows.
std::int16_t OnToneSetChanged(std::int16_t reason);
// lIT's notify: "0"-"9", "A"-"F" or "N".
std::int16_t CheckLIT(std::int16_t reason);
// lID's default, asked whenever the fields take their defaults: rebuilds the ID registry, greys
// the SELCALL columns of the channel tables (SELCALL starts not fitted) and gives 500.
std::int32_t DefaultLID();
// dialLen's upper bound: the R tones of txFormat.
std::int32_t MaxDialLen();
// maxStatusDigit's bounds: 0 to 0 without a variable status; else 1 to 16, or to 100 with two S
// in txFormat.
std::int32_t MinMaxStatusDigit();
std::int32_t MaxMaxStatusDigit();
// maxStatusDigit's notify: the Status Display rows follow it.
std::int16_t CheckMaxStatusDigit(std::int16_t reason);

// ---- SELCALL Features: checks that refuse "Enabled" where the configuration cannot have it ----
std::int16_t CheckGrpDial();
std::int16_t CheckDeferCall();
std::int16_t CheckThirdToneReset();
std::int16_t CheckAutoCallIdent();
std::int16_t CheckAniDecoding();
std::int16_t CheckCUSD();
std::int16_t CheckRxCallQ();
// "NONE" or the ID of a channel in use.
std::int16_t CheckDiversionChannel();
// "NONE" or a status of the Rx format's S digits, each different from the statuses before it.
std::int16_t CheckDiversionStatus();
std::int16_t CheckQuietStatus();
std::int16_t CheckActivateStunStatus();
std::int16_t CheckDeactivateStunStatus();

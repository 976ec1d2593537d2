// The rules of the "Unit - Miscellaneous Controls" and "Unit - Data Parameters" pages of
// kprog60t: the two programmable keys with their call strings and the auxiliary output they may
// drive, the option board (which also decides whether the radio has DTMF timings), the call
// string characters, the two power-up lines and the keypress beeps. Callbacks of the field
// table; the fields are the field list's.
#pragma once

#include <cstdint>

// Opens or closes "Unit - DTMF Parameters" as the model rule has it for the model and the board.
void FollowDtmfPage();

// ---- Programmable keys (any reason; 0, or -1 to refuse) ----
// On the K6560 the functions from "Keypress Confidence Beeps" on are refused, and "Auxiliary
// Output" with a CTCSS or DTMF board. A key of another function than "Preset Call" has no call
// string and the "Normal" action, both greyed; the auxiliary state is open while either key drives
// the auxiliary output.
std::int16_t CheckPgm1KeyFcn(std::int16_t reason);
std::int16_t CheckPgm2KeyFcn(std::int16_t reason);

// Any reason: the DTMF board only on the K6560 (then dtmfBoardFitted and the DTMF page follow);
// the VOX and scrambler boards make the auxiliary output latching, the CTCSS and DTMF boards
// momentary, both active high.
std::int16_t CheckOptBrdType(std::int16_t reason);

// ---- Call strings: "0" .. "9", "*" and "#" only ----
std::int16_t CheckPgm1KeyCallStr();
std::int16_t CheckPgm2KeyCallStr();
std::int16_t CheckEcrCallStr();
std::int16_t CheckSDMDespCallStr();

// ---- Power-up lines: as the network name, a text of the radio's display ----
std::int16_t CheckPwrUpMsg1(std::int16_t reason);
std::int16_t CheckPwrUpMsg2(std::int16_t reason);

// SYS_CURRENT and CMD_VALIDATE: the keypress beeps follow all beeps, and are greyed while those
// are disabled.
std::int16_t OnAllConBeepsChanged(std::int16_t reason);

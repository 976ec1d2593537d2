// The rules of the K6570 "Channels" page: channel numbers, receive and transmit frequencies
// against the band, the sub-audible codings, the SELCALL code and repeater numbers. Callbacks of
// the field table; each works on the row of the cell being edited.
#pragma once

#include <cstdint>

// 1 with one row in use; else the lowest number no other row in use holds (the row below the
// current one, being new, holds none), 9 when all are taken.
std::int32_t DefaultChanChanNum();
// Entering the first row (or validating) greys and ungreys the generation's and the SELCALL
// option's cells of every row; on a validating reason a number another row holds is refused.
std::int16_t CheckChanChanNum(std::int16_t reason);
// 0 for a row whose frequency is still 0, else the band's lower limit - 10 MHz.
std::int32_t MinChanRxFreq();
std::int32_t MinChanTxFreq();
// The band's upper limit + 10 MHz (the receiver of type 81 reaches up to 450 MHz).
std::int32_t MaxChanRxFreq();
std::int32_t MaxChanTxFreq();
// On a validating reason: a frequency off the 5 and 6.25 kHz rasters is refused; one within
// 10 MHz outside the band is noted.
std::int16_t CheckChanRxFreq(std::int16_t reason);
std::int16_t CheckChanTxFreq(std::int16_t reason);
// The coding typed is upper-cased and put in its one form ("C 67.0" style for CTCSS, "D  023"
// for DCS, empty for none); an unknown tone or code, a malformed DCS code or a transmit type that
// differs from the receive type is refused.
std::int16_t CheckChanRxSubAudCoding();
std::int16_t CheckChanTxSubAudCoding();
// 1 in generation 2, 0 in generation 1.
std::int32_t MinChanTxCodeNum();
// On a validating reason: a code number needs the SELCALL option.
std::int16_t CheckChanTxCodeNum(std::int16_t reason);
// On a validating reason: the SELCALL option, then "1" to "4" whose repeater sequence is set, or
// "N".
std::int16_t CheckChanRepeaterNum(std::int16_t reason);

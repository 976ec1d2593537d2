// The rules of the "Unit - Conventional Channels" page of kprog60t: up to ten conventional
// channels beside the trunked service, each known by its access number 101 to 110, with receive
// and transmit frequencies in and near the band of `radioType`. Callbacks of the field table; the
// rows are those of `convChan`, which the field list owns.
#pragma once

#include <cstdint>

inline constexpr std::int32_t FIRST_ACCESS_NUMBER = 101;
inline constexpr std::int32_t LAST_ACCESS_NUMBER = 110;
inline constexpr int CONVENTIONAL_CHANNELS = 10;

// The stored values of `convChan_txPower`.
inline constexpr std::int16_t POWER_LOW = 0;
inline constexpr std::int16_t POWER_HIGH = 1;
inline constexpr std::int16_t POWER_OFF = 2;

// 1 for the two frequencies the radio marks in its records (385.0625 and 459.65 MHz), else 0.
int IsSpecialConvFrequency(std::int32_t frequency);

// Returns 0 and does nothing else.
std::int16_t OnTxInhibitOnBusyChanged(std::int16_t reason);

// 101 for the first row, else the lowest access number no other row has (the row being opened
// not counted); 0 when all ten are taken.
std::int32_t DefaultConvChanAccessNum();
std::int32_t MaxConvChanAccessNum();
// EVT_SELECT, CMD_VALIDATE, SYS_NON_CURRENT: the current row's access number once.
std::int16_t CheckConvChanAccessNum(std::int16_t reason);

// The band of `radioType` and 10 MHz either side; the receiver of the 400-440 MHz band reaches
// 450 MHz. A transmit frequency of 0 is its own lower bound (a channel that does not transmit).
std::int32_t MinConvChanRxFreq();
std::int32_t MaxConvChanRxFreq();
std::int32_t MinConvChanTxFreq();
std::int32_t MaxConvChanTxFreq();
// Any reason first: a K6590 has at most two channels, and no model none. Then for EVT_SELECT,
// CMD_VALIDATE and SYS_NON_CURRENT: the radio's absolute range and the band's raster refuse; a
// frequency just outside the band is noted, one off the 12.5 kHz band's good range warned of.
// A channel whose power is "Off" and that has no transmit frequency passes the transmit checks.
std::int16_t CheckConvChanRxFreq(std::int16_t reason);
std::int16_t CheckConvChanTxFreq(std::int16_t reason);

// The K6570 radio generation: the two generations share one field table but not every setting
// nor every item layout. radioGeneration says which one the configuration is; the generation
// switch sets it and puts the fields in the state the generation allows; the version text a
// save writes follows it. The product and version check (k6570_profile.h) runs the switch.
#pragma once

#include <cstdint>

inline constexpr std::int16_t GENERATION_1 = 1;
inline constexpr std::int16_t GENERATION_2 = 2;

// 1 or 2; 2 when the program starts and whenever the fields are reset.
extern std::int16_t radioGeneration;

// To generation 2: greys `clone` and makes every field that only generation 2 has editable; no
// value changes. To generation 1: forces those fields to the one value generation 1 has (code
// number 1, repeater "N" and scan No in every channel row, scan hold time 5, the fixed formats,
// the sequences "NONE" and "00000-0", an auto-acknowledge delay of 0.5 s), greys them and makes
// `clone` editable. Greying marks the items; open pages show it when next built.
void SwitchToGeneration(int generation);

// The default of `txTimer`: 60. While the fields are made or reset (resettingFields) it also
// starts the configuration in generation 2 (without changing a value) and closes the three SELCALL
// pages (SELCALL starts Not Fitted); it touches only items already made. Asked at any other time
// (help, a page) it changes nothing.
std::int32_t DefaultTxTimer();

// The data file version of the current generation: "0201" in generation 2, else "0101".
const char* K6570VersionText();

// The rules of the three network pages of kprog60t: "Network - Identity" (the network type and the
// field lengths it allows, the SYNC sequence), "Network - Parameters" (each nx count within its
// nc partner, the revalidation interval) and "Network - Hunt Parameters" (the revalidation hunt
// and the hunt and non-applicable channels, which lie within the trunked channel blocks).
// Callbacks of the field table; the fields are the field list's.
#pragma once

#include <cstdint>

// ---- Network - Identity ----
// 9 for a "National" network, else 4: the longest area, zone or SIL field.
std::int32_t FieldLengthLimit();
std::int32_t MaxNtIdentCode();
std::int32_t MaxAreaFldLen();
std::int32_t MaxZoneFldLen();
// The SIL field is absent (0) or from 3 to FieldLengthLimit: its bounds read the value under test.
std::int32_t MinSilFldLen();
std::int32_t MaxSilFldLen();
// Any reason: hexadecimal digits in capitals only (an empty text passes); -1 refuses.
std::int16_t CheckSyncSeq(std::int16_t reason);

// ---- Network - Parameters ----
std::int32_t MaxNx1C();
std::int32_t MaxNx1T();
std::int32_t MaxNx2C();
std::int32_t MaxNx2T();
// 10 .. 320 seconds while the revalidation hunt is enabled, else exactly 0.
std::int32_t MinRevalSmplIntvlSec();
std::int32_t MaxRevalSmplIntvlSec();

// ---- Network - Hunt Parameters ----
// Any reason; always 0. Disabling zeroes and greys the revalidation fields, enabling ungreys them
// (an interval of 0 becomes 120 s); both set th, ns, lm1, lm2 and lm3 to the radio's standard.
std::int16_t OnRevalHuntChanged(std::int16_t reason);
std::int32_t MinNormHuntChanChan();
std::int32_t MaxNormHuntChanChan();
// The rows form ascending ranges that do not overlap, within the span of the channel blocks.
std::int32_t MinNonApplChanNumFrom();
std::int32_t MaxNonApplChanNumFrom();
std::int32_t MinNonApplChanNumTo();
std::int32_t MaxNonApplChanNumTo();

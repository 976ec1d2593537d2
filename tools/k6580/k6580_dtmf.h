// The rule of the K6580 "DTMF" page: the PTT shift that only a transmit mode allows. A callback
// of the field table; it owns nothing.
#pragma once

#include <cstdint>

// Notify of `autoTx` and `bufMode` (every reason): with both "Disabled" the PTT shift is
// "Disabled" and greyed, else selectable again without a change.
std::int16_t OnDtmfTxModeChanged(std::int16_t reason);

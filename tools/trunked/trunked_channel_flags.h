// The channel flag table of item 121: one bit per channel number 0 .. 1023, set where a trunked
// channel's frequency falls on a spurious response of the band's receiver (harmonics of its
// reference or fixed frequencies), so that the radio avoids those channels. The tests per band
// are constant data.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// Whether any test of the band hits the frequency (MHz).
bool ChannelFlagged(std::int16_t radioType, double megahertz);
// Whether the band has tests at all.
bool BandHasChannelTests(std::int16_t radioType);

// Item 121 (128 bytes): the bit of every channel of every block in use that a test of the band
// hits; channel c is bit (c + 7) mod 8 of byte c / 8. A band without tests leaves the item out.
std::int16_t EncodeChannelFlagTable(FI_ITEM* field, RADIO_ITEM* item, int row);

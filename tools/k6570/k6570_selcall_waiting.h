// The encoder the SELCALL entries of the K6570 item map use until their codecs exist: it writes
// nothing and keeps the item as long as the generation's layout has it where the options and
// channel codecs code the same item (items 8 and 9); an item only SELCALL codes is left out.
// Their decoders are the framework's waiting stand-in, which leaves each field at its default.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

std::int16_t EncodeSelcallWaiting(FI_ITEM* field, RADIO_ITEM* item, int row);

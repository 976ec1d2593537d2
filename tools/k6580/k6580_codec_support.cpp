/*
 * Guards decoders against items shorter than their layout and texts longer than their field,
 * keeping one bit per item number until ForgetShortItems clears them.
 */
#include "tools/k6580/k6580_codec_support.h"

#include <bitset>

#include "framework/fields/fi_string.h"
#include "framework/report_message.h"

namespace {

constexpr int ITEM_NUMBERS = 256;

// The items reported short since the decoding began, by number.
std::bitset<ITEM_NUMBERS> reportedShort;

}  // namespace

bool ItemHolds(const RADIO_ITEM& item, int end) {
    if (end <= item.GetSize()) return true;
    // The modulo keeps the bit index inside the 256-bit set, since test() throws for an index
    // beyond it.
    const auto number = static_cast<std::size_t>(item.GetNumber()) % ITEM_NUMBERS;
    if (!reportedShort.test(number)) {
        reportedShort.set(number);
        ReportOkMessage(
            "WARNING! Item %d is shorter than expected: only the data it holds has been read.",
            item.GetNumber());
    }
    return false;
}

void ForgetShortItems() {
    reportedShort.reset();
}

void StoreDecodedText(FI_STRING* field, const std::string& text, int cell) {
    field->SetValue(text.substr(0, static_cast<std::size_t>(field->MaxLength())).c_str(), cell);
}

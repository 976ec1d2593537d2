/*
 * Checks own numbers as strings of digits, since 9999999999 does not fit in 32 bits, and rewrites
 * an accepted text in place through the pointer that GetValue returns.
 */
#include "tools/trunked/trunked_own_numbers.h"

#include <cstring>

#include "framework/fields/fi_string.h"
#include "tools/trunked/trunked_field_table.h"

namespace {

constexpr const char* NUMBER_RANGE = "ERROR! A valid number is from 0 to 9999999999.";

std::int16_t CheckOwnNumber(FI_STRING* field, int cell) {
    if (NormaliseOwnNumber(field->GetValue(cell))) return 0;
    PostFieldMessage(field, NUMBER_RANGE, nullptr);
    return -1;
}

}  // namespace

bool NormaliseOwnNumber(char* text) {
    const std::size_t length = std::strlen(text);
    if (length == 0 || length > OWN_NUMBER_DIGITS) return false;
    for (std::size_t k = 0; k < length; ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    // Stops before the last digit, so "000" becomes "0" and not an empty text.
    std::size_t zeros = 0;
    while (zeros + 1 < length && text[zeros] == '0') ++zeros;
    // The ranges overlap, hence memmove; the + 1 carries the terminator along.
    std::memmove(text, text + zeros, length - zeros + 1);
    return true;
}

std::int16_t CheckOwnIndNumText() {
    return CheckOwnNumber(ownIndNum, 0);
}

std::int16_t CheckOwnGpAdrNumberText() {
    return CheckOwnNumber(ownGpAdr_number, ownGpAdr_number->currentCell);
}

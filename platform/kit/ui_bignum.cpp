/*
 * Decimal fixed-point arithmetic: a value is a 64-bit coefficient_ in units of one SCALE-th, with
 * valid_ telling whether it counts as a number. Operators work in 128 bits and finish in Checked,
 * which marks results outside 64 bits invalid instead of letting them wrap. An invalid operand
 * makes the result invalid, so a chain of operations can be tested once at its end. Text and
 * doubles both enter through Parse, while Format and Scaled lead back out, rounding halves away
 * from zero as multiplication and division do.
 */
#include "platform/kit/ui_bignum.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Indexed by the exponent, 0 to 18; the next power would not fit in 64 bits.
constexpr std::int64_t POWERS_OF_TEN[] = {1,
                                          10,
                                          100,
                                          1000,
                                          10000,
                                          100000,
                                          1000000,
                                          10000000,
                                          100000000,
                                          1000000000,
                                          10000000000,
                                          100000000000,
                                          1000000000000,
                                          10000000000000,
                                          100000000000000,
                                          1000000000000000,
                                          10000000000000000,
                                          100000000000000000,
                                          1000000000000000000};

constexpr __int128 LARGEST = std::numeric_limits<std::int64_t>::max();
constexpr __int128 SMALLEST = std::numeric_limits<std::int64_t>::min();

// Divides, rounding half away from zero.
__int128 DivideRounded(__int128 numerator, __int128 divisor) {
    const bool negative = (numerator < 0) != (divisor < 0);
    const __int128 n = numerator < 0 ? -numerator : numerator;
    const __int128 d = divisor < 0 ? -divisor : divisor;
    __int128 q = n / d;
    // Works on magnitudes, the sign being put back last. For -25 by 10, q is 2 and the remainder 5
    // doubled reaches 10, so the answer is -3. The divisor must not be zero.
    if ((n % d) * 2 >= d) ++q;
    return negative ? -q : q;
}

// Takes off spaces and tabs only; other white space stays and makes Parse fail.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

UI_BIGNUM::UI_BIGNUM(std::int64_t integer) {
    *this = Checked(static_cast<__int128>(integer) * SCALE, true);
}

UI_BIGNUM::UI_BIGNUM(double value) {
    // NaN and infinities are refused along with large values; the limit also keeps the printed
    // text well within the buffer.
    if (!std::isfinite(value) || std::fabs(value) > 1e12) {
        valid_ = false;
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.9f", value);
    Parse(text);
}

UI_BIGNUM::UI_BIGNUM(std::string_view text) {
    Parse(text);
}

// Accepts blanks around an optional minus, digits and at most one point; a plus sign or an
// exponent fails. Empty text is a valid zero, but a lone minus or point is not. On failure the
// value is left at zero and invalid.
bool UI_BIGNUM::Parse(std::string_view text) {
    coefficient_ = 0;
    valid_ = false;
    text = Trim(text);
    if (text.empty()) {
        valid_ = true;
        return true;
    }
    bool negative = false;
    if (text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    __int128 magnitude = 0;
    int decimals = 0;
    bool point = false;
    bool digits = false;
    bool roundUp = false;
    for (char c : text) {
        if (c == '.') {
            if (point) return false;
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        digits = true;
        if (!point) {
            magnitude = magnitude * 10 + (c - '0');
            // Stopping here also keeps the later scaling by a power of ten within 128 bits.
            if (magnitude > LARGEST) return false;  // far beyond the range: stop growing
        } else if (decimals < DECIMALS) {
            magnitude = magnitude * 10 + (c - '0');
            ++decimals;
        } else if (decimals == DECIMALS) {
            roundUp = c >= '5';  // only the first dropped digit decides half away from zero
            ++decimals;
        }
    }
    if (!digits) return false;
    if (decimals > DECIMALS) decimals = DECIMALS;
    // Supplies the decimals the text left out: 1.5 arrives as 15 with one decimal and is
    // multiplied by ten to the power DECIMALS - 1.
    if (!point || decimals < DECIMALS) magnitude *= POWERS_OF_TEN[DECIMALS - decimals];
    // Added to the magnitude before the sign, so negative values round away from zero too.
    if (roundUp) ++magnitude;
    const __int128 value = negative ? -magnitude : magnitude;
    if (value > LARGEST || value < SMALLEST) return false;
    coefficient_ = static_cast<std::int64_t>(value);
    valid_ = true;
    return true;
}

UI_BIGNUM UI_BIGNUM::FromCoefficient(std::int64_t coefficient) {
    UI_BIGNUM n;
    n.coefficient_ = coefficient;
    return n;
}

UI_BIGNUM UI_BIGNUM::Checked(__int128 coefficient, bool valid) {
    UI_BIGNUM n;
    // An invalid result carries no coefficient over from the calculation.
    if (!valid || coefficient > LARGEST || coefficient < SMALLEST) {
        n.valid_ = false;
        return n;
    }
    n.coefficient_ = static_cast<std::int64_t>(coefficient);
    return n;
}

double UI_BIGNUM::ToDouble() const {
    return static_cast<double>(coefficient_) / static_cast<double>(SCALE);
}

// Gives the value times ten to the given power as an integer. The power is held to 0 through 18,
// the reach of the table, and a result too large is held at the 64-bit limit instead of wrapping.
std::int64_t UI_BIGNUM::Scaled(int power) const {
    if (power < 0) power = 0;
    if (power > 18) power = 18;
    __int128 value;
    if (power <= DECIMALS) {
        value = DivideRounded(coefficient_, POWERS_OF_TEN[DECIMALS - power]);
    } else {
        value = static_cast<__int128>(coefficient_) * POWERS_OF_TEN[power - DECIMALS];
    }
    if (value > LARGEST) return std::numeric_limits<std::int64_t>::max();
    if (value < SMALLEST) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::string UI_BIGNUM::Format(int decimals) const {
    if (decimals > DECIMALS) decimals = DECIMALS;
    if (decimals < 0) {
        // As many as the value needs.
        decimals = DECIMALS;
        // Drops a decimal as long as the last one kept is zero, so 1.5 keeps one and 2 keeps none.
        while (decimals > 0 && coefficient_ % POWERS_OF_TEN[DECIMALS - decimals + 1] == 0)
            --decimals;
    }
    const __int128 rounded = DivideRounded(coefficient_, POWERS_OF_TEN[DECIMALS - decimals]);
    // The sign is taken after rounding, so -0.004 at two decimals prints as 0.00 without a minus.
    const bool negative = rounded < 0;
    unsigned __int128 magnitude = negative ? -rounded : rounded;
    const auto unit = static_cast<unsigned __int128>(POWERS_OF_TEN[decimals]);
    const unsigned __int128 whole = magnitude / unit;
    const unsigned __int128 fraction = magnitude % unit;
    char digits[64];
    std::snprintf(digits, sizeof digits, "%s%llu", negative ? "-" : "",
                  static_cast<unsigned long long>(whole));
    std::string text = digits;
    if (decimals > 0) {
        // Padded with leading zeros to the full width: for 1.05 at two decimals the fraction is 5
        // and must print as .05.
        std::snprintf(digits, sizeof digits, ".%0*llu", decimals,
                      static_cast<unsigned long long>(fraction));
        text += digits;
    }
    return text;
}

UI_BIGNUM UI_BIGNUM::operator+(const UI_BIGNUM& other) const {
    return Checked(static_cast<__int128>(coefficient_) + other.coefficient_,
                   valid_ && other.valid_);
}

UI_BIGNUM UI_BIGNUM::operator-(const UI_BIGNUM& other) const {
    return Checked(static_cast<__int128>(coefficient_) - other.coefficient_,
                   valid_ && other.valid_);
}

UI_BIGNUM UI_BIGNUM::operator-() const {
    // Widened before negating, because the smallest 64-bit value has no positive counterpart;
    // Checked then makes that case invalid.
    return Checked(-static_cast<__int128>(coefficient_), valid_);
}

UI_BIGNUM UI_BIGNUM::operator*(const UI_BIGNUM& other) const {
    const __int128 product = static_cast<__int128>(coefficient_) * other.coefficient_;
    // The product of two coefficients holds SCALE twice, so one is divided out again.
    return Checked(DivideRounded(product, SCALE), valid_ && other.valid_);
}

UI_BIGNUM UI_BIGNUM::operator/(const UI_BIGNUM& other) const {
    // Zero is turned away before DivideRounded would divide by it; the result is invalid.
    if (other.coefficient_ == 0) return Checked(0, false);
    // Scaled up first, since SCALE would otherwise cancel out of the quotient and its decimals be
    // lost.
    const __int128 numerator = static_cast<__int128>(coefficient_) * SCALE;
    return Checked(DivideRounded(numerator, other.coefficient_), valid_ && other.valid_);
}

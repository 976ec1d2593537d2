/*
 * Does decimal arithmetic on a 64-bit integer and a count of fraction digits, so 3.5 is held as 35
 * with one digit. Set starts at scale 0, and of the operations only division changes the scale.
 * Each one works on local variables and stores its result after the last check, which is what
 * keeps the old value intact on failure.
 */
#include "framework/help/help_value.h"

#include <cstdint>
#include <limits>

namespace {

constexpr std::uint64_t UNSIGNED_MAX = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t SIGNED_MAX = std::numeric_limits<std::int64_t>::max();
// The six further digits a division gives while a remainder is left.
constexpr int DIVISION_DIGITS = 6;

std::uint64_t Magnitude(std::int64_t v) {
    // -(v + 1) + 1 keeps the most negative value in range.
    return v < 0 ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
}

// Checked before multiplying because unsigned arithmetic wraps without notice; on failure v is
// unchanged.
bool TimesTen(std::uint64_t& v) {
    if (v > UNSIGNED_MAX / 10) return false;
    v *= 10;
    return true;
}

// 10^n for 0 <= n <= HELP_MAX_FRACTION_DIGITS.
std::int64_t PowerOfTen(int n) {
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// The operand at the value's scale: operand x 10^fractionDigits.
bool Scaled(std::int64_t operand, int fractionDigits, std::int64_t& out) {
    return !__builtin_mul_overflow(operand, PowerOfTen(fractionDigits), &out);
}

}  // namespace

void HELP_VALUE::Set(std::int64_t number) {
    value = number;
    fractionDigits = 0;
}

bool HELP_VALUE::Apply(char op, std::int64_t operand) {
    switch (op) {
        case '*':
            return Multiply(operand);
        case '+':
            return Add(operand);
        case '-':
            return Subtract(operand);
        case '/':
            return Divide(operand);
        default:
            return false;
    }
}

// 3.5 times 2 is 35 x 2 = 70 at one digit, shown as "7.0": trailing zeros stay.
bool HELP_VALUE::Multiply(std::int64_t operand) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(value, operand, &product)) return false;
    value = product;
    return true;
}

// 3.5 plus 2 scales the 2 to 20, and 35 + 20 = 55 is 5.5.
bool HELP_VALUE::Add(std::int64_t operand) {
    std::int64_t scaled = 0;
    std::int64_t sum = 0;
    if (!Scaled(operand, fractionDigits, scaled) || __builtin_add_overflow(value, scaled, &sum)) {
        return false;
    }
    value = sum;
    return true;
}

bool HELP_VALUE::Subtract(std::int64_t operand) {
    std::int64_t scaled = 0;
    std::int64_t difference = 0;
    if (!Scaled(operand, fractionDigits, scaled) ||
        __builtin_sub_overflow(value, scaled, &difference)) {
        return false;
    }
    value = difference;
    return true;
}

bool HELP_VALUE::Divide(std::int64_t divisor) {
    if (divisor == 0) return true;
    // Needed for the loop below to end: a zero times ten stays zero and would never reach the
    // divisor.
    if (value == 0) return true;
    const bool negative = (value < 0) != (divisor < 0);
    std::uint64_t r = Magnitude(value);
    const std::uint64_t d = Magnitude(divisor);
    // For 1 / 4, r grows to 10 with one digit, giving q = 2 and remainder 2; the next step makes q
    // = 25 with two digits, or 0.25. Digits added to reach the divisor do not count toward the
    // six, so 1 / 3 gives 0.3333333.
    int digits = fractionDigits;
    // Each step multiplies by ten, so the loops end: at the divisor, or at an overflow.
    while (r < d) {
        if (!TimesTen(r)) return false;
        ++digits;
    }
    std::uint64_t q = r / d;
    r -= q * d;
    for (int i = 0; i < DIVISION_DIGITS && r > 0; ++i) {
        if (!TimesTen(r) || !TimesTen(q)) return false;
        const std::uint64_t digit = r / d;
        if (q > UNSIGNED_MAX - digit) return false;
        q += digit;
        r -= digit * d;
        ++digits;
    }
    // The digit limit also keeps the power of ten in Text within 64 bits, and the limit on q lets
    // it be negated without overflow.
    if (digits > HELP_MAX_FRACTION_DIGITS || q > SIGNED_MAX) return false;
    value = negative ? -static_cast<std::int64_t>(q) : static_cast<std::int64_t>(q);
    fractionDigits = digits;
    return true;
}

std::string HELP_VALUE::Text() const {
    const std::uint64_t m = Magnitude(value);
    const auto scale = static_cast<std::uint64_t>(PowerOfTen(fractionDigits));
    // The sign is written separately because a whole part of 0 would lose it, as in "-0.5".
    std::string text = value < 0 ? "-" : "";
    text += std::to_string(m / scale);
    if (fractionDigits > 0) {
        const std::string fraction = std::to_string(m % scale);
        text += '.';
        // Restores the zeros in front of the fraction: 105 with two digits has remainder 5 and
        // must read "1.05", not "1.5".
        text.append(static_cast<std::size_t>(fractionDigits) - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

// The running value of one quoted expression of a help topic: a signed decimal number held as a
// 64-bit integer scaled by ten to the power of its fraction digits, and the four operations of
// the help language on it. Every operation is checked: one whose result a 64-bit integer cannot
// hold, or that would need more than HELP_MAX_FRACTION_DIGITS digits, fails and leaves the value
// as it was. A plain value type; the expansion of a topic owns one per expression.
#pragma once

#include <cstdint>
#include <string>

// The digits after the point a 64-bit value can carry (10^18 still fits).
inline constexpr int HELP_MAX_FRACTION_DIGITS = 18;

class HELP_VALUE {
  public:
    // A whole number starts the value.
    void Set(std::int64_t number);

    // '*' keeps the scale (the exact product); '+' and '-' scale the operand up first; '/' by 0
    // changes nothing. True when done; false for an overflow or another operator.
    bool Apply(char op, std::int64_t operand);
    bool Multiply(std::int64_t operand);
    bool Add(std::int64_t operand);
    bool Subtract(std::int64_t operand);
    // Long division on the magnitudes with the sign applied after, so a negative value or
    // divisor divides as a positive one does: whole digits, then up to six more digits while a
    // remainder is left (cut off, not rounded).
    bool Divide(std::int64_t divisor);

    // The number as the help shows it: a '-' when negative, the whole part, and exactly
    // fractionDigits digits after a '.', no grouping ("3.5", "0.25", "-2").
    std::string Text() const;

    std::int64_t value = 0;
    int fractionDigits = 0;
};

// Exact decimal numbers for the number fields: a signed 64-bit coefficient with 9 decimal places,
// so no arithmetic on them uses binary floating point. Text that is not a number is marked
// invalid; arithmetic that leaves the range is invalid too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class UI_BIGNUM {
  public:
    static constexpr int DECIMALS = 9;
    static constexpr std::int64_t SCALE = 1000000000;

    UI_BIGNUM() = default;
    // An integer; one beyond the range is invalid.
    explicit UI_BIGNUM(std::int64_t integer);
    // Through snprintf("%.9f") in the C locale and a parse: exact for what the text shows.
    explicit UI_BIGNUM(double value);
    // A parse.
    explicit UI_BIGNUM(std::string_view text);

    // An optional '-', digits, an optional '.' with decimals (beyond 9 rounded half away from
    // zero); blanks around are ignored; empty text is 0. Anything else, or a value beyond the
    // range, is invalid (value 0). Answers IsValid().
    bool Parse(std::string_view text);
    bool IsValid() const { return valid_; }
    bool IsZero() const { return coefficient_ == 0; }

    // The value x 10^9.
    std::int64_t Coefficient() const { return coefficient_; }
    static UI_BIGNUM FromCoefficient(std::int64_t coefficient);
    double ToDouble() const;
    // The integer nearest value x 10^power (half away from zero), for power 0 to 18; clamped to
    // the 64-bit range. "146.0125" with power 6 gives 146012500.
    std::int64_t Scaled(int power) const;
    // 0 to 9 decimals, rounded half away from zero, '.' as separator, no grouping, '-' for
    // negative values, never "-0". Negative decimals show as many as the value needs.
    std::string Format(int decimals) const;

    UI_BIGNUM operator+(const UI_BIGNUM& other) const;
    UI_BIGNUM operator-(const UI_BIGNUM& other) const;
    UI_BIGNUM operator-() const;
    // Rounded half away from zero at the 9th decimal.
    UI_BIGNUM operator*(const UI_BIGNUM& other) const;
    // Division by zero is invalid.
    UI_BIGNUM operator/(const UI_BIGNUM& other) const;
    friend bool operator==(const UI_BIGNUM& a, const UI_BIGNUM& b) {
        return a.coefficient_ == b.coefficient_ && a.valid_ == b.valid_;
    }
    friend auto operator<=>(const UI_BIGNUM& a, const UI_BIGNUM& b) {
        return a.coefficient_ <=> b.coefficient_;
    }

  private:
    static UI_BIGNUM Checked(__int128 coefficient, bool valid);
    std::int64_t coefficient_ = 0;
    bool valid_ = true;
};

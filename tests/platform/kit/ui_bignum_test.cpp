#include "platform/kit/ui_bignum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(UiBignum, ParsesNumbersAndMarksAnythingElseInvalid) {
    struct Case {
        const char* text;
        bool valid;
        std::int64_t coefficient;
    };
    // The coefficient is the number times 10^9, so 146.0125 gives 146012500000. Blank text is a
    // valid zero, not an error. The largest value is the greatest 64-bit integer with nine
    // decimals cut off, 9223372036.854775807. Rejected text must also leave the coefficient at 0.
    const Case cases[] = {
        {"", true, 0},
        {"  ", true, 0},
        {"0", true, 0},
        {"-0", true, 0},
        {"146.0125", true, 146012500000},
        {"-3.5", true, -3500000000},
        {" 42 ", true, 42000000000},
        {".5", true, 500000000},
        {"7.", true, 7000000000},
        {"0.123456789", true, 123456789},
        {"0.0000000005", true, 1},           // the tenth decimal rounds half away from zero
        {"-0.0000000005", true, -1},         // ... for negative values too
        {"0.00000000049999", true, 0},       // below half
        {"1.9999999999", true, 2000000000},  // the carry reaches the integer part
        {"9223372036.854775807", true, std::numeric_limits<std::int64_t>::max()},
        {"9223372036.854775808", false, 0},  // one beyond the range
        {"99999999999999999999999", false, 0},
        {"!", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {"1.2.3", false, 0},
        {"--1", false, 0},
        {"1-", false, 0},
        {"12a", false, 0},
        {"1,5", false, 0},
    };
    for (const Case& c : cases) {
        // A new number for each row, so that no result can be left over from the row before.
        UI_BIGNUM n;
        EXPECT_EQ(n.Parse(c.text), c.valid) << '"' << c.text << '"';
        EXPECT_EQ(n.IsValid(), c.valid) << '"' << c.text << '"';
        EXPECT_EQ(n.Coefficient(), c.coefficient) << '"' << c.text << '"';
    }
}

TEST(UiBignum, FormatsRoundedHalfAwayFromZeroAndNeverMinusZero) {
    struct Case {
        const char* text;
        int decimals;
        const char* shown;
    };
    // Rounding works on the magnitude: 146.0125 at three places drops exactly half a unit and
    // becomes 146.013, and the negative one mirrors it. The sign is decided after rounding, which
    // is why -0.4 shows as 0. The least value is a case of its own because its magnitude,
    // 9223372036.854775808, has no positive 64-bit counterpart.
    const Case cases[] = {
        {"146.0125", 3, "146.013"},  // half away from zero
        {"146.0125", 4, "146.0125"},
        {"146.0125", 0, "146"},
        {"-146.0125", 3, "-146.013"},
        {"2.5", 0, "3"},
        {"-2.5", 0, "-3"},
        {"-0.4", 0, "0"},  // never "-0"
        {"-0.0004", 3, "0.000"},
        {"0", 2, "0.00"},
        {"1234567.5", 1, "1234567.5"},  // no grouping
        {"0.999", 2, "1.00"},
        {"12.5", -1, "12.5"},  // as many decimals as needed
        {"12", -1, "12"},
        {"0.000000001", -1, "0.000000001"},
        {"-9223372036.854775809", 0, "0"},            // invalid text formats as zero
        {"-9223372036.854775808", 0, "-9223372037"},  // the least value
        {"9223372036.854775807", 9, "9223372036.854775807"},
        {"9223372036.854775807", 0, "9223372037"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UI_BIGNUM(std::string_view(c.text)).Format(c.decimals), c.shown)
            << c.text << " with " << c.decimals;
    }
}

TEST(UiBignum, ScalesExactly) {
    struct Case {
        const char* text;
        int power;
        std::int64_t scaled;
    };
    // Scaled gives the number times 10^power as an integer: 146.0125 x 10^3 is 146012.5, which
    // rounds to 146013. 9000000000 x 10^18 is far beyond 64 bits and stops at the greatest value.
    const Case cases[] = {
        {"146.0125", 6, 146012500},
        {"146.0125", 3, 146013},
        {"-146.0125", 3, -146013},
        {"12.5", 0, 13},
        {"0.000000001", 9, 1},
        {"1", 12, 1000000000000},
        {"9000000000", 18, std::numeric_limits<std::int64_t>::max()},  // clamped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UI_BIGNUM(std::string_view(c.text)).Scaled(c.power), c.scaled)
            << c.text << " x 10^" << c.power;
    }
}

TEST(UiBignum, DoublesComeInThroughTheirNinePlaceText) {
    EXPECT_EQ(UI_BIGNUM(146.0125).Scaled(6), 146012500);
    EXPECT_EQ(UI_BIGNUM(0.1).Coefficient(), 100000000);  // not 0.1000000000000000055...
    // The double nearest to -2.675 lies slightly closer to zero, so rounding it directly to two
    // places would give -2.67. Nine places restore the exact half, which then rounds away from
    // zero.
    EXPECT_EQ(UI_BIGNUM(-2.675).Format(2), "-2.68");     // the text is -2.675000000
    EXPECT_DOUBLE_EQ(UI_BIGNUM(std::string_view("-3.25")).ToDouble(), -3.25);
    EXPECT_FALSE(UI_BIGNUM(std::numeric_limits<double>::quiet_NaN()).IsValid());
    // The coefficient leaves room for magnitudes up to about 9.2 x 10^9, so a finite double can be
    // invalid too.
    EXPECT_FALSE(UI_BIGNUM(1e300).IsValid());
}

TEST(UiBignum, ArithmeticIsExactAndOverflowIsInvalid) {
    const UI_BIGNUM a(std::string_view("0.1"));
    const UI_BIGNUM b(std::string_view("0.2"));
    // The same sum in doubles is 0.30000000000000004; Format(-1) shows as many decimals as needed
    // and would reveal a stray digit.
    EXPECT_EQ((a + b).Format(-1), "0.3");
    EXPECT_EQ((a - b).Format(-1), "-0.1");
    EXPECT_EQ((-a).Format(1), "-0.1");
    EXPECT_EQ(
        (UI_BIGNUM(std::string_view("1.5")) * UI_BIGNUM(std::string_view("-2.25"))).Format(-1),
        "-3.375");
    EXPECT_EQ((UI_BIGNUM(std::int64_t{1}) / UI_BIGNUM(std::int64_t{3})).Format(9), "0.333333333");
    EXPECT_EQ((UI_BIGNUM(std::int64_t{2}) / UI_BIGNUM(std::int64_t{3})).Format(9), "0.666666667");
    EXPECT_EQ((UI_BIGNUM(std::int64_t{-2}) / UI_BIGNUM(std::int64_t{3})).Format(9), "-0.666666667");
    // The product rounds at the ninth place.
    EXPECT_EQ((UI_BIGNUM(std::string_view("0.000000001")) * UI_BIGNUM(std::string_view("0.5")))
                  .Coefficient(),
              1);
    EXPECT_FALSE((UI_BIGNUM(std::int64_t{1}) / UI_BIGNUM()).IsValid());
    const UI_BIGNUM big(std::string_view("9000000000"));
    // Each operand fits, but 18000000000 is above the limit of about 9223372036.85, so the result
    // has to be checked and not just the inputs.
    EXPECT_FALSE((big + big).IsValid());
    EXPECT_FALSE((big * big).IsValid());
    EXPECT_FALSE(UI_BIGNUM(std::int64_t{10000000000}).IsValid());
    // An invalid operand makes the result invalid, so a chain of operations can be checked once at
    // its end.
    EXPECT_FALSE((UI_BIGNUM(std::string_view("!")) + a).IsValid());
    EXPECT_LT(a, b);
    // Trailing zeros are not kept: both texts have the coefficient 1500000000.
    EXPECT_EQ(UI_BIGNUM(std::string_view("1.50")), UI_BIGNUM(std::string_view("1.5")));
}

}  // namespace

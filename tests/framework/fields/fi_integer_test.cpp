/*
 * Checks how a number item converts between shown doubles and stored 32-bit integers, how it
 * answers a bad cell index, where its default, bounds and step come from, and what its bounds
 * check reports. Number builds a two-cell item without providers and hands it to the caller, while
 * items with providers are built on the stack. The bounds tests run tables through CheckTable,
 * which sets the global finalValidationActive for each case, so they hold a FRAMEWORK_STATE.
 * Messages are compared as whole lists, so an extra or reordered message fails too.
 */
#include "framework/fields/fi_integer.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "framework/framework_globals.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"

namespace {

using Texts = std::vector<std::string>;

// The caller owns the result. Cells 0 and 1 exist, the default bounds span the whole 32-bit range,
// and a step of 0 tests no multiples.
FI_INTEGER* Number(std::uint8_t unitFlags, std::uint8_t decimals, std::int32_t lower = INT32_MIN,
                   std::int32_t upper = INT32_MAX, std::int32_t step = 0) {
    return new FI_INTEGER(0, nullptr, lower, upper, step, nullptr, nullptr, nullptr, nullptr,
                          nullptr, "number", nullptr, 0, unitFlags, decimals, 2);
}

// The scale factor comes from the unit if one is set, otherwise from ten to the power of decimals.
struct ScaleCase {
    std::uint8_t unitFlags;
    std::uint8_t decimals;
    double shown;
    std::int32_t scaled;
};

TEST(NumberField, ShownValuesScaleExactlyAndRoundHalvesAwayFromZero) {
    // Mega multiplies by 1000000, so 146.0125 becomes 146012500; without a unit, two decimals
    // multiply by 100, so -2.5 becomes -250. A result beyond 32 bits stops at the nearer limit
    // instead of wrapping.
    const ScaleCase cases[] = {
        {FI_UNIT_MEGA, 4, 146.0125, 146012500},  // a frequency in MHz, stored in Hz
        {FI_UNIT_MEGA, 3, 146.0125, 146012500},  // the unit, not the decimals, scales
        {FI_UNIT_MEGA, 4, 450, 450000000},
        {FI_UNIT_MEGA, 4, -0.0000005, 0},  // the double lies just inside the half
        {FI_UNIT_MEGA, 4, 0.0000004, 0},
        {FI_UNIT_KILO, 1, 12.5, 12500},
        {0, 2, -2.5, -250},
        {0, 2, 0.125, 13},    // an exact binary half
        {0, 2, -0.125, -13},  // the magnitude is rounded, the sign kept
        {0, 2, 1.005, 100},   // 1.00499999... in binary: no product rounded upward
        {0, 2, 0.29, 29},     // 0.29 x 100 is 28.999999999999996 in binary
        {0, 0, 2.5, 3},
        {0, 0, -2.5, -3},
        {0, 0, 1e12, INT32_MAX},
        {0, 0, -1e12, INT32_MIN},
    };
    for (const ScaleCase& c : cases) {
        std::unique_ptr<FI_INTEGER> item(Number(c.unitFlags, c.decimals));
        EXPECT_EQ(item->ToRaw(c.shown), c.scaled)
            << "unit " << int(c.unitFlags) << " decimals " << int(c.decimals) << " " << c.shown;
    }
}

TEST(NumberField, StoredValuesComeBackUnchangedThroughTheShownValue) {
    FRAMEWORK_STATE state;
    std::unique_ptr<FI_INTEGER> mhz(Number(FI_UNIT_MEGA, 4));
    mhz->SetStoredValue(450000000, 0);
    EXPECT_DOUBLE_EQ(mhz->GetValue(0), 450.0);
    // INT32_MAX shows as 2147.483647, ten digits, which a double holds closely enough to give the
    // same integer back after rounding.
    for (std::int32_t stored : {146012500, -250, 1, INT32_MAX, INT32_MIN, 999999999}) {
        mhz->SetStoredValue(stored, 1);
        EXPECT_EQ(mhz->GetScaledValue(1), stored);
        // Writing to cell 0 what was read from cell 1 makes the check depend on the conversion, as
        // cell 0 still holds an earlier value.
        mhz->SetValue(mhz->GetValue(1), 0);
        EXPECT_EQ(mhz->GetStoredValue(0), stored);
    }
    std::unique_ptr<FI_INTEGER> hundredths(Number(0, 2));
    hundredths->SetValue(-2.5, 0);
    EXPECT_EQ(hundredths->GetStoredValue(0), -250);
    EXPECT_DOUBLE_EQ(hundredths->FromRaw(-250), -2.5);
    // The bits are merged into the stored integer itself, with no scaling.
    hundredths->OrStoredValue(0x0F00, 0);
    EXPECT_EQ(hundredths->GetStoredValue(0), -250 | 0x0F00);
}

// A refused index makes getters and setters return 0. The three getters share one message text and
// the three setters another, which is why GetStoredValue is reported as GetValue.
TEST(NumberField, BadCellsAreReportedByTheGettersAndTheSetters) {
    FRAMEWORK_STATE state;
    MESSAGE_RECORDER messages;
    std::unique_ptr<FI_INTEGER> item(Number(0, 1));
    EXPECT_EQ(item->GetValue(2), 0);
    EXPECT_EQ(item->GetScaledValue(-1), 0);
    EXPECT_EQ(item->GetStoredValue(2), 0);
    EXPECT_EQ(item->SetValue(1.5, 2), 0);
    EXPECT_EQ(item->SetStoredValue(15, 2), 0);
    EXPECT_EQ(item->OrStoredValue(15, 3), 0);
    EXPECT_EQ(messages.Texts(), (Texts{
                                    "ERROR! Index 2 is invalid in FI_INTEGER::GetValue()",
                                    "ERROR! Index -1 is invalid in FI_INTEGER::GetValue()",
                                    "ERROR! Index 2 is invalid in FI_INTEGER::GetValue()",
                                    "ERROR! Index 2 is invalid in FI_INTEGER::SetValue()",
                                    "ERROR! Index 2 is invalid in FI_INTEGER::SetValue()",
                                    "ERROR! Index 3 is invalid in FI_INTEGER::SetValue()",
                                }));
}

// A provider takes no argument, so its answer and its call count live at namespace scope and
// outlast a test; a test using them sets both first.
std::int32_t providedDefault = 0;
int defaultAsked = 0;
std::int32_t ProvidedDefault() {
    ++defaultAsked;
    return providedDefault;
}
std::int32_t Twenty() {
    return 20;
}
std::int32_t Zero() {
    return 0;
}

TEST(NumberField, ProvidersAreAskedAtEveryUseAndANullOneReadsZero) {
    providedDefault = 1250;
    defaultAsked = 0;
    // The three flags choose providers over constants: the default 7 and the upper 0 are passed
    // over, and the step has a flag but a null provider. The lower bound has no flag, so its 5
    // counts.
    FI_INTEGER item(7, ProvidedDefault, 5, 0, 0, nullptr, Twenty, nullptr, nullptr, nullptr,
                    "provided", nullptr, FI_PROVIDES_DEFAULT | FI_PROVIDES_UPPER | FI_PROVIDES_STEP,
                    0, 2, 3);
    // One answer fills all three cells; the constructor does not ask once per cell.
    EXPECT_EQ(defaultAsked, 1);
    for (int cell = 0; cell < 3; ++cell) EXPECT_EQ(item.GetStoredValue(cell), 1250);
    providedDefault = -40;
    item.SetDefault(1);
    EXPECT_EQ(item.GetStoredValue(1), -40);
    // GetDefault returns the shown form: -40 with two decimals is -0.4.
    EXPECT_DOUBLE_EQ(item.GetDefault(), -0.4);
    EXPECT_EQ(item.GetLowerBound(), 5) << "a constant slot";
    EXPECT_EQ(item.GetUpperBound(), 20);
    EXPECT_EQ(item.GetStep(), 0) << "a provided slot without a provider";
    EXPECT_TRUE(item.stepSlot.HoldsZero());
    // The upper slot's constant is 0, but a slot with a provider does not count as holding zero,
    // whatever the provider answers.
    EXPECT_FALSE(item.upperSlot.HoldsZero());
}

// The value is 64 bits wide so that a scaled entry too large for storage, such as 9999999000,
// reaches the check uncut.
struct BoundsCase {
    std::int64_t value;
    std::int16_t finalValidation;
    const char* message;  // null: accepted
};

// Acceptance is 0 without a message, refusal is -1 with exactly one. The recorder is cleared per
// case, and finalValidationActive keeps the last case's value on return.
void CheckTable(FI_INTEGER& item, const std::vector<BoundsCase>& cases) {
    MESSAGE_RECORDER messages;
    for (const BoundsCase& c : cases) {
        messages.Clear();
        finalValidationActive = c.finalValidation;
        const std::int16_t result = item.CheckValueBounds(c.value);
        EXPECT_EQ(result, c.message != nullptr ? -1 : 0) << c.value << " fv " << c.finalValidation;
        EXPECT_EQ(messages.Texts(), c.message != nullptr ? Texts{c.message} : Texts{})
            << c.value << " fv " << c.finalValidation;
    }
}

TEST(NumberField, TheBoundsCheckTestsLowerThenUpperThenStepWithTheItemsDecimals) {
    FRAMEWORK_STATE state;
    // The first failing test ends the check: 251 is above 250 and no multiple of 5, yet the upper
    // bound alone is reported. Multiples count from zero, so -5 passes and -3 does not.
    std::unique_ptr<FI_INTEGER> steps(Number(0, 0, -100, 250, 5));
    CheckTable(*steps, {
                           {0, 0, nullptr},
                           {10, 0, nullptr},
                           {-5, 0, nullptr},
                           {250, 0, nullptr},
                           {3, 0, "ERROR! Out of bounds - 3 is not a multiple of 5"},
                           {7, 0, "ERROR! Out of bounds - 7 is not a multiple of 5"},
                           {-3, 0, "ERROR! Out of bounds - -3 is not a multiple of 5"},
                           {-7, 0, "ERROR! Out of bounds - -7 is not a multiple of 5"},
                           {300, 0, "ERROR! Out of bounds - 300 is greater than 250"},
                           {251, 0, "ERROR! Out of bounds - 251 is greater than 250"},
                           {-105, 0, "ERROR! Out of bounds - -105 is less than -100"},
                       });
    std::unique_ptr<FI_INTEGER> mhz(Number(FI_UNIT_MEGA, 4, 136000000, 174000000, 6250));
    // Messages round to the item's four decimals, so the figures can look equal. 135999999 prints
    // as 136.0000, the same as the bound it misses by 1, and the step 6250 is 0.00625, printed as
    // 0.0063. 146012500 is 23362 steps and passes.
    CheckTable(*mhz,
               {
                   {146012500, 0, nullptr},
                   {146012501, 0, "ERROR! Out of bounds - 146.0125 is not a multiple of 0.0063"},
                   {135999999, 0, "ERROR! Out of bounds - 136.0000 is less than 136.0000"},
                   {9999999000, 0, "ERROR! Out of bounds - 9999.9990 is greater than 174.0000"},
               });
}

TEST(NumberField, TheFinalValidationSkipsABoundWhoseSlotHoldsZero) {
    FRAMEWORK_STATE state;
    // During the final validation a constant 0 means that no bound was set, so -5 passes; in an
    // ordinary check the same 0 is a real limit.
    std::unique_ptr<FI_INTEGER> upper(Number(0, 0, 0, 250, 0));
    CheckTable(*upper, {
                           {300, 1, "ERROR! Out of bounds - 300 is greater than 250"},
                           {-5, 1, nullptr},  // the lower slot holds 0
                           {-5, 0, "ERROR! Out of bounds - -5 is less than 0"},
                       });
    std::unique_ptr<FI_INTEGER> noUpper(Number(0, 0, 0, 0, 0));
    CheckTable(*noUpper, {{5, 1, nullptr}, {5, 0, "ERROR! Out of bounds - 5 is greater than 0"}});
    // A provider that answers 0 is still a provider: its bound is tested.
    FI_INTEGER provided(0, nullptr, 0, 0, 0, nullptr, Zero, nullptr, nullptr, nullptr, "provided",
                        nullptr, FI_PROVIDES_UPPER);
    CheckTable(provided, {{5, 1, "ERROR! Out of bounds - 5 is greater than 0"}});
}

}  // namespace

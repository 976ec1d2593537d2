/*
 * Checks the table that gives each radio type its frequency band and intermediate frequency
 * offset, all in Hz. The first test reads the table directly; the others select a radio type in
 * the field and ask the lookup functions, which take no argument and follow that field. The texts
 * offered to the user serve as a second source for the limits.
 */
#include "tools/k6580/k6580_band_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/tools/k6580/k6580_fields_fixture.h"

namespace {

using K6580BandTable = K6580FieldsTest;

TEST(BandTable, EveryRadioTypeHasOneBandInsideItsName) {
    ASSERT_EQ(std::size(bandTable), 12u);
    for (const K6580_BAND_ROW& row : bandTable) {
        SCOPED_TRACE(row.code);
        // Comparing addresses proves that no earlier row has the same code.
        EXPECT_EQ(FindBandRow(row.code), &row);
        EXPECT_LT(row.lower, row.upper);
        EXPECT_TRUE(row.ifOffset == -21400000 || row.ifOffset == -45000000 ||
                    row.ifOffset == 45000000);
    }
    EXPECT_EQ(FindBandRow(0), nullptr);
    EXPECT_EQ(FindBandRow(84), nullptr);
    // 305 has the low byte 49, a valid code, so a lookup that compared one byte would wrongly find
    // a row.
    EXPECT_EQ(FindBandRow(49 + 256), nullptr);
}

TEST_F(K6580BandTable, BandsFollowTheRadioTypeTexts) {
    // Every choice of radioType names its band in MHz: "K6580-31XX(136-154 MHz)".
    for (int position = 0; position < radioType->entryCount; ++position) {
        const FI_ENUM_ENTRY& entry = radioType->EntryAt(position);
        SCOPED_TRACE(entry.text);
        int lower = 0;
        int upper = 0;
        // The four characters after the dash are skipped and not counted, so 2 means that both
        // limits were read: 136 and 154 give 136000000 and 154000000.
        ASSERT_EQ(std::sscanf(entry.text, "K6580-%*4s(%d-%d MHz)", &lower, &upper), 2);
        radioType->SetEnumPosition(position, 0);
        EXPECT_EQ(BandLowerLimit(), lower * 1000000);
        EXPECT_EQ(BandUpperLimit(), upper * 1000000);
    }
}

struct LookupCase {
    std::int16_t code;
    std::int32_t lower;
    std::int32_t upper;
    std::int32_t ifOffset;
};

TEST_F(K6580BandTable, LookupsAnswerTheBandOfTheCurrentRadioType) {
    const LookupCase cases[] = {
        {49, 136000000, 154000000, -21400000}, {66, 184000000, 208000000, -21400000},
        {83, 470000000, 520000000, -45000000}, {85, 450000000, 470000000, 45000000},
        {86, 470000000, 490000000, 45000000},  {114, 300000000, 340000000, -45000000},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(radioType->SetValue(c.code, 0), 1);
        EXPECT_EQ(BandLowerLimit(), c.lower);
        EXPECT_EQ(BandUpperLimit(), c.upper);
        EXPECT_EQ(BandIfOffset(), c.ifOffset);
    }
}

TEST_F(K6580BandTable, AStoredValueOfNoBandGivesZero) {
    // No choice stores such a value; a damaged configuration could.
    radioType->entries[0].value = 84;
    radioType->SetEnumPosition(0, 0);
    EXPECT_EQ(BandLowerLimit(), 0);
    EXPECT_EQ(BandUpperLimit(), 0);
    EXPECT_EQ(BandIfOffset(), 0);
}

}  // namespace

/*
 * Checks the band table directly by code, then through the radio type field that selects a band.
 * The later tests set radioType first, because the limit and offset functions take no argument and
 * answer for the type currently stored.
 */
#include "tools/trunked/trunked_band_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>

#include "framework/fields/fi_enum.h"
#include "tests/tools/trunked/trunked_fields_fixture.h"

namespace {

using TrunkedBandTable = TrunkedFieldsTest;

TEST(TrunkedBands, EveryCodeHasOneBand) {
    ASSERT_EQ(std::size(bandTable), 11u);
    for (const TRUNKED_BAND_ROW& row : bandTable) {
        SCOPED_TRACE(row.code);
        // Comparing addresses also catches a duplicate code, as the lookup can return only one of
        // the two rows.
        EXPECT_EQ(FindBandRow(row.code), &row);
        EXPECT_LT(row.lower, row.upper);
        // VHF bands mix down by 21.4 MHz, the others by 45 MHz.
        EXPECT_EQ(row.ifOffset, row.upper <= 208000000 ? -21400000 : -45000000);
    }
    EXPECT_EQ(FindBandRow(0), nullptr);
    EXPECT_EQ(FindBandRow(85), nullptr) << "a K6580 band only";
    // 385 has 129 as its low byte, so a lookup that cut the code to eight bits would wrongly find
    // a band.
    EXPECT_EQ(FindBandRow(129 + 256), nullptr);
}

TEST_F(TrunkedBandTable, EveryRadioTypeHasTheBandItsNameGives) {
    // "K65XX-31XX(136-154 MHz)".
    ASSERT_EQ(radioType->entryCount, 11);
    for (int position = 0; position < radioType->entryCount; ++position) {
        const FI_ENUM_ENTRY& entry = radioType->EntryAt(position);
        SCOPED_TRACE(entry.text);
        int lower = 0;
        int upper = 0;
        // The four characters after the dash are skipped and not counted, hence two conversions.
        // The limits in the name are in MHz: 136 must come back as 136000000.
        ASSERT_EQ(std::sscanf(entry.text, "K65XX-%*4s(%d-%d MHz)", &lower, &upper), 2);
        radioType->SetEnumPosition(position, 0);
        EXPECT_EQ(BandLowerLimit(), lower * 1000000);
        EXPECT_EQ(BandUpperLimit(), upper * 1000000);
        EXPECT_NE(BandIfOffset(), 0);
    }
    radioType->SetValue(129, 0);
    EXPECT_EQ(BandIfOffset(), -45000000);
    radioType->SetValue(50, 0);
    EXPECT_EQ(BandIfOffset(), -21400000);
}

TEST_F(TrunkedBandTable, AStoredValueOfNoBandGivesZero) {
    // No choice stores such a value; a damaged configuration could.
    radioType->entries[0].value = 85;
    // Selecting by position makes the altered entry current, and the lookup then finds no row for
    // 85.
    radioType->SetEnumPosition(0, 0);
    EXPECT_EQ(BandLowerLimit(), 0);
    EXPECT_EQ(BandUpperLimit(), 0);
    EXPECT_EQ(BandIfOffset(), 0);
}

}  // namespace

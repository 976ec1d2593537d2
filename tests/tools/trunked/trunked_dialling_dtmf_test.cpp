/*
 * Checks two rules of the trunked dialling pages: the abbreviated dialling limit that follows its
 * facility, and the five DTMF timings that travel in item 150 when the DTMF board is fitted. The
 * limit is tested by setting the facility and calling its change handler with different events.
 * The timings are tested through whole encodes and decodes, where the board type from item 129
 * decides whether item 150 counts.
 */
#include "tools/trunked/trunked_dialling_dtmf.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "tests/tools/trunked/trunked_config_fixture.h"
#include "tests/tools/trunked/trunked_table_fixture.h"
#include "tools/trunked/trunked_field_table.h"

namespace {

using TrunkedDialling = TrunkedTableTest;
using TrunkedDtmfCodecs = TrunkedConfigTest;

// The facility stores 0 for enabled, the reverse of a usual flag. This does not hold for other
// facilities: drctDespCalls stores 1 for enabled.
constexpr std::int16_t DISABLED = 1;
constexpr std::int16_t ENABLED = 0;

TEST_F(TrunkedDialling, TheAbbreviatedDiallingLimitFollowsItsFacility) {
    Show(abbrevDiallingLmt);
    abbrevDial->SetValue(DISABLED, 0);
    EXPECT_EQ(OnAbbrevDialChanged(EVT_SELECT), 0);
    // Disabling overwrites the limit with 0, and enabling gives 49 rather than the earlier number.
    EXPECT_EQ(abbrevDiallingLmt->GetStoredValue(0), 0);
    EXPECT_TRUE(CellGreyed(abbrevDiallingLmt, 0));
    abbrevDial->SetValue(ENABLED, 0);
    EXPECT_EQ(OnAbbrevDialChanged(EVT_SELECT), 0);
    EXPECT_EQ(abbrevDiallingLmt->GetStoredValue(0), 49);
    EXPECT_FALSE(CellGreyed(abbrevDiallingLmt, 0));
    // The focus passing over the facility leaves a limit it did not set.
    abbrevDiallingLmt->SetStoredValue(20, 0);
    // The handler acts on EVT_SELECT; on these two focus events it must not put 49 back over the
    // 20.
    EXPECT_EQ(OnAbbrevDialChanged(SYS_CURRENT), 0);
    EXPECT_EQ(OnAbbrevDialChanged(SYS_NON_CURRENT), 0);
    EXPECT_EQ(abbrevDiallingLmt->GetStoredValue(0), 20);
}

// A K6560 with the option board of its item 129, as the decoding before item 150 leaves it.
void FitBoard(std::int16_t board) {
    currentRadioModel = MODEL_K6560;
    optBrdType->SetValue(board, 0);
}

TEST_F(TrunkedDtmfCodecs, TheTimingsAreWrittenOnlyWithTheDtmfBoard) {
    FitBoard(5);
    EXPECT_EQ(BytesOf(Encode(), 150),
              (std::vector<int>{0x00, 0x64, 0x01, 0x90, 0x00, 0x50, 0x00, 0x50, 0x00, 0x64}))
        << "the defaults 100, 400, 80, 80, 100";
    transmitKeyDelay->SetStoredValue(2550, 0);
    interdigitTxHoldTime->SetStoredValue(10, 0);
    miniToneDurationDigit->SetStoredValue(1020, 0);
    miniToneDurationStarHash->SetStoredValue(8, 0);
    miniIntertoneGap->SetStoredValue(500, 0);
    // Each timing takes two bytes, high byte first, in the order of the fields set above: 2550 is
    // 9 * 256 + 246, so 09 F6.
    const std::vector<int> item = {0x09, 0xF6, 0x00, 0x0A, 0x03, 0xFC, 0x00, 0x08, 0x01, 0xF4};
    EXPECT_EQ(BytesOf(Encode(), 150), item);
    FitBoard(0);
    EXPECT_EQ(BytesOf(Encode(), 150), std::vector<int>{}) << "no board, no item";

    // Without this reset the fields would still hold the numbers encoded above, and the decode
    // would pass without doing anything.
    ResetAllFields(fields.get());
    FitBoard(5);
    Decode({{129, {5}}, {150, item}}, CMD_LOAD);
    EXPECT_EQ(transmitKeyDelay->GetStoredValue(0), 2550);
    EXPECT_EQ(interdigitTxHoldTime->GetStoredValue(0), 10);
    EXPECT_EQ(miniToneDurationDigit->GetStoredValue(0), 1020);
    EXPECT_EQ(miniToneDurationStarHash->GetStoredValue(0), 8);
    EXPECT_EQ(miniIntertoneGap->GetStoredValue(0), 500);
}

TEST_F(TrunkedDtmfCodecs, WithoutTheBoardOrBeyondTheItemTheTimingsKeepTheirDefaults) {
    // Item 150 is complete here; it is board 3 that makes the decode pass over it.
    Decode({{129, {3}}, {150, {0x09, 0xF6, 0x00, 0x0A, 0x03, 0xFC, 0x00, 0x08, 0x01, 0xF4}}},
           CMD_LOAD);
    EXPECT_EQ(transmitKeyDelay->GetStoredValue(0), 100) << "a VOX board has no DTMF timings";
    EXPECT_EQ(miniIntertoneGap->GetStoredValue(0), 100);
    currentRadioModel = MODEL_K6560;
    // 00 C8 is 200. The lone 01 is half a number, so the second timing and those after it keep
    // their defaults.
    Decode({{129, {5}}, {150, {0x00, 0xC8, 0x01}}}, CMD_LOAD);
    EXPECT_EQ(transmitKeyDelay->GetStoredValue(0), 200);
    EXPECT_EQ(interdigitTxHoldTime->GetStoredValue(0), 400) << "its low byte is missing";
    EXPECT_EQ(miniIntertoneGap->GetStoredValue(0), 100);
    EXPECT_TRUE(messages.Texts().empty());
}

}  // namespace

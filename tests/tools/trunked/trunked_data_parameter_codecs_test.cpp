// Items 68, 69, 114, 120 (its two bits of this page), 127, 129, 131 and 156 against bytes worked
// out by hand from their layouts.
#include "tools/trunked/trunked_data_parameter_codecs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_string.h"
#include "framework/framework_globals.h"
#include "framework/windows/access_item.h"
#include "tests/fakes/kit_test_desk.h"
#include "tests/tools/trunked/trunked_config_fixture.h"
#include "tools/trunked/trunked_model_rule.h"

namespace {

// With the Edit menu, whose DTMF page the option board's decoder opens and closes.
class TrunkedControlCodecs : public TrunkedConfigTest {
  protected:
    // The pages and editMenu are in place before the base SetUp runs, so whatever it does with the
    // Edit menu finds them. TearDown goes the other way round: the base finishes first, and only
    // then is editMenu cleared, because the menu it points to is a member that dies with the
    // fixture.
    void SetUp() override {
        for (int page = 0; page < TRUNKED_PAGE_COUNT; ++page) {
            pages[page] = new ACCESS_ITEM(TRUNKED_PAGE_TITLES[page], CMD_OPEN_PAGE + page, 0);
            // An overloaded operator that adds the page to the menu, not arithmetic with a dropped
            // result.
            menu + pages[page];
        }
        editMenu = &menu;
        TrunkedConfigTest::SetUp();
    }
    void TearDown() override {
        TrunkedConfigTest::TearDown();
        editMenu = nullptr;
    }
    // Index 9 must stay the same page as TRUNKED_PAGE_TITLES[9], which the option board test
    // passes to EnablePage.
    bool DtmfPageOpen() const { return (pages[9]->objectFlags & OF_NON_SELECTABLE) == 0; }

    // Declared before the menu, so the desk is built first and destroyed last.
    KIT_TEST_DESK desk;
    KIT_MENU_BAR_ITEM menu{"&Edit"};
    ACCESS_ITEM* pages[TRUNKED_PAGE_COUNT] = {};
};

// Each char becomes one int. Plain ASCII is expected, since a byte above 0x7F would turn negative
// where char is signed.
std::vector<int> Line(const std::string& text) {
    return std::vector<int>(text.begin(), text.end());
}

// Each digit takes one nibble and an F nibble ends each string, with no alignment between strings.
// The four give 12F, 3F, F and 45F, which is nine nibbles, and one more F fills the last byte: 12
// F3 FF 45 FF.
TEST_F(TrunkedControlCodecs, TheFourCallStringsAreOneStreamFromVersion8) {
    pgm1KeyCallStr->SetValue("12", 0);
    pgm2KeyCallStr->SetValue("3", 0);
    ecrCallStr->SetValue("", 0);
    SDMDespCallStr->SetValue("45", 0);
    databaseVersion = 8;
    EXPECT_EQ(BytesOf(Encode(), 114), (std::vector<int>{0x12, 0xF3, 0xFF, 0x45, 0xFF}));
    // Changed after encoding, so that "45" below can only come from the item.
    SDMDespCallStr->SetValue("9", 0);
    Decode({{114, {0x12, 0xF3, 0xFF, 0x45, 0xFF}}}, CMD_LOAD);
    EXPECT_STREQ(pgm1KeyCallStr->GetValue(0), "12");
    EXPECT_STREQ(pgm2KeyCallStr->GetValue(0), "3");
    EXPECT_STREQ(ecrCallStr->GetValue(0), "");
    EXPECT_STREQ(SDMDespCallStr->GetValue(0), "45");
}

// The timers are set to 9 and 20 beforehand, so the 5 and 10 expected later must have been written
// by decoding.
TEST_F(TrunkedControlCodecs, Version7HasNoDataParametersAndGivesTheTimersTheirFixedValues) {
    shortDataMessage->SetValue(0, 0);
    pgm1KeyCallStr->SetValue("12", 0);
    pgm2KeyCallStr->SetValue("3", 0);
    SDMDespCallStr->SetValue("45", 0);
    tGI->SetStoredValue(9, 0);
    tGG->SetStoredValue(20, 0);
    databaseVersion = 7;
    ITEM_LIST* items = Encode();
    // Only three strings are written: 12F, 3F and F fill three bytes, and one more FF follows. The
    // "45" in SDMDespCallStr is left out.
    EXPECT_EQ(BytesOf(items, 114), (std::vector<int>{0x12, 0xF3, 0xFF, 0xFF}));
    // BytesOf gives an empty vector for an item that is not in the list.
    for (int absent : {68, 69, 156}) EXPECT_EQ(BytesOf(items, absent), std::vector<int>{});
    Decode({{129, {0}}, {114, {0x12, 0xF3, 0xFF, 0x45, 0xFF}}}, CMD_LOAD);
    EXPECT_STREQ(SDMDespCallStr->GetValue(0), "") << "not read below version 8";
    EXPECT_EQ(tGI->GetStoredValue(0), 5);
    EXPECT_EQ(tGG->GetStoredValue(0), 10);
    // Items of version 8 in a version 7 configuration are not the timers'.
    Decode({{129, {0}}, {68, {9}}, {69, {20}}}, CMD_LOAD);
    EXPECT_EQ(tGI->GetStoredValue(0), 5);
    EXPECT_EQ(tGG->GetStoredValue(0), 10);
    // A K6590's channels convert the configuration to version 9 before the timers' entries are
    // decoded: it still has no items 68 and 69, and the timers keep the fixed values, not 0.
    currentRadioModel = MODEL_K6590;
    // Ten six-byte records with 0xC9 in byte 4, which marks a slot as free; for slot 1 that is
    // byte 10. The item thus brings no channels and serves only to trigger the version change.
    std::vector<int> freeChannels(60, 0);
    for (int slot = 0; slot < 10; ++slot)
        freeChannels[static_cast<std::size_t>(6 * slot + 4)] = 0xC9;
    Decode({{129, {0}}, {110, freeChannels}, {114, {0x12, 0xF3, 0xFF, 0xFF}}}, CMD_LOAD);
    EXPECT_EQ(databaseVersion, 9);
    EXPECT_EQ(tGI->GetStoredValue(0), 5);
    EXPECT_EQ(tGG->GetStoredValue(0), 10);
    // The field was set to 0 at the start of the test and no item 156 is given, so decoding has
    // put it back to Enabled.
    EXPECT_STREQ(shortDataMessage->GetEnumString(0), "Enabled");
}

TEST_F(TrunkedControlCodecs, TheDataParametersOfVersion8) {
    tGI->SetStoredValue(16, 0);
    tGG->SetStoredValue(30, 0);
    databaseVersion = 9;
    ITEM_LIST* items = Encode();
    EXPECT_EQ(BytesOf(items, 68), std::vector<int>{16});
    EXPECT_EQ(BytesOf(items, 69), std::vector<int>{30});
    EXPECT_EQ(BytesOf(items, 156), std::vector<int>{1}) << "short data messages enabled";
    shortDataMessage->SetValue(0, 0);
    EXPECT_EQ(BytesOf(Encode(), 156), std::vector<int>{0});
    // Every value here differs from what the fields hold, so a field that was not decoded would
    // show.
    Decode({{68, {3}}, {69, {7}}, {156, {0x01}}}, CMD_LOAD);
    EXPECT_EQ(tGI->GetStoredValue(0), 3);
    EXPECT_EQ(tGG->GetStoredValue(0), 7);
    EXPECT_STREQ(shortDataMessage->GetEnumString(0), "Enabled");
}

// Byte 1 is 0x12 when bit 4 is joined by bit 1 for Night and bit 0 is clear for disabled keypress
// beeps. A K6560 writes 0x10 from the same fields. On decoding it ignores both bits, so 0x13 still
// gives Day, whereas a K6595 takes Night from 0x12.
TEST_F(TrunkedControlCodecs, KeypressBeepsAndBacklightingAreTheK6590sAndK6595s) {
    keyConBeeps->SetValue(0, 0);
    bkLighting->SetValue(1, 0);
    // Byte 1: bkLighting in bit 1 beside callbackFclty's bit 4.
    for (std::int16_t model : {MODEL_K6590, MODEL_K6595}) {
        currentRadioModel = model;
        EXPECT_EQ(BytesOf(Encode(), 120), (std::vector<int>{0x21, 0x12})) << model;
    }
    currentRadioModel = MODEL_K6560;
    EXPECT_EQ(BytesOf(Encode(), 120), (std::vector<int>{0x21, 0x10}));
    Decode({{120, {0x21, 0x13}}}, CMD_LOAD);
    EXPECT_STREQ(keyConBeeps->GetEnumString(0), "Enabled") << "the default on a K6560";
    EXPECT_STREQ(bkLighting->GetEnumString(0), "Day");
    currentRadioModel = MODEL_K6595;
    Decode({{120, {0x21, 0x12}}}, CMD_LOAD);
    EXPECT_STREQ(keyConBeeps->GetEnumString(0), "Disabled");
    EXPECT_STREQ(bkLighting->GetEnumString(0), "Night");
}

// A K6590 neither writes item 127 nor obeys it. The field still says Enabled from the K6560
// decode, so Disabled at the end shows that decoding resets it even though the item holds 2.
TEST_F(TrunkedControlCodecs, TestModeIsTheK6560s) {
    testModeOnPwrUp->SetValue(2, 0);
    currentRadioModel = MODEL_K6560;
    EXPECT_EQ(BytesOf(Encode(), 127), std::vector<int>{2});
    Decode({{127, {2}}}, CMD_LOAD);
    EXPECT_STREQ(testModeOnPwrUp->GetEnumString(0), "Enabled");
    currentRadioModel = MODEL_K6590;
    EXPECT_EQ(BytesOf(Encode(), 127), std::vector<int>{});
    Decode({{127, {2}}}, CMD_LOAD);
    EXPECT_STREQ(testModeOnPwrUp->GetEnumString(0), "Disabled");
}

// The two lines share one item of 32 bytes. If either has text, both are padded with blanks, so an
// empty second line comes back as sixteen blanks, not as an empty string. If neither has text, the
// whole item is zero, and zeros decode to empty strings.
TEST_F(TrunkedControlCodecs, PowerUpLinesArePaddedToSixteenBlanksOrLeftZero) {
    pwrUpMsg1->SetValue("ABC", 0);
    pwrUpMsg2->SetValue("", 0);
    std::vector<int> bytes = Line("ABC             " + std::string(16, ' '));
    EXPECT_EQ(BytesOf(Encode(), 131), bytes);
    Decode({{131, bytes}}, CMD_LOAD);
    EXPECT_STREQ(pwrUpMsg1->GetValue(0), "ABC             ") << "its blanks kept";
    EXPECT_STREQ(pwrUpMsg2->GetValue(0), "                ");
    EXPECT_EQ(BytesOf(Encode(), 131), bytes) << "and saved as read";

    // Sixteen blanks and an empty string both count as a line without text.
    pwrUpMsg1->SetValue("                ", 0);
    pwrUpMsg2->SetValue("", 0);
    EXPECT_EQ(BytesOf(Encode(), 131), std::vector<int>(32, 0)) << "both blank";
    Decode({{131, std::vector<int>(32, 0)}}, CMD_LOAD);
    EXPECT_STREQ(pwrUpMsg1->GetValue(0), "");
    EXPECT_STREQ(pwrUpMsg2->GetValue(0), "");
}

// The flag dtmfBoardFitted follows the board alone, while the page needs both board 5 and a K6560.
// With board 5 on a K6590 the flag is therefore 1 and the page stays closed.
TEST_F(TrunkedControlCodecs, TheOptionBoardOpensTheDtmfPageOnlyWhereTheModelHasIt) {
    optBrdType->SetValue(5, 0);
    EXPECT_EQ(BytesOf(Encode(), 129), std::vector<int>{5});
    EXPECT_EQ(dtmfBoardFitted, 1);
    struct BoardCase {
        std::int16_t model;
        int board;
        bool open;
    } cases[] = {
        {MODEL_K6560, 5, true},  {MODEL_K6560, 3, false}, {MODEL_K6590, 5, false},
        {MODEL_K6595, 5, false}, {MODEL_NONE, 5, false},
    };
    for (const BoardCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << ", board " << c.board);
        currentRadioModel = c.model;
        // Puts the page in the opposite state to the one expected, so decoding has to switch it
        // itself.
        EnablePage(nullptr, c.open ? 0 : 1, TRUNKED_PAGE_TITLES[9]);
        Decode({{129, {c.board}}}, CMD_LOAD);
        EXPECT_EQ(optBrdType->GetValue(0), c.board);
        EXPECT_EQ(dtmfBoardFitted, c.board == 5 ? 1 : 0) << "the board's, whatever the model";
        EXPECT_EQ(DtmfPageOpen(), c.open);
    }
}

TEST_F(TrunkedControlCodecs, WithoutADtmfBoardTheTimingsDecodeToTheirDefaults) {
    // Both values differ from the defaults of 100 expected below, so leaving the fields untouched
    // would fail. Item 129 is the only one decoded, and its 0 means no DTMF board, so no item
    // supplies the timings.
    transmitKeyDelay->SetStoredValue(2550, 0);
    miniIntertoneGap->SetStoredValue(0, 0);
    currentRadioModel = MODEL_K6560;
    Decode({{129, {0}}}, CMD_LOAD);
    EXPECT_EQ(transmitKeyDelay->GetStoredValue(0), 100) << "not the 0 decoding starts from";
    EXPECT_EQ(interdigitTxHoldTime->GetStoredValue(0), 400);
    EXPECT_EQ(miniToneDurationDigit->GetStoredValue(0), 80);
    EXPECT_EQ(miniToneDurationStarHash->GetStoredValue(0), 80);
    EXPECT_EQ(miniIntertoneGap->GetStoredValue(0), 100);
}

}  // namespace

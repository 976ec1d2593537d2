/*
 * Checks what a change of radio generation does to the K6570 fields and pages. Going to generation
 * 1 overwrites a set of fields with fixed values and greys them; going back lifts the grey, keeps
 * the values and greys clone instead. A reset restores generation 2 and closes the last three
 * pages, whereas merely asking for the txTimer default changes nothing. Greyed fields are compared
 * as complete sorted lists, so one too many fails like one missing.
 */
#include "tools/k6570/k6570_generation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_string.h"
#include "tests/tools/k6570/k6570_config_fixture.h"

namespace {

using K6570Generation = K6570ConfigTest;

// txCall1 is absent because it is not greyed in either generation, and clone because it goes the
// other way: greyed in generation 2, editable in generation 1.
const char* const GENERATION_2_FIELDS[] = {
    "chan_scan",     "chan_txCodeNum", "chan_repeaterNum", "scanHoldTime", "txFormat", "rxFormat",
    "autoAckFormat", "repSeq1",        "repSeq2",          "repSeq3",      "repSeq4",  "autoAckSeq",
    "callerIDSeq",   "autoAckDelay",   "txCall2",          "txCall3",      "txCall4",  "txCall5",
    "txCall6",       "txCall7",        "txCall8",          "txCall9",
};

// Sorted, to compare with a list in any order.
std::vector<std::string> GreyedItems(FI_LIST* list) {
    std::vector<std::string> greyed;
    // A channel column is one item of this list, so it appears once however many rows it has.
    for (FI_ITEM* item = list->First(); item != nullptr; item = FI_LIST::Next(item))
        if (item->HasFlags(FI_GREYED)) greyed.push_back(item->identifier);
    std::sort(greyed.begin(), greyed.end());
    return greyed;
}

std::vector<std::string> Generation2Fields() {
    std::vector<std::string> names(std::begin(GENERATION_2_FIELDS), std::end(GENERATION_2_FIELDS));
    std::sort(names.begin(), names.end());
    return names;
}

// Values generation 1 does not have, in every field it fixes.
void SetGeneration2Values() {
    // Fills the rows not in use too, since generation 1 has to fix all nine.
    for (int row = 0; row < 9; ++row) {
        chan_txCodeNum->SetStoredValue(7, row);
        chan_repeaterNum->SetValue("3", row);
        chan_scan->SetValue(2, row);
    }
    scanHoldTime->SetStoredValue(12, 0);
    txFormat->SetValue("BBRRRR-CC--S", 0);
    rxFormat->SetValue("RRRR--S", 0);
    autoAckFormat->SetValue("AAAA-S", 0);
    for (FI_STRING* sequence : {repSeq1, repSeq2, repSeq3, repSeq4, autoAckSeq, callerIDSeq})
        sequence->SetValue("12", 0);
    autoAckDelay->SetStoredValue(42, 0);
    for (FI_STRING* call : {txCall2, txCall3, txCall4, txCall5, txCall6, txCall7, txCall8, txCall9})
        call->SetValue("54321-1", 0);
}

TEST_F(K6570Generation, StartUpIsGeneration2WithTheSelcallPagesClosedAndNothingGreyed) {
    EXPECT_EQ(radioGeneration, 2);
    EXPECT_EQ(txTimer->GetStoredValue(0), 60);
    for (int page = 0; page < 7; ++page) EXPECT_EQ(PageOpen(page), page < 4) << PAGES[page];
    EXPECT_EQ(GreyedItems(fields.get()), std::vector<std::string>{})
        << "the timer's default ran before clone existed";
}

TEST_F(K6570Generation, Generation1FixesItsValuesAndGreysThemAndGeneration2OnlyUngreys) {
    // Needed before the switch: autoAckDelay, for one, already starts at the fixed 0.5, so without
    // the 4.2 stored here a switch that wrote nothing would pass.
    SetGeneration2Values();
    SwitchToGeneration(1);
    EXPECT_EQ(radioGeneration, 1);
    for (int row = 0; row < 9; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(chan_txCodeNum->GetStoredValue(row), 1);
        EXPECT_STREQ(chan_repeaterNum->GetValue(row), "N");
        EXPECT_STREQ(chan_scan->GetEnumString(row), "No");
    }
    EXPECT_EQ(scanHoldTime->GetStoredValue(0), 5);
    EXPECT_STREQ(txFormat->GetValue(0), "RRRRR--S");
    EXPECT_STREQ(rxFormat->GetValue(0), "RRRRR--S");
    EXPECT_STREQ(autoAckFormat->GetValue(0), "AAAAA--S");
    for (FI_STRING* sequence : {repSeq1, repSeq2, repSeq3, repSeq4, autoAckSeq, callerIDSeq})
        EXPECT_STREQ(sequence->GetValue(0), "NONE") << sequence->identifier;
    EXPECT_EQ(autoAckDelay->GetValue(0), 0.5);
    for (FI_STRING* call : {txCall2, txCall3, txCall4, txCall5, txCall6, txCall7, txCall8, txCall9})
        EXPECT_STREQ(call->GetValue(0), "00000-0") << call->identifier;
    EXPECT_EQ(GreyedItems(fields.get()), Generation2Fields()) << "and clone editable";

    // Greying does not stop code from storing values, so the greyed fields can be filled again to
    // show that the switch back leaves them alone.
    SetGeneration2Values();
    SwitchToGeneration(2);
    EXPECT_EQ(radioGeneration, 2);
    EXPECT_STREQ(txFormat->GetValue(0), "BBRRRR-CC--S") << "no value changes";
    EXPECT_EQ(chan_txCodeNum->GetStoredValue(8), 7);
    EXPECT_EQ(GreyedItems(fields.get()), std::vector<std::string>{"clone"});
}

TEST_F(K6570Generation, ResettingTheFieldsStartsAgainInGeneration2WithTheSelcallPagesClosed) {
    SwitchToGeneration(1);
    // Opens the three pages so that the reset has something to close.
    for (int page = 4; page < 7; ++page) EnablePage(nullptr, 1, PAGES[page]);
    Reset();
    EXPECT_EQ(radioGeneration, 2);
    for (int page = 0; page < 7; ++page) EXPECT_EQ(PageOpen(page), page < 4) << PAGES[page];
    // Unlike at start-up, clone already exists during a reset, so it ends up greyed.
    EXPECT_EQ(GreyedItems(fields.get()), std::vector<std::string>{"clone"});
    EXPECT_EQ(txTimer->GetStoredValue(0), 60);
}

TEST_F(K6570Generation, AskingTheTimerDefaultElsewhereOnlyAnswersIt) {
    // As the help text or a page asks for the default.
    SwitchToGeneration(1);
    // Generation 1 with these pages open is the opposite of what a reset leaves, so a default that
    // repeated the reset's work would show below.
    for (int page = 4; page < 7; ++page) EnablePage(nullptr, 1, PAGES[page]);
    EXPECT_EQ(txTimer->GetDefault(), 60.0);
    EXPECT_EQ(DefaultTxTimer(), 60);
    EXPECT_EQ(radioGeneration, 1);
    for (int page = 0; page < 7; ++page) EXPECT_TRUE(PageOpen(page)) << PAGES[page];
    EXPECT_EQ(GreyedItems(fields.get()), Generation2Fields());
}

}  // namespace

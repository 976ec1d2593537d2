/*
 * Chooses radio models and checks what the choice does to the rest of the configuration: the pages
 * that open, the fields that are greyed, the values that are forced and the power-up line. A test
 * stores a model and runs CheckRadioModel through Choose, then reads the pages and fields. The
 * outcome also depends on state set beforehand, chiefly the access entry, the option board, the
 * dialling scheme and the beeps setting, so these must be in place before the choice.
 * ResetRadioModel returns to the state with no model, and refused choices must leave the current
 * model and its pages alone.
 */
#include "tools/trunked/trunked_model_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "tests/tools/trunked/trunked_page_title_texts.h"
#include "tests/tools/trunked/trunked_rule_fixture.h"

namespace {

class TrunkedModelRule : public TrunkedRuleTest {
  protected:
    // A choice outlives the test that made it unless it is reset, so each test starts with
    // MODEL_NONE, no DTMF board and only Specifications open.
    void SetUp() override {
        TrunkedRuleTest::SetUp();
        ResetRadioModel();
    }

    // The user's choice on the Specifications page: the value is stored, then the notify runs.
    std::int16_t Choose(std::int16_t model) {
        radioModel->SetValue(model, 0);
        // Gives 0 when the model is taken and -1 when it is refused. Tests that go on to look at
        // pages or fields assert the 0 first, since after a refusal they would be looking at the
        // previous model.
        return CheckRadioModel(EVT_SELECT);
    }
};

// One model with one access entry, and the titles of the pages then open, in page order.
struct PageCase {
    std::int16_t model;
    std::int16_t entry;  // the access word typed: -1 none, 0 level 2, 1 level 4, 2 level 6
    std::vector<std::string> pages;
};

// Without an access word a model shows its basic pages. Level 2 adds Miscellaneous, and on the
// K6560 also Dialling and Lookup; the level 4 and level 6 cases add the four network pages. DTMF
// is missing from the K6560 lists because no board is fitted here.
TEST_F(TrunkedModelRule, EachModelOpensItsPagesWithTheTypedAccess) {
    const PageCase cases[] = {
        {MODEL_K6590,
         -1,
         {SPECIFICATIONS, IDENTITY, ACQUISITION, PRESETS, CONVENTIONAL, FLEET_IDENTITY,
          FLEET_PARAMETERS}},
        {MODEL_K6590,
         0,
         {SPECIFICATIONS, IDENTITY, ACQUISITION, PRESETS, CONVENTIONAL, MISCELLANEOUS,
          FLEET_IDENTITY, FLEET_PARAMETERS}},
        {MODEL_K6595,
         1,
         {SPECIFICATIONS, IDENTITY, ACQUISITION, PRESETS, CONVENTIONAL, MISCELLANEOUS,
          FLEET_IDENTITY, FLEET_PARAMETERS, NETWORK_IDENTITY, NETWORK_PARAMETERS, NETWORK_HUNT,
          NETWORK_BLOCKS}},
        {MODEL_K6560,
         -1,
         {SPECIFICATIONS, IDENTITY, ACQUISITION, PRESETS, STATUS_LABELS, CONVENTIONAL, DATA,
          FLEET_IDENTITY, FLEET_PARAMETERS}},
        {MODEL_K6560,
         0,
         {SPECIFICATIONS, IDENTITY, ACQUISITION, PRESETS, STATUS_LABELS, CONVENTIONAL, DIALLING,
          MISCELLANEOUS, LOOKUP, DATA, FLEET_IDENTITY, FLEET_PARAMETERS}},
        {MODEL_K6560,
         2,
         {SPECIFICATIONS, IDENTITY, ACQUISITION, PRESETS, STATUS_LABELS, CONVENTIONAL, DIALLING,
          MISCELLANEOUS, LOOKUP, DATA, FLEET_IDENTITY, FLEET_PARAMETERS, NETWORK_IDENTITY,
          NETWORK_PARAMETERS, NETWORK_HUNT, NETWORK_BLOCKS}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << ", entry " << c.entry);
        // Closes the pages of the case before, so that a page the new choice fails to open cannot
        // pass as open.
        ResetRadioModel();
        // The entry has to be set before the choice: the pages are opened while the rule runs.
        enteredAccessEntry = c.entry;
        ASSERT_EQ(Choose(c.model), 0);
        EXPECT_EQ(currentRadioModel, c.model);
        EXPECT_EQ(OpenPages(), c.pages);
    }
    // Every page the rule sets is locked against the access-level pass.
    for (int page = 1; page < TRUNKED_PAGE_COUNT; ++page) EXPECT_EQ(pages[page]->locked, 1);
    EXPECT_EQ(pages[0]->locked, 0) << "Specifications is never switched";
}

// The three flags follow the order of the models array in the test, which indexes both.
struct GreyCase {
    const char* field;
    bool greyed[3];  // K6590, K6595, K6560
};

// The flags for keyConBeeps depend on allConBeeps as well: on a K6590 or K6595 the field is also
// greyed when that is 0, as a later test shows, so this table relies on its value at the start.
TEST_F(TrunkedModelRule, EachModelGreysTheFieldsItLacks) {
    const GreyCase cases[] = {
        {"callQueuing", {true, true, false}},
        {"numRngForIndCallsLowVal", {true, false, false}},
        {"numRngForGpCallsHighVal", {true, false, false}},
        {"presetNum_label", {true, true, false}},
        {"testModeOnPwrUp", {true, true, false}},
        {"networkOneEnabled", {true, false, false}},
        {"networkFourEnabled", {true, false, false}},
        {"databaseToProgram", {true, false, false}},
        {"diallingScheme", {true, false, false}},
        {"bkLighting", {false, false, true}},
        {"keyConBeeps", {false, false, true}},
        {"quickAccesskey1", {false, true, true}},
        {"quickAccesskey2", {false, true, true}},
        {"ctrlCat", {false, false, false}},
    };
    const std::int16_t models[] = {MODEL_K6590, MODEL_K6595, MODEL_K6560};
    // Every model from every other, so that no earlier choice shows through.
    for (std::int16_t before : models) {
        // Nine pairs, among them each model chosen twice running. Greying must be undone as well
        // as done: bkLighting, greyed by the K6560, has to be free again after a K6595 is chosen.
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << "model " << models[k] << " after " << before);
            ASSERT_EQ(Choose(before), 0);
            ASSERT_EQ(Choose(models[k]), 0);
            for (const GreyCase& c : cases)
                EXPECT_EQ(FieldItem(c.field)->HasFlags(FI_GREYED), c.greyed[k]) << c.field;
        }
    }
}

// The text each model must leave in a field. Null means that the model does not force the field,
// and the expected text is then taken from leftAs.
struct ForcedCase {
    const char* field;
    const char* shown[3];  // K6590, K6595, K6560; null: left as it was
};

// The fields in the table are either FI_ENUM or FI_BUTT, and each class has its own GetEnumString.
// An item that is not an FI_ENUM is taken to be an FI_BUTT, so a new ForcedCase may name only
// fields of these two classes.
const char* ChoiceText(FI_ITEM* item) {
    if (auto* choice = dynamic_cast<FI_ENUM*>(item)) return choice->GetEnumString(0);
    return static_cast<FI_BUTT*>(item)->GetEnumString(0);
}

TEST_F(TrunkedModelRule, AModelChoiceForcesItsValues) {
    const ForcedCase cases[] = {
        {"networkOneEnabled", {"Enabled", nullptr, nullptr}},
        {"networkTwoEnabled", {"Disabled", nullptr, nullptr}},
        {"networkFourEnabled", {"Disabled", nullptr, nullptr}},
        {"optBrdType", {"No Board Fitted", "No Board Fitted", nullptr}},
        {"diallingScheme", {"Number Presets", nullptr, nullptr}},
        {"interfleetCalls", {"Enabled", "Enabled", "Disabled"}},
        {"alliCalls", {"Enabled", "Enabled", "Disabled"}},
        {"ntOpServCalls", {"Enabled", "Enabled", "Disabled"}},
        {"divertThirdPartyCalls", {"Enabled", "Enabled", "Disabled"}},
        {"interfleetGpCalls", {"Enabled", "Enabled", "Disabled"}},
        {"abbrevDial", {"Enabled", "Enabled", "Enabled"}},
        {"drctDespCalls", {"Enabled", "Enabled", "Disabled"}},
    };
    // Values no model forces, to see which ones a choice leaves.
    auto unusual = [] {
        networkOneEnabled->SetValue(0, 0);
        networkTwoEnabled->SetValue(1, 0);
        networkFourEnabled->SetValue(1, 0);
        optBrdType->SetValue(4, 0);
        diallingScheme->SetValue(2, 0);
        abbrevDial->SetValue(1, 0);
    };
    // Runs parallel to the first five cases and gives the texts of the values set by unusual().
    // Nulls may stand only in those five rows; a null in a later row would read past the end of
    // this array.
    const char* leftAs[] = {"Disabled", "Enabled", "Enabled", "Scrambler", "ZVEI"};
    const std::int16_t models[] = {MODEL_K6590, MODEL_K6595, MODEL_K6560};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(testing::Message() << "model " << models[k]);
        // Repeated for each model, because the values forced by the one before would otherwise be
        // taken for values left alone.
        unusual();
        ASSERT_EQ(Choose(models[k]), 0);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const ForcedCase& c = cases[i];
            const char* expected = c.shown[k] != nullptr ? c.shown[k] : leftAs[i];
            EXPECT_STREQ(ChoiceText(FieldItem(c.field)), expected) << c.field;
        }
    }
}

// The refusal comes after a K6595 was accepted, so there is a model and a set of pages to keep.
// Both are compared with what they were before the refused choice.
TEST_F(TrunkedModelRule, NotSetIsRefusedWithItsWarningAndKeepsTheModel) {
    ASSERT_EQ(Choose(MODEL_K6595), 0);
    const std::vector<std::string> open = OpenPages();
    EXPECT_EQ(Choose(MODEL_NONE), -1);
    EXPECT_EQ(TakeFieldMessage(),
              "WARNING! 'Not Set' is not a valid Radio Model. Select K6590, K6595 or K6560.");
    EXPECT_EQ(currentRadioModel, MODEL_K6595);
    EXPECT_EQ(OpenPages(), open);
}

// The DTMF page depends on the board type, not on the model alone. The K6590 forces "No Board
// Fitted", and choosing the K6560 again does not bring the board back, so 13 pages become 12.
TEST_F(TrunkedModelRule, NoEarlierModelLeavesItsPagesOpen) {
    enteredAccessEntry = 0;
    optBrdType->SetValue(OPTION_BOARD_DTMF, 0);
    ASSERT_EQ(Choose(MODEL_K6560), 0);
    const std::vector<std::string> k6560 = OpenPages();
    EXPECT_EQ(k6560,
              (std::vector<std::string>{SPECIFICATIONS, IDENTITY, ACQUISITION, PRESETS,
                                        STATUS_LABELS, CONVENTIONAL, DIALLING, MISCELLANEOUS,
                                        LOOKUP, DTMF, DATA, FLEET_IDENTITY, FLEET_PARAMETERS}))
        << "the DTMF page with the DTMF board";
    ASSERT_EQ(Choose(MODEL_K6590), 0);
    EXPECT_EQ(OpenPages(), (std::vector<std::string>{SPECIFICATIONS, IDENTITY, ACQUISITION, PRESETS,
                                                     CONVENTIONAL, MISCELLANEOUS, FLEET_IDENTITY,
                                                     FLEET_PARAMETERS}));
    EXPECT_EQ(dtmfBoardFitted, 0);
    // The K6560 had greyed this field, so the K6590 must have freed it.
    EXPECT_FALSE(keyConBeeps->HasFlags(FI_GREYED));
    ASSERT_EQ(Choose(MODEL_K6560), 0);
    EXPECT_EQ(OpenPages().size(), k6560.size() - 1) << "the K6590 took the board out";
    EXPECT_TRUE(keyConBeeps->HasFlags(FI_GREYED));
}

// With allConBeeps at 0 the key beeps are greyed, with 1 they are free. The setting is changed
// before the choice, as it is the choice that applies it.
TEST_F(TrunkedModelRule, OnAK6590OrK6595KeyBeepsFollowAllBeeps) {
    allConBeeps->SetValue(0, 0);
    ASSERT_EQ(Choose(MODEL_K6595), 0);
    EXPECT_TRUE(keyConBeeps->HasFlags(FI_GREYED));
    allConBeeps->SetValue(1, 0);
    ASSERT_EQ(Choose(MODEL_K6590), 0);
    EXPECT_FALSE(keyConBeeps->HasFlags(FI_GREYED));
}

struct PowerUpCase {
    const char* before;
    std::int16_t model;
    const char* after;
};

// The line is replaced only when it equals the standard line of a model, blanks included: the text
// shifted one place to the left stays, as do the user's own text and an empty line. It is known by
// its text, not by the model chosen before, since the first case replaces a K6590 line while no
// model is set.
TEST_F(TrunkedModelRule, AModelsPowerUpLineFollowsTheChoice) {
    const PowerUpCase cases[] = {
        {"    K6590 II    ", MODEL_K6560, "    K6560 II    "},
        {"    K6560 II    ", MODEL_K6595, "    K6595 II    "},
        {"    K6595 II    ", MODEL_K6590, "    K6590 II    "},
        {"    K6560 II    ", MODEL_K6560, "    K6560 II    "},
        {"   K6590 II     ", MODEL_K6560, "   K6590 II     "},
        {"MY FLEET", MODEL_K6590, "MY FLEET"},
        {"", MODEL_K6595, ""},
    };
    for (const PowerUpCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.before + "\"");
        pwrUpMsg2->SetValue(c.before, 0);
        ASSERT_EQ(Choose(c.model), 0);
        EXPECT_STREQ(pwrUpMsg2->GetValue(0), c.after);
    }
}

TEST_F(TrunkedModelRule, TheAnnFieldsFollowTheSchemeTheChoiceLeaves) {
    // True only when both fields and each column of the table are greyed. Its opposite would be
    // met by a single free field, so the tests for free fields ask them one by one.
    const auto annGreyed = [] {
        bool all = annNumModel->HasFlags(FI_GREYED) && annFleetStructure->HasFlags(FI_GREYED);
        for (FI_ITEM* column : annFleetStructure->columns) all = all && column->HasFlags(FI_GREYED);
        return all;
    };
    diallingScheme->SetValue(8, 0);
    ASSERT_EQ(Choose(MODEL_K6595), 0);
    EXPECT_FALSE(annNumModel->HasFlags(FI_GREYED));
    EXPECT_FALSE(annFleetStructure_mep->HasFlags(FI_GREYED));
    ASSERT_EQ(Choose(MODEL_K6590), 0);
    EXPECT_TRUE(annGreyed()) << "a K6590 dials with number presets";
    // Set directly, so the fields are still greyed from the K6590 when the refused choice runs.
    // That they come free shows that the rule updates them on its refusing path too.
    diallingScheme->SetValue(8, 0);
    EXPECT_EQ(Choose(MODEL_NONE), -1);
    EXPECT_FALSE(annNumModel->HasFlags(FI_GREYED)) << "also when the choice is refused";
    TakeFieldMessage();
}

TEST_F(TrunkedModelRule, ResetGivesTheStartState) {
    enteredAccessEntry = 2;
    ASSERT_EQ(Choose(MODEL_K6590), 0);
    // Set by hand because choosing a K6590 leaves the flag at 0; without this the check after the
    // reset would prove nothing.
    dtmfBoardFitted = 1;
    ResetRadioModel();
    EXPECT_EQ(currentRadioModel, MODEL_NONE);
    EXPECT_EQ(dtmfBoardFitted, 0);
    EXPECT_EQ(OpenPages(), std::vector<std::string>{SPECIFICATIONS});
    EXPECT_FALSE(networkTwoEnabled->HasFlags(FI_GREYED));
    EXPECT_FALSE(databaseToProgram->HasFlags(FI_GREYED));
}

// Fetching or applying the default must not set off the model rule, so the pages and the model are
// compared before and after.
TEST_F(TrunkedModelRule, TheManufacturerCodeDefaultIsFourAndTouchesNothing) {
    ASSERT_EQ(Choose(MODEL_K6560), 0);
    const std::vector<std::string> open = OpenPages();
    EXPECT_EQ(DefaultManfCode(), 4);
    manfCode->SetDefault(0);
    EXPECT_EQ(OpenPages(), open);
    EXPECT_EQ(currentRadioModel, MODEL_K6560);
}

// The word is compared whole and without regard to case: one letter more or less gives level 0.
// Levels 2, 4 and 6 become service access 1, 2 and 3.
TEST_F(TrunkedModelRule, TheTypedWordGivesTheServiceAccess) {
    // The delivered words, as a missing setting file gives them.
    ASSERT_EQ(LoadAccessWordSetting("/nonexistent/kprog60t.acw"), 1);
    struct WordCase {
        const char* typed;
        std::int16_t level;
        int access;
    };
    const WordCase cases[] = {
        {"GUST", 2, 1},        {"gust", 2, 1}, {"r7Z4", 4, 2}, {"veldhopper", 6, 3},
        {"VELDHOPPERS", 0, 0}, {"", 0, 0},     {"GUS", 0, 0},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(NoteAccessWord(c.typed), c.level);
        EXPECT_EQ(ServiceAccess(), c.access);
    }
    // The last case left level 0, so the word is noted again. Level 2 must then open the same
    // pages as access entry 0 does in the first page test.
    NoteAccessWord("Gust");
    ASSERT_EQ(Choose(MODEL_K6590), 0);
    EXPECT_EQ(OpenPages(), (std::vector<std::string>{SPECIFICATIONS, IDENTITY, ACQUISITION, PRESETS,
                                                     CONVENTIONAL, MISCELLANEOUS, FLEET_IDENTITY,
                                                     FLEET_PARAMETERS}));
}

}  // namespace

/*
 * Feeds product and version texts to the identity check and compares what it settles: the model,
 * the database version, the configuration name and the pages that open. Further tests cover the
 * model id text, the option board flag that goes with it, and the check that keeps a radio of
 * another model from being programmed. They work on the fixture's global fields and message list,
 * so state carries over between cases unless a case resets it.
 */
#include "tools/trunked/trunked_identity.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/fields/fi_enum.h"
#include "tests/tools/trunked/trunked_rule_fixture.h"

namespace {

using TrunkedIdentity = TrunkedRuleTest;

const std::vector<std::string> NO_MODEL = {"Specifications"};
const std::vector<std::string> UNIT_PAGES = {"Specifications",
                                             "Unit - Identity",
                                             "Unit - Acquisition Data",
                                             "Unit - Preset Calls",
                                             "Unit - Conventional Channels",
                                             "Own Fleet Identity",
                                             "Own Fleet Parameters"};

// Takes the list by value, so the shared blocks stay unchanged and calls can be nested. Added
// pages go at the end; InMenuOrder sorts them before a comparison.
std::vector<std::string> With(std::vector<std::string> pages,
                              const std::vector<std::string>& more) {
    pages.insert(pages.end(), more.begin(), more.end());
    return pages;
}

const std::vector<std::string> MISCELLANEOUS = {"Unit - Miscellaneous Controls"};
const std::vector<std::string> NETWORK = {"Network - Identity", "Network - Parameters",
                                          "Network - Hunt Parameters",
                                          "Network - Trunked Channel Blocks"};

// The pages in menu order, however the lists were put together.
std::vector<std::string> InMenuOrder(const std::vector<std::string>& pages) {
    // The titles run in the outer loop and so set the order; with the loops swapped the pages
    // would come back as given. A page that matches no title is dropped, so the lists must spell
    // titles exactly as TRUNKED_PAGE_TITLES does.
    std::vector<std::string> ordered;
    for (const char* title : TRUNKED_PAGE_TITLES)
        for (const std::string& page : pages)
            if (page == title) ordered.push_back(page);
    return ordered;
}

// One identity as a radio would report it, the access word in force, and the state expected
// afterwards. For an accepted identity databaseVersion is the last two digits of the version, 7
// for "0207"; for a refused one it is 9, which the resets leave.
struct CheckCase {
    const char* product;
    int productLength;  // -1: the text's own
    const char* version;
    int versionLength;
    std::int16_t entry;  // the access word typed: -1 none, 0 level 2, 1 level 4, 2 level 6
    int answer;
    std::int16_t model;
    int databaseVersion;
    const char* configuration;
    std::vector<std::string> pages;
};

// Zero is a real length, hence the test for >= 0: a versionLength of 0 hands over "0209" as an
// empty version. A length of 4 cuts "K6590sII" to "K659".
int LengthOf(const char* text, int length) {
    return length >= 0 ? length : static_cast<int>(std::strlen(text));
}

TEST_F(TrunkedIdentity, ChecksModelAndVersionAndCommitsOnlyWhatItAccepts) {
    const std::vector<std::string> k6560 =
        With(UNIT_PAGES, {"Unit - Status Labels", "Unit - Data Parameters"});
    // The access entry widens the page list. A K6590 with entry -1 opens the 7 unit pages, entry 0
    // adds the miscellaneous controls for 8, and entry 1 adds the 4 network pages for 12.
    const CheckCase cases[] = {
        {"K6590sII", -1, "0209", -1, -1, 1, MODEL_K6590, 9, "K6590 II", UNIT_PAGES},
        {"K6590sII", -1, "0209", -1, 0, 1, MODEL_K6590, 9, "K6590 II",
         With(UNIT_PAGES, MISCELLANEOUS)},
        {"K6590sII", -1, "0209", -1, 1, 1, MODEL_K6590, 9, "K6590 II",
         With(With(UNIT_PAGES, MISCELLANEOUS), NETWORK)},
        {"K6595sII", -1, "0207", -1, 2, 1, MODEL_K6595, 7, "K6595 II",
         With(With(UNIT_PAGES, MISCELLANEOUS), NETWORK)},
        {"K6560sII", -1, "0200", -1, -1, 1, MODEL_K6560, 0, "K6560 II", k6560},
        {"K6560sII", -1, "0201", -1, 0, 1, MODEL_K6560, 1, "K6560 II",
         With(k6560, {"Unit - Dialling Facilities", "Unit - Miscellaneous Controls",
                      "Unit - Lookup Table for 5 Digit Interfleet Calls"})},
        // Five characters of the product, four of the version count.
        {"K6590", -1, "0203xyz", -1, -1, 1, MODEL_K6590, 3, "K6590 II", UNIT_PAGES},
        {"K6595 anything", -1, "0209", -1, -1, 1, MODEL_K6595, 9, "K6595 II", UNIT_PAGES},
        // Refused: nothing changes, not even the database version.
        {"K6595sII", -1, "0210", -1, 2, 0, MODEL_NONE, 9, "Not Set", NO_MODEL},
        {"K6590sII", -1, "0299", -1, 2, 0, MODEL_NONE, 9, "Not Set", NO_MODEL},
        {"K6590sII", -1, "0109", -1, 2, 0, MODEL_NONE, 9, "Not Set", NO_MODEL},
        {"K6590sII", -1, "0a09", -1, 2, 0, MODEL_NONE, 9, "Not Set", NO_MODEL},
        {"K6590sII", -1, "020x", -1, 2, 0, MODEL_NONE, 9, "Not Set", NO_MODEL},
        {"K6590sII", -1, "020", -1, 2, 0, MODEL_NONE, 9, "Not Set", NO_MODEL},
        {"K6590sII", -1, "", -1, 2, 0, MODEL_NONE, 9, "Not Set", NO_MODEL},
        {"K6580", -1, "0104", -1, 2, 0, MODEL_NONE, 9, "Not Set", NO_MODEL},
        {"k6590sII", -1, "0209", -1, 2, 0, MODEL_NONE, 9, "Not Set", NO_MODEL},
        {"K659", -1, "0209", -1, 2, 0, MODEL_NONE, 9, "Not Set", NO_MODEL},
        {"", -1, "0209", -1, 2, 0, MODEL_NONE, 9, "Not Set", NO_MODEL},
        // Lengths shorter than the texts: nothing past them is read.
        {"K6590sII", 4, "0209", -1, 2, 0, MODEL_NONE, 9, "Not Set", NO_MODEL},
        {"K6590sII", -1, "0209", 3, 2, 0, MODEL_NONE, 9, "Not Set", NO_MODEL},
        {"K6590sII", -1, "0209", 0, 2, 0, MODEL_NONE, 9, "Not Set", NO_MODEL},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << '"' << c.product << "\" \"" << c.version << "\" entry " << c.entry);
        // An accepted case leaves its model and version in globals, so without these resets a
        // refused case would find the previous model instead of MODEL_NONE. The access entry is
        // set after them, so that no reset can overwrite it.
        ResetToolState();
        ResetAllFields(fields.get());
        ResetRadioModel();
        enteredAccessEntry = c.entry;
        EXPECT_EQ(CheckTrunkedProductVersion(c.product, LengthOf(c.product, c.productLength),
                                             c.version, LengthOf(c.version, c.versionLength)),
                  c.answer);
        EXPECT_EQ(currentRadioModel, c.model);
        EXPECT_EQ(radioModel->GetValue(0), c.model);
        EXPECT_EQ(databaseVersion, c.databaseVersion);
        EXPECT_STREQ(configuration->GetEnumString(0), c.configuration);
        EXPECT_EQ(OpenPages(), InMenuOrder(c.pages));
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(TrunkedIdentity, AK6590DialsWithNumberPresetsAndGreysWhatItLacks) {
    ResetRadioModel();
    ASSERT_EQ(CheckTrunkedProductVersion("K6590sII", 8, "0209", 4), 1);
    EXPECT_STREQ(diallingScheme->GetEnumString(0), "Number Presets");
    EXPECT_TRUE(networkTwoEnabled->HasFlags(FI_GREYED));
    EXPECT_TRUE(databaseToProgram->HasFlags(FI_GREYED));
    EXPECT_TRUE(callQueuing->HasFlags(FI_GREYED));
    EXPECT_FALSE(quickAccesskey1->HasFlags(FI_GREYED));
    // An identity check forces no dialling facilities; the model choice does.
    EXPECT_STREQ(interfleetCalls->GetEnumString(0), "Disabled");
    // No reset comes between the two identities. The second check therefore has to lift the
    // greying that the K6590 set, not just add its own, while the dialling scheme stays.
    ASSERT_EQ(CheckTrunkedProductVersion("K6595sII", 8, "0209", 4), 1);
    EXPECT_STREQ(diallingScheme->GetEnumString(0), "Number Presets") << "kept";
    EXPECT_FALSE(networkTwoEnabled->HasFlags(FI_GREYED));
    EXPECT_FALSE(databaseToProgram->HasFlags(FI_GREYED));
    EXPECT_TRUE(quickAccesskey1->HasFlags(FI_GREYED));
}

TEST_F(TrunkedIdentity, ARefusedIdentityLeavesTheAcceptedOneAsItWas) {
    ResetRadioModel();
    enteredAccessEntry = 2;
    ASSERT_EQ(CheckTrunkedProductVersion("K6595sII", 8, "0207", 4), 1);
    const std::vector<std::string> pages = OpenPages();
    // Set by hand after the accepted check, so that a refused check that rewrote the scheme on its
    // way would show.
    diallingScheme->SetValue(8, 0);
    // The product is a known one and differs from the accepted K6595, so these are refused for
    // their version: a number too high, another first pair of digits, a text too short. A check
    // that committed the model before reading the version would fail here.
    for (const char* version : {"0210", "0309", "02"}) {
        SCOPED_TRACE(version);
        EXPECT_EQ(CheckTrunkedProductVersion("K6590sII", 8, version,
                                             static_cast<int>(std::strlen(version))),
                  0);
        EXPECT_EQ(currentRadioModel, MODEL_K6595);
        EXPECT_STREQ(radioModel->GetEnumString(0), "K6595 II");
        EXPECT_STREQ(configuration->GetEnumString(0), "K6595 II");
        EXPECT_STREQ(diallingScheme->GetEnumString(0), "Nokia ANN");
        EXPECT_EQ(databaseVersion, 7);
        EXPECT_EQ(OpenPages(), pages);
        EXPECT_FALSE(networkTwoEnabled->HasFlags(FI_GREYED));
    }
}

struct IdTextCase {
    const char* model;
    int result;
    const char* text;
};

TEST_F(TrunkedIdentity, TheModelIdTextNamesTheChosenModel) {
    const IdTextCase cases[] = {
        {"K6590 II", 0, "K6590sII"},
        {"K6595 II", 0, "K6595sII"},
        {"K6560 II", 0, "K6560sII"},
        {"Not Set", -1, "untouched"},
    };
    for (const IdTextCase& c : cases) {
        SCOPED_TRACE(c.model);
        radioModel->SetEnumPosition(radioModel->FindText(c.model), 0);
        // The marker shows whether the call wrote: with "Not Set" it returns -1 and must leave the
        // buffer alone. It is filled anew in each pass, so no earlier text can pass for a result.
        char text[33] = "untouched";
        EXPECT_EQ(GetModelIdText(text), c.result);
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(TrunkedIdentity, TheModelIdTextFollowsTheOptionBoard) {
    optBrdType->SetValue(OPTION_BOARD_DTMF, 0);
    char text[33];
    GetModelIdText(text);
    EXPECT_EQ(dtmfBoardFitted, 1) << "also with no model";
    optBrdType->SetValue(3, 0);
    radioModel->SetValue(MODEL_K6560, 0);
    GetModelIdText(text);
    EXPECT_EQ(dtmfBoardFitted, 0);
}

TEST_F(TrunkedIdentity, OnlyARadioOfAnotherModelThanTheConfigurationsIsNoTargetToProgram) {
    struct Case {
        const char* model;
        const char* product;
        int length;
        int result;
    };
    // The answer is -1 when both sides name a model and the two differ; if either is unknown the
    // check answers 0. "K6595sII" with length 4 reads as "K659", so it passes against a K6590 II.
    const Case cases[] = {
        {"K6590 II", "K6590sII", 8, 0},
        {"K6590 II", "K6590", 5, 0},     // five characters name the model
        {"K6590 II", "K6595sII", 4, 0},  // too short to name one: the identity check refuses it
        {"K6590 II", "K6580", 5, 0},     // no model of this tool: the identity check refuses it
        {"Not Set", "K6560sII", 8, 0},   // the identity check gives the configuration its model
        {"K6595 II", "K6590sII", 8, -1},
        {"K6560 II", "K6590sII", 8, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " / " + c.product);
        messages.Clear();
        radioModel->SetEnumPosition(radioModel->FindText(c.model), 0);
        EXPECT_EQ(CheckTrunkedProgramTarget(c.product, c.length), c.result);
        EXPECT_EQ(messages.Texts().size(), c.result == 0 ? 0u : 1u);
        EXPECT_EQ(currentRadioModel, MODEL_NONE) << "the check commits nothing";
    }
    // The list is cleared at the start of each pass and not at the end, so it still holds the
    // message of the last case. The text expected here belongs to the K6560 row, which has to stay
    // last.
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"ERROR! The radio is a K6590 II, but this configuration is "
                                       "for a K6560 II. Nothing has been programmed."});
}

}  // namespace

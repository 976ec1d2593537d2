/*
 * Runs the rules behind the K6580 radio page: a test sets a field, calls its rule with an event
 * code, and looks at the rows, IDs, pages, greying and messages that result. The channel and group
 * counts resize their tables, whose rows draw IDs from one shared registry, so the expected names
 * depend on what already holds an ID. Groups also need two channels in total over both channel
 * pages. The DTMF and SELCALL choices and the group and symbol counts open or close optional
 * pages, but entering a field with SYS_CURRENT leaves the pages as they are.
 */
#include "tools/k6580/k6580_radio_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fields/fi_integer_view.h"
#include "tests/tools/k6580/k6580_rules_fixture.h"

namespace {

using K6580RadioPage = K6580RulesTest;

// The pages a new configuration starts with closed. They are compared as text with PAGE_TITLES, so
// the spelling must match exactly.
constexpr const char* OPTIONAL_PAGES[] = {
    "Scan Groups",   "Alpha Symbols",    "DTMF",           "SELCALL Identity",
    "SELCALL Setup", "SELCALL Features", "Status Display",
};

// Reads the state from the item's first view and not from the item, so a test must first put the
// field into a window, as AddIntegerRow does below.
bool Greyed(FI_ITEM* item) {
    return (item->GetView(0)->objectFlags & OF_NON_SELECTABLE) != 0;
}

std::vector<std::string> Texts(FI_STRING* column, int rows) {
    std::vector<std::string> texts;
    for (int row = 0; row < rows; ++row) texts.emplace_back(column->GetValue(row));
    return texts;
}

// ---- Counts -------------------------------------------------------------------------------------

TEST_F(K6580RadioPage, RaisingAChannelCountAddsRowsNamedAfterTheirIds) {
    // A group holds ID 2, so the two added channels must skip it and take 3 and 4. New names are
    // built from the ID and not from the row number, hence CHAN3 in the second row.
    grp_id->SetValue("2", 0);
    grp->SetRowsInUse(1);
    numChan1->SetStoredValue(3, 0);
    EXPECT_EQ(CheckNumChan1(SYS_NON_CURRENT), 0);
    EXPECT_EQ(chan1->RowsInUse(), 3);
    EXPECT_EQ(Texts(chan1_chanId, 3), (std::vector<std::string>{"1", "3", "4"}));
    EXPECT_EQ(Texts(chan1_chanName, 3), (std::vector<std::string>{"CHAN1", "CHAN3", "CHAN4"}));
    EXPECT_EQ(idRegistry[4], ID_CHANNEL);
    // IDs 1, 3 and 4 belong to channels and 2 to the group, which makes four in use.
    EXPECT_EQ(idRegistryCount, 4);
    // Lowering drops the last rows and frees their IDs.
    numChan1->SetStoredValue(2, 0);
    EXPECT_EQ(CheckNumChan1(SYS_NON_CURRENT), 0);
    EXPECT_EQ(chan1->RowsInUse(), 2);
    EXPECT_EQ(idRegistry[4], ID_FREE);
    EXPECT_EQ(idRegistryCount, 3);
    // Page 2 takes the next free IDs.
    numChan2->SetStoredValue(2, 0);
    // ID 4, given up by page 1 just above, is the lowest free one and is used again; 5 follows it.
    EXPECT_EQ(CheckNumChan2(EVT_SELECT), 0);
    EXPECT_EQ(chan2->RowsInUse(), 2);
    EXPECT_EQ(Texts(chan2_chanId, 2), (std::vector<std::string>{"4", "5"}));
    EXPECT_EQ(Texts(chan2_chanName, 2), (std::vector<std::string>{"CHAN4", "CHAN5"}));
}

TEST_F(K6580RadioPage, GroupsNeedTwoChannelsAndKeepTheirRowsUntilTheirCountIsEdited) {
    KIT_WINDOW window(0, 0, 80, 3);
    AddIntegerRow(&window, numGrp, 0, 2, 0, 2, 0, &window, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    numGrp->SetStoredValue(2, 0);
    grp->SetRowsInUse(2);
    numChan1->SetStoredValue(1, 0);
    // One channel in total is too few for groups: their count goes to 0 and is greyed, while the
    // two group rows stay, as this rule does not resize the group table.
    EXPECT_EQ(CheckNumChan1(SYS_NON_CURRENT), 0);
    EXPECT_EQ(numGrp->GetStoredValue(0), 0);
    EXPECT_TRUE(Greyed(numGrp));
    EXPECT_EQ(grp->RowsInUse(), 2);
    // A channel on page 2 counts too, so 1 + 1 reaches the two that groups need. The field opens
    // again, but its count stays 0 and is not taken back from the rows that were kept.
    numChan2->SetStoredValue(1, 0);
    EXPECT_EQ(CheckNumChan2(SYS_NON_CURRENT), 0);
    EXPECT_FALSE(Greyed(numGrp));
    EXPECT_EQ(numGrp->GetStoredValue(0), 0);
}

TEST_F(K6580RadioPage, TheGroupCountResizesTheGroupsAndOpensTheirPage) {
    // The channels hold IDs 1 and 2, so the new groups must start at 3.
    chan1_chanId->SetValue("1", 0);
    chan1_chanId->SetValue("2", 1);
    chan1->SetRowsInUse(2);
    numGrp->SetStoredValue(2, 0);
    EXPECT_EQ(CheckNumGrp(SYS_NON_CURRENT), 0);
    EXPECT_EQ(grp->RowsInUse(), 2);
    EXPECT_EQ(Texts(grp_id, 2), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(Texts(grp_name, 2), (std::vector<std::string>{"GROUP3", "GROUP4"}));
    EXPECT_EQ(idRegistry[3], ID_GROUP);
    EXPECT_TRUE(PageEnabled("Scan Groups"));
    numGrp->SetStoredValue(0, 0);
    // The rows are dropped even on this event, though the page stays open until the rule runs
    // again with EVT_SELECT.
    EXPECT_EQ(CheckNumGrp(SYS_CURRENT), 0);
    EXPECT_EQ(grp->RowsInUse(), 0);
    EXPECT_TRUE(PageEnabled("Scan Groups")) << "entering the field opens or closes nothing";
    EXPECT_EQ(CheckNumGrp(EVT_SELECT), 0);
    EXPECT_FALSE(PageEnabled("Scan Groups"));
}

TEST_F(K6580RadioPage, SymbolRowsAreNumberedWithTwoDigits) {
    numSym->SetStoredValue(8, 0);
    EXPECT_EQ(CheckNumSym(SYS_NON_CURRENT), 0);
    // Row 7 is the eighth symbol, the last one before the count grows. Its name must survive the
    // growth from 8 to 11, as only the added rows get a default name.
    sym_name->SetValue("MINE", 7);
    numSym->SetStoredValue(11, 0);
    EXPECT_EQ(CheckNumSym(SYS_NON_CURRENT), 0);
    EXPECT_EQ(sym->RowsInUse(), 11);
    EXPECT_EQ(Texts(sym_name, 11),
              (std::vector<std::string>{"SYMBOL01", "SYMBOL02", "SYMBOL03", "SYMBOL04", "SYMBOL05",
                                        "SYMBOL06", "SYMBOL07", "MINE", "SYMBOL09", "SYMBOL10",
                                        "SYMBOL11"}));
    EXPECT_TRUE(PageEnabled("Alpha Symbols"));
    numSym->SetStoredValue(0, 0);
    EXPECT_EQ(CheckNumSym(CMD_VALIDATE), 0);
    EXPECT_EQ(sym->RowsInUse(), 0);
    EXPECT_FALSE(PageEnabled("Alpha Symbols"));
}

TEST_F(K6580RadioPage, TheRadioTypeRuleShowsTheCountsAsTheTablesHoldThem) {
    KIT_WINDOW window(0, 0, 80, 3);
    // Gives numGrp the view that Greyed reads.
    AddIntegerRow(&window, numGrp, 0, 2, 0, 2, 0, &window, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    struct Case {
        int channels[2];
        int countsRead[4];  // numChan1, numChan2, numGrp, numSym
        int groups;
        int symbols;
        int counts[4];
        bool groupsGreyed;
    };
    // The tables win over the counts read: 5 channels become 3, and 2 symbols become 1. With a
    // single channel the group count is greyed in either case, but its value differs: 2 read
    // against 2 rows gives 0, while 1 read against 2 rows gives 2.
    const Case cases[] = {
        {{3, 0}, {5, 0, 0, 2}, 0, 1, {3, 0, 0, 1}, false},
        {{1, 0}, {1, 0, 2, 0}, 2, 0, {1, 0, 0, 0}, true},  // zeroed, as read
        {{1, 0}, {1, 0, 1, 0}, 2, 0, {1, 0, 2, 0}, true},  // back to the group rows
        {{2, 4}, {2, 4, 3, 0}, 3, 0, {2, 4, 3, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countsRead[0]);
        chan1->SetRowsInUse(c.channels[0]);
        chan2->SetRowsInUse(c.channels[1]);
        grp->SetRowsInUse(c.groups);
        sym->SetRowsInUse(c.symbols);
        FI_INTEGER* counts[] = {numChan1, numChan2, numGrp, numSym};
        for (int i = 0; i < 4; ++i) counts[i]->SetStoredValue(c.countsRead[i], 0);
        EXPECT_EQ(OnRadioTypeChanged(SYS_NON_CURRENT), 0);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(counts[i]->GetStoredValue(0), c.counts[i]) << i;
        // The field stays in the same window through all cases, so the last one also shows that
        // greying is taken back once there are enough channels.
        EXPECT_EQ(Greyed(numGrp), c.groupsGreyed);
    }
}

// ---- Pages and options --------------------------------------------------------------------------

TEST_F(K6580RadioPage, ANewConfigurationClosesTheOptionalPages) {
    // Setting this one field to its default is enough to bring the pages to their starting state.
    numChan1->SetDefault(0);
    for (const char* title : PAGE_TITLES) {
        bool optional = false;
        for (const char* page : OPTIONAL_PAGES) optional |= std::string(page) == title;
        EXPECT_EQ(PageEnabled(title), !optional) << title;
    }
}

TEST_F(K6580RadioPage, TheDtmfChoiceOpensItsPageWhenLeft) {
    dtmf->SetValue(1, 0);
    EXPECT_EQ(OnDtmfChanged(CMD_VALIDATE), 0);
    EXPECT_TRUE(PageEnabled("DTMF"));
    dtmf->SetValue(0, 0);
    // The choice is already off here, but the page closes only with the next call, when the field
    // is left.
    EXPECT_EQ(OnDtmfChanged(SYS_CURRENT), 0);
    EXPECT_TRUE(PageEnabled("DTMF"));
    EXPECT_EQ(OnDtmfChanged(SYS_NON_CURRENT), 0);
    EXPECT_FALSE(PageEnabled("DTMF"));
}

TEST_F(K6580RadioPage, WithoutSelcallEverySelcallFieldTakesItsPlainValue) {
    // Values a SELCALL radio had.
    chan1->SetRowsInUse(2);
    // Fills all 50 rows although page 1 has two in use, because the reset must reach the unused
    // rows as well; a channel added later would otherwise bring an old repeat number with it.
    for (int row = 0; row < 50; ++row) {
        chan1_repNum->SetValue("3", row);
        chan2_repNum->SetValue("4", row);
    }
    txFormat->SetValue("RRRR", 0);
    txCall4->SetValue("12345-1", 0);
    repSeq2->SetValue("1234", 0);
    quietStatus->SetValue("12", 0);
    toneSet->SetValue(7, 0);
    autoAckDelayTime->SetStoredValue(300, 0);
    maxStatusDigit->SetStoredValue(2, 0);
    lID->SetStoredValue(100, 0);
    cUSD->SetValue(1, 0);
    // The plain value of this field is Enabled, so it is switched off here to make the reset
    // visible.
    rxCallQ->SetValue(0, 0);
    selcall->SetValue(0, 0);
    EXPECT_EQ(OnSelcallChanged(SYS_NON_CURRENT), 0);
    for (int row = 0; row < 50; ++row) {
        EXPECT_STREQ(chan1_repNum->GetValue(row), "N") << row;
        EXPECT_STREQ(chan2_repNum->GetValue(row), "N") << row;
    }
    struct Text {
        FI_STRING* field;
        const char* text;
    };
    // Some of these fields, such as rxFormat and aniSeq, were not changed above; they must hold
    // the plain value as well.
    for (const Text& t :
         {Text{txFormat, "RRRRR--S"}, Text{rxFormat, "RRRRR--S"}, Text{txCall1, "00000-0"},
          Text{txCall4, "00000-0"}, Text{repSeq2, "NONE"}, Text{rxDecode, "00000"},
          Text{aniSeq, "NONE"}, Text{autoAckSeq, "NONE"}, Text{monSeq, "NONE"},
          Text{callIdentSeq, "NONE"}, Text{lIT, "N"}, Text{diversionChannel, "NONE"},
          Text{quietStatus, "NONE"}, Text{deactivateStunStatus, "NONE"}})
        EXPECT_STREQ(t.field->GetValue(0), t.text) << t.field->identifier;
    struct Choice {
        FI_ENUM* field;
        const char* text;
    };
    for (const Choice& c :
         {Choice{toneSet, "CCIR"}, Choice{tonePeriod, "20"}, Choice{grpFmt, "Sigtec"},
          Choice{toneBlank, "Enabled"}, Choice{leadingAni, "Disabled"},
          Choice{trailingAni, "Disabled"}, Choice{grpDial, "Disabled"}, Choice{cUSD, "Disabled"},
          Choice{rxCallQ, "Enabled"}})
        EXPECT_STREQ(c.field->GetEnumString(0), c.text) << c.field->identifier;
    EXPECT_EQ(lID->GetStoredValue(0), 500);
    EXPECT_EQ(dialLen->GetStoredValue(0), 3);
    EXPECT_EQ(aniSupTime->GetStoredValue(0), 30);
    EXPECT_EQ(intAlert->GetStoredValue(0), 30);
    EXPECT_EQ(autoAckDelayTime->GetStoredValue(0), 100);
    // The stored number counts hundredths, so 100 is shown as 1.00.
    EXPECT_DOUBLE_EQ(autoAckDelayTime->GetValue(0), 1.00);
    EXPECT_EQ(maxStatusDigit->GetStoredValue(0), 0);
    // The greying is tested by a flag on the field itself, which needs no view. The casts give the
    // braced list a single element type, without which the loop would not compile if the field
    // classes differ.
    for (FI_ITEM* column :
         {static_cast<FI_ITEM*>(chan1_txCodeNum), static_cast<FI_ITEM*>(chan2_txCodeNum),
          static_cast<FI_ITEM*>(chan1_repNum), static_cast<FI_ITEM*>(chan2_repNum)})
        EXPECT_TRUE(column->HasFlags(FI_GREYED)) << column->identifier;
    for (const char* page :
         {"SELCALL Identity", "SELCALL Setup", "SELCALL Features", "Status Display"})
        EXPECT_FALSE(PageEnabled(page)) << page;
}

TEST_F(K6580RadioPage, FittingSelcallOpensItsPagesAndChangesNoValue) {
    // Starts from the state without SELCALL, with its pages closed and its fields greyed, so that
    // each later change must come from the fitting.
    SetSelcallFitted(false);
    // Set after the call above, because removing SELCALL resets sequences of this kind to NONE.
    repSeq3->SetValue("5678", 0);
    maxStatusDigit->SetStoredValue(0, 0);
    selcall->SetValue(1, 0);
    EXPECT_EQ(OnSelcallChanged(SYS_CURRENT), 0);
    EXPECT_FALSE(PageEnabled("SELCALL Setup")) << "entering the field does nothing";
    EXPECT_EQ(OnSelcallChanged(EVT_SELECT), 0);
    for (const char* page : {"SELCALL Identity", "SELCALL Setup", "SELCALL Features"})
        EXPECT_TRUE(PageEnabled(page)) << page;
    EXPECT_FALSE(PageEnabled("Status Display")) << "no status digits";
    EXPECT_STREQ(repSeq3->GetValue(0), "5678");
    // The N left by the removal stays: fitting SELCALL does not bring earlier repeat numbers back.
    EXPECT_STREQ(chan1_repNum->GetValue(0), "N");
    for (FI_ITEM* field :
         {static_cast<FI_ITEM*>(chan1_txCodeNum), static_cast<FI_ITEM*>(chan2_repNum),
          static_cast<FI_ITEM*>(txFormat), static_cast<FI_ITEM*>(cUSD),
          static_cast<FI_ITEM*>(deactivateStunStatus)})
        EXPECT_FALSE(field->HasFlags(FI_GREYED)) << field->identifier;
    // The status page needs both SELCALL and at least one status digit. Changing the digit count
    // is followed by a second fitting call, which looks at the count again and opens the page.
    maxStatusDigit->SetStoredValue(1, 0);
    SetSelcallFitted(true);
    EXPECT_TRUE(PageEnabled("Status Display"));
}

// ---- Chassis serial number and CBSN -------------------------------------------------------------

struct TextCase {
    // The result is 0 for accepted and -1 for refused, and an empty message means that none is
    // expected.
    const char* typed;
    std::int16_t result;
    const char* message;
};

// Length and content both count: 1234567 is one digit short, while 1234 678 has eight characters
// but one of them is a blank.
TEST_F(K6580RadioPage, AChassisSerialNumberIsEightDigitsOrNone) {
    constexpr const char* INVALID =
        "ERROR! Invalid characters found in Chassis Serial Number or all Eight characters were "
        "not used.";
    const TextCase cases[] = {
        {"", 0, ""},
        {"00000000", 0, ""},
        {"12345678", 0, ""},
        {"1234567", -1, INVALID},
        {"1234567A", -1, INVALID},
        {"1234 678", -1, INVALID},
        {" 2345678", -1, INVALID},
        {"A", -1, INVALID},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        chassisSrlNum->SetValue(c.typed, 0);
        EXPECT_EQ(CheckChassisSrlNum(SYS_NON_CURRENT), c.result);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

// The upper limit 16777215 is FFFFFF, the most that the three number bytes of item 26 can hold.
// Text is read up to its first non-digit, so 12AB counts as 12, while AB gives no number and falls
// outside the range. Not Set in exactly this spelling gets its own message; in small letters it is
// refused like any other text.
TEST_F(K6580RadioPage, ACbsnIsANumberUpTo24BitsOrSet) {
    constexpr const char* RANGE = "ERROR! A valid CBSN is from 1 to 16777215.";
    const TextCase cases[] = {
        {"1", 0, ""},
        {"16777215", 0, ""},
        {"Set", 0, ""},
        {"12AB", 0, ""},  // its leading digits
        {"16777216", -1, RANGE},
        {"0", -1, RANGE},
        {"AB", -1, RANGE},
        {"-5", -1, RANGE},
        {"not set", -1, RANGE},
        {"Not Set", -1, "ERROR! 'Not Set' is not a valid option."},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        cbsn->SetValue(c.typed, 0);
        EXPECT_EQ(CheckCbsn(), c.result);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

}  // namespace

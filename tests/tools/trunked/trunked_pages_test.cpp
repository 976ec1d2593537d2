#include "tools/trunked/trunked_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_view.h"
#include "framework/forms/form_window.h"
#include "framework/forms/yes_no_box.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/page_checks.h"
#include "tests/tools/trunked/trunked_rule_fixture.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"
#include "tools/trunked/trunked_model_rule.h"

namespace {

class TrunkedPages : public TrunkedRuleTest {
  protected:
    // A bound whose provider is not filled in yet reads 0 and would refuse a default; these
    // tests are about the pages, so such a bound stands aside meanwhile.
    void SetUp() override {
        TrunkedRuleTest::SetUp();
        StandAsideUnfilledBounds(fields.get());
        ResetRadioModel();
    }
    // The windows go before the items their views show.
    void TearDown() override {
        CloseAllWindows(*desk.windowManager);
        TrunkedRuleTest::TearDown();
    }

    KIT_WINDOW* Front() const { return desk.windowManager->Front(); }

    // The field message among the events queued (buttons validated post their own), "" when
    // none is.
    std::string QueuedFieldMessage() {
        KIT_EVENT event;
        while (KitEventGet(*desk.eventManager, event, GET_NO_WAIT | GET_NO_POLL) == 0) {
            if (event.type != CMD_SHOW_FIELD_MESSAGE) continue;
            fieldMessagePending = 0;
            return static_cast<const char*>(event.data);
        }
        return "";
    }

    EDIT_PAGE* Open(int n) {
        EXPECT_EQ(OpenTrunkedPage(n), 0);
        desk.Pump();
        return dynamic_cast<EDIT_PAGE*>(Front());
    }

    // Esc asks whether to validate; No closes the page as it is.
    void CloseWithoutValidation() {
        desk.Key(RAW_ESC);
        ASSERT_NE(dynamic_cast<YES_NO_BOX*>(Front()), nullptr);
        desk.Key(KitAltKeyCode('n'));
    }

    // The user's model choice on Specifications: stored, then its notify.
    void Choose(std::int16_t model) {
        radioModel->SetValue(model, 0);
        CheckRadioModel(EVT_SELECT);
    }

    // "identifier@cell" of the focused view of the front window.
    std::string Focused() const { return FocusedCell(Front()); }
};

// What the page made of the cell: its view is greyed by the field, by its level or by a rule.
bool Greyed(const FI_ITEM* item, int cell) {
    const KIT_WINDOW_OBJECT* view = const_cast<FI_ITEM*>(item)->GetView(cell);
    return view == nullptr || (view->objectFlags & OF_NON_SELECTABLE) != 0;
}

// The cells Tab should reach, in the layout's order (see LayoutWalk), greyed as the page makes
// them.
std::vector<std::string> LayoutWalk(const PAGE_LAYOUT& layout) {
    return LayoutWalk(
        layout, [](const FI_ITEM* item, const PAGE_ROW&, int cell) { return Greyed(item, cell); });
}

struct SETTING {
    const char* name;
    std::int16_t model;
    std::int16_t level;
};

// A model and an access level each, and the start with neither.
const SETTING SETTINGS[] = {
    {"no model, no word", MODEL_NONE, 0}, {"K6590, level 2", MODEL_K6590, 2},
    {"K6595, level 4", MODEL_K6595, 4},   {"K6560, level 6", MODEL_K6560, 6},
    {"K6560, no word", MODEL_K6560, 0},
};

TEST_F(TrunkedPages, EveryPageOpensUnderItsTitleAndTabWalksItsOpenCellsInLayoutOrder) {
    for (const SETTING& s : SETTINGS) {
        SCOPED_TRACE(s.name);
        accessLevel = s.level;
        if (s.model != MODEL_NONE) Choose(s.model);
        for (int n = 0; n < TRUNKED_PAGE_COUNT; ++n) {
            SCOPED_TRACE(TRUNKED_PAGE_TITLES[n]);
            EDIT_PAGE* page = Open(n);
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->built, 1);
            EXPECT_STREQ(page->layout.title, TRUNKED_PAGE_TITLES[n]);
            EXPECT_EQ(desk.Row(0), PageTitleRow(TRUNKED_PAGE_TITLES[n]));
            // A rule runs as its field becomes current (a key's function greys its action when
            // Tab reaches it), so a first lap settles the cells; the lap then starts where it
            // ended.
            TabWalk(desk, LayoutWalk(page->layout).size());
            std::vector<std::string> expected = LayoutWalk(page->layout);
            const auto focused = std::find(expected.begin(), expected.end(), Focused());
            if (focused != expected.end()) std::rotate(expected.begin(), focused, expected.end());
            if (!expected.empty()) {
                // Tab goes round every open cell once, back to the first; Shift+Tab goes back.
                std::vector<std::string> lap = expected;
                lap.push_back(expected.front());
                EXPECT_EQ(TabWalk(desk, lap.size() - 1), lap);
                desk.Key(RAW_SHIFT_TAB);
                EXPECT_EQ(Focused(), expected.back());
            } else {
                EXPECT_EQ(Focused(), "(none)");
            }
            CloseWithoutValidation();
            EXPECT_EQ(desk.windowManager->Count(), 0);
        }
    }
}

struct WALK_CASE {
    const char* name;
    int page;
    std::int16_t model;
    std::int16_t level;
    std::vector<std::string> walk;
};

TEST_F(TrunkedPages, EachCellIsOpenFromItsLevelAndAsTheModelHasIt) {
    const WALK_CASE cases[] = {
        {"Specifications with no word: the model only", 0, MODEL_NONE, 0, {"radioModel@0"}},
        {"Specifications at level 4",
         0,
         MODEL_NONE,
         4,
         {"radioModel@0", "radioType@0", "interNationalLang@0", "networkName@0",
          "networkOneEnabled@0", "networkTwoEnabled@0", "networkThreeEnabled@0",
          "networkFourEnabled@0", "databaseToProgram@0"}},
        {"Specifications of a K6590 at level 6: one network, one database",
         0,
         MODEL_K6590,
         6,
         {"radioModel@0", "radioType@0", "interNationalLang@0", "networkName@0"}},
        {"Unit - Identity of a K6590 without a group fleet: the addresses as prefix and ident, "
         "no queuing, no number ranges",
         1,
         MODEL_K6590,
         0,
         {"ownIndNum@0", "ownGpAdr_prefix@0", "ownGpAdr_ident@0", "ownGpAdr_prefix@1",
          "ownGpAdr_ident@1", "ownGpAdr_prefix@2", "ownGpAdr_ident@2", "ownGpAdr_prefix@3",
          "ownGpAdr_ident@3", "ownGpAdr_prefix@4", "ownGpAdr_ident@4", "ownGpAdr_prefix@5",
          "ownGpAdr_ident@5", "ownGpAdr_prefix@6", "ownGpAdr_ident@6", "ownGpAdr_prefix@7",
          "ownGpAdr_ident@7", "ctrlCat@0"}},
        {"Unit - Conventional Channels with no word: nothing", 5, MODEL_K6560, 0, {}},
        {"Unit - Conventional Channels at level 2: the access to them stays shut",
         5,
         MODEL_K6560,
         2,
         {"txInhibitOnBusy@0", "convChan_accessNum@0", "convChan_rxFreq@0", "convChan_txFreq@0",
          "convChan_txPower@0", "convChan_siglng@0"}},
        {"Unit - Dialling Facilities at level 2: five need level 4",
         6,
         MODEL_K6560,
         2,
         {"pabxCalls@0", "pstnCalls@0", "interfleetCalls@0", "interfleetGpCalls@0", "abbrevDial@0",
          "abbrevDiallingLmt@0", "statusCalls@0", "divertOwnCalls@0", "dontDisturb@0",
          "drctDespCalls@0"}},
        {"Unit - Miscellaneous Controls with no word: the backlighting",
         7,
         MODEL_K6590,
         0,
         {"bkLighting@0", "backlightingTimer@0"}},
        {"Unit - Miscellaneous Controls of a K6560 at level 2",
         7,
         MODEL_K6560,
         2,
         {"pgm1KeyFcn@0", "pgm2KeyFcn@0", "auxKeyOpn@0", "ecrCallStr@0", "callbackFclty@0",
          "toneSet@0", "allConBeeps@0", "pwrUpMsg1@0", "pwrUpMsg2@0", "testModeOnPwrUp@0",
          "backlightingTimer@0", "valueOfInfoInRqr@0", "optBrdType@0", "handsetTimer@0"}},
        {"Unit - Data Parameters with no word: the despatcher's string",
         10,
         MODEL_K6560,
         0,
         {"SDMDespCallStr@0"}},
        {"Unit - Data Parameters at level 2",
         10,
         MODEL_K6560,
         2,
         {"shortDataMessage@0", "tGI@0", "tGG@0", "SDMDespCallStr@0"}},
        {"Network - Identity at level 2: nothing", 13, MODEL_K6595, 2, {}},
        {"Network - Identity at level 4",
         13,
         MODEL_K6595,
         4,
         {"ntType@0", "ntIdentCode@0", "syncSeq@0", "areaFldLen@0", "zoneFldLen@0", "silFldLen@0",
          "numPresselOnMsg@0", "numPresselOffMsg@0", "preEmphasis@0"}},
    };
    for (const WALK_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRadioModel();
        accessLevel = c.level;
        if (c.model != MODEL_NONE) Choose(c.model);
        Open(c.page);
        EXPECT_EQ(TabWalk(desk, std::max<std::size_t>(c.walk.size(), 1) - 1),
                  c.walk.empty() ? std::vector<std::string>{"(none)"} : c.walk);
        CloseWithoutValidation();
    }
}

TEST_F(TrunkedPages, SpecificationsIsLaidOutAsTheRadioIdentityReads) {
    Open(0);
    std::vector<std::string> rows;
    for (int line = 2; line <= 23; ++line) rows.push_back(desk.Row(line));
    EXPECT_EQ(
        rows,
        (std::vector<std::string>{
            "║                                                                              ║",
            "║     Radio Model               Not Set      ↓                                 ║",
            "║     Radio Type                K65XX-31XX(136-154 MHz)      ↓                 ║",
            "║     CBSN                      Not Set                                        ║",
            "║     ESSN                      Not Set                                        ║",
            "║     Configuration             Not Set      ↓                                 ║",
            "║                                                                              ║",
            "║     ESN                                                                      ║",
            "║       Manufacturer's Code     4                                              ║",
            "║       Model Code              3                                              ║",
            "║       Serial Number           0                                              ║",
            "║     Chassis Serial Number     0                                              ║",
            "║                                                                              ║",
            "║     Radio Language            English           ↓                            ║",
            "║     Network Name              NETWORK ONE                                    ║",
            "║     Network One State              Enabled                                   ║",
            "║     Network Two State             Disabled                                   ║",
            "║     Network Three State           Disabled                                   ║",
            "║     Network Four State            Disabled                                   ║",
            "║                                                                              ║",
            "║     This Database Number      1                                              ║",
            "║                                                                              ║",
        }));
}

TEST_F(TrunkedPages, NumbersSideBySideStandInTheirColumns) {
    accessLevel = 4;
    Open(14);
    std::vector<std::string> rows;
    for (int line = 2; line <= 20; ++line) rows.push_back(desk.Row(line));
    EXPECT_EQ(
        rows,
        (std::vector<std::string>{
            "║  (1) Control Channel Aquisition/Retention                                    ║",
            "║          Continuous  Time-shared                                             ║",
            "║  NC1       20          6              NZ1      1                             ║",
            "║  NC2       15          54             NZ2      3                             ║",
            "║  NV        1           1              TS       10     seconds                ║",
            "║  NX1       15          2                                                     ║",
            "║  NX2       5           3                                                     ║",
            "║                                                                              ║",
            "║  (2) Signalling Parameters                                                   ║",
            "║  NW     4                   TC    60    seconds       TA   60     seconds    ║",
            "║  ND1    3                   TD    60    minutes       TB   2      seconds    ║",
            "║  ND2    5                   TJ    60    seconds       TP   5      seconds    ║",
            "║  NE     16                  TN    7     seconds       TW   60     seconds    ║",
            "║  NR     8                   TT    60    seconds                              ║",
            "║                                                                              ║",
            "║  Background Search Sequence Parameters                                       ║",
            "║  TL     120    sec          LM1   6     dB                                   ║",
            "║  TH     4      Slots        LM2   6     dB                                   ║",
            "║  NS     2                   LM3   6     dB                                   ║",
        }));
}

TEST_F(TrunkedPages, ATablePageOfAnEmptyArrayShowsOneRowToStartFrom) {
    ASSERT_EQ(statLabels->RowsInUse(), 0);
    Open(4);
    EXPECT_EQ(desk.Row(8),
              "║                            !         !                                       ║");
    EXPECT_EQ(desk.Row(9),
              "║                                                                              ║");
}

TEST_F(TrunkedPages, APageTheLevelKeepsShutIsStillValidatedWhole) {
    // The final validation builds the pages without showing them, whatever the level: the
    // cells a word guards are checked as well, so no configuration leaves unchecked.
    accessLevel = 0;
    for (int n = 1; n < TRUNKED_PAGE_COUNT; ++n) {
        SCOPED_TRACE(TRUNKED_PAGE_TITLES[n]);
        std::unique_ptr<EDIT_PAGE> page(MakeTrunkedPage(n));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(ValidatePage(page.get()), 0);
        EXPECT_EQ(QueuedFieldMessage(), "");
    }
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    nw->SetStoredValue(16, 0);
    std::unique_ptr<EDIT_PAGE> parameters(MakeTrunkedPage(14));
    EXPECT_EQ(ValidatePage(parameters.get()), -1);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"ERROR! Out of bounds - 16 is greater than 15"});
}

TEST_F(TrunkedPages, EveryFieldItemIsOnOnePageInTheOrderTheFieldTableMakesThem) {
    std::vector<std::string> shown;
    for (const PAGE_LAYOUT& layout : trunkedPageLayouts) {
        for (const PAGE_ROW& row : layout.rows) {
            if (FI_ITEM* item = PageRowItem(row)) shown.push_back(item->identifier);
        }
    }
    std::vector<std::string> made;
    for (const FIELD_ROW& row : trunkedFieldTable) made.push_back(row.identifier);
    EXPECT_EQ(shown, made);
}

TEST_F(TrunkedPages, OnlySeventeenPagesCanBeOpened) {
    for (int n : {-1, 17, 18}) {
        EXPECT_EQ(MakeTrunkedPage(n), nullptr) << n;
        EXPECT_EQ(OpenTrunkedPage(n), -1) << n;
    }
    EXPECT_EQ(desk.windowManager->Count(), 0);
    std::unique_ptr<EDIT_PAGE> last(MakeTrunkedPage(16));
    EXPECT_NE(dynamic_cast<NETWORK_TRUNKED_CHANNEL_BLOCKS_PAGE*>(last.get()), nullptr);
}

}  // namespace

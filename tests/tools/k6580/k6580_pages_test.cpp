#include "tools/k6580/k6580_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_view.h"
#include "framework/forms/form_print.h"
#include "framework/forms/yes_no_box.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/page_checks.h"
#include "tests/fakes/framework/spool_catcher.h"
#include "tests/fakes/kit_test_desk.h"
#include "tests/tools/k6580/k6580_fields_fixture.h"

namespace {

class K6580Pages : public K6580FieldsTest {
  protected:
    // A bound whose provider is not filled in yet reads 0 and would refuse a default such as
    // dialLen's 3; these tests are about the pages, so such a bound stands aside meanwhile.
    void SetUp() override {
        K6580FieldsTest::SetUp();
        StandAsideUnfilledBounds(fields.get());
    }
    void TearDown() override {
        desk.reset();
        K6580FieldsTest::TearDown();
    }

    KIT_WINDOW* Front() const { return desk->windowManager->Front(); }

    // Opens page n as the main window will, and pumps.
    EDIT_PAGE* Open(int n) {
        EXPECT_EQ(OpenK6580Page(n), 0);
        desk->Pump();
        return dynamic_cast<EDIT_PAGE*>(Front());
    }

    // "identifier@cell" of the focused view of the front window.
    std::string Focused() const { return FocusedCell(Front()); }

    std::unique_ptr<KIT_TEST_DESK> desk = std::make_unique<KIT_TEST_DESK>();
};

// What the page made of the cell: its view is greyed by the field, by its level or by a rule
// (the "!" view of an empty table follows the level only, so a row can be started there).
bool Greyed(const FI_ITEM* item, std::int16_t level, int cell) {
    const KIT_WINDOW_OBJECT* view = const_cast<FI_ITEM*>(item)->GetView(cell);
    if (view == nullptr) return item->HasFlags(FI_GREYED) || accessLevel < level;
    return (view->objectFlags & OF_NON_SELECTABLE) != 0;
}

// The cells Tab should reach, in the layout's order (see LayoutWalk), greyed as the page makes
// them.
std::vector<std::string> LayoutWalk(const PAGE_LAYOUT& layout) {
    return LayoutWalk(layout, [](const FI_ITEM* item, const PAGE_ROW& row, int cell) {
        return Greyed(item, row.requiredLevel, cell);
    });
}

struct PAGE_CASE {
    int n;
    const char* title;
    const char* refusedByDefault = nullptr;
};

const PAGE_CASE PAGES[] = {
    {0, "Specifications", "ERROR! 'Not Set' is not a valid option."},
    {1, "Options (I)"},
    {2, "Options (II)"},
    {3, "Options (III)"},
    {4, "Channels (I)", "ERROR! Out of bounds - 0.00000 is less than 126.00000"},
    {5, "Channels (II)"},
    {6, "Scan Groups"},
    {7, "Alpha Symbols"},
    {8, "DTMF"},
    {9, "SELCALL Identity"},
    {10, "SELCALL Setup"},
    {11, "SELCALL Features"},
    {12, "Status Display"},
    {13, "Preset Chan Signalling"},
    {14, "Radio Calibration Parameters"},
};

TEST_F(K6580Pages, EachPageOpensWalksItsViewsInOrderAndClosesAfterValidation) {
    for (const PAGE_CASE& c : PAGES) {
        SCOPED_TRACE(c.title);
        EDIT_PAGE* page = Open(c.n);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->built, 1);
        EXPECT_STREQ(page->layout.title, c.title);
        EXPECT_EQ(desk->Row(0), PageTitleRow(c.title));
        // Leaving a field may grey others (a momentary auxiliary key greys its active state):
        // one lap first lets the rules settle what is selectable.
        const std::string first = Focused();
        for (int k = 0; k < 500; ++k) {
            desk->Key(RAW_TAB);
            if (Focused() == first) break;
        }
        // Tab goes round every selectable cell once, back to the first; Shift+Tab goes back.
        const std::vector<std::string> expected = LayoutWalk(page->layout);
        ASSERT_FALSE(expected.empty());
        std::vector<std::string> lap = expected;
        lap.push_back(expected.front());
        EXPECT_EQ(TabWalk(*desk, expected.size()), lap);
        desk->Key(RAW_SHIFT_TAB);
        EXPECT_EQ(Focused(), expected.back());
        // Closing asks first; Yes validates the defaults, which pass but for the CBSN "Not Set"
        // of Specifications (never finally validated for that reason) and the first channel's
        // frequency, which the user has to give: No closes those.
        messages.Clear();
        desk->Key(RAW_ESC);
        auto* question = dynamic_cast<YES_NO_BOX*>(Front());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->yesCode, CMD_VALIDATE_AND_CLOSE);
        desk->Key(RAW_ENTER);
        if (c.refusedByDefault != nullptr) {
            EXPECT_EQ(Front(), page);
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.refusedByDefault});
            desk->Key(RAW_ESC);
            desk->Key(KitAltKeyCode('n'));
        } else {
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
        }
        EXPECT_EQ(desk->windowManager->Count(), 0);
    }
}

TEST_F(K6580Pages, TheIdentityCellsOfSpecificationsAreShownButNeverSelectable) {
    const std::vector<std::string> walk = LayoutWalk(k6580PageLayouts[0]);
    Open(0);
    EXPECT_EQ(desk->Row(5),
              "║      Chassis Serial Number             00000000                              ║");
    EXPECT_EQ(desk->Row(6),
              "║      CBSN                              Not Set                               ║");
    EXPECT_EQ(desk->Row(8),
              "║      Configuration                     Not Set      ↓                        ║");
    for (FI_ITEM* item : std::initializer_list<FI_ITEM*>{chassisSrlNum, cbsn, configuration}) {
        SCOPED_TRACE(item->identifier);
        KIT_WINDOW_OBJECT* view = item->GetView(0);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->IsSelectable());
        EXPECT_NE(view->objectFlags & OF_VIEW_ONLY, 0);
        EXPECT_EQ(std::find(walk.begin(), walk.end(), std::string(item->identifier) + "@0"),
                  walk.end());
    }
    EXPECT_EQ(walk.size(), 12u);
    EXPECT_EQ(walk[1], "radioLanguage@0");
    EXPECT_EQ(walk[2], "txTimer@0");
}

TEST_F(K6580Pages, ClosingAPageAsksPerformValidation) {
    Open(0);
    desk->Key(RAW_ESC);
    std::vector<std::string> rows;
    for (int line = 8; line <= 13; ++line) rows.push_back(desk->Row(line));
    EXPECT_EQ(
        rows,
        (std::vector<std::string>{
            "│      Configur╔[≡]════════════ Validation ════════════════╗                   │",
            "│              ║                                           ║                   │",
            "│      Transmit║            Perform Validation?            ║                   │",
            "│      Transmit║                                           ║                   │",
            "│              ║            Yes              No            ║                   │",
            "│              ╚═══════════════════════════════════════════╝                   │",
        }));
    desk->Key(KitAltKeyCode('n'));
    EXPECT_EQ(desk->windowManager->Count(), 0);
}

TEST_F(K6580Pages, YesWithARefusedFieldLeavesThePageOpenOnIt) {
    struct Case {
        const char* name;
        int n;
        std::function<void()> spoil;
        const char* message;
        const char* focused;
    };
    const Case cases[] = {
        {"a plain page", 0,
         [] {
             cbsn->SetValue("1", 0);  // the default "Not Set" would be refused first
             txTimer->SetStoredValue(251, 0);
         },
         "ERROR! Out of bounds - 251 is greater than 250", "txTimer@0"},
        {"two decimals", 10, [] { autoAckDelayTime->SetStoredValue(810, 0); },
         "ERROR! Out of bounds - 8.10 is greater than 8.00", "autoAckDelayTime@0"},
        {"a table's second row", 12,
         [] {
             statDisp->SetRowsInUse(2);
             statDisp_no->SetStoredValue(100, 1);
         },
         "ERROR! Out of bounds - 100 is greater than 99", "statDisp_no@1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        c.spoil();
        EDIT_PAGE* page = Open(c.n);
        desk->Key(RAW_ESC);
        desk->Key(RAW_ENTER);
        EXPECT_EQ(Front(), page);
        EXPECT_EQ(Focused(), c.focused);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
        // No leaves it as it is.
        desk->Key(RAW_ESC);
        desk->Key(KitAltKeyCode('n'));
        EXPECT_EQ(desk->windowManager->Count(), 0);
    }
}

TEST_F(K6580Pages, PromptsShowTheirWholeTextAndNothingMore) {
    Open(3);
    EXPECT_EQ(desk->Row(4),
              "║             Preset Call Strings:                                             ║");
    desk->Key(RAW_ESC);
    desk->Key(KitAltKeyCode('n'));
    Open(13);
    EXPECT_EQ(desk->Row(3),
              "║                      Label             RX Signal           TX Signal         ║");
}

TEST_F(K6580Pages, APageBuiltWithoutBeingShownValidatesForTheFinalValidation) {
    struct Case {
        const char* name;
        int n;
        std::function<void()> spoil;
        int result;
    };
    // The default CBSN "Not Set" is refused by its own check, which is why the final validation
    // leaves Specifications out; here it gets a number so that the page's other fields count.
    cbsn->SetValue("1", 0);
    const Case cases[] = {
        {"defaults", 0, [] {}, 0},
        {"a plain page refused", 0, [] { lockOutTimer->SetStoredValue(300, 0); }, -1},
        {"a table page refused", 12,
         [] {
             statDisp->SetRowsInUse(3);
             statDisp_no->SetStoredValue(120, 2);
         },
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        std::unique_ptr<EDIT_PAGE> page(MakeK6580Page(c.n));
        EXPECT_EQ(ValidatePage(page.get()), c.result);
    }
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"ERROR! Out of bounds - 300 is greater than 250",
                                        "ERROR! Out of bounds - 120 is greater than 99"}));
}

TEST_F(K6580Pages, ATablePageOfAnEmptyArrayShowsOneRowToStartFrom) {
    ASSERT_EQ(chan2->RowsInUse(), 0);
    Open(5);
    EXPECT_EQ(desk->Row(6),
              "║!     !          !          !          !        !        !  !  !  !  !    !   ║");
    EXPECT_EQ(desk->Row(7),
              "║                                                                              ║");
}

TEST_F(K6580Pages, AHeapShortageOpensATablePageWithoutItsTable) {
    chan1->SetRowsInUse(3);
    // Two heap checks per view: the first two rows of twelve views are made, then the third
    // row runs short in its third column.
    desk->fakes.heap.sequence = std::deque<std::uint64_t>(2 * 12 * 2 + 5, 1000000);
    desk->fakes.heap.figure = 3999;
    EDIT_PAGE* page = Open(4);
    desk->fakes.heap.figure = 1000000;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->built, 0);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{
                  "Error! Heap Overflow :Creating more objects on this form may cause failure.",
                  "HeapAllocationError - not all rows could be made"}));
    EXPECT_EQ(chan1->tableWindow, nullptr);
    EXPECT_EQ(chan1_chanId->GetView(0), nullptr);
    EXPECT_EQ(desk->Row(6),
              "║                                                                              ║");
    EXPECT_EQ(chan1->RowsInUse(), 3);
    // Closed and opened again with heap enough, every row is there.
    desk->Key(RAW_ESC);
    desk->Key(KitAltKeyCode('n'));
    ASSERT_EQ(desk->windowManager->Count(), 0);
    page = Open(4);
    EXPECT_EQ(page->built, 1);
    for (int row = 0; row < 3; ++row) EXPECT_NE(chan1_birdie->GetView(row), nullptr) << row;
}

// Page text as printed: the title, a blank line, then each page line of 80 columns ended by a
// line feed and a carriage return, then two line feeds.
std::string Fixture(const char* name) {
    std::ifstream in(std::string(KPROG_FIXTURES) + "/k6580/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(K6580Pages, APlainPageAndATablePagePrintAsLaidOut) {
    auto* catcher = new SPOOL_CATCHER;  // the event manager owns it
    KitEventManagerAdd(*desk->eventManager, catcher);
    statDisp->SetRowsInUse(2);
    statDisp_no->SetStoredValue(1, 0);
    statDisp_msg->SetValue("BUSY", 0);
    statDisp_no->SetStoredValue(25, 1);
    statDisp_msg->SetValue("AT DEPOT", 1);
    // Built, printed and deleted without being shown, as printing all pages does.
    for (int n : {0, 12}) {
        std::unique_ptr<EDIT_PAGE> page(MakeK6580Page(n));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(PrintForm(page.get()), 0);
    }
    ASSERT_EQ(catcher->printouts.size(), 2u);
    EXPECT_EQ(catcher->printouts[0], Fixture("radio_page.prn"));
    EXPECT_EQ(catcher->printouts[1], Fixture("status_display.prn"));
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6580Pages, EveryFieldItemIsOnOnePageInTheOrderTheFieldTableMakesThem) {
    std::vector<std::string> shown;
    for (const PAGE_LAYOUT& layout : k6580PageLayouts) {
        for (const PAGE_ROW& row : layout.rows) {
            if (FI_ITEM* item = PageRowItem(row)) shown.push_back(item->identifier);
        }
    }
    std::vector<std::string> made;
    for (const FIELD_ROW& row : k6580FieldTable) made.push_back(row.identifier);
    EXPECT_EQ(shown, made);
}

TEST_F(K6580Pages, BothChannelPagesAreLaidOutAlikeOverTheirOwnArrays) {
    const std::span<const PAGE_ROW> one = k6580PageLayouts[4].rows;
    const std::span<const PAGE_ROW> two = k6580PageLayouts[5].rows;
    ASSERT_EQ(one.size(), two.size());
    for (std::size_t i = 0; i < one.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(one[i].kind, two[i].kind);
        EXPECT_EQ(one[i].left, two[i].left);
        EXPECT_EQ(one[i].top, two[i].top);
        EXPECT_EQ(one[i].width, two[i].width);
        EXPECT_EQ(one[i].height, two[i].height);
        EXPECT_EQ(one[i].helpContext, two[i].helpContext);
        EXPECT_EQ(one[i].inTable, two[i].inTable);
        EXPECT_STREQ(one[i].text, two[i].text);
        FI_ITEM* first = PageRowItem(one[i]);
        FI_ITEM* second = PageRowItem(two[i]);
        if (first == nullptr) {
            EXPECT_EQ(second, nullptr);
            continue;
        }
        ASSERT_NE(second, nullptr);
        std::string name = first->identifier;
        name.replace(0, 5, "chan2");
        EXPECT_EQ(name, second->identifier);
    }
}

TEST_F(K6580Pages, OnlyFifteenPagesCanBeOpened) {
    for (int n : {-1, 15, 16}) {
        EXPECT_EQ(MakeK6580Page(n), nullptr) << n;
        EXPECT_EQ(OpenK6580Page(n), -1) << n;
    }
    EXPECT_EQ(desk->windowManager->Count(), 0);
    std::unique_ptr<EDIT_PAGE> last(MakeK6580Page(14));
    EXPECT_NE(dynamic_cast<RADIO_CALIBRATION_PARAMETERS_PAGE*>(last.get()), nullptr);
}

}  // namespace

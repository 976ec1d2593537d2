/*
 * Builds an edit page from a constant table of rows and checks what lands on the screen, where Tab
 * goes and what is left when memory runs short. The layout holds the addresses of the reference
 * variables above the fixture, not the fields themselves, so the fixture has to create the fields
 * and fill those variables before a page is made. A table row repeats its columns for the rows in
 * use, which is why the tests call FillList before Show. The last test checks the order rules for
 * rows without building anything.
 */
#include "framework/forms/page_table.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "framework/fields/fi_view.h"
#include "framework/fields/table_window.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

// The typed references a layout points at, as a tool's field table keeps them.
FI_ENUM* mode = nullptr;
FI_STRING* serial = nullptr;
FI_ROW_ARRAY* list = nullptr;
FI_INTEGER* list_number = nullptr;
FI_BUTT* list_flag = nullptr;
FI_INTEGER* delay = nullptr;

using namespace page_rows;

// A view, a view shown but never editable (level 8), a heading, a table whose second column
// has a row text of its own, a view after the table and a footer.
constexpr PAGE_ROW ROWS[] = {
    Enum(&mode, 20, 0, 11, 0).Prompt("Mode", 2),
    String(&serial, 20, 1, 8, 12, 8).Prompt("Serial", 2),
    Text(2, 3, 30, 1, "Number  Flag"),
    Table(&list, 2, 4, 30, 4),
    IntegerColumn(&list_number, 1, 2, 14),
    Column(Butt(&list_flag, 9, 0, 15, 0).Prompt("/", 6)),
    Integer(&delay, 20, 9, 3, 16, 0).Prompt("Delay", 2).Unit("ms", 25),
    Prompt(2, 11, 30, "F2 inserts a row"),
};
// A column placed where no table is open stops the build here instead of failing when the page is
// made. The check can run at compile time because the rows hold addresses of static variables,
// whose contents may still be null.
static_assert(PageRowsAreConsistent(ROWS));
constexpr PAGE_LAYOUT LAYOUT{"Test Page", ROWS};

class PageTable : public ::testing::Test {
  protected:
    PageTable() {
        items.emplace_back(mode = new FI_ENUM(2, 0, 0, 3, nullptr, nullptr, "mode"));
        mode->AddEntry(0, "On", 0);
        mode->AddEntry(1, "Off", 1);
        items.emplace_back(
            serial = new FI_STRING("K1234", nullptr, nullptr, nullptr, nullptr, 8, "serial"));
        // The table comes before its columns because both of them are handed `list` when they are
        // created; `columns` can be filled in only after they exist.
        items.emplace_back(list = new FI_ROW_ARRAY("list", 0, 2, 5, 0, 0, 0));
        items.emplace_back(list_number =
                               new FI_INTEGER(0, nullptr, 0, 99, 1, nullptr, nullptr, nullptr,
                                              nullptr, nullptr, "list_number", list));
        items.emplace_back(list_flag =
                               new FI_BUTT(2, 0, 0, 1, nullptr, nullptr, "list_flag", list));
        list_flag->AddEntry(0, "N", 0);
        list_flag->AddEntry(1, "Y", 1);
        list->columns = {list_number, list_flag};
        items.emplace_back(delay = new FI_INTEGER(20, nullptr, 0, 990, 10, nullptr, nullptr,
                                                  nullptr, nullptr, nullptr, "delay"));
    }
    ~PageTable() override {
        // The desk goes first, since the views on its windows point at the fields in `items`. The
        // references are cleared last so that they do not dangle into the next test.
        desk.reset();
        items.clear();
        mode = nullptr;
        serial = nullptr;
        list = nullptr;
        list_number = nullptr;
        list_flag = nullptr;
        delay = nullptr;
    }

    // Two rows in use: 7 "Y" and 8 "N".
    void FillList() {
        list->SetRowsInUse(2);
        list_number->SetStoredValue(7, 0);
        list_number->SetStoredValue(8, 1);
        // Row 1 is not set and keeps the starting position 0, which is "N".
        list_flag->SetEnumPosition(1, 0);
    }

    EDIT_PAGE* Show() {
        // The constructor already builds the views, so field values and row counts must be in
        // place before this call. The page is not deleted by the tests once the desk has it.
        auto* page = new EDIT_PAGE(LAYOUT);
        desk->Show(page);
        return page;
    }

    // "identifier@cell" of the focused view.
    std::string Focused() const {
        KIT_WINDOW* front = desk->windowManager->Front();
        KIT_WINDOW_OBJECT* view = CurrentFormView(front);
        FI_VIEW* field = view != nullptr ? FieldViewOf(view) : nullptr;
        if (field == nullptr || field->item == nullptr) return "(none)";
        // The cell is the table row the view stands for, so the two views of list_number read
        // "list_number@0" and "list_number@1"; a field outside a table has cell 0.
        return std::string(field->item->identifier) + "@" + std::to_string(field->cell);
    }

    std::vector<std::string> Rows(int first, int last) const {
        std::vector<std::string> rows;
        for (int line = first; line <= last; ++line) rows.push_back(desk->Row(line));
        return rows;
    }

    FRAMEWORK_STATE state;
    std::vector<std::unique_ptr<FI_ITEM>> items;
    std::unique_ptr<KIT_TEST_DESK> desk = std::make_unique<KIT_TEST_DESK>();
    MESSAGE_RECORDER messages;
};

TEST_F(PageTable, PlacesTheRowsInOrderWithATableRowPerRowInUse) {
    FillList();
    EDIT_PAGE* page = Show();
    EXPECT_EQ(page->built, 1);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_NE(list->tableWindow, nullptr);
    EXPECT_EQ(mode->GetView(0)->helpContext, 11);
    EXPECT_EQ(list_flag->GetView(1)->helpContext, 15) << "every table row has its column's";
    EXPECT_EQ(
        Rows(2, 13),
        (std::vector<std::string>{
            "║   Mode             On     ↓                                                  ║",
            "║   Serial           K1234                                                     ║",
            "║                                                                              ║",
            "║  Number  Flag                                                                ║",
            "║   7     /   Y                                                                ║",
            "║   8     /   N                                                                ║",
            "║                                                                              ║",
            "║                                                                              ║",
            "║                                                                              ║",
            "║   Delay            20    ms                                                  ║",
            "║                                                                              ║",
            "║   F2 inserts a row                                                           ║",
        }));
}

TEST_F(PageTable, TabWalksTheViewsRowByRowPastTheGreyedOne) {
    FillList();
    Show();
    EXPECT_FALSE(serial->GetView(0)->IsSelectable()) << "level 8 is above every access level";
    std::vector<std::string> walk{Focused()};
    // Six steps visit the five other selectable views and then wrap round to the first, so the
    // walk has seven entries. Within the table the focus crosses a row before it goes down to the
    // next.
    for (int i = 0; i < 6; ++i) {
        desk->Key(RAW_TAB);
        walk.push_back(Focused());
    }
    EXPECT_EQ(walk,
              (std::vector<std::string>{"mode@0", "list_number@0", "list_flag@0", "list_number@1",
                                        "list_flag@1", "delay@0", "mode@0"}));
}

TEST_F(PageTable, AnEmptyTableShowsOneRowToStartFrom) {
    Show();
    // With no row in use the table still makes views for row 0, so that there is something to put
    // the focus on; its cells show "!" in place of a value. Row 1 gets no views, so the next
    // screen line stays blank.
    EXPECT_EQ(desk->Row(6),
              "║   !     /   !                                                                ║");
    EXPECT_EQ(desk->Row(7),
              "║                                                                              ║");
    EXPECT_NE(list_number->GetView(0), nullptr);
    EXPECT_EQ(list_number->GetView(1), nullptr);
}

TEST_F(PageTable, AHeapShortageLeavesTheTableOutAndGoesOnWithTheLabels) {
    FillList();
    // Two checks per view row (before the row and after its view): the second row of the table
    // runs short after its number.
    desk->fakes.heap.sequence = std::deque<std::uint64_t>(10, 1000000);
    // The ten good readings cover five views at two checks each: mode, serial, then number and
    // flag of table row 0 and number of row 1. The eleventh check, before the flag of row 1, finds
    // the sequence used up and reads 3999, which counts as short. Adding a view row ahead of that
    // point moves the shortage, and the length of the sequence must move with it.
    desk->fakes.heap.figure = 3999;
    auto* page = new EDIT_PAGE(LAYOUT);
    // The shortage is meant for the build alone, so there is plenty again before the page is
    // checked and shown.
    desk->fakes.heap.figure = 1000000;
    EXPECT_EQ(page->built, 0);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{
                  "Error! Heap Overflow :Creating more objects on this form may cause failure.",
                  "HeapAllocationError - not all rows could be made"}));
    EXPECT_EQ(list->tableWindow, nullptr);
    EXPECT_EQ(list_number->GetView(0), nullptr) << "the views went with their table";
    EXPECT_EQ(list->RowsInUse(), 2) << "the rows keep their values for the next build";
    EXPECT_EQ(delay->GetView(0), nullptr) << "nothing is built after the shortage";
    // The shortage also takes away the prompt and unit that belong to Delay, while the footer, a
    // row of its own, still appears. The table is removed whole, including the first row that had
    // been completed.
    desk->Show(page);
    EXPECT_EQ(
        Rows(2, 13),
        (std::vector<std::string>{
            "║   Mode             On     ↓                                                  ║",
            "║   Serial           K1234                                                     ║",
            "║                                                                              ║",
            "║  Number  Flag                                                                ║",
            "║                                                                              ║",
            "║                                                                              ║",
            "║                                                                              ║",
            "║                                                                              ║",
            "║                                                                              ║",
            "║                                                                              ║",
            "║                                                                              ║",
            "║   F2 inserts a row                                                           ║",
        }));
}

TEST_F(PageTable, ARowWithoutItsReferenceIsPassedOver) {
    // The column has a valid reference but follows a table without one, so there is no table to
    // put it in and it is passed over too. That leaves mode as the one view, and skipping rows in
    // this way is no failure: the build still returns 1 and reports nothing.
    const PAGE_ROW rows[] = {Enum(nullptr, 1, 1, 0, 0), Table(nullptr, 0, 2, 9, 3),
                             ButtColumn(&list_flag, 1, 0), Enum(&mode, 1, 6, 0, 0)};
    // The page is local to the test and so is destroyed before the fixture deletes the fields its
    // view points at.
    FORM_WINDOW page(0, "Test Page", FORM_FRAME_FULL_SCREEN, 0, 0, 80, 25);
    EXPECT_EQ(BuildPageRows(&page, rows), 1);
    EXPECT_EQ(page.Count(), 1);
    EXPECT_EQ(page.First(), mode->GetView(0));
    EXPECT_TRUE(messages.Texts().empty());
}

// No fixture runs here and the references are null, which is fine because the check looks at the
// kinds and order of the rows and not at the fields.
TEST(PageRows, ColumnsMustFollowATable) {
    struct Case {
        const char* name;
        std::vector<PAGE_ROW> rows;
        bool consistent;
    };
    // Any view or label closes the table before it. In "a column after a view" the table does come
    // first, but the Enum between them ends it, so the column is as misplaced as one with no table
    // at all.
    const Case cases[] = {
        {"views and labels", {Enum(&mode, 1, 1, 0, 0), Prompt(1, 2, 5, "x")}, true},
        {"table and its columns",
         {Table(&list, 0, 0, 9, 9), IntegerColumn(&list_number, 1, 2, 0),
          ButtColumn(&list_flag, 5, 0)},
         true},
        {"a view ends the table",
         {Table(&list, 0, 0, 9, 9), IntegerColumn(&list_number, 1, 2, 0), Enum(&mode, 1, 1, 0, 0)},
         true},
        {"a column without a table", {IntegerColumn(&list_number, 1, 2, 0)}, false},
        {"a column after a view",
         {Table(&list, 0, 0, 9, 9), Enum(&mode, 1, 1, 0, 0), ButtColumn(&list_flag, 5, 0)},
         false},
        {"a column after a label",
         {Table(&list, 0, 0, 9, 9), Prompt(1, 2, 5, "x"), ButtColumn(&list_flag, 5, 0)},
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(PageRowsAreConsistent(c.rows), c.consistent) << c.name;
}

}  // namespace

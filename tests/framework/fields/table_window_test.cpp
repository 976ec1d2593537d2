/*
 * Exercises a table of rows on a full-screen page, mostly through the keys that insert and delete
 * rows and cells. Each operation has to keep four things in step: the array's count of rows in
 * use, the cell values, the views with their numbers and lines, and the row texts standing before
 * them. Fill sets the values and counts, Open then builds views from them, and KeyAt sends a key
 * to one cell. An insertion that builds a row leaves the input devices off, so EndBusy has to
 * follow before the next key.
 */
#include "framework/fields/table_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_enum_view.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_row_ops.h"
#include "framework/fields/fi_string.h"
#include "framework/fields/fi_string_view.h"
#include "framework/forms/form_window.h"
#include "framework/framework_globals.h"
#include "framework/windows/form_text.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

constexpr int MAX_ROWS = 8;
constexpr int CODES_PER_ROW = 16;

// The name of row r is "R<r>"; cell k of row r of the 16-cell column is "<letter of r><k>".
std::string Name(int row) {
    return "R" + std::to_string(row);
}

std::string Code(int row, int k) {
    return std::string(1, static_cast<char>('a' + row)) + std::to_string(k);
}

const char* refusedName = nullptr;  // the name check refuses this text
// The check is a plain function without an argument, so it finds its item through this pointer.
// SetUp sets it and TearDown clears it.
FI_STRING* nameItem = nullptr;

// Judges the text of the item's current cell, so the caller must have set currentCell to the cell
// being checked. A result of -1 refuses the text and 0 accepts it.
std::int16_t CheckName() {
    if (refusedName == nullptr) return 0;
    return std::string(nameItem->GetValue(nameItem->currentCell)) == refusedName ? -1 : 0;
}

// A full-screen page holding a table of two columns: a name per row, with the prompt "Ch"
// before it, and a column of up to 16 codes per row (2 shown at first, at least 1).
class Table : public ::testing::Test {
  protected:
    // The array takes leastRows when it is constructed, so a test that changes leastRows has to
    // call SetUp again before it fills and opens the table.
    void SetUp() override {
        refusedName = nullptr;
        array = std::make_unique<FI_ROW_ARRAY>("chan", 0, 2, MAX_ROWS, leastRows, 5, 0);
        name = std::make_unique<FI_STRING>("N", nullptr, CheckName, nullptr, nullptr, 4, "name",
                                           array.get());
        codes = std::make_unique<FI_STRING>("-", nullptr, nullptr, nullptr, nullptr, 2, "codes",
                                            array.get(), 0, 0, CODES_PER_ROW, 1, 2);
        nameItem = name.get();
        // A row operation starts at one column but has to move the whole row; this list ties the
        // two columns together.
        array->columns = {name.get(), codes.get()};
    }

    void TearDown() override {
        // The page and its views go with the desk, while the items they show still exist. The desk
        // is declared before the items, so left to the destructors it would go after them.
        desk.reset();
        nameItem = nullptr;
    }

    // Rows 0 .. rows - 1 in use, each with its name and three codes.
    void Fill(int rows) {
        array->SetRowsInUse(rows);
        // All 8 rows get values and a shown count of 3, also those not in use. Row r's code k is
        // cell r * 16 + k: code 1 of row 2 is cell 33 and holds "c1". A default found later in a
        // new row therefore can't be mistaken for an untouched cell.
        for (int r = 0; r < MAX_ROWS; ++r) {
            name->SetValue(Name(r).c_str(), r);
            codes->SetShownCount(3, r);
            for (int k = 0; k < CODES_PER_ROW; ++k) {
                codes->SetValue(Code(r, k).c_str(), r * CODES_PER_ROW + k);
            }
        }
    }

    // Reads the rows in use and the shown counts as they are now, so Fill and changes to the
    // counts come first.
    void Open(int tableHeight = 10) {
        page = new FORM_WINDOW(0, "Table", FORM_FRAME_FULL_SCREEN, 0, 0, 80, 25, true);
        table = new TABLE_WINDOW(array.get(), 0, 0, 2, 78, tableHeight, 0, 0, 0, nullptr, 0, 0,
                                 nullptr);
        // An empty table still gets one row of views, which show placeholders.
        const int rows = std::max(array->RowsInUse(), 1);
        for (int r = 0; r < rows; ++r) {
            // Added ahead of the name's view, so it is the object just before that view, the place
            // where the builder would put a prompt.
            if (textRowTexts) *table + new FORM_TEXT(1, r, 2, 1, "Ch", false, KIT_UNLIMITED, true);
            AddStringRow(page, name.get(), 0, 4, r, 4, 0, table, r, 0, 0,
                         textRowTexts ? nullptr : "Ch", 0, 0, nullptr, 1);
            AddStringRow(page, codes.get(), 0, 12, r, 2, 0, table, r, 0, 0, nullptr, 0, 0, nullptr,
                         1);
        }
        *page + table;
        desk->Show(page);
    }

    // What the main loop does once the queue has run empty.
    void EndBusy() {
        busyFlag = 0;
        KitDeviceState(*desk->eventManager, DEV_KEYBOARD, DEV_STATE_ON);
        KitDeviceState(*desk->eventManager, DEV_MOUSE, DEV_STATE_ON);
        KitDeviceState(*desk->eventManager, DEV_MOUSE, MOUSE_IMAGE_NORMAL);
    }

    // A key to the view of a cell, as the page's keys reach it.
    void KeyAt(FI_ITEM* item, int cell, std::uint16_t raw) {
        KitFocus(item->GetView(cell));
        desk->Pump();
        messages.Clear();
        desk->Key(raw);
    }

    // A missing view gives a text that no cell holds, so the comparison fails with a readable
    // message and no null pointer is followed.
    std::string ViewText(FI_ITEM* item, int cell) {
        auto* view = dynamic_cast<KIT_STRING*>(item->GetView(cell));
        return view != nullptr ? view->Text() : "<no view>";
    }

    // The lines of the row prompts, in the table's order.
    std::vector<int> PromptLines() {
        std::vector<int> lines;
        for (auto* o = table->First(); o != nullptr; o = o->NextObject()) {
            if (o->HasId(ID_ROW_OBJECT)) lines.push_back(o->relative.top);
        }
        return lines;
    }

    // Every row in use: its name and shown codes are held by cells and views of that row, on
    // that row's line, and the prompt before it stands on the same line.
    void ExpectRowsIntact(const std::vector<std::string>& names, const char* when) {
        ASSERT_EQ(array->RowsInUse(), static_cast<int>(names.size())) << when;
        for (int r = 0; r < array->RowsInUse(); ++r) {
            EXPECT_EQ(name->GetValue(r), names[static_cast<std::size_t>(r)])
                << when << " row " << r;
            EXPECT_EQ(ViewText(name.get(), r), names[static_cast<std::size_t>(r)]) << when;
            KIT_WINDOW_OBJECT* view = name->GetView(r);
            ASSERT_NE(view, nullptr) << when;
            EXPECT_EQ(view->relative.top, r - table->verticalOffset) << when << " row " << r;
            // The item finding its view is not enough; the view must also carry the right cell
            // number, since an edit goes to the cell the view names.
            EXPECT_EQ(name->ViewCell(r), r) << when;
            KIT_WINDOW_OBJECT* prompt = view->PreviousObject();
            ASSERT_NE(prompt, nullptr) << when;
            EXPECT_TRUE(prompt->HasId(ID_ROW_OBJECT)) << when << " row " << r;
            EXPECT_EQ(prompt->relative.top, view->relative.top) << when << " row " << r;
            for (int k = 0; k < codes->GetShownCount(r); ++k) {
                const int cell = r * CODES_PER_ROW + k;
                EXPECT_EQ(ViewText(codes.get(), cell), codes->GetValue(cell)) << when;
                EXPECT_EQ(codes->ViewCell(cell), cell) << when;
                EXPECT_EQ(codes->GetView(cell)->relative.top, view->relative.top) << when;
            }
        }
        // The loop looks only at the text before each name, so this count catches texts left
        // behind by a deleted row or copied twice.
        EXPECT_EQ(PromptLines().size(), names.size()) << when;
    }

    std::uint8_t leastRows = 1;
    // The rows' texts are multi-line texts (FORM_TEXT) instead of prompts.
    bool textRowTexts = false;
    FRAMEWORK_STATE state;
    MESSAGE_RECORDER messages;
    std::unique_ptr<KIT_TEST_DESK> desk = std::make_unique<KIT_TEST_DESK>();
    std::unique_ptr<FI_ROW_ARRAY> array;
    std::unique_ptr<FI_STRING> name;
    std::unique_ptr<FI_STRING> codes;
    FORM_WINDOW* page = nullptr;
    TABLE_WINDOW* table = nullptr;
};

TEST_F(Table, TheTableWindowPointsItsArrayAtItselfWhileItLives) {
    auto* window = new TABLE_WINDOW(array.get(), 3, 1, 2, 30, 5, 7, 1, 0, "Name", 10, 0, "Code");
    EXPECT_EQ(array->tableWindow, window);
    EXPECT_EQ(window->ObjectId(), ID_TABLE_WINDOW);
    EXPECT_EQ(window->helpContext, 7);
    EXPECT_NE(window->objectFlags & OF_BORDER, 0);
    ASSERT_EQ(window->Count(), 2);
    auto* title = dynamic_cast<KIT_STRING*>(window->First());
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->Text(), "Name");
    EXPECT_EQ(title->relative.Width(), 6);  // its text plus 2
    delete window;
    // The window clears the array's pointer when it is destroyed, after which the array reports
    // row 0.
    EXPECT_EQ(array->tableWindow, nullptr);
    EXPECT_EQ(array->GetCurrentRow(), 0);
}

TEST_F(Table, TheCurrentRowIsTheLastEditedRowWhileATableIsOpenAnd0Otherwise) {
    Fill(5);
    Open();
    KitFocus(name->GetView(3));
    desk->Pump();
    // The name column has one cell per row, so its cell and row numbers agree.
    EXPECT_EQ(table->CurrentCell(), 3);
    EXPECT_EQ(table->CurrentRow(), 3);
    EXPECT_EQ(array->GetCurrentRow(), 3);
    KitWindowManagerRemove(*desk->windowManager, page);
    delete page;
    EXPECT_EQ(array->tableWindow, nullptr);
    EXPECT_EQ(array->GetCurrentRow(), 0) << "no table open";
    // The next page's table starts afresh, not at the row the last one left behind.
    auto* again = new TABLE_WINDOW(array.get(), 0, 0, 2, 78, 10, 0, 0, 0, nullptr, 0, 0, nullptr);
    EXPECT_EQ(again->CurrentCell(), 0);
    EXPECT_EQ(again->CurrentRow(), 0);
    EXPECT_EQ(array->GetCurrentRow(), 0);
    delete again;
}

TEST_F(Table, InsertingARowMovesEveryShownCellOfTheRowsBelowExactlyOneRow) {
    Fill(5);
    Open();
    // F2 inserts below the focused row: from row 2 the new row is 3, and R3 and R4 move to rows 4
    // and 5.
    KeyAt(name.get(), 2, RAW_F2);
    EXPECT_EQ(busyFlag, 1);
    EXPECT_EQ(desk->keyboard->state, DEV_STATE_OFF);
    EXPECT_EQ(desk->mouse->state, DEV_STATE_OFF);
    EXPECT_EQ(desk->mouse->image, MOUSE_IMAGE_WAIT);
    EXPECT_NE(dataFlags & DATA_FLAG_CHANGED, 0);
    EndBusy();
    ExpectRowsIntact({"R0", "R1", "R2", "N", "R3", "R4"}, "after the insertion");
    // Rows 4 and 5 hold the old rows 3 and 4, every shown code with its own value.
    for (int r : {4, 5}) {
        ASSERT_EQ(codes->GetShownCount(r), 3);
        for (int k = 0; k < 3; ++k) {
            EXPECT_STREQ(codes->GetValue(r * CODES_PER_ROW + k), Code(r - 1, k).c_str());
        }
    }
    // The new row: the column's default shown count, its defaults.
    EXPECT_EQ(codes->GetShownCount(3), 2);
    EXPECT_EQ(ViewText(codes.get(), 3 * CODES_PER_ROW), "-");
    EXPECT_EQ(ViewText(codes.get(), 3 * CODES_PER_ROW + 1), "-");
    // Before the insertion this cell had a view, as Fill shows three codes. That view went down to
    // row 4 with its row, and the new row shows only two.
    EXPECT_EQ(codes->GetView(3 * CODES_PER_ROW + 2), nullptr);
    // The queued press gave the new row's first cell the focus.
    EXPECT_TRUE(name->GetView(3)->IsFocused());
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(Table, ANewRowOfAGreyedColumnIsAsOutOfReachAsTheRowsAbove) {
    Fill(2);
    // Greyed before the page is built, so the rows from Open are already out of reach and the
    // inserted row has to match them.
    GreyField(codes.get());
    Open();
    ASSERT_FALSE(codes->GetView(1 * CODES_PER_ROW)->IsSelectable());
    KeyAt(name.get(), 1, RAW_F2);
    EndBusy();
    ASSERT_EQ(array->RowsInUse(), 3);
    EXPECT_TRUE(name->GetView(2)->IsSelectable());
    for (int k = 0; k < 2; ++k) {
        ASSERT_NE(codes->GetView(2 * CODES_PER_ROW + k), nullptr) << k;
        EXPECT_FALSE(codes->GetView(2 * CODES_PER_ROW + k)->IsSelectable()) << k;
    }
    // Tab goes from the new row's name to the next row's name.
    EXPECT_TRUE(name->GetView(2)->IsFocused());
    // Row 2 is now the last row, so the next name is that of row 0: Tab passes the two greyed
    // codes and wraps round.
    desk->Key(RAW_TAB);
    EXPECT_TRUE(name->GetView(0)->IsFocused());
}

TEST_F(Table, DeletingARowMovesTheRowsBelowUpAndFocusesTheRowInItsPlace) {
    Fill(5);
    Open();
    // The key goes to the third code of row 1, cell 18. Afterwards that cell holds "c2" from the
    // old row 2, and the focus is on the row's first code, cell 16.
    KeyAt(codes.get(), 1 * CODES_PER_ROW + 2, RAW_F3);
    ExpectRowsIntact({"R0", "R2", "R3", "R4"}, "after deleting row 1");
    EXPECT_STREQ(codes->GetValue(1 * CODES_PER_ROW + 2), Code(2, 2).c_str());
    EXPECT_TRUE(codes->GetView(1 * CODES_PER_ROW)->IsFocused());
    // No row moves up into the place of the last row, so the focus falls back to the row above,
    // row 2.
    KeyAt(name.get(), 3, RAW_F3);
    ExpectRowsIntact({"R0", "R2", "R3"}, "after deleting the last row");
    EXPECT_TRUE(name->GetView(2)->IsFocused());
    EXPECT_NE(dataFlags & DATA_FLAG_CHANGED, 0);
}

TEST_F(Table, RowTextsStayOnTheirRowsThroughInsertionsAndDeletions) {
    for (bool texts : {false, true}) {
        SCOPED_TRACE(texts ? "texts" : "prompts");
        // Each round needs items and a page of its own. TearDown comes first so that the old page
        // is gone before SetUp replaces the items it shows.
        TearDown();
        desk = std::make_unique<KIT_TEST_DESK>();
        textRowTexts = texts;
        SetUp();
        Fill(4);
        Open();
        KeyAt(name.get(), 0, RAW_F2);
        EndBusy();
        // After the insertion the rows are R0, N, R1, R2, R3, so this removes R2.
        KeyAt(name.get(), 3, RAW_F3);  // the old row 2, whose prompt the insertion had displaced
        ExpectRowsIntact({"R0", "N", "R1", "R3"}, "insert after 0, delete 3");
        // Deleting row 0 leaves N, R1, R3; the insertion after row 2 then adds a new row at the
        // end.
        KeyAt(name.get(), 0, RAW_F3);
        KeyAt(name.get(), 2, RAW_F2);
        EndBusy();
        ExpectRowsIntact({"N", "R1", "R3", "N"}, "delete 0, insert after 2");
        EXPECT_EQ(PromptLines().size(), 4u);
    }
}

// One refused operation: the state to start from, the call and the single message expected. The
// last two fields repeat the starting counts in each case, since a refusal must leave both alone.
struct LimitCase {
    const char* name;
    int rows;
    int least;
    int codesShown;  // in row 0
    int command;
    int cell;  // of the codes column, or -1 for the name column's row 0
    const char* message;
    int rowsAfter;
    int codesShownAfter;
};

TEST_F(Table, LimitsRefuseWithTheirMessagesAndChangeNothing) {
    const LimitCase cases[] = {
        {"insert into a full array", MAX_ROWS, 1, 3, CMD_INSERT_ROW, -1, "ERROR! Cannot insert row",
         MAX_ROWS, 3},
        {"delete at the least rows", 1, 1, 3, CMD_DELETE_ROW, -1, "ERROR! Cannot delete this row",
         1, 3},
        {"insert into a full row", 2, 1, CODES_PER_ROW, CMD_INSERT_OBJECT, 4,
         "ERROR! Cannot insert this object", 2, CODES_PER_ROW},
        {"delete at the least cells", 2, 1, 1, CMD_DELETE_OBJECT, 0,
         "ERROR! Cannot delete this object", 2, 1},
        {"insert a cell into an empty table", 0, 0, 1, CMD_INSERT_OBJECT, 0,
         "ERROR! Cannot insert this object", 0, 1},
        {"delete a cell of an empty table", 0, 0, 2, CMD_DELETE_OBJECT, 0,
         "ERROR! Cannot delete this object", 0, 2},
        {"delete a row of an empty table", 0, 0, 2, CMD_DELETE_ROW, 0,
         "ERROR! Cannot delete this row", 0, 2},
    };
    for (const LimitCase& c : cases) {
        TearDown();
        desk = std::make_unique<KIT_TEST_DESK>();
        leastRows = static_cast<std::uint8_t>(c.least);
        SetUp();
        Fill(c.rows);
        // Replaces the 3 that Fill set for row 0, and has to come before Open, which builds as
        // many views as the count says.
        codes->SetShownCount(c.codesShown, 0);
        Open();
        // Cleared after the page is open, so that the flag and the message checked below can come
        // only from the operation.
        dataFlags = 0;
        messages.Clear();
        FI_ITEM* item = c.cell < 0 ? static_cast<FI_ITEM*>(name.get()) : codes.get();
        const int cell = c.cell < 0 ? 0 : c.cell;
        // The operations are called directly, without a key or a focus change, so the refusal is
        // their own.
        if (c.command == CMD_INSERT_ROW) InsertArrayRow(item, cell);
        if (c.command == CMD_DELETE_ROW) DeleteArrayRow(item, cell);
        if (c.command == CMD_INSERT_OBJECT) InsertArrayObject(item, cell);
        if (c.command == CMD_DELETE_OBJECT) DeleteArrayObject(item, cell);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(array->RowsInUse(), c.rowsAfter) << c.name;
        EXPECT_EQ(codes->GetShownCount(0), c.codesShownAfter) << c.name;
        EXPECT_EQ(busyFlag, 0) << c.name;
        EXPECT_NE(dataFlags & DATA_FLAG_CHANGED, 0) << c.name << ": every operation marks it";
    }
}

TEST_F(Table, DeletingTheOnlyRowLeavesOneRowOfPlaceholders) {
    leastRows = 0;
    // Makes the array anew with a least row count of 0; with the 1 from the first SetUp the
    // deletion would be refused.
    SetUp();
    Fill(1);
    Open();
    KeyAt(codes.get(), 1, RAW_F3);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(array->RowsInUse(), 0);
    // The row keeps the column's default shown count (2) of views, each showing "!".
    EXPECT_EQ(codes->GetShownCount(0), 2);
    EXPECT_EQ(ViewText(codes.get(), 0), "!");
    EXPECT_EQ(ViewText(codes.get(), 1), "!");
    // Fill had three codes shown; the third view is taken away to match the default count of 2.
    EXPECT_EQ(codes->GetView(2), nullptr);
    // The cells underneath are back at their defaults. The "!" belongs to the views of a row not
    // in use and is never stored.
    EXPECT_STREQ(codes->GetValue(0), "-");
    EXPECT_EQ(ViewText(name.get(), 0), "!");
    EXPECT_STREQ(name->GetValue(0), "N");
    EXPECT_EQ(PromptLines().size(), 1u);

    // Inserting into the empty table puts row 0 in use without building views.
    const int objects = table->Count();
    KeyAt(name.get(), 0, RAW_F2);
    EXPECT_EQ(array->RowsInUse(), 1);
    EXPECT_EQ(table->Count(), objects);
    EXPECT_EQ(ViewText(name.get(), 0), "N");
    EXPECT_EQ(ViewText(codes.get(), 0), "-");
    // No new row had to be built, so the devices were not turned off and EndBusy is not needed.
    EXPECT_EQ(busyFlag, 0);
}

TEST_F(Table, DeletingTheOnlyRowBuildsNoSecondViewForACellThatHasOne) {
    leastRows = 0;
    SetUp();
    Fill(1);
    // Row 0 is in use but shows no code, so Open gives it a single placeholder view. Deleting the
    // row raises the count to this default of 1, which that view already covers; building another
    // for cell 0 would leave two views for one cell.
    codes->defaultShown = 1;
    codes->SetShownCount(0, 0);  // one view showing "!"
    Open();
    const int objects = table->Count();
    DeleteArrayRow(name.get(), 0);
    EXPECT_EQ(table->Count(), objects);
    EXPECT_EQ(codes->GetShownCount(0), 1);
    EXPECT_EQ(codes->GetView(1), nullptr);
}

TEST_F(Table, CellsAreInsertedAfterAndDeletedFromTheirRow) {
    Fill(2);
    Open();
    const int row = 1;
    const int first = row * CODES_PER_ROW;
    // Row 1 holds b0, b1, b2 in cells 16 to 18. Deleting at cell 17 moves b2 into it and drops the
    // view of cell 18.
    KeyAt(codes.get(), first + 1, RAW_SHIFT_F3);
    ASSERT_EQ(codes->GetShownCount(row), 2);
    EXPECT_EQ(ViewText(codes.get(), first), Code(row, 0));
    EXPECT_EQ(ViewText(codes.get(), first + 1), Code(row, 2));
    EXPECT_EQ(codes->GetView(first + 2), nullptr);

    // Inserting after cell 16 puts the default in cell 17 and moves b2 back to 18. The texts move
    // between the cells, while the view that is built is the one at the row's right end.
    KeyAt(codes.get(), first, RAW_SHIFT_F2);
    ASSERT_EQ(codes->GetShownCount(row), 3);
    EXPECT_EQ(ViewText(codes.get(), first), Code(row, 0));
    EXPECT_EQ(ViewText(codes.get(), first + 1), "-");
    EXPECT_EQ(ViewText(codes.get(), first + 2), Code(row, 2));
    // The new view stands right of the last, on the row's line, and has the focus.
    KIT_WINDOW_OBJECT* made = codes->GetView(first + 2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->relative.top, codes->GetView(first)->relative.top);
    EXPECT_GT(made->relative.left, codes->GetView(first + 1)->relative.right);
    // The focus goes to the inserted cell, 17, and not to cell 18, whose view has just been built.
    EXPECT_TRUE(codes->GetView(first + 1)->IsFocused());

    // Deleting the last shown cell moves the focus to the new last one.
    KeyAt(codes.get(), first + 2, RAW_SHIFT_F3);
    EXPECT_EQ(codes->GetShownCount(row), 2);
    EXPECT_EQ(codes->GetView(first + 2), nullptr);
    EXPECT_TRUE(codes->GetView(first + 1)->IsFocused());
}

TEST_F(Table, AnInsertedRowBelowTheTablesBottomIsScrolledIntoView) {
    Fill(7);
    Open(6);
    // Seven rows in a table of height 6 don't fit, so the window has a scroll bar.
    ASSERT_NE(table->verticalBar, nullptr);
    for (int i = 0; i < 2; ++i) desk->Key(RAW_ALT_DOWN);  // not enough to see row 6
    // Adds row 7, the last that the array can hold.
    KeyAt(name.get(), 6, RAW_F2);
    EndBusy();
    KIT_WINDOW_OBJECT* added = name->GetView(7);
    ASSERT_NE(added, nullptr);
    EXPECT_GT(table->verticalOffset, 0);
    EXPECT_TRUE(table->ClientRegion().Contains(added->TrueRegion().left, added->TrueRegion().top))
        << desk->Rows();
    EXPECT_TRUE(added->IsFocused());
    ExpectRowsIntact({"R0", "R1", "R2", "R3", "R4", "R5", "R6", "N"}, "after scrolling");
}

// The row operations move the focus with a press queued at a view; at an enum view that press
// must not drop its list.
TEST_F(Table, AnEnumColumnFirstTakesTheFocusWithoutDroppingItsList) {
    // The array and its two columns are locals and would be gone before TearDown runs. The desk is
    // therefore reset at the end of this test, and TearDown then finds it empty.
    FI_ROW_ARRAY modes("modes", 0, 2, MAX_ROWS, 1, 3, 0);
    FI_ENUM mode(3, 0, 0, 5, nullptr, nullptr, "mode", &modes);
    mode.AddEntry(0, "FM", 0);
    mode.AddEntry(1, "AM", 1);
    mode.AddEntry(2, "SSB", 2);
    FI_STRING label("-", nullptr, nullptr, nullptr, nullptr, 4, "label", &modes);
    modes.columns = {&mode, &label};
    modes.SetRowsInUse(3);
    page = new FORM_WINDOW(0, "Modes", FORM_FRAME_FULL_SCREEN, 0, 0, 80, 25, true);
    table = new TABLE_WINDOW(&modes, 0, 0, 2, 78, 10, 0, 0, 0, nullptr, 0, 0, nullptr);
    for (int r = 0; r < 3; ++r) {
        AddEnumRow(page, &mode, 0, 2, r, 0, table, r, 0, 0, nullptr, 0, 0, nullptr, 1);
        AddStringRow(page, &label, 0, 14, r, 4, 0, table, r, 0, 0, nullptr, 0, 0, nullptr, 1);
    }
    *page + table;
    desk->Show(page);
    KeyAt(&mode, 1, RAW_F2);
    EndBusy();
    // Delivers any press still queued, so that a list it might open would be there to be seen.
    desk->Pump();
    ASSERT_EQ(modes.RowsInUse(), 4);
    EXPECT_TRUE(mode.GetView(2)->IsFocused()) << "the new row";
    // An open list would be the window manager's overlay.
    EXPECT_EQ(desk->windowManager->Overlay(), nullptr) << desk->Rows();
    // Of four rows, row 2 goes and row 3 moves up into its place, so the focus is expected on row
    // 2 again.
    KeyAt(&mode, 2, RAW_F3);
    EndBusy();
    desk->Pump();
    ASSERT_EQ(modes.RowsInUse(), 3);
    EXPECT_TRUE(mode.GetView(2)->IsFocused()) << "the row in its place";
    EXPECT_EQ(desk->windowManager->Overlay(), nullptr) << desk->Rows();
    desk.reset();  // the page goes before the items it shows
}

TEST_F(Table, AHeapShortageWhileInsertingKeepsEveryRowAndClosesThePage) {
    Fill(5);
    Open();
    KitFocus(name->GetView(2));
    desk->Pump();
    messages.Clear();
    // Enough for the guard before the insertion, too little once the first view is made.
    desk->fakes.heap.sequence = {1000000, 3999};
    InsertArrayRow(name.get(), 2);
    // The insertion is undone as a whole: the row count, the values and the view numbers are those
    // from before the call, although a view had already been made.
    EXPECT_EQ(array->RowsInUse(), 5);
    for (int r = 0; r < 5; ++r) {
        EXPECT_STREQ(name->GetValue(r), Name(r).c_str()) << r;
        EXPECT_STREQ(codes->GetValue(r * CODES_PER_ROW + 2), Code(r, 2).c_str()) << r;
        EXPECT_EQ(name->ViewCell(r), r);
    }
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{
                  "Error! Heap Overflow :Creating more objects on this form may cause failure.",
                  "ERROR! Heap Allocation Error - Closing Window"}));
    EndBusy();
    // The page is gone once the queue has been worked through. The array's null pointer shows that
    // the table was destroyed and not merely hidden, since the window clears it on destruction.
    desk->Pump();
    EXPECT_FALSE(KitWindowManagerShows(*desk->windowManager, page));
    EXPECT_EQ(array->tableWindow, nullptr);
}

TEST_F(Table, ValidatePageReachesTheCellsOfTheTable) {
    Fill(5);
    refusedName = "R3";
    Open();
    // The name views are children of the table window, not of the page itself, so validation has
    // to go down into the table. It must also set the current cell for each view, or CheckName
    // would read the wrong row and miss "R3".
    EXPECT_EQ(ValidatePage(page), -1);
    EXPECT_EQ(page->RefusedView(), name->GetView(3));
    refusedName = nullptr;
    EXPECT_EQ(ValidatePage(page), 0);
}

}  // namespace

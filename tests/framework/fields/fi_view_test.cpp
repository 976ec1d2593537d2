/*
 * Follows the views of an item through their life in a table: built by the row builder, moved to
 * another cell, added to a row, copied onto a new row, and dropped when the page or the item goes
 * first. The item numbers its cells through all rows, the array knows how many rows are in use,
 * and the window owns the views, so the tests compare cell numbers, positions and the window's
 * object count. The shown count is kept separately from the views, and several tests set it by
 * hand to stand for a caller's bookkeeping.
 */
#include "framework/fields/fi_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/event_codes.h"
#include "framework/fields/fi_integer_view.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string_view.h"
#include "framework/windows/form_prompt.h"
#include "framework/windows/form_text.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

// Bears the table window's id but is otherwise a plain window, so views can be placed and counted
// without TABLE_WINDOW's link to its array.
class TableStandIn : public KIT_WINDOW {
  public:
    TableStandIn() : KIT_WINDOW(0, 2, 70, 10) { PrependId(ID_TABLE_WINDOW); }
};

// A column of three cells per row, two shown, in a table of three rows with two in use.
class ViewTable : public ::testing::Test {
  protected:
    ViewTable() {
        form = new KIT_WINDOW(0, 0, 80, 25);
        table = new TableStandIn;
        *form + table;
        AddStringRow(form, &column, 0, 5, 0, 4, 0, table, 0, 0, 0, "Row", 0, 0, nullptr, 1);
        desk.Show(form);
    }

    FRAMEWORK_STATE state;
    KIT_TEST_DESK desk;
    MESSAGE_RECORDER messages;
    FI_ROW_ARRAY array{"rows", 0, 1, 3, 0, 2, 0};
    // With three cells per row, row r starts at cell 3 * r: cell 3 is the first of row 1 and cell
    // 4 the second. Only row 0 gets views in the fixture, two of them.
    FI_STRING column{"ab",   nullptr, nullptr, nullptr, nullptr, 4, "rows_text",
                     &array, 0,       0,       3,       0,       2};
    KIT_WINDOW* form = nullptr;
    TableStandIn* table = nullptr;
};

TEST_F(ViewTable, ViewsLeaveTheirItemsTableWhenThePageGoes) {
    EXPECT_EQ(column.IsShown(), 1);
    EXPECT_EQ(column.ViewCell(1), 1);
    EXPECT_EQ(column.ViewCell(2), -1) << "no view";
    KitWindowManagerRemove(*desk.windowManager, form);
    // Deleting the form destroys the table and the views in it, and each view has to take itself
    // out of the item's table on the way.
    delete form;
    EXPECT_EQ(column.IsShown(), 0);
    EXPECT_EQ(column.GetView(1), nullptr);
}

TEST_F(ViewTable, AnItemGoneBeforeItsViewsLeavesThemHarmless) {
    // On the heap, so that it can die while the form still holds its view. The view's pointer is
    // fetched first, because afterwards there is no item to ask.
    auto* early = new FI_STRING("x", nullptr, nullptr, nullptr, nullptr, 2, "early");
    AddStringRow(form, early, 0, 5, 20, 2, 0, form, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    KIT_WINDOW_OBJECT* view = early->GetView(0);
    delete early;
    EXPECT_EQ(FieldItemOf(view), nullptr);
    desk.Send(view, SYS_NON_CURRENT);  // no item to edit: nothing happens
    desk.Repaint();
}

TEST_F(ViewTable, MoveCellTakesTheViewAlongAndRenumbersIt) {
    column.SetValue("CD", 1);
    KIT_WINDOW_OBJECT* view = column.GetView(1);
    EXPECT_EQ(column.MoveCell(1, 4, 1), 1);
    EXPECT_EQ(column.GetView(4), view);
    EXPECT_EQ(column.GetView(1), nullptr);
    EXPECT_EQ(column.ViewCell(4), 4);
    EXPECT_STREQ(column.GetValue(4), "CD");
    EXPECT_EQ(column.ShiftView(4, 1), 1);
    EXPECT_EQ(view->relative.top, 1);
    EXPECT_EQ(column.DeleteView(4), 1);
    EXPECT_EQ(column.GetView(4), nullptr);
    EXPECT_EQ(table->Count(), 2) << "the prompt and cell 0's view are left";
}

TEST_F(ViewTable, MakeViewBuildsTheNextCellRightOfTheRowsLastView) {
    const KIT_REGION first = column.GetView(0)->relative;
    EXPECT_EQ(column.MakeView(0, 0), 1);
    KIT_WINDOW_OBJECT* made = column.GetView(2);
    ASSERT_NE(made, nullptr);
    // A text view for 4 characters is 7 columns wide and one column stays free, so each cell
    // starts 8 columns after the last and the third one 16 after the first.
    EXPECT_EQ(made->relative.left - first.left, 2 * (first.Width() + 1));
    EXPECT_EQ(made->relative.top, first.top);
    EXPECT_EQ(made->relative.Width(), first.Width());
    EXPECT_EQ(column.GetView(1)->NextObject(), made) << "after the row's last view";
    column.SetShownCount(3, 0);  // the row operation counts the new cell
    EXPECT_EQ(column.MakeView(0, 0), 0) << "the row is full";
    column.SetShownCount(2, 1);
    EXPECT_EQ(column.MakeView(3, 1), 0) << "row 1 has no views to build from";
}

TEST_F(ViewTable, MakeViewBuildsNothingForACellThatHasAView) {
    column.DeleteView(1);
    column.SetShownCount(0, 0);  // the row shows "!" in its one view, cell 0's
    KIT_WINDOW_OBJECT* placeholder = column.GetView(0);
    const int objects = table->Count();
    // The shown count picks the cell to build. At 0 that is cell 0, which the placeholder already
    // occupies, so nothing is made; at 1 it is cell 1, free since DeleteView, and the placeholder
    // stays as it is.
    EXPECT_EQ(column.MakeView(0, 0), 0);
    EXPECT_EQ(column.GetView(0), placeholder);
    EXPECT_EQ(column.ViewCell(0), 0);
    EXPECT_EQ(table->Count(), objects) << "no second view in the window";
    column.SetShownCount(1, 0);  // as DeleteArrayRow counts the view first
    EXPECT_EQ(column.MakeView(0, 0), 1);
    EXPECT_NE(column.GetView(1), nullptr);
    EXPECT_EQ(column.GetView(0), placeholder);
}

TEST_F(ViewTable, AHeapShortageDestroysTheViewMakeViewBuilt) {
    desk.fakes.heap.figure = 3999;
    EXPECT_EQ(column.MakeView(0, 0), 0);
    EXPECT_EQ(column.GetView(2), nullptr);
    // The prompt and the views of cells 0 and 1 are left; the third view is neither in the window
    // nor known to the item.
    EXPECT_EQ(table->Count(), 3);
    EXPECT_EQ(messages.messages.size(), 1u);
}

TEST_F(ViewTable, InsertRowBuildsTheNewRowsViewsWithTheirDefaultsAndCopiesTheRowTexts) {
    // A leftover text in the first cell of row 1, so that finding "ab" there later proves that the
    // default was written over it.
    column.SetValue("ZZ", 3);
    EXPECT_EQ(column.InsertRow(0, nullptr), 1);
    KIT_WINDOW_OBJECT* below = column.GetView(3);
    ASSERT_NE(below, nullptr);
    ASSERT_NE(column.GetView(4), nullptr);
    EXPECT_EQ(column.GetView(5), nullptr) << "row 1 shows two cells";
    EXPECT_EQ(below->relative.left, column.GetView(0)->relative.left);
    EXPECT_EQ(below->relative.top, column.GetView(0)->relative.top + 1);
    EXPECT_STREQ(column.GetValue(3), "ab") << "the new cell gets its default";
    EXPECT_STREQ(static_cast<KIT_STRING*>(below)->Text(), "ab");
    int prompts = 0;
    for (auto* o = table->First(); o != nullptr; o = o->NextObject()) {
        if (auto* prompt = dynamic_cast<FORM_PROMPT*>(o)) {
            ++prompts;
            EXPECT_STREQ(prompt->Text(), "Row");
            EXPECT_TRUE(prompt->HasId(ID_ROW_OBJECT));
        }
    }
    EXPECT_EQ(prompts, 2);
}

TEST_F(ViewTable, InsertRowBuildsNoRowBelowTheLastRowTheItemHas) {
    // Row 2 is the last of the array's three rows. A row below it would start at cell 9, past the
    // item's nine cells, so InsertRow has to refuse, and it does so without a message.
    AddStringRow(form, &column, 0, 5, 2, 4, 0, table, 2, 0, 0, "Row", 0, 0, nullptr, 1);
    const int objects = table->Count();
    messages.Clear();
    EXPECT_EQ(column.InsertRow(2, nullptr), 0);
    EXPECT_EQ(table->Count(), objects);
    EXPECT_TRUE(messages.messages.empty()) << messages.Last();
}

// A text a page put before a table row, a prompt from the row builder after it; the table
// scrolled left by `shift` columns as a scroll window moves its children.
TEST(RowTexts, InsertRowCopiesPromptsAndTextsOntoTheNewRowsLine) {
    for (int shift : {0, 1}) {
        SCOPED_TRACE(shift);
        FRAMEWORK_STATE state;
        KIT_TEST_DESK desk;
        FI_ROW_ARRAY array("rows", 0, 1, 6, 0, 4, 0);
        FI_STRING column("ab", nullptr, nullptr, nullptr, nullptr, 4, "rows_text", &array);
        auto* table = new TableStandIn;
        *table + new FORM_TEXT(1, 0, 3, 1, "Ch", false, KIT_UNLIMITED, true);
        AddStringRow(table, &column, 0, 10, 0, 4, 0, table, 0, 5, 0, "No", 0, 0, nullptr, 1);
        desk.Show(table);
        // Both edges move, which keeps the widths. The copies must follow where the model objects
        // stand now, not the columns the builder was given: with a shift of 1 the prompt "No" is
        // expected at columns 5 to 6 and the text at 0 to 2.
        for (auto* o = table->First(); o != nullptr; o = o->NextObject()) {
            o->relative.left -= shift;
            o->relative.right -= shift;
        }
        // Rows 1 to 3 are in use but not built, so the last row in use is not the new row.
        ASSERT_EQ(column.InsertRow(0, nullptr), 1);
        KIT_WINDOW_OBJECT* below = column.GetView(1);
        ASSERT_NE(below, nullptr);
        ASSERT_EQ(below->relative.top, 1);
        // The copies keep the model row's order of text, prompt, view, so stepping back from the
        // new view meets the prompt first.
        KIT_WINDOW_OBJECT* prompt = below->PreviousObject();
        ASSERT_NE(prompt, nullptr);
        KIT_WINDOW_OBJECT* text = prompt->PreviousObject();
        ASSERT_NE(text, nullptr);
        auto* promptCopy = dynamic_cast<FORM_PROMPT*>(prompt);
        auto* textCopy = dynamic_cast<FORM_TEXT*>(text);
        ASSERT_NE(promptCopy, nullptr);
        ASSERT_NE(textCopy, nullptr) << "a text row text is copied too";
        EXPECT_STREQ(promptCopy->Text(), "No");
        EXPECT_STREQ(textCopy->Text(), "Ch");
        EXPECT_TRUE(promptCopy->HasId(ID_ROW_OBJECT));
        EXPECT_TRUE(textCopy->HasId(ID_ROW_OBJECT));
        // The builder sets a prompt one column right of the column it is given: 5 becomes 6 to 7
        // for the two letters.
        EXPECT_EQ(promptCopy->relative, (KIT_REGION{6 - shift, 1, 7 - shift, 1}))
            << "the model's column, row 1";
        EXPECT_EQ(textCopy->relative, (KIT_REGION{1 - shift, 1, 3 - shift, 1}));
        // Three objects per row, in two rows.
        EXPECT_EQ(table->Count(), 6);
    }
}

TEST(NumberRow, CreateViewMatchesTheRowBuildersViews) {
    FRAMEWORK_STATE state;
    KIT_TEST_DESK desk;
    FI_ROW_ARRAY array("levels", 0, 1, 4, 0, 1, 0);
    FI_INTEGER column(0, nullptr, 0, 99, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                      "levels_value", &array, 0, FI_BLANK_WHEN_ZERO, 0, 4, 0, 1);
    auto* table = new TableStandIn;
    AddIntegerRow(table, &column, 0, 3, 0, 3, 0, table, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    desk.Show(table);
    const KIT_REGION built = column.GetView(0)->relative;
    EXPECT_EQ(built.Width(), 4) << "a number view is one wider than its width";
    EXPECT_EQ(column.MakeView(0, 0), 1);
    // The step is the width given to the builder plus 1, and the view itself is 4 wide, so
    // neighbouring number views touch, whereas text views leave a column free.
    EXPECT_EQ(column.GetView(1)->relative.left, built.left + 3 + 1)
        << "placed as the builder places the next cell";
    EXPECT_EQ(column.GetView(1)->relative.Width(), 4);
    EXPECT_NE(column.GetView(1)->objectFlags & OF_BLANK_ZERO, 0) << "the default is 0";
}

}  // namespace

/*
 * Walks the focus through a form that holds a table window between ordinary fields. Build lays the
 * form out with or without a field after the table, Walk sends a key several times and notes where
 * the focus lands, and Name turns each view into a short label, so that a whole path is compared
 * at once. The remaining tests cover leaving the table, the scroll keys and finding the focused
 * field from an item.
 */
#include "framework/fields/fi_focus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string_view.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

// A window standing in for a table window: it carries the ID and notes the scroll commands.
class TABLE_STAND_IN : public KIT_WINDOW {
  public:
    TABLE_STAND_IN(int left, int top, int width, int height)
        : KIT_WINDOW(left, top, width, height) {
        // The ID is what makes this plain window count as a table window.
        PrependId(ID_TABLE_WINDOW);
    }
    int Event(const KIT_EVENT& event) override {
        // Scroll commands are noted and end here. Other events must reach the base class, or the
        // window would stop working as one.
        if (event.type == SCROLL_CELL_LEFT || event.type == SCROLL_CELL_RIGHT) {
            scrolls.push_back(event.type);
            return event.type;
        }
        return KIT_WINDOW::Event(event);
    }
    std::vector<int> scrolls;
};

// A form: field A, a table of two rows of two cells of the column, then field B (or none).
class FocusWalk : public ::testing::Test {
  protected:
    void Build(bool fieldAfterTable) {
        form = new KIT_WINDOW(0, 0, 80, 25);
        AddStringRow(form, &a, 0, 2, 1, 4, 0, form, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
        table = new TABLE_STAND_IN(2, 3, 60, 6);
        *form + table;
        // Row 0 holds cells 0 and 1, row 1 cells 2 and 3. They go into the table and not into the
        // form, so the table is their parent window.
        for (int row = 0; row < 2; ++row) {
            AddStringRow(form, &column, 0, 2, row, 4, 0, table, row, 0, row, "Row", 0, 0, nullptr,
                         1);
        }
        // Without field B the table is the form's last object, the case in which leaving it has to
        // wrap round.
        if (fieldAfterTable) {
            AddStringRow(form, &b, 0, 2, 12, 4, 0, form, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
        }
        desk.Show(form);
    }

    KIT_WINDOW_OBJECT* Focused() { return desk.windowManager->FocusedObject(); }
    std::string Name(KIT_WINDOW_OBJECT* object) {
        if (object == a.GetView(0)) return "A";
        if (object == b.GetView(0)) return "B";
        for (int cell = 0; cell < column.cellCount; ++cell) {
            if (object == column.GetView(cell)) return "c" + std::to_string(cell);
        }
        return "?";
    }
    // The focused field after each key.
    std::vector<std::string> Walk(std::uint16_t key, int steps) {
        std::vector<std::string> names;
        for (int i = 0; i < steps; ++i) {
            desk.Key(key);
            names.push_back(Name(Focused()));
        }
        return names;
    }

    FRAMEWORK_STATE state;
    KIT_TEST_DESK desk;
    MESSAGE_RECORDER messages;
    FI_ROW_ARRAY array{"grp", 0, 1, 4, 0, 2, 0};
    // Two rows of two cells, named c0 to c3 by Name.
    FI_STRING column{"", nullptr, nullptr, nullptr, nullptr, 4, "grp_name", &array, 0, 0, 2, 0, 2};
    FI_STRING a{"", nullptr, nullptr, nullptr, nullptr, 4, "a"};
    FI_STRING b{"", nullptr, nullptr, nullptr, nullptr, 4, "b"};
    KIT_WINDOW* form = nullptr;
    TABLE_STAND_IN* table = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(FocusWalk, TabWalksCellByCellThroughTheTableSkippingGreyedCells) {
    Build(true);
    // Cell 2 opens row 1, so Tab has to go from the end of row 0 straight to c3.
    GreyCell(&column, 2);
    EXPECT_EQ(Name(Focused()), "A");
    // The fourth step leaves the table for B and the fifth wraps round to A.
    EXPECT_EQ(Walk(RAW_TAB, 5), (Names{"c0", "c1", "c3", "B", "A"}));
    EXPECT_EQ(Walk(RAW_SHIFT_TAB, 5), (Names{"B", "c3", "c1", "c0", "A"}));
    EXPECT_EQ(form->Current(), a.GetView(0));
}

TEST_F(FocusWalk, TabOnTheLastCellOfATableThatEndsTheFormGoesToTheFormsFirstObject) {
    Build(false);
    KitFocus(column.GetView(3));
    // From c3 there is nothing after the table, so Tab goes to A, and the next Tab enters the
    // table again at its first cell.
    EXPECT_EQ(Walk(RAW_TAB, 2), (Names{"A", "c0"}));
    KitFocus(column.GetView(0));
    // Backwards, A lies before c0, and going back from A wraps to the table's last cell.
    EXPECT_EQ(Walk(RAW_SHIFT_TAB, 2), (Names{"A", "c3"}));
}

TEST_F(FocusWalk, CtrlF6AndCtrlTabLeaveTheTable) {
    Build(true);
    // Cells 2 and 3 are still ahead, so landing on B shows that the key skips the rest of the
    // table.
    KitFocus(column.GetView(1));
    desk.Key(RAW_CTRL_F6);
    EXPECT_EQ(Name(Focused()), "B");
    KitFocus(column.GetView(0));
    desk.Key(RAW_CTRL_TAB);
    EXPECT_EQ(Name(Focused()), "B");
    desk.Key(RAW_CTRL_TAB);
    EXPECT_EQ(Name(Focused()), "B") << "outside a table the keys do nothing";
}

TEST_F(FocusWalk, LeavingTheFormsLastTableGoesRoundToTheFirstObject) {
    Build(false);
    KitFocus(column.GetView(2));
    desk.Key(RAW_CTRL_F6);
    EXPECT_EQ(Name(Focused()), "A");
}

TEST_F(FocusWalk, TheCellScrollingKeysGoToTheParentWindowAsScrollCommands) {
    Build(true);
    // The key goes to a cell, but the table receives it, translated into a scroll command.
    desk.Send(column.GetView(1), KEY_CELL_LEFT);
    desk.Send(column.GetView(1), KEY_CELL_RIGHT);
    EXPECT_EQ(table->scrolls, (std::vector<int>{SCROLL_CELL_LEFT, SCROLL_CELL_RIGHT}));
}

TEST_F(FocusWalk, TheFocusedFieldIsFoundThroughAnyItemOfItsWindow) {
    Build(true);
    KitFocus(column.GetView(3));
    // The search starts from the window of the item given, so cell 0 of the column leads to the
    // focused cell 3.
    EXPECT_EQ(GetCurrentView(&column), column.GetView(3));
    EXPECT_EQ(GetCurrentIndex(&column), 3);
    EXPECT_STREQ(GetCurrentFieldIdentifier(&column), "grp_name");
    EXPECT_EQ(GetCurrentView(&a), table) << "a's window holds the table as its current object";
    // An index of 0 can also mean that no field was found; the null identifier or view tells the
    // cases apart.
    EXPECT_EQ(GetCurrentIndex(&a), 0);
    EXPECT_EQ(GetCurrentFieldIdentifier(&a), nullptr);
    FI_STRING unshown("", nullptr, nullptr, nullptr, nullptr, 4, "unshown");
    EXPECT_EQ(GetCurrentView(&unshown), nullptr);
    EXPECT_EQ(GetCurrentIndex(&unshown), 0);
    // The flag goes to the item behind the view, so it holds for the whole column and not for cell
    // 1 alone.
    SetViewFieldFlag(nullptr, column.GetView(1), 1, FI_FOCUS_RETURNED);
    EXPECT_TRUE(column.HasFlags(FI_FOCUS_RETURNED));
    SetViewFieldFlag(nullptr, table, 1, FI_GREYED);  // not a field view: nothing
    EXPECT_FALSE(column.HasFlags(FI_GREYED));
}

TEST_F(FocusWalk, TheTablesRowTextsAreRowObjects) {
    Build(true);
    // Each prompt is added just before its field, so it is the object in front of the view.
    KIT_WINDOW_OBJECT* prompt = column.GetView(0)->PreviousObject();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->HasId(ID_ROW_OBJECT));
    // Being unselectable keeps the row texts out of the Tab walk.
    EXPECT_FALSE(prompt->IsSelectable());
}

}  // namespace

/*
 * Checks what the field items have in common: the cell layout of columns in row arrays, shown
 * counts, resetting a list of items, posting field messages and the heap guard. A posted message
 * waits in the desk's event queue as CMD_SHOW_FIELD_MESSAGE, and fieldMessagePending refuses
 * further ones until a handler clears it. Tests take the event off the queue themselves and then
 * either clear the flag, as TakeFieldMessage does, or pass the event to ShowFieldMessage. The desk
 * also supplies the keyboard, the mouse and the free heap figure that the guard works with.
 */
#include "framework/fields/fi_item.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

// Takes the next queued event without polling; false when the queue is empty.
bool TakeQueued(KIT_TEST_DESK& desk, KIT_EVENT& event) {
    // KitEventGet answers 0 when it delivered an event, hence the comparison.
    return KitEventGet(*desk.eventManager, event, GET_NO_WAIT | GET_NO_POLL) == 0;
}

// The text of the one field message queued, done with as its handler would be.
std::string TakeFieldMessage(KIT_TEST_DESK& desk) {
    KIT_EVENT event;
    if (!TakeQueued(desk, event)) return "<nothing queued>";
    EXPECT_EQ(event.type, CMD_SHOW_FIELD_MESSAGE);
    EXPECT_EQ(event.rawCode, CMD_SHOW_FIELD_MESSAGE);
    // Copied into a string of its own, because the event is local to this function.
    std::string text = static_cast<const char*>(event.data);
    // Without this, the next PostFieldMessage would be refused as long as the flag stood.
    fieldMessagePending = 0;
    return text;
}

class FieldItem : public ::testing::Test {
  protected:
    FRAMEWORK_STATE state;
    KIT_TEST_DESK desk;
    MESSAGE_RECORDER messages;
};

TEST_F(FieldItem, ColumnsHoldARowOfCellsPerArrayRowAndAShownCountPerRow) {
    FI_ROW_ARRAY array("chan", 0, 2, 50, 1, 3, 0);
    // The column has 16 cells in each of the array's 50 rows, 800 in all, and starts with 4 of
    // them shown per row.
    FI_INTEGER column(7, nullptr, 0, 100, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                      "chan_tone", &array, 0, 0, 0, 16, 1, 4, 0);
    FI_ENUM single(3, 0, 1, 4, nullptr, nullptr, "radioType", nullptr, 0x21, 2, 1, 2, 0);

    EXPECT_EQ(column.cellCount, 800);
    EXPECT_EQ(column.flags, FI_KIND_INTEGER | FI_IN_ARRAY);
    EXPECT_EQ(column.GetShownCount(0), 4);
    EXPECT_EQ(column.GetShownCount(49), 4);
    EXPECT_EQ(column.GetShownCount(50), 0) << "a row past the array has no count";
    // The first argument is the count and the second the row: 21 is cut to the 16 cells that row 7
    // has.
    column.SetShownCount(16 + 5, 7);
    EXPECT_EQ(column.GetShownCount(7), 16) << "clamped to cellsPerRow";
    EXPECT_EQ(column.GetShownCount(6), 4) << "rows keep their own counts";
    column.SetShownCount(2, 50);  // ignored, no byte for it
    // A cell's row is its index divided by the cells per row: 35 / 16 is 2.
    EXPECT_EQ(column.RowOf(35), 2);

    EXPECT_EQ(single.cellCount, 2);
    EXPECT_EQ(single.flags, FI_KIND_ENUM | 0x21);
    EXPECT_FALSE(single.IsColumn());
    // Outside an array there are no rows to keep counts for, and a count of 9 does not get past
    // the item's two cells.
    single.SetShownCount(9, 3);
    EXPECT_EQ(single.GetShownCount(0), 2);

    EXPECT_EQ(array.cellsPerRow, 50);
    EXPECT_EQ(array.RowsInUse(), 3);
    array.SetRowsInUse(60);
    EXPECT_EQ(array.RowsInUse(), 50);
}

TEST_F(FieldItem, TheArraysCurrentRowCountsOnlyWhileATableShowsIt) {
    FI_ROW_ARRAY array("chan", 0, 1, 10, 0, 2, 0);
    FI_ENUM column(2, 0, 0, 3, nullptr, nullptr, "chan_bw", &array, 0, 3, 1, 1, 0);
    // With 3 cells per row, cell 7 lies in row 2. The array records both at once, but reports the
    // row as current only while tableWindow is set.
    SetTableCell(column, 7);
    EXPECT_EQ(array.tableCurrentCell, 7);
    EXPECT_EQ(array.tableCurrentRow, 2);
    EXPECT_EQ(array.GetCurrentRow(), 0) << "no table window shows the array";
    int stand_in = 0;
    // The address merely has to be non-null. It does not point to a window, so nothing may be
    // called through it.
    array.tableWindow = reinterpret_cast<TABLE_WINDOW*>(&stand_in);
    EXPECT_EQ(array.GetCurrentRow(), 2);
    EXPECT_EQ(column.GetCurrentRow(), 0) << "only a row array has a current row";
    // Cleared before the locals go out of scope, so that the array is not destroyed holding a
    // pointer to a dead variable.
    array.tableWindow = nullptr;
}

TEST_F(FieldItem, ResetAllFieldsResetsSingleItemsAndWholeArrays) {
    // The column stores its cells here, 2 for each of 4 rows, so the test can read them directly.
    // Declared before the list and the items, the block outlives them.
    std::int32_t values[2 * 4] = {};
    FI_LIST list;
    auto* single = new FI_INTEGER(25, nullptr, 0, 100, 0, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, "level", nullptr);
    auto* array = new FI_ROW_ARRAY("grp", 0, 1, 4, 0, 1, 0);
    auto* column = new FI_INTEGER(3, nullptr, 0, 100, 0, nullptr, nullptr, nullptr, nullptr, values,
                                  "grp_member", array, 0, 0, 0, 2, 0, 1, 0);
    array->columns[0] = column;
    KitListAdd(list, single);
    KitListAdd(list, array);
    KitListAdd(list, column);

    single->SetStoredValue(99, 0);
    array->SetRowsInUse(4);
    // Fills rows beyond the single one that is in use after a reset, to show that the reset covers
    // the whole array.
    for (int cell = 0; cell < 8; ++cell) column->SetStoredValue(-1, cell);
    column->SetShownCount(2, 3);
    ResetAllFields(&list);

    EXPECT_EQ(single->GetStoredValue(0), 25);
    EXPECT_EQ(array->RowsInUse(), 1);
    for (int cell = 0; cell < 8; ++cell) EXPECT_EQ(values[cell], 3) << "cell " << cell;
    EXPECT_EQ(column->GetShownCount(3), 1);
    EXPECT_TRUE(messages.messages.empty());
}

// The number counts only if withNumber is set; otherwise a null pointer is posted, and %d stays in
// the text.
struct ComposeCase {
    const char* text;
    bool withNumber;
    std::int16_t number;
    const char* expected;
};

TEST_F(FieldItem, AFieldMessageReplacesOnlyTheFirstPercentDAndTakesNothingElseAsAFormat) {
    const ComposeCase cases[] = {
        {"Error! Index %d does not exist in field", true, 7,
         "Error! Index 7 does not exist in field"},
        {"ERROR! %d and %d", true, -32768, "ERROR! -32768 and %d"},
        {"ERROR! 100% of %s, %n, %x", false, 0, "ERROR! 100% of %s, %n, %x"},
        {"ERROR! %d stays without a number", false, 0, "ERROR! %d stays without a number"},
        {"NOTE! no number here", true, 5, "NOTE! no number here"},
    };
    for (const ComposeCase& c : cases) {
        ASSERT_EQ(PostFieldMessage(nullptr, c.text, c.withNumber ? &c.number : nullptr), 1)
            << c.text;
        EXPECT_EQ(fieldMessagePending, 1);
        // Taking the message also clears the pending flag, without which the next case's post
        // would return 0.
        EXPECT_EQ(TakeFieldMessage(desk), c.expected) << c.text;
    }
}

TEST_F(FieldItem, AFieldMessageIsCutAt1023Characters) {
    const std::string text(2000, 'x');
    // A text that is too long is still posted, with 1 as the result; it is shortened, not refused.
    ASSERT_EQ(PostFieldMessage(nullptr, text.c_str(), nullptr), 1);
    EXPECT_EQ(TakeFieldMessage(desk), std::string(1023, 'x'));
}

TEST_F(FieldItem, OnlyOneFieldMessageIsPendingAndItsHandlerShowsItAsText) {
    ASSERT_EQ(PostFieldMessage(nullptr, "ERROR! first 50%", nullptr), 1);
    EXPECT_EQ(PostFieldMessage(nullptr, "ERROR! second", nullptr), 0) << "dropped while pending";
    KIT_EVENT event;
    ASSERT_TRUE(TakeQueued(desk, event));
    // The failed take has to leave the event as it was, since ShowFieldMessage below still reads
    // the first message from it.
    EXPECT_FALSE(TakeQueued(desk, event)) << "the second was never queued";
    ShowFieldMessage(event);
    EXPECT_EQ(fieldMessagePending, 0);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "ERROR! first 50%");
    EXPECT_EQ(messages.messages[0].title, "");
    EXPECT_EQ(messages.messages[0].okText, " &OK ");
    EXPECT_EQ(PostFieldMessage(nullptr, "ERROR! third", nullptr), 1) << "free again";
    EXPECT_EQ(TakeFieldMessage(desk), "ERROR! third");
}

TEST_F(FieldItem, MessagesPostedWhileHelpIsUpOrRowsAreInsertedAreDroppedAndBlockNothing) {
    struct Case {
        const char* name;
        std::int16_t* flag;
    };
    // Each flag is raised and lowered in turn, so a refusal can be traced to that flag alone.
    for (const Case& c : {Case{"helpWindowState", &helpWindowState}, Case{"busyFlag", &busyFlag}}) {
        *c.flag = 1;
        EXPECT_EQ(PostFieldMessage(nullptr, "ERROR! dropped", nullptr), 0) << c.name;
        EXPECT_EQ(fieldMessagePending, 0) << c.name;
        *c.flag = 0;
        EXPECT_EQ(PostFieldMessage(nullptr, "ERROR! shown", nullptr), 1) << c.name;
        EXPECT_EQ(TakeFieldMessage(desk), "ERROR! shown") << c.name;
    }
}

TEST_F(FieldItem, AFullQueueDropsTheMessageWithoutLeavingItPending) {
    KIT_EVENT filler;
    filler.type = CMD_REFRESH_EDIT_MENU;
    // The loop ends when the queue refuses an event, so the post below finds no room.
    while (KitEventPut(*desk.eventManager, filler) == 0) {
    }
    EXPECT_EQ(PostFieldMessage(nullptr, "ERROR! no room", nullptr), 0);
    EXPECT_EQ(fieldMessagePending, 0) << "a later message must still get through";
}

// The sanitizer build's leak check at exit finds a message left behind.
TEST(FieldMessage, AMessageThatNeverReachesItsHandlerLeavesNothingBehind) {
    FRAMEWORK_STATE state;
    {
        KIT_TEST_DESK desk;
        ASSERT_EQ(PostFieldMessage(nullptr, "ERROR! still queued", nullptr), 1);
    }  // the event manager goes with the message queued
    // No handler ran for the first message, so the flag is lowered by hand; otherwise the second
    // post would be refused.
    fieldMessagePending = 0;
    KIT_TEST_DESK desk;
    desk.Show(new KIT_WINDOW(0, 0, 80, 25));
    ASSERT_EQ(PostFieldMessage(nullptr, "ERROR! taken by a plain window", nullptr), 1);
    desk.Pump();
    EXPECT_EQ(fieldMessagePending, 1) << "no handler ran";
}

// Reports its own destruction through the pointer, so the bool must outlive the object.
class Doomed : public KIT_WINDOW_OBJECT {
  public:
    explicit Doomed(bool* gone) : KIT_WINDOW_OBJECT(0, 0, 1, 1, OF_NO_FLAGS), gone_(gone) {}
    ~Doomed() override { *gone_ = true; }

  private:
    bool* gone_;
};

TEST_F(FieldItem, TheHeapGuardRefusesBelow4000BytesDestroyingTheNewObject) {
    struct Case {
        std::uint64_t free;
        int expected;
    };
    // The limit is inclusive: 4000 free bytes pass, 3999 do not.
    for (const Case& c : {Case{4000, 1}, Case{3999, 0}}) {
        messages.Clear();
        desk.fakes.heap.figure = c.free;
        // Starts with the keyboard off and the wait pointer showing. A refusal has to undo both so
        // that its message can be answered, while acceptance leaves the keyboard as it is.
        KitDeviceState(*desk.eventManager, DEV_KEYBOARD, DEV_STATE_OFF);
        KitDeviceState(*desk.eventManager, DEV_MOUSE, MOUSE_IMAGE_WAIT);
        bool gone = false;
        auto* object = new Doomed(&gone);
        EXPECT_EQ(CheckHeap(nullptr, object, desk.eventManager.get()), c.expected) << c.free;
        EXPECT_EQ(gone, c.expected == 0) << c.free;
        // An accepted object still belongs to the caller. A refused one was deleted by CheckHeap,
        // so deleting it here would free it twice.
        if (!gone) delete object;
        if (c.expected == 0) {
            EXPECT_EQ(messages.Texts(),
                      std::vector<std::string>{"Error! Heap Overflow :Creating more objects on "
                                               "this form may cause failure."});
            EXPECT_EQ(desk.keyboard->state, DEV_STATE_ON);
            EXPECT_EQ(desk.mouse->image, MOUSE_IMAGE_NORMAL);
        } else {
            EXPECT_TRUE(messages.messages.empty());
            EXPECT_EQ(desk.keyboard->state, DEV_STATE_OFF);
        }
    }
}

}  // namespace

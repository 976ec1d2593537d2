/*
 * Puts RunEditCallbacks and its helpers through their rules directly, without key presses, on two
 * string items whose views sit side by side in one window. The check and notify callbacks are
 * plain functions, so they talk to the tests through variables at file level: the answers to give
 * and the items to look at are set before a run, and seen is filled during it. The later tests
 * cover what surrounds the callbacks: beginning an edit, marking a refusal, and stopping on a row
 * that is not in use.
 */
#include "framework/fields/fi_edit.h"

#include <gtest/gtest.h>

#include "framework/event_codes.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "framework/fields/fi_string_view.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/framework_state.h"

namespace {

// What the callbacks saw.
struct Seen {
    int checks = 0;
    int notifies = 0;
    std::int16_t reason = 0;
    bool itemHeldInCheck = false;
    bool neighbourHeldInCheck = false;
    bool itemHeldInNotify = false;
    bool neighbourHeldInNotify = false;
    // Starts at -1, which is no cell, so a notify that never ran cannot pass for one that saw cell
    // 0.
    int cellInNotify = -1;
};

Seen seen;
std::int16_t checkAnswer = 0;
std::int16_t notifyAnswer = 0;
// Both pointers must be set before a run, because Check and Notify use them without testing for
// null.
FI_ITEM* edited = nullptr;
FI_ITEM* neighbour = nullptr;

std::int16_t Check() {
    ++seen.checks;
    // The holds are read while the callback runs, since they are taken off again before
    // RunEditCallbacks returns.
    seen.itemHeldInCheck = edited->HasFlags(FI_IN_CALLBACK);
    seen.neighbourHeldInCheck = neighbour->HasFlags(FI_IN_CALLBACK);
    edited->currentCell = 0;  // a check that moved on; the notify must see the cell again
    return checkAnswer;
}

std::int16_t Notify(std::int16_t reason) {
    ++seen.notifies;
    seen.reason = reason;
    seen.itemHeldInNotify = edited->HasFlags(FI_IN_CALLBACK);
    seen.neighbourHeldInNotify = neighbour->HasFlags(FI_IN_CALLBACK);
    seen.cellInNotify = edited->currentCell;
    return notifyAnswer;
}

struct ProtocolCase {
    const char* name;
    std::uint16_t flags;  // on the edited item beforehand
    std::int16_t finalValidation;
    bool checkRuns;
    bool enumRules;  // dataFlags only on 0, notify not held by the final validation
    std::int16_t check;
    std::int16_t notify;
    // expected
    int checks;
    int notifies;
    bool dataChanged;
    std::int16_t result;
};

class EditProtocol : public ::testing::Test {
  protected:
    void SetUp() override {
        // The last argument is the cell, so this view is reached as GetView(1). The order of the
        // two Add calls matters: it makes second the item of the next view.
        window.Add(new FI_STRING_VIEW(&first, 0, 0, 8, 0, 1));
        window.Add(new FI_STRING_VIEW(&second, 10, 0, 8, 0, 0));
        edited = &first;
        neighbour = &second;
        seen = Seen{};
    }

    FRAMEWORK_STATE state;
    // Two cells, so that the edit can run on cell 1 and be told apart from the cell 0 that Check
    // writes.
    FI_STRING first{"", nullptr, nullptr, nullptr, nullptr, 8, "first", nullptr, 0, 0, 2};
    FI_STRING second{"", nullptr, nullptr, nullptr, nullptr, 8, "second"};
    // Declared after the items and so destroyed before them, while the items its views point to
    // still exist.
    KIT_WINDOW window{0, 0, 40, 5};
};

TEST_F(EditProtocol, ChecksNotifiesAndHoldsFollowTheProtocolTable) {
    // The data flag follows the check and not the notify: in "notify refuses" the check's 0 has
    // already set it when the notify's -1 becomes the result. Rows with a held callback give it
    // the answer -1, so a wrong call would also show in the result.
    const ProtocolCase cases[] = {
        {"accepted", 0, 0, true, false, 0, 0, 1, 1, true, 0},
        {"check refuses", 0, 0, true, false, -1, 0, 1, 0, false, -1},
        {"notify refuses", 0, 0, true, false, 0, -1, 1, 1, true, -1},
        {"notify's other answers are no refusal", 0, 0, true, false, 0, 5, 1, 1, true, 5},
        {"in a callback: neither", FI_IN_CALLBACK, 0, true, false, -1, -1, 0, 0, true, 0},
        {"callbacks held: neither", FI_CALLBACKS_HELD, 0, true, false, -1, -1, 0, 0, true, 0},
        {"notify held", FI_NOTIFY_HELD, 0, true, false, 0, -1, 1, 0, true, 0},
        {"validating holds notify", FI_VALIDATING, 0, true, false, 0, -1, 1, 0, true, 0},
        {"final validation holds notify", 0, 1, true, false, 0, -1, 1, 0, true, 0},
        {"not for the enum's notify", 0, 1, true, true, 0, 0, 1, 1, true, 0},
        {"enum: data flag only for 0", 0, 0, true, true, 1, 0, 1, 1, false, 0},
        {"no check on this event", 0, 0, false, false, -1, 0, 0, 1, true, 0},
        {"rejected mark holds nothing", FI_REJECTED, 0, true, false, 0, 0, 1, 1, true, 0},
    };
    for (const ProtocolCase& c : cases) {
        seen = Seen{};
        // Assigned rather than or-ed, so that no hold or mark of the row before stays on. The kind
        // bit has to be put back each time.
        first.flags = static_cast<std::uint16_t>(FI_KIND_STRING | c.flags);
        finalValidationActive = c.finalValidation;
        // Cleared for each row, or a change flagged by an earlier row would still be seen.
        dataFlags = 0;
        checkAnswer = c.check;
        notifyAnswer = c.notify;
        FI_EDIT_RULES rules;
        rules.checkRuns = c.checkRuns;
        rules.flagsOnlyOnZero = c.enumRules;
        // The enum rules switch two things together. With final validation on, the ordinary row
        // expects 0 notifies and the enum row 1.
        rules.notifyHeldByFinalValidation = !c.enumRules;
        rules.reason = SYS_NON_CURRENT;
        const FI_EDIT_RESULT outcome =
            RunEditCallbacks(first, 1, first.GetView(1), Check, Notify, rules);
        EXPECT_EQ(seen.checks, c.checks) << c.name;
        EXPECT_EQ(seen.notifies, c.notifies) << c.name;
        EXPECT_EQ((dataFlags & DATA_FLAG_CHANGED) != 0, c.dataChanged) << c.name;
        EXPECT_EQ(outcome.result, c.result) << c.name;
        EXPECT_EQ(outcome.callbackRan, c.checks + c.notifies > 0) << c.name;
        if (c.notifies > 0) {
            EXPECT_EQ(seen.reason, SYS_NON_CURRENT) << c.name;
            // Check has set the current cell to 0, so a 1 here shows that the cell was put back
            // between the two callbacks.
            EXPECT_EQ(seen.cellInNotify, 1) << c.name;
        }
        // A hold that was there before the run must outlive it; only a hold added by the run
        // itself is taken off.
        EXPECT_EQ(first.flags & FI_IN_CALLBACK, c.flags & FI_IN_CALLBACK)
            << c.name << ": a callback's hold is gone afterwards";
        EXPECT_FALSE(second.HasFlags(FI_IN_CALLBACK)) << c.name;
    }
}

TEST_F(EditProtocol, CallbacksRunWithTheItemAndTheNextViewsItemHeld) {
    first.flags = FI_KIND_STRING;
    FI_EDIT_RULES rules;
    rules.reason = EVT_SELECT;
    RunEditCallbacks(first, 1, first.GetView(1), Check, Notify, rules);
    EXPECT_TRUE(seen.itemHeldInCheck);
    EXPECT_TRUE(seen.neighbourHeldInCheck);
    EXPECT_TRUE(seen.itemHeldInNotify);
    EXPECT_TRUE(seen.neighbourHeldInNotify);
    EXPECT_EQ(seen.reason, EVT_SELECT);

    seen = Seen{};
    neighbour = &first;  // the last view has no next object: only the item is held
    edited = &second;
    RunEditCallbacks(second, 0, second.GetView(0), Check, Notify, rules);
    EXPECT_TRUE(seen.itemHeldInCheck);
    // The lookup does not wrap round to the first view, so callers must expect null.
    EXPECT_EQ(NextViewItem(second.GetView(0)), nullptr);
    EXPECT_EQ(NextViewItem(first.GetView(1)), &second);
}

TEST_F(EditProtocol, AnEditStartsUnrejectedAndARefusalMarksTheItem) {
    FI_ROW_ARRAY array("chan", 0, 1, 10, 0, 2, 0);
    FI_STRING column("", nullptr, nullptr, nullptr, nullptr, 4, "chan_name", &array, 0, 0, 3);
    column.flags |= FI_REJECTED;
    EditBegin(column, 7);
    EXPECT_FALSE(column.HasFlags(FI_REJECTED));
    EXPECT_EQ(column.currentCell, 7);
    EXPECT_EQ(array.tableCurrentCell, 7);
    // With three cells to a row, cell 7 lies in row 7 / 3 = 2.
    EXPECT_EQ(array.tableCurrentRow, 2);

    EXPECT_FALSE(EditRefused(column, FI_EDIT_RESULT{0, true}));
    EXPECT_FALSE(column.HasFlags(FI_REJECTED));
    // EditRefused does more than answer: for -1 it also puts the rejected mark on the item, which
    // stays until the next EditBegin.
    EXPECT_TRUE(EditRefused(column, FI_EDIT_RESULT{-1, true}));
    EXPECT_TRUE(column.HasFlags(FI_REJECTED));
}

TEST_F(EditProtocol, ARowStopsTheEditWhenItShowsNothingOrItsTableHasNoRows) {
    FI_ROW_ARRAY array("chan", 0, 1, 10, 0, 2, 0);
    FI_STRING column("", nullptr, nullptr, nullptr, nullptr, 4, "chan_name", &array, 0, 0, 3, 0, 1);
    EXPECT_FALSE(EditRowNotInUse(column, 4));
    // The count comes first, then the row. Cell 4 is in row 4 / 3 = 1, while cell 0 is in row 0
    // and stays usable.
    column.SetShownCount(0, 1);
    EXPECT_TRUE(EditRowNotInUse(column, 4)) << "row 1 shows no cells";
    EXPECT_FALSE(EditRowNotInUse(column, 0));
    // Row 0 still shows its cells, so only the table's own row count can stop the edit here.
    array.SetRowsInUse(0);
    EXPECT_TRUE(EditRowNotInUse(column, 0)) << "no rows in use";
    first.SetShownCount(0, 0);
    EXPECT_TRUE(EditRowNotInUse(first, 1)) << "a single item that shows nothing";
}

}  // namespace

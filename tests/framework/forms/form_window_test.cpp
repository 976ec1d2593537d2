/*
 * Checks how a form closes, how its fields are validated and which objects its frame carries.
 * Three text fields have callbacks that write to a global log and give scripted answers, so a test
 * can read which checks ran, in what order and where they stopped. Esc closes a dialog at once,
 * but a full-screen page first opens a Yes/No box, and the flags on the fields hold the callbacks
 * back while it is up. The log, the scripts and the error system are global, so the fixture and
 * HOLD_WATCH reset or restore them for each test.
 */
#include "framework/forms/form_window.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_integer_view.h"
#include "framework/fields/fi_string.h"
#include "framework/fields/fi_string_view.h"
#include "framework/forms/yes_no_box.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

// Three text fields whose callbacks log their calls and answer as a test scripts them.
struct Field {
    const char* name;
    // -1 refuses the value and 0 accepts it.
    std::int16_t answer = 0;
    const char* message = nullptr;  // posted by a refusal
    FI_STRING* item = nullptr;
};

// Global because the callbacks are plain functions without a context argument.
std::vector<std::string> calls;
Field fields[3] = {{"alpha"}, {"beta"}, {"gamma"}};

std::int16_t Check(Field& field) {
    calls.push_back(field.name);
    // A refusal without a message stays silent, so a test can look at the order of calls alone.
    if (field.answer == -1 && field.message != nullptr) {
        PostFieldMessage(field.item, field.message, nullptr);
    }
    return field.answer;
}

std::int16_t Notify(Field& field, std::int16_t reason) {
    // The prefix sets these entries apart from the checks. An expected list without any "notify:"
    // entry therefore also proves that no notification ran.
    calls.push_back(std::string("notify:") + field.name + ":" + std::to_string(reason));
    return 0;
}

// A check callback receives no argument that names its field, so each field needs a function of
// its own.
std::int16_t CheckAlpha() {
    return Check(fields[0]);
}
std::int16_t CheckBeta() {
    return Check(fields[1]);
}
std::int16_t CheckGamma() {
    return Check(fields[2]);
}
std::int16_t NotifyAlpha(std::int16_t r) {
    return Notify(fields[0], r);
}
std::int16_t NotifyBeta(std::int16_t r) {
    return Notify(fields[1], r);
}
std::int16_t NotifyGamma(std::int16_t r) {
    return Notify(fields[2], r);
}

// The flags a page sets on its fields while its question is open. FI_CALLBACKS_HELD is a separate
// flag and is tested by itself.
constexpr std::uint16_t HOLDS = FI_NOTIFY_HELD | FI_IN_CALLBACK | FI_VALIDATING;

class FormWindow : public ::testing::Test {
  protected:
    FormWindow() {
        // The log and the scripts outlive a test, so they are reset here; the names stay as they
        // are.
        calls.clear();
        const FI_CHECK_CALLBACK checks[] = {CheckAlpha, CheckBeta, CheckGamma};
        const FI_NOTIFY_CALLBACK notifies[] = {NotifyAlpha, NotifyBeta, NotifyGamma};
        for (int i = 0; i < 3; ++i) {
            fields[i].answer = 0;
            fields[i].message = nullptr;
            items[i] =
                new FI_STRING("ok", nullptr, checks[i], notifies[i], nullptr, 8, fields[i].name);
            fields[i].item = items[i];
        }
    }
    ~FormWindow() override {
        // The windows contain views of the fields, so the desk has to go before the fields are
        // deleted. This is why desk is a unique_ptr and not a plain member.
        desk.reset();
        for (FI_STRING* item : items) delete item;
    }

    // A page or dialog with the three fields on lines 1 to 3.
    FORM_WINDOW* Build(std::uint8_t frameKind) {
        auto* form = new FORM_WINDOW(0, "Page", frameKind, 10, 5, 40, 10);
        int line = 1;
        for (Field& field : fields) {
            AddStringRow(form, field.item, 0, 10, line, 8, 0, form, 0, 1, line, field.name, 0, 0,
                         nullptr, 1);
            ++line;
        }
        return form;
    }

    FORM_WINDOW* Show(std::uint8_t frameKind) {
        FORM_WINDOW* form = Build(frameKind);
        desk->Show(form);
        // Drops whatever opening the page logged, so tests count from the moment the user can act.
        calls.clear();
        return form;
    }

    bool Shown(KIT_WINDOW* window) const {
        return KitWindowManagerShows(*desk->windowManager, window);
    }

    std::uint16_t Flags(int i) const { return items[i]->flags; }

    FRAMEWORK_STATE state;
    FI_STRING* items[3] = {};
    std::unique_ptr<KIT_TEST_DESK> desk = std::make_unique<KIT_TEST_DESK>();
    MESSAGE_RECORDER messages;
};

TEST_F(FormWindow, ADialogClosesWithoutTheQuestion) {
    FORM_WINDOW* dialog = Show(FORM_FRAME_NORMAL);
    desk->Key(RAW_ESC);
    EXPECT_FALSE(Shown(dialog));
    EXPECT_EQ(desk->windowManager->Count(), 0);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(FormWindow, AnEditPageAsksWithEveryCallbackHeld) {
    // Alpha would refuse if it were checked, so an unheld callback would show in the log when the
    // focus moves to the box.
    fields[0].answer = -1;
    FORM_WINDOW* page = Show(FORM_FRAME_FULL_SCREEN);
    desk->Key(RAW_ESC);
    ASSERT_NE(dynamic_cast<YES_NO_BOX*>(desk->windowManager->Front()), nullptr);
    EXPECT_TRUE(Shown(page));
    EXPECT_NE(desk->Rows().find("Perform Validation?"), std::string::npos) << desk->Rows();
    EXPECT_NE(desk->Rows().find("Validation"), std::string::npos);
    // The focus left the first field for the box: nothing ran.
    EXPECT_TRUE(calls.empty());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Flags(i) & HOLDS, HOLDS) << fields[i].name;
}

// Every field is set to refuse, yet No must close the page. The unfinished edit is dropped and the
// stored value stays "ok".
TEST_F(FormWindow, NoClosesThePageWithoutAnyCheck) {
    for (Field& field : fields) field.answer = -1;
    FORM_WINDOW* page = Show(FORM_FRAME_FULL_SCREEN);
    desk->Type("new");  // an edit of the first field, never ended by a check
    desk->Key(RAW_ESC);
    desk->Key(KitAltKeyCode('n'));
    EXPECT_FALSE(Shown(page));
    EXPECT_EQ(desk->windowManager->Count(), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_STREQ(items[0]->GetValue(0), "ok");
}

TEST_F(FormWindow, YesWithARefusedFieldKeepsThePageOpenWithTheFocusOnIt) {
    // Alpha passes and beta refuses, which puts the stop in the middle of the page: something has
    // been left behind and something is not reached.
    fields[1].answer = -1;
    fields[1].message = "ERROR! beta is wrong";
    fields[2].answer = -1;  // never reached: the pass stops at the first refusal
    FORM_WINDOW* page = Show(FORM_FRAME_FULL_SCREEN);
    desk->Key(RAW_ESC);
    // Enter takes the box's default button, which is Yes.
    desk->Key(RAW_ENTER);
    ASSERT_TRUE(Shown(page));
    EXPECT_EQ(desk->windowManager->Front(), page);
    EXPECT_EQ(CurrentFormView(page), items[1]->GetView(0));
    EXPECT_TRUE(items[1]->GetView(0)->IsFocused());
    // A string view is checked on Enter and on leaving; the refused one is not left.
    EXPECT_EQ(calls, (std::vector<std::string>{"alpha", "alpha", "beta"}));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"ERROR! beta is wrong"});
    EXPECT_NE(Flags(1) & FI_FOCUS_RETURNED, 0);
    // The refusal must also release gamma, which the pass never reached; otherwise its callbacks
    // would stay silent for the rest of the editing.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Flags(i) & (HOLDS | FI_CALLBACKS_HELD), 0) << fields[i].name;
    }
    EXPECT_EQ(fieldMessagePending, 0);
}

TEST_F(FormWindow, YesWithEveryFieldAcceptedClosesWithTheCallbacksHeld) {
    FORM_WINDOW* page = Show(FORM_FRAME_FULL_SCREEN);
    desk->Key(RAW_ESC);
    desk->Key(RAW_ENTER);
    EXPECT_FALSE(Shown(page));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"alpha", "alpha", "beta", "beta", "gamma", "gamma"}));
    // The hold remains after a successful pass, so closing the page does not check the fields
    // again; the log above has exactly two calls for each field.
    for (int i = 0; i < 3; ++i) EXPECT_NE(Flags(i) & FI_CALLBACKS_HELD, 0) << fields[i].name;
}

TEST_F(FormWindow, ACorrectionTypedAfterABoundsErrorOnValidationIsStored) {
    // Limits are 136 and 174 MHz in steps of 6250 Hz, shown in mega units with 4 decimals. A
    // stored 200000000 is therefore reported as 200.0000.
    FI_INTEGER freq(146000000, nullptr, 136000000, 174000000, 6250, nullptr, nullptr, nullptr,
                    nullptr, nullptr, "rxFreq", nullptr, 0, FI_UNIT_MEGA, 4);
    // Goes past the upper limit without being checked, so the error first appears when the page is
    // validated.
    freq.SetStoredValue(200000000, 0);  // as a file may hold it
    FORM_WINDOW* page = Build(FORM_FRAME_FULL_SCREEN);
    AddIntegerRow(page, &freq, 0, 10, 4, 9, 0, page, 0, 1, 4, "Rx", 0, 0, nullptr, 1);
    desk->Show(page);
    desk->Key(RAW_ESC);
    desk->Key(RAW_ENTER);
    ASSERT_TRUE(Shown(page));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"ERROR! Out of bounds - 200.0000 is greater than 174.0000"});
    ASSERT_TRUE(freq.GetView(0)->IsFocused());
    // The refused field has the focus back and is flagged for it. Typing must still count as a new
    // edit: 150 is stored as 150000000 and both flags are cleared.
    desk->Type("150");
    desk->Key(RAW_TAB);
    EXPECT_EQ(freq.GetStoredValue(0), 150000000) << "the correction is an edit";
    EXPECT_FALSE(freq.HasFlags(FI_FOCUS_RETURNED | FI_REJECTED));
    desk->Key(RAW_ESC);
    desk->Key(KitAltKeyCode('n'));
    EXPECT_FALSE(Shown(page));
    EXPECT_EQ(freq.GetStoredValue(0), 150000000);
    // Still the one message from the validation: neither the correction nor closing with No
    // reported anything more.
    EXPECT_EQ(messages.Texts().size(), 1u);
}

TEST_F(FormWindow, ADismissedQuestionLeavesThePageOpenAndReleasesTheFields) {
    FORM_WINDOW* page = Show(FORM_FRAME_FULL_SCREEN);
    desk->Key(RAW_ESC);
    desk->Key(RAW_ESC);  // the box's own Esc: closed without an answer
    EXPECT_EQ(desk->windowManager->Front(), page);
    EXPECT_TRUE(calls.empty());
    // Without an answer the page goes on being edited, so its fields must be checked and notified
    // again as before.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Flags(i) & HOLDS, 0) << fields[i].name;
}

TEST_F(FormWindow, ValidatePageStopsAtTheFirstRefusalWithNotifiesHeld) {
    struct Case {
        const char* name;
        std::int16_t answers[3];
        int result;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"all accepted", {0, 0, 0}, 0, {"alpha", "alpha", "beta", "beta", "gamma", "gamma"}},
        {"second refused", {0, -1, -1}, -1, {"alpha", "alpha", "beta"}},
        {"first refused", {-1, 0, 0}, -1, {"alpha"}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) fields[i].answer = c.answers[i];
        // Built and validated without being shown, as the final validation does.
        FORM_WINDOW* page = Build(FORM_FRAME_FULL_SCREEN);
        // The checks must run even though this flag is already set, and no notification may be
        // logged.
        for (FI_STRING* item : items) item->flags |= FI_IN_CALLBACK;
        // Removes anything logged while the page was being built.
        calls.clear();
        EXPECT_EQ(ValidatePage(page), c.result) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Flags(i) & FI_VALIDATING, 0) << c.name;
        // The page was never shown, so the test deletes it. The fields live on and get new views
        // in the next round.
        delete page;
    }
}

TEST_F(FormWindow, ValidateViewRunsTheChecksOfAFieldAsLeavingItWould) {
    FORM_WINDOW* page = Build(FORM_FRAME_FULL_SCREEN);
    // An accepted string field is checked twice, once as for Enter and once as for leaving. A
    // refusal ends it after the first call, as the second part shows.
    EXPECT_EQ(ValidateView(items[2]->GetView(0)), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"gamma", "gamma"}));  // notify held while validating
    fields[2].answer = -1;
    calls.clear();
    EXPECT_EQ(ValidateView(items[2]->GetView(0)), -1);
    EXPECT_EQ(calls, (std::vector<std::string>{"gamma"}));
    // Objects that are no field views pass.
    EXPECT_EQ(ValidateView(page->First()), 0);
    delete page;
}

// A message box that notes, while it is up, which fields are held.
class HOLD_WATCH : public KIT_ERROR_SYSTEM {
  public:
    explicit HOLD_WATCH(FI_ITEM* item) : item(item), previous(kitErrorSystem) {
        // Replaces the global message system for the lifetime of the object; the destructor puts
        // the previous one back.
        kitErrorSystem = this;
    }
    ~HOLD_WATCH() override { kitErrorSystem = previous; }
    int ReportMessage(KIT_WINDOW_MANAGER*, int, const char*, const char*, const char*,
                      const char* format, ...) override {
        va_list args;
        va_start(args, format);
        char text[256];
        // Formats the text as a real message box would, so a message passed wrongly as the format
        // would be visible in the result.
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        shown.push_back(text);
        // The flag is read during the call because it is cleared again once the message is done.
        heldWhileShown = (item->flags & FI_CALLBACKS_HELD) != 0;
        return 32;
    }
    FI_ITEM* item;
    KIT_ERROR_SYSTEM* previous;
    std::vector<std::string> shown;
    bool heldWhileShown = false;
};

TEST_F(FormWindow, AFieldMessageIsShownWithTheCurrentFieldHeld) {
    fields[0].answer = -1;
    // The %d must come out unchanged: a field's message is passed on as an argument and is never
    // itself used as a format.
    fields[0].message = "ERROR! alpha refused %d";
    Show(FORM_FRAME_FULL_SCREEN);
    HOLD_WATCH watch(items[0]);
    desk->Type("bad");
    desk->Key(RAW_ENTER);
    EXPECT_EQ(watch.shown, std::vector<std::string>{"ERROR! alpha refused %d"});
    EXPECT_TRUE(watch.heldWhileShown);
    EXPECT_EQ(Flags(0) & FI_CALLBACKS_HELD, 0);
    EXPECT_EQ(fieldMessagePending, 0);
    EXPECT_STREQ(items[0]->GetValue(0), "ok");
}

TEST_F(FormWindow, TheHeldFieldIsReleasedEvenWhenTheFocusMovedOn) {
    FORM_WINDOW* page = Show(FORM_FRAME_FULL_SCREEN);
    PostFieldMessage(items[0], "NOTE! first", nullptr);
    KIT_EVENT show;
    // Takes the posted event out of the queue by hand, so that the test can move the focus between
    // showing the message and releasing the field.
    ASSERT_EQ(KitEventGet(*desk->eventManager, show, GET_NO_WAIT | GET_NO_POLL), 0);
    page->Event(show);  // alpha held while shown
    KitFocus(items[2]->GetView(0));
    // The release has to go to the field that was held and not to the one that now has the focus,
    // otherwise alpha would stay held for good.
    desk->Pump();  // CMD_RESTORE_FIELD_COLOUR with gamma current
    EXPECT_EQ(Flags(0) & FI_CALLBACKS_HELD, 0);
    EXPECT_EQ(Flags(2) & FI_CALLBACKS_HELD, 0);
}

// Searches the support objects, where the frame's own parts are kept. Returns null if the frame
// has no system button, as with a bare frame.
KIT_SYSTEM_BUTTON* SystemButton(KIT_WINDOW* form) {
    for (auto* o = form->SupportFirst(); o != nullptr; o = o->NextObject()) {
        if (auto* button = dynamic_cast<FORM_SYSTEM_BUTTON*>(o)) return button;
    }
    return nullptr;
}

TEST_F(FormWindow, TwoPressesOnTheSystemButtonWithinTenSecondsClose) {
    struct Case {
        const char* name;
        std::uint32_t wait;
        bool closes;
    };
    // The limit itself is excluded: 9 seconds still count as a double press, while 10 start over
    // and open the menu again.
    const Case cases[] = {{"at once", 0, true}, {"9 s later", 9, true}, {"10 s later", 10, false}};
    for (const Case& c : cases) {
        FORM_WINDOW* dialog = Show(FORM_FRAME_NORMAL);
        KIT_SYSTEM_BUTTON* button = SystemButton(dialog);
        ASSERT_NE(button, nullptr);
        desk->ClickObject(button);
        ASSERT_NE(desk->windowManager->Overlay(), nullptr) << c.name << ": the menu opens";
        // The second press reaches the button through its open menu.
        desk->fakes.clock.Advance(c.wait);
        // The menu from the first press is still open at this point.
        desk->ClickObject(button);
        EXPECT_EQ(!Shown(dialog), c.closes) << c.name;
        if (!c.closes) {
            EXPECT_NE(desk->windowManager->Overlay(), nullptr) << c.name << ": opens again";
            // One Esc closes the menu and the next the dialog, so that each case starts with an
            // empty desk.
            desk->Key(RAW_ESC);
            desk->Key(RAW_ESC);
        }
        EXPECT_EQ(desk->windowManager->Count(), 0) << c.name;
    }
}

TEST_F(FormWindow, TheSystemButtonOfAPageAsksTheQuestionFirst) {
    FORM_WINDOW* page = Show(FORM_FRAME_FULL_SCREEN);
    // Both presses happen at the same simulated time. The resulting close goes through the same
    // question as Esc.
    desk->ClickObject(SystemButton(page));
    desk->ClickObject(SystemButton(page));
    EXPECT_NE(dynamic_cast<YES_NO_BOX*>(desk->windowManager->Front()), nullptr);
}

TEST_F(FormWindow, TheSystemMenuHoldsRestoreMaximizeAndClose) {
    FORM_WINDOW* dialog = Show(FORM_FRAME_NORMAL);
    KIT_POPUP_MENU* menu = SystemButton(dialog)->Menu();
    std::vector<std::string> texts;
    for (auto* o = menu->First(); o != nullptr; o = o->NextObject()) {
        texts.push_back(static_cast<KIT_BUTTON*>(o)->Text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"&Restore", "Ma&ximize", "&Close"}));
    // Alt+Space opens the same menu from the keyboard, and the letter marked in "&Close" then
    // picks that entry.
    desk->Key(RAW_SPACE, KIT_ALT);
    desk->Key(KitKeyCode('c'));
    EXPECT_FALSE(Shown(dialog));
}

TEST_F(FormWindow, FrameKindsGiveTheirObjects) {
    FORM_WINDOW page(0, "Page", FORM_FRAME_FULL_SCREEN, 5, 5, 10, 10);
    // A full-screen page ignores the position and size it is given and covers all 80 by 25 cells.
    EXPECT_EQ(page.relative, (KIT_REGION{0, 0, 79, 24}));
    ASSERT_NE(page.printBar, nullptr);
    ASSERT_NE(page.printBar->First(), nullptr);
    EXPECT_STREQ(static_cast<KIT_BUTTON*>(page.printBar->First())->Text(), "&Print");
    EXPECT_NE(SystemButton(&page), nullptr);
    EXPECT_EQ(page.advancedFlags & OAF_MODAL, OAF_MODAL);

    FORM_WINDOW dialog(0, "Dialog", FORM_FRAME_NORMAL, 5, 5, 30, 10, true);
    // The last column and row are included in the region: 5 + 30 - 1 = 34 and 5 + 10 - 1 = 14.
    EXPECT_EQ(dialog.relative, (KIT_REGION{5, 5, 34, 14}));
    EXPECT_EQ(dialog.printBar, nullptr);
    EXPECT_NE(SystemButton(&dialog), nullptr);

    FORM_WINDOW bare(0, "Bare", FORM_FRAME_BARE, 5, 5, 30, 10);
    EXPECT_EQ(bare.SupportFirst(), nullptr);
    EXPECT_EQ(bare.printBar, nullptr);
}

}  // namespace

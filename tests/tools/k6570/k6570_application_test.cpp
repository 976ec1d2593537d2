// kprog70's description: its start-up with its heap threshold, its main window and Edit menu,
// its page events, and the final validation over the K6570 pages of a configuration.
#include "tools/k6570/k6570_application.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/forms/form_window.h"
#include "framework/main/main_pages.h"
#include "framework/main/main_program.h"
#include "framework/main/main_window.h"
#include "platform/kit/kit_memory_screen.h"
#include "platform/services.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/framework/noting_profile.h"
#include "tests/fakes/framework/scripted_screens.h"
#include "tests/fakes/framework/spool_catcher.h"
#include "tests/tools/k6570/k6570_config_fixture.h"
#include "tools/k6570/k6570_pages.h"

namespace {

// ---- The program started as main starts it ----------------------------------------------------

class K6570Program : public ::testing::Test {
  protected:
    // The scripted screens go in before the services are installed, so a program started later
    // draws on them. That order is why use is a pointer filled here and not a plain member.
    K6570Program() {
        fakes.Get().screen = &screens;
        use = std::make_unique<platform::ScopedServices>(fakes.Get());
    }
    // Stop runs in the destructor's body, while the members, and with them the installed services,
    // still exist. The two kit variables are globals, so whatever a start-up set in them would
    // otherwise carry over into the next test.
    ~K6570Program() override {
        Stop();
        kitPaletteMap = kitBuiltInPaletteMap;
        kitBackgroundPalette = &kitBuiltInBackgroundPalette;
    }

    // Returns StartUp's result, 0 when the program came up. The new program is constructed before
    // the assignment destroys an old one, so a test that starts more than once calls Stop in
    // between.
    int Start() {
        const char* arguments[] = {"kprog70", "/t"};
        program = std::make_unique<MAIN_PROGRAM>(k6570Application);
        return program->StartUp(2, arguments);
    }
    // Shut down, the heap report going nowhere.
    void Stop() {
        // Makes Stop repeatable: the destructor calls it again after a test that has already
        // stopped, or that never started a program.
        if (program == nullptr) return;
        std::FILE* nowhere = std::fopen("/dev/null", "w");
        // The report needs an open stream, so the file is closed after ShutDown, and the program
        // is destroyed last.
        program->ShutDown(nowhere);
        std::fclose(nowhere);
        program.reset();
    }
    KIT_MEMORY_SCREEN& Screen() { return *screens.Last(); }
    KIT_WINDOW* Front() const { return program->windowManager->Front(); }
    // The Edit menu's entries, in menu order.
    std::vector<KIT_WINDOW_OBJECT*> EditEntries() const {
        std::vector<KIT_WINDOW_OBJECT*> entries;
        KIT_WINDOW* menu = program->mainWindow->editMenuItem->Menu();
        for (KIT_WINDOW_OBJECT* o = menu->First(); o != nullptr; o = o->NextObject())
            entries.push_back(o);
        return entries;
    }
    // Every pending event through the window manager.
    void Drain() {
        // Asks without waiting, so an empty queue ends the loop instead of blocking the test.
        // Events queued while another is being handled are picked up too.
        KIT_EVENT event;
        while (KitEventGet(*program->eventManager, event, GET_NO_WAIT | GET_NO_POLL) == 0)
            KitWindowManagerEvent(*program->windowManager, event);
    }

    // Members are destroyed in reverse order: program first, then the installed services, then the
    // screens and fakes they point to. Keep that order when adding one.
    FRAMEWORK_STATE state;
    FakeServices fakes;
    SCRIPTED_SCREENS screens;
    std::unique_ptr<platform::ScopedServices> use;
    std::unique_ptr<MAIN_PROGRAM> program;
};

TEST_F(K6570Program, StartsWithItsBannerAndTheSelcallPagesClosedInGeneration2) {
    // Well above the 100000 bytes below which start-up warns, so no warning comes up before the
    // main window.
    fakes.heap.figure = 500000;
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(Front(), program->mainWindow);
    // The screen is compared as text, so it is brought up to date first.
    program->display->Refresh(true);
    const char* rows[] = {
        "                                                                                ",
        "     ╔══════════════════════ Vekt Programming Tool ════════════════════[↑]╗     ",
        "     ║ File  Radio  Edit  Utility  Quit                                   ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                     QRB6570 - Version 2.11                         ║     ",
        "     ║                Programming Software for K6570 Series II            ║     ",
        "     ║                          Handportables.                            ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║Untitled                                                            ║     ",
        "     ╚════════════════════════════════════════════════════════════════════╝     ",
    };
    for (int line = 0; line < 17; ++line) EXPECT_EQ(Screen().Row(line), rows[line]) << line;
    // The Edit menu in page order; SELCALL starts Not Fitted, so its three pages are closed.
    const std::vector<KIT_WINDOW_OBJECT*> entries = EditEntries();
    ASSERT_EQ(entries.size(), 7u);
    const char* titles[] = {"Specifications", "Options (I)",          "Options (II)",
                            "Channels",       "SELCALL Identity (I)", "SELCALL Identity (II)",
                            "SELCALL Setup"};
    // Entries 0 to 3 can be chosen; 4 to 6 are the SELCALL pages.
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(KitObjectText(*entries[n]), titles[n]);
        EXPECT_EQ(entries[n]->IsSelectable(), n < 4);
    }
    EXPECT_EQ(radioGeneration, GENERATION_2);
    EXPECT_EQ(program->fieldList->Count(), K6570_FIELD_COUNT);
}

TEST_F(K6570Program, StartUpWarnsBelow100000BytesOfHeap) {
    // The two values lie on either side of the limit: 99999 warns, and exactly 100000 does not.
    const std::pair<std::uint64_t, bool> cases[] = {{99999, true}, {100000, false}};
    for (const auto& [heap, warned] : cases) {
        SCOPED_TRACE(heap);
        fakes.heap.figure = heap;
        std::vector<std::string> shown;
        // Has to be set before Start, since the warning comes and goes while StartUp runs. The
        // bounds 10 and 13 give three rows. The vector is new for each case, so rows from the
        // first cannot show up in the second.
        screens.KeepFirstIdleRows(10, 13, shown);
        ASSERT_EQ(Start(), 0);
        if (warned) {
            // The amount shown, 99999, is the figure put into the fake heap for this case.
            EXPECT_EQ(shown, (std::vector<std::string>{
                                 "                  ║  This application may require 100000 of ║"
                                 "                   ",
                                 "                  ║  RAM, with only 99999 of RAM  available.║"
                                 "                   ",
                                 "                  ║                                         ║"
                                 "                   ",
                             }));
        } else {
            EXPECT_TRUE(shown.empty());
        }
        EXPECT_EQ(Front(), program->mainWindow) << "start-up went on";
        Stop();
    }
}

// Pages are numbered 0 to 6 from CMD_OPEN_PAGE, so + 7 is the first number past the end and must
// leave the main window in front. The + 6 event opens SELCALL Setup although its menu entry is
// closed after this same start-up: the entry's state does not stop the event.
TEST_F(K6570Program, PageEventsOpenTheSevenPagesAndNoOther) {
    fakes.heap.figure = 500000;
    ASSERT_EQ(Start(), 0);
    program->mainWindow->Event(KitEventOf(CMD_OPEN_PAGE + 7));
    // Opening a page may leave events in the queue, so they are handled before the front window is
    // looked at.
    Drain();
    EXPECT_EQ(Front(), program->mainWindow) << "11007 opens nothing";
    program->mainWindow->Event(KitEventOf(CMD_OPEN_PAGE + 6));
    Drain();
    EXPECT_NE(dynamic_cast<SELCALL_SETUP_PAGE*>(Front()), nullptr);
}

// ---- The final validation over a configuration -----------------------------------------------

class K6570Validation : public K6570ConfigTest {
  protected:
    // The noting profile is set up after the base fixture and taken down before it, which is why
    // it sits in an optional.
    void SetUp() override {
        K6570ConfigTest::SetUp();
        noting.emplace(k6570Application);
    }
    void TearDown() override {
        noting.reset();
        K6570ConfigTest::TearDown();
    }

    // kprog70's own, with a page builder that notes each page it builds.
    std::optional<NOTING_PROFILE> noting;
    // Refers to a static list that outlives one validation, so the tests with several cases clear
    // it before each run.
    std::vector<int>& built = NOTING_PROFILE::built;
};

TEST_F(K6570Validation, EachEditItemIsItsPagesTitle) {
    // An ASSERT, because the loop below indexes pages with every number up to the count.
    ASSERT_EQ(k6570Application.pages.size(), static_cast<std::size_t>(K6570_PAGE_COUNT));
    for (int n = 0; n < K6570_PAGE_COUNT; ++n) {
        SCOPED_TRACE(n);
        std::unique_ptr<EDIT_PAGE> page(MakeK6570Page(n));
        ASSERT_NE(page, nullptr);
        EXPECT_STREQ(k6570Application.pages[n].title, page->layout.title);
        EXPECT_STREQ(k6570Application.pages[n].title, PAGES[n]) << "the menu EnablePage finds";
    }
    // The first number past the last page yields no page, not an error.
    EXPECT_EQ(k6570Application.makePage(K6570_PAGE_COUNT), nullptr);
}

// Specifications and SELCALL Setup are left out, whatever they hold; the five others are built
// in Edit order.
TEST_F(K6570Validation, TheFinalValidationCoversFivePagesInEditOrder) {
    struct Case {
        const char* name;
        int generation;
        // Puts the field values in place that a page's rules refuse; empty for the cases with
        // nothing wrong.
        std::function<void()> spoil;
        // The page left out that would have refused, or -1.
        int refusing;
    };
    const Case cases[] = {
        {"defaults", 2, [] {}, -1},
        {"generation 1", 1, [] {}, -1},
        {"a refusal on SELCALL Setup only", 2,
         [] {
             selcall->SetValue(1, 0);
             monFnDisables->SetValue(1, 0);
             LID->SetStoredValue(5001, 0);
         },
         6},
        {"a refusal on Specifications only", 2, [] { txTimer->SetStoredValue(241, 0); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset comes first, as it undoes the case before. The lists are cleared last, so that
        // they hold what FinalValidation itself does and nothing from the preparation.
        Reset();
        SwitchToGeneration(c.generation);
        c.spoil();
        built.clear();
        messages.Clear();
        EXPECT_EQ(FinalValidation(), 0);
        // Pages 0 and 6 are missing here even when, as in the last two cases, one of them holds a
        // refused value.
        EXPECT_EQ(built, (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
        if (c.refusing < 0) continue;
        // Counter-check: the left-out page really does refuse these values when validated by
        // itself, so the 0 above comes from skipping it and not from harmless values.
        std::unique_ptr<EDIT_PAGE> page(MakeK6570Page(c.refusing));
        EXPECT_EQ(ValidatePage(page.get()), -1);
    }
}

TEST_F(K6570Validation, TheFinalValidationStopsOnTheFirstPageARuleRefuses) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        // The pages built up to and including the one that refuses. A longer list would mean that
        // validation went on after the refusal.
        std::vector<int> built;
        const char* message;
    };
    // SetStoredValue lets an out-of-range value in, so validation is what finds it: 20 is stored
    // and then refused against 15. The channel case also shows the units: 300000000 is stored in
    // Hz and told as 300.00000 MHz.
    const Case cases[] = {
        {"Options (II)",
         [] { bkLightTimer->SetStoredValue(20, 0); },
         {1, 2},
         "ERROR! Out of bounds - 20 is greater than 15"},
        {"Channels",
         [] { chan_rxFreq->SetStoredValue(300000000, 0); },
         {1, 2, 3},
         "ERROR! Out of bounds - 300.00000 is greater than 164.00000"},
        {"SELCALL Identity (II)",
         [] {
             selcall->SetValue(1, 0);
             monFnDisables->SetValue(1, 0);  // "None" is for radios without SELCALL
             txCall9->SetValue("1", 0);
         },
         {1, 2, 3, 4, 5},
         "ERROR! The sequence entered does not follow TX Format."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        c.spoil();
        built.clear();
        messages.Clear();
        EXPECT_EQ(FinalValidation(), -1);
        EXPECT_EQ(built, c.built);
        // A bound's message is shown at once, a rule's waits in the queue for the main window.
        std::vector<std::string> told = messages.Texts();
        KIT_EVENT event;
        // Stands in for the main window: it takes the message events, drops the others and clears
        // the pending mark, so the next case starts without a waiting message.
        while (KitEventGet(*desk.eventManager, event, GET_NO_WAIT | GET_NO_POLL) == 0) {
            if (event.type != CMD_SHOW_FIELD_MESSAGE) continue;
            told.push_back(static_cast<const char*>(event.data));
            fieldMessagePending = 0;
        }
        // Compared as a whole list, so a second message for the same refusal would fail too.
        EXPECT_EQ(told, std::vector<std::string>{c.message});
    }
}

// Every page is printed, in Edit order, also the SELCALL pages whose entries are closed.
TEST_F(K6570Validation, PrintingAllPagesPrintsTheSevenInEditOrder) {
    auto* catcher = new SPOOL_CATCHER;  // the event manager owns it
    KitEventManagerAdd(*desk.eventManager, catcher);
    // Makes sure page 4 is closed here; otherwise the test would not show that closed pages are
    // printed as well.
    ASSERT_FALSE(PageOpen(4));
    PrintAllPages();
    std::vector<std::string> titles;
    // The title is the first line of each printout, so the text is cut at the first line break.
    for (const std::string& printout : catcher->printouts)
        titles.push_back(printout.substr(0, printout.find('\n')));
    EXPECT_EQ(titles, std::vector<std::string>(std::begin(PAGES), std::end(PAGES)));
    EXPECT_EQ(built, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}

}  // namespace

// kprog60t's description and its main window: the Edit menu with the levels of its pages, the
// access words typed into the password window, the pages each model and word open, the printout
// of the pages the user may open, and the final validation over its ten pages.
#include "tools/trunked/trunked_application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/forms/form_window.h"
#include "framework/forms/message_system.h"
#include "framework/forms/password_window.h"
#include "framework/forms/status_line.h"
#include "framework/framework_globals.h"
#include "framework/main/main_window.h"
#include "platform/bios/printer.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/spool_catcher.h"
#include "tests/fakes/kit_test_desk.h"
#include "tests/tools/trunked/trunked_config_fixture.h"
#include "tests/tools/trunked/trunked_page_title_texts.h"
#include "tools/trunked/trunked_access_words.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_fleet_numbering.h"
#include "tools/trunked/trunked_identity.h"
#include "tools/trunked/trunked_model_rule.h"
#include "tools/trunked/trunked_own_fleet.h"
#include "tools/trunked/trunked_pages.h"

namespace {

class TrunkedApplication : public TrunkedConfigTest {
  protected:
    void SetUp() override {
        TrunkedConfigTest::SetUp();
        previous_ = SetApplicationProfile(&profile);
        accessLevelCount = TRUNKED_ACCESS_LEVEL_COUNT;
        ASSERT_EQ(LoadAccessWordSetting("/nonexistent/kprog60t.acw"), 1);  // the delivered words
    }
    void TearDown() override {
        desk.reset();
        SetApplicationProfile(previous_);
        TrunkedConfigTest::TearDown();
    }

    // kprog60t's own, with a page builder that notes each page it builds.
    static FORM_WINDOW* NotingMakePage(int n) {
        built.push_back(TRUNKED_PAGE_TITLES[n]);
        return trunkedApplication.makePage(n);
    }

    // The main window as start-up shows it: built, the pages set as after the builders, then
    // shown, which asks for the access word.
    void Start() {
        main = new MAIN_WINDOW(map.get(), fields.get());
        trunkedApplication.fieldsReset();
        desk->Show(main);
    }
    // A word typed into the password window and Enter.
    void Enter(const char* word) {
        desk->Type(word);
        desk->Key(RAW_ENTER);
    }
    // The model chosen on Specifications: stored, then its notify.
    void Choose(std::int16_t model) {
        radioModel->SetValue(model, 0);
        ASSERT_EQ(CheckRadioModel(EVT_SELECT), 0);
    }
    KIT_WINDOW* Front() const { return desk->windowManager->Front(); }
    std::vector<std::string> OpenPages() const {
        std::vector<std::string> open;
        for (const char* title : TRUNKED_PAGE_TITLES)
            if (PageIsOpen(title) != 0) open.push_back(title);
        return open;
    }
    int Post(int type) {
        KitEventPut(*desk->eventManager, KitEventOf(type));
        return desk->Pump();
    }

    static std::vector<std::string> built;
    APPLICATION_PROFILE profile = [] {
        APPLICATION_PROFILE noting = trunkedApplication;
        noting.makePage = NotingMakePage;
        built.clear();
        return noting;
    }();
    std::unique_ptr<KIT_TEST_DESK> desk = std::make_unique<KIT_TEST_DESK>(ConfirmExit);
    MAIN_WINDOW* main = nullptr;

  private:
    const APPLICATION_PROFILE* previous_ = nullptr;
};

std::vector<std::string> TrunkedApplication::built;

TEST_F(TrunkedApplication, EachEditItemIsItsPagesTitleWithTheLevelItNeeds) {
    ASSERT_EQ(trunkedApplication.pages.size(), static_cast<std::size_t>(TRUNKED_PAGE_COUNT));
    const std::vector<int> levels = {0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 0, 0, 4, 4, 4, 4};
    for (int n = 0; n < TRUNKED_PAGE_COUNT; ++n) {
        SCOPED_TRACE(n);
        std::unique_ptr<FORM_WINDOW> page(trunkedApplication.makePage(n));
        auto* edit = dynamic_cast<EDIT_PAGE*>(page.get());
        ASSERT_NE(edit, nullptr);
        EXPECT_STREQ(trunkedApplication.pages[n].title, edit->layout.title);
        EXPECT_EQ(trunkedApplication.pages[n].requiredLevel, levels[static_cast<std::size_t>(n)]);
    }
    EXPECT_EQ(trunkedApplication.makePage(TRUNKED_PAGE_COUNT), nullptr);
    EXPECT_EQ(trunkedApplication.accessLevelCount, 4);
    EXPECT_EQ(trunkedApplication.helpTopicCount, 174);
    EXPECT_EQ(trunkedApplication.heapThreshold, 150000u);
}

TEST_F(TrunkedApplication, TheMainWindowShowsTheTrunkedBannerOnceTheWordIsGiven) {
    Start();
    Enter("");
    ASSERT_EQ(Front(), main);
    const std::vector<std::string> rows = {
        "     ╔══════════════════════ Vekt Programming Tool ════════════════════[↑]╗     ",
        "     ║ File  Radio  Edit  Utility  Quit                                   ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║              QRB65TRK CUSTOMER - Version 2.14                      ║     ",
        "     ║                                                                    ║     ",
        "     ║              Programming Software for K6500 Series II              ║     ",
        "     ║                       Trunked Handportables                        ║     ",
        "     ║                                                                    ║     ",
        "     ║              Terminal edition for Linux 2.14                       ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║Untitled                                                            ║     ",
        "     ╚════════════════════════════════════════════════════════════════════╝     ",
    };
    for (int line = 1; line <= 16; ++line)
        EXPECT_EQ(desk->Row(line), rows[static_cast<std::size_t>(line - 1)]) << line;
}

struct MATRIX_CASE {
    const char* word;
    std::int16_t model;
    std::vector<std::string> open;
};

const std::vector<std::string> EVERY_MODEL = {SPECIFICATIONS, IDENTITY,       ACQUISITION,
                                              PRESETS,        FLEET_IDENTITY, FLEET_PARAMETERS};
const std::vector<std::string> NETWORK = {NETWORK_IDENTITY, NETWORK_PARAMETERS, NETWORK_HUNT,
                                          NETWORK_BLOCKS};

// The pages in menu order, however the lists were put together.
std::vector<std::string> Pages(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> pages;
    for (const char* title : TRUNKED_PAGE_TITLES)
        for (const std::vector<std::string>& part : parts)
            if (std::find(part.begin(), part.end(), title) != part.end()) pages.push_back(title);
    return pages;
}

// Which Edit items can be chosen after the word and the model: the model rule and the level of
// the word together, so that no word opens a page its level does not reach (the conventional
// channels need level 2 on every model).
TEST_F(TrunkedApplication, TheEditItemsFollowTheModelAndTheAccessWordTogether) {
    const MATRIX_CASE cases[] = {
        {"", MODEL_NONE, {SPECIFICATIONS}},
        {"veldhopper", MODEL_NONE, {SPECIFICATIONS}},
        {"", MODEL_K6590, EVERY_MODEL},
        {"", MODEL_K6595, EVERY_MODEL},
        {"", MODEL_K6560, Pages({EVERY_MODEL, {STATUS_LABELS}})},
        {"Gust", MODEL_K6590, Pages({EVERY_MODEL, {CONVENTIONAL, MISCELLANEOUS}})},
        {"gust", MODEL_K6560,
         Pages(
             {EVERY_MODEL, {STATUS_LABELS, CONVENTIONAL, DIALLING, MISCELLANEOUS, LOOKUP, DATA}})},
        {"R7Z4", MODEL_K6595, Pages({EVERY_MODEL, {CONVENTIONAL, MISCELLANEOUS}, NETWORK})},
        {"VELDHOPPER", MODEL_K6590, Pages({EVERY_MODEL, {CONVENTIONAL, MISCELLANEOUS}, NETWORK})},
        {"veldhopper", MODEL_K6560,
         Pages({EVERY_MODEL,
                {STATUS_LABELS, CONVENTIONAL, DIALLING, MISCELLANEOUS, LOOKUP, DATA},
                NETWORK})},
    };
    for (const MATRIX_CASE& c : cases) {
        SCOPED_TRACE(std::string("'") + c.word + "' model " + std::to_string(c.model));
        desk.reset();  // the desk before goes first: it puts the services back as it found them
        desk = std::make_unique<KIT_TEST_DESK>(ConfirmExit);
        Start();
        ASSERT_NE(dynamic_cast<PASSWORD_WINDOW*>(Front()), nullptr);
        EXPECT_EQ(OpenPages(), std::vector<std::string>{SPECIFICATIONS});
        Enter(c.word);
        ASSERT_EQ(Front(), main);
        if (c.model != MODEL_NONE) Choose(c.model);
        EXPECT_EQ(OpenPages(), c.open);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
        // The DTMF page stays with the option board.
        EXPECT_EQ(PageIsOpen("Unit - DTMF Parameters"), 0);
        desk.reset();
        ResetRadioModel();
        accessLevel = 0;
    }
}

struct RULE_GATE_CASE {
    const char* word;
    bool open;
};

// The rules that open a page later (the option board for the DTMF page, the dialling scheme for
// the lookup table) reach no further than the level: a DTMF board read from a file opens the
// DTMF page of a K6560 only for a word of level 2 or above, and leaving the ANN scheme brings
// the lookup table back only for such a word.
TEST_F(TrunkedApplication, TheOptionBoardAndTheDiallingSchemeOpenNoPageTheLevelKeepsShut) {
    const RULE_GATE_CASE cases[] = {{"", false}, {"gust", true}, {"veldhopper", true}};
    for (const RULE_GATE_CASE& c : cases) {
        SCOPED_TRACE(std::string("'") + c.word + "'");
        desk.reset();
        desk = std::make_unique<KIT_TEST_DESK>(ConfirmExit);
        Start();
        Enter(c.word);
        ASSERT_EQ(Front(), main);
        optBrdType->SetValue(0, 0);  // no board, as the case before may have left it
        Choose(MODEL_K6560);
        EXPECT_EQ(PageIsOpen(DTMF), 0);
        Decode({{129, {OPTION_BOARD_DTMF}}}, CMD_LOAD);
        EXPECT_EQ(dtmfBoardFitted, 1);
        EXPECT_EQ(PageIsOpen(DTMF), c.open ? 1 : 0);

        diallingScheme->SetValue(SCHEME_ANN, 0);
        EXPECT_EQ(OnDiallingSchemeChanged(EVT_SELECT), 0);
        EXPECT_EQ(PageIsOpen(LOOKUP), 0);
        diallingScheme->SetValue(SCHEME_MPT1343, 0);
        EXPECT_EQ(OnDiallingSchemeChanged(EVT_SELECT), 0);
        EXPECT_EQ(PageIsOpen(LOOKUP), c.open ? 1 : 0);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
        desk.reset();
        ResetRadioModel();
        accessLevel = 0;
    }
}

// With no word the radio model is the only open cell of Specifications: Tab takes the choice
// all the same, and the model's pages open.
TEST_F(TrunkedApplication, WithNoWordTheModelIsChosenOnSpecificationsAndOpensItsPages) {
    Start();
    Enter("");
    Post(CMD_OPEN_PAGE);
    ASSERT_NE(dynamic_cast<SPECIFICATIONS_PAGE*>(Front()), nullptr);
    messages.Clear();
    desk->Key(RAW_DOWN);
    desk->Key(RAW_TAB);
    EXPECT_EQ(radioModel->GetValue(0), MODEL_K6590);
    EXPECT_EQ(currentRadioModel, MODEL_K6590);
    EXPECT_EQ(OpenPages(), EVERY_MODEL);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}

TEST_F(TrunkedApplication, AWrongWordThenOkLetsTheUserTryAgainAndCancelEndsTheProgram) {
    Start();
    messages.answers = {MESSAGE_OK};
    Enter("guess");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{PASSWORD_INVALID});
    ASSERT_NE(dynamic_cast<PASSWORD_WINDOW*>(Front()), nullptr);
    Enter("r7z4");
    ASSERT_EQ(Front(), main);
    EXPECT_EQ(accessLevel, 4);
    Choose(MODEL_K6595);
    EXPECT_EQ(OpenPages(), Pages({EVERY_MODEL, {CONVENTIONAL, MISCELLANEOUS}, NETWORK}));

    desk.reset();
    desk = std::make_unique<KIT_TEST_DESK>(ConfirmExit);
    ResetRadioModel();
    accessLevel = 0;
    Start();
    messages.answers = {0};
    desk->Type("guess");
    EXPECT_EQ(desk->Key(RAW_ENTER), EVT_EXIT);
    EXPECT_EQ(accessLevel, 0);
}

// New returns to the start: no model, and only Specifications opens, whatever the word.
TEST_F(TrunkedApplication, NewTakesTheModelAwayAndWithItItsPages) {
    Start();
    Enter("veldhopper");
    Choose(MODEL_K6560);
    dataFlags = 0;
    Post(CMD_NEW);
    EXPECT_EQ(currentRadioModel, MODEL_NONE);
    EXPECT_EQ(radioModel->GetValue(0), MODEL_NONE);
    EXPECT_EQ(OpenPages(), std::vector<std::string>{SPECIFICATIONS});
    Choose(MODEL_K6595);
    EXPECT_EQ(OpenPages(), Pages({EVERY_MODEL, {CONVENTIONAL, MISCELLANEOUS}, NETWORK}));
}

// Printing at level 0 gives away nothing the words guard: only the pages the user may open.
TEST_F(TrunkedApplication, PrintAtLevelZeroPrintsOnlyThePagesTheUserMayOpen) {
    auto* catcher = new SPOOL_CATCHER;  // the event manager owns it
    KitEventManagerAdd(*desk->eventManager, catcher);
    desk->fakes.printer.status[0] = PRINTER_READY;
    Start();
    Enter("");
    Choose(MODEL_K6560);
    built.clear();
    Post(CMD_PRINT);
    const std::vector<std::string> open = Pages({EVERY_MODEL, {STATUS_LABELS}});
    EXPECT_EQ(built, open);
    ASSERT_EQ(catcher->printouts.size(), open.size());
    for (std::size_t n = 0; n < open.size(); ++n)
        EXPECT_EQ(catcher->printouts[n].substr(0, catcher->printouts[n].find('\n')), open[n]);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}

TEST_F(TrunkedApplication, TheFinalValidationChecksItsTenPagesInOrderAlsoThoseTheUserCannotOpen) {
    Start();
    Enter("");
    Choose(MODEL_K6590);
    built.clear();
    Post(CMD_SAVE_AS_VALIDATED);
    EXPECT_EQ(built, (std::vector<std::string>{IDENTITY, ACQUISITION, CONVENTIONAL, LOOKUP,
                                               FLEET_IDENTITY, FLEET_PARAMETERS, NETWORK_IDENTITY,
                                               NETWORK_PARAMETERS, NETWORK_HUNT, NETWORK_BLOCKS}));
    EXPECT_EQ(main->statusLine->Text(), std::string(MAIN_VALIDATION_FINISHED));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}

struct REFUSAL_CASE {
    const char* name;
    void (*spoil)();
    std::vector<std::string> built;
    std::vector<std::string> messages;
};

TEST_F(TrunkedApplication, ARefusedFieldStopsTheValidationTheFileIsNotWrittenAndThePageIsNamed) {
    const REFUSAL_CASE cases[] = {
        {"own fleet identity",
         [] { primeEmergAdrPrefix->SetStoredValue(200, 0); },
         {IDENTITY, ACQUISITION, CONVENTIONAL, LOOKUP, FLEET_IDENTITY},
         {"ERROR! Out of bounds - 200 is greater than 127",
          "NOTE! The Final Validation stopped on the page 'Own Fleet Identity'."}},
        {"a network page no word opened",
         [] { nw->SetStoredValue(16, 0); },
         {IDENTITY, ACQUISITION, CONVENTIONAL, LOOKUP, FLEET_IDENTITY, FLEET_PARAMETERS,
          NETWORK_IDENTITY, NETWORK_PARAMETERS},
         {"ERROR! Out of bounds - 16 is greater than 15",
          "NOTE! The Final Validation stopped on the page 'Network - Parameters'. Its Edit entry "
          "is not open at this access level or for this radio model."}},
    };
    Start();
    Enter("");
    Choose(MODEL_K6595);
    const std::string path = PathOf("radio.dat");
    main->fileName = path;
    for (const REFUSAL_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        built.clear();
        messages.Clear();
        Post(CMD_SAVE_VALIDATED);
        EXPECT_EQ(built, c.built);
        EXPECT_EQ(main->statusLine->Text(), std::string(MAIN_VALIDATION_ERROR));
        EXPECT_EQ(messages.Texts(), c.messages);
        EXPECT_FALSE(std::filesystem::exists(path));
        primeEmergAdrPrefix->SetStoredValue(0, 0);
    }
}

}  // namespace

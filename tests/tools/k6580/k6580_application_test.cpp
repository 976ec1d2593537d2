// kprog80's description: its Edit menu over its pages, the final validation over the K6580 pages
// of a configuration, and the main window it shows.
#include "tools/k6580/k6580_application.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/forms/form_window.h"
#include "framework/main/main_pages.h"
#include "framework/main/main_window.h"
#include "tests/fakes/framework/noting_profile.h"
#include "tests/fakes/kit_test_desk.h"
#include "tests/tools/k6580/k6580_config_fixture.h"
#include "tools/k6580/k6580_pages.h"

namespace {

class K6580Application : public K6580ConfigTest {
  protected:
    void SetUp() override {
        K6580ConfigTest::SetUp();
        noting.emplace(k6580Application);
    }
    void TearDown() override {
        desk.reset();
        noting.reset();
        K6580ConfigTest::TearDown();
    }

    // kprog80's own, with a page builder that notes each page it builds.
    std::optional<NOTING_PROFILE> noting;
    std::vector<int>& built = NOTING_PROFILE::built;
    std::unique_ptr<KIT_TEST_DESK> desk = std::make_unique<KIT_TEST_DESK>();
};

TEST_F(K6580Application, EachEditItemIsItsPagesTitleAndEveryPageButSpecificationsIsValidated) {
    ASSERT_EQ(k6580Application.pages.size(), static_cast<std::size_t>(K6580_PAGE_COUNT));
    for (int n = 0; n < K6580_PAGE_COUNT; ++n) {
        SCOPED_TRACE(n);
        std::unique_ptr<EDIT_PAGE> page(MakeK6580Page(n));
        ASSERT_NE(page, nullptr);
        EXPECT_STREQ(k6580Application.pages[n].title, page->layout.title);
        EXPECT_EQ(k6580Application.pages[n].requiredLevel, 0);
        EXPECT_EQ(k6580Application.pages[n].validated, n != 0);
    }
    EXPECT_EQ(k6580Application.makePage(K6580_PAGE_COUNT), nullptr);
    EXPECT_EQ(k6580Application.tool, &k6580Profile);
    EXPECT_EQ(k6580Application.accessLevelCount, 1);
}

// A new configuration holds one channel without frequencies, which the user must give: the
// validation stops on Channels (I) and builds no page after it.
TEST_F(K6580Application, TheFinalValidationStopsOnTheFirstPageARuleRefuses) {
    EXPECT_EQ(FinalValidation(), -1);
    EXPECT_EQ(built, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"ERROR! Out of bounds - 0.00000 is less than 126.00000"});
}

// Specifications, whose CBSN "Not Set" its own rule refuses, is left out; every other page is
// built and passes once the channel has its frequencies.
TEST_F(K6580Application, TheFinalValidationPassesEveryPageButSpecificationsInEditOrder) {
    chan1_rxFreq->SetStoredValue(146000000, 0);
    chan1_txFreq->SetStoredValue(146000000, 0);
    EXPECT_EQ(FinalValidation(), 0);
    EXPECT_EQ(built, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_TRUE(messages.Texts().empty());
    std::unique_ptr<EDIT_PAGE> specifications(MakeK6580Page(0));
    EXPECT_EQ(ValidatePage(specifications.get()), -1);
}

TEST_F(K6580Application, TheMainWindowShowsKprog80sTitleAndBanner) {
    desk->Show(new MAIN_WINDOW(map.get(), fields.get()));
    const char* rows[] = {
        "                                                                                ",
        "     ╔══════════════════════ Vekt Programming Tool ════════════════════[↑]╗     ",
        "     ║ File  Radio  Edit  Utility  Quit                                   ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                        QRB6580 Version 2.00                        ║     ",
        "     ║                    Programming Software for K6580                  ║     ",
        "     ║                             Handportables                          ║     ",
        "     ║                                                                    ║     ",
        "     ║                    Terminal edition for Linux 2.0                  ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║Untitled                                                            ║     ",
        "     ╚════════════════════════════════════════════════════════════════════╝     ",
    };
    for (int line = 0; line < 17; ++line) EXPECT_EQ(desk->Row(line), rows[line]) << line;
}

}  // namespace

/*
 * Shows a YES_NO_BOX over an owner window, feeds it keys through a test desk and checks the order
 * of the codes that come out. The owner's code has to come after the box has closed, so that the
 * owner acts with its own window in front again.
 */
#include "framework/forms/yes_no_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "platform/kit/kit.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

constexpr int YES_CODE = CMD_VALIDATE_AND_CLOSE;
constexpr int NO_CODE = CMD_CLOSE_NO_VALIDATION;

// The program's codes the pump took, in order.
std::vector<int> Codes(const KIT_TEST_DESK& desk) {
    std::vector<int> codes;
    for (const KIT_EVENT& event : desk.taken) {
        // Keeps codes from 10000 up and the close event, so keys and other kit events do not
        // disturb the comparison.
        if (event.type >= 10000 || event.type == EVT_CLOSE) codes.push_back(event.type);
    }
    return codes;
}

class QuestionBox : public ::testing::Test {
  protected:
    QuestionBox() {
        owner = new KIT_WINDOW(0, 0, 80, 25);
        *owner + new KIT_TEST_PROBE(2, 2, 6, "page", &log);
        desk.Show(owner);
        box = new YES_NO_BOX("Validation", "Perform Validation?", YES_CODE, NO_CODE);
        desk.Show(box);
        // Drops the events of showing the two windows; the tests count only what their keys cause.
        desk.taken.clear();
    }

    KIT_TEST_DESK desk;
    std::vector<std::string> log;
    KIT_WINDOW* owner = nullptr;
    YES_NO_BOX* box = nullptr;
};

TEST_F(QuestionBox, ShowsTheQuestionWithYesAndNo) {
    // The region is 45 columns by 6 rows, which leaves 15 columns on the left and 20 on the right
    // of the 80.
    EXPECT_EQ(box->TrueRegion(), (KIT_REGION{15, 8, 59, 13}));
    const char* const boxRows[] = {
        "╔[≡]════════════ Validation ════════════════╗",
        "║                                           ║",
        "║            Perform Validation?            ║",
        "║                                           ║",
        "║            Yes              No            ║",
        "╚═══════════════════════════════════════════╝",
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(desk.Row(8 + i), std::string(15, ' ') + boxRows[i] + std::string(20, ' '))
            << desk.Rows();
    }
}

struct AnswerCase {
    const char* name;
    std::vector<std::uint16_t> keys;
    std::vector<int> codes;
};

TEST_F(QuestionBox, AnswersByPuttingTheOwnersCodeAfterItHasClosed) {
    // Yes has the focus at first, so Enter alone answers it and Tab moves on to No. Esc gives
    // neither answer but a code of its own.
    const AnswerCase cases[] = {
        {"Yes", {RAW_ENTER}, {CMD_YES, EVT_CLOSE, YES_CODE}},
        {"No", {RAW_TAB, RAW_ENTER}, {CMD_NO, EVT_CLOSE, NO_CODE}},
        {"Esc", {RAW_ESC}, {EVT_CLOSE, CMD_QUESTION_DISMISSED}},
        {"hot key", {KitAltKeyCode('n')}, {CMD_NO, EVT_CLOSE, NO_CODE}},
    };
    for (const AnswerCase& c : cases) {
        // The first case uses the fixture's box; later ones need a new box, because answering
        // closes the old one.
        if (box == nullptr) {
            box = new YES_NO_BOX("Validation", "Perform Validation?", YES_CODE, NO_CODE);
            desk.Show(box);
        }
        desk.taken.clear();
        for (std::uint16_t key : c.keys) desk.Key(key);
        EXPECT_EQ(Codes(desk), c.codes) << c.name;
        EXPECT_EQ(desk.windowManager->Front(), owner) << c.name << ": the box is gone";
        box = nullptr;
    }
}

TEST_F(QuestionBox, ClosingItThroughItsSystemMenuDismissesTheQuestion) {
    // Alt and Space open the system menu, and c picks its close entry.
    desk.Key(RAW_SPACE, KIT_ALT);
    desk.Key(KitKeyCode('c'));
    const std::vector<int> codes = Codes(desk);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CMD_QUESTION_DISMISSED), 1);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), YES_CODE), 0);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), NO_CODE), 0);
    EXPECT_EQ(desk.windowManager->Front(), owner);
}

}  // namespace

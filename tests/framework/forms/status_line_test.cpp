/*
 * Shows a STATUS_LINE and a PROGRESS_BAR in a bordered window on a test desk and reads them back
 * from the screen, the text by rows and the bar by the colours of its cells. Changes made with
 * SetText or SetPercent are checked after desk.Repaint.
 */
#include "framework/forms/status_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/event_codes.h"
#include "platform/kit/kit.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

// A whole screen row through the window: its border and 28 cells of client area.
std::string WindowRow(const std::string& inside) {
    // The parts add up to 80 columns: 10, 1, 28, 1 and 40. The inside must be plain ASCII of at
    // most 28 characters, since size counts bytes and a longer one would wrap the unsigned
    // subtraction.
    return std::string(10, ' ') + "\u2551" + inside + std::string(28 - inside.size(), ' ') +
           "\u2551" + std::string(40, ' ');
}

// A bordered window of 30 x 6 at (10, 5): its client lines are 6 to 9, the status line 9.
class StatusLineTest : public ::testing::Test {
  protected:
    StatusLineTest() {
        window = new KIT_WINDOW(10, 5, 30, 6);
        *window + new KIT_BORDER;
        status = new STATUS_LINE;
        bar = new PROGRESS_BAR(2, 1, 20, 1);
        *window + bar + status;
        desk.Show(window);
    }

    // One character per cell of a line: '#' filled, '.' empty, '?' any other colour.
    std::string BarCells(int line) const {
        // Asking the bar for its colours keeps the test free of fixed colour values.
        const KIT_PALETTE filled = KitPaletteLookup(*bar, PALETTE_PROGRESS_FILLED, PAL_PLAIN);
        const KIT_PALETTE empty = KitPaletteLookup(*bar, PALETTE_PROGRESS_EMPTY, PAL_PLAIN);
        std::string cells;
        for (int column = 13; column < 33; ++column) {
            const KIT_PALETTE at = desk.screen->PaletteAt(column, line);
            cells += at == filled ? '#' : at == empty ? '.' : '?';
        }
        return cells;
    }

    KIT_TEST_DESK desk;
    KIT_WINDOW* window = nullptr;
    STATUS_LINE* status = nullptr;
    PROGRESS_BAR* bar = nullptr;
};

TEST_F(StatusLineTest, TakesTheBottomLineOfTheClientAreaAndShowsItsText) {
    EXPECT_EQ(status->TrueRegion(), (KIT_REGION{11, 9, 38, 9}));
    EXPECT_EQ(desk.Row(9), WindowRow(""));
    status->SetText("Reading Configuration...");
    desk.Repaint();
    EXPECT_EQ(desk.Row(9), WindowRow("Reading Configuration...")) << desk.Rows();
    status->SetText(nullptr);
    desk.Repaint();
    EXPECT_EQ(desk.Row(9), WindowRow(""));
    EXPECT_TRUE(status->HasId(ID_STATUS_LINE));
    EXPECT_FALSE(status->IsSelectable());
}

TEST_F(StatusLineTest, ATextLongerThanTheLineIsCutAtItsEdge) {
    status->SetText("ERROR! Hit ESC to abort the Procedure !!!");
    desk.Repaint();
    // Exactly 28 characters, the blank at the end included.
    EXPECT_EQ(desk.Row(9), WindowRow("ERROR! Hit ESC to abort the "));
}

TEST_F(StatusLineTest, TheBarFillsItsShareOfTheWidthFromTheLeft) {
    struct Case {
        int percent;
        const char* cells;
    };
    // A cell stands for 5 percent and a part of one is dropped: 99 fills 19 cells and 4 fills
    // none. The step from 250 to -7 also shows that a full bar empties again.
    const Case cases[] = {
        {0, "...................."},  {5, "#..................."},   {50, "##########.........."},
        {99, "###################."}, {100, "####################"}, {250, "####################"},
        {-7, "...................."}, {4, "...................."},
    };
    for (const Case& c : cases) {
        bar->SetPercent(c.percent);
        desk.Repaint();
        EXPECT_EQ(BarCells(7), c.cells) << c.percent;
        EXPECT_EQ(bar->Percent(), std::clamp(c.percent, 0, 100));
    }
}

}  // namespace

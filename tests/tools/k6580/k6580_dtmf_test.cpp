#include "tools/k6580/k6580_dtmf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_enum_view.h"
#include "tests/tools/k6580/k6580_rules_fixture.h"

namespace {

using K6580Dtmf = K6580RulesTest;

TEST_F(K6580Dtmf, PttShiftNeedsATransmitMode) {
    KIT_WINDOW window(0, 0, 80, 3);
    AddEnumRow(&window, pttShift, 0, 2, 0, 0, &window, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    auto greyed = [] { return (pttShift->GetView(0)->objectFlags & OF_NON_SELECTABLE) != 0; };
    struct Case {
        const char* autoTx;
        const char* bufMode;
        const char* pttBefore;
        const char* pttAfter;
        bool greyed;
    };
    const Case cases[] = {
        {"Enabled", "Disabled", "Enabled", "Enabled", false},
        {"Disabled", "Disabled", "Enabled", "Disabled", true},
        {"Disabled", "Enabled", "Disabled", "Disabled", false},  // selectable again, unchanged
        {"Enabled", "Enabled", "Enabled", "Enabled", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.autoTx) + " " + c.bufMode);
        autoTx->SetEnumPosition(autoTx->FindText(c.autoTx), 0);
        bufMode->SetEnumPosition(bufMode->FindText(c.bufMode), 0);
        pttShift->SetEnumPosition(pttShift->FindText(c.pttBefore), 0);
        EXPECT_EQ(OnDtmfTxModeChanged(SYS_NON_CURRENT), 0);
        EXPECT_STREQ(pttShift->GetEnumString(0), c.pttAfter);
        EXPECT_EQ(greyed(), c.greyed);
    }
}

}  // namespace

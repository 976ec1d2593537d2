/*
 * Calls the K6570 option checks directly. A test stores values in the shared field items, runs one
 * check and compares its return value and the text from Posted() with what is expected. In these
 * cases 0 accepts, with or without a message, and -1 refuses. Several rules join fields, so the
 * order of the SetValue calls matters: later expectations in a test build on the state the earlier
 * ones left.
 */
#include "tools/k6570/k6570_options.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "tests/tools/k6570/k6570_config_fixture.h"

namespace {

using K6570Options = K6570ConfigTest;

const char SCAN_WARNING[] =
    "WARNING! One Channel must be set to either 'Start' or 'Yes' for Scanning.";

TEST_F(K6570Options, AKeySetToScanWarnsUnlessAChannelInUseScans) {
    // Rows count from 0, so rows 0 and 1 are in use; the second argument of SetValue is the row,
    // which puts the scanning value just outside them.
    chan->SetRowsInUse(2);
    chan_scan->SetValue(1, 2);  // a row not in use does not count
    const struct {
        FI_ENUM* key;
        std::int16_t (*check)();
    } keys[] = {{dotFn, CheckDotFn}, {noDotFn, CheckNoDotFn}, {dashFn, CheckDashFn}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key->identifier);
        // With 10 the check looks for a scanning channel; with 9, further down, the same channels
        // draw no warning.
        k.key->SetValue(10, 0);
        EXPECT_EQ(k.check(), 0) << "a warning accepts";
        EXPECT_EQ(Posted(), SCAN_WARNING);
        for (std::int16_t scan : {1, 2}) {
            chan_scan->SetValue(scan, 1);
            EXPECT_EQ(k.check(), 0);
            EXPECT_EQ(Posted(), "");
        }
        // Row 0 stops scanning again, so the silence below is due to the key's 9 alone, and the
        // next key starts with no scanning channel in use.
        chan_scan->SetValue(0, 1);
        k.key->SetValue(9, 0);
        EXPECT_EQ(k.check(), 0);
        EXPECT_EQ(Posted(), "");
    }
}

TEST_F(K6570Options, SelcallMutingNeedsTheSelcallOption) {
    selcallMut->SetValue(1, 0);
    EXPECT_EQ(CheckSelcallMut(), -1);
    EXPECT_EQ(Posted(), "ERROR! SELCALL Muting can only be enabled if SELCALL Option is fitted");
    selcall->SetValue(1, 0);
    EXPECT_EQ(CheckSelcallMut(), 0);
    selcall->SetValue(0, 0);
    selcallMut->SetValue(0, 0);
    EXPECT_EQ(CheckSelcallMut(), 0);
    EXPECT_EQ(Posted(), "");
}

struct MONITOR_CASE {
    const char* disables;
    std::int16_t callSet, callAnswered, fitted, muting;
    // 0 also covers a value the check replaced, so the result alone does not tell whether the cell
    // changed.
    std::int16_t result;
    const char* message;
    const char* after;
};

const char AUTO_MONITOR_WARNING[] =
    "WARNING! 'Auto Monitor with Call Setup' and 'Auto Monitor with Call Answered' should be set "
    "to Disabled.";
const char MUTE_ERROR[] =
    "ERROR! Selcall Mute is not a valid option if SELCALL Muting is not Enabled.";
const char NONE_ERROR[] = "ERROR! NONE is only a valid option if SELCALL Option is not fitted.";

TEST_F(K6570Options, TheMonitorFunctionFollowsTheSelcallOptionAndMuting) {
    // NONE_ERROR goes with result 0 because the check itself moves None to All Mutes. When SELCALL
    // is fitted and a call setting is on too, the cell still moves, but the auto monitor warning
    // is the text reported.
    const MONITOR_CASE cases[] = {
        {"None", 1, 0, 0, 0, 0, AUTO_MONITOR_WARNING, "None"},
        {"None", 0, 1, 0, 0, 0, AUTO_MONITOR_WARNING, "None"},
        {"None", 0, 0, 0, 0, 0, "", "None"},
        {"SELCALL Mute", 0, 0, 0, 1, -1, MUTE_ERROR, "SELCALL Mute"},
        {"SELCALL Mute", 0, 0, 1, 0, -1, MUTE_ERROR, "SELCALL Mute"},
        {"SELCALL Mute", 0, 0, 1, 1, 0, "", "SELCALL Mute"},
        {"None", 0, 0, 1, 0, 0, NONE_ERROR, "All Mutes"},
        {"None", 1, 0, 1, 0, 0, AUTO_MONITOR_WARNING, "All Mutes"},
        {"All Mutes", 1, 1, 0, 0, 0, "", "All Mutes"},
    };
    for (const MONITOR_CASE& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.disables << " set " << c.callSet << " answered " << c.callAnswered
                     << " fitted " << c.fitted << " muting " << c.muting);
        // Each case sets all five fields, since the case before may have left All Mutes in the
        // cell.
        monFnDisables->SetEnumPosition(monFnDisables->FindText(c.disables), 0);
        autoMonWithCallSet->SetValue(c.callSet, 0);
        autoMonWithCallAns->SetValue(c.callAnswered, 0);
        selcall->SetValue(c.fitted, 0);
        selcallMut->SetValue(c.muting, 0);
        EXPECT_EQ(CheckMonFnDisables(), c.result);
        EXPECT_EQ(Posted(), c.message);
        EXPECT_STREQ(monFnDisables->GetEnumString(0), c.after);
    }
}

TEST_F(K6570Options, TheScanHoldTimeMayNotBeBelowTheAutoAcknowledgeDelay) {
    autoAckDelay->SetStoredValue(55, 0);  // 5.5 s: 5 whole seconds
    chan->SetRowsInUse(3);
    chan_scan->SetValue(2, 2);
    // 55 tenths count as 5, and 5 is not below 5, so this passes; 4 is below it and is refused.
    scanHoldTime->SetStoredValue(5, 0);
    EXPECT_EQ(CheckScanHoldTime(EVT_SELECT), 0);
    scanHoldTime->SetStoredValue(4, 0);
    EXPECT_EQ(CheckScanHoldTime(SYS_CURRENT), 0) << "entering the cell checks nothing";
    for (std::int16_t reason : {EVT_SELECT, SYS_NON_CURRENT, CMD_VALIDATE}) {
        EXPECT_EQ(CheckScanHoldTime(reason), -1);
        EXPECT_EQ(Posted(), "ERROR! Auto Acknowledge Delay must be LESS than Scan Hold Time.");
    }
    // The hold time is still 4 here: the rule applies only while a channel in use scans.
    chan_scan->SetValue(0, 2);
    EXPECT_EQ(CheckScanHoldTime(CMD_VALIDATE), 0) << "no channel scans";
    EXPECT_EQ(Posted(), "");
}

TEST_F(K6570Options, TheLowerBoundsFollowTheGenerationAndTheTimer) {
    EXPECT_EQ(MinScanHoldTime(), 1);
    SwitchToGeneration(1);
    EXPECT_EQ(MinScanHoldTime(), 0);
    handsetTimerValue->SetStoredValue(0, 0);
    EXPECT_EQ(MinHandsetTimerValue(), 0);
    // The bound depends on the stored value itself: 0 is within bounds, while a timer of 30 has a
    // minimum of 10.
    handsetTimerValue->SetStoredValue(30, 0);
    EXPECT_EQ(MinHandsetTimerValue(), 10);
}

}  // namespace

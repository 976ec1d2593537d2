// kprog80 programming a radio of an older database version over the simulated link: the radio
// gets no item its version does not know, and everything else coded for its version.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/link/radio_window.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/radio_test_desk.h"
#include "tests/tools/k6580/k6580_config_fixture.h"

namespace {

using K6580OldRadio = K6580ConfigTest;

constexpr const char* NO_PRESETS =
    "ERROR! Preset Channel Signalling is not available for radios with this Database Version.  "
    "Please Delete all entries on the Preset Channel Signalling page.";

// Fills in the things that depend on the version, runs a whole programming and then looks at what
// reached the simulated radio. The message about the presets doesn't stop it: the window still
// gets to Done and the other items are written.
TEST_F(K6580OldRadio, ARadioBeforeVersion102GetsNoPresetsAndTheRestInItsOwnCoding) {
    RADIO_TEST_DESK desk;
    desk.radio.databaseVersion = "0101";
    desk.radio.SetItem(15, std::vector<std::uint8_t>(18, 0x31));
    desk.radio.order = {15};
    chan1->SetRowsInUse(2);
    chan1_chanId->SetValue("1", 0);
    chan1_chanId->SetValue("2", 1);
    grp->SetRowsInUse(1);
    grp_id->SetValue("3", 0);
    grp_type->SetValueByStr("VS", 0);
    presetSig->SetRowsInUse(2);
    // Not zero, so that the 0 expected in item 4 shows that the value was held back.
    reverseToneBurstDuration->SetStoredValue(200, 0);

    RADIO_WINDOW* window = desk.Open(map.get(), CMD_PROGRAM_RADIO, fields.get());
    ASSERT_EQ(desk.ButtonText(window), "&Done") << desk.desk.Rows();
    desk.Key(RAW_ENTER);
    EXPECT_EQ(desk.messages.Texts(), std::vector<std::string>{NO_PRESETS});
    const std::vector<int>& written = desk.radio.written;
    // The written list holds item numbers, so a count of 0 means that the item was not sent even
    // once.
    for (int unknown : {24, 25, 29})
        EXPECT_EQ(std::count(written.begin(), written.end(), unknown), 0) << unknown;
    EXPECT_EQ(desk.radio.items[1].size(), 6u) << "no preset count";
    // Only the top bit is tested; the other bits of this byte may take any value.
    EXPECT_EQ(desk.radio.items[5][6] & 0x80, 0) << "no preset flag";
    EXPECT_EQ(desk.radio.items[12][9], 20) << "VS in the old radio's code";
    EXPECT_EQ(desk.radio.items[4][13], 0) << "no reverse tone burst";
    // Coding for version 101 must not linger, since later coding goes by the same global.
    EXPECT_EQ(databaseVersion, 104) << "the programming ends at the tool's version";
}

}  // namespace

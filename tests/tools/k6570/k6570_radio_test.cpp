// kprog70 against a simulated radio: the K6570 item map, codecs and product check over the real
// serial layer and the radio window, in both radio generations.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_string.h"
#include "framework/link/radio_window.h"
#include "tests/fakes/framework/radio_test_desk.h"
#include "tests/tools/k6570/k6570_config_fixture.h"

namespace {

using ITEMS = RADIO_ITEMS;

class K6570RadioTest : public K6570ConfigTest {
  protected:
    // The configuration's items as an encoding of the fields gives them.
    ITEMS EncodedItems() { return TakeItems(Encode()); }
    // A radio of that version holding a configuration of its generation with a timer of 9 s.
    ITEMS RadioOf(const char* version, int generation) {
        SwitchToGeneration(generation);
        bkLightTimer->SetStoredValue(9, 0);
        const ITEMS configuration = EncodedItems();
        for (const auto& [number, bytes] : configuration) radio.radio.SetItem(number, bytes);
        radio.radio.radioType = "K6570";
        radio.radio.databaseVersion = version;
        Reset();
        return configuration;
    }
    void Operate(int operation) { radio.Operate(map.get(), operation, fields.get()); }

    RADIO_TEST_DESK radio;
};

// The reset a read starts its decoding with would put the configuration in generation 2: the
// radio's version sets generation 1 again first, so its items are read in their own layout and
// the fields hold what generation 1 allows.
TEST_F(K6570RadioTest, AGeneration1RadioIsReadAndProgrammedBackInGeneration1) {
    const ITEMS configuration = RadioOf("0101", GENERATION_1);
    ASSERT_EQ(configuration.count(30), 0u) << "no scan hold time in generation 1";
    ASSERT_EQ(radioGeneration, GENERATION_2);
    Operate(CMD_READ_RADIO);
    EXPECT_EQ(radioGeneration, GENERATION_1);
    EXPECT_EQ(bkLightTimer->GetStoredValue(0), 9);
    EXPECT_EQ(scanHoldTime->GetStoredValue(0), 5);
    EXPECT_STREQ(txFormat->GetValue(0), "RRRRR--S");
    EXPECT_TRUE(txFormat->HasFlags(FI_GREYED));
    EXPECT_FALSE(cloning->HasFlags(FI_GREYED));

    for (const auto& [number, bytes] : configuration) radio.radio.items.erase(number);
    radio.radio.order.clear();
    Operate(CMD_PROGRAM_RADIO);
    EXPECT_EQ(radio.radio.items, configuration);
    EXPECT_TRUE(radio.messages.Texts().empty());
}

TEST_F(K6570RadioTest, AGeneration2RadioReadAfterAGeneration1OneIsInGeneration2) {
    SwitchToGeneration(GENERATION_1);
    const ITEMS configuration = RadioOf("0201", GENERATION_2);
    SwitchToGeneration(GENERATION_1);
    Operate(CMD_READ_RADIO);
    EXPECT_EQ(radioGeneration, GENERATION_2);
    EXPECT_EQ(bkLightTimer->GetStoredValue(0), 9);
    EXPECT_FALSE(txFormat->HasFlags(FI_GREYED));
    EXPECT_TRUE(cloning->HasFlags(FI_GREYED));
    EXPECT_EQ(configuration.count(30), 1u);
    EXPECT_TRUE(radio.messages.Texts().empty());
}

}  // namespace

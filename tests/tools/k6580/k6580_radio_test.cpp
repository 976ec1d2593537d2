// kprog80 against a simulated radio: the K6580 item map, codecs and product check over the real
// serial layer and the radio window.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/framework_globals.h"
#include "framework/items/map_list.h"
#include "framework/link/radio_window.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/radio_test_desk.h"
#include "tests/tools/k6580/k6580_config_fixture.h"

namespace {

using ITEMS = RADIO_ITEMS;

class K6580RadioTest : public K6580ConfigTest {
  protected:
    // The configuration's items as an encoding of the fields gives them.
    ITEMS EncodedItems() { return TakeItems(Encode()); }
    void Operate(int operation) { desk.Operate(map.get(), operation, fields.get()); }

    RADIO_TEST_DESK desk;
};

// A radio read and programmed back into a blank radio gives back the very items it held, and
// the fields show what the radio held.
TEST_F(K6580RadioTest, AReadFollowedByAProgrammingGivesBackTheSameItems) {
    txTimer->SetStoredValue(250, 0);
    lockOutTimer->SetStoredValue(30, 0);
    radioLanguage->SetEnumPosition(1, 0);
    const ITEMS configuration = EncodedItems();
    ASSERT_FALSE(configuration.empty());
    for (const auto& [number, bytes] : configuration) desk.radio.SetItem(number, bytes);
    desk.radio.SetItem(15, std::vector<std::uint8_t>(18, 0x31));
    ResetAllFields(fields.get());

    Operate(CMD_READ_RADIO);
    EXPECT_EQ(txTimer->GetStoredValue(0), 250);
    EXPECT_EQ(lockOutTimer->GetStoredValue(0), 30);
    EXPECT_EQ(radioLanguage->GetEnumPosition(0), 1);
    EXPECT_EQ(dataFlags & DATA_FLAG_CHANGED, DATA_FLAG_CHANGED);
    EXPECT_EQ(databaseVersion, 104);

    for (const auto& [number, bytes] : configuration) desk.radio.items.erase(number);
    desk.radio.order = {15};
    Operate(CMD_PROGRAM_RADIO);
    ITEMS programmed = desk.radio.items;
    programmed.erase(15);
    EXPECT_EQ(programmed, configuration);
    EXPECT_TRUE(desk.messages.Texts().empty());
}

TEST_F(K6580RadioTest, ARadioOfAnotherDatabaseVersionIsRefused) {
    desk.radio.databaseVersion = "0105";
    RADIO_WINDOW* window = desk.Open(map.get(), CMD_READ_RADIO, fields.get());
    EXPECT_EQ(desk.messages.Texts(),
              std::vector<std::string>{
                  "ERROR! The Radio Type and Database version are incorrect for this Product."});
    EXPECT_EQ(databaseVersion, 105);
    EXPECT_EQ(desk.ButtonText(window), "&Cancel");
}

}  // namespace

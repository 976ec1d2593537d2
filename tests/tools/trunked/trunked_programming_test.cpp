// Programming a trunked radio through the radio window over the simulated radio, with the
// tool's own profile, field table and item map: the radio's model must be the configuration's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/fields/fi_enum.h"
#include "framework/items/map_list.h"
#include "framework/items/radio_item.h"
#include "framework/tool_profile.h"
#include "tests/fakes/framework/radio_test_desk.h"
#include "tests/tools/trunked/trunked_fields_fixture.h"
#include "tools/trunked/trunked_identity.h"
#include "tools/trunked/trunked_item_map.h"
#include "tools/trunked/trunked_model_rule.h"
#include "tools/trunked/trunked_profile.h"

namespace {

// Keeps the trunked profile installed around the whole life of the base fixture: it goes in before
// the base SetUp and comes out after the base TearDown, so the fields, the model rule and the item
// map all work under it. The map is dropped first in TearDown, before the fields it was used with.
class TrunkedProgramming : public TrunkedFieldsTest {
  protected:
    void SetUp() override {
        previous_ = SetToolProfile(&trunkedProfile);
        TrunkedFieldsTest::SetUp();
        map = std::make_unique<MAPLIST>();
        BuildItemMap(map.get());
        desk.radio.softwareVersion = "0214";
        desk.radio.databaseVersion = "0209";
        desk.radio.databases = 4;
    }
    void TearDown() override {
        map.reset();
        TrunkedFieldsTest::TearDown();
        SetToolProfile(previous_);
    }

    // Sets the model field and then runs the model rule by hand with EVT_SELECT, as a selection
    // would. The ASSERT leaves only this helper when it fails; the calling test goes on.
    void Choose(std::int16_t model) {
        radioModel->SetValue(model, 0);
        ASSERT_EQ(CheckRadioModel(EVT_SELECT), 0);
    }

    RADIO_TEST_DESK desk;
    std::unique_ptr<MAPLIST> map;

  private:
    const TOOL_PROFILE* previous_ = nullptr;
};

TEST_F(TrunkedProgramming, ARadioOfAnotherModelIsLeftAsItWasAndTheConfigurationKeepsItsModel) {
    struct Case {
        std::int16_t configured;
        const char* radio;
        const char* message;
    };
    const Case cases[] = {
        {MODEL_K6590, "K6560sII",
         "ERROR! The radio is a K6560 II, but this configuration is for a K6590 II. Nothing has "
         "been programmed."},
        {MODEL_K6560, "K6595sII",
         "ERROR! The radio is a K6595 II, but this configuration is for a K6560 II. Nothing has "
         "been programmed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        // The desk is shared by both passes, so the previous refusal has to go before the texts
        // are compared with a single message. The count of enters isn't cleared: 0 after the
        // second pass covers both.
        desk.messages.Clear();
        desk.radio.radioType = c.radio;
        Choose(c.configured);
        RADIO_WINDOW* window = desk.Open(map.get(), CMD_PROGRAM_RADIO, fields.get());
        EXPECT_EQ(desk.messages.Texts(), std::vector<std::string>{c.message});
        EXPECT_FALSE(desk.Shows(window));
        EXPECT_EQ(desk.radio.enters, 0);
        EXPECT_TRUE(desk.radio.written.empty());
        EXPECT_EQ(radioModel->GetValue(0), c.configured);
        EXPECT_EQ(currentRadioModel, c.configured);
    }
}

TEST_F(TrunkedProgramming, ARadioOfTheConfigurationsModelIsProgrammed) {
    desk.radio.radioType = "K6595sII";
    Choose(MODEL_K6595);
    // The radio holds every item the configuration writes, as a K6595 of this database does,
    // and its own: the electronic serial number (item 43) and the chassis number (item 132).
    MapFieldsToItems(map.get());
    // Gives the simulated radio each mapped item at its proper size, filled with zeros. Only the
    // presence and length matter here, since this test checks that programming completes and not
    // which bytes arrive.
    for (RADIO_ITEM* item = map->GetItemList()->FirstItem(); item != nullptr;
         item = ITEM_LIST::NextItem(item))
        desk.radio.SetItem(item->GetNumber(),
                           std::vector<std::uint8_t>(static_cast<std::size_t>(item->GetSize())));
    desk.radio.SetItem(43, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    desk.radio.SetItem(132, std::vector<std::uint8_t>(8, '1'));
    // Marks the two items as ones the radio doesn't let be written. Programming has to finish
    // without a message although they are there.
    desk.radio.readOnly = {43, 132};
    RADIO_WINDOW* window = desk.Open(map.get(), CMD_PROGRAM_RADIO, fields.get());
    EXPECT_EQ(desk.messages.Texts(), std::vector<std::string>{});
    // The button is read straight after Open, with no further step from the test, so the whole
    // programming has run by the time Open returns. One enter and one exit show that the radio was
    // also let go again.
    EXPECT_EQ(desk.ButtonText(window), "&Done");
    EXPECT_EQ(desk.radio.enters, 1);
    EXPECT_EQ(desk.radio.exits, 1);
    EXPECT_FALSE(desk.radio.written.empty());
    EXPECT_EQ(currentRadioModel, MODEL_K6595);
}

}  // namespace

// kprog60t against a simulated radio: a full K6560 configuration read from a radio of four
// databases and programmed into it again, through the trunked item map, codecs and identity
// check over the real serial layer and the radio window.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "framework/items/map_list.h"
#include "framework/link/radio_window.h"
#include "platform/kit/kit.h"
#include "platform/kit/kit_codes.h"
#include "tests/fakes/framework/radio_test_desk.h"
#include "tests/tools/trunked/trunked_config_fixture.h"
#include "tests/tools/trunked/trunked_full_configuration.h"
#include "tools/trunked/trunked_model_rule.h"

namespace {

using ITEMS = RADIO_ITEMS;

// The radio's own items, which a programming never writes: its serial numbers and configuration
// (esn 0x12345 of manufacturer 4, model code 3; chassis "SN123456"; CBSN 65536; ESSN set).
const ITEMS RADIO_IDENTITY = {
    {43, {0x04, 0x03, 0x01, 0x23, 0x45, 0x00}},
    {132, {'S', 'N', '1', '2', '3', '4', '5', '6'}},
    {137, {0x01, 0x00, 0x00, 0x00}},
    {138, {0x10, 0x00, 0x00, 0x00}},
    {139, {0x00, 0x00, 0x00, 0x00, 0x00}},
};

// Joins the configuration fixture to a simulated radio. Reading and programming both go through
// Operate with the same map and fields, so what a read leaves in the fields is what the next
// programming sends.
class TrunkedRadioTest : public TrunkedConfigTest {
  protected:
    // Clears the fields and the model state before choosing a model, so nothing from an earlier
    // configuration can satisfy a later check. The rule is run by hand, as the new value is set
    // from code.
    void NewConfiguration(std::int16_t model) {
        ResetAllFields(fields.get());
        ResetRadioModel();
        radioModel->SetValue(model, 0);
        ASSERT_EQ(CheckRadioModel(EVT_SELECT), 0);
    }
    // The configuration's items as an encoding of the fields gives them.
    ITEMS EncodedItems() { return TakeItems(Encode()); }
    void Operate(int operation) { desk.Operate(map.get(), operation, fields.get()); }

    RADIO_TEST_DESK desk;
};

TEST_F(TrunkedRadioTest, AFullConfigurationIsReadAndProgrammedBackIntoTheChosenDatabase) {
    NewConfiguration(MODEL_K6560);
    full_configuration::Fill(50);
    // This copy is the reference for the whole test: it fills the radio now and is compared with
    // what programming writes at the end.
    const ITEMS written = EncodedItems();
    // Stops the test if one of these items wasn't encoded; an item missing from the reference
    // would otherwise be missing on both sides of the last comparison and go unnoticed.
    for (int number : {10, 16, 59, 106, 110, 114, 125, 127, 129, 131, 134, 135, 150, 154, 156})
        ASSERT_EQ(written.count(number), 1u) << "item " << number;
    desk.radio.radioType = "K6560sII";
    desk.radio.databaseVersion = "0209";
    desk.radio.databases = 4;
    for (const auto& [number, bytes] : written) desk.radio.SetItem(number, bytes);
    for (const auto& [number, bytes] : RADIO_IDENTITY) desk.radio.SetItem(number, bytes);
    desk.radio.readOnly = {43, 132};

    // Starts the read from another model and reset fields, so the K6560 and the values checked
    // below can only have come from the radio. The database is chosen after the reset, which would
    // otherwise come after the choice.
    NewConfiguration(MODEL_K6590);
    databaseToProgram->SetStoredValue(3, 0);
    Operate(CMD_READ_RADIO);
    EXPECT_EQ(desk.radio.selectedDatabase, 3);
    // A read takes over the radio's model in place of the chosen K6590, whereas programming
    // refuses a radio of another model.
    EXPECT_EQ(currentRadioModel, MODEL_K6560);
    EXPECT_STREQ(configuration->GetEnumString(0), "K6560 II");
    // The low two bits of 0x01, then 0x23 and 0x45, make 0x12345.
    EXPECT_EQ(esn->GetStoredValue(0), 0x12345);
    EXPECT_STREQ(chassisSrlNum->GetValue(0), "SN123456");
    EXPECT_STREQ(cbsn->GetValue(0), "65536");
    // A field or two of every page.
    EXPECT_STREQ(ownIndNum->GetValue(0), "230");
    EXPECT_EQ(ftIndNum->GetStoredValue(0), 2345);
    EXPECT_EQ(lookupTable->RowsInUse(), 2);
    EXPECT_EQ(trunkChanBlk->RowsInUse(), 2);
    EXPECT_STREQ(syncSeq->GetValue(0), "3B28");
    EXPECT_EQ(presetNum->RowsInUse(), 50);
    // Rows count from 0, so row 49 is the last of the 50.
    EXPECT_EQ(presetNum_num->GetStoredValue(49), 99);
    EXPECT_STREQ(presetNum_label->GetValue(49), "P99");
    EXPECT_EQ(statLabels->RowsInUse(), 30);
    EXPECT_STREQ(statLabels_msg->GetValue(0), "LABEL-29") << "status 1 first";
    EXPECT_EQ(convChan->RowsInUse(), 10);
    EXPECT_EQ(convChan_accessNum->GetStoredValue(0), 101);
    EXPECT_EQ(acqAuthrn->RowsInUse(), 3);
    EXPECT_STREQ(pgm1KeyCallStr->GetValue(0), "123*");
    EXPECT_STREQ(SDMDespCallStr->GetValue(0), "4567*");
    EXPECT_STREQ(pwrUpMsg1->GetValue(0), "HELLO THERE     ");
    EXPECT_EQ(dtmfBoardFitted, 1);
    EXPECT_EQ(miniIntertoneGap->GetStoredValue(0), 52);
    EXPECT_EQ(tGG->GetStoredValue(0), 21);
    EXPECT_EQ(databaseVersion, 9);
    EXPECT_STREQ(radioModel->GetEnumString(0), "K6560 II") << "what a save writes as identity";
    EXPECT_EQ(databaseToProgram->GetStoredValue(0), 3);

    // Empties the radio of everything but its identity items, in both the items and their order.
    // Left in place, the old bytes would match the reference even if programming wrote nothing.
    for (const auto& [number, bytes] : written) desk.radio.items.erase(number);
    desk.radio.order.clear();
    for (const auto& [number, bytes] : RADIO_IDENTITY) desk.radio.order.push_back(number);
    Operate(CMD_PROGRAM_RADIO);
    EXPECT_EQ(desk.radio.selectedDatabase, 3);
    ITEMS programmed = desk.radio.items;
    for (const auto& [number, bytes] : RADIO_IDENTITY) {
        // An identity item that had vanished would be created empty by this lookup and fail the
        // comparison. Each is then taken out, leaving just the programmed items.
        EXPECT_EQ(programmed[number], bytes) << "item " << number << " is the radio's";
        programmed.erase(number);
    }
    // Compares whole maps, so a missing item, an extra one or a single changed byte fails.
    EXPECT_EQ(programmed, written);
    // The messages aren't cleared in this test, so this covers the read as well as the
    // programming.
    EXPECT_TRUE(desk.messages.Texts().empty());
}

}  // namespace

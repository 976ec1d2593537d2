// A configuration far from the defaults in every own fleet, unit identity and lookup table
// field, saved, loaded into another configuration and saved again: the same file, the same
// fields.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "platform/kit/kit_codes.h"
#include "tests/tools/trunked/trunked_config_fixture.h"
#include "tests/tools/trunked/trunked_full_configuration.h"
#include "tools/trunked/trunked_model_rule.h"

namespace {

// Saves a hand-made fleet configuration, loads it under another radio model and compares the
// outcome as text and as file bytes. NewConfiguration clears the fields and chooses a model,
// SetFleet enters the values, and Fields flattens what is stored into one line. The model has to
// be chosen before values go in, and the clearing before the load makes sure that what Fields
// shows came out of the file.
class TrunkedFleetFile : public TrunkedConfigTest {
  protected:
    // A failing ASSERT_EQ leaves just this helper; the test that called it goes on.
    void NewConfiguration(std::int16_t model) {
        ResetAllFields(fields.get());
        ResetRadioModel();
        radioModel->SetValue(model, 0);
        ASSERT_EQ(CheckRadioModel(EVT_SELECT), 0);
    }
    void SetFleet() {
        full_configuration::SetOwnFleet();
        ownGpAdr_number->SetValue("91", 4);
        maxNumberGrpAddress->SetStoredValue(6, 0);
        numRngForIndCallsLowVal->SetStoredValue(210, 0);
        numRngForIndCallsHighVal->SetStoredValue(240, 0);
        numRngForGpCallsLowVal->SetStoredValue(91, 0);
        numRngForGpCallsHighVal->SetStoredValue(94, 0);
        callQueuing->SetValue(0, 0);
        full_configuration::SetLookupTable();
    }
    std::string Fields() {
        std::ostringstream text;
        for (FI_INTEGER* field :
             {ftNumPref, ftIndNum, highIndNumInFt, ftGpNum, highGpNumInFt, primeDespNum,
              primeEmergAdrNumber, primeEmergAdrPrefix, primeEmergAdrIdent, maxNumberGrpAddress,
              numRngForIndCallsLowVal, numRngForIndCallsHighVal, numRngForGpCallsLowVal,
              numRngForGpCallsHighVal})
            text << field->GetStoredValue(0) << " ";
        text << annNumModel->GetEnumString(0) << " " << callQueuing->GetEnumString(0) << " "
             << ownIndNum->GetValue(0) << " " << interPrefixStringIndFt->GetValue(0) << " "
             << interPrefixStringGrpFt->GetValue(0);
        // Unused rows are printed too, so a value loaded into the wrong row shows. Row 2 reads
        // 0/7/1234No: no number, prefix 7, ident 1234, not user programmable.
        for (int row = 0; row < 8; ++row)
            text << " " << ownGpAdr_number->GetValue(row) << "/"
                 << ownGpAdr_prefix->GetStoredValue(row) << "/"
                 << ownGpAdr_ident->GetStoredValue(row)
                 << ownGpAdr_userProgrammable->GetEnumString(row);
        for (int row = 0; row < lookupTable->RowsInUse(); ++row)
            text << " " << lookupTable_numPref->GetStoredValue(row) << "/"
                 << lookupTable_ftNum->GetStoredValue(row) << "/"
                 << lookupTable_ftType->GetEnumString(row) << "/"
                 << lookupTable_highestNumInFt->GetStoredValue(row) << "/"
                 << lookupTable_accessStr->GetValue(row);
        for (int row = 0; row < annFleetStructure->RowsInUse(); ++row)
            text << " " << annFleetStructure_prefixStart->GetStoredValue(row) << "-"
                 << annFleetStructure_prefixStop->GetStoredValue(row) << ":"
                 << annFleetStructure_fpp->GetStoredValue(row) << ","
                 << annFleetStructure_mep->GetStoredValue(row);
        return text.str();
    }
};

TEST_F(TrunkedFleetFile, TheOwnFleetUnitIdentityAndLookupTableLoadAsTheyWereSaved) {
    NewConfiguration(MODEL_K6560);
    SetFleet();
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("fleet.dat")), 0);
    // The unit rows: 230 of fleet 2345 (code 690) is ident 720; the lookup table is ordered by
    // slot on its way back.
    EXPECT_EQ(BytesOf(map->GetItemList(), 2), (std::vector<int>{0x02, 0xD0}));
    // Another model and cleared fields: nothing entered by SetFleet is left to make the comparison
    // pass.
    NewConfiguration(MODEL_K6590);
    ASSERT_EQ(dataFile.DataFileRead(map.get(), PathOf("fleet.dat")), 0);
    // 2152345230 is prefix 215, fleet 2345 and unit 230; 240095 is group fleet 2400 and unit 95
    // without a prefix. The lookup rows went in as 300, 200 and come back as 200, 300.
    EXPECT_EQ(Fields(),
              "215 2345 250 2400 95 220 0 9 4321 6 210 240 91 94 Large None 230 2152345230 "
              "240095 95/0/0Yes 0/0/0No 0/7/1234No 0/0/0No 91/0/0No 0/0/0No 0/0/0No 0/0/0No "
              "200/2001/Individual/89/270NN 300/5000/Group/950/94NNN 0-40:4,6 41-127:0,0");
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("again.dat")), 0);
    // This save starts from lookup rows in the opposite order, so equal bytes also show that the
    // file does not depend on the order of entry.
    EXPECT_EQ(FileBytes(PathOf("again.dat")), FileBytes(PathOf("fleet.dat")));
    EXPECT_TRUE(messages.Texts().empty());
}

}  // namespace

/*
 * Checks the table from which the tool builds its fields: their order and kinds, the wiring of
 * columns to arrays, defaults, stored choice values, number limits and display scale, and then the
 * rule for own numbers. For the field tests SetUp has already run BuildFieldTable, which fills the
 * list and sets the tool's global references. The tests reach an item by list position, by
 * identifier through FieldItem or by global reference, and the first ones check that these agree.
 * A row added to or moved in the table shifts the positions and counts given here.
 */
#include "tools/trunked/trunked_field_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "tests/fakes/framework/field_lists.h"
#include "tests/tools/trunked/trunked_rule_fixture.h"
#include "tools/trunked/trunked_own_numbers.h"

namespace {

using TrunkedFieldTable = TrunkedFieldsTest;
using TrunkedOwnNumbers = TrunkedRuleTest;

TEST_F(TrunkedFieldTable, ListHoldsEveryRowInOrderWithItsKind) {
    const std::vector<FI_ITEM*> items = FieldItems(fields.get());
    ASSERT_EQ(items.size(), 187u);
    // A fatal failure inside a helper leaves just the helper. The macro makes it end this test
    // too, before the fixed positions below are used.
    ASSERT_NO_FATAL_FAILURE(ExpectItemsAsTable(items, trunkedFieldTable, FieldItem));
    std::map<std::uint16_t, int> kinds;
    for (const FI_ITEM* item : items) ++kinds[FieldKindOf(item)];
    // The two own numbers are texts: ten digits are more than a 32-bit number field holds.
    EXPECT_EQ(kinds[FI_KIND_INTEGER], 99);
    EXPECT_EQ(kinds[FI_KIND_STRING], 19);
    EXPECT_EQ(kinds[FI_KIND_BUTT], 32);
    EXPECT_EQ(kinds[FI_KIND_ENUM], 26);
    EXPECT_EQ(kinds[FI_KIND_ARRAY], 11);
    EXPECT_STREQ(items.front()->identifier, "radioModel");
    EXPECT_STREQ(items[16]->identifier, "ownIndNum");
    EXPECT_STREQ(items[103]->identifier, "interPrefixStringIndFt");
    EXPECT_STREQ(items.back()->identifier, "trunkChanBlk_txPower");
    // Identifiers are matched with their case, and an unknown one gives null.
    EXPECT_EQ(FieldItem("radiomodel"), nullptr);
}

// Every callback and provider a row names is there: no rule waits for its page.
TEST_F(TrunkedFieldTable, EveryNamedCallbackIsBuilt) {
    // Goes through the table rows, not the built items, so a failure names the row to mend.
    for (const FIELD_ROW& row : trunkedFieldTable) {
        SCOPED_TRACE(row.identifier);
        ExpectNamedCallbacksBuilt(row);
    }
}

TEST_F(TrunkedFieldTable, ReferencesPointAtTheirItems) {
    const std::vector<FI_ITEM*> items = FieldItems(fields.get());
    // Other code uses these globals without a lookup, so each must point into the list just built.
    // The positions are samples from the start to the last row.
    EXPECT_EQ(items[0], radioModel);
    EXPECT_EQ(items[5], manfCode);
    EXPECT_EQ(items[18], ownGpAdr_number);
    EXPECT_EQ(items[81], pwrUpMsg2);
    EXPECT_EQ(items[147], ts);
    EXPECT_EQ(items[186], trunkChanBlk_txPower);
}

// What an array must look like after the build: its column count, the most rows it can hold, the
// rows in use at the start, and the identifiers of its first and last column.
struct ArrayCase {
    const char* name;
    FI_ROW_ARRAY* array;
    int columns;
    int rows;
    int atStart;
    const char* firstColumn;
    const char* lastColumn;
};

TEST_F(TrunkedFieldTable, ColumnsAreStoredInTheirArraysInOrder) {
    // ownGpAdr starts with its 8 rows in use, so it is full from the beginning. The arrays
    // starting at 1 have a first row to edit, and the rest start empty.
    const ArrayCase cases[] = {
        {"ownGpAdr", ownGpAdr, 4, 8, 8, "ownGpAdr_number", "ownGpAdr_userProgrammable"},
        {"acqAuthrn", acqAuthrn, 2, 8, 0, "acqAuthrn_type", "acqAuthrn_code"},
        {"nddPrefData", nddPrefData, 3, 4, 0, "nddPrefData_fldLen", "nddPrefData_value"},
        {"presetNum", presetNum, 3, 100, 0, "presetNum_num", "presetNum_callStr"},
        {"statLabels", statLabels, 2, 30, 0, "statLabels_num", "statLabels_msg"},
        {"convChan", convChan, 5, 10, 0, "convChan_accessNum", "convChan_siglng"},
        {"lookupTable", lookupTable, 5, 20, 0, "lookupTable_numPref", "lookupTable_accessStr"},
        {"annFleetStructure", annFleetStructure, 4, 128, 1, "annFleetStructure_prefixStart",
         "annFleetStructure_mep"},
        {"normHuntChan", normHuntChan, 2, 32, 1, "normHuntChan_chan", "normHuntChan_cont"},
        {"nonApplChanNum", nonApplChanNum, 2, 10, 0, "nonApplChanNum_from", "nonApplChanNum_to"},
        {"trunkChanBlk", trunkChanBlk, 6, 30, 1, "trunkChanBlk_chanStart", "trunkChanBlk_txPower"},
    };
    for (const ArrayCase& c : cases) {
        SCOPED_TRACE(c.name);
        FI_ROW_ARRAY* array = c.array;
        EXPECT_STREQ(array->identifier, c.name);
        EXPECT_EQ(array->columnCount, c.columns);
        EXPECT_EQ(array->MaximumRows(), c.rows);
        EXPECT_EQ(array->RowsInUse(), c.atStart);
        // Deleting rows never goes below the rows a page starts with.
        EXPECT_EQ(array->minShown, c.atStart);
        ASSERT_EQ(static_cast<int>(array->columns.size()), c.columns);
        // An array's columns follow it directly in the list: ownGpAdr_number is at position 18, so
        // ownGpAdr itself is at 17. The walk relies on this order and compares it with the array's
        // own column vector.
        FI_ITEM* item = FI_LIST::Next(array);
        for (int k = 0; k < c.columns; ++k, item = FI_LIST::Next(item)) {
            // This must end the test, since the lines below use the item and a walk that has gone
            // wrong may have left the array.
            ASSERT_EQ(array->Column(k), item);
            EXPECT_EQ(item->parentArray, array);
            // A column has cells for the maximum number of rows, not just for those in use.
            EXPECT_EQ(item->cellCount, c.rows);
            // rfind with position 0 looks at the start alone, so 0 means that the identifier
            // begins with the array's name and an underscore.
            EXPECT_EQ(std::string(item->identifier).rfind(std::string(c.name) + "_", 0), 0u);
        }
        EXPECT_STREQ(array->Column(0)->identifier, c.firstColumn);
        EXPECT_STREQ(array->Column(c.columns - 1)->identifier, c.lastColumn);
    }
}

TEST_F(TrunkedFieldTable, SingleItemsHaveOneCell) {
    for (FI_ITEM* item : FieldItems(fields.get())) {
        // Columns have a cell for each row, and arrays are containers, so neither belongs in this
        // check.
        if (item->IsColumn() || FieldKindOf(item) == FI_KIND_ARRAY) continue;
        SCOPED_TRACE(item->identifier);
        EXPECT_EQ(item->cellCount, 1);
        EXPECT_EQ(item->GetShownCount(0), 1);
    }
}

// What a field shows right after start-up: the text of a choice, a text, or a number.
struct DefaultCase {
    const char* field;
    const char* shown;
};

// The kinds are tried in turn and what remains is taken as a number without a check, so an array
// must not be passed in. For a column the first cell is read.
std::string Shown(FI_ITEM* item) {
    if (auto* choice = dynamic_cast<FI_ENUM*>(item)) return choice->GetEnumString(0);
    if (auto* button = dynamic_cast<FI_BUTT*>(item)) return button->GetEnumString(0);
    if (auto* text = dynamic_cast<FI_STRING*>(item)) return text->GetValue(0);
    // This is the stored number, not the scaled one: trunkChanBlk_chanSpacing gives 12500 here,
    // although its displayed value is 12.5.
    return std::to_string(static_cast<FI_INTEGER*>(item)->GetStoredValue(0));
}

TEST_F(TrunkedFieldTable, FieldsStartAtTheirDefaults) {
    // No reset has run in the fixture, so these values come from the build itself.
    const DefaultCase cases[] = {
        {"radioModel", "Not Set"},
        {"radioType", "K65XX-31XX(136-154 MHz)"},
        {"cbsn", "Not Set"},
        {"essn", "Not Set"},
        {"configuration", "Not Set"},
        {"manfCode", "4"},
        {"modelCode", "3"},
        {"chassisSrlNum", "0"},
        {"networkName", "NETWORK ONE"},
        {"networkOneEnabled", "Enabled"},
        {"networkTwoEnabled", "Disabled"},
        {"networkFourEnabled", "Disabled"},
        {"databaseToProgram", "1"},
        {"ownIndNum", "20"},
        {"ownGpAdr_number", "0"},
        {"callQueuing", "Full"},
        {"numRngForIndCallsHighVal", "89"},
        {"interfleetGpCalls", "Disabled"},
        {"abbrevDial", "Enabled"},
        {"pgm1KeyFcn", "Handset Mode"},
        {"pgm2KeyFcn", "Low Power"},
        {"pwrUpMsg1", "VEKT ELECTRONICS"},
        {"pwrUpMsg2", "    K6560 II    "},
        {"testModeOnPwrUp", "Disabled"},
        {"handsetTimer", "20 sec"},
        {"interPrefixStringIndFt", "200200120"},
        {"diallingScheme", "MPT1343"},
        {"foacsu", "Allowed"},
        {"syncSeq", "C4D7"},
        {"lm3", "6"},
        {"huntTypeUponFailure", "Preferential"},
        {"compHunt", "Enabled"},
        {"trunkChanBlk_chanStop", "1023"},
        {"trunkChanBlk_chanSpacing", "12500"},
        {"trunkChanBlk_txPower", "High"},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.field);
        // Ends the test at an unknown name, before Shown would use a null item.
        ASSERT_NE(FieldItem(c.field), nullptr);
        EXPECT_EQ(Shown(FieldItem(c.field)), c.shown);
    }
}

// A choice's text and the value the radio stores for it.
struct CodingCase {
    const char* field;
    const char* text;
    std::int32_t value;
};

std::int32_t ValueOfText(FI_ITEM* item, const char* text) {
    auto* choice = dynamic_cast<FI_CHOICE*>(item);
    // -1 stands for an unknown field, a field without choices and a text not in the list. No case
    // below expects -1, so a misspelt name cannot pass.
    if (choice == nullptr || choice->FindText(text) < 0) return -1;
    // FindText gives the position in the list, which need not be the value the radio stores, so
    // the entry is looked up.
    return choice->EntryAt(choice->FindText(text)).value;
}

TEST_F(TrunkedFieldTable, ChoicesStoreTheRadiosValues) {
    // The same text can store different values in different fields. "Preset Call" is 7 on one key
    // and 8 on the other, "K6560 II" is 4 as a model but 0 as a configuration, and "Disabled" is 1
    // or 255. Copying a value from a similar field is therefore no safe shortcut.
    const CodingCase cases[] = {
        {"radioModel", "K6590 II", 1},
        {"radioModel", "K6595 II", 3},
        {"radioModel", "K6560 II", 4},
        {"configuration", "K6560 II", 0},
        {"configuration", "K6595 II", 3},
        {"radioType", "K65XX-81XX(806-870 MHz)", 129},
        {"pgm1KeyFcn", "Preset Call", 7},
        {"pgm2KeyFcn", "Preset Call", 8},
        {"pgm1KeyFcn", "Speaker", 15},
        {"pgm2KeyFcn", "Keypad Lock", 10},
        {"interfleetGpCalls", "Disabled", 255},
        {"interfleetGpCalls", "Enabled", 0},
        {"pabxCalls", "Enabled", 0},
        {"dontDisturb", "Disabled", 1},
        {"interfleetCalls", "Disabled", 1},
        {"drctDespCalls", "Enabled", 1},
        {"testModeOnPwrUp", "Enabled", 2},
        {"testModeOnPwrUp", "Disabled", 1},
        {"ctrlCat", "D", 8},
        {"callQueuing", "Unanswered", 2},
        {"callQueuing", "None", 0},
        {"foacsu", "Disallowed", 255},
        {"compHunt", "Disabled", 255},
        {"huntTypeUponFailure", "Normal", 1},
        {"diallingScheme", "Nokia ANN", 8},
        {"optBrdType", "DTMF", 5},
        {"convChan_txPower", "Off", 2},
        {"handsetTimer", "240 sec", 240},
        {"interNationalLang", "French", 2},
        {"ntType", "Regional", 0},
    };
    for (const CodingCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        EXPECT_EQ(ValueOfText(FieldItem(c.field), c.text), c.value);
    }
    // The dialling facilities list their choices in these orders.
    EXPECT_STREQ(interfleetCalls->EntryText(0), "Disabled");
    EXPECT_STREQ(pabxCalls->EntryText(0), "Enabled");
    EXPECT_STREQ(drctDespCalls->EntryText(0), "Disabled");
}

// A number the bounds check of a field accepts (0) or refuses (-1).
struct BoundsCase {
    const char* field;
    // 64 bits wide, so that a case can hold a number beyond the range of a 32-bit field.
    std::int64_t value;
    int result;
};

TEST_F(TrunkedFieldTable, NumbersAreBoundedAndStepped) {
    // Some cases test a limit, others a step. 262143 is the largest 18-bit number, so 262144 is
    // one too many for esn. 105 lies between transmitKeyDelay's default of 100 and the accepted
    // 2550, so it is refused for missing the step. Similar names do not share limits: 0 is refused
    // for lm1 and accepted for lm3.
    const BoundsCase cases[] = {
        {"manfCode", 255, 0},
        {"manfCode", 256, -1},
        {"modelCode", 15, 0},
        {"esn", 262143, 0},
        {"esn", 262144, -1},
        {"databaseToProgram", 0, -1},
        {"databaseToProgram", 4, 0},
        {"databaseToProgram", 5, -1},
        {"maxNumberGrpAddress", 9, -1},
        {"transmitKeyDelay", 2550, 0},
        {"transmitKeyDelay", 105, -1},
        {"miniToneDurationDigit", 82, -1},
        {"miniToneDurationStarHash", 1020, 0},
        {"miniIntertoneGap", 0, 0},
        {"miniIntertoneGap", 101, -1},
        {"lm1", 0, -1},
        {"lm3", 0, 0},
        {"lm2", 7, -1},
        {"lm3", 39, 0},
        {"tc", 125, -1},
        {"td", 70, 0},
        {"backlightingTimer", 2, -1},
        {"valueOfInfoInRqr", 32767, 0},
        {"lookupTable_numPref", 328, -1},
        {"annFleetStructure_prefixStop", 127, 0},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
        auto* number = dynamic_cast<FI_INTEGER*>(FieldItem(c.field));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->CheckValueBounds(c.value), c.result);
    }
}

TEST_F(TrunkedFieldTable, FrequenciesShowInMegahertzAndTheSpacingInKilohertz) {
    for (FI_INTEGER* frequency :
         {convChan_rxFreq, convChan_txFreq, trunkChanBlk_rxFreq, trunkChanBlk_txFreq}) {
        SCOPED_TRACE(frequency->identifier);
        // The raw number is in hertz: 146012500 divided by a million is 146.0125. The spacing is
        // divided by a thousand instead, so 12500 shows as 12.5.
        EXPECT_DOUBLE_EQ(frequency->FromRaw(146012500), 146.0125);
        EXPECT_EQ(frequency->decimals, 5);
    }
    EXPECT_DOUBLE_EQ(trunkChanBlk_chanSpacing->GetValue(0), 12.5);
    EXPECT_EQ(trunkChanBlk_chanSpacing->decimals, 2);
    EXPECT_DOUBLE_EQ(ftIndNum->FromRaw(2001), 2001.0) << "the others are plain numbers";
}

TEST_F(TrunkedFieldTable, BuildingTheFieldsSwitchesNoPage) {
    // The defaults have no side effect: the page gating is the main window's explicit call.
    KIT_MENU_BAR_ITEM menu("&Edit");
    auto* identity = new ACCESS_ITEM("Unit - Identity", CMD_OPEN_PAGE + 1, 0);
    auto* dtmf = new ACCESS_ITEM("Unit - DTMF Parameters", CMD_OPEN_PAGE + 9, 2);
    menu + identity + dtmf;
    // From here on a field rule that switches pages would find a menu to act on. The fixture built
    // its own list before this menu existed, which is why the build is repeated below.
    editMenu = &menu;
    FI_LIST again;
    // Building moves the global references to this second list, so manfCode below is its item and
    // not the fixture's.
    BuildFieldTable(&again);
    // Writing the defaults is the moment at which a side effect would lock a page.
    ResetAllFields(&again);
    EXPECT_EQ(manfCode->GetStoredValue(0), 4);
    EXPECT_EQ(identity->locked, 0);
    EXPECT_EQ(dtmf->locked, 0);
    EXPECT_EQ(identity->objectFlags & OF_NON_SELECTABLE, 0);
    // The menu is a local object, so the global pointer must be cleared before it goes out of
    // scope.
    editMenu = nullptr;
}

// A text typed into an own number, and what the check leaves in it.
struct OwnNumberCase {
    // An accepted number loses its leading zeros, while a refused text stays as typed so that the
    // user can correct it.
    const char* typed;
    int result;
    const char* kept;
};

TEST_F(TrunkedOwnNumbers, TakeEveryNumberOfUpToTenDigits) {
    // "000" must keep one zero rather than become empty. The last numbers accepted exceed
    // 4294967295, so a check that went through a 32-bit number would damage them. A sign, a
    // leading space and an empty text are refused.
    const OwnNumberCase cases[] = {
        {"20", 0, "20"},
        {"0", 0, "0"},
        {"0045", 0, "45"},
        {"000", 0, "0"},
        {"2002001120", 0, "2002001120"},
        {"3276050998", 0, "3276050998"},
        {"9999999999", 0, "9999999999"},
        {"", -1, ""},
        {"12a", -1, "12a"},
        {"-5", -1, "-5"},
        {" 45", -1, " 45"},
    };
    for (const OwnNumberCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        // 1 means that the field took the text; whether it is a valid number is decided by the
        // check on the next line.
        ASSERT_EQ(ownIndNum->SetValue(c.typed, 0), 1);
        EXPECT_EQ(CheckOwnIndNumText(), c.result);
        EXPECT_STREQ(ownIndNum->GetValue(0), c.kept);
        EXPECT_EQ(TakeFieldMessage(),
                  c.result == 0 ? "" : "ERROR! A valid number is from 0 to 9999999999.");
    }
    EXPECT_EQ(ownIndNum->SetValue("12345678901", 0), 0) << "eleven digits do not fit";
    messages.Clear();
}

TEST_F(TrunkedOwnNumbers, AGroupAddressNumberIsCheckedInTheEditedRow) {
    ownGpAdr_number->SetValue("0950", 3);
    ownGpAdr_number->SetValue("x", 2);
    // currentCell names the row being edited, and the check reads that row alone: with 3 it passes
    // and trims "0950", although row 2 already holds an invalid "x".
    ownGpAdr_number->currentCell = 3;
    EXPECT_EQ(CheckOwnGpAdrNumberText(), 0);
    EXPECT_STREQ(ownGpAdr_number->GetValue(3), "950");
    ownGpAdr_number->currentCell = 2;
    EXPECT_EQ(CheckOwnGpAdrNumberText(), -1);
    EXPECT_EQ(TakeFieldMessage(), "ERROR! A valid number is from 0 to 9999999999.");
}

}  // namespace

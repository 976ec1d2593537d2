// The rules of the Own Fleet Identity page: the two own interfleet strings and the number fields
// kept in step both ways, the highest numbers' classes, the scheme switch and its pages, and the
// bounds. Each rule is run as its field's edit would run it: the value stored, then the rule.
#include "tools/trunked/trunked_own_fleet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_integer_view.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "platform/kit/kit_codes.h"
#include "tests/tools/trunked/trunked_fleet_rules_fixture.h"
#include "tools/trunked/trunked_access_words.h"
#include "tools/trunked/trunked_identity.h"

namespace {

// Pages are opened and looked up by this title, so it must match the page's own text exactly.
constexpr const char* LOOKUP = "Unit - Lookup Table for 5 Digit Interfleet Calls";

// Prepares own fleet states and runs the string rules as an edit would. The fields are set
// directly, so nothing follows from a change until the rule for it is called.
class TrunkedOwnFleet : public TrunkedFleetRulesTest {
  protected:
    // The own fleet's state in one line: prefix/fleet/highest, unit, the individual string;
    // group fleet/highest, own group address, the group string.
    std::string Fleet() {
        // With the whole state in one text, a case also fails when a rule changes a field it
        // should have left alone.
        return std::to_string(ftNumPref->GetStoredValue(0)) + "/" +
               std::to_string(ftIndNum->GetStoredValue(0)) + "/" +
               std::to_string(highIndNumInFt->GetStoredValue(0)) + " " + ownIndNum->GetValue(0) +
               " " + interPrefixStringIndFt->GetValue(0) + "; " +
               std::to_string(ftGpNum->GetStoredValue(0)) + "/" +
               std::to_string(highGpNumInFt->GetStoredValue(0)) + " " +
               ownGpAdr_number->GetValue(0) + " " + interPrefixStringGrpFt->GetValue(0);
    }
    // A group fleet 2003 of 99 with the own group address 95.
    void SetGroupFleet() {
        // No rule runs here, so the string is written by hand to agree with the fields: fleet 2003
        // and address 95 give 200395, without a prefix.
        ftGpNum->SetStoredValue(2003, 0);
        highGpNumInFt->SetStoredValue(99, 0);
        ownGpAdr_number->SetValue("95", 0);
        interPrefixStringGrpFt->SetValue("200395", 0);
    }
    void SetAnn() {
        diallingScheme->SetValue(SCHEME_ANN, 0);
        // Storing the scheme does not rebuild the strings; this rule does. A message it may give
        // is taken away, so that a test sees the messages of its own steps.
        ASSERT_EQ(OnDiallingSchemeChanged(EVT_SELECT), 0);
        TakeFieldMessage();
    }
    std::int16_t TypeIndividual(const char* text) {
        // The typed text must be in the field first, because the rule takes no argument and may
        // replace the text with the rebuilt string.
        interPrefixStringIndFt->SetValue(text, 0);
        return CheckInterPrefixStringIndFt();
    }
    std::int16_t TypeGroup(const char* text) {
        interPrefixStringGrpFt->SetValue(text, 0);
        return CheckInterPrefixStringGrpFt();
    }
};

// A typed string and what must follow from it. A result of 0 does not mean the text was taken:
// 2002001 as individual string gives 0 too, with a message and the old string put back.
struct StringCase {
    const char* typed;
    std::int16_t result;
    const char* fleet;    // Fleet() afterwards
    const char* message;  // the first message (the box shows one)
};

TEST_F(TrunkedOwnFleet, TheIndividualStringMovesTheOwnFleetOrIsRebuiltFromIt) {
    // The parts are read by length. 2012005045 is prefix 201, fleet 2005 and unit 045, written
    // back as 45 because the fleet has two-digit units. 2001250 has no prefix, and its unit 250
    // raises the highest number to 899. 2002001 has the same seven digits, so it is fleet 2002
    // with unit 001, which is no valid unit. With xx for the unit, the own unit 20 stays.
    const StringCase cases[] = {
        {"2002001xx", 0, "200/2001/89 20 200200120; 0/0 0 0", ""},
        {"2002002Xx", 0, "200/2002/89 20 200200220; 0/0 0 0", ""},
        {"200200120", 0, "200/2001/89 20 200200120; 0/0 0 0", ""},
        {"2012005045", 0, "201/2005/89 45 201200545; 0/0 0 0",
         "The unit's own individual number has been updated."},
        {"2001250", 0, "200/2001/899 250 2002001250; 0/0 0 0",
         "The unit's own individual number has been updated."},
        {"45", 0, "200/2001/89 45 200200145; 0/0 0 0",
         "The unit's own individual number has been updated."},
        // Refused parses: the string of the own fields takes the place of the typed one.
        {"2002001", 0, "200/2001/89 20 200200120; 0/0 0 0", "ERROR! Invalid Unit Number"},
        {"3282001020", 0, "200/2001/89 20 200200120; 0/0 0 0", "ERROR! Invalid Prefix"},
        {"2001A20", 0, "200/2001/89 20 200200120; 0/0 0 0", "ERROR! Invalid Unit Number"},
        {"", 0, "200/2001/89 20 200200120; 0/0 0 0", "Invalid own individual number String."},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // An accepted string changes the own fleet, and the next case must start from 200/2001/89
        // again.
        ResetAllFields(fields.get());
        EXPECT_EQ(TypeIndividual(c.typed), c.result);
        EXPECT_EQ(Fleet(), c.fleet);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
    // The fleet moved: its ranges follow.
    ResetAllFields(fields.get());
    TypeIndividual("2002001250");
    // Unit 250 makes this a three-digit fleet, so the range for individual calls becomes 200 to
    // 899.
    EXPECT_EQ(numRngForIndCallsLowVal->GetStoredValue(0), 200);
    EXPECT_EQ(numRngForIndCallsHighVal->GetStoredValue(0), 899);
}

TEST_F(TrunkedOwnFleet, AGroupStringThatCannotStandLeavesTheWholeOwnFleetAsItWas) {
    SetGroupFleet();
    // A fleet without a unit is no group address. The individual string typed next is valid by
    // itself, yet it is not applied, since the group string has to be rebuilt along with it.
    interPrefixStringGrpFt->SetValue("2003", 0);
    EXPECT_EQ(TypeIndividual("2012005045"), 0);
    EXPECT_EQ(Fleet(), "200/2001/89 20 200200120; 2003/99 95 2003");
    EXPECT_EQ(TakeFieldMessage(), "ERROR! Invalid Fleet Number");
    // A group string that parses is rebuilt with it.
    interPrefixStringGrpFt->SetValue("95", 0);
    EXPECT_EQ(TypeIndividual("2012005045"), 0);
    // The group string 95 holds just the address. The group fleet 2003 is filled in from its own
    // field, which gives 200395.
    EXPECT_EQ(Fleet(), "201/2005/89 45 201200545; 2003/99 95 200395");
}

TEST_F(TrunkedOwnFleet, AStringTheOwnFieldsCannotBuildIsRefused) {
    // An ANN fleet from 6000 up has no ANN string.
    SetAnn();
    // Stored after the switch, so that the switch itself runs with fleet 2001 and passes the
    // assertion in SetAnn.
    ftIndNum->SetStoredValue(6000, 0);
    EXPECT_EQ(TypeIndividual(""), -1);
    EXPECT_EQ(TakeFieldMessage(), "ERROR! Could not build ANN Interfleet String.");
    // The text is parsed first, so the parse error is the message shown. The result is -1 because
    // fleet 6000 also leaves no string to put back.
    EXPECT_EQ(TypeIndividual("2002001"), -1);
    EXPECT_EQ(TakeFieldMessage(), "ERROR! Could not get Fleet Address from ANN string");
}

TEST_F(TrunkedOwnFleet, AnAnnStringMovesTheFleetAndTheModel) {
    SetAnn();
    EXPECT_EQ(Fleet(), "200/2001/89 20 70020; 0/0 0 0");
    // X 1: fleet code 82.
    EXPECT_EQ(TypeIndividual("70145"), 0);
    // 70145 is 7, 0, X 1 and unit 45. Each step of X adds 80 to the fleet code here, so 2 becomes
    // 82, which is fleet 2000 + 82 / 2 = 2041.
    EXPECT_EQ(Fleet(), "200/2041/89 45 70145; 0/0 0 0");
    // Medium: prefix code digit 3.
    EXPECT_EQ(TypeIndividual("730145"), 0);
    EXPECT_EQ(Fleet(), "203/2041/89 45 730145; 0/0 0 0");
    // The sixth digit makes the string Medium. The extra 3 after the 7 is the prefix code, hence
    // prefix 203, while X 1 and unit 45 read as before.
    EXPECT_STREQ(annNumModel->GetEnumString(0), "Medium");
    // A unit part outside its class is refused, not taken as 20.
    TakeFieldMessage();
    EXPECT_EQ(TypeIndividual("730195"), 0);
    EXPECT_EQ(TakeFieldMessage(), "ERROR! Could not get Fleet Address from ANN string");
    EXPECT_EQ(Fleet(), "203/2041/89 45 730145; 0/0 0 0");
}

TEST_F(TrunkedOwnFleet, TheGroupStringMovesTheGroupFleetButNotThePrefixOrModel) {
    // Fleet and address are taken over while a foreign prefix is not: 2012005096 moves the group
    // fleet to 2005 and the address to 96, but the string is rebuilt with the own prefix 200. The
    // address 950 makes the highest number 998. 2003085 gives -1 because 85 is below the group
    // numbers, and the typed text stays in the field, unlike a refused individual string.
    const StringCase cases[] = {
        {"2005096", 0, "200/2001/89 20 200200120; 2005/99 96 200596",
         "The unit's own group address has \t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tbeen updated."},
        {"2012005096", 0, "200/2001/89 20 200200120; 2005/99 96 200200596",
         "ERROR! The fleet number prefix \tmay not be changed from here. To change the fleet "
         "number prefix, modify the \tinformation specified for the individual fleet."},
        {"xx", 0, "200/2001/89 20 200200120; 2003/99 95 200200395", ""},
        {"950", 0, "200/2001/89 20 200200120; 2003/998 950 2002003950",
         "The unit's own group address has \t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tbeen updated."},
        {"2003085", -1, "200/2001/89 20 200200120; 2003/99 95 2003085",
         "ERROR! Invalid Unit Number"},
        {"", 0, "200/2001/89 20 200200120; 2003/99 95 200395", "Invalid own group number String."},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ResetAllFields(fields.get());
        // After a reset there is no group fleet, so the state that the typed strings start from
        // has to be set up again.
        SetGroupFleet();
        EXPECT_EQ(TypeGroup(c.typed), c.result);
        EXPECT_EQ(Fleet(), c.fleet);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
    // No own group address: an empty string is no group.
    ResetAllFields(fields.get());
    // The last case of the table typed the same empty text and got a message. Without an own group
    // address it is accepted in silence.
    EXPECT_EQ(TypeGroup(""), 0);
    EXPECT_EQ(TakeFieldMessage(), "");
    // The group ranges follow a new own group address.
    SetGroupFleet();
    TypeGroup("950");
    // The address 950 gives a three-digit group class, so the range runs from 900 to the highest
    // number 998.
    EXPECT_EQ(numRngForGpCallsLowVal->GetStoredValue(0), 900);
    EXPECT_EQ(numRngForGpCallsHighVal->GetStoredValue(0), 998);
}

TEST_F(TrunkedOwnFleet, TheAnnGroupStringKeepsTheOwnModel) {
    SetGroupFleet();
    // In an ANN string the groups 90 to 99 come after the 70 units 20 to 89. For X 1 the units
    // start at code 82 and the groups at 82 + 70 = 152, which is fleet 2076.
    ftGpNum->SetStoredValue(2076, 0);
    SetAnn();
    EXPECT_EQ(Fleet(), "200/2001/89 20 70020; 2076/99 95 70195");
    // A Medium string while the model is Small: the message, and the string in the own model.
    EXPECT_EQ(TypeGroup("700196"), 0);
    EXPECT_EQ(TakeFieldMessage(),
              "ERROR! The ANN Numbering Model \tmay not be changed from here. To change the ANN "
              "Numbering Model, modify the \tinformation specified for the individual fleet.");
    // The refusal concerns the model alone. Address 96 is taken from the typed string, which is
    // written back with the five digits of the Small model.
    EXPECT_EQ(Fleet(), "200/2001/89 20 70020; 2076/99 96 70196");
}

TEST_F(TrunkedOwnFleet, ANewPrefixOrFleetRebuildsTheOwnStrings) {
    SetGroupFleet();
    ftNumPref->SetStoredValue(215, 0);
    EXPECT_EQ(CheckFtNumPref(SYS_CURRENT), 0);
    // The prefix rule rebuilds the string even on SYS_CURRENT, which the fleet rule further down
    // ignores. The group string was written without a prefix and stays so.
    EXPECT_EQ(Fleet(), "215/2001/89 20 215200120; 2003/99 95 200395");
    ftIndNum->SetStoredValue(2005, 0);
    EXPECT_EQ(CheckFtIndNum(SYS_NON_CURRENT), 0);
    EXPECT_EQ(Fleet(), "215/2005/89 20 215200520; 2003/99 95 200395");
    ftIndNum->SetStoredValue(2009, 0);
    EXPECT_EQ(CheckFtIndNum(SYS_CURRENT), 0) << "only when the edit ends";
    EXPECT_STREQ(interPrefixStringIndFt->GetValue(0), "215200520");
    // A fleet the scheme cannot write is refused.
    SetAnn();
    ftIndNum->SetStoredValue(6000, 0);
    EXPECT_EQ(CheckFtIndNum(EVT_SELECT), -1);
    EXPECT_EQ(TakeFieldMessage(), "ERROR! Could not build ANN Interfleet String.");
    // The prefix is the same as before, but its rule rebuilds the whole individual string and so
    // fails on the fleet that cannot be written.
    EXPECT_EQ(CheckFtNumPref(EVT_SELECT), -1);
}

TEST_F(TrunkedOwnFleet, ANewGroupFleetRebuildsTheGroupStringOrClearsIt) {
    SetGroupFleet();
    ftGpNum->SetStoredValue(2007, 0);
    EXPECT_EQ(CheckFtGpNum(EVT_SELECT), 0);
    EXPECT_EQ(Fleet(), "200/2001/89 20 200200120; 2007/99 95 200795");
    ftGpNum->SetStoredValue(0, 0);
    EXPECT_EQ(CheckFtGpNum(EVT_SELECT), 0);
    // Group fleet 0 clears the highest number and the string, while the own group address 95 stays
    // in its field.
    EXPECT_EQ(Fleet(), "200/2001/89 20 200200120; 0/0 95 0");
    // A first group fleet: the string is built once there is an own group address.
    ResetAllFields(fields.get());
    ftGpNum->SetStoredValue(2007, 0);
    EXPECT_EQ(CheckFtGpNum(EVT_SELECT), 0);
    // Without an own group address nothing can be built. That is a normal state on the way to a
    // full entry, so the rule returns 0 without a message.
    EXPECT_EQ(Fleet(), "200/2001/89 20 200200120; 2007/0 0 0");
    EXPECT_EQ(TakeFieldMessage(), "");
    ownGpAdr_number->SetValue("95", 0);
    EXPECT_EQ(CheckFtGpNum(EVT_SELECT), 0);
    EXPECT_STREQ(interPrefixStringGrpFt->GetValue(0), "200795") << "built for 99 units";
}

// The field is held as the address of its global pointer. The test reads the item through it and
// compares it with highIndNumInFt to choose the rule to run.
struct HighestCase {
    FI_INTEGER** field;
    std::int16_t scheme;
    std::int32_t highest;
    std::int16_t result;
};

TEST_F(TrunkedOwnFleet, HighestNumbersAreOfATwoOrThreeDigitClassOfTheScheme) {
    const char* individuals =
        "ERROR! The highest individual number in the fleet must be from 20 to 89 or from 200 to "
        "899.";
    const char* zveiIndividuals =
        "ERROR! The highest individual number in the fleet must be from 20 to 79 or from 200 to "
        "899.";
    const char* groups =
        "ERROR! The highest group number in the fleet must be from 90 to 99 or from 900 to 998.";
    // The values lie at and around the ends of the classes. 85 tells the schemes apart, being
    // allowed in MPT1343 and refused in ZVEI, and 90 and 199 fall between the two classes. For
    // groups, 999 passes in ZVEI while MPT1343 ends at 998.
    const struct {
        HighestCase c;
        const char* message;
    } cases[] = {
        {{&highIndNumInFt, SCHEME_MPT1343, 79, 0}, ""},
        {{&highIndNumInFt, SCHEME_ZVEI, 79, 0}, ""},
        {{&highIndNumInFt, SCHEME_MPT1343, 85, 0}, ""},
        {{&highIndNumInFt, SCHEME_ZVEI, 85, -1}, zveiIndividuals},
        {{&highIndNumInFt, SCHEME_MPT1343, 90, -1}, individuals},
        {{&highIndNumInFt, SCHEME_ANN, 199, -1}, individuals},
        {{&highIndNumInFt, SCHEME_NUMBER_PRESETS, 899, 0}, ""},
        {{&highIndNumInFt, SCHEME_MPT1343, 0, -1}, individuals},
        {{&highGpNumInFt, SCHEME_MPT1343, 95, 0}, ""},
        {{&highGpNumInFt, SCHEME_MPT1343, 89, -1}, groups},
        {{&highGpNumInFt, SCHEME_MPT1343, 999, -1}, groups},
        {{&highGpNumInFt, SCHEME_ZVEI, 999, 0}, ""},
        {{&highGpNumInFt, SCHEME_MPT1343, 0, -1}, groups},
    };
    for (const auto& [c, message] : cases) {
        SCOPED_TRACE(testing::Message()
                     << (*c.field)->identifier << " " << c.highest << " scheme " << c.scheme);
        diallingScheme->SetValue(c.scheme, 0);
        // A group fleet must be set for the group cases, since without one a highest number of 0
        // is correct, as the end of this test shows.
        ftGpNum->SetStoredValue(2003, 0);
        (*c.field)->SetStoredValue(c.highest, 0);
        const std::int16_t result = *c.field == highIndNumInFt ? CheckHighIndNumInFt(SYS_CURRENT)
                                                               : CheckHighGpNumInFt(SYS_CURRENT);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(TakeFieldMessage(), message);
    }
    // No group fleet, no highest number.
    ftGpNum->SetStoredValue(0, 0);
    highGpNumInFt->SetStoredValue(0, 0);
    EXPECT_EQ(CheckHighGpNumInFt(CMD_VALIDATE), 0);
}

// A value, the fleet and scheme it is stored under, and the bounds that must result. The fleet
// goes into ftIndNum for highIndNumInFt and into ftGpNum for the other fields.
struct BoundsCase {
    FI_INTEGER** field;
    std::int32_t value;
    int fleet;  // ftIndNum or ftGpNum
    std::int16_t scheme;
    std::int32_t lower;
    std::int32_t upper;
};

TEST_F(TrunkedOwnFleet, TheBoundsFollowTheValueAndKeepTheLastIdentWithin8100) {
    // The stored value picks the class: 60 gives 20 to 89, 250 gives 200 to 899 and 0 gives 0 to
    // 0. A high fleet lowers the upper end, because idents stop at 8100. Fleet 6000 has code 8000,
    // which leaves 100 idents above 200, so 300. Fleet 6040 has code 8080, so groups end at 900 +
    // 20 = 920. Fleet 6050 leaves just 20.
    const BoundsCase cases[] = {
        {&highIndNumInFt, 60, 2001, SCHEME_MPT1343, 20, 89},
        {&highIndNumInFt, 60, 2001, SCHEME_ZVEI, 20, 79},
        {&highIndNumInFt, 250, 2001, SCHEME_MPT1343, 200, 899},
        {&highIndNumInFt, 250, 2001, SCHEME_ZVEI, 200, 799},
        {&highIndNumInFt, 60, 6050, SCHEME_MPT1343, 20, 20},
        {&highIndNumInFt, 250, 6000, SCHEME_MPT1343, 200, 300},
        {&highIndNumInFt, 0, 2001, SCHEME_MPT1343, 0, 0},
        {&highGpNumInFt, 95, 2003, SCHEME_MPT1343, 90, 99},
        {&highGpNumInFt, 950, 2003, SCHEME_MPT1343, 900, 998},
        {&highGpNumInFt, 950, 2003, SCHEME_ZVEI, 900, 999},
        {&highGpNumInFt, 950, 6040, SCHEME_MPT1343, 900, 920},
        {&highGpNumInFt, 95, 0, SCHEME_MPT1343, 0, 0},
        {&ftGpNum, 2003, 2003, SCHEME_MPT1343, 2001, 6050},
        {&ftGpNum, 0, 0, SCHEME_MPT1343, 0, 0},
    };
    for (const BoundsCase& c : cases) {
        FI_INTEGER* field = *c.field;
        SCOPED_TRACE(testing::Message() << field->identifier << " " << c.value << " fleet "
                                        << c.fleet << " scheme " << c.scheme);
        diallingScheme->SetValue(c.scheme, 0);
        (field == highIndNumInFt ? ftIndNum : ftGpNum)->SetStoredValue(c.fleet, 0);
        // This must come before the bounds are read, because they depend on the value in the
        // field.
        field->SetStoredValue(c.value, 0);
        EXPECT_EQ(field->GetLowerBound(), c.lower);
        EXPECT_EQ(field->GetUpperBound(), c.upper);
    }
}

TEST_F(TrunkedOwnFleet, PrimeAddressesAreUnitsOfTheOwnFleetOrNone) {
    EXPECT_EQ(primeDespNum->GetLowerBound(), 0);
    // An address of 0 means none, and its bounds are then 0 to 0. Storing 30 below opens the range
    // of the fleet's units.
    EXPECT_EQ(primeDespNum->GetUpperBound(), 0);
    primeDespNum->SetStoredValue(30, 0);
    EXPECT_EQ(primeDespNum->GetLowerBound(), 20);
    EXPECT_EQ(primeDespNum->GetUpperBound(), 89);
    highIndNumInFt->SetStoredValue(250, 0);
    primeEmergAdrNumber->SetStoredValue(210, 0);
    EXPECT_EQ(primeEmergAdrNumber->GetLowerBound(), 200);
    // The upper end is the fleet's own highest number, 250, and not the 899 that ends the class.
    EXPECT_EQ(primeEmergAdrNumber->GetUpperBound(), 250);
    EXPECT_EQ(primeEmergAdrIdent->GetLowerBound(), 0);
    primeEmergAdrPrefix->SetStoredValue(3, 0);
    // With a prefix set, an ident of 0 is no longer within the bounds. Prefix 0 allowed it because
    // no address was given.
    EXPECT_EQ(primeEmergAdrIdent->GetLowerBound(), 1);
}

TEST_F(TrunkedOwnFleet, AnEmergencyNumberGreysAndClearsTheAddressBesideIt) {
    KIT_WINDOW window(0, 0, 60, 3);
    // The two fields need a view in a window, since the greying tested here is a flag on the view
    // and not on the field.
    AddIntegerRow(&window, primeEmergAdrPrefix, 0, 0, 0, 4, 0, &window, 0, 0, 0, nullptr, 0, 0,
                  nullptr, 1);
    AddIntegerRow(&window, primeEmergAdrIdent, 0, 0, 1, 4, 0, &window, 0, 0, 0, nullptr, 0, 0,
                  nullptr, 1);
    auto greyed = [](FI_INTEGER* field) {
        return (field->GetView(0)->objectFlags & OF_NON_SELECTABLE) != 0;
    };
    // The prefix and ident start with values, so that the zeros expected after the rule show it
    // has cleared them.
    primeEmergAdrPrefix->SetStoredValue(3, 0);
    primeEmergAdrIdent->SetStoredValue(40, 0);
    primeEmergAdrNumber->SetStoredValue(30, 0);
    EXPECT_EQ(CheckPrimeEmergAdrNumber(SYS_NON_CURRENT), 0);
    EXPECT_EQ(primeEmergAdrPrefix->GetStoredValue(0), 0);
    EXPECT_EQ(primeEmergAdrIdent->GetStoredValue(0), 0);
    EXPECT_TRUE(greyed(primeEmergAdrPrefix));
    EXPECT_TRUE(greyed(primeEmergAdrIdent));
    // Taking the number away opens the two fields again, so an address can be entered by prefix
    // and ident.
    primeEmergAdrNumber->SetStoredValue(0, 0);
    EXPECT_EQ(CheckPrimeEmergAdrNumber(EVT_SELECT), 0);
    EXPECT_FALSE(greyed(primeEmergAdrPrefix));
    EXPECT_FALSE(greyed(primeEmergAdrIdent));
}

TEST_F(TrunkedOwnFleet, TheAnnSchemeOpensItsFieldsAndClosesTheLookupTable) {
    currentRadioModel = MODEL_K6560;
    enteredAccessEntry = 0;  // service access 1: the K6560 has the lookup table
    SetGroupFleet();
    // Fleet 2076 is the group fleet that X 1 stands for, so the ANN string 70195 can carry the
    // group address 95.
    ftGpNum->SetStoredValue(2076, 0);
    SetAnn();
    EXPECT_EQ(Fleet(), "200/2001/89 20 70020; 2076/99 95 70195");
    EXPECT_FALSE(annNumModel->HasFlags(FI_GREYED));
    // The switch works both ways: the ANN fields open while the highest group number closes. The
    // columns of the structure are tested as well as the array, because each item has its own grey
    // flag.
    EXPECT_TRUE(highGpNumInFt->HasFlags(FI_GREYED));
    EXPECT_FALSE(annFleetStructure->HasFlags(FI_GREYED));
    EXPECT_FALSE(annFleetStructure_mep->HasFlags(FI_GREYED));
    const std::vector<std::string> open = OpenPages();
    EXPECT_EQ(std::count(open.begin(), open.end(), LOOKUP), 0);

    diallingScheme->SetValue(SCHEME_MPT1343, 0);
    EXPECT_EQ(OnDiallingSchemeChanged(SYS_NON_CURRENT), 0);
    // Leaving ANN rebuilds both strings from the unchanged fields, so nothing of the own fleet is
    // lost by going there and back.
    EXPECT_EQ(Fleet(), "200/2001/89 20 200200120; 2076/99 95 207695");
    EXPECT_TRUE(annNumModel->HasFlags(FI_GREYED));
    EXPECT_FALSE(highGpNumInFt->HasFlags(FI_GREYED));
    EXPECT_TRUE(annFleetStructure_prefixStart->HasFlags(FI_GREYED));
    const std::vector<std::string> again = OpenPages();
    // A count of 1 tells that the page is open again and is listed once, not twice.
    EXPECT_EQ(std::count(again.begin(), again.end(), LOOKUP), 1);
    EXPECT_EQ(TakeFieldMessage(), "");
}

TEST_F(TrunkedOwnFleet, LeavingAnnOpensTheLookupTableOnlyWhereTheModelHasIt) {
    for (std::int16_t model : {MODEL_NONE, MODEL_K6590, MODEL_K6595}) {
        currentRadioModel = model;
        enteredAccessEntry = 2;
        // The page is opened by hand first. Otherwise its absence afterwards would not show that
        // the rule had closed it.
        EnablePage(nullptr, 1, LOOKUP);
        diallingScheme->SetValue(SCHEME_ZVEI, 0);
        EXPECT_EQ(OnDiallingSchemeChanged(EVT_SELECT), 0);
        const std::vector<std::string> open = OpenPages();
        EXPECT_EQ(std::count(open.begin(), open.end(), LOOKUP), 0) << "model " << model;
    }
}

TEST_F(TrunkedOwnFleet, TheAnnModelRebuildsTheStringsOnlyInTheAnnScheme) {
    annNumModel->SetValue(1, 0);
    // The rule returns 0 and leaves the string alone, because the model has no part in an MPT1343
    // string.
    EXPECT_EQ(OnAnnNumModelChanged(CMD_VALIDATE), 0);
    EXPECT_STREQ(interPrefixStringIndFt->GetValue(0), "200200120") << "a validation in MPT1343";
    SetAnn();
    // The model stored earlier takes effect with the scheme: 7, 0, 0, 0 and unit 20 make the six
    // digits of model 1.
    EXPECT_STREQ(interPrefixStringIndFt->GetValue(0), "700020") << "Y, P1, M, X and the unit";
    annNumModel->SetValue(3, 0);
    EXPECT_EQ(OnAnnNumModelChanged(SYS_CURRENT), 0);
    // Model 3 writes two digits more than model 1 for the same fleet, eight in all, with the unit
    // 20 still at the end.
    EXPECT_STREQ(interPrefixStringIndFt->GetValue(0), "70000020");
}

}  // namespace

// The rules of the Unit - Identity page: own numbers typed as units or whole interfleet
// numbers, the group addresses' two forms and their cells, the range bounds. Each rule is run as
// its field's edit would run it: the text stored (and made canonical), then the rule.
#include "tools/trunked/trunked_unit_identity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_enum_view.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_integer_view.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "framework/fields/fi_string_view.h"
#include "platform/kit/kit_codes.h"
#include "tests/tools/trunked/trunked_fleet_rules_fixture.h"
#include "tools/trunked/trunked_fleet_numbering.h"
#include "tools/trunked/trunked_identity.h"

namespace {

// The tabs belong to the text: the queued message is compared character by character.
constexpr const char* FLEET_CHANGED =
    "The specified fleet is different to that specified \tin the Own Fleet Identity Form. The "
    "information in the Own Fleet Identity Form \tis being updated.";
constexpr const char* GROUP_FLEET_CHANGED =
    "The specified group fleet is different to that specified in the Own Fleet Identity page. "
    "The information in the Own Fleet Identity is being updated.";

// The Type helpers store a text and run its rule, which gives 0 when it accepts and -1 when it
// refuses. Individual and Group then put the fields a rule may touch into one string, so that an
// unwanted change to a neighbouring field fails the case as well.
class TrunkedUnitIdentity : public TrunkedFleetRulesTest {
  protected:
    // Reads "prefix/fleet/highest unit, own number, interfleet string, range low-high"; the
    // defaults give "200/2001/89 20 200200120 range 20-89".
    std::string Individual() {
        return std::to_string(ftNumPref->GetStoredValue(0)) + "/" +
               std::to_string(ftIndNum->GetStoredValue(0)) + "/" +
               std::to_string(highIndNumInFt->GetStoredValue(0)) + " " + ownIndNum->GetValue(0) +
               " " + interPrefixStringIndFt->GetValue(0) + " range " +
               std::to_string(numRngForIndCallsLowVal->GetStoredValue(0)) + "-" +
               std::to_string(numRngForIndCallsHighVal->GetStoredValue(0));
    }
    // Reads "group fleet/highest unit, number, prefix/ident, interfleet string". The string is
    // taken from cell 0 whatever the row, so a case on another row also shows that the own group
    // address is left alone.
    std::string Group(int row) {
        return std::to_string(ftGpNum->GetStoredValue(0)) + "/" +
               std::to_string(highGpNumInFt->GetStoredValue(0)) + " " +
               ownGpAdr_number->GetValue(row) + " " +
               std::to_string(ownGpAdr_prefix->GetStoredValue(row)) + "/" +
               std::to_string(ownGpAdr_ident->GetStoredValue(row)) + " " +
               interPrefixStringGrpFt->GetValue(0);
    }
    // After a reset there is no group fleet, so tests that need one call this after
    // ResetAllFields, not before.
    void SetGroupFleet() {
        ftGpNum->SetStoredValue(2003, 0);
        highGpNumInFt->SetStoredValue(99, 0);
    }
    // The default reason is the end of the edit, the one at which the rule takes the number in.
    std::int16_t TypeIndividual(const char* text, std::int16_t reason = SYS_NON_CURRENT) {
        ownIndNum->SetValue(text, 0);
        return CheckOwnIndNum(reason);
    }
    // The rule is given only a reason and finds its row through the array's current row, so AtRow
    // has to come before the call.
    std::int16_t TypeGroup(int row, const char* text) {
        AtRow(ownGpAdr, row);
        ownGpAdr_number->SetValue(text, row);
        return CheckOwnGpAdrNumber(EVT_SELECT);
    }
};

// `state` is what Individual or Group must read afterwards, and `message` is the field message
// queued, "" for none.
struct TypedCase {
    const char* typed;
    std::int16_t result;
    const char* state;
    const char* message;
};

// The size of the unit picks the fleet's size: 45 keeps units 20-89, while 250 moves the highest
// unit to 899 and the range to 200-899. In a whole number the unit may have two digits or three,
// so 200200145 and 2012005045 both end in unit 45. A new prefix alone, as in 2152001045, is taken
// without a message.
TEST_F(TrunkedUnitIdentity, TheOwnNumberIsAUnitOrAWholeNumberThatMovesTheFleet) {
    const TypedCase cases[] = {
        {"45", 0, "200/2001/89 45 200200145 range 20-89", ""},
        {"250", 0, "200/2001/899 250 2002001250 range 200-899", FLEET_CHANGED},
        {"200200145", 0, "200/2001/89 45 200200145 range 20-89", ""},
        {"2012005045", 0, "201/2005/89 45 201200545 range 20-89", FLEET_CHANGED},
        {"2152001045", 0, "215/2001/89 45 215200145 range 20-89", ""},
        {"2002001300", 0, "200/2001/899 300 2002001300 range 200-899", FLEET_CHANGED},
        {"19", -1, "200/2001/89 19 200200120 range 20-89",
         "ERROR! Could not get Unit Info From String"},
        {"900", -1, "200/2001/89 900 200200120 range 20-89",
         "ERROR! Could not get Unit Info From String"},
        {"2002001", -1, "200/2001/89 2002001 200200120 range 20-89", "ERROR! Invalid Unit Number"},
        {"3282001045", -1, "200/2001/89 3282001045 200200120 range 20-89", "ERROR! Invalid Prefix"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from prefix 200, fleet 2001 and units to 89; otherwise a fleet moved by
        // one case would carry over into the next.
        ResetAllFields(fields.get());
        EXPECT_EQ(TypeIndividual(c.typed), c.result);
        // A refused number comes back as the edit had it; the rule changes nothing else.
        EXPECT_EQ(Individual(), c.state);
        // Taking the message also clears the pending mark and empties the queue for the next case.
        // For an accepted number, "" shows that nothing was queued.
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
    // Only when the edit ends.
    ResetAllFields(fields.get());
    EXPECT_EQ(TypeIndividual("250", SYS_CURRENT), 0);
    // The typed text is stored, but the fleet, the string and the range still belong to unit 20.
    EXPECT_EQ(Individual(), "200/2001/89 250 200200120 range 20-89");
}

TEST_F(TrunkedUnitIdentity, ANumberWhoseStringCannotBeBuiltChangesNothing) {
    ftNumPref->SetStoredValue(199, 0);  // as only stored data can hold
    EXPECT_EQ(TypeIndividual("250"), -1);
    EXPECT_EQ(TakeFieldMessage(), "ERROR! Could not build MPT Interfleet String.");
    // Unit 250 would have moved the highest unit to 899. It is still 89, so the rule must not
    // store the new fleet before it has built the string.
    EXPECT_EQ(Individual(), "199/2001/89 250 200200120 range 20-89");
}

// Row 0 is the own group address. A two-digit unit lies in 90-99 and a three-digit one in 900-998,
// so 950 moves the highest unit from 99 to 998. A whole number may change the group fleet but not
// the prefix: 2002003095 names the own prefix 200 and becomes 95, while 2012005095 is refused.
TEST_F(TrunkedUnitIdentity, TheOwnGroupAddressIsANumberThatMayMoveTheGroupFleet) {
    const TypedCase cases[] = {
        {"95", 0, "2003/99 95 0/0 200395", ""},
        {"950", 0, "2003/998 950 0/0 2003950", GROUP_FLEET_CHANGED},
        {"2005095", 0, "2005/99 95 0/0 200595", GROUP_FLEET_CHANGED},
        {"2002003095", 0, "2003/99 95 0/0 200395", ""},
        {"2012005095", -1, "2003/99 2012005095 0/0 0",
         "ERROR! You have specified an incorrect prefix. If you want to change the fleet prefix "
         "number, do so from the Own Individual Number field (above) by entering a valid "
         "interprefix call string or from the Own Fleet Identity page. If you want to assign "
         "membership to an interprefix group fleet then use the prefix/identity  column."},
        {"85", -1, "2003/99 85 0/0 0", "ERROR! Could not get Unit Info From String"},
        {"2003085", -1, "2003/99 2003085 0/0 0", "ERROR! Invalid Unit Number"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ResetAllFields(fields.get());
        // The reset has cleared the group fleet, so it is set again for each case.
        SetGroupFleet();
        EXPECT_EQ(TypeGroup(0, c.typed), c.result);
        // The group string leaves the prefix out: fleet 2003 and unit 95 give 200395. After a
        // refusal it stays "0".
        EXPECT_EQ(Group(0), c.state);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
    // The group ranges follow the group fleet.
    ResetAllFields(fields.get());
    SetGroupFleet();
    TypeGroup(0, "950");
    // The highest group unit is 998, not 999, and the range ends there too.
    EXPECT_EQ(numRngForGpCallsLowVal->GetStoredValue(0), 900);
    EXPECT_EQ(numRngForGpCallsHighVal->GetStoredValue(0), 998);
}

TEST_F(TrunkedUnitIdentity, TheOwnGroupAddressIsNoPrefixAndIdent) {
    SetGroupFleet();
    ownGpAdr_prefix->SetStoredValue(3, 0);
    // Typing 0 in row 0 is refused while the row still has a prefix, since the own group address
    // has to be a number from which the string can be built.
    EXPECT_EQ(TypeGroup(0, "0"), -1);
    EXPECT_EQ(TakeFieldMessage(), "ERROR! Could not build MPT Interfleet String.");
    EXPECT_STREQ(interPrefixStringGrpFt->GetValue(0), "0");
    // None at all is fine.
    ownGpAdr_prefix->SetStoredValue(0, 0);
    EXPECT_EQ(TypeGroup(0, "0"), 0);
    EXPECT_EQ(TakeFieldMessage(), "");
    // Without a group fleet no unit is a group unit.
    ftGpNum->SetStoredValue(0, 0);
    highGpNumInFt->SetStoredValue(0, 0);
    // The 95 that was accepted with fleet 2003 is now refused, as there is no group fleet for it
    // to lie in.
    EXPECT_EQ(TypeGroup(0, "95"), -1);
    EXPECT_EQ(TakeFieldMessage(), "ERROR! Could not get Unit Info From String");
}

TEST_F(TrunkedUnitIdentity, AnAnnGroupAddressOfAnotherModelIsRefused) {
    SetGroupFleet();
    diallingScheme->SetValue(SCHEME_ANN, 0);
    // This puts an ANN individual number of five digits in place. The 70195 below has the same
    // length and is accepted; 700195 has one digit more and is refused.
    interPrefixStringIndFt->SetValue("70020", 0);
    EXPECT_EQ(TypeGroup(0, "700195"), -1);
    EXPECT_EQ(TakeFieldMessage(),
              "ERROR! You have used a different ANN number model to that specified on the Own "
              "Fleet identity page. Check the string you have entered or select a different "
              "number model by either entering a correct ANN interprefix string in the Own "
              "Individual Identity (above) or by selecting a different number model on the Own "
              "Fleet Identity Form.");
    // X 1 is fleet code 152 = fleet 2076.
    EXPECT_EQ(TypeGroup(0, "70195"), 0);
    // Fleet 2076 has code 2 * (2076 - 2000) = 152. The group fleet moves there from 2003, and the
    // string is the number as typed.
    EXPECT_EQ(Group(0), "2076/99 95 0/0 70195");
}

// Rows after the first never move the group fleet. A number of the own prefix and fleet is cut
// down to its unit, and one of another fleet becomes prefix and ident with the number set to 0.
// The prefix is stored as a code counted from 200, so 2005095 gives 0/15 and 2022005095 gives
// 2/15.
TEST_F(TrunkedUnitIdentity, OtherGroupAddressesAreNumbersOfTheOwnGroupFleetOrPrefixAndIdent) {
    const TypedCase cases[] = {
        {"95", 0, "2003/99 95 0/0 0", ""},
        {"2003095", 0, "2003/99 95 0/0 0", ""},
        // Fleet code 10 + 95 - 90.
        {"2005095", 0, "2003/99 0 0/15 0", ""},
        {"2022005095", 0, "2003/99 0 2/15 0", ""},
        {"85", -1, "2003/99 85 0/0 0", "ERROR! Invalid Unit Number"},
        {"3282005095", -1, "2003/99 3282005095 0/0 0", "ERROR! Prefix is Invalid."},
        {"6095095", -1, "2003/99 6095095 0/0 0", "ERROR! Invalid Fleet Number"},
        {"2005085", -1, "2003/99 2005085 0/0 0", "ERROR! Unit Number is Invalid."},
        // 8100 + 98 - 90 is beyond the last ident.
        {"6050098", -1, "2003/99 6050098 0/0 0", "ERROR! Fleet Unit Number is Invalid."},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ResetAllFields(fields.get());
        SetGroupFleet();
        // Row 3 stands for the rows that are not the own group address; the same text in row 0
        // would take the other path, where 2005095 moves the fleet.
        EXPECT_EQ(TypeGroup(3, c.typed), c.result);
        // After a refusal the typed text stays in the number, and prefix and ident remain 0/0.
        EXPECT_EQ(Group(3), c.state);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
    // An ANN unit of a three-digit block is no unit of a two-digit group fleet.
    ResetAllFields(fields.get());
    SetGroupFleet();
    diallingScheme->SetValue(SCHEME_ANN, 0);
    annFleetStructure_fpp->SetStoredValue(5, 0);
    // Unit 950 has three digits, while the group fleet 2003 ends at 99.
    EXPECT_EQ(TypeGroup(3, "70950"), -1);
    EXPECT_EQ(TakeFieldMessage(), "ERROR! Fleet Unit Number is Invalid.");
}

// Each row as four marks, number, prefix, ident and user programmable: "G" greyed, "-" not.
class TrunkedGroupAddressCells : public TrunkedUnitIdentity {
  protected:
    // The base SetUp comes first, because the views are made on fields that must exist by then.
    // All eight rows get their four cells, whatever the address count, so that rows beyond the
    // count can be seen greyed.
    void SetUp() override {
        TrunkedUnitIdentity::SetUp();
        window = std::make_unique<KIT_WINDOW>(0, 0, 78, 10);
        KIT_WINDOW* page = window.get();
        for (int row = 0; row < 8; ++row) {
            AddStringRow(page, ownGpAdr_number, 0, 0, row, 10, 0, page, row, 0, 0, nullptr, 0, 0,
                         nullptr, 1);
            AddIntegerRow(page, ownGpAdr_prefix, 0, 12, row, 4, 0, page, row, 0, 0, nullptr, 0, 0,
                          nullptr, 1);
            AddIntegerRow(page, ownGpAdr_ident, 0, 18, row, 5, 0, page, row, 0, 0, nullptr, 0, 0,
                          nullptr, 1);
            AddButtRow(page, ownGpAdr_userProgrammable, 0, 25, row, 0, page, row, 0, 0, nullptr, 0,
                       0, nullptr, 1);
        }
    }
    // The views go before the items they show.
    void TearDown() override {
        window.reset();
        TrunkedUnitIdentity::TearDown();
    }
    // The view is used without a null check, so a cell may be asked for only when SetUp has given
    // it a view.
    static char Mark(FI_ITEM* item, int row) {
        return (item->GetView(row)->objectFlags & OF_NON_SELECTABLE) != 0 ? 'G' : '-';
    }
    // Eight groups of four marks with a space between them: row n starts at position 5 * n, so row
    // 3 is at 15 and row 4 at 20.
    std::string Cells() {
        std::string rows;
        for (int row = 0; row < 8; ++row) {
            if (row > 0) rows += " ";
            // The casts give the list one element type; the fields are of different classes, and a
            // braced list in a range-for cannot deduce a common base.
            for (FI_ITEM* item :
                 {static_cast<FI_ITEM*>(ownGpAdr_number), static_cast<FI_ITEM*>(ownGpAdr_prefix),
                  static_cast<FI_ITEM*>(ownGpAdr_ident),
                  static_cast<FI_ITEM*>(ownGpAdr_userProgrammable)})
                rows += Mark(item, row);
        }
        return rows;
    }

    std::unique_ptr<KIT_WINDOW> window;
};

TEST_F(TrunkedGroupAddressCells, TheCellsFollowTheGroupFleetTheCountAndEachRowsForm) {
    UpdateOwnGroupAddressCells();
    // Without a group fleet a number has no meaning, so only prefix and ident can be entered.
    EXPECT_EQ(Cells(), "G--G G--G G--G G--G G--G G--G G--G G--G") << "no group fleet";
    SetGroupFleet();
    ownGpAdr_number->SetValue("95", 0);
    ownGpAdr_prefix->SetStoredValue(2, 1);
    ownGpAdr_ident->SetStoredValue(15, 2);
    maxNumberGrpAddress->SetStoredValue(4, 0);
    EXPECT_EQ(CheckMaxNumberGrpAddress(EVT_SELECT), 0);
    // Row 0 holds a number, so its prefix and ident are greyed. Row 1 has only a prefix and row 2
    // only an ident: either one is enough to grey the number. Row 3 is empty and open to both
    // forms, and rows 4 to 7 lie beyond the count of 4.
    EXPECT_EQ(Cells(), "-GG- G--- G--- ---- GGGG GGGG GGGG GGGG");
    // The own number's edit greys them too, for every reason.
    maxNumberGrpAddress->SetStoredValue(8, 0);
    // SYS_CURRENT is not the end of an edit, so the number itself is not taken in, yet the cells
    // are brought up to date.
    CheckOwnIndNum(SYS_CURRENT);
    EXPECT_EQ(Cells(), "-GG- G--- G--- ---- ---- ---- ---- ----");
    // A K6590 of version 3 and above has no user-programmable addresses.
    ownGpAdr_userProgrammable->SetValue(1, 5);
    currentRadioModel = MODEL_K6590;
    CheckMaxNumberGrpAddress(CMD_VALIDATE);
    EXPECT_EQ(Cells(), "-GGG G--G G--G ---G ---G ---G ---G ---G");
    EXPECT_STREQ(ownGpAdr_userProgrammable->GetEnumString(5), "No");
    databaseVersion = 2;
    CheckMaxNumberGrpAddress(CMD_VALIDATE);
    // Below version 3 the column opens again on the same model. The count is still 8 here, so all
    // eight rows stay open.
    EXPECT_EQ(Cells(), "-GG- G--- G--- ---- ---- ---- ---- ----");
}

TEST_F(TrunkedGroupAddressCells, EnteringAnAddressShowsItsForm) {
    SetGroupFleet();
    // Brings the cells in line with the new group fleet before a row is typed.
    UpdateOwnGroupAddressCells();
    EXPECT_EQ(TypeGroup(3, "2005095"), 0);
    // Fleet code 10 gives 10 + 95 - 90 = 15, so the row holds 0/15. The prefix is 0, and the ident
    // alone marks the row as an address.
    EXPECT_EQ(Cells().substr(15, 4), "G---") << "prefix and ident";
    EXPECT_EQ(TypeGroup(4, "95"), 0);
    EXPECT_EQ(Cells().substr(20, 4), "-GG-") << "a number";
    // Clearing the number and the address opens all three.
    ownGpAdr_prefix->SetStoredValue(0, 3);
    ownGpAdr_ident->SetStoredValue(0, 3);
    EXPECT_EQ(TypeGroup(3, "0"), 0);
    // With the number at 0 and the address at 0/0 the row has no form yet, so neither side is
    // greyed.
    EXPECT_EQ(Cells().substr(15, 4), "----");
}

TEST_F(TrunkedUnitIdentity, AnAddressWithAPrefixNeedsAnIdent) {
    ownGpAdr_prefix->SetStoredValue(4, 2);
    // MinOwnGpAdrIdent takes no row and reads the current one. Row 2 has prefix 4 and needs an
    // ident of at least 1; row 1 has no prefix and may keep 0.
    AtRow(ownGpAdr, 2);
    EXPECT_EQ(MinOwnGpAdrIdent(), 1);
    AtRow(ownGpAdr, 1);
    EXPECT_EQ(MinOwnGpAdrIdent(), 0);
}

// `field` is the address of the field variable, so the table can name the limit under test and the
// loop can compare it with the group limits.
struct RangeCase {
    FI_INTEGER** field;
    std::int32_t low;  // the range's low limit stored
    std::int32_t lower;
    std::int32_t upper;
};

// The low limit runs from the fleet's first unit to its highest, and the high limit from the
// stored low limit to the same end: with a low of 210 they are 200-250 and 210-250. A low of 0
// means no range and pins both limits to 0.
TEST_F(TrunkedUnitIdentity, RangeLimitsLieInTheOwnFleetsOrAreNone) {
    // A highest unit of 250 makes this a fleet of three-digit units, so the first unit is 200, and
    // it shows that the upper bound is the fleet's own end, not 899.
    highIndNumInFt->SetStoredValue(250, 0);
    SetGroupFleet();
    const RangeCase cases[] = {
        {&numRngForIndCallsLowVal, 210, 200, 250},  {&numRngForIndCallsLowVal, 0, 0, 0},
        {&numRngForIndCallsHighVal, 210, 210, 250}, {&numRngForIndCallsHighVal, 0, 0, 0},
        {&numRngForGpCallsLowVal, 92, 90, 99},      {&numRngForGpCallsLowVal, 0, 0, 0},
        {&numRngForGpCallsHighVal, 92, 92, 99},     {&numRngForGpCallsHighVal, 0, 0, 0},
    };
    for (const RangeCase& c : cases) {
        FI_INTEGER* field = *c.field;
        SCOPED_TRACE(testing::Message() << field->identifier << " low " << c.low);
        // Both limits of a range depend on its low limit, so the case's value goes into the low
        // field of the same range even when the high field is tested.
        const bool group = field == numRngForGpCallsLowVal || field == numRngForGpCallsHighVal;
        (group ? numRngForGpCallsLowVal : numRngForIndCallsLowVal)->SetStoredValue(c.low, 0);
        EXPECT_EQ(field->GetLowerBound(), c.lower);
        EXPECT_EQ(field->GetUpperBound(), c.upper);
    }
    // No group fleet, no group range.
    ftGpNum->SetStoredValue(0, 0);
    numRngForGpCallsLowVal->SetStoredValue(92, 0);
    // The highest group unit is still stored as 99 and the low limit as 92, but without a group
    // fleet neither counts and the bounds are 0.
    EXPECT_EQ(numRngForGpCallsLowVal->GetUpperBound(), 0);
    EXPECT_EQ(numRngForGpCallsHighVal->GetLowerBound(), 0);
}

}  // namespace

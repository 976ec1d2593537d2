// The fleet numbering on its own: own fleets given as values, strings parsed and built under
// both schemes, every status with its message. The ANN strings are worked out by hand from the
// layout (Y, the model's prefix digits, M, X and two unit digits).
#include "tools/trunked/trunked_fleet_numbering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the numbering functions from the bottom up: class limits and digit counts first, then
// building and parsing of whole strings, then units and group addresses measured against an own
// fleet. The functions get their context as arguments, an OWN_FLEET or a list of ANN_BLOCK, so no
// radio fields are set up. The two fleet helpers supply that context, and Address turns a parsed
// result into one line for the case tables. Functions that parse or build return 1 or 0; a parse
// leaves its reason in the status, and a refused build leaves its output text as it was.
OWN_FLEET MptFleet() {
    return OWN_FLEET{};  // prefix 200, fleet 2001 with 89 units, no group fleet, MPT1343
}

// Members not set here keep their defaults, so the own fleet is still 2001 with 89 units. A test
// that needs the own string or another size sets it afterwards.
OWN_FLEET AnnFleet(std::int32_t prefix, std::vector<ANN_BLOCK> blocks) {
    OWN_FLEET own;
    own.scheme = SCHEME_ANN;
    own.prefix = prefix;
    own.blocks = std::move(blocks);
    return own;
}

// One line holds the whole address, so a single comparison covers six members and a failure prints
// them together. The message is not part of it and is compared on its own.
std::string Address(const FLEET_ADDRESS& a) {
    return std::to_string(a.prefix) + "/" + std::to_string(a.fleet) + "/" + std::to_string(a.unit) +
           " of " + std::to_string(a.highest) + " model " + std::to_string(a.model) + " status " +
           std::to_string(a.status);
}

// The class tables must keep their limits in order in both rows and the three columns. The digit
// count of a unit picks its class elsewhere, so a two-digit class has to end below 100 and a
// three-digit class has to start at 100 or above.
TEST(FleetNumbering, EachColumnHasTwoAndThreeDigitClassesAndAnnSmallFleetsBesides) {
    for (int row : {ROW_INDIVIDUAL, ROW_GROUP}) {
        for (int column : {COLUMN_MPT, COLUMN_ANN, COLUMN_ZVEI}) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
            // Small fleets exist in the ANN column alone, so the other two columns start at the
            // two-digit class. The loop relies on the class constants following each other from
            // small to three digits.
            const int first = column == COLUMN_ANN ? CLASS_SMALL : CLASS_TWO_DIGIT;
            for (int c = first; c <= CLASS_THREE_DIGIT; ++c)
                EXPECT_LT(LowestUnit(row, c, column), HighestUnit(row, c, column));
            EXPECT_LT(HighestUnit(row, CLASS_TWO_DIGIT, column), 100);
            EXPECT_GE(LowestUnit(row, CLASS_THREE_DIGIT, column), 100);
        }
        // An ANN fleet's class is found by its highest number alone.
        EXPECT_LT(HighestUnit(row, CLASS_SMALL, COLUMN_ANN),
                  HighestUnit(row, CLASS_TWO_DIGIT, COLUMN_ANN));
        // Both classes start at the same unit, which is why the lowest number cannot tell them
        // apart.
        EXPECT_EQ(LowestUnit(row, CLASS_SMALL, COLUMN_ANN),
                  LowestUnit(row, CLASS_TWO_DIGIT, COLUMN_ANN));
    }
}

// Both ends of each range are tested with their outer neighbours: prefixes run from 200 to 327 and
// fleets from 2000 to 6050, ends included.
TEST(FleetNumbering, PrefixesFleetsAndDigitCounts) {
    EXPECT_EQ(IsValidPrefix(199), 0);
    EXPECT_EQ(IsValidPrefix(200), 1);
    EXPECT_EQ(IsValidPrefix(327), 1);
    EXPECT_EQ(IsValidPrefix(328), 0);
    EXPECT_EQ(IsValidFleetNumber(1999), 0);
    EXPECT_EQ(IsValidFleetNumber(2000), 1);
    EXPECT_EQ(IsValidFleetNumber(6050), 1);
    EXPECT_EQ(IsValidFleetNumber(6051), 0);
    EXPECT_EQ(UnitDigitCount(99), 2);
    EXPECT_EQ(UnitDigitCount(100), 3);
    EXPECT_EQ(UnitDigitCount(0), 2);
    // Zero and negative numbers count as two digits. A part that is not a number has the value -1,
    // so it still lands in the two-digit class: the string 20A further down fails with a highest
    // number of 89.
    EXPECT_EQ(UnitDigitCount(-5), 2);
    EXPECT_EQ(FleetCode(2001), 2);
    // A fleet code is twice the distance from 2000: (6050 - 2000) x 2 = 8100.
    EXPECT_EQ(FleetCode(6050), 8100);
    EXPECT_EQ(FleetCode(0), 0) << "no group fleet";
    // The argument is the fleet's highest number, not a unit. The base is what a unit loses before
    // it is added to the fleet code: unit 230 of fleet 2345 gives 690 + 230 - 200 = 720.
    EXPECT_EQ(UnitBase(ROW_INDIVIDUAL, 89), 20);
    EXPECT_EQ(UnitBase(ROW_INDIVIDUAL, 899), 200);
    EXPECT_EQ(UnitBase(ROW_GROUP, 99), 90);
    EXPECT_EQ(UnitBase(ROW_GROUP, 998), 900);
}

struct InFleetCase {
    std::int32_t unit;
    // Gives the class through its digit count and also caps the unit: 61 is refused in a fleet of
    // 60, although the two-digit class runs to 89.
    std::int32_t highest;
    int row;
    std::int16_t scheme;
    int result;
};

TEST(FleetNumbering, AUnitIsInAFleetOfTheClassItsHighestNumberGives) {
    // Outside ANN a highest number may lie anywhere within its class. Under ANN it must be exactly
    // the top of a class, 41, 89 or 899 for individuals and 93, 99 or 998 for groups, so 30 is
    // refused in a fleet of 60. The last case takes a group top, 93, in the individual row and is
    // refused as well.
    const InFleetCase cases[] = {
        {20, 89, ROW_INDIVIDUAL, SCHEME_MPT1343, 1},
        {19, 89, ROW_INDIVIDUAL, SCHEME_MPT1343, 0},
        {61, 60, ROW_INDIVIDUAL, SCHEME_MPT1343, 0},
        {95, 150, ROW_INDIVIDUAL, SCHEME_MPT1343, 0},  // class 2 starts at 200
        {200, 150, ROW_INDIVIDUAL, SCHEME_ZVEI, 0},
        {150, 150, ROW_INDIVIDUAL, SCHEME_ZVEI, 0},
        {899, 899, ROW_INDIVIDUAL, SCHEME_NUMBER_PRESETS, 1},
        {900, 900, ROW_INDIVIDUAL, SCHEME_MPT1343, 0},  // no class
        {90, 99, ROW_GROUP, SCHEME_MPT1343, 1},
        {89, 99, ROW_GROUP, SCHEME_MPT1343, 0},
        {998, 998, ROW_GROUP, SCHEME_MPT1343, 1},
        // ANN: only the highest numbers of its classes.
        {30, 41, ROW_INDIVIDUAL, SCHEME_ANN, 1},
        {30, 89, ROW_INDIVIDUAL, SCHEME_ANN, 1},
        {300, 899, ROW_INDIVIDUAL, SCHEME_ANN, 1},
        {30, 60, ROW_INDIVIDUAL, SCHEME_ANN, 0},
        {92, 93, ROW_GROUP, SCHEME_ANN, 1},
        {95, 99, ROW_GROUP, SCHEME_ANN, 1},
        {950, 998, ROW_GROUP, SCHEME_ANN, 1},
        {95, 98, ROW_GROUP, SCHEME_ANN, 0},
        {30, 93, ROW_INDIVIDUAL, SCHEME_ANN, 0},
    };
    for (const InFleetCase& c : cases)
        EXPECT_EQ(IsUnitNumberInFleet(c.unit, c.highest, c.row, c.scheme), c.result)
            << c.unit << " of " << c.highest << " row " << c.row << " scheme " << c.scheme;
}

TEST(FleetNumbering, TheFirstAnnBlockHoldingThePrefixGivesItsFppAndMep) {
    // The blocks hold prefix codes, 0 to 127, not prefixes. They overlap from 15 to 20 on purpose,
    // so that the order of the list decides there.
    const ANN_BLOCK blocks[] = {{10, 20, 3, 4}, {15, 30, 5, 6}};
    EXPECT_EQ(AnnBlockFpp(blocks, 15), 3);
    EXPECT_EQ(AnnBlockMep(blocks, 15), 4);
    EXPECT_EQ(AnnBlockFpp(blocks, 25), 5);
    EXPECT_EQ(AnnBlockMep(blocks, 30), 6);
    // No block found gives -1, which stays distinct from 0, a valid FPP and MEP. Both ends of a
    // block belong to it: 30 is found, 31 is not.
    EXPECT_EQ(AnnBlockFpp(blocks, 9), -1);
    EXPECT_EQ(AnnBlockMep(blocks, 31), -1);
    EXPECT_EQ(AnnBlockFpp({}, 0), -1);
}

TEST(FleetNumbering, EveryStatusHasItsMessage) {
    // Codes on both sides of the range 10 to 16 are included. 0 and 3 are statuses of successful
    // parses and have no text of their own, so the text must not be used to tell success from
    // failure.
    const std::pair<std::int16_t, const char*> cases[] = {
        {10, "ERROR! Could not get Unit Info From String"},
        {11, "ERROR! Invalid Prefix"},
        {12, "ERROR! Invalid Fleet Number"},
        {13, "ERROR! Fleet Size is Invalid"},
        {14, "ERROR! Could not get Fleet Address from ANN string"},
        {15, "ERROR! Invalid Unit Number"},
        {16, "ERROR! Could not get Fleet Parameters from MPT string"},
        {0, "Unknown ERROR!"},
        {3, "Unknown ERROR!"},
        {17, "Unknown ERROR!"},
        {-1, "Unknown ERROR!"},
    };
    for (const auto& [code, text] : cases) EXPECT_STREQ(InterfleetErrorText(code), text) << code;
}

TEST(FleetNumbering, DigitValuesAcceptDigitsOnly) {
    EXPECT_EQ(DigitValue("0"), 0);
    EXPECT_EQ(DigitValue("045"), 45);
    // The largest 32-bit value is returned instead of a wrapped one, so a number that is too long
    // cannot turn into a valid unit or fleet.
    EXPECT_EQ(DigitValue("9999999999"), 2147483647) << "saturates";
    // Signs and blanks are refused, unlike in the usual library conversions, because each
    // character of an address has to be a digit.
    for (const char* text : {"", " 45", "+45", "-45", "4 5", "2A", "x"})
        EXPECT_EQ(DigitValue(text), -1) << '"' << text << '"';
}

struct ParseCase {
    const char* text;
    int row;
    int result;
    const char* address;  // prefix/fleet/unit of highest, model and status
};

// The length decides the parts: 2 or 3 digits are a unit, 6 or 7 a fleet and unit, 9 or 10 a
// prefix, fleet and unit. Successful parses report 0, 2 or 3 for these forms. So 2001250 is fleet
// 2001 and unit 250, while 20012 fits no form and gives status 12. A failed parse keeps the parts
// that were good: 3282001020 loses its prefix but still shows fleet 2001.
TEST(FleetNumbering, MptStringsParseIntoTheirFullAddressOrTheirStatus) {
    OWN_FLEET own = MptFleet();
    // Without a group fleet the bare group units below would have no fleet to join. The individual
    // and group fleets differ, so the expected text shows which one was taken.
    own.grpFleet = 2003;
    own.highGrp = 99;
    own.model = 2;
    const ParseCase cases[] = {
        {"200200120", ROW_INDIVIDUAL, 1, "200/2001/20 of 89 model 2 status 3"},
        {"200120", ROW_INDIVIDUAL, 1, "200/2001/20 of 89 model 2 status 2"},
        {"45", ROW_INDIVIDUAL, 1, "200/2001/45 of 89 model 2 status 0"},
        {"2001250", ROW_INDIVIDUAL, 1, "200/2001/250 of 899 model 2 status 2"},
        {"2012005300", ROW_INDIVIDUAL, 1, "201/2005/300 of 899 model 2 status 3"},
        {"2002001", ROW_INDIVIDUAL, 0, "200/2002/0 of 89 model 2 status 15"},  // unit 1
        {"3282001020", ROW_INDIVIDUAL, 0, "0/2001/0 of 0 model 2 status 11"},
        {"200199920", ROW_INDIVIDUAL, 0, "200/0/0 of 0 model 2 status 12"},
        {"20012", ROW_INDIVIDUAL, 0, "0/0/0 of 0 model 2 status 12"},
        {"2001", ROW_INDIVIDUAL, 0, "0/0/0 of 0 model 2 status 12"},
        {"20020012000", ROW_INDIVIDUAL, 0, "0/0/0 of 0 model 2 status 12"},
        {"900", ROW_INDIVIDUAL, 0, "200/2001/0 of 0 model 2 status 10"},
        {"19", ROW_INDIVIDUAL, 0, "200/2001/0 of 89 model 2 status 10"},
        {"95", ROW_GROUP, 1, "200/2003/95 of 99 model 2 status 0"},
        {"85", ROW_GROUP, 0, "200/2003/0 of 99 model 2 status 10"},
        {"950", ROW_GROUP, 1, "200/2003/950 of 998 model 2 status 0"},
        {"2005095", ROW_GROUP, 1, "200/2005/95 of 99 model 2 status 2"},
        // A character that is not a digit fails the part it stands in.
        {"20A", ROW_INDIVIDUAL, 0, "200/2001/0 of 89 model 2 status 10"},
        {"2002001A0", ROW_INDIVIDUAL, 0, "200/2001/0 of 89 model 2 status 15"},
        {"20020X120", ROW_INDIVIDUAL, 0, "200/0/0 of 0 model 2 status 12"},
        {"2X0200120", ROW_INDIVIDUAL, 0, "0/2001/0 of 0 model 2 status 11"},
        {"-45", ROW_INDIVIDUAL, 0, "200/2001/0 of 89 model 2 status 10"},
    };
    for (const ParseCase& c : cases) {
        // A fresh address for each case, since a failed parse leaves some members unset and values
        // of the case before would show through.
        FLEET_ADDRESS address;
        EXPECT_EQ(ParseInterfleetString(own, c.text, c.row, SCHEME_MPT1343, address), c.result)
            << c.text;
        EXPECT_EQ(Address(address), c.address) << c.text;
    }
}

// The own fleet has 60 units, fewer than its class allows, which separates the fleet's own limit
// from the limit of the class. 61 fails with 15, as it is above the own limit; 900 fails with 13,
// as it belongs to no class.
TEST(FleetNumbering, AUnitOfTheOwnFleetIsMeasuredByItsOwnClass) {
    OWN_FLEET own = MptFleet();
    own.highInd = 60;
    const std::pair<std::int32_t, std::int16_t> cases[] = {
        {20, 0}, {60, 0}, {200, 0}, {899, 0}, {1, 15}, {19, 15}, {61, 15}, {199, 15}, {900, 13},
    };
    for (const auto& [unit, status] : cases) {
        FLEET_ADDRESS address;
        EXPECT_EQ(ResolveFleetUnit(own, unit, ROW_INDIVIDUAL, SCHEME_MPT1343, address),
                  status == 0 ? 1 : 0)
            << unit;
        EXPECT_EQ(address.status, status) << unit;
        if (status == 0) {
            EXPECT_EQ(address.unit, unit);
            // A two-digit unit is measured by the own highest number, 60. A three-digit unit
            // cannot be in that class, so it takes the top of its own class, 899.
            EXPECT_EQ(address.highest, unit < 100 ? 60 : 899) << unit;
        }
    }
}

TEST(FleetNumbering, MptStringsAreBuiltWithOrWithoutTheirPrefix) {
    std::string out = "kept";
    EXPECT_EQ(BuildMptInterfleetString(200, 2001, 20, 89, ROW_INDIVIDUAL, 1, SCHEME_MPT1343, out),
              1);
    EXPECT_EQ(out, "200200120");
    // The text still holds the longer string from the call before, so this also shows that a build
    // replaces the text and does not append to it.
    EXPECT_EQ(BuildMptInterfleetString(200, 2001, 20, 89, ROW_INDIVIDUAL, 0, SCHEME_MPT1343, out),
              1);
    EXPECT_EQ(out, "200120");
    // The largest prefix, fleet and group unit together, giving the full ten digits.
    EXPECT_EQ(BuildMptInterfleetString(327, 6050, 998, 998, ROW_GROUP, 1, SCHEME_ZVEI, out), 1);
    EXPECT_EQ(out, "3276050998");
    // Refused builds leave the text alone.
    out = "kept";
    EXPECT_EQ(BuildMptInterfleetString(200, 2001, 19, 89, ROW_INDIVIDUAL, 1, SCHEME_MPT1343, out),
              0);
    EXPECT_EQ(BuildMptInterfleetString(200, 6051, 20, 89, ROW_INDIVIDUAL, 0, SCHEME_MPT1343, out),
              0);
    EXPECT_EQ(BuildMptInterfleetString(328, 2001, 20, 89, ROW_INDIVIDUAL, 1, SCHEME_MPT1343, out),
              0);
    EXPECT_EQ(BuildMptInterfleetString(0, 2003, 0, 0, ROW_GROUP, 0, SCHEME_MPT1343, out), 0);
    // One comparison covers the four refusals above: a unit below its class, a fleet above 6050, a
    // prefix above 327, and a unit and size of zero.
    EXPECT_EQ(out, "kept");
    EXPECT_EQ(BuildMptInterfleetString(328, 2001, 20, 89, ROW_INDIVIDUAL, 0, SCHEME_MPT1343, out),
              1)
        << "the prefix is tested only when it is written";
    EXPECT_EQ(out, "200120");
}

struct AnnBuildCase {
    const char* name;
    std::vector<ANN_BLOCK> blocks;
    std::int32_t prefix;
    std::int32_t fleet;
    std::int32_t unit;
    std::int32_t highest;
    int row;
    // The model number equals the count of prefix digits written, 0 to 3. Prefix 215 has code 15,
    // which becomes nothing, 5, 15 or 015.
    std::int16_t model;
    const char* built;  // null: refused
};

// FPP counts the values of M from 0 upwards that hold three-digit fleets, and MEP those from 9
// downwards that hold small fleets. The string 70145 reads as Y 7, M 0, X 1 and unit 45. In a
// three-digit block X carries the hundreds of the unit, so 450 ends in 450 and no longer shows a
// fleet step.
TEST(FleetNumbering, AnnStringsAreBuiltFromTheFleetStructure) {
    const std::vector<ANN_BLOCK> none;
    const std::vector<ANN_BLOCK> smallFrom8 = {{0, 127, 0, 2}};   // M 8 and 9: small fleets
    const std::vector<ANN_BLOCK> threeBelow5 = {{0, 127, 5, 0}};  // M 0 to 4: three digits
    const std::vector<ANN_BLOCK> twoDigit = {{0, 127, 0, 0}};
    const AnnBuildCase cases[] = {
        // Fleet code 82 = M 0, X (82 - 2) / 80 = 1, Y 7; prefix code 15.
        {"small", none, 215, 2041, 45, 89, ROW_INDIVIDUAL, 0, "70145"},
        {"medium", none, 215, 2041, 45, 89, ROW_INDIVIDUAL, 1, "750145"},
        {"large", none, 215, 2041, 45, 89, ROW_INDIVIDUAL, 2, "7150145"},
        {"extended large", none, 215, 2041, 45, 89, ROW_INDIVIDUAL, 3, "70150145"},
        // Fleet code 7998: M 9, X (798 - 2) / 80 = 9.
        {"the last single M", none, 200, 5999, 45, 89, ROW_INDIVIDUAL, 0, "79945"},
        // Fleet code 6686: M 8, rest 6686 - 6400 - 2 = 284, X 3, Y (284 - 240) / 22 + 7 = 9.
        {"small fleet block", smallFrom8, 200, 5343, 30, 41, ROW_INDIVIDUAL, 0, "98330"},
        // M 0 below FPP 5: X the hundreds.
        {"three-digit unit", threeBelow5, 200, 2001, 450, 899, ROW_INDIVIDUAL, 0, "70450"},
        {"three-digit group", threeBelow5, 200, 2351, 950, 998, ROW_GROUP, 0, "70950"},
        {"two digits in a three-digit block", threeBelow5, 200, 2001, 45, 89, ROW_INDIVIDUAL, 0,
         "70405"},
        // FPP 0: a three-digit unit keeps its hundreds and units; X (82 - 2) / 80 = 1.
        {"hundreds in a two-digit block", twoDigit, 200, 2041, 250, 899, ROW_INDIVIDUAL, 0,
         "70120"},
        // Group: X (152 - 72) / 80 = 1.
        {"group", none, 200, 2076, 95, 99, ROW_GROUP, 0, "70195"},
        // Refused: fleet code 8000 gives M 10, which no digit holds.
        {"fleet 6000", none, 200, 6000, 45, 89, ROW_INDIVIDUAL, 0, nullptr},
        {"fleet 6050", none, 327, 6050, 45, 89, ROW_INDIVIDUAL, 3, nullptr},
        // Fleet code 6530: rest 60, Y 60 / 4 + 7 = 22.
        {"Y of two digits", smallFrom8, 200, 5265, 91, 93, ROW_GROUP, 0, nullptr},
        {"unit outside its fleet", none, 200, 2041, 90, 89, ROW_INDIVIDUAL, 0, nullptr},
        {"invalid prefix", none, 328, 2041, 45, 89, ROW_INDIVIDUAL, 0, nullptr},
        {"invalid fleet", none, 200, 1999, 45, 89, ROW_INDIVIDUAL, 0, nullptr},
        {"unknown model", none, 200, 2041, 45, 89, ROW_INDIVIDUAL, 4, nullptr},
    };
    for (const AnnBuildCase& c : cases) {
        // The preset text makes a refused build visible: it has to come back unchanged.
        std::string out = "kept";
        EXPECT_EQ(BuildAnnInterfleetString(c.blocks, c.prefix, c.fleet, c.unit, c.highest, c.row,
                                           c.model, out),
                  c.built != nullptr ? 1 : 0)
            << c.name;
        EXPECT_EQ(out, c.built != nullptr ? c.built : "kept") << c.name;
    }
}

TEST(FleetNumbering, TheSchemeChoosesTheBuilder) {
    std::string out;
    EXPECT_EQ(BuildInterfleetString({}, 215, 2041, 45, 89, ROW_INDIVIDUAL, 1, SCHEME_ANN, 1, out),
              1);
    EXPECT_EQ(out, "750145");
    // The same numbers under ZVEI take the plain form of prefix 215, fleet 2041 and unit 45, with
    // no use of the fleet structure.
    EXPECT_EQ(BuildInterfleetString({}, 215, 2041, 45, 89, ROW_INDIVIDUAL, 1, SCHEME_ZVEI, 1, out),
              1);
    EXPECT_EQ(out, "215204145");
}

struct AnnParseCase {
    const char* name;
    std::vector<ANN_BLOCK> blocks;
    const char* text;
    int row;
    int result;
    const char* address;  // prefix/fleet/unit of highest, model and status
};

// The length alone gives the model, from 5 characters for model 0 to 8 for model 3. The medium
// form has room for one prefix digit, so the 750145 built from prefix 215 is read back as 205. A
// refused ANN string clears the address and reports 14, where an MPT string keeps its good parts.
TEST(FleetNumbering, AnnStringsParseIntoTheirFullAddress) {
    const std::vector<ANN_BLOCK> none;
    const std::vector<ANN_BLOCK> smallFrom8 = {{0, 127, 0, 2}};
    const std::vector<ANN_BLOCK> threeBelow5 = {{0, 127, 5, 0}};
    const AnnParseCase cases[] = {
        // Small: the own prefix 215; fleet code 0 x 70 + 0 + 80 + 2 = 82.
        {"small", none, "70145", ROW_INDIVIDUAL, 1, "215/2041/45 of 89 model 0 status 3"},
        {"medium", none, "750145", ROW_INDIVIDUAL, 1, "205/2041/45 of 89 model 1 status 3"},
        {"large", none, "7150145", ROW_INDIVIDUAL, 1, "215/2041/45 of 89 model 2 status 3"},
        {"extended", none, "70150145", ROW_INDIVIDUAL, 1, "215/2041/45 of 89 model 3 status 3"},
        // (9 - 7) x 22 + 8 x 800 + 3 x 80 + 2 = 6686.
        {"small fleet", smallFrom8, "98330", ROW_INDIVIDUAL, 1,
         "215/5343/30 of 41 model 0 status 3"},
        // 0 + 0 + 0 + 2: X went into the unit.
        {"three digits", threeBelow5, "70450", ROW_INDIVIDUAL, 1,
         "215/2001/450 of 899 model 0 status 3"},
        {"group", none, "70195", ROW_GROUP, 1, "215/2076/95 of 99 model 0 status 3"},
        // A unit part out of range for its class is refused.
        {"individual 90", none, "70190", ROW_INDIVIDUAL, 0, "0/0/0 of 0 model 0 status 14"},
        {"individual 19", none, "70119", ROW_INDIVIDUAL, 0, "0/0/0 of 0 model 0 status 14"},
        {"group 89", none, "70189", ROW_GROUP, 0, "0/0/0 of 0 model 0 status 14"},
        {"small fleet 45", smallFrom8, "98345", ROW_INDIVIDUAL, 0, "0/0/0 of 0 model 0 status 14"},
        {"small group 94", smallFrom8, "98394", ROW_GROUP, 0, "0/0/0 of 0 model 0 status 14"},
        // Lengths, characters, prefixes and fleets that cannot be.
        {"four characters", none, "7014", ROW_INDIVIDUAL, 0, "0/0/0 of 0 model 0 status 14"},
        {"nine characters", none, "701501450", ROW_INDIVIDUAL, 0, "0/0/0 of 0 model 0 status 14"},
        {"a letter", none, "7014A", ROW_INDIVIDUAL, 0, "0/0/0 of 0 model 0 status 14"},
        {"prefix code 999", none, "79990145", ROW_INDIVIDUAL, 0, "0/0/0 of 0 model 0 status 14"},
        // A small fleet: (0 - 7) x 22 + 80 + 2 = -72.
        {"Y below 7", none, "00130", ROW_INDIVIDUAL, 0, "0/0/0 of 0 model 0 status 14"},
    };
    for (const AnnParseCase& c : cases) {
        // The own fleet supplies the block list and, for the small model, the prefix that the
        // string does not contain.
        OWN_FLEET own = AnnFleet(215, c.blocks);
        FLEET_ADDRESS address;
        EXPECT_EQ(ParseInterfleetString(own, c.text, c.row, SCHEME_ANN, address), c.result)
            << c.name;
        EXPECT_EQ(Address(address), c.address) << c.name;
    }
}

// Three structures, four models and a sample of the fleet range. Prefix 200 has code 0, which one
// prefix digit can hold, so no model loses part of it. Acceptance and length are compared here;
// exact addresses are in the case tables above.
TEST(FleetNumbering, EveryAnnStringBuiltParsesAgain) {
    const std::vector<ANN_BLOCK> structures[] = {{}, {{0, 127, 0, 2}}, {{0, 127, 5, 0}}};
    int built = 0;
    for (const auto& blocks : structures) {
        OWN_FLEET own = AnnFleet(200, blocks);
        for (std::int32_t fleet = 2001; fleet <= 6050; fleet += 7) {
            for (std::int16_t model = 0; model < ANN_MODELS; ++model) {
                std::string text;
                // A refusal is expected for some fleets, such as those from 6000 on, whose M would
                // need two digits.
                if (BuildAnnInterfleetString(blocks, 200, fleet, 30, 41, ROW_INDIVIDUAL, model,
                                             text) == 0)
                    continue;
                ++built;
                FLEET_ADDRESS address;
                EXPECT_EQ(ParseInterfleetString(own, text, ROW_INDIVIDUAL, SCHEME_ANN, address), 1)
                    << text << " of fleet " << fleet;
                // Y, M, X and two unit digits make five characters, and the model number adds its
                // prefix digits.
                EXPECT_EQ(text.size(), 5u + model) << text;
            }
        }
    }
    // Guards against a builder that refuses nearly everything, with which the loop would pass
    // without checking much.
    EXPECT_GT(built, 1000);
}

TEST(FleetNumbering, AnOwnAnnUnitTakesTheClassOfTheOwnString) {
    // The own string "70145": M 0; without blocks every unit up to 89 is of class 1.
    OWN_FLEET own = AnnFleet(215, {});
    // The M digit of this string decides the class of a bare own unit.
    own.indString = "70145";
    FLEET_ADDRESS address;
    EXPECT_EQ(ParseInterfleetString(own, "30", ROW_INDIVIDUAL, SCHEME_ANN, address), 1);
    // The fleet is the own fleet 2001, not the 2041 that the own string would parse to; the string
    // lends its class alone.
    EXPECT_EQ(Address(address), "215/2001/30 of 89 model 0 status 0");
    // Own fleet of 41: class 1 (89) is none of the own fleets.
    own.highInd = 41;
    address = {};
    EXPECT_EQ(ResolveFleetUnit(own, 30, ROW_INDIVIDUAL, SCHEME_ANN, address), 0);
    EXPECT_EQ(address.status, STATUS_INVALID_UNIT);
    // M 8 with MEP 2: small fleets, the unit up to 41.
    own = AnnFleet(200, {{0, 127, 0, 2}});
    // The assignment above replaced the whole own fleet, so its string and size have to be set
    // again.
    own.indString = "98330";
    own.highInd = 41;
    address = {};
    EXPECT_EQ(ResolveFleetUnit(own, 30, ROW_INDIVIDUAL, SCHEME_ANN, address), 1);
    EXPECT_EQ(address.highest, 41);
    address = {};
    EXPECT_EQ(ResolveFleetUnit(own, 45, ROW_INDIVIDUAL, SCHEME_ANN, address), 0)
        << "45 is no unit of a small fleet";
}

struct GroupCase {
    const char* text;
    int result;
    const char* address;
    // Null where no text is set. EXPECT_STREQ takes two null pointers as equal, so the absence of
    // a message is checked as well. The bare unit 85 fails without one.
    const char* message;
};

// The defaults passed in are highest number 99, prefix 201, fleet 2003 and model 1, and the string
// overrides what it contains: 2005095 changes the fleet and keeps prefix 201. Success reports
// status 0 for each form, not 2 or 3 as the interfleet parse does. A failure clears the address
// and reports 15 whichever part was wrong, so the message alone tells the parts apart.
TEST(FleetNumbering, GroupAddressesParseAgainstTheirDefaultsWithTheirOwnMessages) {
    const OWN_FLEET own = MptFleet();
    const GroupCase cases[] = {
        {"95", 1, "201/2003/95 of 99 model 1 status 0", nullptr},
        {"85", 0, "0/0/0 of 0 model 0 status 15", nullptr},
        {"2005095", 1, "201/2005/95 of 99 model 1 status 0", nullptr},
        {"2022005095", 1, "202/2005/95 of 99 model 1 status 0", nullptr},
        {"3282005095", 0, "0/0/0 of 0 model 0 status 15", "ERROR! Prefix is Invalid."},
        {"6095095", 0, "0/0/0 of 0 model 0 status 15", "ERROR! Invalid Fleet Number"},
        {"20050", 0, "0/0/0 of 0 model 0 status 15", "ERROR! Invalid Fleet Number"},
        {"2005085", 0, "0/0/0 of 0 model 0 status 15", "ERROR! Unit Number is Invalid."},
        {"20050A5", 0, "0/0/0 of 0 model 0 status 15", "ERROR! Unit Number is Invalid."},
    };
    for (const GroupCase& c : cases) {
        FLEET_ADDRESS address;
        EXPECT_EQ(ParseGroupAddressString(own, c.text, ROW_GROUP, 99, 201, SCHEME_MPT1343, 2003, 1,
                                          address),
                  c.result)
            << c.text;
        EXPECT_EQ(Address(address), c.address) << c.text;
        EXPECT_STREQ(address.message, c.message) << c.text;
    }
    // ANN: the unit joins the default fleet, whatever fleet the string names.
    const OWN_FLEET ann = AnnFleet(200, {});
    FLEET_ADDRESS address;
    EXPECT_EQ(
        ParseGroupAddressString(ann, "70195", ROW_GROUP, 99, 201, SCHEME_ANN, 2003, 1, address), 1);
    // Parsed as an interfleet string, 70195 names group fleet 2076; here just its unit 95 is kept.
    EXPECT_EQ(Address(address), "201/2003/95 of 99 model 0 status 0");
    address = {};
    EXPECT_EQ(
        ParseGroupAddressString(ann, "70189", ROW_GROUP, 99, 201, SCHEME_ANN, 2003, 1, address), 0);
    EXPECT_EQ(address.status, STATUS_INVALID_UNIT);
}

}  // namespace

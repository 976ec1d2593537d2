// Fleet numbering of the trunked radios: prefixes, fleet numbers and unit numbers under the two
// numbering schemes (MPT1343 and the ANN scheme), and the interfleet strings that dial a unit's
// full address. Plain functions over numbers and texts: the own fleet they resolve short numbers
// against is handed to them as an OWN_FLEET value, which the callers fill from the Own Fleet
// fields. Nothing here keeps state or touches a field.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// ---- Schemes, rows and size classes -----------------------------------------------------------
// Stored values of `diallingScheme`.
inline constexpr std::int16_t SCHEME_MPT1343 = 1;
inline constexpr std::int16_t SCHEME_ZVEI = 2;
inline constexpr std::int16_t SCHEME_NUMBER_PRESETS = 4;
inline constexpr std::int16_t SCHEME_ANN = 8;

// A fleet or unit is an individual's (row 0) or a group's (row 1).
inline constexpr int ROW_INDIVIDUAL = 0;
inline constexpr int ROW_GROUP = 1;

// The columns of the fleet size table: MPT1343 and every scheme but two, ANN, and ZVEI (used only
// by the highest-number rules).
inline constexpr int COLUMN_MPT = 0;
inline constexpr int COLUMN_ANN = 1;
inline constexpr int COLUMN_ZVEI = 2;

// Size classes: 0 an ANN small fleet, 1 a two-digit fleet, 2 a three-digit fleet (MPT1343 has no
// class 0).
inline constexpr int CLASS_SMALL = 0;
inline constexpr int CLASS_TWO_DIGIT = 1;
inline constexpr int CLASS_THREE_DIGIT = 2;

// The stored values of `annNumModel`: Small, Medium, Large, Extended large. A model's ANN string
// holds that many digits of the prefix code.
inline constexpr std::int16_t ANN_MODELS = 4;

// The fleet size table: [what + row][class][column], what being the lowest unit number of a class
// (rows 0 and 1 for individuals and groups), the ANN fleet-code divisor (2, 3) and the highest
// unit number (4, 5).
inline constexpr int SIZE_LOWEST = 0;
inline constexpr int SIZE_DIVISOR = 2;
inline constexpr int SIZE_HIGHEST = 4;
extern const std::int16_t fleetSizeTable[6][3][3];
// The base added to an ANN fleet code, by row and class.
extern const std::int16_t annBaseNumbers[2][3];

std::int16_t LowestUnit(int row, int sizeClass, int column);
std::int16_t HighestUnit(int row, int sizeClass, int column);
std::int16_t AnnDivisor(int row, int sizeClass, int column);

// The column a scheme reads: ANN for the ANN scheme, else MPT1343.
int SchemeColumn(std::int16_t scheme);

// ---- Numbers ----------------------------------------------------------------------------------
inline constexpr std::int32_t LOWEST_PREFIX = 200;
inline constexpr std::int32_t HIGHEST_PREFIX = 327;
inline constexpr std::int32_t LOWEST_FLEET = 2000;
inline constexpr std::int32_t HIGHEST_FLEET = 6050;
// The largest ident an address holds (fleet 6050 is fleet code 8100).
inline constexpr std::int32_t HIGHEST_IDENT = 8100;

int IsValidPrefix(std::int32_t prefix);
int IsValidFleetNumber(std::int32_t fleet);
// 3 for a number above 99, else 2 (also for 0 and below).
int UnitDigitCount(std::int32_t highest);
// (fleet - 2000) x 2; 0 for fleet 0 (no fleet).
std::int32_t FleetCode(std::int32_t fleet);
// The fleet number of a fleet code read from an item: (code / 2) + 2000, at most the last fleet
// (a code beyond it is damaged; its idents would not fit their 16 bits).
std::int32_t FleetOfCode(std::int32_t code);
// A highest number read from an item, within the class its item gives (two or three digits; the
// larger end of any scheme's): a number outside it is damaged and would not save as it reads.
std::int32_t HighestInClass(int row, bool threeDigits, std::int32_t highest);
// The number a unit's ident is counted from: 20 / 200 for individuals, 90 / 900 for groups, by
// the digit count of the fleet's highest number.
std::int32_t UnitBase(int row, std::int32_t highest);
// The largest highest number a fleet of that fleet code may have in the class of `highest` (two
// or three digits), so that the ident of its last unit stays within 8100: MPT1343 fleets end at
// 89 / 899 (individuals) and 99 / 998 (groups), ZVEI fleets at 79 / 799 and 99 / 999.
std::int32_t LargestHighest(int row, std::int32_t highest, std::int32_t fleetCode, bool zvei);
// 1 when the unit belongs to a fleet with that highest number: in the ANN scheme the highest
// number must be one of an ANN class exactly; elsewhere the class follows from it. The unit must
// lie between the class's lowest number and the given highest.
int IsUnitNumberInFleet(std::int32_t unit, std::int32_t highest, int row, std::int16_t scheme);

// ---- The ANN fleet structure --------------------------------------------------------------------
// One block of prefix codes start .. stop with its FPP and MEP.
struct ANN_BLOCK {
    std::int32_t start = 0;
    std::int32_t stop = 127;
    std::int32_t fpp = 0;
    std::int32_t mep = 0;
};

// The FPP (MEP) of the first block that holds the prefix code; -1 when none does.
std::int32_t AnnBlockFpp(std::span<const ANN_BLOCK> blocks, std::int32_t prefixCode);
std::int32_t AnnBlockMep(std::span<const ANN_BLOCK> blocks, std::int32_t prefixCode);

// ---- The own fleet ------------------------------------------------------------------------------
// What the Own Fleet pages hold, as the parsers need it.
struct OWN_FLEET {
    std::int32_t prefix = 200;            // ftNumPref
    std::int32_t indFleet = 2001;         // ftIndNum
    std::int32_t grpFleet = 0;            // ftGpNum, 0 without a group fleet
    std::int32_t highInd = 89;            // highIndNumInFt
    std::int32_t highGrp = 0;             // highGpNumInFt
    std::int16_t scheme = 1;              // diallingScheme
    std::int16_t model = 0;               // annNumModel
    std::string indString = "200200120";  // interPrefixStringIndFt
    std::string grpString = "0";          // interPrefixStringGrpFt
    std::vector<ANN_BLOCK> blocks;        // the rows in use of annFleetStructure
};

// ---- Status codes ---------------------------------------------------------------------------
// A parse leaves the caller's status as it was for a unit-only string, else sets one of these.
inline constexpr std::int16_t STATUS_OWN_PREFIX = 2;   // fleet + unit: the own prefix was used
inline constexpr std::int16_t STATUS_WITH_PREFIX = 3;  // the string carried its prefix; every ANN
// The failures; InterfleetErrorText gives their messages.
inline constexpr std::int16_t STATUS_NO_UNIT_INFO = 10;
inline constexpr std::int16_t STATUS_INVALID_PREFIX = 11;
inline constexpr std::int16_t STATUS_INVALID_FLEET = 12;
inline constexpr std::int16_t STATUS_INVALID_FLEET_SIZE = 13;
inline constexpr std::int16_t STATUS_NO_ANN_ADDRESS = 14;
inline constexpr std::int16_t STATUS_INVALID_UNIT = 15;
inline constexpr std::int16_t STATUS_NO_MPT_PARAMETERS = 16;  // no parser gives it

// The message of a status code; "Unknown ERROR!" for any other.
const char* InterfleetErrorText(std::int16_t code);

// ---- Building -------------------------------------------------------------------------------
// Every builder answers 1 and writes `out`, or answers 0 and leaves `out` as it was.

// withPrefix: the prefix in front of the fleet, or not.
inline constexpr int WITH_PREFIX = 1;
inline constexpr int WITHOUT_PREFIX = 0;

// The fleet + unit form (the prefix in front with withPrefix): the unit must belong to a fleet of
// that highest number, the fleet number and (in front) the prefix must be valid.
int BuildMptInterfleetString(std::int32_t prefix, std::int32_t fleet, std::int32_t unit,
                             std::int32_t highest, int row, int withPrefix, std::int16_t scheme,
                             std::string& out);
// The ANN form of the model: Y, the model's digits of the prefix code, M, X and two unit digits.
// Refused for an invalid prefix or fleet, a unit outside its (MPT1343) fleet, a model outside
// 0 .. 3, and whenever a part would not be one digit (fleets from 6000 up give M = 10), so that
// every string built here parses.
int BuildAnnInterfleetString(std::span<const ANN_BLOCK> blocks, std::int32_t prefix,
                             std::int32_t fleet, std::int32_t unit, std::int32_t highest, int row,
                             std::int16_t model, std::string& out);
// The ANN builder for the ANN scheme (withPrefix unused), else the MPT1343 one (model unused).
int BuildInterfleetString(std::span<const ANN_BLOCK> blocks, std::int32_t prefix,
                          std::int32_t fleet, std::int32_t unit, std::int32_t highest, int row,
                          int withPrefix, std::int16_t scheme, std::int16_t model,
                          std::string& out);

// ---- Parsing --------------------------------------------------------------------------------
// A unit's full address as a parse gives it. The parsers set what they find and leave the rest;
// status starts as the caller sets it.
struct FLEET_ADDRESS {
    std::int32_t prefix = 0;
    std::int32_t fleet = 0;
    std::int32_t unit = 0;
    std::int32_t highest = 0;
    std::int16_t model = 0;
    std::int16_t status = 0;
    // The group address parser's own message of its refusal, or null.
    const char* message = nullptr;
};

// The value of a text of decimal digits, or -1 for an empty text or one holding anything else
// (a sign, a blank, a letter): such a part of a string fits no range.
std::int32_t DigitValue(std::string_view digits);

// A unit number of the own fleet of the row (or of a fleet of the same size): its class, the
// highest number of that fleet, and whether the unit lies in it. 1 with unit and highest set, or
// 0 with status 13 (no class) or 15.
int ResolveFleetUnit(const OWN_FLEET& own, std::int32_t unit, int row, std::int16_t scheme,
                     FLEET_ADDRESS& address);
// Any form: unit only (against the own fleet), the ANN forms in the ANN scheme, else fleet + unit
// and prefix + fleet + unit. 1 with the full address, or 0 with the failure's status.
int ParseInterfleetString(const OWN_FLEET& own, std::string_view text, int row, std::int16_t scheme,
                          FLEET_ADDRESS& address);
// The fleet + unit and prefix + fleet + unit forms.
int ParseMptInterfleetString(const OWN_FLEET& own, std::string_view text, int row,
                             std::int16_t scheme, FLEET_ADDRESS& address);

// The ANN forms: the prefix code, the fleet code, the unit, the highest number of its class and
// the model. 0 for a length other than 5 .. 8, a character that is not a digit, a unit part out
// of range for its class, or a prefix or fleet that is not valid.
struct ANN_ADDRESS {
    std::int32_t prefixCode = 0;
    std::int32_t fleetCode = 0;
    std::int32_t unit = 0;
    std::int32_t highest = 0;
    std::int16_t model = 0;
};
int ParseAnnInterfleetString(const OWN_FLEET& own, std::string_view text, int row,
                             ANN_ADDRESS& address);

// The parser of an own group address: a unit of a fleet of the given highest number (unit only),
// an ANN string (whose unit joins the default fleet), or a non-ANN string of any fleet. 1 with
// the address, or 0 with status 15 and, for a non-ANN string, the parser's own message.
int ParseGroupAddressString(const OWN_FLEET& own, std::string_view text, int row,
                            std::int32_t highest, std::int32_t defaultPrefix, std::int16_t scheme,
                            std::int32_t defaultFleet, std::int16_t defaultModel,
                            FLEET_ADDRESS& address);
// Its non-ANN part: the prefix code, the fleet code and the unit, or 0 and the message of the
// first fault ("ERROR! Prefix is Invalid.", "ERROR! Invalid Fleet Number", "ERROR! Unit Number is
// Invalid.").
struct GROUP_MPT_ADDRESS {
    std::int32_t prefixCode = 0;
    std::int32_t fleetCode = 0;
    std::int32_t unit = 0;
    const char* message = nullptr;
};
int ParseGroupMptAddress(std::string_view text, int row, std::int32_t highest,
                         std::int32_t defaultPrefix, std::int16_t scheme,
                         GROUP_MPT_ADDRESS& address);

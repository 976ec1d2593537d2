/*
 * Converts between MPT1343 or ANN number strings and their prefix, fleet, unit and size, and
 * checks each part on the way. The build methods measure the unit with IsUnitNumberInFleet,
 * compose the digits in a local string and assign the output last. The parse methods choose a form
 * by scheme and text length, where fewer than four characters mean a bare unit, and work out the
 * size class from the unit, the highest number or the ANN block. The size table and the caller's
 * ANN blocks drive both directions, so a change to either alters what is written and what is read
 * back. Nothing is kept between calls: the own fleet and the blocks come in as arguments.
 */
#include "tools/trunked/trunked_fleet_numbering.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// clang-format off
constexpr std::int16_t fleetSizeTable[6][3][3] = {
    //   class 0        class 1          class 2        (each by column: MPT1343, ANN, ZVEI)
    {{0, 20, 0},   {20, 20, 20},   {200, 200, 200}},  // lowest individual number
    {{0, 90, 0},   {90, 90, 90},   {900, 900, 900}},  // lowest group number
    {{0, 22, 0},   {70, 70, 60},   {700, 700, 700}},  // ANN divisor, individuals
    {{0, 4, 0},    {10, 10, 10},   {99, 99, 100}},    // ANN divisor, groups
    {{0, 41, 0},   {89, 89, 79},   {899, 899, 899}},  // highest individual number
    {{0, 93, 0},   {99, 99, 99},   {998, 998, 999}},  // highest group number
};
// clang-format on
constexpr std::int16_t annBaseNumbers[2][3] = {{2, 2, 2}, {70, 72, 702}};

namespace {

// Pairs a status code with its message. The texts are string literals, so the pointers handed out
// by InterfleetErrorText stay valid for the whole run.
struct INTERFLEET_ERROR {
    std::int16_t code;
    const char* text;
};

// The success codes STATUS_OWN_PREFIX and STATUS_WITH_PREFIX have no entry here, so looking them
// up gives UNKNOWN_ERROR.
constexpr INTERFLEET_ERROR INTERFLEET_ERRORS[] = {
    {STATUS_NO_UNIT_INFO, "ERROR! Could not get Unit Info From String"},
    {STATUS_INVALID_PREFIX, "ERROR! Invalid Prefix"},
    {STATUS_INVALID_FLEET, "ERROR! Invalid Fleet Number"},
    {STATUS_INVALID_FLEET_SIZE, "ERROR! Fleet Size is Invalid"},
    {STATUS_NO_ANN_ADDRESS, "ERROR! Could not get Fleet Address from ANN string"},
    {STATUS_INVALID_UNIT, "ERROR! Invalid Unit Number"},
    {STATUS_NO_MPT_PARAMETERS, "ERROR! Could not get Fleet Parameters from MPT string"},
};
constexpr const char* UNKNOWN_ERROR = "Unknown ERROR!";

// ParseGroupMptAddress reports through these texts directly instead of through a status code;
// ParseGroupAddressString passes the pointer on in address.message.
constexpr const char* GROUP_PREFIX_INVALID = "ERROR! Prefix is Invalid.";
constexpr const char* GROUP_FLEET_INVALID = "ERROR! Invalid Fleet Number";
constexpr const char* GROUP_UNIT_INVALID = "ERROR! Unit Number is Invalid.";

// ZVEI fleets end lower than the table's ZVEI column: individuals at 79 and 799, three-digit
// groups at 999.
constexpr std::int32_t ZVEI_LARGEST_HIGHEST[2][2] = {{79, 799}, {99, 999}};

// An ANN block of fleet codes per M digit.
constexpr std::int32_t ANN_FLEET_CODES_PER_M = 800;
// Ten X digits of 80 codes fill one M block of 800, so a fleet code splits into M, X and a
// remainder without overlap.
constexpr std::int32_t ANN_FLEET_CODES_PER_X = 80;
// Y of a string whose fleet lies at the start of its M and X block.
constexpr std::int32_t ANN_Y_BASE = 7;
// An ANN string: Y, the prefix digits of its model, M, X and two unit digits.
constexpr std::size_t ANN_SHORTEST = 5;
// Each step in the model number adds one prefix digit, so the length alone tells the parser the
// model: five characters are model 0, seven are model 2.
constexpr std::size_t ANN_LONGEST = ANN_SHORTEST + ANN_MODELS - 1;
// From the end of the individual string: M, X and two unit digits.
constexpr std::size_t ANN_M_FROM_END = 4;

// Maps any nonzero row to the group row, so that a caller's flag can't index past the two rows of
// a table.
int Row(int row) {
    return row != 0 ? ROW_GROUP : ROW_INDIVIDUAL;
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Both ends count as inside: in the ANN two-digit class, individuals 20 and 89 pass while 19 and
// 90 fail.
bool InClass(std::int32_t unit, int row, int sizeClass, int column) {
    return LowestUnit(row, sizeClass, column) <= unit &&
           unit <= HighestUnit(row, sizeClass, column);
}

// The class whose highest number the fleet's highest number fixes, or -1.
int ClassOfHighest(std::int32_t highest, int row, int column) {
    // ANN sizes are fixed, so the highest number must match a class exactly: for individuals 41,
    // 89 or 899, and a value such as 60 has no class.
    if (column == COLUMN_ANN) {
        for (int c = CLASS_SMALL; c <= CLASS_THREE_DIGIT; ++c)
            if (HighestUnit(row, c, COLUMN_ANN) == highest) return c;
        return -1;
    }
    // Outside ANN the highest number may lie anywhere in a class. For individuals, up to 89 is the
    // two-digit class, 90 to 899 the three-digit class, and anything above has none.
    if (highest <= HighestUnit(row, CLASS_TWO_DIGIT, COLUMN_MPT)) return CLASS_TWO_DIGIT;
    if (highest <= HighestUnit(row, CLASS_THREE_DIGIT, COLUMN_MPT)) return CLASS_THREE_DIGIT;
    return -1;
}

// The M digit of the own string of the row: the M of an ANN string sits four characters from
// the end of the individual string, and the group string has the same model.
std::int32_t OwnMDigit(const OWN_FLEET& own, int row) {
    const std::size_t length = own.indString.size();
    // A string of the wrong length, or without a digit at the M position, counts as M digit 0,
    // which ClassOfOwnUnit then uses like a real one.
    if (length < ANN_SHORTEST || length > ANN_LONGEST) return 0;
    const std::string& text = row == ROW_GROUP ? own.grpString : own.indString;
    // In the seven-character string 7451234 this is index 3, the digit 1, just after Y and two
    // prefix digits. The index comes from the individual string even when the group string is
    // read, hence the separate bounds check below.
    const std::size_t at = length - ANN_M_FROM_END;
    if (at >= text.size() || !IsDigit(text[at])) return 0;
    return text[at] - '0';
}

// The class of a unit of the own fleet, read from the unit itself; -1 for none.
int ClassOfOwnUnit(const OWN_FLEET& own, std::int32_t unit, int row, int column) {
    if (column != COLUMN_ANN) {
        // There is no lower bound here: -1 from DigitValue, or a unit such as 5, lands in the
        // two-digit class and is turned down later by the lowest-number test in ResolveFleetUnit.
        if (unit <= HighestUnit(row, CLASS_TWO_DIGIT, COLUMN_MPT)) return CLASS_TWO_DIGIT;
        if (unit <= HighestUnit(row, CLASS_THREE_DIGIT, COLUMN_MPT)) return CLASS_THREE_DIGIT;
        return -1;
    }
    // Small ANN units also lie below the limits of the larger classes, so the number alone can't
    // settle the class; the own M digit and the block of the own prefix decide. With fpp 3 and mep
    // 2, M digits 0 to 2 are three-digit, 3 to 7 two-digit, and 8 and 9 small.
    const std::int32_t m = OwnMDigit(own, row);
    const std::int32_t prefixCode = own.prefix - LOWEST_PREFIX;
    const std::int32_t fpp = AnnBlockFpp(own.blocks, prefixCode);
    const std::int32_t mep = AnnBlockMep(own.blocks, prefixCode);
    if (unit <= HighestUnit(row, CLASS_SMALL, COLUMN_ANN) && 10 - mep <= m) return CLASS_SMALL;
    if (unit <= HighestUnit(row, CLASS_TWO_DIGIT, COLUMN_ANN) && fpp <= m && 10 - mep > m)
        return CLASS_TWO_DIGIT;
    // Reached also when the M digit ruled out the smaller classes. Individual 60 at M digit 8 with
    // mep 2 ends here, and ResolveFleetUnit then refuses it because the class starts at 200.
    if (unit <= HighestUnit(row, CLASS_THREE_DIGIT, COLUMN_ANN)) return CLASS_THREE_DIGIT;
    return -1;
}

// The parts of an ANN string before it is written, each one digit when it can be written.
struct ANN_PARTS {
    std::int32_t y = 0;
    std::int32_t m = 0;
    std::int32_t x = 0;
    std::int32_t tens = 0;
    std::int32_t units = 0;
};

// Splits a fleet code and unit into the digits of an ANN string; the block's fpp and mep and the M
// digit select how X and Y are filled. A prefix outside the blocks yields -1 for both values,
// which selects the two-digit case for M digits 0 to 9.
ANN_PARTS AnnParts(std::span<const ANN_BLOCK> blocks, std::int32_t prefixCode,
                   std::int32_t fleetCode, std::int32_t unit, int row) {
    ANN_PARTS parts;
    parts.m = fleetCode / ANN_FLEET_CODES_PER_M;
    parts.tens = unit % 100 / 10;
    parts.units = unit % 10;
    const std::int32_t fpp = AnnBlockFpp(blocks, prefixCode);
    const std::int32_t mep = AnnBlockMep(blocks, prefixCode);
    const std::int32_t inBlock = fleetCode - parts.m * ANN_FLEET_CODES_PER_M;
    // Later cases override earlier ones.
    if (fpp == 0 && unit > 100) parts.tens = unit / 100;
    if (fpp != 0 && fpp > parts.m) {
        // A three-digit block: X carries the hundreds of the unit.
        if (unit < 100) {
            // Moves the tens digit to the hundreds: unit 25 becomes 205, giving X 2, tens 0 and
            // units 5. The tens must be cleared after the new unit is formed, since it is built
            // from them.
            unit = parts.tens * 100 + parts.units;
            parts.tens = 0;
        }
        parts.x = unit / 100;
        parts.y = ANN_Y_BASE;
    }
    // The top mep values of M hold small fleets: mep 2 covers M 8 and 9. Here Y picks a fleet
    // within an X block as well.
    if (mep != 0 && 10 - mep <= parts.m) {
        // For individual fleet code 846, M is 1 and 46 remains; less the base 2 that is 44, so X
        // is 0 and Y is 44 / 22 + 7 = 9. ParseAnnInterfleetString reverses it as 2 * 22 + 800 + 2
        // = 846.
        const std::int32_t rest = inBlock - annBaseNumbers[row][CLASS_SMALL];
        parts.x = rest / ANN_FLEET_CODES_PER_X;
        parts.y =
            (rest - parts.x * ANN_FLEET_CODES_PER_X) / AnnDivisor(row, CLASS_SMALL, COLUMN_ANN) +
            ANN_Y_BASE;
    }
    // The two-digit case, between the two ends. Individual fleet code 882 leaves 82 in M block 1,
    // and (82 - 2) / 80 gives X 1 with Y fixed at 7.
    if (fpp <= parts.m && 10 - mep > parts.m) {
        parts.x = (inBlock - annBaseNumbers[row][CLASS_TWO_DIGIT]) / ANN_FLEET_CODES_PER_X;
        parts.y = ANN_Y_BASE;
    }
    return parts;
}

// Valid for 0 to 9 alone; any other value would append a character that is no digit.
void AppendDigit(std::string& text, std::int32_t digit) {
    text.push_back(static_cast<char>('0' + digit));
}

bool IsOneDigit(std::int32_t value) {
    return value >= 0 && value <= 9;
}

}  // namespace

// The MPT1343 and ZVEI columns have no small class and hold 0 there, so a result of 0 is a gap in
// the table and not a usable unit number.
std::int16_t LowestUnit(int row, int sizeClass, int column) {
    return fleetSizeTable[SIZE_LOWEST + Row(row)][sizeClass][column];
}

std::int16_t HighestUnit(int row, int sizeClass, int column) {
    return fleetSizeTable[SIZE_HIGHEST + Row(row)][sizeClass][column];
}

// The step in fleet codes between neighbouring Y digits; 22 for small individual fleets, where Y
// 7, 8 and 9 mean offsets 0, 22 and 44.
std::int16_t AnnDivisor(int row, int sizeClass, int column) {
    return fleetSizeTable[SIZE_DIVISOR + Row(row)][sizeClass][column];
}

// Every scheme other than ANN is measured by the MPT1343 column, ZVEI included; the lower ZVEI
// limits enter through LargestHighest.
int SchemeColumn(std::int16_t scheme) {
    return scheme == SCHEME_ANN ? COLUMN_ANN : COLUMN_MPT;
}

int IsValidPrefix(std::int32_t prefix) {
    return prefix >= LOWEST_PREFIX && prefix <= HIGHEST_PREFIX ? 1 : 0;
}

int IsValidFleetNumber(std::int32_t fleet) {
    return fleet >= LOWEST_FLEET && fleet <= HIGHEST_FLEET ? 1 : 0;
}

// 99 still counts as two digits and 100 as three. A highest number of 0 counts as two.
int UnitDigitCount(std::int32_t highest) {
    return highest > 99 ? 3 : 2;
}

// Neighbouring fleet numbers lie two codes apart, so the lowest fleet has code 0 and the next one
// 2. Fleet 0 also gives 0, so a code of 0 does not tell the two apart.
std::int32_t FleetCode(std::int32_t fleet) {
    return fleet == 0 ? 0 : (fleet - LOWEST_FLEET) * 2;
}

// The division drops the odd bit: codes 4 and 5 both give the third fleet. Codes past the end are
// held at the highest fleet, and code 0 gives the lowest fleet, not 0.
std::int32_t FleetOfCode(std::int32_t code) {
    return std::min(code / 2 + LOWEST_FLEET, HIGHEST_FLEET);
}

// Clamps the number to its class, with the larger of the MPT1343 and ZVEI ends as the limit:
// three-digit groups may reach 999 and two-digit individuals 89. An individual 120 becomes 89 for
// two digits and 200 for three.
std::int32_t HighestInClass(int row, bool threeDigits, std::int32_t highest) {
    const int sizeClass = threeDigits ? CLASS_THREE_DIGIT : CLASS_TWO_DIGIT;
    const std::int32_t largest =
        std::max(HighestUnit(row, sizeClass, COLUMN_MPT), HighestUnit(row, sizeClass, COLUMN_ZVEI));
    return std::clamp<std::int32_t>(highest, LowestUnit(row, sizeClass, COLUMN_MPT), largest);
}

// The number of a fleet's first unit, taken from the size of its highest: individual 59 gives 20
// and 450 gives 200.
std::int32_t UnitBase(int row, std::int32_t highest) {
    const int sizeClass = UnitDigitCount(highest) == 3 ? CLASS_THREE_DIGIT : CLASS_TWO_DIGIT;
    return LowestUnit(row, sizeClass, COLUMN_MPT);
}

std::int32_t LargestHighest(int row, std::int32_t highest, std::int32_t fleetCode, bool zvei) {
    row = Row(row);
    const bool three = UnitDigitCount(highest) == 3;
    const int sizeClass = three ? CLASS_THREE_DIGIT : CLASS_TWO_DIGIT;
    const std::int32_t largest =
        zvei ? ZVEI_LARGEST_HIGHEST[row][three ? 1 : 0] : HighestUnit(row, sizeClass, COLUMN_MPT);
    // The first unit sits at the fleet code itself and each further one takes the next ident, so
    // the fleet must end by HIGHEST_IDENT. With 50 idents left above the code, a two-digit
    // individual fleet may reach 50 + 20 = 70, although its class allows 89.
    return std::min(HIGHEST_IDENT - fleetCode + LowestUnit(row, sizeClass, COLUMN_MPT), largest);
}

// The highest number selects the class and thereby the lowest unit. With highest 59, individuals
// 20 to 59 pass; a highest number that fits no class of the scheme refuses every unit.
int IsUnitNumberInFleet(std::int32_t unit, std::int32_t highest, int row, std::int16_t scheme) {
    const int column = SchemeColumn(scheme);
    const int sizeClass = ClassOfHighest(highest, Row(row), column);
    if (sizeClass < 0) return 0;
    return LowestUnit(row, sizeClass, column) <= unit && unit <= highest ? 1 : 0;
}

// The first block that contains the prefix code wins, so the order matters if blocks overlap. Both
// bounds are inclusive, and -1 means that no block matched.
std::int32_t AnnBlockFpp(std::span<const ANN_BLOCK> blocks, std::int32_t prefixCode) {
    for (const ANN_BLOCK& block : blocks)
        if (block.start <= prefixCode && prefixCode <= block.stop) return block.fpp;
    return -1;
}

std::int32_t AnnBlockMep(std::span<const ANN_BLOCK> blocks, std::int32_t prefixCode) {
    for (const ANN_BLOCK& block : blocks)
        if (block.start <= prefixCode && prefixCode <= block.stop) return block.mep;
    return -1;
}

const char* InterfleetErrorText(std::int16_t code) {
    for (const INTERFLEET_ERROR& error : INTERFLEET_ERRORS)
        if (error.code == code) return error.text;
    return UNKNOWN_ERROR;
}

// Joins the numbers without padding or separators, so the parser must find the parts by length:
// fleet 3005 and unit 25 give 300525, and prefix 210 in front makes it 210300525. On failure out
// keeps its old content.
int BuildMptInterfleetString(std::int32_t prefix, std::int32_t fleet, std::int32_t unit,
                             std::int32_t highest, int row, int withPrefix, std::int16_t scheme,
                             std::string& out) {
    if (IsUnitNumberInFleet(unit, highest, row, scheme) == 0 || IsValidFleetNumber(fleet) == 0)
        return 0;
    std::string text = std::to_string(fleet) + std::to_string(unit);
    if (withPrefix == 1) {
        // The prefix is tested just when it is written, so a call without it succeeds whatever the
        // prefix holds.
        if (IsValidPrefix(prefix) == 0) return 0;
        text = std::to_string(prefix) + text;
    }
    out = text;
    return 1;
}

int BuildAnnInterfleetString(std::span<const ANN_BLOCK> blocks, std::int32_t prefix,
                             std::int32_t fleet, std::int32_t unit, std::int32_t highest, int row,
                             std::int16_t model, std::string& out) {
    // The unit is measured as an MPT1343 fleet would measure it.
    if (IsValidPrefix(prefix) == 0 || IsValidFleetNumber(fleet) == 0 ||
        IsUnitNumberInFleet(unit, highest, row, SCHEME_MPT1343) == 0)
        return 0;
    if (model < 0 || model >= ANN_MODELS) return 0;
    const std::int32_t prefixCode = prefix - LOWEST_PREFIX;
    const ANN_PARTS parts = AnnParts(blocks, prefixCode, FleetCode(fleet), unit, Row(row));
    // Y passes 9 when a code lies beyond the third small fleet of an X block (remainder 70 gives
    // 70 / 22 + 7 = 10), and M passes 9 from code 8000. Such fleets have no ANN string. Tens and
    // units need no test, as the measured unit is at most 998.
    if (!IsOneDigit(parts.y) || !IsOneDigit(parts.m) || !IsOneDigit(parts.x)) return 0;
    std::string text;
    AppendDigit(text, parts.y);
    // The model's last digits of the prefix code: none, P1, P10 P1, P100 P10 P1.
    for (int k = model - 1; k >= 0; --k) {
        // Takes the digits from the highest down: prefix code 45 with model 2 gives 45 / 10 % 10 =
        // 4, then 5. Model 0 writes none, and the parser then assumes the own prefix.
        std::int32_t power = 1;
        for (int j = 0; j < k; ++j) power *= 10;
        AppendDigit(text, prefixCode / power % 10);
    }
    AppendDigit(text, parts.m);
    AppendDigit(text, parts.x);
    AppendDigit(text, parts.tens);
    AppendDigit(text, parts.units);
    out = text;
    return 1;
}

int BuildInterfleetString(std::span<const ANN_BLOCK> blocks, std::int32_t prefix,
                          std::int32_t fleet, std::int32_t unit, std::int32_t highest, int row,
                          int withPrefix, std::int16_t scheme, std::int16_t model,
                          std::string& out) {
    if (scheme == SCHEME_ANN)
        return BuildAnnInterfleetString(blocks, prefix, fleet, unit, highest, row, model, out);
    return BuildMptInterfleetString(prefix, fleet, unit, highest, row, withPrefix, scheme, out);
}

// Returns -1 for an empty text or one with a non-digit, which the range tests of the callers
// refuse, and the largest 32-bit value for a number too big to hold.
std::int32_t DigitValue(std::string_view digits) {
    if (digits.empty()) return -1;
    std::int64_t value = 0;
    for (char ch : digits) {
        if (!IsDigit(ch)) return -1;
        // Stops growing once past the 32-bit limit, so the 64-bit value can't overflow on long
        // input, while the loop goes on to check the remaining characters.
        if (value <= std::numeric_limits<std::int32_t>::max()) value = value * 10 + (ch - '0');
    }
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

// Finds the size of the fleet a unit belongs to and checks the unit against it. Status is written
// on failure alone, so a status set earlier by ParseMptInterfleetString survives success. The
// highest number is stored once a class is found, even if the unit is then refused.
int ResolveFleetUnit(const OWN_FLEET& own, std::int32_t unit, int row, std::int16_t scheme,
                     FLEET_ADDRESS& address) {
    row = Row(row);
    const int column = SchemeColumn(scheme);
    const int sizeClass = ClassOfOwnUnit(own, unit, row, column);
    if (sizeClass < 0) {
        address.status = STATUS_INVALID_FLEET_SIZE;
        return 0;
    }
    // With own highest individual 59 under MPT1343, unit 65 is of the same size and fails against
    // 59, while unit 250 is of another size, keeps the class limit 899 and passes.
    const std::int32_t ownHighest = row == ROW_GROUP ? own.highGrp : own.highInd;
    std::int32_t highest = HighestUnit(row, sizeClass, column);
    int result = 1;
    if (column == COLUMN_ANN) {
        // An ANN fleet's size is its class: one of the own fleets must be of it.
        if (highest != own.highInd && highest != own.highGrp) {
            address.status = STATUS_INVALID_UNIT;
            result = 0;
        }
    } else if ((sizeClass == CLASS_THREE_DIGIT) == (UnitDigitCount(ownHighest) == 3)) {
        // A unit of the own fleet's size is measured against the own highest number.
        highest = ownHighest;
    }
    address.highest = highest;
    if (LowestUnit(row, sizeClass, column) <= unit && unit <= highest) {
        address.unit = unit;
    } else {
        address.status = STATUS_INVALID_UNIT;
        result = 0;
    }
    return result;
}

// Entry point for a typed number: under four characters it is a unit of the own fleet, otherwise
// the scheme picks the parser. Address may be partly filled when 0 is returned, so its fields
// count just after a result of 1.
int ParseInterfleetString(const OWN_FLEET& own, std::string_view text, int row, std::int16_t scheme,
                          FLEET_ADDRESS& address) {
    row = Row(row);
    if (text.size() < 4) {
        // A unit of the own fleet.
        address.prefix = own.prefix;
        address.model = own.model;
        address.fleet = row == ROW_GROUP ? own.grpFleet : own.indFleet;
        if (ResolveFleetUnit(own, DigitValue(text), row, scheme, address) == 0) {
            // Replaces the more exact status that ResolveFleetUnit stored. An empty text also ends
            // here, because DigitValue turns it into -1.
            address.status = STATUS_NO_UNIT_INFO;
            return 0;
        }
        return 1;
    }
    if (scheme == SCHEME_ANN) {
        ANN_ADDRESS ann;
        if (ParseAnnInterfleetString(own, text, row, ann) == 0) {
            address.status = STATUS_NO_ANN_ADDRESS;
            return 0;
        }
        address.status = STATUS_WITH_PREFIX;
        address.prefix = ann.prefixCode + LOWEST_PREFIX;
        address.fleet = ann.fleetCode / 2 + LOWEST_FLEET;
        address.unit = ann.unit;
        address.highest = ann.highest;
        address.model = ann.model;
        return 1;
    }
    return ParseMptInterfleetString(own, text, row, scheme, address);
}

int ParseMptInterfleetString(const OWN_FLEET& own, std::string_view text, int row,
                             std::int16_t scheme, FLEET_ADDRESS& address) {
    // These forms carry no number model: the own one stays.
    address.model = own.model;
    std::int32_t fleet = 0;
    std::int32_t unit = 0;
    bool valid = true;
    // Four fleet digits and two or three unit digits. Any length handled by neither branch leaves
    // the fleet at 0, which is then refused as an invalid fleet.
    if (text.size() == 6 || text.size() == 7) {
        fleet = DigitValue(text.substr(0, 4));
        unit = DigitValue(text.substr(4));
        address.status = STATUS_OWN_PREFIX;
        address.prefix = own.prefix;
    } else if (text.size() == 9 || text.size() == 10) {
        const std::int32_t prefix = DigitValue(text.substr(0, 3));
        fleet = DigitValue(text.substr(3, 4));
        unit = DigitValue(text.substr(7));
        if (IsValidPrefix(prefix) != 0) {
            address.prefix = prefix;
            address.status = STATUS_WITH_PREFIX;
        } else {
            address.status = STATUS_INVALID_PREFIX;
            valid = false;
        }
    }
    if (IsValidFleetNumber(fleet) == 0) {
        // The first error wins: an invalid prefix keeps its status even if the fleet is invalid
        // too.
        if (valid) address.status = STATUS_INVALID_FLEET;
        valid = false;
    } else {
        address.fleet = fleet;
    }
    if (!valid) return 0;
    return ResolveFleetUnit(own, unit, row, scheme, address);
}

// Reads the length as the model, then lets the M digit and the prefix's block decide what X means.
// With individual 7451234 and fpp 3 the unit is 234 and the fleet code 802; with fpp 1 and mep 2
// the unit is 34 and the code 800 + 160 + 2 = 962. The address is written after the last check, so
// a refused string leaves it unchanged.
int ParseAnnInterfleetString(const OWN_FLEET& own, std::string_view text, int row,
                             ANN_ADDRESS& address) {
    row = Row(row);
    if (text.size() < ANN_SHORTEST || text.size() > ANN_LONGEST) return 0;
    for (char ch : text)
        if (!IsDigit(ch)) return 0;
    const auto model = static_cast<std::int16_t>(text.size() - ANN_SHORTEST);
    const std::int32_t y = text[0] - '0';
    const std::int32_t prefixCode =
        model == 0 ? own.prefix - LOWEST_PREFIX : DigitValue(text.substr(1, model));
    const std::size_t mAt = 1 + static_cast<std::size_t>(model);
    const std::int32_t m = text[mAt] - '0';
    std::int32_t x = text[mAt + 1] - '0';
    const std::int32_t unitPart = DigitValue(text.substr(mAt + 2, 2));
    const std::int32_t fpp = AnnBlockFpp(own.blocks, prefixCode);
    const std::int32_t mep = AnnBlockMep(own.blocks, prefixCode);
    int sizeClass = CLASS_SMALL;
    std::int32_t unit = 0;
    if (fpp > m) {
        unit = x * 100 + unitPart;
        if (y == ANN_Y_BASE) {
            // X was the hundreds digit of the unit here; left in place it would also be added to
            // the fleet code below.
            x = 0;
            sizeClass = CLASS_THREE_DIGIT;
        }
    }
    // A unit part outside its class names no unit of the fleet.
    if (fpp <= m && 10 - mep > m) {
        if (!InClass(unitPart, row, CLASS_TWO_DIGIT, COLUMN_ANN)) return 0;
        unit = unitPart;
        if (y == ANN_Y_BASE) sizeClass = CLASS_TWO_DIGIT;
    }
    if (10 - mep <= m) {
        if (!InClass(unitPart, row, CLASS_SMALL, COLUMN_ANN)) return 0;
        unit = unitPart;
        if (y >= ANN_Y_BASE && y <= 9) sizeClass = CLASS_SMALL;
    }
    const std::int32_t highest = HighestUnit(row, sizeClass, COLUMN_ANN);
    // Measured by own.scheme, as this method takes no scheme argument; the caller's scheme must
    // agree with it.
    if (IsUnitNumberInFleet(unit, highest, row, own.scheme) == 0) return 0;
    const std::int32_t fleetCode = (y - ANN_Y_BASE) * AnnDivisor(row, sizeClass, COLUMN_ANN) +
                                   m * ANN_FLEET_CODES_PER_M + x * ANN_FLEET_CODES_PER_X +
                                   annBaseNumbers[row][sizeClass];
    // The address must be one a fleet can have.
    if (IsValidPrefix(prefixCode + LOWEST_PREFIX) == 0) return 0;
    if (fleetCode < 0 || fleetCode > HIGHEST_IDENT) return 0;
    address.prefixCode = prefixCode;
    address.fleetCode = fleetCode;
    address.unit = unit;
    address.highest = highest;
    address.model = model;
    return 1;
}

// Reads a group address with the caller's highest number and defaults in place of the own fleet's.
// A short text takes all defaults, an ANN string supplies unit, highest number and model, and an
// MPT string supplies the fleet, the unit and, if present, the prefix.
int ParseGroupAddressString(const OWN_FLEET& own, std::string_view text, int row,
                            std::int32_t highest, std::int32_t defaultPrefix, std::int16_t scheme,
                            std::int32_t defaultFleet, std::int16_t defaultModel,
                            FLEET_ADDRESS& address) {
    if (text.size() < 4) {
        const std::int32_t unit = DigitValue(text);
        if (IsUnitNumberInFleet(unit, highest, row, scheme) == 0) {
            address.status = STATUS_INVALID_UNIT;
            return 0;
        }
        address.prefix = defaultPrefix;
        address.fleet = defaultFleet;
        address.unit = unit;
        address.highest = highest;
        address.model = defaultModel;
        return 1;
    }
    if (scheme == SCHEME_ANN) {
        ANN_ADDRESS ann;
        if (ParseAnnInterfleetString(own, text, row, ann) == 0) {
            address.status = STATUS_INVALID_UNIT;
            return 0;
        }
        address.prefix = defaultPrefix;
        address.fleet = defaultFleet;
        address.unit = ann.unit;
        address.highest = ann.highest;
        address.model = ann.model;
        return 1;
    }
    GROUP_MPT_ADDRESS mpt;
    if (ParseGroupMptAddress(text, row, highest, defaultPrefix, scheme, mpt) == 0) {
        address.status = STATUS_INVALID_UNIT;
        // The status is the same for each failure, so this message is what tells a bad prefix,
        // fleet or unit apart.
        address.message = mpt.message;
        return 0;
    }
    address.prefix = mpt.prefixCode + LOWEST_PREFIX;
    address.fleet = mpt.fleetCode / 2 + LOWEST_FLEET;
    address.unit = mpt.unit;
    address.highest = highest;
    address.model = defaultModel;
    return 1;
}

// Splits by the same lengths as ParseMptInterfleetString but yields prefix and fleet codes, and
// holds the unit to the given highest number whatever its size. Fields are filled as the checks
// pass, so prefixCode may already be set when 0 is returned.
int ParseGroupMptAddress(std::string_view text, int row, std::int32_t highest,
                         std::int32_t defaultPrefix, std::int16_t scheme,
                         GROUP_MPT_ADDRESS& address) {
    std::int32_t fleet = 0;
    std::int32_t unit = 0;
    if (text.size() == 6 || text.size() == 7) {
        fleet = DigitValue(text.substr(0, 4));
        unit = DigitValue(text.substr(4));
        address.prefixCode = defaultPrefix - LOWEST_PREFIX;
    } else if (text.size() == 9 || text.size() == 10) {
        const std::int32_t prefix = DigitValue(text.substr(0, 3));
        fleet = DigitValue(text.substr(3, 4));
        unit = DigitValue(text.substr(7));
        if (IsValidPrefix(prefix) == 0) {
            address.message = GROUP_PREFIX_INVALID;
            return 0;
        }
        address.prefixCode = prefix - LOWEST_PREFIX;
    }
    if (IsValidFleetNumber(fleet) == 0) {
        address.message = GROUP_FLEET_INVALID;
        return 0;
    }
    address.fleetCode = FleetCode(fleet);
    if (IsUnitNumberInFleet(unit, highest, row, scheme) == 0) {
        address.message = GROUP_UNIT_INVALID;
        return 0;
    }
    address.unit = unit;
    return 1;
}

// The own fleet items against bytes worked out by hand: prefix code = prefix - 200, fleet code =
// (fleet - 2000) x 2, idents = unit - base + fleet code, 16-bit values high byte first.
#include "tools/trunked/trunked_own_fleet_codecs.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "tests/tools/trunked/trunked_config_fixture.h"

namespace {

using Items = std::vector<int>;

// Reads and writes the ANN fleet structure as plain rows of start, stop, FPP and MEP, so that a
// test can compare the whole table at once.
class TrunkedOwnFleetCodecs : public TrunkedConfigTest {
  protected:
    void SetAnnBlocks(const std::vector<std::vector<int>>& rows) {
        // The row count is set before the cells are stored, and it also drops rows left from a
        // longer table.
        annFleetStructure->SetRowsInUse(static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = static_cast<int>(r);
            annFleetStructure_prefixStart->SetStoredValue(rows[r][0], row);
            annFleetStructure_prefixStop->SetStoredValue(rows[r][1], row);
            annFleetStructure_fpp->SetStoredValue(rows[r][2], row);
            annFleetStructure_mep->SetStoredValue(rows[r][3], row);
        }
    }
    std::vector<std::vector<int>> AnnBlocks() {
        std::vector<std::vector<int>> rows;
        // Rows beyond those in use are left out, so a comparison with the result also tests the
        // row count.
        for (int row = 0; row < annFleetStructure->RowsInUse(); ++row)
            rows.push_back({annFleetStructure_prefixStart->GetStoredValue(row),
                            annFleetStructure_prefixStop->GetStoredValue(row),
                            annFleetStructure_fpp->GetStoredValue(row),
                            annFleetStructure_mep->GetStoredValue(row)});
        return rows;
    }
};

TEST_F(TrunkedOwnFleetCodecs, AThreeDigitFleetWithAGroupFleetEncodesItsCodesAndIdents) {
    ftNumPref->SetStoredValue(201, 0);
    ftIndNum->SetStoredValue(2003, 0);  // fleet code 6
    highIndNumInFt->SetStoredValue(250, 0);
    ftGpNum->SetStoredValue(2005, 0);  // fleet code 10
    highGpNumInFt->SetStoredValue(95, 0);
    annNumModel->SetValue(2, 0);
    primeDespNum->SetStoredValue(210, 0);
    // This prefix is held as the code that goes into the item, 5, unlike ftNumPref, which holds
    // 201 for code 1.
    primeEmergAdrPrefix->SetStoredValue(5, 0);
    primeEmergAdrIdent->SetStoredValue(300, 0);
    SetAnnBlocks({{0, 9, 3, 7}, {10, 20, 0, 2}, {21, 127, 10, 0}});
    ITEM_LIST* items = Encode();
    // 201 - 200 = 1. The fleets below follow as (2003 - 2000) x 2 = 6 and (2005 - 2000) x 2 = 10.
    EXPECT_EQ(BytesOf(items, 1), (Items{0x01}));
    EXPECT_EQ(BytesOf(items, 4), (Items{0x00, 0x06}));
    EXPECT_EQ(BytesOf(items, 5), (Items{0x00, 0x0A}));
    EXPECT_EQ(BytesOf(items, 146), (Items{0x02}));
    // Items 6 and 7 tell which base the highest number counts from: 0 for three digits, base 200
    // or 900, and 1 for two digits, base 20 or 90.
    EXPECT_EQ(BytesOf(items, 6), (Items{0x00})) << "three digits";
    EXPECT_EQ(BytesOf(items, 8), (Items{0x00, 0x38})) << "250 - 200 + 6 = 56";
    EXPECT_EQ(BytesOf(items, 7), (Items{0x01})) << "two digits";
    EXPECT_EQ(BytesOf(items, 9), (Items{0x00, 0x0F})) << "95 - 90 + 10 = 15";
    EXPECT_EQ(BytesOf(items, 13), (Items{0x00, 0x10})) << "210 + 6 - 200 = 16";
    EXPECT_EQ(BytesOf(items, 15), (Items{0x05, 0x01, 0x2C})) << "prefix 5, ident 300";
    // Three records of start, stop and FPP (high half) with MEP.
    EXPECT_EQ(BytesOf(items, 147), (Items{0x00, 0x09, 0x37, 0x0A, 0x14, 0x02, 0x15, 0x7F, 0xA0}));
    // A prime emergency unit of the own fleet: the own prefix code and its ident.
    primeEmergAdrNumber->SetStoredValue(230, 0);
    // Encode runs again because the earlier list was made before the number was set. A number
    // other than 0 wins over the prefix 5 and ident 300 that are still stored.
    EXPECT_EQ(BytesOf(Encode(), 15), (Items{0x01, 0x00, 0x24})) << "230 + 6 - 200 = 36";
}

TEST_F(TrunkedOwnFleetCodecs, TheSameBytesDecodeIntoTheFleet) {
    Decode({{147, {0x00, 0x09, 0x37, 0x0A, 0x14, 0x02, 0x15, 0x7F, 0xA0}},
            {1, {0x01}},
            {4, {0x00, 0x06}},
            {5, {0x00, 0x0A}},
            {146, {0x02}},
            {6, {0x00}},
            {8, {0x00, 0x38}},
            {7, {0x01}},
            {9, {0x00, 0x0F}},
            {13, {0x00, 0x10}},
            {15, {0x05, 0x01, 0x2C}}},
           CMD_LOAD);
    EXPECT_EQ(ftNumPref->GetStoredValue(0), 201);
    EXPECT_EQ(ftIndNum->GetStoredValue(0), 2003);
    EXPECT_EQ(ftGpNum->GetStoredValue(0), 2005);
    EXPECT_STREQ(annNumModel->GetEnumString(0), "Large");
    // The way back takes off the fleet code and adds the base: 56 - 6 + 200 = 250. The despatcher
    // follows as 16 - 6 + 200 = 210.
    EXPECT_EQ(highIndNumInFt->GetStoredValue(0), 250);
    EXPECT_EQ(highGpNumInFt->GetStoredValue(0), 95);
    EXPECT_EQ(primeDespNum->GetStoredValue(0), 210);
    EXPECT_EQ(primeEmergAdrNumber->GetStoredValue(0), 0) << "prefix 205 is not the own";
    EXPECT_EQ(primeEmergAdrPrefix->GetStoredValue(0), 5);
    EXPECT_EQ(primeEmergAdrIdent->GetStoredValue(0), 300);
    EXPECT_EQ(AnnBlocks(),
              (std::vector<std::vector<int>>{{0, 9, 3, 7}, {10, 20, 0, 2}, {21, 127, 10, 0}}));
    EXPECT_TRUE(messages.Texts().empty());
}

// One item 15, as prefix code and 16-bit ident, and the three fields it must give. Either the
// number is set or the prefix and ident are, not both.
struct EmergencyCase {
    Items bytes;
    int number;
    int prefix;
    int ident;
};

TEST_F(TrunkedOwnFleetCodecs, APrimeEmergencyAddressIsANumberOnlyWhenItIsAUnitOfTheOwnFleet) {
    // Own fleet: prefix 201, fleet 2003 (code 6) with units 200 to 250.
    const EmergencyCase cases[] = {
        {{0x01, 0x00, 0x24}, 230, 0, 0},  // 36 - 6 + 200
        {{0x01, 0x00, 0x38}, 250, 0, 0},  // the highest
        {{0x01, 0x00, 0x39}, 0, 1, 57},   // 251
        {{0x01, 0x00, 0x05}, 0, 1, 5},    // 199
        {{0x02, 0x00, 0x24}, 0, 2, 36},   // another prefix
        {{0x00, 0x00, 0x00}, 0, 0, 0},    // none
    };
    for (const EmergencyCase& c : cases) {
        // The own prefix, fleet code, digit class and highest ident are decoded along with the
        // address, because the address is a unit number only when measured against them. 57 - 6 +
        // 200 = 251 lies above the highest unit 250, so it stays prefix 1, ident 57.
        Decode({{1, {0x01}}, {4, {0x00, 0x06}}, {6, {0x00}}, {8, {0x00, 0x38}}, {15, c.bytes}},
               CMD_LOAD);
        EXPECT_EQ(primeEmergAdrNumber->GetStoredValue(0), c.number) << c.bytes[2];
        EXPECT_EQ(primeEmergAdrPrefix->GetStoredValue(0), c.prefix) << c.bytes[2];
        EXPECT_EQ(primeEmergAdrIdent->GetStoredValue(0), c.ident) << c.bytes[2];
    }
}

TEST_F(TrunkedOwnFleetCodecs, ZeroIdentsAreNoGroupFleetAndNoDespatcher) {
    Decode(
        {{4, {0x00, 0x02}}, {5, {0x00, 0x00}}, {7, {0x00}}, {9, {0x00, 0x00}}, {13, {0x00, 0x00}}},
        CMD_LOAD);
    EXPECT_EQ(ftGpNum->GetStoredValue(0), 0);
    EXPECT_EQ(highGpNumInFt->GetStoredValue(0), 0) << "not 0 - 0 + 900";
    // Counted as a two-digit unit, ident 0 would give 0 - 2 + 20 = 18. It means none and must read
    // as 0.
    EXPECT_EQ(primeDespNum->GetStoredValue(0), 0);
    // A three-digit group fleet: 100 - 2 + 900.
    Decode({{5, {0x00, 0x02}}, {7, {0x00}}, {9, {0x00, 0x64}}}, CMD_LOAD);
    EXPECT_EQ(highGpNumInFt->GetStoredValue(0), 998);
}

TEST_F(TrunkedOwnFleetCodecs, HighestNumbersAreCodedAndReadWithinTheirClasses) {
    // A group fleet whose highest number is not set yet: none, not 900.
    ftGpNum->SetStoredValue(2003, 0);
    EXPECT_EQ(BytesOf(Encode(), 9), (Items{0x00, 0x00}));
    // A number between the classes takes the nearest end of its digits' class: 150 as 900
    // (900 - 900 + 6), 95 individuals as 89 (89 - 20 + 2), 0 as 20.
    highGpNumInFt->SetStoredValue(150, 0);
    highIndNumInFt->SetStoredValue(95, 0);
    ITEM_LIST* items = Encode();
    // The class follows the count of digits and not the nearest class: 150 has three digits and
    // goes up to 900, while 95 has two and goes down to 89, so the two items differ.
    EXPECT_EQ(BytesOf(items, 7), (Items{0x00}));
    EXPECT_EQ(BytesOf(items, 9), (Items{0x00, 0x06}));
    EXPECT_EQ(BytesOf(items, 6), (Items{0x01}));
    EXPECT_EQ(BytesOf(items, 8), (Items{0x00, 0x47}));
    highIndNumInFt->SetStoredValue(0, 0);
    EXPECT_EQ(BytesOf(Encode(), 8), (Items{0x00, 0x02}));
    // Without a group fleet code there is no group highest number.
    ftGpNum->SetStoredValue(0, 0);
    highGpNumInFt->SetStoredValue(95, 0);
    // The stored 95 alone would give 1 for two digits. With group fleet 0 both the digit item and
    // the ident are written as 0.
    EXPECT_EQ(BytesOf(Encode(), 7), (Items{0x00}));
    EXPECT_EQ(BytesOf(Encode(), 9), (Items{0x00, 0x00}));
    // Idents beyond their class read as the class's end: 0xFD18 - 6 + 900, 100 - 6 + 90 and
    // 0 - 2 + 20.
    Decode({{4, {0x00, 0x02}}, {5, {0x00, 0x06}}, {7, {0x00}}, {9, {0xFD, 0x18}}}, CMD_LOAD);
    // 64792 - 6 + 900 = 65686, which no longer fits 16 bits: cut to them it would be 150. The sum
    // must be limited at full width to end at 999.
    EXPECT_EQ(highGpNumInFt->GetStoredValue(0), 999);
    Decode({{4, {0x00, 0x02}},
            {5, {0x00, 0x06}},
            {7, {0x01}},
            {9, {0x00, 0x64}},
            {6, {0x01}},
            {8, {0x00, 0x00}}},
           CMD_LOAD);
    // 100 - 6 + 90 = 184 goes down to 99, and 0 - 2 + 20 = 18 goes up to 20.
    EXPECT_EQ(highGpNumInFt->GetStoredValue(0), 99);
    EXPECT_EQ(highIndNumInFt->GetStoredValue(0), 20);
    EXPECT_EQ(BytesOf(Encode(), 8), (Items{0x00, 0x02})) << "saved as it was read";
    // A fleet code beyond fleet 6050 reads as 6050.
    Decode({{4, {0xFF, 0xFE}}, {5, {0x1F, 0xA6}}}, CMD_LOAD);
    // Fleet 6050 has code 50 x 2 + 8000 = 8100, the highest. 0xFFFE would give 34767, and both
    // codes are held at 6050.
    EXPECT_EQ(ftIndNum->GetStoredValue(0), 6050);
    EXPECT_EQ(ftGpNum->GetStoredValue(0), 6050) << "0x1FA6 / 2 + 2000 = 6051";
}

TEST_F(TrunkedOwnFleetCodecs, PrimeAddressesCountFromTheOwnFleetsBase) {
    // As their decoders do: 250 in a fleet of 89 is 250 + 2 - 20.
    primeDespNum->SetStoredValue(250, 0);
    primeEmergAdrNumber->SetStoredValue(85, 0);
    ITEM_LIST* items = Encode();
    // The base comes from the fleet's class and not from the digits of the address: 250 + 2 - 20 =
    // 232 = 0xE8, where base 200 would give 52. In the same way 85 gives 67 = 0x43.
    EXPECT_EQ(BytesOf(items, 13), (Items{0x00, 0xE8}));
    EXPECT_EQ(BytesOf(items, 15), (Items{0x00, 0x00, 0x43}));
}

TEST_F(TrunkedOwnFleetCodecs, ShortItemsReadAsZerosAndTheStructureKeepsItsRows) {
    // One whole record and a record cut after its start.
    Decode({{147, {0x05, 0x06, 0x12, 0x07}}, {4, {0x00, 0x02}}, {6, {0x01}}, {8, {0x01}}},
           CMD_LOAD);
    // The cut record still makes a row, with start 7 and zeros for its absent bytes. In the whole
    // one, 0x12 splits into FPP 1 and MEP 2.
    EXPECT_EQ(AnnBlocks(), (std::vector<std::vector<int>>{{5, 6, 1, 2}, {7, 0, 0, 0}}));
    EXPECT_EQ(highIndNumInFt->GetStoredValue(0), 89) << "0x0100 - 2 + 20 at its class's end";
    // More records than the table holds.
    Decode({{147, Items(3 * 130, 0x01)}}, CMD_LOAD);
    // 130 records are offered. The two beyond the table's 128 rows are dropped without a message.
    EXPECT_EQ(annFleetStructure->RowsInUse(), 128);
    EXPECT_TRUE(messages.Texts().empty());
}

}  // namespace

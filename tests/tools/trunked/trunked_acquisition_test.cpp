/*
 * Checks the acquisition settings from two sides: the limits that the network type and field
 * lengths put on a row, and the byte form of items 16 and 59. The rule tests put values straight
 * into the shared configuration fields, select a row with AtRow and then call the check or limit
 * function. The codec tests fill the same tables, compare the encoded item byte by byte, then
 * decode it and read the rows back. The row count in use has to be set before encoding, because it
 * decides which rows are written.
 */
#include "tools/trunked/trunked_acquisition.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "tests/tools/trunked/trunked_config_fixture.h"
#include "tests/tools/trunked/trunked_table_fixture.h"
#include "tools/trunked/trunked_field_table.h"

namespace {

using TrunkedAcquisition = TrunkedTableTest;
using TrunkedAcquisitionCodecs = TrunkedConfigTest;

constexpr std::int16_t FULL = 0;
constexpr std::int16_t AREA = 1;
constexpr std::int16_t ZONE = 2;
constexpr std::int16_t NATIONAL = 1;
constexpr std::int16_t REGIONAL = 0;

void SetNetwork(std::int16_t type, std::int32_t areaLength, std::int32_t zoneLength) {
    ntType->SetValue(type, 0);
    areaFldLen->SetStoredValue(areaLength, 0);
    zoneFldLen->SetStoredValue(zoneLength, 0);
}

struct TypeCase {
    std::int16_t type;
    std::int32_t areaLength;
    std::int32_t zoneLength;
    std::int16_t result;
    // The exact text the check must leave behind, empty when the type is accepted.
    const char* message;
};

TEST_F(TrunkedAcquisition, AnAreaOrZoneNeedsItsFieldLength) {
    const char zone[] =
        "ERROR! ZONE is not a valid selection because ZONE FIELD LENGTH is currently defined as "
        "zero in the 'Network - Identity' form.";
    const char area[] =
        "ERROR! AREA is not a valid selection because AREA FIELD LENGTH is currently defined as "
        "zero in the 'Network - Identity' form.";
    const TypeCase cases[] = {
        {ZONE, 7, 0, -1, zone}, {AREA, 0, 3, -1, area}, {ZONE, 0, 3, 0, ""},
        {AREA, 7, 0, 0, ""},    {FULL, 0, 0, 0, ""},
    };
    // Row 0 holds ZONE throughout while row 1 is the one checked. The AREA case with lengths 7/0
    // passes only if the check reads the current row, since ZONE would be refused there.
    acqAuthrn->SetRowsInUse(2);
    acqAuthrn_type->SetValue(ZONE, 0);
    AtRow(acqAuthrn, 1);
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type " << c.type << ", lengths " << c.areaLength << "/" << c.zoneLength);
        SetNetwork(NATIONAL, c.areaLength, c.zoneLength);
        acqAuthrn_type->SetValue(c.type, 1);
        EXPECT_EQ(CheckAcqAuthrnType(), c.result);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

TEST_F(TrunkedAcquisition, CodesAreAsWideAsTheNetworkAllows) {
    // The widest code is all ones over the bits available. With lengths 7 and 3, a zone gives 2^3
    // - 1 = 7 and a national area 2^7 - 1 = 127, while a full code has nine bits nationally (511)
    // and four regionally (15).
    struct CodeCase {
        std::int16_t type;
        std::int16_t network;
        std::int32_t widest;
    } cases[] = {
        {ZONE, NATIONAL, 7},  {AREA, NATIONAL, 127}, {FULL, NATIONAL, 511},
        {FULL, REGIONAL, 15}, {ZONE, REGIONAL, 7},
    };
    acqAuthrn->SetRowsInUse(3);
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", network " << c.network);
        SetNetwork(c.network, 7, 3);
        // A different type in the row before shows up a limit taken from the wrong row.
        acqAuthrn_type->SetValue(AREA, 1);
        acqAuthrn_type->SetValue(c.type, 2);
        AtRow(acqAuthrn, 2);
        EXPECT_EQ(MaxAcqAuthrnCode(), c.widest);
    }
    SetNetwork(NATIONAL, 7, 3);
    EXPECT_EQ(MaxNddPrefDataFldLen(), 9);
    EXPECT_EQ(MaxHomeZone(), 7);
    // A zone length of zero leaves no bits, so the only home zone is 0.
    SetNetwork(REGIONAL, 4, 0);
    EXPECT_EQ(MaxNddPrefDataFldLen(), 4);
    EXPECT_EQ(MaxHomeZone(), 0);
    nddPrefData->SetRowsInUse(2);
    // The value limit follows the row's own length: four bits give 15.
    nddPrefData_fldLen->SetStoredValue(4, 1);
    AtRow(nddPrefData, 1);
    EXPECT_EQ(MaxNddPrefDataValue(), 15);
    // A field length from a damaged item: as wide as a number field holds, no wider.
    zoneFldLen->SetStoredValue(255, 0);
    // Thirty one-bits: the length of 255 is capped instead of being used as a shift count.
    EXPECT_EQ(MaxHomeZone(), 0x3FFFFFFF);
}

struct Authorisation {
    std::int16_t type;
    std::int32_t code;
};

TEST_F(TrunkedAcquisitionCodecs, AuthorisationsAreTwoByteRecordsWithTheirTypeFlag) {
    const Authorisation rows[] = {{AREA, 0x123}, {ZONE, 5}, {FULL, 511}};
    for (int row = 0; row < 3; ++row) {
        acqAuthrn_type->SetValue(rows[row].type, row);
        acqAuthrn_code->SetStoredValue(rows[row].code, row);
    }
    acqAuthrn->SetRowsInUse(3);
    // The top bits of the first byte carry the type, 0x80 area, 0x40 zone, 0x20 full, and its
    // lowest bit is the ninth bit of the code. So area 0x123 becomes 0x81 0x23, and full 511
    // becomes 0x21 0xFF. Unused records stay zero.
    const std::vector<int> item = {0x81, 0x23, 0x40, 0x05, 0x21, 0xFF, 0, 0,
                                   0,    0,    0,    0,    0,    0,    0, 0};
    EXPECT_EQ(BytesOf(Encode(), 16), item);
    // The rows keep their values here; the count alone must keep them out of the item.
    acqAuthrn->SetRowsInUse(0);
    EXPECT_EQ(BytesOf(Encode(), 16), std::vector<int>(16, 0)) << "no row";

    Decode({{16, item}}, CMD_LOAD);
    ASSERT_EQ(acqAuthrn->RowsInUse(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(acqAuthrn_type->GetValue(row), rows[row].type) << row;
        EXPECT_EQ(acqAuthrn_code->GetStoredValue(row), rows[row].code) << row;
    }
    // Every flag set reads as an area; a longer item gives no more than eight rows.
    std::vector<int> full(20, 0x20);
    // 0xE1 is all three flags plus the code's ninth bit, so with the next byte 0x20 the code is
    // 0x120.
    full[0] = 0xE1;
    Decode({{16, full}}, CMD_LOAD);
    ASSERT_EQ(acqAuthrn->RowsInUse(), 8);
    EXPECT_EQ(acqAuthrn_type->GetValue(0), AREA);
    EXPECT_EQ(acqAuthrn_code->GetStoredValue(0), 0x120);
    EXPECT_EQ(acqAuthrn_type->GetValue(7), FULL);
}

TEST_F(TrunkedAcquisitionCodecs, PreferenceDataAreThreeByteRecordsEndedByNoLengths) {
    nddPrefData_fldLen->SetStoredValue(4, 0);
    nddPrefData_priority->SetStoredValue(10, 0);
    nddPrefData_value->SetStoredValue(15, 0);
    nddPrefData_fldLen->SetStoredValue(9, 1);
    nddPrefData_priority->SetStoredValue(1, 1);
    nddPrefData_value->SetStoredValue(511, 1);
    nddPrefData->SetRowsInUse(2);
    // A record is the value in two bytes, high byte first, then priority in the upper and length
    // in the lower four bits: priority 10 with length 4 gives 0xA4. The zero record after the
    // second ends the list on decoding.
    const std::vector<int> item = {0x00, 0x0F, 0xA4, 0x01, 0xFF, 0x19, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(BytesOf(Encode(), 59), item);
    Decode({{59, item}}, CMD_LOAD);
    ASSERT_EQ(nddPrefData->RowsInUse(), 2);
    EXPECT_EQ(nddPrefData_fldLen->GetStoredValue(1), 9);
    EXPECT_EQ(nddPrefData_priority->GetStoredValue(1), 1);
    EXPECT_EQ(nddPrefData_value->GetStoredValue(1), 511);
    EXPECT_EQ(nddPrefData_priority->GetStoredValue(0), 10);
    // A record cut off by the item's end is none.
    Decode({{59, {0x00, 0x01, 0x11, 0x00, 0x02}}}, CMD_LOAD);
    EXPECT_EQ(nddPrefData->RowsInUse(), 1);
    // Eighteen bytes make six complete records, two more than the table takes.
    Decode({{59, std::vector<int>(18, 0x11)}}, CMD_LOAD);
    EXPECT_EQ(nddPrefData->RowsInUse(), 4) << "the table's rows, whatever the item holds";
}

}  // namespace

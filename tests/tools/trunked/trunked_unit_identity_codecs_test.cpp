// The unit identity items against bytes worked out by hand. The own fleet of most cases: prefix
// 201, fleet 2001 (code 2) with units 20 to 89, group fleet 2003 (code 6) with units 90 to 99.
#include "tools/trunked/trunked_unit_identity_codecs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_string.h"
#include "tests/tools/trunked/trunked_config_fixture.h"

namespace {

using Items = std::vector<int>;
using ItemBytes = std::vector<std::pair<int, Items>>;

// Items 1, 4 to 9 of the own fleet above, as the radio holds them.
ItemBytes OwnFleetItems(int prefixCode = 0x01) {
    // Items 4 and 5 carry the fleet codes 2 and 6, and items 6 and 7 are 1 for fleets with
    // two-digit units. Items 8 and 9 hold the highest ident, not the highest unit: 89 + 2 - 20 =
    // 71 (0x47) and 99 + 6 - 90 = 15 (0x0F).
    return {{1, {prefixCode}}, {4, {0x00, 0x02}}, {5, {0x00, 0x06}}, {6, {0x01}},
            {8, {0x00, 0x47}}, {7, {0x01}},       {9, {0x00, 0x0F}}};
}

// Unused records are expected as zero bytes. A size below that of the bytes given would cut them
// off.
Items Padded(Items bytes, std::size_t size) {
    bytes.resize(size, 0);
    return bytes;
}

// Encoding cases set fields and compare the bytes of one item; decoding cases fill the item list
// and read the fields. The expected bytes are literals, so an error made alike in both directions
// still shows.
class TrunkedUnitIdentityCodecs : public TrunkedConfigTest {
  protected:
    // The individual fleet 2001, whose units start at 20, is not set here: the fields start with
    // it.
    void SetOwnFleet() {
        ftNumPref->SetStoredValue(201, 0);
        ftGpNum->SetStoredValue(2003, 0);
        highGpNumInFt->SetStoredValue(99, 0);
    }
    // The list is emptied first, so that items of an earlier call in the same test are not decoded
    // again. An item not given is absent, not zero.
    void DecodeItems(ItemBytes items, int event = CMD_READ_RADIO) {
        ITEM_LIST* list = map->GetItemList();
        list->DeleteAll();
        for (const auto& [number, bytes] : items) {
            RADIO_ITEM* item = list->AddItem(number, static_cast<int>(bytes.size()));
            for (std::size_t k = 0; k < bytes.size(); ++k)
                item->GetBuffer()[k] = static_cast<std::uint8_t>(bytes[k]);
        }
        MapItemsToFields(map.get(), event);
    }
    // The base items are a copy, so the caller's list stays as it was. A number already in it is
    // added a second time, not replaced.
    static ItemBytes With(ItemBytes items, int number, Items bytes) {
        items.emplace_back(number, std::move(bytes));
        return items;
    }
    // One row as "number prefix/ident Yes|No". A row has one form at a time, so the parts of the
    // other form read 0.
    std::string Row(int row) {
        return std::string(ownGpAdr_number->GetValue(row)) + " " +
               std::to_string(ownGpAdr_prefix->GetStoredValue(row)) + "/" +
               std::to_string(ownGpAdr_ident->GetStoredValue(row)) + " " +
               ownGpAdr_userProgrammable->GetEnumString(row);
    }
};

TEST_F(TrunkedUnitIdentityCodecs, TheOwnIndividualNumberIsItsIdent) {
    ownIndNum->SetValue("45", 0);
    EXPECT_EQ(BytesOf(Encode(), 2), (Items{0x00, 0x1B})) << "45 + 2 - 20 = 27";
    DecodeItems(With(OwnFleetItems(), 2, {0x00, 0x1B}));
    EXPECT_STREQ(ownIndNum->GetValue(0), "45");
    // The string is joined from prefix 201, fleet 2001 and unit 45, which come from items 1, 4 and
    // 2.
    EXPECT_STREQ(interPrefixStringIndFt->GetValue(0), "201200145") << "rebuilt";
    // A three-digit fleet counts from 200.
    DecodeItems({{4, {0x00, 0x02}}, {6, {0x00}}, {8, {0x02, 0xBD}}, {2, {0x00, 0x30}}});
    EXPECT_STREQ(ownIndNum->GetValue(0), "246") << "48 - 2 + 200";
    // 0x02BD is 701, and 701 - 2 + 200 = 899. Item 6 is 0 here, which moves the first unit from 20
    // to 200.
    EXPECT_EQ(highIndNumInFt->GetStoredValue(0), 899);
}

TEST_F(TrunkedUnitIdentityCodecs, GroupAddressesAreNumbersOfTheOwnGroupFleetOrPrefixAndIdent) {
    SetOwnFleet();
    ownGpAdr_number->SetValue("95", 0);
    ownGpAdr_userProgrammable->SetValue(1, 0);
    ownGpAdr_prefix->SetStoredValue(5, 1);
    ownGpAdr_ident->SetStoredValue(300, 1);
    // 95 - 90 + 6 = 11; the ident bit for the row with an ident.
    const Items records = {0x01, 0x00, 0x0B, 0x01, 0x05, 0x01, 0x2C, 0x02};
    // Eight records of four bytes: the prefix code, the ident with its high byte first (300 is
    // 0x012C), then flags, with bit 0 for user programmable and bit 1 for an ident.
    EXPECT_EQ(BytesOf(Encode(), 3), Padded(records, 32));
    EXPECT_EQ(BytesOf(Encode(), 151), (Items{0x08}));
    // Rows from maxNumberGrpAddress on stay zero.
    maxNumberGrpAddress->SetStoredValue(1, 0);
    // Row 1 still holds 5/300 in its fields; only the count keeps it out of the item.
    EXPECT_EQ(BytesOf(Encode(), 3), Padded({0x01, 0x00, 0x0B, 0x01}, 32));
    EXPECT_EQ(BytesOf(Encode(), 151), (Items{0x01}));
    // Databases below version 3: four records of three bytes, and no item 151.
    maxNumberGrpAddress->SetStoredValue(8, 0);
    databaseVersion = 2;
    // Without a flags byte the "Yes" of row 0 is not sent.
    EXPECT_EQ(BytesOf(Encode(), 3), Padded({0x01, 0x00, 0x0B, 0x05, 0x01, 0x2C}, 12));
    EXPECT_EQ(BytesOf(Encode(), 151), Items{});
}

TEST_F(TrunkedUnitIdentityCodecs, GroupAddressesDecodeByTheOwnPrefixAndGroupFleet) {
    const Items records = Padded({0x01, 0x00, 0x0B, 0x01, 0x05, 0x01, 0x2C, 0x02}, 32);
    DecodeItems(With(OwnFleetItems(), 3, records));
    // Prefix code 1 is the own prefix 201, and 11 - 6 + 90 = 95 lies in the group fleet, so the
    // record becomes a number.
    EXPECT_EQ(Row(0), "95 0/0 Yes");
    EXPECT_EQ(Row(1), "0 5/300 No");
    EXPECT_EQ(Row(2), "0 0/0 No");
    EXPECT_STREQ(interPrefixStringGrpFt->GetValue(0), "200395") << "fleet and unit";
    // With the own prefix 200 the first record is another prefix's address.
    DecodeItems(With(OwnFleetItems(0x00), 3, records));
    // The flags are 0x01, without the ident bit, and still the record is read as prefix and ident:
    // the own prefix and the fleet's range decide the form, not that bit.
    EXPECT_EQ(Row(0), "0 1/11 Yes");
    EXPECT_STREQ(interPrefixStringGrpFt->GetValue(0), "0") << "no own group address";
    // An ident outside the own group fleet (99 + 1) is an address too.
    DecodeItems(With(OwnFleetItems(), 3, Padded({0x01, 0x00, 0x10, 0x00}, 32)));
    // 0x10 is 16, one above the highest group ident 15 of item 9.
    EXPECT_EQ(Row(0), "0 1/16 No");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(TrunkedUnitIdentityCodecs, AnOldDatabaseHasFourAddressesOfThreeBytes) {
    databaseVersion = 2;
    DecodeItems(With(OwnFleetItems(), 3, Padded({0x01, 0x00, 0x0C, 0x05, 0x01, 0x2C}, 12)));
    // No item 151 is given: the count follows from the database version.
    EXPECT_EQ(maxNumberGrpAddress->GetStoredValue(0), 4);
    // 12 - 6 + 90 = 96. With no flags byte, user programmable reads No.
    EXPECT_EQ(Row(0), "96 0/0 No");
    EXPECT_EQ(Row(1), "0 5/300 No");
}

TEST_F(TrunkedUnitIdentityCodecs, TheNumberOfAddressesIsOneToEight) {
    const std::pair<int, int> cases[] = {{5, 5}, {1, 1}, {8, 8}, {0, 1}, {12, 8}, {255, 8}};
    for (const auto& [byte, count] : cases) {
        DecodeItems({{151, {byte}}});
        // A byte outside the range is brought to the nearer end: 0 becomes 1, 12 and 255 become 8.
        EXPECT_EQ(maxNumberGrpAddress->GetStoredValue(0), count) << byte;
    }
    databaseVersion = 2;
    DecodeItems({{151, {5}}});
    EXPECT_EQ(maxNumberGrpAddress->GetStoredValue(0), 4) << "an old database has four";
}

TEST_F(TrunkedUnitIdentityCodecs, RangeLimitsAreIdentsOfTheirFleetsAndZeroIsNone) {
    SetOwnFleet();
    numRngForIndCallsLowVal->SetStoredValue(20, 0);
    numRngForIndCallsHighVal->SetStoredValue(60, 0);
    numRngForGpCallsLowVal->SetStoredValue(90, 0);
    numRngForGpCallsHighVal->SetStoredValue(95, 0);
    ITEM_LIST* items = Encode();
    EXPECT_EQ(BytesOf(items, 102), (Items{0x00, 0x02})) << "20 + 2 - 20";
    EXPECT_EQ(BytesOf(items, 107), (Items{0x00, 0x2A})) << "60 + 2 - 20";
    EXPECT_EQ(BytesOf(items, 103), (Items{0x00, 0x06})) << "90 + 6 - 90";
    EXPECT_EQ(BytesOf(items, 108), (Items{0x00, 0x0B})) << "95 + 6 - 90";
    numRngForGpCallsHighVal->SetStoredValue(0, 0);
    // Zero bypasses the conversion, which would give 0 + 6 - 90 = -84.
    EXPECT_EQ(BytesOf(Encode(), 108), (Items{0x00, 0x00}));

    ItemBytes bytes = OwnFleetItems();
    for (auto item : ItemBytes{
             {102, {0x00, 0x02}}, {107, {0x00, 0x2A}}, {103, {0x00, 0x06}}, {108, {0x00, 0x00}}})
        bytes.push_back(item);
    DecodeItems(bytes);
    EXPECT_EQ(numRngForIndCallsLowVal->GetStoredValue(0), 20);
    EXPECT_EQ(numRngForIndCallsHighVal->GetStoredValue(0), 60);
    EXPECT_EQ(numRngForGpCallsLowVal->GetStoredValue(0), 90);
    // Zero bypasses the conversion here too; 0 - 6 + 90 would give 84, which is no unit of the
    // group fleet.
    EXPECT_EQ(numRngForGpCallsHighVal->GetStoredValue(0), 0);
}

// An empty item111 means that the encoder leaves the item out.
struct QueuingCase {
    std::int16_t model;
    std::int16_t queuing;  // stored value: 1 Full, 2 Unanswered, 0 None
    Items item111;
    int item112;  // byte 0
};

// Full and Unanswered both put 20 in item 111 and differ in bit 4 of item 112: 0x03 with 0x10
// added is 0x13. None sets that bit as well, but puts 1 in item 111.
TEST_F(TrunkedUnitIdentityCodecs, CallQueuingIsCodedOnAK6560Only) {
    // Byte 0 of item 112 holds alliCalls and ntOpServCalls "Disabled" (bits 0 and 1) besides;
    // byte 1 interfleetCalls and divertThirdPartyCalls "Disabled" and the fixed bit 2.
    const QueuingCase cases[] = {
        {MODEL_K6560, 1, {20}, 0x03}, {MODEL_K6560, 2, {20}, 0x13}, {MODEL_K6560, 0, {1}, 0x13},
        {MODEL_K6590, 0, {}, 0x03},   {MODEL_K6595, 2, {}, 0x03},
    };
    for (const QueuingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " queuing " << c.queuing);
        currentRadioModel = c.model;
        callQueuing->SetValue(c.queuing, 0);
        ITEM_LIST* items = Encode();
        EXPECT_EQ(BytesOf(items, 111), c.item111);
        EXPECT_EQ(BytesOf(items, 112), (Items{c.item112, 0x46}));
    }
}

struct QueuingDecodeCase {
    std::int16_t model;
    int item111;
    int item112;
    const char* queuing;
};

// Unanswered needs 20 together with bit 4, and None needs 1 together with bit 4. Other pairs, and
// another model, read as Full.
TEST_F(TrunkedUnitIdentityCodecs, CallQueuingDecodesFromBothItems) {
    const QueuingDecodeCase cases[] = {
        {MODEL_K6560, 20, 0x00, "Full"}, {MODEL_K6560, 20, 0x10, "Unanswered"},
        {MODEL_K6560, 1, 0x13, "None"},  {MODEL_K6560, 1, 0x00, "Full"},
        {MODEL_K6560, 7, 0x10, "Full"},  {MODEL_K6595, 1, 0x10, "Full"},
    };
    for (const QueuingDecodeCase& c : cases) {
        currentRadioModel = c.model;
        // Starting from None shows that the decoder writes Full itself, also for the K6595.
        callQueuing->SetValue(0, 0);
        DecodeItems({{43, {0x04, 0x07, 0x00, 0x00, 0x00, 0x00}},
                     {112, {c.item112, 0x00}},
                     {111, {c.item111}}});
        EXPECT_STREQ(callQueuing->GetEnumString(0), c.queuing)
            << c.model << ": " << c.item111 << ", " << c.item112;
        EXPECT_EQ(modelCode->GetStoredValue(0), 7) << "the bit's entry leaves modelCode alone";
    }
}

}  // namespace

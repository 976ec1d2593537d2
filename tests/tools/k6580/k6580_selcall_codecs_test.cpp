/*
 * Checks how the SELCALL fields are packed into the 163 bytes of item 14 and unpacked again, along
 * with the presence flags that item 5 carries for them. Most tests set fields, call Encode and
 * compare bytes, then reset or overwrite the fields and run MapItemsToFields, so that a value can
 * only come back from the items. Others change bytes or cut the item in between to see how the
 * decoding copes with damage. SELCALL has to be chosen as "Fitted" before encoding, since item 14
 * is otherwise left out.
 */
#include "tools/k6580/k6580_selcall_codecs.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/tools/k6580/k6580_selcall_fixture.h"
#include "tools/k6580/k6580_selcall_identity.h"

namespace {

using K6580SelcallCodecs = K6580SelcallTest;

// A run of bytes and the offset in the item where its first byte goes.
struct PLACED_BYTES {
    int place;
    std::vector<int> bytes;
};

// 163 bytes, zero but where given.
std::vector<int> ItemOf(std::initializer_list<PLACED_BYTES> parts) {
    // Parts are laid down in the order given, and each must end within the 163 bytes, as the item
    // does not grow to take them.
    std::vector<int> item(SELCALL_ITEM_SIZE, 0);
    for (const PLACED_BYTES& part : parts)
        for (std::size_t i = 0; i < part.bytes.size(); ++i)
            item[static_cast<std::size_t>(part.place) + i] = part.bytes[i];
    return item;
}

// Byte 1 of the options item with the full configuration: toneBlank 0x80, grpDial 0x08, the
// dialling length 0x04, the status count 0x02, callKey 0x01.
constexpr int FULL_OPTIONS_BYTE_1 = 0x8F;

class K6580SelcallItem : public K6580SelcallTest {
  protected:
    // Every field of the item away from its default, SELCALL fitted.
    void SetFullConfiguration() {
        // Without this the encoding leaves item 14 out and the fields below go nowhere.
        Choose(selcall, "Fitted");
        // The C in this format matters beyond the format itself: without it callIdentSeq would
        // decode as NONE.
        txFormat->SetValue("BBRRR-CC-SS", 0);
        rxFormat->SetValue("RRRRR-CCC-SS", 0);
        txCall1->SetValue("1BG-42", 0);
        txCall2->SetValue("DCF-V", 0);
        txCall3->SetValue("789", 0);
        txCall4->SetValue("000-99", 0);
        txCall5->SetValue("123-0", 0);
        repSeq1->SetValue("12", 0);
        repSeq2->SetValue("BC", 0);
        // Leaves the third repeater's place, from byte 66, all zero between filled neighbours, so
        // a shifted record would show.
        repSeq3->SetValue("NONE", 0);
        repSeq4->SetValue("09", 0);
        repSeq5->SetValue("FD", 0);
        rxDecode->SetValue("13579", 0);
        monSeq->SetValue("24680", 0);
        autoAckSeq->SetValue("BEEP", 0);
        aniSeq->SetValue("456-V", 0);
        callIdentSeq->SetValue("CB", 0);
        dialLen->SetStoredValue(2, 0);
        Choose(toneSet, "ZVEI-III");
        Choose(tonePeriod, "100");
        lID->SetStoredValue(5000, 0);
        lIT->SetValue("E", 0);
        intAlert->SetStoredValue(250, 0);
        autoAckDelayTime->SetStoredValue(800, 0);
        activateStunStatus->SetValue("7", 0);
        deactivateStunStatus->SetValue("8", 0);
        quietStatus->SetValue("99", 0);
        diversionStatus->SetValue("0", 0);
        diversionChannel->SetValue("255", 0);
        aniSupTime->SetStoredValue(155, 0);
        maxStatusDigit->SetStoredValue(40, 0);
        // Brings the status table into step with the 40 just stored, the row count that
        // ExpectFullConfiguration looks for.
        UpdateStatusDisplayRows();
        Choose(grpDial, "Enabled");
        Choose(leadingAni, "Enabled");
        Choose(trailingAni, "Enabled");
        Choose(thirdToneReset, "Enabled");
        Choose(autoCallIdent, "Enabled");
        Choose(cUSD, "Enabled");
        Choose(rxCallQ, "Enabled");
    }

    static std::vector<int> FullItem() {
        // A sequence is a tone count followed by two tones to a byte, with G sent as 0xA. A call
        // adds its status in byte 7 of its record. So "1BG-42" at byte 10 is 3, 0x1B, 0xA0 and
        // 0x2A at byte 17. Statuses above 99 are marks: 0x64 none, 0x65 for V, 0x66 for BEEP. Some
        // numbers are scaled: dialLen 2 is stored as 1, lID 5000 as 250 steps of 20, and
        // autoAckDelayTime 800 as 8000, high byte first. The receive format with its closing zero
        // fills bytes 152-162 exactly.
        return ItemOf({
            {0, {0x05, 0x13, 0x57, 0x90, 0x00}},
            {5, {0x05, 0x24, 0x68, 0x00, 0x00}},
            {10, {0x03, 0x1B, 0xA0, 0, 0, 0, 0, 0x2A}},
            {18, {0x03, 0xDC, 0xF0, 0, 0, 0, 0, 0x65}},
            {26, {0x03, 0x78, 0x90, 0, 0, 0, 0, 0x64}},
            {34, {0x03, 0x00, 0x00, 0, 0, 0, 0, 0x63}},
            {42, {0x03, 0x12, 0x30, 0, 0, 0, 0, 0x00}},
            {50, {0x02, 0x12}},
            {58, {0x02, 0xBC}},
            {74, {0x02, 0x09}},
            {82, {0x02, 0xFD}},
            {98, {0x01, 0, 0, 0, 0, 0, 0, 0x66}},
            {106, {0x03, 0x45, 0x60, 0, 0, 0, 0, 0x65}},
            {114, {0x02, 0xCB}},
            {121, {0x01, 0x05, 0x07, 0xFA, 0x0E, 0xFA}},
            {129, {0x1F, 0x40, 0x07, 0x08, 0x63, 0x00, 0xFF, 0x9B}},
            {137, {'B', 2, 'R', 3, 'G', 6, 'C', 2, 'G', 3, 'S', 2, 0}},
            {152, {'R', 5, 'G', 6, 'C', 3, 'G', 4, 'S', 2, 0}},
        });
    }

    void ExpectFullConfiguration() {
        // Looked up by field name and cast without a check, so only string fields may be listed
        // here.
        const char* texts[][2] = {
            {"txFormat", "BBRRR-CC-SS"}, {"rxFormat", "RRRRR-CCC-SS"},
            {"txCall1", "1BG-42"},       {"txCall2", "DCF-V"},
            {"txCall3", "789"},          {"txCall4", "000-99"},
            {"txCall5", "123-0"},        {"repSeq1", "12"},
            {"repSeq2", "BC"},           {"repSeq3", "NONE"},
            {"repSeq4", "09"},           {"repSeq5", "FD"},
            {"rxDecode", "13579"},       {"monSeq", "24680"},
            {"autoAckSeq", "BEEP"},      {"aniSeq", "456-V"},
            {"callIdentSeq", "CB"},      {"lIT", "E"},
            {"activateStunStatus", "7"}, {"deactivateStunStatus", "8"},
            {"quietStatus", "99"},       {"diversionStatus", "0"},
            {"diversionChannel", "255"},
        };
        for (const auto& text : texts)
            EXPECT_STREQ(static_cast<FI_STRING*>(FieldItem(text[0]))->GetValue(0), text[1])
                << text[0];
        EXPECT_EQ(dialLen->GetStoredValue(0), 2);
        EXPECT_STREQ(toneSet->GetEnumString(0), "ZVEI-III");
        EXPECT_STREQ(tonePeriod->GetEnumString(0), "100");
        EXPECT_EQ(lID->GetStoredValue(0), 5000);
        EXPECT_EQ(intAlert->GetStoredValue(0), 250);
        EXPECT_EQ(autoAckDelayTime->GetStoredValue(0), 800);
        EXPECT_EQ(aniSupTime->GetStoredValue(0), 155);
        EXPECT_EQ(maxStatusDigit->GetStoredValue(0), 40);
        EXPECT_EQ(statDisp->RowsInUse(), 40);
        for (FI_ENUM* option :
             {grpDial, leadingAni, trailingAni, thirdToneReset, autoCallIdent, cUSD, rxCallQ})
            EXPECT_STREQ(option->GetEnumString(0), "Enabled") << option->identifier;
        // These two were left alone; finding them enabled would mean that option bits had been
        // mixed up.
        EXPECT_STREQ(randomAni->GetEnumString(0), "Disabled");
        EXPECT_STREQ(aniDecoding->GetEnumString(0), "Disabled");
    }

    // The encoded items, item 14 bytes changed, decoded again.
    void DecodeWithSelcallBytes(std::initializer_list<PLACED_BYTES> parts) {
        // Encoding first makes the other items, with the flags in item 5, agree with the fields,
        // so only the bytes given differ. It also overwrites bytes placed by an earlier call.
        RADIO_ITEM* item = Encode()->FindItem(SELCALL_ITEM);
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_NE(item, nullptr);
        for (const PLACED_BYTES& part : parts)
            for (std::size_t i = 0; i < part.bytes.size(); ++i)
                item->SetData(part.place + static_cast<int>(i),
                              static_cast<std::uint8_t>(part.bytes[i]));
        MapItemsToFields(map.get(), CMD_LOAD);
    }
};

// ---- The whole item -----------------------------------------------------------------------------
TEST_F(K6580SelcallItem, IsLeftOutWhileSelcallIsNotFitted) {
    // Values away from their defaults must not bring the item in while SELCALL is not fitted.
    aniSeq->SetValue("12345-V", 0);
    lIT->SetValue("A", 0);
    EXPECT_TRUE(BytesOf(Encode(), SELCALL_ITEM).empty());
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("plain.dat")), 0);
    ASSERT_EQ(dataFile.DataFileRead(map.get(), PathOf("plain.dat")), 0);
    EXPECT_EQ(map->GetItemList()->FindItem(SELCALL_ITEM), nullptr) << "not saved";
    // The options item is still written at its full ten bytes, as its flags do not depend on item
    // 14 being there.
    EXPECT_EQ(BytesOf(map->GetItemList(), 5).size(), 10u);
    Choose(selcall, "Fitted");
    EXPECT_EQ(BytesOf(Encode(), SELCALL_ITEM).size(), 163u);
}

TEST_F(K6580SelcallItem, DefaultsFillTheItemAsLaidOut) {
    Choose(selcall, "Fitted");
    // Most defaults are not zero bytes: an absent status is 0x64, and the delay of 100 is stored
    // as 1000, which is 0x03 0xE8. The format "RRRRR--S" gives 5 R, a gap value of 7 (five letters
    // and two hyphens), 1 S and the closing zero.
    const std::vector<int> expected = ItemOf({
        {0, {0x05}},  // rxDecode 00000
        {10, {0x05}},
        {18, {0x05}},
        {26, {0x05}},
        {34, {0x05}},
        {42, {0x05}},  // txCall1-5 00000-0: five tones 0, status 0
        {105, {0x64}},
        {113, {0x64}},  // autoAckSeq, aniSeq NONE: no status
        {121, {0x02, 0x04, 0x01, 0x19, 0x1F, 0x1E}},
        {129, {0x03, 0xE8}},
        {133, {0x64, 0x64}},
        {136, {0x1E}},
        {137, {'R', 5, 'G', 7, 'S', 1, 0}},
        {152, {'R', 5, 'G', 7, 'S', 1, 0}},
    });
    EXPECT_EQ(BytesOf(Encode(), SELCALL_ITEM), expected);
}

TEST_F(K6580SelcallItem, AFullConfigurationFillsEveryPlace) {
    SetFullConfiguration();
    ITEM_LIST* items = Encode();
    EXPECT_EQ(BytesOf(items, SELCALL_ITEM), FullItem());
    EXPECT_EQ(BytesOf(items, 5),
              (std::vector<int>{0x32, FULL_OPTIONS_BYTE_1, 0x03, 0x52, 0x7B, 0xBB, 0, 0, 0, 0}));
    // Byte 5 of item 1 carries the number of statuses.
    EXPECT_EQ(BytesOf(items, 1)[5], 40);
}

TEST_F(K6580SelcallItem, AFullConfigurationDecodesBack) {
    SetFullConfiguration();
    Encode();
    // With the fields back at their defaults, a value the decoding missed cannot pass as decoded.
    ResetAllFields(fields.get());
    MapItemsToFields(map.get(), CMD_LOAD);
    ExpectFullConfiguration();
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6580SelcallItem, AFullConfigurationSurvivesSaveAndLoad) {
    SetFullConfiguration();
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("full.dat")), 0);
    ResetAllFields(fields.get());
    ASSERT_EQ(dataFile.DataFileRead(map.get(), PathOf("full.dat")), 0);
    ExpectFullConfiguration();
    // Saving the loaded fields again must give the same file byte for byte, which also catches a
    // loss in fields that are not compared one by one.
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("again.dat")), 0);
    EXPECT_EQ(FileBytes(PathOf("again.dat")), FileBytes(PathOf("full.dat")));
    EXPECT_EQ(BytesOf(map->GetItemList(), SELCALL_ITEM), FullItem());
    EXPECT_TRUE(messages.Texts().empty());
}

// ---- Codings ------------------------------------------------------------------------------------
struct SequenceCase {
    // The transmit format set before the sequence; callIdentSeq, for one, decodes only if it has a
    // C.
    const char* txText;
    // The address of the field's global pointer, followed anew in each pass.
    FI_STRING** field;
    const char* text;
    int place;
    std::vector<int> bytes;
    // The text expected after decoding, which differs from the typed one where that was in lower
    // case.
    const char* decoded;
};

TEST_F(K6580SelcallItem, SequencesPackTheirTonesTwoToAByte) {
    // "12345-7" becomes 5, 0x12, 0x34, 0x50 and status 7 in the last byte; an odd tone count
    // leaves the low half of its last byte zero. Without a status that byte is 0x64. BEEP has a
    // count of 1 but no tones, and NONE a count of 0. The repeater, decode and monitor sequences
    // have no status byte.
    const SequenceCase cases[] = {
        {"RRRRR--S", &txCall1, "12345-7", 10, {0x05, 0x12, 0x34, 0x50, 0, 0, 0, 0x07}, "12345-7"},
        {"RRRRR--S", &txCall1, "12345-V", 10, {0x05, 0x12, 0x34, 0x50, 0, 0, 0, 0x65}, "12345-V"},
        {"RRRRR--S", &txCall1, "12345", 10, {0x05, 0x12, 0x34, 0x50, 0, 0, 0, 0x64}, "12345"},
        {"RRRRR--S", &txCall5, "bcdf0-15", 42, {0x05, 0xBC, 0xDF, 0x00, 0, 0, 0, 0x0F}, "BCDF0-15"},
        {"RRRR", &txCall2, "1GGG", 18, {0x04, 0x1A, 0xAA, 0, 0, 0, 0, 0x64}, "1GGG"},
        {"RRRRR--S", &aniSeq, "BEEP", 106, {0x01, 0, 0, 0, 0, 0, 0, 0x66}, "BEEP"},
        {"RRRRR--S", &aniSeq, "NONE", 106, {0, 0, 0, 0, 0, 0, 0, 0x64}, "NONE"},
        {"RRRRR--S",
         &autoAckSeq,
         "98765-99",
         98,
         {0x05, 0x98, 0x76, 0x50, 0, 0, 0, 0x63},
         "98765-99"},
        {"BBBBRRRRR--S", &repSeq1, "12BC", 50, {0x04, 0x12, 0xBC, 0x00, 0x00}, "12BC"},
        {"BBBBRRRRR--S", &repSeq1, "NONE", 50, {0, 0, 0, 0, 0}, "NONE"},
        {"RRRRRRRR-S", &rxDecode, "12345678", 0, {0x08, 0x12, 0x34, 0x56, 0x78}, "12345678"},
        {"RRRRR--S", &monSeq, "fdcb9", 5, {0x05, 0xFD, 0xCB, 0x90, 0x00}, "FDCB9"},
        {"RRRCCC-S", &callIdentSeq, "B0F", 114, {0x03, 0xB0, 0xF0, 0x00, 0x00}, "B0F"},
    };
    for (const SequenceCase& c : cases) {
        FI_STRING* field = *c.field;
        SCOPED_TRACE(std::string(field->identifier) + " " + c.text);
        // Clears what the case before left in the other fields, so the two choices below have to
        // be made again in each pass.
        ResetAllFields(fields.get());
        Choose(selcall, "Fitted");
        // With every ANI option off the ANI sequence would read back as NONE.
        Choose(leadingAni, "Enabled");
        txFormat->SetValue(c.txText, 0);
        field->SetValue(c.text, 0);
        const std::vector<int> item = BytesOf(Encode(), SELCALL_ITEM);
        // The slices below reach into the item, so its size has to be certain first.
        ASSERT_EQ(item.size(), 163u);
        EXPECT_EQ(std::vector<int>(item.begin() + c.place,
                                   item.begin() + c.place + static_cast<int>(c.bytes.size())),
                  c.bytes);
        // A text none of the cases expects, so a decoding that skipped the field would show.
        field->SetValue("X", 0);
        MapItemsToFields(map.get(), CMD_LOAD);
        EXPECT_STREQ(field->GetValue(0), c.decoded);
    }
}

TEST_F(K6580SelcallItem, FormatsAreRunsWithGapsCountedFromTheLastGap) {
    struct Case {
        const char* format;
        std::vector<int> bytes;
    };
    // A gap's number is the letters since the last gap plus its own hyphens. "RRR-CC--SS" gives 3
    // + 1 = 4 for the first gap and 2 + 2 = 4 for the second. "RRRRR" has no gap, and the zero
    // follows its single run.
    const Case cases[] = {
        {"RRRRR--S", {'R', 5, 'G', 7, 'S', 1, 0}},
        {"BBRRRRR--S", {'B', 2, 'R', 5, 'G', 9, 'S', 1, 0}},
        {"RRR-CC--SS", {'R', 3, 'G', 4, 'C', 2, 'G', 4, 'S', 2, 0}},
        {"RRRRR", {'R', 5, 0}},
    };
    Choose(selcall, "Fitted");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        txFormat->SetValue(c.format, 0);
        const std::vector<int> item = BytesOf(Encode(), SELCALL_ITEM);
        ASSERT_EQ(item.size(), 163u);
        EXPECT_EQ(std::vector<int>(item.begin() + 137,
                                   item.begin() + 137 + static_cast<int>(c.bytes.size())),
                  c.bytes);
        txFormat->SetValue("", 0);
        MapItemsToFields(map.get(), CMD_LOAD);
        EXPECT_STREQ(txFormat->GetValue(0), c.format);
    }
}

TEST_F(K6580SelcallItem, TonesMapToNibblesAndBack) {
    EXPECT_EQ(ToneCharToNibble('0'), 0);
    EXPECT_EQ(ToneCharToNibble('9'), 9);
    EXPECT_EQ(ToneCharToNibble('A'), 10);
    EXPECT_EQ(ToneCharToNibble('F'), 15);
    // A and G share the value 10, and 10 always reads back as G, so an A does not survive the
    // round trip.
    EXPECT_EQ(ToneCharToNibble('G'), 10) << "the group tone travels as 10";
    EXPECT_EQ(NibbleToToneChar(10), 'G');
    EXPECT_EQ(NibbleToToneChar(11), 'B');
    EXPECT_EQ(NibbleToToneChar(14), 'E') << "a tone no rule admits still reads back";
    EXPECT_EQ(NibbleToToneChar(15), 'F');
}

// ---- Presence flags in item 5 -------------------------------------------------------------------
TEST_F(K6580SelcallItem, RxFormatFlagIsSetUnlessOneStatusDigitFollowsTheLastGap) {
    struct Case {
        const char* format;
        int bit;
    };
    // Only what follows the last hyphen counts. "RR-RRR-S" ends in a lone S and leaves the bit
    // clear. "RRRRRS" has no gap, "RRRRR--SS" has two digits and "RRRRR-S-CC" has its S before the
    // last gap, so these set it.
    const Case cases[] = {
        {"RRRRR--S", 0x00}, {"RRRRR-S", 0x00},  {"RRRRR--SS", 0x40}, {"RRRRRS", 0x40},
        {"RRRRR", 0x40},    {"RR-RRR-S", 0x00}, {"RRRRR-CC", 0x40},  {"RRRRR-S-CC", 0x40},
    };
    // The flag depends on the format alone and is the same whether or not SELCALL is fitted.
    for (bool fitted : {false, true}) {
        Choose(selcall, fitted ? "Fitted" : "Not Fitted");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.format) + (fitted ? " fitted" : " not fitted"));
            rxFormat->SetValue(c.format, 0);
            EXPECT_EQ(BytesOf(Encode(), 5)[4] & 0x40, c.bit);
        }
    }
}

TEST_F(K6580SelcallItem, PresenceFlagsOverrideWhatTheItemHeld) {
    Choose(selcall, "Fitted");
    autoAckSeq->SetValue("12345-7", 0);
    monSeq->SetValue("54321", 0);
    ITEM_LIST* items = Encode();
    EXPECT_EQ(BytesOf(items, 5)[3] & 0x02, 0x02);
    EXPECT_EQ(BytesOf(items, 5)[4] & 0x08, 0x08);
    RADIO_ITEM* options = items->FindItem(5);
    // Item 14 still holds 12345-7; only its flag in item 5 goes. The decoding must believe the
    // flag, and the monitor sequence, with a flag of its own, must stay.
    options->SetData(3, static_cast<std::uint8_t>(options->GetData(3) & ~0x02));
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_STREQ(autoAckSeq->GetValue(0), "NONE");
    EXPECT_STREQ(monSeq->GetValue(0), "54321");
    // The list has not been encoded again, so both flags are now clear.
    options->SetData(4, static_cast<std::uint8_t>(options->GetData(4) & ~0x08));
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_STREQ(monSeq->GetValue(0), "NONE");
}

TEST_F(K6580SelcallItem, CallerIdentificationIsNoneWithoutCInTheTxFormat) {
    Choose(selcall, "Fitted");
    // The default format "RRRRR--S" has no C, so the two tones present in the item are passed
    // over.
    DecodeWithSelcallBytes({{114, {0x02, 0x12}}});
    EXPECT_STREQ(callIdentSeq->GetValue(0), "NONE");
    txFormat->SetValue("RRRCC-S", 0);
    // The bytes have to be placed again, because the encoding inside the helper writes the NONE
    // just decoded.
    DecodeWithSelcallBytes({{114, {0x02, 0x12}}});
    EXPECT_STREQ(callIdentSeq->GetValue(0), "12");
}

// ---- Damaged items ------------------------------------------------------------------------------
TEST_F(K6580SelcallItem, DecodingNeverStoresMoreThanTheFieldHolds) {
    Choose(selcall, "Fitted");
    // A gap shorter than the letters before it, and runs longer than the fields.
    DecodeWithSelcallBytes({
        {137, {'R', 5, 'G', 3, 'S', 1, 0}},
        {152, {'R', 30, 'C', 30, 0, 0, 0, 0, 0, 0, 0}},
    });
    EXPECT_STREQ(txFormat->GetValue(0), "RRRRRS");
    EXPECT_EQ(rxFormat->GetValue(0), std::string(30, 'R') + "CCCC");
    // The gap stands for 200 - 40 = 160 hyphens, but the field ends at 42 characters, which leaves
    // room for two.
    DecodeWithSelcallBytes({{137, {'R', 40, 'G', 200, 'S', 1, 0}}});
    EXPECT_EQ(txFormat->GetValue(0), std::string(40, 'R') + "--");
    // Call counts beyond the record's 14 halves or the field's 11 characters.
    DecodeWithSelcallBytes({
        {137, {'R', 5, 'G', 7, 'S', 1, 0}},
        {10, {0x0E, 0x12, 0x34, 0x56, 0x78, 0x9B, 0xCD, 0x07}},
        {18, {0xFF, 0x12, 0x34, 0x56, 0x78, 0x9B, 0xCD, 0x64}},
        {26, {0x03, 0x1E, 0xF0, 0, 0, 0, 0, 0xFF}},
        {0, {0x09, 0x12, 0x34, 0x56, 0x78}},
    });
    // The count asks for 14 tones. The status "-7" takes two of the 11 characters, so nine tones
    // are kept.
    EXPECT_STREQ(txCall1->GetValue(0), "123456789-7");
    // With no status to show, all 11 characters go to tones.
    EXPECT_STREQ(txCall2->GetValue(0), "123456789BC");
    EXPECT_STREQ(txCall3->GetValue(0), "1EF-255");
    // The count says nine, but the four bytes after it hold eight tones.
    EXPECT_STREQ(rxDecode->GetValue(0), "12345678");
    // Counts that are too large are cut silently; only a short item brings a message.
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6580SelcallItem, AShortItemDecodesWhatItHoldsAndIsReportedOnce) {
    SetFullConfiguration();
    // Bytes 0-55: the receive decode, the monitor sequence, the five calls and repeater 1.
    Encode()->FindItem(SELCALL_ITEM)->SetSize(56);
    ResetAllFields(fields.get());
    MapItemsToFields(map.get(), CMD_LOAD);
    const char* texts[][2] = {
        {"rxDecode", "13579"}, {"monSeq", "24680"},      {"txCall1", "1BG-42"},
        {"txCall5", "123-0"},  {"repSeq1", "12"},        {"repSeq2", "NONE"},
        {"aniSeq", "NONE"},    {"txFormat", "RRRRR--S"}, {"rxFormat", "RRRRR--S"},
        {"lIT", "N"},          {"quietStatus", "NONE"},
    };
    for (const auto& text : texts)
        EXPECT_STREQ(static_cast<FI_STRING*>(FieldItem(text[0]))->GetValue(0), text[1]) << text[0];
    // Fields past the cut keep their defaults and are not read as zero.
    EXPECT_EQ(lID->GetStoredValue(0), 500);
    EXPECT_EQ(dialLen->GetStoredValue(0), 3);
    EXPECT_EQ(autoAckDelayTime->GetStoredValue(0), 100);
    // Many fields find their bytes gone, yet the warning comes once for the whole item.
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"WARNING! Item 14 is shorter than expected: only the "
                                        "data it holds has been read."}));
}

}  // namespace

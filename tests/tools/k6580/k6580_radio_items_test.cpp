/*
 * Tests how the K6580 fields become numbered radio items and how items become fields again. Encode
 * builds an item list from the current fields, and MapItemsToFields takes a list back under
 * CMD_LOAD or CMD_READ_RADIO; some decoders are also called directly on a single handmade item.
 * Between the two directions a test changes fields or item bytes, then compares bytes, field texts
 * and the messages collected. The global databaseVersion decides whether the display texts are
 * sent, so the test that changes it has it restored before it ends.
 */
#include "tools/k6580/k6580_radio_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "tests/tools/k6580/k6580_rules_fixture.h"
#include "tools/k6580/k6580_profile.h"

namespace {

using K6580RadioItems = K6580RulesTest;
using Bytes = std::vector<int>;

// Copies by length, so zero bytes inside the text are kept. Meant for plain ASCII: where char is
// signed, a character above 0x7F would become a negative number and match no item byte.
Bytes BytesOfText(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Puts an item into the list as a file or a radio brings it.
void PutItem(ITEM_LIST* items, int number, const Bytes& bytes) {
    // Tests also call this for a number the list already holds, such as 26 after an encoding, and
    // rely on the new bytes being the ones decoded.
    RADIO_ITEM* item = items->AddItem(number, static_cast<int>(bytes.size()));
    item->SetSize(static_cast<int>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i)
        item->GetBuffer()[i] = static_cast<std::uint8_t>(bytes[i]);
}

// ---- Item 3 -------------------------------------------------------------------------------------

struct TypeCase {
    std::int16_t radioType;
    Bytes bytes;
};

// The first byte is the type code, then come two 16-bit counts, high byte first. For +45 MHz the
// sign bit 8000 turns 2328 into A328 and 1C20 into 9C20.
TEST_F(K6580RadioItems, TheRadioTypeSendsItsIfOffsetInBothRasters) {
    const TypeCase cases[] = {
        // -21.4 MHz: 4280 (10B8) steps of 5 kHz, 3424 (0D60) of 6.25 kHz
        {49, {0x31, 0x10, 0xB8, 0x0D, 0x60}},
        {50, {0x32, 0x10, 0xB8, 0x0D, 0x60}},
        // -45 MHz: 9000 (2328) and 7200 (1C20) steps
        {81, {0x51, 0x23, 0x28, 0x1C, 0x20}},
        {114, {0x72, 0x23, 0x28, 0x1C, 0x20}},
        // +45 MHz: the sign bit on both counts
        {85, {0x55, 0xA3, 0x28, 0x9C, 0x20}},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.radioType);
        radioType->SetValue(c.radioType, 0);
        EXPECT_EQ(BytesOf(Encode(), 3), c.bytes);
    }
    // A type the band table does not hold sends no offset.
    radioType->entries[radioType->GetEnumPosition(0)].value = 99;
    // The selected entry now has the value 99, which still goes out as code 0x63; just the offset
    // bytes are zero.
    EXPECT_EQ(BytesOf(Encode(), 3), (Bytes{0x63, 0, 0, 0, 0}));
}

// The top bit of the byte is masked off: 0xD1 & 0x7F is 0x51, type 81, and 0xF2 gives 0x72, type
// 114, just as 0x72 itself does.
TEST_F(K6580RadioItems, TheRadioTypeIsReadFromTheLowSevenBits) {
    struct Case {
        int byte;
        const char* type;
    };
    const Case cases[] = {
        {0x31, "K6580-31XX(136-154 MHz)"},
        {0xD1, "K6580-51XX(400-440 MHz)"},
        {0x72, "K6580-72XX(300-340 MHz)"},
        {0xF2, "K6580-72XX(300-340 MHz)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        RADIO_ITEM item(3, 5);
        item.SetData(0, static_cast<std::uint8_t>(c.byte));
        DecodeRadioType(&item, radioType, 0);
        EXPECT_STREQ(radioType->GetEnumString(0), c.type);
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6580RadioItems, AnUnknownRadioTypeCodeKeepsTheTypeAndIsReported) {
    // 0x80 loses its top bit and becomes code 0, which is unknown as well. The message names the
    // masked code, so the two cases report 99 and 0.
    for (int byte : {0x63, 0x80}) {
        SCOPED_TRACE(byte);
        messages.Clear();
        // A known type is selected first, so that the check below can tell a kept type from a
        // changed one.
        radioType->SetValue(85, 0);
        RADIO_ITEM item(3, 5);
        item.SetData(0, static_cast<std::uint8_t>(byte));
        DecodeRadioType(&item, radioType, 0);
        EXPECT_STREQ(radioType->GetEnumString(0), "K6580-55XX(450-470 MHz)");
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"WARNING! Unknown radio type code " +
                                                              std::to_string(byte & 0x7F) +
                                                              " read: the radio type is kept."}));
    }
    // Loaded: the type of the configuration the load starts from, with its band. Its
    // frequencies are read with that band's IF offset, and the code is told once.
    radioType->SetValue(82, 0);
    chan1_rxFreq->SetStoredValue(450000000, 0);
    ITEM_LIST* items = Encode();
    items->FindItem(3)->SetData(0, 0x63);
    messages.Clear();
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_STREQ(radioType->GetEnumString(0), "K6580-31XX(136-154 MHz)");
    // Type 82 encoded the channel with its -45 MHz offset, so the item stands for 405,000,000 Hz.
    // Read back with the 21.4 MHz offset of the 31XX type it becomes 426,400,000 Hz, which shows
    // which band the decoding used.
    EXPECT_EQ(chan1_rxFreq->GetStoredValue(0), 450000000 - 45000000 + 21400000);
    EXPECT_EQ(messages.Texts().size(), 1u);
}

// ---- Item 24 ------------------------------------------------------------------------------------

struct LanguageCase {
    const char* language;
    // Built with an explicit length, because a plain literal would end at its first zero byte. For
    // English the three texts take 6 + 17 + 12 = 35 bytes with their zeros.
    std::string start;
    std::size_t size;  // the texts' lengths and one zero byte each
};

TEST_F(K6580RadioItems, TheDisplayTextsGoInTheLanguageChosen) {
    const LanguageCase cases[] = {
        {"English", std::string("ERROR\0SWITCH OFF RADIO\0UNAVAILABLE\0", 35), 614},
        {"French", std::string("ERREUR\0ETEIGNEZ RADIO\0FONCTION INDISPO\0", 39), 646},
        {"German", std::string("FEHLER\0GERAET AUS\0FUNKT. UNGUELTIG\0", 35), 618},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.language);
        radioLanguage->SetEnumPosition(radioLanguage->FindText(c.language), 0);
        const Bytes texts = BytesOf(Encode(), 24);
        // Stops the test on a wrong size, since the range taken next would run past the end of a
        // shorter item.
        ASSERT_EQ(texts.size(), c.size);
        EXPECT_EQ(Bytes(texts.begin(), texts.begin() + static_cast<long>(c.start.size())),
                  BytesOfText(c.start));
        // With a zero as the last byte, 61 zeros mean 61 ended texts. English therefore has 614 -
        // 61 = 553 characters.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), 0), 61);
        EXPECT_EQ(texts.back(), 0);
    }
    radioLanguage->SetValue(0, 0);
    const Bytes english = BytesOf(Encode(), 24);
    const std::string text(english.begin(), english.end());
    EXPECT_NE(text.find(std::string("\0OFF\0   \0SELECT GROUP\0", 22)), std::string::npos)
        << "row 32 is three blanks";
    EXPECT_NE(text.find(std::string("\0LOUD BEEPS  \0PROG SIGNAL.\0", 27)), std::string::npos);
    // The last text is 12 characters and its zero byte, so it must start 13 bytes before the end;
    // anything sent after it would make the distance larger.
    EXPECT_EQ(text.size() - text.rfind(std::string("PROG SIGNAL.", 12)), 13u);
}

TEST_F(K6580RadioItems, RadiosBeforeDatabase102HaveNoDisplayTexts) {
    const std::pair<std::int16_t, std::size_t> cases[] = {
        {2, 0}, {101, 0}, {102, 614}, {103, 614}, {104, 614}};
    for (const auto& [version, size] : cases) {
        databaseVersion = version;
        EXPECT_EQ(BytesOf(Encode(), 24).size(), size) << version;
    }
    // The version of an older radio applies until the last entry's codecs end their pass.
    databaseVersion = 101;
    RestoreDatabaseVersion();
    EXPECT_EQ(databaseVersion, 104);
    EXPECT_EQ(BytesOf(Encode(), 24).size(), 614u);
}

// ---- Item 26 ------------------------------------------------------------------------------------

struct CbsnCase {
    const char* text;
    Bytes bytes;
};

// The check byte is the low byte of the sum of the three number bytes. 1234567 is 12D687, and 12 +
// D6 + 87 is 16F, which leaves 6F. Set goes out as zeros, while Not Set sends no bytes.
TEST_F(K6580RadioItems, TheCbsnGoesHighByteFirstWithItsCheckByte) {
    const CbsnCase cases[] = {
        {"1234567", {0x12, 0xD6, 0x87, 0x6F}}, {"16777215", {0xFF, 0xFF, 0xFF, 0xFD}},
        {"1", {0x00, 0x00, 0x01, 0x01}},       {"12AB", {0x00, 0x00, 0x0C, 0x0C}},
        {"Set", {0x00, 0x00, 0x00, 0x00}},     {"Not Set", {}},
    };
    for (const CbsnCase& c : cases) {
        SCOPED_TRACE(c.text);
        cbsn->SetValue(c.text, 0);
        EXPECT_EQ(BytesOf(Encode(), 26), c.bytes);
    }
    EXPECT_EQ(CbsnCheckSum(0x12D687), 0x6F);
    // The fourth byte, 01, must stay out of the sum: FF + FF + FF is 2FD, so FD, and counting it
    // would give FE.
    EXPECT_EQ(CbsnCheckSum(0x1FFFFFF), 0xFD) << "three bytes only";
}

// Since Set is sent as a number of zero, it too comes back as Not Set.
TEST_F(K6580RadioItems, ACbsnOfZeroReadsAsNotSet) {
    const CbsnCase cases[] = {
        {"Not Set", {0x00, 0x00, 0x00, 0x5A}},  // whatever the check byte holds
        {"1234567", {0x12, 0xD6, 0x87, 0x00}},  // the check byte is not tested
        {"16777215", {0xFF, 0xFF, 0xFF, 0xFD}},
        {"256", {0x00, 0x01, 0x00, 0x01}},
    };
    for (const CbsnCase& c : cases) {
        SCOPED_TRACE(c.text);
        // 99 is expected by no case, so a decoding that left the field alone would fail.
        cbsn->SetValue("99", 0);
        ITEM_LIST* items = Encode();
        PutItem(items, 26, c.bytes);
        MapItemsToFields(map.get(), CMD_LOAD);
        EXPECT_STREQ(cbsn->GetValue(0), c.text);
    }
}

// ---- Items 15 and 28, read from the radio -------------------------------------------------------

TEST_F(K6580RadioItems, TheChassisSerialNumberComesFromTheRadioOnly) {
    ITEM_LIST* items = Encode();
    EXPECT_EQ(items->FindItem(15), nullptr) << "never written";
    EXPECT_EQ(items->FindItem(28), nullptr);
    // The serial number starts at byte 10, so ten filler bytes come before its eight digits.
    Bytes chassis(10, 0x55);
    const Bytes digits = BytesOfText("87654321");
    chassis.insert(chassis.end(), digits.begin(), digits.end());
    PutItem(items, 15, chassis);
    PutItem(items, 28, {4, 0, 0, 0, 0});
    // The same list is taken twice: a load sets the configuration from item 28 but leaves the
    // serial number, which the read from the radio then fills in.
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_STREQ(chassisSrlNum->GetValue(0), "00000000") << "not taken from a file";
    EXPECT_STREQ(configuration->GetEnumString(0), "     K6580");
    MapItemsToFields(map.get(), CMD_READ_RADIO);
    EXPECT_STREQ(chassisSrlNum->GetValue(0), "87654321");
    // Must hold before the short item is read, as the comparison below covers the whole message
    // list.
    EXPECT_TRUE(messages.Texts().empty());
    // A short item gives what it holds and nothing past it, and the user is told once.
    PutItem(items, 15, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '1', '2'});
    MapItemsToFields(map.get(), CMD_READ_RADIO);
    EXPECT_STREQ(chassisSrlNum->GetValue(0), "12");
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"WARNING! Item 15 is shorter than expected: only the "
                                        "data it holds has been read."}));
}

// The byte counts as unsigned: 0xFF is 255 and so above three, where a signed reading would make
// it -1 and give Not Set.
TEST_F(K6580RadioItems, TheConfigurationIsSetAboveThree) {
    struct Case {
        int byte;
        const char* configuration;
    };
    for (const Case& c : {Case{4, "     K6580"}, Case{0xFF, "     K6580"}, Case{3, "Not Set"},
                          Case{0, "Not Set"}}) {
        RADIO_ITEM item(28, 5);
        item.SetData(0, static_cast<std::uint8_t>(c.byte));
        DecodeConfiguration(&item, configuration, 0);
        EXPECT_STREQ(configuration->GetEnumString(0), c.configuration) << c.byte;
    }
}

// ---- Item 5: SELCALL ----------------------------------------------------------------------------

TEST_F(K6580RadioItems, AReadOrLoadOpensTheSelcallPagesAsTheRadioHasThem) {
    // A repeat number to watch: fitting SELCALL must leave it at 2, and removing SELCALL must turn
    // it into N.
    chan1_repNum->SetValue("2", 0);
    RADIO_ITEM item(5, 10);
    item.SetData(0, 0x02);
    DecodeSelcall(&item, selcall, 0);
    EXPECT_STREQ(selcall->GetEnumString(0), "Fitted");
    EXPECT_TRUE(PageEnabled("SELCALL Identity"));
    EXPECT_TRUE(PageEnabled("SELCALL Features"));
    EXPECT_STREQ(chan1_repNum->GetValue(0), "2");
    // 0xFD has every bit set but bit 1, and 0x02 above has bit 1 alone, so the two bytes together
    // prove that no other bit decides.
    item.SetData(0, 0xFD);
    DecodeSelcall(&item, selcall, 0);
    EXPECT_STREQ(selcall->GetEnumString(0), "Not Fitted");
    EXPECT_FALSE(PageEnabled("SELCALL Identity"));
    EXPECT_FALSE(PageEnabled("Status Display"));
    EXPECT_STREQ(chan1_repNum->GetValue(0), "N");
}

}  // namespace

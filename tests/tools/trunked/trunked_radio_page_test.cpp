/*
 * Exercises the checks and item codecs behind the radio's identity and network fields. The rule
 * tests put text in a field, call its check directly and compare the result, the message and, for
 * the network name, the text left behind. The codec tests pass item bytes through Decode as a
 * radio read or a file load, which matters because items 43 and 132 are taken from a radio but not
 * from a file; one also encodes fields back into bytes. Fields keep their values between the cases
 * of a test, so each pass sets or decodes them again.
 */
#include "tools/trunked/trunked_radio_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_string.h"
#include "framework/items/radio_item.h"
#include "tests/tools/trunked/trunked_config_fixture.h"
#include "tests/tools/trunked/trunked_rule_fixture.h"

namespace {

using TrunkedSpecificationRules = TrunkedRuleTest;
using TrunkedSpecificationCodecs = TrunkedConfigTest;

// The literals join into one text that is compared exactly, so the long run of spaces counts too.
const char* const NETWORK_NAME_MESSAGE =
    "ERROR! This may include the characters A to Z  0 to 9 '*' '/' '' '+' '-' '<' '>' '!' '#' "
    "'$' '%' '&' '(' ')' ';'                                              ':' '?' '.' ',' '=' "
    "'@' ''' a space and quotation marks.";

// A result of 0 goes with an empty message, and -1 with the text of the refusal.
struct TextRuleCase {
    const char* text;
    int result;
    const char* message;
};

TEST_F(TrunkedSpecificationRules, TheCbsnIsSetOrANumberUpTo24Bits) {
    // The upper limit is 2^24 - 1 = 16777215, the most three bytes hold. Leading digits are
    // enough, so "12abc" passes as 12, while "abc" and the empty text give no number in range.
    // "Not Set" has a message of its own only in that exact case; "not set" is treated as a bad
    // number.
    const TextRuleCase cases[] = {
        {"Not Set", -1, "ERROR! 'Not Set' is not a valid option."},
        {"Set", 0, ""},
        {"1", 0, ""},
        {"16777215", 0, ""},
        {"16777216", -1, "ERROR! A valid CBSN is from 1 to 16777215."},
        {"0", -1, "ERROR! A valid CBSN is from 1 to 16777215."},
        {"12abc", 0, ""},
        {"abc", -1, "ERROR! A valid CBSN is from 1 to 16777215."},
        {"not set", -1, "ERROR! A valid CBSN is from 1 to 16777215."},
        {"", -1, "ERROR! A valid CBSN is from 1 to 16777215."},
    };
    for (const TextRuleCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The field itself takes every one of these texts, returning 1; refusing is left to the
        // check called next.
        ASSERT_EQ(cbsn->SetValue(c.text, 0), 1);
        EXPECT_EQ(CheckCbsn(), c.result);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

TEST_F(TrunkedSpecificationRules, TheChassisSerialNumberRefusesControlCharacters) {
    const char* const refusal =
        "ERROR! Invalid characters found in Chassis Serial Number or all Eight characters were "
        "not used.";
    // The refused codes are those below the space, such as tab and 0x1F, and 0x7F. Codes above
    // that, such as 0x80, pass.
    const TextRuleCase cases[] = {
        {"AB123456", 0, ""},    {"0", 0, ""},          {"~ x\x80", 0, ""},
        {"AB\t1", -1, refusal}, {"\x1F", -1, refusal}, {"A\x7F", -1, refusal},
    };
    for (const TextRuleCase& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(chassisSrlNum->SetValue(c.text, 0), 1);
        EXPECT_EQ(CheckChassisSrlNum(), c.result);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

struct NameCase {
    const char* typed;
    int result;
    const char* kept;
};

TEST_F(TrunkedSpecificationRules, TheNetworkNameIsInCapitalsAndTheDisplaysCharacters) {
    // Capitals are made before the characters are checked, so a refused name is still changed:
    // "under_score" stays in the field as "UNDER_SCORE". Some codes above 0x7F pass and others,
    // such as 0x8E, don't. A hex escape runs on over any hex digit, so a letter from A to F right
    // after one would be swallowed; the N after \xA4 ends it.
    const NameCase cases[] = {
        {"network two", 0, "NETWORK TWO"},
        {"A-Z 0/9 *+<>", 0, "A-Z 0/9 *+<>"},
        {"!\"#$%&'();:?", 0, "!\"#$%&'();:?"},
        {".,=@", 0, ".,=@"},
        {"M\x84\x94\x81\xA4NCHEN", 0, "M\x84\x94\x81\xA4NCHEN"},
        {"ZONE[1]", -1, "ZONE[1]"},
        {"under_score", -1, "UNDER_SCORE"},
        {"tilde~", -1, "TILDE~"},
        {"\x8E", -1, "\x8E"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.typed);
        for (std::int16_t reason : {EVT_SELECT, SYS_NON_CURRENT, CMD_VALIDATE}) {
            // The check rewrites the field, so the typed text is put back for each reason;
            // otherwise the second and third would start from capitals.
            ASSERT_EQ(networkName->SetValue(c.typed, 0), 1);
            EXPECT_EQ(CheckNetworkName(reason), c.result) << reason;
            EXPECT_STREQ(networkName->GetValue(0), c.kept);
            EXPECT_EQ(TakeFieldMessage(), c.result == 0 ? "" : NETWORK_NAME_MESSAGE);
        }
    }
    // Entering the field or any other reason leaves the name alone.
    networkName->SetValue("lower[", 0);
    // The text has both small letters and a refused bracket, so a result of 0 with the text
    // unchanged shows that neither the capitals nor the character check ran.
    EXPECT_EQ(CheckNetworkName(SYS_CURRENT), 0);
    EXPECT_STREQ(networkName->GetValue(0), "lower[");
}

TEST_F(TrunkedSpecificationCodecs, IdentityItemsDecodeFromTheRadiosBytes) {
    // Item 137 is read from its first three bytes, highest first: 0x010000 = 65536, and the 0x99
    // after them plays no part. In item 139 the first byte, 3, selects the K6595 II.
    Decode({{43, {0x04, 0x03, 0x07, 0xA5, 0x5A, 0xFF}},
            {132, {'C', 'S', '0', '0', '1', '2', '3', '4'}},
            {137, {0x01, 0x00, 0x00, 0x99}},
            {138, {0x10, 0x00, 0x00, 0x00}},
            {139, {0x03, 0x01, 0x01, 0x01, 0x01}}},
           CMD_READ_RADIO);
    EXPECT_EQ(manfCode->GetStoredValue(0), 4);
    EXPECT_EQ(modelCode->GetStoredValue(0), 3);
    // Bits 0-1 of 0x07, then 0xA5 and 0x5A: 3 x 65536 + 42330.
    EXPECT_EQ(esn->GetStoredValue(0), 238938);
    EXPECT_STREQ(chassisSrlNum->GetValue(0), "CS001234");
    EXPECT_STREQ(cbsn->GetValue(0), "65536");
    EXPECT_STREQ(essn->GetValue(0), "Set");
    EXPECT_STREQ(configuration->GetEnumString(0), "K6595 II");
    EXPECT_TRUE(messages.Texts().empty());
}

struct CodeCase {
    std::vector<int> bytes;
    const char* shown;
};

TEST_F(TrunkedSpecificationCodecs, SerialNumbersAndConfigurationReadTheirNotSetForms) {
    // Three zero bytes mean "Not Set" whatever the fourth holds. Bytes the item lacks count as
    // zero: a lone 0x12 gives 0x120000 = 1179648.
    const CodeCase cbsnCases[] = {{{0, 0, 0, 7}, "Not Set"},
                                  {{0, 0, 1, 0}, "1"},
                                  {{0xFF, 0xFF, 0xFF, 0}, "16777215"},
                                  {{0x12}, "1179648"}};
    for (const CodeCase& c : cbsnCases) {
        SCOPED_TRACE(c.shown);
        Decode({{137, c.bytes}}, CMD_LOAD);
        EXPECT_STREQ(cbsn->GetValue(0), c.shown);
    }
    // The first byte alone decides: ones in the other three still read as "Not Set".
    const CodeCase essnCases[] = {{{0, 1, 1, 1}, "Not Set"}, {{1, 0, 0, 0}, "Set"}};
    for (const CodeCase& c : essnCases) {
        Decode({{138, c.bytes}}, CMD_LOAD);
        EXPECT_STREQ(essn->GetValue(0), c.shown);
    }
    const CodeCase configurationCases[] = {{{0}, "K6560 II"},
                                           {{1}, "K6590 II"},
                                           {{2}, "Not Set"},
                                           {{4}, "Not Set"},
                                           {{0xFF}, "Not Set"}};
    for (const CodeCase& c : configurationCases) {
        SCOPED_TRACE(c.bytes[0]);
        Decode({{139, c.bytes}}, CMD_LOAD);
        EXPECT_STREQ(configuration->GetEnumString(0), c.shown);
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(TrunkedSpecificationCodecs, AReadOnlyItemIsNotTakenFromAFile) {
    chassisSrlNum->SetValue("KEPT", 0);
    // Had item 43 been taken, its bytes would give an esn of 9; the stored 0 shows it was passed
    // over, as "KEPT" does for item 132.
    Decode({{132, {'F', 'I', 'L', 'E'}}, {43, {1, 2, 0, 0, 9, 0}}}, CMD_LOAD);
    EXPECT_STREQ(chassisSrlNum->GetValue(0), "KEPT");
    EXPECT_EQ(esn->GetStoredValue(0), 0);
}

TEST_F(TrunkedSpecificationCodecs, ShortOrLongItemsAreReadNoFurtherThanTheyAndTheFieldGo) {
    // Item 43 stops after two bytes, so the esn stays 0. The ten letters of item 132 are cut to
    // the field's 8, and the network name to 12.
    Decode({{43, {0x09, 0x02}},
            {132, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}},
            {137, {0x01}},
            {142, {'T', 'O', 'O', ' ', 'L', 'O', 'N', 'G', ' ', 'N', 'A', 'M', 'E', 'S', 0}}},
           CMD_READ_RADIO);
    EXPECT_EQ(manfCode->GetStoredValue(0), 9);
    EXPECT_EQ(modelCode->GetStoredValue(0), 2);
    EXPECT_EQ(esn->GetStoredValue(0), 0);
    EXPECT_STREQ(chassisSrlNum->GetValue(0), "ABCDEFGH");
    EXPECT_STREQ(cbsn->GetValue(0), "65536");
    EXPECT_STREQ(networkName->GetValue(0), "TOO LONG NAM");
    EXPECT_TRUE(messages.Texts().empty()) << "no byte outside an item is asked for";
}

TEST_F(TrunkedSpecificationCodecs, TheNetworkNameAndStatesRoundTripThroughTheirItems) {
    networkName->SetValue("FLEET 9", 0);
    networkOneEnabled->SetValue(0, 0);
    networkTwoEnabled->SetValue(1, 0);
    networkFourEnabled->SetValue(1, 0);
    ITEM_LIST* items = Encode();
    EXPECT_EQ(BytesOf(items, 142), (std::vector<int>{'F', 'L', 'E', 'E', 'T', ' ', '9', 0}));
    // One bit for each network, the first in bit 0: networks two and four give 0x02 + 0x08 = 0x0A.
    EXPECT_EQ(BytesOf(items, 141), (std::vector<int>{0x0A}));
    networkName->SetValue("", 0);
    EXPECT_EQ(BytesOf(Encode(), 142), (std::vector<int>{0}));
    networkName->SetValue("ABCDEFGHIJKL", 0);
    // Twelve characters and the closing zero; an empty name is the zero alone.
    EXPECT_EQ(BytesOf(Encode(), 142).size(), 13u);
    // The low four bits of 0xF5 are 0101, which enables networks one and three; the high four have
    // no effect on the states.
    Decode({{141, {0xF5}}, {142, {'N', 'E', 'T', 0}}}, CMD_LOAD);
    EXPECT_STREQ(networkOneEnabled->GetEnumString(0), "Enabled");
    EXPECT_STREQ(networkTwoEnabled->GetEnumString(0), "Disabled");
    EXPECT_STREQ(networkThreeEnabled->GetEnumString(0), "Enabled");
    EXPECT_STREQ(networkFourEnabled->GetEnumString(0), "Disabled");
    EXPECT_STREQ(networkName->GetValue(0), "NET");
}

}  // namespace

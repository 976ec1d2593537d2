/*
 * Checks the texts a radio displays, from the code of a single character through the tables for a
 * database version and language to the packed items 143 (menu texts) and 144 (radio messages).
 * Packed sets the language field and the version, then encodes. The expected bytes come by a
 * second route: CodesOf turns the table texts into codes, and Unpacked reads the encoded bytes
 * back bit by bit. Since CodesOf relies on the tool's own tables and DisplayCode, separate tests
 * pin those with literal values.
 */
#include "tools/trunked/trunked_display_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "framework/fields/fi_enum.h"
#include "framework/items/radio_item.h"
#include "tests/tools/trunked/trunked_config_fixture.h"

namespace {

constexpr int ENGLISH = 0;
constexpr int GERMAN = 1;
constexpr int FRENCH = 2;

class TrunkedDisplayTexts : public TrunkedConfigTest {
  protected:
    // Item 143 or 144 as encoded for a database version and a language.
    std::vector<int> Packed(int item, int version, int language) {
        // The encoder takes the language from the field and the version from the global, so both
        // must be set before Encode. They stay set afterwards, and the next call replaces them.
        interNationalLang->SetValue(static_cast<std::int16_t>(language), 0);
        databaseVersion = static_cast<std::int16_t>(version);
        return BytesOf(Encode(), item);
    }
};

// The test's own reading of the packing: code i is bits 6i .. 6i + 5 of the byte stream.
std::vector<int> Unpacked(const std::vector<int>& bytes, int count) {
    std::vector<int> codes;
    for (int i = 0; i < count; ++i) {
        int code = 0;
        for (int b = 0; b < 6; ++b) {
            // Code 1, for example, covers bits 6 to 11: the top two bits of byte 0 and the low
            // four of byte 1. From 41 85 that gives 1 + 5 * 4 = 21.
            const int bit = 6 * i + b;
            // Bits past the end read as 0, so a stream that is too short gives zero codes rather
            // than a bad access. The length has to be checked separately.
            const int byte = bit / 8 < static_cast<int>(bytes.size()) ? bytes[bit / 8] : 0;
            code |= ((byte >> (bit % 8)) & 1) << b;
        }
        codes.push_back(code);
    }
    return codes;
}

std::vector<int> CodesOf(const std::vector<const char*>& texts) {
    std::vector<int> codes;
    for (const char* text : texts) {
        // Plain char may be signed, which would turn an accent such as 0x8E negative; the cast
        // keeps it a byte value.
        for (const char* ch = text; *ch != '\0'; ++ch)
            codes.push_back(DisplayCode(static_cast<unsigned char>(*ch)));
        // Code 0 ends a text, so a text takes one code more than it has characters.
        codes.push_back(0);
    }
    return codes;
}

TEST(TrunkedDisplayCodes, LettersSignsAndAccentsHaveTheDisplaysCodes) {
    struct Case {
        unsigned char byte;
        int code;
    };
    // Four signs (- / = .) and four accents (0x84, 0x94, 0x81, 0xA4) have codes of their own, 27
    // to 30 and 59 to 62. The other cases are the low six bits of the byte: 'a' is 0x61, which
    // leaves 0x21 or 33. '@' comes out as 0, the code that ends a text.
    const Case cases[] = {
        {'A', 1},   {'Z', 26},  {'-', 27},  {'/', 28}, {'=', 29},  {'.', 30}, {0x84, 59},
        {0x94, 60}, {0x81, 61}, {0xA4, 62}, {' ', 32}, {'0', 48},  {'9', 57}, {'*', 42},
        {'(', 40},  {'a', 33},  {0x8E, 14}, {'@', 0},  {0xFF, 63},
    };
    for (const Case& c : cases) EXPECT_EQ(DisplayCode(c.byte), c.code) << int{c.byte};
}

struct CountCase {
    int version;
    std::size_t menuTexts;
    std::size_t radioMessages;
};

TEST(TrunkedDisplayTables, EachVersionHasItsTexts) {
    // The menu stops growing at version 3 and the messages at version 4, so 9 gives the counts of
    // 4. Versions 0 and -1 give empty tables.
    const CountCase cases[] = {{0, 0, 0},   {1, 13, 43}, {2, 16, 44}, {3, 18, 46},
                               {4, 18, 52}, {9, 18, 52}, {-1, 0, 0}};
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.version);
        for (int language : {ENGLISH, GERMAN, FRENCH}) {
            const std::vector<const char*> menu = MenuTextsFor(c.version, language);
            const std::vector<const char*> messages = RadioMessagesFor(c.version, language);
            EXPECT_EQ(menu.size(), c.menuTexts);
            EXPECT_EQ(messages.size(), c.radioMessages);
            for (const char* text : menu) EXPECT_LE(std::strlen(text), 16u) << text;
            for (const char* text : messages) EXPECT_LE(std::strlen(text), 16u) << text;
        }
    }
}

TEST(TrunkedDisplayTables, EarlierFrenchTablesKeepTheirOwnTexts) {
    EXPECT_STREQ(MenuTextsFor(1, FRENCH)[0], "AUXILIATRE");
    EXPECT_STREQ(MenuTextsFor(2, FRENCH)[0], "AUXILIATRE");
    EXPECT_STREQ(MenuTextsFor(3, FRENCH)[0], "AUXILIAIRE");
    EXPECT_STREQ(MenuTextsFor(1, ENGLISH)[0], "AUXILIARY");
    // A table for an earlier version closes up over the rows it lacks. Version 1 has no rows 10 to
    // 14, so index 9 is row 15.
    EXPECT_STREQ(MenuTextsFor(1, GERMAN)[9], "NETWORK ONE") << "rows 10 to 14 come later";
    EXPECT_STREQ(RadioMessagesFor(1, FRENCH)[2], "TEMPS REST");
    EXPECT_STREQ(RadioMessagesFor(4, FRENCH)[2], "TEMPS- REST");
    EXPECT_STREQ(RadioMessagesFor(3, FRENCH)[6], "APPEL DE");
    EXPECT_STREQ(RadioMessagesFor(2, FRENCH)[6], "APPELS DE");
    EXPECT_STREQ(RadioMessagesFor(3, FRENCH)[28], "VOIR GROUPSE") << "row 29";
    EXPECT_STREQ(RadioMessagesFor(4, FRENCH)[28], "VOIR GROUPE");
    EXPECT_STREQ(RadioMessagesFor(3, FRENCH).back(), "ERREUR DATABASE");
    // Version 3 lacks six of the 52 messages, all between rows 29 and 51, so row 51 moves from
    // index 50 to 44 while row 29 keeps index 28.
    EXPECT_STREQ(RadioMessagesFor(3, FRENCH)[44], "ETEIGNEZ RADIO") << "row 51";
    EXPECT_STREQ(RadioMessagesFor(4, FRENCH)[50], "ETELGNEZ RADIO");
    EXPECT_STREQ(RadioMessagesFor(4, GERMAN)[48],
                 "STATUS W\x8E"
                 "HLEN");
    EXPECT_STREQ(RadioMessagesFor(2, ENGLISH)[20], "GO AHEAD    DTMF") << "row 21 from version 2";
    EXPECT_STREQ(RadioMessagesFor(1, ENGLISH)[20], "SYSTEM BUSY");
}

TEST_F(TrunkedDisplayTexts, TextsArePackedFourCodesToThreeBytes) {
    // "AUXI": 1, 21, 24, 9.
    const std::vector<int> menu = Packed(143, 1, ENGLISH);
    ASSERT_GE(menu.size(), 3u);
    // The first code fills the lowest bits: 1 + 64 * (21 % 4) is 41 hex, 21 / 4 + 16 * (24 % 16)
    // is 85, and 24 / 16 + 4 * 9 is 25.
    EXPECT_EQ(std::vector<int>(menu.begin(), menu.begin() + 3),
              (std::vector<int>{0x41, 0x85, 0x25}));
    // "VOL = " and its end, then "M" of "MENU": 22, 15, 12, 32, 29, 32, 0, 13.
    const std::vector<int> messages = Packed(144, 4, FRENCH);
    ASSERT_GE(messages.size(), 6u);
    EXPECT_EQ(std::vector<int>(messages.begin(), messages.begin() + 6),
              (std::vector<int>{0xD6, 0xC3, 0x80, 0x1D, 0x08, 0x34}));
    EXPECT_EQ(Unpacked(messages, 7), (std::vector<int>{22, 15, 12, 32, 29, 32, 0}));
}

TEST_F(TrunkedDisplayTexts, ItemsHoldTheBytesFilledAndOneMoreAfterACompleteGroup) {
    EXPECT_EQ(Packed(143, 3, ENGLISH).size(), 155u);
    EXPECT_EQ(Packed(143, 3, FRENCH).size(), 168u);
    // The smallest sizes start above any size met here, so the first item replaces them.
    std::size_t smallestMenu = 1000, largestMenu = 0, smallestMessages = 1000, largestMessages = 0;
    for (int version = 1; version <= 4; ++version) {
        for (int language : {ENGLISH, GERMAN, FRENCH}) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", language " << language);
            for (int item : {143, 144}) {
                const std::vector<int> codes =
                    CodesOf(item == 143 ? MenuTextsFor(version, language)
                                        : RadioMessagesFor(version, language));
                const std::vector<int> bytes = Packed(item, version, language);
                const std::size_t k = codes.size();
                // Four codes fill three bytes, and one, two or three left over take as many bytes.
                // The English menu of version 3 gives 155 bytes, which is 206 codes: 51 groups
                // make 153, and two codes are left. A count that divides by four gets one extra
                // byte.
                EXPECT_EQ(bytes.size(), k % 4 == 0 ? k / 4 * 3 + 1 : k / 4 * 3 + k % 4) << item;
                EXPECT_EQ(Unpacked(bytes, static_cast<int>(k)), codes) << item;
                if (k % 4 == 0) {
                    EXPECT_EQ(bytes.back(), 0) << "the extra byte";
                }
                // The references pick the pair of extremes that belongs to the item, so both items
                // share the two lines below.
                std::size_t& smallest = item == 143 ? smallestMenu : smallestMessages;
                std::size_t& largest = item == 143 ? largestMenu : largestMessages;
                smallest = std::min(smallest, bytes.size());
                largest = std::max(largest, bytes.size());
            }
        }
    }
    // Well inside the 250 and 700 bytes of the two items.
    EXPECT_EQ(smallestMenu, 115u);
    EXPECT_EQ(largestMenu, 168u);
    EXPECT_EQ(smallestMessages, 340u);
    EXPECT_EQ(largestMessages, 494u);
}

TEST_F(TrunkedDisplayTexts, VersionZeroHasNoTextsAndLaterVersionsTheNewest) {
    // No texts means no codes, and zero divides by four, so the extra byte is the whole item.
    EXPECT_EQ(Packed(143, 0, ENGLISH), std::vector<int>{0});
    EXPECT_EQ(Packed(144, 0, FRENCH), std::vector<int>{0});
    EXPECT_EQ(Packed(143, 9, GERMAN), Packed(143, 3, GERMAN));
    EXPECT_EQ(Packed(144, 7, ENGLISH), Packed(144, 4, ENGLISH));
}

}  // namespace

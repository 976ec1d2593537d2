/*
 * Checks how call strings turn into four-bit digit codes and how four of them share one byte
 * stream in a radio item. The modes 1 to 4 are run in order on the same item, because a string can
 * end in the middle of a byte and the next call has to carry on there.
 */
#include "tools/trunked/trunked_call_strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/items/radio_item.h"

namespace {

std::vector<int> Bytes(const RADIO_ITEM& item, int count) {
    std::vector<int> bytes;
    for (int k = 0; k < count; ++k) bytes.push_back(item.GetBuffer()[k]);
    return bytes;
}

// 'A' and a blank take code 10, the code of '*', and codes 12 and 14 read back as '*', so neither
// direction can be undone outside the digits, '*' and '#'.
TEST(TrunkedCallStrings, DigitCodesAndTheirCharacters) {
    EXPECT_EQ(CheckCallStringChars(""), 0);
    EXPECT_EQ(CheckCallStringChars("0123456789*#"), 0);
    EXPECT_EQ(CheckCallStringChars("12+"), -1);
    const struct {
        char ch;
        int code;
    } codes[] = {{'0', 0}, {'9', 9}, {'*', 10}, {'#', 11}, {'A', 10}, {' ', 10}};
    for (const auto& c : codes) EXPECT_EQ(CallDigitCode(c.ch), c.code) << c.ch;
    const std::string read = {CallDigitChar(0),  CallDigitChar(7),  CallDigitChar(10),
                              CallDigitChar(11), CallDigitChar(12), CallDigitChar(14)};
    EXPECT_EQ(read, "07*#**");
    EXPECT_EQ(CallDigitChar(15), '\0') << "the end of a string";
}

struct StreamCase {
    const char* texts[4];
    std::vector<int> bytes;
};

// Codes two to a byte, high half first, each string ended by 15; after the fourth string a lone
// end code is completed with 15.
TEST(TrunkedCallStrings, FourStringsPackIntoOneStreamAndReadBack) {
    // In the first case the nine codes 1 2 F 3 F F 4 5 F fill four and a half bytes, so one more F
    // completes the last. Four empty strings give four end codes, an even count without a pad.
    const StreamCase cases[] = {
        {{"12", "3", "", "45"}, {0x12, 0xF3, 0xFF, 0x45, 0xFF}},
        {{"", "", "", ""}, {0xFF, 0xFF}},
        {{"1", "", "", ""}, {0x1F, 0xFF, 0xFF}},
        {{"*#", "0", "99", "7"}, {0xAB, 0xF0, 0xF9, 0x9F, 0x7F}},
    };
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.texts[0]);
        RADIO_ITEM item(114, 96);
        for (int mode = 1; mode <= 4; ++mode) PackCallString(c.texts[mode - 1], &item, mode);
        EXPECT_EQ(item.cursor, c.bytes.size());
        EXPECT_EQ(Bytes(item, static_cast<int>(c.bytes.size())), c.bytes);
        item.SetSize(item.cursor);
        for (int mode = 1; mode <= 4; ++mode)
            EXPECT_EQ(UnpackCallString(&item, mode), c.texts[mode - 1]) << mode;
    }
}

TEST(TrunkedCallStrings, AWaitingHighHalfStaysInTheItemBetweenStrings) {
    RADIO_ITEM item(114, 96);
    PackCallString("123", &item, 1);
    EXPECT_EQ(item.cursor, 2) << "0x12 and the 3 waiting for its low half";
    item.SetSize(item.cursor);
    item.Grow(96);
    PackCallString("4", &item, 2);
    EXPECT_EQ(Bytes(item, 3), (std::vector<int>{0x12, 0x3F, 0x4F}));
}

TEST(TrunkedCallStrings, AnOverlongStringKeepsWhatAFieldHoldsAndTheNextStringItsPlace) {
    // 40 codes 1, the end, then the string "2".
    RADIO_ITEM item(114, 22);
    for (int k = 0; k < 20; ++k) item.SetData(k, 0x11);
    item.SetData(20, 0xF2);
    item.SetData(21, 0xFF);
    // Only 31 of the 40 characters come back, but the rest are still read up to the end code in
    // the high half of byte 20, so the next call starts at the 2 in its low half.
    EXPECT_EQ(UnpackCallString(&item, 1), std::string(31, '1'));
    EXPECT_EQ(UnpackCallString(&item, 2), "2");
    EXPECT_EQ(UnpackCallString(&item, 3), "") << "the pad";
    EXPECT_EQ(UnpackCallString(&item, 4), "") << "past the end";
    // A string the item ends in before its end code.
    RADIO_ITEM cut(114, 1);
    cut.SetData(0, 0x12);
    EXPECT_EQ(UnpackCallString(&cut, 1), "12");
}

}  // namespace

/*
 * Checks a text item whose three cells lie side by side in one block, each with room for six
 * characters and a terminator. The constructor cuts an overlong default silently, whereas SetValue
 * refuses text that is too long, reports it and keeps the old contents. Defaults may also come
 * from a provider that writes into a buffer, and the counter provided shows when it is asked.
 */
#include "framework/fields/fi_string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"

namespace {

using Texts = std::vector<std::string>;

int provided = 0;
// Writes five bytes, four characters and the terminator, which fits an item with a maximum length
// of 4. The remainder by 10 keeps the number to one digit.
char* ProvideName(char* buffer) {
    ++provided;
    const std::string text = "CH0" + std::to_string(provided % 10);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return buffer;
}

class TextField : public ::testing::Test {
  protected:
    FRAMEWORK_STATE state;
    MESSAGE_RECORDER messages;
    // Declared before name because the item's constructor already writes the defaults into it.
    char storage[3 * 7] = {};
    FI_STRING name{"DEFAULT-TOO-LONG", nullptr, nullptr, nullptr, storage, 6,
                   "chanName",         nullptr, 0,       0,       3};
};

TEST_F(TextField, TheConstructorCutsAnOverlongDefaultWithoutAMessage) {
    for (int cell = 0; cell < 3; ++cell) EXPECT_STREQ(name.GetValue(cell), "DEFAUL");
    EXPECT_EQ(name.textSize, 7);
    EXPECT_TRUE(messages.messages.empty());
    // The default is kept uncut and goes through SetValue here, so the text the constructor
    // shortened is now refused.
    EXPECT_EQ(name.SetDefault(0), 0) << "SetValue refuses the long default";
    EXPECT_EQ(messages.Texts(), (Texts{"ERROR! Function FI_STRING::SetValue\nString "
                                       "DEFAULT-TOO-LONG should be no longer than 6"}));
}

TEST_F(TextField, SetValueTakesUpToMaxLengthAndClearsTheRestOfTheCell) {
    EXPECT_EQ(name.SetValue("ABCDEF", 1), 1) << "exactly maxLength";
    EXPECT_STREQ(name.GetValue(1), "ABCDEF");
    EXPECT_EQ(name.SetValue("X", 1), 1);
    // Cell 1 starts at byte 7. All seven bytes are compared, to show that nothing of ABCDEF is
    // left behind the X.
    EXPECT_EQ(std::memcmp(storage + 7, "X\0\0\0\0\0\0", 7), 0);
    EXPECT_STREQ(name.GetValue(2), "DEFAUL") << "the next cell is untouched";
    EXPECT_EQ(name.SetValue("ABCDEFG", 1), 0) << "maxLength + 1";
    EXPECT_STREQ(name.GetValue(1), "X");
    // Percent signs are plain text: this one is exactly six characters long and is stored, and the
    // next, with nine, appears unchanged in the message.
    EXPECT_EQ(name.SetValue("50% %s", 1), 1);
    EXPECT_EQ(name.SetValue("100% %s%n", 1), 0);
    EXPECT_EQ(messages.Texts(),
              (Texts{"ERROR! Function FI_STRING::SetValue\nString ABCDEFG should be no longer "
                     "than 6",
                     "ERROR! Function FI_STRING::SetValue\nString 100% %s%n should be no longer "
                     "than 6"}));
    EXPECT_EQ(name.SetValue(name.GetValue(1), 0), 1) << "a cell's own text";
    EXPECT_STREQ(name.GetValue(0), "50% %s");
}

TEST_F(TextField, BadCellsAreReportedWithTheLastGoodIndex) {
    EXPECT_STREQ(name.GetValue(3), "");
    // A negative index is refused like one past the end, and no cell changes.
    EXPECT_EQ(name.SetValue("A", -1), 0);
    EXPECT_EQ(messages.Texts(),
              (Texts{"ERROR! Function FI_STRING::GetValue\nIndex 3 out of bounds, index should be "
                     "no greater than 2",
                     "ERROR! Function FI_STRING::SetValue\nIndex -1 out of bounds, index should "
                     "be no greater than 2"}));
    EXPECT_STREQ(name.GetValue(0), "DEFAUL");
}

TEST_F(TextField, AProvidedDefaultIsAskedForEveryCellAndAtEverySetDefault) {
    provided = 0;
    FI_STRING item(nullptr, ProvideName, nullptr, nullptr, nullptr, 4, "provided", nullptr,
                   FI_STRING_PROVIDER, 0, 3);
    // Unlike a number item's provider, this one is asked once per cell, so the cells start with
    // different texts.
    EXPECT_EQ(provided, 3);
    EXPECT_STREQ(item.GetValue(0), "CH01");
    EXPECT_STREQ(item.GetValue(2), "CH03");
    item.SetDefault(0);
    EXPECT_EQ(provided, 4);
    EXPECT_STREQ(item.GetValue(0), "CH04");
    // Asks the provider once more and returns the text without storing it in a cell.
    EXPECT_EQ(item.GetDefaultCopy(), "CH05");
    FI_STRING none(nullptr, nullptr, nullptr, nullptr, nullptr, 4, "none", nullptr,
                   FI_STRING_PROVIDER);
    EXPECT_STREQ(none.GetValue(0), "") << "no provider: the empty buffer";
}

TEST_F(TextField, MoveCellCopiesTheWholeText) {
    name.SetValue("AB", 0);
    name.MoveCell(0, 2, 0);
    EXPECT_STREQ(name.GetValue(2), "AB");
    // A target outside the item is refused with 0; cells 0 to 2 exist.
    EXPECT_EQ(name.MoveCell(0, 3, 0), 0) << "no cell 3";
}

}  // namespace

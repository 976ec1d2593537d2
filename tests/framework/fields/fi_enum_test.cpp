/*
 * Tests the data side of FI_ENUM and FI_BUTT, with no window or view. A cell holds a position in
 * the entry table, and its value and text are looked up through that position, so the tests set
 * one of the three and read the others back. Both classes get the same entries, which brings out
 * where they differ, chiefly in what they report. The message recorder is part of the result: a
 * test expects either no message or an exact list.
 */
#include "framework/fields/fi_enum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"

namespace {

using Texts = std::vector<std::string>;

// Four entries, two of them storing 2 and one storing -1; two cells.
template <typename Choice>
void Fill(Choice& item) {
    item.AddEntry(0, "12.5kHz", 1);
    // Position and stored value differ here, so code that mixed up the two would give wrong
    // answers.
    item.AddEntry(1, "25kHz", 2);
    item.AddEntry(2, "20kHz", 2);
    item.AddEntry(3, "Wide", -1);
}

class ChoiceField : public ::testing::Test {
  protected:
    ChoiceField() {
        Fill(choice);
        Fill(butt);
    }
    FRAMEWORK_STATE state;
    MESSAGE_RECORDER messages;
    // Four entries, default value 9 at default position 1, two cells. Fill overwrites entry 1 with
    // the value 2, so 9 is no longer stored anywhere.
    FI_ENUM choice{4, 9, 1, 7, nullptr, nullptr, "chanBw", nullptr, 0, 2};
    FI_BUTT butt{4, 9, 1, 7, nullptr, nullptr, "scanOn", nullptr, 0, 2};
};

TEST_F(ChoiceField, StartsEveryCellAtTheDefaultPosition) {
    FI_ENUM fresh(3, 9, 2, 4, nullptr, nullptr, "fresh", nullptr, 0, 3);
    EXPECT_EQ(fresh.GetValue(0), 9) << "the default entry stores the default value";
    for (int cell = 0; cell < 3; ++cell) EXPECT_EQ(fresh.GetEnumPosition(cell), 2);
    // Moves cell 1 away from the default position 1, or the check after SetDefault would prove
    // nothing.
    choice.SetEnumPosition(3, 1);
    choice.SetDefault(1);
    EXPECT_EQ(choice.GetEnumPosition(1), 1);
    EXPECT_TRUE(messages.messages.empty());
}

struct ValueCase {
    std::int16_t value;
    int position;
    // 1 when an entry stores the value, 0 when none does. A 0 does not mean that the cell was left
    // alone.
    int result;
};

TEST_F(ChoiceField, SetValueTakesTheFirstEntryStoringTheValueAndTheLastForAnUnknownOne) {
    const ValueCase cases[] = {
        {1, 0, 1},       // the first entry
        {2, 1, 1},       // two entries store 2: the first wins
        {-1, 3, 1},      // the last entry stores it, sign-extended
        {7, 3, 0},       // unknown: the last entry, and 0
        {-32768, 3, 0},  // unknown
    };
    for (const ValueCase& c : cases) {
        // Starting from 0 makes the move to the last entry visible for an unknown value.
        choice.SetEnumPosition(0, 0);
        EXPECT_EQ(choice.SetValue(c.value, 0), c.result) << c.value;
        EXPECT_EQ(choice.GetEnumPosition(0), c.position) << c.value;
        butt.SetEnumPosition(0, 0);
        EXPECT_EQ(butt.SetValue(c.value, 0), c.result) << c.value;
        EXPECT_EQ(butt.GetEnumPosition(0), c.position) << c.value;
    }
    // The last case asked for -32768, but the cell now reads -1, the value of the entry it fell
    // to.
    EXPECT_EQ(choice.GetValue(0), -1);
    EXPECT_STREQ(choice.GetEnumString(0), "Wide");
    EXPECT_TRUE(messages.messages.empty());
}

struct PositionCase {
    int position;
    int result;
    int after;  // the position the cell holds afterwards (it held 1)
};

TEST_F(ChoiceField, PositionsOutsideTheEntryTableAreRefusedWithoutAMessage) {
    // With four entries the valid positions are 0 to 3, so 4 is the first one refused.
    const PositionCase cases[] = {{3, 1, 3}, {0, 1, 0}, {4, 0, 1}, {255, 0, 1}, {-1, 0, 1}};
    for (const PositionCase& c : cases) {
        // The casts give the braced list a single element type, without which the loop would not
        // compile.
        for (FI_CHOICE* item : {static_cast<FI_CHOICE*>(&choice), static_cast<FI_CHOICE*>(&butt)}) {
            // Position 1 is the one a refused call has to leave in place.
            item->TrySetEnumPosition(1, 1);
            EXPECT_EQ(item->TrySetEnumPosition(c.position, 1), c.result) << c.position;
            EXPECT_EQ(item->PositionOf(1), c.after) << c.position;
        }
        choice.SetEnumPosition(1, 1);
        EXPECT_EQ(choice.SetEnumPosition(c.position, 1), c.result) << c.position;
        EXPECT_EQ(choice.GetEnumPosition(1), c.after) << c.position;
        butt.SetEnumPosition(1, 1);
        EXPECT_EQ(butt.SetEnumPosition(c.position, 1), c.result) << c.position;
        EXPECT_EQ(butt.GetEnumPosition(1), c.after) << c.position;
    }
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(choice.AddEntry(4, "Beyond", 3), 0) << "no entry past the table";
    EXPECT_EQ(choice.AddEntry(-1, "Before", 3), 0);
    EXPECT_EQ(choice.FindText("Beyond"), -1);
}

TEST_F(ChoiceField, BadCellsAreReportedWithTheirOwnMessages) {
    // There are two cells, 0 and 1, so 2 is the first bad index.
    EXPECT_EQ(choice.GetEnumPosition(2), 0);
    EXPECT_EQ(choice.GetValue(2), 1) << "works on with position 0";
    EXPECT_STREQ(choice.GetEnumString(-1), "12.5kHz");
    EXPECT_EQ(choice.SetEnumPosition(0, 2), 0);
    EXPECT_EQ(butt.SetEnumPosition(0, 2), 0);
    EXPECT_EQ(butt.GetEnumPosition(2), 0) << "no message of its own";
    // The text is a valid one, so the message is about the index and not about the text.
    EXPECT_EQ(butt.SetValueByStr("Wide", 9), 0);
    EXPECT_EQ(choice.SetValue(1, 2), 0);
    // Eight calls give six messages. GetValue and GetEnumString report under the name of
    // GetEnumPosition, which finds the position for them; the button's GetEnumPosition and the
    // enum's SetValue stay silent.
    EXPECT_EQ(messages.Texts(), (Texts{
                                    "Error! Index 2 is invalid in FI_ENUM::GetEnumPosition()",
                                    "Error! Index 2 is invalid in FI_ENUM::GetEnumPosition()",
                                    "Error! Index -1 is invalid in FI_ENUM::GetEnumPosition()",
                                    "Error! Index 2 is invalid in FI_ENUM::SetEnumPosition()",
                                    "ERROR! Index 2 is invalid in FI_BUTT::SetEnumPosition()",
                                    "ERROR! Index 9 is invalid in FI_BUTT::SetValueByStr()",
                                }));
    EXPECT_EQ(messages.messages[0].okText, " &OK ");
    EXPECT_EQ(messages.messages[0].title, "");
}

TEST_F(ChoiceField, SetValueByStrMatchesTheTextExactlyAndKeepsThePositionOtherwise) {
    EXPECT_EQ(butt.SetValueByStr("20kHz", 0), 1);
    EXPECT_EQ(butt.GetEnumPosition(0), 2);
    EXPECT_EQ(butt.SetValueByStr("wide", 0), 0) << "case counts";
    // The percent signs must reach the message unchanged, which they would not if the text were
    // used as a format.
    EXPECT_EQ(butt.SetValueByStr("50%s%n", 0), 0);
    EXPECT_EQ(butt.GetEnumPosition(0), 2);
    EXPECT_EQ(messages.Texts(),
              (Texts{"ERROR! Str wide is invalid in FI_BUTT::SetValueByStr()",
                     "ERROR! Str 50%s%n is invalid in FI_BUTT::SetValueByStr()"}));
}

TEST_F(ChoiceField, AnEntryTheToolNeverFilledReadsAsEmpty) {
    // Three entries but default position 5, so the default value 4 lands in no entry and the cell
    // reads 0.
    FI_ENUM sparse(3, 4, 5, 3, nullptr, nullptr, "sparse");  // default beyond the table
    EXPECT_EQ(sparse.GetValue(0), 0);
    // An empty text and not null: EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(sparse.GetEnumString(0), "");
    sparse.AddEntry(0, "On", 1);
    // No entry stores 3, so the cell goes to the last entry, position 2, which was never filled.
    EXPECT_EQ(sparse.SetValue(3, 0), 0);
    EXPECT_STREQ(sparse.GetEnumString(0), "") << "the last entry has no text yet";
}

}  // namespace

/*
 * Checks the expansion of the quoted expressions in a help text: numbers, the four operators and
 * macros that read fields. Most tests hand a table of bodies to Check, which expands each against
 * the fixture's fields and compares both the output and the messages reported on the way. The
 * token, number and operator readers are also tested alone; they share a position that each call
 * moves forward, so one can go on where another stopped. The last test needs a real page, as its
 * macros ask for the focus.
 */
#include "framework/help/help_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_integer_view.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/field_page.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

const std::string SYNTAX = HELP_SYNTAX_MESSAGE;

// A few fields of every kind, with values set apart from their defaults where it shows which
// one a macro read.
class HelpText : public ::testing::Test {
  protected:
    HelpText() {
        // Three cells, of which only cell 0 gets a value; cell 1 therefore still reads as the
        // default 0, and index 3 is the first one refused.
        freq = Add(new FI_INTEGER(0, nullptr, 136000000, 174000000, 6250, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, "freq", nullptr, 0, FI_UNIT_MEGA, 5, 3));
        freq->SetStoredValue(146012500, 0);
        // Negative, for the tests of signs in a division.
        offset = Add(new FI_INTEGER(0, nullptr, -50000000, 50000000, 1, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, "offset"));
        offset->SetStoredValue(-21400000, 0);
        // 1.50 with two decimals: its default is the whole number 1.
        Add(new FI_INTEGER(150, nullptr, 20, 800, 10, nullptr, nullptr, nullptr, nullptr, nullptr,
                           "delay", nullptr, 0, 0, 2));
        // The default is position 1 and the current one is 0. Position 1 stores 7, so a default
        // that reads as 1 shows that the macro gives the position and not the stored value.
        auto* mode = Add(new FI_ENUM(2, 1, 1, 8, nullptr, nullptr, "mode"));
        mode->AddEntry(0, "Normal", 0);
        mode->AddEntry(1, "Inverted", 7);
        mode->SetEnumPosition(0, 0);
        auto* flag = Add(new FI_BUTT(2, 0, 0, 1, nullptr, nullptr, "flag"));
        flag->AddEntry(0, "N", 0);
        flag->AddEntry(1, "Y", 1);
        auto* name = Add(new FI_STRING("CHAN1", nullptr, nullptr, nullptr, nullptr, 8, "name"));
        name->SetValue("NORTH", 0);
        auto* words = Add(new FI_STRING("", nullptr, nullptr, nullptr, nullptr, 40, "words"));
        // Forty characters, to show that GET_DATA stops after 32: the 26 letters and 012345.
        words->SetValue("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD", 0);
        // Three rows and one column. The column is also in the field list under its own name, so
        // table_name is found as a field but refused as an array.
        auto* table = Add(new FI_ROW_ARRAY("table", 0, 1, 10, 0, 3, 0));
        table->columns.assign(1, Add(new FI_STRING("", nullptr, nullptr, nullptr, nullptr, 8,
                                                   "table_name", table, 0, 0, 4, 1, 2)));
        table->SetDefault(0);
    }

    // Returns the item with its own type, so that the constructor can go on to set its entries and
    // values.
    template <typename T>
    T* Add(T* item) {
        KitListAdd(fields, item);
        return item;
    }

  public:
    std::string Expand(const std::string& body) {
        std::string out;
        // The result is 1 for bodies with errors too; those show only in the output and the
        // messages.
        EXPECT_EQ(ExpandHelpText(body, out, &fields), 1);
        return out;
    }

    FRAMEWORK_STATE state;
    MESSAGE_RECORDER messages;
    FI_LIST fields;
    FI_INTEGER* freq = nullptr;
    FI_INTEGER* offset = nullptr;
};

struct EXPANSION_CASE {
    const char* body;
    const char* output;
    std::vector<std::string> messages = {};
};

// A free function, so the members it uses have to be public in the fixture. Messages are cleared
// before each case, or those of one case would count against the next.
void Check(HelpText& test, const std::vector<EXPANSION_CASE>& cases) {
    for (const EXPANSION_CASE& c : cases) {
        SCOPED_TRACE(c.body);
        test.messages.Clear();
        EXPECT_EQ(test.Expand(c.body), c.output);
        EXPECT_EQ(test.messages.Texts(), c.messages);
    }
}

// Quotients that do not come out even are cut, not rounded, after seven significant digits: 10/3
// gives 3.333333 and 2/3 gives 0.6666666. Dividing by zero keeps the left number, and an operator
// with nothing after it is dropped without a message. An empty expression leaves nothing, so of
// two with a blank between them only the blank remains.
TEST_F(HelpText, ArithmeticWorksOnScaledDecimalsLeftToRight) {
    Check(*this, {
                     {"a \"7/2\" b", "a 3.5 b"},
                     {"\"1/4\"", "0.25"},
                     {"\"10/3\"", "3.333333"},
                     {"\"1/3\"", "0.3333333"},
                     {"\"2/3\"", "0.6666666"},
                     {"\"6/2\"", "3"},
                     {"\"5-7\"", "-2"},
                     {"\"7/2+1\"", "4.5"},
                     {"\"1/4-1\"", "-0.75"},
                     {"\"1/4*3\"", "0.75"},
                     {"\"0/5\"", "0"},
                     {"\"5/0\"", "5"},
                     {"\"3+\"", "3"},
                     {"\"\" \" \"", " "},
                     {"no expression at all\n", "no expression at all\n"},
                 });
}

// In "2 3" the second number has no operator before it: it is reported and 2 stands. In "+3" the
// operator has no left side, and 3 stands. A number is written only when its closing quote is
// reached, so an expression left open loses the 3 but keeps the text before it.
TEST_F(HelpText, SyntaxErrorsAreReportedAndTheExpressionGoesOn) {
    Check(*this, {
                     {"\"2 3\"", "2", {SYNTAX}},
                     {"\"+3\"", "3", {SYNTAX}},
                     {"\"2)\"", "2", {SYNTAX}},
                     {"x \"3", "x ", {SYNTAX}},
                     {"x \"", "x ", {SYNTAX}},
                     {"\"FOO(freq) 4\"", "4", {"ERROR! Macro does not exist\n \"FOO\""}},
                     {"\"(freq)\"", "", {"ERROR! Macro does not exist\n \"\""}},
                 });
}

// Signs are applied after the division of the magnitudes; a value that 64 bits (or 18 digits
// after the point) cannot hold gives the syntax message and no value, never a wrapped one.
TEST_F(HelpText, ArithmeticNeverWrapsOrLoops) {
    // 3037000500 squared is 9223372037000250000, just above the largest 64-bit value
    // 9223372036854775807, so the first product already fails. The rest of the expression is still
    // read but adds no second message. Dividing 1 by 1000000000 twice needs 18 decimals and fits;
    // one more zero needs 19 and does not. The letters x and y show that the text around a failed
    // expression stays.
    Check(*this, {
                     {"\"GET_DATA(offset,0)/1000000\"", "-21.4"},
                     {"\"7/GET_DATA(offset,0)\"", "-0.0000003271028"},
                     {"\"GET_DATA(offset,0)/GET_DATA(offset,0)\"", "1"},
                     {"\"GET_UPPER_BOUND(freq)*GET_UPPER_BOUND(freq)\"", "30276000000000000"},
                     {"\"9223372036854775807\"", "9223372036854775807"},
                     {"x\"9223372036854775807+1\"y", "xy", {SYNTAX}},
                     {"x\"99999999999999999999\"y", "xy", {SYNTAX}},
                     {"x\"3037000500*3037000500*2\"y", "xy", {SYNTAX}},
                     {"x\"1/9223372036854775807\"y", "xy", {SYNTAX}},
                     {"\"1/1000000000/1000000000\"", "0.000000000000000001"},
                     {"x\"1/1000000000/10000000000\"y", "xy", {SYNTAX}},
                 });
}

TEST_F(HelpText, MacrosReadTheLiveFields) {
    // Blanks inside names and arguments are skipped, so "fr eq" finds freq. A macro that does not
    // apply to the kind of field, or asks for a focus when no page is shown, gives nothing and no
    // message. In a sum it leaves the number before it alone: 1 plus the current row stays 1.
    accessLevel = 4;
    Check(*this, {
                     {"\"GET_ACCESS_LEVEL()\"", "4"},
                     {"\"GET_ACCESS_LEVEL\"", ""},
                     {"\"GET_DATA(freq,0)/1000000\" MHz", "146.0125 MHz"},
                     {"\"GET_DATA( fr eq , 1 )\"", "0"},
                     {"\"GET_DATA(mode,0)\"", "0"},
                     {"\"GET_DATA(name,0)\"", "NORTH"},
                     {"\"GET_DATA(words,0)\"", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"},
                     {"\"GET_ENUM_STRING(mode,0)\"", "Normal"},
                     {"\"GET_ENUM_STRING(flag,0)\"", "N"},
                     {"\"NUMBER_FIELDS_DISPLAYED(table_name,2)\"", "2"},
                     {"\"GET_DEFAULT_DATA(delay)\"", "1"},
                     {"\"GET_DEFAULT_DATA(mode)\"", "1"},
                     {"\"GET_DEFAULT_DATA(name)\"", "CHAN1"},
                     {"\"GET_DEFAULT_DATA(flag)\"", ""},
                     {"\"GET_LOWER_BOUND(freq)/1000000\"", "136"},
                     {"\"GET_BETWEEN_BOUND(freq)\"", "6250"},
                     {"\"GET_LOWER_BOUND(name)\"", ""},
                     {"\"GET_CURRENT_INDEX(freq)\"", ""},
                     {"\"GET_CURRENT_FIELD_IDENTIFIER(freq)\"", ""},
                     {"\"NUM_ENUM_IN_LIST(mode)\"", "2"},
                     {"\"NUMBER_FIELDS_IN_LIST(freq)\"", "3"},
                     {"\"GET_CURRENT_ROW(table)\"", ""},
                     {"\"1+GET_CURRENT_ROW(table)\"", "1"},
                     {"\"NUMBER_ROWS_IN_ARRAY(table)+1\"", "4"},
                     {"\"NUMBER_COLUMNS_IN_ARRAY(table)\"", "1"},
                 });
}

// A text ends the arithmetic: the number before it is dropped and the next one starts afresh.
TEST_F(HelpText, ATextResultDropsTheNumberBeforeIt) {
    // In the second case 3.5 is dropped, NORTH is written, and 3 starts a new number, so the
    // missing operator is no error. In the third the plus sign has no number on its left, which is
    // reported before 1 is taken.
    Check(*this, {
                     {"\"5+GET_DATA(name,0)\"", "NORTH"},
                     {"\"7/2 GET_DATA(name,0) 3\"", "NORTH3"},
                     {"\"GET_DATA(name,0)+1\"", "NORTH1", {SYNTAX}},
                 });
}

// Every cell and row is checked before it is read; names not in the list give their message.
TEST_F(HelpText, BadArgumentsGiveAMessageAndNoValue) {
    // Syntax is checked before the range: "3 4" gives only the syntax message, although index 3
    // does not exist in freq either. The index 99999999999 does not fit 32 bits and is still named
    // in full. An argument that is a name where a number belongs gives no value and no message.
    Check(*this,
          {
              {"\"GET_DATA(freq, -3)\"", "", {"ERROR! Incorrect index -2, index does not exist"}},
              {"\"GET_DATA(freq,3)\"", "", {"ERROR! Incorrect index 3, index does not exist"}},
              {"\"GET_DATA(name,99999999999)\"",
               "",
               {"ERROR! Incorrect index 99999999999, index does not exist"}},
              {"\"NUMBER_FIELDS_DISPLAYED(table_name,10)\"",
               "",
               {"ERROR! Incorrect index 10, index does not exist"}},
              {"\"NUMBER_FIELDS_DISPLAYED(name,1)\"",
               "",
               {"ERROR! Incorrect index 1, index does not exist"}},
              {"\"GET_DATA(freq,x)\"", ""},
              {"\"GET_DATA(freq,3 4)\" 5", " 5", {SYNTAX}},
              {"\"GET_DATA(freq)\"", "", {SYNTAX}},
              {"\"GET_DATA(freq", "", {SYNTAX}},
              {"\"GET_LOWER_BOUND(a-b)\"", "", {SYNTAX}},
              {"\"GET_DATA(nosuch,0)\"", "", {"ERROR! FieldIdentifier nosuch does not exist"}},
              {"\"GET_CURRENT_ROW(freq)\"", "", {"ERROR! ArrayIdentifier freq does not exist"}},
              {"\"GET_CURRENT_ROW(table_name)\"",
               "",
               {"ERROR! ArrayIdentifier table_name does not exist"}},
          });
}

// position is where reading goes on, just past the character that ended the token. length counts
// what was read before that character, skipped blanks included: " chan 1_rx )" gives an 8-letter
// token with length 11 and position 12. With digitsEnd false, digits belong to the name; otherwise
// the first one ends it.
struct TOKEN_CASE {
    const char* text;
    char expected;
    bool digitsEnd;
    const char* token;
    std::size_t position;
    std::size_t length;
};

TEST(ReadHelpToken, StopsAtTheFirstSeparatorAndNamesIt) {
    const TOKEN_CASE cases[] = {
        {"GET_DATA(x,1)", '(', true, "GET_DATA", 9, 8},
        {" chan 1_rx )", ')', false, "chan1_rx", 12, 11},
        {"ab\"", '(', true, HELP_END_MARK, 3, 2},
        {"ab/2", '(', true, HELP_OPERATOR_MARK, 3, 2},
        {"ab 12", '(', true, HELP_DIGIT_MARK, 4, 3},
        {"ab)", '(', true, HELP_ERROR_MARK, 3, 2},
        {"abc", '(', true, HELP_ERROR_MARK, 3, 3},
    };
    for (const TOKEN_CASE& c : cases) {
        SCOPED_TRACE(c.text);
        MESSAGE_RECORDER messages;
        std::size_t position = 0;
        // A value no case expects, so a length left unset would show.
        std::size_t length = 99;
        EXPECT_EQ(ReadHelpToken(c.expected, c.text, position, length, c.digitsEnd), c.token);
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(length, c.length);
        const bool error = std::string(c.token) == HELP_ERROR_MARK;
        EXPECT_EQ(messages.Texts(),
                  error ? std::vector<std::string>{SYNTAX} : std::vector<std::string>{});
    }
}

TEST(ReadHelpNumber, ReadsTheNextRunOfDigits) {
    std::size_t position = 1;
    std::size_t length = 0;
    // Starts after the x and stops on the bracket without taking it, so position goes from 1 to 6
    // and length is 5, with both blanks counted. The leading zero does not make the number octal.
    EXPECT_EQ(ReadHelpNumber("x  042)", position, length), 42);
    EXPECT_EQ(position, 6u);
    EXPECT_EQ(length, 5u);
    position = 0;
    // Twenty digits are too many for 64 bits. The result is -1, but the whole run is passed over,
    // so reading can go on at the plus sign.
    EXPECT_EQ(ReadHelpNumber("92233720368547758070+", position, length), -1);
    EXPECT_EQ(position, 20u);
}

TEST(ReadHelpOperator, TakesTheFirstOperator) {
    std::size_t position = 0;
    std::size_t count = 0;
    // Three characters are skipped and the operator itself is taken, which leaves position 4 on
    // the slash. When no operator is left the result is a null character and position stays at the
    // end.
    EXPECT_EQ(ReadHelpOperator(" ab-/", position, count), '-');
    EXPECT_EQ(position, 4u);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(ReadHelpOperator(" ab-/", position, count), '/');
    EXPECT_EQ(ReadHelpOperator(" ab-/", position, count), '\0');
    EXPECT_EQ(position, 5u);
}

// The two macros that ask which cell has the focus, on a page that shows the field.
TEST_F(HelpText, TheFocusedCellIsTheOneThePageShowsCurrent) {
    KIT_TEST_DESK desk;
    auto* page = new FIELD_PAGE;
    // Three cells are shown, so two Tabs move the focus from cell 0 to cell 2. The blank in the
    // result is the plain text between the two expressions.
    freq->SetShownCount(3, 0);
    AddIntegerRow(page, freq, 0, 2, 1, 9, 0, page, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    desk.Show(page);
    desk.Key(RAW_TAB);
    desk.Key(RAW_TAB);
    EXPECT_EQ(Expand("\"GET_CURRENT_INDEX(freq)\" \"GET_CURRENT_FIELD_IDENTIFIER(freq)\""),
              "2 freq");
}

}  // namespace

/*
 * Checks the status message rows of the form: how they are numbered and named by default, what a
 * typed message may hold, and how item 18 carries the messages out and back. The tests work on
 * shared form fields, so each sets up its rows and the status count before it calls a rule. The
 * item tests encode first, overwrite the bytes of item 18 and then decode, so what they find in
 * the fields afterwards can be told from what was there before.
 */
#include "tools/k6580/k6580_status_display.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "tests/tools/k6580/k6580_rules_fixture.h"
#include "tools/k6580/k6580_selcall_identity.h"

namespace {

using K6580StatusDisplay = K6580RulesTest;
using Bytes = std::vector<int>;

constexpr const char* INVALID = "ERROR! The status message entered contains invalid characters.";
constexpr const char* USED =
    "ERROR! The status message entered is already used by another status number.";

// Fills one row per message from row 0 and sets the rows in use to match. The numbers are left
// alone, so a test can plant wrong ones and see which of them a rule rewrites.
void SetMessages(std::initializer_list<const char*> messages) {
    int row = 0;
    for (const char* message : messages) statDisp_msg->SetValue(message, row++);
    statDisp->SetRowsInUse(row);
}

std::vector<std::int32_t> Numbers() {
    std::vector<std::int32_t> numbers;
    for (int row = 0; row < statDisp->RowsInUse(); ++row)
        numbers.push_back(statDisp_no->GetStoredValue(row));
    return numbers;
}

// Builds the expected item bytes: each text is padded with blanks to one record and joined without
// separators, so GO becomes GO and six blanks. A text longer than a record would be cut.
Bytes Messages(std::initializer_list<const char*> messages) {
    Bytes bytes;
    for (const char* message : messages) {
        std::string text(message);
        text.resize(STATUS_RECORD_SIZE, ' ');
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    return bytes;
}

// ---- Rules --------------------------------------------------------------------------------------
TEST_F(K6580StatusDisplay, ANewStatusIsNumberedByItsRowAndNamedAfterTheLast) {
    // Eight characters and the closing zero: STATUS99 fills it exactly.
    char text[9] = {};
    SetMessages({"A", "B", "C"});
    // The planted 7s are wrong for each row, so 0, 1, 2 below can only come from
    // DefaultStatDispNo, which renumbers the rows as well as returning the new number.
    for (int row = 0; row < 3; ++row) statDisp_no->SetStoredValue(7, row);
    // A row inserted below row 1 is row 2.
    AtRow(statDisp, 1);
    EXPECT_EQ(DefaultStatDispNo(), 2);
    EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{0, 1, 2}));
    // The name follows the rows in use, not the current row: three rows give STATUS2 although row
    // 1 is current. No rows at all still give STATUS0, not a negative number.
    EXPECT_STREQ(DefaultStatDispMsg(text), "STATUS2");
    statDisp->SetRowsInUse(1);
    EXPECT_EQ(DefaultStatDispNo(), 0);
    EXPECT_STREQ(DefaultStatDispMsg(text), "STATUS0");
    statDisp->SetRowsInUse(0);
    EXPECT_EQ(DefaultStatDispNo(), 0);
    EXPECT_STREQ(DefaultStatDispMsg(text), "STATUS0");
    statDisp->SetRowsInUse(100);
    EXPECT_STREQ(DefaultStatDispMsg(text), "STATUS99");
}

TEST_F(K6580StatusDisplay, EnteringAMessageNumbersTheRows) {
    SetMessages({"A", "B", "C"});
    for (int row = 0; row < 3; ++row) statDisp_no->SetStoredValue(9, row);
    AtRow(statDisp, 0);
    // As many rows as statuses: only the row below is numbered.
    maxStatusDigit->SetStoredValue(3, 0);
    // Row 0 is current, so only row 1 gets its number; the 9s in rows 0 and 2 show that the others
    // were not touched.
    CheckStatDispMsg(SYS_CURRENT);
    EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{9, 1, 9}));
    CheckStatDispMsg(SYS_NON_CURRENT);
    EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{9, 1, 9})) << "leaving numbers nothing";
    // Rows apart from the statuses: every row.
    maxStatusDigit->SetStoredValue(4, 0);
    CheckStatDispMsg(CMD_VALIDATE);
    EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{0, 1, 2}));
}

TEST_F(K6580StatusDisplay, AMessageIsItsOwnInTheDisplaysCharacters) {
    struct Case {
        const char* typed;
        const char* stored;
        const char* message;
    };
    const Case cases[] = {
        {"go", "GO", ""},
        {"A*+-/\\<>", "A*+-/\\<>", ""},
        {"ON AIR 2", "ON AIR 2", ""},
        {"A.B", "A.B", INVALID},
        {"A#", "A#", INVALID},
        {"stop", "STOP", USED},
        {"STOP    ", "STOP    ", USED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        // Row 1 holds STOP throughout, so it is what the typed text can collide with. Case is
        // folded and trailing blanks are ignored in the comparison, yet the blanks stay in the
        // stored text. The upper-case form is stored even when the message is refused.
        SetMessages({c.typed, "STOP"});
        AtRow(statDisp, 0);
        EXPECT_EQ(CheckStatDispMsg(EVT_SELECT), c.message[0] == '\0' ? 0 : -1);
        EXPECT_STREQ(statDisp_msg->GetValue(0), c.stored);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

// ---- Item 18 ------------------------------------------------------------------------------------
class K6580StatusItem : public K6580StatusDisplay {
  protected:
    // SELCALL with a variable status and three statuses.
    void SetThreeStatuses() {
        // SELCALL, the variable call and the count are set before UpdateStatusDisplayRows, which
        // works from them. The messages follow, and row 2 is left alone so that its default name
        // STATUS2 shows up in the encoded item.
        selcall->SetValue(1, 0);
        txCall1->SetValue("00000-V", 0);
        maxStatusDigit->SetStoredValue(3, 0);
        UpdateStatusDisplayRows();
        statDisp_msg->SetValue("GO", 0);
        statDisp_msg->SetValue("STOP", 1);
    }
};

TEST_F(K6580StatusItem, MessagesAreEightCharactersPerStatus) {
    SetThreeStatuses();
    EXPECT_EQ(BytesOf(Encode(), 18), Messages({"GO", "STOP", "STATUS2"}));
    EXPECT_EQ(BytesOf(Encode(), 1)[5], 3);
    // Switching SELCALL off empties item 18 although the rows still hold their messages.
    selcall->SetValue(0, 0);
    EXPECT_TRUE(BytesOf(Encode(), 18).empty());
}

TEST_F(K6580StatusItem, MessagesDecodeWithTheirBlanks) {
    SetThreeStatuses();
    Encode();
    PutItemBytes(map->GetItemList(), 18, Messages({"ALPHA", "BRAVO", "CHARLIE"}));
    MapItemsToFields(map.get(), CMD_LOAD);
    ASSERT_EQ(statDisp->RowsInUse(), 3);
    EXPECT_STREQ(statDisp_msg->GetValue(0), "ALPHA   ");
    EXPECT_STREQ(statDisp_msg->GetValue(2), "CHARLIE ");
    // The records hold only text, so decoding has to number the rows itself.
    EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_TRUE(statDisp_no->HasFlags(FI_GREYED));
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6580StatusItem, WithoutSelcallTheMessagesAreNotRead) {
    SetThreeStatuses();
    Encode();
    PutItemBytes(map->GetItemList(), 18, Messages({"ALPHA", "BRAVO", "CHARLIE"}));
    RADIO_ITEM* options = map->GetItemList()->FindItem(5);
    // Only the option bit in item 5 is cleared and item 18 keeps its three records, so it is the
    // option that keeps them from being read.
    options->GetBuffer()[0] &= static_cast<std::uint8_t>(~0x02);
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_STREQ(selcall->GetEnumString(0), "Not Fitted");
    EXPECT_STRNE(statDisp_msg->GetValue(0), "ALPHA   ");
    // A file of a radio without SELCALL has no item 18: the messages stay as they were.
    EXPECT_TRUE(BytesOf(Encode(), 18).empty());
    statDisp_msg->SetValue("KEPT", 0);
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_STREQ(statDisp_msg->GetValue(0), "KEPT");
}

TEST_F(K6580StatusItem, TheStatusCountDecidesTheRows) {
    SetThreeStatuses();
    Encode();
    ITEM_LIST* items = map->GetItemList();
    // More records than statuses: the rest is not read.
    PutItemBytes(items, 18, Messages({"A", "B", "C", "D", "E"}));
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_EQ(statDisp->RowsInUse(), 3);
    EXPECT_STREQ(statDisp_msg->GetValue(2), "C       ");
    EXPECT_TRUE(messages.Texts().empty());
    // Fewer, the last cut short: the rows without a record are named after their number.
    Bytes cut = Messages({"A"});
    // Ten bytes are one whole record and two characters of the next. The partial record is
    // dropped, so row 1 becomes STATUS1 and not BB.
    cut.insert(cut.end(), {'B', 'B'});
    PutItemBytes(items, 18, cut);
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_EQ(statDisp->RowsInUse(), 3);
    EXPECT_STREQ(statDisp_msg->GetValue(0), "A       ");
    EXPECT_STREQ(statDisp_msg->GetValue(1), "STATUS1");
    EXPECT_STREQ(statDisp_msg->GetValue(2), "STATUS2");
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"WARNING! Item 18 is shorter than expected: only the "
                                        "data it holds has been read."}));
}

}  // namespace

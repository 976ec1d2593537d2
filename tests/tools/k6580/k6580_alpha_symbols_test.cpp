/*
 * Checks alpha symbols: short names that stand for a call to a channel or group, with an optional
 * status and signalling sequence. The first test pins the keypad number on which the name rule
 * rests. The rule tests fill rows, pick the current one with AtRow, store a typed text, run one
 * check and compare its return value, the text left in the field and the message. The item tests
 * go through item 13 both ways: fields to bytes with Encode, and hand-made bytes to fields with
 * MapItemsToFields. Decoding tests call Encode first, as it builds the item list whose item 13
 * PutItemBytes then replaces.
 */
#include "tools/k6580/k6580_alpha_symbols.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_string_view.h"
#include "tests/tools/k6580/k6580_rules_fixture.h"

namespace {

using K6580AlphaSymbols = K6580RulesTest;
using Bytes = std::vector<int>;

constexpr const char* NAME_INVALID = "ERROR! The symbol name entered contains invalid characters.";
constexpr const char* EQUIVALENT = "ERROR! This symbol is equivalent to an already entered symbol.";
constexpr const char* NOT_CURRENT = "ERROR! The ID entered is not a current group or channel ID.";
constexpr const char* NEW_STATUS =
    "ERROR! New Status must be either 'N' or a value between 0 and one less than Max Status "
    "Digit.";
constexpr const char* SELCALL_TYPE =
    "ERROR! SELCALL may only be selected when it has been included in the Specifications form.";
constexpr const char* DTMF_TYPE =
    "ERROR! DTMF may only be selected when it has been included in the Specifications form.";
constexpr const char* DTMF_SEQUENCE =
    "ERROR! DTMF signalling sequences may only include '0' - '9', 'A', 'B', 'C', 'D', '*' and '#'";
constexpr const char* NOT_TX_FORMAT = "ERROR! The sequence entered does not follow TX Format.";

// Fills a column from row 0 and sets the rows in use to the number of texts, so a shorter list
// also shrinks an array that an earlier case left longer.
void SetRows(FI_ROW_ARRAY* array, FI_STRING* column, std::initializer_list<const char*> texts) {
    int row = 0;
    for (const char* text : texts) column->SetValue(text, row++);
    array->SetRowsInUse(row);
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A record: the name blank-padded to 8, then the bytes of the call.
Bytes Record(const std::string& name, std::initializer_list<int> call) {
    // The resize also cuts a name longer than 8, so the call starts at byte 8 whatever the name.
    Bytes record(name.begin(), name.end());
    record.resize(8, ' ');
    record.insert(record.end(), call);
    return record;
}

// ---- Keypad -------------------------------------------------------------------------------------
TEST(K6580Keypad, LabelsAreSpelledByTheirKeysDigitCodes) {
    struct Case {
        const char* label;
        int count;
        std::int32_t number;
    };
    // Each label character becomes the character code of its key's digit, and the codes are summed
    // as decimal places with carries. "ABC" is on key 2, code 50: 50*100 + 50*10 + 50 = 5550. A
    // place past the end of the label adds 0, so "AB" over 3 is 5500, and "*" adds 0 as well. "Q",
    // "Z" and "-" share key 1.
    const Case cases[] = {
        {"0", 1, 48},     {"1", 1, 49},       {"-", 1, 49},
        {"Q", 1, 49},     {"Z", 1, 49},       {"A", 1, 50},
        {"C", 1, 50},     {"F", 1, 51},       {"I", 1, 52},
        {"L", 1, 53},     {"O", 1, 54},       {"S", 1, 55},
        {"V", 1, 56},     {"Y", 1, 57},       {"9", 1, 57},
        {"*", 1, 0},      {"ABC", 3, 5550},   {"CAB", 3, 5550},
        {"AB", 3, 5500},  {"ABCD", 3, 5550},  {"ABCD", 4, 55551},
        {"PRS", 3, 6105}, {"WXY9", 4, 63327}, {"", 2, 0},
        {"ABC", 0, 0},    {"A*B", 3, 5050},   {"SYMBOL01", 8, 612959829},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.label + "' over " + std::to_string(c.count));
        EXPECT_EQ(LabelToKeypadDigits(c.label, c.count), c.number);
    }
}

// ---- Rules --------------------------------------------------------------------------------------
TEST_F(K6580AlphaSymbols, NewSymbolsAreNumberedWithTwoDigits) {
    // Eight characters and the terminator, the full length of a symbol name.
    char text[9] = {};
    for (const auto& [rows, name] :
         {std::pair{0, "SYMBOL00"}, std::pair{1, "SYMBOL01"}, std::pair{9, "SYMBOL09"},
          std::pair{10, "SYMBOL10"}, std::pair{20, "SYMBOL20"}}) {
        // The number is the count of rows in use before the new one, so the first symbol is 00.
        sym->SetRowsInUse(rows);
        EXPECT_STREQ(DefaultSymName(text), name) << rows;
    }
}

// Two names clash when they have the same keypad number over the length of the typed name. "CAB"
// against "ABCD" compares three places, 5550 with 5550, and is refused. "ABCD" against "ABC"
// compares four, 55551 with 55500, and passes. The rule is therefore not symmetric: "AB" after
// "ABC" is refused, "ABC" after "AB" is not. An empty name compares no places, 0 with 0, and so
// equals any other.
TEST_F(K6580AlphaSymbols, ANameIsNoOtherOnTheKeypad) {
    struct Case {
        const char* other;
        const char* typed;
        const char* stored;
        const char* message;
    };
    const Case cases[] = {
        {"ABC", "cab", "CAB", EQUIVALENT},
        {"ABC", "abcd", "ABCD", ""},
        {"ABCD", "CAB", "CAB", EQUIVALENT},
        {"ABC", "ADG", "ADG", ""},
        {"ABC", "AB", "AB", EQUIVALENT},
        {"AB", "ABC", "ABC", ""},
        {"QZ1", "-1", "-1", EQUIVALENT},
        {"QZ1", "-1Z", "-1Z", EQUIVALENT},
        {"ABC", "-1", "-1", ""},
        {"ABC", "AB-1", "AB-1", ""},
        {"ABC", "A B", "A B", NAME_INVALID},
        {"ABC", "A_B", "A_B", NAME_INVALID},
        {"ABC", "", "", EQUIVALENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.other) + " '" + c.typed + "'");
        // "OTHER" only makes row 1 exist; the typed name replaces it before the check runs.
        SetRows(sym, sym_name, {c.other, "OTHER"});
        AtRow(sym, 1);
        sym_name->SetValue(c.typed, 1);
        // An empty message marks an accepted case, so one column gives both the expected return
        // value and the expected text.
        EXPECT_EQ(CheckSymName(SYS_NON_CURRENT), c.message[0] == '\0' ? 0 : -1);
        // The name is stored in capitals even when it is refused.
        EXPECT_STREQ(sym_name->GetValue(1), c.stored);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
    // Its own row does not count.
    SetRows(sym, sym_name, {"ABC"});
    AtRow(sym, 0);
    EXPECT_EQ(CheckSymName(SYS_NON_CURRENT), 0);
}

TEST_F(K6580AlphaSymbols, EnteringANameGreysTheSequencesWithoutAType) {
    KIT_WINDOW window(0, 0, 80, 10);
    sym->SetRowsInUse(3);
    // The grey state is a flag of the view and not of the field, so each row needs a view before
    // the marks can be read.
    for (int row = 0; row < 3; ++row)
        AddStringRow(&window, sym_sigSeq, 0, 8, row, 32, 0, &window, row, 0, 0, nullptr, 0, 0,
                     nullptr, 1);
    sym_sigType->SetValueByStr("DTMF", 1);
    // One letter for each row, "G" where the sequence cannot be selected. "G-G" means that just
    // row 1, the DTMF one, is open.
    auto marks = [] {
        std::string text;
        for (int row = 0; row < 3; ++row)
            text += (sym_sigSeq->GetView(row)->objectFlags & OF_NON_SELECTABLE) != 0 ? "G" : "-";
        return text;
    };
    AtRow(sym, 0);
    CheckSymName(SYS_NON_CURRENT);
    EXPECT_EQ(marks(), "---") << "leaving the name greys nothing";
    // Entering the name field and validating both refresh every row, not just the current one:
    // rows 0 and 2 are greyed while row 0 is current.
    CheckSymName(SYS_CURRENT);
    EXPECT_EQ(marks(), "G-G");
    sym_sigType->SetValueByStr("SELCALL", 2);
    CheckSymName(CMD_VALIDATE);
    EXPECT_EQ(marks(), "G--");
    // The type's own rule, on its row.
    AtRow(sym, 1);
    // The sequence is filled first so that the change to NONE has something to clear. Choosing
    // DTMF again opens the row.
    sym_sigSeq->SetValue("123", 1);
    sym_sigType->SetValueByStr("NONE", 1);
    EXPECT_EQ(OnSymSigTypeChanged(EVT_SELECT), 0);
    EXPECT_STREQ(sym_sigSeq->GetValue(1), "");
    EXPECT_EQ(marks(), "GG-");
    sym_sigType->SetValueByStr("DTMF", 1);
    OnSymSigTypeChanged(EVT_SELECT);
    EXPECT_EQ(marks(), "G--");
}

TEST_F(K6580AlphaSymbols, TheNewChannelIsAChannelOrGroupInUse) {
    SetRows(chan1, chan1_chanId, {"1", "12"});
    SetRows(grp, grp_id, {"30"});
    sym->SetRowsInUse(2);
    AtRow(sym, 1);
    // "0" is accepted although no channel or group has that ID: it is the call to nothing. The IDs
    // are matched as texts, so "00" is not the same as "0", and an empty text is refused.
    for (const auto& [typed, message] :
         {std::pair{"0", ""}, std::pair{"12", ""}, std::pair{"30", ""}, std::pair{"5", NOT_CURRENT},
          std::pair{"00", NOT_CURRENT}, std::pair{"", NOT_CURRENT}}) {
        SCOPED_TRACE(std::string("'") + typed + "'");
        sym_newChan->SetValue(typed, 1);
        EXPECT_EQ(CheckSymNewChan(), message[0] == '\0' ? 0 : -1);
        EXPECT_EQ(TakeFieldMessage(), message);
    }
    // Channel 12 deleted, the registry not told.
    RebuildIdRegistry();
    // The registry was built while row 1 was still in use. The refusal shows that an ID must also
    // belong to a row in use, not just have been registered once.
    chan1->SetRowsInUse(1);
    idRegistryCount = 2;
    sym_newChan->SetValue("12", 1);
    EXPECT_EQ(CheckSymNewChan(), -1);
    EXPECT_EQ(TakeFieldMessage(), NOT_CURRENT);
}

TEST_F(K6580AlphaSymbols, TheNewStatusIsNoneOrBelowTheStatusCount) {
    sym->SetRowsInUse(1);
    AtRow(sym, 0);
    struct Case {
        std::int32_t statuses;
        const char* typed;
        const char* stored;
        bool accepted;
    };
    // The limit is a count, so 16 allows 0 to 15 and refuses 16. With a count of 0 no digit is
    // allowed and "N" is the one choice left. Letters are stored in capitals, refused ones too.
    const Case cases[] = {
        {0, "n", "N", true},    {0, "0", "0", false},    {16, "0", "0", true},
        {16, "15", "15", true}, {16, "16", "16", false}, {16, "x", "X", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.statuses) + " '" + c.typed + "'");
        maxStatusDigit->SetStoredValue(c.statuses, 0);
        sym_newStatus->SetValue(c.typed, 0);
        EXPECT_EQ(CheckSymNewStatus(), c.accepted ? 0 : -1);
        EXPECT_STREQ(sym_newStatus->GetValue(0), c.stored);
        EXPECT_EQ(TakeFieldMessage(), c.accepted ? "" : NEW_STATUS);
    }
}

TEST_F(K6580AlphaSymbols, TheSignallingTypeAndSequenceFollowTheOptionsFitted) {
    sym->SetRowsInUse(1);
    AtRow(sym, 0);
    struct TypeCase {
        const char* type;
        const char* selcall;
        const char* dtmf;
        const char* message;
    };
    // Each type needs its own option: SELCALL is refused with just DTMF fitted, and the other way
    // round. NONE needs neither.
    const TypeCase types[] = {
        {"SELCALL", "Fitted", "Not Fitted", ""},  {"SELCALL", "Not Fitted", "Fitted", SELCALL_TYPE},
        {"DTMF", "Not Fitted", "Fitted", ""},     {"DTMF", "Fitted", "Not Fitted", DTMF_TYPE},
        {"NONE", "Not Fitted", "Not Fitted", ""},
    };
    for (const TypeCase& c : types) {
        SCOPED_TRACE(std::string(c.type) + " " + c.selcall + " " + c.dtmf);
        selcall->SetValue(std::string(c.selcall) == "Fitted" ? 1 : 0, 0);
        dtmf->SetValue(std::string(c.dtmf) == "Fitted" ? 1 : 0, 0);
        sym_sigType->SetValueByStr(c.type, 0);
        EXPECT_EQ(CheckSymSigType(), c.message[0] == '\0' ? 0 : -1);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
    struct SequenceCase {
        const char* type;
        const char* typed;
        const char* stored;
        const char* message;
    };
    // The last type case left both options not fitted, yet valid sequences pass here: this check
    // looks at the type and the text, not at the options. DTMF is judged by its characters, so
    // "12E" fails on the E. SELCALL must also fit TX Format, which takes the five characters of
    // "1234G" but not the three of "123".
    const SequenceCase sequences[] = {
        {"DTMF", "0123456789*#abcd", "0123456789*#ABCD", ""},
        {"DTMF", "12E", "12E", DTMF_SEQUENCE},
        {"SELCALL", "12345", "12345", ""},
        {"SELCALL", "1234g", "1234G", ""},
        {"SELCALL", "123", "123", NOT_TX_FORMAT},
    };
    for (const SequenceCase& c : sequences) {
        SCOPED_TRACE(std::string(c.type) + " '" + c.typed + "'");
        sym_sigType->SetValueByStr(c.type, 0);
        sym_sigSeq->SetValue(c.typed, 0);
        EXPECT_EQ(CheckSymSigSeq(), c.message[0] == '\0' ? 0 : -1);
        EXPECT_STREQ(sym_sigSeq->GetValue(0), c.stored);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

// ---- Item 13 ------------------------------------------------------------------------------------
class K6580AlphaSymbolItem : public K6580AlphaSymbols {
  protected:
    // "HOME" to group 5 sending DTMF 12; "FIRE-1" to channel 12 with status 3 sending SELCALL
    // 12345.
    void SetTwoSymbols() {
        // Channels and groups come first so that the IDs the symbols call, 5 and 12, exist by the
        // time Encode tells a group from a channel.
        SetRows(chan1, chan1_chanId, {"1", "12"});
        SetRows(grp, grp_id, {"5"});
        SetRows(sym, sym_name, {"HOME", "FIRE-1"});
        sym_newChan->SetValue("5", 0);
        sym_newStatus->SetValue("N", 0);
        sym_sigType->SetValueByStr("DTMF", 0);
        sym_sigSeq->SetValue("12", 0);
        sym_newChan->SetValue("12", 1);
        sym_newStatus->SetValue("3", 1);
        sym_sigType->SetValueByStr("SELCALL", 1);
        sym_sigSeq->SetValue("12345", 1);
    }
    // Byte 8 of "HOME": 0x02 a group, 0x08 a DTMF sequence follows (without it the sequence
    // would read back as none).
    static Bytes TwoRecords() {
        // After the name come flags, ID, status, sequence length and the sequence, one byte for
        // each digit. Status "N" is sent as 0. In "FIRE-1" 0x10 announces a SELCALL sequence, and
        // the other two bits of 0x15, 0x01 and 0x04, go with its channel and its status.
        return Concat({Record("HOME", {0x0A, 0x05, 0x00, 0x02, 0x01, 0x02}),
                       Record("FIRE-1", {0x15, 0x0C, 0x03, 0x05, 0x01, 0x02, 0x03, 0x04, 0x05})});
    }
};

TEST_F(K6580AlphaSymbolItem, SymbolsAreNamesAndCallsOneAfterTheOther) {
    SetTwoSymbols();
    ITEM_LIST* items = Encode();
    EXPECT_EQ(BytesOf(items, 13), TwoRecords());
    const Bytes counts = BytesOf(items, 1);
    // Item 1 carries the number of symbols in byte 2 and the size of item 13 in bytes 3 and 4,
    // high byte first. "HOME" takes 8 + 4 + 2 = 14 bytes and "FIRE-1" 8 + 4 + 5 = 17, together 31.
    EXPECT_EQ(counts[2], 2);
    EXPECT_EQ((Bytes{counts[3], counts[4]}), (Bytes{0x00, 31}));
}

TEST_F(K6580AlphaSymbolItem, SymbolsDecodeFromTheirRecords) {
    SetRows(chan1, chan1_chanId, {"1", "12"});
    Encode();
    PutItemBytes(map->GetItemList(), 13, TwoRecords());
    // The page is closed beforehand, so finding it open afterwards proves that decoding opened it.
    EnablePage(nullptr, 0, "Alpha Symbols");
    MapItemsToFields(map.get(), CMD_LOAD);
    ASSERT_EQ(sym->RowsInUse(), 2);
    EXPECT_TRUE(PageEnabled("Alpha Symbols"));
    const char* expected[2][5] = {{"HOME", "5", "N", "DTMF", "12"},
                                  {"FIRE-1", "12", "3", "SELCALL", "12345"}};
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        EXPECT_STREQ(sym_name->GetValue(row), expected[row][0]);
        EXPECT_STREQ(sym_newChan->GetValue(row), expected[row][1]);
        EXPECT_STREQ(sym_newStatus->GetValue(row), expected[row][2]);
        EXPECT_STREQ(sym_sigType->GetEnumString(row), expected[row][3]);
        EXPECT_STREQ(sym_sigSeq->GetValue(row), expected[row][4]);
    }
    EXPECT_EQ(numSym->GetStoredValue(0), 2);
    // A name ends at its first blank; a call to nothing reads "0".
    PutItemBytes(map->GetItemList(), 13,
                 Concat({Bytes{'A', 'B', ' ', 'C', 'D', ' ', ' ', ' '}, Bytes{0, 9, 0, 0}}));
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_EQ(sym->RowsInUse(), 1);
    EXPECT_STREQ(sym_name->GetValue(0), "AB");
    EXPECT_STREQ(sym_newChan->GetValue(0), "0");
    EXPECT_STREQ(sym_sigType->GetEnumString(0), "NONE");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6580AlphaSymbolItem, DecodingTrustsNoCount) {
    Encode();
    ITEM_LIST* items = map->GetItemList();
    // A DTMF count of 40 whose bytes are all there, then a second record after them.
    Bytes first = Record("LONG", {0x08, 0x00, 0x00, 40});
    for (int k = 0; k < 40; ++k) first.push_back(k % 10);
    PutItemBytes(items, 13, Concat({first, Record("NEXT", {0, 0, 0, 0})}));
    MapItemsToFields(map.get(), CMD_LOAD);
    ASSERT_EQ(sym->RowsInUse(), 2);
    EXPECT_STREQ(sym_sigSeq->GetValue(0), "01234567890123456789012345678901");
    EXPECT_STREQ(sym_name->GetValue(1), "NEXT");
    EXPECT_TRUE(messages.Texts().empty());
    // A DTMF value no key sends shows as "?"; a SELCALL one stands for its character.
    PutItemBytes(items, 13,
                 Concat({Record("ODD", {0x08, 0, 0, 3, 0x01, 0x9C, 0x10}),
                         Record("ODDER", {0x10, 0, 0, 2, 0x0A, 0x51})}));
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_STREQ(sym_sigSeq->GetValue(0), "1??");
    EXPECT_STREQ(sym_sigSeq->GetValue(1), "GQ");
    // 21 records: 20 rows.
    Bytes many;
    // The names run from "S0" to "S20", so "S19" in row 19 shows that the first 20 are kept and
    // the last is dropped.
    for (int r = 0; r < 21; ++r)
        many = Concat({many, Record("S" + std::to_string(r), {0, 0, 0, 0})});
    PutItemBytes(items, 13, many);
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_EQ(sym->RowsInUse(), 20);
    EXPECT_STREQ(sym_name->GetValue(19), "S19");
    // A second record whose sequence the item cuts: one row, and the item is reported.
    PutItemBytes(items, 13,
                 Concat({Record("A", {0, 0, 0, 0}), Record("B", {0x08, 0, 0, 5, 1, 2})}));
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_EQ(sym->RowsInUse(), 1);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"WARNING! Item 13 is shorter than expected: only the "
                                        "data it holds has been read."}));
}

TEST_F(K6580AlphaSymbolItem, AnEmptySymbolsItemClosesThePageAndKeepsTheRows) {
    SetTwoSymbols();
    Encode();
    // An item without bytes closes the page but does not clear the two symbols entered before.
    PutItemBytes(map->GetItemList(), 13, {});
    EnablePage(nullptr, 1, "Alpha Symbols");
    MapItemsToFields(map.get(), CMD_READ_RADIO);
    EXPECT_FALSE(PageEnabled("Alpha Symbols"));
    EXPECT_EQ(sym->RowsInUse(), 2);
}

}  // namespace

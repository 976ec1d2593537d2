/*
 * Tests the preset table's rules and its coding as item 25. The first half puts values into rows,
 * makes one row current and calls the default and check functions directly, comparing result,
 * stored text and message. The second half goes through the map: Encode turns fields into item
 * bytes, and MapItemsToFields turns bytes put into the item list back into rows. Both directions
 * depend on databaseVersion, which has to be set before the call. Expected bytes are built with
 * Record and Concat, so the tests share one picture of the record.
 */
#include "tools/k6580/k6580_preset_signalling.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "tests/tools/k6580/k6580_rules_fixture.h"
#include "tools/k6580/k6580_profile.h"

namespace {

using K6580PresetSignalling = K6580RulesTest;
using Bytes = std::vector<int>;

constexpr const char* LABEL_INVALID =
    "ERROR! The status message entered contains invalid characters.";
// Given for text that is not three octal digits, such as "D 018" or a bare "67". Three octal
// digits that are no listed code, such as 024, get one of the next two messages, which name the
// direction.
constexpr const char* DCS_DIGITS = "ERROR! DCS must be entered as a 3 digit Octal number.";
constexpr const char* DCS_RX = "ERROR! Invalid DCS received code entered.";
constexpr const char* DCS_TX = "ERROR! Invalid DCS transmit code entered.";
constexpr const char* CTCSS = "ERROR! Invalid CTCSS frequency entered.";
constexpr const char* KINDS = "ERROR! Invalid Subaudible signalling type specified.";
// The two literals join into one string. The double blank after "Version." belongs to it, since
// the tests compare whole texts.
constexpr const char* NO_PRESETS =
    "ERROR! Preset Channel Signalling is not available for radios with this Database Version.  "
    "Please Delete all entries on the Preset Channel Signalling page.";

// A record of item 25: the label blank-padded to 8, the transmit and the receive code.
Bytes Record(const std::string& label, int transmit, int receive) {
    Bytes record(label.begin(), label.end());
    // Pads a short label and would cut one longer than 8, so the codes land at offsets 8 and 9 and
    // a record is 10 bytes. "FIRE" becomes four letters and four blanks.
    record.resize(8, ' ');
    record.push_back(transmit);
    record.push_back(receive);
    return record;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

void SetNumbers(std::initializer_list<int> numbers) {
    int row = 0;
    // The row index ends as the count of numbers, which is what SetRowsInUse needs next.
    for (int number : numbers) presetSig_number->SetStoredValue(number, row++);
    presetSig->SetRowsInUse(row);
}

// ---- Numbers and labels -------------------------------------------------------------------------
TEST_F(K6580PresetSignalling, ANewPresetTakesTheLowestFreeNumberAndIsLabelledWithIt) {
    // Eight characters and the terminating zero. The longest default fits: with 20 rows the lowest
    // free number is at most 19, giving "PRESET19".
    char label[9] = {};
    struct Case {
        const char* name;
        std::initializer_list<int> numbers;  // as the insertion leaves the rows
        int current;
        std::int32_t number;
        const char* label;
    };
    // The new row is the one below the current row, and its own number is left out of the search.
    // In "gaps" the current row is 0, so the 99 in row 1 is skipped; 4, 0 and 1 are taken and 2 is
    // the lowest free.
    const Case cases[] = {
        // Rows 0-2 numbered 0, 1, 3 and a fourth added after them.
        {"after 0 1 3", {0, 1, 3, 99}, 2, 2, "PRESET2"},
        // Rows 0-2 numbered 0, 1, 2 and a row added below row 0: the new row 1 still holds the
        // copy of the row that moved down, which does not count.
        {"inside 0 1 2", {0, 1, 1, 2}, 0, 3, "PRESET3"},
        {"the first", {7}, 0, 0, "PRESET0"},
        {"gaps", {4, 99, 0, 1}, 0, 2, "PRESET2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetNumbers(c.numbers);
        AtRow(presetSig, c.current);
        EXPECT_EQ(DefaultPresetSigNumber(), c.number);
        EXPECT_STREQ(DefaultPresetSigLabel(label), c.label);
    }
    // An empty table still gives number 0, but an empty label instead of "PRESET0".
    presetSig->SetRowsInUse(0);
    EXPECT_EQ(DefaultPresetSigNumber(), 0);
    EXPECT_STREQ(DefaultPresetSigLabel(label), "");
}

TEST_F(K6580PresetSignalling, TwoPresetsCannotShareANumber) {
    SetNumbers({0, 3, 5});
    AtRow(presetSig, 2);
    // Row 2 holds 5, which no other row has. The row being checked must not count as its own
    // duplicate, or every number would be refused.
    EXPECT_EQ(CheckPresetSigNumber(SYS_NON_CURRENT), 0);
    // Now row 2 repeats the 3 of row 1, and the message names the shared number.
    presetSig_number->SetStoredValue(3, 2);
    EXPECT_EQ(CheckPresetSigNumber(SYS_NON_CURRENT), -1);
    EXPECT_EQ(TakeFieldMessage(), "ERROR! Preset 3 already exists.");
}

TEST_F(K6580PresetSignalling, ALabelIsItsOwnInTheStatusCharacters) {
    struct Case {
        const char* typed;
        const char* stored;
        const char* message;
    };
    // The check rewrites the label in capitals even when it then refuses it, as "quiet" shows.
    // Trailing blanks stay in the stored text but do not make a label different: "QUIET  " still
    // clashes with "QUIET".
    const Case cases[] = {
        {"fire", "FIRE", ""},
        {"A*+-/\\<>", "A*+-/\\<>", ""},
        {"PRESET 1", "PRESET 1", ""},
        {"A.B", "A.B", LABEL_INVALID},
        {"A#", "A#", LABEL_INVALID},
        {"quiet", "QUIET", "ERROR! The Label 'QUIET' has already been used."},
        {"QUIET  ", "QUIET  ", "ERROR! The Label 'QUIET  ' has already been used."},
    };
    presetSig->SetRowsInUse(2);
    // The label to clash with sits in row 1, while the label under test is in row 0, the current
    // row.
    presetSig_label->SetValue("QUIET", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        AtRow(presetSig, 0);
        presetSig_label->SetValue(c.typed, 0);
        EXPECT_EQ(CheckPresetSigLabel(), c.message[0] == '\0' ? 0 : -1);
        EXPECT_STREQ(presetSig_label->GetValue(0), c.stored);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

TEST_F(K6580PresetSignalling, SignallingFollowsTheChannelPagesRules) {
    struct Case {
        const char* receive;
        const char* transmit;
        const char* receiveStored;
        const char* transmitStored;
        const char* message;
    };
    // An accepted value is stored as six characters, the kind letter first and the code
    // right-aligned: "67.0" becomes "C 67.0" and "d023" becomes "D  023". Without a letter, a
    // decimal point makes it CTCSS and plain digits make it DCS, so "67" fails as DCS. A refused
    // value stays as typed.
    const Case cases[] = {
        {"67.0", "", "C 67.0", "", ""},           {"c250.3", "71.9", "C250.3", "C 71.9", ""},
        {"d023", "", "D  023", "", ""},           {"67", "", "67", "", DCS_DIGITS},
        {"D 017", "754", "D  017", "D  754", ""}, {"", "d 754", "", "D  754", ""},
        {"D 018", "", "D 018", "", DCS_DIGITS},   {"D 024", "", "D 024", "", DCS_RX},
        {"67.1", "", "67.1", "", CTCSS},          {"C 67.0", "D023", "C 67.0", "D023", KINDS},
        {"", "D 024", "", "D 024", DCS_TX},
    };
    presetSig->SetRowsInUse(1);
    AtRow(presetSig, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.receive + "' '" + c.transmit + "'");
        // Both cells are filled before either check runs, because the two kinds must agree: CTCSS
        // on one side with DCS on the other is refused.
        presetSig_rxSig->SetValue(c.receive, 0);
        presetSig_txSig->SetValue(c.transmit, 0);
        const std::int16_t received = CheckPresetSigRxSig();
        std::string message = TakeFieldMessage();
        // The transmit check runs only if the receive check passed, so a case yields one message
        // at most, whichever check raised it.
        const std::int16_t sent = received == 0 ? CheckPresetSigTxSig() : 0;
        if (message.empty()) message = TakeFieldMessage();
        EXPECT_EQ(received == 0 && sent == 0, c.message[0] == '\0');
        EXPECT_EQ(message, c.message);
        EXPECT_STREQ(presetSig_rxSig->GetValue(0), c.receiveStored);
        EXPECT_STREQ(presetSig_txSig->GetValue(0), c.transmitStored);
    }
}

// ---- Item 25 ------------------------------------------------------------------------------------
class K6580PresetItem : public K6580PresetSignalling {
  protected:
    void SetThreePresets() {
        presetSig->SetRowsInUse(3);
        // The columns are label, transmit, receive, the order of the record's codes and not that
        // of the signalling test above.
        const char* rows[3][3] = {
            {"PRESET0", "D  023", "C 67.0"}, {"FIRE", "C250.3", "D  754"}, {"QUIET", "", ""}};
        for (int row = 0; row < 3; ++row) {
            presetSig_number->SetStoredValue(row, row);
            presetSig_label->SetValue(rows[row][0], row);
            presetSig_txSig->SetValue(rows[row][1], row);
            presetSig_rxSig->SetValue(rows[row][2], row);
        }
    }
    // Transmit DCS 023 (index 0) and receive CTCSS 67.0 (code 0); transmit 250.3 Hz (code 37)
    // and receive DCS 754 (index 82); no signalling at all.
    static Bytes ThreeRecords() {
        // The top bit marks DCS and the low seven bits hold the index: 754 at index 82 (0x52)
        // gives 0xD2. CTCSS leaves the bit clear, so code 37 is 0x25, and 0x7F means no
        // signalling.
        return Concat({Record("PRESET0", 0x80, 0x00), Record("FIRE", 0x25, 0xD2),
                       Record("QUIET", 0x7F, 0x7F)});
    }
};

TEST_F(K6580PresetItem, PresetsAreLabelsAndTheirTwoCodes) {
    SetThreePresets();
    ITEM_LIST* items = Encode();
    EXPECT_EQ(BytesOf(items, 25), ThreeRecords());
    // The last byte of item 1 is the number of presets, here 3.
    EXPECT_EQ(BytesOf(items, 1), (Bytes{1, 0, 0, 0, 0, 0, 3}));
    EXPECT_EQ(BytesOf(items, 5)[6], 0x80);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6580PresetItem, PresetsDecodeFromTheirRecords) {
    Encode();
    // Replaces just item 25, so that the rows can only come from these bytes.
    PutItemBytes(map->GetItemList(), 25, ThreeRecords());
    MapItemsToFields(map.get(), CMD_LOAD);
    ASSERT_EQ(presetSig->RowsInUse(), 3);
    const char* rows[3][3] = {
        {"PRESET0", "D  023", "C 67.0"}, {"FIRE", "C250.3", "D  754"}, {"QUIET", "", ""}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        // The record carries no number, so a decoded preset is numbered by its position.
        EXPECT_EQ(presetSig_number->GetStoredValue(row), row);
        EXPECT_STREQ(presetSig_label->GetValue(row), rows[row][0]);
        EXPECT_STREQ(presetSig_txSig->GetValue(row), rows[row][1]);
        EXPECT_STREQ(presetSig_rxSig->GetValue(row), rows[row][2]);
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6580PresetItem, OlderDatabasesHaveNoPresetsAndTheRestIsCodedForThem) {
    SetThreePresets();
    selcallTxTolerance->SetStoredValue(5, 0);
    reverseToneBurstDuration->SetStoredValue(200, 0);
    struct Case {
        std::int16_t version;
        bool presets;
        bool tolerance;
        int toneBurst;
    };
    // Each feature has its own first version: presets come with 102, item 29 with 103 and the tone
    // burst byte of item 4 with 104. Version 2 behaves like 101.
    const Case cases[] = {
        {101, false, false, 0}, {2, false, false, 0},   {102, true, false, 0},
        {103, true, true, 0},   {104, true, true, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        messages.Clear();
        databaseVersion = c.version;
        ITEM_LIST* items = Encode();
        EXPECT_EQ(BytesOf(items, 25).empty(), !c.presets);
        // Without presets the count byte is left out altogether and not written as 0, so item 1
        // shrinks from 7 bytes to 6.
        EXPECT_EQ(BytesOf(items, 1).size(), c.presets ? 7u : 6u);
        EXPECT_EQ(BytesOf(items, 5)[6], c.presets ? 0x80 : 0x00);
        EXPECT_EQ(BytesOf(items, 29).empty(), !c.tolerance);
        EXPECT_EQ(BytesOf(items, 4)[13], c.toneBurst);
        EXPECT_EQ(messages.Texts(),
                  c.presets ? std::vector<std::string>{} : std::vector<std::string>{NO_PRESETS});
    }
    // Without presets an old radio is programmed without a word.
    presetSig->SetRowsInUse(0);
    messages.Clear();
    databaseVersion = 101;
    EXPECT_TRUE(BytesOf(Encode(), 25).empty());
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6580PresetItem, AnOlderDatabaseReadsNoPresets) {
    Encode();
    PutItemBytes(map->GetItemList(), 25, ThreeRecords());
    presetSig->SetRowsInUse(1);
    // This value differs from the first record's "D  023", so it shows whether item 25 was skipped
    // or read over the row.
    presetSig_txSig->SetValue("C 67.0", 0);
    databaseVersion = 101;
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_EQ(presetSig->RowsInUse(), 1);
    EXPECT_STREQ(presetSig_txSig->GetValue(0), "C 67.0");
}

TEST_F(K6580PresetItem, DecodingTrustsNoCode) {
    Encode();
    ITEM_LIST* items = map->GetItemList();
    // A DCS index past the list, a CTCSS code past the table: none, reported once.
    PutItemBytes(items, 25, Concat({Record("A", 0xF0, 0x30), Record("B", 0xFF, 0x26)}));
    MapItemsToFields(map.get(), CMD_LOAD);
    ASSERT_EQ(presetSig->RowsInUse(), 2);
    EXPECT_STREQ(presetSig_txSig->GetValue(0), "");
    EXPECT_STREQ(presetSig_rxSig->GetValue(0), "");
    EXPECT_STREQ(presetSig_txSig->GetValue(1), "");
    // The message gives the code without its DCS bit: 0xF0 less 0x80 is 112. The receive code 0x30
    // of the same record is cleared too, without a second message.
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{
                  "WARNING! Unknown CTCSS/DCS code 112 read: the signalling is cleared."});
    // 21 records give 20 rows; a record cut short is not read.
    messages.Clear();
    Bytes many;
    // The labels P0 to P20 make 210 bytes; the last record is dropped without a warning.
    for (int r = 0; r < 21; ++r) many = Concat({many, Record("P" + std::to_string(r), 0x7F, 0x7F)});
    PutItemBytes(items, 25, many);
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_EQ(presetSig->RowsInUse(), 20);
    EXPECT_TRUE(messages.Texts().empty());
    // Twelve bytes hold one whole record and two bytes of the next. The whole one is kept and the
    // rest only causes the warning.
    PutItemBytes(items, 25, Concat({Record("A", 0x7F, 0x7F), Bytes{'B', 'C'}}));
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_EQ(presetSig->RowsInUse(), 1);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"WARNING! Item 25 is shorter than expected: only the "
                                        "data it holds has been read."}));
}

}  // namespace

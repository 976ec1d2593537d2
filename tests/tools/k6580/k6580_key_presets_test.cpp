/*
 * Checks the rules and the item coding of the preset calls behind three keys, where a key's
 * function decides whether its action, channel, status, signalling and sequence cells are open.
 * Most tests walk one table of cases over each key, taking the fields from k6580Keys and the
 * matching rules from KEYS by the same index. Rule tests set the fields, call the check and then
 * look at its result, its message and the cells. Coding tests go from fields to bytes with Encode
 * and back with MapItemsToFields. The fields, the ID registry and databaseVersion are shared
 * globals, so a case has to set what it depends on before the call.
 */
#include "tools/k6580/k6580_key_presets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_enum_view.h"
#include "framework/fields/fi_string_view.h"
#include "tests/tools/k6580/k6580_rules_fixture.h"
#include "tools/k6580/k6580_call_record.h"
#include "tools/k6580/k6580_profile.h"

namespace {

using K6580KeyPresets = K6580RulesTest;
using Bytes = std::vector<int>;

// The rule messages are compared whole with what TakeFieldMessage hands over, so a change of
// wording in a rule has to be made here too.
constexpr const char* EMERGENCY =
    "ERROR! SELCALL must be fitted before emergency mode may be selected";
constexpr const char* AUXILIARY =
    "ERROR! Auxiliary Output may not be selected when Selcall or DTMF is Fitted";
constexpr const char* CHANNEL_NOT_ZERO =
    "ERROR! Channel must be 0 if [ ] Function Key is not set to a 'Preset Call'.";
constexpr const char* CHANNEL_UNKNOWN = "ERROR! Channel must be a current channel or group ID.";
constexpr const char* STATUS =
    "ERROR! Status must be either 'N' or a value between 0 and one less than Max Status Digit.";
constexpr const char* SELCALL_TYPE =
    "ERROR! SELCALL may only be selected when it has been included in the Specifications form.";
constexpr const char* DTMF_TYPE =
    "ERROR! DTMF may only be selected when it has been included in the Specifications form.";
constexpr const char* DTMF_SEQUENCE =
    "ERROR! DTMF signalling sequences may only include '0' - '9', 'A', 'B', 'C', 'D', '*' and '#'";
constexpr const char* NOT_TX_FORMAT = "ERROR! The sequence entered does not follow TX Format.";
// Unlike the texts above, this one is raised while items are decoded and is looked for in
// messages.Texts().
constexpr const char* SHORT_16 =
    "WARNING! Item 16 is shorter than expected: only the data it holds has been read.";

// Selects by the text shown, so the tables don't depend on the order of the choices. A negative
// FindText means there is no such text; the assertion then leaves this helper before a bad
// position is set, but the calling test runs on with the old choice and is marked as failed.
void Choose(FI_ENUM* item, const char* text) {
    ASSERT_GE(item->FindText(text), 0) << text;
    item->SetEnumPosition(item->FindText(text), 0);
}

// One key's rules and codecs by its place in k6580Keys.
struct KEY_CALLS {
    const char* name;
    int item;
    // The function rule takes the event because it acts differently on entering the cell
    // (SYS_CURRENT) than on SYS_NON_CURRENT. The four rules below take none. All five return 0 to
    // accept and -1 to refuse.
    std::int16_t (*function)(std::int16_t);
    std::int16_t (*channel)();
    std::int16_t (*status)();
    std::int16_t (*signalling)();
    std::int16_t (*sequence)();
};

// The order has to be that of k6580Keys: the tests use one index for both, and a swapped row would
// run one key's rule against another key's fields. K6580_KEY_COUNT bounds those loops, so a new
// key needs a row here as well.
const KEY_CALLS KEYS[] = {
    {"[ ]", 16, CheckPgm1KeyFcn, CheckPgm1Chan, CheckPgm1Status, CheckPgm1SigType, CheckPgm1SigNo},
    {"[-]", 17, CheckPgm2KeyFcn, CheckPgm2Chan, CheckPgm2Status, CheckPgm2SigType, CheckPgm2SigNo},
    {"External", 23, CheckExternKeyFcn, CheckExternChan, CheckExternStatus, CheckExternSigType,
     CheckExternSigNo},
};

// Bytes 1-7 of a preset item.
Bytes Preset(int action, const Bytes& call) {
    // The action byte and seven blanks make eight bytes, so the call starts at index 8. Preset(1,
    // {0x0D, 0x0C, 0x03, 0x00}) is twelve bytes long, with 0x0D at index 8.
    Bytes bytes{action, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
    bytes.insert(bytes.end(), call.begin(), call.end());
    return bytes;
}

// Greying is a flag on a cell's view, not on the field, so Show has to put the cells on a window
// before Greying can read them.
class K6580KeyPresetsShown : public K6580KeyPresets {
  protected:
    // The key's preset cells on a window of their own, so that the greying can be seen.
    void Show(const K6580_KEY& key) {
        // Replaces the window of the key shown before, which is destroyed once the new one is
        // built. A test therefore finishes with one key before it shows the next.
        window = std::make_unique<KIT_WINDOW>(0, 0, 80, 10);
        KIT_WINDOW* w = window.get();
        AddEnumRow(w, *key.action, 0, 2, 0, 0, w, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
        AddStringRow(w, *key.channel, 0, 2, 1, 3, 0, w, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
        AddStringRow(w, *key.status, 0, 2, 2, 2, 0, w, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
        AddEnumRow(w, *key.signalling, 0, 2, 3, 0, w, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
        AddStringRow(w, *key.sequence, 0, 2, 4, 32, 0, w, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    }
    // "G" per greyed cell, "-" per selectable one: action, channel, status, type, sequence.
    static std::string Greying(const K6580_KEY& key) {
        // The marks follow the order of the list, so "----G" means that just the sequence is
        // greyed.
        std::string marks;
        // The casts give the enum and string fields one common type, which the braced list needs.
        // The key holds the addresses of the field pointers, hence the extra dereference.
        for (FI_ITEM* item :
             {static_cast<FI_ITEM*>(*key.action), static_cast<FI_ITEM*>(*key.channel),
              static_cast<FI_ITEM*>(*key.status), static_cast<FI_ITEM*>(*key.signalling),
              static_cast<FI_ITEM*>(*key.sequence)})
            marks += (item->GetView(0)->objectFlags & OF_NON_SELECTABLE) != 0 ? "G" : "-";
        return marks;
    }
    // A member and not a local of Show, because the views are read long after Show has returned.
    std::unique_ptr<KIT_WINDOW> window;
};

// ---- Function -----------------------------------------------------------------------------------
TEST_F(K6580KeyPresetsShown, AFunctionOpensOrClearsItsPresetFields) {
    // There are three outcomes: a preset call leaves the cells open, another function puts them
    // back to their defaults and greys them, and a refused function touches nothing. Auxiliary
    // Output with DTMF fitted returns -1 and keeps channel 4, status 2 and sequence 12; Disabled
    // returns 0 and leaves 0, N, None and an empty sequence.
    struct Case {
        const char* function;
        const char* selcall;
        const char* dtmf;
        const char* message;
        const char* greying;
    };
    // Backlighting passes with both options fitted, which shows that the conflict belongs to
    // Auxiliary Output; for that function either option alone is enough to refuse it.
    const Case cases[] = {
        {"Preset Call (Normal)", "Not Fitted", "Not Fitted", "", "-----"},
        {"Preset Call (Emergency)", "Fitted", "Fitted", "", "-----"},
        {"Preset Call (Emergency)", "Not Fitted", "Fitted", EMERGENCY, "-----"},
        {"Auxiliary Output", "Not Fitted", "Not Fitted", "", "GGGGG"},
        {"Auxiliary Output", "Fitted", "Not Fitted", AUXILIARY, "-----"},
        {"Auxiliary Output", "Not Fitted", "Fitted", AUXILIARY, "-----"},
        {"Backlighting", "Fitted", "Fitted", "", "GGGGG"},
        {"Disabled", "Not Fitted", "Not Fitted", "", "GGGGG"},
    };
    for (int k = 0; k < K6580_KEY_COUNT; ++k) {
        const K6580_KEY& key = k6580Keys[k];
        Show(key);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(KEYS[k].name) + " " + c.function + " " + c.selcall + " " +
                         c.dtmf);
            // A preset the key had: its fields open and set.
            for (FI_ITEM* item :
                 {static_cast<FI_ITEM*>(*key.action), static_cast<FI_ITEM*>(*key.channel),
                  static_cast<FI_ITEM*>(*key.status), static_cast<FI_ITEM*>(*key.signalling),
                  static_cast<FI_ITEM*>(*key.sequence)})
                UngreyCell(item, 0);
            // The values set here all differ from the cleared ones, so a kept field can be told
            // from a cleared one. Values and greying carry over from the case before, which is why
            // each case opens and sets them again.
            Choose(*key.action, "Long");
            (*key.channel)->SetValue("4", 0);
            (*key.status)->SetValue("2", 0);
            // DTMF rather than SELCALL, so that the switch an accepted emergency call makes can be
            // seen.
            Choose(*key.signalling, "DTMF");
            (*key.sequence)->SetValue("12", 0);
            Choose(selcall, c.selcall);
            Choose(dtmf, c.dtmf);
            Choose(*key.function, c.function);
            // An empty message in the table stands for an accepted function.
            const bool refused = c.message[0] != '\0';
            EXPECT_EQ(KEYS[k].function(SYS_NON_CURRENT), refused ? -1 : 0);
            EXPECT_EQ(TakeFieldMessage(), c.message);
            EXPECT_EQ(Greying(key), c.greying);
            const bool cleared = std::string(c.greying) == "GGGGG";
            EXPECT_STREQ((*key.action)->GetEnumString(0), cleared ? "Normal" : "Long");
            EXPECT_STREQ((*key.channel)->GetValue(0), cleared ? "0" : "4");
            EXPECT_STREQ((*key.status)->GetValue(0), cleared ? "N" : "2");
            // An accepted emergency call turns the signalling to SELCALL by itself. A refused one
            // must leave DTMF standing.
            const bool emergency = !refused && std::string(c.function) == "Preset Call (Emergency)";
            EXPECT_STREQ((*key.signalling)->GetEnumString(0),
                         cleared ? "None" : (emergency ? "SELCALL" : "DTMF"));
            // The sequence stays 12 even where the type has just become SELCALL: the function rule
            // doesn't hold it against the TX format, which is the sequence rule's work.
            EXPECT_STREQ((*key.sequence)->GetValue(0), cleared ? "" : "12");
        }
    }
}

// Moving onto the cell must not count as a choice. With SYS_NON_CURRENT, a function that makes no
// preset call would set the channel back to 0 and grey all five cells.
TEST_F(K6580KeyPresetsShown, EnteringTheFunctionChangesNothing) {
    const K6580_KEY& key = k6580Keys[0];
    Show(key);
    (*key.channel)->SetValue("4", 0);
    EXPECT_EQ(CheckPgm1KeyFcn(SYS_CURRENT), 0);
    EXPECT_STREQ((*key.channel)->GetValue(0), "4");
    EXPECT_EQ(Greying(key), "-----");
}

// ---- Preset fields ------------------------------------------------------------------------------
TEST_F(K6580KeyPresets, APresetChannelIsAChannelOrGroupInUse) {
    struct Case {
        const char* function;
        const char* typed;
        const char* message;
    };
    // For a preset call "0" passes as it stands, and other text has to name an ID in use: 12 is
    // the channel and 30 the group set below. "012" is taken as 12, but "00" is refused, so the
    // exception for zero holds for the single digit alone. For a function without a preset call,
    // anything but 0 gets the message about the function, even 5, which is no known ID either.
    const Case cases[] = {
        {"Preset Call (Normal)", "0", ""},
        {"Preset Call (Normal)", "12", ""},
        {"Preset Call (Normal)", "30", ""},
        {"Preset Call (Normal)", "5", CHANNEL_UNKNOWN},
        {"Preset Call (Normal)", "012", ""},
        {"Preset Call (Normal)", "00", CHANNEL_UNKNOWN},
        {"Preset Call (Normal)", "x", CHANNEL_UNKNOWN},
        {"Preset Call (Emergency)", "12", ""},
        {"Monitor Key", "0", ""},
        {"Monitor Key", "12", CHANNEL_NOT_ZERO},
        {"Disabled", "5", CHANNEL_NOT_ZERO},
    };
    // The test doesn't rebuild the registry after setting the IDs, so the check has to find 12 and
    // 30 without that help.
    chan1_chanId->SetValue("12", 0);
    grp_id->SetValue("30", 0);
    grp->SetRowsInUse(1);
    for (int k = 0; k < K6580_KEY_COUNT; ++k) {
        const K6580_KEY& key = k6580Keys[k];
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(KEYS[k].name) + " " + c.function + " '" + c.typed + "'");
            Choose(*key.function, c.function);
            (*key.channel)->SetValue(c.typed, 0);
            EXPECT_EQ(KEYS[k].channel(), c.message[0] == '\0' ? 0 : -1);
            EXPECT_EQ(TakeFieldMessage(), c.message);
        }
    }
}

// A mark in the registry isn't proof that an ID still exists. Cutting chan1 from two rows to one
// drops ID 7, yet the mark and a matching count would still speak for it, so both the check and
// the encoder have to go by the rows in use.
TEST_F(K6580KeyPresets, ADeletedChannelIsNoPresetChannel) {
    chan1->SetRowsInUse(2);
    chan1_chanId->SetValue("1", 0);
    chan1_chanId->SetValue("7", 1);
    // Gives the registry its mark for 7 while the row still exists; without it the later refusal
    // would prove nothing about a stale mark.
    RebuildIdRegistry();
    Choose(pgm1KeyFcn, "Preset Call (Normal)");
    pgm1Chan->SetValue("7", 0);
    EXPECT_EQ(CheckPgm1Chan(), 0);
    // The row goes while the registry still marks 7 and counts as many IDs as there are rows in
    // use, so that a refresh alone would keep the mark.
    chan1->SetRowsInUse(1);
    idRegistryCount = 1;
    EXPECT_EQ(CheckPgm1Chan(), -1);
    EXPECT_EQ(TakeFieldMessage(), CHANNEL_UNKNOWN);
    // Nor is it encoded as a channel, nor its number sent.
    idRegistry[7] = ID_CHANNEL;
    // The mark is set by hand again just before, so the encoder meets the stale state whatever the
    // check has done to the registry. The ID byte must be 0 and not 7.
    EXPECT_EQ(BytesOf(Encode(), 16), Preset(0, {0x00, 0x00, 0x00, 0x00}));
}

TEST_F(K6580KeyPresets, AStatusIsNoneOrBelowTheStatusCount) {
    struct Case {
        std::int32_t statuses;
        const char* typed;
        const char* stored;
        bool accepted;
    };
    // The count is an upper bound that is itself left out: with 10 statuses 9 passes and 10 fails,
    // and with 0 only N is left. Letters are raised before the test, so "n" is stored and accepted
    // as "N". "3x" passes on its leading number 3, while "X", "00" and the empty text are refused:
    // a text without a number above zero has to be exactly "0" or "N".
    const Case cases[] = {
        {0, "N", "N", true},     {0, "n", "N", true},  {0, "0", "0", false},
        {0, "1", "1", false},    {10, "0", "0", true}, {10, "9", "9", true},
        {10, "10", "10", false}, {10, "1", "1", true}, {10, "00", "00", false},
        {10, "3x", "3X", true},  {10, "", "", false},  {10, "X", "X", false},
        {100, "99", "99", true}, {2, "1", "1", true},  {2, "2", "2", false},
    };
    for (int k = 0; k < K6580_KEY_COUNT; ++k) {
        const K6580_KEY& key = k6580Keys[k];
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(KEYS[k].name) + " " + std::to_string(c.statuses) + " '" +
                         c.typed + "'");
            maxStatusDigit->SetStoredValue(c.statuses, 0);
            (*key.status)->SetValue(c.typed, 0);
            EXPECT_EQ(KEYS[k].status(), c.accepted ? 0 : -1);
            EXPECT_STREQ((*key.status)->GetValue(0), c.stored);
            EXPECT_EQ(TakeFieldMessage(), c.accepted ? "" : STATUS);
        }
    }
}

TEST_F(K6580KeyPresetsShown, TheSignallingTypeNeedsItsOptionAndNoneClearsTheSequence) {
    struct Case {
        const char* type;
        const char* selcall;
        const char* dtmf;
        const char* message;
        const char* sequence;  // after the check
        const char* greying;
    };
    // Only None wipes the sequence. A type refused for its missing option keeps "123" but doesn't
    // open the cell, which stays greyed as each case sets it. The other four cells are not this
    // rule's concern, so their marks are "-" throughout.
    const Case cases[] = {
        {"SELCALL", "Fitted", "Not Fitted", "", "123", "-----"},
        {"SELCALL", "Not Fitted", "Fitted", SELCALL_TYPE, "123", "----G"},
        {"DTMF", "Not Fitted", "Fitted", "", "123", "-----"},
        {"DTMF", "Fitted", "Not Fitted", DTMF_TYPE, "123", "----G"},
        {"None", "Not Fitted", "Not Fitted", "", "", "----G"},
    };
    for (int k = 0; k < K6580_KEY_COUNT; ++k) {
        const K6580_KEY& key = k6580Keys[k];
        Show(key);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(KEYS[k].name) + " " + c.type + " " + c.selcall + " " + c.dtmf);
            // A sequence greyed before: a type with a sequence opens it again.
            GreyCell(*key.sequence, 0);
            (*key.sequence)->SetValue("123", 0);
            Choose(selcall, c.selcall);
            Choose(dtmf, c.dtmf);
            Choose(*key.signalling, c.type);
            EXPECT_EQ(KEYS[k].signalling(), c.message[0] == '\0' ? 0 : -1);
            EXPECT_EQ(TakeFieldMessage(), c.message);
            EXPECT_STREQ((*key.sequence)->GetValue(0), c.sequence);
            EXPECT_EQ(Greying(key), c.greying);
        }
    }
}

TEST_F(K6580KeyPresets, ASequenceIsASelcallCallOrDtmfDigits) {
    // The type decides what is tested. DTMF takes an empty sequence and refuses a character
    // outside its set, such as E or '-'. SELCALL needs as many characters as the format has
    // identity tones, so 1234 and 123456 both fail against five. With None the text isn't tested.
    struct Case {
        const char* type;
        const char* typed;
        // Letters are raised whatever the type, even for None, where "anything" becomes
        // "ANYTHING".
        const char* stored;
        const char* message;
    };
    // txFormat "RRRRR--S": five identity tones.
    const Case cases[] = {
        {"DTMF", "0123456789ABCD*#", "0123456789ABCD*#", ""},
        {"DTMF", "12ab", "12AB", ""},
        {"DTMF", "", "", ""},
        {"DTMF", "12E", "12E", DTMF_SEQUENCE},
        {"DTMF", "1-2", "1-2", DTMF_SEQUENCE},
        {"SELCALL", "12345", "12345", ""},
        {"SELCALL", "123gg", "123GG", ""},
        {"SELCALL", "1234", "1234", NOT_TX_FORMAT},
        {"SELCALL", "123456", "123456", NOT_TX_FORMAT},
        {"None", "anything", "ANYTHING", ""},
    };
    for (int k = 0; k < K6580_KEY_COUNT; ++k) {
        const K6580_KEY& key = k6580Keys[k];
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(KEYS[k].name) + " " + c.type + " '" + c.typed + "'");
            Choose(*key.signalling, c.type);
            (*key.sequence)->SetValue(c.typed, 0);
            EXPECT_EQ(KEYS[k].sequence(), c.message[0] == '\0' ? 0 : -1);
            EXPECT_STREQ((*key.sequence)->GetValue(0), c.stored);
            EXPECT_EQ(TakeFieldMessage(), c.message);
        }
    }
}

// ---- Items 16, 17, 23 ---------------------------------------------------------------------------
struct PresetCase {
    const char* name;
    const char* function;
    const char* action;
    const char* channel;
    const char* status;
    const char* type;
    const char* sequence;
    // Serves in both directions: as the bytes Encode has to give and as the input for the load.
    Bytes item;
    // What decoding the item gives back where it differs from what was set.
    const char* channelRead;
    // A and G share the code 0x0A in a SELCALL sequence, so 1A2G is sent as 01 0A 02 0A and comes
    // back as 1G2G.
    const char* sequenceRead;
};

// Four bytes lead the call, the last of them the number of characters, and then comes one byte per
// character: 12*# gives 0x04 and then 01 02 0E 0F. Status N and status 0 both give 0 in the third
// byte, so the decoder has to tell them apart by the first. The ID 99 belongs to no channel or
// group and is sent as 0, so it reads back as 0.
const PresetCase PRESET_CASES[] = {
    {"channel 12, status 3, DTMF 12*#, long", "Preset Call (Normal)", "Long", "12", "3", "DTMF",
     "12*#", Preset(1, {0x0D, 0x0C, 0x03, 0x04, 0x01, 0x02, 0x0E, 0x0F}), "12", "12*#"},
    {"nothing", "Preset Call (Normal)", "Normal", "0", "N", "None", "", Preset(0, {0, 0, 0, 0}),
     "0", ""},
    {"group 30", "Preset Call (Emergency)", "Normal", "30", "N", "SELCALL", "9BCDF",
     Preset(0, {0x12, 0x1E, 0x00, 0x05, 0x09, 0x0B, 0x0C, 0x0D, 0x0F}), "30", "9BCDF"},
    {"SELCALL A and G", "Preset Call (Emergency)", "Long", "0", "0", "SELCALL", "1A2G",
     Preset(1, {0x14, 0x00, 0x00, 0x04, 0x01, 0x0A, 0x02, 0x0A}), "0", "1G2G"},
    {"DTMF letters, status 15", "Preset Call (Normal)", "Normal", "0", "15", "DTMF", "ABCD0",
     Preset(0, {0x0C, 0x00, 0x0F, 0x05, 0x0A, 0x0B, 0x0C, 0x0D, 0x00}), "0", "ABCD0"},
    {"an ID of nothing", "Preset Call (Normal)", "Normal", "99", "N", "None", "",
     Preset(0, {0x00, 0x00, 0x00, 0x00}), "0", ""},
};

// Each case is coded, all fields are reset, and the same bytes are loaded again, so a value that
// comes back can't be left over from the setting above.
TEST_F(K6580KeyPresets, APresetCallIsItsActionBlanksAndCall) {
    chan1_chanId->SetValue("12", 0);
    grp->SetRowsInUse(1);
    grp_id->SetValue("30", 0);
    selcall->SetValue(1, 0);
    for (int k = 0; k < K6580_KEY_COUNT; ++k) {
        const K6580_KEY& key = k6580Keys[k];
        for (const PresetCase& c : PRESET_CASES) {
            SCOPED_TRACE(std::string(KEYS[k].name) + " " + c.name);
            Choose(*key.function, c.function);
            Choose(*key.action, c.action);
            (*key.channel)->SetValue(c.channel, 0);
            (*key.status)->SetValue(c.status, 0);
            Choose(*key.signalling, c.type);
            (*key.sequence)->SetValue(c.sequence, 0);
            EXPECT_EQ(BytesOf(Encode(), KEYS[k].item), c.item);
            // Back from the bytes alone.
            ResetAllFields(fields.get());
            // The reset took the channel ID and the option with it; the load below should find
            // them as the encoder did.
            chan1_chanId->SetValue("12", 0);
            selcall->SetValue(1, 0);
            // The rest of the list is still what Encode made, so the load reads this item together
            // with the others.
            PutItemBytes(map->GetItemList(), KEYS[k].item, c.item);
            MapItemsToFields(map.get(), CMD_LOAD);
            EXPECT_STREQ((*key.function)->GetEnumString(0), c.function);
            EXPECT_STREQ((*key.action)->GetEnumString(0), c.action);
            EXPECT_STREQ((*key.channel)->GetValue(0), c.channelRead);
            EXPECT_STREQ((*key.status)->GetValue(0), c.status);
            EXPECT_STREQ((*key.signalling)->GetEnumString(0), c.type);
            EXPECT_STREQ((*key.sequence)->GetValue(0), c.sequenceRead);
            // Puts the group back for the next case, whose Encode needs 30 to be an ID in use.
            grp->SetRowsInUse(1);
            grp_id->SetValue("30", 0);
        }
    }
    // Even the unknown ID 99 is dropped without a message.
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6580KeyPresets, AKeyWithoutAPresetCallHasNoItemAndKeepsItsFields) {
    Choose(pgm1KeyFcn, "Backlighting");
    pgm1Status->SetValue("5", 0);
    ITEM_LIST* items = Encode();
    // The other two keys are left at their default functions, which make no preset call either, so
    // none of the three items is there.
    for (int number : {16, 17, 23}) EXPECT_TRUE(BytesOf(items, number).empty()) << number;
    // An item 16 from elsewhere is not read for a key that makes no call.
    PutItemBytes(items, 16, Preset(1, {0x0D, 0x0C, 0x03, 0x00}));
    pgm1Chan->SetValue("7", 0);
    MapItemsToFields(map.get(), CMD_LOAD);
    // The item carries channel 12, status 3 and action 1, and none of them arrives. The channel
    // typed before the load goes back to 0, while the status keeps its 5.
    EXPECT_STREQ(pgm1Chan->GetValue(0), "0");
    EXPECT_STREQ(pgm1Status->GetValue(0), "5");
    EXPECT_STREQ(pgm1KeyAction->GetEnumString(0), "Normal");
}

// Three kinds of damage are tried: more characters than the field holds, fewer than the count
// says, and an item that ends before its count.
TEST_F(K6580KeyPresets, ADamagedPresetItemGivesWhatItHoldsWithinTheFields) {
    Choose(pgm1KeyFcn, "Preset Call (Normal)");
    Encode();
    ITEM_LIST* items = map->GetItemList();
    // A DTMF count of 40, all there: the field holds 32.
    Bytes forty = Preset(0, {0x08, 0x00, 0x00, 40});
    // The digits repeat 0 to 9, so the thirty-second, k = 31, is a 1, and the text expected below
    // ends there. The item is complete, so cutting it to the field raises no warning.
    for (int k = 0; k < 40; ++k) forty.push_back(k % 10);
    PutItemBytes(items, 16, forty);
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_STREQ(pgm1SigNo->GetValue(0), "01234567890123456789012345678901");
    EXPECT_TRUE(messages.Texts().empty());
    // Six characters said, two there; a status past the field's two characters.
    PutItemBytes(items, 16, Preset(0, {0x0C, 0x00, 0xC8, 0x06, 0x0E, 0x0F}));
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_STREQ(pgm1SigNo->GetValue(0), "*#");
    // 0xC8 is 200, and the field keeps its first two digits.
    EXPECT_STREQ(pgm1Status->GetValue(0), "20");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{SHORT_16});
    // Too short for its head: the preset keeps its defaults (a load starts from them).
    messages.Clear();
    ResetAllFields(fields.get());
    PutItemBytes(items, 16, {0x01, 0x20, 0x20});
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_STREQ(pgm1SigNo->GetValue(0), "");
    // The action byte 0x01 was there and would have meant Long. An item without its whole head is
    // dropped altogether, not read as far as it goes.
    EXPECT_STREQ(pgm1KeyAction->GetEnumString(0), "Normal");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{SHORT_16});
}

// Coding may work at another version on the way, but must leave databaseVersion at 104. Both
// functions are tried because the version has to be set on the path without a preset call too.
TEST_F(K6580KeyPresets, TheExternalKeysCodecsEndWithTheToolsDatabaseVersion) {
    for (const char* function : {"Disabled", "Preset Call (Normal)"}) {
        SCOPED_TRACE(function);
        Choose(externKeyFcn, function);
        databaseVersion = 101;
        MapFieldsToItems(map.get());
        EXPECT_EQ(databaseVersion, 104);
        // The decoder is called directly, and from a version other than 104, so the value
        // afterwards can't be left over from the encoding.
        databaseVersion = 102;
        RADIO_ITEM item(23, 12);
        DecodeExternKeyPreset(&item, externChan, 0);
        EXPECT_EQ(databaseVersion, 104);
    }
}

}  // namespace

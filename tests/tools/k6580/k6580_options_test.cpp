/*
 * Checks the rules of the two options pages and the coding of the power-up message and the long
 * ID. A rule test sets the fields the rule depends on, calls it and looks at its result, its
 * message or the greying of a second field. The coding tests change bytes in the item list that
 * Encode leaves in map and load them back with MapItemsToFields, or go through a data file. The
 * fields are globals that keep their values from case to case, so the tables give every input of a
 * rule in each row.
 */
#include "tools/k6580/k6580_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum_view.h"
#include "tests/tools/k6580/k6580_rules_fixture.h"

namespace {

using K6580Options = K6580RulesTest;
using Bytes = std::vector<int>;

constexpr const char* SEL_MUTE =
    "ERROR! SELCALL Muting can only be enabled if SELCALL Option is fitted";
constexpr const char* AUTO_MON =
    "ERROR! Automatic Monitor may only be enabled when SELCALL is fitted.";
constexpr const char* POWER_UP =
    "ERROR! POWER-UP MESSAGE may include the characters 'A' - 'Z', '0' - '9', '*', '/', '\\', "
    "'+', '-', '<', '>' and space.";
constexpr const char* SELCALL_MODE =
    "ERROR! SELCALL may only be selected when it has been fitted and the Call Key has been "
    "enabled.";
constexpr const char* DTMF_MODE =
    "ERROR! DTMF may only be selected when it has been included in the Specifications form.";
constexpr const char* STATUS_MODE =
    "ERROR! Default Mode may only be Status if at least one of the SELCALL sequences must "
    "contain a variable status.";
constexpr const char* SYMBOL_MODE =
    "ERROR! Default Mode may only be AlphaSymbol if there is at least one Alpha Symbol defined.";

// A text the field doesn't offer ends this helper before the position is set, but not the test
// that called it.
void Choose(FI_ENUM* item, const char* text) {
    ASSERT_GE(item->FindText(text), 0) << text;
    item->SetEnumPosition(item->FindText(text), 0);
}

// A one-cell enum field shown on a window of its own, so that a rule's greying can be seen.
struct SHOWN_CHOICE {
    // The window has its own initialiser and is complete before the body runs, so the row can be
    // added to it here. Inside the body the name item means the parameter.
    explicit SHOWN_CHOICE(FI_ENUM* item) : item(item) {
        AddEnumRow(&window, item, 0, 2, 0, 0, &window, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    }
    bool Greyed() const { return (item->GetView(0)->objectFlags & OF_NON_SELECTABLE) != 0; }
    // The view that Greyed reads sits on this window, so the object has to stay in scope for as
    // long as the greying is looked at.
    KIT_WINDOW window{0, 0, 80, 3};
    FI_ENUM* item;
};

// ---- Options (I) --------------------------------------------------------------------------------
TEST_F(K6580Options, MutingAndAutomaticMonitorNeedSelcall) {
    struct Case {
        // The address of the global field pointer, which also tells the loop which of the two
        // rules to call.
        FI_ENUM** field;
        const char* value;
        const char* selcall;
        std::int16_t result;
        const char* message;
    };
    // Only Enabled needs the option; Disabled passes without it, so a radio without SELCALL can
    // still be configured.
    const Case cases[] = {
        {&selMute, "Enabled", "Not Fitted", -1, SEL_MUTE},
        {&selMute, "Enabled", "Fitted", 0, ""},
        {&selMute, "Disabled", "Not Fitted", 0, ""},
        {&autoMon, "Enabled", "Not Fitted", -1, AUTO_MON},
        {&autoMon, "Enabled", "Fitted", 0, ""},
        {&autoMon, "Disabled", "Not Fitted", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string((*c.field)->identifier) + " " + c.value + " " + c.selcall);
        Choose(*c.field, c.value);
        Choose(selcall, c.selcall);
        EXPECT_EQ(*c.field == selMute ? CheckSelMute() : CheckAutoMon(), c.result);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
    // Just the result is looked at: this handler accepts the change.
    EXPECT_EQ(OnTxDcsPolarityChanged(SYS_NON_CURRENT), 0);
}

TEST_F(K6580Options, AMomentaryKeyGreysTheActiveStateUnlessAKeyDrivesTheOutput) {
    SHOWN_CHOICE state(auxActiveState);
    struct Case {
        const char* operation;
        const char* pgm1;
        const char* pgm2;
        const char* extern_;
        bool greyed;
    };
    // Greying takes a momentary key and neither of the two programmable keys on Auxiliary Output.
    // The external key doesn't count, as the fifth row shows: it has the function and the state is
    // greyed all the same.
    const Case cases[] = {
        {"Momentary", "Disabled", "Disabled", "Disabled", true},
        {"Latching", "Disabled", "Disabled", "Disabled", false},
        {"Momentary", "Auxiliary Output", "Disabled", "Disabled", false},
        {"Momentary", "Disabled", "Auxiliary Output", "Disabled", false},
        {"Momentary", "Disabled", "Disabled", "Auxiliary Output", true},
        {"Latching", "Backlighting", "Low Power", "Auxiliary Output", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + c.pgm1 + " " + c.pgm2 + " " + c.extern_);
        Choose(auxKeyOpn, c.operation);
        Choose(pgm1KeyFcn, c.pgm1);
        Choose(pgm2KeyFcn, c.pgm2);
        Choose(externKeyFcn, c.extern_);
        // The view keeps its greying from the case before, so the handler has to open the cell as
        // well as grey it: the first row greys it and the second opens it again.
        EXPECT_EQ(OnAuxKeyOpnChanged(SYS_NON_CURRENT), 0);
        EXPECT_EQ(state.Greyed(), c.greyed);
    }
    // Entering the field changes nothing.
    Choose(auxKeyOpn, "Latching");
    // Opens the cell first. The keys still stand as in the last row, so Momentary would grey it
    // with SYS_NON_CURRENT, and a handler that ignored the event would be caught.
    OnAuxKeyOpnChanged(SYS_NON_CURRENT);
    Choose(auxKeyOpn, "Momentary");
    OnAuxKeyOpnChanged(SYS_CURRENT);
    EXPECT_FALSE(state.Greyed());
}

// ---- Options (II) -------------------------------------------------------------------------------
TEST_F(K6580Options, PowerUpLinesTakeCapitalsAndTheDisplaysCharacters) {
    struct Case {
        const char* typed;
        const char* stored;
        std::int16_t result;
    };
    // Text is raised to capitals before it is tested, so a refused line is stored in capitals too:
    // "a~" stays behind as "A~". Only ASCII letters are raised, and the two bytes C3 A9 stay as
    // they are and cause the refusal. '[', '_', '~' and the tab are refused as well, while an
    // empty line passes.
    const Case cases[] = {
        {"vekt radio", "VEKT RADIO", 0},
        {"#1. <UNIT> *", "#1. <UNIT> *", 0},
        {"A\\B/C+D-E", "A\\B/C+D-E", 0},
        {"!\"$%&'(),:;=?@", "!\"$%&'(),:;=?@", 0},
        {"", "", 0},
        {"AB[CD", "AB[CD", -1},
        {"tab\there", "TAB\tHERE", -1},
        {"a~", "A~", -1},
        {"_", "_", -1},
        {"caf\xC3\xA9", "CAF\xC3\xA9", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        for (FI_STRING* line : {pwrUpMsg1, pwrUpMsg2}) {
            line->SetValue(c.typed, 0);
            EXPECT_EQ(line == pwrUpMsg1 ? CheckPwrUpMsg1(EVT_SELECT) : CheckPwrUpMsg2(EVT_SELECT),
                      c.result);
            EXPECT_STREQ(line->GetValue(0), c.stored);
            EXPECT_EQ(TakeFieldMessage(), c.result == 0 ? "" : POWER_UP);
        }
    }
    pwrUpMsg1->SetValue("lower", 0);
    EXPECT_EQ(CheckPwrUpMsg1(SYS_CURRENT), 0);
    EXPECT_STREQ(pwrUpMsg1->GetValue(0), "lower") << "entering the field checks nothing";
}

TEST_F(K6580Options, TheEconomyStateIsGreyedWhileThePowerSaveIsDisabled) {
    SHOWN_CHOICE state(econPwrUpState);
    // Disabled comes first and last, so that the cell is also greyed again after it has been open.
    for (const char* save : {"Disabled", "Low", "Medium", "High", "Disabled"}) {
        SCOPED_TRACE(save);
        Choose(pwrOffSave, save);
        EXPECT_EQ(OnPwrOffSaveChanged(CMD_VALIDATE), 0);
        EXPECT_EQ(state.Greyed(), std::string(save) == "Disabled");
    }
}

TEST_F(K6580Options, TheDefaultModeIsOneTheConfigurationCanStartIn) {
    struct Case {
        const char* mode;
        const char* selcall;
        const char* callKey;
        const char* dtmf;
        const char* call1;  // a variable status makes the Status mode possible
        int symbols;
        const char* message;
    };
    // Channel, Menu and NONE need nothing. SELCALL needs both the option and the Call Key, DTMF
    // needs its option, and AlphaSymbol needs a symbol count above 0. Status needs a variable
    // status in a call and SELCALL fitted: 00000-V without the option is refused with the same
    // message as 00000-0.
    const Case cases[] = {
        {"Channel", "Not Fitted", "Disabled", "Not Fitted", "00000-0", 0, ""},
        {"Menu", "Not Fitted", "Disabled", "Not Fitted", "00000-0", 0, ""},
        {"NONE", "Not Fitted", "Disabled", "Not Fitted", "00000-0", 0, ""},
        {"SELCALL", "Fitted", "Enabled", "Not Fitted", "00000-0", 0, ""},
        {"SELCALL", "Not Fitted", "Enabled", "Not Fitted", "00000-0", 0, SELCALL_MODE},
        {"SELCALL", "Fitted", "Disabled", "Not Fitted", "00000-0", 0, SELCALL_MODE},
        {"DTMF", "Not Fitted", "Enabled", "Fitted", "00000-0", 0, ""},
        {"DTMF", "Fitted", "Enabled", "Not Fitted", "00000-0", 0, DTMF_MODE},
        {"Status", "Fitted", "Enabled", "Not Fitted", "00000-V", 0, ""},
        {"Status", "Fitted", "Enabled", "Not Fitted", "00000-0", 0, STATUS_MODE},
        {"Status", "Not Fitted", "Enabled", "Not Fitted", "00000-V", 0, STATUS_MODE},
        {"AlphaSymbol", "Not Fitted", "Enabled", "Not Fitted", "00000-0", 1, ""},
        {"AlphaSymbol", "Fitted", "Enabled", "Fitted", "00000-V", 0, SYMBOL_MODE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.selcall + " " + c.callKey + " " + c.dtmf + " " +
                     c.call1 + " " + std::to_string(c.symbols));
        Choose(defaultMode, c.mode);
        Choose(selcall, c.selcall);
        Choose(callKey, c.callKey);
        Choose(dtmf, c.dtmf);
        txCall1->SetValue(c.call1, 0);
        // The rule goes by this count; the test enters no symbol.
        numSym->SetStoredValue(c.symbols, 0);
        EXPECT_EQ(CheckDefaultMode(), c.message[0] == '\0' ? 0 : -1);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

// ---- Item 2 -------------------------------------------------------------------------------------
Bytes Line(const std::string& text) {
    // The resize pads with blanks up to 16, but would also cut a longer text without notice, so
    // the lines in the table must not exceed 16 characters.
    Bytes bytes(text.begin(), text.end());
    bytes.resize(16, ' ');
    return bytes;
}

// Makes 32 bytes, with the second line starting at index 16 however short the first one is.
Bytes Lines(const std::string& one, const std::string& two) {
    Bytes bytes = Line(one);
    const Bytes second = Line(two);
    bytes.insert(bytes.end(), second.begin(), second.end());
    return bytes;
}

TEST_F(K6580Options, ThePowerUpMessageIsTwoBlankPaddedLinesOrNoItem) {
    struct Case {
        const char* one;
        const char* two;
        Bytes item;
    };
    // A line of blanks codes like an empty one, and when both lines are blank no item is made,
    // which BytesOf gives as an empty list. One line with text is enough for the full 32 bytes.
    const Case cases[] = {
        {"VEKT ELECTRONICS", "     K6580", Lines("VEKT ELECTRONICS", "     K6580")},
        {"ABC", "", Lines("ABC", "")},
        {"", "ABC", Lines("", "ABC")},
        {"   ", "X", Lines("", "X")},
        {"", "", {}},
        {"                ", "", {}},
        {" ", "     ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.one + "' '" + c.two + "'");
        pwrUpMsg1->SetValue(c.one, 0);
        pwrUpMsg2->SetValue(c.two, 0);
        EXPECT_EQ(BytesOf(Encode(), 2), c.item);
    }
    // The bytes of the first: 56 45 4B 54 20 45 4C 45 43 54 52 4F 4E 49 43 53 for line 1.
    const Bytes first = cases[0].item;
    // Holds the table's own bytes against plain numbers, since the expected items come from Line
    // and a mistake there would otherwise pass unseen.
    EXPECT_EQ(Bytes(first.begin(), first.begin() + 4), (Bytes{0x56, 0x45, 0x4B, 0x54}));
    EXPECT_EQ(Bytes(first.begin() + 16, first.begin() + 21), (Bytes{0x20, 0x20, 0x20, 0x20, 0x20}));
}

TEST_F(K6580Options, ThePowerUpLinesDecodeWithTheirBlanks) {
    // Builds a complete item list first, so that only item 2 differs in the loads that follow.
    Encode();
    PutItemBytes(map->GetItemList(), 2, Lines("HELLO", " THERE"));
    MapItemsToFields(map.get(), CMD_LOAD);
    // The padding isn't taken off on loading: HELLO comes back with eleven blanks after it.
    EXPECT_STREQ(pwrUpMsg1->GetValue(0), "HELLO           ");
    EXPECT_STREQ(pwrUpMsg2->GetValue(0), " THERE          ");
    // A short item gives the characters it holds.
    PutItemBytes(map->GetItemList(), 2, TextBytes("SHORT LINE ONE  LINE"));
    MapItemsToFields(map.get(), CMD_LOAD);
    // The item has 20 characters: the first 16 fill line one, blanks included, and the remaining 4
    // go to line two.
    EXPECT_STREQ(pwrUpMsg1->GetValue(0), "SHORT LINE ONE  ");
    EXPECT_STREQ(pwrUpMsg2->GetValue(0), "LINE");
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"WARNING! Item 2 is shorter than expected: only the data "
                                        "it holds has been read."}));
}

TEST_F(K6580Options, ABlankPowerUpMessageSurvivesSaveAndLoad) {
    pwrUpMsg1->SetValue("", 0);
    // Blanks here and an empty line above, so that both spellings of a blank line go through the
    // file.
    pwrUpMsg2->SetValue("    ", 0);
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("blank.dat")), 0);
    // A load starts from the defaults, as the main window's Load does.
    ResetAllFields(fields.get());
    // With no item 2 in the file the load has nothing to put in these fields. Without the reset
    // the four blanks would still stand in line two, and the test couldn't tell them from loaded
    // data.
    ASSERT_EQ(dataFile.DataFileRead(map.get(), PathOf("blank.dat")), 0);
    EXPECT_EQ(map->GetItemList()->FindItem(2), nullptr) << "not saved";
    EXPECT_STREQ(pwrUpMsg1->GetValue(0), "");
    EXPECT_STREQ(pwrUpMsg2->GetValue(0), "");
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("again.dat")), 0);
    // The second save is made from "" where the first had blanks, and the files must still be the
    // same byte for byte.
    EXPECT_EQ(FileBytes(PathOf("again.dat")), FileBytes(PathOf("blank.dat")));
    EXPECT_TRUE(messages.Texts().empty());
}

// ---- Item 4 byte 4 ------------------------------------------------------------------------------
TEST_F(K6580Options, TheLongIdIsSentInTens) {
    struct Case {
        int byte;
        std::int32_t vLid;
    };
    for (const Case& c : {Case{6, 60}, Case{255, 2550}, Case{0, 0}, Case{1, 10}}) {
        SCOPED_TRACE(c.byte);
        // Index 4 is the fifth byte of the item. A load multiplies it by ten, so the largest byte,
        // 255, gives 2550.
        RADIO_ITEM* times = Encode()->FindItem(4);
        times->SetData(4, static_cast<std::uint8_t>(c.byte));
        MapItemsToFields(map.get(), CMD_LOAD);
        EXPECT_EQ(vLID->GetStoredValue(0), c.vLid);
    }
    // vLID 65 is not on its step; the radio keeps the tens.
    vLID->SetStoredValue(65, 0);
    // 65 divided by 10 leaves 6 and drops the 5, so loading this item would give 60.
    EXPECT_EQ(BytesOf(Encode(), 4)[4], 6);
    // Without byte 4 the value keeps its default.
    Encode()->FindItem(4)->SetSize(4);
    MapItemsToFields(map.get(), CMD_LOAD);
    // Four bytes are left, at index 0 to 3. The field held 65 before this load, so the 60 was put
    // there by it and not just left standing.
    EXPECT_EQ(vLID->GetStoredValue(0), 60);
}

}  // namespace

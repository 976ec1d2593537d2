/*
 * Runs the edit rules of the controls fields: programmable keys, option board, call strings,
 * power-up lines and beeps. A test sets currentRadioModel where the rule depends on it and chooses
 * the field values, then calls the field's check and compares the result and message. Several
 * checks do more than accept or refuse. They also rewrite dependent fields, grey their cells, set
 * dtmfBoardFitted or open the DTMF page, so the tests look at those too. Some rules act only on
 * certain events, which makes the event passed part of the case.
 */
#include "tools/trunked/trunked_data_parameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_string.h"
#include "tests/tools/trunked/trunked_table_fixture.h"
#include "tools/trunked/trunked_field_table.h"

namespace {

const char NOT_FOR_MODEL[] = "ERROR! This Option is not valid for this Radio Model.";
const char NOT_FOR_BOARD[] = "ERROR! This function is not valid for the Option Board Type.";
const char DTMF_PAGE[] = "Unit - DTMF Parameters";

class TrunkedControls : public TrunkedTableTest {
  protected:
    // Picks a value by its displayed text. FindText gives a position, not the stored value, hence
    // SetEnumPosition. The ASSERT keeps a negative position for an unknown text from being set,
    // but it leaves only this helper and the test goes on.
    static void Choose(FI_ENUM* field, const char* text) {
        ASSERT_GE(field->FindText(text), 0) << text;
        field->SetEnumPosition(field->FindText(text), 0);
    }
    // Looks the page up by its title. A title that is not in the list also gives false, so a
    // closed page means something only because the K6560 case finds the same page open.
    bool DtmfPageOpen() const {
        for (const ACCESS_ITEM* item : pages)
            if (std::string(item->Text()) == DTMF_PAGE)
                return (item->objectFlags & OF_NON_SELECTABLE) == 0;
        return false;
    }
};

// The key number, 1 or 2, selects both the field that is set and the check that is called.
struct KeyCase {
    std::int16_t model;
    int key;
    const char* function;
    const char* board;
    std::int16_t result;
    const char* message;
};

// Two separate refusals are covered. Some functions are missing on a K6560 whatever the board,
// while Auxiliary Output depends on the board: DTMF and CTCSS Signalling rule it out there and
// Scrambler does not. The K6595 accepts it even with CTCSS Signalling.
TEST_F(TrunkedControls, TheK6560RefusesTheKeyFunctionsItDoesNotHave) {
    const KeyCase cases[] = {
        {MODEL_K6560, 1, "Night Use", "No Board Fitted", -1, NOT_FOR_MODEL},
        {MODEL_K6560, 2, "Keypress Confidence Beeps", "No Board Fitted", -1, NOT_FOR_MODEL},
        {MODEL_K6560, 2, "Speaker", "VOX", -1, NOT_FOR_MODEL},
        {MODEL_K6560, 1, "Quiet Mode", "No Board Fitted", -1, NOT_FOR_MODEL},
        {MODEL_K6595, 1, "Night Use", "No Board Fitted", 0, ""},
        {MODEL_K6590, 2, "Speaker", "No Board Fitted", 0, ""},
        {MODEL_K6560, 1, "Monitor", "No Board Fitted", 0, ""},
        {MODEL_K6560, 1, "Auxiliary Output", "DTMF", -1, NOT_FOR_BOARD},
        {MODEL_K6560, 2, "Auxiliary Output", "CTCSS Signalling", -1, NOT_FOR_BOARD},
        {MODEL_K6560, 2, "Auxiliary Output", "Scrambler", 0, ""},
        {MODEL_K6595, 1, "Auxiliary Output", "CTCSS Signalling", 0, ""},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " key " << c.key << " " << c.function);
        currentRadioModel = c.model;
        // Model, board and function must all be set before the check, since it weighs them
        // together.
        Choose(optBrdType, c.board);
        Choose(c.key == 1 ? pgm1KeyFcn : pgm2KeyFcn, c.function);
        EXPECT_EQ(c.key == 1 ? CheckPgm1KeyFcn(EVT_SELECT) : CheckPgm2KeyFcn(SYS_CURRENT),
                  c.result);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

TEST_F(TrunkedControls, AKeyDialsItsCallStringOnlyAsAPresetCall) {
    // Show is called with the field's own type, so the mixed list has to be sorted out first. The
    // string cast holds only because pgm1KeyCallStr is the one entry that is not an FI_ENUM;
    // another kind of field added here would need its own branch.
    for (FI_ITEM* item : {static_cast<FI_ITEM*>(pgm1KeyFcn), static_cast<FI_ITEM*>(pgm1KeyAction),
                          static_cast<FI_ITEM*>(pgm1KeyCallStr), static_cast<FI_ITEM*>(pgm2KeyFcn),
                          static_cast<FI_ITEM*>(auxKeyOpn), static_cast<FI_ITEM*>(auxActiveState)})
        if (auto* choice = dynamic_cast<FI_ENUM*>(item)) {
            Show(choice);
        } else {
            Show(static_cast<FI_STRING*>(item));
        }
    currentRadioModel = MODEL_K6590;
    Choose(pgm1KeyFcn, "Preset Call");
    Choose(pgm1KeyAction, "Long");
    pgm1KeyCallStr->SetValue("123", 0);
    EXPECT_EQ(CheckPgm1KeyFcn(SYS_CURRENT), 0);
    EXPECT_STREQ(pgm1KeyCallStr->GetValue(0), "123");
    EXPECT_FALSE(CellGreyed(pgm1KeyCallStr, 0));
    EXPECT_FALSE(CellGreyed(pgm1KeyAction, 0));

    // Moving away from Preset Call changes data as well as appearance: the check empties the call
    // string and sets the action back from Long to Normal before both cells show grey. The "123"
    // entered earlier is gone.
    Choose(pgm1KeyFcn, "Monitor");
    EXPECT_EQ(CheckPgm1KeyFcn(EVT_SELECT), 0);
    EXPECT_STREQ(pgm1KeyCallStr->GetValue(0), "");
    EXPECT_STREQ(pgm1KeyAction->GetEnumString(0), "Normal");
    EXPECT_TRUE(CellGreyed(pgm1KeyCallStr, 0));
    EXPECT_TRUE(CellGreyed(pgm1KeyAction, 0));
    EXPECT_TRUE(CellGreyed(auxActiveState, 0)) << "neither key drives the auxiliary output";

    // Key 2 driving it opens both auxiliary fields, whichever key's rule runs.
    Choose(pgm2KeyFcn, "Auxiliary Output");
    EXPECT_EQ(CheckPgm1KeyFcn(SYS_NON_CURRENT), 0);
    EXPECT_FALSE(CellGreyed(auxKeyOpn, 0));
    EXPECT_FALSE(CellGreyed(auxActiveState, 0));
    EXPECT_EQ(TakeFieldMessage(), "");
}

TEST_F(TrunkedControls, TheDtmfBoardIsOnlyForTheK6560) {
    ApplyModelRule(MODEL_K6590);
    currentRadioModel = MODEL_K6590;
    Choose(optBrdType, "DTMF");
    // A refusal leaves the flag at 0 and the page closed, but DTMF stays chosen in the field. The
    // K6560 part below relies on that, as it calls the check again without another Choose.
    EXPECT_EQ(CheckOptBrdType(EVT_SELECT), -1);
    EXPECT_EQ(TakeFieldMessage(), "ERROR! DTMF is only for K6560 II.");
    EXPECT_EQ(dtmfBoardFitted, 0);
    EXPECT_FALSE(DtmfPageOpen());

    ApplyModelRule(MODEL_K6560);
    currentRadioModel = MODEL_K6560;
    EXPECT_EQ(CheckOptBrdType(EVT_SELECT), 0);
    EXPECT_EQ(dtmfBoardFitted, 1);
    EXPECT_TRUE(DtmfPageOpen());
    EXPECT_STREQ(auxKeyOpn->GetEnumString(0), "Momentary");
    EXPECT_STREQ(auxActiveState->GetEnumString(0), "High");

    // The order of the rows matters. The DTMF check has just left Momentary, and VOX, CTCSS
    // Signalling and Scrambler each expect the opposite of the value before them, so the check
    // must have written it.
    struct BoardCase {
        const char* board;
        const char* operation;
    } boards[] = {{"VOX", "Latching"},
                  {"CTCSS Signalling", "Momentary"},
                  {"Scrambler", "Latching"},
                  {"No Board Fitted", "Latching"}};
    for (const BoardCase& c : boards) {
        SCOPED_TRACE(c.board);
        // Reset to Low in each round, so High can come only from the check. With no board fitted
        // the state is left alone and Low remains.
        Choose(auxActiveState, "Low");
        Choose(optBrdType, c.board);
        EXPECT_EQ(CheckOptBrdType(SYS_NON_CURRENT), 0);
        EXPECT_EQ(dtmfBoardFitted, 0);
        EXPECT_FALSE(DtmfPageOpen());
        EXPECT_STREQ(auxKeyOpn->GetEnumString(0), c.operation);
        EXPECT_STREQ(auxActiveState->GetEnumString(0),
                     std::string(c.board) == "No Board Fitted" ? "Low" : "High");
    }
    EXPECT_EQ(TakeFieldMessage(), "");
}

// These checks take no event, so one function pointer type serves all four. The '-' in "12-3" is
// what gets it refused, and the table ties each field to its own wording of the message.
TEST_F(TrunkedControls, CallStringsAreDialDigitsWithTheirOwnMessages) {
    struct CallCase {
        FI_STRING* field;
        std::int16_t (*check)();
        const char* message;
    } cases[] = {
        {pgm1KeyCallStr, CheckPgm1KeyCallStr,
         "ERROR! FCN BUTTON CALL STRING may contain the following characters '0' - '9', '*' and "
         "'#'."},
        {pgm2KeyCallStr, CheckPgm2KeyCallStr,
         "ERROR! FCN BUTTON CALL STRING may contain the following characters '0' - '9', '*' and "
         "'#'."},
        {ecrCallStr, CheckEcrCallStr,
         "ERROR! ECR CALL STRING may contain the following characters '0' - '9', '*' and '#' "},
        {SDMDespCallStr, CheckSDMDespCallStr,
         "ERROR! SDM DESPATCHER CALL STRING may contain the following characters '0' - '9', '*' "
         "and '#'."},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.field->identifier);
        c.field->SetValue("*12#", 0);
        EXPECT_EQ(c.check(), 0);
        c.field->SetValue("12-3", 0);
        EXPECT_EQ(c.check(), -1);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

// Lower case is left alone on entering the field and turned into capitals on leaving it. The
// conversion also happens when the text is refused: "a{b" becomes "A{B" although '{' gives -1.
TEST_F(TrunkedControls, PowerUpLinesAreTextsOfTheRadiosDisplay) {
    pwrUpMsg1->SetValue("abc", 0);
    EXPECT_EQ(CheckPwrUpMsg1(SYS_CURRENT), 0);
    EXPECT_STREQ(pwrUpMsg1->GetValue(0), "abc") << "entering the field";
    EXPECT_EQ(CheckPwrUpMsg1(SYS_NON_CURRENT), 0);
    EXPECT_STREQ(pwrUpMsg1->GetValue(0), "ABC");
    // Two bytes above the ASCII range are accepted along with the punctuation. The space after
    // \x94 also ends the escape, which would otherwise take in any hex digits that followed.
    pwrUpMsg2->SetValue("\x84\x94 <#>", 0);
    EXPECT_EQ(CheckPwrUpMsg2(CMD_VALIDATE), 0);
    pwrUpMsg2->SetValue("a{b", 0);
    EXPECT_EQ(CheckPwrUpMsg2(EVT_SELECT), -1);
    EXPECT_STREQ(pwrUpMsg2->GetValue(0), "A{B");
    EXPECT_EQ(TakeFieldMessage(),
              "ERROR! This may include the characters A to Z  0 to 9 '*' '/' '' '+' '-' '<' '>' "
              "'!' '#' '$' '%' '&' '(' ')' ';'                                              ':' "
              "'?' '.' ',' '=' '@' ''' a space and quotation marks.");
}

// Choosing a value in allConBeeps does not yet touch keyConBeeps; entering the field or validating
// does. Disabled then switches the keypress beeps off and greys them, and Enabled both frees the
// cell and sets them back to Enabled.
TEST_F(TrunkedControls, KeypressBeepsFollowAllBeeps) {
    Show(allConBeeps);
    Show(keyConBeeps);
    Choose(allConBeeps, "Disabled");
    EXPECT_EQ(OnAllConBeepsChanged(EVT_SELECT), 0);
    EXPECT_STREQ(keyConBeeps->GetEnumString(0), "Enabled") << "only when entered or validated";
    EXPECT_EQ(OnAllConBeepsChanged(SYS_CURRENT), 0);
    EXPECT_STREQ(keyConBeeps->GetEnumString(0), "Disabled");
    EXPECT_TRUE(CellGreyed(keyConBeeps, 0));
    Choose(allConBeeps, "Enabled");
    EXPECT_EQ(OnAllConBeepsChanged(CMD_VALIDATE), 0);
    EXPECT_STREQ(keyConBeeps->GetEnumString(0), "Enabled");
    EXPECT_FALSE(CellGreyed(keyConBeeps, 0));
}

}  // namespace

/*
 * Checks the SELCALL setup and feature rules, the bounds they work with, and the coding of the
 * fields into radio items and back. The rule tests set the fields a rule depends on, call it and
 * compare its result and queued message. The codec tests run Encode() to turn the fields into
 * items, sometimes change a byte, and then let MapItemsToFields() fill the fields again. Fields,
 * ID registry and database version are shared state, so the option and encoding tables reset the
 * fields before each case and set only what differs.
 */
#include "tools/k6580/k6580_selcall_setup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/fields/fi_enum_view.h"
#include "framework/fields/fi_integer_view.h"
#include "tests/tools/k6580/k6580_selcall_fixture.h"
#include "tools/k6580/k6580_selcall_codecs.h"
#include "tools/k6580/k6580_selcall_identity.h"
#include "tools/k6580/k6580_selcall_setup_codecs.h"

namespace {

using K6580SelcallSetup = K6580SelcallTest;

bool Greyed(FI_ITEM* item) {
    // Looks at the first view of the field and not at its FI_GREYED flag, so the field needs a row
    // on some window before this is called.
    return (item->GetView(0)->objectFlags & OF_NON_SELECTABLE) != 0;
}

// ---- Setup rules and providers ------------------------------------------------------------------
TEST_F(K6580SelcallSetup, LeadInToneIsADigitAToFOrN) {
    // The lead-in tone is a single character with its own set: 'A' is allowed here, while the call
    // sequences refuse it. Small letters are converted before the check, and an empty cell is
    // refused.
    struct Case {
        const char* typed;
        const char* stored;
        bool accepted;
    };
    const Case cases[] = {
        {"a", "A", true}, {"F", "F", true},  {"0", "0", true},  {"9", "9", true},
        {"n", "N", true}, {"G", "G", false}, {"-", "-", false}, {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        lIT->SetValue(c.typed, 0);
        EXPECT_EQ(CheckLIT(SYS_NON_CURRENT), c.accepted ? 0 : -1);
        EXPECT_STREQ(lIT->GetValue(0), c.stored);
        EXPECT_EQ(Message(), c.accepted ? ""
                                        : "ERROR! The Lead in Tone must be one of the following "
                                          "characters '0' - '9', 'A' - 'F' or 'N'");
    }
    // A bad tone is left in the cell on purpose: entering it must answer 0, or the user could not
    // get in to correct it.
    lIT->SetValue("G", 0);
    EXPECT_EQ(CheckLIT(SYS_CURRENT), 0) << "only the end of an edit checks";
}

TEST_F(K6580SelcallSetup, LeadInDelayStartsAt500AndGreysTheChannelSignalling) {
    // Both are opened first, so that finding them greyed after the reset proves that the reset did
    // it.
    UngreyField(chan1_txCodeNum);
    UngreyField(chan2_repNum);
    chan1_chanId->SetValue("7", 0);
    ResetAllFields(fields.get());
    EXPECT_EQ(lID->GetStoredValue(0), 500);
    for (FI_ITEM* column :
         {static_cast<FI_ITEM*>(chan1_txCodeNum), static_cast<FI_ITEM*>(chan2_txCodeNum),
          static_cast<FI_ITEM*>(chan1_repNum), static_cast<FI_ITEM*>(chan2_repNum)})
        EXPECT_TRUE(column->HasFlags(FI_GREYED)) << column->identifier;
    // Set again because the reset put the ID back to its default. The call to DefaultLID() must
    // then do more than return 500: it also has to enter channel 7 in the registry.
    chan1_chanId->SetValue("7", 0);
    EXPECT_EQ(DefaultLID(), 500);
    EXPECT_EQ(idRegistry[7], ID_CHANNEL) << "the registry is rebuilt from the rows";
}

// The dialling length may be as long as the Tx format has R's. The status bound is a count, not
// the highest status: one 'S' gives statuses 0 to 15, so up to 16, and two give 0 to 99, so up to
// 100. With a 'V' the count starts at 1; without one both bounds are 0.
TEST_F(K6580SelcallSetup, BoundsFollowTheFormatAndTheVariableStatus) {
    struct Case {
        const char* txText;
        const char* call;
        int dialMax;
        int statusMin;
        int statusMax;
    };
    const Case cases[] = {
        {"RRRRR--S", "00000-0", 5, 0, 0},
        {"RRRRR--S", "12345-V", 5, 1, 16},
        {"RRRRR--SS", "12345-V", 5, 1, 100},
        {"RRR-S", "123-V", 3, 1, 16},
        {"RRR", "123", 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.txText) + " " + c.call);
        txFormat->SetValue(c.txText, 0);
        // The bounds are read straight after the fields are set, with no rule run in between, so
        // they must follow the current texts.
        txCall4->SetValue(c.call, 0);
        EXPECT_EQ(dialLen->GetLowerBound(), 0);
        EXPECT_EQ(dialLen->GetUpperBound(), c.dialMax);
        EXPECT_EQ(maxStatusDigit->GetLowerBound(), c.statusMin);
        EXPECT_EQ(maxStatusDigit->GetUpperBound(), c.statusMax);
    }
}

// Unlike the lead-in tone rule, this one also works when the cell is entered: the second call
// passes SYS_CURRENT and still cuts the rows from 3 to 1.
TEST_F(K6580SelcallSetup, TheStatusCountSizesTheStatusDisplay) {
    txCall1->SetValue("12345-V", 0);
    maxStatusDigit->SetStoredValue(3, 0);
    EXPECT_EQ(CheckMaxStatusDigit(SYS_NON_CURRENT), 0);
    ASSERT_EQ(statDisp->RowsInUse(), 3);
    EXPECT_STREQ(statDisp_msg->GetValue(2), "STATUS2");
    EXPECT_TRUE(PageEnabled("Status Display"));
    maxStatusDigit->SetStoredValue(1, 0);
    EXPECT_EQ(CheckMaxStatusDigit(SYS_CURRENT), 0);
    EXPECT_EQ(statDisp->RowsInUse(), 1);
    EXPECT_STREQ(statDisp_msg->GetValue(0), "STATUS0");
}

TEST_F(K6580SelcallSetup, EnteringTheSetupPageTakesTheStatusCountFromTheRows) {
    // Gives the two fields a view each, which Greyed() needs to read.
    KIT_WINDOW page(0, 0, 80, 10);
    AddEnumRow(&page, leadingAni, 0, 0, 0, 0, &page, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    AddIntegerRow(&page, maxStatusDigit, 0, 0, 1, 4, 0, &page, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    txCall1->SetValue("12345-V", 0);
    maxStatusDigit->SetStoredValue(3, 0);
    UpdateStatusDisplayRows();
    Choose(leadingAni, "Enabled");
    aniSeq->SetValue("12345-V", 0);
    pgm1Status->SetValue("2", 0);
    pgm2Status->SetValue("1", 0);
    externStatus->SetValue("0", 0);

    // Rows deleted on the Status Display page.
    statDisp->SetRowsInUse(2);
    EXPECT_EQ(OnToneSetChanged(SYS_NON_CURRENT), 0);
    EXPECT_EQ(maxStatusDigit->GetStoredValue(0), 3) << "only entering or validating lines up";
    EXPECT_EQ(OnToneSetChanged(SYS_CURRENT), 0);
    EXPECT_EQ(maxStatusDigit->GetStoredValue(0), 2);
    EXPECT_FALSE(Greyed(maxStatusDigit));
    EXPECT_FALSE(Greyed(leadingAni));
    // A status count is left, so the programmed status is kept.
    EXPECT_STREQ(pgm1Status->GetValue(0), "2");

    // Now there are no rows and no 'V' left. The sequences are set directly, without their rules,
    // so leadingAni is still Enabled at this point and OnToneSetChanged() has to switch it off,
    // grey it and set the three statuses to 'N'.
    statDisp->SetRowsInUse(0);
    txCall1->SetValue("12345-1", 0);
    aniSeq->SetValue("NONE", 0);
    EXPECT_EQ(OnToneSetChanged(CMD_VALIDATE), 0);
    EXPECT_EQ(maxStatusDigit->GetStoredValue(0), 0);
    EXPECT_STREQ(pgm1Status->GetValue(0), "N");
    EXPECT_STREQ(pgm2Status->GetValue(0), "N");
    EXPECT_STREQ(externStatus->GetValue(0), "N");
    EXPECT_FALSE(PageEnabled("Status Display"));
    EXPECT_TRUE(Greyed(maxStatusDigit));
    EXPECT_TRUE(Greyed(leadingAni));
    EXPECT_STREQ(leadingAni->GetEnumString(0), "Disabled");
}

// ---- Features -----------------------------------------------------------------------------------
struct OptionCase {
    const char* name;
    // Runs after the fields are reset, so it states only what the case needs beyond the defaults.
    std::function<void()> set;
    std::int16_t (*check)();
    FI_ENUM** field;
    const char* message;  // "" accepted
};

// Each option is tried twice in the same situation: Disabled must pass even where its needs are
// not met, and only Enabled brings the message. Caller identification needs a 'C' in the Rx format
// and ANI decoding needs none, so one format can never allow both.
TEST_F(K6580SelcallSetup, OptionsAreRefusedOnlyWhenEnabledWithoutWhatTheyNeed) {
    const char* grpDialMessage =
        "ERROR! Group Dialling may only be Enabled if SELCALL is fitted and the Car to Car "
        "Dialling Length is not 0.";
    const char* deferMessage =
        "ERROR! Deferred Calling may only be Enabled if SELCALL is fitted and the Tx Inhibit is "
        "not set to 'None'.";
    const char* thirdMessage =
        "ERROR! Third Tone Reset may only be Enabled if the number of R's in the RX FORMAT is "
        "more than 3.";
    const char* callIdentMessage =
        "ERROR! Automatic Caller Identification may only be Enabled if there is at least one C "
        "in the Rx Format.";
    const char* aniMessage =
        "ERROR! A.N.I. Decoding may only be Enabled when there are no C's in the Rx Format.";
    const char* cusdMessage =
        "ERROR! Called Unit Status Display may only be Enabled if there is at least one S in the "
        "Rx Format.";
    const char* stackMessage =
        "ERROR! Received Call Stacking may only be 'Enabled' if there is at least one 'C' in the "
        "RX Format.";
    // SELCALL is not fitted after a reset, so the cases that need it have to say so; the "not
    // fitted" case simply sets nothing.
    auto fitted = [] { Choose(selcall, "Fitted"); };
    const OptionCase cases[] = {
        {"grpDial fitted", fitted, CheckGrpDial, &grpDial, ""},
        {"grpDial not fitted", [] {}, CheckGrpDial, &grpDial, grpDialMessage},
        {"grpDial length 0",
         [] {
             Choose(selcall, "Fitted");
             dialLen->SetStoredValue(0, 0);
         },
         CheckGrpDial, &grpDial, grpDialMessage},
        {"deferCall Busy",
         [] {
             Choose(selcall, "Fitted");
             Choose(txI, "Busy");
         },
         CheckDeferCall, &deferCall, ""},
        {"deferCall NONE", fitted, CheckDeferCall, &deferCall, deferMessage},
        {"thirdToneReset 5 R", [] {}, CheckThirdToneReset, &thirdToneReset, ""},
        {"thirdToneReset 3 R", [] { rxFormat->SetValue("RRR-S", 0); }, CheckThirdToneReset,
         &thirdToneReset, thirdMessage},
        {"thirdToneReset 4 r", [] { rxFormat->SetValue("rrrr-s", 0); }, CheckThirdToneReset,
         &thirdToneReset, ""},
        {"autoCallIdent C", [] { rxFormat->SetValue("RRRRR-CC-S", 0); }, CheckAutoCallIdent,
         &autoCallIdent, ""},
        {"autoCallIdent no C", [] {}, CheckAutoCallIdent, &autoCallIdent, callIdentMessage},
        {"aniDecoding no C", [] {}, CheckAniDecoding, &aniDecoding, ""},
        {"aniDecoding C", [] { rxFormat->SetValue("RRRRR-CC-S", 0); }, CheckAniDecoding,
         &aniDecoding, aniMessage},
        {"cUSD S", [] {}, CheckCUSD, &cUSD, ""},
        {"cUSD no S", [] { rxFormat->SetValue("RRRRR", 0); }, CheckCUSD, &cUSD, cusdMessage},
        {"rxCallQ C", [] { rxFormat->SetValue("RRRRR-C", 0); }, CheckRxCallQ, &rxCallQ, ""},
        {"rxCallQ no C", [] {}, CheckRxCallQ, &rxCallQ, stackMessage},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left behind, such as an Rx format without an 'S', which
        // would change the answer of the next rule.
        ResetAllFields(fields.get());
        c.set();
        FI_ENUM* field = *c.field;
        Choose(field, "Disabled");
        EXPECT_EQ(c.check(), 0) << "Disabled is always accepted";
        Choose(field, "Enabled");
        EXPECT_EQ(c.check(), c.message[0] == '\0' ? 0 : -1);
        EXPECT_EQ(Message(), c.message);
    }
}

// An ID counts only if a channel row uses it: 9 is in use, but by a group, so it is refused. IDs
// are compared as numbers, so "007" finds channel 7 and stays as typed. A refused text is still
// converted to capitals, as "1a" shows.
TEST_F(K6580SelcallSetup, TheDiversionChannelIsNoneOrAChannelInUse) {
    chan1->SetRowsInUse(2);
    chan1_chanId->SetValue("7", 0);
    chan1_chanId->SetValue("12", 1);
    grp->SetRowsInUse(1);
    grp_id->SetValue("9", 0);
    struct Case {
        const char* typed;
        const char* stored;
        bool accepted;
    };
    const Case cases[] = {
        {"none", "NONE", true}, {"7", "7", true},  {"12", "12", true}, {"007", "007", true},
        {"9", "9", false},      {"8", "8", false}, {"0", "0", false},  {"1a", "1A", false},
        {"256", "256", false},  {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        diversionChannel->SetValue(c.typed, 0);
        EXPECT_EQ(CheckDiversionChannel(), c.accepted ? 0 : -1);
        EXPECT_STREQ(diversionChannel->GetValue(0), c.stored);
        EXPECT_EQ(Message(),
                  c.accepted ? "" : "ERROR! The ID entered is not a current channel ID.");
    }
}

struct StatusCase {
    // Only the Rx format matters to these rules, so the Tx format is not part of a case.
    const char* rxText;
    std::int16_t (*check)();
    FI_STRING** field;
    const char* typed;
    const char* message;
};

// The messages show how the four statuses lean on each other: quiet is compared with diversion,
// activate with those two, and deactivate with all three. They are compared as numbers, so a quiet
// status of "03" clashes with a diversion status of "3". The range follows the S's of the Rx
// format: 0 to 15 for one, 0 to 99 for two, and only 'NONE' without any.
TEST_F(K6580SelcallSetup, SpecialStatusesFitTheRxFormatAndDiffer) {
    // Answers both broken pairs: deactivation 'NONE' while activation has a status, and, at the
    // end of the test, deactivation 7 while activation is 'NONE'.
    const char* stunPair =
        "ERROR! Deactivate Stun Control Status must not be 'NONE' if Activate Control Stun Status "
        "is not 'NONE'.";
    const StatusCase cases[] = {
        {"RRRRR--S", CheckDiversionStatus, &diversionStatus, "none", ""},
        {"RRRRR--S", CheckDiversionStatus, &diversionStatus, "15", ""},
        {"RRRRR--S", CheckDiversionStatus, &diversionStatus, "0", ""},
        {"RRRRR--S", CheckDiversionStatus, &diversionStatus, "16",
         "ERROR! Diversion Status must be between 0 and 15 when there is one 'S' in the Rx "
         "Format."},
        {"RRRRR--S", CheckDiversionStatus, &diversionStatus, "00",
         "ERROR! Diversion Status contains invalid characters."},
        {"RRRRR--S", CheckDiversionStatus, &diversionStatus, "X1",
         "ERROR! Diversion Status contains invalid characters."},
        {"RRRRR--S", CheckDiversionStatus, &diversionStatus, "5X", ""},
        {"RRRRR--SS", CheckDiversionStatus, &diversionStatus, "99", ""},
        {"RRRRR--SS", CheckDiversionStatus, &diversionStatus, "100",
         "ERROR! Diversion Status must be between 0 and 99 when there are two 'S's in the RX "
         "Format."},
        {"RRRRR", CheckDiversionStatus, &diversionStatus, "1",
         "ERROR! Diversion Status must be 'NONE' when there are no 'S's in the RX Format."},
        {"RRRRR", CheckDiversionStatus, &diversionStatus, "NONE", ""},
        {"RRRRR--S", CheckQuietStatus, &quietStatus, "3",
         "ERROR! Quiet Interrogation Control Status cannot be the same as Diversion Status."},
        {"RRRRR--S", CheckQuietStatus, &quietStatus, "03",
         "ERROR! Quiet Interrogation Control Status cannot be the same as Diversion Status."},
        {"RRRRR--S", CheckQuietStatus, &quietStatus, "4", ""},
        {"RRRRR--S", CheckQuietStatus, &quietStatus, "16",
         "ERROR! Quiet Interrogation Control Status must be between 0 and 15 when there is one "
         "'S' in the RX Format."},
        {"RRRRR--SS", CheckQuietStatus, &quietStatus, "100",
         "ERROR! Quiet Interrogation Control Status must be between 0 and 99 when there is two "
         "'S' in the RX Format."},
        {"RRRRR", CheckQuietStatus, &quietStatus, "4",
         "ERROR! Quiet Interrogation Control Status must be 'NONE' when there are no 'S's in the "
         "RX Format."},
        {"RRRRR--S", CheckQuietStatus, &quietStatus, "-",
         "ERROR! Quiet Interrogation Control Status contains invalid characters."},
        {"RRRRR--S", CheckActivateStunStatus, &activateStunStatus, "5",
         "ERROR! Activate Stun Control Status cannot be the same as Diversion Status or Quiet "
         "Interrogation Control Status."},
        {"RRRRR--S", CheckActivateStunStatus, &activateStunStatus, "6", ""},
        {"RRRRR--S", CheckActivateStunStatus, &activateStunStatus, "16",
         "ERROR! Activate Stun Control Status must be between 0 and 15 when there is one 'S' in "
         "the RX Format."},
        {"RRRRR--SS", CheckActivateStunStatus, &activateStunStatus, "123",
         "ERROR! Activate Stun Control Status must be between 0 and 99 when there is two 'S' in "
         "the RX Format."},
        {"RRRRR", CheckActivateStunStatus, &activateStunStatus, "6",
         "ERROR! Activate Stun Control Status must be 'NONE' when there are no 'S's in the RX "
         "Format."},
        {"RRRRR--S", CheckActivateStunStatus, &activateStunStatus, "Z",
         "ERROR! Activate Stun Control Status contains invalid characters."},
        {"RRRRR--S", CheckDeactivateStunStatus, &deactivateStunStatus, "7", ""},
        {"RRRRR--S", CheckDeactivateStunStatus, &deactivateStunStatus, "NONE", stunPair},
        {"RRRRR--S", CheckDeactivateStunStatus, &deactivateStunStatus, "6",
         "ERROR! Deactivate Stun Control Status cannot be the same as Diversion Status,Quiet "
         "Interrogation Control Status or Activate Stun Status."},
        {"RRRRR--S", CheckDeactivateStunStatus, &deactivateStunStatus, "3",
         "ERROR! Deactivate Stun Control Status cannot be the same as Diversion Status,Quiet "
         "Interrogation Control Status or Activate Stun Status."},
        {"RRRRR--S", CheckDeactivateStunStatus, &deactivateStunStatus, "16",
         "ERROR! Deactivate Stun Control Status must be between 0 and 15 when there is one 'S' "
         "in the RX Format."},
        {"RRRRR--SS", CheckDeactivateStunStatus, &deactivateStunStatus, "100",
         "ERROR! Deactivate Stun Control Status must be between 0 and 99 when there are two "
         "'S's in the RX Format."},
        {"RRRRR--S", CheckDeactivateStunStatus, &deactivateStunStatus, "00",
         "ERROR! Deactivate Stun Control Status contains invalid characters."},
        {"RRRRR", CheckDeactivateStunStatus, &deactivateStunStatus, "7",
         "ERROR! Deactivate Stun Control Status must be 'NONE' when there are no 'S's in the RX "
         "Format."},
    };
    for (const StatusCase& c : cases) {
        FI_STRING* field = *c.field;
        SCOPED_TRACE(std::string(field->identifier) + " " + c.rxText + ": " + c.typed);
        rxFormat->SetValue(c.rxText, 0);
        // Diversion 3, quiet 5 and activate 6 are the values that the clash cases aim at. They go
        // in before the typed text, because the field under test may be one of them and must end
        // up holding the case's own value.
        diversionStatus->SetValue("3", 0);
        quietStatus->SetValue("5", 0);
        activateStunStatus->SetValue("6", 0);
        field->SetValue(c.typed, 0);
        EXPECT_EQ(c.check(), c.message[0] == '\0' ? 0 : -1);
        EXPECT_EQ(Message(), c.message);
    }
    // Deactivation needs activation.
    rxFormat->SetValue("RRRRR--S", 0);
    activateStunStatus->SetValue("NONE", 0);
    deactivateStunStatus->SetValue("7", 0);
    EXPECT_EQ(CheckDeactivateStunStatus(), -1);
    EXPECT_EQ(Message(), stunPair);
    deactivateStunStatus->SetValue("none", 0);
    EXPECT_EQ(CheckDeactivateStunStatus(), 0);
    EXPECT_STREQ(deactivateStunStatus->GetValue(0), "NONE");
}

// ---- Codecs -------------------------------------------------------------------------------------
struct ByteCase {
    const char* name;
    std::function<void()> set;
    // The item number, with the position of the byte inside that item below it.
    int item;
    int byte;
    int value;
};

TEST_F(K6580SelcallSetup, SetupValuesEncodeToTheirBytes) {
    // Several values are converted. The dialling length is stored as what is missing from the R
    // count: 5 - 3 = 2, and 8 - 3 = 5. The lead-in delay is divided by 20, so 500 gives 25. The
    // acknowledge delay is multiplied by 10 and split high byte first: 100 gives 1000, which is
    // 0x03 0xE8. For quiet and diversion 'NONE' is 100, but for activation it is 0, the same byte
    // as status 0, so only bit 0x02 in byte 5 of item 5 tells them apart.
    const ByteCase cases[] = {
        {"dialLen 3 of 5 R", [] {}, 14, 121, 2},
        {"dialLen 0", [] { dialLen->SetStoredValue(0, 0); }, 14, 121, 5},
        {"dialLen 3 of 8 R", [] { txFormat->SetValue("RRRRRRRR-S", 0); }, 14, 121, 5},
        {"toneSet EEA", [] { Choose(toneSet, "EEA"); }, 14, 122, 0},
        {"toneSet DZVEI", [] { Choose(toneSet, "DZVEI"); }, 14, 122, 7},
        {"tonePeriod 33", [] { Choose(tonePeriod, "33"); }, 14, 123, 2},
        {"lID 500", [] {}, 14, 124, 25},
        {"lID 0", [] { lID->SetStoredValue(0, 0); }, 14, 124, 0},
        {"lIT N", [] {}, 14, 125, 31},
        {"lIT A", [] { lIT->SetValue("A", 0); }, 14, 125, 10},
        {"lIT 7", [] { lIT->SetValue("7", 0); }, 14, 125, 7},
        {"intAlert 0", [] { intAlert->SetStoredValue(0, 0); }, 14, 126, 0},
        {"delay 1.00 high", [] {}, 14, 129, 0x03},
        {"delay 1.00 low", [] {}, 14, 130, 0xE8},
        {"delay 8.00 high", [] { autoAckDelayTime->SetStoredValue(800, 0); }, 14, 129, 0x1F},
        {"delay 8.00 low", [] { autoAckDelayTime->SetStoredValue(800, 0); }, 14, 130, 0x40},
        {"delay 0.20 low", [] { autoAckDelayTime->SetStoredValue(20, 0); }, 14, 130, 0xC8},
        {"activate NONE", [] {}, 14, 131, 0},
        {"activate 0", [] { activateStunStatus->SetValue("0", 0); }, 14, 131, 0},
        {"activate 15", [] { activateStunStatus->SetValue("15", 0); }, 14, 131, 15},
        {"deactivate 99", [] { deactivateStunStatus->SetValue("99", 0); }, 14, 132, 99},
        {"quiet NONE", [] {}, 14, 133, 100},
        {"quiet 7", [] { quietStatus->SetValue("7", 0); }, 14, 133, 7},
        {"diversion NONE", [] {}, 14, 134, 100},
        {"diversion 0", [] { diversionStatus->SetValue("0", 0); }, 14, 134, 0},
        {"channel NONE", [] {}, 14, 135, 0},
        {"channel 42", [] { diversionChannel->SetValue("42", 0); }, 14, 135, 42},
        {"aniSupTime 155", [] { aniSupTime->SetStoredValue(155, 0); }, 14, 136, 155},
        // options item bits
        {"dialling length flag", [] {}, 5, 1, 0x85},
        {"dialling length 0", [] { dialLen->SetStoredValue(0, 0); }, 5, 1, 0x81},
        {"dialling length flag without SELCALL", [] { Choose(selcall, "Not Fitted"); }, 5, 1, 0x85},
        {"quiet flag NONE", [] {}, 5, 4, 0x00},
        {"quiet flag 7", [] { quietStatus->SetValue("7", 0); }, 5, 4, 0x10},
        {"stun flag NONE", [] {}, 5, 5, 0xA9},
        {"stun flag 0", [] { activateStunStatus->SetValue("0", 0); }, 5, 5, 0xAB},
        {"call stacking", [] { Choose(rxCallQ, "Enabled"); }, 5, 5, 0xB9},
        {"call stacking 101",
         [] {
             Choose(rxCallQ, "Enabled");
             // With database 101 the stacking bit 0x10 is not written although the option is
             // Enabled: the byte stays 0xA9 instead of 0xB9.
             databaseVersion = 101;
         },
         5, 5, 0xA9},
        {"autoCallIdent", [] { Choose(autoCallIdent, "Enabled"); }, 5, 4, 0x01},
        {"thirdToneReset", [] { Choose(thirdToneReset, "Enabled"); }, 5, 4, 0x02},
        {"aniDecoding", [] { Choose(aniDecoding, "Enabled"); }, 5, 4, 0x04},
        {"cUSD", [] { Choose(cUSD, "Enabled"); }, 5, 4, 0x20},
        {"status count flag",
         [] {
             txCall1->SetValue("12345-V", 0);
             maxStatusDigit->SetStoredValue(2, 0);
             // Takes away the dialling length bit 0x04, so that 0x83 differs from the 0x81 of
             // "dialling length 0" only by the status count bit 0x02.
             dialLen->SetStoredValue(0, 0);
         },
         5, 1, 0x83},
        {"status count rows",
         [] {
             maxStatusDigit->SetStoredValue(2, 0);
             // The count alone is not enough here; the rows are built as well before item 1 is
             // encoded.
             UpdateStatusDisplayRows();
         },
         1, 5, 2},
    };
    for (const ByteCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAllFields(fields.get());
        // Put back for every case, because one of them lowers it to 101.
        databaseVersion = 104;
        // Item 14 needs a fitted SELCALL. The two defaults come before c.set(), so that a case can
        // override them, as the one without SELCALL does.
        Choose(selcall, "Fitted");
        dialLen->SetStoredValue(3, 0);
        c.set();
        const std::vector<int> bytes = BytesOf(Encode(), c.item);
        // Stops before the index below could run past the end of a short item.
        ASSERT_GT(static_cast<int>(bytes.size()), c.byte);
        EXPECT_EQ(bytes[static_cast<std::size_t>(c.byte)], c.value);
    }
}

struct DecodeCase {
    // The position in the SELCALL item and the raw byte put there before the items are read back.
    int place;
    int byte;
    // Gives the value as text, so that one table can hold numbers, texts and choices.
    std::function<std::string()> read;
    const char* expected;
};

TEST_F(K6580SelcallSetup, SetupBytesDecodeToTheirValues) {
    auto number = [](FI_INTEGER* field) {
        // Takes the pointer by copy, since the parameter is gone by the time the table calls this.
        return [field] { return std::to_string(field->GetStoredValue(0)); };
    };
    auto text = [](FI_STRING* field) {
        return [field] { return std::string(field->GetValue(0)); };
    };
    auto choice = [](FI_ENUM* field) {
        return [field] { return std::string(field->GetEnumString(0)); };
    };
    // Undoes the encoding and covers bytes that no field would produce. With five R's, byte 2
    // gives 5 - 2 = 3, while byte 200 would give a negative length and is held at 0. A lead-in
    // delay of 250 is 250 * 20 = 5000. A lead-in tone byte of 200 stands for no tone and reads as
    // "?". Channel 0 is 'NONE', but quiet status 0 is a real status.
    const DecodeCase cases[] = {
        {121, 5, number(dialLen), "0"},
        {121, 2, number(dialLen), "3"},
        {121, 200, number(dialLen), "0"},
        {122, 1, choice(toneSet), "ZVEI-I"},
        {123, 4, choice(tonePeriod), "50"},
        {124, 250, number(lID), "5000"},
        {125, 10, text(lIT), "A"},
        {125, 31, text(lIT), "N"},
        {125, 9, text(lIT), "9"},
        {125, 200, text(lIT), "?"},
        {126, 250, number(intAlert), "250"},
        {136, 0, number(aniSupTime), "0"},
        {133, 100, text(quietStatus), "NONE"},
        {133, 0, text(quietStatus), "0"},
        {134, 99, text(diversionStatus), "99"},
        {135, 0, text(diversionChannel), "NONE"},
        {135, 255, text(diversionChannel), "255"},
    };
    Choose(selcall, "Fitted");
    Choose(leadingAni, "Enabled");
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.place) + " = " + std::to_string(c.byte));
        // Encoded again for each case, so the byte set below is the only one that differs from the
        // coding of the current fields.
        RADIO_ITEM* item = Encode()->FindItem(SELCALL_ITEM);
        ASSERT_NE(item, nullptr);
        item->SetData(c.place, static_cast<std::uint8_t>(c.byte));
        MapItemsToFields(map.get(), CMD_LOAD);
        EXPECT_EQ(c.read(), c.expected);
    }
    RADIO_ITEM* item = Encode()->FindItem(SELCALL_ITEM);
    // The delay spans two bytes, which must be changed together: 0x1F40 is 8000, and divided by 10
    // that is 800.
    item->SetData(129, 0x1F);
    item->SetData(130, 0x40);
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_EQ(autoAckDelayTime->GetStoredValue(0), 800);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6580SelcallSetup, StunStatusesReadBackThroughTheirFlag) {
    Choose(selcall, "Fitted");
    // Status 0 is the hard case, since its byte is the same as the one for 'NONE'. It survives the
    // round trip only because the flag bit is set.
    activateStunStatus->SetValue("0", 0);
    deactivateStunStatus->SetValue("4", 0);
    ITEM_LIST* items = Encode();
    EXPECT_EQ(BytesOf(items, 5)[5] & 0x02, 0x02);
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_STREQ(activateStunStatus->GetValue(0), "0");
    EXPECT_STREQ(deactivateStunStatus->GetValue(0), "4");
    // Only the activation is cleared and no rule is run, so the deactivation field still holds "4"
    // when the items are made. With the flag off, reading back must turn it into 'NONE' as well.
    activateStunStatus->SetValue("NONE", 0);
    items = Encode();
    EXPECT_EQ(BytesOf(items, 14)[131], 0);
    EXPECT_EQ(BytesOf(items, 5)[5] & 0x02, 0x00);
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_STREQ(activateStunStatus->GetValue(0), "NONE");
    EXPECT_STREQ(deactivateStunStatus->GetValue(0), "NONE") << "no deactivation without it";
}

TEST_F(K6580SelcallSetup, CallStackingIsReadFromDatabase102On) {
    Choose(selcall, "Fitted");
    Choose(rxCallQ, "Enabled");
    Encode();
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_STREQ(rxCallQ->GetEnumString(0), "Enabled");
    // The items are not encoded again: the bit is still set in them, so reading has to check the
    // version on its own and ignore it.
    databaseVersion = 101;
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_STREQ(rxCallQ->GetEnumString(0), "Disabled");
}

// The sequence is kept only while at least one ANI option is on. Its tones stay in the items when
// the option bit is cleared, so the 'NONE' at the end comes from the options and not from the
// stored sequence.
TEST_F(K6580SelcallSetup, AniSequenceIsNoneWhenNoAniOptionIsOn) {
    Choose(selcall, "Fitted");
    aniSeq->SetValue("12345", 0);
    Choose(trailingAni, "Enabled");
    ITEM_LIST* items = Encode();
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_STREQ(trailingAni->GetEnumString(0), "Enabled");
    EXPECT_STREQ(aniSeq->GetValue(0), "12345");
    RADIO_ITEM* options = items->FindItem(5);
    // Clears bit 0x02, the trailing ANI option, and leaves the rest of the byte alone. The cast is
    // needed because the operators work in int.
    options->SetData(2, static_cast<std::uint8_t>(options->GetData(2) & ~0x02));
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_STREQ(trailingAni->GetEnumString(0), "Disabled");
    EXPECT_STREQ(aniSeq->GetValue(0), "NONE");
}

// The byte read is cut down to the upper bound of the count: 255 becomes 16 with one 'S', 100 with
// two, and 0 when no sequence holds a 'V'. A count below the bound, like 3, is taken as it is. The
// rows must come out equal to the count.
TEST_F(K6580SelcallSetup, AStatusCountIsNeverMoreThanTheSequencesCanSend) {
    struct Case {
        const char* call;
        const char* txText;
        int byte;
        int count;
    };
    const Case cases[] = {
        {"12345-V", "RRRRR--S", 3, 3},
        {"12345-V", "RRRRR--S", 255, 16},
        {"12345-V", "RRRRR--SS", 255, 100},
        {"12345-1", "RRRRR--S", 255, 0},
    };
    Choose(selcall, "Fitted");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.byte));
        txCall5->SetValue(c.call, 0);
        txFormat->SetValue(c.txText, 0);
        // Byte 5 of item 1 holds the status count, the same place the encoding test reads it from.
        Encode()->FindItem(1)->SetData(5, static_cast<std::uint8_t>(c.byte));
        MapItemsToFields(map.get(), CMD_LOAD);
        EXPECT_EQ(maxStatusDigit->GetStoredValue(0), c.count);
        EXPECT_EQ(statDisp->RowsInUse(), c.count);
    }
}

TEST_F(K6580SelcallSetup, AConfigurationWithoutSelcallReadsBackAsARadioWithout) {
    // SELCALL is fitted while encoding, so that the items really carry its data. The values below
    // differ from the defaults, or a reset field could not be told from one that was never
    // touched.
    Choose(selcall, "Fitted");
    txFormat->SetValue("BBRRR-CC-SS", 0);
    rxFormat->SetValue("RRRRR-CC-SS", 0);
    txCall1->SetValue("12G-V", 0);
    repSeq2->SetValue("34", 0);
    monSeq->SetValue("12345", 0);
    Choose(toneSet, "EIA");
    lID->SetStoredValue(1000, 0);
    dialLen->SetStoredValue(1, 0);
    autoAckDelayTime->SetStoredValue(250, 0);
    maxStatusDigit->SetStoredValue(5, 0);
    UpdateStatusDisplayRows();
    Choose(cUSD, "Enabled");
    Choose(rxCallQ, "Enabled");
    quietStatus->SetValue("5", 0);
    chan1_txCodeNum->SetStoredValue(4, 0);
    chan1_repNum->SetValue("2", 0);
    // Opened here so that the greying checked at the end must come from reading the items.
    UngreyField(chan1_txCodeNum);
    // The radio says SELCALL is not fitted, whatever else its items hold.
    ITEM_LIST* items = Encode();
    RADIO_ITEM* options = items->FindItem(5);
    // Only the fitted bit 0x02 is cleared. The SELCALL data stays in the items, so the reading
    // side has to put it aside.
    options->SetData(0, static_cast<std::uint8_t>(options->GetData(0) & ~0x02));
    MapItemsToFields(map.get(), CMD_READ_RADIO);

    // The formats go back to their defaults together with the calls, so "00000-0" fits the five
    // R's and one 'S' again, and the dialling length of 3 is within them.
    EXPECT_STREQ(txFormat->GetValue(0), "RRRRR--S");
    EXPECT_STREQ(rxFormat->GetValue(0), "RRRRR--S");
    EXPECT_STREQ(txCall1->GetValue(0), "00000-0");
    EXPECT_STREQ(monSeq->GetValue(0), "NONE");
    EXPECT_STREQ(toneSet->GetEnumString(0), "CCIR");
    EXPECT_EQ(lID->GetStoredValue(0), 500);
    EXPECT_EQ(dialLen->GetStoredValue(0), 3);
    // No call holds a 'V' any more, so the count and the rows must both go to 0.
    EXPECT_EQ(maxStatusDigit->GetStoredValue(0), 0);
    EXPECT_EQ(statDisp->RowsInUse(), 0);
    EXPECT_STREQ(cUSD->GetEnumString(0), "Disabled");
    EXPECT_STREQ(rxCallQ->GetEnumString(0), "Disabled");
    EXPECT_STREQ(quietStatus->GetValue(0), "NONE");
    EXPECT_EQ(chan1_txCodeNum->GetStoredValue(0), 1);
    EXPECT_STREQ(chan1_repNum->GetValue(0), "N");
    EXPECT_TRUE(chan1_txCodeNum->HasFlags(FI_GREYED));
    for (const char* page :
         {"SELCALL Identity", "SELCALL Setup", "SELCALL Features", "Status Display"})
        EXPECT_FALSE(PageEnabled(page)) << page;
    // Kept as the items held them.
    EXPECT_STREQ(repSeq2->GetValue(0), "34");
    EXPECT_EQ(autoAckDelayTime->GetStoredValue(0), 250);
}

TEST_F(K6580SelcallSetup, AFileWithoutSelcallLoadsAValidAcknowledgeDelay) {
    // No item 14 was saved, so nothing read the delay after the load cleared it.
    autoAckDelayTime->SetStoredValue(250, 0);
    // SELCALL is not chosen as fitted in this test, so the file is written for a radio without it.
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("plain.dat")), 0);
    ASSERT_EQ(dataFile.DataFileRead(map.get(), PathOf("plain.dat")), 0);
    // The delay must be neither the 250 from before nor a cleared value, but its default of 100,
    // which stands for 1.00.
    EXPECT_EQ(autoAckDelayTime->GetStoredValue(0), 100);
    EXPECT_EQ(lID->GetStoredValue(0), 500);
    EXPECT_EQ(intAlert->GetStoredValue(0), 30);
}

}  // namespace

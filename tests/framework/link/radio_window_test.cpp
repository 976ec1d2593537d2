/*
 * Runs whole read and program operations of the radio window against a simulated radio and checks
 * the requests it received, the messages shown, the screen rows and the field values left behind.
 * The fixture installs a small tool profile and fills a field list, an item map and the radio's
 * items; a test then injects a fault or changes a setting, opens the window and lets it run until
 * it waits for the user or closes. Enter or Esc carries the operation on from there. The profile's
 * callbacks are plain functions, so what they need from a test lies in file-level variables that
 * have to be put back between tests.
 */
#include "framework/link/radio_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_item.h"
#include "framework/forms/status_line.h"
#include "framework/framework_globals.h"
#include "framework/items/map_entry.h"
#include "framework/items/map_list.h"
#include "framework/report_message.h"
#include "framework/tool_profile.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/radio_test_desk.h"
#include "tests/framework/items/map_test_support.h"

namespace {

// Read by TestDatabaseCount. With -1 and no number chosen no "d" request is sent; the database
// tests set it to 4 after the base fixture has put it back to -1.
int testDatabaseCount = -1;
// Where the check commits the identity it accepts, as a tool may hold it in a field; or none.
FI_INTEGER* identityField = nullptr;

int CheckTestProduct(const char* product, int, const char* version, int) {
    // Only the beginnings are compared and the lengths are ignored, so a version of "0105" fails
    // at its fourth character.
    const bool accepted =
        std::strncmp(product, "K6580", 5) == 0 && std::strncmp(version, "0104", 4) == 0;
    // The commit happens inside the check, before the read resets the fields. The value 3 differs
    // from the field's default of 0, so a test can tell whether it outlived the reset.
    if (accepted && identityField != nullptr) identityField->SetStoredValue(3, 0);
    return accepted ? 1 : 0;
}
int TestDatabaseCount(const char*, int, const char*, int) {
    return testDatabaseCount;
}

FI_INTEGER* Integer(const char* identifier, std::int32_t defaultValue) {
    return new FI_INTEGER(defaultValue, nullptr, INT32_MIN, INT32_MAX, 1, nullptr, nullptr, nullptr,
                          nullptr, nullptr, identifier);
}

// A small tool of the test's own: item 1 holds "alpha" (one byte, default 5), item 2 "beta"
// (two bytes), item 3 a "choice" (one byte, default "A"), item 15 the radio's read-only
// "serial". The radio holds items 1, 2 and 15.
class RadioWindowTest : public ::testing::Test {
  protected:
    // The profile in use is global, so the one before is kept and put back by the destructor.
    RadioWindowTest() : previous_(SetToolProfile(&profile_)) {
        testDatabaseCount = -1;
        alpha = Integer("alpha", 5);
        beta = Integer("beta", 0);
        serial = Integer("serial", 0);
        fields.Add(alpha);
        fields.Add(beta);
        fields.Add(serial);
        choice = MakeChoice<FI_ENUM>().release();
        fields.Add(choice);
        map.AddEntry(new MAP_INTEGER(1, 1, 0, 8, alpha, 0, 8, 0, nullptr, nullptr, nullptr, 0, 0));
        map.AddEntry(new MAP_INTEGER(2, 2, 0, 16, beta, 0, 16, 0, nullptr, nullptr, nullptr, 0, 0));
        map.AddEntry(new MAP_ENUM(3, 1, 0, 8, choice, 0, 8, 0, nullptr, nullptr, nullptr, 0, 0));
        // Being read-only keeps item 15 out of the writes of a programming; its value is fetched
        // from the radio afterwards instead.
        map.AddEntry(new MAP_INTEGER(15, 1, 0, 8, serial, 0, 8, MAP_READ_ONLY, nullptr, nullptr,
                                     nullptr, 0, 0));
        // The high byte comes first: item 2's bytes 01 02 decode to 0x0102. Item 3 is in the map
        // but not in the radio, which lets the tests see what a read does with a field it gets no
        // data for.
        radio().SetItem(1, {0x2A});
        radio().SetItem(2, {0x01, 0x02});
        radio().SetItem(15, {0x07});
    }
    ~RadioWindowTest() override {
        // The field belongs to the test that is ending, so the pointer must not stay set for the
        // next one's check.
        identityField = nullptr;
        SetToolProfile(previous_);
    }

    SimulatedRadio& radio() { return desk.radio; }
    RADIO_WINDOW* Open(int operation) { return window = desk.Open(&map, operation, &fields); }
    std::vector<std::string> Messages() const { return desk.messages.Texts(); }
    // The window's rows, lines 4 to 15.
    std::vector<std::string> Screen() {
        std::vector<std::string> rows;
        for (int line = 4; line <= 15; ++line) rows.push_back(desk.Row(line));
        return rows;
    }

    // Declared before previous_ because members are initialised in this order: the profile must be
    // complete when previous_'s initialiser installs its address, and installed before the desk is
    // built. The 4096 is the buffer size that the largest item is measured against.
    TOOL_PROFILE profile_{4096, "TEST", "0104", CheckTestProduct, nullptr, TestDatabaseCount};
    const TOOL_PROFILE* previous_;
    RADIO_TEST_DESK desk;
    FI_LIST fields;
    MAPLIST map;
    FI_INTEGER* alpha = nullptr;
    FI_INTEGER* beta = nullptr;
    FI_INTEGER* serial = nullptr;
    FI_ENUM* choice = nullptr;
    RADIO_WINDOW* window = nullptr;
};

// The window's rows on the screen (lines 4 to 15).
const std::vector<std::string> kDoneScreen = {
    "          ╔[≡]════════════════════ Radio Window ═════════════════════[↑]╗       ",
    "          ║                   Radio Type:   K6580                       ║       ",
    "          ║             Software Version:   0312                        ║       ",
    "          ║             Database Version:   0104                        ║       ",
    "          ║   Dynamic Database Partition:   01F0                        ║       ",
    "          ║                                                             ║       ",
    "          ║                                                             ║       ",
    "          ║  0%                                                100%     ║       ",
    "          ║  Serial Port in use:     1                                  ║       ",
    "          ║                                            Done             ║       ",
    "          ║                                                             ║       ",
    "          ╚═════════════════════════════════════════════════════════════╝       ",
};
const std::string kRetryRow =
    "          ║                                           Retry             ║       ";
const std::string kEscRow =
    "          ║ERROR! Hit ESC to abort the Procedure !!!                    ║       ";
const std::string kEmptyStatusRow =
    "          ║                                                             ║       ";

// After the three opening requests come the identity (r00), the size (s) and the list (l), then
// one request for each listed item. Item numbers are two hex digits, so item 15 is "r0F". Item 3
// is not asked for, since the radio's list does not name it.
const std::vector<std::string> kReadRequests = {"^",   "#",     "\r",    "r00\r", "s\r",
                                                "l\r", "r01\r", "r02\r", "r0F\r"};

TEST_F(RadioWindowTest, AReadBringsTheRadiosItemsIntoTheFields) {
    // Neither the default 5 nor the radio's 0x2A, so the final value can only have come from the
    // read.
    alpha->SetStoredValue(77, 0);
    Open(CMD_READ_RADIO);
    EXPECT_EQ(radio().requests, kReadRequests);
    EXPECT_EQ(Screen(), kDoneScreen);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(alpha->GetScaledValue(0), 0x2A);
    EXPECT_EQ(beta->GetScaledValue(0), 0x0102);
    EXPECT_EQ(serial->GetScaledValue(0), 7);
    // Masked, so the test does not depend on other bits of the flags.
    EXPECT_EQ(dataFlags & DATA_FLAG_CHANGED, DATA_FLAG_CHANGED);

    // Enter presses Done. Closing the window also closes the link and empties the map's item list,
    // so no item is carried over into the next operation.
    desk.Key(RAW_ENTER);
    EXPECT_FALSE(desk.Shows(window));
    EXPECT_EQ(desk.link->open, 0);
    EXPECT_EQ(map.GetItemList()->Count(), 0);
}

// As a load does: where the radio holds no item, the field is back at its default (numbers that
// items are decoded into start from 0).
TEST_F(RadioWindowTest, NothingOfThePreviousConfigurationSurvivesARead) {
    // Item 3 is not in the radio, so no data overwrites this position; only the reset can bring it
    // back to 0.
    choice->SetEnumPosition(2, 0);
    Open(CMD_READ_RADIO);
    EXPECT_EQ(choice->GetEnumPosition(0), 0);
    EXPECT_EQ(alpha->GetScaledValue(0), 0x2A);
}

// The identity is the radio's, not the configuration's before: the reset does not undo it.
TEST_F(RadioWindowTest, TheIdentityTheCheckCommittedOutlivesTheResetOfARead) {
    // The field has no map entry. If the reset undid the committed 3, no item of the read would
    // bring it back and the test would find 0.
    identityField = Integer("model", 0);
    fields.Add(identityField);
    Open(CMD_READ_RADIO);
    EXPECT_EQ(identityField->GetScaledValue(0), 3);
    EXPECT_EQ(alpha->GetScaledValue(0), 0x2A);
}

TEST_F(RadioWindowTest, AnEmptyRadioLeavesNothingOfTheConfigurationBefore) {
    alpha->SetStoredValue(99, 0);
    choice->SetEnumPosition(2, 0);
    // Leaves items holding 99 and position 2 in the map's list. A read that kept them would decode
    // them straight back into the fields.
    MapFieldsToItems(&map);  // the items of a save before: not the radio's
    radio().order.clear();
    Open(CMD_READ_RADIO);
    EXPECT_EQ(Messages(), std::vector<std::string>{"WARNING! No items in Radio Database"});
    // 0 and not the default 5, since alpha is a number that an item is decoded into.
    EXPECT_EQ(alpha->GetScaledValue(0), 0);
    EXPECT_EQ(choice->GetEnumPosition(0), 0);
    // With an empty list no item is requested, and the operation still ends as done.
    EXPECT_EQ(radio().requests.back(), "l\r");
    EXPECT_EQ(desk.ButtonText(window), "&Done");
}

TEST_F(RadioWindowTest, AProgrammingWritesEveryItemAndReadsBackTheRadiosOwn) {
    alpha->SetStoredValue(3, 0);
    beta->SetStoredValue(0x0A0B, 0);
    Open(CMD_PROGRAM_RADIO);
    // A write record holds the item number, a four-digit length, the data and a checksum that
    // brings the sum of the bytes to 0 modulo 256. For item 1, 01+00+01+03 is 05 and the checksum
    // FB; for item 2, 02+00+02+0A+0B is 19 and the checksum E7. The writes stand between "b" and
    // "e", and item 15 is read only after "e". Size and list are not asked for, as the map decides
    // what is written.
    EXPECT_EQ(radio().requests,
              (std::vector<std::string>{"^", "#", "\r", "r00\r", "b\r", "w01000103FB\r",
                                        "w0200020A0BE7\r", "w03000100FC\r", "e\r", "r0F\r"}));
    EXPECT_EQ(radio().items[1], std::vector<std::uint8_t>{0x03});
    EXPECT_EQ(radio().items[2], (std::vector<std::uint8_t>{0x0A, 0x0B}));
    // Item 3 was not in the radio before: a programming writes the writable items of the map,
    // whether the radio already holds them or not.
    EXPECT_EQ(radio().items[3], std::vector<std::uint8_t>{0x00});
    EXPECT_EQ(radio().written, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(radio().programming);
    EXPECT_EQ(serial->GetScaledValue(0), 7);
    EXPECT_EQ(Screen(), kDoneScreen);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(RadioWindowTest, AProgrammingWithoutReadOnlyItemsIsDoneAfterLeavingProgrammingMode) {
    MAPLIST plain;
    // With no read-only entry there is nothing to read back, so "e" is the last request and the
    // window must reach Done from there.
    plain.AddEntry(new MAP_INTEGER(1, 1, 0, 8, alpha, 0, 8, 0, nullptr, nullptr, nullptr, 0, 0));
    window = desk.Open(&plain, CMD_PROGRAM_RADIO, &fields);
    EXPECT_EQ(radio().requests.back(), "e\r");
    EXPECT_EQ(desk.ButtonText(window), "&Done");
}

// ---- Faults of the radio and the line ----------------------------------------------------------

TEST_F(RadioWindowTest, ATokenThreeTimesIsRidOfByTheLinkAlone) {
    // The letter and the item choose the request that meets the fault, and times says how often.
    // Three tokens use up the link's three repeats, so the fourth "r02" is the one that succeeds.
    radio().Inject({.letter = 'r',
                    .fault = SimulatedRadio::Fault::Token,
                    .times = 3,
                    .text = "{C02}",
                    .item = 2});
    Open(CMD_READ_RADIO);
    EXPECT_EQ(std::count(radio().requests.begin(), radio().requests.end(), "r02\r"), 4);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(desk.ButtonText(window), "&Done");
}

// The fourth time the user is told; the failed read changes no field; Retry resumes at the
// failed request and the read completes.
TEST_F(RadioWindowTest, ALinkFailureOffersRetryAndResumesAtTheFailedRequest) {
    radio().Inject({.letter = 'r',
                    .fault = SimulatedRadio::Fault::Token,
                    .times = 4,
                    .text = "{C02}",
                    .item = 2});
    Open(CMD_READ_RADIO);
    EXPECT_EQ(Messages(), std::vector<std::string>{"ERROR! C02. Checksum error."});
    EXPECT_EQ(desk.Row(13), kRetryRow);
    EXPECT_EQ(desk.Row(14), kEscRow);
    // Item 1 had already arrived when item 2 failed, yet alpha still has its default: items are
    // decoded into the fields only once the whole read has succeeded.
    EXPECT_EQ(alpha->GetScaledValue(0), 5);
    EXPECT_EQ(dataFlags, 0);

    // Cleared so that only the requests of the retry are seen. "r01" is not among them, but alpha
    // still gets 0x2A, so the item read before the failure was kept.
    radio().requests.clear();
    desk.Key(RAW_ENTER);
    EXPECT_EQ(radio().requests, (std::vector<std::string>{"r02\r", "r0F\r"}));
    EXPECT_EQ(Screen(), kDoneScreen);
    EXPECT_EQ(alpha->GetScaledValue(0), 0x2A);
}

// Each fault is met once (or as often as the link repeats by itself) and the read still ends
// with every item in its field.
TEST_F(RadioWindowTest, TheLinkRidesOutFaultsOfTheLineAndTheRadio) {
    using F = SimulatedRadio::Fault;
    const struct {
        const char* name;
        SimulatedRadio::Injection fault;
    } cases[] = {
        {"noise before the v", {.letter = '^', .fault = F::Noise, .text = "\x05?#x\r\n"}},
        {"three configuration records",
         {.letter = 'r', .fault = F::ConfigRecords, .item = 0, .records = 3}},
        {"five configuration records",
         {.letter = 'r', .fault = F::ConfigRecords, .item = 0, .records = 5}},
        {"a corrupted checksum", {.letter = 'r', .fault = F::BadChecksum, .times = 3, .item = 1}},
        {"a reply for another item", {.letter = 'r', .fault = F::WrongItem, .item = 1}},
        {"a token of the list", {.letter = 'l', .fault = F::Token, .text = "{C05}"}},
    };
    for (const auto& c : cases) {
        // The checksum case uses three faults, the most the link repeats by itself; the next test
        // shows that a fourth is reported.
        radio().Inject(c.fault);
        // Puts the fields back to their defaults, 5 and 0, so that the values found below come
        // from this round and not from the one before.
        alpha->SetDefault(0);
        beta->SetDefault(0);
        Open(CMD_READ_RADIO);
        EXPECT_TRUE(Messages().empty()) << c.name;
        EXPECT_EQ(alpha->GetScaledValue(0), 0x2A) << c.name;
        EXPECT_EQ(beta->GetScaledValue(0), 0x0102) << c.name;
        EXPECT_EQ(desk.ButtonText(window), "&Done") << c.name;
        desk.Key(RAW_ENTER);
        // Stops the test if the window is still up, as the next round would otherwise open a
        // second one over it.
        ASSERT_FALSE(desk.Shows(window)) << c.name;
    }
}

// What the link cannot ride out is told, and Retry goes on once the radio answers again.
TEST_F(RadioWindowTest, AFailureIsToldAndRetryGoesOnWhenTheRadioAnswers) {
    using F = SimulatedRadio::Fault;
    const struct {
        const char* name;
        SimulatedRadio::Injection fault;
        const char* message;
    } cases[] = {
        {"silence",
         {.letter = 'l', .fault = F::Silence},
         "ERROR! ASYNCH. Timeout, check connections."},
        {"an over-long reply",
         {.letter = 's', .fault = F::OverLong},
         "ERROR! C08. Record too long for the destination buffer."},
        {"a cut line",
         {.letter = 'r', .fault = F::Cut, .item = 2},
         "ERROR! ASYNCH. Timeout, check connections."},
        {"a corrupted checksum, four times",
         {.letter = 'r', .fault = F::BadChecksum, .times = 4, .item = 1},
         "ERROR! Radio response Parsing Error, max retries was exceeded."},
        {"the ESN",
         {.letter = 'r', .fault = F::Token, .text = "{X31}", .item = 0},
         "ERROR! X31. The ESN for this Radio is corrupted."},
        {"the database, at an item",
         {.letter = 'r', .fault = F::Token, .text = "{X32}", .item = 2},
         "ERROR! X32. The Database for this Radio is corrupted."},
    };
    for (const auto& c : cases) {
        // The desk collects messages across rounds, and each round expects exactly its own one.
        desk.messages.Clear();
        radio().Inject(c.fault);
        Open(CMD_READ_RADIO);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(desk.Row(13), kRetryRow) << c.name;
        EXPECT_EQ(desk.Row(14), kEscRow) << c.name;
        // Joins the line again before Retry, which the case of the cut line needs in order to
        // finish; the other cases do not depend on it.
        radio().lineCut = false;
        desk.Key(RAW_ENTER);
        EXPECT_EQ(Screen(), kDoneScreen) << c.name;
        // Still the one message from before the retry: a retry that succeeds reports nothing of
        // its own.
        EXPECT_EQ(Messages().size(), 1u) << c.name;
        desk.Key(RAW_ENTER);
        ASSERT_FALSE(desk.Shows(window)) << c.name;
    }
}

TEST_F(RadioWindowTest, EscAbortsAReadAndChangesNoField) {
    // The list request comes after the identity and the size, so the read is under way when it is
    // aborted, but no item has been fetched yet.
    radio().Inject({.letter = 'l', .fault = SimulatedRadio::Fault::Silence});
    Open(CMD_READ_RADIO);
    ASSERT_EQ(desk.Row(14), kEscRow);
    desk.Key(RAW_ESC);
    EXPECT_FALSE(desk.Shows(window));
    EXPECT_EQ(desk.link->open, 0);
    EXPECT_EQ(alpha->GetScaledValue(0), 5);
    EXPECT_EQ(dataFlags, 0);
}

// Cancelled once the radio is in programming mode: it is asked once to leave it, then the port
// closes, whether it answers or not.
TEST_F(RadioWindowTest, ACancelledProgrammingTakesTheRadioOutOfProgrammingMode) {
    for (bool answers : {true, false}) {
        radio().requests.clear();
        // The radio and its counters outlive the round, so both are reset to let the second round
        // count from zero.
        radio().exits = 0;
        // The first write goes unanswered, which stops the operation after "b", with the radio
        // already in programming mode.
        radio().Inject({.letter = 'w', .fault = SimulatedRadio::Fault::Silence});
        if (!answers) radio().Inject({.letter = 'e', .fault = SimulatedRadio::Fault::Silence});
        Open(CMD_PROGRAM_RADIO);
        ASSERT_EQ(desk.Row(14), kEscRow) << answers;
        // Removes the message about the failed write. The check for no messages below then covers
        // the cancelling alone: an unanswered "e" is not reported either.
        desk.messages.Clear();
        desk.Key(RAW_ESC);
        EXPECT_EQ(std::count(radio().requests.begin(), radio().requests.end(), "e\r"), 1)
            << answers;
        // Holds in both rounds, so the simulated radio counts the request even when it withholds
        // the reply.
        EXPECT_EQ(radio().exits, 1) << answers;
        EXPECT_FALSE(desk.Shows(window)) << answers;
        EXPECT_EQ(desk.link->open, 0) << answers;
        EXPECT_TRUE(Messages().empty()) << answers;
    }
}

TEST_F(RadioWindowTest, ACancelledReadSendsNothingMore) {
    // A complete read comes first, to show that the second one starts over with the opening
    // requests and the identity.
    Open(CMD_READ_RADIO);
    desk.Key(RAW_ENTER);
    radio().requests.clear();
    radio().Inject({.letter = 'l', .fault = SimulatedRadio::Fault::Silence});
    Open(CMD_READ_RADIO);
    desk.Key(RAW_ESC);
    // There is no "e", since a read does not enter programming mode. The single "l" also shows
    // that the link does not repeat a request that got silence.
    EXPECT_EQ(radio().requests, (std::vector<std::string>{"^", "#", "\r", "r00\r", "s\r", "l\r"}));
}

// ---- Opening the port --------------------------------------------------------------------------

TEST_F(RadioWindowTest, RetryAfterAFailedOpenOpensThePortAgain) {
    // The index is the COM number and the text its device, so COM1 now leads nowhere and opening
    // it fails before anything is sent.
    desk.desk.fakes.ports.com[1] = "/nonexistent/kprog-tty";
    Open(CMD_READ_RADIO);
    EXPECT_EQ(Messages(), std::vector<std::string>{"ERROR! ASYNCH. Port not found."});
    EXPECT_EQ(desk.Row(13), kRetryRow);
    desk.desk.fakes.ports.com[1] = radio().DeviceName();
    desk.Key(RAW_ENTER);
    // The failed step was the opening of the port itself, so Retry runs the whole sequence from
    // the first request.
    EXPECT_EQ(radio().requests, kReadRequests);
    EXPECT_EQ(desk.ButtonText(window), "&Done");
}

// COMPORT names the port; the port map names its device.
TEST_F(RadioWindowTest, ThePortComesFromTheSettings) {
    // The process number keeps test processes that run at the same time from sharing the file.
    const std::string path = ::testing::TempDir() + "kprog_radio_" + std::to_string(getpid());
    // The stream is a temporary: it is destroyed at the end of the statement, so the text is
    // written out and the file closed before the settings are read from it.
    std::ofstream(path, std::ios::binary) << "COMPORT = \"COM2\"\r\n";
    desk.desk.fakes.settings.SetPath(path);
    // COM1 is left without a device, so a window that ignored the setting could not reach the
    // radio.
    desk.desk.fakes.ports.com[1] = "";
    desk.desk.fakes.ports.com[2] = radio().DeviceName();
    Open(CMD_READ_RADIO);
    std::remove(path.c_str());
    EXPECT_EQ(radio().requests, kReadRequests);
    EXPECT_EQ(desk.Row(12),
              "          ║  Serial Port in use:     2                                  ║       ");
    EXPECT_EQ(desk.link->port, 2);
}

TEST_F(RadioWindowTest, APortHeldByASerialMouseIsLeftAlone) {
    // IRQ 4 is the usual line of COM1, the port in use here. IRQ 3, in the next test, is that of
    // COM2 and does not stand in the way.
    desk.desk.fakes.bios.mouseIrq = 4;
    Open(CMD_READ_RADIO);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"WARNING! COM1 is already in use, possibly by a mouse. "
                                       "Please choose another from the DEFAULTS menu."});
    EXPECT_FALSE(desk.Shows(window));
    EXPECT_TRUE(radio().requests.empty());
    EXPECT_EQ(desk.link->incoming, nullptr) << "the port was never opened";
}

TEST_F(RadioWindowTest, AMouseOnTheOtherPortIsNoHindrance) {
    desk.desk.fakes.bios.mouseIrq = 3;
    Open(CMD_READ_RADIO);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(radio().requests, kReadRequests);
}

TEST_F(RadioWindowTest, WithoutAPortTheWindowSaysSoAndWaits) {
    // Built by hand and not through Open, because comPort has to be changed before the window is
    // added and run.
    window = new RADIO_WINDOW(&map, CMD_READ_RADIO, &fields);
    window->comPort = 0;
    KitWindowManagerAdd(*desk.desk.windowManager, window);
    desk.Run();
    EXPECT_EQ(Messages(), std::vector<std::string>{"ERROR! No COM Port has been selected"});
    // Cancel and not Retry: repeating the step would not help as long as no port is chosen.
    EXPECT_EQ(desk.ButtonText(window), "&Cancel");
    EXPECT_TRUE(radio().requests.empty());
    desk.Key(RAW_ENTER);
    EXPECT_FALSE(desk.Shows(window));
}

// ---- The identity, the size and the list -------------------------------------------------------

TEST_F(RadioWindowTest, ARadioOfAnotherProductIsRefused) {
    // The type still matches, so the version alone causes the refusal. The identity rows are
    // filled in all the same, which lets the user see what the radio reported.
    radio().databaseVersion = "0105";
    Open(CMD_READ_RADIO);
    EXPECT_EQ(Messages(), std::vector<std::string>{"ERROR! The Radio Type and Database version "
                                                   "are incorrect for this Product."});
    EXPECT_EQ(radio().requests.back(), "r00\r");
    EXPECT_EQ(desk.Row(7),
              "          ║             Database Version:   0105                        ║       ");
    EXPECT_EQ(desk.ButtonText(window), "&Cancel");
}

// A tool's check of the radio a programming is for: it sees the product text before the
// identity check does, and its refusal ends the operation with nothing written.
std::vector<std::string> targetsChecked;
int RefuseK6580(const char* product, int length) {
    // Copied by length, so the record holds exactly the text that was passed and does not depend
    // on a terminator.
    targetsChecked.emplace_back(product, static_cast<std::size_t>(length));
    if (std::strncmp(product, "K6580", 5) != 0) return 0;
    // The callback tells the user itself; the window adds no message of its own to a refusal.
    ReportOkMessage("%s", "ERROR! Not this radio.");
    return -1;
}

TEST_F(RadioWindowTest, AProgrammingTheToolRefusesForThisRadioWritesNothing) {
    // The fixture installed a pointer to profile_, so a change made now is in force for the
    // operations that follow.
    profile_.checkProgramTarget = RefuseK6580;
    targetsChecked.clear();
    Open(CMD_READ_RADIO);
    EXPECT_EQ(targetsChecked, std::vector<std::string>{}) << "a read is not asked about";
    desk.Key(RAW_ENTER);
    Open(CMD_PROGRAM_RADIO);
    EXPECT_EQ(targetsChecked, std::vector<std::string>{"K6580"});
    EXPECT_EQ(Messages(), std::vector<std::string>{"ERROR! Not this radio."});
    // The refusal falls between the identity and "b", so the radio is not put into programming
    // mode and needs no "e" before the port closes.
    EXPECT_EQ(radio().requests.back(), "r00\r");
    EXPECT_EQ(radio().enters, 0);
    EXPECT_TRUE(radio().written.empty());
    EXPECT_FALSE(desk.Shows(window));
    EXPECT_EQ(desk.link->open, 0);
}

TEST_F(RadioWindowTest, AnIdentityThatIsNoTextIsShownInHex) {
    // The byte 01 is not printable, so the type is shown as two digits for each byte: 4B 36 01.
    // The version switches to hex with it, though its own characters are plain digits: "0104"
    // becomes 30 31 30 34.
    radio().radioType = "K6\x01";
    Open(CMD_READ_RADIO);
    EXPECT_EQ(desk.Row(5),
              "          ║                   Radio Type:   4B3601                      ║       ");
    EXPECT_EQ(desk.Row(7),
              "          ║             Database Version:   30313034                    ║       ");
}

TEST_F(RadioWindowTest, TheLargestItemMustFitTheBuffers) {
    const struct {
        const char* size;
        bool accepted;
    } cases[] = {{"1000", true}, {"FFF", true}, {"1001", false}};
    // The sizes are hex: 1000 is 4096 and just fits the profile's 4096, while 1001 is 4097 and one
    // too many. That refusal comes before the list is asked for.
    for (const auto& c : cases) {
        desk.messages.Clear();
        radio().requests.clear();
        radio().sizeText = c.size;
        Open(CMD_READ_RADIO);
        if (c.accepted) {
            EXPECT_TRUE(Messages().empty()) << c.size;
            EXPECT_EQ(desk.ButtonText(window), "&Done") << c.size;
        } else {
            EXPECT_EQ(Messages(),
                      std::vector<std::string>{
                          "SYSTEM_ERROR! The size of the largest item is greater than "
                          "the size of this program's buffer. Please report this "
                          "error."})
                << c.size;
            EXPECT_EQ(radio().requests.back(), "s\r") << c.size;
        }
        desk.Key(RAW_ENTER);
        ASSERT_FALSE(desk.Shows(window)) << c.size;
    }
}

// Asked again three times, then the step fails with Retry and Esc to choose from.
TEST_F(RadioWindowTest, AnUnusualSizeIsAskedForAgainThreeTimes) {
    // Five digits, one more than the window takes. The first request and three repeats make four
    // "s" requests, with a warning before each repeat and the error after the last.
    radio().sizeText = "10000";
    Open(CMD_READ_RADIO);
    const std::string again =
        "WARNING! Unusual Database Size, bigger then 4 digits. Requesting Size again.";
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              again, again, again,
                              "ERROR! Radio response Parsing Error, max retries was exceeded."}));
    EXPECT_EQ(std::count(radio().requests.begin(), radio().requests.end(), "s\r"), 4);
    EXPECT_EQ(desk.Row(13), kRetryRow);
    radio().sizeText = "";
    desk.Key(RAW_ENTER);
    EXPECT_EQ(desk.ButtonText(window), "&Done");
}

// The identity item is the read's item 0: a list naming 0 reads it into that item again.
TEST_F(RadioWindowTest, AListNamingItemZeroReadsItIntoTheIdentityItem) {
    radio().order = {0, 1};
    window = new RADIO_WINDOW(&map, CMD_READ_RADIO, &fields);
    KitWindowManagerAdd(*desk.desk.windowManager, window);
    // Stops once item 0 has been read and item 1 is still to come, while the item list can be
    // looked at.
    desk.Run([&] { return window->doneCount == 1; });
    const RADIO_ITEM* zero = map.GetItemList()->FindItem(0);
    ASSERT_NE(zero, nullptr);
    // The same object, and a count of 1 below: reading item 0 again fills the existing item and
    // adds no second one. A duplicate would leave identityItem pointing at stale data.
    EXPECT_EQ(zero, window->identityItem);
    EXPECT_EQ(map.GetItemList()->Count(), 1);
    desk.Run();
    // Once for the identity at the start and once because the list names it.
    EXPECT_EQ(std::count(radio().requests.begin(), radio().requests.end(), "r00\r"), 2);
    EXPECT_EQ(desk.ButtonText(window), "&Done");
}

// 330 items: the percentage is worked out in full width, so the bar never wraps below zero.
TEST_F(RadioWindowTest, TheProgressNeverOverflows) {
    radio().order.clear();
    // The list alternates between items 1 and 2, so it repeats numbers the radio does hold; each
    // entry counts as a step of its own.
    for (int i = 0; i < 330; ++i) radio().order.push_back(i % 2 + 1);
    window = new RADIO_WINDOW(&map, CMD_READ_RADIO, &fields);
    KitWindowManagerAdd(*desk.desk.windowManager, window);
    // Paused one item before the end, where the product is largest: 329 * 100 is 32900, more than
    // the 32767 a signed 16-bit number holds. Divided by 330 it gives 99.
    desk.Run([&] { return window->doneCount == 329; });
    EXPECT_EQ(window->progressBar->Percent(), 99);
    EXPECT_EQ(desk.Row(14),
              "          ║Reading Database Items...                                    ║       ");
    // The bar's 55 cells on line 10 from column 13: 54 of them filled.
    const KIT_PALETTE filled =
        KitPaletteLookup(*window->progressBar, PALETTE_PROGRESS_FILLED, PAL_PLAIN);
    std::string cells;
    for (int column = 13; column < 13 + 55; ++column) {
        // Cells are told apart by their palette and not by their character. 99 percent of 55 cells
        // is 54.45, so 54 are filled and the last one is not.
        cells += desk.desk.screen->PaletteAt(column, 10) == filled ? '#' : '.';
    }
    EXPECT_EQ(cells, std::string(54, '#') + ".");
    desk.Run();
    EXPECT_EQ(desk.ButtonText(window), "&Done");
}

// ---- Databases ---------------------------------------------------------------------------------

class DatabaseTest : public RadioWindowTest {
  protected:
    // Runs after the base constructor, so its 4 replaces the -1 set there. The simulated radio has
    // only 2 databases while the tool counts 4, so number 3 passes the window's own check and is
    // refused by the radio.
    DatabaseTest() {
        testDatabaseCount = 4;
        database = Integer("databaseToProgram", 1);
        // The window is handed no pointer to this field; it reaches it through the field list
        // given to Open.
        fields.Add(database);
        radio().databases = 2;
    }
    FI_INTEGER* database = nullptr;
};

TEST_F(DatabaseTest, TheChosenDatabaseIsSelectedBeforeTheRead) {
    const struct {
        int value;
        const char* request;
    } cases[] = {{0, "d01\r"}, {2, "d02\r"}};
    for (const auto& c : cases) {
        radio().requests.clear();
        database->SetStoredValue(c.value, 0);
        Open(CMD_READ_RADIO);
        ASSERT_GE(radio().requests.size(), 5u);
        // Indexes 0 to 3 are the three opening requests and "r00", so the selection comes right
        // after the identity and before the size. A value of 0 selects the first database, "d01".
        EXPECT_EQ(radio().requests[4], c.request);
        EXPECT_EQ(radio().requests[5], "s\r");
        EXPECT_EQ(desk.ButtonText(window), "&Done");
        desk.Key(RAW_ENTER);
    }
}

TEST_F(DatabaseTest, TheDatabaseReadStaysTheOneToProgram) {
    database->SetStoredValue(2, 0);
    Open(CMD_READ_RADIO);
    // The field's default is 1 and no item of the map fills it, so a 2 here means that the reset
    // of the read left the chosen number alone.
    EXPECT_EQ(database->GetScaledValue(0), 2);
    desk.Key(RAW_ENTER);
    radio().requests.clear();
    Open(CMD_PROGRAM_RADIO);
    ASSERT_GE(radio().requests.size(), 5u);
    EXPECT_EQ(radio().requests[4], "d02\r");
    EXPECT_EQ(desk.ButtonText(window), "&Done");
}

TEST_F(DatabaseTest, ANumberOutsideTheRadiosDatabasesEndsTheOperation) {
    // One above the tool's count of 4. The window sees this by itself, so no "d" request is sent
    // and it closes without waiting for a key.
    database->SetStoredValue(5, 0);
    Open(CMD_READ_RADIO);
    EXPECT_EQ(Messages(), std::vector<std::string>{"ERROR! Current Database number out of range. "
                                                   "This radio contains 4 databases."});
    EXPECT_FALSE(desk.Shows(window));
    EXPECT_EQ(radio().requests.back(), "r00\r");
}

TEST_F(DatabaseTest, ANumberForARadioOfOneDatabaseEndsTheOperation) {
    // Back to the count of a radio without several databases, where 1 would pass without a
    // selection but 2 is refused before programming mode is entered.
    testDatabaseCount = -1;
    database->SetStoredValue(2, 0);
    Open(CMD_PROGRAM_RADIO);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Radio does not support multiple databases. "
                                                   "Please set Current Database to 1."});
    EXPECT_FALSE(desk.Shows(window));
    EXPECT_EQ(radio().enters, 0);
}

// The radio refuses the number: never is another database read or programmed instead.
TEST_F(DatabaseTest, ARefusedSelectionNeverGoesOnWithAnotherDatabase) {
    // Within the tool's count of 4 but above the radio's 2, so the request is sent and the radio
    // answers with its error.
    database->SetStoredValue(3, 0);
    for (int operation : {CMD_READ_RADIO, CMD_PROGRAM_RADIO}) {
        desk.messages.Clear();
        radio().requests.clear();
        Open(operation);
        EXPECT_EQ(Messages(),
                  std::vector<std::string>{"ERROR! C11. Invalid Database Number sent to Radio."});
        EXPECT_EQ(desk.Row(13), kRetryRow);
        desk.Key(RAW_ENTER);
        EXPECT_EQ(Messages().size(), 2u);
        // Retry sends the same number once more and is refused again. No "s" or "b" follows, so
        // neither operation goes past a selection that failed.
        EXPECT_EQ(radio().requests,
                  (std::vector<std::string>{"^", "#", "\r", "r00\r", "d03\r", "d03\r"}));
        EXPECT_EQ(radio().enters, 0);
        desk.Key(RAW_ESC);
        EXPECT_FALSE(desk.Shows(window));
    }
}

}  // namespace

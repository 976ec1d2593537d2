// K6570 configurations as data files: the default of each generation against a fixture made by
// hand from the item layouts, and full configurations of both generations (channels, options and
// SELCALL) saved, loaded and saved again byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "tests/tools/k6570/k6570_config_fixture.h"

namespace {

using K6570DataFile = K6570ConfigTest;

// KPROG_FIXTURES has to be a string defined for the build. Fixture(2) ends in
// "/k6570-gen2-default.dat".
std::string Fixture(int generation) {
    return std::string(KPROG_FIXTURES) + "/k6570-gen" + std::to_string(generation) + "-default.dat";
}

// Picks an enum entry of row 0 by its text. An unknown text fails the test and returns before a
// negative position could be set, but ASSERT leaves just this helper, so the calling test goes on.
void Choose(FI_ENUM* item, const char* text) {
    ASSERT_GE(item->FindText(text), 0) << text;
    item->SetEnumPosition(item->FindText(text), 0);
}

TEST_F(K6570DataFile, TheDefaultOfEachGenerationSavesItsFixtureByteForByte) {
    for (int generation : {2, 1}) {
        SCOPED_TRACE(generation);
        const std::string fixture = FileBytes(Fixture(generation));
        // Stops on an empty fixture, which could otherwise match an equally empty save.
        ASSERT_FALSE(fixture.empty());
        SwitchToGeneration(generation);
        ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("default.dat")), 0);
        EXPECT_EQ(FileBytes(PathOf("default.dat")), fixture);
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6570DataFile, LoadingEachFixtureAndSavingReproducesIt) {
    for (int generation : {2, 1}) {
        SCOPED_TRACE(generation);
        // Fields far from their defaults, so that the load has to set each one it codes.
        txTimer->SetStoredValue(200, 0);
        Choose(pwrOffSave, "Disabled");
        Choose(callAlertTone, "Ring");
        chan->SetRowsInUse(4);
        Reset();
        ASSERT_EQ(dataFile.DataFileRead(map.get(), Fixture(generation)), 0);
        // No SwitchToGeneration comes before the load, so the generation has to come from the
        // file. The second pass starts in generation 2 and must end in 1.
        EXPECT_EQ(radioGeneration, generation);
        EXPECT_EQ(txTimer->GetStoredValue(0), 60);
        EXPECT_STREQ(pwrOffSave->GetEnumString(0), "Med");
        EXPECT_STREQ(callAlertTone->GetEnumString(0), "BEEP");
        EXPECT_EQ(chan->RowsInUse(), 0) << "the row without a frequency was not saved";
        // Greying follows the loaded generation: the transmit format is fixed in generation 1 and
        // open in generation 2.
        EXPECT_EQ(txFormat->HasFlags(FI_GREYED), generation == 1);
        ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("again.dat")), 0);
        EXPECT_EQ(FileBytes(PathOf("again.dat")), FileBytes(Fixture(generation)));
    }
    EXPECT_TRUE(messages.Texts().empty());
}

// One row of the channel table, used both to fill the fields and as the expected result.
// Frequencies are in Hz, and a tx of 0 means no transmit frequency. The scan, code and repeater
// values are used in generation 2 alone.
struct CHANNEL_ROW {
    int number;
    std::int32_t rx, tx;
    const char* rxCoding;
    const char* txCoding;
    std::int16_t power, squelch, scan;
    std::int32_t code;
    const char* repeater;
};

// Nine channels of type 82 (440-470 MHz), in no order of their numbers, on both rasters, with
// low and high CTCSS tones and DCS codes, every power, squelch and scan setting.
const CHANNEL_ROW CHANNELS[] = {
    {4, 445012500, 450012500, "C 67.0", "C 67.0", 2, 1, 2, 9, "4"},
    {1, 460005000, 465005000, "D  023", "D  023", 1, 0, 1, 2, "1"},
    {9, 441000000, 0, "C250.3", "", 0, 1, 0, 5, "N"},
    {2, 469993750, 469993750, "D  754", "D  754", 2, 0, 0, 1, "2"},
    {7, 450100000, 455100000, "C100.0", "C100.0", 1, 1, 1, 8, "3"},
    {3, 440000000, 440000000, "", "", 2, 0, 2, 3, "N"},
    {5, 455555000, 455555000, "C 97.4", "", 1, 1, 0, 4, "4"},
    {6, 462500000, 462500000, "", "D  017", 2, 0, 1, 6, "N"},
    {8, 470000000, 470000000, "D  050", "D  050", 1, 1, 2, 7, "1"},
};

// Holds the address of the global field pointer, not the pointer itself. The tables exist before
// SetUp() builds the fields, and each test builds them afresh, so the field has to be looked up at
// the time of use through (*t.field).
struct SELCALL_TEXT {
    FI_STRING* const* field;
    const char* text;
};

// Generation 2: every SELCALL text away from its default, each of its format's length.
const SELCALL_TEXT GENERATION_2_TEXTS[] = {
    {&txFormat, "BBRRRR-CC--S"},
    {&rxFormat, "RRRR--S"},
    {&autoAckFormat, "BB-AAAA-CC-S"},
    {&repSeq1, "12"},
    {&repSeq2, "1G"},
    {&repSeq3, "DB"},
    {&repSeq4, "NONE"},
    {&rxDecode, "1234"},
    {&aniSeq, "1234-5"},
    {&autoAckSeq, "1234-9"},
    {&callerIDSeq, "56"},
    {&txCall1, "1234-1"},
    {&txCall2, "5678-15"},
    {&txCall3, "1GGG"},
    {&txCall4, "9999"},
    {&txCall5, "BCDE-0"},
    {&txCall6, "1234-7"},
    {&txCall7, "2345-8"},
    {&txCall8, "3456-9"},
    {&txCall9, "4321-2"},
};
// Generation 1 sets these; the others are the generation's fixed texts.
const SELCALL_TEXT GENERATION_1_TEXTS[] = {
    {&aniSeq, "12345-E"},
    {&txCall1, "1234G-A"},
    {&rxDecode, "98765"},
};
// Compared but not written by SetSelcall(), so these texts have to come from the generation
// itself.
const SELCALL_TEXT GENERATION_1_FIXED_TEXTS[] = {
    {&txFormat, "RRRRR--S"}, {&rxFormat, "RRRRR--S"}, {&autoAckFormat, "AAAAA--S"},
    {&repSeq1, "NONE"},      {&repSeq4, "NONE"},      {&autoAckSeq, "NONE"},
    {&callerIDSeq, "NONE"},  {&txCall2, "00000-0"},   {&txCall9, "00000-0"},
};

// Fills a whole configuration and checks it after a load. The setters and the expectations mirror
// each other: a value changed in SetSelcall() has to change in ExpectSelcall(), while the options
// set in SetEverythingButSelcall() are compared in the test body.
class K6570FullConfiguration : public K6570DataFile {
  protected:
    // The general part goes first because it switches the generation and fits SELCALL; the SELCALL
    // texts are then set within the generation they belong to.
    void SetEverything(int generation) {
        SetEverythingButSelcall(generation);
        SetSelcall(generation);
    }

    void SetSelcall(int generation) {
        if (generation == 2) {
            for (const SELCALL_TEXT& t : GENERATION_2_TEXTS) (*t.field)->SetValue(t.text, 0);
            Choose(LIT, "7");
            LID->SetStoredValue(1000, 0);
            autoAckDelay->SetStoredValue(42, 0);
            Choose(trailingAni, "Enabled");
            aniSupTime->SetStoredValue(155, 0);
            alertDuration->SetStoredValue(30, 0);
        } else {
            // Sets fewer fields than generation 2: autoAckDelay and trailingAni are left alone,
            // and ExpectSelcall() wants them at 5 and "Disabled". In return autoAckBeep is changed
            // here and left at "Enabled" in generation 2.
            for (const SELCALL_TEXT& t : GENERATION_1_TEXTS) (*t.field)->SetValue(t.text, 0);
            Choose(LIT, "C");
            LID->SetStoredValue(1500, 0);
            Choose(autoAckBeep, "Disabled");
            aniSupTime->SetStoredValue(60, 0);
            alertDuration->SetStoredValue(10, 0);
        }
        Choose(grpFmt, "International");
        Choose(leadingAni, "Enabled");
        Choose(randomAni, "Enabled");
    }

    // Where a generation leaves a field unset, the value expected is the one that generation gives
    // it, not one from the setters.
    void ExpectSelcall(int generation) {
        if (generation == 2) {
            for (const SELCALL_TEXT& t : GENERATION_2_TEXTS)
                EXPECT_STREQ((*t.field)->GetValue(0), t.text) << (*t.field)->identifier;
        } else {
            for (const SELCALL_TEXT& t : GENERATION_1_TEXTS)
                EXPECT_STREQ((*t.field)->GetValue(0), t.text) << (*t.field)->identifier;
            for (const SELCALL_TEXT& t : GENERATION_1_FIXED_TEXTS)
                EXPECT_STREQ((*t.field)->GetValue(0), t.text) << (*t.field)->identifier;
        }
        EXPECT_STREQ(LIT->GetEnumString(0), generation == 2 ? "7" : "C");
        EXPECT_EQ(LID->GetStoredValue(0), generation == 2 ? 1000 : 1500);
        EXPECT_EQ(autoAckDelay->GetStoredValue(0), generation == 2 ? 42 : 5);
        EXPECT_STREQ(autoAckBeep->GetEnumString(0), generation == 2 ? "Enabled" : "Disabled");
        EXPECT_STREQ(trailingAni->GetEnumString(0), generation == 2 ? "Enabled" : "Disabled");
        EXPECT_EQ(aniSupTime->GetStoredValue(0), generation == 2 ? 155 : 60);
        EXPECT_EQ(alertDuration->GetStoredValue(0), generation == 2 ? 30 : 10);
        EXPECT_STREQ(grpFmt->GetEnumString(0), "International");
        EXPECT_STREQ(leadingAni->GetEnumString(0), "Enabled");
        EXPECT_STREQ(randomAni->GetEnumString(0), "Enabled");
    }

    void SetEverythingButSelcall(int generation) {
        // Comes before the values, since which of them are set below depends on the generation.
        SwitchToGeneration(generation);
        // The channel rows run from 440 to 470 MHz and need this type, so change the two together.
        radioType->SetValue(82, 0);
        txTimer->SetStoredValue(120, 0);
        txLockout->SetStoredValue(30, 0);
        // Set in generation 1 alone; after a generation 2 round trip the test expects "Disabled".
        if (generation == 1) Choose(cloning, "Enabled");
        Choose(keyBeep, "Disabled");
        // Also opens the three SELCALL pages, which the round trip test looks at after the load.
        Choose(selcall, "Fitted");
        Choose(txDcsPolarity, "Inverted");
        Choose(rxDcsPolarity, "Inverted");
        Choose(txCtcssRTB, "Enabled");
        Choose(rxCtcssFilter, "CTCSS/DCS Channels");
        Choose(dotFn, "Scan");
        Choose(noDotFn, "Call");
        Choose(dashFn, "Backlighting");
        Choose(selcallMut, "Enabled");
        Choose(autoMonWithCallSet, "Enabled");
        Choose(autoMonWithCallAns, "Enabled");
        Choose(monFnDisables, "SELCALL Mute");
        Choose(monStateAtPwrUp, "Active");
        Choose(monBriefKeyPress, "Enabled");
        Choose(monLongKeyPress, "Enabled");
        Choose(callAlertTone, "Ring");
        Choose(auxActiveState, "Low");
        Choose(txInhibit, "Busy");
        Choose(bkLighting, "Night");
        bkLightTimer->SetStoredValue(9, 0);
        Choose(pwrOffSave, "Low");
        autoQuietTime->SetStoredValue(200, 0);
        handsetTimerValue->SetStoredValue(120, 0);
        if (generation == 2) scanHoldTime->SetStoredValue(12, 0);
        Choose(toneSet, "ZVEI-III");
        Choose(tonePeriod, "60");
        Choose(toneBlank, "Disabled");
        // The 9 is the length of CHANNELS and stands again in the loop below and in
        // ExpectChannels(). A row added to the table needs all of these changed.
        chan->SetRowsInUse(9);
        for (int row = 0; row < 9; ++row) {
            const CHANNEL_ROW& c = CHANNELS[row];
            chan_chanNum->SetStoredValue(c.number, row);
            chan_rxFreq->SetStoredValue(c.rx, row);
            chan_txFreq->SetStoredValue(c.tx, row);
            chan_rxSubAudCoding->SetValue(c.rxCoding, row);
            chan_txSubAudCoding->SetValue(c.txCoding, row);
            chan_txPower->SetValue(c.power, row);
            chan_squelchSet->SetValue(c.squelch, row);
            // Generation 1 rows keep their own values here, expected later as scan 0, code number
            // 1 and repeater "N".
            if (generation == 2) {
                chan_scan->SetValue(c.scan, row);
                chan_txCodeNum->SetStoredValue(c.code, row);
                chan_repeaterNum->SetValue(c.repeater, row);
            }
        }
    }

    // The loaded rows come in the order of their numbers.
    void ExpectChannels(int generation) {
        // Since the load sorts the rows, each one is matched to the table by its number and not by
        // its place: row 0 has to hold channel 1, which is the second entry of CHANNELS.
        ASSERT_EQ(chan->RowsInUse(), 9);
        for (int row = 0; row < 9; ++row) {
            const int number = chan_chanNum->GetStoredValue(row);
            // Guards the lookup as well as the order. CHANNELS holds each number from 1 to 9 once,
            // so past this line c cannot stay null.
            ASSERT_EQ(number, row + 1);
            const CHANNEL_ROW* c = nullptr;
            for (const CHANNEL_ROW& candidate : CHANNELS)
                if (candidate.number == number) c = &candidate;
            SCOPED_TRACE(number);
            EXPECT_EQ(chan_rxFreq->GetStoredValue(row), c->rx);
            EXPECT_EQ(chan_txFreq->GetStoredValue(row), c->tx);
            EXPECT_STREQ(chan_rxSubAudCoding->GetValue(row), c->rxCoding);
            EXPECT_STREQ(chan_txSubAudCoding->GetValue(row), c->txCoding);
            EXPECT_EQ(chan_txPower->GetValue(row), c->power);
            EXPECT_EQ(chan_squelchSet->GetValue(row), c->squelch);
            EXPECT_EQ(chan_scan->GetValue(row), generation == 2 ? c->scan : 0);
            EXPECT_EQ(chan_txCodeNum->GetStoredValue(row), generation == 2 ? c->code : 1);
            EXPECT_STREQ(chan_repeaterNum->GetValue(row), generation == 2 ? c->repeater : "N");
        }
    }
};

TEST_F(K6570FullConfiguration, EachGenerationSavesLoadsAndSavesAgainByteForByte) {
    for (int generation : {2, 1}) {
        SCOPED_TRACE(generation);
        Reset();
        SetEverything(generation);
        ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("full.dat")), 0);
        // Clears the configuration between save and load, so that the values compared below have
        // to come from the file and not from the setters.
        Reset();
        ASSERT_EQ(dataFile.DataFileRead(map.get(), PathOf("full.dat")), 0);
        EXPECT_EQ(radioGeneration, generation);
        ExpectChannels(generation);
        ExpectSelcall(generation);
        EXPECT_EQ(radioType->GetValue(0), 82);
        EXPECT_EQ(txTimer->GetStoredValue(0), 120);
        EXPECT_EQ(txLockout->GetStoredValue(0), 30);
        EXPECT_STREQ(cloning->GetEnumString(0), generation == 1 ? "Enabled" : "Disabled");
        EXPECT_STREQ(keyBeep->GetEnumString(0), "Disabled");
        EXPECT_STREQ(selcall->GetEnumString(0), "Fitted");
        EXPECT_STREQ(txDcsPolarity->GetEnumString(0), "Inverted");
        EXPECT_STREQ(rxDcsPolarity->GetEnumString(0), "Inverted");
        EXPECT_STREQ(txCtcssRTB->GetEnumString(0), "Enabled");
        EXPECT_STREQ(rxCtcssFilter->GetEnumString(0), "CTCSS/DCS Channels");
        EXPECT_STREQ(dotFn->GetEnumString(0), "Scan");
        EXPECT_STREQ(noDotFn->GetEnumString(0), "Call");
        EXPECT_STREQ(dashFn->GetEnumString(0), "Backlighting");
        EXPECT_STREQ(selcallMut->GetEnumString(0), "Enabled");
        EXPECT_STREQ(autoMonWithCallSet->GetEnumString(0), "Enabled");
        EXPECT_STREQ(autoMonWithCallAns->GetEnumString(0), "Enabled");
        EXPECT_STREQ(monFnDisables->GetEnumString(0), "SELCALL Mute");
        EXPECT_STREQ(monStateAtPwrUp->GetEnumString(0), "Active");
        EXPECT_STREQ(monBriefKeyPress->GetEnumString(0), "Enabled");
        EXPECT_STREQ(monLongKeyPress->GetEnumString(0), "Enabled");
        EXPECT_STREQ(callAlertTone->GetEnumString(0), "Ring");
        EXPECT_STREQ(auxActiveState->GetEnumString(0), "Low");
        EXPECT_STREQ(txInhibit->GetEnumString(0), "Busy");
        EXPECT_STREQ(bkLighting->GetEnumString(0), "Night");
        EXPECT_EQ(bkLightTimer->GetStoredValue(0), 9);
        EXPECT_STREQ(pwrOffSave->GetEnumString(0), "Low");
        EXPECT_EQ(autoQuietTime->GetStoredValue(0), 200);
        EXPECT_EQ(handsetTimerValue->GetStoredValue(0), 120);
        // The 12 is set in generation 2 alone; generation 1 has to come back with 5.
        EXPECT_EQ(scanHoldTime->GetStoredValue(0), generation == 2 ? 12 : 5);
        EXPECT_STREQ(toneSet->GetEnumString(0), "ZVEI-III");
        EXPECT_STREQ(tonePeriod->GetEnumString(0), "60");
        EXPECT_STREQ(toneBlank->GetEnumString(0), "Disabled");
        // Pages 4 to 6 of PAGES are the SELCALL pages. Their menu entries have to be selectable
        // after the load, as the file has SELCALL fitted.
        for (int page = 4; page < 7; ++page) EXPECT_TRUE(PageOpen(page)) << PAGES[page];
        ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("again.dat")), 0);
        // Covers the whole file, so a difference in an item that none of the comparisons above
        // looks at still shows.
        EXPECT_EQ(FileBytes(PathOf("again.dat")), FileBytes(PathOf("full.dat")));
    }
    // Checked once after the loop, so a message shown in either generation by a save or a load
    // fails the test.
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6570FullConfiguration, AGeneration1FileLoadedIntoAGeneration2ConfigurationFixesItsValues) {
    SetEverything(2);
    txFormat->SetValue("BBRRRR-CC--S", 0);
    // Turns the full generation 2 configuration into generation 1 before the save, so the file is
    // written from fields that had held generation 2 values.
    SwitchToGeneration(1);
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("first.dat")), 0);
    Reset();
    // Fills the fields with generation 2 values again, with no reset before the load. A value the
    // load failed to fix would stay and be seen, such as an autoAckDelay of 42 instead of 5.
    SetEverything(2);
    ASSERT_EQ(dataFile.DataFileRead(map.get(), PathOf("first.dat")), 0);
    EXPECT_EQ(radioGeneration, 1);
    EXPECT_STREQ(txFormat->GetValue(0), "RRRRR--S");
    EXPECT_TRUE(txFormat->HasFlags(FI_GREYED));
    EXPECT_STREQ(autoAckFormat->GetValue(0), "AAAAA--S");
    EXPECT_TRUE(autoAckFormat->HasFlags(FI_GREYED));
    for (const SELCALL_TEXT& fixed : GENERATION_1_FIXED_TEXTS)
        EXPECT_STREQ((*fixed.field)->GetValue(0), fixed.text) << (*fixed.field)->identifier;
    EXPECT_EQ(autoAckDelay->GetStoredValue(0), 5);
    // The generation 2 values of the rows must be gone too. Channel 1 had scan 1, code number 2
    // and repeater "1", and is now expected with 0, 1 and "N", while its frequencies, codings,
    // power and squelch are kept.
    ExpectChannels(1);
}

}  // namespace

// A K6580 configuration with both channel tables full, and the Specifications and DTMF values
// far from their defaults, through a data file: saved, loaded and saved again, the bytes are the
// same and so are the values.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "framework/event_codes.h"
#include "tests/tools/k6580/k6580_config_fixture.h"
#include "tools/k6580/k6580_channels.h"

namespace {

using K6580FullTablesFile = K6580ConfigTest;

constexpr const char* RX_SIGNALLING[] = {"", "C 67.0", "C250.3", "D  023", "D  526", "C100.0"};
constexpr const char* TX_SIGNALLING[] = {"", "C 71.9", "", "D  754", "", "C203.5"};
constexpr const char* REPEATERS[] = {"N", "1", "2", "3", "4", "5"};
constexpr const char* POWERS[] = {"H", "L", "O"};
constexpr const char* SQUELCHES[] = {"T", "C"};
constexpr const char* BANDWIDTHS[] = {"W", "M", "N"};

// Channel n (0-99): ID n + 1, frequencies over the 470-520 MHz band on both rasters, and every
// signalling, power, squelch and bandwidth in turn.
void FillChannel(int n) {
    const K6580_CHANNEL_PAGE& page = k6580ChannelPages[n / 50];
    const int row = n % 50;
    char text[16];
    std::snprintf(text, sizeof text, "%d", n + 1);
    (*page.chanId)->SetValue(text, row);
    std::snprintf(text, sizeof text, "CH %03d", n + 1);
    (*page.chanName)->SetValue(text, row);
    (*page.rxFreq)->SetStoredValue(470000000 + n * 493750, row);  // 6.25 kHz
    (*page.txFreq)->SetStoredValue(470005000 + n * 495000, row);  // 5 kHz
    (*page.ctcssDcsRx)->SetValue(RX_SIGNALLING[n % 6], row);
    (*page.ctcssDcsTx)->SetValue(TX_SIGNALLING[n % 6], row);
    (*page.txCodeNum)->SetStoredValue(n % 6, row);
    (*page.repNum)->SetValue(REPEATERS[n % 6], row);
    (*page.txPower)->SetValue(POWERS[n % 3], row);
    (*page.squelchSetting)->SetValue(SQUELCHES[n % 2], row);
    (*page.bandWidth)->SetValue(BANDWIDTHS[n % 3], row);
    (*page.birdie)->SetValue(static_cast<std::int16_t>(n % 7 == 0 ? 1 : 0), row);
}

TEST_F(K6580FullTablesFile, FullChannelTablesSaveLoadAndSaveToTheSameBytes) {
    radioType->SetValue(83, 0);
    radioLanguage->SetValue(1, 0);
    cbsn->SetValue("1234567", 0);
    selcall->SetValue(1, 0);
    dtmf->SetValue(1, 0);
    repTalkAround->SetValue(1, 0);
    txKeyDelay->SetStoredValue(2550, 0);
    minSToneDura->SetStoredValue(8, 0);
    chan1->SetRowsInUse(50);
    chan2->SetRowsInUse(50);
    for (int n = 0; n < 100; ++n) FillChannel(n);
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("full.dat")), 0);
    const std::string saved = FileBytes(PathOf("full.dat"));
    EXPECT_EQ(BytesOf(map->GetItemList(), 11).size(), 1700u);
    EXPECT_EQ(BytesOf(map->GetItemList(), 1)[0], 100);

    ResetAllFields(fields.get());
    ASSERT_EQ(dataFile.DataFileRead(map.get(), PathOf("full.dat")), 0);
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("again.dat")), 0);
    EXPECT_EQ(FileBytes(PathOf("again.dat")), saved);
    EXPECT_TRUE(messages.Texts().empty());

    EXPECT_EQ(chan1->RowsInUse(), 50);
    EXPECT_EQ(chan2->RowsInUse(), 50);
    EXPECT_EQ(numChan1->GetStoredValue(0), 50);
    EXPECT_EQ(numChan2->GetStoredValue(0), 50);
    EXPECT_STREQ(radioType->GetEnumString(0), "K6580-53XX(470-520 MHz)");
    EXPECT_STREQ(radioLanguage->GetEnumString(0), "German");
    EXPECT_STREQ(cbsn->GetValue(0), "1234567");
    EXPECT_STREQ(selcall->GetEnumString(0), "Fitted");
    EXPECT_STREQ(repTalkAround->GetEnumString(0), "Enabled");
    EXPECT_EQ(txKeyDelay->GetStoredValue(0), 2550);
    EXPECT_EQ(minSToneDura->GetStoredValue(0), 8);
    // The last channel of page 2, whose frequencies need the seventeenth bit of their steps.
    EXPECT_STREQ(chan2_chanId->GetValue(49), "100");
    EXPECT_STREQ(chan2_chanName->GetValue(49), "CH 100  ");
    EXPECT_EQ(chan2_rxFreq->GetStoredValue(49), 470000000 + 99 * 493750);
    EXPECT_EQ(chan2_txFreq->GetStoredValue(49), 470005000 + 99 * 495000);
    EXPECT_STREQ(chan2_ctcssDcsRx->GetValue(49), "D  023");
    EXPECT_STREQ(chan2_ctcssDcsTx->GetValue(49), "D  754");
    EXPECT_STREQ(chan2_repNum->GetValue(49), "3");
    EXPECT_EQ(idRegistryCount, 100);
    EXPECT_EQ(idRegistry[100], ID_CHANNEL);
}

}  // namespace

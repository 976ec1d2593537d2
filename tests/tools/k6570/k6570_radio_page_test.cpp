/*
 * Exercises the cell callbacks of the radio specifications page on the global fields that
 * K6570ConfigTest provides: a test sets a field, calls the callback and looks at the return value,
 * the posted message or the stored text. Callbacks that grey a field change flags on its view, so
 * those tests use a second fixture that first puts the fields on a window. The last test follows
 * one option to the pages it opens and closes.
 */
#include "tools/k6570/k6570_radio_page.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/fields/fi_enum_view.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_string.h"
#include "tests/tools/k6570/k6570_config_fixture.h"

namespace {

using K6570Specifications = K6570ConfigTest;

// Both bits together count as greyed. Greyed() returns the masked flags, so a view with just one
// of them set equals neither GREYED nor 0 and fails either expectation.
constexpr int GREYED = OF_NON_SELECTABLE | OF_VIEW_ONLY;

struct TEXT_CASE {
    const char* typed;
    std::int16_t result;
    const char* stored;
};

const char CSN_MESSAGE[] =
    "ERROR! Invalid characters found in Chassis Serial Number or all Eight characters were not "
    "used.";
const char FACTORY_ID_MESSAGE[] =
    "ERROR! Invalid characters found in factory model identity or all Ten characters were not "
    "used.";

// Blanks count as characters: "1234 678" and eight blanks pass, while the empty text is refused
// like the seven digits of "1234567".
TEST_F(K6570Specifications, AChassisSerialNumberIsEightDigitsOrBlanks) {
    const TEXT_CASE cases[] = {
        {"12345678", 0, "12345678"}, {"1234 678", 0, "1234 678"},  {"        ", 0, "        "},
        {"1234567", -1, "1234567"},  {"1234567A", -1, "1234567A"}, {"", -1, ""},
    };
    for (const TEXT_CASE& c : cases) {
        SCOPED_TRACE(c.typed);
        csn->SetValue(c.typed, 0);
        EXPECT_EQ(CheckChassisSrlNum(SYS_CURRENT), c.result) << "any reason";
        EXPECT_EQ(Posted(), c.result == 0 ? "" : CSN_MESSAGE);
        EXPECT_STREQ(csn->GetValue(0), c.stored);
    }
}

// Upper-casing happens even when the text is refused: "k6570" has five characters instead of ten,
// returns -1 and is still stored as "K6570".
TEST_F(K6570Specifications, AFactoryIdentityIsUpperCasedAndTenDigitsLettersBlanksOrDashes) {
    const TEXT_CASE cases[] = {
        {"k6570-31ab", 0, "K6570-31AB"},
        {"K 570 -  Z", 0, "K 570 -  Z"},
        {"K6570/31AB", -1, "K6570/31AB"},
        {"k6570", -1, "K6570"},
    };
    for (const TEXT_CASE& c : cases) {
        SCOPED_TRACE(c.typed);
        factoryId->SetValue(c.typed, 0);
        EXPECT_EQ(CheckFactoryId(EVT_SELECT), c.result);
        EXPECT_EQ(Posted(), c.result == 0 ? "" : FACTORY_ID_MESSAGE);
        EXPECT_STREQ(factoryId->GetValue(0), c.stored);
    }
}

// The minimum depends on the value now in the field: 0 gives a minimum of 0, so off stays allowed,
// while 5 raises it to 10.
TEST_F(K6570Specifications, TheTransmitTimerIsOffOrAtLeastTenSeconds) {
    txTimer->SetStoredValue(0, 0);
    EXPECT_EQ(MinTxTimer(), 0);
    txTimer->SetStoredValue(5, 0);
    EXPECT_EQ(MinTxTimer(), 10);
}

class K6570SpecificationsPage : public K6570Specifications {
  protected:
    void SetUp() override {
        K6570Specifications::SetUp();
        AddEnumRow(&page, cloning, 0, 0, 0, 0, &page, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
        AddEnumRow(&page, keyBeep, 0, 0, 1, 0, &page, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    }
    void TearDown() override {
        // The page goes before the base fixture, the reverse of SetUp.
        page.Destroy();
        K6570Specifications::TearDown();
    }
    int Greyed(FI_ITEM* item) { return item->GetView(0)->objectFlags & GREYED; }

    KIT_WINDOW page{0, 0, 60, 4};
};

TEST_F(K6570SpecificationsPage, WithAllBeepsDisabledTheKeypressBeepIsDisabledAndGreyed) {
    allBeeps->SetValue(0, 0);
    EXPECT_EQ(OnAllBeepsChanged(SYS_NON_CURRENT), 0);
    EXPECT_STREQ(keyBeep->GetEnumString(0), "Disabled");
    EXPECT_EQ(Greyed(keyBeep), GREYED);
    allBeeps->SetValue(1, 0);
    EXPECT_EQ(OnAllBeepsChanged(EVT_SELECT), 0);
    EXPECT_STREQ(keyBeep->GetEnumString(0), "Disabled") << "left as it was";
    EXPECT_EQ(Greyed(keyBeep), 0) << "but editable again";
}

TEST_F(K6570SpecificationsPage, CloningCanBeChosenInGeneration1Only) {
    EXPECT_EQ(OnRadioTypeChanged(SYS_CURRENT), 0);
    EXPECT_EQ(Greyed(cloning), GREYED);
    SwitchToGeneration(1);
    EXPECT_EQ(OnRadioTypeChanged(SYS_CURRENT), 0);
    EXPECT_EQ(Greyed(cloning), 0);
}

TEST_F(K6570Specifications, TheSelcallOptionOpensAndClosesTheSelcallPagesWhenValidated) {
    selcall->SetValue(1, 0);
    EXPECT_EQ(OnSelcallChanged(SYS_CURRENT), 0);
    EXPECT_FALSE(PageOpen(4)) << "entering the cell changes nothing";
    // Each reason is tried with 1 and then 0, so the next round starts from closed pages and must
    // open them itself.
    for (std::int16_t reason : {EVT_SELECT, SYS_NON_CURRENT, CMD_VALIDATE}) {
        selcall->SetValue(1, 0);
        EXPECT_EQ(OnSelcallChanged(reason), 0);
        for (int page = 4; page < 7; ++page) EXPECT_TRUE(PageOpen(page)) << reason << page;
        selcall->SetValue(0, 0);
        EXPECT_EQ(OnSelcallChanged(reason), 0);
        for (int page = 4; page < 7; ++page) EXPECT_FALSE(PageOpen(page)) << reason << page;
    }
    // Page 3 lies just below the range 4 to 6 and must survive the closing.
    EXPECT_TRUE(PageOpen(3));
}

}  // namespace

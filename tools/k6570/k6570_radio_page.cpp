/*
 * Keeps the fields of the specifications page consistent while they are edited and moves some of
 * them to and from the radio's items. A rule answers 0 to let the edit stand, or the result of
 * RefuseEdit. The clone and SELCALL codecs depend on the radio generation, which has to be set
 * before an item is encoded or decoded. The SELCALL option opens or closes its pages both after an
 * edit and after a decode.
 */
#include "tools/k6570/k6570_radio_page.h"

#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_rules.h"
#include "framework/fields/fi_string.h"
#include "tools/k6570/k6570_codec_support.h"
#include "tools/k6570/k6570_field_table.h"
#include "tools/k6570/k6570_generation.h"

namespace {

constexpr const char* SELCALL_PAGES[] = {
    "SELCALL Identity (I)",
    "SELCALL Identity (II)",
    "SELCALL Setup",
};

constexpr int CSN_LENGTH = 8;
constexpr int FACTORY_ID_LENGTH = 10;
constexpr std::int32_t TX_TIMER_LEAST_ON = 10;

// Item 2.
constexpr int TX_TIMER_BYTE = 0;
constexpr int FLAGS_BYTE = 4;
constexpr std::uint8_t TX_TIMER_ON = 0x10;
constexpr int CLONE_BIT = 7;
constexpr int SELCALL_BIT = 4;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsFactoryIdCharacter(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || c == ' ' || c == '-';
}

}  // namespace

void EnableSelcallPages(int enable) {
    for (const char* page : SELCALL_PAGES) EnablePage(nullptr, enable, page);
}

std::int16_t CheckChassisSrlNum(std::int16_t) {
    const char* text = csn->GetValue(0);
    // A shorter text meets its terminating NUL, which is neither.
    for (int i = 0; i < CSN_LENGTH; ++i) {
        if (!IsDigit(text[i]) && text[i] != ' ')
            return RefuseEdit(
                csn,
                "ERROR! Invalid characters found in Chassis Serial Number or all Eight "
                "characters were not used.");
    }
    return 0;
}

std::int16_t CheckFactoryId(std::int16_t) {
    char* text = factoryId->GetValue(0);
    // Upper-casing comes before the check, so small letters are not refused for their case; the
    // refresh shows the changed text.
    UpperCaseInPlace(text);
    RefreshCell(factoryId, 0);
    for (int i = 0; i < FACTORY_ID_LENGTH; ++i) {
        if (!IsFactoryIdCharacter(text[i]))
            return RefuseEdit(
                factoryId,
                "ERROR! Invalid characters found in factory model identity or all Ten "
                "characters were not used.");
    }
    return 0;
}

std::int16_t OnRadioTypeChanged(std::int16_t) {
    if (radioGeneration == GENERATION_2) {
        GreyCell(cloning, 0);
    } else {
        UngreyCell(cloning, 0);
    }
    return 0;
}

std::int32_t MinTxTimer() {
    // A stored 5 gives a least value of 10, while 0 gives 0, so the timer can still be switched
    // off.
    return txTimer != nullptr && txTimer->GetStoredValue(0) != 0 ? TX_TIMER_LEAST_ON : 0;
}

std::int16_t OnAllBeepsChanged(std::int16_t) {
    if (allBeeps->GetValue(0) == 0) {
        // The old choice is overwritten, so enabling all beeps again leaves keyBeep at 0 until it
        // is chosen anew.
        keyBeep->SetValue(0, 0);
        RefreshCell(keyBeep, 0);
        GreyCell(keyBeep, 0);
    } else {
        UngreyCell(keyBeep, 0);
    }
    return 0;
}

std::int16_t OnSelcallChanged(std::int16_t reason) {
    if (IsValidatingReason(reason)) EnableSelcallPages(Shows(selcall, "Fitted") ? 1 : 0);
    return 0;
}

std::int16_t EncodeTxTimer(FI_ITEM*, RADIO_ITEM* item, int) {
    const std::int32_t seconds = txTimer->GetStoredValue(0);
    item->OrData(TX_TIMER_BYTE, static_cast<std::uint8_t>(seconds));
    // OR keeps the clone bit in the same byte: in generation 1, a 60 second timer and a cloning
    // value of 1 give 0x90 between the two codecs.
    if (seconds != 0) item->OrData(FLAGS_BYTE, TX_TIMER_ON);
    return EndAtValueSize(item);
}

void DecodeTxTimer(RADIO_ITEM* item, FI_ITEM*, int) {
    txTimer->SetStoredValue(ItemByte(*item, TX_TIMER_BYTE), 0);
    DecodeDone(item);
}

std::int16_t EncodeClone(FI_ITEM*, RADIO_ITEM* item, int) {
    if (radioGeneration == GENERATION_1)
        item->OrData(FLAGS_BYTE,
                     static_cast<std::uint8_t>((cloning->GetValue(0) & 1) << CLONE_BIT));
    return EndAtValueSize(item);
}

void DecodeClone(RADIO_ITEM* item, FI_ITEM*, int) {
    // In generation 2 the bit is ignored and the field keeps the value it had.
    if (radioGeneration == GENERATION_1)
        cloning->SetValue(static_cast<std::int16_t>((ItemByte(*item, FLAGS_BYTE) >> CLONE_BIT) & 1),
                          0);
    DecodeDone(item);
}

std::int16_t EncodeSelcall(FI_ITEM*, RADIO_ITEM* item, int) {
    const auto byte = static_cast<std::uint8_t>((selcall->GetValue(0) & 1) << SELCALL_BIT);
    // SetData replaces the whole byte, so this has to run before the setup codecs that OR the
    // A.N.I. and acknowledge beep bits into it.
    item->SetData(SelcallFlagsByte(), byte);
    return EndAt(item, SelcallOptionsSize());
}

void DecodeSelcall(RADIO_ITEM* item, FI_ITEM*, int) {
    const int fitted = (ItemByte(*item, SelcallFlagsByte()) >> SELCALL_BIT) & 1;
    selcall->SetValue(static_cast<std::int16_t>(fitted), 0);
    EnableSelcallPages(fitted);
    DecodeDone(item);
}

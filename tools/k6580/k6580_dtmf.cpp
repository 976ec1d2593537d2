#include "tools/k6580/k6580_dtmf.h"

#include <cstring>

#include "framework/fields/fi_cells.h"
#include "framework/items/radio_item.h"
#include "tools/k6580/k6580_codec_support.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_id_registry.h"

namespace {

// A timing of the page: its byte of item 4 and the milliseconds one unit of that byte stands for.
struct DTMF_TIMING {
    FI_INTEGER** field;
    int byte;
    int scale;
};

constexpr DTMF_TIMING TX_KEY_DELAY{&txKeyDelay, 7, 10};
constexpr DTMF_TIMING INTER_DIGIT_HOLD{&interDigitHold, 8, 10};
constexpr DTMF_TIMING MIN_TONE_DURA{&minToneDura, 9, 4};
constexpr DTMF_TIMING MIN_S_TONE_DURA{&minSToneDura, 10, 4};
constexpr DTMF_TIMING INTER_TONE_GAP{&interToneGap, 11, 10};

bool ShowsDisabled(FI_ENUM* option) {
    return std::strcmp(option->GetEnumString(0), "Disabled") == 0;
}

std::int16_t EncodeTiming(const DTMF_TIMING& timing, RADIO_ITEM& item) {
    item.cursor = static_cast<std::uint16_t>(timing.byte);
    const std::int32_t units = (*timing.field)->GetScaledValue(0) / timing.scale;
    item.OrData(timing.byte, static_cast<std::uint8_t>(units & 0xFF));
    item.cursor = static_cast<std::uint16_t>(ItemValueSize(item));
    return 0;
}

void DecodeTiming(const DTMF_TIMING& timing, RADIO_ITEM& item) {
    FI_INTEGER* field = *timing.field;
    // A short item from a file or a radio: the timing it lacks keeps its default, not the 0 the
    // decoding started from.
    if (ItemHolds(item, timing.byte + 1)) {
        field->SetStoredValue(item.GetData(timing.byte) * timing.scale, 0);
    } else {
        field->SetDefault(0);
    }
    item.cursor = static_cast<std::uint16_t>(ItemValueSize(item));
}

// What the decoding of the tables leaves to its end: the DTMF page and the four counts follow
// what was decoded, and the registry holds the IDs decoded.
void EndTableDecoding() {
    EnablePage(dtmf, std::strcmp(dtmf->GetEnumString(0), "Fitted") == 0 ? 1 : 0, "DTMF");
    numChan1->SetStoredValue(chan1->RowsInUse(), 0);
    numChan2->SetStoredValue(chan2->RowsInUse(), 0);
    numGrp->SetStoredValue(grp->RowsInUse(), 0);
    numSym->SetStoredValue(sym->RowsInUse(), 0);
    RebuildIdRegistry();
}

}  // namespace

std::int16_t OnDtmfTxModeChanged(std::int16_t) {
    if (ShowsDisabled(autoTx) && ShowsDisabled(bufMode)) {
        pttShift->SetValue(0, 0);
        RefreshCell(pttShift, 0);
        GreyCell(pttShift, 0);
    } else {
        UngreyCell(pttShift, 0);
    }
    return 0;
}

std::int16_t EncodeTxKeyDelay(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeTiming(TX_KEY_DELAY, *item);
}
std::int16_t EncodeInterDigitHold(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeTiming(INTER_DIGIT_HOLD, *item);
}
std::int16_t EncodeMinToneDura(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeTiming(MIN_TONE_DURA, *item);
}
std::int16_t EncodeMinSToneDura(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeTiming(MIN_S_TONE_DURA, *item);
}
std::int16_t EncodeInterToneGap(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeTiming(INTER_TONE_GAP, *item);
}

void DecodeTxKeyDelay(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeTiming(TX_KEY_DELAY, *item);
}
void DecodeInterDigitHold(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeTiming(INTER_DIGIT_HOLD, *item);
}
void DecodeMinToneDura(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeTiming(MIN_TONE_DURA, *item);
}
void DecodeMinSToneDura(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeTiming(MIN_S_TONE_DURA, *item);
    EndTableDecoding();
}
void DecodeInterToneGap(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeTiming(INTER_TONE_GAP, *item);
}

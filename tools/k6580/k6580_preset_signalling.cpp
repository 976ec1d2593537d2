#include "tools/k6580/k6580_preset_signalling.h"

#include "framework/items/radio_item.h"
#include "tools/k6580/k6580_codec_support.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_profile.h"

namespace {

// Radios before this database version have no preset channel signalling.
constexpr int PRESET_DATABASE_VERSION = 102;
constexpr int PRESET_COUNT_BYTE = 6;
constexpr int PRESET_FLAG_BYTE = 6;
constexpr std::uint8_t PRESET_FLAG = 0x80;

// Calibration: item 29 from version 103, item 4 byte 13 from 104; older radios have fixed values.
constexpr int TOLERANCE_DATABASE_VERSION = 103;
constexpr std::int32_t FIXED_TOLERANCE = 8;
constexpr int TONE_BURST_DATABASE_VERSION = 104;
constexpr int TONE_BURST_BYTE = 13;
constexpr std::int32_t FIXED_TONE_BURST = 150;

bool HasPresetSignalling() {
    return databaseVersion >= PRESET_DATABASE_VERSION;
}

}  // namespace

std::int16_t EncodePresetCount(FI_ITEM*, RADIO_ITEM* item, int) {
    if (HasPresetSignalling()) {
        item->OrData(PRESET_COUNT_BYTE, static_cast<std::uint8_t>(presetSig->RowsInUse()));
        item->cursor = PRESET_COUNT_BYTE + 1;
    } else {
        item->cursor = PRESET_COUNT_BYTE;
    }
    return 0;
}

std::int16_t EncodePresetSigFlag(FI_ITEM*, RADIO_ITEM* item, int) {
    if (HasPresetSignalling()) {
        const int flags = item->GetData(PRESET_FLAG_BYTE) & ~PRESET_FLAG;
        const bool inUse = presetSig->RowsInUse() > 0;
        item->SetData(PRESET_FLAG_BYTE,
                      static_cast<std::uint8_t>(flags | (inUse ? PRESET_FLAG : 0)));
    }
    item->cursor = static_cast<std::uint16_t>(ItemValueSize(*item));
    return 0;
}

// ---- Radio Calibration Parameters ---------------------------------------------------------------
std::int16_t EncodeSelcallTxTolerance(FI_ITEM*, RADIO_ITEM* item, int) {
    item->cursor = 0;
    if (databaseVersion < TOLERANCE_DATABASE_VERSION) return 0;
    item->OrData(0, static_cast<std::uint8_t>(selcallTxTolerance->GetStoredValue(0) & 0xFF));
    EndAtValueSize(item);
    return 0;
}

void DecodeSelcallTxTolerance(RADIO_ITEM* item, FI_ITEM*, int) {
    if (databaseVersion < TOLERANCE_DATABASE_VERSION) {
        selcallTxTolerance->SetStoredValue(FIXED_TOLERANCE, 0);
    } else if (ItemHolds(*item, 1)) {
        selcallTxTolerance->SetStoredValue(item->GetData(0), 0);
    }
    EndAtValueSize(item);
}

void SetSelcallTxToleranceWithoutItem() {
    if (databaseVersion < TOLERANCE_DATABASE_VERSION) {
        selcallTxTolerance->SetStoredValue(FIXED_TOLERANCE, 0);
    } else {
        selcallTxTolerance->SetDefault(0);
    }
}

std::int16_t EncodeReverseToneBurstDuration(FI_ITEM*, RADIO_ITEM* item, int) {
    if (databaseVersion >= TONE_BURST_DATABASE_VERSION) {
        const std::int32_t duration = reverseToneBurstDuration->GetStoredValue(0);
        item->OrData(TONE_BURST_BYTE, static_cast<std::uint8_t>(duration & 0xFF));
    }
    EndAtValueSize(item);
    return 0;
}

void DecodeReverseToneBurstDuration(RADIO_ITEM* item, FI_ITEM*, int) {
    if (databaseVersion < TONE_BURST_DATABASE_VERSION) {
        reverseToneBurstDuration->SetStoredValue(FIXED_TONE_BURST, 0);
    } else if (ItemHolds(*item, TONE_BURST_BYTE + 1)) {
        reverseToneBurstDuration->SetStoredValue(item->GetData(TONE_BURST_BYTE), 0);
    } else {
        reverseToneBurstDuration->SetDefault(0);
    }
    EndAtValueSize(item);
}

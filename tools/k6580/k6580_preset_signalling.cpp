#include "tools/k6580/k6580_preset_signalling.h"

#include "framework/items/radio_item.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_profile.h"

namespace {

// Radios before this database version have no preset channel signalling.
constexpr int PRESET_DATABASE_VERSION = 102;
constexpr int PRESET_COUNT_BYTE = 6;
constexpr int PRESET_FLAG_BYTE = 6;
constexpr std::uint8_t PRESET_FLAG = 0x80;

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

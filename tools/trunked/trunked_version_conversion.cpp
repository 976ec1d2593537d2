/*
 * Decodes two items and afterwards raises the shared databaseVersion, so the old version still
 * holds while their rows are decoded and version-dependent codecs that run later use the current
 * layout.
 */
#include "tools/trunked/trunked_version_conversion.h"

#include "framework/items/radio_item.h"
#include "tools/trunked/trunked_conventional_codecs.h"
#include "tools/trunked/trunked_identity.h"
#include "tools/trunked/trunked_preset_codecs.h"

void DecodeConvChanSiglng(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeConvChanSignalling(*item);
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
    // Other models keep the version they were read with here.
    if (currentRadioModel == MODEL_K6590 || currentRadioModel == MODEL_K6595)
        databaseVersion = CURRENT_DATABASE_VERSION;
}

void DecodeStatLabelsMsg(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeStatusLabelRows(*item);
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
    databaseVersion = CURRENT_DATABASE_VERSION;
}

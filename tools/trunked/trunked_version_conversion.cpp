#include "tools/trunked/trunked_version_conversion.h"

#include "framework/items/map_table.h"
#include "tools/trunked/trunked_identity.h"

void DecodeConvChanSiglng(RADIO_ITEM* item, FI_ITEM* field, int row) {
    DecodeWaiting(item, field, row);
    if (currentRadioModel == MODEL_K6590 || currentRadioModel == MODEL_K6595)
        databaseVersion = CURRENT_DATABASE_VERSION;
}

void DecodeStatLabelsMsg(RADIO_ITEM* item, FI_ITEM* field, int row) {
    DecodeWaiting(item, field, row);
    databaseVersion = CURRENT_DATABASE_VERSION;
}

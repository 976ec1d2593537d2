#include "tools/k6580/k6580_dtmf.h"

#include <cstring>

#include "framework/fields/fi_cells.h"
#include "tools/k6580/k6580_field_table.h"

namespace {

bool ShowsDisabled(FI_ENUM* option) {
    return std::strcmp(option->GetEnumString(0), "Disabled") == 0;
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

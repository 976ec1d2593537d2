/*
 * Keeps the current radio generation and brings the fields into line with it. SwitchToGeneration
 * sets the number and then greys or ungreys the fields, and for generation 1 it also forces their
 * values. DefaultTxTimer uses the same greying to start over in generation 2 during a build or
 * reset, when items may still be missing, so the helpers skip null items. K6570VersionText derives
 * the version from the same number.
 */
#include "tools/k6570/k6570_generation.h"

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_string.h"
#include "framework/framework_globals.h"
#include "tools/k6570/k6570_field_table.h"
#include "tools/k6570/k6570_radio_page.h"

// Initialised statically, so code that runs before the field table is built already reads
// generation 2.
std::int16_t radioGeneration = GENERATION_2;

namespace {

constexpr std::int32_t TX_TIMER_DEFAULT = 60;
constexpr std::int32_t FIXED_SCAN_HOLD_TIME = 5;
constexpr std::int32_t FIXED_AUTO_ACK_DELAY = 5;  // 0.5 s
constexpr std::int32_t FIXED_CODE_NUMBER = 1;
// Must equal the stored value of "No" in the scan choices of the field table.
constexpr std::int16_t SCAN_NO = 0;
constexpr const char* FIXED_FORMAT = "RRRRR--S";
constexpr const char* FIXED_AUTO_ACK_FORMAT = "AAAAA--S";
constexpr const char* NO_SEQUENCE = "NONE";
constexpr const char* FIXED_TX_CALL = "00000-0";
constexpr const char* NO_REPEATER = "N";

// The fields only generation 2 lets the user set; `clone` is the other way round.
constexpr const char* GENERATION_2_FIELDS[] = {
    "chan_scan",     "chan_txCodeNum", "chan_repeaterNum", "scanHoldTime", "txFormat", "rxFormat",
    "autoAckFormat", "repSeq1",        "repSeq2",          "repSeq3",      "repSeq4",  "autoAckSeq",
    "callerIDSeq",   "autoAckDelay",   "txCall2",          "txCall3",      "txCall4",  "txCall5",
    "txCall6",       "txCall7",        "txCall8",          "txCall9",
};

// Only the items made so far: while the table is being built the later ones are null.
void GreyGeneration2Fields(bool grey) {
    // Looked up by ID on each call, so the list can mix item types and needs no pointers that are
    // filled only later.
    for (const char* identifier : GENERATION_2_FIELDS) {
        FI_ITEM* item = FieldItem(identifier);
        // During the build DefaultTxTimer gets here while row 4 is being made, when for example
        // `scanHoldTime`, row 32, does not exist yet.
        if (item == nullptr) continue;
        if (grey) {
            GreyField(item);
        } else {
            UngreyField(item);
        }
    }
    // `clone` is row 6, also later than the row whose default can lead here. It gets the opposite
    // treatment below because only generation 1 lets the user set it.
    if (cloning == nullptr) return;
    if (grey) {
        UngreyField(cloning);
    } else {
        GreyField(cloning);
    }
}

// A missing item is passed over silently, so a switch made before the items exist changes the
// generation number without failing on a null pointer.
void SetText(FI_STRING* item, const char* text, int cell = 0) {
    if (item != nullptr) item->SetValue(text, cell);
}

void SetNumber(FI_INTEGER* item, std::int32_t value, int cell = 0) {
    if (item != nullptr) item->SetStoredValue(value, cell);
}

// Goes through all nine rows, whether in use or not, so no row keeps a generation 2 value.
void ForceGeneration1Channels() {
    for (int row = 0; row < K6570_CHANNEL_ROWS; ++row) {
        SetNumber(chan_txCodeNum, FIXED_CODE_NUMBER, row);
        SetText(chan_repeaterNum, NO_REPEATER, row);
        if (chan_scan != nullptr) chan_scan->SetValue(SCAN_NO, row);
    }
}

void ForceGeneration1Values() {
    ForceGeneration1Channels();
    SetNumber(scanHoldTime, FIXED_SCAN_HOLD_TIME);
    SetText(txFormat, FIXED_FORMAT);
    SetText(rxFormat, FIXED_FORMAT);
    SetText(autoAckFormat, FIXED_AUTO_ACK_FORMAT);
    // `aniSeq` is left out on purpose of the list's logic: it is not a generation 2 field and
    // keeps its value.
    for (FI_STRING* sequence : {repSeq1, repSeq2, repSeq3, repSeq4, autoAckSeq, callerIDSeq})
        SetText(sequence, NO_SEQUENCE);
    SetNumber(autoAckDelay, FIXED_AUTO_ACK_DELAY);
    // Starts at `txCall2`, since `txCall1` remains the user's own in generation 1.
    for (FI_STRING* call : {txCall2, txCall3, txCall4, txCall5, txCall6, txCall7, txCall8, txCall9})
        SetText(call, FIXED_TX_CALL);
}

}  // namespace

void SwitchToGeneration(int generation) {
    // Only the value 2 selects generation 2; any other number falls through to generation 1.
    if (generation == GENERATION_2) {
        radioGeneration = GENERATION_2;
        // Values forced by an earlier switch to generation 1 stay as they are. The fields become
        // editable again, but the former settings do not come back.
        GreyGeneration2Fields(false);
        return;
    }
    // Set before the values are forced, so code that runs because a value changes already reads
    // generation 1.
    radioGeneration = GENERATION_1;
    ForceGeneration1Values();
    GreyGeneration2Fields(true);
}

std::int32_t DefaultTxTimer() {
    // A default can be asked for at other times, for instance by help. Without this condition such
    // a question would throw a generation 1 configuration back to generation 2.
    if (resettingFields != 0) {
        EnableSelcallPages(0);
        radioGeneration = GENERATION_2;
        GreyGeneration2Fields(false);
    }
    return TX_TIMER_DEFAULT;
}

// Follows the number at the moment of the call, so a save has to ask after the last generation
// switch.
const char* K6570VersionText() {
    return radioGeneration == GENERATION_2 ? "0201" : "0101";
}

/*
 * Turns the chosen radio model into the state of the program: which pages open, which fields are
 * greyed and which values are forced. Three tables hold this, one row per page or field and one
 * column per model, and ModelColumn picks the column. CheckRadioModel drives the change: it
 * records the model in currentRadioModel, applies pages and greying, then the forced values, and
 * last the fields that depend on those values. ModelOpensPage answers for a single page from the
 * same table, and ResetRadioModel returns to the state without a model.
 */
#include "tools/trunked/trunked_model_rule.h"

#include <cstring>

#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "tools/trunked/trunked_access_words.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"

// What a model leaves to another rule is set here as that rule has it (the DTMF page as the
// option board, keyConBeeps as allConBeeps), or as at start-up (the Data Parameters page off,
// the fields ungreyed), so that no page or field keeps the state of an earlier model.
// clang-format off
constexpr MODEL_PAGE_ROW modelPageRule[16] = {
    //                                                     K6590          K6595          K6560
    {"Unit - Identity",                                  {PAGE_ON,       PAGE_ON,       PAGE_ON}},
    {"Unit - Acquisition Data",                          {PAGE_ON,       PAGE_ON,       PAGE_ON}},
    {"Unit - Preset Calls",                              {PAGE_ON,       PAGE_ON,       PAGE_ON}},
    {"Unit - Status Labels",                             {PAGE_OFF,      PAGE_OFF,      PAGE_ON}},
    {"Unit - Conventional Channels",                     {PAGE_ON,       PAGE_ON,       PAGE_ON}},
    {"Unit - Dialling Facilities",                       {PAGE_OFF,      PAGE_OFF,      PAGE_ACCESS_1}},
    {"Unit - Miscellaneous Controls",                    {PAGE_ACCESS_1, PAGE_ACCESS_1, PAGE_ACCESS_1}},
    {"Unit - Lookup Table for 5 Digit Interfleet Calls", {PAGE_OFF,      PAGE_OFF,      PAGE_ACCESS_1}},
    {"Unit - DTMF Parameters",                           {PAGE_OFF,      PAGE_OFF,      PAGE_BY_BOARD}},
    {"Unit - Data Parameters",                           {PAGE_OFF,      PAGE_OFF,      PAGE_ON}},
    {"Own Fleet Identity",                               {PAGE_ON,       PAGE_ON,       PAGE_ON}},
    {"Own Fleet Parameters",                             {PAGE_ON,       PAGE_ON,       PAGE_ON}},
    {"Network - Identity",                               {PAGE_ACCESS_2, PAGE_ACCESS_2, PAGE_ACCESS_2}},
    {"Network - Parameters",                             {PAGE_ACCESS_2, PAGE_ACCESS_2, PAGE_ACCESS_2}},
    {"Network - Hunt Parameters",                        {PAGE_ACCESS_2, PAGE_ACCESS_2, PAGE_ACCESS_2}},
    {"Network - Trunked Channel Blocks",                 {PAGE_ACCESS_2, PAGE_ACCESS_2, PAGE_ACCESS_2}},
};

// The K6590 greys the four network states and diallingScheme here while modelValueRule fixes their
// values, so the user cannot change what the model dictates. A change to such a row in one table
// calls for a look at the other.
constexpr MODEL_FIELD_ROW modelFieldRule[17] = {
    //                              K6590               K6595               K6560
    {"callQueuing",              {FIELD_GREYED,       FIELD_GREYED,       FIELD_UNGREYED}},
    {"numRngForIndCallsLowVal",  {FIELD_GREYED,       FIELD_UNGREYED,     FIELD_UNGREYED}},
    {"numRngForIndCallsHighVal", {FIELD_GREYED,       FIELD_UNGREYED,     FIELD_UNGREYED}},
    {"numRngForGpCallsLowVal",   {FIELD_GREYED,       FIELD_UNGREYED,     FIELD_UNGREYED}},
    {"numRngForGpCallsHighVal",  {FIELD_GREYED,       FIELD_UNGREYED,     FIELD_UNGREYED}},
    {"presetNum_label",          {FIELD_GREYED,       FIELD_GREYED,       FIELD_UNGREYED}},
    {"testModeOnPwrUp",          {FIELD_GREYED,       FIELD_GREYED,       FIELD_UNGREYED}},
    {"networkOneEnabled",        {FIELD_GREYED,       FIELD_UNGREYED,     FIELD_UNGREYED}},
    {"networkTwoEnabled",        {FIELD_GREYED,       FIELD_UNGREYED,     FIELD_UNGREYED}},
    {"networkThreeEnabled",      {FIELD_GREYED,       FIELD_UNGREYED,     FIELD_UNGREYED}},
    {"networkFourEnabled",       {FIELD_GREYED,       FIELD_UNGREYED,     FIELD_UNGREYED}},
    {"databaseToProgram",        {FIELD_GREYED,       FIELD_UNGREYED,     FIELD_UNGREYED}},
    {"diallingScheme",           {FIELD_GREYED,       FIELD_UNGREYED,     FIELD_UNGREYED}},
    {"bkLighting",               {FIELD_UNGREYED,     FIELD_UNGREYED,     FIELD_GREYED}},
    {"keyConBeeps",              {FIELD_BY_ALL_BEEPS, FIELD_BY_ALL_BEEPS, FIELD_GREYED}},
    {"quickAccesskey1",          {FIELD_UNGREYED,     FIELD_GREYED,       FIELD_GREYED}},
    {"quickAccesskey2",          {FIELD_UNGREYED,     FIELD_GREYED,       FIELD_GREYED}},
};

// Stored values: the network states 1 "Enabled" and 0 "Disabled", optBrdType 0 "No Board
// Fitted", diallingScheme 4 "Number Presets"; the dialling facilities as their choices store them.
constexpr MODEL_VALUE_ROW modelValueRule[13] = {
    //                             K6590      K6595      K6560
    {"networkOneEnabled",     {1,         UNCHANGED, UNCHANGED}},
    {"networkTwoEnabled",     {0,         UNCHANGED, UNCHANGED}},
    {"networkThreeEnabled",   {0,         UNCHANGED, UNCHANGED}},
    {"networkFourEnabled",    {0,         UNCHANGED, UNCHANGED}},
    {"optBrdType",            {0,         0,         UNCHANGED}},
    {"diallingScheme",        {4,         UNCHANGED, UNCHANGED}},
    {"interfleetCalls",       {0,         0,         1}},
    {"alliCalls",             {0,         0,         1}},
    {"ntOpServCalls",         {0,         0,         1}},
    {"divertThirdPartyCalls", {0,         0,         1}},
    {"interfleetGpCalls",     {0,         0,         255}},
    {"abbrevDial",            {0,         0,         0}},
    {"drctDespCalls",         {1,         1,         0}},
};
// clang-format on

namespace {

constexpr const char* NOT_SET_WARNING =
    "WARNING! 'Not Set' is not a valid Radio Model. Select K6590, K6595 or K6560.";
constexpr std::int16_t DIALLING_ANN = 8;
constexpr std::int32_t ALL_BEEPS_DISABLED = 0;
constexpr std::int32_t MANUFACTURER_CODE = 4;

// Resolves a table state to 1 or 0 at the moment of asking. With access 1 on a K6560, "Unit -
// Dialling Facilities" gives 1 and "Network - Identity" gives 0. PAGE_OFF falls to the default, as
// would a state added without a case of its own.
int PageEnable(MODEL_PAGE state, int access) {
    switch (state) {
        case PAGE_ON:
            return 1;
        case PAGE_ACCESS_1:
            return access >= 1 ? 1 : 0;
        case PAGE_ACCESS_2:
            return access >= 2 ? 1 : 0;
        case PAGE_BY_BOARD:
            // Reads the board field as it stands now, so the answer goes stale when the board
            // changes and the rule has to be applied again.
            return optBrdType->GetValue(0) == OPTION_BOARD_DTMF ? 1 : 0;
        default:
            return 0;
    }
}

bool FieldGreyed(MODEL_FIELD state) {
    // The one state that depends on another field: keyConBeeps is greyed while allConBeeps holds
    // 0.
    if (state == FIELD_BY_ALL_BEEPS) return allConBeeps->GetValue(0) == ALL_BEEPS_DISABLED;
    return state == FIELD_GREYED;
}

void SetGreyed(FI_ITEM* item, bool greyed) {
    // A null item is passed over, so callers can hand on what FieldItem answers without testing
    // it.
    if (item == nullptr) return;
    if (greyed) {
        GreyField(item);
    } else {
        UngreyField(item);
    }
}

// `column` indexes the row directly and must be 0 to 2; the -1 ModelColumn gives for an unknown
// model may not reach this.
void ApplyForcedValues(int column) {
    for (const MODEL_VALUE_ROW& row : modelValueRule) {
        const std::int16_t value = row.value[column];
        // UNCHANGED leaves the user's value alone, so it must differ from every value a row may
        // want to store. For a K6560 the network states stay as they are while interfleetGpCalls
        // becomes 255.
        if (value == UNCHANGED) continue;
        // A name that gives no item, or an item that is not an FI_CHOICE, is skipped without a
        // message, so a row added for another kind of field would have no effect.
        if (auto* choice = dynamic_cast<FI_CHOICE*>(FieldItem(row.field)))
            choice->SetValue(value, 0);
    }
}

void RefreshNetworkStates() {
    for (FI_BUTT* state :
         {networkOneEnabled, networkTwoEnabled, networkThreeEnabled, networkFourEnabled})
        RefreshCell(state, 0);
}

// A power-up line that names a model is the model's own, and follows the choice.
void FollowPowerUpText(const TRUNKED_MODEL& chosen) {
    const char* line = pwrUpMsg2->GetValue(0);
    // The line is compared with the texts of all models, not just the previous one. A text the
    // user typed matches none of them and is kept.
    for (const TRUNKED_MODEL& model : trunkedModels) {
        if (std::strcmp(line, model.powerUpText) == 0) {
            pwrUpMsg2->SetValue(chosen.powerUpText, 0);
            return;
        }
    }
}

// The ANN number model and fleet structure are open only with the ANN dialling scheme.
void GreyAnnFields() {
    // Reads the stored scheme, so it has to run after ApplyForcedValues: the K6590 forces scheme
    // 4, which is not 8, and the ANN fields end up greyed.
    const bool greyed = diallingScheme->GetValue(0) != DIALLING_ANN;
    SetGreyed(annNumModel, greyed);
    SetGreyed(annFleetStructure, greyed);
    // The columns are fields of their own and are greyed one by one along with the array.
    for (FI_ITEM* column : annFleetStructure->columns) SetGreyed(column, greyed);
}

}  // namespace

// The answer is the index into the state and value arrays of all three tables, so their columns
// must keep this order: K6590, K6595, K6560. A new model needs a case here and a further column in
// each table.
int ModelColumn(std::int16_t model) {
    switch (model) {
        case MODEL_K6590:
            return 0;
        case MODEL_K6595:
            return 1;
        case MODEL_K6560:
            return 2;
        default:
            return -1;
    }
}

void ApplyModelRule(std::int16_t model) {
    const int column = ModelColumn(model);
    // Without a known model nothing is touched: pages and fields keep their state. Closing them is
    // left to ResetRadioModel.
    if (column < 0) return;
    const int access = ServiceAccess();
    for (const MODEL_PAGE_ROW& row : modelPageRule)
        EnablePage(nullptr, PageEnable(row.state[column], access), row.title);
    // Every listed field is set one way or the other, so applying the rule twice gives the same
    // result as once.
    for (const MODEL_FIELD_ROW& row : modelFieldRule)
        SetGreyed(FieldItem(row.field), FieldGreyed(row.state[column]));
}

// Answers by the same rule as ApplyModelRule but changes nothing. The title must match a table row
// exactly; a null or unlisted title, or no chosen model, gives 0.
int ModelOpensPage(const char* title) {
    const int column = ModelColumn(currentRadioModel);
    if (column < 0 || title == nullptr) return 0;
    for (const MODEL_PAGE_ROW& row : modelPageRule)
        if (std::strcmp(row.title, title) == 0)
            return PageEnable(row.state[column], ServiceAccess());
    return 0;
}

// Closes every page of the table and ungreys every field in it, whatever their columns say. Stored
// values are not touched, so values forced by an earlier model remain.
void ResetRadioModel() {
    currentRadioModel = MODEL_NONE;
    dtmfBoardFitted = 0;
    for (const MODEL_PAGE_ROW& row : modelPageRule) EnablePage(nullptr, 0, row.title);
    for (const MODEL_FIELD_ROW& row : modelFieldRule) SetGreyed(FieldItem(row.field), false);
}

std::int16_t CheckRadioModel(std::int16_t /*reason*/) {
    const auto value = static_cast<std::int16_t>(radioModel->GetValue(0));
    const TRUNKED_MODEL* model = FindModel(value);
    // A refused choice returns before currentRadioModel is set, so the pages and greying of the
    // earlier model stay in force; the ANN fields alone are brought up to date.
    if (model == nullptr) {
        PostFieldMessage(radioModel, NOT_SET_WARNING, nullptr);
        GreyAnnFields();
        return -1;
    }
    // From here ModelOpensPage answers for the new model.
    currentRadioModel = value;
    // The K6560 is the one model whose DTMF page goes by the board. The other two have optBrdType
    // forced to 0 below, and clearing the flag keeps it in line with that.
    if (value != MODEL_K6560) dtmfBoardFitted = 0;
    ApplyModelRule(value);
    ApplyForcedValues(ModelColumn(value));
    // The K6590 is the one column that forces the four network states, so their cells need
    // redrawing for this model alone.
    if (value == MODEL_K6590) RefreshNetworkStates();
    FollowPowerUpText(*model);
    // Comes last because the forced values may just have changed diallingScheme.
    GreyAnnFields();
    return 0;
}

std::int32_t DefaultManfCode() {
    return MANUFACTURER_CODE;
}

// The model rule of kprog60t: which Edit pages each model opens (some only with the service access
// of the typed access word), which fields it greys, and the values a model choice forces. The
// rule is a function of the model and the access alone: every page and field it names is set on
// every application, so no earlier model leaves a page open. Tables of constants; the rule runs
// at start-up and New (ResetRadioModel), on the model choice (CheckRadioModel) and on an accepted
// identity check.
#pragma once

#include <cstdint>

// The 17 Edit pages in menu order; page n opens on CMD_OPEN_PAGE + n.
inline constexpr int TRUNKED_PAGE_COUNT = 17;
inline constexpr const char* TRUNKED_PAGE_TITLES[TRUNKED_PAGE_COUNT] = {
    "Specifications",
    "Unit - Identity",
    "Unit - Acquisition Data",
    "Unit - Preset Calls",
    "Unit - Status Labels",
    "Unit - Conventional Channels",
    "Unit - Dialling Facilities",
    "Unit - Miscellaneous Controls",
    "Unit - Lookup Table for 5 Digit Interfleet Calls",
    "Unit - DTMF Parameters",
    "Unit - Data Parameters",
    "Own Fleet Identity",
    "Own Fleet Parameters",
    "Network - Identity",
    "Network - Parameters",
    "Network - Hunt Parameters",
    "Network - Trunked Channel Blocks",
};

// How a model sets a page: off, on, on from a service access, or as the option board has it (on
// with the DTMF board).
enum MODEL_PAGE : std::uint8_t { PAGE_OFF, PAGE_ON, PAGE_ACCESS_1, PAGE_ACCESS_2, PAGE_BY_BOARD };
// How a model sets a field: greyed, ungreyed, or greyed while `allConBeeps` is "Disabled" (as the
// beeps rule has it).
enum MODEL_FIELD : std::uint8_t { FIELD_GREYED, FIELD_UNGREYED, FIELD_BY_ALL_BEEPS };
// A forced value that a model leaves as it is.
inline constexpr std::int16_t UNCHANGED = -1;

// One row per model column: K6590, K6595, K6560.
inline constexpr int MODEL_COLUMNS = 3;

struct MODEL_PAGE_ROW {
    const char* title;
    MODEL_PAGE state[MODEL_COLUMNS];
};

struct MODEL_FIELD_ROW {
    const char* field;
    MODEL_FIELD state[MODEL_COLUMNS];
};

// The stored value a model choice gives a choice field, or UNCHANGED.
struct MODEL_VALUE_ROW {
    const char* field;
    std::int16_t value[MODEL_COLUMNS];
};

extern const MODEL_PAGE_ROW modelPageRule[16];
extern const MODEL_FIELD_ROW modelFieldRule[17];
extern const MODEL_VALUE_ROW modelValueRule[13];

// The column of a model in the rule tables, or -1 for none.
int ModelColumn(std::int16_t model);

// Sets every page of the page rule (with EnablePage: the access-level pass then leaves it alone)
// and every field of the field rule for the model, with the service access of the typed word.
// Nothing for a model of no column.
void ApplyModelRule(std::int16_t model);

// 1 when the model rule opens the page for the current model and service access, else 0 (also
// for no model and for a page the rule does not name).
int ModelOpensPage(const char* title);

// The state of start-up and New: currentRadioModel and dtmfBoardFitted 0, every page but
// Specifications off, the fields of the field rule ungreyed. The main window calls it once its
// Edit menu is there, and after every reset of the fields.
void ResetRadioModel();

// The notify of `radioModel`, after the choice is stored: "Not Set" is refused with its warning;
// a model becomes currentRadioModel, gets its rule and its forced values (a K6590 redraws its
// network states) and the power-up line of the model when the line was a model's. The ANN fields
// follow the dialling scheme the choice leaves. 0, or -1 to refuse.
std::int16_t CheckRadioModel(std::int16_t reason);

// The default of `manfCode`: 4. No side effect: help may ask for it at any time.
std::int32_t DefaultManfCode();

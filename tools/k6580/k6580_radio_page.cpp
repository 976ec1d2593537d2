#include "tools/k6580/k6580_radio_page.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/fields/fi_cells.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_id_registry.h"
#include "tools/k6580/k6580_rule_support.h"
#include "tools/k6580/k6580_selcall_identity.h"

namespace {

constexpr const char* CHASSIS_MESSAGE =
    "ERROR! Invalid characters found in Chassis Serial Number or all Eight characters were not "
    "used.";
constexpr const char* CBSN_RANGE_MESSAGE = "ERROR! A valid CBSN is from 1 to 16777215.";
constexpr const char* CBSN_NOT_SET_MESSAGE = "ERROR! 'Not Set' is not a valid option.";

constexpr int CHASSIS_LENGTH = 8;
constexpr long CBSN_MAXIMUM = 16777215;

// The pages a new configuration starts without; the counts and the SELCALL and DTMF choices
// open them again.
constexpr const char* OPTIONAL_PAGES[] = {
    "Scan Groups",   "Alpha Symbols",    "DTMF",           "SELCALL Identity",
    "SELCALL Setup", "SELCALL Features", "Status Display",
};
constexpr const char* SELCALL_PAGES[] = {"SELCALL Identity", "SELCALL Setup", "SELCALL Features"};
constexpr const char* STATUS_PAGE = "Status Display";

// ---- Tables whose rows are numbered ---------------------------------------------------------
// A table whose new rows take the lowest free IDs and are named after them.
struct ID_TABLE {
    FI_ROW_ARRAY** array;
    FI_INTEGER** count;
    FI_STRING** ids;
    FI_STRING** names;
    const char* namePattern;  // of the ID
    std::uint8_t kind;
};
constexpr ID_TABLE CHANNELS_ONE{&chan1,          &numChan1, &chan1_chanId,
                                &chan1_chanName, "CHAN%d",  ID_CHANNEL};
constexpr ID_TABLE CHANNELS_TWO{&chan2,          &numChan2, &chan2_chanId,
                                &chan2_chanName, "CHAN%d",  ID_CHANNEL};
constexpr ID_TABLE GROUPS{&grp, &numGrp, &grp_id, &grp_name, "GROUP%d", ID_GROUP};

// ---- What a radio without SELCALL holds -----------------------------------------------------
struct TEXT_SETTING {
    FI_STRING** field;
    const char* text;
};
struct CHOICE_SETTING {
    FI_ENUM** field;
    std::int16_t value;
};
struct NUMBER_SETTING {
    FI_INTEGER** field;
    std::int32_t stored;
};

constexpr TEXT_SETTING NO_SELCALL_FORMATS[] = {{&txFormat, "RRRRR--S"}, {&rxFormat, "RRRRR--S"}};
constexpr TEXT_SETTING NO_SELCALL_SEQUENCES[] = {
    {&txCall1, "00000-0"}, {&txCall2, "00000-0"}, {&txCall3, "00000-0"},   {&txCall4, "00000-0"},
    {&txCall5, "00000-0"}, {&repSeq1, "NONE"},    {&repSeq2, "NONE"},      {&repSeq3, "NONE"},
    {&repSeq4, "NONE"},    {&repSeq5, "NONE"},    {&rxDecode, "00000"},    {&aniSeq, "NONE"},
    {&autoAckSeq, "NONE"}, {&monSeq, "NONE"},     {&callIdentSeq, "NONE"},
};
constexpr CHOICE_SETTING NO_SELCALL_CHOICES[] = {
    {&toneSet, 4},       {&tonePeriod, 1},  {&grpFmt, 0},  {&toneBlank, 1}, {&leadingAni, 0},
    {&randomAni, 0},     {&trailingAni, 0}, {&grpDial, 0}, {&deferCall, 0}, {&thirdToneReset, 0},
    {&autoCallIdent, 0}, {&aniDecoding, 0}, {&cUSD, 0},
};
// Stored values: autoAckDelayTime 100 is 1.00 s.
constexpr NUMBER_SETTING NO_SELCALL_NUMBERS[] = {
    {&lID, 500},
    {&dialLen, 3},
    {&aniSupTime, 30},
    {&intAlert, 30},
    {&autoAckDelayTime, 100},
    {&maxStatusDigit, 0},
};
constexpr TEXT_SETTING NO_SELCALL_STATUSES[] = {
    {&diversionChannel, "NONE"},   {&diversionStatus, "NONE"},      {&quietStatus, "NONE"},
    {&activateStunStatus, "NONE"}, {&deactivateStunStatus, "NONE"},
};

// The channels' SELCALL columns, greyed without SELCALL, and the SELCALL fields the pages show
// again when it is fitted.
constexpr const char* CHANNEL_SELCALL_COLUMNS[] = {"chan1_txCodeNum", "chan2_txCodeNum",
                                                   "chan1_repNum", "chan2_repNum"};
// clang-format off
constexpr const char* SELCALL_FIELDS_SHOWN[] = {
    "txFormat", "rxFormat", "txCall2", "txCall3", "txCall4", "txCall5",
    "repSeq1", "repSeq2", "repSeq3", "repSeq4", "repSeq5", "monSeq", "callIdentSeq",
    "thirdToneReset", "autoCallIdent", "aniDecoding", "cUSD",
    "diversionChannel", "diversionStatus", "quietStatus", "activateStunStatus",
    "deactivateStunStatus",
};
// clang-format on

template <std::size_t N>
void Apply(const TEXT_SETTING (&settings)[N]) {
    for (const TEXT_SETTING& setting : settings) (*setting.field)->SetValue(setting.text, 0);
}

bool IsFitted(FI_ENUM* option) {
    return std::strcmp(option->GetEnumString(0), "Not Fitted") != 0;
}

int Count(FI_INTEGER* count) {
    return count->GetScaledValue(0);
}

// ---- Counts ---------------------------------------------------------------------------------
// Groups need two channels at least: the group count is greyed (and 0) below them. The group
// rows stay until the count itself is edited.
void UpdateGroupCountCell() {
    if (Count(numChan1) + Count(numChan2) > 1) {
        UngreyCell(numGrp, 0);
        return;
    }
    numGrp->SetStoredValue(0, 0);
    RefreshCell(numGrp, 0);
    GreyCell(numGrp, 0);
}

// The rows a count asks for, within what its table can hold.
int WantedRows(FI_ROW_ARRAY* array, FI_INTEGER* count) {
    return std::clamp(Count(count), static_cast<int>(array->minShown), array->MaximumRows());
}

void SetNumberedText(FI_STRING* column, const char* pattern, int number, int row) {
    // Room for any int the pattern takes.
    char text[32] = {};
    std::snprintf(text, sizeof text, pattern, number);
    column->SetValue(text, row);
}

void ResizeIdTable(const ID_TABLE& table) {
    FI_ROW_ARRAY* array = *table.array;
    const int rows = array->RowsInUse();
    const int wanted = WantedRows(array, *table.count);
    if (rows >= wanted) {
        // The rows dropped take their IDs with them.
        array->SetRowsInUse(wanted);
        RebuildIdRegistry();
        return;
    }
    RebuildIdRegistry();
    for (int row = rows; row < wanted; ++row) {
        const int id = TakeNextFreeId(table.kind);
        SetNumberedText(*table.names, table.namePattern, id, row);
        SetNumberedText(*table.ids, "%d", id, row);
    }
    array->SetRowsInUse(wanted);
}

std::int16_t CheckChannelCount(const ID_TABLE& table) {
    UpdateGroupCountCell();
    ResizeIdTable(table);
    return 0;
}

// The count shown again as its table holds it, when the value read before differs.
void ShowRowsInUse(FI_INTEGER* count, int valueRead, FI_ROW_ARRAY* array) {
    if (valueRead == array->RowsInUse()) return;
    count->SetStoredValue(array->RowsInUse(), 0);
    RefreshCell(count, 0);
}

void EnablePageBy(FI_ITEM* item, bool enable, const char* title) {
    EnablePage(item, enable ? 1 : 0, title);
}

}  // namespace

std::int32_t DefaultNumChan1() {
    ClearIdRegistry();
    // The rule's item is not used, and at the first default numChan1 is not made yet.
    for (const char* page : OPTIONAL_PAGES) EnablePage(nullptr, 0, page);
    return 1;
}

std::int16_t OnRadioTypeChanged(std::int16_t) {
    const int channelsOne = Count(numChan1);
    const int channelsTwo = Count(numChan2);
    const int groups = Count(numGrp);
    const int symbols = Count(numSym);
    UpdateGroupCountCell();
    // With the values read before: a group count just zeroed comes back to the group rows.
    ShowRowsInUse(numChan1, channelsOne, chan1);
    ShowRowsInUse(numChan2, channelsTwo, chan2);
    ShowRowsInUse(numSym, symbols, sym);
    ShowRowsInUse(numGrp, groups, grp);
    return 0;
}

std::int16_t CheckNumChan1(std::int16_t) {
    return CheckChannelCount(CHANNELS_ONE);
}

std::int16_t CheckNumChan2(std::int16_t) {
    return CheckChannelCount(CHANNELS_TWO);
}

std::int16_t CheckNumGrp(std::int16_t reason) {
    if (IsValidatingReason(reason)) EnablePageBy(numGrp, Count(numGrp) != 0, "Scan Groups");
    ResizeIdTable(GROUPS);
    return 0;
}

std::int16_t CheckNumSym(std::int16_t reason) {
    if (IsValidatingReason(reason)) EnablePageBy(numSym, Count(numSym) != 0, "Alpha Symbols");
    const int rows = sym->RowsInUse();
    const int wanted = WantedRows(sym, numSym);
    for (int row = rows; row < wanted; ++row) SetNumberedText(sym_name, "SYMBOL%02d", row + 1, row);
    sym->SetRowsInUse(wanted);
    return 0;
}

std::int16_t OnSelcallChanged(std::int16_t reason) {
    if (IsValidatingReason(reason)) SetSelcallFitted(IsFitted(selcall));
    return 0;
}

std::int16_t OnDtmfChanged(std::int16_t reason) {
    if (IsValidatingReason(reason)) EnablePageBy(dtmf, IsFitted(dtmf), "DTMF");
    return 0;
}

void SetSelcallFitted(bool fitted) {
    if (fitted) {
        for (const char* page : SELCALL_PAGES) EnablePage(selcall, 1, page);
        if (Count(maxStatusDigit) != 0) EnablePage(selcall, 1, STATUS_PAGE);
        for (const char* field : CHANNEL_SELCALL_COLUMNS) UngreyField(FieldItem(field));
        for (const char* field : SELCALL_FIELDS_SHOWN) UngreyField(FieldItem(field));
        return;
    }
    for (const char* page : SELCALL_PAGES) EnablePage(selcall, 0, page);
    EnablePage(selcall, 0, STATUS_PAGE);
    // Every row, not only those in use: a row added later must not bring a repeater back.
    for (int row = 0; row < chan1_repNum->cellCount; ++row) chan1_repNum->SetValue("N", row);
    for (int row = 0; row < chan2_repNum->cellCount; ++row) chan2_repNum->SetValue("N", row);
    Apply(NO_SELCALL_FORMATS);
    for (const char* field : CHANNEL_SELCALL_COLUMNS) GreyField(FieldItem(field));
    Apply(NO_SELCALL_SEQUENCES);
    for (const CHOICE_SETTING& setting : NO_SELCALL_CHOICES)
        (*setting.field)->SetValue(setting.value, 0);
    for (const NUMBER_SETTING& setting : NO_SELCALL_NUMBERS)
        (*setting.field)->SetStoredValue(setting.stored, 0);
    Apply(NO_SELCALL_STATUSES);
    // With maxStatusDigit now 0 this empties the Status Display rows.
    UpdateStatusDisplayRows();
}

std::int16_t CheckChassisSrlNum(std::int16_t) {
    const char* text = chassisSrlNum->GetValue(0);
    const std::size_t length = std::strlen(text);
    if (length == 0) return 0;
    if (length < CHASSIS_LENGTH || std::strspn(text, "0123456789") != length)
        return RefuseEdit(chassisSrlNum, CHASSIS_MESSAGE);
    return 0;
}

std::int16_t CheckCbsn() {
    const char* text = cbsn->GetValue(0);
    const bool notSet = std::strcmp(text, "Not Set") == 0;
    const long number = std::strtol(text, nullptr, 10);
    std::int16_t result = 0;
    if (!notSet && std::strcmp(text, "Set") != 0 && (number < 1 || number > CBSN_MAXIMUM))
        result = RefuseEdit(cbsn, CBSN_RANGE_MESSAGE);
    if (notSet) result = RefuseEdit(cbsn, CBSN_NOT_SET_MESSAGE);
    return result;
}

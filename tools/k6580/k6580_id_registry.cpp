/*
 * Keeps byte tables indexed by ID: which IDs the two channel tables and the scan groups occupy,
 * which row a channel ID sits in, and which IDs are group members. Cell text becomes an index
 * through ParseChannelId, whose 0 stands for no usable ID. The registry can be updated ID by ID or
 * rebuilt from the rows, while the channel index and member flags change only when their build
 * functions run, so lookups reflect the last build.
 */
#include "tools/k6580/k6580_id_registry.h"

#include <cstring>

#include "tools/k6580/k6580_field_table.h"

std::uint8_t idRegistry[ID_REGISTRY_SIZE];
std::int16_t idRegistryCount;
std::int16_t editedId;
std::uint8_t channelIndex[ID_REGISTRY_SIZE];
std::uint8_t groupMemberFlags[ID_REGISTRY_SIZE];

namespace {

constexpr int HIGHEST_ID = ID_REGISTRY_SIZE - 1;

// The ID of the ID cell of a row of a one-cell column.
int RowId(FI_STRING* column, int row) {
    return ParseChannelId(column->GetValue(row));
}

// The rows in use of an ID table but one (-1: none left out).
void MarkRows(FI_ROW_ARRAY* array, FI_STRING* idColumn, std::uint8_t kind, int leftOut = -1) {
    for (int row = 0; row < array->RowsInUse(); ++row)
        if (row != leftOut) idRegistry[RowId(idColumn, row)] = kind;
}

int RowsInUseOfIdTables() {
    return chan1->RowsInUse() + chan2->RowsInUse() + grp->RowsInUse();
}

}  // namespace

// Gives 0 unless the whole text is digits with a value up to HIGHEST_ID: "007" gives 7, "12a" and
// "300" give 0. The result can therefore index the tables unchecked.
int ParseChannelId(const char* text) {
    if (*text == '\0') return 0;
    int value = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') return 0;
        value = value * 10 + (*c - '0');
        // Past 255 no further digit can bring it back, and the sum must not overflow.
        if (value > HIGHEST_ID) return 0;
    }
    return value;
}

void ClearIdRegistry() {
    std::memset(idRegistry, ID_FREE, sizeof idRegistry);
    idRegistryCount = 0;
    editedId = 0;
}

void RebuildIdRegistry() {
    std::memset(idRegistry, ID_FREE, sizeof idRegistry);
    MarkRows(chan1, chan1_chanId, ID_CHANNEL);
    MarkRows(chan2, chan2_chanId, ID_CHANNEL);
    MarkRows(grp, grp_id, ID_GROUP);
    idRegistryCount = static_cast<std::int16_t>(RowsInUseOfIdTables());
}

// Compares row counts only, so an ID changed in place does not trigger a rebuild.
void RefreshIdRegistry() {
    if (RowsInUseOfIdTables() != idRegistryCount) RebuildIdRegistry();
}

void RebuildIdRegistryWithout(const FI_ROW_ARRAY* array, int row) {
    const bool idTable = array == chan1 || array == chan2 || array == grp;
    const bool inTable = idTable && row >= 0 && row < array->RowsInUse();
    std::memset(idRegistry, ID_FREE, sizeof idRegistry);
    MarkRows(chan1, chan1_chanId, ID_CHANNEL, array == chan1 ? row : -1);
    MarkRows(chan2, chan2_chanId, ID_CHANNEL, array == chan2 ? row : -1);
    MarkRows(grp, grp_id, ID_GROUP, array == grp ? row : -1);
    // The count is already that of the tables once the row is gone: with 10 rows in use it becomes
    // 9, and RefreshIdRegistry would rebuild if called while the row is still there.
    idRegistryCount = static_cast<std::int16_t>(RowsInUseOfIdTables() - (inTable ? 1 : 0));
}

void MarkIdInUse(int id, std::uint8_t kind) {
    if (id <= 0 || id > HIGHEST_ID) return;
    idRegistry[id] = kind;
    ++idRegistryCount;
}

int IsIdFree(int id) {
    if (id < 0 || id > HIGHEST_ID) return 0;
    return idRegistry[id] == ID_FREE ? 1 : 0;
}

int TakeNextFreeId(std::uint8_t kind) {
    for (int id = 1; id <= HIGHEST_ID; ++id) {
        if (idRegistry[id] == ID_FREE) {
            idRegistry[id] = kind;
            // Counts the row that is to carry this ID, so that RefreshIdRegistry finds equal
            // counts once it is added.
            ++idRegistryCount;
            return id;
        }
    }
    return 0;
}

void BuildChannelIndex() {
    std::memset(channelIndex, 0, sizeof channelIndex);
    const int firstRows = chan1->RowsInUse();
    for (int row = 0; row < firstRows; ++row)
        channelIndex[RowId(chan1_chanId, row)] = static_cast<std::uint8_t>(row);
    // Channels (II) rows are numbered on from Channels (I): with 100 rows there, row 5 here is
    // stored as 105.
    for (int row = 0; row < chan2->RowsInUse(); ++row)
        channelIndex[RowId(chan2_chanId, row)] = static_cast<std::uint8_t>(firstRows + row);
}

int ChannelRowOfId(const char* text) {
    return channelIndex[ParseChannelId(text)];
}

void BuildGroupMemberFlags() {
    std::memset(groupMemberFlags, 0, sizeof groupMemberFlags);
    for (int row = 0; row < grp->RowsInUse(); ++row) {
        // Only the shown cells are members: a deleted last member keeps its text in the cell
        // after the row's end, and the groups item sends no more than the shown cells.
        const int shown = grp_member->GetShownCount(row);
        for (int k = 0; k < shown; ++k) {
            const int id = ParseChannelId(grp_member->GetValue(row * grp_member->cellsPerRow + k));
            // The first cell without a usable ID ends the row's members; later cells are not
            // flagged.
            if (id == 0) break;
            groupMemberFlags[id] = 1;
        }
    }
}

int IsGroupMember(const char* text) {
    return groupMemberFlags[ParseChannelId(text)];
}

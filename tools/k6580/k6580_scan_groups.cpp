#include "tools/k6580/k6580_scan_groups.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/fields/fi_cells.h"
#include "tools/k6580/k6580_codec_support.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_id_registry.h"
#include "tools/k6580/k6580_profile.h"
#include "tools/k6580/k6580_rule_support.h"

namespace {

// ---- Messages -----------------------------------------------------------------------------------
constexpr const char* ID_RANGE_MESSAGE =
    "ERROR! The value entered is not an integer between 1 and 255.";
constexpr const char* ID_USED_MESSAGE =
    "ERROR! The group ID entered has already been used by another group or channel ID.";
constexpr const char* NAME_CHARACTERS_MESSAGE =
    "ERROR! The group name entered contains invalid characters.";
constexpr const char* NAME_USED_MESSAGE =
    "ERROR! The group name entered is already been used by another group.";
constexpr const char* NAME_OF_CHANNEL_MESSAGE =
    "WARNING! The group name entered has already been used as a channel name.";
constexpr const char* MEMBER_NOT_CHANNEL_MESSAGE =
    "ERROR! The group member is not a current channel ID.";
constexpr const char* MEMBER_TWICE_MESSAGE =
    "ERROR! The entered ID has already been used for this group";

constexpr const char* SCAN_GROUPS_PAGE = "Scan Groups";

// ---- Record places ------------------------------------------------------------------------------
constexpr int ID_BYTE = 0;
constexpr int NAME_BYTE = 1;
constexpr int NAME_LENGTH = 8;
// The names are 7-bit texts: bit 7 of their third character is the programmable flag.
constexpr int PROGRAMMABLE_BYTE = 3;
constexpr std::uint8_t PROGRAMMABLE_BIT = 0x80;
constexpr int TEXT_MASK = 0x7F;
constexpr int TYPE_BYTE = 9;
constexpr int FIRST_MEMBER_BYTE = 10;
constexpr int MEMBER_COUNT_BYTE = 11;
constexpr int MEMBERS_BYTE = 12;
constexpr int MEMBERS_MOST = 16;

constexpr int PROGRAMMABLE_FLAG_BYTE = 6;  // of item 5
constexpr std::uint8_t PROGRAMMABLE_FLAG = 0x08;

// Radios before this database version code three of the types otherwise.
constexpr int TYPE_CODES_DATABASE_VERSION = 102;
struct TYPE_CODE {
    int from;
    int to;
};
// Stored values of grp_type to what an older radio knows them by, and back; "DP" has no code of
// its own there and comes back as "P".
constexpr TYPE_CODE OLD_TYPES_SENT[] = {{19, 2}, {36, 20}, {44, 28}};
constexpr TYPE_CODE OLD_TYPES_READ[] = {{20, 36}, {28, 44}};

// The buffers the ID and name columns give their providers.
constexpr std::size_t ID_TEXT_SIZE = 4;
constexpr std::size_t NAME_TEXT_SIZE = 9;

bool OldTypeCodes() {
    return databaseVersion < TYPE_CODES_DATABASE_VERSION;
}

template <std::size_t N>
int Mapped(const TYPE_CODE (&table)[N], int value) {
    if (OldTypeCodes())
        for (const TYPE_CODE& old : table)
            if (old.from == value) return old.to;
    return value;
}

int CurrentRow() {
    return grp->GetCurrentRow();
}

// The value of a text's leading digits (0 without any), kept within what an ID can be.
int LeadingValue(const char* text) {
    int value = 0;
    for (; *text >= '0' && *text <= '9' && value <= ID_REGISTRY_SIZE; ++text)
        value = value * 10 + (*text - '0');
    return value;
}

int MemberCell(int row, int k) {
    return row * grp_member->cellsPerRow + k;
}

bool IsChannelInUse(int id) {
    return id > 0 && id < ID_REGISTRY_SIZE && idRegistry[id] == ID_CHANNEL;
}

// Whether a channel row in use has the ID, whatever else does: the channel records mark their
// group members by the same test (BuildGroupMemberFlags), so the two items agree.
bool NamesAChannel(int id) {
    for (int row = 0; row < chan1->RowsInUse(); ++row)
        if (ParseChannelId(chan1_chanId->GetValue(row)) == id) return true;
    for (int row = 0; row < chan2->RowsInUse(); ++row)
        if (ParseChannelId(chan2_chanId->GetValue(row)) == id) return true;
    return false;
}

// ---- Names --------------------------------------------------------------------------------------
bool GroupHasName(const char* name, int leftOut) {
    for (int row = 0; row < grp->RowsInUse(); ++row)
        if (row != leftOut && SameText(grp_name->GetValue(row), name)) return true;
    return false;
}

bool ChannelHasName(const char* name) {
    for (int row = 0; row < chan1->RowsInUse(); ++row)
        if (SameText(chan1_chanName->GetValue(row), name)) return true;
    for (int row = 0; row < chan2->RowsInUse(); ++row)
        if (SameText(chan2_chanName->GetValue(row), name)) return true;
    return false;
}

// ---- Records ------------------------------------------------------------------------------------
// The channel positions of a row's members: its shown cells up to the first of no ID, without
// the IDs of no channel (which would stand for the first channel).
std::vector<int> MemberPositions(int row) {
    std::vector<int> positions;
    const int shown = std::min<int>(grp_member->GetShownCount(row), MEMBERS_MOST);
    for (int k = 0; k < shown; ++k) {
        const int id = ParseChannelId(grp_member->GetValue(MemberCell(row, k)));
        if (id == 0) break;
        if (NamesAChannel(id)) positions.push_back(channelIndex[id]);
    }
    return positions;
}

void EncodeRecord(RADIO_ITEM* item, int row) {
    const int base = GROUP_RECORD_SIZE * row;
    item->OrData(base + ID_BYTE, static_cast<std::uint8_t>(ParseChannelId(grp_id->GetValue(row))));
    const char* name = grp_name->GetValue(row);
    const int length = static_cast<int>(std::strlen(name));
    for (int k = 0; k < NAME_LENGTH; ++k)
        item->OrData(base + NAME_BYTE + k,
                     static_cast<std::uint8_t>(k < length ? (name[k] & TEXT_MASK) : ' '));
    if (grp_programmable->GetValue(row) == 1)
        item->OrData(base + PROGRAMMABLE_BYTE, PROGRAMMABLE_BIT);
    item->OrData(base + TYPE_BYTE,
                 static_cast<std::uint8_t>(Mapped(OLD_TYPES_SENT, grp_type->GetValue(row))));
    const std::vector<int> positions = MemberPositions(row);
    if (!positions.empty())
        item->OrData(base + FIRST_MEMBER_BYTE, static_cast<std::uint8_t>(positions.front()));
    item->OrData(base + MEMBER_COUNT_BYTE, static_cast<std::uint8_t>(positions.size()));
    for (std::size_t k = 0; k < positions.size(); ++k)
        item->OrData(base + MEMBERS_BYTE + static_cast<int>(k),
                     static_cast<std::uint8_t>(positions[k]));
}

// The channel ID at a position, or none past the channels in use.
const char* ChannelIdAt(int position) {
    const int first = chan1->RowsInUse();
    if (position < first) return chan1_chanId->GetValue(position);
    if (position - first < chan2->RowsInUse()) return chan2_chanId->GetValue(position - first);
    return nullptr;
}

void DecodeMembers(const RADIO_ITEM& item, int base, int row) {
    const int said = std::min(ItemByte(item, base + MEMBER_COUNT_BYTE), MEMBERS_MOST);
    int members = 0;
    for (int k = 0; k < said; ++k) {
        const char* id = ChannelIdAt(ItemByte(item, base + MEMBERS_BYTE + k));
        if (id != nullptr) StoreDecodedText(grp_member, id, MemberCell(row, members++));
    }
    // The cells past the members hold no ID, so that no stale text becomes a member.
    for (int k = members; k < grp_member->cellsPerRow; ++k)
        grp_member->SetDefault(MemberCell(row, k));
    grp_member->SetShownCount(std::max(members, 1), row);
}

void DecodeRecord(const RADIO_ITEM& item, int row) {
    const int base = GROUP_RECORD_SIZE * row;
    StoreDecodedText(grp_id, std::to_string(ItemByte(item, base + ID_BYTE)), row);
    std::string name;
    for (int k = 0; k < NAME_LENGTH; ++k) {
        const int c = ItemByte(item, base + NAME_BYTE + k) & TEXT_MASK;
        if (c == 0) break;
        name += static_cast<char>(c);
    }
    StoreDecodedText(grp_name, name, row);
    const bool programmable = (ItemByte(item, base + PROGRAMMABLE_BYTE) & PROGRAMMABLE_BIT) != 0;
    grp_programmable->SetValue(programmable ? 1 : 0, row);
    grp_type->SetValue(
        static_cast<std::int16_t>(Mapped(OLD_TYPES_READ, ItemByte(item, base + TYPE_BYTE))), row);
    DecodeMembers(item, base, row);
}

}  // namespace

// ---- Rules --------------------------------------------------------------------------------------
char* DefaultGrpId(char* buffer) {
    std::snprintf(buffer, ID_TEXT_SIZE, "%d", TakeNextFreeId(ID_GROUP));
    return buffer;
}

char* DefaultGrpName(char* buffer) {
    const int rows = grp->RowsInUse();
    if (rows == 0) {
        std::snprintf(buffer, NAME_TEXT_SIZE, "GROUP0");
        return buffer;
    }
    int row = rows > 1 ? CurrentRow() + 1 : 0;
    if (row >= grp->MaximumRows()) row = 0;
    std::snprintf(buffer, NAME_TEXT_SIZE, "GROUP%s", grp_id->GetValue(row));
    return buffer;
}

std::int16_t CheckGrpId(std::int16_t reason) {
    const int row = CurrentRow();
    const int id = ParseChannelId(grp_id->GetValue(row));
    if (reason == SYS_CURRENT || reason == CMD_VALIDATE) {
        RefreshIdRegistry();
        editedId = static_cast<std::int16_t>(id);
        return 0;
    }
    if (id == 0) return RefuseEdit(grp_id, ID_RANGE_MESSAGE);
    if (id == editedId) return 0;
    // The cell already holds the new ID: the other rows alone say whether it is free.
    RebuildIdRegistryWithout(grp, row);
    if (IsIdFree(id) != 0) {
        MarkIdInUse(id, ID_GROUP);
        editedId = static_cast<std::int16_t>(id);
        return 0;
    }
    // The cell gets its old ID back.
    MarkIdInUse(editedId, ID_GROUP);
    return RefuseEdit(grp_id, ID_USED_MESSAGE);
}

std::int16_t CheckGrpName(std::int16_t) {
    const int row = CurrentRow();
    char* name = grp_name->GetValue(row);
    UpperCaseInPlace(name);
    if (!HasOnlyCharacters(name, NAME_SIGNS)) return RefuseEdit(grp_name, NAME_CHARACTERS_MESSAGE);
    if (GroupHasName(name, row)) return RefuseEdit(grp_name, NAME_USED_MESSAGE);
    if (ChannelHasName(name)) PostFieldMessage(grp_name, NAME_OF_CHANNEL_MESSAGE, nullptr);
    RefreshCell(grp_name, row);
    return 0;
}

std::int16_t CheckGrpProgrammable() {
    return 0;
}

std::int16_t CheckGrpMember() {
    const int cell = grp_member->currentCell;
    const int row = grp_member->RowOf(cell);
    // The channels as they stand now: one deleted since is no member.
    RebuildIdRegistry();
    const int id = ParseChannelId(grp_member->GetValue(cell));
    if (!IsChannelInUse(id)) return RefuseEdit(grp_member, MEMBER_NOT_CHANNEL_MESSAGE);
    int uses = 0;
    const int shown = grp_member->GetShownCount(row);
    for (int k = 0; k < shown; ++k)
        if (LeadingValue(grp_member->GetValue(MemberCell(row, k))) == id) ++uses;
    if (uses > 1) return RefuseEdit(grp_member, MEMBER_TWICE_MESSAGE);
    return 0;
}

// ---- Codecs -------------------------------------------------------------------------------------
std::int16_t EncodeScanGroups(FI_ITEM*, RADIO_ITEM* item, int) {
    BuildChannelIndex();
    const int rows = std::min(grp->RowsInUse(), grp->MaximumRows());
    for (int row = 0; row < rows; ++row) EncodeRecord(item, row);
    item->cursor = static_cast<std::uint16_t>(GROUP_RECORD_SIZE * rows);
    return 0;
}

void DecodeScanGroups(RADIO_ITEM* item, FI_ITEM*, int) {
    const int whole = item->GetSize() / GROUP_RECORD_SIZE;
    // A record the item cuts short ends the groups, and is reported.
    if (whole < grp->MaximumRows() && item->GetSize() % GROUP_RECORD_SIZE != 0)
        ItemHolds(*item, GROUP_RECORD_SIZE * (whole + 1));
    const int records = std::min(whole, grp->MaximumRows());
    for (int row = 0; row < records; ++row) DecodeRecord(*item, row);
    if (records > 0) {
        grp->SetRowsInUse(records);
        EnablePage(grp, 1, SCAN_GROUPS_PAGE);
    } else {
        EnablePage(grp, 0, SCAN_GROUPS_PAGE);
    }
    // The IDs the column's defaults took while the decoding began are free again.
    RebuildIdRegistry();
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

std::int16_t EncodeGrpProgrammable(FI_ITEM*, RADIO_ITEM* item, int) {
    for (int row = 0; row < grp->RowsInUse(); ++row)
        if (grp_programmable->GetValue(row) == 1)
            item->OrData(PROGRAMMABLE_FLAG_BYTE, PROGRAMMABLE_FLAG);
    EndAtValueSize(item);
    return 0;
}

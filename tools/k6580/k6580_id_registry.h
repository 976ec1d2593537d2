// The K6580 channel and group ID registry: channel IDs and scan group IDs share the numbers
// 1-255, and the registry keeps them unique. Beside it the channel index (ID to channel position)
// and the group-member flags that the channel record codec asks. All of it is tool-wide state,
// zero at start-up; the rules and codecs rebuild it from the channel and group rows.
#pragma once

#include <cstdint>

class FI_ROW_ARRAY;

inline constexpr int ID_REGISTRY_SIZE = 256;
inline constexpr std::uint8_t ID_FREE = 0;
inline constexpr std::uint8_t ID_CHANNEL = 1;
inline constexpr std::uint8_t ID_GROUP = 2;

// The kind of every ID (ID 0 is never given out).
extern std::uint8_t idRegistry[ID_REGISTRY_SIZE];
// The IDs marked when the registry was last rebuilt, plus one per ID taken since; when it differs
// from the rows in use a rebuild is due.
extern std::int16_t idRegistryCount;
// The ID the ID cell being edited held when it was entered.
extern std::int16_t editedId;
// The channel position (chan1 rows in use first, then chan2) of every channel ID, as of the last
// BuildChannelIndex; 0 for IDs of no channel.
extern std::uint8_t channelIndex[ID_REGISTRY_SIZE];
// 1 for every channel ID that is a member of a scan group in use, as of the last
// BuildGroupMemberFlags.
extern std::uint8_t groupMemberFlags[ID_REGISTRY_SIZE];

// The value of text when every character is a decimal digit and the value is 0-255, else 0
// (also for the empty text).
int ParseChannelId(const char* text);

void ClearIdRegistry();
// Marks the IDs of the chan1, chan2 and grp rows in use; the count becomes their rows in use.
void RebuildIdRegistry();
// RebuildIdRegistry when the rows in use of chan1, chan2 and grp differ from idRegistryCount.
void RefreshIdRegistry();
// RebuildIdRegistry leaving one row of one table out: the row of an ID cell being edited, which
// already holds the text typed, so that the check sees only the other rows' IDs. The count is one
// short until the row's ID is marked again with MarkIdInUse.
void RebuildIdRegistryWithout(const FI_ROW_ARRAY* array, int row);
// Marks an ID with a kind and counts it, as TakeNextFreeId does for the ID it gives; 0 and IDs
// outside the registry are no IDs and change nothing.
void MarkIdInUse(int id, std::uint8_t kind);
// 1 when id is marked free, else 0 (an id outside 0-255 is never free).
int IsIdFree(int id);
// Marks the lowest free ID from 1 up with kind and answers it. A full registry answers 0 and
// marks nothing: 0 is no ID, and no caller may index past the registry.
int TakeNextFreeId(std::uint8_t kind);

void BuildChannelIndex();
// channelIndex of ParseChannelId of text. An ID of no channel gives 0, as the first channel does:
// callers check the ID first.
int ChannelRowOfId(const char* text);

// Sets the flag of every member ID of every grp row in use: a row's members are its shown
// grp_member cells up to the first whose text gives ID 0.
void BuildGroupMemberFlags();
// 1 when the flag of ParseChannelId of text is set, else 0.
int IsGroupMember(const char* text);

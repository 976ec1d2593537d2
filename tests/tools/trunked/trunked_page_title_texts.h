// The seventeen Edit items' titles as the tests expect them, written out here rather than taken
// from the tool, so that a title changed in the tool is a test failure.
#pragma once

inline constexpr const char* SPECIFICATIONS = "Specifications";
inline constexpr const char* IDENTITY = "Unit - Identity";
inline constexpr const char* ACQUISITION = "Unit - Acquisition Data";
inline constexpr const char* PRESETS = "Unit - Preset Calls";
inline constexpr const char* STATUS_LABELS = "Unit - Status Labels";
inline constexpr const char* CONVENTIONAL = "Unit - Conventional Channels";
inline constexpr const char* DIALLING = "Unit - Dialling Facilities";
inline constexpr const char* MISCELLANEOUS = "Unit - Miscellaneous Controls";
inline constexpr const char* LOOKUP = "Unit - Lookup Table for 5 Digit Interfleet Calls";
inline constexpr const char* DTMF = "Unit - DTMF Parameters";
inline constexpr const char* DATA = "Unit - Data Parameters";
inline constexpr const char* FLEET_IDENTITY = "Own Fleet Identity";
inline constexpr const char* FLEET_PARAMETERS = "Own Fleet Parameters";
inline constexpr const char* NETWORK_IDENTITY = "Network - Identity";
inline constexpr const char* NETWORK_PARAMETERS = "Network - Parameters";
inline constexpr const char* NETWORK_HUNT = "Network - Hunt Parameters";
inline constexpr const char* NETWORK_BLOCKS = "Network - Trunked Channel Blocks";

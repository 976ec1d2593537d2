#include "tools/trunked/trunked_profile.h"

#include "framework/files/data_file.h"
#include "framework/forms/message_system.h"
#include "framework/items/map_list.h"
#include "tools/trunked/trunked_identity.h"

namespace {

constexpr int TRUNKED_DATABASES = 4;
constexpr const char* NO_MODEL =
    "ERROR! 'Not Set' is not a valid Radio Model. Select K6590, K6595 or K6560 before saving.";

}  // namespace

int TrunkedDatabaseCount(const char*, int, const char*, int) {
    return TRUNKED_DATABASES;
}

int EncodeTrunkedSave(MAPLIST* mapList) {
    char identity[DATA_FILE_TEXT_SIZE + 1] = {};
    if (GetModelIdText(identity) != 0) {
        ReportOkMessage("%s", NO_MODEL);
        return -1;
    }
    const std::int16_t kept = databaseVersion;
    databaseVersion = CURRENT_DATABASE_VERSION;
    MapFieldsToItems(mapList);
    databaseVersion = kept;
    return 0;
}

const TOOL_PROFILE trunkedProfile{
    .maxItemSize = 3000,
    .identityText = nullptr,
    .versionText = TRUNKED_VERSION_TEXT,
    .checkProductVersion = CheckTrunkedProductVersion,
    .getModelIdText = GetModelIdText,
    .databaseCount = TrunkedDatabaseCount,
    .encodeForSave = EncodeTrunkedSave,
    .checkProgramTarget = CheckTrunkedProgramTarget,
};

/*
 * Recognises the product and version texts of a file or radio and keeps databaseVersion, the
 * number by which the codecs choose their layouts. A check sets it from the text it is given; a
 * save puts it back to 104 before encoding, so that the records match the version stamped on the
 * file.
 */
#include "tools/k6580/k6580_profile.h"

#include <cstring>

#include "framework/files/data_file.h"
#include "framework/items/map_list.h"
#include "tools/k6580/k6580_codec_support.h"

std::int16_t databaseVersion = K6580_DATABASE_VERSION;

namespace {

constexpr const char* K6580_PRODUCT = "K6580";
// Only the beginning is compared, so a longer product text starting with "K6580" passes too.
constexpr std::size_t PRODUCT_COMPARED = 5;
constexpr std::size_t VERSION_COMPARED = 4;
constexpr const char* ACCEPTED_VERSIONS[] = {"0002", "0101", "0102", "0103", "0104"};

void ReadDatabaseVersion(const char* version) {
    char digits[VERSION_COMPARED + 1] = {};
    // strncpy writes no closing zero when it copies four characters; the zeroed fifth byte ends
    // the text.
    std::strncpy(digits, version, VERSION_COMPARED);
    databaseVersion = static_cast<std::int16_t>(TextToLong(digits));
}

bool IsAcceptedVersion(const char* version) {
    for (const char* accepted : ACCEPTED_VERSIONS) {
        if (std::strncmp(version, accepted, VERSION_COMPARED) == 0) return true;
    }
    return false;
}

}  // namespace

int CheckK6580ProductVersion(const char* product, int, const char* version, int) {
    // Every file or radio checked is a new decoding.
    ForgetShortItems();
    // A missing text is refused before databaseVersion is touched, so the previous version stays
    // in force.
    if (product == nullptr || version == nullptr) return 0;
    ReadDatabaseVersion(version);
    if (std::strncmp(product, K6580_PRODUCT, PRODUCT_COMPARED) != 0) return 0;
    return IsAcceptedVersion(version) ? 1 : 0;
}

void RestoreDatabaseVersion() {
    databaseVersion = K6580_DATABASE_VERSION;
}

int K6580DatabaseCount(const char*, int, const char*, int) {
    return -1;
}

int EncodeK6580Save(MAPLIST* mapList) {
    RestoreDatabaseVersion();
    MapFieldsToItems(mapList);
    return 0;
}

const TOOL_PROFILE k6580Profile{
    .maxItemSize = 4096,
    .identityText = "K6580",
    .versionText = "0104",
    .checkProductVersion = CheckK6580ProductVersion,
    .getModelIdText = nullptr,
    .databaseCount = K6580DatabaseCount,
    .encodeForSave = EncodeK6580Save,
};

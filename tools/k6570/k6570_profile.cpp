/*
 * Decides whether a product and a version text belong to this tool and, when both do, switches the
 * radio generation; the profile at the end hands these functions to the framework. The texts come
 * with lengths and need not end in a NUL, so they are measured before their characters are
 * compared.
 */
#include "tools/k6570/k6570_profile.h"

#include <cstring>

#include "tools/k6570/k6570_generation.h"

namespace {

constexpr const char* K6570_PRODUCT = "K6570";
constexpr std::size_t VERSION_LENGTH = 4;

// The part of a text its caller vouches for: its length, or less at a NUL before it.
std::size_t HeldLength(const char* text, int length) {
    if (text == nullptr || length <= 0) return 0;
    return strnlen(text, static_cast<std::size_t>(length));
}

bool IsK6570(const char* product, int productLength) {
    const std::size_t length = HeldLength(product, productLength);
    // The lengths are compared first, so memcmp stays within the held text, and "K657" or a
    // six-character "K6570A" is refused.
    return length == std::strlen(K6570_PRODUCT) && std::memcmp(product, K6570_PRODUCT, length) == 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The generation an accepted version names ("01" 1, "02" 2, then "00" or "01"), 0 when refused.
int GenerationOfVersion(const char* version, int versionLength) {
    // Makes sure the four characters indexed below exist; a null text has length 0 and ends here.
    if (HeldLength(version, versionLength) < VERSION_LENGTH) return 0;
    for (std::size_t i = 0; i < VERSION_LENGTH; ++i)
        if (!IsDigit(version[i])) return 0;
    // "0201" passes and names generation 2 by its second digit; "0102" is refused for its last.
    if (version[0] != '0' || version[2] != '0') return 0;
    if (version[3] != '0' && version[3] != '1') return 0;
    if (version[1] == '1') return GENERATION_1;
    if (version[1] == '2') return GENERATION_2;
    return 0;
}

}  // namespace

int CheckK6570ProductVersion(const char* product, int productLength, const char* version,
                             int versionLength) {
    if (!IsK6570(product, productLength)) return 0;
    const int generation = GenerationOfVersion(version, versionLength);
    if (generation == 0) return 0;
    SwitchToGeneration(generation);
    return 1;
}

int K6570DatabaseCount(const char*, int, const char*, int) {
    return -1;
}

const TOOL_PROFILE k6570Profile{
    .maxItemSize = 3000,
    .identityText = "K6570",
    .versionText = nullptr,
    .checkProductVersion = CheckK6570ProductVersion,
    .getModelIdText = nullptr,
    .databaseCount = K6570DatabaseCount,
    .getVersionText = K6570VersionText,
};

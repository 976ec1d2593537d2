/*
 * Keeps one pointer to the running tool's profile and answers the framework's questions through
 * it. The queries fetch it with GetToolProfile, so one made before SetToolProfile ends the program
 * instead of working with a default; a hook the tool left null gets a fallback answer here.
 */
#include "framework/tool_profile.h"

#include <cstdio>
#include <cstdlib>

namespace {

const TOOL_PROFILE* registered = nullptr;

}  // namespace

const TOOL_PROFILE* SetToolProfile(const TOOL_PROFILE* profile) {
    const TOOL_PROFILE* previous = registered;
    registered = profile;
    return previous;
}

const TOOL_PROFILE& GetToolProfile() {
    if (registered == nullptr) {
        std::fputs("tool profile not registered\n", stderr);
        std::abort();
    }
    return *registered;
}

int CheckProductVersion(const char* product, int productLength, const char* version,
                        int versionLength) {
    const CHECK_PRODUCT_VERSION check = GetToolProfile().checkProductVersion;
    if (check == nullptr) return 0;
    return check(product, productLength, version, versionLength);
}

int CheckProgramTarget(const char* product, int productLength) {
    const CHECK_PROGRAM_TARGET check = GetToolProfile().checkProgramTarget;
    // Here 0 means go on, the opposite of CheckProductVersion, where 0 refuses.
    if (check == nullptr) return 0;
    return check(product, productLength);
}

const char* ToolVersionText() {
    const TOOL_PROFILE& profile = GetToolProfile();
    if (profile.getVersionText != nullptr) return profile.getVersionText();
    return profile.versionText;
}

int DatabaseCount(const char* radioType, int radioTypeLength, const char* version,
                  int versionLength) {
    const DATABASE_COUNT count = GetToolProfile().databaseCount;
    if (count == nullptr) return -1;
    return count(radioType, radioTypeLength, version, versionLength);
}

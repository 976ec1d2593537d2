/*
 * Keeps one process-wide profile pointer, which the setter swaps and both getters read, so
 * registration must come before either getter.
 */
#include "framework/main/application_profile.h"

#include <cstdio>
#include <cstdlib>

namespace {

const APPLICATION_PROFILE* registered = nullptr;

}  // namespace

const APPLICATION_PROFILE* SetApplicationProfile(const APPLICATION_PROFILE* profile) {
    const APPLICATION_PROFILE* previous = registered;
    registered = profile;
    return previous;
}

const APPLICATION_PROFILE& GetApplicationProfile() {
    // The result is a reference, which cannot express absence, so a null pointer has to stop here;
    // MainPageCount relies on this too.
    if (registered == nullptr) {
        std::fputs("application profile not registered\n", stderr);
        std::abort();
    }
    return *registered;
}

int MainPageCount() {
    return static_cast<int>(GetApplicationProfile().pages.size());
}

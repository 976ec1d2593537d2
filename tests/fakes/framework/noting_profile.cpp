/*
 * Registers a copy of the tool's profile whose page builder logs the number, then calls the
 * builder of the tool's own profile, which must outlive this object.
 */
#include "tests/fakes/framework/noting_profile.h"

std::vector<int> NOTING_PROFILE::built;
const APPLICATION_PROFILE* NOTING_PROFILE::tool_ = nullptr;

NOTING_PROFILE::NOTING_PROFILE(const APPLICATION_PROFILE& tool) : profile(tool) {
    tool_ = &tool;
    profile.makePage = NotingMakePage;
    built.clear();
    previous_ = SetApplicationProfile(&profile);
}

NOTING_PROFILE::~NOTING_PROFILE() {
    SetApplicationProfile(previous_);
    tool_ = nullptr;
}

FORM_WINDOW* NOTING_PROFILE::NotingMakePage(int n) {
    built.push_back(n);
    return tool_->makePage(n);
}

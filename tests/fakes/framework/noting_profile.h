// A tool's application profile for tests of its final validation and its pages: a copy whose
// page builder notes each page number it builds in `built`, then builds it as the tool does.
// Registered for its lifetime. One is alive at a time (the builder is a plain function).
#pragma once

#include <vector>

#include "framework/main/application_profile.h"

class NOTING_PROFILE {
  public:
    explicit NOTING_PROFILE(const APPLICATION_PROFILE& tool);
    ~NOTING_PROFILE();
    NOTING_PROFILE(const NOTING_PROFILE&) = delete;
    NOTING_PROFILE& operator=(const NOTING_PROFILE&) = delete;

    // The pages built, in order.
    static std::vector<int> built;
    APPLICATION_PROFILE profile;

  private:
    static FORM_WINDOW* NotingMakePage(int n);

    static const APPLICATION_PROFILE* tool_;
    const APPLICATION_PROFILE* previous_;
};

// A small tool for the tests of the main window and of start-up: three full-screen pages
// ("Alpha", "Beta", "Gamma") of one text field each, whose checks answer as a test scripts them,
// an item map that saves each field as a NUL-ended text in items 1 to 3, and the profiles that
// describe it (identity "TEST", version "0001"; Beta at level 2 and left out of the final
// validation). One is active at a time; it registers its profiles for its lifetime.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/fields/fi_item.h"
#include "framework/items/map_list.h"
#include "framework/main/application_profile.h"
#include "framework/tool_profile.h"

class FI_STRING;

struct TEST_FIELD {
    const char* name;
    std::int16_t answer = 0;        // what its check answers
    const char* message = nullptr;  // posted by a refusal
    FI_STRING* item = nullptr;      // made by the field table builder
};

class TEST_APPLICATION {
  public:
    TEST_APPLICATION();
    ~TEST_APPLICATION();
    TEST_APPLICATION(const TEST_APPLICATION&) = delete;
    TEST_APPLICATION& operator=(const TEST_APPLICATION&) = delete;

    // The field list and map list as start-up builds them, for a main window made by the test.
    void Build();

    static constexpr int PAGE_COUNT = 3;
    MAIN_PAGE pages[PAGE_COUNT] = {
        {"Alpha", 0, true},
        {"Beta", 2, false},
        {"Gamma", 0, true},
    };
    TEST_FIELD fields[PAGE_COUNT] = {{"alpha"}, {"beta"}, {"gamma"}};
    TOOL_PROFILE tool;
    APPLICATION_PROFILE profile;
    // "make 1", "check alpha", "reset", "password" as they happen.
    std::vector<std::string> log;
    std::unique_ptr<FI_LIST> fieldList;
    std::unique_ptr<MAPLIST> mapList;

  private:
    const APPLICATION_PROFILE* previousProfile_;
    const TOOL_PROFILE* previousTool_;
    std::int16_t previousLevelCount_;
};

// The banner of the test tool: two lines.
inline constexpr const char* TEST_BANNER = "\n  Test tool";

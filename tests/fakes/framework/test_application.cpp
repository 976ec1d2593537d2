/*
 * Supplies the callbacks and profiles of a three-page tool and registers them while a
 * TEST_APPLICATION lives. The callbacks are plain functions without an object argument, so they
 * reach the scripted answers and the log through the file-wide pointer that the constructor sets.
 * Build then runs the field and map builders through the profile, and the pages are made on
 * request from the same fields.
 */
#include "tests/fakes/framework/test_application.h"

#include <cstring>

#include "framework/fields/fi_string.h"
#include "framework/fields/fi_string_view.h"
#include "framework/forms/form_window.h"
#include "framework/framework_globals.h"
#include "framework/items/map_string.h"

namespace {

TEST_APPLICATION* active = nullptr;

// With no application alive it answers 0 and logs nothing. A message is posted only when the
// scripted answer is -1; any other answer is returned silently.
std::int16_t Check(int n) {
    if (active == nullptr) return 0;
    TEST_FIELD& field = active->fields[n];
    active->log.push_back(std::string("check ") + field.name);
    if (field.answer == -1 && field.message != nullptr) {
        PostFieldMessage(field.item, field.message, nullptr);
    }
    return field.answer;
}

std::int16_t CheckAlpha() {
    return Check(0);
}
std::int16_t CheckBeta() {
    return Check(1);
}
std::int16_t CheckGamma() {
    return Check(2);
}

// A check receives no index, so each field has its own wrapper, in the same order as fields and
// pages.
constexpr FI_CHECK_CALLBACK CHECKS[TEST_APPLICATION::PAGE_COUNT] = {CheckAlpha, CheckBeta,
                                                                    CheckGamma};

void BuildFields(FI_LIST* list) {
    for (int n = 0; n < TEST_APPLICATION::PAGE_COUNT; ++n) {
        TEST_FIELD& field = active->fields[n];
        field.item = new FI_STRING("ok", nullptr, CHECKS[n], nullptr, nullptr, 8, field.name);
        list->Add(field.item);
    }
}

void BuildMap(MAPLIST* map) {
    for (int n = 0; n < TEST_APPLICATION::PAGE_COUNT; ++n) {
        // Item numbers start at 1, so the field at index 0 is saved in item 1.
        map->AddEntry(new MAP_STRING(n + 1, MAP_CODING_NUL_TEXT, 9, 0, 8, active->fields[n].item, 0,
                                     nullptr, nullptr, nullptr, 0, 0));
    }
}

FORM_WINDOW* MakePage(int n) {
    // Page numbers run from 0 to 2; anything else gives null and is not logged.
    if (active == nullptr || n < 0 || n >= TEST_APPLICATION::PAGE_COUNT) return nullptr;
    active->log.push_back("make " + std::to_string(n));
    auto* page = new FORM_WINDOW(0, active->pages[n].title, FORM_FRAME_FULL_SCREEN, 7, 2, 70, 16);
    TEST_FIELD& field = active->fields[n];
    AddStringRow(page, field.item, 0, 20, 2, 8, 0, page, 0, 4, 2, field.name, 0, 0, nullptr, 1);
    return page;
}

void FieldsReset() {
    if (active != nullptr) active->log.push_back("reset");
}

int AcceptTest(const char* product, int, const char* version, int) {
    // Only the first four characters count, so "TEST2" passes as a product while "TES" does not.
    return std::strncmp(product, "TEST", 4) == 0 && std::strncmp(version, "0001", 4) == 0 ? 1 : 0;
}

}  // namespace

TEST_APPLICATION::TEST_APPLICATION() {
    active = this;
    tool.maxItemSize = 4096;
    tool.identityText = "TEST";
    tool.versionText = "0001";
    tool.checkProductVersion = AcceptTest;
    profile.tool = &tool;
    profile.windowTitle = "Test Tool";
    profile.bannerText = TEST_BANNER;
    profile.bannerWidth = 30;
    profile.bannerHeight = 3;
    profile.pages = pages;
    profile.makePage = MakePage;
    profile.heapThreshold = 150000;
    profile.buildFieldTable = BuildFields;
    profile.buildItemMap = BuildMap;
    profile.fieldsReset = FieldsReset;
    profile.helpTopicCount = 3;
    previousProfile_ = SetApplicationProfile(&profile);
    previousTool_ = SetToolProfile(&tool);
    previousLevelCount_ = accessLevelCount;
}

TEST_APPLICATION::~TEST_APPLICATION() {
    // The map entries were given the field items, so the map list goes before the field list.
    mapList.reset();
    fieldList.reset();
    SetToolProfile(previousTool_);
    SetApplicationProfile(previousProfile_);
    accessLevelCount = previousLevelCount_;
    // If another application has become active since, its pointer is left in place.
    if (active == this) active = nullptr;
}

void TEST_APPLICATION::Build() {
    fieldList = std::make_unique<FI_LIST>();
    mapList = std::make_unique<MAPLIST>();
    // The fields must be built first, because BuildMap reads the item pointers that BuildFields
    // stores.
    profile.buildFieldTable(fieldList.get());
    profile.buildItemMap(mapList.get());
}

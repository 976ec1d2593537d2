// A whole K6570 configuration for one test: a kit with the kprog70 Edit menu, the field table and
// the item map built fresh, the kprog70 profile registered, with the framework's globals at their
// start values and messages recorded instead of shown. Also a scratch folder for data files,
// removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_item.h"
#include "framework/files/data_file.h"
#include "framework/framework_globals.h"
#include "framework/items/map_list.h"
#include "framework/tool_profile.h"
#include "framework/windows/access_item.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/item_lists.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/framework/scratch_files.h"
#include "tests/fakes/kit_test_desk.h"
#include "tools/k6570/k6570_field_table.h"
#include "tools/k6570/k6570_generation.h"
#include "tools/k6570/k6570_item_map.h"
#include "tools/k6570/k6570_profile.h"

class K6570ConfigTest : public ::testing::Test {
  protected:
    static constexpr const char* PAGES[] = {
        "Specifications",       "Options (I)",           "Options (II)",  "Channels",
        "SELCALL Identity (I)", "SELCALL Identity (II)", "SELCALL Setup",
    };

    void SetUp() override {
        for (int page = 0; page < 7; ++page) {
            pages[page] = new ACCESS_ITEM(PAGES[page], CMD_OPEN_PAGE + page, 0);
            menu + pages[page];
        }
        editMenu = &menu;
        previousProfile_ = SetToolProfile(&k6570Profile);
        radioGeneration = GENERATION_1;  // the build must put it back to 2
        fields = std::make_unique<FI_LIST>();
        BuildFieldTable(fields.get());
        map = std::make_unique<MAPLIST>();
        BuildItemMap(map.get());
        folder = MakeScratchFolder("k6570_config_test");
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override {
        map.reset();
        fields.reset();
        SetToolProfile(previousProfile_);
        radioGeneration = GENERATION_2;
        RemoveScratchFolder(folder);
    }

    // The field message a rule posted, taken as its page would; "" when none is queued.
    std::string Posted() {
        KIT_EVENT event;
        if (KitEventGet(*desk.eventManager, event, GET_NO_WAIT | GET_NO_POLL) != 0) return "";
        if (event.type != CMD_SHOW_FIELD_MESSAGE) return "<other event>";
        std::string text = static_cast<const char*>(event.data);
        fieldMessagePending = 0;
        return text;
    }

    // A page's Edit menu entry can be chosen.
    bool PageOpen(int page) const { return (pages[page]->objectFlags & OF_NON_SELECTABLE) == 0; }

    // As a New or a Load begins.
    void Reset() { ResetAllFields(fields.get()); }

    std::string PathOf(const char* name) const { return (folder / name).string(); }

    // Encodes the fields into the map list's items.
    ITEM_LIST* Encode() {
        MapFieldsToItems(map.get());
        return map->GetItemList();
    }

    // The item's bytes, or none when the item is not in the list or is empty.
    std::vector<int> BytesOf(int number) const { return ::BytesOf(map->GetItemList(), number); }

    // The numbers of the items a save writes (those not empty), in list order.
    std::vector<int> WrittenItems() const { return SavedItemNumbers(map->GetItemList()); }

    // Replaces the item list by these items and decodes them as a read from the radio does.
    void Decode(const std::vector<std::pair<int, std::vector<int>>>& items) {
        ReplaceItems(map->GetItemList(), items);
        MapItemsToFields(map.get(), CMD_READ_RADIO);
    }

    FRAMEWORK_STATE state;
    KIT_TEST_DESK desk;
    MESSAGE_RECORDER messages;
    KIT_MENU_BAR_ITEM menu{"&Edit"};
    ACCESS_ITEM* pages[7] = {};
    std::unique_ptr<FI_LIST> fields;
    std::unique_ptr<MAPLIST> map;
    std::filesystem::path folder;
    DATA_FILE dataFile;

  private:
    const TOOL_PROFILE* previousProfile_ = nullptr;
};

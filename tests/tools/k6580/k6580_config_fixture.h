// A whole K6580 configuration for one test: the field table and the item map built fresh, the
// kprog80 profile registered and databaseVersion at its start value, with the framework's
// globals at their start values and messages recorded instead of shown. Also a scratch folder
// for data files, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/files/data_file.h"
#include "framework/items/map_list.h"
#include "framework/tool_profile.h"
#include "tests/fakes/framework/item_lists.h"
#include "tests/fakes/framework/scratch_files.h"
#include "tests/tools/k6580/k6580_fields_fixture.h"
#include "tools/k6580/k6580_item_map.h"
#include "tools/k6580/k6580_profile.h"

class K6580ConfigTest : public K6580FieldsTest {
  protected:
    void SetUp() override {
        K6580FieldsTest::SetUp();
        previousProfile_ = SetToolProfile(&k6580Profile);
        databaseVersion = 104;
        map = std::make_unique<MAPLIST>();
        BuildItemMap(map.get());
        folder = MakeScratchFolder("k6580_config_test");
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override {
        map.reset();
        SetToolProfile(previousProfile_);
        databaseVersion = 104;
        RemoveScratchFolder(folder);
        K6580FieldsTest::TearDown();
    }

    std::string PathOf(const char* name) const { return (folder / name).string(); }

    // Encodes the fields into the map list's items and drops the items an encoder left empty,
    // as a save or a programming does, so that a decode in memory sees what a file would hold.
    ITEM_LIST* Encode() {
        MapFieldsToItems(map.get());
        ITEM_LIST* items = map->GetItemList();
        for (RADIO_ITEM* item = items->FirstItem(); item != nullptr;) {
            RADIO_ITEM* next = ITEM_LIST::NextItem(item);
            if (item->GetSize() == 0) delete items->Subtract(item);
            item = next;
        }
        return items;
    }

    // The bytes of a text, its characters only.
    static std::vector<int> TextBytes(const std::string& text) {
        return std::vector<int>(text.begin(), text.end());
    }

    std::unique_ptr<MAPLIST> map;
    std::filesystem::path folder;
    DATA_FILE dataFile;

  private:
    const TOOL_PROFILE* previousProfile_ = nullptr;
};

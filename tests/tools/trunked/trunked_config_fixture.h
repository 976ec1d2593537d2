// A whole trunked configuration for one test: the field table and the item map built fresh, the
// kprog60t profile registered, the tool's globals at their start values and messages recorded
// instead of shown. Also a scratch folder for data files, removed afterwards.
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
#include "tests/tools/trunked/trunked_fields_fixture.h"
#include "tools/trunked/trunked_item_map.h"
#include "tools/trunked/trunked_profile.h"

class TrunkedConfigTest : public TrunkedFieldsTest {
  protected:
    void SetUp() override {
        TrunkedFieldsTest::SetUp();
        previousProfile_ = SetToolProfile(&trunkedProfile);
        map = std::make_unique<MAPLIST>();
        BuildItemMap(map.get());
        folder = MakeScratchFolder("trunked_config_test");
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override {
        map.reset();
        SetToolProfile(previousProfile_);
        RemoveScratchFolder(folder);
        TrunkedFieldsTest::TearDown();
    }

    std::string PathOf(const char* name) const { return (folder / name).string(); }

    // Encodes the fields into the map list's items as the tool's state stands.
    ITEM_LIST* Encode() {
        MapFieldsToItems(map.get());
        return map->GetItemList();
    }

    // Items as a radio or file would hand them over, then decoded as a radio read does.
    void Decode(std::initializer_list<std::pair<int, std::vector<int>>> items, int event) {
        ReplaceItems(map->GetItemList(), items);
        MapItemsToFields(map.get(), event);
    }

    std::unique_ptr<MAPLIST> map;
    std::filesystem::path folder;
    DATA_FILE dataFile;

  private:
    const TOOL_PROFILE* previousProfile_ = nullptr;
};

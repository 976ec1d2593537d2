// A whole trunked configuration for one test: the field table and the item map built fresh, the
// kprog60t profile registered, the tool's globals at their start values and messages recorded
// instead of shown. Also a scratch folder for data files, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/files/data_file.h"
#include "framework/items/map_list.h"
#include "framework/tool_profile.h"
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
        std::string pattern =
            (std::filesystem::temp_directory_path() / "trunked_config_test.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        map.reset();
        SetToolProfile(previousProfile_);
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        TrunkedFieldsTest::TearDown();
    }

    std::string PathOf(const char* name) const { return (folder / name).string(); }

    static std::string FileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Encodes the fields into the map list's items as the tool's state stands.
    ITEM_LIST* Encode() {
        MapFieldsToItems(map.get());
        return map->GetItemList();
    }

    // The item's bytes, or none when the item is not in the list.
    static std::vector<int> BytesOf(ITEM_LIST* items, int number) {
        std::vector<int> bytes;
        const RADIO_ITEM* item = items->FindItem(number);
        if (item == nullptr) return bytes;
        for (int i = 0; i < item->GetSize(); ++i) bytes.push_back(item->GetBuffer()[i]);
        return bytes;
    }

    // The item numbers in list order.
    static std::vector<int> NumbersOf(ITEM_LIST* items) {
        std::vector<int> numbers;
        for (RADIO_ITEM* item = items->FirstItem(); item != nullptr;
             item = ITEM_LIST::NextItem(item))
            numbers.push_back(item->GetNumber());
        return numbers;
    }

    // Items as a radio or file would hand them over, then decoded as a radio read does.
    void Decode(std::initializer_list<std::pair<int, std::vector<int>>> items, int event) {
        ITEM_LIST* list = map->GetItemList();
        list->DeleteAll();
        for (const auto& [number, bytes] : items) {
            RADIO_ITEM* item = list->AddItem(number, static_cast<int>(bytes.size()));
            for (std::size_t k = 0; k < bytes.size(); ++k)
                item->GetBuffer()[k] = static_cast<std::uint8_t>(bytes[k]);
        }
        MapItemsToFields(map.get(), event);
    }

    std::unique_ptr<MAPLIST> map;
    std::filesystem::path folder;
    DATA_FILE dataFile;

  private:
    const TOOL_PROFILE* previousProfile_ = nullptr;
};

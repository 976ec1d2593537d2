// A whole K6580 configuration for one test: the field table and the item map built fresh, the
// kprog80 profile registered and databaseVersion at its start value, with the framework's
// globals at their start values and messages recorded instead of shown. Also a scratch folder
// for data files, removed afterwards.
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
        std::string pattern =
            (std::filesystem::temp_directory_path() / "k6580_config_test.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        map.reset();
        SetToolProfile(previousProfile_);
        databaseVersion = 104;
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        K6580FieldsTest::TearDown();
    }

    std::string PathOf(const char* name) const { return (folder / name).string(); }

    static std::string FileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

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

    // The item's bytes, or none when the item is not in the list.
    static std::vector<int> BytesOf(ITEM_LIST* items, int number) {
        std::vector<int> bytes;
        const RADIO_ITEM* item = items->FindItem(number);
        if (item == nullptr) return bytes;
        for (int i = 0; i < item->GetSize(); ++i) bytes.push_back(item->GetBuffer()[i]);
        return bytes;
    }

    // Puts an item of exactly these bytes into the list, as a file or a radio would give it.
    static void PutItemBytes(ITEM_LIST* items, int number, const std::vector<int>& bytes) {
        RADIO_ITEM* item = items->AddItem(number, static_cast<int>(bytes.size()));
        item->SetSize(static_cast<int>(bytes.size()));
        for (std::size_t i = 0; i < bytes.size(); ++i)
            item->GetBuffer()[i] = static_cast<std::uint8_t>(bytes[i]);
    }

    // The bytes of a text, its characters only.
    static std::vector<int> TextBytes(const std::string& text) {
        return std::vector<int>(text.begin(), text.end());
    }

    // The item numbers in list order.
    static std::vector<int> NumbersOf(ITEM_LIST* items) {
        std::vector<int> numbers;
        for (RADIO_ITEM* item = items->FirstItem(); item != nullptr;
             item = ITEM_LIST::NextItem(item))
            numbers.push_back(item->GetNumber());
        return numbers;
    }

    std::unique_ptr<MAPLIST> map;
    std::filesystem::path folder;
    DATA_FILE dataFile;

  private:
    const TOOL_PROFILE* previousProfile_ = nullptr;
};

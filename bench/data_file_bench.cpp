// Saving and loading a configuration of 30 items, 16384 bytes in all, through the map list:
// encode and write (with the flush to disk of the safe save), read and decode. The file goes to
// $TMPDIR (else /tmp).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_string.h"
#include "framework/files/data_file.h"
#include "framework/items/map_list.h"
#include "framework/items/map_string.h"
#include "framework/tool_profile.h"

namespace {

// Returns 1 only when both prefixes match: five characters of the product and four of the version.
// A longer string such as "K6580X" passes too, and the two int arguments are ignored.
int AcceptK6580(const char* product, int, const char* version, int) {
    return std::strncmp(product, "K6580", 5) == 0 && std::strncmp(version, "0104", 4) == 0 ? 1 : 0;
}

const TOOL_PROFILE PROFILE{4096, "K6580", "0104", AcceptK6580, nullptr};

// 10 items of 50 two-byte numbers, 10 of 100 one-byte choices (2000 bytes together) and 10 of
// 90 (the last 89) NUL-ended texts in 16-byte slots (14384 bytes): 16384 bytes, the size of a full
// kprog80 configuration.
class CONFIGURATION {
  public:
    CONFIGURATION() {
        for (int i = 0; i < 10; ++i) AddNumbers(i);
        for (int i = 0; i < 10; ++i) AddChoices(i);
        for (int i = 0; i < 10; ++i) AddTexts(i, i < 9 ? 90 : 89);
    }

    // Its entries are built with raw pointers to the fields, which the vectors below own.
    MAPLIST mapList;

  private:
    void AddNumbers(int i) {
        numbers_.push_back(std::make_unique<FI_INTEGER>(0, nullptr, INT32_MIN, INT32_MAX, 1,
                                                        nullptr, nullptr, nullptr, nullptr, nullptr,
                                                        "number", nullptr, 0, 0, 0, 50, 0, 50, 0));
        for (int cell = 0; cell < 50; ++cell) {
            // The largest value is 49 * 37 + 9 = 1822, so the modulus never takes effect here; it
            // keeps the values within two bytes if the factors grow.
            numbers_.back()->SetStoredValue((cell * 37 + i) % 65536, cell);
        }
        // The first arguments run 1 to 10 here, 20 to 29 for the choices and 40 to 49 for the
        // texts, so the three groups do not overlap.
        mapList.AddEntry(new MAP_INTEGER(1 + i, 2, 0, 16, numbers_.back().get(), 0, 16, 0, nullptr,
                                         nullptr, nullptr, 0, 0));
    }
    void AddChoices(int i) {
        choices_.push_back(std::make_unique<FI_ENUM>(4, 0, 0, 3, nullptr, nullptr, "choice",
                                                     nullptr, 0, 100, 0, 100, 0));
        FI_ENUM& choice = *choices_.back();
        const char* texts[] = {"OFF", "ON", "LOW", "HI"};
        for (int entry = 0; entry < 4; ++entry) choice.AddEntry(entry, texts[entry], entry * 3);
        // Shifts the cycle of four positions by the item index: item 1 starts 1, 2, 3, 0, so
        // neighbouring items differ in content.
        for (int cell = 0; cell < 100; ++cell) choice.SetEnumPosition((cell + i) % 4, cell);
        mapList.AddEntry(
            new MAP_ENUM(20 + i, 1, 0, 8, &choice, 0, 8, 0, nullptr, nullptr, nullptr, 0, 0));
    }
    void AddTexts(int i, int cells) {
        texts_.push_back(std::make_unique<FI_STRING>(
            "", nullptr, nullptr, nullptr, nullptr, 15, "text", nullptr, 0, 0,
            static_cast<std::uint8_t>(cells), 0, static_cast<std::uint8_t>(cells), 0));
        for (int cell = 0; cell < cells; ++cell) {
            char text[32];
            // At most 14 characters, as in "CHANNEL 089-09", which with the NUL fits the 16-byte
            // slot.
            std::snprintf(text, sizeof text, "CHANNEL %03d-%02d", cell, i);
            texts_.back()->SetValue(text, cell);
        }
        mapList.AddEntry(new MAP_STRING(40 + i, 1, 16, 0, 15, texts_.back().get(), 0, nullptr,
                                        nullptr, nullptr, 0, 0));
    }

    // Held through unique_ptr so that a field keeps its address when the vector grows; the map
    // entries already point to it.
    std::vector<std::unique_ptr<FI_INTEGER>> numbers_;
    std::vector<std::unique_ptr<FI_ENUM>> choices_;
    std::vector<std::unique_ptr<FI_STRING>> texts_;
};

// Uses TMPDIR only when it is an absolute path; unset, empty or relative falls back to /tmp. The
// process ID keeps simultaneous runs from writing the same file.
std::string BenchPath() {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
    return dir + "/data_file_bench." + std::to_string(getpid()) + ".dat";
}

void BM_EncodeAndWrite(benchmark::State& state) {
    // The profile is set before the configuration is built and the file written, and the previous
    // one is put back at the end.
    const TOOL_PROFILE* previous = SetToolProfile(&PROFILE);
    CONFIGURATION configuration;
    const std::string path = BenchPath();
    DATA_FILE file;
    for (auto _ : state) {
        if (file.DataFileWrite(&configuration.mapList, path) != 0) state.SkipWithError("save");
    }
    // Summed after the timed loop, so the walk costs the measurement nothing. By the layout the
    // sum is 10 * 100 + 10 * 100 + 14384 = 16384; another figure means the map has changed.
    int bytes = 0;
    const ITEM_LIST& items = *configuration.mapList.GetItemList();
    for (const RADIO_ITEM* item = items.FirstItem(); item != nullptr;
         item = ITEM_LIST::NextItem(item)) {
        bytes += item->GetSize();
    }
    state.counters["items"] = items.Count();
    state.counters["item_bytes"] = bytes;
    std::remove(path.c_str());
    SetToolProfile(previous);
}
BENCHMARK(BM_EncodeAndWrite)->Unit(benchmark::kMillisecond);

void BM_ReadAndDecode(benchmark::State& state) {
    const TOOL_PROFILE* previous = SetToolProfile(&PROFILE);
    CONFIGURATION configuration;
    const std::string path = BenchPath();
    DATA_FILE file;
    // One untimed save gives the loop its file. If it fails, the error set before the loop makes
    // the loop run zero times, and the clean-up below still happens.
    if (file.DataFileWrite(&configuration.mapList, path) != 0) state.SkipWithError("save");
    for (auto _ : state) {
        // Each pass decodes into the same fields that were saved, so they already hold the values
        // being loaded; only the return code is checked.
        if (file.DataFileRead(&configuration.mapList, path) != 0) state.SkipWithError("load");
    }
    std::remove(path.c_str());
    SetToolProfile(previous);
}
BENCHMARK(BM_ReadAndDecode)->Unit(benchmark::kMillisecond);

}  // namespace

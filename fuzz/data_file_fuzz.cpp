// Data files from any input. The reader must end with one of its own codes; a file it loads
// must save again, and that file must load to the same items in the same order and save to the
// same bytes. Each input is one file in a private folder, read under both item sizes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/files/data_file.h"
#include "framework/items/radio_item.h"
#include "framework/link/io_frame.h"
#include "framework/tool_profile.h"

namespace {

int CheckFuzzProduct(const char* product, int, const char* version, int) {
    return std::strncmp(product, "K6580", 5) == 0 && std::strncmp(version, "0104", 4) == 0 ? 1 : 0;
}

const TOOL_PROFILE PROFILES[] = {
    {4096, "K6580", "0104", CheckFuzzProduct, nullptr},
    {3000, "K6580", "0104", CheckFuzzProduct, nullptr},
};

std::string folder;

void Require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "data_file_fuzz: %s\n", what);
        std::abort();
    }
}

bool IsReadResult(int result) {
    return result == 0 || result == -1 || result == FRAME_WRONG_LETTER ||
           result == FRAME_BAD_CHECKSUM || result == FRAME_WRONG_SEQUENCE ||
           result == FRAME_TOO_LONG;
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool SameItems(const ITEM_LIST& a, const ITEM_LIST& b) {
    const RADIO_ITEM* x = a.FirstItem();
    const RADIO_ITEM* y = b.FirstItem();
    for (; x != nullptr && y != nullptr; x = ITEM_LIST::NextItem(x), y = ITEM_LIST::NextItem(y)) {
        if (x->GetNumber() != y->GetNumber() || x->GetSize() != y->GetSize()) return false;
        if (std::memcmp(x->GetBuffer(), y->GetBuffer(), static_cast<std::size_t>(x->GetSize())) !=
            0) {
            return false;
        }
    }
    return x == nullptr && y == nullptr;
}

void CheckLoadedItems(const ITEM_LIST& items) {
    const int largest = GetToolProfile().maxItemSize - 3;
    for (const RADIO_ITEM* item = items.FirstItem(); item != nullptr;
         item = ITEM_LIST::NextItem(item)) {
        Require(item->GetSize() > 0 && item->GetSize() <= largest, "an item of a foreign size");
        Require(item->GetNumber() >= 0 && item->GetNumber() <= 255, "an item of a foreign number");
        Require(items.FindItem(item->GetNumber()) == item, "an item number twice");
    }
}

void FuzzFile(const std::string& input) {
    DATA_FILE file;
    ITEM_LIST items;
    const int result = file.ReadItems(items, input);
    Require(IsReadResult(result), "a file failed with a foreign code");
    if (result != 0) return;
    CheckLoadedItems(items);
    const std::string saved = folder + "/saved.dat";
    Require(file.WriteItems(items, saved) == 0, "a loaded file cannot be saved");
    ITEM_LIST back;
    Require(file.ReadItems(back, saved) == 0, "a saved file does not load");
    Require(SameItems(back, items), "a saved file loads different items");
    const std::string again = folder + "/again.dat";
    Require(file.WriteItems(back, again) == 0, "a reloaded file cannot be saved");
    Require(FileBytes(again) == FileBytes(saved), "a reloaded file saves different bytes");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/data_file_fuzz.XXXXXX";
    Require(mkdtemp(pattern) != nullptr, "no folder for the files");
    folder = pattern;
    std::atexit([] {
        for (const char* name : {"/input.dat", "/saved.dat", "/again.dat"}) {
            unlink((folder + name).c_str());
        }
        rmdir(folder.c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = folder + "/input.dat";
    std::FILE* out = std::fopen(input.c_str(), "wb");
    Require(out != nullptr, "the input cannot be written");
    Require(size == 0 || std::fwrite(data, 1, size, out) == size, "the input cannot be written");
    Require(std::fclose(out) == 0, "the input cannot be written");
    for (const TOOL_PROFILE& profile : PROFILES) {
        const TOOL_PROFILE* previous = SetToolProfile(&profile);
        FuzzFile(input);
        SetToolProfile(previous);
    }
    return 0;
}

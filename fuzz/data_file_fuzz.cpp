// Data files from any input, loaded through a map list that decodes every kind of entry. The
// reader must end with one of its own codes; a file it loads must save again, and that text must
// load to the same items in the same order and save to the same bytes; the configuration decoded
// from it must save and load again too. Each input is read under both item sizes, through the
// memory stream: file creation and sync would take nearly all the time. A small share of the
// inputs (one in FILE_SHARE, chosen by their bytes so that a run is repeatable) also goes
// through a file in a private folder, which must load as the memory stream did and save the
// same text in its DOS form. The seeds *_mixed_line_ends.dat are of that share, so that their
// replay covers the file path too.
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "framework/files/data_file.h"
#include "framework/frame/frame_stream.h"
#include "framework/frame/io_frame.h"
#include "framework/items/map_list.h"
#include "framework/items/map_string.h"
#include "framework/items/radio_item.h"
#include "framework/tool_profile.h"

namespace {

int CheckFuzzProduct(const char* product, int, const char* version, int) {
    return std::strncmp(product, "K6580", 5) == 0 && std::strncmp(version, "0104", 4) == 0 ? 1 : 0;
}

const TOOL_PROFILE PROFILES[] = {
    {4096, "K6580", "0104", CheckFuzzProduct, nullptr},
    {3000, "K6580", "0104", CheckFuzzProduct, nullptr},
};

// One input in FILE_SHARE also goes through a file.
constexpr std::uint32_t FILE_SHARE = 32;

std::string folder;

FI_INTEGER* NewInteger(int cells, FI_ROW_ARRAY* parent) {
    return new FI_INTEGER(0, nullptr, INT32_MIN, INT32_MAX, 1, nullptr, nullptr, nullptr, nullptr,
                          nullptr, "number", parent, 0, 0, 0, static_cast<std::uint8_t>(cells), 0,
                          static_cast<std::uint8_t>(cells), 0);
}

FI_STRING* NewString(int maxLength, int cells, FI_ROW_ARRAY* parent) {
    return new FI_STRING("", nullptr, nullptr, nullptr, nullptr,
                         static_cast<std::uint8_t>(maxLength), "text", parent, 0, 0,
                         static_cast<std::uint8_t>(cells), 0, static_cast<std::uint8_t>(cells), 0);
}

// One entry of every kind and coding, single fields and columns, on items 1 to 13. The field
// items live as long as the program.
struct CONFIGURATION {
    CONFIGURATION() {
        auto* array = new FI_ROW_ARRAY("table", 0, 3, 6, 0, 0, 0);
        auto* rowNumber = NewInteger(2, array);
        auto* rowText = NewString(5, 1, array);
        auto* rowPacked = NewString(6, 2, array);
        array->columns = {rowNumber, rowText, rowPacked};
        auto* choice = new FI_ENUM(3, 0, 0, 1, nullptr, nullptr, "choice", nullptr, 0, 4, 0, 4, 0);
        choice->AddEntry(0, "A", 1);
        choice->AddEntry(1, "B", 2);
        choice->AddEntry(2, "C", -1);
        auto* butt = new FI_BUTT(2, 0, 0, 1, nullptr, nullptr, "butt", nullptr, 0, 1, 0, 1, 0);
        butt->AddEntry(0, "N", 0);
        butt->AddEntry(1, "Y", 1);
        auto* number = NewInteger(3, nullptr);
        mapList.AddEntry(
            new MAP_INTEGER(4, 14, 100, 12, number, 4, 12, 0, nullptr, nullptr, nullptr, 0, 0));
        mapList.AddEntry(
            new MAP_INTEGER(4, 14, 0, 1, number, 16, 1, 0, nullptr, nullptr, nullptr, 0, 0));
        mapList.AddEntry(
            new MAP_ENUM(5, 2, 0, 16, choice, 0, 16, 0, nullptr, nullptr, nullptr, 0, 0));
        mapList.AddEntry(new MAP_BUTT(5, 2, 15, 1, butt, 0, 1, 0, nullptr, nullptr, nullptr, 0, 0));
        for (int coding = 1; coding <= 4; ++coding) {
            mapList.AddEntry(new MAP_STRING(5 + coding, coding, 6, 1, 4, NewString(5, 3, nullptr),
                                            0, nullptr, nullptr, nullptr, 0, 0));
        }
        mapList.AddEntry(
            new MAP_INTEGER(11, 2, 0, 16, rowNumber, 0, 16, 0, nullptr, nullptr, array, 0, 0));
        mapList.AddEntry(new MAP_STRING(12, 1, 6, 0, 5, rowText, MAP_SIZE_FROM_ITEM, nullptr,
                                        nullptr, array, 1, 0));
        mapList.AddEntry(
            new MAP_STRING(13, 4, 1, 0, 0, rowPacked, 0, nullptr, nullptr, array, 0, 0));
        mapList.AddEntry(new MAP_INTEGER(2, 0, 0, 8, NewInteger(1, nullptr), 0, 8, 0, nullptr,
                                         nullptr, nullptr, 0, 0));
        mapList.AddEntry(new MAP_INTEGER(3, 1, 0, 8, NewInteger(1, nullptr), 0, 8, MAP_READ_ONLY,
                                         nullptr, nullptr, nullptr, 0, 0));
    }
    MAPLIST mapList;
};

CONFIGURATION* configuration = nullptr;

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

// FNV-1a: the same input always takes the same paths.
std::uint32_t InputHash(std::string_view input) {
    std::uint32_t hash = 2166136261u;
    for (char ch : input) hash = (hash ^ static_cast<std::uint8_t>(ch)) * 16777619u;
    return hash;
}

// The items as saved on a stream, line feeds alone.
std::string SavedText(DATA_FILE& file, const ITEM_LIST& items) {
    FRAME_MEMORY_STREAM out;
    Require(file.WriteItems(items, out) == 0, "loaded items cannot be saved");
    return out.Written();
}

// A text with every line feed as CR LF, as a file holds it.
std::string DosForm(const std::string& text) {
    std::string dos;
    for (char ch : text) {
        if (ch == '\n') dos += '\r';
        dos += ch;
    }
    return dos;
}

// What was decoded from a text saves as a configuration and loads again, as DataFileWrite and
// DataFileRead do it.
void CheckDecodedConfiguration(DATA_FILE& file) {
    MAPLIST& mapList = configuration->mapList;
    MapFieldsToItems(&mapList);
    const std::string decoded = SavedText(file, *mapList.GetItemList());
    FRAME_MEMORY_STREAM in(decoded);
    Require(file.ReadItems(*mapList.GetItemList(), in) == 0,
            "a decoded configuration does not load");
    MapItemsToFields(&mapList, CMD_LOAD);
}

// The memory path: 0 with the saved text when the input loads, else the reader's code.
int FuzzStream(std::string_view input, std::string& saved) {
    DATA_FILE file;
    ITEM_LIST& items = *configuration->mapList.GetItemList();
    FRAME_MEMORY_STREAM in(input);
    const int result = file.ReadItems(items, in);
    Require(IsReadResult(result), "a text failed with a foreign code");
    if (result != 0) return result;
    MapItemsToFields(&configuration->mapList, CMD_LOAD);
    CheckLoadedItems(items);
    saved = SavedText(file, items);
    FRAME_MEMORY_STREAM savedIn(saved);
    ITEM_LIST back;
    Require(file.ReadItems(back, savedIn) == 0, "a saved text does not load");
    Require(SameItems(back, items), "a saved text loads different items");
    Require(SavedText(file, back) == saved, "a reloaded text saves different bytes");
    CheckDecodedConfiguration(file);
    return 0;
}

// The file path: the input as a file loads as the memory stream did, and saves the same text in
// its DOS form.
void FuzzFile(const std::string& path, int streamResult, const std::string& streamSaved) {
    DATA_FILE file;
    const int result = file.DataFileRead(&configuration->mapList, path);
    Require(result == streamResult, "a file reads other than its text");
    if (result != 0) return;
    const std::string saved = folder + "/saved.dat";
    Require(file.WriteItems(*configuration->mapList.GetItemList(), saved) == 0,
            "a loaded file cannot be saved");
    Require(FileBytes(saved) == DosForm(streamSaved), "a file saves other than its text");
    Require(file.DataFileWrite(&configuration->mapList, saved) == 0,
            "a decoded configuration cannot be saved");
    Require(file.DataFileRead(&configuration->mapList, saved) == 0,
            "a decoded configuration does not load");
}

// The input as a file in the private folder; its path.
std::string WriteInputFile(std::string_view input) {
    const std::string path = folder + "/input.dat";
    std::FILE* out = std::fopen(path.c_str(), "wb");
    Require(out != nullptr, "the input cannot be written");
    Require(input.empty() || std::fwrite(input.data(), 1, input.size(), out) == input.size(),
            "the input cannot be written");
    Require(std::fclose(out) == 0, "the input cannot be written");
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/data_file_fuzz.XXXXXX";
    Require(mkdtemp(pattern) != nullptr, "no folder for the files");
    folder = pattern;
    configuration = new CONFIGURATION;
    std::atexit([] {
        for (const char* name : {"/input.dat", "/saved.dat"}) unlink((folder + name).c_str());
        rmdir(folder.c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string path = InputHash(input) % FILE_SHARE == 0 ? WriteInputFile(input) : "";
    for (const TOOL_PROFILE& profile : PROFILES) {
        const TOOL_PROFILE* previous = SetToolProfile(&profile);
        std::string saved;
        const int result = FuzzStream(input, saved);
        if (!path.empty()) FuzzFile(path, result, saved);
        SetToolProfile(previous);
    }
    // A run frees what it allocated; items kept to the next run would make libFuzzer hunt for a
    // leak after every input that loads.
    configuration->mapList.GetItemList()->DeleteAll();
    return 0;
}

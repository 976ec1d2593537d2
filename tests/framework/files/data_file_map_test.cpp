// A configuration saved through the map list and loaded back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "framework/files/data_file.h"
#include "framework/items/map_list.h"
#include "framework/items/map_string.h"
#include "framework/tool_profile.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/framework/items/map_test_support.h"

namespace {

namespace fs = std::filesystem;

// Compares only the first five and four characters, so a product text such as K6580X would pass
// too. 1 accepts the file and 0 refuses it.
int AcceptK6580(const char* product, int, const char* version, int) {
    return std::strncmp(product, "K6580", 5) == 0 && std::strncmp(version, "0104", 4) == 0 ? 1 : 0;
}

// A literal with its NULs.
template <std::size_t N>
std::string Text(const char (&text)[N]) {
    // N counts the terminator, so N - 1 drops it. The length must be given because the literals
    // used here begin with a NUL, where a plain conversion would stop and give an empty string.
    return std::string(text, N - 1);
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Counts the rows of the table into byte 0 of item 1.
std::int16_t EncodeRowCount(FI_ITEM* field, RADIO_ITEM* item, int) {
    item->OrData(0, static_cast<std::uint8_t>(field->parentArray->RowsInUse()));
    item->cursor = 1;
    return 0;
}

// A tool whose layout depends on its state: the save encodes with the timer at 45, or is refused.
FI_INTEGER* savedTimer = nullptr;
bool refuseSave = false;
int EncodeAt45(MAPLIST* mapList) {
    if (refuseSave) return -1;
    // Borrows the live field for the encoding and puts its value back afterwards, so a save does
    // not change the configuration.
    const std::int32_t kept = savedTimer->GetStoredValue(0);
    savedTimer->SetStoredValue(45, 0);
    MapFieldsToItems(mapList);
    savedTimer->SetStoredValue(kept, 0);
    return 0;
}

// Holds one configuration: four single fields and a table of two columns, mapped to items by
// mapList_. The map entries are given raw pointers to the fields, and mapList_ is declared after
// them so that it is destroyed first.
class DataFileMapTest : public testing::Test {
  protected:
    void SetUp() override {
        // The installed profile is a member of the fixture, so TearDown must put the previous one
        // back before it goes away.
        previous_ = SetToolProfile(&profile_);
        std::string pattern = (fs::temp_directory_path() / "data_file_map_test.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        array_ = std::make_unique<FI_ROW_ARRAY>("chan", 0, 2, 5, 0, 0, 0);
        chanNumber_ = MakeInteger(1, array_.get(), "chan_number");
        chanName_ = MakeString(6, 1, array_.get());
        array_->columns[0] = chanNumber_.get();
        array_->columns[1] = chanName_.get();
        timer_ = MakeInteger();
        mode_ = MakeChoice<FI_ENUM>();
        label_ = MakeString(8);
        serial_ = MakeString(4);
        // Bit positions count from the end of the item. In the 14 bytes of item 4, bit 104 is 104
        // / 8 = 13 bytes from the end, so the timer lands in byte 0, and the 16 bits from bit 8
        // are bytes 11 and 12.
        mapList_.AddEntry(
            new MAP_INTEGER(4, 14, 104, 8, timer_.get(), 0, 8, 0, nullptr, nullptr, nullptr, 0, 0));
        mapList_.AddEntry(
            new MAP_ENUM(4, 14, 8, 16, mode_.get(), 0, 16, 0, nullptr, nullptr, nullptr, 0, 0));
        mapList_.AddEntry(
            new MAP_STRING(2, 2, 8, 0, 8, label_.get(), 0, nullptr, nullptr, nullptr, 0, 0));
        mapList_.AddEntry(new MAP_STRING(15, 1, 5, 0, 4, serial_.get(), MAP_READ_ONLY, nullptr,
                                         nullptr, nullptr, 0, 0));
        // EncodeRowCount fills this byte on a save. MAP_ENCODE_ONLY keeps a load from decoding the
        // count into chanNumber_, the field the entry is tied to.
        mapList_.AddEntry(new MAP_INTEGER(1, 1, 0, 8, chanNumber_.get(), 0, 8, MAP_ENCODE_ONLY,
                                          nullptr, EncodeRowCount, array_.get(), 0, 0));
        mapList_.AddEntry(new MAP_INTEGER(11, 2, 0, 16, chanNumber_.get(), 0, 16, 0, nullptr,
                                          nullptr, array_.get(), 0, 0));
        mapList_.AddEntry(new MAP_STRING(13, 1, 9, 2, 6, chanName_.get(), 0, nullptr, nullptr,
                                         array_.get(), 0, 0));
    }
    void TearDown() override {
        SetToolProfile(previous_);
        std::error_code error;
        fs::remove_all(dir_, error);
    }

    void SetConfiguration() {
        timer_->SetStoredValue(30, 0);
        mode_->SetEnumPosition(2, 0);
        label_->SetValue("HELLO", 0);
        serial_->SetValue("S123", 0);
        array_->SetRowsInUse(3);
        const char* names[] = {"ONE", "TWO", "THREE"};
        for (int row = 0; row < 3; ++row) {
            chanNumber_->SetStoredValue(100 + row, row);
            chanName_->SetValue(names[row], row);
        }
    }
    // Every field gets a value other than the one SetConfiguration gives it, so a load that
    // skipped one would show.
    void ClearConfiguration() {
        timer_->SetStoredValue(1, 0);
        mode_->SetEnumPosition(1, 0);
        label_->SetValue("X", 0);
        serial_->SetValue("KEEP", 0);
        array_->SetRowsInUse(1);
        chanNumber_->SetStoredValue(7, 0);
        chanName_->SetValue("X", 0);
    }

    std::string Path(const char* name) const { return (fs::path(dir_) / name).string(); }

    TOOL_PROFILE profile_{4096, "K6580", "0104", AcceptK6580, nullptr};
    const TOOL_PROFILE* previous_ = nullptr;
    std::string dir_;
    std::unique_ptr<FI_ROW_ARRAY> array_;
    std::unique_ptr<FI_INTEGER> chanNumber_;
    std::unique_ptr<FI_STRING> chanName_;
    std::unique_ptr<FI_INTEGER> timer_;
    std::unique_ptr<FI_ENUM> mode_;
    std::unique_ptr<FI_STRING> label_;
    std::unique_ptr<FI_STRING> serial_;
    MAPLIST mapList_;
    DATA_FILE file_;
};

TEST_F(DataFileMapTest, AConfigurationRoundTripsThroughItsItems) {
    MESSAGE_RECORDER recorder;
    SetConfiguration();
    ASSERT_EQ(file_.DataFileWrite(&mapList_, Path("a.dat")), 0);
    const std::string text = FileBytes(Path("a.dat"));
    // Items in the order of their first entries, the read-only item 15 not among them.
    EXPECT_NE(text.find(Text("\0f04000E1E000000000000000000001234008A\r\n\0")), std::string::npos);
    EXPECT_NE(text.find(Text("\0f01000103FB\r\n\0")), std::string::npos);
    // Three rows of two bytes, high byte first: 100, 101 and 102 are 0064, 0065 and 0066.
    EXPECT_NE(text.find(Text("\0f0B0006006400650066C0\r\n\0")), std::string::npos);
    EXPECT_EQ(text.find("f0F"), std::string::npos);
    ClearConfiguration();
    ASSERT_EQ(file_.DataFileRead(&mapList_, Path("a.dat")), 0);
    EXPECT_EQ(timer_->GetStoredValue(0), 30);
    EXPECT_EQ(mode_->GetEnumPosition(0), 2);
    EXPECT_STREQ(label_->GetValue(0), "HELLO   ");
    EXPECT_STREQ(serial_->GetValue(0), "KEEP");
    // ClearConfiguration left one row and the count byte is not decoded, so the three rows come
    // from the list items themselves.
    EXPECT_EQ(array_->RowsInUse(), 3);
    EXPECT_EQ(chanNumber_->GetStoredValue(2), 102);
    EXPECT_STREQ(chanName_->GetValue(2), "THREE");
    EXPECT_EQ(recorder.Texts(), std::vector<std::string>{});
    ASSERT_EQ(file_.DataFileWrite(&mapList_, Path("b.dat")), 0);
    // serial_ now holds KEEP instead of S123, yet the bytes are the same, since a read-only item
    // is not saved.
    EXPECT_EQ(FileBytes(Path("b.dat")), text);
}

TEST_F(DataFileMapTest, AFailedLoadLeavesTheFieldsUntouched) {
    ClearConfiguration();
    SetConfiguration();
    ASSERT_EQ(file_.DataFileWrite(&mapList_, Path("a.dat")), 0);
    std::string text = FileBytes(Path("a.dat"));
    // Five characters are the last record's two checksum digits, its CR LF and its NUL.
    text.resize(text.size() - 5);
    std::ofstream(Path("cut.dat"), std::ios::binary) << text;
    ClearConfiguration();
    EXPECT_EQ(file_.DataFileRead(&mapList_, Path("cut.dat")), 106);
    EXPECT_EQ(timer_->GetStoredValue(0), 1);
    EXPECT_STREQ(label_->GetValue(0), "X");
    EXPECT_EQ(array_->RowsInUse(), 1);
    // The items read before the cut stay in the list, but decoding into the fields waits until the
    // whole file has been read.
    EXPECT_GT(mapList_.GetItemList()->Count(), 0);
}

TEST_F(DataFileMapTest, ASaveWithAnItemTooLargeKeepsTheOldFile) {
    auto big = MakeInteger();
    // 4094 bytes are one more than the 4093 that fit a maximum item size of 4096.
    mapList_.AddEntry(
        new MAP_INTEGER(30, 4094, 0, 8, big.get(), 0, 8, 0, nullptr, nullptr, nullptr, 0, 0));
    std::ofstream(Path("a.dat")) << "old";
    EXPECT_EQ(file_.DataFileWrite(&mapList_, Path("a.dat")), -1);
    EXPECT_EQ(FileBytes(Path("a.dat")), "old");
    EXPECT_EQ(file_.DataFileWrite(nullptr, Path("a.dat")), -1);
    EXPECT_EQ(file_.DataFileRead(nullptr, Path("a.dat")), -1);
}

TEST_F(DataFileMapTest, ASaveEncodesThroughTheToolsOwnEncodingWhenItHasOne) {
    SetConfiguration();
    savedTimer = timer_.get();
    profile_.encodeForSave = EncodeAt45;
    refuseSave = false;
    ASSERT_EQ(file_.DataFileWrite(&mapList_, Path("a.dat")), 0);
    // 45 is 2D where 30 was 1E. The sum is 15 higher, so the checksum falls by 15, from 8A to 7B.
    EXPECT_NE(FileBytes(Path("a.dat")).find(Text("\0f04000E2D000000000000000000001234007B\r\n\0")),
              std::string::npos)
        << "the timer as the tool's encoding set it";
    EXPECT_EQ(timer_->GetStoredValue(0), 30);
    refuseSave = true;
    std::ofstream(Path("b.dat")) << "old";
    EXPECT_EQ(file_.DataFileWrite(&mapList_, Path("b.dat")), -1);
    EXPECT_EQ(FileBytes(Path("b.dat")), "old");
    EXPECT_EQ(file_.DataFileWrite(&mapList_, Path("c.dat")), -1);
    EXPECT_FALSE(fs::exists(Path("c.dat"))) << "refused before any file is touched";
    // timer_ dies with the fixture, so the global must not keep its address.
    savedTimer = nullptr;
}

}  // namespace

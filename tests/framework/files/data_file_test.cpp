/*
 * Saves item lists with DATA_FILE and loads them back, through files and through memory streams,
 * and checks the exact bytes. A file is a series of text records, each closed by a NUL: first the
 * product, then the version, then the items. The fixture installs a TOOL_PROFILE that sets the
 * item size limit and supplies the texts and the check made on a load. Globals beside it record
 * what that check was given and steer the model and version hooks. Failed saves are judged by the
 * old file and by what else lies in the folder.
 */
#include "framework/files/data_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/frame/frame_stream.h"
#include "framework/frame/io_frame.h"
#include "framework/items/radio_item.h"
#include "framework/tool_profile.h"
#include "tests/fakes/unprivileged.h"

namespace {

namespace fs = std::filesystem;

std::string lastProduct;
std::string lastVersion;
int lastProductLength = -1;

// Accepts "K6580" with "0104" only, and keeps what it was given.
int CheckTestProduct(const char* product, int productLength, const char* version, int) {
    lastProduct = product;
    lastVersion = version;
    lastProductLength = productLength;
    return std::strncmp(product, "K6580", 5) == 0 && std::strncmp(version, "0104", 4) == 0 ? 1 : 0;
}

int modelAnswer = 0;
int GetTestModelIdText(char* text) {
    if (modelAnswer != 0) return modelAnswer;
    std::strcpy(text, "K6590sII");
    return 0;
}

const char* versionAnswer = "0201";
const char* GetTestVersionText() {
    return versionAnswer;
}

std::string Fixture(const char* name) {
    return std::string(KPROG_FIXTURES) + "/data_file/" + name;
}

std::string FileBytes(const std::string& path) {
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<int> Bytes(const RADIO_ITEM& item) {
    return std::vector<int>(item.GetBuffer(), item.GetBuffer() + item.GetSize());
}

// (number: bytes) of every item in list order, printable for a failure.
std::string Describe(const ITEM_LIST& items) {
    std::string text;
    for (const RADIO_ITEM* item = items.FirstItem(); item != nullptr;
         item = ITEM_LIST::NextItem(item)) {
        text += std::to_string(item->GetNumber()) + ":";
        for (int b : Bytes(*item)) text += " " + std::to_string(b);
        text += "; ";
    }
    return text;
}

// AddItem sets the size from the vector, and SetData then fills each byte by index. Values outside
// 0 to 255 would be cut to their low byte.
RADIO_ITEM* AddBytes(ITEM_LIST& items, int number, const std::vector<int>& bytes) {
    RADIO_ITEM* item = items.AddItem(number, static_cast<int>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        item->SetData(static_cast<int>(i), static_cast<std::uint8_t>(bytes[i]));
    }
    return item;
}

// The items of good.dat: item 5 of three bytes and item 11 of 33, one more than a line holds.
void AddGoodItems(ITEM_LIST& items) {
    AddBytes(items, 5, {1, 2, 3});
    std::vector<int> item11(33);
    // The bytes run from 0x40 to 0x60, that is 64 to 96, so the last one is alone on the second
    // line.
    for (int i = 0; i < 33; ++i) item11[static_cast<std::size_t>(i)] = 0x40 + i;
    AddBytes(items, 11, item11);
}

// Steps by 7 modulo 256: 3, 10, 17 and so on, with 255 at index 36 and 6 at index 37. As 7 is odd,
// a value returns only after 256 bytes, so two neighbouring lines of 32 bytes differ.
std::vector<int> Pattern(int size) {
    std::vector<int> bytes(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) bytes[static_cast<std::size_t>(i)] = (i * 7 + 3) % 256;
    return bytes;
}

class DataFileTest : public testing::Test {
  protected:
    void SetUp() override {
        Use(4096);
        std::string pattern = (fs::temp_directory_path() / "data_file_test.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        SetToolProfile(previous_);
        std::error_code error;
        fs::remove_all(dir_, error);
    }

    // Fills profile_ anew and installs it, which a test may do several times. Only a profile other
    // than profile_ is kept in previous_, so a second call cannot make TearDown restore the
    // fixture's own object. Hooks that a test set on profile_ by hand are reset here.
    void Use(int maxItemSize, GET_MODEL_ID_TEXT model = nullptr) {
        profile_ = TOOL_PROFILE{maxItemSize, "K6580", "0104", CheckTestProduct, model};
        const TOOL_PROFILE* before = SetToolProfile(&profile_);
        if (previous_ == nullptr && before != &profile_) previous_ = before;
    }

    std::string Path(const char* name) const { return (fs::path(dir_) / name).string(); }

    // Files of the folder other than the ones named: a temporary file left behind shows here.
    std::vector<std::string> Others(const std::vector<std::string>& known) const {
        std::vector<std::string> others;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (std::find(known.begin(), known.end(), name) == known.end()) others.push_back(name);
        }
        return others;
    }

    TOOL_PROFILE profile_;
    const TOOL_PROFILE* previous_ = nullptr;
    std::string dir_;
    DATA_FILE file_;
};

// A record is the letter f, then in hex digits the item, the line, the length, the data and a
// checksum, then CR LF and a NUL. The checksum brings the sum to 0 modulo 256: for K6580 the bytes
// add up to 291, 291 - 256 = 35, and 256 - 35 = 221 is DD.
const char HEADER[] = "f0000054B36353830DD\r\n\0f0000043031303437\r\n\0";
// The NULs inside call for an explicit length. The 1 taken off is the literal's own terminator,
// not the written NUL that closes the last record.
const std::string HEADER_TEXT(HEADER, sizeof HEADER - 1);

TEST_F(DataFileTest, AnEmptyConfigurationIsTheIdentityAndVersionGroupsAlone) {
    ITEM_LIST items;
    // An item without bytes leaves no record in the file.
    items.AddItem(9, 0);
    ASSERT_EQ(file_.WriteItems(items, Path("a.dat")), 0);
    EXPECT_EQ(FileBytes(Path("a.dat")), HEADER_TEXT);
    EXPECT_EQ(FileBytes(Path("a.dat")), FileBytes(Fixture("only_identity_and_version.dat")));
}

TEST_F(DataFileTest, ItemsAreWrittenInListOrderInLinesOf32Bytes) {
    ITEM_LIST items;
    AddGoodItems(items);
    ASSERT_EQ(file_.WriteItems(items, Path("a.dat")), 0);
    EXPECT_EQ(FileBytes(Path("a.dat")), FileBytes(Fixture("good.dat")));
    EXPECT_NE(FileBytes(Path("a.dat")).find("\0f0B01016093\r\n\0", 0, 1), std::string::npos);
}

TEST_F(DataFileTest, OnAStreamTheTextIsTheFilesWithLineFeedsAlone) {
    ITEM_LIST items;
    AddGoodItems(items);
    FRAME_MEMORY_STREAM out;
    ASSERT_EQ(file_.WriteItems(items, out), 0);
    std::string expected = FileBytes(Fixture("good.dat"));
    // Drops the CR and leaves the LF, so a found pair cannot match again and the loop ends.
    for (std::size_t at; (at = expected.find("\r\n")) != std::string::npos;) expected.erase(at, 1);
    EXPECT_EQ(out.Written(), expected);
    for (const std::string& text : {out.Written(), FileBytes(Fixture("good.dat"))}) {
        FRAME_MEMORY_STREAM in(text);
        ITEM_LIST back;
        AddBytes(back, 77, {1});
        EXPECT_EQ(file_.ReadItems(back, in), 0);
        EXPECT_EQ(Describe(back), Describe(items));
    }
}

TEST_F(DataFileTest, SendItemWritesLineFeedsAndTheNulReceiveItemReadsThemBack) {
    MSG_RECORD record;
    record.kind = MSG_WRITE_ITEM;  // written as a file record whatever its kind
    record.item = 0;
    record.length = 4;
    std::memcpy(record.data.data(), "0104", 4);
    FRAME_MEMORY_STREAM out;
    ASSERT_EQ(file_.SendItem(out, record), 0);
    // One letter, 6 digits of head, 8 of data, 2 of checksum, the LF and the NUL make 19. The
    // count is passed because the text contains a NUL.
    EXPECT_EQ(out.Written(), std::string("f0000043031303437\n\0", 19));
    FRAME_MEMORY_STREAM in(out.Written());
    MSG_RECORD back;
    EXPECT_EQ(file_.ReceiveItem(in, back), 0);
    EXPECT_EQ(back.kind, MSG_FILE_RECORD);
    EXPECT_EQ(back.length, 4);
    EXPECT_EQ(std::memcmp(back.data.data(), "0104", 4), 0);
    EXPECT_EQ(file_.ReceiveItem(in, back), -1);
}

TEST_F(DataFileTest, ARecordTooLongForTheReaderIsNotSent) {
    MSG_RECORD record;
    record.length = static_cast<std::int16_t>(record.MaxGroupLength() + 1);
    FRAME_MEMORY_STREAM out;
    EXPECT_EQ(file_.SendItem(out, record), -1);
    EXPECT_EQ(out.Written(), "");
}

TEST_F(DataFileTest, ItemsRoundTripThroughAFileForBothItemSizes) {
    for (int maxItemSize : {4096, 3000}) {
        SCOPED_TRACE(maxItemSize);
        Use(maxItemSize);
        ITEM_LIST items;
        // The largest item that goes through is three bytes below the limit, so 4093 or 2997
        // bytes. 4093 bytes take 127 full lines and one of 29, while the 64 and 33 below end on a
        // full line and one byte past it.
        AddBytes(items, 200, Pattern(maxItemSize - 3));
        AddBytes(items, 1, {0});
        AddBytes(items, 255, Pattern(64));
        AddBytes(items, 4, Pattern(33));
        ASSERT_EQ(file_.WriteItems(items, Path("a.dat")), 0);
        ITEM_LIST back;
        AddBytes(back, 77, {1});
        ASSERT_EQ(file_.ReadItems(back, Path("a.dat")), 0);
        EXPECT_EQ(Describe(back), Describe(items));
    }
}

TEST_F(DataFileTest, AnItemTheReaderWouldRefuseStopsTheSaveBeforeTheFileIsTouched) {
    for (int maxItemSize : {4096, 3000}) {
        for (int size : {maxItemSize - 2, maxItemSize - 1, maxItemSize}) {
            SCOPED_TRACE(testing::Message() << maxItemSize << " size " << size);
            Use(maxItemSize);
            std::ofstream(Path("old.dat")) << "old";
            ITEM_LIST items;
            // Item 5 alone would fit. It comes first so that a save which checked items while
            // writing would already have touched the file.
            AddBytes(items, 5, {1});
            AddBytes(items, 6, Pattern(size));
            EXPECT_EQ(file_.WriteItems(items, Path("old.dat")), -1);
            EXPECT_EQ(FileBytes(Path("old.dat")), "old");
            EXPECT_EQ(file_.WriteItems(items, Path("new.dat")), -1);
            EXPECT_FALSE(fs::exists(Path("new.dat")));
            EXPECT_EQ(Others({"old.dat"}), std::vector<std::string>{});
        }
    }
}

TEST_F(DataFileTest, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
    std::ofstream(Path("old.dat")) << "old";
    ITEM_LIST items;
    // Eight items of 4000 bytes make 64000 hex digits, far beyond the 4096 bytes allowed below.
    for (int number = 1; number <= 8; ++number) AddBytes(items, number, Pattern(4000));
    // A file size limit fails the writes as a full disk does (EFBIG instead of ENOSPC).
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = before;
    // Only the soft limit is lowered, because a process without privileges may raise it again up
    // to the hard one.
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int result = file_.WriteItems(items, Path("old.dat"));
    // The limit holds for the whole process, so it is lifted before the checks, whose output could
    // run into it too.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(FileBytes(Path("old.dat")), "old");
    EXPECT_EQ(Others({"old.dat"}), std::vector<std::string>{});
}

TEST_F(DataFileTest, ASaveThatCannotCreateItsFileFails) {
    ITEM_LIST items;
    EXPECT_EQ(file_.WriteItems(items, Path("missing/a.dat")), -1);
    // A plain open of a FIFO for writing waits for a reader, so the save has to refuse it without
    // hanging.
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    EXPECT_EQ(file_.WriteItems(items, Path("fifo")), -1);
    fs::create_directory(Path("dir"));
    EXPECT_EQ(file_.WriteItems(items, Path("dir")), -1);
    EXPECT_TRUE(fs::is_fifo(Path("fifo")));
    EXPECT_TRUE(fs::is_directory(Path("dir")));
    EXPECT_EQ(file_.WriteItems(items, "/dev/null"), -1);
}

TEST_F(DataFileTest, ASaveReplacesTheOldFileAndKeepsItsPermissions) {
    std::ofstream(Path("a.dat")) << "old";
    ASSERT_EQ(chmod(Path("a.dat").c_str(), 0640), 0);
    ITEM_LIST items;
    ASSERT_EQ(file_.WriteItems(items, Path("a.dat")), 0);
    EXPECT_EQ(FileBytes(Path("a.dat")), HEADER_TEXT);
    // Mode 0640 belongs to the old file, and the new file that takes its place has to carry it
    // over.
    EXPECT_EQ(fs::status(Path("a.dat")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Others({"a.dat"}), std::vector<std::string>{});
}

// A truncating writer would be refused these; the save through a new file must be too, though
// the directory lets a rename through.
TEST_F(DataFileTest, ASaveOverAFileTheUserMayNotWriteOrADanglingLinkIsRefused) {
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    // The folder goes to the unprivileged user, who could then rename within it. The refusals
    // below thus come from the target and not from the folder.
    ASSERT_TRUE(UNPRIVILEGED_SCOPE::HandOver(dir_));
    fs::create_symlink(Path("nowhere.dat"), Path("dangling.dat"));
    ITEM_LIST items;
    {
        // Root may write in spite of mode 0444, so the saves run without its rights until the end
        // of this block.
        UNPRIVILEGED_SCOPE nobody;
        if (!nobody.Active()) GTEST_SKIP() << "cannot give up root's rights here";
        std::ofstream(Path("kept.dat")) << "old";
        ASSERT_EQ(chmod(Path("kept.dat").c_str(), 0444), 0);
        EXPECT_EQ(file_.WriteItems(items, Path("kept.dat")), -1);
        EXPECT_EQ(file_.WriteItems(items, Path("dangling.dat")), -1);
    }
    EXPECT_EQ(FileBytes(Path("kept.dat")), "old");
    EXPECT_TRUE(fs::is_symlink(Path("dangling.dat")));
    EXPECT_FALSE(fs::exists(Path("nowhere.dat")));
    EXPECT_EQ(Others({"kept.dat", "dangling.dat"}), std::vector<std::string>{});
}

TEST_F(DataFileTest, TheModelHookGivesTheIdentityOrRefusesTheSave) {
    Use(3000, GetTestModelIdText);
    std::ofstream(Path("a.dat")) << "old";
    ITEM_LIST items;
    modelAnswer = -1;
    EXPECT_EQ(file_.WriteItems(items, Path("a.dat")), -1);
    EXPECT_EQ(FileBytes(Path("a.dat")), "old");
    modelAnswer = 0;
    ASSERT_EQ(file_.WriteItems(items, Path("a.dat")), 0);
    // Length 08 and the eight characters of K6590sII. The bytes add up to 556, which is 44 modulo
    // 256, and 256 - 44 = 212 is D4.
    EXPECT_EQ(FileBytes(Path("a.dat")).substr(0, 25), "f0000084B36353930734949D4");
}

TEST_F(DataFileTest, IdentityTextsAreCutTo32CharactersAndNeverEmpty) {
    const std::string longText(40, 'K');
    profile_.identityText = longText.c_str();
    ITEM_LIST items;
    ASSERT_EQ(file_.WriteItems(items, Path("a.dat")), 0);
    EXPECT_EQ(FileBytes(Path("a.dat")).substr(0, 7), "f000020");
    // The cut text is no K6580, so the check refuses the file, but the globals then hold what it
    // was given.
    EXPECT_EQ(file_.ReadItems(items, Path("a.dat")), -1);
    EXPECT_EQ(lastProduct, std::string(32, 'K'));
    EXPECT_EQ(lastProductLength, 32);
    profile_.identityText = "";
    EXPECT_EQ(file_.WriteItems(items, Path("b.dat")), -1);
    EXPECT_FALSE(fs::exists(Path("b.dat")));
}

TEST_F(DataFileTest, TheVersionHookGivesTheVersionEverySaveWritesOrRefusesTheSave) {
    profile_.getVersionText = GetTestVersionText;
    ITEM_LIST items;
    versionAnswer = "0201";
    ASSERT_EQ(file_.WriteItems(items, Path("a.dat")), 0);
    // The identity record takes 1 + 6 + 10 + 2 + 2 + 1 = 22 characters, so the version record
    // starts at 22.
    EXPECT_EQ(FileBytes(Path("a.dat")).substr(22), std::string("f0000043032303139\r\n\0", 20));
    versionAnswer = "0101";
    ASSERT_EQ(file_.WriteItems(items, Path("a.dat")), 0);
    EXPECT_EQ(FileBytes(Path("a.dat")).substr(22), std::string("f000004303130313A\r\n\0", 20));
    versionAnswer = nullptr;
    EXPECT_EQ(file_.WriteItems(items, Path("b.dat")), -1) << "no version, no file";
    EXPECT_FALSE(fs::exists(Path("b.dat")));
    // versionAnswer is a global and must not stay null for other tests.
    versionAnswer = "0201";
}

struct READ_CASE {
    const char* fixture;
    int result;
    const char* items;  // what the list holds afterwards
};

// A load stops at the first fault, and the items completed before it stay in the list, as 5: 1 2 3
// does. A refused product or version and a name that cannot be opened give -1 with an empty list,
// while faults in the text give a positive code.
const READ_CASE READ_CASES[] = {
    {"good.dat", 0,
     "5: 1 2 3; 11: 64 65 66 67 68 69 70 71 72 73 74 75 76 77 78 79 80 81 82 83 84 85 86 87 88 "
     "89 90 91 92 93 94 95 96; "},
    {"good_lf.dat", 0,
     "5: 1 2 3; 11: 64 65 66 67 68 69 70 71 72 73 74 75 76 77 78 79 80 81 82 83 84 85 86 87 88 "
     "89 90 91 92 93 94 95 96; "},
    {"only_identity_and_version.dat", 0, ""},
    {"same_item_twice.dat", 0, "7: 17 34 204 221; "},
    {"other_product.dat", -1, ""},
    {"other_version.dat", -1, ""},
    {"missing.dat", -1, ""},
    {"empty.dat", 106, ""},
    {"no_version.dat", 106, ""},
    {"bad_identity.dat", 106, ""},
    {"bad_letter.dat", 105, "5: 1 2 3; "},
    {"bad_checksum.dat", 106, "5: 1 2 3; "},
    {"item_mismatch.dat", 106, "5: 1 2 3; "},
    {"not_hex.dat", 106, "5: 1 2 3; "},
    {"cut_in_line.dat", 106, "5: 1 2 3; "},
    {"cut_before_nul.dat", 106, "5: 1 2 3; "},
    {"bad_sequence.dat", 107, "5: 1 2 3; "},
    {"line_too_long.dat", 112, "5: 1 2 3; "},
};

TEST_F(DataFileTest, ReadingGivesTheItemsOrTheFirstFault) {
    for (const READ_CASE& c : READ_CASES) {
        SCOPED_TRACE(c.fixture);
        ITEM_LIST items;
        // Item 99 must vanish in every case, even for missing.dat, so the list is emptied whether
        // or not the file opens.
        AddBytes(items, 99, {9});
        EXPECT_EQ(file_.ReadItems(items, Fixture(c.fixture)), c.result);
        EXPECT_EQ(Describe(items), c.items);
    }
}

TEST_F(DataFileTest, TheCheckSeesTheFilesTextsAndTheirLengths) {
    ITEM_LIST items;
    EXPECT_EQ(file_.ReadItems(items, Fixture("other_product.dat")), -1);
    EXPECT_EQ(lastProduct, "K6570");
    EXPECT_EQ(lastProductLength, 5);
    EXPECT_EQ(lastVersion, "0101");
}

TEST_F(DataFileTest, TheLargestGroupDependsOnTheItemSize) {
    ITEM_LIST items;
    Use(3000);
    // 2998 is one above 3000 - 3 = 2997, but well below 4096 - 3 = 4093.
    EXPECT_EQ(file_.ReadItems(items, Fixture("group_2998.dat")), 112);
    Use(4096);
    EXPECT_EQ(file_.ReadItems(items, Fixture("group_2998.dat")), 0);
    ASSERT_NE(items.FindItem(11), nullptr);
    EXPECT_EQ(items.FindItem(11)->GetSize(), 2998);
}

TEST_F(DataFileTest, ANameThatIsNoRegularFileCannotBeOpened) {
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    fs::create_directory(Path("dir"));
    // A plain open of the FIFO would wait for a writer, and /dev/zero would never end, so such
    // names must fail before any reading.
    for (const std::string& name : {Path("fifo"), Path("dir"), std::string("/dev/zero")}) {
        SCOPED_TRACE(name);
        ITEM_LIST items;
        EXPECT_EQ(file_.ReadItems(items, name), -1);
    }
}

TEST(TextToLong, ReadsDecimalTextAsStrtolDoes) {
    // A leading zero does not mean octal, which would give 68.
    EXPECT_EQ(TextToLong("0104"), 104);
    EXPECT_EQ(TextToLong("-12x"), -12);
    EXPECT_EQ(TextToLong(" 7"), 7);
    EXPECT_EQ(TextToLong("x"), 0);
    EXPECT_EQ(TextToLong(nullptr), 0);
}

}  // namespace

// A default configuration of each trunked model as a data file: what is saved, that loading it
// saves the same again, and what a save or load refuses. The fixtures change when a codec adds
// an item to the default files.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "platform/kit/kit_codes.h"
#include "tests/tools/trunked/trunked_config_fixture.h"
#include "tools/trunked/trunked_model_rule.h"

namespace {

// The tests work through the base fixture's dataFile and map: DataFileWrite encodes the fields and
// writes the file, DataFileRead takes a file back into the fields, and both return 0 when done and
// -1 when refused. The fields, databaseVersion and currentRadioModel are shared state, so a loop
// that needs a clean start for a case must call NewConfiguration again.
class TrunkedDefaultFile : public TrunkedConfigTest {
  protected:
    // A new configuration of the model, chosen as on the Specifications page.
    void NewConfiguration(std::int16_t model) {
        // The defaults go in before the model is chosen, because choosing a model acts on other
        // fields too; the K6590, for one, greys networkTwoEnabled. CheckRadioModel is not told the
        // model, so the value has to be set before the call.
        ResetAllFields(fields.get());
        ResetRadioModel();
        radioModel->SetValue(model, 0);
        ASSERT_EQ(CheckRadioModel(EVT_SELECT), 0);
    }

    // A literal with its NULs.
    template <std::size_t N>
    static std::string Text(const char (&text)[N]) {
        // The length is passed because a std::string built from the pointer alone would end at the
        // first NUL. N counts the NUL the compiler appends, hence N - 1. In "\0f" the octal escape
        // stops at f, so it is one NUL and a letter.
        return std::string(text, N - 1);
    }
};

struct ModelFile {
    std::int16_t model;
    const char* fixture;
    // The last two hex digits are a checksum that brings the count and the data bytes to a
    // multiple of 256. For the K6590, 08 + 4B + 36 + 35 + 39 + 30 + 73 + 49 + 49 is 22C hex, and
    // D4 makes it 300.
    const char* identityGroup;
    const char* configuration;
};

// The identity group: item 0, sequence 0, 8 bytes of the text and the checksum.
const ModelFile MODEL_FILES[] = {
    {MODEL_K6590, "/trunked-k6590-default.dat", "f0000084B36353930734949D4\r\n", "K6590 II"},
    {MODEL_K6595, "/trunked-k6595-default.dat", "f0000084B36353935734949CF\r\n", "K6595 II"},
    {MODEL_K6560, "/trunked-k6560-default.dat", "f0000084B36353630734949D7\r\n", "K6560 II"},
};

TEST_F(TrunkedDefaultFile, EachModelSavesItsFixtureByteForByte) {
    for (const ModelFile& file : MODEL_FILES) {
        SCOPED_TRACE(file.fixture);
        const std::string fixture = FileBytes(std::string(KPROG_FIXTURES) + file.fixture);
        // Two empty texts would pass the byte comparison below, so an unread fixture ends the test
        // here.
        ASSERT_FALSE(fixture.empty());
        NewConfiguration(file.model);
        ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("default.dat")), 0);
        const std::string saved = FileBytes(PathOf("default.dat"));
        EXPECT_EQ(saved, fixture);
        // The model's identity, then the version 0209.
        EXPECT_EQ(
            saved.rfind(std::string(file.identityGroup) + Text("\0f0000043032303931\r\n\0"), 0),
            0u);
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(TrunkedDefaultFile, LoadingAFixtureSetsItsModelAndSavesItAgain) {
    for (const ModelFile& file : MODEL_FILES) {
        SCOPED_TRACE(file.fixture);
        const std::string path = std::string(KPROG_FIXTURES) + file.fixture;
        // Another model's configuration first, far from the defaults.
        NewConfiguration(file.model == MODEL_K6590 ? MODEL_K6560 : MODEL_K6590);
        // Version 3, limit 300, "OTHER" and language 2 (French) all differ from the 9, 60,
        // "NETWORK ONE" and "English" expected after the load, so a value the load failed to set
        // would show.
        databaseVersion = 3;
        defCallTimeLimit->SetStoredValue(300, 0);
        networkName->SetValue("OTHER", 0);
        interNationalLang->SetValue(2, 0);
        huntTypeUponFailure->SetValue(0, 0);
        ASSERT_EQ(dataFile.DataFileRead(map.get(), path), 0);
        EXPECT_EQ(currentRadioModel, file.model);
        EXPECT_EQ(radioModel->GetValue(0), file.model);
        EXPECT_STREQ(configuration->GetEnumString(0), file.configuration);
        EXPECT_EQ(databaseVersion, 9);
        EXPECT_EQ(defCallTimeLimit->GetStoredValue(0), 60);
        EXPECT_STREQ(networkName->GetValue(0), "NETWORK ONE");
        EXPECT_STREQ(interNationalLang->GetEnumString(0), "English");
        EXPECT_STREQ(huntTypeUponFailure->GetEnumString(0), "Preferential");
        // The reloaded fields are encoded afresh, which also covers the items that have no
        // expectation of their own above.
        ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("again.dat")), 0);
        EXPECT_EQ(FileBytes(PathOf("again.dat")), FileBytes(path));
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(TrunkedDefaultFile, ASaveWithoutAModelIsRefusedBeforeAnyFileIsTouched) {
    ResetRadioModel();
    EXPECT_EQ(dataFile.DataFileWrite(map.get(), PathOf("new.dat")), -1);
    EXPECT_FALSE(std::filesystem::exists(PathOf("new.dat")));
    // The unnamed stream closes at the end of this statement, so "old" is on disk before the save
    // is tried.
    std::ofstream(PathOf("old.dat")) << "old";
    EXPECT_EQ(dataFile.DataFileWrite(map.get(), PathOf("old.dat")), -1);
    EXPECT_EQ(FileBytes(PathOf("old.dat")), "old");
    // Two texts, one for each of the two refused saves.
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>(2,
                                        "ERROR! 'Not Set' is not a valid Radio Model. Select "
                                        "K6590, K6595 or K6560 before saving.")));
}

TEST_F(TrunkedDefaultFile, ASaveEncodesTheVersionItStamps) {
    // As after reading a radio of database version 1, whose menu has 13 texts.
    NewConfiguration(MODEL_K6560);
    // Set after NewConfiguration and without touching a field, so the version is the sole
    // difference from the configuration behind the fixture. Equal bytes at the end therefore mean
    // that version 1 reached neither the stamp nor the texts.
    databaseVersion = 1;
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("saved.dat")), 0);
    EXPECT_EQ(databaseVersion, 1) << "the radio's version is kept for its programming";
    EXPECT_EQ(BytesOf(map->GetItemList(), 143).size(), 155u) << "the 18 texts of version 9";
    EXPECT_EQ(BytesOf(map->GetItemList(), 144).size(), 444u);
    EXPECT_EQ(FileBytes(PathOf("saved.dat")),
              FileBytes(std::string(KPROG_FIXTURES) + "/trunked-k6560-default.dat"));
}

TEST_F(TrunkedDefaultFile, ASaveTakesTheOptionBoardBeforeItEncodes) {
    NewConfiguration(MODEL_K6560);
    // 5 is the DTMF board. Nothing but the save runs after this line, so it is the save that must
    // bring dtmfBoardFitted up to date.
    optBrdType->SetValue(5, 0);
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("dtmf.dat")), 0);
    EXPECT_EQ(dtmfBoardFitted, 1);
}

// A fixture with its identity or version group replaced.
std::string WithGroup(const std::string& file, const std::string& from, const std::string& to) {
    std::string text = file;
    // The first match is replaced, and the new group may have another length. A group that is not
    // in the file makes find return npos, and replace then throws std::out_of_range instead of
    // passing the file on unchanged.
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST_F(TrunkedDefaultFile, ARefusedFileLeavesEverythingAsItWas) {
    const std::string k6595 = FileBytes(std::string(KPROG_FIXTURES) + "/trunked-k6595-default.dat");
    // The new groups carry matching checksums (04 + 30 + 32 + 31 + 30 is C7 hex, and 39 makes it
    // 100), so it is the version or the product that gets them refused, not a damaged line.
    const struct {
        const char* name;
        std::string text;
    } refused[] = {
        // "0210": database version 10.
        {"version 0210", WithGroup(k6595, "f0000043032303931", "f0000043032313039")},
        // "K6580", "0104".
        {"another product", WithGroup(WithGroup(k6595, "f0000084B36353935734949CF",
                                                "f000005"
                                                "4B36353830"
                                                "DD"),
                                      "f0000043032303931", "f0000043031303437")},
    };
    // This state is set once, before the loop: the second file must find it untouched by the
    // first. The files are K6595 ones, so a partly applied load would show in the model as well.
    NewConfiguration(MODEL_K6590);
    databaseVersion = 4;
    networkName->SetValue("KEEP", 0);
    diallingScheme->SetValue(1, 0);
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // Binary mode keeps the "\r\n" and NUL bytes as they are. The file is truncated and closed
        // within the statement, so each case reads just its own text.
        std::ofstream(PathOf("refused.dat"), std::ios::binary) << c.text;
        EXPECT_EQ(dataFile.DataFileRead(map.get(), PathOf("refused.dat")), -1);
        EXPECT_EQ(currentRadioModel, MODEL_K6590);
        EXPECT_STREQ(radioModel->GetEnumString(0), "K6590 II");
        // Choosing a model leaves this field alone; a load fills it, so "Not Set" shows that the
        // load did not get that far.
        EXPECT_STREQ(configuration->GetEnumString(0), "Not Set");
        EXPECT_EQ(databaseVersion, 4);
        EXPECT_STREQ(networkName->GetValue(0), "KEEP");
        EXPECT_STREQ(diallingScheme->GetEnumString(0), "MPT1343");
        EXPECT_TRUE(networkTwoEnabled->HasFlags(FI_GREYED)) << "the K6590's greying";
    }
}

}  // namespace

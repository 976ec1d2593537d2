// A full configuration of each model in the layouts of each database version: written as a data
// file of that version, loaded into a new configuration and written again in the same layout,
// byte for byte. Version 9 is the one a save writes; the older ones are those a radio or a file
// of an older database brings, written here through a profile that stamps their version.
#include <gtest/gtest.h>

#include <string>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "platform/kit/kit_codes.h"
#include "tests/tools/trunked/trunked_config_fixture.h"
#include "tests/tools/trunked/trunked_full_configuration.h"
#include "tools/trunked/trunked_model_rule.h"

namespace {

struct RoundTrip {
    std::int16_t model;
    int version;
};

void PrintTo(const RoundTrip& r, std::ostream* out) {
    *out << "model " << r.model << ", version " << r.version;
}

class TrunkedRoundTrip : public TrunkedConfigTest, public testing::WithParamInterface<RoundTrip> {
  protected:
    void NewConfiguration(std::int16_t model) {
        ResetAllFields(fields.get());
        ResetRadioModel();
        radioModel->SetValue(model, 0);
        ASSERT_EQ(CheckRadioModel(EVT_SELECT), 0);
    }

    // The 12.5 kHz band has its own raster flag from version 5 only, so the K6595 is taken there
    // from version 5 on.
    static std::int16_t BandOf(const RoundTrip& r) {
        if (r.model == MODEL_K6590) return 82;
        if (r.model == MODEL_K6595) return r.version >= 5 ? 129 : 113;
        return 50;
    }

    // A save in the layout of the version: the items encoded as databaseVersion says, stamped
    // with that version.
    int SaveAs(int version, const std::string& path) {
        versionText_ = "02" + std::string(version < 10 ? "0" : "") + std::to_string(version);
        profile_ = trunkedProfile;
        profile_.versionText = versionText_.c_str();
        profile_.encodeForSave = version == 9 ? trunkedProfile.encodeForSave : nullptr;
        const TOOL_PROFILE* before = SetToolProfile(&profile_);
        databaseVersion = static_cast<std::int16_t>(version);
        const int result = dataFile.DataFileWrite(map.get(), path);
        SetToolProfile(before);
        return result;
    }

  private:
    std::string versionText_;
    TOOL_PROFILE profile_;
};

TEST_P(TrunkedRoundTrip, AFullConfigurationLoadsAndSavesAsItWasWritten) {
    const RoundTrip r = GetParam();
    NewConfiguration(r.model);
    full_configuration::Fill(BandOf(r));
    ASSERT_EQ(SaveAs(r.version, PathOf("first.dat")), 0);
    const std::string first = FileBytes(PathOf("first.dat"));
    // The version group: "020" and the version's digit.
    EXPECT_NE(first.find("f000004303230" + std::to_string(30 + r.version)), std::string::npos);

    NewConfiguration(r.model == MODEL_K6560 ? MODEL_K6590 : MODEL_K6560);
    ASSERT_EQ(dataFile.DataFileRead(map.get(), PathOf("first.dat")), 0);
    EXPECT_EQ(currentRadioModel, r.model);
    EXPECT_EQ(databaseVersion, 9) << "its channels or status labels convert it";
    EXPECT_EQ(presetNum->RowsInUse(), r.model == MODEL_K6590   ? 10
                                      : r.model == MODEL_K6595 ? 20
                                                               : 50);
    EXPECT_EQ(convChan->RowsInUse(), r.model == MODEL_K6590 ? 2 : 10);
    EXPECT_EQ(statLabels->RowsInUse(), r.model == MODEL_K6560 ? 30 : 0);
    EXPECT_EQ(tGG->GetStoredValue(0), r.version >= 8 ? 21 : 10) << "from version 8";
    ASSERT_EQ(SaveAs(r.version, PathOf("again.dat")), 0);
    EXPECT_EQ(FileBytes(PathOf("again.dat")), first);
    EXPECT_TRUE(messages.Texts().empty());
}

std::vector<RoundTrip> AllRoundTrips() {
    std::vector<RoundTrip> trips;
    for (std::int16_t model : {MODEL_K6590, MODEL_K6595, MODEL_K6560})
        for (int version : {2, 4, 5, 7, 9}) trips.push_back({model, version});
    return trips;
}

std::string NameOf(const testing::TestParamInfo<RoundTrip>& info) {
    const char* model = info.param.model == MODEL_K6590   ? "K6590"
                        : info.param.model == MODEL_K6595 ? "K6595"
                                                          : "K6560";
    return std::string(model) + "Version" + std::to_string(info.param.version);
}

INSTANTIATE_TEST_SUITE_P(ModelsAndVersions, TrunkedRoundTrip, testing::ValuesIn(AllRoundTrips()),
                         NameOf);

}  // namespace

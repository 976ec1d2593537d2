/*
 * Checks how a failed drive access ends up in the three critical error globals and how a code
 * becomes a message. The fixture zeroes the globals and installs CriticalErrorHandler, which the
 * platform then calls when a fake drive fails. The message table needs neither and is tested
 * without the fixture.
 */
#include "framework/files/critical_error.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>

#include "platform/dos/dos_drive.h"
#include "platform/services.h"
#include "tests/fakes/fake_services.h"

namespace {

class CriticalError : public ::testing::Test {
  protected:
    void SetUp() override {
        criticalError = criticalDrive = criticalCode = 0;
        DosSetCriticalErrorHandler(CriticalErrorHandler);
        char start[4096];
        ASSERT_NE(getcwd(start, sizeof start), nullptr);
        start_ = start;
    }
    void TearDown() override {
        // The fault test moves to drive 1, so the drive as well as the directory is put back for
        // later tests.
        DosSetDrive(DOS_DRIVE_C);
        [[maybe_unused]] const int ignored = chdir(start_.c_str());
    }
    FakeServices fakes_;
    platform::ScopedServices use_{fakes_.Get()};
    std::string start_;
};

// 0x1A02 leaves code 2 and 0x7F00 leaves drive 0, so the high bytes do not reach the globals.
TEST_F(CriticalError, TheHandlerKeepsTheLowBytesAndFailsTheCall) {
    EXPECT_EQ(CriticalErrorHandler(0x1A02, 0x7F00), CRITICAL_FAIL);
    EXPECT_EQ(criticalError, 1);
    EXPECT_EQ(criticalCode, 2);
    EXPECT_EQ(criticalDrive, 0);
}

// Installed in the platform's slot, a device-type failure of a drive comes back as its code.
TEST_F(CriticalError, AFaultyDriveReachesTheHandlerThroughThePlatform) {
    const struct {
        int fault;
        int code;
    } cases[] = {{ENOMEDIUM, 2}, {ENODEV, 1}, {ENXIO, 1}, {EIO, 11}, {ESTALE, 12}};
    fakes_.drives.floppies = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        criticalError = 0;
        // Index 1 is the drive that DosSetDrive(1) selects, which the handler reports as 0 for a:.
        fakes_.drives.faults[1] = c.fault;
        ASSERT_EQ(DosSetDrive(1), 0);
        std::string directory;
        EXPECT_EQ(DosGetCurrentDirectory(directory), -1);
        EXPECT_EQ(criticalError, 1);
        EXPECT_EQ(criticalCode, c.code);
        EXPECT_EQ(criticalDrive, 0) << "a:";
    }
}

TEST(CriticalErrorTexts, EveryCodeHasAnErrorTextAndOthersAreUnknownHardwareErrors) {
    std::set<std::string> texts;
    for (const CRITICAL_ERROR_TEXT& row : CRITICAL_ERROR_TABLE) {
        const std::string text = CriticalErrorText(row.code);
        EXPECT_EQ(text.rfind("ERROR! ", 0), 0u) << row.code;
        texts.insert(text);
    }
    // The set keeps equal texts once, so a further shared text would lower the count.
    EXPECT_EQ(texts.size(), 15u) << "13 and 14 share one text";
    EXPECT_STREQ(CriticalErrorText(13), CriticalErrorText(14));
    for (int code : {-1, 16, 255}) {
        EXPECT_STREQ(CriticalErrorText(code), "ERROR! Unknown hardware error") << code;
    }
}

}  // namespace

// Puts the framework's shared globals (help, busy and final-validation marks, the pending field
// message, the data flags, the access level, the Edit menu) to their start values for a test and
// back to what they were afterwards, so that no test leaks state into the next.
#pragma once

#include <cstdint>

class KIT_MENU_BAR_ITEM;

class FRAMEWORK_STATE {
  public:
    FRAMEWORK_STATE();
    ~FRAMEWORK_STATE();
    FRAMEWORK_STATE(const FRAMEWORK_STATE&) = delete;
    FRAMEWORK_STATE& operator=(const FRAMEWORK_STATE&) = delete;

  private:
    std::int16_t helpWindowState_;
    std::int16_t busyFlag_;
    std::int16_t finalValidationActive_;
    std::uint8_t fieldMessagePending_;
    std::uint8_t dataFlags_;
    std::int16_t accessLevel_;
    std::int16_t accessLevelCount_;
    KIT_MENU_BAR_ITEM* editMenu_;
};

// Installs itself as the kit's error system for one test and keeps every message text shown.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/kit/kit_system.h"

class ITEM_MESSAGE_RECORDER final : public KIT_ERROR_SYSTEM {
  public:
    // Remembers the system it replaces and puts it back when it goes, so nested recorders have to
    // end in reverse order.
    ITEM_MESSAGE_RECORDER() : previous_(kitErrorSystem) { kitErrorSystem = this; }
    ~ITEM_MESSAGE_RECORDER() override { kitErrorSystem = previous_; }
    // The kit keeps a pointer to this very object, so it must not be copied.
    ITEM_MESSAGE_RECORDER(const ITEM_MESSAGE_RECORDER&) = delete;
    ITEM_MESSAGE_RECORDER& operator=(const ITEM_MESSAGE_RECORDER&) = delete;

    // The attribute counts the hidden object pointer as argument 1, which makes the format number
    // 7.
    int ReportMessage(KIT_WINDOW_MANAGER*, int, const char*, const char* okText, const char*,
                      const char* format, ...) override __attribute__((format(printf, 7, 8))) {
        // Longer messages are cut to 1023 characters.
        char text[1024];
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(text, sizeof text, format, arguments);
        va_end(arguments);
        messages.emplace_back(text);
        okTexts.emplace_back(okText != nullptr ? okText : "");
        return 32;
    }

    std::vector<std::string> messages;
    std::vector<std::string> okTexts;

  private:
    KIT_ERROR_SYSTEM* previous_;
};

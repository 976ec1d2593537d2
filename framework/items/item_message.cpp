/*
 * Formats a message into a local buffer and hands it to the kit's error system for display.
 */
#include "framework/items/item_message.h"

#include <cstdarg>
#include <cstdio>

#include "platform/kit/kit_system.h"
#include "platform/kit/kit_window_manager.h"

void ReportItemMessage(const char* format, ...) {
    if (kitErrorSystem == nullptr) return;
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    // Longer messages are cut to 1023 characters plus the closing NUL.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    kitErrorSystem->ReportMessage(kitWindowManager, 0, "", " &OK ", "", "%s", text);
}

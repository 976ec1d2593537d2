/*
 * Formats the text into a fixed buffer and passes it on as an argument of "%s", so percent signs
 * in it are not expanded again.
 */
#include "framework/report_message.h"

#include <cstdarg>
#include <cstdio>

#include "platform/kit/kit_system.h"
#include "platform/kit/kit_window_manager.h"

int ReportOkMessage(const char* format, ...) {
    if (kitErrorSystem == nullptr || format == nullptr) return 0;
    char text[MESSAGE_TEXT_SIZE];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return kitErrorSystem->ReportMessage(kitWindowManager, 0, "", " &OK ", nullptr, "%s", text);
}

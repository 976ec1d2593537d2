#include "framework/forms/message_system.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "framework/event_codes.h"
#include "framework/framework_globals.h"
#include "platform/bios/bios.h"
#include "platform/kit/kit_button.h"
#include "platform/kit/kit_display.h"
#include "platform/kit/kit_event.h"
#include "platform/kit/kit_field.h"
#include "platform/kit/kit_frame.h"
#include "platform/kit/kit_menu.h"
#include "platform/kit/kit_window.h"
#include "platform/kit/kit_window_manager.h"

namespace {

constexpr int BOX_WIDTH = 43;
constexpr int BOX_BASE_HEIGHT = 7;
constexpr int CHARACTERS_PER_LINE = 38;
constexpr int TEXT_WIDTH = 39;
constexpr int BUTTON_FLAGS = BT_SEND_VALUE | BT_NO_TOGGLE | BT_AUTO_SIZE;

KIT_WINDOW* BuildBox(int flags, const char* title, const char* okText, const char* cancelText,
                     const char* text) {
    const int n = MESSAGE_SYSTEM::ExtraLines(text);
    const int height = BOX_BASE_HEIGHT + n;
    const int left = (kitScreenColumns - BOX_WIDTH) / 2;
    const int top = (kitScreenLines - height) / 2;
    auto* box = new KIT_WINDOW(left, top, BOX_WIDTH, height, OF_NO_FLAGS,
                               OAF_MODAL | OAF_KEEP | OAF_NO_SIZE);
    *box + new KIT_BORDER + new KIT_SYSTEM_BUTTON(SYF_NO_FLAGS) +
        new KIT_TITLE(title != nullptr ? title : "");
    *box + new KIT_TEXT(2, 1, TEXT_WIDTH, n + 1, text, KIT_UNLIMITED, OF_NON_SELECTABLE);
    const char* ok = okText != nullptr ? okText : "";
    const int line = n + 4;
    if ((flags & MESSAGE_OK_CANCEL) != 0) {
        *box + new KIT_BUTTON(6, line, 12, ok, BUTTON_FLAGS, OF_CENTER, nullptr, CMD_MESSAGE_OK);
        *box + new KIT_BUTTON(24, line, 12, cancelText != nullptr ? cancelText : "", BUTTON_FLAGS,
                              OF_CENTER, nullptr, CMD_MESSAGE_CANCEL);
    } else {
        *box + new KIT_BUTTON(16, line, 10, ok, BUTTON_FLAGS, OF_CENTER, nullptr, CMD_MESSAGE_OK);
    }
    return box;
}

// Runs the box until OK, Cancel or its closing; answers the code that ended it. A field message
// queued before the box came up is kept aside: the box has no handler for it, and lost it would
// stay pending and hold back every later one.
int RunBox(KIT_WINDOW_MANAGER& manager, KIT_WINDOW* box, std::vector<KIT_EVENT>& kept) {
    for (;;) {
        KIT_EVENT event;
        KitEventGet(*manager.eventManager, event, 0);
        if (event.type == CMD_MESSAGE_OK || event.type == CMD_MESSAGE_CANCEL) return event.type;
        if (event.type == CMD_SHOW_FIELD_MESSAGE) {
            kept.push_back(event);
            continue;
        }
        KitWindowManagerEvent(manager, event);
        if (!KitWindowManagerShows(manager, box)) return 0;
    }
}

// The kept field messages go first once the box is gone, in their order, to the window then in
// front (the page they belong to).
void PutBack(KIT_EVENT_MANAGER& events, const std::vector<KIT_EVENT>& kept) {
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        // Without room it cannot wait any more; it must not hold back the later ones.
        if (KitEventPut(events, *it, KIT_QUEUE_FRONT) != 0) fieldMessagePending = 0;
    }
}

}  // namespace

int MESSAGE_SYSTEM::ExtraLines(const char* text) {
    return text != nullptr ? static_cast<int>(std::strlen(text)) / CHARACTERS_PER_LINE : 0;
}

int MESSAGE_SYSTEM::ReportMessage(KIT_WINDOW_MANAGER* windowManager, int flags, const char* title,
                                  const char* okText, const char* cancelText, const char* format,
                                  ...) {
    Beep();
    if (windowManager == nullptr || format == nullptr || windowManager->eventManager == nullptr) {
        return 0;
    }
    char text[MESSAGE_TEXT_SIZE];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);

    KIT_WINDOW* box = BuildBox(flags, title, okText, cancelText, text);
    KitWindowManagerAdd(*windowManager, box);
    KitScreenChanged();
    std::vector<KIT_EVENT> kept;
    const int code = RunBox(*windowManager, box, kept);
    if (KitWindowManagerShows(*windowManager, box)) KitWindowManagerRemove(*windowManager, box);
    delete box;
    if (windowManager->eventManager != nullptr) PutBack(*windowManager->eventManager, kept);
    return code == CMD_MESSAGE_OK ? MESSAGE_OK : 0;
}

/*
 * Asks a yes/no question in a modal window and reports the outcome only through posted events. The
 * buttons carry CMD_YES and CMD_NO, which Event turns into the owner's code through Answer; the
 * answered flag keeps the box's later removal from also posting a dismissal.
 */
#include "framework/forms/yes_no_box.h"

#include <cstring>

#include "framework/event_codes.h"
#include "platform/kit/kit_button.h"
#include "platform/kit/kit_event.h"
#include "platform/kit/kit_field.h"
#include "platform/kit/kit_frame.h"
#include "platform/kit/kit_menu.h"
#include "platform/kit/kit_window_manager.h"

namespace {

constexpr int BUTTON_FLAGS = BT_SEND_VALUE | BT_NO_TOGGLE | BT_AUTO_SIZE;

}  // namespace

YES_NO_BOX::YES_NO_BOX(const char* title, const char* question, int yesCode, int noCode)
    : KIT_WINDOW(15, 8, 45, 6, OF_NO_FLAGS, OAF_MODAL | OAF_NO_SIZE),
      yesCode(static_cast<std::int16_t>(yesCode)),
      noCode(static_cast<std::int16_t>(noCode)) {
    // Replaced before use, because strlen below needs a real string.
    if (question == nullptr) question = "";
    auto* system = new KIT_SYSTEM_BUTTON(SYF_NO_KIT_ITEMS);
    *system + new KIT_POPUP_ITEM("&Move", MI_MOVE, BT_FLAT) +
        new KIT_POPUP_ITEM("&Close", MI_CLOSE, BT_FLAT);
    *this + new KIT_BORDER + system + new KIT_TITLE(title != nullptr ? title : "");
    *this + new KIT_STRING(2, 1, 40, question, static_cast<int>(std::strlen(question)) + 2,
                           STF_NO_FLAGS, OF_NON_SELECTABLE | OF_CENTER);
    *this + new KIT_BUTTON(8, 3, 12, "~Yes", BUTTON_FLAGS, OF_CENTER, nullptr, CMD_YES);
    *this + new KIT_BUTTON(24, 3, 12, "~No", BUTTON_FLAGS, OF_CENTER, nullptr, CMD_NO);
}

void YES_NO_BOX::Answer(int code) {
    // Put behind the close, so the owner gets the answer once the box is gone.
    KitEventPost(EVT_CLOSE);
    KitEventPost(code);
    // Set before the posted close can lead to SYS_REMOVED, which reads it.
    answered = 1;
}

int YES_NO_BOX::Event(const KIT_EVENT& event) {
    switch (event.type) {
        case CMD_YES:
            Answer(yesCode);
            return CMD_YES;
        case CMD_NO:
            Answer(noCode);
            return CMD_NO;
        case SYS_REMOVED:
            // Reached without an answer when the box was closed another way, such as from its
            // system menu; the owner still hears that the question is over.
            if (answered == 0) KitEventPost(CMD_QUESTION_DISMISSED);
            break;
        default:
            break;
    }
    return KIT_WINDOW::Event(event);
}

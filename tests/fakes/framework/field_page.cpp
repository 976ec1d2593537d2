/*
 * Shows a queued field message itself and leaves other events to the plain window.
 */
#include "tests/fakes/framework/field_page.h"

#include "framework/event_codes.h"
#include "framework/fields/fi_item.h"

int FIELD_PAGE::Event(const KIT_EVENT& event) {
    if (event.type == CMD_SHOW_FIELD_MESSAGE) {
        ShowFieldMessage(event);
        return event.type;
    }
    return KIT_WINDOW::Event(event);
}

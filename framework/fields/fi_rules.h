// The small steps every tool's field rules share: the notify reasons a rule validates on,
// refusing an edit with its message, and a field's text turned to upper case in its own storage.
// Plain functions over the field items and texts; they own nothing.
#pragma once

#include <cctype>
#include <cstdint>

#include "framework/event_codes.h"
#include "framework/fields/fi_item.h"
#include "framework/fields/fi_string.h"
#include "platform/kit/kit_codes.h"

// The reasons on which a rule validates its field: the focus left it, Enter or a press, a
// validation pass. Entering a field (SYS_CURRENT) is not among them.
inline bool IsValidatingReason(std::int16_t reason) {
    return reason == SYS_NON_CURRENT || reason == EVT_SELECT || reason == CMD_VALIDATE;
}

// Posts the message on the field and answers -1, so that the old value comes back.
inline std::int16_t RefuseEdit(FI_ITEM* item, const char* message) {
    PostFieldMessage(item, message, nullptr);
    return -1;
}

// Text rules check the text as the radio holds it: in capitals, changed in the field itself.
inline void UpperCaseInPlace(char* text) {
    for (; *text != '\0'; ++text)
        *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

// Cell 0's text turned to upper case in its own storage, and that text.
inline char* UpperCaseField(FI_STRING* field) {
    char* text = field->GetValue(0);
    UpperCaseInPlace(text);
    return text;
}

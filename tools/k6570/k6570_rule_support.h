// What the K6570 rules share: the notify reasons that validate, refusals and notes through the
// field message, choices read by their texts, the row a column's edit is on, and texts upper-cased
// in place. Plain helpers over the tool's field items; nothing here owns anything.
#pragma once

#include <cstdint>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_item.h"
#include "platform/kit/kit_codes.h"

// The focus left the cell, Enter or a press, or a validation pass: the reasons a rule checks on.
inline bool IsValidatingReason(std::int16_t reason) {
    return reason == SYS_NON_CURRENT || reason == EVT_SELECT || reason == CMD_VALIDATE;
}

// Posts the message and answers -1: the edit is refused and the old value comes back.
inline std::int16_t Refuse(FI_ITEM* item, const char* message) {
    PostFieldMessage(item, message, nullptr);
    return -1;
}

// Posts a warning or a note; the edit stands.
inline void Tell(FI_ITEM* item, const char* message) {
    PostFieldMessage(item, message, nullptr);
}

// The text a choice shows in a cell is this one.
bool Shows(FI_ENUM* item, const char* text, int cell = 0);

// The row of a column's cell being edited (the cell its view last took part in an edit with).
int EditedRow(const FI_ITEM* column);

// Upper-cases a text in place (ASCII letters only).
void UpperCase(char* text);

/*
 * Hands the caller's text to the kit as a bordered, non-selectable block, tagged with
 * ID_ROW_OBJECT when it belongs to a table row.
 */
#include "framework/windows/form_text.h"

#include "framework/event_codes.h"

FORM_TEXT::FORM_TEXT(int left, int top, int width, int height, const char* text, bool /*framed*/,
                     int maxLength, bool rowObject)
    : KIT_TEXT(left, top, width, height, text, maxLength,
               OF_NON_SELECTABLE | OF_BORDER | OF_SHARED_TEXT) {
    if (rowObject) AddId(ID_ROW_OBJECT);
}

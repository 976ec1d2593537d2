/*
 * Builds the prompt as a shared, non-selectable kit string one column right of left, keeping the
 * column asked for in promptLeft.
 */
#include "framework/windows/form_prompt.h"

#include "framework/event_codes.h"

FORM_PROMPT::FORM_PROMPT(int left, int top, int width, const char* text, bool /*framed*/,
                         int maxLength, bool rowObject)
    : KIT_STRING(left + 1, top, width, text, maxLength, STF_NO_FLAGS,
                 OF_NON_SELECTABLE | OF_SHARED_TEXT),
      promptLeft(left) {
    if (rowObject) AddId(ID_ROW_OBJECT);
}

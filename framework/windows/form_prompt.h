// A one-line prompt beside the field views of a form: a kit string that cannot be selected and
// shows the caller's text uncopied. Prompts of a table row carry ID_ROW_OBJECT, so the row
// operations copy, move and delete them with their row. The form that holds it owns it.
#pragma once

#include "platform/kit/kit_field.h"

class FORM_PROMPT : public KIT_STRING {
  public:
    // The text is shared, not copied: it must outlive the prompt (the tools' constants do).
    // `framed` matters in graphics mode only, which is not built; in text mode the prompt starts
    // one column right of `left`.
    FORM_PROMPT(int left, int top, int width, const char* text, bool framed = false,
                int maxLength = KIT_TEXT_LENGTH, bool rowObject = false);

    // The column asked for, before the text-mode shift (copies of row texts start from it).
    int promptLeft;
};

// Framed multi-line text beside the field views of a form: a kit text that cannot be selected
// and shows the caller's text uncopied. Texts of a table row carry ID_ROW_OBJECT, so the row
// operations move and delete them with their row. The form that holds it owns it.
#pragma once

#include "platform/kit/kit_field.h"

class FORM_TEXT : public KIT_TEXT {
  public:
    // The text is shared, not copied: it must outlive the object (the tools' constants do).
    // `framed` and the wider graphics-mode size matter in graphics mode only, which is not built.
    FORM_TEXT(int left, int top, int width, int height, const char* text, bool framed = false,
              int maxLength = KIT_UNLIMITED, bool rowObject = false);
};

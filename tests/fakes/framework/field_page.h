// A plain window standing in for a form while the form windows do not exist: it shows queued
// field messages as the forms do (ShowFieldMessage), so a test sees them through the message
// recorder and no message buffer is left behind.
#pragma once

#include "platform/kit/kit_window.h"

class FIELD_PAGE : public KIT_WINDOW {
  public:
    FIELD_PAGE(int left = 0, int top = 0, int width = 80, int height = 25)
        : KIT_WINDOW(left, top, width, height) {}
    int Event(const KIT_EVENT& event) override;
};

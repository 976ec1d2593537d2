// The question box of the event flow ("Perform Validation?", the save, program and exit
// questions): a modal window with "~Yes" and "~No" that answers by putting its owner's event
// codes after it has closed. The caller adds it to the window manager, which owns it from then.
#pragma once

#include <cstdint>

#include "platform/kit/kit_window.h"

class YES_NO_BOX : public KIT_WINDOW {
  public:
    YES_NO_BOX(const char* title, const char* question, int yesCode, int noCode);

    // CMD_YES and CMD_NO put EVT_CLOSE and then the owner's code; the box taken off the screen
    // without an answer puts CMD_QUESTION_DISMISSED.
    int Event(const KIT_EVENT& event) override;

    std::int16_t yesCode;
    std::int16_t noCode;
    std::uint8_t answered = 0;

  private:
    void Answer(int code);
};

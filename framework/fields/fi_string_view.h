// The view of a text field and its row builder: FI_STRING_VIEW is a kit text field showing a
// copy of its cell's text; leaving it or pressing Enter stores the typed text and runs the edit
// protocol. The window a view is added to owns it.
#pragma once

#include <cstdint>

#include "framework/fields/fi_string.h"
#include "framework/fields/fi_view.h"
#include "platform/kit/kit_field.h"

class FI_STRING_VIEW : public KIT_STRING, public FI_VIEW {
  public:
    FI_STRING_VIEW(FI_STRING* item, int x, int y, int width, int helpContext, int cell);

    int Event(const KIT_EVENT& event) override;
    void ShowValue() override;
    void ShowText(const char* text) override;

    FI_STRING* Item() const { return static_cast<FI_STRING*>(item); }
    // The user function's work: the edit protocol. Answers the callbacks' result (0 when none
    // ran).
    int Edit(int code);

  private:
    static int UserFunction(KIT_WINDOW_OBJECT* object, KIT_EVENT& event, int code);
};

// The row builder, as AddEnumRow. `width` has no effect: every view is maxLength + 3 wide.
int AddStringRow(KIT_WINDOW* page, FI_STRING* item, std::int16_t requiredLevel, int left, int top,
                 int width, int helpContext, KIT_WINDOW* window, int row, int promptLeft,
                 int promptTop, const char* promptText, int unitLeft, int unitTop,
                 const char* unitText, int build);

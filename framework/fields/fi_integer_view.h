// The view of a number field and its row builder: FI_INTEGER_VIEW is a kit number field showing
// its cell's value with the item's decimals; leaving it or pressing Enter stores the number,
// checks it against the bounds and step and runs the edit protocol. Blank-when-zero fields show
// zero as an empty field. The window a view is added to owns it.
#pragma once

#include <cstdint>

#include "framework/fields/fi_edit.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_view.h"
#include "platform/kit/kit_field.h"

class FI_INTEGER_VIEW : public KIT_NUMBER, public FI_VIEW {
  public:
    // A number field width + 1 wide holding up to maxLength characters.
    FI_INTEGER_VIEW(FI_INTEGER* item, int x, int y, int width, int maxLength, int helpContext,
                    int cell, int objectFlags);

    int Event(const KIT_EVENT& event) override;
    void ShowValue() override;
    void ShowText(const char* text) override;

    FI_INTEGER* Item() const { return static_cast<FI_INTEGER*>(item); }
    // The edit protocol for a number: stored scaled, checked by the bounds, then notify.
    FI_EDIT_RESULT Edit(int code, const UI_BIGNUM& number);

    // The exact shown number of a scaled value.
    static UI_BIGNUM ShownNumber(const FI_INTEGER& item, std::int32_t scaled);

  private:
    static int UserFunction(KIT_WINDOW_OBJECT* object, KIT_EVENT& event, int code);
    // Leaving a blank-when-zero field empty or at zero.
    int ZeroEntry(const KIT_EVENT& event, int code);
    // Leaving the field or Enter, before the number field's own handling.
    int EndEdit(const KIT_EVENT& event, int code);
};

// The row builder, as AddEnumRow: views `width` apart holding up to `width` characters.
int AddIntegerRow(KIT_WINDOW* page, FI_INTEGER* item, std::int16_t requiredLevel, int left, int top,
                  int width, int helpContext, KIT_WINDOW* window, int row, int promptLeft,
                  int promptTop, const char* promptText, int unitLeft, int unitTop,
                  const char* unitText, int build);

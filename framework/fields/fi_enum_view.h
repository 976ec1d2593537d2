// The views of the choice fields and their row builders: FI_ENUM_VIEW is a combo box listing
// the entries, FI_BUTT_VIEW a button that steps to the next entry on every press. Both run the
// edit protocol when an edit of their cell ends. The window a view is added to owns it.
#pragma once

#include <cstdint>
#include <string>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_view.h"
#include "platform/kit/kit_button.h"
#include "platform/kit/kit_list_box.h"

class FI_ENUM_VIEW : public KIT_COMBO_BOX, public FI_VIEW {
  public:
    FI_ENUM_VIEW(FI_ENUM* item, int x, int y, int width, int listHeight, int helpContext, int cell);

    int Event(const KIT_EVENT& event) override;
    void ShowValue() override;
    void ShowText(const char* text) override;

    FI_ENUM* Item() const { return static_cast<FI_ENUM*>(item); }

  private:
    // SYS_CREATE: the list entry of the cell's position becomes current, or every entry shows
    // "!" in a row not in use.
    void SelectCellEntry();
    // The edit protocol on SYS_NON_CURRENT and SYS_CURRENT.
    void EndEdit(int code);
    // The position the shown text stands for.
    int ShownPosition() const;
};

class FI_BUTT_VIEW : public KIT_BUTTON, public FI_VIEW {
  public:
    FI_BUTT_VIEW(FI_BUTT* item, int x, int y, int width, int helpContext, int cell);

    int Event(const KIT_EVENT& event) override;
    void ShowValue() override;
    void ShowText(const char* text) override;

    FI_BUTT* Item() const { return static_cast<FI_BUTT*>(item); }
    // The user function's work: a press steps the entry, then the edit protocol. Answers the
    // code, or the callbacks' result when one ran.
    int Edit(int code);

  private:
    static int UserFunction(KIT_WINDOW_OBJECT* object, KIT_EVENT& event, int code);
    std::string shown_;  // a text the button shows that is not an entry's
};

// Row builders: the views of one row of the item (row 0 for a single item) at (left, top) in
// the window, with an optional prompt and unit text at their tops + row. build 0 builds nothing;
// the answer is 1 when built, 0 when not (the page then builds no further rows).
int AddEnumRow(KIT_WINDOW* page, FI_ENUM* item, std::int16_t requiredLevel, int left, int top,
               int helpContext, KIT_WINDOW* window, int row, int promptLeft, int promptTop,
               const char* promptText, int unitLeft, int unitTop, const char* unitText, int build);
int AddButtRow(KIT_WINDOW* page, FI_BUTT* item, std::int16_t requiredLevel, int left, int top,
               int helpContext, KIT_WINDOW* window, int row, int promptLeft, int promptTop,
               const char* promptText, int unitLeft, int unitTop, const char* unitText, int build);

// The drop-down list's height for an item of entryCount entries: at least 5, at most 10.
int EnumListHeight(int entryCount);

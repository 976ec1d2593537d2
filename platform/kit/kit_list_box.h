// Choosing from a list: the combo box shows its current entry and drops a list of them; the
// vertical list shows its button entries in insertion order or sorted. Both are windows whose
// entries are their children; a vertical scroll bar added to them scrolls the list.
#pragma once

#include "platform/kit/kit_button.h"
#include "platform/kit/kit_window.h"
#include "platform/kit/kit_window_manager.h"

class KIT_COMBO_BOX : public KIT_WINDOW, public KIT_OVERLAY {
  public:
    // Window flags 1 are accepted and ignored. Entries are KIT_STRINGs (added with +).
    KIT_COMBO_BOX(int left, int top, int width, int listHeight,
                  KIT_COMPARE_FUNCTION compare = nullptr, int windowFlags = 1,
                  int objectFlags = OF_NO_FLAGS, int advancedFlags = OAF_NO_FLAGS);
    ~KIT_COMBO_BOX() override;

    // Up and Down step the entry; F4, Alt+Down or a press on the current box drops the list (a
    // press on the box while the list is open shuts it); SYS_CREATE shows the current entry
    // again.
    int Event(const KIT_EVENT& event) override;
    void Draw(KIT_DISPLAY& display) override;
    void Add(KIT_WINDOW_OBJECT* object) override;
    // A press that only brings the focus here leaves the list shut, unless it is on the arrow
    // cell: the program presses at views to move the focus into them.
    bool ActsOnFocusingPress(const KIT_POSITION& at) const override;

    // The shown text (the current entry's, or whatever was set, such as "!").
    const char* Text() const { return shown_.c_str(); }
    void SetText(const char* text);
    // Makes an entry current and shows it; null or a foreign object is ignored.
    void SetCurrentEntry(KIT_WINDOW_OBJECT* entry);
    KIT_WINDOW_OBJECT* CurrentEntry() const { return Current(); }
    int listHeight;
    int windowFlags;

    bool IsOpen() const { return open_; }
    void OpenList();
    void CloseList();

    int OverlayEvent(const KIT_EVENT& event) override;
    void OverlayDraw(KIT_DISPLAY& display) override;
    KIT_REGION OverlayRegion() const override { return listRegion_; }
    void OverlayClosed() override { open_ = false; }
    KIT_WINDOW_OBJECT* OverlayOwner() override { return this; }

  protected:
    void LayOutWithin() override;
    void DrawChildren(KIT_DISPLAY& /*display*/) override {}

  private:
    void Step(int direction);
    void MoveHighlight(int direction);
    void ScrollToHighlight();
    void TellBar();
    KIT_WINDOW_OBJECT* EntryAt(int index) const;
    KIT_REGION ListLines() const;  // the list without its bar
    std::string shown_;
    bool open_ = false;
    int highlight_ = 0;
    int top_ = 0;
    KIT_REGION listRegion_;
};

class KIT_VLIST : public KIT_WINDOW {
  public:
    // Entries are flat, non-toggling KIT_BUTTONs; with a compare function they are kept sorted.
    KIT_VLIST(int left, int top, int width, int height, KIT_COMPARE_FUNCTION compare = nullptr,
              int windowFlags = 0, int objectFlags = OF_NO_FLAGS, int advancedFlags = OAF_NO_FLAGS);

    // Up and Down move; Enter or a double click sends the entry EVT_SELECT (a click does too
    // for entries without BT_DOUBLE_CLICK).
    int Event(const KIT_EVENT& event) override;
    void Draw(KIT_DISPLAY& display) override;

    // The highlighted entry.
    void SetCurrentEntry(KIT_WINDOW_OBJECT* entry);
    KIT_WINDOW_OBJECT* CurrentEntry() const { return Current(); }
    void Add(KIT_WINDOW_OBJECT* object) override;
    int TopIndex() const { return top_; }
    int windowFlags;

  protected:
    void LayOutWithin() override;
    void DrawChildren(KIT_DISPLAY& display) override;

  private:
    void Step(int direction);
    void ScrollToCurrent();
    void TellBar();
    int Visible() const;
    int top_ = 0;
};

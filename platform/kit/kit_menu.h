// Menus: the menu bar (on the line under the title) with its items, each holding a pop-up menu
// of pop-up items or acting itself through its user function; and the system button, whose
// pop-up menu holds the kit's "&Move" and "&Close" or the program's items. An open menu is the
// window manager's overlay: it takes keys and mouse, and an item acts only when chosen.
#pragma once

#include <memory>

#include "platform/kit/kit_button.h"
#include "platform/kit/kit_window.h"
#include "platform/kit/kit_window_manager.h"

class KIT_POPUP_ITEM;
class KIT_MENU_BAR_ITEM;

// The menu of a bar item or the system button. Items are its children.
class KIT_POPUP_MENU : public KIT_WINDOW, public KIT_OVERLAY {
  public:
    explicit KIT_POPUP_MENU(KIT_WINDOW_OBJECT* owner);
    ~KIT_POPUP_MENU() override;

    int Event(const KIT_EVENT& event) override;
    void Draw(KIT_DISPLAY& display) override;

    // Opens below (column, line), the first choosable item highlighted.
    void Open(int column, int line);
    void Close();
    bool IsOpen() const { return open_; }
    // Chooses an item: the menu closes, then the item acts (EVT_SELECT to it).
    int Choose(KIT_POPUP_ITEM* item);
    KIT_POPUP_ITEM* Highlighted() const { return highlight_; }

    int OverlayEvent(const KIT_EVENT& event) override;
    void OverlayDraw(KIT_DISPLAY& display) override;
    KIT_REGION OverlayRegion() const override { return TrueRegion(); }
    void OverlayClosed() override;
    KIT_WINDOW_OBJECT* OverlayOwner() override { return owner_; }

  protected:
    void LayOutWithin() override;

  private:
    int Width() const;
    void Step(int direction);
    KIT_POPUP_ITEM* ItemAt(const KIT_POSITION& position) const;
    KIT_POPUP_ITEM* ItemWithHotKey(char letter) const;
    KIT_WINDOW_OBJECT* owner_;
    KIT_POPUP_ITEM* highlight_ = nullptr;
    bool open_ = false;
};

class KIT_POPUP_ITEM : public KIT_BUTTON {
  public:
    // Menu-item flags MI_NO_FLAGS for a command; MI_RESTORE, MI_MAXIMIZE, MI_MOVE, MI_CLOSE for
    // the system menu's kinds (they post EVT_RESTORE, EVT_MAXIMIZE, EVT_MOVE and
    // KIT_CLOSE_REQUEST); MI_SEPARATOR for a line.
    KIT_POPUP_ITEM(const char* text, int menuItemFlags = MI_NO_FLAGS, int buttonFlags = BT_NO_FLAGS,
                   int objectFlags = OF_NO_FLAGS, KIT_USER_FUNCTION userFunction = nullptr,
                   int value = 0);

    // EVT_SELECT chooses it: the user function, then the value (BT_SEND_VALUE) or the kind's
    // event put at the back. Greyed items do nothing.
    int Event(const KIT_EVENT& event) override;
    void Draw(KIT_DISPLAY& display) override;
    int Press(const KIT_EVENT& event) override;

    int menuItemFlags;
    bool IsSeparator() const { return (menuItemFlags & MI_SEPARATOR) != 0; }
    bool IsChoosable() const;
};

class KIT_MENU_BAR : public KIT_WINDOW {
  public:
    // The program passes indentation 0 and object flags 548 (OF_TAKES_REGION + OF_SUPPORT +
    // OF_BORDER).
    KIT_MENU_BAR(int indentation, int objectFlags);

    int Event(const KIT_EVENT& event) override;
    void Draw(KIT_DISPLAY& display) override;
    void ClaimRegion(KIT_REGION& client) override;

    // Opens the first item's menu (F10), or the item with that hot key; false when none.
    bool OpenFirst();
    bool OpenHotKey(char letter);
    // The item after (before) `item` that can open, wrapping.
    KIT_MENU_BAR_ITEM* Neighbour(KIT_MENU_BAR_ITEM* item, int direction) const;

    int indentation;

  protected:
    void LayOutWithin() override;
};

class KIT_MENU_BAR_ITEM : public KIT_BUTTON {
  public:
    // Either holds pop-up items (added with + or Add), or has no menu and acts through its user
    // function and value (KitSendValue).
    explicit KIT_MENU_BAR_ITEM(const char* text, int buttonFlags = BT_NO_FLAGS,
                               int objectFlags = OF_NO_FLAGS,
                               KIT_USER_FUNCTION userFunction = nullptr, int value = 0);
    ~KIT_MENU_BAR_ITEM() override;

    // EVT_SELECT (also sent by the program) drops its menu, or acts without one.
    int Event(const KIT_EVENT& event) override;
    void Draw(KIT_DISPLAY& display) override;
    int Press(const KIT_EVENT& event) override;

    KIT_MENU_BAR_ITEM& operator+(KIT_WINDOW_OBJECT* item);
    void Add(KIT_WINDOW_OBJECT* item);
    // The pop-up menu, or null when it has no items; its children are the items in order.
    KIT_POPUP_MENU* Menu() const { return menu_.get(); }
    bool OpenMenu();

  private:
    std::unique_ptr<KIT_POPUP_MENU> menu_;
};

class KIT_SYSTEM_BUTTON : public KIT_BUTTON {
  public:
    // SYF_NO_FLAGS gives the kit's "&Move" and "&Close"; SYF_NO_KIT_ITEMS an empty menu.
    explicit KIT_SYSTEM_BUTTON(int systemFlags = SYF_NO_FLAGS);
    ~KIT_SYSTEM_BUTTON() override;

    // A left press (EVT_BEGIN_SELECT) opens the menu.
    int Event(const KIT_EVENT& event) override;
    void Draw(KIT_DISPLAY& display) override;
    void ClaimRegion(KIT_REGION& client) override;
    int Press(const KIT_EVENT& event) override;

    KIT_SYSTEM_BUTTON& operator+(KIT_WINDOW_OBJECT* item);
    void Add(KIT_WINDOW_OBJECT* item);
    KIT_POPUP_MENU* Menu() const { return menu_.get(); }
    bool OpenMenu();

    int systemFlags;

  private:
    std::unique_ptr<KIT_POPUP_MENU> menu_;
};

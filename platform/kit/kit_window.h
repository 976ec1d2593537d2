// Window objects and windows. A window object has a region relative to its parent's client area
// and a true region on the screen, flags, an ID chain, a help context, a palette map, a user
// function and a value. A window holds children (in add order) and support objects (frame,
// title, buttons, menu bar, scroll bars), lays them out on SYS_CREATE, keeps the focus in a
// current child and owns everything added to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/kit_codes.h"
#include "platform/kit/kit_element.h"
#include "platform/kit/kit_event.h"
#include "platform/kit/kit_palette.h"

class KIT_DISPLAY;
class KIT_EVENT_MANAGER;
class KIT_WINDOW;
class KIT_WINDOW_MANAGER;
class KIT_WINDOW_OBJECT;

// Called as (object, event, code); code is EVT_SELECT, SYS_CURRENT or SYS_NON_CURRENT for the
// kit's own calls. The answer goes back to whoever caused the call; the focus moves anyway.
using KIT_USER_FUNCTION = int (*)(KIT_WINDOW_OBJECT* object, KIT_EVENT& event, int code);

class KIT_WINDOW_OBJECT : public KIT_ELEMENT {
  public:
    // A region of width x height cells at (left, top) of the parent's client area.
    KIT_WINDOW_OBJECT(int left, int top, int width, int height, int objectFlags);
    // Leaves its parent (which forgets it as its current child) and the window manager.
    ~KIT_WINDOW_OBJECT() override;

    // Virtuals after Information, in this order. Event answers the logical code it handled, or
    // EVT_NOT_PROCESSED. The base takes SYS_CREATE (true region from the parent's client area),
    // SYS_REDISPLAY (repaint) and, for fields, the user function calls.
    virtual int Event(const KIT_EVENT& event);
    // Paints the object at its true region; the display clips.
    virtual void Draw(KIT_DISPLAY& display);
    // A support or region-taking object takes its share of the parent's client area, shrinks
    // `client` by it and sets its true region. The base takes all that is left.
    virtual void ClaimRegion(KIT_REGION& client);

    // The caret while the object has the focus; false when it shows none.
    virtual bool CaretAt(KIT_POSITION& /*at*/) const { return false; }
    // The hot-key letter (lower case) its text marks with '~' or '&', or 0.
    virtual char HotKey() const { return 0; }
    // Whether a press that gives it the focus also reaches it; false makes that press only move
    // the focus (a combo box then drops its list from its arrow cell only).
    virtual bool ActsOnFocusingPress(const KIT_POSITION& /*at*/) const { return true; }

    // ---- Regions ----
    KIT_REGION relative;
    const KIT_REGION& TrueRegion() const { return true_; }
    void SetTrueRegion(const KIT_REGION& region) { true_ = region; }
    // For objects owned outside a window's lists (menus, a text's scroll bar).
    void SetParent(KIT_WINDOW_OBJECT* parent) { parent_ = parent; }
    // The true region from the parent's client area and `relative`.
    void ComputeTrueRegion();

    // ---- State the program reads and sets ----
    int objectFlags;
    int status = OS_NO_STATUS;
    int helpContext = 0;
    const KIT_PALETTE_MAP_ENTRY* paletteMap;
    KIT_USER_FUNCTION userFunction = nullptr;
    int value = 0;
    // An event map of its own; null takes the nearest parent's, then the kit's default map.
    const KIT_EVENT_MAP_ENTRY* eventMap = nullptr;

    // ---- Links ----
    KIT_WINDOW_OBJECT* Parent() const { return parent_; }
    // The parent window: the nearest ancestor that is a KIT_WINDOW (menu items: the window
    // their menu belongs to).
    KIT_WINDOW* ParentWindow() const;
    // The outermost window (the one shown by the window manager), or null.
    KIT_WINDOW* TopWindow();
    KIT_WINDOW_OBJECT* NextObject() const { return static_cast<KIT_WINDOW_OBJECT*>(Next()); }
    KIT_WINDOW_OBJECT* PreviousObject() const {
        return static_cast<KIT_WINDOW_OBJECT*>(Previous());
    }

    // ---- IDs: the program's IDs first, the kit class's last ----
    void PrependId(int id);
    void AddId(int id);
    bool HasId(int id) const;
    int ObjectId() const { return ids_.front(); }
    int KitClassId() const { return kitClassId_; }
    const std::vector<int>& Ids() const { return ids_; }

    // ---- Focus and looks ----
    // Not OF_NON_SELECTABLE and not a support object: it may take the focus.
    bool IsSelectable() const;
    // Its parent's current child.
    bool IsCurrent() const;
    // On the focus path of the front window: the object that keys reach.
    bool IsFocused() const;
    // Its outermost window is the window manager's front window.
    bool IsInFrontWindow() const;
    // KitPaletteLookup for this object.
    KIT_PALETTE Palette(int state) const;
    // Calls the user function with a copy of the event; 0 when there is none.
    int CallUserFunction(const KIT_EVENT& event, int code);

  protected:
    // Kit classes name themselves: sets KitClassId() and the chain's last ID.
    void SetKitClass(int id);

  private:
    friend class KIT_WINDOW;
    KIT_WINDOW_OBJECT* parent_ = nullptr;
    KIT_REGION true_;
    std::vector<int> ids_{OBJ_WINDOW_OBJECT};
    int kitClassId_ = OBJ_WINDOW_OBJECT;
};

class KIT_WINDOW : public KIT_WINDOW_OBJECT {
  public:
    // A width or height <= 0 counts back from the screen edge: (10, 5, -10, -5) gives columns
    // 10 to 70 and lines 5 to 20 of 80 x 25.
    KIT_WINDOW(int left, int top, int width, int height, int objectFlags = OF_NO_FLAGS,
               int advancedFlags = OAF_NO_FLAGS, int helpContext = 0,
               KIT_WINDOW_OBJECT* minimizedObject = nullptr);
    // Deletes its children and support objects; a window still shown leaves the manager.
    ~KIT_WINDOW() override;

    int Event(const KIT_EVENT& event) override;  // KitWindowEvent
    void Draw(KIT_DISPLAY& display) override;
    // True for windows that clip their children to the client area and scroll them (the
    // program's scroll windows); false windows grow to fit their children.
    virtual bool ScrollsChildren() const { return false; }

    int advancedFlags;
    KIT_WINDOW_OBJECT* minimizedObject;

    // ---- Children ----
    // OF_SUPPORT objects go to the support list, others to the children. Adding into a shown
    // window lays the object out at once. A window added into a window gets OAF_CHILD_WINDOW.
    KIT_WINDOW& operator+(KIT_WINDOW_OBJECT* object);
    KIT_WINDOW& operator-(KIT_WINDOW_OBJECT* object);
    virtual void Add(KIT_WINDOW_OBJECT* object);
    // Before a child; a null or foreign `before` appends.
    void Insert(KIT_WINDOW_OBJECT* object, KIT_WINDOW_OBJECT* before);
    // Unlinks a child or support object without deleting it; the current child pointer is
    // cleared silently.
    KIT_WINDOW_OBJECT* Subtract(KIT_WINDOW_OBJECT* object);
    // Deletes every child (not the support objects).
    void Destroy();
    KIT_WINDOW_OBJECT* First() const { return Cast(children_.First()); }
    KIT_WINDOW_OBJECT* Last() const { return Cast(children_.Last()); }
    int Count() const { return children_.Count(); }
    KIT_WINDOW_OBJECT* SupportFirst() const { return Cast(support_.First()); }
    KIT_WINDOW_OBJECT* SupportLast() const { return Cast(support_.Last()); }
    KIT_LIST& Children() { return children_; }
    KIT_LIST& Support() { return support_; }

    // ---- Focus ----
    KIT_WINDOW_OBJECT* Current() const { return current_; }
    // While the window is on the focus path, the old current child gets SYS_NON_CURRENT, then
    // the new one SYS_CURRENT; otherwise (and in lists and boxes) only the pointer changes.
    void SetCurrent(KIT_WINDOW_OBJECT* object);
    // The first (last) selectable child, or null.
    KIT_WINDOW_OBJECT* FirstSelectable() const;
    KIT_WINDOW_OBJECT* LastSelectable() const;
    // The next (previous) selectable child after `from`, wrapping; null when none.
    KIT_WINDOW_OBJECT* NextSelectable(KIT_WINDOW_OBJECT* from, bool forward) const;

    // ---- Geometry ----
    const KIT_REGION& ClientRegion() const { return client_; }
    // Lays the window out (SYS_CREATE does this): true region, claims, growth, children.
    void LayOut();
    bool IsLaidOut() const { return laidOut_; }
    // A container window holds other controls; combo boxes, lists, texts and menus are windows
    // that act as one control.
    bool IsContainer() const { return KitClassId() == OBJ_WINDOW; }

    // Before maximizing.
    KIT_REGION restoreRegion;

  protected:
    // Everything after the true region is known: client area, claims, growth, children.
    // Controls override it.
    virtual void LayOutWithin();
    virtual void DrawChildren(KIT_DISPLAY& display);
    void DrawSupport(KIT_DISPLAY& display);
    void SetClientRegion(const KIT_REGION& region) { client_ = region; }
    static KIT_WINDOW_OBJECT* Cast(KIT_ELEMENT* e) { return static_cast<KIT_WINDOW_OBJECT*>(e); }

  private:
    friend class KIT_WINDOW_OBJECT;
    friend class KIT_WINDOW_MANAGER;
    friend int KitWindowEvent(KIT_WINDOW&, const KIT_EVENT&);
    friend void KitFocus(KIT_WINDOW_OBJECT*);
    friend void KitWindowManagerAdd(KIT_WINDOW_MANAGER&, KIT_WINDOW*);
    void ForgetChild(KIT_WINDOW_OBJECT* object);
    void ResolveRegion();
    KIT_REGION ClaimSupport();
    bool GrowToFit(const KIT_REGION& room);

    KIT_LIST children_;
    KIT_LIST support_;
    KIT_WINDOW_OBJECT* current_ = nullptr;
    KIT_WINDOW_OBJECT* pressed_ = nullptr;  // the object a press went to, until the release
    KIT_REGION client_;
    bool laidOut_ = false;
    bool initialized_ = false;
    bool everShown_ = false;
};

// The kit window's handling of an event (see kit_window.cpp for the table).
int KitWindowEvent(KIT_WINDOW& window, const KIT_EVENT& event);

// Looks up (device type, raw code) in the object's event map, trying its IDs in chain order and
// then OBJ_WINDOW_OBJECT, then in the kit's default map the same way. Mouse events use the
// kit's mouse rows. An event that is already logical answers its type; an unmapped key answers
// DEV_KEYBOARD.
int KitLogicalEvent(const KIT_WINDOW_OBJECT& object, const KIT_EVENT& event);

// Makes the object current in every window on its parent chain at once: the old focused object
// gets exactly one SYS_NON_CURRENT, the object one SYS_CURRENT (when its window is in front).
// Greyed objects are refused.
void KitFocus(KIT_WINDOW_OBJECT* object);

// The user function of "send value" objects: puts an event of type = the object's value at the
// back of the queue. Answers the code.
int KitSendValue(KIT_WINDOW_OBJECT* object, KIT_EVENT& event, int code);

// Compares shown texts case-blind, byte by byte when equal that way (a stable order for
// "Radio.dat" and "radio.dat"). For buttons, strings and anything else with a text.
int KitTextCompare(const KIT_ELEMENT* a, const KIT_ELEMENT* b);

// The text a control holds: with OF_SHARED_TEXT the caller's own, shown uncopied (it must
// outlive the control), else a copy the control keeps. An edit always goes to the copy, so a
// shared text of the caller is never written.
class KIT_OBJECT_TEXT {
  public:
    KIT_OBJECT_TEXT() = default;
    KIT_OBJECT_TEXT(const KIT_OBJECT_TEXT&) = delete;
    KIT_OBJECT_TEXT& operator=(const KIT_OBJECT_TEXT&) = delete;

    // Shares or copies the text; null is the empty text.
    void Set(const char* text, bool shared);
    // Takes an edited text as the control's own.
    void Own(std::string text);
    const char* Get() const { return text_; }

  private:
    const char* text_ = "";
    std::string own_;
};

// A text without its hot-key marker: the first '~' or '&' is dropped.
std::string KitShownText(std::string_view text);
// The marked letter, lower case, or 0.
char KitHotKeyOf(std::string_view text);
// The text an object shows, for sorting and printing (buttons, strings, numbers, combo boxes,
// titles); empty for others.
std::string KitObjectText(const KIT_WINDOW_OBJECT& object);

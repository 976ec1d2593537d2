// Form windows: every edit page and every dialog is one. A form is a modal scroll window with a
// frame (border, maximize button, system button with its own menu, title) and, for pages, a
// "&Print" bar item. Closing an edit page asks "Perform Validation?" first; the form validates
// its field views (and those of its table windows), returns the focus to a refused field, shows
// the field messages the rules queue, and prints itself through the spooler. Forms are made by
// their owners, shown by the window manager and deleted by the kit when closed; a form owns its
// children, frame objects and menus.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/windows/scroll_window.h"
#include "platform/kit/kit_menu.h"

class FI_ITEM;

// Frame kinds.
inline constexpr std::uint8_t FORM_FRAME_NORMAL = 0;       // a dialog
inline constexpr std::uint8_t FORM_FRAME_FULL_SCREEN = 1;  // an edit page, the whole screen
inline constexpr std::uint8_t FORM_FRAME_BARE = 2;         // no frame objects at all

// The texts of the close question.
inline constexpr const char* FORM_VALIDATION_TITLE = "Validation";
inline constexpr const char* FORM_VALIDATION_QUESTION = "Perform Validation?";

// Two left presses less than 10 seconds apart (by the time of day) close the form: the first
// opens the system menu, the second, on its release, sends the form CMD_CLOSE_FORM.
class FORM_SYSTEM_BUTTON : public KIT_SYSTEM_BUTTON {
  public:
    FORM_SYSTEM_BUTTON();
    int Event(const KIT_EVENT& event) override;

    static constexpr std::uint32_t CLOSE_SECONDS = 10;

  private:
    bool opened_ = false;
    std::uint32_t openedAt_ = 0;
    bool closeOnRelease_ = false;
};

// The system menu's "&Close": when chosen it sends its form CMD_CLOSE_FORM, so that an edit
// page asks its question first.
class FORM_CLOSE_ITEM : public KIT_POPUP_ITEM {
  public:
    explicit FORM_CLOSE_ITEM(const char* text = "&Close");
    int Event(const KIT_EVENT& event) override;
};

class FORM_WINDOW : public SCROLL_WINDOW {
  public:
    // The title is shown uncopied (the tools' constants outlive every form). Frame kind 1
    // covers the whole screen whatever the place and size given; kinds 0 and 1 get the frame
    // and, unless noPrintButton, the "&Print" item that sends CMD_PRINT.
    FORM_WINDOW(int helpContext, const char* title, std::uint8_t frameKind, int left, int top,
                int width, int height, bool noPrintButton = false);
    // Nothing but the kit window's destruction; every page class's destructor ends in it.
    ~FORM_WINDOW() override;

    int Event(const KIT_EVENT& event) override;

    // The menu bar holding "&Print", or null.
    KIT_MENU_BAR* printBar = nullptr;
    // The page file while PrintForm runs (unlinked at once, so it has no name).
    std::FILE* pageBufferFile = nullptr;
    std::string pageBufferName;
    std::uint8_t frameKind;
    // The greatest page line the last printout wrote.
    std::int16_t lastPrintLine = 0;

    // The view ValidateForm last refused, while it is still one of the form's objects.
    KIT_WINDOW_OBJECT* RefusedView() const;
    void SetRefusedView(KIT_WINDOW_OBJECT* view) { refusedView_ = view; }

  private:
    int CloseRequest();
    int CloseAnswer(bool validate);
    int FocusErrorField();
    int QuestionDismissed();
    int Print(bool checkPrinter);
    int ShowFieldMessageEvent(const KIT_EVENT& event);
    int RestoreFieldColour();

    KIT_WINDOW_OBJECT* refusedView_ = nullptr;
    FI_ITEM* heldItem_ = nullptr;  // the item held while a field message is shown
};

// ---- Validation ---------------------------------------------------------------------------------
// One view as if the user entered and left it: SYS_CURRENT, EVT_SELECT (not for enum views) and,
// unless the item is refused already, SYS_NON_CURRENT. -1 when the item is refused, else 0;
// objects that are not field views give 0.
int ValidateView(KIT_WINDOW_OBJECT* view);
// Every view of the form in order (those of its table windows in theirs): -1 at the first
// refused one, which the form remembers for CMD_FOCUS_ERROR_FIELD; else 0.
int ValidateForm(FORM_WINDOW* form);
// The tools' final validation of a page that is built but not shown: as ValidateForm, with each
// item's notify callback held and FI_IN_CALLBACK cleared before its view is validated.
int ValidatePage(FORM_WINDOW* form);

// ---- Helpers over the field views of a form ------------------------------------------------
// Sets (on) or clears bits on the item of every field view of the form, table views included.
void SetFormFieldFlags(KIT_WINDOW* form, bool on, std::uint16_t bits);
// Every field view whose row is in use shows its item's value again.
void ShowFormValues(KIT_WINDOW* form);
// The focused field view of the form (inside a current table window, its current view), or null.
KIT_WINDOW_OBJECT* CurrentFormView(KIT_WINDOW* form);

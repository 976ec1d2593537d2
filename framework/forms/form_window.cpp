#include "framework/forms/form_window.h"

#include "framework/event_codes.h"
#include "framework/fields/fi_item.h"
#include "framework/fields/fi_view.h"
#include "framework/forms/form_print.h"
#include "framework/forms/message_system.h"
#include "framework/forms/print_spooler.h"
#include "framework/forms/yes_no_box.h"
#include "platform/bios/printer.h"
#include "platform/clock.h"
#include "platform/kit/kit_display.h"
#include "platform/kit/kit_frame.h"
#include "platform/kit/kit_window_manager.h"

namespace {

// Every object of the form in order, the objects of its table windows in theirs; stops when
// `visit` answers false.
template <typename VISIT>
bool WalkFormObjects(KIT_WINDOW* form, VISIT&& visit) {
    if (form == nullptr) return true;
    for (auto* o = form->First(); o != nullptr; o = o->NextObject()) {
        auto* table = dynamic_cast<KIT_WINDOW*>(o);
        if (table != nullptr && IsTableWindow(table)) {
            for (auto* v = table->First(); v != nullptr; v = v->NextObject()) {
                if (!visit(v)) return false;
            }
        } else if (!visit(o)) {
            return false;
        }
    }
    return true;
}

bool Holds(const KIT_WINDOW* window, const KIT_WINDOW_OBJECT* wanted) {
    for (auto* o = window->First(); o != nullptr; o = o->NextObject()) {
        if (o == wanted) return true;
        auto* child = dynamic_cast<const KIT_WINDOW*>(o);
        if (child != nullptr && Holds(child, wanted)) return true;
    }
    return false;
}

}  // namespace

// ---- Frame objects -----------------------------------------------------------------------------

FORM_SYSTEM_BUTTON::FORM_SYSTEM_BUTTON() : KIT_SYSTEM_BUTTON(SYF_NO_KIT_ITEMS) {}

int FORM_SYSTEM_BUTTON::Event(const KIT_EVENT& event) {
    const int logical = KitLogicalEvent(*this, event);
    if (logical == EVT_BEGIN_SELECT) {
        const std::uint32_t now = TimeOfDaySeconds();
        if (!opened_ || now - openedAt_ >= CLOSE_SECONDS) {
            opened_ = true;
            openedAt_ = now;
            closeOnRelease_ = false;
            return KIT_SYSTEM_BUTTON::Event(event);
        }
        closeOnRelease_ = true;
        return logical;
    }
    if (logical == EVT_END_SELECT && closeOnRelease_) {
        closeOnRelease_ = false;
        if (KIT_WINDOW_OBJECT* form = Parent()) form->Event(KitEventOf(CMD_CLOSE_FORM));
        return KIT_SYSTEM_BUTTON::Event(KitEventOf(SYS_NON_CURRENT));
    }
    return KIT_SYSTEM_BUTTON::Event(event);
}

FORM_CLOSE_ITEM::FORM_CLOSE_ITEM(const char* text) : KIT_POPUP_ITEM(text, MI_NO_FLAGS, BT_FLAT) {}

int FORM_CLOSE_ITEM::Event(const KIT_EVENT& event) {
    const bool chosen = KitLogicalEvent(*this, event) == EVT_SELECT && IsChoosable();
    const int answer = KIT_POPUP_ITEM::Event(event);
    if (!chosen) return answer;
    // Up from the menu and its system button to the form.
    for (KIT_WINDOW_OBJECT* o = Parent(); o != nullptr; o = o->Parent()) {
        if (auto* form = dynamic_cast<FORM_WINDOW*>(o)) {
            form->Event(KitEventOf(CMD_CLOSE_FORM));
            break;
        }
    }
    return answer;
}

// ---- The form ----------------------------------------------------------------------------------

FORM_WINDOW::FORM_WINDOW(int helpContext, const char* title, std::uint8_t frameKind, int left,
                         int top, int width, int height, bool noPrintButton)
    : SCROLL_WINDOW(left, top, width, height, OF_NO_FLAGS, OAF_MODAL, helpContext),
      frameKind(frameKind) {
    if (frameKind == FORM_FRAME_FULL_SCREEN) {
        const int columns = kitDisplay != nullptr ? kitDisplay->columns : kitScreenColumns;
        const int lines = kitDisplay != nullptr ? kitDisplay->lines : kitScreenLines;
        relative = {0, 0, columns - 1, lines - 1};
        restoreRegion = relative;
        SetTrueRegion(relative);
    }
    if (frameKind == FORM_FRAME_BARE) return;
    auto* system = new FORM_SYSTEM_BUTTON;
    *system + new KIT_POPUP_ITEM("&Restore", MI_RESTORE, BT_FLAT) +
        new KIT_POPUP_ITEM("Ma&ximize", MI_MAXIMIZE, BT_FLAT) + new FORM_CLOSE_ITEM("&Close");
    *this + new KIT_BORDER + new KIT_MAXIMIZE_BUTTON + system +
        new KIT_TITLE(title, OF_BORDER | OF_CENTER | OF_SHARED_TEXT);
    if (!noPrintButton) {
        printBar = new KIT_MENU_BAR(0, OF_BORDER | OF_SUPPORT | OF_TAKES_REGION);
        *printBar +
            new KIT_MENU_BAR_ITEM("&Print", BT_NO_FLAGS, OF_NO_FLAGS, KitSendValue, CMD_PRINT);
        *this + printBar;
    }
}

FORM_WINDOW::~FORM_WINDOW() = default;

KIT_WINDOW_OBJECT* FORM_WINDOW::RefusedView() const {
    return refusedView_ != nullptr && Holds(this, refusedView_) ? refusedView_ : nullptr;
}

int FORM_WINDOW::Event(const KIT_EVENT& event) {
    const int logical = KitLogicalEvent(*this, event);
    switch (logical) {
        case CMD_CLOSE_FORM:
        case EVT_CANCEL:
            return CloseRequest();
        case CMD_VALIDATE_AND_CLOSE:
            return CloseAnswer(true);
        case CMD_CLOSE_NO_VALIDATION:
            return CloseAnswer(false);
        case CMD_FOCUS_ERROR_FIELD:
            return FocusErrorField();
        case CMD_QUESTION_DISMISSED:
            return QuestionDismissed();
        case CMD_PRINT:
            return Print(true);
        case CMD_PRINT_PAGE:
            return Print(false);
        case CMD_SHOW_FIELD_MESSAGE:
            return ShowFieldMessageEvent(event);
        case CMD_RESTORE_FIELD_COLOUR:
            return RestoreFieldColour();
        default:
            break;
    }
    if (frameKind == FORM_FRAME_BARE) return KitWindowEvent(*this, event);
    return SCROLL_WINDOW::Event(event);
}

// Edit pages ask first. Meanwhile the fields' callbacks are held, so that the focus leaving the
// page for the question (and coming back) runs no check, and the views show the stored values.
int FORM_WINDOW::CloseRequest() {
    if (frameKind != FORM_FRAME_FULL_SCREEN || kitWindowManager == nullptr) {
        KitEventPost(EVT_CLOSE);
        return CMD_CLOSE_FORM;
    }
    SetFormFieldFlags(this, true, FI_NOTIFY_HELD | FI_IN_CALLBACK | FI_VALIDATING);
    ShowFormValues(this);
    KitWindowManagerAdd(*kitWindowManager,
                        new YES_NO_BOX(FORM_VALIDATION_TITLE, FORM_VALIDATION_QUESTION,
                                       CMD_VALIDATE_AND_CLOSE, CMD_CLOSE_NO_VALIDATION));
    return CMD_CLOSE_FORM;
}

// No closes with the callbacks still held, so leaving the page runs no check. Yes validates;
// a page that passes closes with every callback held.
int FORM_WINDOW::CloseAnswer(bool validate) {
    SetFormFieldFlags(this, false, FI_VALIDATING);
    if (!validate) {
        KitEventPost(EVT_CLOSE);
        return CMD_CLOSE_NO_VALIDATION;
    }
    SetFormFieldFlags(this, false, FI_NOTIFY_HELD | FI_IN_CALLBACK);
    if (ValidateForm(this) != 0) {
        Event(KitEventOf(CMD_FOCUS_ERROR_FIELD));
        SetFormFieldFlags(this, false, FI_VALIDATING);
        return CMD_VALIDATE_AND_CLOSE;
    }
    SetFormFieldFlags(this, true, FI_CALLBACKS_HELD);
    KitEventPost(EVT_CLOSE);
    return CMD_VALIDATE_AND_CLOSE;
}

// The focus goes back to the refused view. The move itself edits nothing: neither the field it
// leaves nor the refused one runs a callback for it.
int FORM_WINDOW::FocusErrorField() {
    SetFormFieldFlags(this, false, FI_VALIDATING | FI_NOTIFY_HELD);
    if (KIT_WINDOW_OBJECT* refused = RefusedView()) {
        SetFormFieldFlags(this, true, FI_IN_CALLBACK);
        KitFocus(refused);
        SetFormFieldFlags(this, false, FI_IN_CALLBACK);
    }
    if (FI_CELL_ITEM* item = FieldItemOf(CurrentFormView(this))) item->flags |= FI_FOCUS_RETURNED;
    return CMD_FOCUS_ERROR_FIELD;
}

int FORM_WINDOW::QuestionDismissed() {
    SetFormFieldFlags(this, false, FI_VALIDATING | FI_IN_CALLBACK | FI_NOTIFY_HELD);
    return CMD_QUESTION_DISMISSED;
}

// Printer problems are only reported: the printout stays queued and prints when it can.
int FORM_WINDOW::Print(bool checkPrinter) {
    PrintForm(this);
    if (!checkPrinter) return CMD_PRINT_PAGE;
    if (const char* problem = PrinterProblemText(BiosPrinterStatus(printerPort))) {
        ReportOkMessage("%s", problem);
    }
    return CMD_PRINT;
}

// While the message is up the current field's callbacks are held, so that the focus leaving it
// for the box runs none.
int FORM_WINDOW::ShowFieldMessageEvent(const KIT_EVENT& event) {
    heldItem_ = FieldItemOf(CurrentFormView(this));
    if (heldItem_ != nullptr) heldItem_->flags |= FI_CALLBACKS_HELD;
    ShowFieldMessage(event);
    KitEventPost(CMD_RESTORE_FIELD_COLOUR);
    return CMD_SHOW_FIELD_MESSAGE;
}

int FORM_WINDOW::RestoreFieldColour() {
    ShowFormValues(this);
    if (FI_CELL_ITEM* item = FieldItemOf(CurrentFormView(this))) {
        item->flags &= static_cast<std::uint16_t>(~FI_CALLBACKS_HELD);
    }
    // The item held for the message, also when the focus moved on meanwhile: held for ever,
    // its checks would never run again while the page is open.
    if (heldItem_ != nullptr) {
        heldItem_->flags &= static_cast<std::uint16_t>(~FI_CALLBACKS_HELD);
        heldItem_ = nullptr;
    }
    return CMD_RESTORE_FIELD_COLOUR;
}

// ---- Helpers over the field views --------------------------------------------------------------

void SetFormFieldFlags(KIT_WINDOW* form, bool on, std::uint16_t bits) {
    WalkFormObjects(form, [&](KIT_WINDOW_OBJECT* o) {
        if (FI_CELL_ITEM* item = FieldItemOf(o)) SetFieldFlag(item, on ? 1 : 0, bits);
        return true;
    });
}

void ShowFormValues(KIT_WINDOW* form) {
    WalkFormObjects(form, [](KIT_WINDOW_OBJECT* o) {
        FI_CELL_ITEM* item = FieldItemOf(o);
        FI_VIEW* view = FieldViewOf(o);
        if (item != nullptr && view != nullptr && item->RowInUse(item->RowOf(view->cell))) {
            item->ShowValue(view->cell);
        }
        return true;
    });
}

KIT_WINDOW_OBJECT* CurrentFormView(KIT_WINDOW* form) {
    if (form == nullptr) return nullptr;
    KIT_WINDOW_OBJECT* current = form->Current();
    if (IsTableWindow(current)) current = static_cast<KIT_WINDOW*>(current)->Current();
    return IsFieldView(current) ? current : nullptr;
}

// ---- Validation --------------------------------------------------------------------------------

int ValidateView(KIT_WINDOW_OBJECT* view) {
    FI_CELL_ITEM* item = FieldItemOf(view);
    if (item == nullptr) return 0;
    item->flags |= FI_VALIDATING;
    view->Event(KitEventOf(SYS_CURRENT));
    if (view->ObjectId() != ID_ENUM_VIEW) view->Event(KitEventOf(EVT_SELECT));
    // As when the user leaves the field; a refused one is not left, so its check runs once.
    if ((item->flags & FI_REJECTED) == 0) view->Event(KitEventOf(SYS_NON_CURRENT));
    item->flags &= static_cast<std::uint16_t>(~FI_VALIDATING);
    return (item->flags & FI_REJECTED) != 0 ? -1 : 0;
}

namespace {

int ValidateWalk(FORM_WINDOW* form, bool page) {
    if (form == nullptr) return 0;
    form->SetRefusedView(nullptr);
    int result = 0;
    WalkFormObjects(form, [&](KIT_WINDOW_OBJECT* o) {
        FI_CELL_ITEM* item = FieldItemOf(o);
        if (item == nullptr) return true;
        if (page) {
            item->flags |= FI_NOTIFY_HELD;
            item->flags &= static_cast<std::uint16_t>(~FI_IN_CALLBACK);
        }
        if (ValidateView(o) == 0) return true;
        form->SetRefusedView(o);
        // Shown without its focus colours again; the whole screen is repainted from the state.
        KitScreenChanged();
        result = -1;
        return false;
    });
    return result;
}

}  // namespace

int ValidateForm(FORM_WINDOW* form) {
    return ValidateWalk(form, false);
}

int ValidatePage(FORM_WINDOW* form) {
    return ValidateWalk(form, true);
}

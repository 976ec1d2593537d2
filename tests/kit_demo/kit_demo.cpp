// A small program on the window kit and the terminal screen, for a person or the multiplexer
// test to drive: a window with its frame, title, system and maximize buttons, a menu bar with
// two pop-up menus, a string field, a number field and a button, run by the kit's event and
// window managers with the keyboard, mouse and cursor devices. A line under the fields shows
// the code of the last key the window got, so the test sees what the terminal's keys became.
// "Shell" in the File menu runs the user's shell with the screen suspended.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/dos/dos_shell.h"
#include "platform/kit/kit.h"
#include "platform/kit/kit_terminal_screen.h"
#include "platform/real_services.h"
#include "platform/services.h"

namespace {

// The demo's commands; the program's own codes start at 10000.
constexpr int CMD_DEMO_OK = 10100;
constexpr int CMD_DEMO_SHELL = 10101;
constexpr int CMD_DEMO_ABOUT = 10102;

class DEMO_WINDOW : public KIT_WINDOW {
  public:
    DEMO_WINDOW() : KIT_WINDOW(10, 4, 60, 14) {
        *this + new KIT_BORDER() + new KIT_MAXIMIZE_BUTTON() + new KIT_SYSTEM_BUTTON() +
            new KIT_TITLE("Kit demo");
        auto* file = new KIT_MENU_BAR_ITEM("~File");
        *file + Item("~Shell", CMD_DEMO_SHELL) + Item("E~xit", EVT_EXIT);
        auto* help = new KIT_MENU_BAR_ITEM("~Help");
        *help + Item("~About", CMD_DEMO_ABOUT);
        auto* bar = new KIT_MENU_BAR(0, OF_SUPPORT | OF_TAKES_REGION | OF_BORDER);
        *bar + file + help;
        *this + bar;

        *this + Label(2, 1, "~Name:", STF_HOT_KEY);
        name_ = new KIT_STRING(12, 1, 21, "", 21);
        *this + name_;
        *this + Label(2, 3, "~Channel:", STF_HOT_KEY);
        channel_ = new KIT_NUMBER(12, 3, 6, UI_BIGNUM(), nullptr, NMF_DECIMALS(0), 5);
        *this + channel_;
        *this + new KIT_BUTTON(12, 5, 6, " &OK ", BT_SEND_VALUE, OF_NO_FLAGS, nullptr, CMD_DEMO_OK);
        message_ = Label(2, 7, "Type a name and a channel, then press OK.");
        key_ = Label(2, 9, "Key 0000/0");
        *this + message_ + key_;
    }

    int Event(const KIT_EVENT& event) override {
        if (event.type == DEV_KEYBOARD) ShowKey(event);
        switch (event.type) {
            case CMD_DEMO_OK:
                Say("OK: " + std::string(name_->Text()) + ", channel " +
                    channel_->Value().Format(0));
                return event.type;
            case CMD_DEMO_ABOUT:
                Say("Kit demo: the terminal screen and its keys");
                return event.type;
            case CMD_DEMO_SHELL:
                RunShell();
                return event.type;
            default:
                return KIT_WINDOW::Event(event);
        }
    }

  private:
    static KIT_POPUP_ITEM* Item(const char* text, int command) {
        return new KIT_POPUP_ITEM(text, MI_NO_FLAGS, BT_SEND_VALUE, OF_NO_FLAGS, nullptr, command);
    }

    static KIT_STRING* Label(int column, int line, const char* text, int flags = STF_NO_FLAGS) {
        return new KIT_STRING(column, line, 54, text, KIT_TEXT_LENGTH, flags, OF_NON_SELECTABLE);
    }

    void Say(const std::string& text) { message_->SetText(text.c_str()); }

    void ShowKey(const KIT_EVENT& event) {
        char text[32];
        std::snprintf(text, sizeof text, "Key %04X/%X", event.rawCode & 0xFFFF, event.modifiers);
        key_->SetText(text);
    }

    // As the program does it: the grid cleared, the shell run with the terminal handed back,
    // and a whole-screen repaint first thing afterwards.
    void RunShell() {
        if (kitDisplay != nullptr) kitDisplay->ClearScreen();
        std::string error;
        if (DosRunCommandInterpreter(error) != 0) Say("The shell failed: " + error);
        KIT_EVENT redisplay;
        redisplay.type = SYS_REDISPLAY;
        redisplay.data = kitDisplay;
        if (kitWindowManager != nullptr && kitWindowManager->eventManager != nullptr) {
            KitEventPut(*kitWindowManager->eventManager, redisplay, KIT_QUEUE_FRONT);
        }
    }

    KIT_STRING* name_ = nullptr;
    KIT_NUMBER* channel_ = nullptr;
    KIT_STRING* message_ = nullptr;
    KIT_STRING* key_ = nullptr;
};

}  // namespace

int main() {
    KIT_TERMINAL_SCREEN_FACTORY factory("kitdemo");
    platform::RealServices real(&factory);
    platform::ScopedServices use(real.Get());
    auto display = std::make_unique<KIT_TEXT_DISPLAY>(-1);
    if (!display->installed) {
        std::fprintf(stderr, "%s\n", factory.NeedsTerminalText().c_str());
        return 2;
    }
    auto events = std::make_unique<KIT_EVENT_MANAGER>(display.get(), 100);
    auto windows = std::make_unique<KIT_WINDOW_MANAGER>(display.get(), events.get());
    KitEventManagerAdd(*events, new KIT_KEYBOARD(DEV_STATE_ON));
    KitEventManagerAdd(*events, new KIT_MOUSE(DEV_STATE_ON, MOUSE_IMAGE_NORMAL));
    KitEventManagerAdd(*events, new KIT_CURSOR(DEV_STATE_OFF, CURSOR_INSERT));
    KitWindowManagerAdd(*windows, new DEMO_WINDOW());
    // Ends on File, Exit, and when the window is closed (Esc, or Close in the system menu).
    while (windows->Count() > 0) {
        KIT_EVENT event;
        KitEventGet(*events, event, 0);
        if (KitWindowManagerEvent(*windows, event) == EVT_EXIT) break;
    }
    // The devices go first, then the display (which gives the terminal back), then the windows;
    // what is printed afterwards lands on the normal screen.
    events.reset();
    display.reset();
    windows.reset();
    std::printf("kit demo: ended\n");
    return 0;
}

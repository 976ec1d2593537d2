// The kit demo made of the kit's own objects: a window with its border, title, system and
// maximize buttons, a menu bar with pop-up menus, a string and a number field and a button, run
// by the event and window managers on the terminal screen. A string under the fields shows the
// code of the last key. Built for now only as far as compiling against the kit's interfaces
// (see CMakeLists.txt); it replaces kit_demo.cpp once the kit's classes are implemented.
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
constexpr int CMD_DEMO_EXIT = 10103;

class DEMO_WINDOW : public KIT_WINDOW {
  public:
    DEMO_WINDOW() : KIT_WINDOW(10, 4, 60, 14) {
        *this + new KIT_BORDER() + new KIT_MAXIMIZE_BUTTON() + new KIT_SYSTEM_BUTTON() +
            new KIT_TITLE("Kit demo");
        auto* file = new KIT_MENU_BAR_ITEM("~File");
        *file + Item("~Shell", CMD_DEMO_SHELL) + Item("E~xit", CMD_DEMO_EXIT);
        auto* help = new KIT_MENU_BAR_ITEM("~Help");
        *help + Item("~About", CMD_DEMO_ABOUT);
        auto* bar = new KIT_MENU_BAR(0, OF_SUPPORT | OF_TAKES_REGION | OF_BORDER);
        *bar + file + help;
        *this + bar;

        *this + Label(2, 2, "~Name:") + Label(2, 4, "~Channel:");
        name_ = new KIT_STRING(12, 2, 20, "", 20);
        channel_ = new KIT_NUMBER(12, 4, 6, UI_BIGNUM(), nullptr, NMF_DECIMALS(0), 4);
        *this + name_ + channel_;
        *this + new KIT_BUTTON(12, 6, 8, " &OK ", BT_SEND_VALUE, OF_NO_FLAGS, nullptr, CMD_DEMO_OK);
        message_ = Label(2, 8, "Type a name and a channel, then press OK.");
        key_ = Label(2, 10, "Key 0000/0");
        *this + message_ + key_;
    }

    int Event(const KIT_EVENT& event) override {
        if (event.type == DEV_KEYBOARD) ShowKey(event);
        switch (event.type) {
            case CMD_DEMO_OK:
                message_->SetText(("OK: " + std::string(name_->Text()) + ", channel " +
                                   channel_->Value().Format(0))
                                      .c_str());
                return event.type;
            case CMD_DEMO_ABOUT:
                message_->SetText("Kit demo: the terminal screen and its keys");
                return event.type;
            case CMD_DEMO_SHELL:
                RunShell();
                return event.type;
            case CMD_DEMO_EXIT:
                Put(EVT_EXIT, KIT_QUEUE_BACK);
                return event.type;
            default:
                return KIT_WINDOW::Event(event);
        }
    }

  private:
    static KIT_POPUP_ITEM* Item(const char* text, int command) {
        return new KIT_POPUP_ITEM(text, MI_NO_FLAGS, BT_SEND_VALUE, OF_NO_FLAGS, nullptr, command);
    }

    static KIT_STRING* Label(int column, int line, const char* text) {
        return new KIT_STRING(column, line, 54, text, KIT_TEXT_LENGTH, STF_NO_FLAGS,
                              OF_NON_SELECTABLE);
    }

    void ShowKey(const KIT_EVENT& event) {
        char text[32];
        std::snprintf(text, sizeof text, "Key %04X/%X", event.rawCode & 0xFFFF, event.modifiers);
        key_->SetText(text);
    }

    void RunShell() {
        std::string error;
        if (platform::services().shell->RunShell(error) != 0) message_->SetText(error.c_str());
        Put(SYS_REDISPLAY, KIT_QUEUE_FRONT);
    }

    static void Put(int type, int where) {
        KIT_EVENT event;
        event.type = type;
        if (kitWindowManager != nullptr) KitEventPut(*kitWindowManager->eventManager, event, where);
    }

    KIT_STRING* name_ = nullptr;
    KIT_NUMBER* channel_ = nullptr;
    KIT_STRING* message_ = nullptr;
    KIT_STRING* key_ = nullptr;
};

}  // namespace

int main() {
    platform::KIT_TERMINAL_SCREEN_FACTORY factory("kitdemo");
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
    for (;;) {
        KIT_EVENT event;
        KitEventGet(*events, event, 0);
        if (KitWindowManagerEvent(*windows, event) == EVT_EXIT) break;
    }
    // The devices go first, then the display (which gives the terminal back), then the windows.
    events.reset();
    display.reset();
    windows.reset();
    std::printf("kit demo: ended\n");
    return 0;
}

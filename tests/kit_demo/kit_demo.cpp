// A small window on the terminal screen: a menu bar with pop-up menus, two fields and a button,
// for a person or the multiplexer test to drive. The status line shows the code of the last key,
// so the test sees what the terminal's keys became. "Shell" in the File menu runs the user's
// shell with the screen suspended.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dos/dos_shell.h"
#include "platform/kit/kit_terminal_keys.h"
#include "platform/kit/kit_terminal_screen.h"
#include "platform/real_services.h"
#include "platform/services.h"
#include "platform/wait_set.h"

namespace {

using platform::CaretShape;
using platform::KeyRecord;
using platform::MouseRecord;
using platform::ScreenCell;

constexpr int kWindowLeft = 10;
constexpr int kWindowTop = 4;
constexpr int kWindowWidth = 60;
constexpr int kWindowHeight = 14;
constexpr int kFieldColumn = 23;
constexpr int kButtonLine = 13;
constexpr int kMessageLine = 15;

struct Field {
    const char* label;
    int line;
    int width;
    bool digitsOnly;
    std::string text;
};

struct MenuItem {
    const char* text;  // '~' before the hot key
    int command;
};

enum Command { kNone, kShell, kExit, kAbout };

struct Menu {
    const char* title;
    int column;  // on the menu bar
    std::vector<MenuItem> items;
};

// The screen as the layer sees it, for Beep and the shell.
class DemoTerminal : public platform::TerminalControl {
  public:
    explicit DemoTerminal(platform::Screen& screen) : screen_(screen) {}
    void Suspend() override { screen_.Suspend(); }
    void Resume() override { screen_.Resume(); }
    void Bell() override { screen_.Bell(); }

  private:
    platform::Screen& screen_;
};

class Demo {
  public:
    explicit Demo(platform::Screen& screen) : screen_(screen) {
        fields_.push_back(Field{"Name:", 8, 20, false, ""});
        fields_.push_back(Field{"Channel:", 10, 4, true, ""});
        menus_.push_back(Menu{"~File", 12, {{"~Shell", kShell}, {"E~xit", kExit}}});
        menus_.push_back(Menu{"~Help", 19, {{"~About", kAbout}}});
    }

    void Run() {
        while (!quit_) {
            Draw();
            screen_.Wait(*platform::services().wait, 100);
            screen_.TakeRepaintRequest();  // every turn draws the whole grid anyway
            KeyRecord key;
            while (!quit_ && screen_.NextKey(key)) TakeKey(key);
            MouseRecord mouse;
            while (!quit_ && screen_.NextMouse(mouse)) TakeMouse(mouse);
        }
    }

  private:
    // ---- Drawing ----
    void Put(int column, int line, const std::string& text, int fg, int bg) {
        for (unsigned char c : text) {
            if (column >= 0 && column < platform::kScreenColumns && line >= 0 &&
                line < platform::kScreenLines) {
                grid_[line * platform::kScreenColumns + column] =
                    ScreenCell{c, static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg)};
            }
            ++column;
        }
    }

    // Text with '~' before the hot key, which shows in its own colour.
    void PutHot(int column, int line, const char* text, int fg, int hotFg, int bg) {
        bool hot = false;
        for (const char* p = text; *p != 0; ++p) {
            if (*p == '~') {
                hot = true;
                continue;
            }
            Put(column++, line, std::string(1, *p), hot ? hotFg : fg, bg);
            hot = false;
        }
    }

    void Frame(int left, int top, int width, int height, bool doubleLine, int fg, int bg) {
        const std::uint8_t h = doubleLine ? 0xCD : 0xC4;
        const std::uint8_t v = doubleLine ? 0xBA : 0xB3;
        const std::uint8_t corners[4] = {static_cast<std::uint8_t>(doubleLine ? 0xC9 : 0xDA),
                                         static_cast<std::uint8_t>(doubleLine ? 0xBB : 0xBF),
                                         static_cast<std::uint8_t>(doubleLine ? 0xC8 : 0xC0),
                                         static_cast<std::uint8_t>(doubleLine ? 0xBC : 0xD9)};
        for (int y = top; y < top + height; ++y) Put(left, y, std::string(width, ' '), fg, bg);
        for (int x = left + 1; x < left + width - 1; ++x) {
            Put(x, top, std::string(1, static_cast<char>(h)), fg, bg);
            Put(x, top + height - 1, std::string(1, static_cast<char>(h)), fg, bg);
        }
        for (int y = top + 1; y < top + height - 1; ++y) {
            Put(left, y, std::string(1, static_cast<char>(v)), fg, bg);
            Put(left + width - 1, y, std::string(1, static_cast<char>(v)), fg, bg);
        }
        Put(left, top, std::string(1, static_cast<char>(corners[0])), fg, bg);
        Put(left + width - 1, top, std::string(1, static_cast<char>(corners[1])), fg, bg);
        Put(left, top + height - 1, std::string(1, static_cast<char>(corners[2])), fg, bg);
        Put(left + width - 1, top + height - 1, std::string(1, static_cast<char>(corners[3])), fg,
            bg);
    }

    void Draw() {
        grid_.assign(platform::kScreenColumns * platform::kScreenLines, ScreenCell{0xB0, 7, 1});
        Frame(kWindowLeft, kWindowTop, kWindowWidth, kWindowHeight, true, 15, 7);
        const std::string title = " Kit demo ";
        Put(kWindowLeft + (kWindowWidth - static_cast<int>(title.size())) / 2, kWindowTop, title,
            15, 7);
        Put(kWindowLeft + 1, kWindowTop + 1, std::string(kWindowWidth - 2, ' '), 0, 3);
        for (std::size_t i = 0; i < menus_.size(); ++i) {
            const bool open = openMenu_ == static_cast<int>(i);
            PutHot(menus_[i].column, kWindowTop + 1, menus_[i].title, open ? 15 : 0, 4,
                   open ? 0 : 3);
        }
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const Field& f = fields_[i];
            const bool current = focus_ == static_cast<int>(i);
            Put(13, f.line, f.label, 0, 7);
            std::string shown = f.text;
            shown.resize(f.width, ' ');
            Put(kFieldColumn, f.line, shown, current ? 15 : 14, 1);
        }
        const bool onButton = focus_ == static_cast<int>(fields_.size());
        Put(kFieldColumn, kButtonLine, "[ OK ]", onButton ? 15 : 0, 2);
        Put(13, kMessageLine, message_, 1, 7);
        std::string status = " Tab next field  F10 menu  Alt+X exit";
        char code[40];
        std::snprintf(code, sizeof code, "Key %04X/%X ", lastKey_.code, lastKey_.modifiers);
        status.resize(platform::kScreenColumns - std::strlen(code), ' ');
        Put(0, platform::kScreenLines - 1, status + code, 0, 3);
        if (openMenu_ >= 0) DrawMenu(menus_[openMenu_]);

        int caretColumn = 0;
        int caretLine = 0;
        CaretShape caret = CaretShape::Hidden;
        if (openMenu_ < 0 && focus_ < static_cast<int>(fields_.size())) {
            const Field& f = fields_[focus_];
            caretColumn = kFieldColumn + std::min(cursor_, f.width - 1);
            caretLine = f.line;
            caret = insert_ ? CaretShape::Insert : CaretShape::Overstrike;
        }
        screen_.Show(grid_, caretColumn, caretLine, caret);
    }

    void DrawMenu(const Menu& menu) {
        const int top = kWindowTop + 2;
        Frame(menu.column - 1, top, 12, static_cast<int>(menu.items.size()) + 2, false, 0, 7);
        for (std::size_t i = 0; i < menu.items.size(); ++i) {
            const bool lit = highlight_ == static_cast<int>(i);
            Put(menu.column, top + 1 + static_cast<int>(i), std::string(10, ' '), 0, lit ? 2 : 7);
            PutHot(menu.column + 1, top + 1 + static_cast<int>(i), menu.items[i].text, lit ? 15 : 0,
                   4, lit ? 2 : 7);
        }
    }

    // ---- Keys ----
    void TakeKey(const KeyRecord& key) {
        lastKey_ = key;
        if (key.code == 0x2D00) {  // Alt+X
            quit_ = true;
            return;
        }
        if (openMenu_ >= 0) {
            MenuKey(key);
            return;
        }
        if (key.code == 0x4400 || key.code == 0x2100) return OpenMenu(0);   // F10, Alt+F
        if (key.code == 0x2300) return OpenMenu(1);                         // Alt+H
        if (key.code == 0x0F09 || key.code == 0x4000) return MoveFocus(1);  // Tab, F6
        if (key.code == 0x0F00 || key.code == 0x5900) return MoveFocus(-1);
        if (key.code == 0x9400 || key.code == 0x6300) {
            message_ = "Ctrl+Tab: leave the table";
            return;
        }
        if (focus_ == static_cast<int>(fields_.size())) {
            if (key.code == 0x1C0D || key.code == 0xE00D || key.code == 0x3920) Press();
            return;
        }
        FieldKey(fields_[focus_], key);
    }

    void FieldKey(Field& f, const KeyRecord& key) {
        const int length = static_cast<int>(f.text.size());
        switch (key.code) {
            case 0x1C0D:
            case 0xE00D:
                return MoveFocus(1);
            case 0x4B00:
                cursor_ = std::max(0, cursor_ - 1);
                return;
            case 0x4D00:
                cursor_ = std::min(length, cursor_ + 1);
                return;
            case 0x47E0:
            case 0x4700:
                cursor_ = 0;
                return;
            case 0x4FE0:
            case 0x4F00:
                cursor_ = length;
                return;
            case 0x52E0:
                insert_ = !insert_;
                return;
            case 0x0E08:
                if (cursor_ > 0) f.text.erase(--cursor_, 1);
                return;
            case 0x53E0:
                if (cursor_ < length) f.text.erase(cursor_, 1);
                return;
            default:
                break;
        }
        const unsigned ch = key.code & 0xFF;
        if (key.modifiers & (platform::kModifierCtrl | platform::kModifierAlt)) return;
        if (ch < 0x20 || ch == 0x7F || ch == 0xFF) return;
        if (f.digitsOnly && (ch < '0' || ch > '9')) {
            screen_.Bell();
            return;
        }
        if (insert_ || cursor_ >= length) {
            if (length >= f.width) {
                screen_.Bell();
                return;
            }
            f.text.insert(f.text.begin() + cursor_, static_cast<char>(ch));
        } else {
            f.text[cursor_] = static_cast<char>(ch);
        }
        ++cursor_;
    }

    void MenuKey(const KeyRecord& key) {
        const Menu& menu = menus_[openMenu_];
        const int count = static_cast<int>(menu.items.size());
        switch (key.code) {
            case 0x011B:
                openMenu_ = -1;
                return;
            case 0x4800:
                highlight_ = (highlight_ + count - 1) % count;
                return;
            case 0x5000:
                highlight_ = (highlight_ + 1) % count;
                return;
            case 0x4B00:
            case 0x4D00:
                return OpenMenu((openMenu_ + 1) % static_cast<int>(menus_.size()));
            case 0x1C0D:
            case 0xE00D:
                return Choose(menu.items[highlight_].command);
            default:
                break;
        }
        const char letter = static_cast<char>(key.code & 0xFF);
        for (const auto& item : menu.items) {
            const char* hot = std::strchr(item.text, '~');
            if (hot != nullptr && letter != 0 && (hot[1] | 0x20) == (letter | 0x20)) {
                return Choose(item.command);
            }
        }
    }

    void OpenMenu(int index) {
        openMenu_ = index;
        highlight_ = 0;
    }

    void Choose(int command) {
        openMenu_ = -1;
        if (command == kExit) quit_ = true;
        if (command == kAbout) message_ = "Kit demo: the terminal screen and its keys";
        if (command == kShell) {
            std::string error;
            if (platform::services().shell->RunShell(error) != 0) message_ = error;
        }
    }

    void MoveFocus(int step) {
        const int count = static_cast<int>(fields_.size()) + 1;
        focus_ = (focus_ + step + count) % count;
        if (focus_ < static_cast<int>(fields_.size())) {
            cursor_ = static_cast<int>(fields_[focus_].text.size());
        }
    }

    void Press() { message_ = "OK: " + fields_[0].text + ", channel " + fields_[1].text; }

    // ---- Mouse ----
    void TakeMouse(const MouseRecord& mouse) {
        const bool pressed = (mouse.buttons & 0x01) && !(buttons_ & 0x01);
        const bool released = !(mouse.buttons & 0x01) && (buttons_ & 0x01);
        buttons_ = mouse.buttons;
        if (pressed) MousePress(mouse.column, mouse.line);
        if (released && buttonDown_) {
            buttonDown_ = false;
            if (mouse.line == kButtonLine && mouse.column >= kFieldColumn &&
                mouse.column < kFieldColumn + 6) {
                Press();
            }
        }
    }

    void MousePress(int column, int line) {
        if (openMenu_ >= 0) {
            const Menu& menu = menus_[openMenu_];
            const int first = kWindowTop + 3;
            const int item = line - first;
            if (column >= menu.column && column < menu.column + 10 && item >= 0 &&
                item < static_cast<int>(menu.items.size())) {
                return Choose(menu.items[item].command);
            }
            openMenu_ = -1;
        }
        if (line == kWindowTop + 1) {
            for (std::size_t i = 0; i < menus_.size(); ++i) {
                const int width = static_cast<int>(std::strlen(menus_[i].title)) - 1;
                if (column >= menus_[i].column && column < menus_[i].column + width) {
                    return OpenMenu(static_cast<int>(i));
                }
            }
        }
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const Field& f = fields_[i];
            if (line == f.line && column >= kFieldColumn && column < kFieldColumn + f.width) {
                focus_ = static_cast<int>(i);
                cursor_ = std::min(column - kFieldColumn, static_cast<int>(f.text.size()));
                return;
            }
        }
        if (line == kButtonLine && column >= kFieldColumn && column < kFieldColumn + 6) {
            focus_ = static_cast<int>(fields_.size());
            buttonDown_ = true;
        }
    }

    platform::Screen& screen_;
    std::vector<ScreenCell> grid_;
    std::vector<Field> fields_;
    std::vector<Menu> menus_;
    int focus_ = 0;
    int cursor_ = 0;
    bool insert_ = true;
    int openMenu_ = -1;
    int highlight_ = 0;
    std::string message_ = "Type a name and a channel, then press OK.";
    KeyRecord lastKey_{};
    unsigned buttons_ = 0;
    bool buttonDown_ = false;
    bool quit_ = false;
};

}  // namespace

int main() {
    platform::KIT_TERMINAL_SCREEN_FACTORY factory("kitdemo");
    platform::RealServices real(&factory);
    platform::ScopedServices use(real.Get());
    std::unique_ptr<platform::Screen> screen = platform::services().screen->Open();
    if (screen == nullptr) {
        std::fprintf(stderr, "%s\n", factory.NeedsTerminalText().c_str());
        return 2;
    }
    DemoTerminal terminal(*screen);
    platform::services().terminal = &terminal;
    Demo(*screen).Run();
    platform::services().terminal = nullptr;
    screen.reset();
    std::printf("kit demo: ended\n");
    return 0;
}

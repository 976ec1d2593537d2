// Displays: an 80 x 25 grid of CP437 cells that the window manager paints whole, back to front,
// and hands to a screen. KIT_TEXT_DISPLAY takes its screen from services().screen and becomes
// kitDisplay and services().terminal; KIT_GRAPHICS_DISPLAY is never installed, so the program
// falls back to text as on a machine without a graphics adapter. The graphics library's
// detection and set-up calls are stand-ins that find nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/kit/kit_event.h"
#include "platform/kit/kit_palette.h"
#include "platform/screen.h"

class KIT_DISPLAY {
  public:
    KIT_DISPLAY();
    virtual ~KIT_DISPLAY();
    KIT_DISPLAY(const KIT_DISPLAY&) = delete;
    KIT_DISPLAY& operator=(const KIT_DISPLAY&) = delete;

    int columns = kitScreenColumns;
    int lines = kitScreenLines;
    int cellWidth = 1;
    int cellHeight = 1;
    bool installed = false;

    virtual bool IsText() const { return true; }
    // Blanks the grid and shows it at once (before the shell takes the terminal).
    virtual void ClearScreen();
    // The screen shown on, or null.
    virtual platform::Screen* Screen() { return nullptr; }

    // ---- Drawing into the grid, clipped to the clip region (the whole screen by default) ----
    void SetClip(const KIT_REGION& clip);
    KIT_REGION Clip() const { return clip_; }
    void ResetClip();
    void Cell(int column, int line, std::uint8_t ch, KIT_PALETTE palette);
    // Text from (column, line); with width >= 0 it is cut at, or padded with blanks to, width.
    void Text(int column, int line, std::string_view text, KIT_PALETTE palette, int width = -1);
    void Fill(const KIT_REGION& region, std::uint8_t ch, KIT_PALETTE palette);
    // A box of CP437 line characters on the region's edge, single or double.
    void Frame(const KIT_REGION& region, KIT_PALETTE palette, bool doubleLine);
    const platform::ScreenCell& At(int column, int line) const;

    // ---- Caret and repaint ----
    void SetCaret(int column, int line, platform::CaretShape shape);
    KIT_POSITION Caret() const { return caret_; }
    platform::CaretShape CaretShape() const { return caretShape_; }

    // Any change marks the screen dirty; Refresh then paints everything and shows it.
    void MarkDirty() { dirty_ = true; }
    bool Dirty() const { return dirty_; }
    // Paints (through the window manager) and shows, when dirty or `always`.
    void Refresh(bool always = false);
    // Paints the grid without showing it.
    void Paint();

  protected:
    void Show();

  private:
    std::vector<platform::ScreenCell> grid_;
    KIT_REGION clip_;
    KIT_POSITION caret_;
    platform::CaretShape caretShape_ = platform::CaretShape::Hidden;
    bool dirty_ = true;
};

// The display in use; null before one is installed.
extern KIT_DISPLAY* kitDisplay;

// Marks kitDisplay dirty, when there is one.
void KitScreenChanged();

class KIT_TEXT_DISPLAY : public KIT_DISPLAY, public platform::TerminalControl {
  public:
    // Mode -1 keeps the current text mode, the only mode used. Installed when services().screen
    // opened a screen; then it is kitDisplay and services().terminal.
    explicit KIT_TEXT_DISPLAY(int mode = -1);
    // Gives the terminal back (the screen is closed) and clears kitDisplay.
    ~KIT_TEXT_DISPLAY() override;

    platform::Screen* Screen() override { return screen_.get(); }

    // TerminalControl: the shell command and the stop signals.
    void Suspend() override;
    void Resume() override;
    void Bell() override;

  private:
    std::unique_ptr<platform::Screen> screen_;
    platform::TerminalControl* previousTerminal_ = nullptr;
};

class KIT_GRAPHICS_DISPLAY : public KIT_DISPLAY {
  public:
    // Driver 0 and mode 0 take what the graphics library set up: nothing, here.
    KIT_GRAPHICS_DISPLAY(int driver = 0, int mode = 0);
    bool IsText() const override { return false; }
};

// The adapter found: services().graph's code (GRAPH_NOT_DETECTED on this platform), also in
// *driver; *mode gets 0.
int GraphDetect(int* driver = nullptr, int* mode = nullptr);
// Never called on this platform: they do nothing and answer -1.
int GraphRegisterDriver(int driver);
int GraphInit(int* driver, int* mode, const char* path);

// Every constant of the window kit: event codes, device types and states, get flags, object,
// advanced, button and other flags, object and palette IDs, palette states, raw key and mouse
// codes. Values the program's code or texts depend on are fixed; the rest are ours, and no other
// file spells them. The kit's event codes are below 10000 or negative; the program owns 10000 up.
#pragma once

#include <cstdint>

// ---- Event codes -------------------------------------------------------------------------------
inline constexpr int EVT_EXIT = 1000;    // fixed: the main loop stops
inline constexpr int EVT_SELECT = 1002;  // fixed: Enter, a press, a menu choice; a notify reason
inline constexpr int EVT_CANCEL = 1003;
inline constexpr int EVT_HELP = 1004;
inline constexpr int EVT_NEXT_FIELD = 1005;
inline constexpr int EVT_PREVIOUS_FIELD = 1006;
inline constexpr int KIT_CLOSE_REQUEST = 1010;  // fixed: the system menu's Close posts it
inline constexpr int EVT_EXIT_REQUEST = 1011;   // fixed: calls the exit function
inline constexpr int EVT_UP = 1020;
inline constexpr int EVT_DOWN = 1021;
inline constexpr int EVT_LEFT = 1022;
inline constexpr int EVT_RIGHT = 1023;
inline constexpr int EVT_PAGE_UP = 1024;
inline constexpr int EVT_PAGE_DOWN = 1025;
inline constexpr int EVT_TOP = 1026;
inline constexpr int EVT_BOTTOM = 1027;
inline constexpr int EVT_MOVE = 1030;
inline constexpr int EVT_SIZE = 1031;
inline constexpr int EVT_RESTORE = 1032;
inline constexpr int EVT_MAXIMIZE = 1033;
inline constexpr int EVT_MOUSE_MOVE = 1040;
inline constexpr int EVT_BEGIN_SELECT = 1041;
inline constexpr int EVT_CONTINUE_SELECT = 1042;
inline constexpr int EVT_END_SELECT = 1043;
inline constexpr int EVT_BEGIN_ALT_SELECT = 1044;
inline constexpr int EVT_CONTINUE_ALT_SELECT = 1045;
inline constexpr int EVT_END_ALT_SELECT = 1046;

inline constexpr int EVT_NOT_PROCESSED = -2;  // fixed: nothing taken, or not handled
inline constexpr int EVT_CLOSE = -11;         // fixed: close the front window
inline constexpr int SYS_NON_CURRENT = -13;   // fixed
inline constexpr int SYS_REDISPLAY = -17;     // fixed
inline constexpr int SYS_CREATE = -20;        // lay out
inline constexpr int SYS_INITIALIZE = -21;    // first show
inline constexpr int SYS_CHANGED = -22;       // region changed (event.region)
inline constexpr int SYS_REMOVED = -23;       // taken off the screen
inline constexpr int SYS_CURRENT = -204;      // fixed
inline constexpr int SYS_VSCROLL = -300;      // fixed: scroll by event.delta
inline constexpr int SYS_HSCROLL = -301;      // fixed

// ---- Devices, states, get and put flags --------------------------------------------------------
inline constexpr int DEV_KEYBOARD = 10;  // key events have this type
inline constexpr int DEV_CURSOR = 20;
inline constexpr int DEV_MOUSE = 30;          // mouse events have this type
inline constexpr int DEV_IO_MSG = 70;         // fixed: the program's radio link device
inline constexpr int DEV_PRINT_SPOOLER = 80;  // fixed: the program's print spooler
inline constexpr int DEV_ANY = 99;            // fixed: every device

inline constexpr int DEV_STATE_OFF = 1;
inline constexpr int DEV_STATE_ON = 2;
inline constexpr int MOUSE_IMAGE_NORMAL = 3;
inline constexpr int MOUSE_IMAGE_WAIT = 4;
inline constexpr int CURSOR_INSERT = 5;
inline constexpr int CURSOR_OVERSTRIKE = 6;

inline constexpr int GET_NO_WAIT = 0x01;  // fixed with GET_NO_POLL: the program passes 9
inline constexpr int GET_NO_POLL = 0x08;

inline constexpr int KIT_QUEUE_BACK = 0;
inline constexpr int KIT_QUEUE_FRONT = 1;

// ---- Object flags ------------------------------------------------------------------------------
inline constexpr int OF_NO_FLAGS = 0x0000;
inline constexpr int OF_CENTER = 0x0001;          // fixed
inline constexpr int OF_RIGHT_JUSTIFY = 0x0002;   //
inline constexpr int OF_BORDER = 0x0004;          // fixed; on fields and texts: palette only
inline constexpr int OF_SHARED_TEXT = 0x0008;     // fixed: the caller's text, not copied
inline constexpr int OF_MARK_ON_ENTRY = 0x0010;   // entering marks the text; typing replaces it
inline constexpr int OF_SUPPORT = 0x0020;         // fixed pair with OF_TAKES_REGION
inline constexpr int OF_BLANK_ZERO = 0x0080;      // fixed: a KIT_NUMBER shows zero as empty
inline constexpr int OF_TAKES_REGION = 0x0200;    // fixed pair with OF_SUPPORT
inline constexpr int OF_NON_SELECTABLE = 0x0400;  // fixed: greyed, no focus, not choosable
inline constexpr int OF_VIEW_ONLY = 0x0800;       // not editable

// ---- Advanced (window) flags -------------------------------------------------------------------
inline constexpr int OAF_NO_FLAGS = 0x000;
inline constexpr int OAF_KEEP = 0x001;          // EVT_CLOSE only removes it
inline constexpr int OAF_CHILD_WINDOW = 0x002;  // set by the kit on a window added into a window
inline constexpr int OAF_NO_SIZE = 0x040;       // fixed
inline constexpr int OAF_NO_MOVE = 0x080;       // fixed
inline constexpr int OAF_MODAL = 0x100;         // fixed
inline constexpr int OAF_LOCKED = 0x200;        // fixed: EVT_CLOSE never closes it

// ---- Button flags ------------------------------------------------------------------------------
inline constexpr int BT_NO_FLAGS = 0x000;
inline constexpr int BT_NO_TOGGLE = 0x001;     // fixed
inline constexpr int BT_FLAT = 0x002;          //
inline constexpr int BT_ON_PRESS = 0x004;      // acts on the press, not the release
inline constexpr int BT_DOUBLE_CLICK = 0x008;  // acts on a double click
inline constexpr int BT_SEND_VALUE = 0x020;    // fixed: posts its value
inline constexpr int BT_AUTO_SIZE = 0x200;     // fixed: at least as wide as its text

// ---- Statuses ----------------------------------------------------------------------------------
inline constexpr int OS_NO_STATUS = 0x00;
inline constexpr int OS_DISPLAY_UNITS = 0x01;
inline constexpr int OS_MINIMIZED = 0x02;  // nothing sets it
inline constexpr int OS_MAXIMIZED = 0x04;

// ---- Menu items, scroll bars, numbers, strings, system buttons ---------------------------------
inline constexpr int MI_NO_FLAGS = 0x00;  // fixed: a command item
inline constexpr int MI_RESTORE = 0x01;
inline constexpr int MI_MAXIMIZE = 0x02;
inline constexpr int MI_MOVE = 0x04;
inline constexpr int MI_CLOSE = 0x08;
inline constexpr int MI_SEPARATOR = 0x10;

inline constexpr int SB_CORNER = 1;  // fixed
inline constexpr int SB_VERTICAL = 2;
inline constexpr int SB_HORIZONTAL = 4;

// Number flags: decimals in the high byte, plus one (fixed). 0 shows as many as the value needs.
constexpr int NMF_DECIMALS(int decimals) {
    return (decimals + 1) * 256;
}

inline constexpr int STF_NO_FLAGS = 0x00;  // fixed
inline constexpr int STF_HIDDEN = 0x01;    // shows '*' per character
// A label whose '~' or '&' marks a hot key: Alt + the letter focuses the next selectable
// object. Opt-in, so that no text of the program (a directory name) ever loses a character.
inline constexpr int STF_HOT_KEY = 0x02;

inline constexpr int SYF_NO_FLAGS = 0x00;      // fixed: the kit's "&Move" and "&Close"
inline constexpr int SYF_NO_KIT_ITEMS = 0x01;  // the program adds its own items

// A maximum text length of -1 means the initial text's own length (fixed); KIT_UNLIMITED none.
// A maximum length counts the terminating NUL, as the program's buffers do: at most n - 1 chars.
inline constexpr int KIT_TEXT_LENGTH = -1;
inline constexpr int KIT_UNLIMITED = -2;

// ---- Object IDs --------------------------------------------------------------------------------
// The program's RefreshPalettes and PrintForm tables test KitClassId() against fixed sets:
// leaf {1-4, 6-9, 11-13, 16, 17, 19, 24}, container {15, 23, 1002, 1004, 1005, 1007-1011}.
inline constexpr int OBJ_WINDOW_OBJECT = 0;  // every lookup's fallback
inline constexpr int OBJ_BORDER = 1;
inline constexpr int OBJ_BUTTON = 2;
inline constexpr int OBJ_STRING = 3;
inline constexpr int OBJ_NUMBER = 4;
inline constexpr int OBJ_TITLE = 7;
inline constexpr int OBJ_POPUP_ITEM = 8;
inline constexpr int OBJ_MINIMIZE_BUTTON = 12;  // palette key only: no such class here
inline constexpr int OBJ_MAXIMIZE_BUTTON = 13;
inline constexpr int OBJ_TEXT = 15;
inline constexpr int OBJ_MENU_BAR = 1002;
inline constexpr int OBJ_MENU_BAR_ITEM = 1003;  // fixed
inline constexpr int OBJ_POPUP_MENU = 1004;
inline constexpr int OBJ_SCROLL_BAR = 1005;
inline constexpr int OBJ_SYSTEM_BUTTON = 1006;  // fixed
inline constexpr int OBJ_WINDOW = 1007;
inline constexpr int OBJ_VLIST = 1009;
inline constexpr int OBJ_COMBO_BOX = 1010;

// Palette keys the colour schemes carry entries for; no class of ours has these IDs.
inline constexpr int KIT_PALETTE_KEY_11 = 11;
inline constexpr int KIT_PALETTE_KEY_23 = 23;
inline constexpr int KIT_PALETTE_KEY_1001 = 1001;

// Palette IDs the program draws with (fixed).
inline constexpr int PALETTE_STATUS_TEXT = 2;
inline constexpr int PALETTE_PROGRESS_FILLED = 17;
inline constexpr int PALETTE_PROGRESS_EMPTY = 1007;

// ---- Palette states (masks of KIT_PALETTE_MAP_ENTRY) -------------------------------------------
// The kit asks one state per cell; a hot-key letter of the current object asks
// PAL_HOTKEY + PAL_CURRENT. An entry whose mask equals the state wins over one that merely
// holds it.
inline constexpr int PAL_PLAIN = 0x01;
inline constexpr int PAL_CURRENT = 0x02;
inline constexpr int PAL_HOTKEY = 0x04;
inline constexpr int PAL_NON_SELECTABLE = 0x08;
inline constexpr int PAL_ACTIVE = 0x10;  // the front window's frame and title
inline constexpr int PAL_MARKED = 0x20;  // marked text in a field
inline constexpr int PAL_ALL_STATES = 0x3F;

// ---- Key modifiers (KIT_EVENT::modifiers) ------------------------------------------------------
inline constexpr int KIT_SHIFT_RIGHT = 0x01;
inline constexpr int KIT_SHIFT_LEFT = 0x02;
inline constexpr int KIT_SHIFT = 0x03;
inline constexpr int KIT_CTRL = 0x04;
inline constexpr int KIT_ALT = 0x08;

// ---- Raw key codes: BIOS codes, scan code x 256 + CP437 character ------------------------------
// Grey keys (the separate cursor block) carry 0xE0 in the low byte.
inline constexpr std::uint16_t RAW_CTRL_F6 = 0x6300;   // fixed: table views leave the table
inline constexpr std::uint16_t RAW_CTRL_TAB = 0x9400;  // fixed: the same
inline constexpr std::uint16_t RAW_ENTER = 0x1C0D;
inline constexpr std::uint16_t RAW_KEYPAD_ENTER = 0xE00D;
inline constexpr std::uint16_t RAW_ESC = 0x011B;
inline constexpr std::uint16_t RAW_UP = 0x4800;
inline constexpr std::uint16_t RAW_DOWN = 0x5000;
inline constexpr std::uint16_t RAW_LEFT = 0x4B00;
inline constexpr std::uint16_t RAW_RIGHT = 0x4D00;
inline constexpr std::uint16_t RAW_GREY_UP = 0x48E0;
inline constexpr std::uint16_t RAW_GREY_DOWN = 0x50E0;
inline constexpr std::uint16_t RAW_GREY_LEFT = 0x4BE0;
inline constexpr std::uint16_t RAW_GREY_RIGHT = 0x4DE0;
inline constexpr std::uint16_t RAW_CTRL_UP = 0x8D00;
inline constexpr std::uint16_t RAW_CTRL_DOWN = 0x9100;
inline constexpr std::uint16_t RAW_CTRL_LEFT = 0x7300;
inline constexpr std::uint16_t RAW_CTRL_RIGHT = 0x7400;
inline constexpr std::uint16_t RAW_GREY_CTRL_UP = 0x8DE0;
inline constexpr std::uint16_t RAW_GREY_CTRL_DOWN = 0x91E0;
inline constexpr std::uint16_t RAW_GREY_CTRL_LEFT = 0x73E0;
inline constexpr std::uint16_t RAW_GREY_CTRL_RIGHT = 0x74E0;
inline constexpr std::uint16_t RAW_ALT_UP = 0x9800;
inline constexpr std::uint16_t RAW_ALT_DOWN = 0xA000;
inline constexpr std::uint16_t RAW_ALT_LEFT = 0x9B00;
inline constexpr std::uint16_t RAW_ALT_RIGHT = 0x9D00;
inline constexpr std::uint16_t RAW_TAB = 0x0F09;
inline constexpr std::uint16_t RAW_SHIFT_TAB = 0x0F00;
inline constexpr std::uint16_t RAW_F1 = 0x3B00;
inline constexpr std::uint16_t RAW_F2 = 0x3C00;
inline constexpr std::uint16_t RAW_F3 = 0x3D00;
inline constexpr std::uint16_t RAW_F4 = 0x3E00;
inline constexpr std::uint16_t RAW_F5 = 0x3F00;
inline constexpr std::uint16_t RAW_F6 = 0x4000;
inline constexpr std::uint16_t RAW_F7 = 0x4100;
inline constexpr std::uint16_t RAW_F8 = 0x4200;
inline constexpr std::uint16_t RAW_F9 = 0x4300;
inline constexpr std::uint16_t RAW_F10 = 0x4400;
inline constexpr std::uint16_t RAW_SHIFT_F2 = 0x5500;
inline constexpr std::uint16_t RAW_SHIFT_F3 = 0x5600;
inline constexpr std::uint16_t RAW_SHIFT_F6 = 0x5900;
inline constexpr std::uint16_t RAW_ALT_F1 = 0x6800;
inline constexpr std::uint16_t RAW_ALT_F5 = 0x6C00;
inline constexpr std::uint16_t RAW_ALT_F7 = 0x6E00;
inline constexpr std::uint16_t RAW_ALT_F8 = 0x6F00;
inline constexpr std::uint16_t RAW_PGUP = 0x4900;
inline constexpr std::uint16_t RAW_PGDN = 0x5100;
inline constexpr std::uint16_t RAW_HOME = 0x4700;
inline constexpr std::uint16_t RAW_END = 0x4F00;
inline constexpr std::uint16_t RAW_GREY_PGUP = 0x49E0;
inline constexpr std::uint16_t RAW_GREY_PGDN = 0x51E0;
inline constexpr std::uint16_t RAW_GREY_HOME = 0x47E0;
inline constexpr std::uint16_t RAW_GREY_END = 0x4FE0;
inline constexpr std::uint16_t RAW_BACKSPACE = 0x0E08;
inline constexpr std::uint16_t RAW_DELETE = 0x5300;
inline constexpr std::uint16_t RAW_GREY_DELETE = 0x53E0;
inline constexpr std::uint16_t RAW_INSERT = 0x5200;
inline constexpr std::uint16_t RAW_GREY_INSERT = 0x52E0;
inline constexpr std::uint16_t RAW_SPACE = 0x3920;      // with KIT_ALT: the system menu
inline constexpr std::uint16_t RAW_ALT_MINUS = 0x8200;  // the system menu
inline constexpr std::uint16_t RAW_CTRL_C = 0x2E03;     // copy to kitPasteBuffer
inline constexpr std::uint16_t RAW_CTRL_V = 0x2F16;     // paste from it

// ---- Mouse raw codes ---------------------------------------------------------------------------
// The button state after the change, the button that changed, and a double click: a second press
// within kitDoubleClickMs on the same cell, timed on services().clock.
inline constexpr int MOUSE_LEFT = 0x01;
inline constexpr int MOUSE_RIGHT = 0x02;
inline constexpr int MOUSE_LEFT_CHANGED = 0x10;
inline constexpr int MOUSE_RIGHT_CHANGED = 0x20;
inline constexpr int MOUSE_DOUBLE_CLICK = 0x100;
inline constexpr int kitDoubleClickMs = 400;

// ---- Queue and screen --------------------------------------------------------------------------
inline constexpr int kitScreenColumns = 80;
inline constexpr int kitScreenLines = 25;

// ---- Graphics library stand-ins ----------------------------------------------------------------
inline constexpr int GRAPH_NOT_DETECTED = -2;  // none of the adapter codes below
inline constexpr int GRAPH_EGA = 3;            // fixed adapter codes
inline constexpr int GRAPH_EGA_MONO = 5;
inline constexpr int GRAPH_HERCULES = 7;
inline constexpr int GRAPH_VGA = 9;
inline constexpr int GRAPH_DRIVER_EGAVGA = 1;  // the drivers "linked into the program"
inline constexpr int GRAPH_DRIVER_HERCULES = 2;

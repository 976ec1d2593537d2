// The program's own event codes (10000 and up; the kit's are below 10000 or negative) and the
// object IDs of the program's window objects. Menu items, buttons, dialogs, the radio window and
// the link post these codes; the main windows and the forms dispatch them. One table for all
// three tools, so that no two parts of the program can give one code two meanings.
#pragma once

// ---- Message box buttons -----------------------------------------------------------------------
inline constexpr int CMD_MESSAGE_OK = 10000;  // the box's OK button
inline constexpr int CMD_MESSAGE_CANCEL =
    10001;  // its Cancel button (the same number as CMD_PRINT)

// ---- Commands 10001 to 10070 -------------------------------------------------------------------
inline constexpr int CMD_PRINT = 10001;
inline constexpr int CMD_PRINT_PAGE = 10002;
inline constexpr int CMD_DOS_SHELL = 10003;
inline constexpr int CMD_COLOURS = 10004;
inline constexpr int CMD_DEFAULTS = 10005;
inline constexpr int CMD_SPOOL_FILE = 10006;
inline constexpr int CMD_READ_RADIO = 10007;
inline constexpr int CMD_PROGRAM_RADIO = 10008;
inline constexpr int CMD_LOAD = 10009;
inline constexpr int CMD_SAVE = 10010;
inline constexpr int CMD_SAVE_AS = 10011;
inline constexpr int CMD_NEW = 10012;
// Sixteen backgrounds: CMD_SET_BACKGROUND + n for background n, up to CMD_SET_BACKGROUND_LAST.
inline constexpr int CMD_SET_BACKGROUND = 10013;
inline constexpr int CMD_SET_BACKGROUND_LAST = 10028;
inline constexpr int CMD_OK = 10029;
inline constexpr int CMD_CANCEL = 10030;
// Five colour schemes: CMD_SET_PALETTE + n, up to CMD_SET_PALETTE_LAST.
inline constexpr int CMD_SET_PALETTE = 10031;
inline constexpr int CMD_SET_PALETTE_LAST = 10035;
inline constexpr int CMD_CLOSE_FORM = 10037;
inline constexpr int CMD_VALIDATE_AND_CLOSE = 10038;
inline constexpr int CMD_CLOSE_NO_VALIDATION = 10039;
inline constexpr int CMD_SAVE_NO_VALIDATION = 10040;
inline constexpr int CMD_SAVE_VALIDATED = 10041;
inline constexpr int CMD_SAVE_AS_NO_VALIDATION = 10042;
inline constexpr int CMD_SAVE_AS_VALIDATED = 10043;
inline constexpr int CMD_PROGRAM_NO_VALIDATION = 10044;
inline constexpr int CMD_PROGRAM_VALIDATED = 10045;
inline constexpr int CMD_FOCUS_ERROR_FIELD = 10046;
inline constexpr int CMD_QUESTION_DISMISSED = 10047;
inline constexpr int CMD_YES = 10048;
inline constexpr int CMD_NO = 10049;
inline constexpr int CMD_TOGGLE_LPT = 10050;
inline constexpr int CMD_SET_FILE_NAME = 10052;
inline constexpr int CMD_DRIVE_SELECTED = 10053;
inline constexpr int CMD_DIRECTORY_SELECTED = 10054;
inline constexpr int CMD_FILE_SELECTED = 10055;
inline constexpr int CMD_NAME_ENTERED = 10056;
inline constexpr int CMD_INSERT_ROW = 10059;
inline constexpr int CMD_DELETE_ROW = 10060;
inline constexpr int CMD_INSERT_OBJECT = 10061;
inline constexpr int CMD_DELETE_OBJECT = 10062;
inline constexpr int CMD_BUTT_PRESSED = 10066;
inline constexpr int CMD_SHOW_FIELD_MESSAGE = 10067;
inline constexpr int CMD_REFRESH_EDIT_MENU = 10068;
inline constexpr int CMD_RESTORE_FIELD_COLOUR = 10069;
inline constexpr int CMD_VALIDATE = 10070;  // also the notify reason of a validation pass
// The colour manager passes it over.
inline constexpr int CMD_COLOUR_IGNORED = 10071;

// ---- Edit pages: CMD_OPEN_PAGE + n opens page n ------------------------------------------------
inline constexpr int CMD_OPEN_PAGE = 11000;

// ---- Cell keys, radio steps and the link, 12001 to 12031 ---------------------------------------
inline constexpr int KEY_CELL_UP = 12001;
inline constexpr int KEY_CELL_DOWN = 12002;
inline constexpr int CMD_EXIT = 12002;  // the main windows' Exit shares the code
inline constexpr int KEY_CELL_LEFT = 12003;
inline constexpr int CMD_TOGGLE_COM = 12003;  // the main windows' port toggle shares the code
inline constexpr int KEY_CELL_RIGHT = 12004;
inline constexpr int RADIO_STEP_CONNECT = 12005;
inline constexpr int RADIO_STEP_READ_CONFIG = 12007;
inline constexpr int RADIO_STEP_PROGRAM_MODE = 12008;
inline constexpr int RADIO_STEP_EXIT_PROGRAM_MODE = 12009;
inline constexpr int RADIO_STEP_READ_SIZE = 12010;
inline constexpr int RADIO_STEP_SELECT_DATABASE = 12011;
inline constexpr int RADIO_STEP_READ_LIST = 12012;
inline constexpr int RADIO_STEP_READ_ITEMS = 12013;
inline constexpr int RADIO_STEP_WRITE_ITEMS = 12014;
inline constexpr int RADIO_STEP_MAP_ITEMS = 12015;
inline constexpr int IO_DONE = 12016;
inline constexpr int IO_RADIO_ERROR = 12017;
inline constexpr int IO_LINK_ERROR = 12018;
inline constexpr int RADIO_STEP_RETRY = 12019;
inline constexpr int IO_OPEN = 12020;
inline constexpr int IO_CLOSE = 12021;
inline constexpr int IO_READ_CONFIG = 12022;
inline constexpr int IO_READ_ITEM = 12023;
inline constexpr int IO_WRITE_ITEM = 12024;
inline constexpr int IO_ENTER_PROGRAM = 12025;
inline constexpr int IO_EXIT_PROGRAM = 12026;
inline constexpr int IO_READ_SIZE = 12027;
inline constexpr int IO_SELECT_DATABASE = 12028;
inline constexpr int IO_READ_LIST = 12029;
inline constexpr int IO_RETRY = 12030;
inline constexpr int IO_CONTINUE = 12031;

// ---- Scrolling commands of the scroll windows, 15001 to 15013 ----------------------------------
// 15001, 15002, 15005, 15006, 15011 and 15012 are the program's; the others fill the range in
// the order the scroll window handles them.
inline constexpr int SCROLL_PAGE_LEFT = 15001;
inline constexpr int SCROLL_PAGE_RIGHT = 15002;
inline constexpr int SCROLL_CELL_UP = 15003;
inline constexpr int SCROLL_CELL_DOWN = 15004;
inline constexpr int SCROLL_CELL_LEFT = 15005;
inline constexpr int SCROLL_CELL_RIGHT = 15006;
inline constexpr int SCROLL_PAGE_UP = 15007;
inline constexpr int SCROLL_PAGE_DOWN = 15008;
inline constexpr int SCROLL_LEFT_EDGE = 15009;
inline constexpr int SCROLL_RIGHT_EDGE = 15010;
inline constexpr int SCROLL_PAGE_LEFT_ALWAYS = 15011;
inline constexpr int SCROLL_PAGE_RIGHT_ALWAYS = 15012;
inline constexpr int SCROLL_BARS_UNNEEDED = 15013;

// ---- Object IDs of the program's window objects (first in their ID chain) ----------------------
inline constexpr int ID_STATUS_LINE = 3005;
inline constexpr int ID_ENUM_VIEW = 3006;
inline constexpr int ID_STRING_VIEW = 3007;
inline constexpr int ID_INTEGER_VIEW = 3008;
inline constexpr int ID_TABLE_WINDOW = 3009;
// Framed texts and prompts carry these in graphics mode only, which is not built here; the
// numbers are kept free for them.
inline constexpr int ID_FORM_TEXT = 3010;
inline constexpr int ID_FORM_PROMPT = 3011;
inline constexpr int ID_ROW_OBJECT = 3012;  // a prompt or text that belongs to a table row
inline constexpr int ID_BUTT_VIEW = 3013;

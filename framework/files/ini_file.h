// The settings file ZHL.INI: lines KEY = "value" holding the program's defaults (ports, data
// directory and extension, colours, printer port). Any part of the program reads a key; the
// defaults window and the colour manager write them. The file is found at DosSettingsPath(), the
// directory the program started in, however far the file window browses.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// A DOS text line: longer lines are cut when read, and a line written is cut to fit.
inline constexpr int INI_MAX_LINE = 255;

// The keys and their default texts. FILEPATH's default is DOS form (c:, one backslash), as old
// files hold it; every user of a path turns it native.
struct INI_KEY {
    const char* key;
    const char* defaultText;
};
inline constexpr INI_KEY INI_COMPORT = {"COMPORT", "COM1"};
inline constexpr INI_KEY INI_LPTPORT = {"LPTPORT", "LPT1"};
inline constexpr INI_KEY INI_FILEPATH = {"FILEPATH", "c:\\"};
inline constexpr INI_KEY INI_FILEEXT = {"FILEEXT", ".dat"};
inline constexpr INI_KEY INI_FGRNDPALETTE = {"FGRNDPALETTE", "ZINC"};
inline constexpr INI_KEY INI_BGRNDPALETTE = {"BGRNDPALETTE", "ZINC"};
inline constexpr INI_KEY INI_PRINTERPORT = {"PRINTERPORT", "LPT1"};

// What the windows that write settings tell the user when ZHL.INI (the %s) could not be written;
// it then keeps what it had.
inline constexpr const char* INI_NOT_WRITTEN = "ERROR! The settings could not be written to %s.";

// The words a numeric key may hold. Looked up exactly, case sensitive, first row first.
struct INI_KEYWORD {
    const char* text;
    std::int16_t number;
};
inline constexpr INI_KEYWORD INI_KEYWORD_TABLE[] = {
    {"FALSE", 0},      {"TRUE", 1},      {"OFF", 0},           {"ON", 1},        {"IRQ2", 2},
    {"IRQ3", 3},       {"IRQ4", 4},      {"IRQ5", 5},          {"IRQ9", 9},      {"LPT1", 0},
    {"LPT2", 1},       {"LPT3", 2},      {"COM1", 1},          {"COM2", 2},      {"ZINC", 255},
    {"BORDEAUX", 0},   {"HARVEST", 1},   {"STEEL", 2},         {"OCEAN", 3},     {"BLACK", 0},
    {"BLUE", 1},       {"GREEN", 2},     {"CYAN", 3},          {"RED", 4},       {"MAGENTA", 5},
    {"BROWN", 6},      {"LIGHTGRAY", 7}, {"DARKGRAY", 8},      {"LIGHTBLUE", 9}, {"LIGHTGREEN", 10},
    {"LIGHTCYAN", 11}, {"LIGHTRED", 12}, {"LIGHTMAGENTA", 13}, {"YELLOW", 14},   {"WHITE", 15},
};

// buffer := defaultText, then the key's value when its line has one, each cut to length - 1
// characters. Answers the 0-based index of the first line of the key, or -1 (length not
// positive, no readable file, key absent). A line matches when, after blanks and tabs, it begins
// with the key in any case: COMPORTX is read as COMPORT, and old files rely on that.
int ReadIniString(const char* key, char* buffer, int length, const char* defaultText);

// number := defaultNumber, then the keyword number of the key's text when the table has it.
// Answers what ReadIniString answers.
int ReadIniValue(const char* key, std::int16_t& number, std::int16_t defaultNumber);

// Writes KEY = "value" (the value cut to length - 1 characters, and before any line end or 0x1A,
// which would break the file) in place of the key's first line, or at the end. Nothing is written
// when the value equals defaultText or the value in the file. The new file is written whole
// beside ZHL.INI and renamed over it, so a failure leaves ZHL.INI as it was; a ZHL.INI that
// exists but cannot be read is never replaced. 0 when done or nothing was needed, else -1.
int WriteIniString(const char* key, const char* value, int length, const char* defaultText);

// The steps over any stream, for the writer and the fuzz target.
// The first line of key in file: its index (else -1), and in value the text between the first
// double quote after the key and the next one or the line's end; quoted false without a quote.
int IniFindKey(std::FILE* file, const char* key, std::string& value, bool& quoted);
// KEY = "value" as written, cut to INI_MAX_LINE.
std::string IniLine(const char* key, const std::string& value);
// Copies every line of in (null: no file) to out with CR LF, line index replaced by line, or
// line appended when index is -1 or past the end. 0, or -1 on a write error.
int IniCopyWithLine(std::FILE* in, std::FILE* out, int index, const std::string& line);

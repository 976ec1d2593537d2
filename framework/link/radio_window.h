// The radio window: one read of a radio's configuration into the field items, or one
// programming of the field items into a radio, driven step by step over the radio link device
// (IO_MSG). Its companions live here too: the status texts of its steps, the serial mouse's COM
// port, the database decision and the identity's hex decoding. The main window makes the radio
// window and hands it to the window manager, which owns and deletes it.
#pragma once

#include <cstdint>

class FI_INTEGER;

// The status line's text for a step or answer code; the table ends with code 0.
struct STATUS_TEXT_ENTRY {
    std::int16_t code;
    const char* text;
};
inline constexpr STATUS_TEXT_ENTRY STATUS_TEXT_TABLE[] = {
    {12018, "ERROR! Hit ESC to abort the Procedure !!!"},
    {12005, "Establishing Serial Link to Radio..."},
    {12007, "Reading Configuration..."},
    {12010, "Reading Database Size..."},
    {12011, "Selecting Database..."},
    {12012, "Reading Database list..."},
    {12013, "Reading Database Items..."},
    {12014, "Writing Database Items..."},
    {12002, "Closing Existing Port..."},
    {12015, "Mapping Items..."},
    {12008, "Programming Mode Entered..."},
    {12009, "Exiting Programming Mode..."},
    {0, nullptr},
};

// The text of a code in STATUS_TEXT_TABLE, or null when the table has none.
const char* StatusText(int code);

// The COM port a serial mouse holds, by the mouse driver's interrupt line: line 4 is COM1, line
// 3 COM2; any other line, or no driver, gives 0.
int MouseComPort();

// What the database step does (CheckDatabaseNumber).
inline constexpr int DATABASE_NO_STEP = -1;       // nothing to select: go on
inline constexpr int DATABASE_OUT_OF_RANGE = 1;   // the chosen number is not in the radio
inline constexpr int DATABASE_NOT_SUPPORTED = 2;  // a number chosen for a one-database radio
inline constexpr int DATABASE_SELECT_FIRST = 3;   // nothing chosen: select database 1
inline constexpr int DATABASE_SELECT_CHOSEN = 4;  // select the chosen number

// The database decision for a radio of `count` databases (DatabaseCount; 0 or below: none) and
// the value of the database field (0 without a field). For the two selections databaseNumber
// gets the number to select.
int CheckDatabaseNumber(int count, FI_INTEGER* field, int& databaseNumber);

// Turns a text of hex digit pairs into the bytes they stand for, in place, NUL-terminated. Its
// callers hand it the codec's hex texts only; any other character counts as 0, and an odd last
// digit is dropped.
void HexToBytes(char* text);

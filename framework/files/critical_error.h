// Disk errors told to the user instead of stopping the program: main installs
// CriticalErrorHandler in the platform's critical-error slot, so a failing disk call returns an
// error to its caller and leaves the DOS code here; the file window clears the flag before a
// step, tests it after, and shows the code's text.
#pragma once

#include <cstdint>

// Set by CriticalErrorHandler: the flag, the drive (0-based, c: = 2) and the DOS code.
extern std::int16_t criticalError;
extern std::int16_t criticalDrive;
extern std::int16_t criticalCode;

// What the handler answers DOS: fail the call (rather than abort, retry or ignore).
inline constexpr int CRITICAL_FAIL = 2;

// The handler of the platform's slot (DosSetCriticalErrorHandler): keeps the low bytes of the
// code and the drive, sets the flag and answers CRITICAL_FAIL.
int CriticalErrorHandler(int errorCode, int drive);

struct CRITICAL_ERROR_TEXT {
    std::int16_t code;
    const char* text;
};
// The texts by DOS code, 0 to 15 in order.
inline constexpr CRITICAL_ERROR_TEXT CRITICAL_ERROR_TABLE[] = {
    {0, "ERROR! Disk is write protected, cancel this, remove disk and unprotect"},
    {1, "ERROR! Unknown disk drive"},
    {2, "ERROR! Drive not ready, please insert a disk"},
    {3, "ERROR! Unknown command"},
    {4, "ERROR! CRC data error"},
    {5, "ERROR! Bad drive request structure length"},
    {6, "ERROR! Disk seek error"},
    {7, "ERROR! Unknown disk format error"},
    {8, "ERROR! Disk sector not found"},
    {9, "ERROR! Printer out of paper"},
    {10, "ERROR! Unable to write data"},
    {11, "ERROR! Unable to read data"},
    {12, "ERROR! General hardware error"},
    {13, "ERROR! Unknown hardware error"},
    {14, "ERROR! Unknown hardware error"},
    {15, "ERROR! Invalid disk change"},
};

// The text of a code; a code outside the table is an unknown hardware error, never a null text.
const char* CriticalErrorText(int code);

// The text printout of a form: its objects laid out by their cells on a page of 200 lines of 80
// columns (a temporary page file), then written with its title to a spool file in the program's
// private temporary directory and handed to the print spooler. Both files are binary: each page
// line ends in a line feed and then a carriage return, as the printers have always been sent.
#pragma once

#include <cstdint>

class FORM_WINDOW;

inline constexpr int PRINT_PAGE_LINES = 200;
inline constexpr int PRINT_PAGE_COLUMNS = 80;

// 0 when the printout was handed to the spooler; -1 when a temporary file could not be made or
// written (the user is told, nothing is printed and nothing is left behind).
int PrintForm(FORM_WINDOW* form);

// The message for a BIOS printer status that keeps printouts waiting, in the order the program
// has always tested the bits (I/O error, not selected, out of paper); null when the printer can
// print.
const char* PrinterProblemText(int status);

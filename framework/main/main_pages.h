// The main window's walks over the Edit pages: the final validation before a save or a
// programming, over the pages the tool's profile marks, and the printout of every page. Each walk
// builds a page, shows it while it works on it (the rules that grey cells look at a page on the
// screen), takes it off the screen and deletes it before the next: the walk owns its pages.
#pragma once

// finalValidationActive is 1 meanwhile. 0 when every validated page passed; -1 at the first page
// with a refused field, whose message is then queued for the main window to show, and whose
// number refusedPage gets (when given); the pages after it are not built. A page is validated
// whether or not its Edit item can be chosen: what the user may not open is checked all the same.
int FinalValidation(int* refusedPage = nullptr);

// Every page in Edit order is printed through the spooler; then a printer that cannot print now
// is reported once ("ERROR! Printer I/O Error", "... not selected", "... not Ready"), and the
// printouts wait for it. A tool with access levels prints only the pages whose Edit items can be
// chosen: what the level or the model keeps shut is not given away on paper either.
void PrintAllPages();

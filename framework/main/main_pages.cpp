/*
 * Takes the profile's Edit pages by number: each is built, given to the window manager, put to
 * work by ValidatePage or a print event, and deleted before the next is built. The validation walk
 * stops at the first page that answers non-zero. The print walk goes on to the last page and only
 * then asks the BIOS how the printer is.
 */
#include "framework/main/main_pages.h"

#include "framework/event_codes.h"
#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_item.h"
#include "framework/forms/form_print.h"
#include "framework/forms/form_window.h"
#include "framework/forms/print_spooler.h"
#include "framework/framework_globals.h"
#include "framework/main/application_profile.h"
#include "framework/report_message.h"
#include "platform/bios/printer.h"
#include "platform/kit/kit_window_manager.h"

namespace {

void ShowPage(FORM_WINDOW* page) {
    if (kitWindowManager != nullptr) KitWindowManagerAdd(*kitWindowManager, page);
}

// Taking the page off the screen moves the focus off a field: with the callbacks held that runs
// no check a second time, nor a second message.
void DropPage(FORM_WINDOW* page) {
    SetFormFieldFlags(page, true, FI_CALLBACKS_HELD);
    // Without a window manager the page was never added, and one already off the screen must not
    // be removed again. It is deleted below in both cases.
    if (kitWindowManager != nullptr && KitWindowManagerShows(*kitWindowManager, page)) {
        KitWindowManagerRemove(*kitWindowManager, page);
    }
    delete page;
}

int ValidateOnePage(int n) {
    FORM_WINDOW* page = GetApplicationProfile().makePage(n);
    if (page == nullptr) return 0;
    ShowPage(page);
    const int result = ValidatePage(page);
    DropPage(page);
    return result;
}

void PrintOnePage(int n) {
    FORM_WINDOW* page = GetApplicationProfile().makePage(n);
    if (page == nullptr) return;
    ShowPage(page);
    page->Event(KitEventOf(CMD_PRINT_PAGE));
    DropPage(page);
}

}  // namespace

int FinalValidation(int* refusedPage) {
    const APPLICATION_PROFILE& profile = GetApplicationProfile();
    finalValidationActive = 1;
    int result = 0;
    // Of pages 0 to 4, a refusal on page 2 leaves 2 in refusedPage and ends the loop with 3 and 4
    // unbuilt. When every page passes, refusedPage is not written.
    for (int n = 0; n < MainPageCount() && result == 0; ++n) {
        if (profile.pages[n].validated) result = ValidateOnePage(n);
        if (result != 0 && refusedPage != nullptr) *refusedPage = n;
    }
    finalValidationActive = 0;
    return result;
}

void PrintAllPages() {
    const APPLICATION_PROFILE& profile = GetApplicationProfile();
    const bool openOnly = accessLevelCount > 1;
    for (int n = 0; n < MainPageCount(); ++n) {
        if (!openOnly || PageIsOpen(profile.pages[n].title) != 0) PrintOnePage(n);
    }
    if (const char* problem = PrinterProblemText(BiosPrinterStatus(printerPort))) {
        ReportOkMessage("%s", problem);
    }
}

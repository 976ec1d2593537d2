/*
 * Renders a form as fixed-width text and queues it for printing. PrintForm has PAGE fill a
 * temporary file with blank lines, PlaceChildren overwrites cells at each object's position, and
 * the lines up to the last one used are read back into a string. Spool writes that string under
 * the form's title to a second file and dispatches its name to the spooler. PAGE remembers the
 * greatest line used and a failed write, so the walk over the children checks no errors and Read
 * reports them. Fill has to run before Put, and Put before LastLine and Read.
 */
#include "framework/forms/form_print.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "framework/event_codes.h"
#include "framework/forms/form_window.h"
#include "framework/forms/message_system.h"
#include "framework/forms/print_spooler.h"
#include "platform/bios/printer.h"
#include "platform/dos/dos_temp.h"
#include "platform/kit/kit_button.h"
#include "platform/kit/kit_field.h"
#include "platform/kit/kit_frame.h"
#include "platform/kit/kit_list_box.h"
#include "platform/kit/kit_window_manager.h"

namespace {

// Each line as stored and as printed: 80 columns, a line feed, then a carriage return.
constexpr int LINE_BYTES = PRINT_PAGE_COLUMNS + 2;
constexpr char LINE_END[] = "\n\r";
// The kit class the program's printout also walks into, besides its windows.
constexpr int OBJ_PRINTED_CONTAINER = 23;

constexpr const char* PAGE_FILE_ERROR =
    "ERROR! Failed to open temporary printf file.Check that there is space on your disk drive";

// Writes into the stream but does not own it: PrintForm opens and closes it. Since each line has
// the same length, a cell's file position follows from its line and column alone.
class PAGE {
  public:
    explicit PAGE(std::FILE* file) : file_(file) {}

    // Lays down the whole page, 200 * 82 = 16400 bytes, so that Put only overwrites existing
    // bytes. The flush makes a full disk show here, before any object is placed.
    bool Fill() {
        char line[LINE_BYTES];
        std::memset(line, ' ', PRINT_PAGE_COLUMNS);
        // Copies two bytes, leaving out the literal's closing NUL.
        std::memcpy(line + PRINT_PAGE_COLUMNS, LINE_END, 2);
        for (int i = 0; i < PRINT_PAGE_LINES; ++i) {
            if (std::fwrite(line, 1, sizeof line, file_) != sizeof line) return false;
        }
        return std::fflush(file_) == 0;
    }

    // The text from its column, cut at the object's width and at column 80; lines from 200 on
    // are dropped.
    void Put(int line, int column, std::string_view text, int width) {
        if (line < 0 || line >= PRINT_PAGE_LINES || column >= PRINT_PAGE_COLUMNS) return;
        std::size_t length = std::min(text.size(), static_cast<std::size_t>(std::max(width, 0)));
        if (column < 0) {
            // Left of the page: only what reaches into it.
            const std::size_t skip = static_cast<std::size_t>(-column);
            // Column -3 with "ABCDEFG" and width 5: length is 5, skip is 3, and "DE" lands at
            // column 0.
            if (skip >= length) return;
            text.remove_prefix(skip);
            length -= skip;
            column = 0;
        }
        // Keeps the text off the line end: at column 75 at most 5 characters are written.
        length = std::min(length, static_cast<std::size_t>(PRINT_PAGE_COLUMNS - column));
        // Counted before the empty check, so an empty field low on the form still extends the
        // printout down to its line.
        lastLine_ = std::max(lastLine_, line);
        if (length == 0) return;
        if (std::fseek(file_, static_cast<long>(line) * LINE_BYTES + column, SEEK_SET) != 0 ||
            std::fwrite(text.data(), 1, length, file_) != length) {
            failed_ = true;
        }
    }

    // The page's lines 0 .. last, each LINE_BYTES long, read back into `out`.
    bool Read(int last, std::string& out) {
        // A stream needs a flush or a seek between writing and reading. A write that failed
        // earlier in Put also ends here.
        if (failed_ || std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) return false;
        // With last 0 this is 82 bytes, so a form without any text still yields one blank line.
        out.resize(static_cast<std::size_t>(last + 1) * LINE_BYTES);
        return std::fread(out.data(), 1, out.size(), file_) == out.size();
    }

    int LastLine() const { return lastLine_; }

  private:
    std::FILE* file_;
    int lastLine_ = 0;
    bool failed_ = false;
};

// A password's characters are never printed; the field shows stars, and so does the printout.
std::string StringText(const KIT_STRING& string) {
    std::string text = string.Text();
    if ((string.stringFlags & STF_HIDDEN) != 0) text.assign(text.size(), '*');
    return text;
}

bool IsPrintedContainer(const KIT_WINDOW_OBJECT& object) {
    if (object.KitClassId() == OBJ_PRINTED_CONTAINER) return true;
    const auto* window = dynamic_cast<const KIT_WINDOW*>(&object);
    return window != nullptr && window->IsContainer();
}

// Children are placed where they lie unscrolled: a scrolled page prints as it was laid out.
void PlaceChildren(PAGE& page, const KIT_WINDOW& window, int line, int column) {
    int down = 0;
    int right = 0;
    if (const auto* scroll = dynamic_cast<const SCROLL_WINDOW*>(&window)) {
        down = scroll->verticalOffset;
        right = scroll->horizontalOffset;
    }
    for (auto* o = window.First(); o != nullptr; o = o->NextObject()) {
        const int top = line + o->relative.top + down;
        const int left = column + o->relative.left + right;
        const int width = o->relative.Width();
        // The first matching type wins, so a class derived from another one tested here has to be
        // tested before it.
        if (const auto* text = dynamic_cast<const KIT_TEXT*>(o)) {
            int at = top;
            for (const std::string& textLine : text->Lines()) page.Put(at++, left, textLine, width);
        } else if (const auto* combo = dynamic_cast<const KIT_COMBO_BOX*>(o)) {
            page.Put(top, left, combo->Text(), width);
        } else if (const auto* button = dynamic_cast<const KIT_BUTTON*>(o)) {
            page.Put(top, left, button->ShownText(), width);
        } else if (const auto* string = dynamic_cast<const KIT_STRING*>(o)) {
            page.Put(top, left, StringText(*string), width);
        } else if (IsPrintedContainer(*o)) {
            if (const auto* inner = dynamic_cast<const KIT_WINDOW*>(o)) {
                // A child's position is relative to its parent, so this window's place on the page
                // becomes the origin for its own children.
                PlaceChildren(page, *inner, top, left);
            }
        }
    }
}

// Takes the first title among the support objects, cut to 80 characters. Without one, or with a
// null text, the heading is empty.
std::string FormTitle(const KIT_WINDOW& form) {
    for (auto* o = form.SupportFirst(); o != nullptr; o = o->NextObject()) {
        if (const auto* title = dynamic_cast<const KIT_TITLE*>(o)) {
            std::string text = title->Text() != nullptr ? title->Text() : "";
            if (text.size() > PRINT_PAGE_COLUMNS) text.resize(PRINT_PAGE_COLUMNS);
            return text;
        }
    }
    return {};
}

// The title, a blank line, the page lines and two line feeds.
bool WriteSpoolFile(std::FILE* spool, const std::string& title, const std::string& lines) {
    static constexpr char HEAD_END[] = "\n\r\n\r";
    static constexpr char TAIL[] = "\n\n";
    bool ok = std::fwrite(title.data(), 1, title.size(), spool) == title.size();
    // The counts leave out the closing NUL, which sizeof would send to the printer.
    ok = ok && std::fwrite(HEAD_END, 1, 4, spool) == 4;
    ok = ok && std::fwrite(lines.data(), 1, lines.size(), spool) == lines.size();
    ok = ok && std::fwrite(TAIL, 1, 2, spool) == 2;
    return ok;
}

int Refuse() {
    ReportOkMessage("%s", PAGE_FILE_ERROR);
    return -1;
}

int Spool(const std::string& title, const std::string& lines) {
    std::string name;
    std::FILE* spool = DosCreateSpoolFile(name);
    if (spool == nullptr) return Refuse();
    const bool written = WriteSpoolFile(spool, title, lines);
    // The close comes first in the test so that it runs even after a failed write. It can fail
    // itself, when the last buffered bytes do not fit on the disk.
    if (std::fclose(spool) != 0 || !written) {
        DosRemoveSpoolFile(name);
        return Refuse();
    }
    KIT_EVENT_MANAGER* events =
        kitWindowManager != nullptr ? kitWindowManager->eventManager : nullptr;
    if (events == nullptr) {
        // Nobody would ever print or delete it.
        DosRemoveSpoolFile(name);
        return -1;
    }
    KIT_EVENT request;
    request.type = DEV_PRINT_SPOOLER;
    request.rawCode = CMD_SPOOL_FILE;
    // The event carries only a pointer into this local string, so queueing it for later would
    // leave the pointer dangling.
    request.data = name.data();
    // Synchronous: the spooler has taken its copy of the name when this returns.
    KitEventDispatch(*events, request, DEV_ANY);
    return 0;
}

}  // namespace

int PrintForm(FORM_WINDOW* form) {
    if (form == nullptr) return -1;
    std::FILE* file = DosCreatePageFile();
    if (file == nullptr) return Refuse();
    form->pageBufferFile = file;
    form->pageBufferName.clear();  // unlinked at once: it has no name
    PAGE page(file);
    std::string lines;
    bool laidOut = page.Fill();
    if (laidOut) {
        PlaceChildren(page, *form, 0, 0);
        form->lastPrintLine = static_cast<std::int16_t>(page.LastLine());
        laidOut = page.Read(page.LastLine(), lines);
    }
    // Reached on success and failure alike, so the form never keeps a pointer to a closed stream.
    std::fclose(file);
    form->pageBufferFile = nullptr;
    if (!laidOut) return Refuse();
    return Spool(FormTitle(*form), lines);
}

const char* PrinterProblemText(int status) {
    if ((status & PRINTER_IO_ERROR) != 0) return "ERROR! Printer I/O Error";
    // This bit reports a problem when it is clear, so a status of 0 gives this message.
    if ((status & PRINTER_SELECTED) == 0) return "ERROR! Printer not selected";
    if ((status & PRINTER_OUT_OF_PAPER) != 0) return "ERROR! Printer not Ready";
    return nullptr;
}

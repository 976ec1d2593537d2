/*
 * Prints forms and compares the bytes that come out with stored fixtures or computed offsets.
 * PrintForm writes the form to a spool file and announces it as an event; the SPOOL_CATCHER
 * registered by the fixture takes that event and keeps the content, so no printer is needed. The
 * last test switches the catcher off and lets the real spooler send the bytes to a simulated
 * printer. A form that was never shown is deleted by its test, while a shown one is left to the
 * desk.
 */
#include "framework/forms/form_print.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/forms/form_window.h"
#include "framework/forms/print_spooler.h"
#include "framework/windows/form_prompt.h"
#include "framework/windows/form_text.h"
#include "platform/dos/dos_temp.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/framework/spool_catcher.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

// Binary mode matters, since the fixture holds line ends in the order LF, CR and must be compared
// byte for byte.
std::string Fixture(const char* name) {
    std::ifstream in(std::string(KPROG_FIXTURES) + "/forms/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of one page line: 80 columns, then LF and CR.
std::string PageLine(const std::string& text = "") {
    std::string line = text;
    // Fills with blanks to 80 columns and would also cut longer text, so each result is exactly 82
    // bytes long.
    line.resize(80, ' ');
    return line + "\n\r";
}

class FormPrint : public ::testing::Test {
  protected:
    // The catcher is registered before anything a test adds, so it sees a print event first for as
    // long as it is switched on.
    FormPrint() { KitEventManagerAdd(*desk.eventManager, catcher); }

    FRAMEWORK_STATE state;
    KIT_TEST_DESK desk;
    MESSAGE_RECORDER messages;
    SPOOL_CATCHER* catcher = new SPOOL_CATCHER;  // the event manager owns it
};

// Every kind of printed object once: prompt, string, button, framed text, number, hidden
// string, a window inside the form, a text at the right edge, one wider than its field and a
// combo box.
FORM_WINDOW* SamplePage() {
    auto* form = new FORM_WINDOW(0, "Test Page", FORM_FRAME_NORMAL, 0, 0, 60, 20);
    *form + new FORM_PROMPT(1, 0, 5, "Name:") + new KIT_STRING(10, 0, 12, "RADIO ONE", 20) +
        new KIT_BUTTON(2, 2, 8, "~Wide") +
        new FORM_TEXT(30, 1, 10, 3, "first line\nsecond line is long\nthird") +
        new KIT_NUMBER(50, 4, 8, UI_BIGNUM(std::string_view("12.5")), nullptr, NMF_DECIMALS(2)) +
        new KIT_STRING(10, 5, 10, "secret", 20, STF_HIDDEN);
    auto* inner = new KIT_WINDOW(2, 6, 40, 4);
    *inner + new KIT_STRING(1, 1, 10, "inner");
    *form + inner + new KIT_STRING(75, 8, 10, "ABCDEFGHIJ") + new KIT_STRING(0, 9, 4, "TOOLONG");
    auto* combo = new KIT_COMBO_BOX(20, 10, 10, 3);
    auto* high = new KIT_STRING(0, 0, 8, "High", KIT_TEXT_LENGTH, STF_NO_FLAGS, OF_SHARED_TEXT);
    *combo + new KIT_STRING(0, 0, 8, "Low", KIT_TEXT_LENGTH, STF_NO_FLAGS, OF_SHARED_TEXT) + high;
    // The second entry is made current, so printing the first entry or the whole list would differ
    // from the fixture.
    combo->SetCurrentEntry(high);
    *form + combo;
    return form;
}

TEST_F(FormPrint, APageIsSpooledByteForByteAsTheFixture) {
    FORM_WINDOW* form = SamplePage();
    EXPECT_EQ(PrintForm(form), 0);
    ASSERT_EQ(catcher->printouts.size(), 1u);
    EXPECT_EQ(catcher->printouts[0], Fixture("sample_page.prn"));
    // Lines count from 0, and 10 is the combo box's own line. Its drop-down list does not lengthen
    // the page.
    EXPECT_EQ(form->lastPrintLine, 10);
    // The page file is closed and forgotten once the form has been handed to the spooler.
    EXPECT_EQ(form->pageBufferFile, nullptr);
    EXPECT_TRUE(messages.Texts().empty());
    // The spool file is a private one of ours, known by its basename.
    EXPECT_EQ(catcher->names[0].rfind("sp", 0), 0u);
    delete form;
}

TEST_F(FormPrint, LinesFrom200OnAreDropped) {
    auto* form = new FORM_WINDOW(0, "Long", FORM_FRAME_BARE, 0, 0, 40, 10);
    *form + new KIT_STRING(0, 199, 10, "last") + new KIT_STRING(0, 200, 10, "dropped") +
        new KIT_STRING(0, 450, 10, "far");
    ASSERT_EQ(PrintForm(form), 0);
    const std::string& out = catcher->printouts.at(0);
    EXPECT_EQ(form->lastPrintLine, 199);
    ASSERT_EQ(out.size(), 4 + 200u * 82 + 2);
    EXPECT_EQ(out.substr(4 + 199 * 82, 82), PageLine("last"));
    EXPECT_EQ(out.find("dropped"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 2), "\n\n");
    delete form;
}

TEST_F(FormPrint, AScrolledPagePrintsAsItIsLaidOut) {
    auto* form = new FORM_WINDOW(0, "Scrolled", FORM_FRAME_NORMAL, 0, 0, 30, 8, true);
    auto* button = new KIT_BUTTON(0, 0, 4, "Top");
    *form + button + new KIT_STRING(40, 12, 6, "corner");
    desk.Show(form);
    // Printed once before scrolling as the reference for the second printout.
    ASSERT_EQ(PrintForm(form), 0);
    for (int i = 0; i < 3; ++i) desk.Key(RAW_ALT_DOWN);
    desk.Key(RAW_ALT_RIGHT);
    ASSERT_EQ(form->verticalOffset, 3);
    ASSERT_EQ(form->horizontalOffset, 1);
    ASSERT_EQ(PrintForm(form), 0);
    ASSERT_EQ(catcher->printouts.size(), 2u);
    EXPECT_EQ(catcher->printouts[1], catcher->printouts[0]);
    EXPECT_EQ(catcher->printouts[0].substr(std::string("Scrolled\n\r\n\r").size() + 12 * 82, 82),
              PageLine(std::string(40, ' ') + "corner"));
}

TEST_F(FormPrint, APageFileThatCannotBeMadeCancelsThePrintout) {
    const char* old = std::getenv("TMPDIR");
    // Copied because the pointer from getenv may no longer be valid after setenv. Later the
    // pointer is just compared with null, to tell an unset variable from an empty one.
    const std::string saved = old != nullptr ? old : "";
    setenv("TMPDIR", "/nonexistent-kprog-test-directory", 1);
    FORM_WINDOW* form = SamplePage();
    EXPECT_EQ(PrintForm(form), -1);
    // Restored before the checks, so that a failing expectation cannot leave the bad directory set
    // for later tests.
    if (old != nullptr) {
        setenv("TMPDIR", saved.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
    EXPECT_TRUE(catcher->printouts.empty());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"ERROR! Failed to open temporary printf file.Check that "
                                       "there is space on your disk drive"});
    delete form;
}

TEST_F(FormPrint, PrintReportsThePrinterStatusAndPrintPageDoesNot) {
    struct Case {
        const char* name;
        int status;
        const char* message;  // null: none
    };
    // Bit 0x08 reports an I/O error, 0x10 a selected printer and 0x20 missing paper, and they are
    // judged in that order. So 0x28 gives the I/O error, 0xA0 lacks 0x10 and counts as not
    // selected, and 0xB0 is selected but out of paper.
    const Case cases[] = {
        {"ready", 0x90, nullptr},
        {"busy but selected", 0x10, nullptr},
        {"I/O error", 0x98, "ERROR! Printer I/O Error"},
        {"I/O error comes first", 0x28, "ERROR! Printer I/O Error"},
        {"off", 0x00, "ERROR! Printer not selected"},
        {"out of paper, not selected", 0xA0, "ERROR! Printer not selected"},
        {"out of paper", 0xB0, "ERROR! Printer not Ready"},
    };
    printerPort = 1;
    FORM_WINDOW* form = SamplePage();
    desk.Show(form);
    for (const Case& c : cases) {
        desk.fakes.printer.status[1] = c.status;
        desk.fakes.printer.status[0] = 0x08;  // another port's trouble is no concern
        messages.Clear();
        catcher->printouts.clear();
        desk.Key(KitAltKeyCode('p'));  // the "&Print" item
        // The status only produces a message; the page is spooled in every case.
        EXPECT_EQ(catcher->printouts.size(), 1u) << c.name << ": printed anyway";
        const std::vector<std::string> expected =
            c.message != nullptr ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(messages.Texts(), expected) << c.name;
        messages.Clear();
        KIT_EVENT page;
        // Sent as an event of its own, this prints a second time under the same printer status but
        // must stay silent.
        page.type = CMD_PRINT_PAGE;
        desk.Send(form, page);
        EXPECT_TRUE(messages.Texts().empty()) << c.name;
        EXPECT_EQ(catcher->printouts.size(), 2u) << c.name;
    }
    printerPort = 0;
}

TEST_F(FormPrint, TheRealSpoolerSendsThePageBytesToThePrinter) {
    auto* spooler = new PRINT_SPOOLER;
    KitEventManagerAdd(*desk.eventManager, spooler);
    FORM_WINDOW* form = SamplePage();
    catcher->state = DEV_STATE_OFF;  // else it takes the file before the spooler
    ASSERT_EQ(PrintForm(form), 0);
    // The limit of 100 rounds turns a spooler that never finishes into a failed comparison instead
    // of an endless loop.
    for (int i = 0; i < 100 && spooler->count > 0; ++i) spooler->Poll();
    EXPECT_EQ(desk.fakes.printer.printed[printerPort], Fixture("sample_page.prn"));
    delete form;
}

}  // namespace

/*
 * Checks the BIOS-style calls for the speaker, equipment, mouse line and printer against the
 * services installed behind them. Each test that needs services builds a FakeServices, installs it
 * with ScopedServices for its own scope, and swaps in a real implementation where that is what it
 * tests.
 */
#include "platform/bios/bios.h"

#include <gtest/gtest.h>

#include "platform/bios/printer.h"
#include "platform/screen.h"
#include "tests/fakes/fake_services.h"

namespace {

struct CountingTerminal : platform::TerminalControl {
    int bells = 0;
    void Suspend() override {}
    void Resume() override {}
    void Bell() override { ++bells; }
};

TEST(Beep, RingsTheInstalledSpeaker) {
    FakeServices fakes;
    platform::ScopedServices use(fakes.Get());
    Beep();
    Beep();
    EXPECT_EQ(fakes.speaker.beeps, 2);
}

TEST(TerminalSpeaker, RingsTheTerminalBellOnlyWhenThereIsATerminal) {
    FakeServices fakes;
    platform::TerminalSpeaker speaker;
    fakes.Get().speaker = &speaker;
    platform::ScopedServices use(fakes.Get());
    Beep();  // no terminal yet: nothing, and no crash
    CountingTerminal terminal;
    // The terminal is added after the services were installed and is still found, so the speaker
    // has to look it up at each beep rather than once.
    fakes.Get().terminal = &terminal;
    Beep();
    EXPECT_EQ(terminal.bells, 1);
}

TEST(BiosData, HasNoFloppiesAndNoMouseDriverHere) {
    FakeServices fakes;
    platform::NoBiosData real;
    fakes.Get().bios = &real;
    platform::ScopedServices use(fakes.Get());
    EXPECT_EQ(BiosEquipmentWord(), 0u);
    EXPECT_EQ(MouseDriverIrq(), MOUSE_DRIVER_ERROR);
}

TEST(BiosData, TestsScriptTheMouseLineAndFloppies) {
    FakeServices fakes;
    platform::ScopedServices use(fakes.Get());
    fakes.bios.mouseIrq = 4;
    fakes.bios.equipment = 0x0041;  // floppies present, two of them
    EXPECT_EQ(MouseDriverIrq(), 4);
    EXPECT_EQ(BiosEquipmentWord(), 0x0041u);
}

TEST(PrinterIsReady, NeedsNotBusyAndSelectedWithoutFaults) {
    struct Case {
        int status;
        bool ready;
    };
    // Both 0x80 and 0x10 must be set. 0x40 makes no difference (0xD0 is ready), while 0x08 or 0x20
    // on top of 0x90 spoils it (0x98, 0xB0).
    const Case cases[] = {{0x90, true},  {0xD0, true},  {0x10, false}, {0x80, false},
                          {0x00, false}, {0x98, false}, {0xB0, false}, {0x08, false}};
    for (const Case& c : cases) EXPECT_EQ(PrinterIsReady(c.status), c.ready) << c.status;
}

TEST(FakePrinter, GivesScriptedStatusesAndCapturesBytes) {
    FakeServices fakes;
    platform::ScopedServices use(fakes.Get());
    // Each status call uses up one entry; once the list is empty the port answers PRINTER_READY.
    fakes.printer.sequence[1] = {0x00, 0x10};
    EXPECT_EQ(BiosPrinterStatus(1), 0x00);
    EXPECT_EQ(BiosPrinterStatus(1), 0x10);
    EXPECT_EQ(BiosPrinterStatus(1), PRINTER_READY);
    BiosPrinterPrint(1, 'A');
    BiosPrinterPrint(1, '\n');
    EXPECT_EQ(fakes.printer.printed[1], "A\n");
    EXPECT_EQ(fakes.printer.printed[0], "");
}

}  // namespace

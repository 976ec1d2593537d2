// A whole kit with a radio on the line, for the radio window's end-to-end tests: the headless
// desk, the real termios serial layer with COM1 mapped to the slave of the simulated radio's
// pseudo-terminal, the radio link device, recorded messages and the framework's globals at
// their start values. Run turns the event loop and steps the radio between turns; the clock
// moves one second only when nothing else can happen, so every run is deterministic whatever
// the pty's own delays.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/link/io_msg.h"
#include "framework/link/radio_window.h"
#include "platform/serial/termios_serial.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/kit_test_desk.h"
#include "tests/fakes/simulated_radio.h"

// A configuration as numbered items, as the simulated radio holds one.
using RADIO_ITEMS = std::map<int, std::vector<std::uint8_t>>;
// The list's items that hold bytes (items left empty are neither sent nor saved); the list is
// emptied.
RADIO_ITEMS TakeItems(ITEM_LIST* list);

class RADIO_TEST_DESK {
  public:
    RADIO_TEST_DESK();
    ~RADIO_TEST_DESK();
    RADIO_TEST_DESK(const RADIO_TEST_DESK&) = delete;
    RADIO_TEST_DESK& operator=(const RADIO_TEST_DESK&) = delete;

    // Makes the window, shows it and runs until the loop is quiet.
    RADIO_WINDOW* Open(MAPLIST* mapList, int operation, FI_LIST* fieldList);
    // Turns the loop until nothing is left to do: no event, nothing on the line, no reply or
    // settle outstanding (waiting replies let the clock run, so a silent radio times out).
    // With `until`, stops as soon as it holds after an event.
    void Run(const std::function<bool()>& until = nullptr);
    // Opens the window for the operation, which must run to "&Done"; Enter then closes it.
    void Operate(MAPLIST* mapList, int operation, FI_LIST* fieldList);
    // A key, then Run.
    void Key(std::uint16_t bios);

    // The window is still shown.
    bool Shows(const KIT_WINDOW* window) const;
    // A screen row after a repaint.
    std::string Row(int line);
    // The button's text, or "" when the window is gone.
    std::string ButtonText(const RADIO_WINDOW* window) const;

    FRAMEWORK_STATE state;
    KIT_TEST_DESK desk;
    SimulatedRadio radio;
    platform::TermiosSerial serial;
    MESSAGE_RECORDER messages;
    IO_MSG* link = nullptr;
    int clockSeconds = 0;  // seconds the clock was moved on by Run

  private:
    bool LinkReading() const;
    bool PortHolds();
    bool LineReady(int ms, bool toProgram);
};

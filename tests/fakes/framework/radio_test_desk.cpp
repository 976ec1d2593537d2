#include "tests/fakes/framework/radio_test_desk.h"

#include <gtest/gtest.h>
#include <poll.h>

#include "framework/items/radio_item.h"
#include "platform/kit/kit.h"
#include "platform/serial/serial.h"

namespace {

// How long the pty may take to hand bytes over before the line counts as quiet.
constexpr int PTY_PATIENCE_MS = 50;
// Seconds the clock may run in one Run: two settles and a few time-outs.
constexpr int MAX_CLOCK_SECONDS = 60;

}  // namespace

RADIO_TEST_DESK::RADIO_TEST_DESK() {
    desk.fakes.ports.com[1] = radio.DeviceName();
    desk.fakes.Get().serial = &serial;
    link = new IO_MSG;
    KitEventManagerAdd(*desk.eventManager, link);
}

RADIO_TEST_DESK::~RADIO_TEST_DESK() {
    // The window and the link go with the desk's managers; the port is closed before the pty.
    desk.eventManager.reset();
}

RADIO_WINDOW* RADIO_TEST_DESK::Open(MAPLIST* mapList, int operation, FI_LIST* fieldList) {
    auto* window = new RADIO_WINDOW(mapList, operation, fieldList);
    KitWindowManagerAdd(*desk.windowManager, window);
    Run();
    return window;
}

bool RADIO_TEST_DESK::LinkReading() const {
    return link->open != 0 && link->awaitingReply != 0 && link->linkState != LINK_WAIT_SETTLE;
}

bool RADIO_TEST_DESK::PortHolds() {
    std::size_t waiting = 0;
    unsigned flags = 0;
    return link->open != 0 && SerialQuery(link->port, waiting, flags) > 0;
}

// Bytes on their way to the radio and, while the program reads, to the program.
bool RADIO_TEST_DESK::LineReady(int ms, bool toProgram) {
    pollfd fds[2] = {{radio.MasterDescriptor(), POLLIN, 0}, {radio.SlaveDescriptor(), POLLIN, 0}};
    return poll(fds, toProgram ? 2 : 1, ms) > 0;
}

void RADIO_TEST_DESK::Run(const std::function<bool()>& until) {
    clockSeconds = 0;
    for (int turn = 0; turn < 2000000; ++turn) {
        KIT_EVENT event;
        if (KitEventGet(*desk.eventManager, event, GET_NO_WAIT) == 0) {
            desk.taken.push_back(event);
            KitWindowManagerEvent(*desk.windowManager, event);
            if (until && until()) return;
            continue;
        }
        if (radio.Step()) continue;
        if (LinkReading()) {
            if (PortHolds() || LineReady(PTY_PATIENCE_MS, true)) continue;
        } else if (!(link->open != 0 && link->awaitingReply != 0)) {
            if (LineReady(PTY_PATIENCE_MS / 2, false)) continue;  // a request on its way
            return;
        }
        // A reply or the settle is outstanding and nothing moves: time passes.
        if (++clockSeconds > MAX_CLOCK_SECONDS) {
            ADD_FAILURE() << "the link kept waiting; the screen:\n" << desk.Rows();
            return;
        }
        desk.fakes.clock.Advance(1);
    }
    ADD_FAILURE() << "the loop never came to rest; the screen:\n" << desk.Rows();
}

void RADIO_TEST_DESK::Key(std::uint16_t bios) {
    desk.screen->PushKey(bios);
    Run();
}

void RADIO_TEST_DESK::Operate(MAPLIST* mapList, int operation, FI_LIST* fieldList) {
    RADIO_WINDOW* window = Open(mapList, operation, fieldList);
    ASSERT_EQ(ButtonText(window), "&Done") << desk.Rows();
    Key(RAW_ENTER);
    ASSERT_FALSE(Shows(window));
}

RADIO_ITEMS TakeItems(ITEM_LIST* list) {
    RADIO_ITEMS items;
    for (RADIO_ITEM* item = list->FirstItem(); item != nullptr; item = ITEM_LIST::NextItem(item)) {
        if (item->GetSize() == 0) continue;
        const std::uint8_t* bytes = item->GetBuffer();
        items[item->GetNumber()].assign(bytes, bytes + item->GetSize());
    }
    list->DeleteAll();
    return items;
}

bool RADIO_TEST_DESK::Shows(const KIT_WINDOW* window) const {
    return KitWindowManagerShows(*desk.windowManager, window);
}

std::string RADIO_TEST_DESK::Row(int line) {
    desk.Repaint();
    return desk.Row(line);
}

std::string RADIO_TEST_DESK::ButtonText(const RADIO_WINDOW* window) const {
    if (!Shows(window) || window->stepButton == nullptr) return "";
    return window->stepButton->Text();
}

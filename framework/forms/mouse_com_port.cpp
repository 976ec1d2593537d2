/*
 * Maps the interrupt line reported by the mouse driver to a COM port number, with 0 for no match.
 */
#include "framework/forms/mouse_com_port.h"

#include "platform/bios/bios.h"

namespace {

constexpr int MOUSE_IRQ_COM1 = 4;
constexpr int MOUSE_IRQ_COM2 = 3;

}  // namespace

int MouseComPort() {
    switch (MouseDriverIrq()) {
        case MOUSE_IRQ_COM1:
            return 1;
        case MOUSE_IRQ_COM2:
            return 2;
        default:
            return 0;
    }
}

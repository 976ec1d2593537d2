#include "framework/forms/mouse_com_port.h"

#include <gtest/gtest.h>

#include "platform/bios/bios.h"
#include "platform/services.h"
#include "tests/fakes/fake_services.h"

namespace {

TEST(MouseComPortTest, TheMouseDriversInterruptLineNamesThePort) {
    FakeServices fakes;
    platform::ScopedServices use(fakes.Get());
    const struct {
        int irq;
        int port;
    } cases[] = {{4, 1}, {3, 2}, {2, 0}, {5, 0}, {0, 0}, {MOUSE_DRIVER_ERROR, 0}};
    for (const auto& c : cases) {
        fakes.bios.mouseIrq = c.irq;
        EXPECT_EQ(MouseComPort(), c.port) << "line " << c.irq;
    }
}

}  // namespace

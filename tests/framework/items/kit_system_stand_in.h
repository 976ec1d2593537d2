// Stands in for the kit's error-system globals until the kit provides them: included by one
// test file of each test program.
#pragma once

#include "platform/kit/kit_system.h"
#include "platform/kit/kit_window_manager.h"

KIT_ERROR_SYSTEM* kitErrorSystem = nullptr;
KIT_WINDOW_MANAGER* kitWindowManager = nullptr;

int KIT_ERROR_SYSTEM::ReportMessage(KIT_WINDOW_MANAGER*, int, const char*, const char*, const char*,
                                    const char*, ...) {
    return 0;
}

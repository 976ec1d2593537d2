// SCROLL_WINDOW lives in framework/windows, below the table windows that derive from it; the
// forms may include it by this name.
#pragma once

#include "framework/windows/scroll_window.h"

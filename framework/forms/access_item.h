// ACCESS_ITEM lives in framework/windows, below EnablePage (framework/fields), which locks it;
// the forms and the main windows may include it by this name.
#pragma once

#include "framework/windows/access_item.h"

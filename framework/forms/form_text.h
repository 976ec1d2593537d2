// FORM_TEXT lives in framework/windows, below the row builders that copy row texts; the forms
// and pages may include it by this name.
#pragma once

#include "framework/windows/form_text.h"

// FORM_PROMPT lives in framework/windows, below the row builders that add prompts; the forms
// and pages may include it by this name.
#pragma once

#include "framework/windows/form_prompt.h"

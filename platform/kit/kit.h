// The whole window kit in one include, for the program's code.
#pragma once

#include "platform/kit/kit_button.h"
#include "platform/kit/kit_codes.h"
#include "platform/kit/kit_device.h"
#include "platform/kit/kit_display.h"
#include "platform/kit/kit_element.h"
#include "platform/kit/kit_event.h"
#include "platform/kit/kit_field.h"
#include "platform/kit/kit_frame.h"
#include "platform/kit/kit_list_box.h"
#include "platform/kit/kit_menu.h"
#include "platform/kit/kit_palette.h"
#include "platform/kit/kit_scroll_bar.h"
#include "platform/kit/kit_system.h"
#include "platform/kit/kit_window.h"
#include "platform/kit/kit_window_manager.h"
#include "platform/kit/ui_bignum.h"

// The link's frame codec. It lives in framework/frame, below the data file that shares it; the
// link's code may include it by this name.
#pragma once

#include "framework/frame/io_frame.h"

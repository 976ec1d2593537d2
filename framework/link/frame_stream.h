// The streams of the link's frame codec. They live in framework/frame, below the data file that
// shares them; the link's code may include them by this name.
#pragma once

#include "framework/frame/frame_stream.h"

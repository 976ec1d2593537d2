#include "tests/framework/items/kit_system_stand_in.h"

#include "platform/dos/dos_file.h"

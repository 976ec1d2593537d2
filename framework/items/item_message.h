// The message path of the item and map code: every message of theirs is shown at once in the
// message box with " &OK " alone, through the kit's error system (the program's MESSAGE_SYSTEM).
#pragma once

// Formats into the message box's 1024-byte buffer and shows the result as the argument of "%s",
// so that a "%" inside a composed text is never taken as a format. Nothing is shown while no
// error system is installed.
void ReportItemMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

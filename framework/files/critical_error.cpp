/*
 * Keeps the last disk error in three globals and turns its code into a text.
 */
#include "framework/files/critical_error.h"

#include <iterator>

std::int16_t criticalError = 0;
std::int16_t criticalDrive = 0;
std::int16_t criticalCode = 0;

namespace {

constexpr bool CodesInOrder() {
    for (std::size_t i = 0; i < std::size(CRITICAL_ERROR_TABLE); ++i) {
        if (CRITICAL_ERROR_TABLE[i].code != static_cast<std::int16_t>(i)) return false;
    }
    return true;
}
// CriticalErrorText uses the code as an index, so a table out of order must not compile.
static_assert(std::size(CRITICAL_ERROR_TABLE) == 16 && CodesInOrder());

constexpr int UNKNOWN_HARDWARE_ERROR = 13;

}  // namespace

int CriticalErrorHandler(int errorCode, int drive) {
    // Nothing here clears the flag again; that is left to whoever tests it.
    criticalError = 1;
    criticalDrive = static_cast<std::int16_t>(drive & 0xFF);
    criticalCode = static_cast<std::int16_t>(errorCode & 0xFF);
    return CRITICAL_FAIL;
}

const char* CriticalErrorText(int code) {
    // Codes such as -1 or 16 take entry 13.
    if (code < 0 || code >= static_cast<int>(std::size(CRITICAL_ERROR_TABLE))) {
        code = UNKNOWN_HARDWARE_ERROR;
    }
    return CRITICAL_ERROR_TABLE[code].text;
}

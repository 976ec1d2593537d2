/*
 * Holds the kit's hooks for messages and help, whose base versions do nothing, and owns the single
 * paste buffer.
 */
#include "platform/kit/kit_system.h"

#include <cstring>

KIT_ERROR_SYSTEM* kitErrorSystem = nullptr;
KIT_HELP_SYSTEM* kitHelpSystem = nullptr;
char* kitPasteBuffer = nullptr;

int KIT_ERROR_SYSTEM::ReportMessage(KIT_WINDOW_MANAGER* /*windowManager*/, int /*flags*/,
                                    const char* /*title*/, const char* /*okText*/,
                                    const char* /*cancelText*/, const char* /*format*/, ...) {
    return 0;
}

void KIT_HELP_SYSTEM::ShowTopic(KIT_WINDOW_MANAGER* /*windowManager*/, int /*helpContext*/) {}

void KitFreePasteBuffer() {
    delete[] kitPasteBuffer;
    // Cleared so that a second call deletes null, which does nothing.
    kitPasteBuffer = nullptr;
}

void KitSetPasteBuffer(const char* text) {
    KitFreePasteBuffer();
    if (text == nullptr || text[0] == '\0') return;
    const std::size_t length = std::strlen(text);
    // The extra byte holds the terminating zero: "abc" takes 4.
    kitPasteBuffer = new char[length + 1];
    std::memcpy(kitPasteBuffer, text, length + 1);
}

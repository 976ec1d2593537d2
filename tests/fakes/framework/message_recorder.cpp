/*
 * Puts itself into the global kitErrorSystem while it lives and then restores the pointer it
 * found, so nested recorders must be destroyed in reverse order of their creation.
 */
#include "tests/fakes/framework/message_recorder.h"

#include <cstdarg>
#include <cstdio>

MESSAGE_RECORDER::MESSAGE_RECORDER() : previous_(kitErrorSystem) {
    kitErrorSystem = this;
}

MESSAGE_RECORDER::~MESSAGE_RECORDER() {
    kitErrorSystem = previous_;
}

int MESSAGE_RECORDER::ReportMessage(KIT_WINDOW_MANAGER* /*windowManager*/, int flags,
                                    const char* title, const char* okText, const char* cancelText,
                                    const char* format, ...) {
    RECORDED_MESSAGE message;
    message.flags = flags;
    message.title = title != nullptr ? title : "";
    message.okText = okText != nullptr ? okText : "";
    message.cancelText = cancelText != nullptr ? cancelText : "";
    if (format != nullptr) {
        char text[1024];
        va_list arguments;
        va_start(arguments, format);
        // A text longer than 1023 characters is cut there, since the last byte holds the NUL.
        std::vsnprintf(text, sizeof text, format, arguments);
        va_end(arguments);
        message.text = text;
    }
    messages.push_back(message);
    // The message is stored before the answer is chosen; each scripted answer serves one message,
    // after which the fixed one repeats.
    if (answers.empty()) return answer;
    const int next = answers.front();
    answers.pop_front();
    return next;
}

std::vector<std::string> MESSAGE_RECORDER::Texts() const {
    std::vector<std::string> texts;
    for (const RECORDED_MESSAGE& message : messages) texts.push_back(message.text);
    return texts;
}

// A message box for tests: installed as kitErrorSystem for its lifetime, it records every
// message (flags, title, button texts and the formatted text) and answers OK (32) or Cancel (0)
// as scripted, without a screen.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/kit/kit_system.h"

struct RECORDED_MESSAGE {
    int flags = 0;
    std::string title;
    std::string okText;
    std::string cancelText;
    std::string text;
};

class MESSAGE_RECORDER : public KIT_ERROR_SYSTEM {
  public:
    MESSAGE_RECORDER();
    ~MESSAGE_RECORDER() override;
    MESSAGE_RECORDER(const MESSAGE_RECORDER&) = delete;
    MESSAGE_RECORDER& operator=(const MESSAGE_RECORDER&) = delete;

    int ReportMessage(KIT_WINDOW_MANAGER* windowManager, int flags, const char* title,
                      const char* okText, const char* cancelText, const char* format, ...) override
        __attribute__((format(printf, 7, 8)));

    // The texts in order.
    std::vector<std::string> Texts() const;
    // The last text, or "" when none came.
    std::string Last() const { return messages.empty() ? std::string() : messages.back().text; }
    void Clear() { messages.clear(); }

    std::vector<RECORDED_MESSAGE> messages;
    // Answers to give, front first; once empty, `answer`.
    std::deque<int> answers;
    int answer = 32;

  private:
    KIT_ERROR_SYSTEM* previous_;
};

// Memory screens that a test can script as soon as the program opens one, for tests that run the
// program's start-up as main does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/kit/kit_codes.h"
#include "platform/kit/kit_memory_screen.h"

class SCRIPTED_SCREENS : public KIT_MEMORY_SCREEN_FACTORY {
  public:
    std::unique_ptr<platform::Screen> Open() override {
        std::unique_ptr<platform::Screen> screen = KIT_MEMORY_SCREEN_FACTORY::Open();
        if (screen != nullptr && onOpen) onOpen(*Last());
        return screen;
    }

    // At the first idle wait of the next screen: its rows first .. last - 1 into shown, then
    // Enter; at the next idle wait the input ends.
    void KeepFirstIdleRows(int first, int last, std::vector<std::string>& shown) {
        onOpen = [first, last, &shown](KIT_MEMORY_SCREEN& screen) {
            screen.onIdle = [first, last, &shown, &screen] {
                if (!shown.empty()) throw KIT_INPUT_EXHAUSTED();
                for (int line = first; line < last; ++line) shown.push_back(screen.Row(line));
                screen.PushKey(RAW_ENTER);
            };
        };
    }

    std::function<void(KIT_MEMORY_SCREEN&)> onOpen;
};

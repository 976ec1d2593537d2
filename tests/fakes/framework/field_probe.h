// Check and notify callbacks for field tests: they log what they were called with ("check",
// "notify:<reason>") and answer as scripted, so a test can follow the edit protocol through the
// views. One probe is active at a time (the callbacks are plain functions, as the tools' are).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FI_ITEM;

class FIELD_PROBE {
  public:
    FIELD_PROBE();
    ~FIELD_PROBE();
    FIELD_PROBE(const FIELD_PROBE&) = delete;
    FIELD_PROBE& operator=(const FIELD_PROBE&) = delete;

    static std::int16_t Check();
    static std::int16_t Notify(std::int16_t reason);

    std::vector<std::string> log;
    std::int16_t checkAnswer = 0;
    std::int16_t notifyAnswer = 0;
    // Posted through PostFieldMessage by a refusing check, when set.
    const char* refusalMessage = nullptr;
    // The item whose currentCell the callbacks note ("check@3").
    FI_ITEM* item = nullptr;
};

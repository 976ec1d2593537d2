/*
 * Lets plain static callbacks reach the test's probe through one shared pointer, which the
 * constructor sets. Without a probe both callbacks answer 0 and log nothing.
 */
#include "tests/fakes/framework/field_probe.h"

#include "framework/fields/fi_item.h"

namespace {

FIELD_PROBE* active = nullptr;

std::string At() {
    if (active->item == nullptr) return {};
    return "@" + std::to_string(active->item->currentCell);
}

}  // namespace

FIELD_PROBE::FIELD_PROBE() {
    active = this;
}

FIELD_PROBE::~FIELD_PROBE() {
    // A newer probe may have taken over; destroying the older one must not switch it off.
    if (active == this) active = nullptr;
}

std::int16_t FIELD_PROBE::Check() {
    if (active == nullptr) return 0;
    active->log.push_back("check" + At());
    if (active->checkAnswer == -1 && active->refusalMessage != nullptr) {
        PostFieldMessage(active->item, active->refusalMessage, nullptr);
    }
    return active->checkAnswer;
}

std::int16_t FIELD_PROBE::Notify(std::int16_t reason) {
    if (active == nullptr) return 0;
    active->log.push_back("notify:" + std::to_string(reason) + At());
    return active->notifyAnswer;
}

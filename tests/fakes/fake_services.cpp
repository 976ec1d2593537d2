#include "tests/fakes/fake_services.h"

FakeServices::FakeServices() {
    set_.clock = &clock;
    set_.wait = &wait;
}

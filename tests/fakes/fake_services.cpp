/*
 * Points the service table at this object's own members, so the table is usable only while the
 * object lives.
 */
#include "tests/fakes/fake_services.h"

FakeServices::FakeServices() {
    set_.clock = &clock;
    set_.wait = &wait;
    set_.ports = &ports;
    set_.serial = &serial;
    set_.printer = &printer;
    set_.heap = &heap;
    set_.speaker = &speaker;
    set_.shell = &shell;
    set_.drives = &drives;
    set_.temp = &temp;
    set_.settings = &settings;
    set_.bios = &bios;
    set_.graph = &graph;
}

/*
 * Answers from members the test sets: port paths, heap figures, a shell run and the drive table.
 * Port and drive numbers are range-checked before they index an array.
 */
#include "tests/fakes/fake_platform.h"

std::string FakePortMap::ComPath(int port) const {
    if (port != 1 && port != 2) return {};
    return com[port];
}

std::string FakePortMap::LptPath(int port) const {
    // LPT ports count from 0 here, COM ports from 1, so com[0] is never handed out.
    if (port < 0 || port > 2) return {};
    return lpt[port];
}

std::uint64_t FakeHeapProbe::FreeBytes() {
    ++calls;
    if (sequence.empty()) return figure;
    const std::uint64_t next = sequence.front();
    sequence.pop_front();
    return next;
}

int FakeCommandRunner::RunShell(std::string& text) {
    ++runs;
    // The hook runs before errorText and result are read, so it can still change both.
    if (duringRun) duringRun();
    text = errorText;
    return result;
}

bool FakeDriveTable::Present(int drive) const {
    if (drive == DOS_DRIVE_C) return true;
    return drive >= 1 && drive <= floppies && drive <= 2;
}

int FakeDriveTable::Fault(int drive) const {
    return drive >= 1 && drive <= 26 ? faults[drive] : 0;
}

std::string FakeDriveTable::Root(int drive) const {
    if (drive < 1 || drive > 26 || roots[drive].empty()) return "/";
    return roots[drive];
}

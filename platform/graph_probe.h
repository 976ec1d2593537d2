// The graphics adapter detection the program starts with. No graphics adapter is reachable from a
// terminal, so the real probe always answers "not detected" and the text display takes over.
#pragma once

namespace platform {

// None of the adapter codes (3, 5, 7, 9).
inline constexpr int GRAPH_NOT_DETECTED = -2;

struct GraphProbe {
    virtual int Detect() = 0;
    virtual ~GraphProbe() = default;
};

class NoGraphProbe : public GraphProbe {
  public:
    int Detect() override { return GRAPH_NOT_DETECTED; }
};

}  // namespace platform

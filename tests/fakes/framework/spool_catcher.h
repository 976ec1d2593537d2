// Stands in for the print spooler in tests: added to the event manager (which owns it), it takes
// every spool file a printout hands over, keeps its name and its bytes, and removes the file.
#pragma once

#include <string>
#include <vector>

#include "platform/kit/kit_device.h"

class SPOOL_CATCHER : public KIT_DEVICE {
  public:
    SPOOL_CATCHER();
    int Event(const KIT_EVENT& event) override;

    std::vector<std::string> names;
    std::vector<std::string> printouts;
};

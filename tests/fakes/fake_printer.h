// A printer on each of the three BIOS ports: scripted statuses, captured bytes.
#pragma once

#include <deque>
#include <string>

#include "platform/bios/printer.h"

class FakePrinter : public platform::PrinterBackend {
  public:
    int status[3] = {PRINTER_READY, PRINTER_READY, PRINTER_READY};  // the steady status
    std::deque<int> sequence[3];  // statuses given out first, one per Status call
    std::string printed[3];
    int statusCalls = 0;
    int Status(int port) override;
    int Print(int port, unsigned char byte) override;
};

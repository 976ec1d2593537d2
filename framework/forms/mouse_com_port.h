// The COM port a serial mouse holds, so that neither the radio link nor the defaults window
// takes it: the radio window refuses the port, the defaults window warns about it.
#pragma once

// By the mouse driver's interrupt line: line 4 is COM1, line 3 COM2; any other line, or no
// driver, gives 0.
int MouseComPort();

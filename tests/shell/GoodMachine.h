// A machine that passes every start-up check, whatever this one reports.
#pragma once
#include "shell/Startup.h"

namespace zeltest {

inline MachineInfo GoodMachine() {
    MachineInfo m = ProbeMachine();
    m.haveDisplay = true;
    m.desktopWidth = 1920;
    m.desktopHeight = 1080;
    m.colorDepth = 24;
    m.soundDevices = 1;
    m.physicalMemory = 8ull << 30;
    return m;
}

} // namespace zeltest

// What the start-up's machine check needs to know of this machine, asked of
// SDL and the system: the program file, the display, the sound output and
// the physical memory.
#pragma once
#include <cstdint>
#include <string>

struct MachineInfo {
    std::string executablePath; // empty when it cannot be read
    bool haveDisplay = false;   // SDL's video started and told the desktop's mode
    int desktopWidth = 0, desktopHeight = 0, colorDepth = 0;
    int soundDevices = -1;         // -1: the driver cannot tell (it plays on a default device)
    bool synchronousSound = false; // never here: every SDL driver plays from its own thread
    uint64_t physicalMemory = 0;   // bytes
};

MachineInfo ProbeMachine();

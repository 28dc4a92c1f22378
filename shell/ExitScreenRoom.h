// The room every quit passes through. For now it ends the main loop at once;
// the farewell picture comes with the room itself.
#pragma once
#include "shell/Room.h"
#include "zellib/zelShell.h"

class ExitScreenRoom : public Room {
public:
    ExitScreenRoom() = default;
    ~ExitScreenRoom() override = default;

    void Init() override {
        Room::Init();
        if (g_poShell) g_poShell->QueryQuit(true);
    }
};

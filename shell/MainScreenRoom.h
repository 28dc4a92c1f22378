// The room of the main screen, the first room of the program. For now an empty room: its pictures and controls come
// with the room itself.
#pragma once
#include "shell/Room.h"

class MainScreenRoom : public Room {
public:
    MainScreenRoom() = default;
    ~MainScreenRoom() override = default;
};

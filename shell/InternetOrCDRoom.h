// The room of the choice between playing from the internet and from the disc. For now an empty room: its pictures and controls come
// with the room itself.
#pragma once
#include "shell/Room.h"

class InternetOrCDRoom : public Room {
public:
    InternetOrCDRoom() = default;
    ~InternetOrCDRoom() override = default;
};

// The room of the credits. For now an empty room: its pictures and controls come
// with the room itself.
#pragma once
#include "shell/Room.h"

class CreditsRoom : public Room {
public:
    CreditsRoom() = default;
    ~CreditsRoom() override = default;
};

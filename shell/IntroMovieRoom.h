// The room of the intro movie. No movie is played yet: as with a missing movie
// file, the room moves on to the shell's first room at once.
#pragma once
#include "shell/Room.h"
#include "shell/Shell.h"

class IntroMovieRoom : public Room {
public:
    IntroMovieRoom() = default;
    ~IntroMovieRoom() override = default;

    void Init() override {
        Room::Init();
        if (g_poProductShell) g_poProductShell->SetNewRoom(g_poProductShell->GetFirstRoom());
    }
};

// The last room of every run: all quitting passes through it. It shows the
// closing picture for the seconds the product chooses, or until a click or a
// key, and then sets the shell's quit flag, which ends the main loop.
#pragma once
#include "data/DataIds.h"
#include "shell/Room.h"
#include "zellib/zelScript.h"

// The closing picture.
constexpr int32_t EXIT_SCREEN_PICTURE = PIC_EXIT_SCREEN;

class ExitScreenRoom : public Room {
public:
    // The closing picture, when the data has it, is the room's background.
    ExitScreenRoom();
    ~ExitScreenRoom() override;

    void Init() override;
    // A click or a key ends the wait; no event goes further.
    void HandleEvent(zelEvent* event) override;
    bool HasMenuBar() override { return false; }
    bool HasGameMenus() override { return false; }
};

class ExitScreenRoomScript : public zelScript {
public:
    void ChangeState() override;
};

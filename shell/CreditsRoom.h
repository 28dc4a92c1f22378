// Room 1002: the product's credits, a tall picture that scrolls upwards over a
// background and starts again from below, until the player clicks or presses
// a key; then the shell's first room. The shell plays the credits song.
#pragma once
#include "shell/Room.h"
#include "zellib/zelScript.h"

class CreditsRoom : public Room {
public:
    // The window title names the credits; the background is the product's.
    CreditsRoom();
    ~CreditsRoom() override;

    // The scrolling view (id 0), the overlay in front of it (id 1), the script.
    void Init() override;
    // A release or a key on the main plane that nothing claimed leaves the room.
    void HandleEvent(zelEvent* event) override;
    bool HasMenuBar() override { return false; }
    bool HasGameMenus() override { return false; }

    // Where the scrolling view stands now, and the x it started at.
    static int32_t GetScrollY();
    static int32_t GetScrollX();
};

class CreditsRoomScript : public zelScript {
public:
    void ChangeState() override;
};

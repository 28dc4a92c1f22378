// The choice between playing from the disc and visiting the web site (room
// 1003): two buttons, an animation, and a check box that, cleared when the
// player leaves, keeps the room from being shown again.
#pragma once
#include "shell/Room.h"

#include <cstdint>

class zelCheckBox;

class InternetOrCDRoom : public Room {
public:
    InternetOrCDRoom();
    // Writes "InternetOrCDRoom" = 0 when the check box was cleared.
    ~InternetOrCDRoom() override;

    void Init() override;
    void OnButton(int32_t id) override;

    zelCheckBox* GetCheckBox() const { return m_poCheckBox; }

private:
    zelCheckBox* m_poCheckBox = nullptr;
};

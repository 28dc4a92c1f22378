// The casino's first room until the floor map is built: the casino's picture
// with the menu bar, and the login when nobody is seated. The games menu
// lists every game; each answers that it is not open yet.
#pragma once
#include "data/DataIds.h"
#include "shell/Room.h"

constexpr int32_t CASINO_ENTRANCE_PICTURE = PIC_ROOM_CHANGE;

class CasinoEntranceRoom : public Room {
public:
    CasinoEntranceRoom();
    bool HasGameMenus() override { return false; }
    // No game is played here: nothing to lose by leaving.
    bool CanLeaveWithoutAsking() override { return true; }
    void OnInit() override;

private:
    bool m_bLoginOffered = false;
};

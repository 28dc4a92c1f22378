// RoadKill's entry in the casino's room table (room 17). The slot hall's
// classic group lists both themed machines, each with its twelve coins; a
// coin under RoadKill's writes the coin into the casino shell (no machine
// selection) and enters the room. The entry also carries the menu of the two
// themed machines and the machine menu both themed rooms show (cash out,
// spin, bet one, play max). The game's block (8 bytes, one Money) is only
// ever zeroed: the results go to the slot machines' block of room 12.
#pragma once
#include "casino/MachineGameEntry.h"

#include <cstdint>

class RoadKillSlotRoomInterface : public MachineGameEntry {
public:
    RoadKillSlotRoomInterface();

    Room* CreateRoom() override;
    // The themed machines' menu shows the slot hall's page.
    bool OpenGame(int id) override;

protected:
    bool PickMachine(int32_t command, int32_t menuId, int* machine, int* denomination) const override;
};

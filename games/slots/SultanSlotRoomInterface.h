// The Sultan's entry in the casino's room table (room 16). A coin of the
// Sultan's list in the slot machines' menus (or a floor hotspot) writes the
// coin into the casino shell and enters the room. The machine keeps no
// statistics of its own: its block of one Money stays zero, the results go
// into the slot machines' block, and its page is the slot machines' page.
#pragma once
#include "casino/MachineGameEntry.h"

#include <cstdint>

class SultanSlotRoomInterface : public MachineGameEntry {
public:
    SultanSlotRoomInterface();

    Room* CreateRoom() override;
    // The themed machines' title shows the slot machines' page.
    bool OpenGame(int id) override;

protected:
    // A coin of the Sultan's list: no machine selection, its denomination.
    bool PickMachine(int32_t command, int32_t menuId, int* machine, int* denomination) const override;
};

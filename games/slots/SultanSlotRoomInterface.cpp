/*
 * Enters the Sultan's machine in the casino's games: the constructor sets its menus, PickMachine
 * turns a coin picked from the machine's list into a denomination, and CreateRoom builds the room.
 */
#include "games/slots/SultanSlotRoomInterface.h"

#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/slots/SultanSlotRoom.h"
#include "games/slots/ThemedMachineMenus.h"
#include "shell/StatisticsDialog.h"

SultanSlotRoomInterface::SultanSlotRoomInterface()
    : MachineGameEntry(ROOM_SULTAN_SLOT, THEMED_MENU_MACHINES, STR_THEMED_TITLE, THEMED_MENU_ACTIONS, false) {
    // The slot machines' menus list the machine: nothing of its own in the games menu.
    m_aMenuItems[0] = MenuItemDefinition{};
    m_oMenus = MakeThemedMachineMenus();
}

Room* SultanSlotRoomInterface::CreateRoom() {
    return new SultanSlotRoom;
}

// Other ids are refused, while the title's own id counts as handled even if no statistics dialog
// is open.
bool SultanSlotRoomInterface::OpenGame(int id) {
    if (id != THEMED_MENU_MACHINES) return false;
    if (g_poStatisticsDialog) g_poStatisticsDialog->ShowGameStatistics(ROOM_SLOT_MACHINES);
    return true;
}

// On a false return the two outputs are left untouched.
bool SultanSlotRoomInterface::PickMachine(int32_t command, int32_t menuId, int* machine,
                                          int* denomination) const {
    if (menuId != SLOT_MENU_SULTAN || command < SLOT_CMD_FIRST_COIN || command > SLOT_CMD_LAST_COIN)
        return false;
    *machine = -1;
    *denomination = CasinoShell::MenuIdToDenomination(command);
    return true;
}

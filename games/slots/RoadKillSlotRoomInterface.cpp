#include "games/slots/RoadKillSlotRoomInterface.h"

#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "games/slots/RoadKillSlotRoom.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/slots/ThemedMachineMenus.h"
#include "shell/StatisticsDialog.h"

RoadKillSlotRoomInterface::RoadKillSlotRoomInterface()
    : MachineGameEntry(ROOM_ROADKILL_SLOT, THEMED_MENU_MACHINES, STR_TITLE_ROADKILL_SLOT,
                       THEMED_MENU_ACTIONS) {
    // Reached through the slot hall's menus only: no item of its own in the games menu.
    m_aMenuItems[0] = MenuItemDefinition{};
    // The two machines' coin menus are the slot hall's entry's.
    m_oMenus = MakeThemedMachineMenus();
}

Room* RoadKillSlotRoomInterface::CreateRoom() {
    return new RoadKillSlotRoom;
}

bool RoadKillSlotRoomInterface::OpenGame(int id) {
    if (id != THEMED_MENU_MACHINES) return false;
    if (g_poStatisticsDialog) g_poStatisticsDialog->ShowGameStatistics(ROOM_SLOT_MACHINES);
    return true;
}

bool RoadKillSlotRoomInterface::PickMachine(int32_t command, int32_t menuId, int* machine,
                                            int* denomination) const {
    if (menuId != SLOT_MENU_ROADKILL || command < SLOT_CMD_FIRST_COIN || command > SLOT_CMD_LAST_COIN)
        return false;
    *machine = -1;
    *denomination = CasinoShell::MenuIdToDenomination(command);
    return true;
}

#include "games/slots/RoadKillSlotRoomInterface.h"

#include "casino/CasinoShell.h"
#include "casino/GameMoneyBlock.h"
#include "data/DataIds.h"
#include "games/slots/RoadKillSlotRoom.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "shell/Shell.h"
#include "shell/StatisticsDialog.h"

RoadKillSlotRoomInterface::RoadKillSlotRoomInterface()
    : CasinoGameEntry(*FindGameEntryInfo(ROOM_ROADKILL_SLOT)) {
    // The two machines' items and their coin menus are the slot hall's entry's.
    m_oMenus.AddMenu(RK_MENU_THEMED, {SLOT_MENU_ROADKILL, SLOT_MENU_SULTAN});
    m_oMenus.AddMenu(RK_MENU_MACHINE,
                     {SLOT_CMD_CASH_OUT, SLOT_CMD_SPIN, SLOT_CMD_BET_ONE, SLOT_CMD_PLAY_MAX});
    m_oMenus.SetMenuBarMenu(RK_MENU_MACHINE);
}

Room* RoadKillSlotRoomInterface::CreateRoom() {
    return new RoadKillSlotRoom;
}

int RoadKillSlotRoomInterface::GetSizeOfGameSpecificSettings() const {
    return GAME_MONEY_BLOCK_SIZE;
}

void RoadKillSlotRoomInterface::WriteDefaultSettings(uint8_t* block) {
    WriteGameMoneyBlock(block, GAME_MONEY_BLOCK_SIZE, Money{});
}

void RoadKillSlotRoomInterface::ClearStatistics(uint8_t* block) {
    WriteGameMoneyBlock(block, GAME_MONEY_BLOCK_SIZE, Money{});
}

bool RoadKillSlotRoomInterface::OpenGame(int id) {
    if (id != RK_MENU_THEMED) return false;
    if (g_poStatisticsDialog) g_poStatisticsDialog->ShowGameStatistics(ROOM_SLOT_MACHINES);
    return true;
}

bool RoadKillSlotRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
    if (menuId != SLOT_MENU_ROADKILL || command < SLOT_CMD_FIRST_COIN || command > SLOT_CMD_LAST_COIN)
        return false;
    if (CasinoShell* shell = GetCasinoShell()) {
        shell->SetMachineSelection(-1);
        shell->SetMachineDenomination(CasinoShell::MenuIdToDenomination(command));
    }
    if (Shell* shell = g_poProductShell) shell->EnterGameRoom(ROOM_ROADKILL_SLOT, -1);
    return true;
}

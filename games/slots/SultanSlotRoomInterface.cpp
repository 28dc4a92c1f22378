#include "games/slots/SultanSlotRoomInterface.h"

#include "casino/CasinoShell.h"
#include "casino/GameMoneyBlock.h"
#include "data/DataIds.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/slots/SultanSlotRoom.h"
#include "games/slots/ThemedMachineMenus.h"
#include "shell/StatisticsDialog.h"

SultanSlotRoomInterface::SultanSlotRoomInterface()
    : CasinoGameEntry(*FindGameEntryInfo(ROOM_SULTAN_SLOT)), m_oMenus(MakeThemedMachineMenus()) {
    m_aMenuItems[0] = MenuItemDefinition{};
    m_aMenuItems[1] = MenuItemDefinition{};
}

Room* SultanSlotRoomInterface::CreateRoom() {
    return new SultanSlotRoom;
}

int SultanSlotRoomInterface::GetSizeOfGameSpecificSettings() const {
    return GAME_MONEY_BLOCK_SIZE;
}

void SultanSlotRoomInterface::WriteDefaultSettings(uint8_t* block) {
    WriteGameMoneyBlock(block, GAME_MONEY_BLOCK_SIZE, Money{});
}

void SultanSlotRoomInterface::ClearStatistics(uint8_t* block) {
    WriteGameMoneyBlock(block, GAME_MONEY_BLOCK_SIZE, Money{});
}

bool SultanSlotRoomInterface::OpenGame(int id) {
    if (id != THEMED_MENU_MACHINES) return false;
    if (g_poStatisticsDialog) g_poStatisticsDialog->ShowGameStatistics(ROOM_SLOT_MACHINES);
    return true;
}

bool SultanSlotRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
    if (menuId != SLOT_MENU_SULTAN) return false;
    if (command < SLOT_CMD_FIRST_COIN || command > SLOT_CMD_LAST_COIN) return false;
    if (CasinoShell* shell = GetCasinoShell()) {
        shell->SetMachineSelection(-1);
        shell->SetMachineDenomination(CasinoShell::MenuIdToDenomination(command));
    }
    if (Shell* shell = g_poProductShell) shell->EnterGameRoom(ROOM_SULTAN_SLOT, -1);
    return true;
}

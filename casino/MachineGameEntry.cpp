/*
 * Supplies what the one-player machines share in the game registry: the title menu item, the
 * settings block, the statistics and the way into the room. A coin command goes through the
 * derived class's PickMachine, then to the casino shell, then to the room. The own-block flag
 * decides whether the entry adds a statistics row and a share of the totals.
 */
#include "casino/MachineGameEntry.h"

#include "casino/CasinoShell.h"
#include "casino/CasinoStatistics.h"
#include "casino/GameMoneyBlock.h"
#include "data/DataIds.h"

// With firstCoin 100, command 102 gives 6, while 99 and 104 give -1.
int VideoMachineCoinDenomination(int32_t command, int32_t firstCoin) {
    static constexpr int kDenominations[4] = {3, 4, 6, 8};
    return command >= firstCoin && command < firstCoin + 4 ? kDenominations[command - firstCoin] : -1;
}

// The lookup result is dereferenced at once, so room must have an entry in the registration table.
MachineGameEntry::MachineGameEntry(int room, int32_t titleMenu, int32_t titleText, int32_t machineMenu,
                                   bool ownBlock)
    : CasinoGameEntry(*FindGameEntryInfo(room)), m_bOwnBlock(ownBlock) {
    m_aMenuItems[0] = MenuItemDefinition{titleMenu, titleText, titleMenu, 0};
    m_aMenuItems[1] = MenuItemDefinition{};
    m_oMenus.SetMenuBarMenu(machineMenu);
}

int MachineGameEntry::GetSizeOfGameSpecificSettings() const {
    return GAME_MONEY_BLOCK_SIZE;
}

void MachineGameEntry::WriteDefaultSettings(uint8_t* block) {
    WriteGameMoneyBlock(block, GAME_MONEY_BLOCK_SIZE, Money{});
}

void MachineGameEntry::ClearStatistics(uint8_t* block) {
    WriteGameMoneyBlock(block, GAME_MONEY_BLOCK_SIZE, Money{});
}

void MachineGameEntry::FillStatisticsList(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    CasinoGameEntry::FillStatisticsList(dialog, player);
    if (m_bOwnBlock)
        AddMoneyStatisticsLine(dialog, 0, STR_STATS_CASINO_TOTAL, GetGameMoney(player, GetRoom()));
}

// The one cleared row matches the single line FillStatisticsList adds at index 0.
void MachineGameEntry::SetListColumnFormats(StatisticsDialog* dialog) {
    if (m_bOwnBlock)
        ShowClearedStatisticsRows(dialog, 1);
    else
        CasinoGameEntry::SetListColumnFormats(dialog);
}

void MachineGameEntry::AddStatistics(Player* player, Money* total1, Money* total2, Money*) {
    if (m_bOwnBlock) AddOneGameStatistic(GetGameMoney(player, GetRoom()), total1, total2);
}

bool MachineGameEntry::HandleMenuCommand(int32_t command, int32_t menuId) {
    int machine = 0, denomination = 0;
    if (!PickMachine(command, menuId, &machine, &denomination)) return false;
    // The choice is stored before the room is entered, so it is already in place when the room
    // starts.
    if (CasinoShell* shell = GetCasinoShell()) shell->ChooseMachine(GetRoom(), machine, denomination);
    if (Shell* shell = g_poProductShell) shell->EnterGameRoom(GetRoom(), -1);
    return true;
}

// The registry entry of a one-player machine (the slot hall, video poker,
// video blackjack, the themed slots): the games menu's title item opening the
// machine's submenus of coins, the machine's own menu on the menu bar, a coin
// picked writing the machine and its denomination into the casino shell and
// entering the room, and the machine's one-Money block of the profile
// (casino/GameMoneyBlock.h) with its statistics page and share of the
// casino's totals. An entry names its menus and which machine a coin picks.
#pragma once
#include "casino/GameMenuTables.h"
#include "casino/GameRegistration.h"

#include <cstdint>

class Player;

// The denomination index of one of the video machines' four coins ($1, $5,
// $25 and $100, commands first to first + 3), -1 for another command.
int VideoMachineCoinDenomination(int32_t command, int32_t firstCoin);

class MachineGameEntry : public CasinoGameEntry {
public:
    // The games menu lists `titleMenu` (text `titleText`), which opens the
    // menu of that id; the casino's Game button opens `machineMenu`. Without
    // a block of its own (the themed slots, whose results the slot hall's
    // block keeps) the entry's block stays 8 zero bytes, with no rows and no
    // share of the totals.
    MachineGameEntry(int room, int32_t titleMenu, int32_t titleText, int32_t machineMenu,
                     bool ownBlock = true);

    bool IsOpen() override { return true; }
    // One Money, 8 zero bytes when new or cleared.
    int GetSizeOfGameSpecificSettings() const override;
    void WriteDefaultSettings(uint8_t* block) override;
    void CopySettingsToPlayer(uint8_t*) override {}
    void ClearStatistics(uint8_t* block) override;
    // The casino's rows, then the machine's result.
    void FillStatisticsList(StatisticsDialog* dialog, Player* player) override;
    void SetListColumnFormats(StatisticsDialog* dialog) override;
    void AddStatistics(Player* player, Money* total1, Money* total2, Money* total3) override;

    const MenuItemDefinition* GetFileMenuItems() const override { return m_aMenuItems; }
    const MenuBarButtonDesc* GetMenuBarButtonDesc(int32_t menuId) const override {
        return m_oMenus.GetMenuBarButton(menuId);
    }
    const MenuDefinition* GetMenuDefinitions() const override { return m_oMenus.GetMenus(); }
    const MenuItemDefinition* GetMenuItemDefinitions() const override { return m_oMenus.GetItems(); }
    // A coin the machine picks: the machine and its denomination into the
    // casino shell, and the room entered. Nothing else is the entry's.
    bool HandleMenuCommand(int32_t command, int32_t menuId) override;

protected:
    // The machine selection and denomination index a command of a menu
    // picks; false where the command is not one of the machine's coins.
    virtual bool PickMachine(int32_t command, int32_t menuId, int* machine, int* denomination) const = 0;

    GameMenuTables m_oMenus;

private:
    bool m_bOwnBlock;
};

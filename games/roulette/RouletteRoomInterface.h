// The roulette table's entry in the casino's room table: its room, the
// 20-byte block of the player's profile (defaults, copy, cleared
// statistics), its part of the casino's money totals, the games menu's
// submenu of the four tables and the tournament, and the table's own menu
// that repeats the last bets.
#pragma once
#include "casino/GameMenuTables.h"
#include "casino/GameRegistration.h"

class RouletteRoomInterface : public CasinoGameEntry {
public:
    // The games menu's item opens the tables' submenu.
    RouletteRoomInterface();

    bool IsOpen() override { return true; }
    Room* CreateRoom() override;
    const char* const* GetFolders() const override;
    int GetSizeOfGameSpecificSettings() const override;
    void WriteDefaultSettings(uint8_t* block) override;
    // Bytes 0 and 1 into the block of the casino's current player.
    void CopySettingsToPlayer(uint8_t* block) override;
    void ClearStatistics(uint8_t* block) override;
    const MenuItemDefinition* GetMenuItemDefinitions() const override;
    // The tables' submenu (3206000) and the table's own menu (3206001).
    const MenuDefinition* GetMenuDefinitions() const override;
    const MenuBarButtonDesc* GetMenuBarButtonDesc(int32_t menuId) const override;
    // Both results to the first total, the table's to the second, the
    // tournaments' to the third, with Money addition.
    void AddStatistics(Player* player, Money* total1, Money* total2, Money* total3) override;
    // The casino's rows, then both results, the table's and the tournaments'.
    void FillStatisticsList(StatisticsDialog* dialog, Player* player) override;
    void SetListColumnFormats(StatisticsDialog* dialog) override;

private:
    // Filled on first use, once the casino is there.
    GameMenuBarButton m_oButton;
};

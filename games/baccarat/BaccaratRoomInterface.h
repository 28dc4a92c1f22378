// The baccarat table's entry in the casino's room table: its room, the
// 20-byte block of the player's profile (defaults, copy, cleared
// statistics), its part of the casino's money totals and its score-card
// command. The games menu's table presets come from the casino's entry.
#pragma once
#include "casino/GameMenuTables.h"
#include "casino/GameRegistration.h"

class BaccaratRoomInterface : public CasinoGameEntry {
public:
    BaccaratRoomInterface();

    bool IsOpen() override { return true; }
    Room* CreateRoom() override;
    int GetSizeOfGameSpecificSettings() const override;
    void WriteDefaultSettings(uint8_t* block) override;
    // Bytes 0 and 1 into the block of the casino's current player.
    void CopySettingsToPlayer(uint8_t* block) override;
    void ClearStatistics(uint8_t* block) override;
    const MenuItemDefinition* GetMenuItemDefinitions() const override;
    // The table's menu (3216001, the score card) and its menu-bar button.
    const MenuDefinition* GetMenuDefinitions() const override;
    const MenuBarButtonDesc* GetMenuBarButtonDesc(int32_t menuId) const override;
    // Both results to the first total, the table's to the second, the
    // tournaments' to the third.
    void AddStatistics(Player* player, Money* total1, Money* total2, Money* total3) override;
    // The casino's rows, then both results, the table's and the tournaments'.
    void FillStatisticsList(StatisticsDialog* dialog, Player* player) override;
    void SetListColumnFormats(StatisticsDialog* dialog) override;

private:
    // Filled on first use, once the casino is there.
    GameMenuBarButton m_oButton;
};

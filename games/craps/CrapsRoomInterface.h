// The craps table's entry in the casino's room table: its room, the 24-byte
// block of the player's profile (defaults, copy, cleared statistics, read
// field by field), its part of the casino's money totals and its statistics
// page, and the table's menus: the games menu's tables and tournament, the
// roll on the room's own menu and the odds allowed of the settings page.
#pragma once
#include "casino/GameMenuTables.h"
#include "casino/GameRegistration.h"

class CrapsRoomInterface : public CasinoGameEntry {
public:
    CrapsRoomInterface();

    bool IsOpen() override { return true; }
    Room* CreateRoom() override;
    bool WriteName(char* buffer, int size) const override;
    int GetSizeOfGameSpecificSettings() const override;
    void WriteDefaultSettings(uint8_t* block) override;
    // The seven option bytes into the current player's block of the current room.
    void CopySettingsToPlayer(uint8_t* block) override;
    void ClearStatistics(uint8_t* block) override;
    // The casino's rows, then both results, the table's and the tournaments'.
    void FillStatisticsList(StatisticsDialog* dialog, Player* player) override;
    void SetListColumnFormats(StatisticsDialog* dialog) override;
    const MenuItemDefinition* GetFileMenuItems() const override;
    const MenuBarButtonDesc* GetMenuBarButtonDesc(int32_t menuId) const override;
    const MenuDefinition* GetMenuDefinitions() const override;
    const MenuItemDefinition* GetMenuItemDefinitions() const override;
    // The player's winnings into the casino's three totals, by Money addition.
    void AddStatistics(Player* player, Money* total, Money* atTables, Money* inTournaments) override;

private:
    GameMenuBarButton m_oButton;
};

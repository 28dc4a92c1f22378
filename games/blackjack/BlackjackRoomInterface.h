// Blackjack's entry in the casino's room table: its room, the player's
// blackjack block (defaults, copy, cleared statistics), its part of the
// casino's money totals and statistics page, and the table's menus.
#pragma once
#include "casino/GameMenuTables.h"
#include "casino/GameRegistration.h"
#include "games/blackjack/BlackjackSettings.h"

class BlackjackRoomInterface : public CasinoGameEntry {
public:
    BlackjackRoomInterface();

    bool IsOpen() override { return true; }
    Room* CreateRoom() override;
    bool WriteName(char* buffer, int size) const override;
    void GetDefaultOptions(int32_t* limits, int option) const override;
    int GetSizeOfGameSpecificSettings() const override { return BLACKJACK_SETTINGS_SIZE; }
    void WriteDefaultSettings(uint8_t* block) override;
    void CopySettingsToPlayer(uint8_t* block) override;
    void ClearStatistics(uint8_t* block) override;
    // The casino's rows, then the results (both, the tables', the
    // tournaments') and the bankroll changes at each sign of the count.
    void FillStatisticsList(StatisticsDialog* dialog, Player* player) override;
    void SetListColumnFormats(StatisticsDialog* dialog) override;
    const MenuItemDefinition* GetFileMenuItems() const override;
    const MenuBarButtonDesc* GetMenuBarButtonDesc(int32_t menuId) const override;
    const MenuDefinition* GetMenuDefinitions() const override;
    const MenuItemDefinition* GetMenuItemDefinitions() const override;
    bool HandleMenuCommand(int32_t command, int32_t menuId) override;
    // The player's results into the casino's three totals.
    void AddStatistics(Player* player, Money* total, Money* atTables, Money* inTournaments) override;

private:
    // Filled on first ask.
    GameMenuBarButton m_oButton;
};

// The entries of the poker tables in the casino's room table: what the four
// share (the block of the profile, the statistics page and the game's part of
// the casino's totals, the games menu's item with its title menu of table
// minimums and tournament, the table's action menu and its menu-bar button),
// each entry naming its room, its action menu and that menu's two items.
#pragma once
#include "casino/GameMenuTables.h"
#include "casino/GameRegistration.h"
#include "games/tablepoker/TablePokerSettings.h"

#include <cstdint>

// What differs between the poker tables' entries.
struct TablePokerEntryDesc {
    int room;
    int32_t actionMenu; // the menu and its menu-bar button; -1 for none
    // The action menu's items: the one with the C key first, then the F key.
    MenuItemDefinition actions[2];
};

class TablePokerRoomInterface : public CasinoGameEntry {
public:
    explicit TablePokerRoomInterface(const TablePokerEntryDesc& desc);

    bool IsOpen() override { return true; }
    // The tables add no archive of their own.
    const char* const* GetFolders() const override;
    int GetSizeOfGameSpecificSettings() const override { return m_oLayout.size; }
    void WriteDefaultSettings(uint8_t* block) override;
    // The settings bytes into the casino's current player's block of this game.
    void CopySettingsToPlayer(uint8_t* block) override;
    void ClearStatistics(uint8_t* block) override;
    // The casino's rows, then both results, the table's and the tournaments'.
    void FillStatisticsList(StatisticsDialog* dialog, Player* player) override;
    void SetListColumnFormats(StatisticsDialog* dialog) override;
    // The games menu's item opens the title menu (table minimums, tournament).
    const MenuItemDefinition* GetFileMenuItems() const override { return m_aGamesItem; }
    const MenuBarButtonDesc* GetMenuBarButtonDesc(int32_t menuId) const override;
    const MenuDefinition* GetMenuDefinitions() const override { return m_aMenus; }
    const MenuItemDefinition* GetMenuItemDefinitions() const override { return m_aItems; }
    // Both results to the first total (by Money addition), the table's to the
    // second, the tournaments' to the third.
    void AddStatistics(Player* player, Money* total1, Money* total2, Money* total3) override;

    // The player's block of this table, or an invalid handle.
    TablePokerSettings BlockOf(Player* player) const;
    int32_t GetMessageBase() const { return m_iBase; }

private:
    TablePokerEntryDesc m_oDesc;
    const TablePokerBlockLayout& m_oLayout;
    int32_t m_iBase;
    MenuItemDefinition m_aGamesItem[2];
    MenuDefinition m_aMenus[3];
    MenuItemDefinition m_aItems[8];
    GameMenuBarButton m_oButton;
};

// The poker table's entry in the casino's room table (room 9): the room, the
// 20-byte block of the player's profile, its part of the casino's money
// totals and statistics page, the games menu's poker submenu (each game with
// its four stakes and its tournament), and the table's two menu-bar menus,
// at a table and in a tournament.
#pragma once
#include "casino/GameMenuTables.h"
#include "casino/GameRegistration.h"

#include <cstdint>

// The table's menus and the commands only they hold (the games' menus
// 3205002-3205008 and their stakes 3205010-3205013 are the casino's).
enum : int32_t {
    MENU_POKER_GAMES = 3205000,
    MENU_POKER_TABLE = 3205014,
    MENU_POKER_TOURNAMENT = 3205018,
    CMD_POKER_TOURNAMENT_STATUS = 3205019,
    CMD_POKER_FORFEIT = 3205020,
    CMD_POKER_GAME_TOURNAMENT = 5012,
    CMD_POKER_FIRST_ACT_LIKE = 5013, // 5013-5020: act like the characters 13-20
};

class PokerRoomInterface : public CasinoGameEntry {
public:
    PokerRoomInterface();

    bool IsOpen() override { return true; }
    Room* CreateRoom() override;
    const char* const* GetFolders() const override;
    // N, 1, N, 1, 1, 0, N - 1: N is 8 at a table and 7 in a tournament.
    void GetDefaultOptions(int32_t* limits, int option) const override;
    int GetSizeOfGameSpecificSettings() const override;
    void WriteDefaultSettings(uint8_t* block) override;
    // The players at the table and the act-like character into the current player's block.
    void CopySettingsToPlayer(uint8_t* block) override;
    void ClearStatistics(uint8_t* block) override;
    const MenuItemDefinition* GetFileMenuItems() const override;
    const MenuDefinition* GetMenuDefinitions() const override;
    const MenuItemDefinition* GetMenuItemDefinitions() const override;
    const MenuBarButtonDesc* GetMenuBarButtonDesc(int32_t menuId) const override;
    // A game's stakes item sits down at the table (the seven-seat mark of a
    // tournament cleared); its tournament item opens the lobby on its tournament.
    bool HandleMenuCommand(int32_t command, int32_t menuId) override;
    // Both results to the first total, the table's to the second, the tournaments' to the third.
    void AddStatistics(Player* player, Money* total1, Money* total2, Money* total3) override;
    void FillStatisticsList(StatisticsDialog* dialog, Player* player) override;
    void SetListColumnFormats(StatisticsDialog* dialog) override;

    // The number of players at the table: 7 while a tournament is set up or played, else 8.
    static int16_t GetTablePlayers();

private:
    MenuItemDefinition m_aGamesItem[2];
    MenuDefinition m_aMenus[11];
    MenuItemDefinition m_aItems[32];
    GameMenuBarButton m_aButtons[2] = {GameMenuBarButton(MENU_POKER_TABLE),
                                       GameMenuBarButton(MENU_POKER_TOURNAMENT)};
};

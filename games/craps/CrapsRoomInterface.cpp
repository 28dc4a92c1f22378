/*
 * Registers craps with the casino: it creates the room on request, fills, clears and reads a
 * player's craps block, and hands out the menu tables. Temporary CrapsSettings objects over the
 * caller's block do the defaults, the clearing and the money reads, so this object holds no player
 * data. The menu tables go out as bare pointers without a count, so each ends in an empty entry.
 */
#include "games/craps/CrapsRoomInterface.h"

#include "casino/CasinoShell.h"
#include "casino/CasinoStatistics.h"
#include "data/DataIds.h"
#include "games/craps/CrapsRoom.h"
#include "games/craps/CrapsSettings.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"

#include <cstdio>
#include <cstring>

// FindGameEntryInfo's result is dereferenced unchecked, so the entry table must know ROOM_CRAPS
// before this object is built.
CrapsRoomInterface::CrapsRoomInterface() : CasinoGameEntry(*FindGameEntryInfo(ROOM_CRAPS)) {
    m_oButton.SetMenu(MENU_CRAPS);
    // Has to agree with GetSizeOfGameSpecificSettings, which returns the same constant.
    m_oInfo.iBlockSize = CRAPS_OPTIONS_SIZE;
    m_aMenuItems[0] = MenuItemDefinition{MENU_CRAPS_TABLES, STR_TITLE_CRAPS, MENU_CRAPS_TABLES, 0};
    // The empty item ends the list that GetFileMenuItems returns.
    m_aMenuItems[1] = MenuItemDefinition{};
}

Room* CrapsRoomInterface::CreateRoom() {
    return new CrapsRoom;
}

// A title longer than the buffer is cut, and the result still ends in a zero byte. A null buffer
// or a size below one writes nothing and returns false.
bool CrapsRoomInterface::WriteName(char* buffer, int size) const {
    if (!buffer || size <= 0) return false;
    snprintf(buffer, size_t(size), "%s", GetString(STR_TITLE_CRAPS));
    return true;
}

int CrapsRoomInterface::GetSizeOfGameSpecificSettings() const {
    return CRAPS_OPTIONS_SIZE;
}

void CrapsRoomInterface::WriteDefaultSettings(uint8_t* block) {
    CrapsSettings(block).WriteDefaults();
}

void CrapsRoomInterface::CopySettingsToPlayer(uint8_t* block) {
    // Without a shell there is no current player's block, and the copy is skipped.
    uint8_t* mine = g_poProductShell ? g_poProductShell->GetCurrentGameSettings(ROOM_CRAPS) : nullptr;
    // Copies just the option bytes, not the whole block, so the player's own statistics in the
    // rest survive a change of settings.
    if (block && mine) memcpy(mine, block, CRAPS_OPTION_BYTES);
}

void CrapsRoomInterface::ClearStatistics(uint8_t* block) {
    CrapsSettings(block).ClearStatistics();
}

void CrapsRoomInterface::FillStatisticsList(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    // The base call comes first so that its rows stand above the two craps results.
    CasinoGameEntry::FillStatisticsList(dialog, player);
    const CrapsSettings block(player->GetGameSpecificSettings(ROOM_CRAPS),
                              size_t(player->GetGameSpecificSettingsSize(ROOM_CRAPS)));
    const Money table = block.GetMoney(CRAPS_MONEY_RESULT),
                tournament = block.GetMoney(CRAPS_MONEY_TOURNAMENT_RESULT);
    AddTableGameStatisticsLines(dialog, table, tournament);
}

void CrapsRoomInterface::SetListColumnFormats(StatisticsDialog* dialog) {
    ShowClearedStatisticsRows(dialog, 3);
}

const MenuItemDefinition* CrapsRoomInterface::GetFileMenuItems() const {
    return m_aMenuItems;
}

const MenuBarButtonDesc* CrapsRoomInterface::GetMenuBarButtonDesc(int32_t menuId) const {
    return m_oButton.Get(menuId);
}

const MenuDefinition* CrapsRoomInterface::GetMenuDefinitions() const {
    // Static, because the caller keeps a pointer into the table after the return.
    static const MenuDefinition menus[] = {
        MakeMenuDefinition(MENU_CRAPS_TABLES,
                           {CMD_TABLE_MINIMUM_5, CMD_TABLE_MINIMUM_10, CMD_TABLE_MINIMUM_25,
                            CMD_TABLE_MINIMUM_100, -2, CMD_TABLE_TOURNAMENT}),
        MakeMenuDefinition(MENU_CRAPS, {CMD_CRAPS_ROLL}),
        MakeMenuDefinition(MENU_CRAPS_ODDS,
                           {CMD_CRAPS_ODDS_FIRST, CMD_CRAPS_ODDS_FIRST + 1, CMD_CRAPS_ODDS_FIRST + 2,
                            CMD_CRAPS_ODDS_FIRST + 3, CMD_CRAPS_ODDS_FIRST + 4}),
        MenuDefinition{},
    };
    return menus;
}

const MenuItemDefinition* CrapsRoomInterface::GetMenuItemDefinitions() const {
    // The odds commands are consecutive ids, but the multiples are not: FIRST + 3 is 5x and FIRST
    // + 4 is 10x. The order must match the MENU_CRAPS_ODDS list above.
    static const MenuItemDefinition items[] = {
        {CMD_TABLE_MINIMUM_5, STR_TABLE_MINIMUM_5, -1, 0},
        {CMD_TABLE_MINIMUM_10, STR_TABLE_MINIMUM_10, -1, 0},
        {CMD_TABLE_MINIMUM_25, STR_TABLE_MINIMUM_25, -1, 0},
        {CMD_TABLE_MINIMUM_100, STR_TABLE_MINIMUM_100, -1, 0},
        {CMD_TABLE_TOURNAMENT, STR_TOURNAMENT_ITEM, -1, 0},
        {CMD_CRAPS_ROLL, STR_CRAPS_ROLL_ITEM, -1, 'R'},
        {CMD_CRAPS_ODDS_FIRST, STR_CRAPS_ODDS_1X, -1, 0},
        {CMD_CRAPS_ODDS_FIRST + 1, STR_CRAPS_ODDS_2X, -1, 0},
        {CMD_CRAPS_ODDS_FIRST + 2, STR_CRAPS_ODDS_3X, -1, 0},
        {CMD_CRAPS_ODDS_FIRST + 3, STR_CRAPS_ODDS_5X, -1, 0},
        {CMD_CRAPS_ODDS_FIRST + 4, STR_CRAPS_ODDS_10X, -1, 0},
        MenuItemDefinition{},
    };
    return items;
}

// Reads the same two money fields as the statistics page, so the totals and the page agree.
// Without a player the totals stay untouched.
void CrapsRoomInterface::AddStatistics(Player* player, Money* total, Money* atTables, Money* inTournaments) {
    if (!player) return;
    const CrapsSettings block(player->GetGameSpecificSettings(ROOM_CRAPS),
                              size_t(player->GetGameSpecificSettingsSize(ROOM_CRAPS)));
    AddTableGameStatistics(block.GetMoney(CRAPS_MONEY_RESULT), block.GetMoney(CRAPS_MONEY_TOURNAMENT_RESULT),
                           total, atTables, inTournaments);
}

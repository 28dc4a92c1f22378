/*
 * Plugs roulette into the casino's list of games: it makes the room, declares the menus and hands
 * the player's profile block to RouletteSettings. Methods that get a raw block work on its bytes
 * alone, while the two statistics methods start from a Player and fetch the block through Block().
 * No state of a round is kept here; that belongs to the room.
 */
#include "games/roulette/RouletteRoomInterface.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/CasinoStatistics.h"
#include "data/DataIds.h"
#include "games/roulette/RouletteRoom.h"
#include "games/roulette/RouletteSettings.h"
#include "shell/Player.h"

namespace {

const char* const kFolders[] = {"roulette.prf", ""};

// The size goes along so that RouletteSettings can refuse a block that isn't 20 bytes long. Such a
// block, like a null player, gives a handle whose money reads as $0.00, so the statistics need no
// check of their own.
RouletteSettings Block(Player* player) {
    return player ? RouletteSettings(player->GetGameSpecificSettings(ROOM_ROULETTE),
                                     size_t(player->GetGameSpecificSettingsSize(ROOM_ROULETTE)))
                  : RouletteSettings();
}

} // namespace

RouletteRoomInterface::RouletteRoomInterface() : CasinoGameEntry(*FindGameEntryInfo(ROOM_ROULETTE)) {
    m_oButton.SetMenu(MENU_ROULETTE);
    m_oInfo.iBlockSize = ROULETTE_SETTINGS_SIZE;
    // The same id heads the first menu in GetMenuDefinitions; the two must agree for the item to
    // open its submenu.
    m_aMenuItems[0].iSubMenuId = MENU_ROULETTE_TABLES;
}

Room* RouletteRoomInterface::CreateRoom() {
    return new RouletteRoom;
}

const char* const* RouletteRoomInterface::GetFolders() const {
    return kFolders;
}

int RouletteRoomInterface::GetSizeOfGameSpecificSettings() const {
    return ROULETTE_SETTINGS_SIZE;
}

void RouletteRoomInterface::WriteDefaultSettings(uint8_t* block) {
    // No size is passed, so the handle assumes 20 bytes and the caller must supply a block that
    // long; a null block is left alone.
    RouletteSettings(block).WriteDefaults();
}

void RouletteRoomInterface::CopySettingsToPlayer(uint8_t* block) {
    CasinoShell* shell = GetCasinoShell();
    Player* p = shell ? shell->GetCurrentPlayer() : nullptr;
    // The bytes are indexed directly below, without a handle to check the length, so the size test
    // has to be made here.
    uint8_t* own = p && p->GetGameSpecificSettingsSize(ROOM_ROULETTE) == ROULETTE_SETTINGS_SIZE
                       ? p->GetGameSpecificSettings(ROOM_ROULETTE)
                       : nullptr;
    if (!block || !own) return;
    // Only the two options are copied; the money results at offsets 4 and 12 stay the player's
    // own.
    own[ROULETTE_DEALER_TALKS] = block[ROULETTE_DEALER_TALKS];
    own[ROULETTE_PAUSE_FOR_RESULTS] = block[ROULETTE_PAUSE_FOR_RESULTS];
}

void RouletteRoomInterface::ClearStatistics(uint8_t* block) {
    RouletteSettings(block).ClearStatistics();
}

const MenuItemDefinition* RouletteRoomInterface::GetMenuItemDefinitions() const {
    // Static because callers get a bare pointer; with no count beside it, the row of -1 marks the
    // end.
    static const MenuItemDefinition kItems[] = {
        {CMD_TABLE_MINIMUM_5, STR_TABLE_MINIMUM_5, -1, 0},
        {CMD_TABLE_MINIMUM_10, STR_TABLE_MINIMUM_10, -1, 0},
        {CMD_TABLE_MINIMUM_25, STR_TABLE_MINIMUM_25, -1, 0},
        {CMD_TABLE_MINIMUM_100, STR_TABLE_MINIMUM_100, -1, 0},
        {CMD_TABLE_TOURNAMENT, STR_TOURNAMENT_ITEM, -1, 0},
        {CMD_ROULETTE_REPEAT_BETS, STR_ROULETTE_REPEAT_ITEM, -1, 'P'},
        {-1, 0, -1, 0},
    };
    return kItems;
}

const MenuDefinition* RouletteRoomInterface::GetMenuDefinitions() const {
    static const MenuDefinition kMenus[] = {
        MakeMenuDefinition(MENU_ROULETTE_TABLES,
                           {CMD_TABLE_MINIMUM_5, CMD_TABLE_MINIMUM_10, CMD_TABLE_MINIMUM_25,
                            CMD_TABLE_MINIMUM_100, -2, CMD_TABLE_TOURNAMENT}),
        MakeMenuDefinition(MENU_ROULETTE, {CMD_ROULETTE_REPEAT_BETS}),
        MenuDefinition{},
    };
    return kMenus;
}

const MenuBarButtonDesc* RouletteRoomInterface::GetMenuBarButtonDesc(int32_t menuId) const {
    return m_oButton.Get(menuId);
}

void RouletteRoomInterface::AddStatistics(Player* player, Money* total1, Money* total2, Money* total3) {
    if (!player) return;
    const RouletteSettings block = Block(player);
    AddTableGameStatistics(block.GetMoney(ROULETTE_MONEY_RESULT),
                           block.GetMoney(ROULETTE_MONEY_TOURNAMENT_RESULT), total1, total2, total3);
}

void RouletteRoomInterface::FillStatisticsList(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    CasinoGameEntry::FillStatisticsList(dialog, player);
    const RouletteSettings block = Block(player);
    const Money table = block.GetMoney(ROULETTE_MONEY_RESULT),
                tournament = block.GetMoney(ROULETTE_MONEY_TOURNAMENT_RESULT);
    AddTableGameStatisticsLines(dialog, table, tournament);
}

void RouletteRoomInterface::SetListColumnFormats(StatisticsDialog* dialog) {
    ShowClearedStatisticsRows(dialog, 3);
}

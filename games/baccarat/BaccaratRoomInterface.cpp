/*
 * Plugs baccarat into the casino's table of rooms: it makes the room and supplies the menu, the
 * menu-bar button, the handling of the profile block and the money statistics. Two kinds of access
 * to that block meet here. Methods given raw bytes wrap them in BaccaratSettings with the default
 * size of 20, so the caller answers for the length. The statistics methods pass the size the
 * player reports, so a block of another size reads as zero money.
 */
#include "games/baccarat/BaccaratRoomInterface.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/CasinoStatistics.h"
#include "data/DataIds.h"
#include "games/baccarat/BaccaratRoom.h"
#include "games/baccarat/BaccaratSettings.h"
#include "shell/Player.h"

BaccaratRoomInterface::BaccaratRoomInterface() : CasinoGameEntry(*FindGameEntryInfo(ROOM_BACCARAT)) {
    m_oButton.SetMenu(MENU_BACCARAT);
}

Room* BaccaratRoomInterface::CreateRoom() {
    return new BaccaratRoom;
}

int BaccaratRoomInterface::GetSizeOfGameSpecificSettings() const {
    return BACCARAT_SETTINGS_SIZE;
}

void BaccaratRoomInterface::WriteDefaultSettings(uint8_t* block) {
    // Only the two settings bytes are written; the money totals of a new block are zeroed by
    // ClearStatistics, not here.
    BaccaratSettings(block).WriteDefaults();
}

void BaccaratRoomInterface::CopySettingsToPlayer(uint8_t* block) {
    CasinoShell* shell = GetCasinoShell();
    Player* p = shell ? shell->GetCurrentPlayer() : nullptr;
    // The size is compared before the block is fetched, so a player whose block is not 20 bytes
    // leaves own null and gets no copy, as when there is no shell or player.
    uint8_t* own = p && p->GetGameSpecificSettingsSize(ROOM_BACCARAT) == BACCARAT_SETTINGS_SIZE
                       ? p->GetGameSpecificSettings(ROOM_BACCARAT)
                       : nullptr;
    if (!block || !own) return;
    // The bytes are copied one by one because the rest of the block holds the player's own
    // winnings, which a copy of all 20 bytes would overwrite.
    own[BAC_DEALER_TALKS] = block[BAC_DEALER_TALKS];
    own[BAC_SHOW_RESULTS] = block[BAC_SHOW_RESULTS];
}

void BaccaratRoomInterface::ClearStatistics(uint8_t* block) {
    BaccaratSettings(block).ClearStatistics();
}

const MenuItemDefinition* BaccaratRoomInterface::GetMenuItemDefinitions() const {
    // Static, since the caller gets a pointer that must outlive the call. The entry with command
    // -1 closes the list, so new items go before it.
    static const MenuItemDefinition kItems[] = {
        {CMD_BACCARAT_SCORE_CARD, STR_BAC_SCORE_CARD_ITEM, -1, 'S'},
        {-1, 0, -1, 0},
    };
    return kItems;
}

const MenuDefinition* BaccaratRoomInterface::GetMenuDefinitions() const {
    static const MenuDefinition kMenus[] = {
        MakeMenuDefinition(MENU_BACCARAT, {CMD_BACCARAT_SCORE_CARD}),
        MenuDefinition{},
    };
    return kMenus;
}

const MenuBarButtonDesc* BaccaratRoomInterface::GetMenuBarButtonDesc(int32_t menuId) const {
    return m_oButton.Get(menuId);
}

void BaccaratRoomInterface::AddStatistics(Player* player, Money* total1, Money* total2, Money* total3) {
    if (!player) return;
    BaccaratSettings block(player->GetGameSpecificSettings(ROOM_BACCARAT),
                           size_t(player->GetGameSpecificSettingsSize(ROOM_BACCARAT)));
    AddTableGameStatistics(block.GetMoney(BAC_MONEY_RESULT), block.GetMoney(BAC_MONEY_TOURNAMENT_RESULT),
                           total1, total2, total3);
}

void BaccaratRoomInterface::FillStatisticsList(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    CasinoGameEntry::FillStatisticsList(dialog, player);
    BaccaratSettings block(player->GetGameSpecificSettings(ROOM_BACCARAT),
                           size_t(player->GetGameSpecificSettingsSize(ROOM_BACCARAT)));
    const Money table = block.GetMoney(BAC_MONEY_RESULT),
                tournament = block.GetMoney(BAC_MONEY_TOURNAMENT_RESULT);
    AddTableGameStatisticsLines(dialog, table, tournament);
}

void BaccaratRoomInterface::SetListColumnFormats(StatisticsDialog* dialog) {
    ShowClearedStatisticsRows(dialog, 3);
}

/*
 * Links the casino's own keno to whichever keno windows are open. The hooks forward to the ticket
 * dialog or the lounge through their global pointers and mostly do nothing when those are null;
 * BeginDraw instead settles the game itself. KenoRoomInterface installs the hooks for its
 * lifetime, creates the lounge and supplies keno's menus and statistics.
 */
#include "games/keno/KenoRoomInterface.h"

#include "casino/CasinoShell.h"
#include "casino/CasinoStatistics.h"
#include "data/DataIds.h"
#include "games/keno/KenoRoom.h"
#include "games/keno/KenoTicketDialog.h"
#include "zellib/platform/Bytes.h"

// ---------------------------------------------------------------- the casino's hooks

bool KenoCasinoHooks::IsTicketDialogOpen() {
    return g_poKenoTicketDialog != nullptr;
}

void KenoCasinoHooks::ShowTicketDialog() {
    OpenKenoTicketDialog();
}

void KenoCasinoHooks::ShowGameNumber(int32_t game) {
    if (g_poKenoTicketDialog) g_poKenoTicketDialog->ShowGameNumber(game);
}

void KenoCasinoHooks::ShowTimeToDraw(int32_t ticks) {
    if (g_poKenoTicketDialog) g_poKenoTicketDialog->ShowTimeToDraw(ticks);
}

// True only while the lounge is playing a draw; an open lounge between draws gives false.
bool KenoCasinoHooks::RoomDrawsItself() {
    return g_poKenoRoom && g_poKenoRoom->IsClockPaused();
}

void KenoCasinoHooks::BeginDraw() {
    if (g_poKenoRoom) {
        // The game is not advanced here: the lounge's draw has yet to play, and advancing now as
        // well would move on a game too far.
        g_poKenoRoom->BeginDraw();
        return;
    }
    // No lounge to show it: the game is settled at once.
    if (CasinoShell* shell = GetCasinoShell()) shell->NextKenoGame();
}

void KenoCasinoHooks::ReloadTickets() {
    if (g_poKenoTicketDialog) g_poKenoTicketDialog->ReloadSubmittedTickets();
}

void KenoCasinoHooks::RefreshTicketDialog() {
    if (g_poKenoTicketDialog) g_poKenoTicketDialog->Refresh();
}

// ---------------------------------------------------------------- the entry

KenoRoomInterface::KenoRoomInterface() : CasinoGameEntry(*FindGameEntryInfo(ROOM_KENO)) {
    m_aGameItems[0] = MenuItemDefinition{STR_TITLE_KENO, STR_TITLE_KENO, MENU_KENO, 0};
    m_aGameItems[1] = MenuItemDefinition{-1, 0, -1, 0};
    SetKenoHooks(&m_oHooks);
}

KenoRoomInterface::~KenoRoomInterface() {
    // Removed only if still the installed ones, so hooks set later by another owner stay. Left in
    // place, the pointer would outlive the member it points to.
    if (GetKenoHooks() == &m_oHooks) SetKenoHooks(nullptr);
}

Room* KenoRoomInterface::CreateRoom() {
    return new KenoRoom;
}

void KenoRoomInterface::ClearStatistics(uint8_t* block) {
    if (!block) return;
    // Clears two 32-bit values, so the block must hold at least 8 bytes.
    StoreLE32(block, 0);
    StoreLE32(block + 4, 0);
}

void KenoRoomInterface::FillStatisticsList(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    CasinoGameEntry::FillStatisticsList(dialog, player);
    AddMoneyStatisticsLine(dialog, 0, STR_STATS_CASINO_TOTAL, GetKenoNetResult(player));
}

void KenoRoomInterface::SetListColumnFormats(StatisticsDialog* dialog) {
    ShowClearedStatisticsRows(dialog, 1);
}

const MenuItemDefinition* KenoRoomInterface::GetFileMenuItems() const {
    return m_aGameItems;
}

const MenuDefinition* KenoRoomInterface::GetMenuDefinitions() const {
    // Built on the first call and kept, so the returned pointer stays valid for later callers.
    static const MenuDefinition* kMenus = [] {
        static MenuDefinition menus[4];
        menus[0].iMenuId = MENU_KENO;
        menus[0].aiItems[0] = CMD_ENTER_KENO;
        menus[0].aiItems[1] = CMD_KENO_TICKET;
        menus[1].iMenuId = MENU_KENO_DRAWS;
        for (int i = 0; i < 4; ++i)
            menus[1].aiItems[i] = KENO_ENTRY_EVERY_2 + i;
        menus[2].iMenuId = MENU_KENO_MODES;
        for (int i = 0; i < 7; ++i)
            menus[2].aiItems[i] = KENO_ENTRY_OWN_PICK + i;
        return menus;
    }();
    return kMenus;
}

const MenuItemDefinition* KenoRoomInterface::GetMenuItemDefinitions() const {
    static const MenuItemDefinition* kItems = [] {
        static MenuItemDefinition items[14];
        items[0] = {CMD_ENTER_KENO, STR_KENO_ENTER_LOUNGE, -1, 0};
        items[1] = {CMD_KENO_TICKET, STR_KENO_TICKETS_ITEM, -1, 0};
        // One run covers the 4 draw intervals and the 7 modes, filling items 2 to 12. The entry
        // ids and their strings must therefore stay consecutive and in the same order, with the
        // modes straight after the intervals; otherwise menu entries get the wrong text or none.
        for (int i = 0; i < 11; ++i)
            items[2 + i] = {KENO_ENTRY_EVERY_2 + i, STR_KENO_EVERY_2_MINUTES + i, -1, 0};
        items[13] = {-1, 0, -1, 0};
        return items;
    }();
    return kItems;
}

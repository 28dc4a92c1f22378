/*
 * Enters one table poker game in the casino: its menus, its default settings and its statistics.
 * One class serves several games, as the constructor fills the menu tables from a description and
 * picks the block layout by room number. The later methods wrap a player's raw bytes in a
 * TablePokerSettings with that layout, so they depend on the room number being right from the
 * start.
 */
#include "games/tablepoker/TablePokerRoomInterface.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/CasinoStatistics.h"
#include "data/DataIds.h"
#include "shell/Player.h"
#include "zellib/platform/Assert.h"

namespace {

// The title menu's items: the four table minimums and the tournament.
enum : int32_t { CMD_MINIMUM_5 = 5008, CMD_MINIMUM_10, CMD_MINIMUM_25, CMD_MINIMUM_100, CMD_TOURNAMENT };

// The null ends the list.
const char* const kNoFolders[] = {"", nullptr};

// An unknown room trips the assertion; where execution goes on, it gets an empty layout instead of
// a null reference.
const TablePokerBlockLayout& LayoutOf(int room) {
    static const TablePokerBlockLayout kNone{-1, 0, 0, {}, 0, 0};
    const TablePokerBlockLayout* layout = FindTablePokerBlockLayout(room);
    ZEL_ASSERT(layout != nullptr);
    return layout ? *layout : kNone;
}

} // namespace

// The room must be one that FindGameEntryInfo knows, since its answer is dereferenced at once. The
// initialisers read desc and not the members, so they do not depend on the order in which the
// members are declared.
TablePokerRoomInterface::TablePokerRoomInterface(const TablePokerEntryDesc& desc)
    : CasinoGameEntry(*FindGameEntryInfo(desc.room)), m_oDesc(desc), m_oLayout(LayoutOf(desc.room)),
      m_iBase(kRoomTableTextBases[RoomTableEntry(desc.room)]), m_oButton(desc.actionMenu) {
    // The games menu: item, text and title menu are the game's message base.
    m_aGamesItem[0] = MenuItemDefinition{m_iBase, m_iBase, m_iBase, 0};
    // An empty item closes the list.
    m_aGamesItem[1] = MenuItemDefinition{};
    m_aMenus[0].iMenuId = m_iBase;
    const int32_t title[] = {CMD_MINIMUM_5,   CMD_MINIMUM_10, CMD_MINIMUM_25,
                             CMD_MINIMUM_100, MENU_SEPARATOR, CMD_TOURNAMENT};
    for (int i = 0; i < 6; ++i)
        m_aMenus[0].aiItems[i] = title[i];
    const MenuItemDefinition items[] = {
        {CMD_MINIMUM_5, STR_TABLE_MINIMUM_5, -1, 0},   {CMD_MINIMUM_10, STR_TABLE_MINIMUM_10, -1, 0},
        {CMD_MINIMUM_25, STR_TABLE_MINIMUM_25, -1, 0}, {CMD_MINIMUM_100, STR_TABLE_MINIMUM_100, -1, 0},
        {CMD_TOURNAMENT, STR_TOURNAMENT_ITEM, -1, 0},
    };
    int n = 0;
    for (const MenuItemDefinition& item : items)
        m_aItems[n++] = item;
    // An action menu of -1 means the game has none; otherwise the description must hold two
    // actions.
    if (desc.actionMenu != -1) {
        m_aMenus[1].iMenuId = desc.actionMenu;
        for (int i = 0; i < 2; ++i) {
            m_aMenus[1].aiItems[i] = desc.actions[i].iId;
            m_aItems[n++] = desc.actions[i];
        }
    }
    // The closing empty item lands at index 5 without an action menu and at index 7 with one, so
    // the array needs room for eight.
    m_aItems[n] = MenuItemDefinition{};
}

const char* const* TablePokerRoomInterface::GetFolders() const {
    return kNoFolders;
}

TablePokerSettings TablePokerRoomInterface::BlockOf(Player* player) const {
    const int room = m_oDesc.room;
    return TablePokerSettings(m_oLayout, player ? player->GetGameSpecificSettings(room) : nullptr,
                              player ? size_t(player->GetGameSpecificSettingsSize(room)) : 0);
}

// The size is taken from the layout and not measured, so the caller's block must really be that
// long. ClearStatistics asks the same.
void TablePokerRoomInterface::WriteDefaultSettings(uint8_t* block) {
    TablePokerSettings(m_oLayout, block, size_t(m_oLayout.size)).WriteDefaults();
}

// Copies from the given block into the current player's. Bytes from settingsBytes onward are left
// alone, so applying settings does not overwrite the rest of the player's block.
void TablePokerRoomInterface::CopySettingsToPlayer(uint8_t* block) {
    CasinoShell* shell = GetCasinoShell();
    TablePokerSettings mine = BlockOf(shell ? shell->GetCurrentPlayer() : nullptr);
    if (!block || !mine.IsValid()) return;
    for (int i = 0; i < m_oLayout.settingsBytes; ++i)
        mine.SetByte(i, block[i]);
}

void TablePokerRoomInterface::ClearStatistics(uint8_t* block) {
    TablePokerSettings(m_oLayout, block, size_t(m_oLayout.size)).ClearStatistics();
}

// The base class adds its lines first, which puts this game's figures after them.
void TablePokerRoomInterface::FillStatisticsList(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    CasinoGameEntry::FillStatisticsList(dialog, player);
    const TablePokerSettings block = BlockOf(player);
    AddTableGameStatisticsLines(dialog, block.GetRegular(), block.GetTournament());
}

void TablePokerRoomInterface::SetListColumnFormats(StatisticsDialog* dialog) {
    ShowClearedStatisticsRows(dialog, 3);
}

const MenuBarButtonDesc* TablePokerRoomInterface::GetMenuBarButtonDesc(int32_t menuId) const {
    return m_oButton.Get(menuId);
}

// A player without a valid block leaves the three totals as they were.
void TablePokerRoomInterface::AddStatistics(Player* player, Money* total1, Money* total2, Money* total3) {
    const TablePokerSettings block = BlockOf(player);
    if (!block.IsValid()) return;
    AddTableGameStatistics(block.GetRegular(), block.GetTournament(), total1, total2, total3);
}

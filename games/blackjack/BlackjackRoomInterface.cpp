/*
 * Ties blackjack into the casino: it creates the room, hands out the menu tables and works on the
 * player's blackjack block as raw bytes. The two menu tables are built once, on first use, and go
 * out as bare pointers without a count, so an empty entry closes each of them. Defaults, clearing
 * and money reads go through a short-lived BlackjackSettings laid over the block, while the option
 * copy is a plain memcpy. Nothing about a round in progress is kept here.
 */
#include "games/blackjack/BlackjackRoomInterface.h"

#include "casino/CasinoShell.h"
#include "casino/CasinoStatistics.h"
#include "data/DataIds.h"
#include "games/blackjack/BlackjackRoom.h"
#include "games/blackjack/BlackjackSettings.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// These lists hold ids alone. A command's text and shortcut key come from MenuItems, so a command
// added to a menu needs an entry there as well.
const MenuDefinition* Menus() {
    // The rule menus count up from a first id, so the id ranges must not run into each other: the
    // five presets fill 3201012 to 3201016, and the decks start at 3201017.
    static const MenuDefinition menus[] = {
        MakeMenuDefinition(BJ_MENU_GAME, {CMD_TABLE_MINIMUM_5, CMD_TABLE_MINIMUM_10, CMD_TABLE_MINIMUM_25,
                                          CMD_TABLE_MINIMUM_100, -2, CMD_TABLE_TOURNAMENT}),
        MakeMenuDefinition(BJ_MENU_ACTIONS,
                           {BJ_CMD_HIT, BJ_CMD_STAND, BJ_CMD_DOUBLE, BJ_CMD_SPLIT, BJ_CMD_SURRENDER}),
        MakeMenuDefinition(BJ_MENU_RULES,
                           {BJ_CMD_FIRST_PRESET, BJ_CMD_FIRST_PRESET + 1, BJ_CMD_FIRST_PRESET + 2,
                            BJ_CMD_FIRST_PRESET + 3, BJ_CMD_FIRST_PRESET + 4}),
        MakeMenuDefinition(BJ_MENU_DECKS, {BJ_CMD_FIRST_DECKS, BJ_CMD_FIRST_DECKS + 1, BJ_CMD_FIRST_DECKS + 2,
                                           BJ_CMD_FIRST_DECKS + 3}),
        MakeMenuDefinition(BJ_MENU_DOUBLE,
                           {BJ_CMD_FIRST_DOUBLE, BJ_CMD_FIRST_DOUBLE + 1, BJ_CMD_FIRST_DOUBLE + 2,
                            BJ_CMD_FIRST_DOUBLE + 3, BJ_CMD_FIRST_DOUBLE + 4}),
        MakeMenuDefinition(BJ_MENU_SURRENDER, {BJ_CMD_FIRST_SURRENDER, BJ_CMD_FIRST_SURRENDER + 1}),
        MakeMenuDefinition(BJ_MENU_SPLITS,
                           {BJ_CMD_FIRST_SPLITS, BJ_CMD_FIRST_SPLITS + 1, BJ_CMD_FIRST_SPLITS + 2}),
        MenuDefinition{},
    };
    return menus;
}

// Ten items are written out and the loops add 5 + 4 + 2 + 5 + 3, which makes 29; the empty closing
// entry fills the thirtieth place. The array is therefore exactly full, and a new item needs a
// larger size in both declarations and the return type.
const MenuItemDefinition* MenuItems() {
    static const std::array<MenuItemDefinition, 30> items = [] {
        std::vector<MenuItemDefinition> v = {
            {CMD_TABLE_MINIMUM_5, STR_TABLE_MINIMUM_5, -1, 0},
            {CMD_TABLE_MINIMUM_10, STR_TABLE_MINIMUM_10, -1, 0},
            {CMD_TABLE_MINIMUM_25, STR_TABLE_MINIMUM_25, -1, 0},
            {CMD_TABLE_MINIMUM_100, STR_TABLE_MINIMUM_100, -1, 0},
            {CMD_TABLE_TOURNAMENT, STR_TOURNAMENT_ITEM, -1, 0},
            {BJ_CMD_HIT, STR_BLACKJACK_HIT, -1, 'H'},
            {BJ_CMD_STAND, STR_BLACKJACK_STAND, -1, 'S'},
            {BJ_CMD_DOUBLE, STR_BLACKJACK_DOUBLE_DOWN, -1, 'D'},
            {BJ_CMD_SPLIT, STR_BLACKJACK_SPLIT, -1, 'P'},
            {BJ_CMD_SURRENDER, STR_BLACKJACK_SURRENDER, -1, 'R'},
        };
        // Command and string advance together, so the string ids must be consecutive and in the
        // order of the commands. Here i = 4 is the custom rules item after the four presets. The
        // loops below depend on the same pairing.
        for (int i = 0; i < 5; ++i)
            v.push_back({BJ_CMD_FIRST_PRESET + i, STR_BLACKJACK_PRESET_HOUSE + i, -1, 0});
        for (int i = 0; i < 4; ++i)
            v.push_back({BJ_CMD_FIRST_DECKS + i, STR_BLACKJACK_DECKS_1 + i, -1, 0});
        for (int i = 0; i < 2; ++i)
            v.push_back({BJ_CMD_FIRST_SURRENDER + i, STR_BLACKJACK_SURRENDER_ALLOWED + i, -1, 0});
        for (int i = 0; i < 5; ++i)
            v.push_back({BJ_CMD_FIRST_DOUBLE + i, STR_BLACKJACK_DOUBLE_RULE_0 + i, -1, 0});
        for (int i = 0; i < 3; ++i)
            v.push_back({BJ_CMD_FIRST_SPLITS + i, STR_BLACKJACK_SPLIT_MODE_0 + i, -1, 0});
        v.push_back(MenuItemDefinition{});
        std::array<MenuItemDefinition, 30> a{};
        // Entries beyond the array's size are dropped without notice. With 31 entries the one lost
        // would be the closing entry.
        for (size_t i = 0; i < v.size() && i < a.size(); ++i)
            a[i] = v[i];
        return a;
    }();
    return items.data();
}

} // namespace

// The room table must already know ROOM_BLACKJACK, because the entry found is dereferenced at
// once.
BlackjackRoomInterface::BlackjackRoomInterface() : CasinoGameEntry(*FindGameEntryInfo(ROOM_BLACKJACK)) {
    m_oButton.SetMenu(BJ_MENU_ACTIONS);
    // The third field is -1 for the plain items above; here it names the menu that this item
    // opens.
    m_aMenuItems[0] = MenuItemDefinition{BJ_MENU_GAME, STR_TITLE_BLACKJACK, BJ_MENU_GAME, 0};
    m_aMenuItems[1] = MenuItemDefinition{};
}

Room* BlackjackRoomInterface::CreateRoom() {
    return new BlackjackRoom;
}

bool BlackjackRoomInterface::WriteName(char* buffer, int size) const {
    if (!buffer || size <= 0) return false;
    // A name longer than the buffer is cut but still ends in a zero, and the answer is true all
    // the same.
    snprintf(buffer, size_t(size), "%s", GetString(STR_TITLE_BLACKJACK));
    return true;
}

void BlackjackRoomInterface::GetDefaultOptions(int32_t* limits, int) const {
    if (!limits) return;
    const int32_t values[NUM_PLAYER_LIMITS] = {4, 1, 4, 1, 4, 0, 3};
    // The whole array is written whatever option is asked for, so the caller needs room for
    // NUM_PLAYER_LIMITS values.
    memcpy(limits, values, sizeof values);
}

void BlackjackRoomInterface::WriteDefaultSettings(uint8_t* block) {
    if (block) BlackjackSettings(block).WriteDefaults();
}

void BlackjackRoomInterface::CopySettingsToPlayer(uint8_t* block) {
    uint8_t* mine = g_poProductShell ? g_poProductShell->GetCurrentGameSettings(ROOM_BLACKJACK) : nullptr;
    // Only the first BJ_OPTION_BYTES bytes move, from the given block into the current player's;
    // whatever lies behind them in the player's block stays as it was. The two blocks must not
    // overlap.
    if (block && mine) memcpy(mine, block, BJ_OPTION_BYTES);
}

void BlackjackRoomInterface::ClearStatistics(uint8_t* block) {
    if (block) BlackjackSettings(block).ClearStatistics();
}

void BlackjackRoomInterface::FillStatisticsList(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    CasinoGameEntry::FillStatisticsList(dialog, player);
    const BlackjackSettings block(player->GetGameSpecificSettings(ROOM_BLACKJACK),
                                  size_t(player->GetGameSpecificSettingsSize(ROOM_BLACKJACK)));
    const Money table = block.GetMoney(BJ_MONEY_RESULT),
                tournament = block.GetMoney(BJ_MONEY_TOURNAMENT_RESULT);
    AddTableGameStatisticsLines(dialog, table, tournament);
    const int counts[3] = {BJ_MONEY_COUNT_NEGATIVE, BJ_MONEY_COUNT_ZERO, BJ_MONEY_COUNT_POSITIVE};
    // The count lines take rows 3 to 5: i = 2 puts the positive count on row 5. Labels and counts
    // share the index, so both must keep the order negative, zero, positive.
    for (int i = 0; i < 3; ++i)
        AddMoneyStatisticsLine(dialog, 3 + i, kBlackjackCountStatisticLabels[i], block.GetMoney(counts[i]));
}

void BlackjackRoomInterface::SetListColumnFormats(StatisticsDialog* dialog) {
    // Six covers rows 0 to 5 of FillStatisticsList; the two must change together.
    ShowClearedStatisticsRows(dialog, 6);
}

const MenuItemDefinition* BlackjackRoomInterface::GetFileMenuItems() const {
    return m_aMenuItems;
}

const MenuBarButtonDesc* BlackjackRoomInterface::GetMenuBarButtonDesc(int32_t menuId) const {
    return m_oButton.Get(menuId);
}

const MenuDefinition* BlackjackRoomInterface::GetMenuDefinitions() const {
    return Menus();
}

const MenuItemDefinition* BlackjackRoomInterface::GetMenuItemDefinitions() const {
    return MenuItems();
}

bool BlackjackRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
    return CasinoGameEntry::HandleMenuCommand(command, menuId);
}

void BlackjackRoomInterface::AddStatistics(Player* player, Money* total, Money* atTables,
                                           Money* inTournaments) {
    // Without a player the block is null, and the validity test below leaves the totals untouched.
    BlackjackSettings block(player ? player->GetGameSpecificSettings(ROOM_BLACKJACK) : nullptr);
    if (!block.IsValid()) return;
    const Money table = block.GetMoney(BJ_MONEY_RESULT);
    const Money tournament = block.GetMoney(BJ_MONEY_TOURNAMENT_RESULT);
    // Amounts are added to what the caller already has, and a null total is skipped. A table
    // result of 50 and a tournament result of -20 add 30, 50 and -20.
    if (total) *total = *total + table + tournament;
    if (atTables) *atTables = *atTables + table;
    if (inTournaments) *inTournaments = *inTournaments + tournament;
}

/*
 * Builds the poker menus once, in the constructor, as member tables, and the getters hand out
 * pointers into them that last as long as the entry object does. The profile block is handled
 * through PokerSettings views laid over raw bytes, so defaults, settings and statistics are read
 * and written in place. The seat count is not stored here: GetTablePlayers asks the casino shell
 * each time, and the default options and settings follow its answer. Menu commands pass a range
 * check and may change the shell's seven-seat mark before the base class acts on them.
 */
#include "games/poker/PokerRoomInterface.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/CasinoStatistics.h"
#include "data/DataIds.h"
#include "games/poker/PokerRoom.h"
#include "games/poker/PokerSettings.h"
#include "games/poker/PokerTableHooks.h"
#include "shell/Player.h"

#include <cstring>

namespace {

// The seven games' names, in the order of their items 3205002-3205008.
constexpr int32_t kGameNames[7] = {
    STR_POKER_TEXAS_HOLDEM,      STR_POKER_OMAHA,       STR_POKER_OMAHA_HI_LO,   STR_POKER_7_CARD_STUD,
    STR_POKER_7_CARD_STUD_HI_LO, STR_POKER_5_CARD_DRAW, STR_POKER_5_CARD_LOWBALL};
// Indexed by the offset from CMD_POKER_FIRST_STAKES, so the order must match the commands.
constexpr int32_t kStakesNames[4] = {STR_POKER_STAKES_5, STR_POKER_STAKES_25, STR_POKER_STAKES_250,
                                     STR_POKER_STAKES_1000};
// Entry c belongs to command CMD_POKER_FIRST_ACT_LIKE + c: entry 0 goes with 5013, entry 7 with
// 5020.
constexpr int32_t kCharacterNames[8] = {STR_CHARACTER_13, STR_CHARACTER_14, STR_CHARACTER_15,
                                        STR_CHARACTER_16, STR_CHARACTER_17, STR_CHARACTER_18,
                                        STR_CHARACTER_19, STR_CHARACTER_20};

// Without a player the view covers a null pointer and size 0, so callers test IsValid before they
// use it.
PokerSettings BlockOf(Player* player) {
    return PokerSettings(player ? player->GetGameSpecificSettings(ROOM_POKER) : nullptr,
                         player ? size_t(player->GetGameSpecificSettingsSize(ROOM_POKER)) : 0);
}

// Entries past the end of the list keep what they held before. The length is not checked here, so
// a list must fit aiItems.
void Fill(MenuDefinition& menu, int32_t id, std::initializer_list<int32_t> items) {
    menu.iMenuId = id;
    int i = 0;
    for (int32_t item : items)
        menu.aiItems[i++] = item;
}

} // namespace

PokerRoomInterface::PokerRoomInterface() : CasinoGameEntry(*FindGameEntryInfo(ROOM_POKER)) {
    m_aGamesItem[0] = MenuItemDefinition{MENU_POKER_GAMES, STR_TITLE_POKER, MENU_POKER_GAMES, 0};
    // GetFileMenuItems returns a bare pointer with no count, so an empty entry follows the single
    // item.
    m_aGamesItem[1] = MenuItemDefinition{};
    Fill(m_aMenus[0], MENU_POKER_GAMES,
         {MENU_POKER_FIRST_GAME, MENU_POKER_FIRST_GAME + 1, MENU_POKER_FIRST_GAME + 2,
          MENU_POKER_FIRST_GAME + 3, MENU_POKER_FIRST_GAME + 4, MENU_POKER_FIRST_GAME + 5,
          MENU_POKER_FIRST_GAME + 6});
    // The seven menus share the same commands, so only the menu id tells which game was picked: g
    // = 2 fills m_aMenus[3] with the id MENU_POKER_FIRST_GAME + 2.
    for (int g = 0; g < 7; ++g)
        Fill(m_aMenus[1 + g], MENU_POKER_FIRST_GAME + g,
             {CMD_POKER_FIRST_STAKES, CMD_POKER_FIRST_STAKES + 1, CMD_POKER_FIRST_STAKES + 2,
              CMD_POKER_FIRST_STAKES + 3, MENU_SEPARATOR, CMD_POKER_GAME_TOURNAMENT});
    Fill(m_aMenus[8], MENU_POKER_TABLE,
         {CMD_POKER_CALL_OR_CHECK, CMD_POKER_RAISE_OR_OPEN, CMD_POKER_FOLD, MENU_SEPARATOR,
          CMD_POKER_FIRST_ACT_LIKE, CMD_POKER_FIRST_ACT_LIKE + 1, CMD_POKER_FIRST_ACT_LIKE + 2,
          CMD_POKER_FIRST_ACT_LIKE + 3, CMD_POKER_FIRST_ACT_LIKE + 4, CMD_POKER_FIRST_ACT_LIKE + 5,
          CMD_POKER_FIRST_ACT_LIKE + 6, CMD_POKER_FIRST_ACT_LIKE + 7});
    // The same three betting commands as at the table, but status and forfeit take the place of
    // the act-like characters.
    Fill(m_aMenus[9], MENU_POKER_TOURNAMENT,
         {CMD_POKER_CALL_OR_CHECK, CMD_POKER_RAISE_OR_OPEN, CMD_POKER_FOLD, MENU_SEPARATOR,
          CMD_POKER_TOURNAMENT_STATUS, CMD_POKER_FORFEIT});
    int n = 0;
    // A game's id serves as both its command and the submenu it opens; the items further down open
    // none and carry -1.
    for (int g = 0; g < 7; ++g)
        m_aItems[n++] = {MENU_POKER_FIRST_GAME + g, kGameNames[g], MENU_POKER_FIRST_GAME + g, 0};
    for (int s = 0; s < 4; ++s)
        m_aItems[n++] = {CMD_POKER_FIRST_STAKES + s, kStakesNames[s], -1, 0};
    m_aItems[n++] = {CMD_POKER_GAME_TOURNAMENT, STR_TOURNAMENT_ITEM, -1, 0};
    m_aItems[n++] = {CMD_POKER_CALL_OR_CHECK, STR_POKER_MENU_CALL_OR_CHECK, -1, 'C'};
    m_aItems[n++] = {CMD_POKER_RAISE_OR_OPEN, STR_POKER_MENU_RAISE_OR_OPEN, -1, 'R'};
    m_aItems[n++] = {CMD_POKER_FOLD, STR_POKER_ACTION_FOLD, -1, 'F'};
    m_aItems[n++] = {CMD_POKER_TOURNAMENT_STATUS, STR_POKER_IN_PROGRESS_ITEM, -1, 'I'};
    m_aItems[n++] = {CMD_POKER_FORFEIT, STR_POKER_FORFEIT_ITEM, -1, 'X'};
    for (int c = 0; c < 8; ++c)
        m_aItems[n++] = {CMD_POKER_FIRST_ACT_LIKE + c, kCharacterNames[c], -1, 0};
    // n is 25 here (7 games, 4 stakes, 1 tournament, 5 table commands, 8 characters), so the
    // closing empty entry fits in the 32. Added items must leave room for it.
    m_aItems[n] = MenuItemDefinition{};
}

Room* PokerRoomInterface::CreateRoom() {
    return new RoomPoker;
}

const char* const* PokerRoomInterface::GetFolders() const {
    static const char* const kFolders[] = {"poker.prf", ""};
    return kFolders;
}

// Either shell condition is enough for 7; with no shell the answer is 8.
int16_t PokerRoomInterface::GetTablePlayers() {
    CasinoShell* shell = GetCasinoShell();
    return shell && (shell->IsSevenSeatPokerTable() || shell->IsTournamentInProgress()) ? 7 : 8;
}

// The caller's array must hold NUM_PLAYER_LIMITS values. With eight seats they are 8, 1, 8, 1, 1,
// 0, 7; the option number makes no difference.
void PokerRoomInterface::GetDefaultOptions(int32_t* limits, int) const {
    if (!limits) return;
    const int32_t n = GetTablePlayers();
    const int32_t values[NUM_PLAYER_LIMITS] = {n, 1, n, 1, 1, 0, n - 1};
    memcpy(limits, values, sizeof values);
}

int PokerRoomInterface::GetSizeOfGameSpecificSettings() const {
    return POKER_SETTINGS_SIZE;
}

void PokerRoomInterface::WriteDefaultSettings(uint8_t* block) {
    PokerSettings(block).WriteDefaults(GetTablePlayers());
}

// The character is set after the defaults are written, so the chosen one is what remains. Nothing
// is copied when the source is null or the current player has no valid block.
void PokerRoomInterface::CopySettingsToPlayer(uint8_t* block) {
    CasinoShell* shell = GetCasinoShell();
    PokerSettings mine = BlockOf(shell ? shell->GetCurrentPlayer() : nullptr);
    if (!block || !mine.IsValid()) return;
    const PokerSettings from(block);
    mine.WriteDefaults(from.GetPlayersAtTable(GetTablePlayers()));
    mine.SetActLikeCharacter(from.GetActLikeCharacter());
}

void PokerRoomInterface::ClearStatistics(uint8_t* block) {
    if (block) PokerSettings(block).ClearStatistics();
}

const MenuItemDefinition* PokerRoomInterface::GetFileMenuItems() const {
    return m_aGamesItem;
}

const MenuDefinition* PokerRoomInterface::GetMenuDefinitions() const {
    return m_aMenus;
}

const MenuItemDefinition* PokerRoomInterface::GetMenuItemDefinitions() const {
    return m_aItems;
}

// The table menu's button is asked first, and the tournament's answer is returned as it comes.
const MenuBarButtonDesc* PokerRoomInterface::GetMenuBarButtonDesc(int32_t menuId) const {
    if (const MenuBarButtonDesc* table = m_aButtons[0].Get(menuId)) return table;
    return m_aButtons[1].Get(menuId);
}

// Menus other than the seven games' return false with the shell untouched. The mark is cleared
// before the base class runs, so a seat count asked for from there on no longer sees it.
bool PokerRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
    if (menuId < MENU_POKER_FIRST_GAME || menuId > MENU_POKER_FIRST_GAME + 6) return false;
    // The table seats eight again; a tournament sets its own seven.
    if (command != CMD_POKER_GAME_TOURNAMENT)
        if (CasinoShell* shell = GetCasinoShell()) shell->SetSevenSeatPokerTable(false);
    return CasinoGameEntry::HandleMenuCommand(command, menuId);
}

// Without a valid block the three totals stay as they were.
void PokerRoomInterface::AddStatistics(Player* player, Money* total1, Money* total2, Money* total3) {
    const PokerSettings block = BlockOf(player);
    if (!block.IsValid()) return;
    AddTableGameStatistics(block.GetTableResult(), block.GetTournamentResult(), total1, total2, total3);
}

// The base class's part goes in first and the poker results follow it.
void PokerRoomInterface::FillStatisticsList(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return;
    CasinoGameEntry::FillStatisticsList(dialog, player);
    const PokerSettings block = BlockOf(player);
    AddTableGameStatisticsLines(dialog, block.GetTableResult(), block.GetTournamentResult());
}

void PokerRoomInterface::SetListColumnFormats(StatisticsDialog* dialog) {
    ShowClearedStatisticsRows(dialog, 3);
}

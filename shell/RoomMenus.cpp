// The shell's menu bar, menus and menu commands of every room. The registered
// games are asked first for menus, items and commands.
#include "data/DataIds.h"
#include "shell/Input.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/RoomInterface.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/SystemServices.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelMenu.h"

#include <cstring>

namespace {

// Short name to keep the tables readable. It must differ from -1, since -1 ends a menu's item list
// and a separator may stand in the middle of one.
constexpr int32_t SEP = MENU_SEPARATOR;

// A menu as the shell's table holds it: the items end at the first -1; what
// follows in the record is not part of the menu.
struct ShellMenuRecord {
    int32_t iMenuId;
    // Slots a table row does not name are zero, not -1, because the language zero-fills them.
    // GetMenuDefinition therefore cleans the tail while it copies, and no other code should read
    // past the first -1.
    int32_t aiItems[MENU_MAX_ITEMS];
};

// Searched by GetMenuDefinition after the games' own tables, up to the closing row with menu id
// -1, so a new menu goes above that row. Menus that end in SEP, and those that start with -1, get
// further items from FillMenu: MENU_CASINO ends in a separator and the games' items are added to
// it, while MENU_SEAT_SWAP is nothing but the added characters.
const ShellMenuRecord kShellMenus[] = {
    {MENU_FILE, {CMD_CHANGE_PLAYER, CMD_STATISTICS, SEP, CMD_QUIT, -1}},
    {MENU_TABLE_FILE, {CMD_PAUSE, CMD_SAVE, CMD_RESTORE, SEP, CMD_STATISTICS, SEP, CMD_QUIT, -1}},
    {MENU_CASINO, {CMD_WEB_LINK, SEP, CMD_FACE_MAKER, SEP, -1}},
    {MENU_TABLE_CASINO, {CMD_LEAVE_TABLE, SEP, CMD_WEB_LINK, SEP, -1}},
    {MENU_OPTIONS, {CMD_ENVIRONMENT, SEP, CMD_FULL_SCREEN, -1}},
    {MENU_TABLE_OPTIONS,
     {CMD_ENVIRONMENT, SEP, CMD_FULL_SCREEN, SEP, CMD_SETTINGS_PLAYERS, CMD_SETTINGS_GAME, -1}},
    {MENU_HELP, {CMD_HELP, CMD_SETUP_WIZARD, SEP, CMD_CREDITS, CMD_ABOUT, -1}},
    {MENU_TABLE_HELP, {CMD_GETTING_STARTED, SEP, CMD_GAME_HELP, CMD_HELP, -1}},
    {MENU_TOURNAMENTS, {-1}},
    {MENU_STATISTICS_GAMES, {-1}},
    {MENU_SEAT_ALL, {CMD_REMOVE_PLAYER, SEP, CMD_ANOTHER_HUMAN, SEP, -1}},
    {MENU_SEAT_REMOVE_OR_SWAP, {CMD_REMOVE_PLAYER, SEP, -1}},
    {MENU_SEAT_REMOVE_OR_HUMAN, {CMD_REMOVE_PLAYER, SEP, CMD_ANOTHER_HUMAN, -1}},
    {MENU_SEAT_HUMAN_OR_SWAP, {CMD_ANOTHER_HUMAN, SEP, -1}},
    {MENU_SEAT_HUMAN, {CMD_ANOTHER_HUMAN, -1}},
    {MENU_SEAT_SWAP, {-1}},
    {-1, {-1}},
};

// Maps a command id to its label text. FindItem takes the first row with the id and stops at the
// row with id -1, so the order of the rows does not matter (character 6 stands between 1 and 2)
// but a row below the last one would never be found.
const MenuItemDefinition kShellMenuItems[] = {
    {SEP, 0, -1, 0},
    {CMD_QUIT, STR_MENU_QUIT, -1, 0},
    {CMD_CHANGE_PLAYER, STR_MENU_CHANGE_PLAYER, -1, 0},
    {CMD_STATISTICS, STR_MENU_STATISTICS, -1, 0},
    {CMD_PAUSE, STR_MENU_PAUSE, -1, 0},
    {CMD_SAVE, STR_MENU_SAVE, -1, 0},
    {CMD_RESTORE, STR_MENU_RESTORE, -1, 0},
    {CMD_PRINT, STR_MENU_PRINT, -1, 0},
    {CMD_SYNC_VIEWER, STR_MENU_SYNC_VIEWER, -1, 0},
    {CMD_WEB_LINK, STR_MENU_PLAY_ONLINE, -1, 0},
    {CMD_LEAVE_TABLE, STR_MENU_LEAVE_TABLE, -1, 0},
    {CMD_FACE_MAKER, STR_MENU_FACE_MAKER, -1, 0},
    {CMD_ENVIRONMENT, STR_MENU_ENVIRONMENT, -1, 0},
    {CMD_FULL_SCREEN, STR_MENU_FULL_SCREEN, -1, 1},
    {CMD_WINDOWED, STR_MENU_WINDOW, -1, 1},
    {CMD_SETTINGS_PLAYERS, STR_MENU_PLAYERS, -1, 0},
    {CMD_SETTINGS_GAME, STR_MENU_GAME_SETTINGS, -1, 0},
    {CMD_BACKGROUNDS, STR_MENU_BACKGROUNDS, -1, 0},
    {CMD_CARDS, STR_MENU_CARDS, -1, 0},
    {CMD_SOUND_EFFECTS, STR_MENU_SOUND_EFFECTS, -1, 0},
    {CMD_MUSIC, STR_MENU_MUSIC, -1, 0},
    {CMD_SPEECH, STR_MENU_SPEECH, -1, 0},
    {CMD_ANIMATIONS, STR_MENU_ANIMATIONS, -1, 0},
    {CMD_TALK_LEVEL, STR_MENU_TALK_LEVEL, -1, 0},
    {CMD_GAME_SPEED, STR_MENU_GAME_SPEED, -1, 0},
    {CMD_HINTS, STR_MENU_HINTS, -1, 0},
    {CMD_SHOW_HINTS, STR_MENU_SHOW_HINTS, -1, 0},
    {CMD_TUTORIAL, STR_MENU_TUTORIAL, -1, 0},
    {CMD_SHOW_TIPS, STR_MENU_SHOW_TIPS, -1, 0},
    {CMD_GAME_HELP, STR_MENU_HOW_TO_PLAY, -1, 0},
    {CMD_HELP, STR_MENU_HELP_TOPICS, -1, 0},
    {CMD_GETTING_STARTED, STR_MENU_GETTING_STARTED, -1, 0},
    {CMD_SETUP_WIZARD, STR_MENU_SETUP_WIZARD, -1, 0},
    {CMD_ABOUT, STR_MENU_ABOUT, -1, 0},
    {CMD_CREDITS, STR_MENU_CREDITS, -1, 0},
    {CMD_PRODUCT_LINK, STR_MENU_ON_THE_WEB, -1, 0},
    {CMD_ENTER_TOURNAMENT, STR_MENU_ENTER_TOURNAMENT, -1, 0},
    {CMD_RULES, STR_MENU_RULES, -1, 0},
    {CMD_LEAVE_TOURNAMENT, STR_MENU_LEAVE_TOURNAMENT, -1, 0},
    {CMD_ODDS, STR_MENU_ODDS, -1, 0},
    {CMD_PAYOUTS, STR_MENU_PAYOUTS, -1, 0},
    {CMD_STANDINGS, STR_MENU_STANDINGS, -1, 0},
    {CMD_HISTORY, STR_MENU_HISTORY, -1, 0},
    {CMD_HALL_OF_FAME, STR_MENU_HALL_OF_FAME, -1, 0},
    {CMD_TOURNAMENT_RULES, STR_MENU_TOURNAMENT_RULES, -1, 0},
    {CMD_REMOVE_PLAYER, STR_MENU_REMOVE_PLAYER, -1, 0},
    {CMD_ANOTHER_HUMAN, STR_MENU_ANOTHER_PLAYER, -1, 0},
    // The computer characters: character i has the item CMD_FIRST_CHARACTER + i.
    {CMD_FIRST_CHARACTER, STR_CHARACTER_0, -1, 0},
    {CMD_FIRST_CHARACTER + 1, STR_CHARACTER_1, -1, 0},
    {CMD_FIRST_CHARACTER + 6, STR_CHARACTER_6, -1, 0},
    {CMD_FIRST_CHARACTER + 2, STR_CHARACTER_2, -1, 0},
    {CMD_FIRST_CHARACTER + 3, STR_CHARACTER_3, -1, 0},
    {CMD_FIRST_CHARACTER + 4, STR_CHARACTER_4, -1, 0},
    {CMD_FIRST_CHARACTER + 5, STR_CHARACTER_5, -1, 0},
    {CMD_FIRST_CHARACTER + 7, STR_CHARACTER_7, -1, 0},
    {CMD_FIRST_CHARACTER + 12, STR_CHARACTER_12, -1, 0},
    {CMD_FIRST_CHARACTER + 8, STR_CHARACTER_8, -1, 0},
    {CMD_FIRST_CHARACTER + 9, STR_CHARACTER_9, -1, 0},
    {CMD_FIRST_CHARACTER + 10, STR_CHARACTER_10, -1, 0},
    {CMD_FIRST_CHARACTER + 11, STR_CHARACTER_11, -1, 0},
    {CMD_FIRST_CHARACTER + 13, STR_CHARACTER_13, -1, 0},
    {CMD_FIRST_CHARACTER + 14, STR_CHARACTER_14, -1, 0},
    {CMD_FIRST_CHARACTER + 15, STR_CHARACTER_15, -1, 0},
    {CMD_FIRST_CHARACTER + 16, STR_CHARACTER_16, -1, 0},
    {CMD_FIRST_CHARACTER + 17, STR_CHARACTER_17, -1, 0},
    {CMD_FIRST_CHARACTER + 18, STR_CHARACTER_18, -1, 0},
    {CMD_FIRST_CHARACTER + 19, STR_CHARACTER_19, -1, 0},
    {CMD_FIRST_CHARACTER + 20, STR_CHARACTER_20, -1, 0},
    {CMD_FIRST_CHARACTER + 21, STR_CHARACTER_21, -1, 0},
    {CMD_FIRST_CHARACTER + 22, STR_CHARACTER_22, -1, 0},
    {CMD_FIRST_CHARACTER + 23, STR_CHARACTER_23, -1, 0},
    {CMD_FIRST_CHARACTER + 24, STR_CHARACTER_24, -1, 0},
    {-1, 0, -1, 0},
};

// The first record with that id in a table ending with id -1.
const MenuItemDefinition* FindItem(const MenuItemDefinition* table, int32_t id) {
    // A null table counts as an empty one, so callers can pass a game's answer without testing it.
    // The end mark is tested before the id, which means that asking for -1 finds nothing.
    for (const MenuItemDefinition* d = table; d && d->iId != -1; ++d)
        if (d->iId == id) return d;
    return nullptr;
}

} // namespace

// Hands out the static table itself, not a copy; it stays valid for the whole run and must not be
// freed.
const MenuItemDefinition* GetShellMenuItemTable() {
    return kShellMenuItems;
}

// Builds both menu bars of this room once, one for rooms with game menus and one for the others.
// They use the same four pictures and differ only in the menus behind them.
void Room::FillMenuBarTables() {
    if (m_bMenuBarsFilled) return;
    // Read on the first call only. Without a shell the advance is 0, and whatever is read here
    // stays in the tables for the life of the room.
    const int32_t advance = TheShell() ? TheShell()->GetMenuButtonAdvance() : 0;
    const MenuBarEntry game[5] = {{MENU_TABLE_FILE, PIC_MENU_BAR_FILE, advance},
                                  {MENU_TABLE_CASINO, PIC_MENU_BAR_CASINO, advance},
                                  {MENU_TABLE_OPTIONS, PIC_MENU_BAR_OPTIONS, advance},
                                  {MENU_TABLE_HELP, PIC_MENU_BAR_HELP, advance},
                                  {-1, 0, 0}};
    const MenuBarEntry plain[5] = {{MENU_FILE, PIC_MENU_BAR_FILE, advance},
                                   {MENU_CASINO, PIC_MENU_BAR_CASINO, advance},
                                   {MENU_OPTIONS, PIC_MENU_BAR_OPTIONS, advance},
                                   {MENU_HELP, PIC_MENU_BAR_HELP, advance},
                                   {-1, 0, 0}};
    // Copies all five entries, the closing -1 included, so the member arrays need room for five. A
    // sixth button means enlarging them as well.
    memcpy(m_aGameMenuBar, game, sizeof game);
    memcpy(m_aPlainMenuBar, plain, sizeof plain);
    m_bMenuBarsFilled = true;
}

// Gives the position and the table of the bar that fits this room. The table belongs to the room,
// so the pointer must not outlive it. x and y may be null when only the table is wanted.
bool Room::GetMenuBar(int32_t* x, int32_t* y, const MenuBarEntry** table) {
    FillMenuBarTables();
    if (!table) return false;
    // With no shell the position falls back to a default ShellPoint rather than failing.
    const ShellPoint at = TheShell() ? TheShell()->GetMenuBarPosition() : ShellPoint{};
    if (x) *x = at.iX;
    if (y) *y = at.iY;
    *table = HasGameMenus() ? m_aGameMenuBar : m_aPlainMenuBar;
    return true;
}

// Only the games are asked; there is no shell table behind them. The first game with a description
// wins, in order of registration, and on false the caller's desc is left as it was.
bool Room::GetMenuBarButtonDesc(int32_t menuId, MenuBarButtonDesc* desc) {
    Shell* shell = TheShell();
    if (!desc || !shell) return false;
    const int games = shell->GetNumberOfRegisteredGames();
    for (int g = 0; g < games; ++g) {
        // FindGame may answer null for an index, so every loop over the games in this file tests
        // the entry before using it.
        RoomInterface* ri = shell->FindGame(g);
        if (const MenuBarButtonDesc* d = ri ? ri->GetMenuBarButtonDesc(menuId) : nullptr) {
            *desc = *d;
            return true;
        }
    }
    return false;
}

// Looks the menu up by id and copies it out, so the caller may change its copy freely. A game that
// defines a menu under one of the shell's ids replaces the shell's menu entirely; the two item
// lists are not merged. Among games, the one with the lower index wins.
bool Room::GetMenuDefinition(int32_t menuId, MenuDefinition* definition) {
    if (!definition) return false;
    if (Shell* shell = TheShell()) {
        const int games = shell->GetNumberOfRegisteredGames();
        for (int g = 0; g < games; ++g) {
            RoomInterface* ri = shell->FindGame(g);
            for (const MenuDefinition* d = ri ? ri->GetMenuDefinitions() : nullptr; d && d->iMenuId != -1;
                 ++d) {
                if (d->iMenuId != menuId) continue;
                *definition = *d;
                return true;
            }
        }
    }
    // Reached when no game has the menu, and also when there is no shell, so the built-in menus
    // work without one.
    for (const ShellMenuRecord* r = kShellMenus; r->iMenuId != -1; ++r) {
        if (r->iMenuId != menuId) continue;
        definition->iMenuId = r->iMenuId;
        bool ended = false;
        for (int i = 0; i < MENU_MAX_ITEMS; ++i) {
            // Once the first -1 is seen, ended stays true and every later slot becomes -1. For
            // MENU_SEAT_HUMAN slot 0 is CMD_ANOTHER_HUMAN, slot 1 is the -1, and the zeros from
            // slot 2 on are copied as -1, so none of them can pass for an item with id 0.
            ended = ended || r->aiItems[i] == -1;
            definition->aiItems[i] = ended ? -1 : r->aiItems[i];
        }
        return true;
    }
    // An unknown id is treated as a programming error: it is logged and reported, and the
    // definition is not touched.
    DebugString("The menu you are trying to show has most likely not been defined in productmenus");
    ZEL_FAIL("the menu is not in the product menus");
    return false;
}

// Finds the label record of one item in three steps: the games' tables, then the table the shell
// supplies, then the built-in one. An earlier table can thus rename an item of a later one simply
// by using its id.
bool Room::GetMenuItemDefinition(int32_t itemId, MenuItemDefinition* definition) {
    if (!definition) return false;
    Shell* shell = TheShell();
    const MenuItemDefinition* found = nullptr;
    if (shell) {
        const int games = shell->GetNumberOfRegisteredGames();
        // The test of found in the loop condition ends the search at the first game that knows the
        // item; without it a later game would overwrite the hit, even with null.
        for (int g = 0; g < games && !found; ++g)
            if (RoomInterface* ri = shell->FindGame(g))
                found = FindItem(ri->GetMenuItemDefinitions(), itemId);
        if (!found)
            found = FindItem(static_cast<const MenuItemDefinition*>(shell->GetShellMenuItems()), itemId);
    }
    // Also the only source when there is no shell.
    if (!found) found = FindItem(kShellMenuItems, itemId);
    if (found) {
        *definition = *found;
        return true;
    }
    DebugString("Menu item is not defined in productmenus.\n");
    ZEL_FAIL("the menu item is not in the product menus");
    return false;
}

// Adds the items that depend on the registered games and on the computer characters, which a fixed
// table cannot hold. Menus without such items pass through unchanged, and the answer is true in
// every case, even without a menu or a shell.
bool Room::FillMenu(zelMenu* menu, int32_t menuId) {
    Shell* shell = TheShell();
    if (!menu || !shell) return true;
    switch (menuId) {
    case MENU_SEAT_ALL:
    case MENU_SEAT_REMOVE_OR_SWAP:
    case MENU_SEAT_HUMAN_OR_SWAP:
    case MENU_SEAT_SWAP: {
        // Each character is added by its command id, not by its position in the list.
        // HandleCommand turns the id back into the character with GetIndexForCommand, so the two
        // shell conversions have to stay each other's inverse.
        const int n = shell->GetNumAICharacters();
        for (int i = 0; i < n; ++i)
            menu->AddItemById(shell->GetCommandForIndex(shell->GetAICharacter(i)), -1, -2, true);
        break;
    }
    case MENU_STATISTICS_GAMES: {
        // Every game of the games menu, by its title.
        const int games = shell->GetNumberOfRegisteredGames();
        // A game that is not listed, or has no file menu items, adds nothing.
        for (int g = 0; g < games; ++g)
            if (RoomInterface* ri = shell->FindGame(g); ri && ri->IsListedInGamesMenu())
                if (const MenuItemDefinition* table = ri->GetFileMenuItems())
                    menu->AddItems(table, -1, -2, false);
        break;
    }
    case MENU_TOURNAMENTS:
    case MENU_CASINO:
    case MENU_TABLE_CASINO: {
        // True for the two casino menus, which take the items of every game that has some, listed
        // in the games menu or not. The tournament menu takes them only from games that answer
        // true to IsTournamentEntry.
        const bool files = menuId != MENU_TOURNAMENTS;
        const int games = shell->GetNumberOfRegisteredGames();
        for (int g = 0; g < games; ++g) {
            RoomInterface* ri = shell->FindGame(g);
            if (!ri || (!files && !ri->IsTournamentEntry())) continue;
            if (const MenuItemDefinition* table = ri->GetFileMenuItems())
                menu->AddItems(table, -1, -2, files);
        }
        if (files) OnInit();
        break;
    }
    default:
        break;
    }
    return true;
}

// Meant to be called on an open set of menus: greys out the game settings in a room whose game has
// no options.
bool Room::AdjustMenus() {
    if (HasNoGameOptions()) DisableMenuItem(CMD_SETTINGS_GAME);
    return true;
}

// Decides by the window's present state, not by the command, so the full-screen, windowed and
// toggle commands can all end here.
void Room::ToggleFullScreen() {
    VWindow* window = g_poApplication ? g_poApplication->m_poWindow : nullptr;
    if (!window) return;
    // The state is read once, before anything changes; the menu item is exchanged first and the
    // window switched after it.
    if (!window->IsFullScreen()) {
        ReplaceMenuItem(CMD_WINDOWED, CMD_FULL_SCREEN);
        window->GoFullScreen();
    } else {
        ReplaceMenuItem(CMD_FULL_SCREEN, CMD_WINDOWED);
        window->GoWindowed(true);
    }
}

// Runs a chosen menu command. The first taker ends the search: each registered game, then
// HandleShellCommand, then the character range, then the switch. Games are asked whichever room is
// open, so a game must answer true only for commands it really handled; otherwise it hides them
// from all that follow, CMD_QUIT included.
void Room::HandleCommand(int32_t command, int32_t menuId) {
    Shell* shell = TheShell();
    if (!shell) return;
    const int games = shell->GetNumberOfRegisteredGames();
    for (int g = 0; g < games; ++g)
        if (RoomInterface* ri = shell->FindGame(g))
            if (ri->HandleMenuCommand(command, menuId)) return;
    if (shell->HandleShellCommand(command, menuId)) return;

    // The characters are a range of ids rather than single cases, so this test has to stay ahead
    // of the switch, whose default would drop them.
    if (command >= CMD_FIRST_CHARACTER && command <= CMD_LAST_CHARACTER) {
        ChangeSeatCharacter(shell->GetIndexForCommand(command));
        return;
    }
    switch (command) {
    case CMD_QUIT:
        RequestQuit();
        break;
    case CMD_STATISTICS:
        OpenStatisticsDialog();
        break;
    case CMD_CHANGE_PLAYER:
        OpenLoginDialog(false, true, -1, -1, false);
        break;
    case CMD_SAVE:
        // The menu is hidden and the whole window marked for redrawing before the save dialog
        // opens; restoring does without this step.
        HideMenu(MENU_TABLE_FILE);
        if (VWindow* window = g_poApplication ? g_poApplication->m_poWindow : nullptr)
            window->InvalidateAll();
        OpenSaveRestoreDialog(true);
        break;
    case CMD_RESTORE:
        OpenSaveRestoreDialog(false);
        break;
    case CMD_PAUSE:
        // The question comes up only when CanLeaveWithoutAsking and IsRunning are both false, that
        // is, on the way to SetPaused(true). The tests run from left to right, so no message box
        // appears when either one is true. Only the answer ZID_NO drops the command.
        if (!CanLeaveWithoutAsking() && !IsRunning() &&
            ShowMessage(GetString(STR_PAUSE_QUESTION), GetString(STR_PAUSE_CAPTION), ZMB_YESNO) == ZID_NO)
            break;
        // Works as a toggle: SetPaused receives the opposite of what IsRunning answers at this
        // moment.
        SetPaused(!IsRunning());
        break;
    case CMD_SYNC_VIEWER:
        shell->SetNewRoom(ROOM_SYNC_VIEWER);
        break;
    case CMD_WEB_LINK:
        shell->OpenWebLink(g_szPlayURL);
        break;
    case CMD_FACE_MAKER:
        OpenFaceMaker();
        break;
    case CMD_LEAVE_TABLE:
        // Asks for confirmation only in a game room; elsewhere the first room is entered at once.
        // A refusal leaves the current room in place.
        if (shell->IsGameRoom(-1) && !ConfirmLeave()) break;
        shell->SetNewRoom(shell->GetFirstRoom());
        break;
    case CMD_ENVIRONMENT:
        OpenEnvironmentDialog();
        break;
    case CMD_SETTINGS_PLAYERS:
        OpenSettingsDialog(4);
        break;
    case CMD_SETTINGS_GAME:
        OpenSettingsDialog(3);
        break;
    case CMD_FULL_SCREEN:
    case CMD_WINDOWED:
    case CMD_TOGGLE_FULL_SCREEN:
        ToggleFullScreen();
        break;
    case CMD_BACKGROUNDS:
        OpenBackgroundsDialog();
        break;
    case CMD_CARDS:
        OpenCardsDialog();
        break;
    case CMD_HELP:
        ShowHelpPage(1);
        break;
    case CMD_GAME_HELP:
        // The page is taken from the shell's text base, so the same command shows a different page
        // for each base, while CMD_HELP has a fixed one.
        ShowHelpPage(shell->GetTextBase(-1));
        break;
    case CMD_GETTING_STARTED:
        OpenGettingStartedDialog(true, false);
        break;
    case CMD_SETUP_WIZARD:
        OpenSetupWizard(nullptr);
        break;
    case CMD_CREDITS:
        shell->SetNewRoom(ROOM_CREDITS);
        break;
    case CMD_ABOUT:
        OpenAboutDialog();
        break;
    case CMD_PRODUCT_LINK:
        shell->OpenWebLink(GetString(STR_PRODUCT_LINK));
        break;
    case CMD_REMOVE_PLAYER:
        RemoveSeatPlayer();
        break;
    case CMD_ANOTHER_HUMAN:
        // Uses the same dialog as CMD_CHANGE_PLAYER; the second and the last flag tell the two
        // uses apart.
        OpenLoginDialog(false, false, -1, -1, true);
        break;
    // Commands such as CMD_HINTS or CMD_ODDS have a label in the item table but no case here, so
    // they take effect only when a game or HandleShellCommand accepts them first.
    default:
        break;
    }
}

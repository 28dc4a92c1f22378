// The shell's menu bar, menus and menu commands of every room. The registered
// games are asked first for menus, items and commands.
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
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"
#include "zellib/platform/sdl/SystemServices.h"
#include "zellib/zelMenu.h"

#include <cstring>

namespace {

constexpr int32_t SEP = MENU_SEPARATOR;

// A menu as the shell's table holds it: the items end at the first -1; what
// follows in the record is not part of the menu.
struct ShellMenuRecord {
    int32_t iMenuId;
    int32_t aiItems[MENU_MAX_ITEMS];
};

const ShellMenuRecord kShellMenus[] = {
    {100000, {100005, 100004, SEP, 100002, -1}},
    {100001, {100008, 100006, 100007, SEP, 100004, SEP, 100002, -1}},
    {100011, {100013, SEP, 100014, SEP, -1}},
    {100012, {100015, SEP, 100013, SEP, -1}},
    {100016, {100018, SEP, 100021, -1}},
    {100017, {100018, SEP, 100021, SEP, 100019, 100020, -1}},
    {100037, {100035, 100040, SEP, 100041, 100042, -1}},
    {100036, {100039, SEP, 100038, 100035, -1}},
    {MENU_TOURNAMENTS, {-1}},
    {MENU_SEAT_ALL, {100044, SEP, 100045, SEP, -1}},
    {MENU_SEAT_REMOVE_OR_SWAP, {100044, SEP, -1}},
    {MENU_SEAT_REMOVE_OR_HUMAN, {100044, SEP, 100045, -1}},
    {MENU_SEAT_HUMAN_OR_SWAP, {100045, SEP, -1}},
    {MENU_SEAT_HUMAN, {100045, -1}},
    {MENU_SEAT_SWAP, {-1}},
    {-1, {-1}},
};

const MenuItemDefinition kShellMenuItems[] = {
    {SEP, 0, -1, 0},
    {100002, 600002, -1, 0},
    {100005, 600004, -1, 0},
    {100004, 600005, -1, 0},
    {100008, 600006, -1, 0},
    {100006, 600007, -1, 0},
    {100007, 600008, -1, 0},
    {100009, 600009, -1, 0},
    {100010, 600010, -1, 0},
    {100013, 600012, -1, 0},
    {100015, 600014, -1, 0},
    {100014, 600015, -1, 0},
    {100018, 600023, -1, 0},
    {100021, 600024, -1, 1},
    {100022, 600025, -1, 1},
    {100019, 600029, -1, 0},
    {100020, 600030, -1, 0},
    {100023, 600027, -1, 0},
    {100024, 600028, -1, 0},
    {100025, 600034, -1, 0},
    {100026, 600035, -1, 0},
    {100027, 600036, -1, 0},
    {100028, 600037, -1, 0},
    {100029, 600038, -1, 0},
    {100030, 600039, -1, 0},
    {100031, 600040, -1, 0},
    {100032, 111, -1, 0},
    {100033, 600041, -1, 0},
    {100034, 113, -1, 0},
    {100038, 600022, -1, 0},
    {100035, 600016, -1, 0},
    {100039, 600017, -1, 0},
    {100040, 600018, -1, 0},
    {100042, 600019, -1, 0},
    {100041, 600020, -1, 0},
    {100043, 600021, -1, 0},
    {100071, 600052, -1, 0},
    {100072, 600046, -1, 0},
    {100073, 600053, -1, 0},
    {100074, 600047, -1, 0},
    {100075, 600048, -1, 0},
    {100076, 600045, -1, 0},
    {100077, 600049, -1, 0},
    {100078, 600050, -1, 0},
    {100079, 600051, -1, 0},
    {100044, 500178, -1, 0},
    {100045, 600001, -1, 0},
    // The computer characters: character i has the item 100046 + i.
    {100046, 2200022, -1, 0},
    {100047, 2200025, -1, 0},
    {100052, 2200013, -1, 0},
    {100048, 2200028, -1, 0},
    {100049, 2200004, -1, 0},
    {100050, 2200031, -1, 0},
    {100051, 2200034, -1, 0},
    {100053, 2200037, -1, 0},
    {100058, 2200016, -1, 0},
    {100054, 2200040, -1, 0},
    {100055, 2200007, -1, 0},
    {100056, 2200019, -1, 0},
    {100057, 2200010, -1, 0},
    {100059, 2200043, -1, 0},
    {100060, 2200046, -1, 0},
    {100061, 2200048, -1, 0},
    {100062, 2200051, -1, 0},
    {100063, 2200054, -1, 0},
    {100064, 2200056, -1, 0},
    {100065, 2200059, -1, 0},
    {100066, 2200062, -1, 0},
    {100067, 2200001, -1, 0},
    {100068, 2200002, -1, 0},
    {100069, 2200003, -1, 0},
    {100070, 2200065, -1, 0},
    {-1, 0, -1, 0},
};

Shell* TheShell() {
    return g_poProductShell;
}

// The first record with that id in a table ending with id -1.
const MenuItemDefinition* FindItem(const MenuItemDefinition* table, int32_t id) {
    for (const MenuItemDefinition* d = table; d && d->iId != -1; ++d)
        if (d->iId == id) return d;
    return nullptr;
}

} // namespace

const MenuItemDefinition* GetShellMenuItemTable() {
    return kShellMenuItems;
}

void Room::FillMenuBarTables() {
    if (m_bMenuBarsFilled) return;
    const int32_t advance = TheShell() ? TheShell()->GetMenuButtonAdvance() : 0;
    const MenuBarEntry game[5] = {{100001, 3200000, advance},
                                  {100012, 3200001, advance},
                                  {100017, 3200002, advance},
                                  {100036, 3200004, advance},
                                  {-1, 0, 0}};
    const MenuBarEntry plain[5] = {{100000, 3200000, advance},
                                   {100011, 3200001, advance},
                                   {100016, 3200002, advance},
                                   {100037, 3200004, advance},
                                   {-1, 0, 0}};
    memcpy(m_aGameMenuBar, game, sizeof game);
    memcpy(m_aPlainMenuBar, plain, sizeof plain);
    m_bMenuBarsFilled = true;
}

bool Room::GetMenuBar(int32_t* x, int32_t* y, const MenuBarEntry** table) {
    FillMenuBarTables();
    if (!table) return false;
    const ShellPoint at = TheShell() ? TheShell()->GetMenuBarPosition() : ShellPoint{};
    if (x) *x = at.iX;
    if (y) *y = at.iY;
    *table = HasGameMenus() ? m_aGameMenuBar : m_aPlainMenuBar;
    return true;
}

bool Room::GetMenuBarButtonDesc(int32_t menuId, MenuBarButtonDesc* desc) {
    Shell* shell = TheShell();
    if (!desc || !shell) return false;
    const int games = shell->GetNumberOfRegisteredGames();
    for (int g = 0; g < games; ++g) {
        RoomInterface* ri = shell->FindGame(g);
        if (const MenuBarButtonDesc* d = ri ? ri->GetMenuBarButtonDesc(menuId) : nullptr) {
            *desc = *d;
            return true;
        }
    }
    return false;
}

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
    for (const ShellMenuRecord* r = kShellMenus; r->iMenuId != -1; ++r) {
        if (r->iMenuId != menuId) continue;
        definition->iMenuId = r->iMenuId;
        bool ended = false;
        for (int i = 0; i < MENU_MAX_ITEMS; ++i) {
            ended = ended || r->aiItems[i] == -1;
            definition->aiItems[i] = ended ? -1 : r->aiItems[i];
        }
        return true;
    }
    DebugString("The menu you are trying to show has most likely not been defined in productmenus");
    ZEL_ASSERT_EXPR("false");
    return false;
}

bool Room::GetMenuItemDefinition(int32_t itemId, MenuItemDefinition* definition) {
    if (!definition) return false;
    Shell* shell = TheShell();
    const MenuItemDefinition* found = nullptr;
    if (shell) {
        const int games = shell->GetNumberOfRegisteredGames();
        for (int g = 0; g < games && !found; ++g)
            if (RoomInterface* ri = shell->FindGame(g))
                found = FindItem(ri->GetMenuItemDefinitions(), itemId);
        if (!found)
            found = FindItem(static_cast<const MenuItemDefinition*>(shell->GetShellMenuItems()), itemId);
    }
    if (!found) found = FindItem(kShellMenuItems, itemId);
    if (found) {
        *definition = *found;
        return true;
    }
    DebugString("Menu item is not defined in productmenus.\n");
    ZEL_ASSERT_EXPR("false");
    return false;
}

bool Room::FillMenu(zelMenu* menu, int32_t menuId) {
    Shell* shell = TheShell();
    if (!menu || !shell) return true;
    switch (menuId) {
    case MENU_SEAT_ALL:
    case MENU_SEAT_REMOVE_OR_SWAP:
    case MENU_SEAT_HUMAN_OR_SWAP:
    case MENU_SEAT_SWAP: {
        const int n = shell->GetNumAICharacters();
        for (int i = 0; i < n; ++i)
            menu->AddItemById(shell->GetCommandForIndex(shell->GetAICharacter(i)), -1, -2, true);
        break;
    }
    case MENU_TOURNAMENTS:
    case 100011:
    case 100012: {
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

bool Room::AdjustMenus() {
    if (HasNoGameOptions()) DisableMenuItem(CMD_SETTINGS_GAME);
    return true;
}

void Room::ToggleFullScreen() {
    VWindow* window = g_poApplication ? g_poApplication->m_poWindow : nullptr;
    if (!window) return;
    if (!window->IsFullScreen()) {
        ReplaceMenuItem(CMD_WINDOWED, CMD_FULL_SCREEN);
        window->GoFullScreen();
    } else {
        ReplaceMenuItem(CMD_FULL_SCREEN, CMD_WINDOWED);
        window->GoWindowed(true);
    }
}

void Room::HandleCommand(int32_t command, int32_t menuId) {
    Shell* shell = TheShell();
    if (!shell) return;
    const int games = shell->GetNumberOfRegisteredGames();
    for (int g = 0; g < games; ++g)
        if (RoomInterface* ri = shell->FindGame(g))
            if (ri->HandleMenuCommand(command, menuId)) return;
    if (shell->HandleShellCommand(command, menuId)) return;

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
        HideMenu(100001);
        if (VWindow* window = g_poApplication ? g_poApplication->m_poWindow : nullptr)
            window->InvalidateAll();
        OpenSaveRestoreDialog(true);
        break;
    case CMD_RESTORE:
        OpenSaveRestoreDialog(false);
        break;
    case CMD_PAUSE:
        if (!CanLeaveWithoutAsking() && !IsRunning() &&
            ShowMessage(GetString(76), GetString(500040), ZMB_YESNO) == ZID_NO)
            break;
        SetPaused(!IsRunning());
        break;
    case CMD_SYNC_VIEWER:
        shell->SetNewRoom(ROOM_SYNC_VIEWER);
        break;
    case CMD_WEB_LINK:
        shell->OpenWebLink(g_szPlayURL);
        break;
    case CMD_FACE_MAKER:
        OpenFaceMaker(false);
        break;
    case CMD_LEAVE_TABLE:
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
        ShowHelpTopic(1);
        break;
    case CMD_GAME_HELP:
        ShowHelpTopic(shell->GetTextBase(-1));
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
        shell->OpenWebLink(GetString(500196));
        break;
    case CMD_REMOVE_PLAYER:
        RemoveSeatPlayer();
        break;
    case CMD_ANOTHER_HUMAN:
        OpenLoginDialog(false, false, -1, -1, true);
        break;
    default:
        break;
    }
}

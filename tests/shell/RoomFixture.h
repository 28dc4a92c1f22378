// Rooms of the shell under test: a product shell with the casino's menu
// pictures, fonts and rooms' values, the built data set's archive, a window
// that can go full screen, and a room whose hooks a test sets.
#pragma once
#include "ShellFixture.h"
#include "shell/BackgroundsDialog.h"
#include "shell/CardsDialog.h"
#include "shell/EnvironmentDialog.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Room.h"
#include "shell/SetupWizardDialog.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelEvent.h"
#include "zellib/zelMenu.h"
#include "zellib/zelScript.h"

#include <string>
#include <vector>

namespace shelltest {

// Full screen is a flag here; the main plane's window draws as before.
class FullScreenWindow : public VWindow {
public:
    // The overrides share one flag: this one and GoWindowed write it, IsFullScreen reads it. Tests
    // also set it directly to start a room in full screen.
    void GoFullScreen() override { m_bFull = true; }
    void GoWindowed(bool) override { m_bFull = false; }
    bool IsFullScreen() const override { return m_bFull; }
    bool m_bFull = false;
};

// The casino's answers where the shell's rooms ask for them.
class RoomShell : public TestShell {
public:
    bool IsIntroMovieAllowed() const override { return m_bIntro; }
    const char* GetProductTitle() const override { return "Dovra Casino 6"; }
    const char* GetWindowTitle() const override { return "Dovra Casino 6"; }
    const char* GetVersionText() const override { return "Version 6.0"; }
    int32_t GetMenuItemPicture(int32_t index) override {
        // The first four items get pictures in a row, so index 2 gives 3200007; an index outside 0
        // to 3 gives 0, for no picture.
        return index >= 0 && index <= 3 ? 3200005 + index : 0;
    }
    int32_t GetDropListItemPicture(int32_t index) override { return index == 0 ? 3200005 : 0; }
    int32_t GetMenuTextFont() override { return 31; }
    int32_t GetMenuHiliteFont() override { return 69; }
    int32_t GetMenuDisabledFont() override { return 66; }
    ShellPoint GetMenuBarPosition() const override { return {0, 451}; }
    // Together with GetMenuBarPosition this places the buttons: button i stands at x = 0 + i * 60
    // and y = 451, so the fourth is at 180.
    int GetMenuButtonAdvance() const override { return 60; }
    int32_t GetCreditsPicture() const override { return 1260; }
    int32_t GetCreditsValue() const override { return 1327; }
    int32_t GetCreditsValue2() const override { return m_iCreditsOverlay; }
    ShellPoint GetCreditsPosition() const override { return {0, 480}; }
    int32_t GetCreditsValue3() const override { return m_iCreditsStep; }
    int32_t GetCreditsValue4() const override { return m_iCreditsTicks; }
    int32_t GetCreditsSong() const override { return 3200001; }
    int32_t GetMainScreenSong() const override { return 3200000; }
    int32_t GetAboutPicture() const override { return 8170; }
    int32_t GetExitScreenValue() const override { return m_iExitSeconds; }
    int GetNumSetupWizardPages() const override { return m_iWizardPages; }
    // The caller gets a bare pointer without a length, so a table that is not empty must end with
    // an item whose id is -1. An empty one is reported as null.
    const void* GetShellMenuItems() const override {
        return m_aProductItems.empty() ? nullptr : m_aProductItems.data();
    }
    // Records every command it is offered, including those it turns down. Only m_iShellHandles is
    // answered with true, which keeps the command from the shell's own table.
    bool HandleShellCommand(int command, int argument) override {
        m_aShellCommands.push_back(command);
        (void)argument;
        return command == m_iShellHandles;
    }
    int32_t GetTextBase(int room) const override { return room == -1 ? 777 : 0; }
    int32_t GetPlaqueTime() const override { return 500; }

    bool m_bIntro = false;
    int32_t m_iCreditsOverlay = 1261;
    int32_t m_iCreditsStep = 2;
    int32_t m_iCreditsTicks = 3;
    int32_t m_iExitSeconds = 0;
    // A test sets this above 0 before it sends the setup wizard command; at 0 that command opens
    // nothing.
    int m_iWizardPages = 0;
    int m_iShellHandles = -1;
    std::vector<int> m_aShellCommands;
    std::vector<MenuItemDefinition> m_aProductItems;
};

// A game with menus, items and commands of its own.
class MenuGame : public TestGame {
public:
    explicit MenuGame(const char* name, std::vector<int32_t> limits = {4, 1, 4, 1, 4, 0, 3})
        : TestGame(name, 8, std::move(limits)) {}
    const MenuItemDefinition* GetFileMenuItems() const override {
        return m_aFileItems.empty() ? nullptr : m_aFileItems.data();
    }
    // The game knows a single button. The pointer leads into this object, so a later change to
    // m_oButton shows through it.
    const MenuBarButtonDesc* GetMenuBarButtonDesc(int32_t menuId) const override {
        return menuId == m_oButton.iMenuId ? &m_oButton : nullptr;
    }
    const MenuDefinition* GetMenuDefinitions() const override {
        return m_aMenus.empty() ? nullptr : m_aMenus.data();
    }
    const MenuItemDefinition* GetMenuItemDefinitions() const override {
        return m_aItems.empty() ? nullptr : m_aItems.data();
    }
    // The command is recorded before the answer, so m_aCommands shows which games were asked.
    // Games are asked in order and a true answer ends the round: when game 0 takes a command, game
    // 1 has no entry for it.
    bool HandleMenuCommand(int32_t command, int32_t menuId) override {
        m_aCommands.push_back({command, menuId});
        return command == m_iHandles;
    }
    // A game that answers true has its file items listed in the tournaments menu.
    bool IsTournamentEntry() const override { return m_bTournament; }

    // The lists are handed out as bare pointers, so each needs an end entry: an item with id -1,
    // or a default MenuDefinition for the menus. Changing a vector can move its storage, so
    // pointers taken earlier must not be used afterwards.
    std::vector<MenuItemDefinition> m_aFileItems, m_aItems;
    std::vector<MenuDefinition> m_aMenus;
    MenuBarButtonDesc m_oButton;
    std::vector<std::pair<int32_t, int32_t>> m_aCommands;
    int32_t m_iHandles = -1;
    bool m_bTournament = false;
};

// A room whose hooks answer what the test sets, and that counts what it is told.
class HookRoom : public Room {
public:
    bool HasGameMenus() override { return m_bGameMenus; }
    bool CanSaveGame() override { return m_bCanSave; }
    bool CanLeaveWithoutAsking() override { return m_bLeaveFreely; }
    bool IsRunning() override { return m_bRunning; }
    void SetPaused(bool paused) override { m_aPaused.push_back(paused); }
    bool SuppressesMusic() override { return m_bNoMusic; }
    bool HasNoGameOptions() override { return m_bNoGameOptions; }
    void OnInit() override { ++m_iOnInit; }
    void OnPlayersChanged(bool flag) override { m_aPlayersChanged.push_back(flag); }
    bool CanChangePlayer(int seat, Player* player, bool flag) override {
        (void)seat, (void)player, (void)flag;
        return m_bCanChange;
    }
    bool CompactsSeatsOnChange() override { return m_bCompacts; }
    // Seats stand in a row 100 apart: seat 0 at x = 100, seat 3 at x = 400, all at y = 200.
    int32_t GetSeatX(int seat) override { return 100 + seat * 100; }
    int32_t GetSeatY(int) override { return 200; }

    // Without changes this is a running table with game menus that cannot save and asks before it
    // is left.
    bool m_bGameMenus = true;
    bool m_bCanSave = false;
    bool m_bLeaveFreely = false;
    bool m_bRunning = true;
    bool m_bNoMusic = false;
    bool m_bNoGameOptions = false;
    bool m_bCanChange = true;
    bool m_bCompacts = true;
    // Counts from the making of the room, and building the menu bar adds to it, so a test that
    // wants only its own calls sets it back to 0 first.
    int m_iOnInit = 0;
    std::vector<bool> m_aPaused;
    std::vector<bool> m_aPlayersChanged;
};

// A script that counts its cues.
class CountingScript : public zelScript {
public:
    void ChangeState() override {
        ++m_iStates;
        // The time is 0 when there is no shell, so the script can also be used without one.
        m_iLastEntered = g_poShell ? g_poShell->GetGameTime() : 0;
    }
    int m_iStates = 0;
    int32_t m_iLastEntered = 0;
};

// SetUp prepares only the resources. The shell comes with MakeRoomShell, which a test must call
// before CurrentRoom or Items, as both go through m_poShell.
class RoomFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The pictures and fonts of the built data set.
        AddPrfFolder(zeltest::DataDir().c_str());
        AddResourcePackageName("Dovra Casino 6.prf");
        // The old manager is replaced only after the folder and the package name are registered,
        // so that the new one is created with both known.
        delete m_oApp.m_poResourceManager;
        m_oApp.m_poResourceManager = new ResourceManager(nullptr);
    }
    void TearDown() override {
        // m_oFullScreen is a member of this fixture, not a window of the application. The real
        // window must be back before the base class cleans up. In tests that did not switch
        // windows the condition is false and nothing changes.
        if (m_oApp.m_poWindow == &m_oFullScreen) m_oApp.m_poWindow = m_poPlaneWindow;
        ShellFixture::TearDown();
    }

    // The shell with two games (rooms 0 and 1) and a HookRoom for every game
    // room; the logged-in player Ada sits in seat 0. Ends in room.
    RoomShell* MakeRoomShell(int room = 1, std::vector<int32_t> limits = {4, 1, 4, 1, 4, 0, 3}) {
        m_poRoomShell = new RoomShell;
        // The same shell under two types: the base fixture's helpers use m_poShell, while
        // m_poRoomShell reaches the members that RoomShell adds.
        m_poShell = m_poRoomShell;
        m_poGame0 = new MenuGame("game0", limits);
        m_poGame1 = new MenuGame("game1", limits);
        // The order of the two calls gives the games their numbers: game0 gets room 0 and game1
        // room 1.
        m_poRoomShell->AddGame(m_poGame0);
        m_poRoomShell->AddGame(m_poGame1);
        // Other numbers get null and are left to the shell's own rooms. m_poRoom is the HookRoom
        // made last and is not cleared on leaving it, so it should be used only while that room is
        // the current one.
        m_poRoomShell->m_fnRooms = [this](int number) -> Room* {
            if (number < 0 || number > 1) return nullptr;
            m_poRoom = new HookRoom;
            // Runs before the shell receives the room, so the hooks already give the test's
            // answers when the menus are built.
            if (m_fnConfigure) m_fnConfigure(m_poRoom);
            return m_poRoom;
        };
        m_poRoomShell->CacheProductStrings();
        m_poRoomShell->Init();
        m_poRoomShell->SeatHuman(0, "Ada");
        // Comes last, so the room is made with Ada already seated. Whatever the test wants from
        // m_fnConfigure must be set before MakeRoomShell is called.
        GoTo(room);
        return m_poRoomShell;
    }
    // The window's full screen from now on follows FullScreenWindow.
    void UseFullScreenWindow() {
        // To be called once per test, after the application has its window: a second call would
        // store m_oFullScreen here and lose the window that TearDown puts back.
        m_poPlaneWindow = m_oApp.m_poWindow;
        m_oApp.m_poWindow = &m_oFullScreen;
    }
    Room* CurrentRoom() { return m_poShell->GetCurrentRoom(); }
    // The item ids of a menu, in order (-2 for a separator).
    std::vector<int32_t> Items(int32_t menuId) {
        std::vector<int32_t> ids;
        zelMenu* menu = CurrentRoom() ? CurrentRoom()->FindMenu(menuId) : nullptr;
        // With no current room or no such menu the loop does not run, so an empty result can mean
        // a missing menu as well as one without items.
        for (int32_t i = 0; menu && i < menu->GetItemCount(); ++i)
            ids.push_back(menu->GetItem(i)->GetDefinitionId());
        return ids;
    }

    RoomShell* m_poRoomShell = nullptr;
    MenuGame* m_poGame0 = nullptr;
    MenuGame* m_poGame1 = nullptr;
    HookRoom* m_poRoom = nullptr;
    std::function<void(HookRoom*)> m_fnConfigure;
    FullScreenWindow m_oFullScreen;
    VWindow* m_poPlaneWindow = nullptr;
};

} // namespace shelltest

// The shell with the built data set's pictures and a settings file, a room of
// its own to open the login and save dialogs in, profiles made to order, and
// clicks and keys delivered the way the input functions deliver them.
#pragma once
#include "ShellFixture.h"
#include "shell/LoginDialog.h"
#include "shell/PlayerProfiles.h"
#include "shell/Room.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/zelButton.h"
#include "zellib/zelEvent.h"

#include <fstream>
#include <string>

namespace shelltest {

// A room that is not a game: the lobby the dialogs open over.
constexpr int kLobbyRoom = 900;

class LobbyRoom : public Room {
public:
    bool CanLeaveWithoutAsking() override { return m_bMayLeave; }
    bool m_bMayLeave = true;
};

class LoginFixture : public ShellFixture {
protected:
    void SetUp() override {
        AddPrfFolder(zeltest::DataDir().c_str());
        AddResourcePackageName("Dovra Casino 6.prf");
        ShellFixture::SetUp();
        SetDebugEcho(false);
        g_bShowProductPortraits = false;
        std::ofstream(m_oUserDir / "settings.ini") << "[Settings]\nSkipMovie=1\n";
        ASSERT_TRUE(m_oApp.OpenSettings((m_oUserDir / "settings.ini").c_str()));
        zelButton::SetHotkeyPause(0);
    }
    void TearDown() override {
        if (m_poShell) m_poShell->DisposeRoom(-1);
        ShellFixture::TearDown();
        m_oApp.CloseSettings();
        FreePrfFolders();
        ClearPrfNames();
        SetDebugEcho(true);
    }

    // The shell with a blackjack game, in the lobby.
    TestShell* MakeLobby() {
        m_poShell = new TestShell();
        m_poShell->AddGame(new TestGame("blackjack", 8));
        m_poShell->m_fnRooms = [](int room) -> Room* { return room == kLobbyRoom ? new LobbyRoom : nullptr; };
        m_poShell->Init();
        GoTo(kLobbyRoom);
        return m_poShell;
    }
    Room* CurrentRoom() { return m_poShell->GetCurrentRoom(); }

    void MakeProfile(int number, const char* name, int kind = KIND_HUMAN_PORTRAIT, int portrait = 0,
                     const char* face = "") {
        Player p;
        p.InitSeat(0, kind);
        p.SetName(name);
        p.GetGameSettings()->iPortrait = portrait;
        strncpy(p.GetGameSettings()->szFaceFile, face, sizeof p.GetGameSettings()->szFaceFile - 1);
        p.SetProfileFile(ProfileFileName(number).c_str());
        ASSERT_TRUE(p.SaveProfile());
    }
    std::string Setting(const char* key) {
        char value[64] = {};
        m_oApp.m_poSettings->GetString(key, "", value, int(sizeof value));
        return value;
    }
    void SetSetting(const char* key, const char* value) { m_oApp.m_poSettings->WriteString(key, value); }

    LoginDialog* OpenLogin(bool showAll, bool asMain = false, int room = -1, bool fillSeat = false) {
        CurrentRoom()->OpenLoginDialog(showAll, asMain, room, -1, fillSeat);
        return g_poLoginDialog;
    }

    // A click on the centre of a feature of a plane, as the input functions deliver it.
    void Click(zelPlane* plane, zelFeature* feature, uint32_t modifiers = 0) {
        ASSERT_NE(feature, nullptr);
        Rect r = feature->GetRect();
        ClickAt(plane, (r.left + r.right) / 2, (r.top + r.bottom) / 2, modifiers);
    }
    void ClickAt(zelPlane* plane, int32_t x, int32_t y, uint32_t modifiers = 0) {
        Send(plane, EVENT_MOUSE_MOVE, x, y, modifiers);
        Send(plane, EVENT_BUTTON_DOWN, x, y, modifiers | MOD_LEFT_BUTTON);
        Send(plane, EVENT_BUTTON_UP, x, y, modifiers | MOD_LEFT_BUTTON);
    }
    void Send(zelPlane* plane, int32_t type, int32_t x, int32_t y, uint32_t modifiers = 0) {
        zelEvent e;
        e.m_iType = type;
        e.m_iX = x;
        e.m_iY = y;
        e.m_uModifiers = modifiers;
        e.m_pPlane = plane;
        g_poShell->HandleEvent(&e);
    }
    void Key(zelPlane* plane, uint8_t key, uint32_t modifiers = 0) {
        for (int32_t type : {int32_t(EVENT_KEY_DOWN), int32_t(EVENT_KEY), int32_t(EVENT_KEY_UP)}) {
            zelEvent e;
            e.m_iType = type;
            e.m_ucKey = key;
            e.m_uModifiers = modifiers;
            e.m_pPlane = plane;
            g_poShell->HandleEvent(&e);
        }
    }
};

} // namespace shelltest

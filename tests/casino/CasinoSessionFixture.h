// The casino shell in an application with a real (SDL) window, headless under
// the dummy driver or shown under Xvfb, with the built data set, a user folder
// of its own and a hand-driven clock. Input goes in as SDL events through the
// window, the way a player's does. The table tests of the casino and of every
// game derive their fixtures from it.
#pragma once
#include "casino/CasinoNavigationRoom.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoRoomSeams.h"
#include "casino/CasinoSeams.h"
#include "casino/CasinoShell.h"
#include "casino/CasinoWaitingDialog.h"
#include "casino/OutOfMoneyDialog.h"
#include "casino/TutorialDialog.h"
#include "shell/EngineHooks.h"
#include "shell/Input.h"
#include "shell/MessageTable.h"
#include "shell/UserFiles.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowEvents.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/Random.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VTimer.h"
#include "zellib/platform/sdl/Application.h"
#include "zellib/zelButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelMenu.h"
#include "zellib/zelMessageBox.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace casinotest {

template <class ShellT = CasinoShell> class CasinoSessionFixture : public testing::Test {
protected:
    void SetUp() override {
        AddPrfFolder(zeltest::DataDir().c_str());
        AddResourcePackageName(CASINO_MAIN_PACKAGE);
        AddResourcePackageName("dealers.prf");
        zeltest::AddCharacterArchives();
        ASSERT_TRUE(m_oApp.Init());
        // The program's clock is the test's: one tick per pass.
        delete m_oApp.m_poTimer;
        m_oApp.m_poTimer = &m_oTimer;
        m_oApp.m_poRandom->SetSeed(m_uSeed);
        SetUserFolder(m_oUserDir.Path());
        SetProgramFolder(zeltest::DataDir());
        ASSERT_TRUE(LoadStrings());
        SetWindowInput(&m_oInput);
        ClearSeamRequests();
        roomseams::ClearRequests();
        // The program's own message boxes, as the start-up lends them; each
        // answers what the test says, and is kept.
        InstallEngineHooks(true);
        zelMessageBox::SetResponder([this](const char* text, const char* caption, unsigned) {
            m_aBoxes.push_back(std::string(caption) + ": " + text);
            return m_iBoxAnswer;
        });
        zelButton::SetHotkeyPause(0);
    }
    void TearDown() override {
        if (m_poShell) m_poShell->DeletePlayersAndGames();
        delete m_poShell;
        m_poShell = nullptr;
        RemoveEngineHooks();
        SetCasinoDialogLoopHook(nullptr);
        SetCasinoRoomClock(nullptr);
        SetCasinoRoomLocalTime(nullptr);
        SetWindowInput(nullptr);
        FreeStrings();
        SetUserFolder({});
        m_oApp.m_poTimer = nullptr;
        m_oApp.Exit();
        FreePrfFolders();
        ClearPrfNames();
    }

    // Starts the casino (the fixture owns it from here); a human at seat 0 (so
    // no login opens) and the first room up.
    ShellT* StartCasino(ShellT* shell, const char* name) {
        m_poShell = shell;
        m_poShell->Init();
        SeatHuman(0, name, "user0.log");
        Pass(2);
        // The window becomes active; the click that would activate it is
        // swallowed, so one goes to a corner where nothing is.
        m_oEvents.Focus();
        m_oEvents.ClickAt(1, 1);
        Pass(2);
        return m_poShell;
    }
    CasinoPlayer* SeatHuman(int seat, const char* name, const char* file) {
        CasinoPlayer* p = GetPlayer(seat);
        p->InitSeat(seat, KIND_HUMAN_PORTRAIT);
        p->SetName(name);
        p->SetProfileFile(file);
        // A regular who has turned the games' first steps off: the tables open
        // straight onto play. A test of that screen ticks its room's byte again.
        memset(p->GetGameSettings()->aucGameOption, 0, sizeof p->GetGameSettings()->aucGameOption);
        PrepareProfile(p);
        EXPECT_TRUE(p->SaveProfile());
        return p;
    }
    // A game's fixture sets what its seated humans start with.
    virtual void PrepareProfile(CasinoPlayer*) {}

    // One tick of the program: the window's events, then the main loop's pass.
    void Pass(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            m_oTimer.Advance(1);
            m_oApp.DoEvents();
            m_poShell->Doit();
        }
    }
    // Passes until the condition holds; false after `limit` ticks.
    template <class F> bool PassUntil(F condition, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Pass();
        }
        return condition();
    }
    template <class F> bool PassUntil(F condition) { return PassUntil(condition, m_iPassLimit); }
    void Click(int x, int y, bool right = false) {
        m_oEvents.ClickAt(x, y, right);
        Pass();
    }
    void Click(zelFeature* f, bool right = false) {
        ASSERT_NE(f, nullptr);
        m_oEvents.Click(f, right);
        Pass();
    }
    void MoveTo(int x, int y) {
        m_oEvents.MoveTo(x, y);
        Pass();
    }
    // Opens the folded tutorial panel under the pointer, checks that every
    // topic's title keeps to its one line, and folds it again.
    void ExpectTutorialTitlesOnOneLine(TutorialDialog* tutorial) {
        ASSERT_NE(tutorial, nullptr);
        MoveTo(tutorial->GetX() + 20, tutorial->GetY() + 10);
        ASSERT_TRUE(PassUntil([&] { return tutorial->IsExpanded(); }));
        for (int i = 0; i < tutorial->GetStepCount(); ++i) {
            if (TutorialTitle* row = tutorial->GetRow(i); row && !row->IsHidden()) {
                EXPECT_EQ(row->CountLines(), 1) << row->GetText();
            }
        }
        MoveTo(600, 300);
        ASSERT_TRUE(PassUntil([&] { return !tutorial->IsExpanded(); }));
    }
    // Opens a menu of the room's bar by its button.
    void OpenMenuBar(int32_t menuId) {
        Room* room = m_poShell->GetCurrentRoom();
        ASSERT_NE(room, nullptr);
        ASSERT_NE(room->FindMenuButton(menuId), nullptr) << menuId;
        Click(room->FindMenuButton(menuId));
    }
    // Clicks an item of the room's menu once the menu is open and the item shown.
    void ClickMenuItem(int32_t menuId, int32_t itemId) {
        Room* room = m_poShell->GetCurrentRoom();
        ASSERT_NE(room, nullptr);
        zelMenu* menu = room->FindMenu(menuId);
        ASSERT_TRUE(PassUntil([&] {
            menu = room->FindMenu(menuId);
            return menu && menu->IsOpen() && menu->FindItem(itemId) && menu->FindItem(itemId)->IsVisible();
        })) << "menu "
            << menuId << " item " << itemId;
        Click(menu->FindItem(itemId));
    }
    // Waits for the out-of-money box and answers it with a choice, as the player does.
    void AnswerOutOfMoneyBox(int32_t choice) {
        ASSERT_TRUE(PassUntil([] { return g_poOutOfMoneyDialog && g_poOutOfMoneyDialog->IsOpen(); }));
        zelRadioButton* option = g_poOutOfMoneyDialog->FindRadioButton(choice, 0);
        ASSERT_NE(option, nullptr) << choice;
        Click(option);
        Click(g_poOutOfMoneyDialog->FindButton(0));
    }
    // The casino floor up and ready for a click.
    bool FloorShown() {
        return PassUntil([this] {
            zelButton* region = g_poCasinoNavigationRoom ? m_poShell->GetMainPlane()->FindButton(1) : nullptr;
            return region && !region->IsHidden();
        });
    }
    void ToTheFloor() {
        m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
        ASSERT_TRUE(FloorShown());
    }
    // The Casino menu's Leave item, and the floor waited for (a question answered as set).
    void LeaveByMenu() {
        OpenMenuBar(MENU_TABLE_CASINO);
        ClickMenuItem(MENU_TABLE_CASINO, CMD_LEAVE_TABLE);
        ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    }
    // A click on the floor's hotspot `index` of an area, where its picture is.
    void ClickFloorHotspot(int area, int index) {
        ASSERT_TRUE(FloorShown());
        g_poCasinoNavigationRoom->SetArea(area);
        Pass();
        int x = 0, y = 0;
        ASSERT_TRUE(
            PointOnPicture(m_poShell->GetMainPlane()->FindButton(FLOOR_FIRST_HOTSPOT + index), &x, &y))
            << area << " " << index;
        Click(x, y);
    }
    // The window's picture as PNG, when the run under Xvfb asks for screenshots;
    // after two passes, or as drawn now (a box that waits in a loop of its own).
    void Screenshot(const char* name, bool passFirst = true) {
        const char* dir = getenv("ZEL_SCREENSHOT_DIR");
        Window* w = MainWindow();
        if (!dir || !*dir || !w) return;
        std::filesystem::create_directories(dir);
        if (passFirst)
            Pass(2);
        else
            w->FlushDirtyRects();
        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(w->ReadScreen(pixels, &width, &height)) << name;
        ASSERT_TRUE(zeltest::WritePng(std::filesystem::path(dir) / (std::string(name) + ".png"), pixels,
                                      width, height));
    }
    static Window* MainWindow() {
        return g_poApplication ? dynamic_cast<Window*>(g_poApplication->m_poWindow) : nullptr;
    }
    // A point of a feature that its own picture takes (a button shaped by its
    // pixels, such as the floor's hotspots): in its cel's first opaque row.
    static bool PointOnPicture(zelFeature* f, int* x, int* y) {
        if (!f) return false;
        const Rect r = f->GetRect();
        for (int py = r.top; py < r.bottom; ++py)
            for (int px = r.left + (r.right - r.left) / 3; px < r.right; ++px) {
                zelEvent e;
                e.m_iX = px;
                e.m_iY = py;
                if (f->OnMe(&e)) {
                    *x = px;
                    *y = py + 2;
                    return true;
                }
            }
        return false;
    }
    int CountBoxes(const std::string& needle) const {
        int n = 0;
        for (const std::string& b : m_aBoxes)
            if (b.find(needle) != std::string::npos) ++n;
        return n;
    }

    // Set before SetUp (in the derived fixture's constructor) to change them.
    uint32_t m_uSeed = 20260619;
    int m_iPassLimit = 2000;
    int m_iBoxAnswer = ZID_OK;

    Application m_oApp;
    ManualTimer m_oTimer{1000};
    ShellWindowInput m_oInput;
    zeltest::WindowEvents m_oEvents{[] { return MainWindow(); }};
    zeltest::TempDir m_oUserDir;
    ShellT* m_poShell = nullptr;
    std::vector<std::string> m_aBoxes;
};

// Shows the turn arrow at each of the room's first `seats` seats and expects
// it whole on the 640 x 480 screen and clear of every rectangle given.
inline void ExpectTurnArrowsClear(CasinoRoom* room, int seats, const std::vector<Rect>& keepClear) {
    ASSERT_NE(room, nullptr);
    for (int seat = 0; seat < seats; ++seat) {
        SCOPED_TRACE(seat);
        room->ShowWaitIndicator(true, seat, false);
        const Rect arrow = room->GetWaitIndicator()->GetRect();
        EXPECT_TRUE(arrow.left >= 0 && arrow.top >= 0 && arrow.right <= 640 && arrow.bottom <= 480);
        for (const Rect& r : keepClear)
            EXPECT_TRUE(arrow.Intersect(r).IsEmpty()) << r.left << "," << r.top;
    }
}

} // namespace casinotest

// The casino shell in an application with a real (SDL) window, headless under
// the dummy driver or shown under Xvfb, with the blackjack table in its place
// in the casino's room table, the built data set, a user folder of its own and a
// hand-driven clock. Input goes in as SDL events through the window, the way a
// player's does.
#pragma once
#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoRoomSeams.h"
#include "casino/CasinoSeams.h"
#include "casino/CasinoShell.h"
#include "casino/MoneyDialogs.h"
#include "games/blackjack/BlackjackDisplay.h"
#include "games/blackjack/BlackjackRoom.h"
#include "games/blackjack/BlackjackState.h"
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
#include "zellib/zelMessageBox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace bjtest {

class BlackjackRoomFixture : public testing::Test {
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
        m_oApp.m_poRandom->SetSeed(20260619);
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

    // The casino with the blackjack table; a human at seat 0 (so no login
    // opens) and the first room up.
    CasinoShell* MakeCasino(const char* name = "Tess") {
        m_poShell = new CasinoShell;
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
        // The classic green felt under the table.
        p->GetGameSettings()->iBackground = PIC_FELTS;
        EXPECT_TRUE(p->SaveProfile());
        return p;
    }
    BlackjackRoom* EnterTable() {
        m_poShell->SetNewRoom(ROOM_BLACKJACK);
        Pass(2);
        return Table();
    }
    BlackjackRoom* Table() {
        return dynamic_cast<BlackjackRoom*>(m_poShell ? m_poShell->GetCurrentRoom() : nullptr);
    }
    // The cards the shoe deals next, in this order (ranks 1-13, spades; 1 the ace).
    void Stack(const std::vector<int>& ranks) {
        ASSERT_NE(g_poBlackjackState, nullptr);
        LogicalDeck* shoe = g_poBlackjackState->GetShoe();
        int at = shoe->GetTopCard();
        for (int rank : ranks)
            shoe->SetCard(at--, MakeCard(rank, SUIT_SPADES));
    }
    // One tick of the program: the window's events, then the main loop's pass.
    void Pass(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            m_oTimer.Advance(1);
            m_oApp.DoEvents();
            m_poShell->Doit();
        }
    }
    // Passes until the condition holds; false after `limit` ticks.
    template <class F> bool PassUntil(F condition, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Pass();
        }
        return condition();
    }
    void Click(int x, int y, bool right = false) {
        m_oEvents.ClickAt(x, y, right);
        Pass();
    }
    void Click(zelFeature* f, bool right = false) {
        m_oEvents.Click(f, right);
        Pass();
    }
    void MoveTo(int x, int y) {
        m_oEvents.MoveTo(x, y);
        Pass();
    }
    // The window's picture as PNG, when the run under Xvfb asks for screenshots.
    void Screenshot(const char* name) {
        const char* dir = getenv("ZEL_SCREENSHOT_DIR");
        Window* w = MainWindow();
        if (!dir || !*dir || !w) return;
        std::filesystem::create_directories(dir);
        Pass(2);
        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(w->ReadScreen(pixels, &width, &height)) << name;
        ASSERT_TRUE(zeltest::WritePng(std::filesystem::path(dir) / (std::string(name) + ".png"), pixels,
                                      width, height));
    }
    static Window* MainWindow() {
        return g_poApplication ? dynamic_cast<Window*>(g_poApplication->m_poWindow) : nullptr;
    }
    int CountBoxes(const std::string& needle) const {
        int n = 0;
        for (const std::string& b : m_aBoxes)
            if (b.find(needle) != std::string::npos) ++n;
        return n;
    }

    Application m_oApp;
    ManualTimer m_oTimer{1000};
    ShellWindowInput m_oInput;
    zeltest::WindowEvents m_oEvents{[] { return MainWindow(); }};
    zeltest::TempDir m_oUserDir;
    CasinoShell* m_poShell = nullptr;
    std::vector<std::string> m_aBoxes;
    int m_iBoxAnswer = ZID_OK;
};

} // namespace bjtest

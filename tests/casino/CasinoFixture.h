// The casino's shell in a headless application with the built message table
// and a user folder of its own, a test table that any room number can be
// given (it answers the casino room's hooks from values the test sets), and
// helpers to seat humans and read their profiles back.
#pragma once
#include "app/CasinoGames.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoomHooks.h"
#include "casino/CasinoSeams.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "shell/MessageTable.h"
#include "shell/Room.h"
#include "shell/UserFiles.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/Random.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace casinotest {

// A game room that answers the hooks from what the test puts in it.
class TestTableRoom : public Room, public CasinoRoomHooks {
public:
    bool CanLeaveWithoutAsking() override { return m_bCanLeave; }
    int32_t GetSeatX(int seat) override { return 100 + 100 * seat; }
    int32_t GetSeatY(int) override { return 200; }
    void AddPlayerMoneyInPlay(int seat, Money* money) override {
        if (money) *money = *money + m_aInPlay[seat];
    }
    void RefreshSeat(int seat) override { m_aRefreshed.push_back(seat); }
    void RefreshBankrollDisplay() override { ++m_iBankrollRefreshes; }
    void UpdateStatisticsA(int seat) override { m_aStatistics.push_back("A" + std::to_string(seat)); }
    void UpdateStatisticsB(int seat) override { m_aStatistics.push_back("B" + std::to_string(seat)); }
    void OnBankrollAdded(int seat, Money amount) override { m_aAdded.push_back({seat, amount}); }
    bool IsTournamentLeader(int seat) override { return seat == m_iLeader; }
    bool IsTournamentLast(int seat) override { return seat == m_iLast; }
    void SetLastInputTime(uint32_t ms) override { m_uLastInput = ms; }

    bool m_bCanLeave = true;
    std::map<int, Money> m_aInPlay;
    std::vector<int> m_aRefreshed;
    int m_iBankrollRefreshes = 0;
    std::vector<std::string> m_aStatistics;
    std::vector<std::pair<int, Money>> m_aAdded;
    int m_iLeader = -1;
    int m_iLast = -1;
    uint32_t m_uLastInput = 0;
};

// An entry whose room is built: the test table.
class TestTableEntry : public CasinoGameEntry {
public:
    explicit TestTableEntry(int room) : CasinoGameEntry(*FindGameEntryInfo(room)) {}
    bool IsOpen() override { return true; }
    Room* CreateRoom() override {
        s_poLast = new TestTableRoom;
        return s_poLast;
    }
    inline static TestTableRoom* s_poLast = nullptr;
};

// The casino shell with test tables in the given rooms, the casino's own
// entry (a game not open yet) in the closed ones, the program's games in the
// others, and its room number settable by hand.
class TestCasinoShell : public CasinoShell {
public:
    explicit TestCasinoShell(std::vector<int> tables, std::vector<int> closed = {})
        : CasinoShell([tables, closed](int room) -> std::unique_ptr<RoomInterface> {
              for (int t : tables)
                  if (t == room) return std::make_unique<TestTableEntry>(room);
              for (int c : closed)
                  if (c == room) return nullptr;
              return MakeCasinoGame(room);
          }) {}
    void ForceCurrentRoom(int room) { m_iCurrentRoom = room; }
    void SetQuit(bool quit) { m_bQuit = quit; }
};

class CasinoFixture : public testing::Test {
protected:
    void SetUp() override {
        // The pictures and fonts of the built data set.
        AddPrfFolder(zeltest::DataDir().c_str());
        AddResourcePackageName(CASINO_MAIN_PACKAGE);
        zeltest::AddCharacterArchives();
        m_oApp.m_poTimer = &m_oTimer;
        m_oApp.Init();
        m_oApp.m_poRandom->SetSeed(1234);
        SetUserFolder(m_oUserDir.Path());
        SetProgramFolder(zeltest::DataDir());
        ASSERT_TRUE(LoadStrings());
        SetSeamRecording(true);
    }
    void TearDown() override {
        DeleteShell();
        FreeStrings();
        SetUserFolder({});
        m_oApp.m_poTimer = nullptr;
        FreePrfFolders();
        ClearPrfNames();
        SetSeamRecording(false);
    }

    // As the program ends: the room, the players and games, the shell.
    void DeleteShell() {
        if (!m_poShell) return;
        m_poShell->DisposeRoom(-1);
        m_poShell->DeletePlayersAndGames();
        delete m_poShell;
        m_poShell = nullptr;
    }
    // Test tables stand in the given rooms; every other room has the program's game.
    TestCasinoShell* MakeShell(std::vector<int> tables = {ROOM_BLACKJACK, ROOM_ROULETTE, ROOM_PAI_GOW,
                                                          ROOM_KENO, ROOM_SLOT_MACHINES},
                               std::vector<int> closed = {}) {
        m_poShell = new TestCasinoShell(std::move(tables), std::move(closed));
        m_poShell->CacheProductStrings();
        m_poShell->Init();
        return m_poShell;
    }
    void Pass(int ticks = 1) {
        m_oTimer.Advance(ticks);
        m_poShell->Doit();
    }
    // Enters a room that has a test table.
    TestTableRoom* EnterTable(int room) {
        m_poShell->SetNewRoom(room);
        Pass();
        EXPECT_EQ(m_poShell->GetCurrentRoomNum(), room);
        return TestTableEntry::s_poLast;
    }
    // A human with a profile file of its own.
    CasinoPlayer* SeatHuman(int seat, const char* name, const char* file) {
        CasinoPlayer* p = GetPlayer(seat);
        p->InitSeat(seat, KIND_HUMAN_PORTRAIT);
        p->SetName(name);
        p->SetProfileFile(file);
        // A regular who has turned the games' first steps off: the tables open
        // straight onto play. A test of that screen ticks its room's byte again.
        memset(p->GetGameSettings()->aucGameOption, 0, sizeof p->GetGameSettings()->aucGameOption);
        EXPECT_TRUE(p->SaveProfile());
        return p;
    }
    // The bankroll the profile file holds, as a new run would read it.
    Money BankrollOnDisc(const char* file) {
        CasinoPlayer probe;
        EXPECT_TRUE(probe.LoadProfile(file));
        return probe.GetCasinoSettings().GetBankroll();
    }
    std::filesystem::path UserFile(const char* name) const { return m_oUserDir / name; }
    int SeamCount(const std::string& what) const {
        int n = 0;
        for (const SeamRequest& r : GetSeamRequests())
            if (r.sWhat == what) ++n;
        return n;
    }

    ManualTimer m_oTimer{1000};
    VApplication m_oApp;
    zeltest::TempDir m_oUserDir;
    TestCasinoShell* m_poShell = nullptr;
};

inline ::testing::AssertionResult IsMoney(Money m, int32_t dollars, int32_t cents) {
    if (m.dollars == dollars && m.cents == cents) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "{" << m.dollars << ", " << m.cents << "}";
}

} // namespace casinotest

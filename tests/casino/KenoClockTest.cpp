// The casino's keno clock against hand-made files: the history, the draw, the
// settlement of every profile, collecting and deleting tickets, and the
// casino rows of the statistics pages.
#include "CasinoFixture.h"
#include "casino/CasinoStatistics.h"
#include "casino/KenoHistory.h"
#include "data/DataIds.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

using namespace casinotest;
using zeltest::MessageBoxCapture;
using zeltest::ReadFileBytes;
using zeltest::WriteFileBytes;

namespace {

class KenoClockTest : public CasinoFixture {
protected:
    void SetUp() override {
        CasinoFixture::SetUp();
        MakeShell();
    }
    // A history file as the format lays it out: the counter, then 1001 records.
    std::vector<uint8_t> HistoryFile(int32_t next, int32_t game, std::vector<uint8_t> draw) {
        std::vector<uint8_t> bytes(KENO_HISTORY_SIZE, 0);
        StoreLE32(bytes.data(), uint32_t(next));
        std::copy(draw.begin(), draw.end(), bytes.begin() + 4 + game * KENO_DRAWN_COUNT);
        return bytes;
    }
    // Game `game` is drawn with the numbers 1-20 and settled.
    void DrawOneToTwenty(int32_t game) {
        m_poShell->SetKenoGameCounter(game);
        uint8_t* draw = m_poShell->GetKenoDraw(game);
        for (int i = 0; i < KENO_DRAWN_COUNT; ++i)
            draw[i] = uint8_t(i + 1);
        m_poShell->NextKenoGame();
    }
    // A profile on disc that nobody has seated.
    void WriteProfile(const char* name, const char* file, const KenoTicketRecord& ticket,
                      int32_t pending = 0) {
        CasinoPlayer p;
        p.InitSeat(-1, KIND_HUMAN_PORTRAIT);
        p.SetName(name);
        p.SetProfileFile(file);
        p.GetCasinoSettings().SetKenoTicket(0, ticket);
        p.GetCasinoSettings().SetKenoWinnings(pending);
        ASSERT_TRUE(p.SaveProfile());
    }
    cSettings Filed(const char* file) {
        m_poProbe = std::make_unique<CasinoPlayer>();
        EXPECT_TRUE(m_poProbe->LoadProfile(file));
        return m_poProbe->GetCasinoSettings();
    }
    std::unique_ptr<CasinoPlayer> m_poProbe;
};

// A 1-spot ticket on number 7 at $5 for `games` games from `first`.
KenoTicketRecord OneSpot(int32_t first, int8_t games, uint8_t number = 7) {
    KenoTicketRecord t;
    t.cPickMode = 0;
    t.cDollarsPerGame = 5;
    t.cGames = games;
    t.aucNumbers[0] = number;
    t.iFirstGame = first;
    t.iWinnings = 0;
    return t;
}

} // namespace

TEST_F(KenoClockTest, TheHistoryFileNoneThereTheWrapAndARefusedFile) {
    // None there: game 1 is drawn first and the file then holds counter 2.
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), 1);
    EXPECT_EQ(m_poShell->GetPreviousKenoGame(), 1000);
    m_poShell->DrawKenoGame();
    // The writer thread has the file.
    WaitForAllFileWrites();
    std::vector<uint8_t> file = ReadFileBytes(UserFile(KENO_HISTORY_FILE));
    ASSERT_EQ(file.size(), 20024u);
    EXPECT_EQ(LoadLE32s(file.data()), 2);
    // Record 1 holds 20 distinct numbers 1-80, record 0 stays zeros.
    std::vector<uint8_t> drawn(file.begin() + 24, file.begin() + 44);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end());
    EXPECT_GE(drawn.front(), 1);
    EXPECT_LE(drawn.back(), 80);
    EXPECT_TRUE(std::all_of(file.begin() + 4, file.begin() + 24, [](uint8_t b) { return b == 0; }));

    // A file made by hand: counter 1000 and game 999's draw.
    WriteFileBytes(UserFile(KENO_HISTORY_FILE), HistoryFile(1000, 999, {80, 1, 40}));
    m_poShell->LoadKenoHistory();
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), 1000);
    EXPECT_EQ(m_poShell->GetKenoDraw(999)[0], 80);
    EXPECT_EQ(m_poShell->GetKenoDraw(999)[2], 40);
    // After game 1000 the counter is 1 and the game drawn last is 1000.
    m_poShell->DrawKenoGame();
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), 1);
    EXPECT_EQ(m_poShell->GetPreviousKenoGame(), 1000);
    WaitForAllFileWrites();
    EXPECT_EQ(LoadLE32s(ReadFileBytes(UserFile(KENO_HISTORY_FILE)).data()), 1);

    // Refused: one byte short, and counters 0 and 1001. Each is kept aside and
    // the history starts afresh at game 1 with every record empty.
    std::vector<uint8_t> shortFile = HistoryFile(5, 4, {9});
    shortFile.pop_back();
    for (const std::vector<uint8_t>& bad : {shortFile, HistoryFile(0, 4, {9}), HistoryFile(1001, 4, {9})}) {
        std::filesystem::remove(UserFile("c99kn.hst.bad"));
        WriteFileBytes(UserFile(KENO_HISTORY_FILE), bad);
        m_poShell->LoadKenoHistory();
        EXPECT_EQ(m_poShell->GetKenoGameCounter(), 1);
        EXPECT_EQ(m_poShell->GetKenoDraw(4)[0], 0);
        EXPECT_EQ(ReadFileBytes(UserFile("c99kn.hst.bad")), bad);
        EXPECT_FALSE(std::filesystem::exists(UserFile(KENO_HISTORY_FILE)));
    }
}

TEST_F(KenoClockTest, AnUnwritableHistoryIsToldOncePerRun) {
    MessageBoxCapture boxes;
    // A folder where the file should be: it cannot be replaced.
    std::filesystem::create_directory(UserFile(KENO_HISTORY_FILE));
    m_poShell->DrawKenoGame();
    m_poShell->DrawKenoGame();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_KENO_HISTORY_NOT_SAVED));
    EXPECT_EQ(boxes.Boxes()[0].caption, GetString(STR_KENO_HISTORY_NOT_SAVED_CAPTION));
    // The clock goes on in memory.
    EXPECT_EQ(m_poShell->GetKenoGameCounter(), 3);
}

TEST_F(KenoClockTest, ATicketFromGame999RunsAcrossTheWrapToGame3) {
    WriteProfile("Cleo", "user4.log", OneSpot(999, 5));
    // Games 999, 1000, 1, 2 and 3 each pay the 1-spot at $5: 15 dollars.
    const int32_t games[] = {998, 999, 1000, 1, 2, 3, 4};
    const int32_t pending[] = {0, 15, 30, 45, 60, 75, 75};
    const uint8_t old[] = {0, 0, 0, 0, 0, 1, 1};
    for (size_t i = 0; i < std::size(games); ++i) {
        DrawOneToTwenty(games[i]);
        cSettings block = Filed("user4.log");
        EXPECT_EQ(block.GetKenoWinnings(), pending[i]) << "game " << games[i];
        EXPECT_EQ(block.GetKenoTicket(0).iWinnings, pending[i]) << "game " << games[i];
        EXPECT_EQ(block.GetKenoTicket(0).ucOldTicket, old[i]) << "game " << games[i];
    }
    // A number not drawn pays nothing and the pending winnings stay.
    WriteProfile("Cleo", "user4.log", OneSpot(10, 1, 21), 7);
    DrawOneToTwenty(10);
    EXPECT_EQ(Filed("user4.log").GetKenoWinnings(), 7);
    EXPECT_EQ(Filed("user4.log").GetKenoTicket(0).iWinnings, 0);
    EXPECT_EQ(Filed("user4.log").GetKenoTicket(0).ucOldTicket, 1);
}

TEST_F(KenoClockTest, SettlementPaysTheTableAndHoldsPendingWinningsAtTheCap) {
    struct Case {
        const char* what;
        KenoTicketRecord ticket;
        int32_t pending, expected;
    };
    // Draw 1-20: a 20-spot on 21-40 hits nothing; the edge ring takes 1-11
    // and 20 (12 hits pay 10); the top half has all 20 (250,000).
    KenoTicketRecord twenty = OneSpot(50, 1);
    twenty.cDollarsPerGame = 10;
    for (int i = 0; i < 20; ++i)
        twenty.aucNumbers[i] = uint8_t(21 + i);
    KenoTicketRecord edge = OneSpot(50, 1);
    edge.cPickMode = 4;
    KenoTicketRecord top = OneSpot(50, 1);
    top.cPickMode = 5;
    // Special 4-spot at $28 on 1, 2, 3 and 50: three hits pay 80.
    KenoTicketRecord special = OneSpot(50, 1);
    special.ucSpecialBet = 1;
    special.cDollarsPerGame = 28;
    special.aucNumbers[0] = 1, special.aucNumbers[1] = 2, special.aucNumbers[2] = 3,
    special.aucNumbers[3] = 50;
    // 17 spots have no row and pay nothing.
    KenoTicketRecord seventeen = OneSpot(50, 1);
    for (int i = 0; i < 17; ++i)
        seventeen.aucNumbers[i] = uint8_t(1 + i);
    const Case cases[] = {
        {"20-spot $10, no hit", twenty, 0, 1000},
        {"edge, 12 hits", edge, 0, 10},
        {"top half, 20 hits", top, 0, 250000},
        {"special 4-spot $28, 3 hits", special, 0, 80},
        {"17 spots", seventeen, 0, 0},
        {"at the cap", OneSpot(50, 1), 999999990, 1000000000},
    };
    for (const Case& c : cases) {
        WriteProfile("Dora", "user7.log", c.ticket, c.pending);
        DrawOneToTwenty(50);
        EXPECT_EQ(Filed("user7.log").GetKenoWinnings(), c.expected) << c.what;
    }
}

TEST_F(KenoClockTest, TwoProfilesOfOneNameEachGetTheirOwnResult) {
    // Ann of user0.log is not seated; Ann of user1.log is, at seat 0.
    WriteProfile("Ann", "user0.log", OneSpot(20, 1, 7));
    CasinoPlayer* seated = SeatHuman(0, "Ann", "user1.log");
    seated->GetCasinoSettings().SetKenoTicket(0, OneSpot(20, 1, 70));
    seated->GetCasinoSettings().SetKenoWinnings(3);
    ASSERT_TRUE(seated->SaveProfile());
    DrawOneToTwenty(20);
    // user0's hit goes to user0 only; user1's miss leaves the seat's 3.
    EXPECT_EQ(Filed("user0.log").GetKenoWinnings(), 15);
    EXPECT_EQ(seated->GetCasinoSettings().GetKenoWinnings(), 3);
    EXPECT_EQ(Filed("user1.log").GetKenoWinnings(), 3);
    EXPECT_EQ(seated->GetCasinoSettings().GetKenoTicket(0).ucOldTicket, 1);
    EXPECT_EQ(Filed("user1.log").GetKenoTicket(0).ucOldTicket, 1);
}

TEST_F(KenoClockTest, CollectingRepaysTheLoanAndCollectingNothingWritesNothing) {
    CasinoPlayer* ada = SeatHuman(0, "Ada", "user0.log");
    cSettings block = ada->GetCasinoSettings();
    // Nothing pending: the profile is not written (its file stays deleted).
    std::filesystem::remove(UserFile("user0.log"));
    m_poShell->CollectKenoWinnings(0);
    EXPECT_FALSE(std::filesystem::exists(UserFile("user0.log")));

    // Level 0 with the $2,500 loan out and $9,000: $1,500 collected makes
    // $10,500, enough for level 1, so the loan is repaid ($8,000 left).
    block.SetLevel(0);
    block.SetLoan(true);
    block.SetBankroll(Money{9000, 50});
    block.SetKenoWinnings(1500);
    SetKenoNetResult(ada, Money{-40, 0});
    ClearSeamRequests();
    m_poShell->CollectKenoWinnings(0);
    EXPECT_EQ(block.GetKenoWinnings(), 0);
    EXPECT_FALSE(block.HasLoan());
    EXPECT_TRUE(IsMoney(ada->GetBankroll(), 8000, 50));
    EXPECT_TRUE(IsMoney(GetKenoNetResult(ada), 1460, 0));
    EXPECT_EQ(SeamCount("repay-loan dialog"), 1);
    EXPECT_EQ(SeamCount("credit-card dialog"), 0);
    EXPECT_TRUE(IsMoney(BankrollOnDisc("user0.log"), 8000, 50));
    EXPECT_EQ(Filed("user0.log").GetKenoWinnings(), 0);
}

TEST_F(KenoClockTest, DeletingATicketMovesTheLaterOnesDown) {
    CasinoPlayer* ada = SeatHuman(0, "Ada", "user0.log");
    for (int i = 0; i < 3; ++i)
        ada->GetCasinoSettings().SetKenoTicket(i, OneSpot(100 + i, 1));
    m_poShell->DeleteKenoTicket("Ada", 1);
    KenoTicketRecord tickets[NUM_KENO_TICKETS];
    ASSERT_TRUE(m_poShell->CopyKenoTickets("Ada", tickets, -1));
    EXPECT_EQ(tickets[0].iFirstGame, 100);
    EXPECT_EQ(tickets[1].iFirstGame, 102);
    EXPECT_EQ(tickets[2].iFirstGame, 0);
    EXPECT_EQ(Filed("user0.log").GetKenoTicket(1).iFirstGame, 102);
    // The last slot comes back free: {-1, 1, 1, 0, 0, zeros, 0, -1000}.
    EXPECT_TRUE(tickets[99].IsFree());
    EXPECT_EQ(tickets[99].iWinnings, -1000);
    // Nobody of that name seated: nothing is copied.
    EXPECT_FALSE(m_poShell->CopyKenoTickets("Zed", tickets, 0));
}

TEST_F(KenoClockTest, ChargingAPlayerWhoIsNotSeatedWritesTheProfile) {
    WriteProfile("Eve", "user9.log", KenoTicketRecord{});
    {
        CasinoPlayer eve;
        ASSERT_TRUE(eve.LoadProfile("user9.log"));
        eve.GetCasinoSettings().SetBankroll(Money{500, 25});
        ASSERT_TRUE(eve.SaveProfile());
    }
    // $500.25 down to $460.25: the net result loses 40 whole dollars.
    m_poShell->SetKenoResultForPlayer("Eve", Money{460, 25});
    EXPECT_TRUE(IsMoney(BankrollOnDisc("user9.log"), 460, 25));
    CasinoPlayer eve;
    ASSERT_TRUE(eve.LoadProfile("user9.log"));
    EXPECT_TRUE(IsMoney(GetKenoNetResult(&eve), -40, 0));
}

TEST_F(KenoClockTest, TheCasinoRowsOfTheStatisticsPages) {
    CasinoPlayer* ada = SeatHuman(0, "Ada", "user0.log");
    // Only slots played: every total $0.00.
    Money t1, t2, t3;
    m_poShell->SumGameStatistics(ada, &t1, &t2, &t3);
    EXPECT_TRUE(IsMoney(t1, 0, 0) && IsMoney(t2, 0, 0) && IsMoney(t3, 0, 0));
    // Keno's net result of -$40.00 alone: totals 1 and 2.
    SetKenoNetResult(ada, Money{-40, 0});
    m_poShell->SumGameStatistics(ada, &t1, &t2, &t3);
    EXPECT_TRUE(IsMoney(t1, -40, 0));
    EXPECT_TRUE(IsMoney(t2, -40, 0));
    EXPECT_TRUE(IsMoney(t3, 0, 0));
    // A table game's $10.60 and $5.70: 16.30 overall, 10.60 and 5.70.
    Money b1, b2, b3;
    AddTableGameStatistics(Money{10, 60}, Money{5, 70}, &b1, &b2, &b3);
    EXPECT_TRUE(IsMoney(b1, 16, 30));
    EXPECT_TRUE(IsMoney(b2, 10, 60));
    EXPECT_TRUE(IsMoney(b3, 5, 70));
    // In a tournament the money set aside still counts: $30,000 entering a
    // $5,000 tournament plays with 5,000 and shows 30,000.
    ada->GetCasinoSettings().SetBankroll(Money{30000, 0});
    m_poShell->SetTournamentBuyIn(5000);
    m_poShell->SetTournamentInProgress(true);
    ada->SetAsideBankrollForTournament();
    EXPECT_TRUE(IsMoney(ada->GetBankroll(), 5000, 0));
    EXPECT_TRUE(IsMoney(m_poShell->GetStatisticsBankroll(ada), 30000, 0));
    ada->ReturnSetAsideBankroll();
    m_poShell->SetTournamentInProgress(false);
}

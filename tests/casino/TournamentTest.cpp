// Casino tournaments: the standing of a table by hand-made bankrolls, and at
// the test table the end of a round, the prize, a table nobody can bet at,
// hidden money and the money set aside.
#include "casino/CasinoWaitingDialog.h"
#include "casino/TournamentDialog.h"
#include "casino/TournamentWinnerDialog.h"
#include "tests/casino/HighCardFixture.h"
#include "zellib/zelEvent.h"

#include "casino/TournamentStanding.h"

#include <gtest/gtest.h>

namespace {

TournamentTable Table(std::initializer_list<int32_t> dollars, int32_t minimum = 25) {
    TournamentTable t{};
    for (int32_t d : dollars) {
        t.abPresent[t.iSeats] = d >= 0; // -1: nobody in the seat
        t.aBankroll[t.iSeats] = Money{d >= 0 ? d : 0, 0};
        ++t.iSeats;
    }
    t.iMinimumBet = minimum;
    return t;
}

TEST(TournamentStanding, LeaderLastAndMarginByTable) {
    struct Case {
        const char* what;
        TournamentTable table;
        int leader, last, able;
        int32_t margin, behindSeat3;
    };
    const Case cases[] = {
        // Two at 1,200: no unique leader; 400 is last; seat 2 ties the leader.
        {"tie at the top", Table({1200, 900, 1200, 400}), -1, 3, 4, 0, 800},
        // Seat 3 below the $25 minimum: nobody is last; the margin skips it.
        {"one cannot bet", Table({1200, 900, 1200, 20}), -1, -1, 3, 0, 1180},
        // Only seat 1 can bet: it leads whatever the others hold.
        {"only one can bet", Table({10, 30, 0, 24}), 1, -1, 1, 30, 6},
        // A unique leader 300 ahead of the closest who can bet.
        {"clear leader", Table({900, 1500, 1200, 1000}), 1, 0, 4, 300, 500},
        // Equal bankrolls: no leader, nobody last.
        {"all level", Table({500, 500, 500, 500}), -1, -1, 4, 0, 0},
        // An empty seat takes no part.
        {"empty seat", Table({800, -1, 600, 700}), 0, 2, 3, 100, 100},
        // Everybody broke: no leader, margin 0.
        {"all broke", Table({0, 0, 0, 0}), -1, -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.table.GetLeaderSeat(), c.leader) << c.what;
        EXPECT_EQ(c.table.GetLastSeat(), c.last) << c.what;
        EXPECT_EQ(c.table.CountSeatsAbleToBet(), c.able) << c.what;
        EXPECT_EQ(c.table.GetLeadMargin(), (Money{c.margin, 0})) << c.what;
        EXPECT_EQ(c.table.GetAmountBehindLeader(3), (Money{c.behindSeat3, 0})) << c.what;
    }
    // Cents count: $900.01 leads $900.00.
    TournamentTable cents = Table({900, 900});
    cents.aBankroll[0].cents = 1;
    EXPECT_EQ(cents.GetLeaderSeat(), 0);
    EXPECT_EQ(cents.GetLeadMargin(), (Money{0, 1}));
}

TEST(TournamentStanding, OverAfterTheLastRoundOnlyWithAUniqueLeader) {
    const TournamentTable tied = Table({1200, 900, 1200, 400});
    const TournamentTable clear = Table({1300, 900, 1200, 400});
    EXPECT_FALSE(clear.IsOver(25, 25)); // round 25 still to play
    EXPECT_FALSE(tied.IsOver(26, 25));  // a tie plays on
    EXPECT_TRUE(clear.IsOver(26, 25));
    EXPECT_TRUE(clear.IsOver(27, 25));
    EXPECT_TRUE(Table({10, 30, 0, 24}).IsOver(1, 25)); // only one can bet
    EXPECT_FALSE(Table({0, 0, 0, 0}).IsOver(26, 25));  // nobody: no winner
}

TEST(TournamentStanding, TheWinnersPictureByRoom) {
    const int rooms[][2] = {{ROOM_BLACKJACK, 0},   {ROOM_CRAPS, 1},
                            {ROOM_PAI_GOW, 2},     {ROOM_POKER, 3},
                            {ROOM_ROULETTE, 4},    {ROOM_CARIBBEAN_STUD, 5},
                            {ROOM_LET_IT_RIDE, 6}, {ROOM_THREE_CARD_POKER, 7},
                            {ROOM_BACCARAT, 8},    {ROOM_KENO, 0}};
    for (const auto& r : rooms)
        EXPECT_EQ(TournamentWinnerCel(r[0]), r[1]) << r[0];
}

} // namespace

namespace tabletest {
namespace {

class TournamentRoomTest : public HighCardFixture {
protected:
    // The test table in a 25-round tournament with a $1,000 buy-in, the
    // seats' bankrolls as given.
    HighCardRoom* StartTournament(std::initializer_list<int32_t> dollars) {
        MakeCasino();
        HighCardRoom* room = EnterTable();
        EXPECT_NE(room, nullptr);
        if (!room) return nullptr;
        room->minimumBet = 25;
        m_poShell->SetTournamentBuyIn(1000);
        m_poShell->SetTournamentRounds(25);
        m_poShell->SetTournamentRound(1);
        m_poShell->SetTournamentInProgress(true);
        int seat = 0;
        for (int32_t d : dollars)
            GetPlayer(seat++)->GetCasinoSettings().SetBankroll(Money{d, 0});
        ClearSeamRequests();
        roomseams::ClearRequests();
        // The winner's board waits for a click: the player gives it one.
        SetCasinoDialogLoopHook([](zelDialogBox* d) {
            if (auto* winner = dynamic_cast<TournamentWinnerDialog*>(d)) {
                zelEvent click;
                click.m_iType = EVENT_BUTTON_UP;
                winner->HandleEvent(&click);
            }
        });
        return room;
    }
};

TEST_F(TournamentRoomTest, ATieAfterTheLastRoundPlaysOnThenTheLeaderTakesThePrize) {
    HighCardRoom* room = StartTournament({1200, 900, 1200, 400});
    ASSERT_NE(room, nullptr);
    m_poShell->SetTournamentRound(25);
    EXPECT_EQ(room->GetTournamentRoundsLeft(), 0);
    EXPECT_FALSE(room->IsLastTournamentRound()); // still tied after it
    EXPECT_TRUE(room->EndTournamentRound());
    EXPECT_EQ(m_poShell->GetTournamentRound(), 26);
    EXPECT_EQ(room->GetTournamentRoundsLeft(), 0);
    // Seat 0 pulls ahead: the next round ends it and pays it the buy-in.
    GetPlayer(0)->GetCasinoSettings().SetBankroll(Money{1250, 0});
    EXPECT_TRUE(room->IsLastTournamentRound());
    EXPECT_EQ(m_poShell->GetTournamentRound(), 26);
    EXPECT_FALSE(room->EndTournamentRound());
    EXPECT_EQ(GetPlayer(0)->GetBankrollDollars(), 2250);
    ASSERT_EQ(roomseams::Requests().size(), 1u);
    EXPECT_EQ(roomseams::Requests()[0], "tournament winner Tess 1000 6"); // let it ride's picture
    // The winner's dialog over, the player is back on the floor.
    Pass(2);
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_FLOOR_MAP);
    EXPECT_FALSE(m_poShell->IsTournamentInProgress());
}

TEST_F(TournamentRoomTest, ARoundNobodyCanBetInEndsItWithoutAPrize) {
    HighCardRoom* room = StartTournament({20, 10, 0, 24});
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->IsLastTournamentRound());
    EXPECT_FALSE(room->EndTournamentRound());
    ASSERT_EQ(m_aBoxes.size(), 1u);
    EXPECT_EQ(m_aBoxes[0],
              std::string(GetString(STR_TOURNAMENT_OVER_CAPTION)) + ": " + GetString(STR_NOBODY_CAN_BET));
    EXPECT_TRUE(roomseams::Requests().empty());
    EXPECT_EQ(GetPlayer(0)->GetBankrollDollars(), 20);
    Pass(2);
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_FLOOR_MAP);
}

TEST_F(TournamentRoomTest, OutsideATournamentEveryRoundGoesOn) {
    HighCardRoom* room = StartTournament({1200, 900, 1200, 400});
    ASSERT_NE(room, nullptr);
    m_poShell->SetTournamentInProgress(false);
    EXPECT_TRUE(room->EndTournamentRound());
    EXPECT_TRUE(room->IsTournamentOver());
    EXPECT_TRUE(room->IsLastTournamentRound());
    EXPECT_EQ(m_poShell->GetTournamentRound(), 1);
    EXPECT_FALSE(room->CasinoRoom::IsSeatMoneyHidden(1));
}

TEST_F(TournamentRoomTest, MoneyIsHiddenWhileBetsGoDown) {
    HighCardRoom* room = StartTournament({1200, 900, 1200, 400});
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->CanLeaveWithoutAsking());
    // One human: only the computer players' money is hidden.
    ASSERT_EQ(m_poShell->CountHumanPlayers(), 1);
    EXPECT_FALSE(room->CasinoRoom::IsSeatMoneyHidden(0));
    EXPECT_TRUE(room->CasinoRoom::IsSeatMoneyHidden(1));
    // Two humans: everybody's.
    SeatHuman(2, "Vic", "user2.log");
    EXPECT_TRUE(room->CasinoRoom::IsSeatMoneyHidden(0));
    EXPECT_TRUE(room->CasinoRoom::IsSeatMoneyHidden(2));
    // The leader and last hooks answer from the standing.
    GetPlayer(2)->GetCasinoSettings().SetBankroll(Money{1300, 0});
    EXPECT_TRUE(room->CasinoRoom::IsTournamentLeader(2));
    EXPECT_TRUE(room->CasinoRoom::IsTournamentLast(3));
    EXPECT_FALSE(room->CasinoRoom::IsTournamentLeader(-1));
}

TEST_F(TournamentRoomTest, AProcessKilledDuringATournamentLosesNothing) {
    MakeCasino();
    CasinoPlayer* me = GetPlayer(0);
    me->GetCasinoSettings().SetBankroll(Money{30000, 0});
    ASSERT_TRUE(me->SaveProfile());
    m_poShell->SetTournamentBuyIn(5000);
    m_poShell->SetTournamentInProgress(true);
    me->SetAsideBankrollForTournament();
    EXPECT_EQ(me->GetBankrollDollars(), 5000);
    EXPECT_EQ(me->GetSetAsideBankroll().dollars, 25000);
    // Lose $1,200 of the tournament money; then the process dies: the file
    // holds what is in play plus what was set aside.
    me->AddToBankroll(Money{-1200, 0});
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(probe.GetCasinoSettings().GetBankroll().dollars, 28800);
    me->ReturnSetAsideBankroll();
    m_poShell->SetTournamentInProgress(false);
}

TEST_F(TournamentRoomTest, TheEntryCountsTheSetAsideMoneyOnlyWhileATournamentRuns) {
    MakeCasino();
    ASSERT_NE(EnterTable(), nullptr);
    CasinoPlayer* me = GetPlayer(0);
    struct Case {
        const char* what;
        bool running;   // a tournament is in progress
        int32_t inPlay; // the running tournament's buy-in, left in play
        int32_t aside;  // the rest of the bankroll, set aside
        int room;       // the game the entry is for
        int32_t funds;  // 0: only the below-$1,000 note
    };
    const Case cases[] = {
        {"$800 in play + $5,000 aside", true, 800, 5000, ROOM_CRAPS, 5800},
        {"the poker room counts only what is aside", true, 800, 5000, ROOM_POKER, 5000},
        {"nothing aside: $800 is too little", true, 800, 0, ROOM_CRAPS, 0},
        {"the tournament over, the aside is no longer counted", false, 800, 5000, ROOM_CRAPS, 0},
        {"$200 in play + $800 aside makes the first buy-in", true, 200, 800, ROOM_ROULETTE, 1000},
    };
    for (const Case& c : cases) {
        me->GetCasinoSettings().SetBankroll(Money{c.inPlay + c.aside, 0});
        m_poShell->SetTournamentBuyIn(c.inPlay);
        m_poShell->SetTournamentInProgress(true);
        if (c.aside > 0) me->SetAsideBankrollForTournament();
        m_poShell->SetTournamentInProgress(c.running);
        m_aBoxes.clear();
        ShowTournamentDialog(c.room, -1);
        if (c.funds == 0) {
            EXPECT_EQ(g_poTournamentDialog, nullptr) << c.what;
            ASSERT_EQ(m_aBoxes.size(), 1u) << c.what;
            EXPECT_EQ(m_aBoxes[0], std::string(GetString(STR_TOURNAMENT_CAPTION)) + ": " +
                                       GetString(STR_TOURNAMENT_FUNDS_LOW))
                << c.what;
        } else {
            ASSERT_NE(g_poTournamentDialog, nullptr) << c.what;
            EXPECT_EQ(g_poTournamentDialog->GetFunds(), c.funds) << c.what;
            EXPECT_TRUE(m_aBoxes.empty()) << c.what;
            g_poTournamentDialog->OnButton(1); // Cancel
        }
        EXPECT_EQ(g_poTournamentDialog, nullptr) << c.what;
        me->ReturnSetAsideBankroll();
    }
    m_poShell->SetTournamentInProgress(false);
}

} // namespace
} // namespace tabletest

// The deal box between hands on the test table: the stakes it sets and shows
// at a table, its tournament layout with the raised stakes and, once the
// player is out, Watch and Leave; a deal with nobody else seated; the deal.
#include "tests/games/poker/PokerScreenFixture.h"

#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/zelText.h"

#include <string>
#include <vector>

namespace pokertest {
namespace {

class PokerDealDialog : public PokerScreenFixture {
protected:
    void SetUp() override {
        PokerScreenFixture::SetUp();
        MakeCasino();
    }
    void TearDown() override {
        if (m_poShell) m_poShell->SetTournamentInProgress(false);
        PokerScreenFixture::TearDown();
    }
    ::DealDialog& D() { return *Table()->GetDealDialog(); }
    // The table in a poker tournament (its deal box in the tournament's layout).
    void EnterTournament() {
        // Entered, the tournament is in progress once the room is set up.
        m_poShell->SetTournamentEntered(true);
        ASSERT_NE(EnterTable(0), nullptr);
        ASSERT_NE(D().GetLeaveButton(), nullptr);
    }
};

TEST_F(PokerDealDialog, AtATableTheMinimumSetsTheSevenAmountsAndTheStakesLine) {
    ASSERT_NE(EnterTable(0, 25), nullptr);
    Table()->ShowDealDialog();
    EXPECT_TRUE(D().IsOpen());
    PokerGame& g = Game();
    EXPECT_EQ(g.GetAnte(), 12);
    EXPECT_EQ(g.GetSmallBlind(), 12);
    EXPECT_EQ(g.GetSmallBet(), 25);
    EXPECT_EQ(g.GetBigBet(), 50);
    EXPECT_EQ(g.GetSpreadMinimum(), 25);
    EXPECT_EQ(g.GetSpreadMaximumEarly(), 25);
    EXPECT_EQ(g.GetSpreadMaximumLate(), 50);
    const std::string stakes = D().GetStakesLine()->GetText();
    EXPECT_EQ(stakes, "Bets: $25 and $50");
    // The game's name is the title; the tournament's controls do not exist here.
    ASSERT_NE(D().GetTitle(), nullptr);
    EXPECT_STREQ(D().GetTitle()->GetText(), GetString(3205050));
    EXPECT_STREQ(D().GetGameLine()->GetText(), "");
    EXPECT_EQ(D().GetLeaveButton(), nullptr);
    EXPECT_EQ(D().GetStakesRaisedLine(), nullptr);
    EXPECT_EQ(D().GetNoticeText(), nullptr);
    EXPECT_EQ(D().GetDealButton()->GetViewX(), 46);
    EXPECT_EQ(D().GetDealButton()->GetViewY(), 58);
}

TEST_F(PokerDealDialog, TheDealClosesTheBoxAndStartsTheFamilysDeal) {
    ASSERT_NE(EnterTable(3), nullptr);
    Table()->ShowDealDialog();
    Pass();
    Click(D().GetDealButton());
    EXPECT_FALSE(D().IsOpen());
    EXPECT_EQ(Table()->handsDealt, 1);
    ASSERT_EQ(Table()->dealScripts.size(), 1u);
    EXPECT_EQ(Table()->dealScripts[0], PokerGame::STUDPOKER);
    // "d" and Enter deal too.
    Table()->ShowDealDialog();
    Pass();
    Key('d');
    EXPECT_EQ(Table()->handsDealt, 2);
    Table()->ShowDealDialog();
    Pass();
    m_oEvents.Enter();
    Pass();
    EXPECT_EQ(Table()->handsDealt, 3);
}

TEST_F(PokerDealDialog, WithNobodyElseSeatedTheDealSaysWhyAndTheBoxStays) {
    ASSERT_NE(EnterTable(0), nullptr);
    for (int seat = 1; seat < 8; ++seat)
        m_poShell->GetSeatPlayer(seat)->InitSeat(seat, KIND_EMPTY);
    ASSERT_EQ(m_poShell->CountSeatedPlayers(), 1);
    Table()->ShowDealDialog();
    Pass();
    Click(D().GetDealButton());
    EXPECT_TRUE(D().IsOpen());
    EXPECT_EQ(Table()->handsDealt, 0);
    EXPECT_TRUE(Table()->dealScripts.empty());
    EXPECT_EQ(CountBoxes(GetString(3205500)), 1);
}

TEST_F(PokerDealDialog, TheRaisedStakesMoveTheBetLinesDown) {
    ASSERT_NO_FATAL_FAILURE(EnterTournament());
    struct Case {
        int32_t hand;
        bool raised;
        int32_t earlyY, lateY;
    };
    // The minimum goes up at hands 8, 15, 22 ... of a round.
    const Case cases[] = {{2, false, 40, 58}, {8, true, 49, 65}, {9, false, 40, 58}, {15, true, 49, 65}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        Game().SetHandInRound(1, c.hand);
        Table()->ShowDealDialog();
        EXPECT_EQ(D().IsStakesRaised(), c.raised);
        EXPECT_EQ(D().GetStakesRaisedLine()->IsVisible(), c.raised);
        EXPECT_EQ(D().GetEarlyBetLine()->GetY(), c.earlyY);
        EXPECT_EQ(D().GetLateBetLine()->GetY(), c.lateY);
        EXPECT_EQ(D().GetEarlyBetLine()->GetX(), 88);
        int32_t low = 0;
        Game().GetBetLimits(&low, nullptr);
        char dollars[32];
        EXPECT_EQ(std::string(D().GetEarlyBetLine()->GetText()),
                  std::string("Early round bet: ") + FormatDollars(low, dollars));
        EXPECT_EQ(std::string(D().GetLateBetLine()->GetText()),
                  std::string("Late round bet: ") + FormatDollars(2 * low, dollars));
        if (c.raised) {
            EXPECT_STREQ(D().GetStakesRaisedLine()->GetText(), "Stakes Raised!");
            EXPECT_EQ(D().GetStakesRaisedLine()->GetY(), 33);
        }
        // Still in: Deal, the save notice, no Leave.
        EXPECT_STREQ(D().GetDealButton()->GetText(), GetString(3205001));
        EXPECT_FALSE(D().GetLeaveButton()->IsVisible());
        EXPECT_STREQ(D().GetNoticeText()->GetText(),
                     "If you leave the game while this dialog box is showing, "
                     "your tournament will be saved automatically.");
        // Every line of it shows, inside the box.
        EXPECT_LE(D().GetNoticeText()->GetWrappedHeight(), D().GetNoticeText()->GetBoxHeight());
        EXPECT_LE(D().GetNoticeText()->GetY() + D().GetNoticeText()->GetBoxHeight(), D().GetHeight());
        D().Close();
    }
}

TEST_F(PokerDealDialog, OnceOutThePlayerWatchesOrLeavesByRound) {
    ASSERT_NO_FATAL_FAILURE(EnterTournament());
    Table()->humanEliminated = true;
    Table()->ShowDealDialog();
    Pass();
    EXPECT_STREQ(D().GetDealButton()->GetText(), "Watch");
    EXPECT_EQ(D().GetDealButton()->GetViewY(), 30);
    EXPECT_TRUE(D().GetLeaveButton()->IsVisible());
    EXPECT_EQ(D().GetLeaveButton()->GetViewY(), 58);
    EXPECT_STREQ(D().GetNoticeText()->GetText(),
                 "You have been eliminated. You can watch the rest of the round or leave.");
    Key('w');
    EXPECT_EQ(Table()->handsDealt, 1);
    EXPECT_FALSE(D().IsOpen());
    struct Case {
        int32_t round;
        std::vector<int32_t> shown, ended;
    };
    // Rounds 1 and 2 end the player's tournament; in round 3 the table shows its end.
    const Case cases[] = {{1, {}, {4}}, {2, {}, {4}}, {3, {2}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        Table()->endsShown.clear();
        Table()->tournamentEnds.clear();
        Game().SetCurrentRound(c.round);
        Table()->ShowDealDialog();
        Pass();
        Key('l');
        EXPECT_FALSE(D().IsOpen());
        EXPECT_EQ(Table()->endsShown, c.shown);
        EXPECT_EQ(Table()->tournamentEnds, c.ended);
    }
}

} // namespace
} // namespace pokertest

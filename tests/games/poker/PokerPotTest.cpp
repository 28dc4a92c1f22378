// The pot's betting: antes, blinds, bets, calls, raises, all-ins and folds,
// whose turn it is, when a round ends and which chips go back uncalled.
#include "games/poker/PokerPot.h"

#include "tests/games/poker/PokerPotScript.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace pokertest;

namespace {

constexpr short END = PokerPot::ENDOFROUND;
constexpr short ONE = PokerPot::ONEPLAYERLEFT;
constexpr short NOMORE = PokerPot::NOMOREBETTING;

struct Scenario {
    const char* name;
    short n;
    std::vector<PotStep> steps;
    std::vector<int32_t> chips; // each position's chips in the pot at the end
    int32_t total;
    short refundPlayer = -1; // -1: no refund is asked
    int32_t refund = 0;
    short lastPlayer = -1; // -1: the hand is not won by folds
};

const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> s = {
        {"three checks: the last check ends the round at the first, who acted and matched",
         3,
         {{ANTE, 10, 0},
          {PAY, 0, 0, 1},
          {PAY, 0, 0, 2},
          {PAY, 0, 0, END},
          {ROUND, 0, 3},
          {CHECK, 0, 0, 1},
          {CHECK, 0, 0, 2},
          {CHECK, 0, 0, END}},
         {10, 10, 10},
         30},
        // A bets 10, B raises 10, C calls 20: A has acted but holds 10 of 20,
        // so the round comes back to A; A's call reaches B, who matches.
        {"a raise brings the bettor round again",
         3,
         {{ROUND, 0, 3}, {BET, 10, 0, 1}, {RAISE, 10, 0, 2}, {CALL, 0, 0, 0}, {CALL, 0, 0, END}},
         {20, 20, 20},
         60},
        {"heads-up, a short all-in call stops the betting and the uncalled 4 go back",
         2,
         {{ROUND, 0, 3}, {BET, 10, 0, 1}, {CALLALLIN, 6, 0, NOMORE}},
         {6, 6},
         12,
         0,
         4},
        {"everybody folds to the bettor",
         3,
         {{ROUND, 0, 3}, {BET, 10, 0, 1}, {FOLD, 0, 0, 2}, {FOLD, 0, 0, ONE}},
         {10, 0, 0},
         10,
         -1,
         0,
         0},
        // The blinds are still to act: the round comes back to the big blind,
        // who checks his option.
        {"blinds: the big blind checks his option",
         3,
         {{ROUND, 0, 4},
          {BLIND, 1, 1, 1},
          {BLINDRAISE, 1, 1, 2},
          {CALL, 0, 0, 0},
          {CALL, 0, 0, 1},
          {CHECK, 0, 0, END}},
         {2, 2, 2},
         6},
        {"blinds: the big blind raises his option and is called round",
         3,
         {{ROUND, 0, 4},
          {BLIND, 1, 1, 1},
          {BLINDRAISE, 1, 1, 2},
          {CALL, 0, 0, 0},
          {CALL, 0, 0, 1},
          {BET, 2, 0, 2},
          {CALL, 0, 0, 0},
          {CALL, 0, 0, END}},
         {4, 4, 4},
         12},
        // A pays 10, B and C only 4 and 6: the last payment closes the round
        // with A alone able to bet, and A gets back 10 - 6.
        {"partial antes: the full payer gets back the ante above the largest partial one",
         3,
         {{ANTE, 10, 0}, {PAY, 0, 0, 1}, {PARTIAL, 4, 0, 2}, {PARTIAL, 6, 0, NOMORE}},
         {6, 4, 6},
         16,
         0,
         4},
        {"a partial ante of 0 pays the whole ante and still goes all-in",
         2,
         {{ANTE, 5, 0}, {PARTIAL, 0, 0, 1}, {PAY, 0, 0, NOMORE}},
         {5, 5},
         10,
         0,
         0},
        // A bets 30 and folds to B's 50; C is all-in for 20. B gets his 30
        // above C back and 10 of A's chips: everybody holds 20.
        {"a folded position's chips above the contest go back with the uncalled bet",
         3,
         {{ROUND, 0, 3}, {BET, 30, 0, 1}, {RAISE, 20, 0, 2}, {CALLALLIN, 20, 0, 0}, {FOLD, 0, 0, NOMORE}},
         {20, 20, 20},
         60,
         1,
         40},
        // C is all-in for 3 of the 10 ante; 12 bonus chips come in while A and
        // B can bet, then B folds. A alone can bet: he gets 7 of his chips and
        // his 12 of bonus interest back, and 7 of B's: 3 each are contested.
        {"bonus chips and a folded position's excess go back with the uncalled part",
         3,
         {{ANTE, 10, 0},
          {PAY, 0, 0, 1},
          {PAY, 0, 0, 2},
          {PARTIAL, 3, 0, END},
          {BONUS, 12, 0},
          {ROUND, 0, 3},
          {CHECK, 0, 0, 1},
          {FOLD, 0, 0, NOMORE}},
         {3, 3, 3},
         9,
         0,
         26},
        // B will not match the pot between rounds: the next round skips him.
        {"a fold between rounds leaves the others to bet",
         3,
         {{ANTE, 10, 0},
          {PAY, 0, 0, 1},
          {PAY, 0, 0, 2},
          {PAY, 0, 0, END},
          {FOLDBETWEEN, 1, 0, END},
          {ROUND, 0, 3},
          {CHECK, 0, 0, 2},
          {CHECK, 0, 0, END}},
         {10, 10, 10},
         30},
        {"heads-up, a fold between rounds wins the hand for the other",
         2,
         {{ANTE, 5, 0}, {PAY, 0, 0, 1}, {PAY, 0, 0, END}, {FOLDBETWEEN, 0, 0, ONE}},
         {5, 5},
         10,
         -1,
         0,
         1},
        // C is all-in for 3; 12 bonus chips come in and B then folds rather
        // than match: A alone can bet and gets 7 + 12 of his own back and 7 of B's.
        {"a fold between rounds beside an all-in: the uncontested chips go back",
         3,
         {{ANTE, 10, 0},
          {PAY, 0, 0, 1},
          {PAY, 0, 0, 2},
          {PARTIAL, 3, 0, END},
          {BONUS, 12, 0},
          {FOLDBETWEEN, 1, 0, NOMORE}},
         {3, 3, 3},
         9,
         0,
         26},
        {"an all-in bet is never asked again; the caller who matches ends the round",
         3,
         {{ROUND, 0, 3}, {BETALLIN, 8, 0, 1}, {CALL, 0, 0, 2}, {CALL, 0, 0, END}},
         {8, 8, 8},
         24},
        {"an all-in raise over a call: the last caller stops the betting",
         2,
         {{ROUND, 0, 3}, {BET, 5, 0, 1}, {RAISEALLIN, 10, 0, 0}, {CALL, 0, 0, NOMORE}},
         {15, 15},
         30,
         0,
         0},
    };
    return s;
}

} // namespace

TEST(PokerPotTest, BettingScenarios) {
    for (const Scenario& sc : Scenarios()) {
        zeltest::LogCapture log;
        PokerPot pot;
        RunSteps(pot, sc.n, sc.steps, sc.name);
        EXPECT_EQ(ChipsOf(pot), sc.chips) << sc.name;
        EXPECT_EQ(pot.GetTotalPot(), sc.total) << sc.name;
        if (sc.refundPlayer >= 0) {
            EXPECT_EQ(pot.GetRefundPlayer(), sc.refundPlayer) << sc.name;
            EXPECT_EQ(pot.GetRefundChips(), sc.refund) << sc.name;
        }
        if (sc.lastPlayer >= 0) {
            EXPECT_EQ(pot.GetLastPlayerLeft(), sc.lastPlayer) << sc.name;
        }
        EXPECT_FALSE(pot.IsBettingRoundInProgress()) << sc.name;
        EXPECT_FALSE(log.Contains("Assert:")) << sc.name << "\n" << log.All();
    }
}

TEST(PokerPotTest, ABlindIsNoBetButKeepsItsStamp) {
    PokerPot pot;
    RunSteps(pot, 3, {{ROUND, 0, 4}, {BLIND, 1, 1, 1}, {BLINDRAISE, 1, 1, 2}, {CALL, 0, 0, 0}}, "blinds");
    EXPECT_EQ(pot.GetBetsOrRaisesThisRound(0), 0);
    EXPECT_EQ(pot.GetBetsOrRaisesThisRound(1), 0);
    EXPECT_EQ(pot.GetTotalBetsOrRaises(1), 0);
    EXPECT_EQ(pot.GetCallsThisRound(2), 1);
    EXPECT_EQ(pot.GetCallChips(), 1); // the small blind's 1 more
    EXPECT_EQ(pot.Call(), 1);
    // The big blind's option: nothing to call, he may check or bet.
    EXPECT_TRUE(pot.IsCheckOrBetPossible());
    EXPECT_FALSE(pot.IsCallPossible());
}

TEST(PokerPotTest, RaiseCapsOfThreeFourAndANegativeAllowance) {
    struct Case {
        short allowed;
        int raisesUntilClosed; // -1: never closes in 20 raises
    } cases[] = {{3, 3}, {4, 4}, {-1, -1}};
    for (const Case& c : cases) {
        PokerPot pot;
        pot.Initialize(3);
        pot.StartBettingRound(0, c.allowed);
        ASSERT_EQ(pot.Bet(1), 1);
        int raises = 0;
        while (pot.IsRaisePossible() && raises < 20) {
            pot.Raise(1);
            ++raises;
        }
        EXPECT_EQ(raises, c.raisesUntilClosed < 0 ? 20 : c.raisesUntilClosed) << c.allowed;
        // Calling stays possible after the cap.
        EXPECT_TRUE(pot.IsCallPossible()) << c.allowed;
    }
    // With nobody else able to act, no raise.
    PokerPot pot;
    pot.Initialize(2);
    pot.StartBettingRound(0, 3);
    ASSERT_EQ(pot.BetAllIn(10), 1);
    EXPECT_TRUE(pot.IsCallPossible());
    EXPECT_FALSE(pot.IsRaisePossible());
}

TEST(PokerPotTest, ChipsInThePotShowOnlyDuringARound) {
    PokerPot pot;
    EXPECT_EQ(pot.GetChipsInPot(0), 0); // before any hand
    RunSteps(pot, 2, {{ANTE, 10, 0}, {PAY, 0, 0, 1}, {PAY, 0, 0, END}}, "ante");
    EXPECT_EQ(pot.GetChipsInPot(0), 0);
    EXPECT_EQ(pot.GetTotalPot(), 20);
    pot.StartBettingRound(1, 3);
    EXPECT_EQ(pot.GetChipsInPot(0), 10);
    EXPECT_EQ(pot.GetChipsInPot(5), 0);
}

TEST(PokerPotTest, TheTurnSkipsFoldedAndAllInPositions) {
    PokerPot pot;
    RunSteps(pot, 5,
             {{ROUND, 3, 3},
              {BET, 5, 0, 4},
              {FOLD, 0, 0, 0},
              {CALLALLIN, 2, 0, 1},
              {CALL, 0, 0, 2},
              {FOLD, 0, 0, END}},
             "skips");
    // The fold came back round to the bettor, who had acted and matched.
    EXPECT_EQ(pot.TotalPlayersLeft(), 3);
    EXPECT_EQ(pot.ActivePlayersLeft(), 2);
}

TEST(PokerPotTest, ABrokenRuleIsReportedAndPlayGoesOn) {
    zeltest::LogCapture log;
    PokerPot pot;
    pot.Initialize(2);
    pot.StartBettingRound(0, 3);
    EXPECT_EQ(pot.Call(), 1); // nothing to call
    EXPECT_TRUE(log.Contains("IsCallPossible()"));
    log.Clear();
    pot.Initialize(1);
    EXPECT_TRUE(log.Contains("shNumberOfPlayers >= 2"));
    log.Clear();
    pot.StartBettingRound(7, 3);
    EXPECT_TRUE(log.Contains("shInitialPlayer < shTotalPlayers"));
    EXPECT_FALSE(pot.IsBettingRoundInProgress());
}

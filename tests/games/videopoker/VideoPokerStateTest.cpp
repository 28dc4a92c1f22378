// The video poker machine: betting deals, the draw, coaching, credits bought
// by the full money of the bankroll, and the deck of the joker machines.
#include "games/videopoker/VideoPokerState.h"
#include "casino/CasinoPlayer.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

namespace {

class Screen : public VideoPokerDisplayBase {
public:
    bool IsCoachingOn() override { return coaching; }
    void StartTutorial() override { ++tutorials; }
    void ShowOutOfMoneyDialog() override { ++outOfMoney; }
    void ShowCreditDialog() override { ++creditDialogs; }
    bool coaching = false;
    int tutorials = 0, outOfMoney = 0, creditDialogs = 0;
};

struct Machine {
    explicit Machine(int variant, int denomination = 3, Money bankroll = MakeMoney(100, 0)) : state(&screen) {
        player.SetBankroll(bankroll);
        state.PlayHeadless(variant, denomination, &player);
        state.NewGame();
    }
    CasinoPlayer player;
    Screen screen;
    VideoPokerState state;
};

TEST(VideoPokerStateTest, BettingDealsAndTheDrawSettles) {
    Random random(4);
    ScopedRandomSource source(&random);
    Machine m(0);
    for (int i = 0; i < 4; ++i) {
        m.state.DoCommand(VPC_BET_ONE);
        EXPECT_EQ(m.state.phase, 0);
    }
    // The fifth coin deals at once.
    m.state.DoCommand(VPC_BET_ONE);
    EXPECT_EQ(m.state.phase, 1);
    EXPECT_EQ(m.state.CountHandCards(), 5);
    EXPECT_EQ(m.player.GetBankroll(), MakeMoney(95, 0));
    // Holding all five draws nothing and settles the hand as dealt.
    CardValue dealt[5];
    for (int i = 0; i < 5; ++i)
        dealt[i] = m.state.GetHand()[i];
    m.state.DoCommand(VPC_HOLD_ALL);
    m.state.DoCommand(VPC_DEAL_OR_DRAW);
    EXPECT_EQ(m.state.phase, 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(m.state.GetHand()[i], dealt[i]);
    VideoPokerAI ai;
    EXPECT_EQ(m.state.GetCredits(), VideoPokerPayTable::GetPayout(0, ai.Classify(0, dealt), 5));
    EXPECT_EQ(m.state.GetCreditsBet(), 0);
    // Bet max deals at once too, and the cards are sorted by rank.
    m.state.DoCommand(VPC_BET_MAX);
    EXPECT_EQ(m.state.phase, 1);
    for (int i = 1; i < 5; ++i)
        EXPECT_LE(GetRank(m.state.GetHand()[i - 1]), GetRank(m.state.GetHand()[i]));
    // A draw replaces exactly the cards not held.
    CardValue keep = m.state.GetHand()[2];
    m.state.DoCommand(VPC_RELEASE_ALL);
    m.state.ToggleHold(keep);
    m.state.ToggleHold(m.state.GetHand()[0]);
    m.state.ToggleHold(m.state.GetHand()[0]);
    EXPECT_EQ(m.state.CountHeld(), 1);
    m.state.DoCommand(VPC_DEAL_OR_DRAW);
    int kept = 0;
    for (int i = 0; i < 5; ++i)
        kept += m.state.GetHand()[i] == keep;
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(m.state.phase, 0);
}

TEST(VideoPokerStateTest, CoachingStopsTheFirstDrawAgainstTheAdvice) {
    Random random(9);
    ScopedRandomSource source(&random);
    Machine m(0);
    m.screen.coaching = true;
    for (int tries = 0; tries < 100; ++tries) {
        m.state.SetCredits(100);
        m.state.DoCommand(VPC_BET_MAX);
        if (m.state.GetAI().CountAdvised() < 5) break;
        m.state.DoCommand(VPC_HOLD_ALL);
        m.state.DoCommand(VPC_DEAL_OR_DRAW);
    }
    ASSERT_LT(m.state.GetAI().CountAdvised(), 5);
    m.state.DoCommand(VPC_HOLD_ALL);
    EXPECT_FALSE(m.state.HoldsMatchAdvice());
    // The first draw is stopped: the holds are cleared and the tutorial opens.
    m.state.DoCommand(VPC_DEAL_OR_DRAW);
    EXPECT_EQ(m.state.phase, 1);
    EXPECT_EQ(m.state.CountHeld(), 0);
    EXPECT_EQ(m.screen.tutorials, 1);
    // The next one goes ahead whatever is held.
    m.state.DoCommand(VPC_HOLD_ALL);
    m.state.DoCommand(VPC_DEAL_OR_DRAW);
    EXPECT_EQ(m.state.phase, 0);
    EXPECT_EQ(m.screen.tutorials, 1);
}

TEST(VideoPokerStateTest, CreditsAreBoughtByTheWholeBankroll) {
    // A quarter machine: 30 cents pay a coin though they hold no whole dollar; 10 cents do not.
    Machine rich(0, 2, MakeMoney(0, 30)), poor(0, 2, MakeMoney(0, 10));
    rich.state.DoCommand(VPC_BUY_CREDITS);
    poor.state.DoCommand(VPC_BUY_CREDITS);
    EXPECT_EQ(rich.screen.creditDialogs, 1);
    EXPECT_EQ(rich.screen.outOfMoney, 0);
    EXPECT_EQ(poor.screen.outOfMoney, 1);
    // Cash-out pays the credits back.
    rich.state.SetCredits(7);
    rich.state.DoCommand(VPC_CASH_OUT);
    EXPECT_EQ(rich.player.GetBankroll(), MakeMoney(2, 5));
    EXPECT_EQ(rich.state.GetCredits(), 0);
}

TEST(VideoPokerStateTest, TheJokerDeckCanDealBothJokers) {
    Random random(1);
    ScopedRandomSource source(&random);
    Machine m(8);
    EXPECT_TRUE(m.state.UsesJokers());
    EXPECT_EQ(m.state.deck->GetCount(), 54);
    bool both = false;
    for (int i = 0; i < 20000 && !both; ++i) {
        m.state.SetCredits(5);
        m.state.DoCommand(VPC_BET_MAX);
        both = GetRank(m.state.GetHand()[3]) == RANK_JOKER && GetRank(m.state.GetHand()[4]) == RANK_JOKER;
        m.state.DoCommand(VPC_HOLD_ALL);
        m.state.DoCommand(VPC_DEAL_OR_DRAW);
    }
    EXPECT_TRUE(both);
    // The attract hand is valued as one coin and pays nothing.
    m.state.SetCredits(0);
    m.state.DealAttractHand();
    EXPECT_EQ(m.state.GetCredits(), 0);
    EXPECT_EQ(m.state.attract, 0);
}

} // namespace

// The Omaha computer player, high and high-low: starting scores and the
// low pattern worked by hand, the chain of starting-intent draws, the river's
// sure bet, the five-fold checked-pot factor, the pot odds with 1.92, and the
// win chance over stored pair and board counts.
#include "PokerAITestUtil.h"

#include "games/poker/PokerHand.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pokertest;

namespace {

constexpr int S = 0, H = 1, D = 2, K = 3; // suits
constexpr int kOmaha = 1, kOmahaHiLo = 2;

PokerHand Hand(const std::vector<int>& numbers) {
    PokerHand h;
    for (int n : numbers)
        h.AddCard(Card::ToPokerCard(n));
    return h;
}

void ScoreWeights(PokerPlayer* p, int16_t divisor, int16_t bonus) {
    PokerOmahaStrategy& t = p->EditOmahaStrategyTable();
    t.shStartScoreDivisor = divisor;
    t.shStartRankBonus = t.shStartSecondRankBonus = t.shStartKickerBonus = bonus;
    PokerOmahaHiLoStrategy& u = p->EditOmahaHiLoStrategyTable();
    u.shStartScoreDivisor = divisor;
    u.shStartRankBonus = u.shStartSecondRankBonus = u.shStartKickerBonus = bonus;
}

} // namespace

// D = 50, RB = SB = KB = 1: two suited ace-kings score 47 (64 straight flops
// / 50 = 1, aces 10, kings 8, two suited aces 10 + 10, top ace 5, second
// king 3); nine-eight and seven-six suited score 20 (848 / 50 = 16, suited
// nine and seven 2 + 2). Ace, two, three and king make the low pattern 3 PB + 22.
TEST(PokerOmahaAITest, StartingScoresAndLowPattern) {
    AITable t(kOmahaHiLo);
    t.Turn(0);
    ScoreWeights(t.Seat(0), 50, 1);
    EXPECT_EQ(ComputeOmahaStartingScore(Hand({C(14, S), C(13, S), C(14, H), C(13, H)}), false), 47);
    EXPECT_EQ(ComputeOmahaStartingScore(Hand({C(9, S), C(8, S), C(7, H), C(6, H)}), false), 20);
    EXPECT_EQ(ComputeOmahaStartingScore(Hand({C(14, S), C(13, S), C(14, H), C(13, H)}), true), 47);
    for (int16_t pb : {0, 2, 5}) {
        t.Seat(0)->EditOmahaHiLoStrategyTable().shStartPatternBonus = pb;
        EXPECT_EQ(ComputeOmahaLowPattern(Hand({C(14, S), C(2, H), C(3, D), C(13, K)})), 3 * pb + 22);
        // Four low cards, ace and two lowest: (PB + 8) + (PB + 8) + (PB + 8).
        EXPECT_EQ(ComputeOmahaLowPattern(Hand({C(14, S), C(2, H), C(3, D), C(4, K)})), 3 * pb + 24);
        EXPECT_EQ(ComputeOmahaLowPattern(Hand({C(13, S), C(12, H), C(11, D), C(10, K)})), 0);
    }
}

// A base of 12 or more becomes 5 on a 1-in-2 draw; failing that, 4 on a
// 2-in-5 draw, then 3 on a 1-in-3 draw, and a base of 5 or more ends at 2.
// A base below 5 gives up (intent 0).
TEST(PokerOmahaAITest, StartingIntentDrawChain) {
    AITable t(kOmaha);
    int counts[6] = {};
    for (int i = 0; i < 300; ++i) {
        t.DealIn({0, 1, 2});
        t.Hole(2, {C(14, S), C(13, S), C(14, H), C(13, H)});
        PokerOmahaStrategy& s = t.Seat(2)->EditOmahaStrategyTable();
        AITable::Quiet(s.betting);
        s.shPreflopPlayChance = 100;
        ScoreWeights(t.Seat(2), 50, 1);
        t.Round(0);
        t.Pot().Bet(10);
        t.Pot().Call();
        t.Turn(2);
        t.draws.Sync();
        const int trials = 47 + 10 - 3; // every trial adds one: base 9 + 54
        for (int k = 0; k < trials; ++k)
            t.draws.Next(100);
        int16_t intent;
        if (t.draws.Next(2) == 0)
            intent = 5;
        else if (t.draws.Next(5) < 2)
            intent = 4;
        else if (t.draws.Next(3) == 0)
            intent = 3;
        else
            intent = 2;
        if (intent >= 3) t.draws.Next(100); // the raise draw, which chance 0 fails
        EXPECT_EQ(ChooseOmahaHighAction(0, 3, 3), POKER_ACTION_CALL);
        ASSERT_EQ(t.W().shIntent[2], intent) << i;
        EXPECT_EQ(t.draws.random.Get(1000000), t.draws.twin.Get(1000000));
        ++counts[intent];
    }
    EXPECT_NEAR(counts[5], 150, 35);
    EXPECT_NEAR(counts[4], 60, 25);
    EXPECT_NEAR(counts[3], 30, 18);
    EXPECT_NEAR(counts[2], 60, 25);

    // Nine-eight-seven-six scores 20: base 4 with no trial passing gives up.
    t.DealIn({0, 1, 2});
    t.Hole(2, {C(9, S), C(8, S), C(7, H), C(6, H)});
    t.Seat(2)->EditOmahaStrategyTable().shPreflopPlayChance = 0;
    t.Round(0);
    t.Pot().Bet(10);
    t.Pot().Call();
    t.Turn(2);
    EXPECT_EQ(ChooseOmahaHighAction(0, 3, 3), POKER_ACTION_FOLD);
    EXPECT_EQ(t.W().shIntent[2], 0);
}

// The river with no holding ahead (a royal flush) bets at aggressiveness 3.
TEST(PokerOmahaAITest, RiverNutsBets) {
    for (int variant : {kOmaha, kOmahaHiLo}) {
        AITable t(variant);
        t.DealIn({0, 1, 2});
        t.Hole(1, {C(14, H), C(13, H), C(2, S), C(7, D)});
        t.Widow({C(12, H), C(11, H), C(10, H), C(2, K), C(3, D)});
        t.Round(2);
        t.Pot().Check();
        t.Pot().Check();
        t.Turn(1);
        const int32_t a =
            variant == kOmaha ? ChooseOmahaHighAction(5, 3, 3) : ChooseOmahaHighLowAction(5, 3, 3);
        EXPECT_EQ(a, POKER_ACTION_BET) << variant;
        EXPECT_EQ(t.W().shIntent[1], 6);
        EXPECT_EQ(t.W().lPairsAhead[1][0], 0);
    }
}

// Omaha's bet-intent test multiplies the checked-pot draw by five: two
// checks and a draw of 2 give 0 + 2 x 10 = 20 > 10, enough for a bluff that
// hold'em's factor (2 x 2 = 4) would never reach.
TEST(PokerOmahaAITest, CheckedPotFactorTimesFive) {
    AITable t(kOmaha);
    int bluffs = 0;
    for (int i = 0; i < 60; ++i) {
        t.DealIn({0, 1, 2});
        t.Hole(2, {C(9, S), C(8, S), C(4, H), C(3, H)});
        t.Widow({C(2, H), C(7, D), C(13, K)});
        PokerOmahaStrategy& s = t.Seat(2)->EditOmahaStrategyTable();
        AITable::Quiet(s.betting);
        s.betting.shCheckedPotBetFactor = 3;
        s.betting.shBetThreshold[2] = -33; // magnitude 1: a bluff above (k - 10) / 100 > 0.0033
        t.Rated(2, 3, 3, 1, 0.0);
        t.W().shCheckBias[2] = 0;
        t.Round(0);
        t.Pot().Check();
        t.Pot().Check();
        t.Turn(2);
        t.draws.Sync();
        const int r = t.draws.Next(4);
        EXPECT_EQ(ChooseOmahaHighAction(3, 3, 3), POKER_ACTION_CHECK);
        EXPECT_EQ(t.W().shIntent[2], r >= 2 ? 10 : 1) << r;
        bluffs += r >= 2;
    }
    EXPECT_GT(bluffs, 10);
}

// Pot odds with 1.92: high W x (1 + bonus) x 1.92 / (call / pot), high-low
// W x (W + bonus) x 1.92 / (call / pot); 10 to call into 40 and no noise
// give a margin of 1.
TEST(PokerOmahaAITest, PotOddsRatio) {
    struct Row {
        int variant;
        double W;
        int32_t action;
    };
    const Row rows[] = {
        {kOmaha, 0.13, POKER_ACTION_FOLD},     // 0.13 x 1.92 x 4 = 0.9984
        {kOmaha, 0.14, POKER_ACTION_CALL},     // 1.0752
        {kOmahaHiLo, 0.36, POKER_ACTION_FOLD}, // 0.36 x 0.36 x 7.68 = 0.9953
        {kOmahaHiLo, 0.37, POKER_ACTION_CALL}, // 1.0514
    };
    for (const Row& row : rows) {
        AITable t(row.variant);
        t.DealIn({0, 1});
        t.Hole(1, {C(9, S), C(8, S), C(4, H), C(3, H)});
        t.Widow({C(2, H), C(7, D), C(13, K), C(5, S), C(12, D)});
        AITable::Quiet(t.Seat(1)->EditOmahaStrategyTable().betting);
        AITable::Quiet(t.Seat(1)->EditOmahaHiLoStrategyTable().betting);
        t.Rated(1, 5, 2, 1, row.W);
        for (int32_t& c : t.W().lOmahaBoardCounts[1])
            c = 0;
        t.Pot().AddBonusChips(30);
        t.Round(0);
        t.Pot().Bet(10);
        t.Turn(1);
        const int32_t a =
            row.variant == kOmaha ? ChooseOmahaHighAction(5, 2, 2) : ChooseOmahaHighLowAction(5, 2, 2);
        EXPECT_DOUBLE_EQ(t.W().dblWinChance[1], row.W);
        EXPECT_EQ(a, row.action) << row.variant << " " << row.W;
    }
}

// The estimate over stored counts, worked by hand on the flop: one believed
// opponent who has not bet (M = 1), one holding ahead and three behind, so
// f = 0.75 and P = 0.75^6; flush boards 40 of 100 with 10 nut and 10 other;
// weights w1 = 10, w2 = 50, w3 = 0.
TEST(PokerOmahaAITest, HighWinChanceByHand) {
    AITable t(kOmaha);
    t.DealIn({0, 1});
    t.Hole(0, {C(9, S), C(8, S), C(4, H), C(3, H)});
    t.Widow({C(2, H), C(7, D), C(13, K)});
    t.Round(0);
    t.Turn(0);
    PokerOmahaStrategy& s = t.Seat(0)->EditOmahaStrategyTable();
    s.shEstimateWeight1 = 10, s.shEstimateWeight2 = 50, s.shEstimateWeight3 = 0;
    PokerWidowAIState& w = t.W();
    w.lPairsAhead[0][0] = 1, w.lPairsTied[0][0] = 0, w.lPairsBehind[0][0] = 3;
    w.dblHandNoise[0] = 1;
    w.dblOpponentNoise[0][1] = 0;
    const int32_t counts[15] = {100, 0, 0, 100, 0, 0, 0, 60, 10, 10, 20, 100, 0, 0, 0};
    for (int i = 0; i < 15; ++i)
        w.lOmahaBoardCounts[0][i] = counts[i];
    const double P = std::pow(0.75, 6);
    const double w2 = 0.5 / 2, w1 = (6 - 3 + 1) * 0.10;
    const double Kb = 0.6 * P + 0.4 * (0.25 + w2 * 0.25);
    EXPECT_NEAR(EstimateOmahaHighWinChance(3, 2, 2), (1 - w1) * P + w1 * Kb, 1e-12);
    // A holding ahead of every pair makes f = 0: the product part is 0.
    w.lPairsAhead[0][0] = 4, w.lPairsBehind[0][0] = 0;
    EXPECT_NEAR(EstimateOmahaHighWinChance(3, 2, 2), w1 * 0.4 * (0.25 + w2 * 0.25), 1e-12);
}

// High-low: when every pair ties the seat's low, the low product is the
// board part plus the low shares.
TEST(PokerOmahaAITest, HighLowWinChanceWhenEveryLowTies) {
    AITable t(kOmahaHiLo);
    t.DealIn({0, 1});
    t.Hole(0, {C(14, S), C(2, S), C(9, H), C(10, H)});
    t.Widow({C(3, H), C(5, D), C(13, K)});
    t.Round(0);
    t.Turn(0);
    PokerOmahaHiLoStrategy& s = t.Seat(0)->EditOmahaHiLoStrategyTable();
    s.shEstimateWeight1 = 10, s.shEstimateWeight2 = 50, s.shEstimateWeight3 = 0;
    PokerWidowAIState& w = t.W();
    w.lPairsAhead[0][0] = 0, w.lPairsTied[0][0] = 0, w.lPairsBehind[0][0] = 4; // f = 1
    w.lPairsAhead[0][1] = 0, w.lPairsTied[0][1] = 5, w.lPairsBehind[0][1] = 0;
    w.dblHandNoise[0] = 1;
    w.dblOpponentNoise[0][1] = 0;
    // No high category possible; low: 50 no low, 25 nut, 0 other, 25 missed.
    const int32_t counts[19] = {100, 0, 0, 100, 0, 0, 0, 100, 0, 0, 0, 100, 0, 0, 0, 50, 25, 0, 25};
    for (int i = 0; i < 19; ++i)
        w.lOmahaBoardCounts[0][i] = counts[i];
    const double Ph = 1, Kh = 1, pw = 0.5, nw = 0.5, w1 = 0.4;
    const double Kb = (1 - pw) * Kh + pw * (Kh + nw) / 2;
    const double Pl = Kb + nw;
    EXPECT_NEAR(EstimateOmahaHighLowWinChance(3, 2, 2),
                (1 - w1) * ((1 - pw) * Ph + pw * (Ph + Pl) / 2) + w1 * Kb, 1e-12);
}

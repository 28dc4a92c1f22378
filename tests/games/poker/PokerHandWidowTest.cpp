#include "games/poker/PokerCombinations.h"
#include "games/poker/PokerHand.h"

#include "tests/games/poker/PokerTestUtil.h"

#include <gtest/gtest.h>

using namespace pokertest;

TEST(PokerHandWidow, StraightWeights) {
    int32_t weight;
    short most;
    Hand("5s 6h 7d 8s").RateSevenOrFewerCards(weight, most);
    EXPECT_EQ(most, 2);
    // Four values drawn: a set adds its weight when it holds a four or a nine.
    int32_t expect = 0;
    PokerCombinations pc(13, 4);
    while (pc.Next()) {
        int32_t w = 1;
        bool opens = false;
        for (int i = 0; i < 4; ++i) {
            int v = pc.GetIndex(i) + 1;
            w *= (v >= 5 && v <= 8) ? 3 : 4;
            opens |= v == 4 || v == 9;
        }
        if (opens) expect += w;
    }
    EXPECT_EQ(weight, expect);

    // Seven cards holding a straight: every single value adds, so all unseen cards count.
    Hand("9s Th Jd Qc Ks 2h 2d").RateSevenOrFewerCards(weight, most);
    EXPECT_EQ(weight, 45);
    Hand("9s Th Jd Qc Ks 2h").RateSixOrFewerCards(weight, most);
    EXPECT_EQ(weight, 46);
    Hand("2s 2h 2d 2c 7s 7h 7d").RateSevenOrFewerCards(weight, most);
    EXPECT_EQ(weight, 0);
}

TEST(PokerHandWidow, CrossWidowLine) {
    int32_t out[6];
    PokerHandValue wheel(NoPair, FiveValue, FourValue, ThreeValue, TwoValue, AceLowValue);
    PokerHandValue sixLow(NoPair, SixValue, FourValue, ThreeValue, TwoValue, AceLowValue);
    PokerHand hand = Hand("Ks Kh Qd Jc");
    hand.RateCrossWidowLine(wheel, sixLow, Hand("As 2h 3d"), Hand("9s"), out);
    // Nothing is smaller than the wheel; every holding is counted against each value.
    const int32_t holdings = 52 - 4 - 3 - 1;
    const int32_t all = holdings * (holdings - 1) * (holdings - 2) * (holdings - 3) / 24;
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[0] + out[1] + out[2], all);
    EXPECT_EQ(out[3] + out[4] + out[5], all);
    // Holdings with a four and a five make the wheel: equal to the first, smaller than the second.
    EXPECT_GT(out[1], 0);
    EXPECT_GE(out[3], out[1]);
    // The weights count card combinations: four of a value the hand already holds
    // one of weigh nothing, so the total is every four cards of the 45 unseen.
    hand.RateCrossWidowLine(wheel, sixLow, Hand("As 2h 3d"), Hand(""), out);
    EXPECT_EQ(out[0] + out[1] + out[2], 45 * 44 * 43 * 42 / 24);
}

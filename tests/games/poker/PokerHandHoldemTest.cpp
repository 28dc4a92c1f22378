/*
 * Checks the Hold'em side of PokerHand: starting-hand classes, opponent and out counts, and what a
 * board allows. Hand turns card text into a PokerHand, so most expectations are literals beside
 * their cards. The counting methods answer through reference arguments, and the tests tie those
 * together by their totals. Opponent counts are also rebuilt pair by pair with the general
 * evaluator, so the counter has to agree with plain valuation.
 */
#include "games/poker/PokerHand.h"

#include "tests/games/poker/PokerTestUtil.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace pokertest;

// Neighbouring rows pin the class borders: 9-8 is class 4 suited or not, while 8-7 falls from 4 to
// 3 when the suits differ. Qh Kh names the lower card first, so class 6 may not depend on card
// order.
TEST(PokerHandHoldem, StartingHandStrength) {
    struct Case {
        const char* hand;
        short strength;
    } cases[] = {{"As Ah", 6}, {"As Kh", 6}, {"Ts Jh", 5}, {"9s 9h", 4}, {"As 2h", 4}, {"9h 8h", 4},
                 {"9h 8s", 4}, {"8h 7h", 4}, {"8h 7s", 3}, {"Ks 2h", 3}, {"6s 6h", 3}, {"7h 5h", 2},
                 {"Js 2h", 2}, {"Ts 7h", 2}, {"Ts 5h", 1}, {"3s 2h", 1}, {"Qh Kh", 6}, {"8s 8h", 4}};
    for (auto& c : cases)
        EXPECT_EQ(Hand(c.hand).GetHoldemStrength(), c.strength) << c.hand;
}

TEST(PokerHandHoldem, StrengthClassesOverAllHoldings) {
    // The classifier's own split of the 1326 holdings; the opponent model's shares
    // below are separate constants (classes 2 and 3 differ from this split).
    int count[MAXTEXASHOLDEMHANDSTRENGTH + 1] = {};
    // Starting j at i + 1 visits each unordered pair once, 52 * 51 / 2 = 1326. The six expected
    // counts add up to that number, so no holding can fall outside classes 1 to 6.
    for (int i = 0; i < 52; ++i)
        for (int j = i + 1; j < 52; ++j) {
            PokerHand h;
            h.AddCard(PokerCard::FromByte(DeckByte(i)));
            h.AddCard(PokerCard::FromByte(DeckByte(j)));
            ++count[h.GetHoldemStrength()];
        }
    EXPECT_EQ(count[1], 312);
    EXPECT_EQ(count[2], 372);
    EXPECT_EQ(count[3], 214);
    EXPECT_EQ(count[4], 238);
    EXPECT_EQ(count[5], 124);
    EXPECT_EQ(count[6], 66);
}

TEST(PokerHandHoldem, StrengthSharesAreTheModelsConstants) {
    PokerHand h;
    double sum = 0;
    for (short s = 1; s <= MAXTEXASHOLDEMHANDSTRENGTH; ++s)
        sum += h.GetHoldemStrengthShare(s);
    EXPECT_NEAR(sum, 1.0, 1e-12);
    // Classes 1 and 6 do match the split counted above: 312 / 1326 and 66 / 1326.
    EXPECT_DOUBLE_EQ(h.GetHoldemStrengthShare(1), 0.23529411764705882);
    EXPECT_DOUBLE_EQ(h.GetHoldemStrengthShare(6), 0.049773755656108594);
    // The capture must exist before the out-of-range call, which answers 0 and logs the failed
    // condition.
    zeltest::LogCapture log;
    EXPECT_EQ(h.GetHoldemStrengthShare(7), 0.0);
    EXPECT_TRUE(log.Contains("shStrength<=MAXTEXASHOLDEMHANDSTRENGTH"));
}

TEST(PokerHandHoldem, OpponentHoldingsOnFlopTurnAndRiver) {
    PokerHand hole = Hand("Ah Kd");
    struct Case {
        const char* widow;
        // Pairs left to an opponent once the two hole cards and the board are gone: 47 * 46 / 2 =
        // 1081 on the flop, then 46 * 45 / 2 and 45 * 44 / 2.
        int holdings;
    } cases[] = {{"Kc 7h 2s", 1081}, {"Kc 7h 2s 9d", 1035}, {"Kc 7h 2s 9d Qc", 990}};
    for (auto& c : cases) {
        int32_t better, tie, worse;
        // A last argument of 0 counts all holdings; a class number, as in the call with 4 below,
        // keeps just the holdings of that strength.
        hole.CountHoldemOpponentHands(Hand(c.widow), better, tie, worse, 0);
        EXPECT_EQ(better + tie + worse, c.holdings) << c.widow;
        // The same count made the slow way: every pair out of the bag, valued as a hand.
        PokerHandValue own = High(hole + Hand(c.widow));
        PokerCardBag bag;
        bag.SetFullDeck();
        bag.RemoveHand(hole);
        bag.RemoveHand(Hand(c.widow));
        int b = 0, t = 0, w = 0, filtered = 0;
        PokerCard first, second;
        while (bag.TakeNextCard(first)) {
            // The copy lacks the first card and those walked before it, so each pair comes up once
            // and the inner loop does not drain the outer bag.
            PokerCardBag rest = bag;
            while (rest.TakeNextCard(second)) {
                PokerHand opp = Hand(c.widow);
                opp.AddCard(first);
                opp.AddCard(second);
                PokerHandValue v = High(opp);
                (v > own ? b : v == own ? t : w)++;
                // Starting strength belongs to the two hole cards alone, so they go into a hand
                // without the board.
                PokerHand pair;
                pair.AddCard(first);
                pair.AddCard(second);
                filtered += pair.GetHoldemStrength() == 4;
            }
        }
        EXPECT_EQ(better, b);
        EXPECT_EQ(tie, t);
        EXPECT_EQ(worse, w);
        hole.CountHoldemOpponentHands(Hand(c.widow), better, tie, worse, 4);
        EXPECT_EQ(better + tie + worse, filtered);
    }
    int32_t better, tie, worse;
    // A royal flush using both hole cards: no opponent can hold the same five cards, so all 1081
    // pairs are worse.
    Hand("As Ks").CountHoldemOpponentHands(Hand("Qs Js Ts"), better, tie, worse, 0);
    EXPECT_EQ(better, 0);
    EXPECT_EQ(tie, 0);
    EXPECT_EQ(worse, 1081);
}

TEST(PokerHandHoldem, Outs) {
    int32_t toStraight, category, value, none;
    // The straight count overlaps the category count: the same seven cards appear in both.
    // Category, value and none split the 47 unseen cards as 7 + 40 + 0.
    Hand("7h 2c").CountHoldemOuts(Hand("7s 7d Kc"), toStraight, category, value, none);
    // The last seven, three kings and three twos make four of a kind or a full house;
    // every other rank lifts the kickers of the three sevens.
    EXPECT_EQ(toStraight, 7);
    EXPECT_EQ(category, 7);
    EXPECT_EQ(value, 40);
    EXPECT_EQ(none, 0);
    Hand("Ah Kd").CountHoldemOuts(Hand("Kc 7h 2s 9d"), toStraight, category, value, none);
    EXPECT_EQ(category + value + none, 46);
}

TEST(PokerHandHoldem, StraightFlushPossibleOnTheBoard) {
    EXPECT_TRUE(Hand("5s 6s 7s").IsHoldemWidowStraightFlushPossible(true));
    EXPECT_TRUE(Hand("5s 6s 7s").IsHoldemWidowStraightFlushPossible(false));
    EXPECT_TRUE(Hand("5s 6s 7s 8s").IsHoldemWidowStraightFlushPossible(false));
    EXPECT_TRUE(Hand("As 2s 3s").IsHoldemWidowStraightFlushPossible(false));
    EXPECT_FALSE(Hand("As 7s Kh").IsHoldemWidowStraightFlushPossible(true));
    // Three spades are not enough; no run of five ranks holds 2, 7 and Q together.
    EXPECT_FALSE(Hand("2s 7s Qs").IsHoldemWidowStraightFlushPossible(true));
    EXPECT_FALSE(Hand("").IsHoldemWidowStraightFlushPossible(true));
    // A made royal flush: the line holding all five needs the flag, Q-J-T-9-8 holds exactly three.
    EXPECT_TRUE(Hand("Ts Js Qs Ks As").IsHoldemWidowStraightFlushPossible(false));
    EXPECT_TRUE(Hand("Ts Js Qs Ks As").IsHoldemWidowStraightFlushPossible(true));
}

// Suits matter as well as ranks: Ks Kh with 2d gives 3, with 2h it gives 2. A kicker can decide
// too, as four aces give 44 with a king and 45 with a queen.
TEST(PokerHandHoldem, WidowDescriptionIndex) {
    struct Case {
        const char* widow;
        short index;
    } cases[] = {
        {"", 0},
        {"Ks Kh Kd", 1},
        {"Ks Kh 2d", 3},
        {"Ks Kh 2h", 2},
        {"2s 7h Kd", 12},
        {"9s Ts Js", 4},
        {"As Kh Qd", 10},
        {"9s Ts 4s", 5},
        {"2s 7s Ks", 6},
        {"9s Ts Jh", 7},
        {"As Ks Qs Js Ts", 42},
        {"9h 8h 7h 6h 5h", 43},
        {"As Ah Ad Ac Ks", 44},
        {"As Ah Ad Ac Qs", 45},
        {"9s 9h 9d 5c 5s", 46},
        {"2s 2h 2d 2c", 13},
        {"7s 7h 7d Kc", 14},
        {"7s 7h Kd Kc", 17},
        {"7s 7h Ks Kh", 15},
        {"9s Ts Js Qs", 22},
        {"2s 5h 9d Kc", 40},
        {"2s 3h 4d 5c", 38},
        {"2s 3h 5d 8c", 39},
    };
    for (auto& c : cases)
        EXPECT_EQ(Hand(c.widow).GetWidowDescriptionIndex(), c.index) << c.widow;
}

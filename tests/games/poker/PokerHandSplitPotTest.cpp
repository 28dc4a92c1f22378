/*
 * Checks single-card values and eight-or-better lows taken from small hands written as text. The
 * getters fill the result object passed in and also return the value, so one v serves a whole
 * test. A broken precondition is logged and the call still returns, which lets a log capture check
 * it.
 */
#include "games/poker/PokerHand.h"

#include "tests/games/poker/PokerTestUtil.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace pokertest;

TEST(PokerHandSplitPot, HighSpadeQueenOfSpadesAndSuitCards) {
    PokerHandValue v;
    // High cards are stored inverted, so a better card gets a lower value: ace becomes low ace,
    // king becomes two, deuce becomes king.
    EXPECT_EQ(Hand("As Kh").GetHighSpadeValue(v), PokerHandValue(NoPair, AceLowValue));
    EXPECT_EQ(Hand("Ks 3s").GetHighSpadeValue(v), PokerHandValue(NoPair, TwoValue));
    EXPECT_EQ(Hand("2s").GetHighSpadeValue(v), PokerHandValue(NoPair, KingValue));
    EXPECT_EQ(Hand("Kh Qd").GetHighSpadeValue(v).ucCategoryAndStrength, 0xFE);
    EXPECT_EQ(Hand("Qs 2h").GetQueenOfSpadesValue(v).ucCategoryAndStrength, 0x11);
    EXPECT_EQ(Hand("Qh 2s").GetQueenOfSpadesValue(v).ucCategoryAndStrength, 0xFE);
    PokerHand h = Hand("2h 9h Ac");
    // With true the highest heart is inverted, nine to six; with false the lowest keeps its own
    // value.
    EXPECT_EQ(h.GetSuitCardValue(v, HeartsSuit, true), PokerHandValue(NoPair, SixValue));
    EXPECT_EQ(h.GetSuitCardValue(v, HeartsSuit, false), PokerHandValue(NoPair, TwoValue));
    EXPECT_EQ(h.GetSuitCardValue(v, ClubsSuit, false), PokerHandValue(NoPair, AceLowValue));
    EXPECT_EQ(h.GetSuitCardValue(v, SpadesSuit, true).ucCategoryAndStrength, 0xFE);
    zeltest::LogCapture log;
    Hand("W 2s").GetHighSpadeValue(v);
    EXPECT_TRUE(log.Contains("ppcCardsInHand[shCardIndex].GetSuit() != WildSuit"));
    // The wild card is passed over and the deuce still sets v.
    EXPECT_EQ(v, PokerHandValue(NoPair, KingValue));
}

TEST(PokerHandSplitPot, EightOrBetterOnTheBoard) {
    EXPECT_EQ(Hand("As Ah 8d 9c").GetDifferentEightsOrBetterCount(), 2);
    // Bug and wild card together add just one to the deuce and the eight.
    EXPECT_EQ(Hand("B 2h 8d W").GetDifferentEightsOrBetterCount(), 3);
    PokerHandValue v;
    // The two lowest missing ranks, ace and three, complete 7-5-2.
    EXPECT_EQ(Hand("2s 5h 7d").GetEightOrBetterLowValue(v),
              PokerHandValue(NoPair, SevenValue, FiveValue, ThreeValue, TwoValue, AceLowValue));
    EXPECT_EQ(Hand("2s 3h 4d 5c 6s").GetEightOrBetterLowValue(v),
              PokerHandValue(NoPair, FiveValue, FourValue, ThreeValue, TwoValue, AceLowValue));
    // A paired board: the player brings two values, the board three.
    EXPECT_EQ(Hand("4s 4h 6d 7c 8s").GetEightOrBetterLowValue(v),
              PokerHandValue(NoPair, SevenValue, SixValue, FourValue, TwoValue, AceLowValue));
    zeltest::LogCapture log;
    Hand("As Kh Qd").GetEightOrBetterLowValue(v);
    EXPECT_TRUE(log.Contains("GetDifferentEightsOrBetterCount() >= 3"));
}

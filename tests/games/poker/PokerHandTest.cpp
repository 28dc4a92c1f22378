/*
 * Checks how a hand stores its cards and what it counts over them. Card order is part of what is
 * tested: removal does not keep it, so the expected texts follow from how the array is changed.
 * Several tests carry one hand through successive steps, so their lines depend on order.
 */
#include "games/poker/PokerHand.h"

#include "tests/games/poker/PokerTestUtil.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace pokertest;

TEST(PokerHand, StorageGrowsInBlocksOfSeven) {
    PokerHand h = Hand("2s 3s 4s 5s 6s 7s 8s");
    EXPECT_EQ(h.GetCapacity(), 7);
    // The eighth card no longer fits in seven places, so a second block of seven is added.
    h.AddCard(Card("9s"));
    EXPECT_EQ(h.GetCapacity(), 14);
    EXPECT_EQ(Text(h), "2s 3s 4s 5s 6s 7s 8s 9s");
    PokerHand five = Hand("2s 3s 4s 5s 6s");
    PokerHand copy(five);
    EXPECT_EQ(copy.GetCapacity(), 7);
    PokerHand empty, emptyCopy(empty);
    EXPECT_EQ(emptyCopy.GetCapacity(), 0);
    PokerHand eight = h;
    EXPECT_EQ(eight.GetCapacity(), 14);
    h.Clear();
    EXPECT_EQ(h.Size(), 0);
    EXPECT_EQ(h.GetCapacity(), 14); // kept for reuse
    h.FreeCards();
    EXPECT_EQ(h.GetCapacity(), 0);
    // Assignment must not release its own cards before reading them.
    PokerHand& same = copy; // assigned to itself, through a second name
    copy = same;
    EXPECT_EQ(Text(copy), "2s 3s 4s 5s 6s");
}

TEST(PokerHand, RemoveMovesTheLastCardIntoTheGap) {
    zeltest::LogCapture log;
    PokerHand h = Hand("As Kh Qd");
    // The queen, last in the array, takes the ace's place, so the king stays second.
    h.RemoveCard(Card("As"));
    EXPECT_EQ(Text(h), "Qd Kh");
    h.RemoveCard(Card("2c"));
    EXPECT_TRUE(log.Contains("nIndex<shSize"));
    EXPECT_EQ(Text(h), "Qd Kh");
}

TEST(PokerHand, SetOperations) {
    PokerHand a = Hand("As"), b = Hand("Kh");
    // The right operand's cards come first in a sum.
    EXPECT_EQ(Text(a + b), "Kh As");
    PokerHand c = Hand("As Kh Qd Jc");
    // The jack fills the king's gap; the absent deuce changes nothing.
    EXPECT_EQ(Text(c - Hand("Kh 2c")), "As Jc Qd");
    c -= Hand("As");
    EXPECT_EQ(Text(c), "Jc Kh Qd");
    c += Hand("Ts");
    EXPECT_EQ(Text(c), "Jc Kh Qd Ts");
    EXPECT_TRUE(c.ContainsCard(Card("Ts")));
    EXPECT_FALSE(c.ContainsCard(Card("As")));
}

TEST(PokerHand, DuplicatesOnlyForBugsAndWildCards) {
    zeltest::LogCapture log;
    PokerHand h = Hand("B W");
    h.AddCard(Card("B"));
    h.AddCard(Card("W"));
    // Must be checked before the sevens, whose assertion would fill the log.
    EXPECT_TRUE(log.Lines().empty());
    h.AddCard(Card("7c"));
    h.AddCard(Card("7c"));
    EXPECT_TRUE(log.Contains("!ContainsCard(pcAdd)"));
    // The repeated seven is reported but still added.
    EXPECT_EQ(h.Size(), 6);
}

TEST(PokerHand, StraightGapsLongestRunMostOfOneSuit) {
    // Gaps count the ranks missing between the cards: 2 to 7 lacks four. A run ending at an ace,
    // high or low, has one gap although unbroken.
    struct Case {
        const char* hand;
        short gaps, run;
    } cases[] = {
        {"5s 6h 8d 9c", 1, 2}, {"As Kh Qd Jc", 1, 4}, {"As 2h 3d 4c", 1, 4},
        {"9s Th Jd Qc", 0, 4}, {"2s 7h", 4, 1},       {"Ts Jh Qd Kc Ah", 1, 5},
        {"As 2h 3d", 1, 3},    {"2s 4h 6d", 2, 1},    {"", 0, 0},
    };
    for (auto& c : cases) {
        PokerHand h = Hand(c.hand);
        EXPECT_EQ(h.GetStraightGaps(), c.gaps) << c.hand;
        EXPECT_EQ(h.GetLongestRun(), c.run) << c.hand;
    }
    EXPECT_EQ(Hand("2h 5h 9h Kc Qd").GetMostOfOneSuit(), 3);
    EXPECT_EQ(Hand("").GetMostOfOneSuit(), 0);
    zeltest::LogCapture log;
    // A wild card has no countable suit, so a hand that isn't empty yields zero and trips the
    // assertion.
    EXPECT_EQ(Hand("W").GetMostOfOneSuit(), 0);
    EXPECT_TRUE(log.Contains("(shSize == 0) || (shReturn > 0)"));
}

TEST(PokerHand, CountAboveLowValue) {
    PokerHand h = Hand("As 9h Td 3c B");
    // The ten alone uses up the limit of one: the ace counts low, and neither the nine nor the bug
    // is above nine.
    EXPECT_TRUE(h.CountAboveLowValue(9, 1));
    EXPECT_FALSE(h.CountAboveLowValue(9, 0));
    EXPECT_TRUE(Hand("Ks W").CountAboveLowValue(9, 1)); // the wild card never counts
}

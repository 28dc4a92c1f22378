/*
 * Checks the card bag, a set of cards that empties as cards are taken, and the generator of k-of-n
 * index subsets. Both are walked alike: a call steps to the next item and returns false at the
 * end. Misuse is reported to the log and execution goes on, so those tests capture the log and
 * also check the state left behind.
 */
#include "games/poker/PokerCardBag.h"
#include "games/poker/PokerCombinations.h"

#include "tests/games/poker/PokerTestUtil.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace pokertest;

// Suits come out as spades, hearts, diamonds, clubs, each from two to ace, so index 12 is the ace
// of spades and 13 the two of hearts. An empty bag leaves the caller's card as it was.
TEST(PokerCardBag, FullDeckComesOutInBagOrder) {
    PokerCardBag bag;
    bag.SetFullDeck();
    std::vector<uint8_t> out;
    PokerCard pc;
    while (bag.TakeNextCard(pc))
        out.push_back(pc.GetByte());
    ASSERT_EQ(out.size(), 52u);
    EXPECT_EQ(out.front(), Card("2s").GetByte());
    EXPECT_EQ(out[12], Card("As").GetByte());
    EXPECT_EQ(out[13], Card("2h").GetByte());
    EXPECT_EQ(out.back(), Card("Ac").GetByte());
    PokerCard untouched(FiveRank, HeartsSuit);
    EXPECT_FALSE(bag.TakeNextCard(untouched));
    EXPECT_EQ(untouched.GetByte(), Card("5h").GetByte());
}

TEST(PokerCardBag, BugBeforeWildAfterOrdinaryCards) {
    PokerCardBag bag;
    bag.Clear();
    bag.AddCard(Card("W"));
    bag.AddCard(Card("B"));
    bag.AddCard(Card("Kc"));
    PokerCard pc;
    ASSERT_TRUE(bag.TakeNextCard(pc));
    EXPECT_EQ(pc.GetByte(), Card("Kc").GetByte());
    ASSERT_TRUE(bag.TakeNextCard(pc));
    EXPECT_EQ(pc.GetByte(), PokerBugByte);
    ASSERT_TRUE(bag.TakeNextCard(pc));
    EXPECT_EQ(pc.GetByte(), PokerWildByte);
    EXPECT_FALSE(bag.TakeNextCard(pc));
}

TEST(PokerCardBag, AddRemoveContainsAndCounts) {
    zeltest::LogCapture log;
    PokerCardBag bag;
    bag.Clear();
    bag.AddHand(Hand("As Kh B"));
    bag.AddCard(Card("As")); // already in: no change
    EXPECT_TRUE(bag.ContainsCard(Card("As")));
    EXPECT_TRUE(bag.ContainsCard(Card("B")));
    EXPECT_FALSE(bag.ContainsCard(Card("W")));
    EXPECT_EQ(bag.CountCards(), 3);
    bag.RemoveHand(Hand("As Kh B"));
    EXPECT_EQ(bag.CountCards(), 0);
    EXPECT_TRUE(log.Lines().empty());
    // Removing a wild that is not there is reported, and the count stays at 0 instead of wrapping
    // below it.
    bag.RemoveCard(Card("W"));
    EXPECT_TRUE(log.Contains("ucWilds"));
    EXPECT_EQ(bag.ucWilds, 0);
    // Two bugs go in without this report and the third brings it, which fits a check of the count
    // before adding: 0 and 1 pass, 2 does not.
    bag.AddCard(Card("B"));
    bag.AddCard(Card("B"));
    EXPECT_FALSE(log.Contains("ucBugs <= 0x1u"));
    bag.AddCard(Card("B"));
    EXPECT_TRUE(log.Contains("ucBugs <= 0x1u"));
}

TEST(PokerCardBag, NeverSetBagReports) {
    zeltest::LogCapture log;
    PokerCardBag bag;
    // An unset suit holds 0xFFFF, which thirteen ranks cannot produce. The lookup reports it, yet
    // still answers true.
    EXPECT_TRUE(bag.ContainsCard(Card("2s")));
    EXPECT_TRUE(log.Contains("usSpades != 0xFFFFu"));
}

TEST(PokerCardBag, TakeLowestOfSuit) {
    zeltest::LogCapture log;
    PokerCardBag bag;
    bag.Clear();
    bag.AddHand(Hand("9h 4h Qh"));
    PokerCard pc;
    pc.SetSuit(HeartsSuit);
    // The method gets just the suit's bits, so the caller sets the card's suit first; the taken
    // card's bit is cleared in the bag through the reference.
    bag.TakeLowestOfSuit(bag.usHearts, pc);
    EXPECT_EQ(pc.GetByte(), Card("4h").GetByte());
    EXPECT_FALSE(bag.ContainsCard(Card("4h")));
    uint16_t none = 0;
    bag.TakeLowestOfSuit(none, pc);
    EXPECT_TRUE(log.Contains("usSuitBag != 0x0000u"));
    EXPECT_EQ(pc.GetByte(), Card("4h").GetByte());
}

TEST(PokerCardBag, PairEnumerationGivesEachPairOnce) {
    PokerCardBag bag;
    bag.Clear();
    bag.AddHand(Hand("2s 7h Td Ac"));
    std::vector<std::pair<uint8_t, uint8_t>> pairs;
    PokerCard first, second;
    while (bag.TakeNextCard(first)) {
        // The copy holds just the cards after the first one, so no pair comes twice or reversed:
        // four cards give 3 + 2 + 1 + 0 = 6.
        PokerCardBag rest = bag;
        while (rest.TakeNextCard(second))
            pairs.push_back({first.GetByte(), second.GetByte()});
    }
    ASSERT_EQ(pairs.size(), 6u);
    EXPECT_EQ(pairs[0], std::make_pair(Card("2s").GetByte(), Card("7h").GetByte()));
    EXPECT_EQ(pairs[5], std::make_pair(Card("Td").GetByte(), Card("Ac").GetByte()));
}

static std::vector<std::vector<int>> AllSubsets(int n, int k) {
    std::vector<std::vector<int>> out;
    PokerCombinations pc(n, k);
    // Next must run before the first GetIndex, as the indices start at -1.
    while (pc.Next()) {
        std::vector<int> s;
        for (int i = 0; i < k; ++i)
            s.push_back(pc.GetIndex(i));
        out.push_back(s);
    }
    return out;
}

TEST(PokerCombinations, LexicographicSubsets) {
    std::vector<std::vector<int>> four2 = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    EXPECT_EQ(AllSubsets(4, 2), four2);
    EXPECT_EQ(AllSubsets(5, 5), (std::vector<std::vector<int>>{{0, 1, 2, 3, 4}}));
    EXPECT_EQ(AllSubsets(7, 5).size(), 21u);
    EXPECT_EQ(AllSubsets(13, 4).size(), 715u);
    PokerCombinations pc(4, 2);
    while (pc.Next()) {
    }
    // Past the end the indices keep the last subset, {2, 3}.
    EXPECT_FALSE(pc.Next());
    EXPECT_EQ(pc.GetIndex(0), 2);
    EXPECT_EQ(pc.GetIndex(1), 3);
}

TEST(PokerCombinations, BadUseReports) {
    zeltest::LogCapture log;
    PokerCombinations pc(4, 2);
    pc.GetIndex(0);
    EXPECT_TRUE(log.Contains("plIndices[0] != -1L"));
    pc.Next();
    log.Clear();
    EXPECT_EQ(pc.GetIndex(2), 0);
    EXPECT_TRUE(log.Contains("lIndex<lGetHowMany"));
    log.Clear();
    PokerCombinations bad(2, 3);
    EXPECT_TRUE(log.Contains("lObjectsAvailableIn >= lGetHowManyIn"));
    EXPECT_FALSE(bad.Next());
}

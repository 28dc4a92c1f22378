#include "shell/LogicalDeck.h"

#include "tests/support/TestSupport.h"
#include "zellib/platform/Random.h"
#include "zellib/platform/VApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

using zeltest::LogCapture;

namespace {
std::vector<CardValue> Cards(const LogicalDeck& d) {
    return {d.GetCards(), d.GetCards() + d.GetCount()};
}
} // namespace

TEST(CardValue, PacksRankAndSuit) {
    EXPECT_EQ(MakeCard(14, 4), 0x040E);
    EXPECT_EQ(GetRank(0x040E), 14);
    EXPECT_EQ(GetSuit(0x040E), 4);
    EXPECT_EQ(MakeCard(RANK_JOKER, SUIT_NONE), 0x000F);
}

TEST(LogicalDeck, BuildsEveryDeckType) {
    struct Case {
        int type, count;
        CardValue first, last;
    } cases[] = {
        {0, 52, 0x0102, 0x040E},
        {1, 104, 0x0102, 0x040E},
        {2, 208, 0x0101, 0x040D},
        {3, 312, 0x0101, 0x040D},
        {4, 416, 0x0101, 0x040D},
        {5, 52, 0x0101, 0x040D},
        {6, 104, 0x0101, 0x040D},
        {7, 53, 0x0102, 0x000F},
        {8, 54, 0x0102, 0x020F},
        {9, 0, 0, 0},
        {10, 0, 0, 0},
        {11, 0, 0, 0},
        {12, 41, 0x0101, 0x010F},
        {13, 108, 0x0102, 0x020F},
        {14, 78, 0x0101, 0x0601},
        {15, 32, 0x0107, 0x040E},
        {16, 32, 0x0107, 0x040E},
        {17, 48, 0x0109, 0x040E},
    };
    LogicalDeck deck;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        deck.BuildDeck(c.type);
        EXPECT_EQ(deck.GetDeckType(), c.type);
        ASSERT_EQ(deck.GetCount(), c.count);
        EXPECT_EQ(deck.GetTopCard(), c.count - 1);
        if (c.count == 0) continue;
        EXPECT_EQ(deck.GetCard(0), c.first);
        EXPECT_EQ(deck.GetCard(c.count - 1), c.last);
        // Every deck is made of whole decks of its cards: equal counts of each.
        std::map<CardValue, int> seen;
        for (CardValue v : Cards(deck))
            ++seen[v];
        int copies = seen.begin()->second;
        for (auto& [v, n] : seen)
            EXPECT_EQ(n, copies) << std::hex << v;
    }

    // Suit by suit, clubs first, rising ranks; the double deck repeats whole decks.
    deck.BuildDeck(1);
    EXPECT_EQ(deck.GetCard(12), 0x010E);
    EXPECT_EQ(deck.GetCard(13), 0x0202);
    EXPECT_EQ(deck.GetCard(52), 0x0102);
    // Tarot: four suits of 14, then 21 trumps, then the excuse.
    deck.BuildDeck(14);
    EXPECT_EQ(deck.GetCard(56), 0x0501);
    EXPECT_EQ(deck.GetCard(76), 0x0515);
    // Type 17: each card twice in a row.
    deck.BuildDeck(17);
    for (int i = 0; i < 48; i += 2)
        EXPECT_EQ(deck.GetCard(i), deck.GetCard(i + 1));
    EXPECT_EQ(deck.GetCard(2), 0x010A);
}

TEST(LogicalDeck, UnknownTypesAndEmptyDecksAssert) {
    LogicalDeck deck;
    LogCapture log;
    deck.BuildDeck(18);
    EXPECT_EQ(deck.GetCount(), 0);
    EXPECT_TRUE(deck.IsEmpty());
    EXPECT_EQ(log.Count("Assert: false"), 1);

    deck.BuildDeck(0);
    EXPECT_EQ(deck.DealCard(), 0x040E); // the ace of spades first
    CardValue last = 0;
    for (int i = 1; i < 52; ++i)
        last = deck.DealCard();
    EXPECT_EQ(last, 0x0102); // the 2 of clubs last
    EXPECT_TRUE(deck.IsEmpty());
    log.Clear();
    EXPECT_EQ(deck.DealCard(), 0);
    EXPECT_EQ(log.Count("Assert: FALSE"), 1);
    EXPECT_EQ(deck.GetTopCard(), -1);

    // A top set past the cards built deals nothing.
    deck.SetTopCard(60);
    EXPECT_EQ(deck.DealCard(), 0);
    EXPECT_EQ(deck.DealCard(), 0x040E);
}

TEST(LogicalDeck, ShufflesEveryCardUniformly) {
    auto deck = std::make_unique<LogicalDeck>();
    deck->BuildDeck(4);
    std::vector<CardValue> sorted = Cards(*deck);
    Random gen(7);
    deck->DealCard();
    deck->DealCard();
    deck->Shuffle(false, &gen);
    EXPECT_EQ(deck->GetTopCard(), 413); // not reset
    std::vector<CardValue> shuffled = Cards(*deck);
    EXPECT_NE(shuffled, sorted);
    std::sort(shuffled.begin(), shuffled.end());
    std::vector<CardValue> sortedCopy = sorted;
    std::sort(sortedCopy.begin(), sortedCopy.end());
    EXPECT_EQ(shuffled, sortedCopy);

    // The same generator state, the same order; reset top.
    auto again = std::make_unique<LogicalDeck>();
    again->BuildDeck(4);
    Random gen2(7);
    again->Shuffle(true, &gen2);
    EXPECT_EQ(Cards(*again), Cards(*deck));
    EXPECT_EQ(again->GetTopCard(), 415);

    // Without a generator the application's draws are used. Every card of a
    // small deck reaches every position.
    VApplication app;
    app.Init();
    LogicalDeck small;
    small.BuildDeck(15);
    int counts[32][32] = {};
    for (int round = 0; round < 3200; ++round) {
        small.BuildDeck(15);
        small.Shuffle(true);
        for (int i = 0; i < 32; ++i) {
            int rank = GetRank(small.GetCard(i)), suit = GetSuit(small.GetCard(i));
            ++counts[(suit - 1) * 8 + rank - 7][i];
        }
    }
    for (auto& row : counts)
        for (int n : row) {
            EXPECT_GT(n, 50);
            EXPECT_LT(n, 160);
        }
}

TEST(CardArrays, SortsPutEmptySlotsAtOneEnd) {
    CardValue cards[4] = {0, 0x030A, 0x010A, 0x0205};
    SortCardsByRank(cards, 4);
    EXPECT_EQ(std::vector<CardValue>(cards, cards + 4), (std::vector<CardValue>{0x0205, 0x010A, 0x030A, 0}));
    SortCardsByRankDescending(cards, 4);
    EXPECT_EQ(std::vector<CardValue>(cards, cards + 4), (std::vector<CardValue>{0, 0x030A, 0x010A, 0x0205}));

    EXPECT_FALSE(CardRanksAfter(0x0205, 0));
    EXPECT_TRUE(CardRanksAfter(0, 0x0205));
    EXPECT_TRUE(CardRanksAfter(0x0105, 0x0104));
    EXPECT_FALSE(CardRanksAfter(0x0104, 0x0105));
    EXPECT_TRUE(CardRanksAfter(0x0305, 0x0105));
    EXPECT_FALSE(CardRanksAfter(0x0105, 0x0305));

    CardValue hand[7] = {0x040E, 0x000F, 0x0102, 0x0302, 0x020B, 0, 0};
    SortCardsByRankDescending(hand, 7);
    EXPECT_EQ(std::vector<CardValue>(hand, hand + 7),
              (std::vector<CardValue>{0, 0, 0x000F, 0x040E, 0x020B, 0x0302, 0x0102}));
}

TEST(CardArrays, InsertRemoveFindAndCount) {
    CardValue cards[5] = {0x0102, 0x0203, 0x0304, 0x0405, 0};
    InsertCardAt(cards, 5, 0x010E, 1);
    EXPECT_EQ(std::vector<CardValue>(cards, cards + 5),
              (std::vector<CardValue>{0x0102, 0x010E, 0x0203, 0x0304, 0x0405}));
    InsertCardAt(cards, 5, 0x0209, 4);
    EXPECT_EQ(cards[4], 0x0209); // the last one fell off
    RemoveCardFromArray(cards, 5, 0x010E);
    EXPECT_EQ(std::vector<CardValue>(cards, cards + 5),
              (std::vector<CardValue>{0x0102, 0x0203, 0x0304, 0x0209, 0}));
    RemoveCardFromArray(cards, 5, 0x0404); // not there
    EXPECT_EQ(cards[3], 0x0209);
    {
        LogCapture log;
        InsertCardAt(cards, 5, 0x0101, 5);
        EXPECT_TRUE(log.Contains("Assert:"));
        EXPECT_EQ(cards[4], 0);
    }

    EXPECT_EQ(FindCardIndex(cards, 5, 9, 0), 3);
    EXPECT_EQ(FindCardIndex(cards, 5, 0, 3), 2);
    EXPECT_EQ(FindCardIndex(cards, 5, 3, 2), 1);
    EXPECT_EQ(FindCardIndex(cards, 5, 3, 1), -1);
    EXPECT_TRUE(ArrayContainsCard(cards, 5, 0, 0));
    EXPECT_FALSE(ArrayContainsCard(cards, 5, 14, 0));

    // Counting stops at the first empty slot; suit 0 counts jokers.
    CardValue hand[6] = {0x000F, 0x010F, 0x0109, 0x0102, 0, 0x0103};
    EXPECT_EQ(CountCardsInRange(hand, 6, 1, 2, 9), 2);
    EXPECT_EQ(CountCardsInRange(hand, 6, 0, 1, 15), 4);
    EXPECT_EQ(CountSuitCards(hand, 6, 1), 2);
    EXPECT_EQ(CountSuitCards(hand, 6, 0), 4);
}

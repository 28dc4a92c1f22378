/*
 * Checks a deck's starting order, its conversion to poker cards and its shuffling. The tests lean
 * on one numbering: suits in blocks of 13, ace first, so a card's number identifies it wherever a
 * shuffle puts it.
 */
#include "games/poker/Deck.h"

#include "tests/games/poker/PokerTestUtil.h"

#include <gtest/gtest.h>

#include <set>

using namespace pokertest;

TEST(Deck, NewDeckHoldsTheNumbersInOrder) {
    Deck deck(0);
    ASSERT_EQ(deck.Size(), 52);
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(deck.At(i)->GetNumber(), i);
    EXPECT_EQ(deck.At(0)->GetSortRank(), 13);  // ace of spades
    EXPECT_EQ(deck.At(1)->GetSortRank(), 1);   // two of spades
    EXPECT_EQ(deck.At(51)->GetSortRank(), 12); // king of hearts
    EXPECT_EQ(deck.At(52), nullptr);
    EXPECT_EQ(deck.At(-1), nullptr);
    // Here the ace sorts below the two, at 0 instead of 13; cards 0 and 13 are aces of different
    // suits.
    for (int variant : {6, 13}) {
        Deck lowball(variant);
        EXPECT_EQ(lowball.At(0)->GetSortRank(), 0);
        EXPECT_EQ(lowball.At(13)->GetSortRank(), 0);
    }
}

TEST(Deck, CardNumbersTurnIntoPokerCards) {
    EXPECT_EQ(Card::ToPokerCard(0).GetByte(), pokertest::Card("As").GetByte());
    EXPECT_EQ(Card::ToPokerCard(12).GetByte(), pokertest::Card("Ks").GetByte());
    EXPECT_EQ(Card::ToPokerCard(13).GetByte(), pokertest::Card("Ac").GetByte());
    // 27 = 2 * 13 + 1: third suit, second card, the two of diamonds.
    EXPECT_EQ(Card::ToPokerCard(27).GetByte(), pokertest::Card("2d").GetByte());
    EXPECT_EQ(Card::ToPokerCard(51).GetByte(), pokertest::Card("Kh").GetByte());
    EXPECT_EQ(Card::ToPokerCard(52).GetByte(), 0xFF);
}

TEST(Deck, ShuffleKeepsEveryCardAndReachesEveryPosition) {
    Deck deck(0);
    // The fixed seed makes all 400 rounds repeatable, so the statistical bounds below cannot fail
    // by chance from run to run.
    deck.GetRandom().SetSeed(12345);
    // Where the last card ends up: a uniform shuffle puts it anywhere, the last position included.
    std::set<int> lastCardPositions;
    int staysLast = 0;
    for (int round = 0; round < 400; ++round) {
        deck.Shuffle();
        std::set<int> numbers;
        for (int i = 0; i < 52; ++i)
            numbers.insert(deck.At(i)->GetNumber());
        // The set drops duplicates, so 52 entries mean no card was lost or doubled.
        ASSERT_EQ(numbers.size(), 52u);
        for (int i = 0; i < 52; ++i)
            if (deck.At(i)->GetNumber() == 51) lastCardPositions.insert(i);
        staysLast += deck.At(51)->GetNumber() == 51;
        deck.InitCards();
        // InitCards renumbers by position, so every round starts from the same order.
    }
    EXPECT_EQ(lastCardPositions.size(), 52u);
    EXPECT_GT(staysLast, 0);
    // A uniform shuffle leaves card 51 last about 400 / 52, or 8 times; 40 leaves wide room.
    EXPECT_LT(staysLast, 40);
}

TEST(Deck, SameSeedSameOrder) {
    Deck a(0), b(0);
    a.GetRandom().SetSeed(7);
    b.GetRandom().SetSeed(7);
    a.Shuffle();
    b.Shuffle();
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(a.At(i)->GetNumber(), b.At(i)->GetNumber());
}

/*
 * Checks ace-to-five and Omaha lows, completion histograms, stud opponent counts and the choice of
 * three cards to pass. Histograms and counts are tested mainly by their totals, which must equal
 * the number of ways to draw the missing cards from the bag. Bags and output arrays are reused
 * between calls, so a counting method must leave the bag as it was and overwrite old results.
 */
#include "games/poker/PokerHand.h"

#include "tests/games/poker/PokerTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace pokertest;

TEST(PokerHandLowStud, QuickAceToFiveLow) {
    PokerHandValue v;
    EXPECT_EQ(Hand("As 2h 3d 4c 5s 6h 7d").EvaluateAceToFiveLow(v),
              PokerHandValue(NoPair, FiveValue, FourValue, ThreeValue, TwoValue, AceLowValue));
    // Seven cards but four different ranks, so five of them must contain a pair. The call both
    // returns the value and stores it in v, which the category check reads.
    PokerHand paired = Hand("As Ah 2d 2c 3s 3h 4d");
    EXPECT_EQ(paired.EvaluateAceToFiveLow(v), AceToFive(paired));
    EXPECT_EQ(v.GetCategory(), OnePair);
    // Same as the ace-to-five valuation for every hand of five different values.
    std::mt19937 rng(5);
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = i;
    for (int iter = 0; iter < 3000; ++iter) {
        std::shuffle(deck.begin(), deck.end(), rng);
        PokerHand h;
        // Hands of five, six and seven cards take turns, 1000 of each. None is filtered out, so
        // paired hands are compared too.
        for (int i = 0; i < 5 + iter % 3; ++i)
            h.AddCard(PokerCard::FromByte(DeckByte(deck[i])));
        ASSERT_EQ(h.EvaluateAceToFiveLow(v), AceToFive(h)) << Text(h);
    }
}

TEST(PokerHandLowStud, OmahaEightOrBetterLows) {
    PokerHandValue v;
    EXPECT_EQ(Hand("As 2h").GetOmahaEightOrBetterLowValue(v, Hand("3s 4h 5d")),
              PokerHandValue(NoPair, FiveValue, FourValue, ThreeValue, TwoValue, AceLowValue));
    // Both hole cards must play, which forces the nine in. A bare nine without kickers is the
    // answer when there is no eight-or-better low.
    EXPECT_EQ(Hand("As 9h").GetOmahaEightOrBetterLowValue(v, Hand("3s 4h 5d")),
              PokerHandValue(NoPair, NineValue));
    // Only two of the four own cards and three of the board count.
    EXPECT_EQ(Hand("As 2h 3c 4c").GetOmahaEightOrBetterLowValue(v, Hand("6s 7h 8d Kc Qd")),
              PokerHandValue(NoPair, EightValue, SevenValue, SixValue, TwoValue, AceLowValue));
    short out[9], lowCount, lowest, second;
    Hand("As 2h Kd Kc").RateOmahaHoleCardsLow(out, lowCount, lowest, second);
    EXPECT_EQ(lowCount, 2);
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(out[2], 13);
    // One ace is not reported as a low card here: a low needs two from the hand, so count, lowest
    // and second add up to 0.
    Hand("As Kh Kd Qc").RateOmahaHoleCardsLow(out, lowCount, lowest, second);
    EXPECT_EQ(lowCount + lowest + second, 0);
}

TEST(PokerHandLowStud, OmahaLowRatingAddsUpToTheRunouts) {
    int32_t low[4], out[15];
    Hand("As 2h Kd Kc").RateOmahaLowWithWidow(Hand("3s 7h Qd"), low, out);
    // Seven cards are known, leaving 45 * 44 / 2 = 990 turn and river pairs, each landing in one
    // of the four slots.
    EXPECT_EQ(low[0] + low[1] + low[2] + low[3], 990);
    // The runout 8c Jd, played out in the next call, is one that lands in this slot.
    EXPECT_GT(low[1], 0);
    Hand("As 2h Kd Kc").RateOmahaLowWithWidow(Hand("3s 7h Qd 8c Jd"), low, out);
    EXPECT_EQ(low[1], 1); // the board allows A 2 3 7 8 and the hand holds A 2
    Hand("Ks Qh Kd Jc").RateOmahaLowWithWidow(Hand("3s 7h Qd 8c Jd"), low, out);
    // The board has three low cards, but the hand has none to go with them.
    EXPECT_EQ(low[3], 1);
    Hand("As 2h Kd Kc").RateOmahaLowWithWidow(Hand("9s Th Qd 8c Jd"), low, out);
    // With the eight as its single low card, this board gives nobody a low.
    EXPECT_EQ(low[0], 1);
}

TEST(PokerHandLowStud, CompletionHistograms) {
    PokerCardBag bag;
    bag.SetFullDeck();
    PokerHand six = Hand("As Ks Qs Js 2h 3d");
    bag.RemoveHand(six);
    short out[10];
    six.CountCompletionCategories(bag, out);
    int total = 0;
    for (short n : out)
        total += n;
    EXPECT_EQ(total, 46);
    EXPECT_EQ(out[1], 1); // the ten of spades
    EXPECT_EQ(out[4], 8); // the other spades
    PokerHand seven = Hand("As Ks Qs Js 2h 3d 4c");
    // Seven cards are complete, so the hand itself is counted once whatever the bag holds. The sum
    // of 1 also needs the 46 earlier counts cleared.
    seven.CountCompletionCategories(bag, out);
    EXPECT_EQ(out[9] + out[8] + out[7] + out[6] + out[5] + out[4] + out[3] + out[2] + out[1] + out[0], 1);
    PokerHand three = Hand("7c 7d 2s");
    PokerCardBag rest;
    rest.SetFullDeck();
    rest.RemoveHand(three);
    // This variant adds two cards: 49 unseen cards give 1176 pairs.
    three.CountCompletionCategories2(rest, out);
    total = 0;
    for (short n : out)
        total += n;
    EXPECT_EQ(total, 49 * 48 / 2);
    PokerHand low = Hand("As 2h 3d 4c 9s");
    // Takes no bag; the draw is from a full deck less the hand's own five cards.
    low.CountLowCompletionsFromDeck(out);
    total = 0;
    for (short n : out)
        total += n;
    EXPECT_EQ(total, 47 * 46 / 2);
    EXPECT_GT(out[0], 0); // a five
    EXPECT_EQ(out[9], 0); // A 2 3 4 9 is already a nine low
    PokerHandValue best;
    // Relies on the ten of spades still being in the bag after the counts above.
    EXPECT_EQ(six.GetBestOneCardCompletion(best, bag).ucCategoryAndStrength, 0xCE);
    PokerCardBag empty;
    empty.Clear();
    // With no card to try, the answer is the lowest high value.
    EXPECT_EQ(six.GetBestOneCardCompletion(best, empty), LowestHighValue);
}

TEST(PokerHandLowStud, StudOpponentCounts) {
    PokerHand own = Hand("Ks Kh 7d 7c 2s 9h 3c");
    PokerHand showing = Hand("Qs Qd 5h 4h");
    PokerCardBag bag;
    bag.SetFullDeck();
    bag.RemoveHand(own);
    bag.RemoveHand(showing);
    int32_t three[3];
    own.CountStudOpponentHands(bag, showing, 3, three);
    // Eleven known cards leave 41, and three hidden ones can be drawn in 10660 ways. The slots are
    // better, tie and worse, seen from the opponent's side.
    EXPECT_EQ(three[0] + three[1] + three[2], 41 * 40 * 39 / 6);
    // One hole card, counted the slow way.
    own.CountStudOpponentHands(bag, showing, 1, three);
    int b = 0, t = 0, w = 0;
    // Walks a copy because TakeNextCard removes cards and the later calls need the full 41.
    PokerCardBag walk = bag;
    PokerCard pc;
    while (walk.TakeNextCard(pc)) {
        PokerHand opp = showing;
        opp.AddCard(pc);
        PokerHandValue v = High(opp), mine = High(own);
        (v > mine ? b : v == mine ? t : w)++;
    }
    EXPECT_EQ(three[0], b);
    EXPECT_EQ(three[1], t);
    EXPECT_EQ(three[2], w);

    int32_t nine[9];
    own.CountStudOpponentHands2(bag, showing, 2, nine);
    int sum = 0;
    for (int n : nine)
        sum += n;
    EXPECT_EQ(sum, 41 * 40 / 2);
    own.CountStudOpponentHands3(bag, showing, 2, nine);
    EXPECT_EQ(nine[3], 0);
    own.CountStudOpponentHandsQueenWild(bag, Hand("Jd Td 5h 4h"), 2, nine);
    EXPECT_EQ(nine[3], 0);
    own.CountStudOpponentHands4(bag, Hand("Ks Kh 7d"), showing, 3, nine);
    EXPECT_EQ(nine[3], 0);
    sum = 0;
    for (int n : nine)
        sum += n;
    EXPECT_EQ(sum, 41 * 40 * 39 / 6);
}

TEST(PokerHandLowStud, CardsToPass) {
    int32_t pos[3];
    PokerHand passed, kept;
    Hand("As 2h 3d 4c Ks Kh Qd").ChooseCardsToPass(pos, passed, kept);
    // Passed cards are listed from the highest position down, 6, 5, 4, while the kept ones stay in
    // hand order.
    EXPECT_EQ(Text(passed), "Qd Kh Ks");
    EXPECT_EQ(pos[0], 6);
    EXPECT_EQ(pos[2], 4);
    EXPECT_EQ(Text(kept), "As 2h 3d 4c");
    Hand("As Ah 2d 2c 3s 3h Kd").ChooseCardsToPass(pos, passed, kept);
    EXPECT_EQ(Text(passed), "2d Ah As");
    // Both hands are reused, so the call must replace their contents; appending would leave eight
    // cards here.
    EXPECT_EQ(kept.Size(), 4);
}

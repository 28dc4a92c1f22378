#include "games/poker/PokerCombinations.h"
#include "games/poker/PokerHand.h"

#include "tests/games/poker/PokerTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace pokertest;

namespace {

// Best value of two of the hand with three of the widow, tried the slow way.
PokerHandValue BruteOmaha(const PokerHand& hole, const PokerHand& widow, bool high) {
    PokerHandValue best = high ? LowestHighValue : WorstValue;
    PokerCombinations two(hole.Size(), 2);
    while (two.Next()) {
        PokerCombinations three(widow.Size(), 3);
        while (three.Next()) {
            PokerHand h;
            h.AddCard(hole.GetCard(short(two.GetIndex(0))));
            h.AddCard(hole.GetCard(short(two.GetIndex(1))));
            for (int i = 0; i < 3; ++i)
                h.AddCard(widow.GetCard(short(three.GetIndex(i))));
            PokerHandValue v = high ? High(h) : AceToFive(h);
            if (high ? v > best : v < best) best = v;
        }
    }
    return best;
}

} // namespace

TEST(PokerHandOmaha, ExactlyTwoHoleCardsWithThreeBoardCards) {
    PokerHand hole = Hand("As Ks Qs Js"), widow = Hand("2s 3s 7h 8d 9c");
    PokerHandValue v;
    hole.EvaluateBestTwoCards(v, widow, true, true, true, true, false, false, false);
    EXPECT_NE(v.GetCategory(), Flush);
    EXPECT_EQ(High(hole + widow).GetCategory(), Flush);
    EXPECT_EQ(v, BruteOmaha(hole, widow, true));
    PokerHand best;
    hole.GetBestTwoCards(best, widow, true, true, true, true, false, false, false);
    EXPECT_EQ(Text(best), "As Ks 7h 8d 9c");

    // Three board cards: the pair with the whole widow.
    hole.GetBestTwoCards(best, Hand("Ts 2h 2d"), true, true, true, true, false, false, false);
    EXPECT_EQ(Text(best), "As Ks Ts 2h 2d");
    PokerHand two = Hand("9c 9d");
    two.GetBestTwoCards(best, Hand("9h 2s 5c 8h"), true, true, true, true, false, false, false);
    EXPECT_EQ(High(best).GetCategory(), ThreeOfAKind);
}

TEST(PokerHandOmaha, BestTwoCardsMatchesEveryCandidate) {
    const char* cases[][2] = {{"Ah 2h Kd Kc", "3h 4h 5c 9h Td"},
                              {"7s 8s 9d Tc", "Js Qs 2d 2c 7c"},
                              {"As 2s 3d 4c", "5h 6h 7d Kc Kd"},
                              {"Qh Qd 4s 5s", "Qs 4h 4d"}};
    for (auto& c : cases) {
        PokerHand hole = Hand(c[0]), widow = Hand(c[1]);
        for (bool high : {true, false}) {
            PokerHandValue v;
            hole.EvaluateBestTwoCards(v, widow, high, !high ? false : true, true, high, false, false, false);
            EXPECT_EQ(v, BruteOmaha(hole, widow, high)) << c[0] << " | " << c[1];
        }
    }
}

TEST(PokerHandOmaha, OpponentCounts) {
    int32_t better, tie, worse;
    Hand("Ah Kd 7c 2s").CountOmahaOpponentHands(Hand("Kc 7h 2d"), better, tie, worse, true);
    EXPECT_EQ(better + tie + worse, 990);
    Hand("Ah Kd 7c 2s").CountOmahaOpponentHands(Hand("Kc 7h 2d 9s Qh"), better, tie, worse, true);
    EXPECT_EQ(better + tie + worse, 903);
    // No eight-or-better low of its own: ties every opponent without one; only
    // two different low cards from A, 5, 6, 7, 8 make a better low.
    Hand("Ks Kh Qd Qc").CountOmahaOpponentHands(Hand("2s 3h 4d"), better, tie, worse, false);
    EXPECT_EQ(better, 160);
    EXPECT_EQ(tie, 830);
    EXPECT_EQ(worse, 0);
}

TEST(PokerHandOmaha, HoleCardRating) {
    short out[9];
    Hand("As Ah Ks Qh").RateOmahaHoleCards(out);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 14);
    EXPECT_EQ(out[3], 0);
    EXPECT_EQ(out[4], 14);
    EXPECT_EQ(out[5], 13);
    EXPECT_EQ(out[6], 0);
    EXPECT_EQ(out[7], 14);
    EXPECT_EQ(out[8], 14);
    Hand("9s 9h 9d 8c").RateOmahaHoleCards(out);
    EXPECT_EQ(out[1], 1);
    EXPECT_EQ(out[2], 9);
    EXPECT_EQ(out[4], 9);
    EXPECT_EQ(out[5], 8);
    // Straight weight: flops whose three values fill a line with two held values.
    Hand("5s 6h Kd Kc").RateOmahaHoleCards(out);
    int expect = 0;
    for (int a = 1; a <= 13; ++a)
        for (int b = a + 1; b <= 13; ++b)
            for (int c = b + 1; c <= 13; ++c) {
                auto has = [&](int v) { return v == a || v == b || v == c || (v == 14 && a == 1); };
                auto held = [](int v) { return v == 5 ? 1 : v == 6 ? 1 : v == 13 ? 2 : 0; };
                for (int t = 14; t >= 5; --t) {
                    int flop = 0, w = 1;
                    bool ok = true;
                    for (int v = t - 4; v <= t; ++v) {
                        if (has(v))
                            ++flop, w *= 4 - held(v);
                        else
                            ok &= held(v) > 0;
                    }
                    if (ok && flop == 3) {
                        expect += w;
                        break;
                    }
                }
            }
    EXPECT_EQ(out[0], expect);
    EXPECT_GT(expect, 0);
}

TEST(PokerHandOmaha, BoardRatingCountsEveryRunoutOnce) {
    struct Case {
        const char* hole;
        const char* widow;
        int runouts;
    } cases[] = {{"As Ah Ks Qh", "Ad 7s 2h", 990},
                 {"Jh Th 9c 8c", "7h 6h Kd Qs", 44},
                 {"5s 5h Kd Kc", "5d Kh 2c 9s 3h", 1}};
    for (auto& c : cases) {
        int32_t out[15];
        Hand(c.hole).RateOmahaWithWidow(Hand(c.widow), out);
        // Rank runouts are weighted by their card combinations, so each group adds up
        // to the number of card runouts, as the flush group does.
        EXPECT_EQ(out[0] + out[1] + out[2], c.runouts) << c.widow;
        EXPECT_EQ(out[3] + out[4] + out[5] + out[6], c.runouts) << c.widow;
        EXPECT_EQ(out[7] + out[8] + out[9] + out[10], c.runouts) << c.widow;
        EXPECT_EQ(out[11] + out[12] + out[13] + out[14], c.runouts) << c.widow;
    }
    int32_t out[15];
    // One king and one five on the board offer no full house to anyone.
    Hand("5s 5h Kd Kc").RateOmahaWithWidow(Hand("5d Kh 2c 9s 3h"), out);
    EXPECT_EQ(out[3], 1);
    EXPECT_EQ(out[0], 1); // no four of a kind
    EXPECT_EQ(out[7], 1); // no three of a suit on the board
    // Two kings on the board: kings full of fives, but not the board's best pairing
    // (kings with the nine comes first); the held kings make four of a kind.
    Hand("5s 5h Kd Kc").RateOmahaWithWidow(Hand("5d Kh Ks 9s 3s"), out);
    EXPECT_EQ(out[5], 1);
    EXPECT_EQ(out[1], 1);
    EXPECT_EQ(out[8], 0);
    EXPECT_EQ(out[10], 1); // three spades out, the hand holds one
    // Made straight on the river: 9 8 from the hand with 7 6 5, the board's best line.
    Hand("9s 8h Kd Kc").RateOmahaWithWidow(Hand("7d 6c 5h 2s 2d"), out);
    EXPECT_EQ(out[12], 1);
}

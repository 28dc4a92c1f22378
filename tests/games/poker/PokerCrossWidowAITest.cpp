// The cross-widow computer player, case by case: which lines give the best
// high hand, the empty and one-card lines, a made low's end of the draws, the
// sure-win intents of a wheel, the estimate with its both-ways chance worked
// by hand, the pot-odds margin, and the declarations.
#include "PokerAITestUtil.h"

#include "games/poker/PokerHand.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pokertest;

namespace {

constexpr int kCrossWidow = 21;

// The seat's four cards and the cross dealt top, left, bottom, right, centre.
struct CrossTable : AITable {
    CrossTable(const std::vector<int>& seats, int seat, const std::vector<int>& own,
               const std::vector<int>& cross)
        : AITable(kCrossWidow) {
        DealIn(seats);
        Hole(seat, own);
        Widow(cross);
        AITable::Quiet(Seat(seat)->EditCrossWidowStrategyTable().betting);
        Turn(seat);
    }
    // Rated in this round with these chances; opponents' betting means nothing.
    void Rated(int seat, int round, int playersLeft, int16_t intent, double high, double LV, double LH) {
        PokerWidowAIState& w = W();
        w.shWidowCardsRated[seat] = int16_t(round);
        w.shPlayersLeftRated[seat] = int16_t(playersLeft);
        w.shIntent[seat] = intent;
        w.dblHighHalfChance[seat] = high;
        w.dblLowChanceVert[seat] = LV;
        w.dblLowChanceHoriz[seat] = LH;
        w.dblSecondHalfChance[seat] = std::max(LV, LH);
        w.bHighVertOK[seat] = true;
        w.bHighHorizOK[seat] = false;
        w.dblPotential[seat] = 0;
        w.dblHandNoise[seat] = 1;
        w.bNoisesThisHand[seat] = true;
        for (double& n : w.dblOpponentNoise[seat])
            n = 100;
    }
};

// Ace, two, three and four of four suits.
const std::vector<int> kWheelDraw = {C(14, Sp), C(2, Di), C(3, Cl), C(4, He)};

} // namespace

// The line of the best high hand; when both lines give it, the one with the
// better low keeps its flag, the vertical one when the lows are equal.
TEST(PokerCrossWidowAITest, LinesOfTheBestHighHand) {
    struct Row {
        const char* what;
        std::vector<int> cross;
        int round;
        bool vert, horiz;
    };
    const std::vector<int> own = {C(13, He), C(13, Di), C(3, Cl), C(2, Sp)};
    const Row rows[] = {
        // Kings on both lines, the horizontal six a better low than the vertical seven.
        {"kings both ways, better low across",
         {C(7, Sp), C(6, Di), C(9, He), C(10, Cl), C(12, Sp)},
         2,
         false,
         true},
        {"kings both ways, equal lows", {C(7, Sp), C(7, Di), C(9, He), C(10, Cl), C(12, Sp)}, 2, true, false},
        // Trips of kings across, a pair down.
        {"trips across", {C(2, He), C(13, Sp), C(9, He), C(10, Cl), C(12, Sp)}, 2, false, true},
        {"trips down", {C(13, Sp), C(2, He), C(9, He), C(10, Cl), C(12, Sp)}, 2, true, false},
    };
    for (const Row& row : rows) {
        CrossTable t({0, 1}, 0, own, row.cross);
        RateCrossWidowHand(row.round);
        EXPECT_EQ(t.W().bHighVertOK[0], row.vert) << row.what;
        EXPECT_EQ(t.W().bHighHorizOK[0], row.horiz) << row.what;
    }
}

// Round 0: both lines empty, no low chances; the high share from the
// four-card row (ace high 0.9); the low draw of A-2-3-4 drawing two of 48
// cards by weights A (182, 166, 150, 134 and 118 draws make five- to
// nine-high lows), and the straights that need a five: 4 x 886 weighted
// completions of three more ranks over C(48, 3).
TEST(PokerCrossWidowAITest, RoundZeroByHand) {
    CrossTable t({0, 1}, 0, kWheelDraw, {C(7, Sp), C(6, Di), C(9, He), C(10, Cl), C(12, Sp)});
    RateCrossWidowHand(0);
    PokerWidowAIState& w = t.W();
    EXPECT_EQ(w.dblLowChanceVert[0], 0);
    EXPECT_EQ(w.dblLowChanceHoriz[0], 0);
    EXPECT_EQ(w.dblSecondHalfChance[0], 0);
    EXPECT_DOUBLE_EQ(w.dblHighHalfChance[0], 164736 / 270725.0);
    const double lowDraw = (182 * 1.0 + 166 * 0.9980132151060097 + 150 * 0.9890852576709899 +
                            134 * 0.9653192864707257 + 118 * 0.9169071229146323) /
                           1128;
    EXPECT_NEAR(w.dblPotential[0], lowDraw + 4 * 886 / 17296.0, 1e-12);
}

// Round 1: only the vertical line shows a card. A-2-3-4 with the nine there
// holds a nine-low already: no low draw and no straight or flush draw; the
// high half is the one-card row's (ace high, 0.9 of the no-pair column).
TEST(PokerCrossWidowAITest, RoundOneMadeLowStopsTheDraws) {
    CrossTable t({0, 1}, 0, kWheelDraw, {C(9, Sp), C(6, Di), C(13, He), C(10, Cl), C(12, Sp)});
    RateCrossWidowHand(1);
    PokerWidowAIState& w = t.W();
    EXPECT_EQ(w.dblLowChanceHoriz[0], 0);
    EXPECT_GT(w.dblLowChanceVert[0], 0);
    EXPECT_EQ(w.dblSecondHalfChance[0], w.dblLowChanceVert[0]);
    EXPECT_EQ(w.dblPotential[0], 0);
    EXPECT_DOUBLE_EQ(w.dblHighHalfChance[0], 1172286 / 2598960.0);
}

// A wheel on both lines from round 2 on: only holdings of the other aces,
// twos, threes and fours tie it, so the low half is above 0.99 but below
// 0.9999. Intent 9 in round 4, in round 3 when R(2) is 0 and in round 2 when
// R(3) is 0 (there the straight's high half is above 0.99 too and draws
// again); intent 8 in round 5 (6 would need 0.9999).
TEST(PokerCrossWidowAITest, WheelSureWinIntents) {
    // Top 5s, left 5d, bottom Kc, right Qh, centre Jd.
    const std::vector<int> cross = {C(5, Sp), C(5, Di), C(13, Cl), C(12, He), C(11, Di)};
    for (int round : {2, 3, 4, 5}) {
        CrossTable t({0, 1}, 0, kWheelDraw, cross);
        t.Round(0);
        t.Turn(0);
        t.draws.Sync();
        for (int i = 0; i < 4; ++i)
            t.draws.Next(21); // the hand noise
        for (int i = 0; i < 24; ++i)
            t.draws.Next(51); // eight opponent noises
        t.draws.Next(1);      // the bias's penalty draw R(0 + 1)
        int16_t intent = round == 5 ? 8 : 9;
        if (round == 3 && t.draws.Next(2) != 0) intent = 1;
        if (round == 2 && t.draws.Next(3) != 0 && t.draws.Next(3) != 0) intent = 1;
        ChooseCrossWidowAction(round, 2, 2);
        const double B = t.W().dblSecondHalfChance[0];
        EXPECT_GT(B, 0.99) << round;
        EXPECT_LT(B, 0.9999) << round;
        EXPECT_EQ(t.W().dblHighHalfChance[0] > 0.99, round == 2) << round;
        EXPECT_EQ(t.W().shIntent[0], intent) << round;
        EXPECT_EQ(t.W().dblPotential[0], 0) << "a made low draws nothing";
    }
}

// The estimate: per opponent hi, lo and the both-ways chance on the line the
// seat would play; the scoop, single-half and both-ways products; T from the
// scoop and single chances with half the improvement weight. The both-ways
// chance is taken when above 0.1 and above T.
TEST(PokerCrossWidowAITest, WinChanceByHand) {
    struct Row {
        const char* what;
        int opponents;
        bool counted; // the opponent checked this round and his betting counts
        double LV, LH;
        double chance;
        bool both;
    };
    const double pw = 75 / 200.0 * 0.2;
    const double f = 1 - 5 / 35.0;
    const double hiC = 1 - 0.2 * f, loC = 1 - 0.3 * f;
    const Row rows[] = {
        // hi .8, lo .7, both .7: Pboth (2.1 + 1.6) / 5 = .74 over T = .25 + .5 (.8 + pw).
        {"both ways on one line", 1, false, 0.7, 0.5, 0.74, true},
        // Both .3: Pboth .5 under T.
        {"both ways too weak", 1, false, 0.3, 0.2, 0.25 + 0.5 * (0.8 + pw), false},
        // Two plain opponents: scoop .64, single .81, both .74^2.
        {"two opponents", 2, false, 0.7, 0.5, 0.74 * 0.74, true},
        {"a checking opponent", 1, true, 0.7, 0.5, (3 * loC + 2 * hiC) / 5, true},
    };
    for (const Row& row : rows) {
        std::vector<int> seats = {0, 1};
        if (row.opponents == 2) seats.push_back(2);
        CrossTable t(seats, 0, kWheelDraw, {C(7, Sp), C(6, Di), C(9, He), C(10, Cl), C(12, Sp)});
        t.Rated(0, 2, row.opponents + 1, 1, 0.8, row.LV, row.LH);
        t.W().dblPotential[0] = 0.2;
        if (row.counted) t.W().dblOpponentNoise[0][1] = 1; // 0.15 / 2 <= 0.40 / 2
        t.Round(1);
        t.Pot().Check();
        EXPECT_NEAR(EstimateCrossWidowWinChance(2, row.opponents + 1), row.chance, 1e-12) << row.what;
        EXPECT_EQ(t.W().bBothWaysBest[0], row.both) << row.what;
    }
    // Two opponents, weak both ways: T = 1/8 + 1/4 (.81 + pw) + 1/4 (.64 + pw).
    CrossTable t({0, 1, 2}, 0, kWheelDraw, {C(7, Sp), C(6, Di), C(9, He), C(10, Cl), C(12, Sp)});
    t.Rated(0, 2, 3, 1, 0.8, 0.1, 0.1);
    t.W().dblPotential[0] = 0.2;
    EXPECT_NEAR(EstimateCrossWidowWinChance(2, 3), 0.125 + 0.25 * (0.81 + pw) + 0.25 * (0.64 + pw), 1e-12);
    EXPECT_FALSE(t.W().bBothWaysBest[0]);
}

// Pot odds: in round 0 no noise and one check-penalty deduction; later the
// noise times R(players left - 1) + 1. Ten to call into ten: the ratio is W.
TEST(PokerCrossWidowAITest, PotOddsMargin) {
    struct Row {
        int round;
        double W;
    };
    for (Row row : {Row{0, 0.9}, Row{0, 0.97}, Row{3, 0.95}, Row{3, 1.0}, Row{1, 0.6}}) {
        CrossTable t({0, 1}, 1, kWheelDraw, {C(7, Sp), C(6, Di), C(9, He), C(10, Cl), C(12, Sp)});
        t.Seat(1)->EditCrossWidowStrategyTable().betting.shPotOddsNoise = 5;
        // One plain opponent and every chance x above 0.5: both ways gives W = x.
        t.Rated(1, row.round, 2, 1, row.W, row.W, row.W);
        t.W().bHighVertOK[1] = false, t.W().bHighHorizOK[1] = true;
        t.Round(0);
        t.Pot().Bet(10);
        t.Turn(1);
        t.draws.Sync();
        int m = 0;
        if (row.round != 0) m = 5 * (t.draws.Next(1) + 1);
        const int a = t.draws.Next(m), b = t.draws.Next(m), c = t.draws.Next(m);
        int margin = a + b - c;
        if (row.round == 0) margin -= t.draws.Next(5);
        margin = std::max(margin, -19);
        int32_t expect = POKER_ACTION_FOLD;
        if (row.W > margin / 20.0 + 1) {
            t.draws.Next(1);   // checked-pot factor
            t.draws.Next(100); // call intent
            expect = POKER_ACTION_CALL;
        }
        EXPECT_EQ(ChooseCrossWidowAction(row.round, 2, 2), expect) << row.round << " " << row.W;
        EXPECT_DOUBLE_EQ(t.W().dblWinChance[1], row.W);
        ExpectInStep(t.draws);
    }
}

// Declarations. A seat that decided in round 5 declares from that decision:
// both ways on the better-low line when its high flag allows, else the
// larger half (low on a tie). Any other seat rates the full cross first and
// draws the bound; a line-choice factor of 0 plays no both ways.
TEST(PokerCrossWidowAITest, Declarations) {
    struct Row {
        const char* what;
        bool both, vert, horiz;
        double high, LV, LH;
        int32_t declaration;
        bool line;
    };
    const Row rows[] = {
        {"both ways, equal lows, across allowed", true, true, true, 0.8, 0.6, 0.6, 3, true},
        {"both ways, equal lows, only down", true, true, false, 0.8, 0.6, 0.6, 3, false},
        {"both ways, better low down", true, true, true, 0.8, 0.7, 0.6, 3, false},
        {"both ways, better low down, only across", true, false, true, 0.8, 0.7, 0.6, 3, true},
        {"equal halves", false, true, false, 0.6, 0.6, 0.2, 2, false},
        {"high half larger", false, true, false, 0.7, 0.6, 0.2, 1, false},
    };
    for (const Row& row : rows) {
        CrossTable t({0, 1}, 0, kWheelDraw, {C(7, Sp), C(6, Di), C(9, He), C(10, Cl), C(12, Sp)});
        t.Rated(0, 5, 2, 1, row.high, row.LV, row.LH);
        t.W().bBothWaysBest[0] = row.both;
        t.W().bHighVertOK[0] = row.vert, t.W().bHighHorizOK[0] = row.horiz;
        t.draws.Sync();
        int32_t declaration = -1;
        bool line = !row.line;
        ChooseCrossWidowDeclaration(declaration, line);
        EXPECT_EQ(declaration, row.declaration) << row.what;
        if (declaration == 3) {
            EXPECT_EQ(line, row.line) << row.what;
        }
        ExpectInStep(t.draws);
    }
    // Not rated in round 5: the full cross is rated and the bound drawn.
    for (int16_t factor : {85, 0}) {
        CrossTable t({0, 1}, 0, kWheelDraw, {C(5, Sp), C(5, Di), C(13, Cl), C(12, He), C(11, Di)});
        t.Seat(0)->EditCrossWidowStrategyTable().shLineChoiceFactor = factor;
        t.Rated(0, 4, 2, 1, 0, 0, 0);
        t.Round(0);
        t.draws.Sync();
        const int a = t.draws.Next(20), b = t.draws.Next(20);
        int32_t declaration = -1;
        bool line = false;
        ChooseCrossWidowDeclaration(declaration, line);
        const PokerWidowAIState& w = t.W();
        EXPECT_EQ(w.shWidowCardsRated[0], 4);
        const double A = w.dblHighHalfChance[0], B = w.dblSecondHalfChance[0];
        const double LV = w.dblLowChanceVert[0], LH = w.dblLowChanceHoriz[0];
        int32_t expect = A <= B ? 2 : 1;
        bool expectLine = false;
        if (factor > 0) {
            const double bound = (1 + (a - b) * 0.01) * (1 - 1.0 / 2) / (factor / 100.0);
            if (A * B > bound && LV <= LH && (w.bHighHorizOK[0] || A * LV > bound))
                expect = 3, expectLine = w.bHighHorizOK[0];
            else if (A * B > bound && LV > LH && (w.bHighVertOK[0] || A * LH > bound))
                expect = 3, expectLine = !w.bHighVertOK[0];
        }
        EXPECT_EQ(declaration, expect) << factor;
        if (expect == 3) {
            EXPECT_EQ(line, expectLine) << factor;
        }
        ExpectInStep(t.draws);
    }
}

// The dispatcher plays the cross widow with its own decision.
TEST(PokerCrossWidowAITest, DispatcherDecides) {
    CrossTable t({0, 1}, 1, kWheelDraw, {C(7, Sp), C(6, Di), C(9, He), C(10, Cl), C(12, Sp)});
    t.Round(0);
    t.Pot().Check();
    t.Turn(1);
    zeltest::LogCapture log;
    const int32_t a = ChooseHoldemAction(0, 2, 2);
    EXPECT_TRUE(a == POKER_ACTION_CHECK || a == POKER_ACTION_BET) << a;
    EXPECT_EQ(t.W().shWidowCardsRated[1], 0);
    EXPECT_FALSE(log.Contains("false"));
}

// The late bet limits start by the widow cards turned: the second in the suit
// split, the third in the cross widow (whose widows are dealt whole), the
// turn in hold'em.
TEST(PokerCrossWidowAITest, LateBettingRoundsByCardsTurned) {
    struct Row {
        int variant, turned;
        bool late;
    };
    const Row rows[] = {{20, 1, false}, {20, 2, true}, {21, 2, false},
                        {21, 3, true},  {7, 3, false}, {7, 4, true}};
    for (const Row& row : rows) {
        AITable t(row.variant);
        EXPECT_EQ(IsLateBettingRound(row.turned), row.late) << row.variant << " " << row.turned;
    }
}

// A flush on a line of three hearts is placed by the seat's four cards
// against that line: an ace over its king takes the whole flush column, a
// jack whose second kicker beats the line's takes 0.7 of it. In round 5 the
// high half is the smaller share of the two lines' rows (three hearts, class
// 8; the other line three suits, class 6).
TEST(PokerCrossWidowAITest, FlushPlacedAgainstTheFlushLine) {
    struct Row {
        std::vector<int> own;
        double high;
    };
    const Row rows[] = {
        {{C(14, He), C(9, He), C(4, Sp), C(7, Cl)}, 22271014 / 22670732.0},
        {{C(11, He), C(9, He), C(4, Sp), C(7, Cl)}, (18224775 + 2832367) / 22670732.0},
    };
    for (const Row& row : rows) {
        // Top Kh, left 2c, bottom Qh, right 3d, centre 5h.
        CrossTable t({0, 1}, 0, row.own, {C(13, He), C(2, Cl), C(12, He), C(3, Di), C(5, He)});
        RateCrossWidowHand(5);
        EXPECT_TRUE(t.W().bHighVertOK[0]);
        EXPECT_FALSE(t.W().bHighHorizOK[0]);
        EXPECT_DOUBLE_EQ(t.W().dblHighHalfChance[0], row.high);
        EXPECT_EQ(t.W().dblPotential[0], 0) << "nothing is to come";
    }
}

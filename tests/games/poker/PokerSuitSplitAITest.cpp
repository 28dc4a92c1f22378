// The suit-split computer player, case by case: the suit half before and
// after the split card, the high half from the widow table, the estimate
// worked by hand, the sure-win intents, the ladder's moves and the pot-odds
// margin with its floor.
#include "PokerAITestUtil.h"

#include "games/poker/PokerHand.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pokertest;

namespace {

constexpr int kSuitSplit = 20;

// A suit-split table: the seats dealt in, the seat's four cards, the widow's
// four in turning order and the split position.
struct SplitTable : AITable {
    SplitTable(const std::vector<int>& seats, int seat, const std::vector<int>& own,
               const std::vector<int>& widow, int position)
        : AITable(kSuitSplit) {
        DealIn(seats);
        Hole(seat, own);
        Widow(widow);
        game->SetSuitSplitPosition(position);
        AITable::Quiet(Seat(seat)->EditSuitSplitStrategyTable().betting);
        Turn(seat);
    }
    // The seat was rated in this round: its chances, no improvement, and
    // opponents who win uncontested so often that their betting means nothing.
    void Rated(int seat, int round, int playersLeft, int16_t intent, double high, double second) {
        PokerWidowAIState& w = W();
        w.shWidowCardsRated[seat] = int16_t(round);
        w.shPlayersLeftRated[seat] = int16_t(playersLeft);
        w.shIntent[seat] = intent;
        w.dblHighHalfChance[seat] = high;
        w.dblSecondHalfChance[seat] = second;
        w.dblPotential[seat] = 0;
        w.dblHandNoise[seat] = 1;
        w.bNoisesThisHand[seat] = true;
        for (double& n : w.dblOpponentNoise[seat])
            n = 100;
    }
};

} // namespace

// The suit half: before the split card every suit counts both ways at 1/8,
// an ace being the top card both high and low; once it is turned only the
// split suit in the split direction, the chance that no opponent's four
// hidden cards hold a better card of it.
TEST(PokerSuitSplitAITest, SuitHalfBeforeAndAfterTheSplitCard) {
    struct Row {
        const char* what;
        std::vector<int> own, widow;
        int position, round;
        double second, potentialFromSuits;
    };
    const Row rows[] = {
        // Split 9h (high) turned, the ace of hearts turned too: the own king is the best heart.
        {"own king over the turned ace",
         {C(13, He), C(4, Cl), C(7, Di), C(2, Sp)},
         {C(9, He), C(14, He), C(3, Di), C(11, Cl)},
         1,
         2,
         1.0,
         0},
        // The same seat without a heart.
        {"no card of the split suit",
         {C(13, Sp), C(4, Cl), C(7, Di), C(2, Sp)},
         {C(9, He), C(14, He), C(3, Di), C(11, Cl)},
         1,
         2,
         0.0,
         0},
        // Own queen of hearts, split 9h: king and ace unseen, 47 cards the seat cannot see.
        {"two hearts above the queen",
         {C(12, He), C(4, Cl), C(7, Di), C(2, Sp)},
         {C(9, He), C(14, Cl), C(3, Di), C(11, Cl)},
         1,
         1,
         (42.0 * 43) / (46 * 47),
         0},
        // Split 5d (low): own three of diamonds, the two of diamonds turned; only the ace below.
        {"low split, a widow card below the own one",
         {C(3, Di), C(9, Sp), C(13, Cl), C(12, Cl)},
         {C(5, Di), C(2, Di), C(10, He), C(11, He)},
         1,
         2,
         std::pow(45.0 / 46, 4),
         0},
        // Four aces before the split card: 8 x 1/8 and U = 8.
        {"four aces before the split",
         {C(14, Sp), C(14, Cl), C(14, Di), C(14, He)},
         {C(5, Di), C(2, Di), C(10, He), C(11, He)},
         3,
         0,
         1.0,
         1.0},
    };
    for (const Row& row : rows) {
        SplitTable t({0, 1}, 0, row.own, row.widow, row.position);
        RateSuitSplitHand(row.round);
        EXPECT_NEAR(t.W().dblSecondHalfChance[0], row.second, 1e-12) << row.what;
        if (row.potentialFromSuits > 0) {
            EXPECT_DOUBLE_EQ(t.W().dblPotential[0], row.potentialFromSuits) << row.what;
        }
    }
}

// Before the split card a suit the seat holds counts both ways: the king of
// diamonds high with one card above (44/48), low with twelve below (36/48)^4.
TEST(PokerSuitSplitAITest, SuitHalfSumsEverySuitBothWays) {
    SplitTable t({0, 1}, 0, {C(14, Sp), C(13, Di), C(7, He), C(2, Cl)},
                 {C(5, Di), C(2, Di), C(10, He), C(11, He)}, 2);
    RateSuitSplitHand(0);
    const double ace = 1 + 1;
    const double king = 44.0 / 48 + std::pow(36.0 / 48, 4);
    // Seven of hearts: seven cards above it, six below it in the low order.
    const double seven = (38.0 * 39 * 40 * 41) / (45 * 46 * 47 * 48) + std::pow(42.0 / 48, 4);
    const double two = (33.0 * 34 * 35 * 36) / (45 * 46 * 47 * 48) + std::pow(47.0 / 48, 4);
    EXPECT_NEAR(t.W().dblSecondHalfChance[0], (ace + king + seven + two) / 8, 1e-12);
    // U = 2 (the ace both ways), then the straight completions of the four
    // cards still to come; four suits hold no flush draw.
    int32_t Sm = 0;
    short Mm = 0;
    PokerHand all;
    for (int n : {C(14, Sp), C(13, Di), C(7, He), C(2, Cl)})
        all.AddCard(Card::ToPokerCard(n));
    all.RateSevenOrFewerCards(Sm, Mm);
    ASSERT_EQ(Mm, 1);
    EXPECT_NEAR(t.W().dblPotential[0], 2 / 8.0 + Sm / 194580.0, 1e-12);
    // Ace high with an empty widow: 0.9 of the no-pair column of the four-card row.
    EXPECT_DOUBLE_EQ(t.W().dblHighHalfChance[0], 164736 / 270725.0);
}

// The high half: the categories below the own one and the place within it,
// by the widow's class.
TEST(PokerSuitSplitAITest, HighHalfFromTheWidowTable) {
    struct Row {
        const char* what;
        std::vector<int> own, widow;
        int round;
        double high;
    };
    const Row rows[] = {
        // Nines under a turned king: 0.2 of the pairs of the one-card row.
        {"pair below the widow card",
         {C(9, Sp), C(9, Di), C(4, Cl), C(2, He)},
         {C(13, Sp), C(5, He), C(6, He), C(8, Cl)},
         1,
         (1302540 + 219648) / 2598960.0},
        // The ace of hearts on four turned hearts beats the widow's top: 1.0 of the flushes.
        {"ace flush on a four-heart widow",
         {C(14, He), C(2, Cl), C(3, Di), C(4, Sp)},
         {C(13, He), C(12, He), C(9, He), C(5, He)},
         4,
         18378354 / 19068840.0},
        // Two hearts and two spades turned: the own jack-high hearts beat the
        // widow's hearts but not its ace of spades, so 0.7 by the jack, not 0.2.
        {"jack flush on two suits of two",
         {C(11, He), C(9, He), C(7, He), C(2, Cl)},
         {C(5, He), C(4, He), C(14, Sp), C(13, Sp)},
         4,
         (21325887 + 1073401) / 23544180.0},
    };
    for (const Row& row : rows) {
        SplitTable t({0, 1}, 0, row.own, row.widow, 4);
        RateSuitSplitHand(row.round);
        EXPECT_DOUBLE_EQ(t.W().dblHighHalfChance[0], row.high) << row.what;
    }
    // A nine-high straight on three turned cards: 0.45 less the widow's own
    // straight share, of the straights of the three-suit row.
    SplitTable t({0, 1}, 0, {C(9, Cl), C(8, Di), C(2, Sp), C(2, He)},
                 {C(7, Sp), C(6, He), C(5, Di), C(13, Cl)}, 4);
    RateSuitSplitHand(3);
    int32_t Sw = 0;
    short Mw = 0;
    PokerHand widow;
    for (int n : {C(7, Sp), C(6, He), C(5, Di)})
        widow.AddCard(Card::ToPokerCard(n));
    widow.RateSevenOrFewerCards(Sw, Mw);
    const double W = 0.45 * (1 - Sw / 211876.0);
    EXPECT_DOUBLE_EQ(t.W().dblHighHalfChance[0], (13925443 + std::trunc(W * 776882)) / 15043196.0);
}

// The estimate: an opponent whose betting counts weighs the halves by his
// factor f (his check before the split card: f = 1 - 5/35); one who wins
// uncontested too often counts with the plain halves. Before the split card
// each opponent multiplies by 2 lo - 1 + hi, after it by (4 x max + min) / 5.
TEST(PokerSuitSplitAITest, WinChanceByHand) {
    for (int round : {0, 2}) {
        SplitTable t({0, 1, 2}, 0, {C(9, Sp), C(8, Di), C(4, Cl), C(2, He)},
                     {C(7, Sp), C(6, He), C(5, Di), C(13, Cl)}, 2);
        PokerWidowAIState& w = t.W();
        w.dblHighHalfChance[0] = 0.6, w.dblSecondHalfChance[0] = 0.3, w.dblPotential[0] = 0.2;
        w.dblHandNoise[0] = 1.1;
        w.dblOpponentNoise[0][1] = 1;    // 0.30 / 3 <= 0.50 / 3: counts
        w.dblOpponentNoise[0][2] = 1.75; // 0.525 / 3 > 0.50 / 3: does not
        t.Round(1);
        t.Pot().Check();
        t.Pot().Check();
        const double A = 0.6, B = 0.3;
        double expect;
        if (round == 0) {
            const double f = 1 - 5 / 35.0;
            const double hi = 1 - (1 - A) * f, lo = 1 - (1 - B) * f;
            expect = ((lo - 0.5) + (lo - 0.5) + hi) * ((B - 0.5) + (B - 0.5) + A);
        } else {
            expect = (4 * A + B) / 5 * (4 * A + B) / 5;
        }
        expect = (expect + 0.75 * 0.2) * 1.1;
        EXPECT_NEAR(EstimateSuitSplitWinChance(round, 3), expect, 1e-12) << round;
    }
}

// The first decision of a round rates the hand and sets the sure-win intents:
// a sure suit card 7 before the last round and 6 in it; a near-sure high hand
// 8 in the last round, 9 in the third.
TEST(PokerSuitSplitAITest, SureWinIntents) {
    struct Row {
        std::vector<int> own;
        int round;
        int16_t intent;
    };
    // The widow: 9h (the split card, high), 2c, 2d, 7s.
    const std::vector<int> widow = {C(9, He), C(2, Cl), C(2, Di), C(7, Sp)};
    const Row rows[] = {
        {{C(14, He), C(5, Cl), C(6, Di), C(11, Sp)}, 2, 7}, // the ace of hearts
        {{C(14, He), C(5, Cl), C(6, Di), C(11, Sp)}, 4, 6}, // the ace of hearts in the last round
        // Four twos (0.7 of the quads over a pair of twos), the two of hearts far from sure.
        {{C(2, Sp), C(2, He), C(13, Cl), C(12, Cl)}, 4, 8},
        {{C(2, Sp), C(2, He), C(13, Cl), C(12, Cl)}, 3, 9},
    };
    for (const Row& row : rows) {
        SplitTable t({0, 1}, 0, row.own, widow, 1);
        t.Round(1);
        t.Pot().Check();
        ChooseSuitSplitAction(row.round, 2, 2);
        EXPECT_EQ(t.W().shIntent[0], row.intent) << row.round;
        EXPECT_EQ(t.W().shWidowCardsRated[0], row.round);
    }
}

// The ladder: a sure suit card (7) never turns passive and raises on R(2) or
// calls; intent 5 on the same draws turns passive; intent 8 facing a bet
// drops to 5 after two drop draws and raises; intent 6 with nothing to call
// checks only when R(8) is 0 and an opponent has not checked once.
TEST(PokerSuitSplitAITest, LadderMoves) {
    struct Row {
        int16_t intent;
        bool facingBet;
        int16_t drop, passive;
    };
    const Row rows[] = {
        {7, true, 0, 100},
        {5, true, 0, 100},
        {8, true, 100, 0},
        {6, false, 0, 0},
    };
    for (const Row& row : rows) {
        SplitTable t({0, 1}, 1, {C(14, He), C(5, Cl), C(6, Di), C(11, Sp)},
                     {C(9, He), C(2, Cl), C(2, Di), C(7, Sp)}, 1);
        PokerStrategyBetting& b = t.Seat(1)->EditSuitSplitStrategyTable().betting;
        for (int m = 0; m < 3; ++m)
            b.shRaiseChance[m] = 100;
        b.shIntentDropChance = row.drop;
        b.shPassiveIntentChance = row.passive;
        t.Rated(1, 3, 2, row.intent, 0.5, 0.5);
        t.Round(0);
        if (row.facingBet) t.Pot().Bet(10);
        t.Turn(1);
        t.draws.Sync();
        int32_t expect = 0;
        int16_t intentAfter = row.intent;
        switch (row.intent) {
        case 7:
        case 5:
            t.draws.Next(100); // the raise draw: chance 100 passes
            t.draws.Next(100); // drop: 0 fails
            t.draws.Next(100); // passive: 100 passes
            if (row.intent == 5) intentAfter = 1;
            expect = t.draws.Next(2) != 0 ? POKER_ACTION_RAISE : POKER_ACTION_CALL;
            break;
        case 8:
            t.draws.Next(100), t.draws.Next(100); // two drops
            intentAfter = 5;
            expect = POKER_ACTION_RAISE;
            break;
        case 6:
            expect = t.draws.Next(8) == 0 ? POKER_ACTION_CHECK : POKER_ACTION_BET;
            break;
        }
        EXPECT_EQ(ChooseSuitSplitAction(3, 2, 2), expect) << row.intent;
        EXPECT_EQ(t.W().shIntent[1], intentAfter) << row.intent;
        EXPECT_EQ(t.Seat(1)->GetLimitBetOrRaiseAggressiveness(), 3) << row.intent;
        ExpectInStep(t.draws);
    }
}

// A later turn in the same round: a fold since resets every intent but 2 and
// 6 to 9 to 1; the hand is not rated again.
TEST(PokerSuitSplitAITest, FoldBetweenTurnsResetsIntents) {
    for (int16_t intent : {2, 3, 5, 7, 9, 12}) {
        SplitTable t({0, 1, 2}, 0, {C(14, He), C(5, Cl), C(6, Di), C(11, Sp)},
                     {C(9, He), C(2, Cl), C(2, Di), C(7, Sp)}, 1);
        t.Rated(0, 2, 3, intent, 0.2, 0.2);
        t.Round(1);
        t.Pot().Check();
        t.Pot().Fold();
        t.Seat(2)->SetPlayerStatus(PokerPlayer::FOLDED);
        t.Turn(0);
        ChooseSuitSplitAction(2, 3, 2);
        const bool bKeep = intent == 2 || (intent >= 6 && intent <= 9);
        if (bKeep)
            EXPECT_EQ(t.W().shIntent[0], intent);
        else
            EXPECT_EQ(t.W().shIntent[0], 1) << intent;
        EXPECT_EQ(t.W().dblHighHalfChance[0], 0.2) << "rated again";
    }
}

// Pot odds before the split card: no noise, the check-penalty deductions
// (twice at split position 1) and the round's; the margin never goes below
// -19, so a ratio of 0.05 always folds.
TEST(PokerSuitSplitAITest, PotOddsMarginAndItsFloor) {
    struct Row {
        int position, round;
        double second;
    };
    // Before the split card W = 3 x 0.345 - 1 = 0.035 (ratio 0.7), after it W = 0.06 (ratio 1.2).
    const Row rows[] = {{1, 0, 0.345}, {2, 0, 0.345}, {3, 1, 0.345}, {1, 2, 0.06}, {1, 3, 0.06}};
    for (const Row& row : rows) {
        SplitTable t({0, 1}, 1, {C(14, He), C(5, Cl), C(6, Di), C(11, Sp)},
                     {C(9, He), C(2, Cl), C(2, Di), C(7, Sp)}, row.position);
        PokerStrategyBetting& b = t.Seat(1)->EditSuitSplitStrategyTable().betting;
        b.shPotOddsNoise = 5;
        t.Rated(1, row.round, 2, 1, row.second, row.second);
        t.Pot().AddBonusChips(190);
        t.Round(0);
        t.Pot().Bet(10);
        t.Turn(1);
        t.draws.Sync();
        // Both halves equal, one plain opponent: (4 s + s) / 5 after the split card, 3 s - 1 before.
        const double s = row.second;
        const double W = row.round >= row.position ? s : std::max(0.0, 3 * s - 1);
        const double ratio = W / (10.0 / 200);
        int margin = 0;
        if (row.round >= row.position) {
            const int late = 4 - row.round;
            const int a = t.draws.Next(1), c = t.draws.Next(late);
            const int m = 5 * (a + c + 1);
            const int x = t.draws.Next(m), y = t.draws.Next(m), z = t.draws.Next(m);
            margin = x + y - z;
        } else {
            margin -= t.draws.Next(5); // strategy 1's check penalty
            if (row.position == 1)
                margin -= t.draws.Next(5);
            else if (row.position == 2)
                margin -= t.draws.Next(2);
        }
        margin -= t.draws.Next((5 - row.round) + (10 - 5) / 2);
        margin = std::max(margin, -19);
        int32_t expect = POKER_ACTION_FOLD;
        if (ratio > margin / 20.0 + 1) {
            // Thresholds out of reach, no call intent: the seat calls.
            t.draws.Next(1);                  // checked-pot factor R(0 + 1)
            t.draws.Next(0), t.draws.Next(0); // threshold noise 0
            expect = POKER_ACTION_CALL;
            t.draws.Next(100); // call intent
        }
        EXPECT_EQ(ChooseSuitSplitAction(row.round, 2, 2), expect) << row.position << " " << row.round;
        ExpectInStep(t.draws);
    }
}

// Ratios of 0.05 and below fold whatever the margin draws.
TEST(PokerSuitSplitAITest, TinyRatioAlwaysFolds) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SplitTable t({0, 1}, 1, {C(14, He), C(5, Cl), C(6, Di), C(11, Sp)},
                     {C(9, He), C(2, Cl), C(2, Di), C(7, Sp)}, 1);
        t.draws.random.SetSeed(seed);
        t.Rated(1, 2, 2, 1, 0.0025, 0.0025);
        t.Pot().AddBonusChips(190);
        t.Round(0);
        t.Pot().Bet(10);
        t.Turn(1);
        EXPECT_EQ(ChooseSuitSplitAction(2, 2, 2), POKER_ACTION_FOLD) << seed;
    }
}

// The dispatcher plays the suit split with its own decision.
TEST(PokerSuitSplitAITest, DispatcherDecides) {
    SplitTable t({0, 1}, 1, {C(14, He), C(5, Cl), C(6, Di), C(11, Sp)},
                 {C(9, He), C(2, Cl), C(2, Di), C(7, Sp)}, 1);
    t.Round(0);
    t.Pot().Check();
    t.Turn(1);
    zeltest::LogCapture log;
    const int32_t a = ChooseHoldemAction(0, 2, 2);
    EXPECT_TRUE(a == POKER_ACTION_CHECK || a == POKER_ACTION_BET) << a;
    EXPECT_EQ(t.W().shWidowCardsRated[1], 0);
    EXPECT_FALSE(log.Contains("false"));
}

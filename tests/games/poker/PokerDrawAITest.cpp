// The five-card draw and lowball computer players: monster intents, the
// grown-pot opening tries, pot odds, the bluff intents' folds, the jackpots
// opener's threat, the bluffs at the draw and their end with the hand,
// lowball's best lows and drawing hands, and the draw dispatcher's rules.
#include "PokerAITestUtil.h"

#include "games/poker/PokerDrawai.h"
#include "games/poker/PokerHand.h"

#include <gtest/gtest.h>

using namespace pokertest;

namespace {

constexpr int S = 0, H = 1, D = 2, K = 3; // suits
constexpr int kLowball = 6, kJackpots = 14;

} // namespace

// The first action of a round takes the monster intents: a straight flush 6,
// four of a kind and a full house 7. A straight flush with every other seat
// checked once always bets; otherwise it checks one time in twenty.
TEST(PokerDrawAITest, MonsterIntents) {
    struct Row {
        std::vector<int> hand;
        int16_t intent;
    };
    const Row rows[] = {
        {{C(9, H), C(8, H), C(7, H), C(6, H), C(5, H)}, 6},
        {{C(9, H), C(9, S), C(9, D), C(9, K), C(5, H)}, 7},
        {{C(9, H), C(9, S), C(9, D), C(5, K), C(5, H)}, 7},
    };
    for (const Row& row : rows) {
        DrawTable t;
        t.DealIn({0, 1, 2});
        t.Hole(2, row.hand);
        t.Round(0);
        t.Pot().Check();
        t.Pot().Check();
        t.Turn(2);
        EXPECT_EQ(ChooseDrawBetAction(true, 3, 3, 1), POKER_ACTION_BET);
        EXPECT_EQ(t.Dr().shDrawIntent[2], row.intent);
        EXPECT_EQ(t.Seat(2)->GetLimitBetOrRaiseAggressiveness(), 3);
    }
    DrawTable t;
    t.DealIn({0, 1, 2});
    t.Hole(2, {C(9, H), C(8, H), C(7, H), C(6, H), C(5, H)});
    int checks = 0;
    for (int i = 0; i < 300; ++i) {
        t.Pot().Initialize(3);
        t.Round(2);
        t.Turn(2);
        t.Acted(2, true, 3, 6, 1.0);
        t.draws.Sync();
        const bool bCheck = t.draws.Next(20) == 0;
        ASSERT_EQ(ChooseDrawBetAction(true, 3, 3, 1), bCheck ? POKER_ACTION_CHECK : POKER_ACTION_BET);
        checks += bCheck;
    }
    EXPECT_GT(checks, 4);
    EXPECT_LT(checks, 35);
}

// Ante multiplier 4, eight seats and six dealt: jacks or better get 4 tries
// at the opening bet (4 + (8 - 6) / 2 = 5, tries 1-4); multiplier 1 none.
TEST(PokerDrawAITest, GrownPotOpeningTries) {
    struct Row {
        int mult;
        int16_t chance;
        int tries;
        int32_t action;
    };
    for (Row row : {Row{4, 0, 4, POKER_ACTION_CHECK}, Row{1, 0, 0, POKER_ACTION_CHECK},
                    Row{4, 100, 1, POKER_ACTION_BET}}) {
        DrawTable t(kJackpots);
        t.DealIn({0, 1, 2, 3, 4, 6});
        t.Hole(0, {C(11, S), C(11, H), C(2, K), C(5, D), C(8, S)});
        ASSERT_EQ(t.Seat(0)->GetPokerHand().GetDrawHandIndex(), 14);
        t.Seat(0)->EditDrawStrategyTable().shGrownPotOpenChance = row.chance;
        t.Round(0);
        t.Turn(0);
        t.Acted(0, true, 6, 2, 1.0);
        t.Dr().shDrawHandIndex[0] = 14;
        t.draws.Sync();
        for (int i = 0; i < row.tries; ++i)
            t.draws.Next(100);
        if (row.action == POKER_ACTION_BET)
            t.draws.Next(3); // the aggressiveness
        else
            t.draws.Next(100); // the passive draw of intent 2
        EXPECT_EQ(ChooseDrawBetAction(true, 6, 6, row.mult), row.action) << row.mult;
        ExpectInStep(t.draws);
    }
}

// Pot odds after the draw with no noise: the margin is 0, so the seat folds
// when w x w x 1.25 / (call / pot) is at most 1. A call of 10 into 50: 0.3
// gives 0.5625 and folds, 0.5 gives 1.5625 and calls.
TEST(PokerDrawAITest, PotOddsWorkedExample) {
    for (int16_t perMille : {300, 500}) {
        DrawTable t;
        t.DealIn({0, 1});
        t.Hole(1, {C(11, S), C(11, H), C(2, K), C(5, D), C(8, S)});
        t.Seat(1)->EditDrawStrategyTable().shHandWinChance[14] = perMille;
        t.Acted(1, false, 2, 1, 1.0);
        t.Dr().shDrawHandIndex[1] = 14;
        t.Dr().dblDrawOpponentNoise[1][0] = 1e9; // a loose opponent: p = c
        t.Pot().AddBonusChips(40);
        t.Round(0);
        t.Pot().Bet(10);
        t.Turn(1);
        ASSERT_GT(t.Seat(1)->EstimateDrawOpponentUncontestedRate(0, 2), 0);
        EXPECT_EQ(ChooseDrawBetAction(false, 2, 2, 1),
                  perMille == 300 ? POKER_ACTION_FOLD : POKER_ACTION_CALL);
        EXPECT_DOUBLE_EQ(t.Dr().dblDrawWinChance[1], perMille / 1000.0);
    }
}

// A bluff intent facing a bet: a failed raise roll folds; a passed roll that
// does not raise (r(3) = 0) folds with 9 or 8 and calls with 10.
TEST(PokerDrawAITest, BluffIntentsFoldOrCall) {
    for (int16_t intent : {10, 9, 8}) {
        for (int16_t raise : {100, 0}) {
            for (int i = 0; i < 12; ++i) {
                DrawTable t;
                t.DealIn({0, 1});
                t.Hole(1, {C(11, S), C(7, H), C(2, K), C(5, D), C(8, S)});
                PokerStrategyBetting& b = t.Seat(1)->EditDrawStrategyTable().betting;
                for (int m = 0; m < 3; ++m)
                    b.shRaiseChance[m] = raise;
                t.Acted(1, false, 2, intent, 0.0);
                t.Round(0);
                t.Pot().Bet(10);
                t.Turn(1);
                t.draws.Sync();
                for (int k = 0; k < i; ++k)
                    t.draws.random.Get(7), t.draws.twin.Get(7); // a different draw each time
                t.draws.Next(100);                              // the raise roll
                int32_t expect = POKER_ACTION_FOLD;
                if (raise) {
                    t.draws.Next(100), t.draws.Next(100); // drop and passive, both 0
                    if (t.draws.Next(3) != 0)
                        expect = POKER_ACTION_RAISE;
                    else
                        expect = intent == 10 ? POKER_ACTION_CALL : POKER_ACTION_FOLD;
                }
                EXPECT_EQ(ChooseDrawBetAction(false, 2, 2, 1), expect) << intent << " " << raise;
            }
        }
    }
}

// After the draw an active opponent who opened a jackpots pot zeroes the win
// chance of a seat below a pair of queens; a drawing hand has its table chance.
TEST(PokerDrawAITest, OpenerAndDrawingHandChances) {
    DrawTable t(kJackpots);
    t.DealIn({0, 1});
    t.Hole(0, {C(11, S), C(11, H), C(2, K), C(5, D), C(8, S)});
    t.Round(0);
    t.Turn(0);
    t.game->aiState.pDrawAIPlayer = t.Seat(0);
    t.Seat(0)->EditDrawStrategyTable().shHandWinChance[14] = 400;
    t.Seat(0)->EditDrawStrategyTable().shHandWinChance[29] = 250;
    t.Dr().shDrawHandIndex[0] = 14;
    t.Dr().dblDrawHandNoise[0] = 1;
    t.Seat(1)->bOpenedPot = true;
    EXPECT_EQ(EstimateDrawWinChance(false, 2), 0.0);
    t.Seat(1)->bOpenedPot = false;
    EXPECT_GT(EstimateDrawWinChance(false, 2), 0.0);
    t.Dr().shDrawHandIndex[0] = 29;
    t.Dr().bDrawingHand[0] = true;
    t.Dr().dblDrawHandNoise[0] = 1.2;
    EXPECT_DOUBLE_EQ(EstimateDrawWinChance(false, 2), 0.25 * 1.2);
}

// The bluff at the draw: three of a kind never stands pat, two pair never
// draws one card; the flags end with the hand.
TEST(PokerDrawAITest, BluffsAtTheDraw) {
    struct Row {
        std::vector<int> hand;
        int16_t twoCard, range;
        int16_t bluff;
        bool standPat, oneCard;
    };
    const Row rows[] = {
        {{C(9, H), C(9, S), C(9, D), C(5, K), C(2, H)}, 0, 30000, -1, false, false},
        {{C(9, H), C(9, S), C(9, D), C(5, K), C(2, H)}, 20, 30000, 2, false, false},
        {{C(9, H), C(9, S), C(5, D), C(5, K), C(2, H)}, 80, 30000, 0, true, false},
        {{C(9, H), C(9, S), C(6, D), C(5, K), C(2, H)}, 0, 30000, 1, false, true},
        {{C(9, H), C(10, S), C(6, D), C(5, K), C(2, H)}, 80, 30000, 2, false, false},
        {{C(9, H), C(10, S), C(6, D), C(5, K), C(2, H)}, 0, 0, -1, false, false},
    };
    for (const Row& row : rows) {
        DrawTable t;
        t.DealIn({0, 1});
        t.Hole(0, row.hand);
        PokerDrawStrategy& s = t.Seat(0)->EditDrawStrategyTable();
        s.shTwoCardDrawChance = row.twoCard;
        s.betting.shCheckBiasRange = row.range;
        t.Turn(0);
        t.game->aiState.pDrawAIPlayer = t.Seat(0);
        EXPECT_EQ(ChooseDrawBluff(), row.bluff);
        EXPECT_EQ(t.Dr().bStandPatBluff[0], row.standPat);
        EXPECT_EQ(t.Dr().bOneCardBluff[0], row.oneCard);
        t.Seat(0)->SetPlayerStatus(PokerPlayer::ALLIN);
        EXPECT_EQ(ChooseDrawBluff(), -1);
        if (row.standPat) {
            t.Dr().bStandPatBluff[0] = true;
            t.game->aiState.DealDrawHand();
            EXPECT_FALSE(t.Dr().bStandPatBluff[0]);
        }
    }
}

// The discards keep what the hand index says: a pair keeps the pair.
TEST(PokerDrawAITest, DiscardsAreTheHandsOwn) {
    DrawTable t;
    t.DealIn({0, 1});
    t.Hole(0, {C(9, H), C(9, S), C(6, D), C(13, K), C(2, H)});
    t.Seat(0)->EditDrawStrategyTable().shTwoCardDrawChance = 0;
    t.Seat(0)->EditDrawStrategyTable().betting.shCheckBiasRange = 0;
    t.Turn(0);
    bool discard[5] = {};
    ChooseDrawDiscards(discard, 2);
    const PokerHand h = t.Seat(0)->GetPokerHand();
    int thrown = 0;
    for (int i = 0; i < 5; ++i) {
        thrown += discard[i];
        if ((h.GetCard(short(i)).GetByte() & 0x0F) == 7) {
            EXPECT_FALSE(discard[i]); // the nines
        }
    }
    EXPECT_EQ(thrown, 3);
}

// Lowball: a five-high takes intent 6, a seven-six intent 7 on a 5-in-10
// draw; lowball never takes the draw game's bluff flags.
TEST(PokerDrawAITest, LowballBestLowsAndNoBluffFlags) {
    struct Row {
        std::vector<int> hand;
        int16_t index;
    };
    const Row rows[] = {
        {{C(5, H), C(4, S), C(3, D), C(2, K), C(14, H)}, 41},
        {{C(7, H), C(6, S), C(4, D), C(3, K), C(2, H)}, 36},
    };
    for (const Row& row : rows) {
        DrawTable t(kLowball);
        t.DealIn({0, 1, 2});
        t.Hole(2, row.hand);
        ASSERT_EQ(t.Seat(2)->GetPokerHand().GetLowballHandIndex(), row.index);
        t.Round(0);
        t.Pot().Check();
        t.Pot().Check();
        t.Turn(2);
        t.Dr().bStandPatBluff[2] = true; // a draw hand's flag
        t.draws.Sync();
        for (int i = 0; i < 4; ++i)
            t.draws.Next(11);
        for (int o = 0; o < 8 * 3; ++o)
            t.draws.Next(51);
        // The drawing prospects' estimate draws nothing; the check bias's penalty draws r(1).
        t.draws.Next(1);
        const int16_t intent = row.index == 41 ? 6 : t.draws.Next(10) < 5 ? 7 : 1;
        const int32_t a = ChooseLowballBetAction(true, 3, 3);
        EXPECT_EQ(t.Dr().shDrawIntent[2], intent) << row.index;
        if (intent != 1) {
            EXPECT_EQ(a, POKER_ACTION_BET);
        } else {
            EXPECT_EQ(a, POKER_ACTION_CHECK); // not bluff intent 10 from the flag
        }
    }
}

// The dispatcher: before the draw a four-flush is not folded; a jackpots bet
// below jacks becomes a check; lowball keeps an unpaired hand with one high card.
TEST(PokerDrawAITest, DispatcherRules) {
    {
        DrawTable t;
        t.DealIn({0, 1});
        t.Hole(1, {C(9, H), C(2, H), C(6, H), C(13, H), C(3, S)});
        t.Acted(1, true, 2, 8, 0.0); // a bluff that folds to a bet
        t.Round(0);
        t.Pot().Bet(10);
        t.game->SetCurrentPlayer(1);
        EXPECT_EQ(ChooseDrawAction(true, 2, 2, 1), POKER_ACTION_CALL);
        t.Acted(1, true, 2, 8, 0.0);
        t.Seat(1)->ClearCards();
        t.Hole(1, {C(9, H), C(2, S), C(6, H), C(13, H), C(3, S)});
        EXPECT_EQ(ChooseDrawAction(true, 2, 2, 1), POKER_ACTION_FOLD);
    }
    {
        DrawTable t(kJackpots);
        t.DealIn({0, 1});
        t.Hole(0, {C(10, H), C(10, S), C(6, H), C(13, D), C(3, S)});
        t.Acted(0, true, 2, 5, 1.0);
        for (int m = 0; m < 3; ++m)
            t.Seat(0)->EditDrawStrategyTable().betting.shRaiseChance[m] = 100;
        t.Round(0);
        t.game->SetCurrentPlayer(0);
        EXPECT_EQ(ChooseDrawAction(true, 2, 2, 1), POKER_ACTION_CHECK);
        t.Seat(0)->ClearCards();
        t.Hole(0, {C(11, H), C(11, S), C(6, H), C(13, D), C(3, S)});
        t.Acted(0, true, 2, 5, 1.0);
        EXPECT_EQ(ChooseDrawAction(true, 2, 2, 1), POKER_ACTION_BET);
    }
    struct Row {
        std::vector<int> hand;
        int32_t action;
    };
    const Row rows[] = {
        {{C(13, H), C(8, S), C(6, H), C(4, D), C(2, S)}, POKER_ACTION_CALL},  // one card above nine
        {{C(13, H), C(12, S), C(6, H), C(4, D), C(2, S)}, POKER_ACTION_FOLD}, // two
        {{C(8, H), C(8, S), C(6, H), C(4, D), C(2, S)}, POKER_ACTION_CALL},   // a low pair
        {{C(8, H), C(8, S), C(13, H), C(4, D), C(2, S)}, POKER_ACTION_FOLD},  // a pair and a king
    };
    for (const Row& row : rows) {
        DrawTable t(kLowball);
        t.DealIn({0, 1});
        t.Hole(1, row.hand);
        t.Acted(1, true, 2, 8, 0.0);
        t.Round(0);
        t.Pot().Bet(10);
        t.game->SetCurrentPlayer(1);
        EXPECT_EQ(ChooseDrawAction(true, 2, 2, 1), row.action);
    }
}

// Lowball's drawing hand: taken whenever the made hand's chance is below 0.2
// even if the prospect's table chance is lower still; among prospects of equal
// chance the one-card draw comes before the two- and three-card draws.
TEST(PokerDrawAITest, LowballDrawingHandChoice) {
    for (int16_t made : {100, 500}) {
        DrawTable t(kLowball);
        t.DealIn({0, 1});
        t.Hole(0, {C(9, H), C(7, S), C(4, D), C(3, K), C(2, H)});
        t.Turn(0);
        t.game->aiState.pDrawAIPlayer = t.Seat(0);
        const PokerHand h = t.Seat(0)->GetPokerHand();
        PokerLowballStrategy& s = t.Seat(0)->EditLowballStrategyTable();
        for (int16_t& c : s.shHandWinChance)
            c = 50;
        s.shHandWinChance[h.GetLowballHandIndex()] = made;
        t.Dr().dblDrawHandNoise[0] = 1;
        t.Dr().dblDrawOpponentNoise[0][1] = 1e9; // a loose opponent: p = c
        ScoreLowballHand(true, 2);
        int16_t first = -1;
        for (int16_t i : {h.GetLowballHandIndex2(), h.GetLowballHandIndex3(), h.GetLowballHandIndex4()})
            if (first < 0 && i >= 0) first = i;
        ASSERT_GE(first, 0);
        if (made == 100) {
            EXPECT_TRUE(t.Dr().bDrawingHand[0]);
            EXPECT_EQ(t.Dr().shDrawHandIndex[0], first);
        } else {
            EXPECT_FALSE(t.Dr().bDrawingHand[0]);
            EXPECT_EQ(t.Dr().shDrawHandIndex[0], h.GetLowballHandIndex());
        }
    }
}

// The hold'em computer player's decisions, case by case: the starting intent
// and its trials, the first-round actions, the river's sure bets, intents kept
// and reset within a betting round, the pot-odds fold, bluffs, the win-chance
// estimate worked by hand, and the dispatcher's corrections.
#include "PokerAITestUtil.h"

#include "games/poker/PokerHand.h"

#include <gtest/gtest.h>

using namespace pokertest;

namespace {

constexpr int S = 0, H = 1, D = 2, K = 3; // suits

void AllStartingChances(PokerPlayer* p, int16_t percent) {
    PokerHoldemStrategy& t = p->EditHoldemStrategyTable();
    for (auto& row : t.shStartingHandChance)
        for (int16_t& cell : row)
            cell = percent;
}

// The generator and its replay agree on the next draws.
} // namespace

// A hand that fails its chance test gets intent 0: it folds to a bet, checks
// at fixed limit, and at spread limit still bets into enough checks.
TEST(PokerHoldemAITest, FailedStartingChanceGivesUpButMayBetIntoChecks) {
    struct Row {
        int variant;
        bool facingBet;
    };
    for (Row row : {Row{0, true}, Row{0, false}, Row{7, true}, Row{7, false}}) {
        AITable t(row.variant);
        t.DealIn({0, 1, 2});
        t.Hole(2, {C(7, S), C(2, H)});
        t.QuietHoldem(2);
        AllStartingChances(t.Seat(2), 0);
        t.Seat(2)->EditHoldemStrategyTable().betting.shCheckedPotBetFactor = 9;
        t.Round(0);
        if (row.facingBet) {
            t.Pot().Bet(10);
            t.Pot().Call();
        } else {
            t.Pot().Check();
            t.Pot().Check();
        }
        t.Turn(2);
        t.draws.Sync();
        t.draws.Next(100); // the chance test, which 0 never passes
        int32_t expect;
        if (row.facingBet)
            expect = POKER_ACTION_FOLD;
        else if (row.variant == 0)
            expect = POKER_ACTION_CHECK;
        else
            expect = 0 + 2 * t.draws.Next(10) > 10 ? POKER_ACTION_BET : POKER_ACTION_CHECK;
        EXPECT_EQ(ChooseTexasHoldemAction(0, 3, 3), expect) << row.variant << " " << row.facingBet;
        EXPECT_EQ(t.W().shIntent[2], 0);
        EXPECT_EQ(t.W().shWidowCardsRated[2], 0);
    }
}

// Trials = the strategy's extra trials + strength + 9 - players left; a
// trial with chance 1.0 succeeds when R(100) is below 10 (chance times 10).
TEST(PokerHoldemAITest, StartingTrialsCountAndSuccesses) {
    struct Row {
        std::vector<int> hole;
        int16_t strength;
        int playersLeft;
        int16_t extraTrials;
        int trials;
    };
    const Row rows[] = {
        {{C(14, S), C(14, H)}, 6, 8, 0, 7},  // eight seats in: 6 + 9 - 8
        {{C(14, S), C(14, H)}, 6, 3, 0, 12}, // three left
        {{C(14, S), C(14, H)}, 6, 8, 2, 9},
        {{C(7, S), C(2, H)}, 1, 8, 0, 2},
    };
    for (const Row& row : rows) {
        AITable t;
        t.DealIn({0, 1, 2, 3, 4, 5, 6, 7});
        t.Hole(7, row.hole);
        ASSERT_EQ(t.Seat(7)->GetPokerHand().GetHoldemStrength(), row.strength);
        t.QuietHoldem(7);
        AllStartingChances(t.Seat(7), 100);
        t.Seat(7)->EditHoldemStrategyTable().shPreflopTrials = row.extraTrials;
        t.Round(0);
        t.Pot().Bet(10);
        for (int i = 0; i < 6; ++i)
            t.Pot().Call();
        t.Turn(7);
        t.draws.Sync();
        t.draws.Next(100); // chance test: 100 > R(100) always
        int successes = 0;
        for (int i = 0; i < row.trials; ++i)
            successes += t.draws.Next(100) < 10;
        const int16_t intent = int16_t(successes >= 5 ? 5 : successes >= 3 ? 4 : successes >= 1 ? 3 : 2);
        if (intent >= 3) t.draws.Next(100); // the raise draw, which chance 0 fails
        ChooseTexasHoldemAction(0, 8, row.playersLeft);
        EXPECT_EQ(t.W().shIntent[7], intent) << row.trials;
        EXPECT_EQ(t.W().shStartingStrength[7], row.strength);
        ExpectInStep(t.draws);
    }
}

// Intent 5 before the flop: a passed raise draw bets (or raises) at
// aggressiveness 3 and a passed drop draw lowers the intent to 4; a failed
// raise draw still never folds.
TEST(PokerHoldemAITest, PreflopBetIntentsNeverFold) {
    for (int16_t raise : {100, 0}) {
        AITable t;
        t.DealIn({0, 1, 2});
        t.QuietHoldem(1);
        PokerHoldemStrategy& s = t.Seat(1)->EditHoldemStrategyTable();
        for (int m = 0; m < 3; ++m)
            s.betting.shRaiseChance[m] = raise;
        s.betting.shIntentDropChance = 100;
        t.Hole(1, {C(9, S), C(8, S)});
        t.W().shWidowCardsRated[1] = 0;
        t.W().shIntent[1] = 5;
        t.Round(0);
        t.Pot().Bet(10);
        t.Turn(1);
        const int32_t a = ChooseTexasHoldemAction(0, 3, 3);
        if (raise) {
            EXPECT_EQ(a, POKER_ACTION_RAISE);
            EXPECT_EQ(t.Seat(1)->GetLimitBetOrRaiseAggressiveness(), 3);
            EXPECT_EQ(t.W().shIntent[1], 4);
        } else {
            EXPECT_EQ(a, POKER_ACTION_CALL);
            EXPECT_EQ(t.W().shIntent[1], 5);
        }
    }
}

// On the river with no holding ahead (a royal flush) the seat bets or raises
// at aggressiveness 3; with nothing to call it checks only one time in twenty,
// and only while some opponent has not checked exactly once.
TEST(PokerHoldemAITest, RiverSureHandBetsAndChecksOneInTwenty) {
    auto table = [](AITable& t) {
        t.DealIn({0, 1, 2});
        t.Hole(2, {C(14, H), C(13, H)});
        t.Widow({C(12, H), C(11, H), C(10, H), C(2, K), C(3, D)});
        t.QuietHoldem(2);
    };
    {
        AITable t;
        table(t);
        t.W().bNoisesThisHand[2] = true;
        t.Round(0);
        t.Pot().Check();
        t.Pot().Check();
        t.Turn(2);
        t.draws.Sync();
        EXPECT_EQ(ChooseTexasHoldemAction(5, 3, 3), POKER_ACTION_BET);
        EXPECT_EQ(t.W().shIntent[2], 6);
        EXPECT_EQ(t.W().shCheckBias[2], 10);
        EXPECT_EQ(t.Seat(2)->GetLimitBetOrRaiseAggressiveness(), 3);
        ExpectInStep(t.draws); // no 1-in-20 draw when everyone checked once
    }
    for (short raises : {3, 0}) {
        AITable t;
        table(t);
        t.Round(0, raises);
        t.Pot().Bet(20);
        t.Pot().Call();
        t.Turn(2);
        EXPECT_EQ(ChooseTexasHoldemAction(5, 3, 3), raises ? POKER_ACTION_RAISE : POKER_ACTION_CALL);
    }
    AITable t;
    table(t);
    int checks = 0;
    for (int i = 0; i < 400; ++i) {
        t.W().shWidowCardsRated[2] = -1;
        t.W().bNoisesThisHand[2] = true;
        t.Pot().Initialize(3);
        t.Round(2); // the seat acts first: nobody has checked
        t.Turn(2);
        t.draws.Sync();
        const bool bCheck = t.draws.Next(20) == 0;
        const int32_t a = ChooseTexasHoldemAction(5, 3, 3);
        ASSERT_EQ(a, bCheck ? POKER_ACTION_CHECK : POKER_ACTION_BET) << i;
        checks += bCheck;
    }
    EXPECT_GT(checks, 6);
    EXPECT_LT(checks, 40);
}

// A second turn in the same betting round with the same players left keeps
// the intent: 2 calls again, 5 runs its raise draw with no pot-odds test
// (which a win chance of 0 would fail).
TEST(PokerHoldemAITest, SecondTurnKeepsTheIntent) {
    for (int16_t intent : {2, 5}) {
        AITable t;
        t.DealIn({0, 1, 2});
        t.QuietHoldem(0);
        for (int m = 0; m < 3; ++m)
            t.Seat(0)->EditHoldemStrategyTable().betting.shRaiseChance[m] = 100;
        t.Hole(0, {C(9, S), C(8, S)});
        t.Widow({C(2, H), C(7, D), C(13, K)});
        t.Rated(0, 3, 3, intent, 0.0);
        t.Round(1);
        t.Pot().Bet(10);
        t.Pot().Call();
        t.Turn(0);
        EXPECT_EQ(ChooseTexasHoldemAction(3, 3, 3), intent == 2 ? POKER_ACTION_CALL : POKER_ACTION_RAISE);
        EXPECT_EQ(t.W().shIntent[0], intent);
    }
}

// A fold since the seat's last turn resets intents 1, 3-5 and 10-12 to 1;
// the calling intent 2 and the river's sure intent 6 stay.
TEST(PokerHoldemAITest, AFoldBetweenTurnsResetsIntents) {
    struct Row {
        int16_t before, after;
    };
    for (Row row : {Row{1, 1}, Row{3, 1}, Row{4, 1}, Row{5, 1}, Row{10, 1}, Row{11, 1}, Row{12, 1}, Row{2, 2},
                    Row{6, 6}}) {
        AITable t;
        t.DealIn({0, 1, 2});
        t.QuietHoldem(0);
        t.Hole(0, {C(9, S), C(8, S)});
        t.Widow({C(2, H), C(7, D), C(13, K)});
        t.Rated(0, 3, 3, row.before, 0.5);
        t.Round(0); // nothing to call: a reset intent 1 checks
        t.Turn(0);
        ChooseTexasHoldemAction(3, 3, 2);
        EXPECT_EQ(t.W().shIntent[0], row.after) << row.before;
        EXPECT_EQ(t.W().shPlayersLeftRated[0], row.after == 1 ? 2 : 3) << row.before;
    }
}

// Pot odds: W = 0.5 outside tournaments, a pot of 40 and 10 to call give
// 0.5 x 0.5 x 40 / 10 = 1.0; with no pot-odds noise the margin is exactly 1
// and the seat folds. A pot of 44 (ratio 1.1) calls.
TEST(PokerHoldemAITest, PotOddsFoldAtRatioOne) {
    for (int32_t bonus : {30, 34}) {
        AITable t;
        t.DealIn({0, 1});
        t.QuietHoldem(1);
        t.Hole(1, {C(9, S), C(8, S)});
        t.Widow({C(2, H), C(7, D), C(13, K), C(4, S), C(12, D)});
        t.Rated(1, 5, 2, 1, 0.5);
        t.Pot().AddBonusChips(bonus);
        t.Round(0);
        t.Pot().Bet(10);
        t.Turn(1);
        ASSERT_EQ(t.Pot().GetTotalPot(), 10 + bonus);
        EXPECT_EQ(ChooseTexasHoldemAction(5, 2, 2), bonus == 30 ? POKER_ACTION_FOLD : POKER_ACTION_CALL);
        EXPECT_DOUBLE_EQ(t.W().dblWinChance[1], 0.5);
    }
}

// A bluff never calls: facing a bet it raises when its draw passes and a raise
// is possible, and folds otherwise. Intent 12 whose raise and drop draws pass becomes 4.
TEST(PokerHoldemAITest, BluffsRaiseOrFold) {
    struct Row {
        int16_t raiseChance;
        short raisesAllowed;
        bool facingBet;
        int32_t action;
        int16_t intentAfter;
    };
    const Row rows[] = {
        {100, 3, true, POKER_ACTION_RAISE, 4}, {100, 0, true, POKER_ACTION_FOLD, 12},
        {0, 3, true, POKER_ACTION_FOLD, 12},   {100, 3, false, POKER_ACTION_BET, 4},
        {0, 3, false, POKER_ACTION_CHECK, 12},
    };
    for (const Row& row : rows) {
        AITable t;
        t.DealIn({0, 1, 2});
        t.QuietHoldem(0);
        PokerHoldemStrategy& s = t.Seat(0)->EditHoldemStrategyTable();
        for (int m = 0; m < 3; ++m)
            s.betting.shRaiseChance[m] = row.raiseChance;
        s.betting.shIntentDropChance = 100;
        t.Hole(0, {C(9, S), C(8, S)});
        t.Widow({C(2, H), C(7, D), C(13, K)});
        t.Rated(0, 3, 3, 12, 0.0);
        if (row.facingBet) {
            t.Round(1, row.raisesAllowed);
            t.Pot().Bet(10);
            t.Pot().Call();
        } else {
            t.Round(0);
        }
        t.Turn(0);
        EXPECT_EQ(ChooseTexasHoldemAction(3, 3, 3), row.action) << row.raiseChance << row.facingBet;
        EXPECT_EQ(t.W().shIntent[0], row.intentAfter);
    }
}

// The estimate worked by hand over stored counts of one ahead, one tied and
// two behind per strength class, against one opponent who bet once this round.
TEST(PokerHoldemAITest, WinChanceByHand) {
    const double kShares[6] = {156 / 663.0, 210 / 663.0, 83 / 663.0, 119 / 663.0, 62 / 663.0, 33 / 663.0};
    enum Case { BELIEVED, NOT_BELIEVED, THREE_SUITED, FOUR_SUITED, ALL_IN, DRAWING };
    for (Case c : {BELIEVED, NOT_BELIEVED, THREE_SUITED, FOUR_SUITED, ALL_IN, DRAWING}) {
        AITable t;
        t.DealIn({0, 1});
        t.Hole(0, {C(14, S), C(12, D)});
        if (c == THREE_SUITED)
            t.Widow({C(2, H), C(7, H), C(13, H)});
        else if (c == FOUR_SUITED)
            t.Widow({C(2, H), C(7, H), C(13, H), C(4, H)});
        else
            t.Widow({C(2, H), C(7, D), C(13, K)});
        t.Round(1);
        t.Pot().Bet(10);
        t.Turn(0);
        PokerWidowAIState& w = t.W();
        for (int k = 0; k < 6; ++k)
            w.lPairsAhead[0][k] = 1, w.lPairsTied[0][k] = 1, w.lPairsBehind[0][k] = 2;
        w.dblHandNoise[0] = 1;
        w.dblDrawNoise[0] = 1.5;
        w.lOuts[0] = c == DRAWING ? 9 : 0;
        w.dblOddsNoiseA[0] = 2;
        w.dblOddsNoiseB[0] = 3;
        w.dblOpponentNoise[0][1] = c == NOT_BELIEVED ? 1e9 : 0;
        if (c == ALL_IN) t.Seat(1)->SetPlayerStatus(PokerPlayer::ALLIN);
        PokerPlayer* me = t.Seat(0);
        if (c == NOT_BELIEVED) {
            ASSERT_GT(me->EstimateHoldemOpponentUncontestedRate(1, 2), 0);
        }
        const int widowCards = t.game->GetWidow()->GetPokerHand().Size();
        double M = 1 + me->GetHoldemCurrentBetsWeight();
        if (c == THREE_SUITED) M *= 2;
        if (c == FOUR_SUITED) M *= 3;
        double P = 1;
        for (int k = 6; k >= 1 && c != ALL_IN; --k) {
            if (c == NOT_BELIEVED) {
                P *= 1 - kShares[k - 1] * 0.25 - kShares[k - 1] * 0.25 * 0.25;
            } else {
                const double p = me->EstimateHoldemOpponentHandChance(1, int16_t(k), 2);
                P *= 1 - 0.25 * M * p - 0.25 * (M * 0.25) * p;
            }
            if (P < 0) P = 0;
        }
        if (c == DRAWING) P += 9.0 / (50 - 3) * me->GetHoldemDrawWeight() * 1.5;
        EXPECT_NEAR(EstimateHoldemWinChance(widowCards, 2), P, 1e-12) << c;
    }
}

// A seat first rated on the turn draws this hand's noises then; a later
// rating of the same hand keeps them, the flop draws them anew.
TEST(PokerHoldemAITest, NoisesDrawnOncePerHand) {
    AITable t;
    t.DealIn({0, 1});
    t.QuietHoldem(0);
    t.Hole(0, {C(9, S), C(8, S)});
    t.Widow({C(2, H), C(7, D), C(13, K), C(4, S)});
    PokerWidowAIState& w = t.W();
    w.dblHandNoise[0] = 7;
    t.Round(0);
    t.Turn(0);
    ChooseTexasHoldemAction(4, 2, 2);
    const double turn = w.dblHandNoise[0];
    EXPECT_GE(turn, 0.6);
    EXPECT_LE(turn, 1.4);
    EXPECT_TRUE(w.bNoisesThisHand[0]);
    t.Widow({C(12, D)});
    t.Pot().Check();
    t.Pot().Check(); // the turn's round ends
    t.Round(0);
    ChooseTexasHoldemAction(5, 2, 2);
    EXPECT_EQ(w.dblHandNoise[0], turn);
    // The next hand's flop draws again even though the noises are this hand's.
    t.DealIn({0, 1});
    t.Hole(0, {C(9, S), C(8, S)});
    t.Widow({C(2, H), C(7, D), C(13, K)});
    w.bNoisesThisHand[0] = true;
    w.dblHandNoise[0] = 7;
    t.Round(0);
    ChooseTexasHoldemAction(3, 2, 2);
    EXPECT_NE(w.dblHandNoise[0], 7);
}

// The dispatcher: a computer seat's never-fold flag turns a fold into a call;
// the human seat gets the suggestion kept and 5; a spread-limit bet is sized
// within the round's limits.
TEST(PokerHoldemAITest, DispatcherCorrections) {
    for (int seat : {2, 5}) {
        for (bool neverFold : {false, true}) {
            AITable t;
            t.DealIn({0, 1, 2, 5});
            t.Hole(seat, {C(7, S), C(2, H)});
            AllStartingChances(t.Seat(seat), 0);
            t.Seat(seat)->SetNeverFoldThisHand(neverFold);
            t.Round(0);
            t.Pot().Bet(10);
            t.Pot().Call();
            if (seat == 5) t.Pot().Call();
            t.game->SetCurrentPlayer(seat);
            const int32_t a = ChooseHoldemAction(0, 4, 4);
            if (seat == 5) {
                EXPECT_EQ(a, POKER_ACTION_WAIT_FOR_HUMAN);
                EXPECT_EQ(t.game->aiState.suggestion.nAction, POKER_ACTION_FOLD);
            } else {
                EXPECT_EQ(a, neverFold ? POKER_ACTION_CALL : POKER_ACTION_FOLD);
            }
        }
    }
    AITable t(7);
    t.game->SetSpreadMaximumEarly(50);
    t.DealIn({0, 1});
    t.Hole(0, {C(14, S), C(14, H)});
    t.QuietHoldem(0);
    for (int m = 0; m < 3; ++m)
        t.Seat(0)->EditHoldemStrategyTable().betting.shRaiseChance[m] = 100;
    t.W().shWidowCardsRated[0] = 0;
    t.W().shIntent[0] = 5;
    t.Round(0);
    t.game->SetCurrentPlayer(0);
    EXPECT_EQ(ChooseHoldemAction(0, 2, 2), POKER_ACTION_BET);
    const int32_t chips = t.Seat(0)->GetDesiredLimitBetOrRaiseChips();
    EXPECT_GE(chips, 10);
    EXPECT_LE(chips, 50);
}

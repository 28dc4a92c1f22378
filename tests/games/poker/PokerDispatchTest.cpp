// The draw dispatcher's corrections before the draw (a hand worth drawing to
// is not thrown away; lowball reads the hand as a high hand) for the
// computers and for the human's advice alike, and the computers' own never-
// fold and fold-to-call corrections, which the advice never takes.
#include "PokerAITestUtil.h"

#include "games/poker/PokerDrawai.h"
#include "shell/Player.h"

#include <gtest/gtest.h>

using namespace pokertest;

namespace {

// Seat 1 (the human when bHuman) faces a bet of 10 with a strategy that folds
// to it (a bluff intent), holding the hand; answers the dispatcher's result
// and leaves the advice in the table's suggestion.
int32_t Dispatch(DrawTable& t, const std::vector<int>& hand, bool bBeforeDraw, bool bHuman = false) {
    t.DealIn({0, 1});
    t.Hole(1, hand);
    if (bHuman) t.casino.At(t.Seat(1)->GetCasinoPlayer()).kind = KIND_HUMAN_PORTRAIT;
    t.Acted(1, bBeforeDraw, 2, 8, 0.0);
    t.Round(0);
    t.Pot().Bet(10);
    t.game->SetCurrentPlayer(1);
    return ChooseDrawAction(bBeforeDraw, 2, 2, 0);
}

} // namespace

// Five-card draw before the draw: four of a suit or four in a row is called;
// after the draw the fold stands. The human's advice is corrected the same way.
TEST(PokerDispatch, FiveCardDrawKeepsAHandWorthDrawingTo) {
    struct Case {
        std::vector<int> hand;
        bool bBeforeDraw;
        int32_t action;
    } cases[] = {
        {{C(9, He), C(2, He), C(6, He), C(13, He), C(3, Sp)}, true, POKER_ACTION_CALL}, // four hearts
        {{C(5, Sp), C(6, He), C(7, Cl), C(8, Di), C(13, Sp)},
         true,
         POKER_ACTION_CALL}, // 5-6-7-8 and an odd card
        {{C(5, Sp), C(6, He), C(9, Cl), C(8, Di), C(13, Sp)}, true, POKER_ACTION_FOLD},  // nothing
        {{C(9, He), C(2, He), C(6, He), C(13, He), C(3, Sp)}, false, POKER_ACTION_FOLD}, // after the draw
        {{C(5, Sp), C(6, He), C(7, Cl), C(8, Di), C(13, Sp)}, false, POKER_ACTION_FOLD},
    };
    for (const Case& c : cases)
        for (bool bHuman : {false, true}) {
            DrawTable t;
            const int32_t a = Dispatch(t, c.hand, c.bBeforeDraw, bHuman);
            if (bHuman) {
                EXPECT_EQ(a, POKER_ACTION_WAIT_FOR_HUMAN);
                EXPECT_EQ(t.game->aiState.suggestion.nAction, c.action) << c.bBeforeDraw;
            } else {
                EXPECT_EQ(a, c.action) << c.bBeforeDraw;
            }
        }
}

// Lowball before the draw: an unpaired hand with at most one card above nine
// (the ace counting one), or a pair with none, is kept; the hand is valued
// high, so a wheel (a straight) or a flush is no unpaired hand and folds.
TEST(PokerDispatch, LowballKeepsASmoothHandValuedHigh) {
    struct Case {
        std::vector<int> hand;
        int32_t action;
    } cases[] = {
        {{C(14, Sp), C(3, He), C(5, Cl), C(9, Di), C(13, Sp)}, POKER_ACTION_CALL}, // A-3-5-9-K
        {{C(2, Sp), C(2, He), C(4, Cl), C(6, Di), C(9, Sp)}, POKER_ACTION_CALL},   // 2-2-4-6-9
        {{C(2, Sp), C(4, He), C(6, Cl), C(10, Di), C(13, Sp)}, POKER_ACTION_FOLD}, // 2-4-6-10-K
        {{C(14, Sp), C(2, He), C(3, Cl), C(4, Di), C(5, Sp)}, POKER_ACTION_FOLD},  // the wheel
        {{C(2, He), C(4, He), C(6, He), C(7, He), C(9, He)}, POKER_ACTION_FOLD},   // a low flush
    };
    for (const Case& c : cases)
        for (bool bHuman : {false, true}) {
            DrawTable t(6);
            const int32_t a = Dispatch(t, c.hand, true, bHuman);
            EXPECT_EQ(bHuman ? t.game->aiState.suggestion.nAction : a, c.action);
        }
}

// A computer's fold with its never-fold flag set is a call, and no number is
// drawn for the fold-to-call chance; without the flag the chance's number is
// drawn, also at 0, and at 100 every fold is a call. The human's advice takes
// neither correction. (The draws are counted against the human's, whose
// strategy draws the same numbers and no more.)
TEST(PokerDispatch, NeverFoldAndFoldToCallAreTheComputersOnly) {
    const std::vector<int> nothing = {C(5, Sp), C(6, He), C(9, Cl), C(8, Di), C(13, Sp)};
    auto play = [&](bool bNeverFold, int32_t chance, bool bHuman, Random* after) {
        DrawTable t;
        t.Seat(1)->SetNeverFoldThisHand(bNeverFold);
        t.Seat(1)->SetTournamentFoldToCallChance(chance);
        const int32_t a = Dispatch(t, nothing, false, bHuman);
        *after = t.draws.random;
        return bHuman ? t.game->aiState.suggestion.nAction : a;
    };
    Random human(1), other(1);
    EXPECT_EQ(play(true, 100, true, &human), POKER_ACTION_FOLD);
    struct Case {
        bool bNeverFold;
        int32_t chance;
        int32_t action;
        bool bDraws;
    } cases[] = {
        {true, 0, POKER_ACTION_CALL, false},
        {false, 0, POKER_ACTION_FOLD, true},
        {false, 100, POKER_ACTION_CALL, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(play(c.bNeverFold, c.chance, false, &other), c.action) << c.bNeverFold << " " << c.chance;
        Random expected = human;
        if (c.bDraws) expected.Get(100);
        EXPECT_EQ(other.Get(1000000), expected.Get(1000000)) << c.bNeverFold << " " << c.chance;
    }
}

// What a computer says as it acts (state 9): the words of its fold, check,
// call, bet, raise or all-in by the betting round, the size of the pot and
// in stud its up cards; the script waits for the words, or goes on at the
// next tick when nothing is said.
#include "data/DataIds.h"
#include "shell/SpeechSituations.h"
#include "tests/games/poker/PokerScriptBench.h"

#include <gtest/gtest.h>

using namespace pokertest;

namespace {

struct Words {
    int32_t situation; // -1: nothing is asked
    double importance;
};

template <class Script> Words Said(ScriptBench<Script>& b) {
    if (b.casino.requests.empty()) return {-1, 0};
    EXPECT_EQ(b.casino.requests.size(), 1u);
    return {b.casino.requests[0].iSituation, b.casino.requests[0].dImportance};
}

// Seat 3 (a computer) acts after seat 6 bet 10, or with nothing to call.
template <class Script> void Facing(ScriptBench<Script>& b, PokerHandVariables& v, bool bBet) {
    b.DealIn({3, 6}, v);
    b.Pot().StartBettingRound(1, 3);
    if (bBet)
        b.Pot().Bet(10);
    else
        b.Pot().Check();
    b.game->SetCurrentPlayer(3);
}

} // namespace

// Hold'em: fold, check, call by the round (before the flop the call or the
// see-the-flop words, one in two; on the flop and the turn the call or the
// another-card words; on the river the final call), bet (nothing said),
// raise, all-in.
TEST(PokerComputerWords, HoldemWordsFollowTheRound) {
    struct Case {
        int32_t action, widowCards, bank;
        bool bBet;
        int32_t first, second; // the words (second: the other of a one-in-two draw, or -2)
        double importance, secondImportance;
    } cases[] = {
        {0, 0, 1000, true, SITUATION_POKER_I_FOLD, -2, 0.25, 0},
        {0, 5, 1000, true, SITUATION_POKER_I_FOLD, -2, 0.5, 0},
        {1, 3, 1000, false, SITUATION_POKER_I_CHECK, -2, 0.25, 0},
        {3, 0, 1000, true, SITUATION_POKER_I_CALL, SITUATION_POKER_I_CALL_TO_SEE_FLOP, 0.125, 0.75},
        {3, 3, 1000, true, SITUATION_POKER_I_CALL, SITUATION_POKER_I_CALL_TO_SEE_ANOTHER_CARD, 0.125, 0.75},
        {3, 4, 1000, true, SITUATION_POKER_I_CALL, SITUATION_POKER_I_CALL_TO_SEE_ANOTHER_CARD, 0.125, 0.75},
        {3, 5, 1000, true, SITUATION_POKER_I_CALL_FINAL_ROUND, -2, 0.75, 0},
        {2, 0, 1000, false, -1, -2, 0, 0},
        {2, 5, 1000, false, -1, -2, 0, 0},
        {4, 3, 1000, true, SITUATION_POKER_I_RAISE, -2, 0.75, 0},
        {4, 5, 1000, true, SITUATION_POKER_I_RAISE, -2, 0.75, 0},
        {3, 0, 10, true, SITUATION_POKER_I_BET_IT_ALL, -2, 0.75, 0}, // the call takes the bank
        {4, 0, 15, true, SITUATION_POKER_I_BET_IT_ALL, -2, 0.75, 0},
    };
    for (const Case& c : cases) {
        ScriptBench<PokerHoldemPlayScript> b(0);
        PokerHoldemHandVariables& v = b.game->holdemHand;
        Facing(b, v, c.bBet);
        v.nWidowCards = c.widowCards;
        v.nAction = c.action;
        b.Bank(3, c.bank);
        // The numbers the words draw: a fold's two for the pot's size, a call's one in two.
        Random twin = b.random;
        bool bFirst = true;
        if (c.action == 0) twin.Get(4), twin.Get(4);
        if (c.second != -2) bFirst = twin.Get(2) == 0;
        EXPECT_EQ(b.Run(9), 10);
        EXPECT_EQ(b.Ticks(), 0); // a word said here cues at once: nothing is spoken
        const Words w = Said(b);
        EXPECT_EQ(w.situation, bFirst ? c.first : c.second) << c.action << " " << c.widowCards;
        if (w.situation >= 0) {
            EXPECT_EQ(w.importance, bFirst ? c.importance : c.secondImportance);
        }
        EXPECT_EQ(b.Dollars(3), c.bank) << "only computing";
    }
}

// The big-pot test of a fold: the pot must exceed 5 to 11 late maximums with
// two players dealt in; a pot equal to the drawn threshold is not big.
TEST(PokerComputerWords, AFoldInABigPotSaysSo) {
    for (int over : {0, 2}) {
        ScriptBench<PokerHoldemPlayScript> b(0);
        PokerHoldemHandVariables& v = b.game->holdemHand;
        Random twin = b.random;
        const int32_t r1 = int32_t(twin.Get(4)), r2 = int32_t(twin.Get(4));
        const int32_t threshold = (r1 + r2 + 5) * 20;
        b.DealIn({3, 6}, v);
        // A round of x each, then seat 6 bets 10: the pot is the threshold and over.
        const int32_t x = (threshold + over - 10) / 2;
        b.Pot().StartBettingRound(1, 3);
        b.Pot().Bet(x);
        b.Pot().Call();
        b.Pot().StartBettingRound(1, 3);
        b.Pot().Bet(10);
        ASSERT_EQ(b.Pot().GetTotalPot(), threshold + over);
        b.game->SetCurrentPlayer(3);
        v.nAction = 0;
        b.Run(9);
        EXPECT_EQ(Said(b).situation, over ? SITUATION_POKER_I_FOLD_LARGE_POT : SITUATION_POKER_I_FOLD)
            << over;
    }
}

// The draw game's words: raise 6, all-in 7, the call without a round's words.
TEST(PokerComputerWords, DrawWords) {
    struct Case {
        int32_t action, bank;
        bool bBet;
        int32_t situation;
        double importance;
        int32_t code;
    } cases[] = {
        {3, 1000, true, SITUATION_POKER_I_CALL, 0.125, 3},
        {4, 1000, true, SITUATION_POKER_I_RAISE, 0.75, 6},
        {4, 15, true, SITUATION_POKER_I_BET_IT_ALL, 0.75, 7},
        {1, 1000, false, SITUATION_POKER_I_CHECK, 0.25, 2},
        {2, 1000, false, -1, 0, 4},
    };
    for (const Case& c : cases) {
        ScriptBench<PokerDrawPlayScript> b(5);
        PokerDrawHandVariables& v = b.game->drawHand;
        Facing(b, v, c.bBet);
        b.Bank(3, c.bank);
        v.nAction = c.action;
        EXPECT_EQ(b.Run(9), 10);
        EXPECT_EQ(v.nCommentCode, c.code);
        const Words w = Said(b);
        EXPECT_EQ(w.situation, c.situation);
        if (w.situation >= 0) {
            EXPECT_EQ(w.importance, c.importance);
        }
    }
}

// Stud's call and raise words read the up cards. A call on the last street is
// the final call; in the high-low game from fourth street low up cards (8 or
// lower, the ace high) make the stud call. The raise tests, first that applies.
TEST(PokerComputerWords, StudWordsReadTheUpCards) {
    struct Case {
        int variant, street, action;
        std::vector<std::string> up;
        int32_t situation;
        double importance;
    } cases[] = {
        {4, 4, 3, {"3c", "6d"}, SITUATION_POKER_I_CALL, 0.75},  // the stud call
        {4, 4, 3, {"Ac", "6d"}, SITUATION_POKER_I_CALL, 0.125}, // the ace counts fourteen
        {3, 4, 3, {"3c", "6d"}, SITUATION_POKER_I_CALL, 0.125},
        {3, 7, 3, {"3c", "6d", "9h", "Ks"}, SITUATION_POKER_I_CALL_FINAL_ROUND, 0.75},
        {4, 4, 4, {"Ac", "6d"}, SITUATION_POKER_I_RAISE_WITH_GOOD_LOW_SHOW, 0.75},            // test 6
        {3, 5, 4, {"Jc", "Jd", "4h"}, SITUATION_POKER_I_RAISE_GOOD_HAND_SHOWING, 0.75},       // test 1
        {3, 6, 4, {"Jc", "Jd", "4h", "4s"}, SITUATION_POKER_I_RAISE_GOOD_HAND_SHOWING, 0.75}, // test 2
        {4, 5, 4, {"Ac", "3d", "5h"}, SITUATION_POKER_I_RAISE_GOOD_HAND_SHOWING, 0.75},       // test 3
        {3, 6, 4, {"2h", "5h", "9h", "Kh"}, SITUATION_POKER_I_RAISE_GOOD_HAND_SHOWING, 0.75}, // test 4
        {3, 6, 4, {"2c", "5d", "7h", "9s"}, SITUATION_POKER_I_RAISE_POOR_HAND_SHOWING, 0.75}, // test 5
        {3, 6, 4, {"2c", "2d", "7h", "9s"}, SITUATION_POKER_I_RAISE, 0.75},                   // test 8
        {3, 7, 4, {"2c", "2d", "7h", "9s"}, SITUATION_POKER_I_RAISE, 0.75}, // test 7: the last round
    };
    for (const Case& c : cases) {
        ScriptBench<PokerStudPlayScript> b(c.variant);
        PokerStudHandVariables& v = b.game->studHand;
        Facing(b, v, true);
        std::vector<std::string> cards = {"Qs", "Tc"};
        cards.insert(cards.end(), c.up.begin(), c.up.end());
        b.Give(3, cards);
        v.nStreet = c.street;
        v.nAction = c.action;
        EXPECT_EQ(b.Run(9), 10);
        const Words w = Said(b);
        EXPECT_EQ(w.situation, c.situation)
            << c.variant << " street " << c.street << " " << c.up[0] << c.up[1];
        EXPECT_EQ(w.importance, c.importance) << c.variant << " street " << c.street;
    }
}

// A human acting through the script says nothing; neither does a bet. Words
// that are said hold the script until the character cues it.
TEST(PokerComputerWords, NothingToSayGoesOnAtTheNextTick) {
    ScriptBench<PokerHoldemPlayScript> b(0);
    PokerHoldemHandVariables& v = b.game->holdemHand;
    b.DealIn({3, 5}, v);
    b.Pot().StartBettingRound(1, 3);
    b.Pot().Bet(10);
    b.game->SetCurrentPlayer(5);
    v.nAction = 4;
    EXPECT_EQ(b.Run(9), 10);
    EXPECT_EQ(b.Ticks(), 0);
    EXPECT_TRUE(b.casino.requests.empty());
    EXPECT_EQ(v.nCommentCode, 5);
    // A character that speaks holds the script in state 9 until its words end.
    b.casino.bHold = true;
    b.game->SetCurrentPlayer(3);
    v.nAction = 4;
    EXPECT_EQ(b.Run(9), 10);
    EXPECT_EQ(b.Ticks(), -1);
    ASSERT_EQ(b.casino.held, b.script.get());
    b.casino.held->SetTicks(0);
    EXPECT_EQ(b.Ticks(), 0);
    // Whole hands: the words, spoken at once here, let state 10 follow at the next tick.
    DriverTable t(0);
    t.Take({1, 3});
    int asked = 0;
    t.d.decide = [&](int, int32_t* action) {
        *action = asked++ == 0 ? POKER_ACTION_RAISE : POKER_ACTION_CALL;
        return true;
    };
    ASSERT_TRUE(t.RunUntil(false, 10));
    EXPECT_EQ(t.TicksBetween(9, 10), 1);
}

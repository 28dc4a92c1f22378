// The betting: the forced bets and the first bettor of each round, the turn
// prompt's thinking pause, the human's dialog read once a tick, the action
// carried out in the pot, and where the pot's answer leads: the next turn,
// the end of the round, the refund of uncalled chips, the uncontested win.
#include "data/DataIds.h"
#include "tests/games/poker/PokerScriptBench.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace pokertest;

// A computer thinks for the speed setting × 50 ticks under "Thinking...";
// with the setting at 0 it acts at the next tick. The human is not kept waiting.
TEST(PokerBettingTurn, AComputerThinksForTheSpeedSettingTimesFiftyTicks) {
    for (int speed : {0, 4, 10}) {
        ScriptBench<PokerHoldemPlayScript> b(0);
        b.casino.m_iDelay = speed;
        b.DealIn({4, 5}, b.game->holdemHand);
        b.game->SetCurrentPlayer(4);
        EXPECT_EQ(b.Run(4), 5);
        EXPECT_EQ(b.Ticks(), speed * 50) << speed;
        EXPECT_TRUE(b.Balloon(4).bShown);
        EXPECT_EQ(b.Balloon(4).message, STR_POKER_ACTION_THINKING);
        EXPECT_TRUE(b.game->IsWaitingForPlayer());
        b.game->SetCurrentPlayer(5);
        EXPECT_EQ(b.Run(4), 5);
        EXPECT_EQ(b.Ticks(), 0);
        EXPECT_FALSE(b.Balloon(5).bShown);
    }
    // Through whole hands the pause is the same (0 ticks is the next tick).
    for (int speed : {0, 3}) {
        DriverTable t(0, speed);
        t.Take({1, 2, 3});
        ASSERT_TRUE(t.RunUntil(false, 5));
        EXPECT_EQ(t.TicksBetween(4, 5), speed == 0 ? 1 : 150);
    }
}

// The human's answer is read once a tick: nothing or a code outside 1-3
// keeps the state polling; the call button checks or calls, the raise
// button bets or raises by what the pot allows; fold folds.
TEST(PokerBettingTurn, TheDialogIsPolledUntilItAnswers) {
    struct Case {
        int32_t result;
        bool bBetMade;
        int32_t next, action;
    } cases[] = {
        {0, false, 6, -1}, {7, false, 6, -1}, {-1, true, 6, -1}, {1, false, 10, 1}, {1, true, 10, 3},
        {2, false, 10, 2}, {2, true, 10, 4},  {3, false, 10, 0}, {3, true, 10, 0},
    };
    for (const Case& c : cases) {
        ScriptBench<PokerHoldemPlayScript> b(0);
        PokerHoldemHandVariables& v = b.game->holdemHand;
        b.DealIn({4, 5}, v);
        b.Pot().StartBettingRound(0, 3);
        if (c.bBetMade)
            b.Pot().Bet(10);
        else
            b.Pot().Check();
        b.game->SetCurrentPlayer(5);
        v.nAction = -1;
        b.hooks.makePlayResult = c.result;
        EXPECT_EQ(b.Run(6), c.next) << c.result << " " << c.bBetMade;
        EXPECT_EQ(b.Ticks(), 0);
        EXPECT_EQ(v.nAction, c.action) << c.result << " " << c.bBetMade;
    }
    // Whole hands: answers that say nothing are asked again the next tick.
    DriverTable t(0);
    t.Take({0, 5}, 1000, 5);
    t.NextDealer(5); // heads-up the dealer acts first
    int asked = 0;
    t.d.answerMakePlay = [&](const PokerHandDriver::MakePlayRequest&, int polls) {
        ++asked;
        return polls < 3 ? (polls == 1 ? 9 : 0) : 1;
    };
    ASSERT_TRUE(t.RunUntil(false, 10));
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(t.Count(6), 4);
    EXPECT_EQ(t.TicksBetween(6, 10), 4);
}

// The human's turn opens the dialog with the largest raise, the first round,
// and the button its suggestion preselects: fold 3, check or call 1, bet or raise 2.
TEST(PokerBettingTurn, TheHumansDialogPreselectsTheSuggestion) {
    DriverTable t(0);
    t.Take({0, 1, 5}, 1000, 5);
    std::map<int32_t, int> seen;
    int checked = 0;
    t.d.answerMakePlay = [&](const PokerHandDriver::MakePlayRequest& r, int) {
        const int32_t suggestion = t.Game().aiState.suggestion.nAction;
        static const int16_t kButton[] = {3, 1, 2, 1, 2};
        if (suggestion >= 0 && suggestion <= 4) {
            EXPECT_EQ(r.shSuggestedButton, kButton[suggestion]) << suggestion;
            EXPECT_EQ(r.bFirstRound, t.Game().holdemHand.nWidowCards == 0);
            EXPECT_FALSE(r.bMayNotOpen);
            ++seen[suggestion], ++checked;
        }
        return 1;
    };
    for (int h = 0; h < 40; ++h) {
        for (int s : {0, 1, 5})
            t.CasinoSeat(s).bankroll = MakeMoney(1000, 0);
        ASSERT_FALSE(t.Play().stalled);
    }
    EXPECT_GT(checked, 20);
    EXPECT_GE(seen.size(), 2u);
}

// The pot's answer -3 (a call all-in for less) passes through the refund:
// the uncalled chips go back, and the later rounds are skipped, each after
// half a second, while the widow is dealt to the showdown.
TEST(PokerBettingTurn, NoMoreBettingRefundsTheUncalledChipsAndSkipsTheRounds) {
    DriverTable t(0);
    t.Take({0, 3});
    t.CasinoSeat(3).bankroll = MakeMoney(15, 0);
    t.NextDealer(0);
    t.Deal({{"2c", "7h"}, {"As", "Ad"}}, {"Ks", "Qd", "9h", "5c", "3s"});
    t.actions[0] = {POKER_ACTION_RAISE};
    t.actions[3] = {POKER_ACTION_CALL};
    ASSERT_FALSE(t.Play().stalled);
    // Heads-up: seat 3 blinds 10, the dealer raises to 20, seat 3 calls 5 all-in: 5 go back.
    EXPECT_EQ(t.Count(12), 1);
    EXPECT_EQ(t.d.GetDollarsIn(0), 20);
    EXPECT_TRUE(t.Game().holdemHand.bNoMoreBetting);
    EXPECT_EQ(t.Count(3), 3);
    EXPECT_EQ(t.Count(4), 2); // the dealer's raise and seat 3's call, nothing later
    EXPECT_EQ(t.TicksBetween(3, 13), 30);
    EXPECT_EQ(t.Game().GetWidow()->GetHand()->Size(), 5);
    // The dealer's aces take the 30 of the pot besides the refund of 5.
    EXPECT_NE(t.trace.find("\t0\t5\n"), std::string::npos);
    EXPECT_EQ(t.Net(0), 15);
    EXPECT_EQ(t.Net(3), -15);
}

// All the others fold: the pot's -2 goes straight to the uncontested win,
// with no refund and no end of round.
TEST(PokerBettingTurn, AllOthersFoldingGoesStraightToTheUncontestedWin) {
    struct Case {
        int variant, uncontested;
    } cases[] = {{0, 26}, {3, 54}, {5, 36}};
    for (const Case& c : cases) {
        DriverTable t(c.variant);
        t.Take({0, 1, 2});
        t.NextDealer(0);
        t.bScriptAll = false;
        for (int s : {0, 1, 2})
            t.actions[s] = {POKER_ACTION_FOLD, POKER_ACTION_FOLD};
        ASSERT_FALSE(t.Play().stalled) << c.variant;
        EXPECT_EQ(t.Count(12), 0);
        EXPECT_EQ(t.Count(13), 0);
        EXPECT_EQ(t.Count(c.uncontested), 1);
        EXPECT_EQ(t.TicksBetween(11, c.uncontested, 1), 1) << c.variant;
        EXPECT_EQ(t.Net(0) + t.Net(1) + t.Net(2), 0);
    }
}

// Draw and hold'em blinds: heads-up one blind of the small bet by the player
// after the dealer, the dealer first and three raises; with three or more the
// small blind, the raise to the small bet, the next player first and three
// raises left.
TEST(PokerBettingTurn, TheBlindsOpenTheFirstRound) {
    {
        ScriptBench<PokerDrawPlayScript> heads(5);
        heads.DealIn({2, 6}, heads.game->drawHand);
        heads.game->SetDealer(6);
        EXPECT_EQ(heads.Run(2), 4);
        EXPECT_EQ(heads.game->GetCurrentPlayer(), 6);
        EXPECT_EQ(heads.Balloon(2).message, STR_POKER_ACTION_BLIND);
        EXPECT_STREQ(heads.Amount(2).szText, "$10");
        EXPECT_EQ(heads.Pot().GetTotalPot(), 10);
        int raises = 0;
        while (heads.Pot().IsRaisePossible())
            heads.Pot().Raise(10), ++raises;
        EXPECT_EQ(raises, 3);
    }
    ScriptBench<PokerHoldemPlayScript> b(0);
    PokerHandVariables& v = b.game->holdemHand;
    b.DealIn({1, 3, 4, 7}, v);
    b.game->SetDealer(1);
    EXPECT_EQ(b.Run(2), 4);
    EXPECT_EQ(b.Balloon(3).message, STR_POKER_ACTION_BLIND);
    EXPECT_STREQ(b.Amount(3).szText, "$5");
    EXPECT_EQ(b.Balloon(4).message, STR_POKER_ACTION_BIG_BLIND);
    EXPECT_STREQ(b.Amount(4).szText, "$5"); // the raise part
    EXPECT_EQ(b.Dollars(4), 990);
    EXPECT_EQ(b.game->GetCurrentPlayer(), 7);
    EXPECT_EQ(b.Ticks(), 0);
    int raises = 0;
    while (b.Pot().IsRaisePossible())
        b.Pot().Raise(10), ++raises;
    EXPECT_EQ(raises, 3);
}

// Stud: on third street the lowest up card posts, the first met from the
// dealer's left on a tie; later the best up cards open, again the first met
// on a tie and never a player all-in. With no more betting the round waits
// half a second and goes to its end, the balloons hidden.
TEST(PokerBettingTurn, StudOpensAtTheLowestThenTheBestUpCards) {
    struct Case {
        bool bThird;
        std::vector<std::vector<std::string>> cards; // seats 1, 3, 6: two down, then up cards
        int allIn;
        int opener;
    } cases[] = {
        {true, {{"As", "Ks", "4h"}, {"2c", "3c", "3d"}, {"Qs", "Jd", "9c"}}, -1, 3},
        {true,
         {{"As", "Ks", "3h"}, {"2c", "2d", "7d"}, {"Qs", "Jd", "3c"}},
         -1,
         6}, // the tie to the dealer's left
        {false, {{"As", "Ks", "4h", "4s"}, {"2c", "3c", "Ad", "Kd"}, {"Qs", "Jd", "Ac", "Kc"}}, -1, 1},
        {false, {{"As", "Ks", "Ah", "Kh"}, {"2c", "3c", "Ad", "Kd"}, {"Qs", "Jd", "Ac", "Kc"}}, -1, 6},
        {false, {{"As", "Ks", "Ah", "Kh"}, {"2c", "3c", "Ad", "Kd"}, {"Qs", "Jd", "Ac", "Kc"}}, 6, 1},
    };
    for (const Case& c : cases) {
        ScriptBench<PokerStudPlayScript> b(3);
        PokerStudHandVariables& v = b.game->studHand;
        b.DealIn({1, 3, 6}, v);
        b.game->SetDealer(3);
        const int seats[] = {1, 3, 6};
        for (int i = 0; i < 3; ++i)
            b.Give(seats[i], c.cards[size_t(i)]);
        if (c.allIn >= 0) b.Seat(c.allIn)->SetPlayerStatus(PokerPlayer::ALLIN);
        v.nStreet = c.bThird ? 3 : 4;
        b.Seat(1)->SetActionText(5, 0);
        EXPECT_EQ(b.Run(c.bThird ? 2 : 3), 4);
        EXPECT_EQ(v.nBestShowingIndex, c.opener);
        EXPECT_EQ(b.Balloon(1).bShown, c.bThird && c.opener == 1);
        if (c.bThird) {
            EXPECT_EQ(b.Balloon(c.opener).message, STR_POKER_ACTION_BLIND);
            EXPECT_STREQ(b.Amount(c.opener).szText, "$5");
            EXPECT_TRUE(v.bCompleteBlind);
        } else {
            EXPECT_EQ(b.game->GetCurrentPlayer(), c.opener);
            EXPECT_FALSE(v.bCompleteBlind);
        }
    }
    for (int32_t state : {2, 3}) {
        ScriptBench<PokerStudPlayScript> b(3);
        PokerStudHandVariables& v = b.game->studHand;
        b.DealIn({1, 3}, v);
        v.bNoMoreBetting = true;
        v.bCompleteBlind = true;
        b.Seat(1)->SetActionText(5, 0);
        EXPECT_EQ(b.Run(state), 13);
        EXPECT_EQ(b.Ticks(), 30);
        EXPECT_FALSE(v.bCompleteBlind);
        EXPECT_FALSE(b.Balloon(1).bShown);
        EXPECT_FALSE(b.Pot().IsBettingRoundInProgress());
    }
    ScriptBench<PokerHoldemPlayScript> b(0);
    b.DealIn({1, 3}, b.game->holdemHand);
    b.game->holdemHand.bNoMoreBetting = true;
    EXPECT_EQ(b.Run(3), 13);
    EXPECT_EQ(b.Ticks(), 30);
}

// Stud's third street raised whenever it can by three players: the bring-in
// of 5, the completion to 10, raises of 10 up to the fourth, then two calls:
// each action faces 5, 10, 15, 20, 20 and 10 to call.
TEST(PokerBettingTurn, StudsThirdStreetCompletesAndRaisesToTheCap) {
    DriverTable t(3);
    t.Take({0, 2, 4});
    t.d.decide = [&](int, int32_t* action) {
        PokerPot& pot = t.Game().thePot;
        *action = t.Game().studHand.nStreet != 3 ? (pot.IsCheckOrBetPossible() ? 1 : 3)
                  : pot.IsRaisePossible()        ? POKER_ACTION_RAISE
                                                 : POKER_ACTION_CALL;
        return true;
    };
    std::vector<int32_t> calls;
    t.d.checkAction = [&](int, int32_t*) {
        if (t.Game().studHand.nStreet == 3) calls.push_back(t.Game().thePot.GetCallChips());
    };
    ASSERT_FALSE(t.Play().stalled);
    EXPECT_EQ(calls, (std::vector<int32_t>{5, 10, 15, 20, 20, 10}));
    for (int s : {0, 2, 4})
        EXPECT_EQ(t.d.GetDollarsIn(s), 45) << s; // the ante and 40 on third street, then checks
}

// Carrying out: a check shows its balloon, a fold hides the cards and in the
// draw games puts them on the discard pile, positions 4 down to 0, and one
// player fewer is left. Before the draw a bet, call or raise marks the seat.
TEST(PokerBettingTurn, TheActionIsCarriedOut) {
    ScriptBench<PokerDrawPlayScript> b(5);
    PokerDrawHandVariables& v = b.game->drawHand;
    b.DealIn({0, 1, 2}, v);
    b.Give(1, {"As", "Kd", "7c", "3h", "2s"});
    b.Pot().StartBettingRound(0, 3);
    b.game->SetCurrentPlayer(0);
    v.nAction = 1;
    b.Seat(0)->bBetBeforeDraw = true;
    EXPECT_EQ(b.Run(10), 11);
    EXPECT_EQ(b.Ticks(), 20);
    EXPECT_EQ(b.Balloon(0).message, STR_POKER_ACTION_CHECK);
    EXPECT_FALSE(b.Seat(0)->bBetBeforeDraw);
    EXPECT_EQ(v.nNextPlayer, 1);
    b.game->SetCurrentPlayer(1);
    v.nAction = 0;
    b.Run(10);
    EXPECT_EQ(b.Seat(1)->GetPlayerStatus(), PokerPlayer::FOLDED);
    EXPECT_EQ(b.Balloon(1).message, STR_POKER_ACTION_FOLD);
    EXPECT_EQ(v.nPlayersLeft, 2);
    zelList* pile = b.game->GetDiscardPile();
    ASSERT_EQ(pile->Size(), 5);
    const char* order[] = {"As", "Kd", "7c", "3h", "2s"}; // positions 4 .. 0: the first dealt first
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(static_cast<Card*>(pile->At(i))->GetNumber(), N(order[i]));
    b.game->SetCurrentPlayer(2);
    v.nAction = 2;
    b.Run(10);
    EXPECT_TRUE(b.Seat(2)->bBetBeforeDraw);
    EXPECT_EQ(b.Pot().GetTotalPot(), 10);
    EXPECT_EQ(b.hooks.Count(SND_CHIP), 1);
}

// The end of a betting round, one second later: the family's next phase,
// or the showdown after the last round.
TEST(PokerBettingTurn, TheRoundEndsIntoTheNextPhaseOrTheShowdown) {
    ScriptBench<PokerHoldemPlayScript> h(0);
    for (int32_t cards : {0, 3, 4, 5}) {
        h.game->holdemHand.nWidowCards = cards;
        h.game->holdemHand.bFirstShowdownPot = false;
        EXPECT_EQ(h.Run(13), cards == 5 ? 23 : 14);
        EXPECT_EQ(h.Ticks(), 60);
        EXPECT_EQ(h.game->holdemHand.bFirstShowdownPot, cards == 5);
    }
    ScriptBench<PokerStudPlayScript> s(3);
    for (int32_t street : {3, 6, 7}) {
        s.game->studHand.nStreet = street;
        EXPECT_EQ(s.Run(13), street == 7 ? 51 : 14);
    }
    ScriptBench<PokerDrawPlayScript> d(5);
    for (bool after : {false, true}) {
        d.game->drawHand.bAfterDraw = after;
        EXPECT_EQ(d.Run(13), after ? 33 : 14);
    }
}

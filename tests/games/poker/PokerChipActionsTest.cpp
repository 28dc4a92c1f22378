// The chip actions of the play scripts: what a call, a bet, a raise, a
// forced bet and an ante take from the bank and give the pot, when the bank
// makes them all-in, the balloons they show, the words' code they write and
// the compute-only mode that moves nothing. Stakes: blinds and antes 5, bets
// 10 and 20.
#include "data/DataIds.h"
#include "tests/games/poker/PokerScriptBench.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace pokertest;

namespace {

struct Expect {
    int32_t result;  // the pot's answer, -99 only computing
    int32_t bank;    // the seat's dollars after
    int32_t pot;     // the pot after
    int32_t status;  // the seat's status after
    int32_t message; // the balloon's first line (0: not shown)
    const char* amount;
    int32_t code; // nCommentCode
};

void Check(ScriptBench<PokerHoldemPlayScript>& b, int seat, int32_t result, const Expect& e,
           const char* what) {
    EXPECT_EQ(result, e.result) << what;
    EXPECT_EQ(b.Dollars(seat), e.bank) << what;
    EXPECT_EQ(b.Pot().GetTotalPot(), e.pot) << what;
    EXPECT_EQ(b.Seat(seat)->GetPlayerStatus(), e.status) << what;
    if (e.message) {
        EXPECT_TRUE(b.Balloon(seat).bShown) << what;
        EXPECT_EQ(b.Balloon(seat).message, e.message) << what;
        EXPECT_STREQ(b.Amount(seat).szText, e.amount) << what;
    } else {
        EXPECT_FALSE(b.Balloon(seat).bShown) << what;
    }
    EXPECT_EQ(b.game->holdemHand.nCommentCode, e.code) << what;
}

} // namespace

// Seat 0 has bet 10 (or, for a bet, checked); seat 1 acts with each bank.
TEST(PokerChipActions, TheBankDecidesBetweenTheActionAndAllIn) {
    enum Kind { kCall, kRaise, kBet, kLateBet, kRiverBet };
    const int32_t A = PokerPlayer::ACTIVE, I = PokerPlayer::ALLIN;
    struct Case {
        Kind kind;
        int32_t bank;
        bool bOnlyCompute;
        Expect e;
    } cases[] = {
        {kCall, 11, false, {-1, 1, 20, A, STR_POKER_ACTION_CALL, "", 3}},
        {kCall, 10, false, {-3, 0, 20, I, STR_POKER_ACTION_ALL_IN, "", 6}}, // exactly the call: all-in
        {kCall, 7, false, {-3, 0, 14, I, STR_POKER_ACTION_ALL_IN, "", 6}},  // the 3 uncalled go back
        {kCall, 7, true, {-99, 7, 10, A, 0, "", 6}},
        {kRaise,
         21,
         false,
         {0, 1, 30, A, STR_POKER_ACTION_RAISE, "$10", 5}}, // the balloon shows the raise part
        {kRaise, 20, false, {0, 0, 30, I, STR_POKER_ACTION_ALL_IN, "", 6}}, // exactly call and raise
        {kRaise, 15, false, {0, 0, 25, I, STR_POKER_ACTION_ALL_IN, "", 6}}, // covers the call, not the raise
        {kRaise,
         10,
         false,
         {-3, 0, 20, I, STR_POKER_ACTION_ALL_IN, "", 6}}, // no more than the call: all-in call
        {kRaise, 21, true, {-99, 21, 10, A, 0, "", 5}},
        {kRaise, 6, true, {-99, 6, 10, A, 0, "", 6}},
        {kBet, 11, false, {0, 1, 10, A, STR_POKER_ACTION_RAISE, "$10", 4}}, // before the flop: code 2
        {kBet, 10, false, {0, 0, 10, I, STR_POKER_ACTION_ALL_IN, "", 6}},
        {kLateBet, 11, false, {0, 1, 10, A, STR_POKER_ACTION_BET, "$10", 4}},  // on the flop: code 1
        {kRiverBet, 25, false, {0, 5, 20, A, STR_POKER_ACTION_BET, "$20", 4}}, // the big bet from the turn
        {kRiverBet, 25, true, {-99, 25, 0, A, 0, "", 4}},
    };
    for (const Case& c : cases) {
        ScriptBench<PokerHoldemPlayScript> b(0);
        PokerHoldemHandVariables& v = b.game->holdemHand;
        b.DealIn({0, 1}, v);
        v.nWidowCards = c.kind == kLateBet ? 3 : c.kind == kRiverBet ? 4 : 0;
        v.nCommentCode = -1;
        b.Pot().StartBettingRound(0, 3);
        if (c.kind == kCall || c.kind == kRaise)
            b.Pot().Bet(10);
        else
            b.Pot().Check();
        b.Bank(1, c.bank);
        b.game->SetCurrentPlayer(1);
        PokerHoldemPlayScript& s = *b.script;
        const int32_t r = c.kind == kCall    ? s.MakeCall(c.bOnlyCompute)
                          : c.kind == kRaise ? s.MakeRaise(c.bOnlyCompute)
                                             : s.MakeBet(c.bOnlyCompute);
        const Expect& e = c.e;
        const std::string what = "kind " + std::to_string(c.kind) + " bank " + std::to_string(c.bank) +
                                 (c.bOnlyCompute ? " computing" : "");
        Check(b, 1, r, e, what.c_str());
    }
}

// The largest raise the human's dialog offers: the limit, or what the bank
// holds beyond the call, never below 0.
TEST(PokerChipActions, TheLargestRaiseIsTheLimitOrTheBankBeyondTheCall) {
    struct Case {
        int32_t bank, widowCards, raise;
    } cases[] = {{100, 0, 10}, {100, 4, 20}, {25, 4, 15}, {10, 0, 0}, {4, 0, 0}};
    for (const Case& c : cases) {
        ScriptBench<PokerHoldemPlayScript> b(0);
        PokerHoldemHandVariables& v = b.game->holdemHand;
        b.DealIn({0, 1}, v);
        v.nWidowCards = c.widowCards;
        b.Pot().StartBettingRound(0, 3);
        b.Pot().Bet(10);
        b.Bank(1, c.bank);
        b.game->SetCurrentPlayer(1);
        EXPECT_EQ(b.script->GetLargestRaise(), c.raise) << c.bank << " " << c.widowCards;
        EXPECT_EQ(b.Dollars(1), c.bank);
    }
}

// The draw family words its raise 6 and its all-in 7.
TEST(PokerChipActions, TheDrawFamilyHasItsOwnCodes) {
    ScriptBench<PokerDrawPlayScript> b(5);
    PokerDrawHandVariables& v = b.game->drawHand;
    b.DealIn({0, 1}, v);
    b.Pot().StartBettingRound(0, 3);
    b.Pot().Bet(10);
    b.game->SetCurrentPlayer(1);
    EXPECT_EQ(b.script->MakeRaise(true), -99);
    EXPECT_EQ(v.nCommentCode, 6);
    b.Bank(1, 12);
    EXPECT_EQ(b.script->MakeRaise(true), -99);
    EXPECT_EQ(v.nCommentCode, 7);
    // After the draw the big bet: a raise of 20.
    v.bAfterDraw = true;
    b.Bank(1, 1000);
    b.script->MakeRaise(false);
    EXPECT_EQ(b.Dollars(1), 970);
    EXPECT_STREQ(b.Amount(1).szText, "$20");
}

// The forced bets of draw and hold'em: the small blind, then the raise to
// the small bet measured from what the first poster put in.
TEST(PokerChipActions, TheBlindRaiseBringsTheSecondPosterToTheSmallBet) {
    struct Case {
        int32_t smallBank, bigBank;
        int32_t smallIn, bigIn; // chips each put in
        int32_t bigStatus;
        int32_t bigMessage;
        const char* bigAmount;
    } cases[] = {
        {100, 100, 5, 10, PokerPlayer::ACTIVE, STR_POKER_ACTION_BIG_BLIND, "$5"},
        {3, 100, 3, 10, PokerPlayer::ACTIVE, STR_POKER_ACTION_BIG_BLIND, "$7"}, // a short first poster
        {100, 8, 5, 8, PokerPlayer::ALLIN, STR_POKER_ACTION_ALL_IN, ""}, // covers the call, not the raise
        {100, 4, 5, 4, PokerPlayer::ALLIN, STR_POKER_ACTION_ALL_IN, ""}, // not even the call
    };
    for (const Case& c : cases) {
        ScriptBench<PokerHoldemPlayScript> b(0);
        PokerHoldemHandVariables& v = b.game->holdemHand;
        b.DealIn({0, 1, 2}, v);
        b.Bank(0, c.smallBank);
        b.Bank(1, c.bigBank);
        b.Pot().StartBettingRound(0, 4);
        b.game->SetCurrentPlayer(0);
        const int32_t first = b.script->PostForcedBet(5);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(b.Balloon(0).message, c.smallBank > 5 ? STR_POKER_ACTION_BLIND : STR_POKER_ACTION_ALL_IN);
        b.game->SetCurrentPlayer(1);
        // Every blind raise hands the turn to the next player.
        EXPECT_EQ(b.script->PostForcedRaise(), 2) << c.smallBank << " " << c.bigBank;
        EXPECT_EQ(b.Pot().GetChipsPutIn(0), c.smallIn);
        EXPECT_EQ(b.Pot().GetChipsPutIn(1), c.bigIn);
        EXPECT_EQ(b.Seat(1)->GetPlayerStatus(), c.bigStatus);
        EXPECT_EQ(b.Balloon(1).message, c.bigMessage);
        EXPECT_STREQ(b.Amount(1).szText, c.bigAmount);
        EXPECT_EQ(v.nCommentCode, c.bigStatus == PokerPlayer::ALLIN ? 6 : 0);
    }
}

// Stud: the lowest up card posts the small blind of 5; the next raise
// completes it to the small bet, 5 more; the raise after that is a full 10.
// Only computing leaves the completion to come; an all-in forced bet short of
// the blind still leaves a completion of 5.
TEST(PokerChipActions, StudCompletesTheLowestUpCardsForcedBet) {
    for (int32_t bringInBank : {1000, 3}) {
        ScriptBench<PokerStudPlayScript> b(3);
        PokerStudHandVariables& v = b.game->studHand;
        b.DealIn({0, 1, 2}, v);
        v.nStreet = 3;
        b.Bank(0, bringInBank);
        b.Pot().StartBettingRound(0, 4);
        b.game->SetCurrentPlayer(0);
        EXPECT_EQ(b.script->PostLowHandForcedBet(), 1);
        EXPECT_TRUE(v.bCompleteBlind);
        EXPECT_EQ(b.Pot().GetChipsPutIn(0), bringInBank > 5 ? 5 : 3);
        EXPECT_EQ(b.Balloon(0).message, bringInBank > 5 ? STR_POKER_ACTION_BLIND : STR_POKER_ACTION_ALL_IN);
        b.game->SetCurrentPlayer(1);
        EXPECT_EQ(b.script->GetLargestRaise(), 5);
        EXPECT_EQ(b.script->MakeRaise(true), -99);
        EXPECT_TRUE(v.bCompleteBlind);
        const int32_t call = b.Pot().GetCallChips();
        b.script->MakeRaise(false);
        EXPECT_FALSE(v.bCompleteBlind);
        EXPECT_EQ(b.Pot().GetChipsPutIn(1), call + 5) << bringInBank;
        EXPECT_STREQ(b.Amount(1).szText, "$5");
        b.game->SetCurrentPlayer(2);
        b.script->MakeRaise(false);
        EXPECT_EQ(b.Pot().GetChipsPutIn(2), call + 5 + 10) << bringInBank;
        EXPECT_STREQ(b.Amount(2).szText, "$10");
    }
}

// The forced bet called round to its poster, who bets the small bet on top:
// the completion is over, and the next raise is a whole small bet again.
TEST(PokerChipActions, AStudBetOverTheCalledForcedBetEndsItsCompletion) {
    ScriptBench<PokerStudPlayScript> b(3);
    PokerStudHandVariables& v = b.game->studHand;
    b.DealIn({0, 1, 2}, v);
    v.nStreet = 3;
    b.Pot().StartBettingRound(0, 4);
    b.game->SetCurrentPlayer(0);
    ASSERT_EQ(b.script->PostLowHandForcedBet(), 1);
    b.game->SetCurrentPlayer(1);
    ASSERT_EQ(b.script->MakeCall(false), 2);
    b.game->SetCurrentPlayer(2);
    ASSERT_EQ(b.script->MakeCall(false), 0);
    // Back to the poster with 5 in from each: he may check or bet.
    b.game->SetCurrentPlayer(0);
    ASSERT_TRUE(b.Pot().IsCheckOrBetPossible());
    b.script->MakeBet(false);
    EXPECT_EQ(b.Pot().GetChipsPutIn(0), 15);
    EXPECT_FALSE(v.bCompleteBlind);
    b.game->SetCurrentPlayer(1);
    EXPECT_EQ(b.script->GetLargestRaise(), 10);
    b.script->MakeRaise(false);
    EXPECT_EQ(b.Pot().GetChipsPutIn(1), 25);
    EXPECT_STREQ(b.Amount(1).szText, "$10");
}

// The ante: the full ante with no balloon; a bank of the ante or less pays
// it all and is all-in before the first card.
TEST(PokerChipActions, AShortBankPaysAPartialAnteAllIn) {
    struct Case {
        int32_t bank, paid, after, status;
    } cases[] = {
        {6, 5, 1, PokerPlayer::ACTIVE}, {5, 5, 0, PokerPlayer::ALLIN}, {2, 2, 0, PokerPlayer::ALLIN}};
    for (const Case& c : cases) {
        ScriptBench<DealStudScript> b(3);
        PokerStudHandVariables& v = b.game->studHand;
        b.DealIn({0, 1, 2}, v);
        b.Bank(0, c.bank);
        b.Pot().StartAnteRound(5, 0);
        b.game->SetCurrentPlayer(0);
        EXPECT_EQ(b.Run(4), 5);
        EXPECT_EQ(b.Ticks(), 15);
        EXPECT_EQ(v.nNextPlayer, 1);
        EXPECT_EQ(b.Pot().GetChipsPutIn(0), c.paid) << c.bank;
        EXPECT_EQ(b.Dollars(0), c.after);
        EXPECT_EQ(b.Seat(0)->GetPlayerStatus(), c.status);
        EXPECT_EQ(b.Balloon(0).bShown, c.status == PokerPlayer::ALLIN);
    }
}

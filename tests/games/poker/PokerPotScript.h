// Drives a PokerPot from a table of steps, each with the result code it must
// give, so a scenario of the pot reads as the hand was played.
#pragma once
#include "games/poker/PokerPot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pokertest {

enum PotOp {
    ANTE,
    PAY,
    PARTIAL,
    ROUND,
    CHECK,
    BET,
    BETALLIN,
    CALL,
    CALLALLIN,
    RAISE,
    RAISEALLIN,
    FOLD,
    BLIND,
    BLINDRAISE,
    SETALLIN,
    BONUS,
    FOLDBETWEEN
};

// op, its amount or position, its second value (raises allowed, first
// position, still to act), and the result it must give (kNoResult for the
// operations that give none).
constexpr short kNoResult = -99;
struct PotStep {
    PotOp op;
    int32_t a = 0;
    int32_t b = 0;
    short expect = kNoResult;
};

inline short RunStep(PokerPot& pot, const PotStep& s) {
    switch (s.op) {
    case ANTE:
        pot.StartAnteRound(s.a, short(s.b));
        return kNoResult;
    case PAY:
        return pot.PayAnte();
    case PARTIAL:
        return pot.PayPartialAnte(s.a);
    case ROUND:
        pot.StartBettingRound(short(s.a), short(s.b));
        return kNoResult;
    case CHECK:
        return pot.Check();
    case BET:
        return pot.Bet(s.a);
    case BETALLIN:
        return pot.BetAllIn(s.a);
    case CALL:
        return pot.Call();
    case CALLALLIN:
        return pot.CallAllIn(s.a);
    case RAISE:
        return pot.Raise(s.a);
    case RAISEALLIN:
        return pot.RaiseAllIn(s.a);
    case FOLD:
        return pot.Fold();
    case BLIND:
        return pot.PostBlind(s.a, s.b != 0);
    case BLINDRAISE:
        return pot.PostBlindRaise(s.a, s.b != 0);
    case SETALLIN:
        return pot.SetAllIn(short(s.a));
    case BONUS:
        pot.AddBonusChips(s.a);
        return kNoResult;
    case FOLDBETWEEN:
        return pot.FoldBetweenRounds(short(s.a));
    }
    return kNoResult;
}

// Runs the steps on a new hand of n positions, checking every result.
inline void RunSteps(PokerPot& pot, short n, const std::vector<PotStep>& steps, const std::string& name) {
    pot.Initialize(n);
    for (size_t i = 0; i < steps.size(); ++i) {
        short r = RunStep(pot, steps[i]);
        EXPECT_EQ(r, steps[i].expect) << name << ", step " << i;
    }
}

// Every position's chips in the pot.
inline std::vector<int32_t> ChipsOf(const PokerPot& pot) {
    std::vector<int32_t> v;
    for (short p = 0; p < pot.GetTotalPlayers(); ++p)
        v.push_back(pot.GetChipsPutIn(p));
    return v;
}

} // namespace pokertest

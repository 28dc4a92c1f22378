/*
 * Chooses the actions of computer players in games with a widow, from chances and thresholds that
 * WidowRules names as getters of the player. Each seat keeps an intent, a win chance and a check
 * bias in W() between turns. Intent 0 folds to a bet in the first round, 1 judges afresh, 2 checks
 * or calls in later rounds, 3-5 bet with strength 1-3, 6 bets nearly always, and 10-12 bet like
 * 3-5 but fold where those would call. ReEstimate must store the win chance before
 * LaterRoundAction weighs it.
 */
#include "games/poker/PokerWidowAI.h"

#include "games/poker/PokerAssert.h"
#include "games/poker/PokerHoldemAI.h"
#include "shell/ShellUtilities.h"

namespace widowai {

int R(int n) {
    return RandomNumber(n);
}

namespace {

bool FixedLimit() {
    return pokerGame->GetLimitType() == PokerGame::FIXED_LIMIT;
}

int32_t BetOrRaise() {
    if (NothingToCall()) return POKER_ACTION_BET;
    return Pot().IsRaisePossible() ? POKER_ACTION_RAISE : POKER_ACTION_CALL;
}

int16_t Get(PokerPlayer* p, int16_t (PokerPlayer::*getter)() const) {
    return (p->*getter)();
}

// The end of a first-round turn that does not bet on its intent.
int32_t FirstRoundCheckOrCall(const WidowRules& rules, int seat) {
    if (!NothingToCall()) return POKER_ACTION_CALL;
    if (FixedLimit()) return POKER_ACTION_CHECK;
    const int sum = CountOpponentChecksThisRound();
    const int r = R(Get(Me(), rules.checkedPotBetFactor) + 1);
    // The bias and the checks seen must together pass 10: a bias of 4 with two checks and r = 3
    // gives 10 and checks, r = 4 gives 12 and bets.
    if (W().shCheckBias[seat] + sum * r <= 10) return POKER_ACTION_CHECK;
    Me()->SetLimitBetOrRaiseAggressiveness(int16_t(R(3) + 1));
    return POKER_ACTION_BET;
}

} // namespace

void EnterDecision() {
    const int seat = CurrentSeat();
    POKER_ASSERT(seat >= 0, "pokerGame->GetCurrentPlayer() >= 0");
    POKER_ASSERT(seat < pokerGame->GetNumberOfPlayersAtTable(),
                 "pokerGame->GetCurrentPlayer() < pokerGame->GetNumberOfPlayersAtTable()");
    pokerGame->aiState.pAIPlayer = pokerGame->GetPlayer(seat);
}

// Four draws of 0-20 on top of 60 give 0.60 to 1.40, with values near 1 the likeliest.
double PerHandFactor() {
    int sum = 60;
    for (int i = 0; i < 4; ++i)
        sum += R(21);
    return sum * 0.01;
}

void DrawOpponentNoises(int seat) {
    const int n = pokerGame->GetNumberOfPlayersAtTable();
    for (int t = 0; t < n && t < POKER_AI_SEATS; ++t) {
        // Three draws of 0-50 on top of 25 give a factor from 0.25 to 1.75 around 1.
        int sum = 25;
        for (int i = 0; i < 3; ++i)
            sum += R(51);
        W().dblOpponentNoise[seat][t] = sum * 0.01;
    }
}

void DrawStartingCheckBias(const WidowRules& rules, int seat) {
    const int r = Get(Me(), rules.checkBiasRange);
    const int x = R(r), y = R(r);
    W().shCheckBias[seat] = int16_t((x - y) / 2);
}

int TotalOpponentBets() {
    int B = 0;
    ForEachActiveOpponent(
        [&](int, PokerPlayer* p) { B += Pot().GetTotalBetsOrRaises(short(p->GetPotIndex())); });
    return B;
}

void DrawRoundCheckBias(const WidowRules& rules, int seat, int32_t nWidowCards) {
    if (nWidowCards >= 5) {
        // Just at the limit of 10 that BetIntent tests, so with the last card out a single check
        // can tip it.
        W().shCheckBias[seat] = 10;
        return;
    }
    const int B = TotalOpponentBets();
    const int r = Get(Me(), rules.checkBiasRange);
    const int x = R(r), y = R(r);
    const int z = R(Get(Me(), rules.checkBiasPenalty) + 1);
    W().shCheckBias[seat] = int16_t(x - y - B * z);
}

int16_t RaiseChance(const WidowRules& rules, int32_t nWidowCards, int16_t shMagnitude) {
    int c = (Me()->*rules.raiseChance)(shMagnitude);
    // With the last card out and no bet to call, the chance moves halfway to 100: 40 becomes 70.
    if (nWidowCards == 5 && NothingToCall()) c = c + (100 - c) / 2;
    return int16_t(c);
}

int32_t FirstRoundAction(const WidowRules& rules, int seat) {
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    const int16_t I = w.shIntent[seat];
    if (I == 0) {
        if (!NothingToCall()) return POKER_ACTION_FOLD;
        if (FixedLimit()) return POKER_ACTION_CHECK;
        return FirstRoundCheckOrCall(rules, seat);
    }
    if (I >= 3 && I <= 5) {
        const int16_t m = int16_t(I - 2);
        if (R(100) < RaiseChance(rules, 0, m)) {
            me->SetLimitBetOrRaiseAggressiveness(m);
            // The strength of this bet is already set; the drop counts for the next turn, where 3
            // has become 2 and no longer bets by intent.
            if (R(100) < Get(me, rules.intentDropChance)) w.shIntent[seat] = int16_t(I - 1);
            return BetOrRaise();
        }
    }
    return FirstRoundCheckOrCall(rules, seat);
}

void ReEstimate(const WidowRules& rules, int seat, int32_t nWidowCards, int32_t nPlayersDealt,
                int32_t nPlayersLeft) {
    PokerWidowAIState& w = W();
    // A changed number of players sends the seat back to intent 1; intents 6 and 2 are kept, and
    // only the win chance is renewed.
    if (w.shPlayersLeftRated[seat] != nPlayersLeft && w.shIntent[seat] != 6 && w.shIntent[seat] != 2) {
        w.shPlayersLeftRated[seat] = int16_t(nPlayersLeft);
        w.dblWinChance[seat] = rules.estimate(nWidowCards, nPlayersDealt, nPlayersLeft);
        w.shIntent[seat] = 1;
    } else {
        w.dblWinChance[seat] = rules.estimate(nWidowCards, nPlayersDealt, nPlayersLeft);
    }
}

bool BetIntent(const WidowRules& rules, int32_t nWidowCards, int32_t nPlayersLeft) {
    const int seat = CurrentSeat();
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    const int sum = CountOpponentChecksThisRound();
    const int r = rules.checkedFactorScale * R(Get(me, rules.checkedPotBetFactor) + 1);
    const int k = w.shCheckBias[seat] + sum * r;
    const double Wc = w.dblWinChance[seat];
    // A k above 10 adds its excess in percent: 18 lifts the chance by 0.08. A is tried only after
    // the plain chance has failed all three thresholds, and gives the intents 10-12.
    const double A = k > 10 ? Wc + (k - 10) / 100.0 : Wc;
    const int t3 = (me->*rules.betThreshold)(3);
    const int t2 = (me->*rules.betThreshold)(2);
    const int t1 = (me->*rules.betThreshold)(1);
    const int n = Get(me, rules.betThresholdNoise);
    const int na = R(n), nb = R(n);
    // The measure is an even share among the players left, give or take noise: with four players,
    // no noise, a threshold of 20 and a cut of 5, the chance must exceed 0.15 + 0.25 = 0.40.
    const double base = (1 + na / 100.0 - nb / 100.0) / nPlayersLeft;
    const bool bLast = nWidowCards == 5;
    const int variant = pokerGame->GetVariant();
    auto cut = [&] { return me->GetTournamentBetThresholdCut(bLast, variant); };
    auto cr = [&] { return me->GetTournamentCheckRaiseThresholdCut(); };
    int16_t intent = 0;
    if (Wc > (t3 - cut()) / 100.0 + base)
        intent = 5;
    else if (Wc > (t2 - cut()) / 100.0 + base)
        intent = 4;
    else if (Wc > (t1 - cut()) / 100.0 + base)
        intent = 3;
    else if (A > (t3 - cr()) / 100.0 + base)
        intent = 12;
    else if (A > (t2 - cr()) / 100.0 + base)
        intent = 11;
    else if (A > (t1 - cr()) / 100.0 + base)
        intent = 10;
    if (intent == 0) return false;
    w.shIntent[seat] = intent;
    return true;
}

int32_t LaterRoundAction(const WidowRules& rules, int seat, int32_t nWidowCards, int32_t nPlayersLeft) {
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    const int16_t I = w.shIntent[seat];
    if (I == 6) {
        me->SetLimitBetOrRaiseAggressiveness(3);
        if (NothingToCall()) {
            // One turn in 20 it checks instead, but once all opponents have checked it bets for
            // certain.
            if (!AllOpponentsCheckedOnce() && R(20) == 0) return POKER_ACTION_CHECK;
            return POKER_ACTION_BET;
        }
        return Pot().IsRaisePossible() ? POKER_ACTION_RAISE : POKER_ACTION_CALL;
    }
    if (I == 1) {
        if (Pot().IsCallPossible()) {
            const double ratio = rules.potOddsRatio(w.dblWinChance[seat], me);
            const int16_t n = int16_t(Get(me, rules.potOddsNoise) * (nPlayersLeft - 1));
            const int a = R(n), b = R(n), c = R(n);
            // The ratio must beat about 1, with noise that grows with the number of opponents:
            // draws of 4, 3 and 2 give 1.5.
            const double margin = (a + b - c) / 10.0 + 1;
            if (ratio <= margin) return POKER_ACTION_FOLD;
            if (!BetIntent(rules, nWidowCards, nPlayersLeft)) {
                // Intent 2 skips the pot odds on later turns, so the seat calls without weighing
                // them until it falls back to 1.
                if (R(100) < Get(me, rules.callIntentChance)) w.shIntent[seat] = 2;
                return POKER_ACTION_CALL;
            }
        } else if (!BetIntent(rules, nWidowCards, nPlayersLeft)) {
            return POKER_ACTION_CHECK;
        }
    }
    // The ladder of bet and bluff intents.
    const int16_t J = w.shIntent[seat];
    const int16_t m = J == 5 || J == 12 ? 3 : J == 4 || J == 11 ? 2 : J == 3 || J == 10 ? 1 : 0;
    const bool bBluff = J >= 10 && J <= 12;
    if (m > 0) {
        const int bonus =
            bBluff ? me->GetTournamentRaiseBonus()
                   : me->GetTournamentRaiseBonusWhenIntended(nWidowCards == 5, pokerGame->GetVariant());
        // The bonus narrows the draw: a chance of 40 with a bonus of 20 succeeds 40 times in 80.
        if (R(100 - bonus) < RaiseChance(rules, nWidowCards, m)) {
            me->SetLimitBetOrRaiseAggressiveness(m);
            if (bBluff && !NothingToCall() && !Pot().IsRaisePossible()) return POKER_ACTION_FOLD;
            // One step down from 3-5; a 10-12 also lands on 2-4 and so stops being a bluff.
            if (R(100) < Get(me, rules.intentDropChance))
                w.shIntent[seat] = int16_t(m + 1);
            else if (R(100) < Get(me, rules.passiveIntentChance))
                w.shIntent[seat] = 1;
            return BetOrRaise();
        }
    }
    if (!NothingToCall() && w.shIntent[seat] >= 10 && w.shIntent[seat] <= 12) return POKER_ACTION_FOLD;
    if (R(100) < Get(me, rules.passiveIntentChance)) w.shIntent[seat] = 1;
    return NothingToCall() ? POKER_ACTION_CHECK : POKER_ACTION_CALL;
}

} // namespace widowai

using namespace widowai;

int16_t CountOpponentChecksThisRound() {
    int sum = 0;
    bool bStopped = false;
    ForEachActiveOpponent([&](int, PokerPlayer* p) {
        // The callback has no result with which to end the walk, so the flag skips the rest; one
        // bet by an opponent makes the whole count 0.
        if (bStopped) return;
        const short idx = short(p->GetPotIndex());
        if (Pot().GetBetsOrRaisesThisRound(idx) > 0) {
            sum = 0;
            bStopped = true;
            return;
        }
        sum += Pot().GetChecksThisRound(idx);
    });
    return int16_t(sum);
}

// Exactly one check each is asked for; with no active opponent the answer is true.
bool AllOpponentsCheckedOnce() {
    bool bAll = true;
    ForEachActiveOpponent([&](int, PokerPlayer* p) {
        if (bAll && Pot().GetChecksThisRound(short(p->GetPotIndex())) != 1) bAll = false;
    });
    return bAll;
}

bool IsLateBettingRound(int32_t nWidowCards) {
    switch (pokerGame->GetGameNumber()) {
    case PokerGame::SUIT_SPLIT_WIDOW:
        return nWidowCards >= 2;
    case PokerGame::CROSS_WIDOW:
        return nWidowCards >= 3;
    default:
        return nWidowCards >= 4;
    }
}

bool IsLateBettingRound() {
    // Without a widow the count is 0, which is early in each game.
    return IsLateBettingRound(pokerGame->GetWidow() ? pokerGame->GetWidow()->GetPokerHand().Size() : 0);
}

#include "games/poker/PokerHoldemAI.h"

#include "games/poker/PokerAIDispatch.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerHand.h"
#include "shell/ShellUtilities.h"

namespace {

int R(int n) {
    return RandomNumber(n);
}

int CurrentSeat() {
    return pokerGame->GetCurrentPlayer();
}
PokerWidowAIState& W() {
    return pokerGame->aiState.widow;
}
PokerPlayer* Me() {
    return pokerGame->aiState.pAIPlayer;
}
PokerPot& Pot() {
    return pokerGame->thePot;
}
bool NothingToCall() {
    return Pot().IsCheckOrBetPossible();
}
bool FixedLimit() {
    return pokerGame->GetLimitType() == PokerGame::FIXED_LIMIT;
}

// The ACTIVE players at the other seats, in seat order.
template <class F> void ForEachActiveOpponent(F f) {
    const int me = CurrentSeat();
    const int n = pokerGame->GetNumberOfPlayersAtTable();
    for (int s = 0; s < n; ++s) {
        if (s == me) continue;
        PokerPlayer* p = pokerGame->GetPlayer(s);
        if (p && p->GetPlayerStatus() == PokerPlayer::ACTIVE) f(s, p);
    }
}

// Bet with nothing to call, else raise when the pot allows it, else call.
int32_t BetOrRaise() {
    if (NothingToCall()) return POKER_ACTION_BET;
    return Pot().IsRaisePossible() ? POKER_ACTION_RAISE : POKER_ACTION_CALL;
}

double PerHandFactor() {
    int sum = 60;
    for (int i = 0; i < 4; ++i)
        sum += R(21);
    return sum * 0.01;
}

void DrawHandNoises(int seat) {
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    w.dblHandNoise[seat] = PerHandFactor();
    w.dblDrawNoise[seat] = PerHandFactor();
    const int n = pokerGame->GetNumberOfPlayersAtTable();
    for (int t = 0; t < n && t < POKER_AI_SEATS; ++t) {
        int sum = 25;
        for (int i = 0; i < 3; ++i)
            sum += R(51);
        w.dblOpponentNoise[seat][t] = sum * 0.01;
    }
    const int a = me->GetHoldemOddsNoiseA();
    const int ra = R(a), rb = R(a);
    w.dblOddsNoiseA[seat] = (ra + rb) / 10.0 + 1;
    const int b = me->GetHoldemOddsNoiseB();
    const int rc = R(b), rd = R(b);
    w.dblOddsNoiseB[seat] = (rc + rd) / 10.0 + 1;
    w.bNoisesThisHand[seat] = true;
}

// The starting intent of the seat's first turn of a hand.
void ChooseStartingIntent(int seat, int32_t nPlayersDealt, int32_t nPlayersLeft) {
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    const int r = me->GetHoldemCheckBiasRange();
    const int x = R(r), y = R(r);
    w.shCheckBias[seat] = int16_t((x - y) / 2);
    const int16_t strength = me->GetPokerHand().GetHoldemStrength();
    w.shStartingStrength[seat] = strength;
    w.shWidowCardsRated[seat] = 0;
    const int c = int(me->GetHoldemStartingHandChance(strength, int16_t(nPlayersDealt)) * 100);
    if (!(c > R(100 - me->GetTournamentPlayBonus()))) {
        w.shIntent[seat] = 0;
        return;
    }
    const int16_t trials = int16_t(me->GetHoldemPreflopTrials() + strength + 9 - nPlayersLeft);
    int successes = 0;
    for (int i = 0; i < trials; ++i) {
        const int t = int(me->GetHoldemStartingHandChance(strength, int16_t(nPlayersDealt)) * 10);
        if (t > R(100)) ++successes;
    }
    w.shIntent[seat] = int16_t(successes >= 5 ? 5 : successes >= 3 ? 4 : successes >= 1 ? 3 : 2);
}

// The end of a first-round turn that does not bet on its intent.
int32_t PreflopCheckOrCall(int seat) {
    if (!NothingToCall()) return POKER_ACTION_CALL;
    if (FixedLimit()) return POKER_ACTION_CHECK;
    const int sum = CountOpponentChecksThisRound();
    const int r = R(Me()->GetHoldemCheckedPotBetFactor() + 1);
    if (W().shCheckBias[seat] + sum * r <= 10) return POKER_ACTION_CHECK;
    Me()->SetLimitBetOrRaiseAggressiveness(int16_t(R(3) + 1));
    return POKER_ACTION_BET;
}

// The ladder of bet and bluff intents after the rating (or the pot-odds test).
int32_t LaterRoundLadder(int seat, int32_t nWidowCards) {
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    const int16_t I = w.shIntent[seat];
    int16_t m = 0;
    if (I == 5 || I == 12)
        m = 3;
    else if (I == 4 || I == 11)
        m = 2;
    else if (I == 3 || I == 10)
        m = 1;
    const bool bBluff = I >= 10 && I <= 12;
    if (m > 0) {
        const bool bLast = nWidowCards == 5;
        const int bonus = bBluff ? me->GetTournamentRaiseBonus()
                                 : me->GetTournamentRaiseBonusWhenIntended(bLast, pokerGame->GetVariant());
        if (R(100 - bonus) < ComputeHoldemRaiseChance(nWidowCards, m)) {
            me->SetLimitBetOrRaiseAggressiveness(m);
            if (bBluff && !NothingToCall() && !Pot().IsRaisePossible()) return POKER_ACTION_FOLD;
            if (R(100) < me->GetHoldemIntentDropChance())
                w.shIntent[seat] = int16_t(m + 1);
            else if (R(100) < me->GetHoldemPassiveIntentChance())
                w.shIntent[seat] = 1;
            return BetOrRaise();
        }
    }
    if (!NothingToCall() && w.shIntent[seat] >= 10 && w.shIntent[seat] <= 12) return POKER_ACTION_FOLD;
    if (R(100) < me->GetHoldemPassiveIntentChance()) w.shIntent[seat] = 1;
    return NothingToCall() ? POKER_ACTION_CHECK : POKER_ACTION_CALL;
}

} // namespace

int16_t CountOpponentChecksThisRound() {
    int sum = 0;
    bool bStopped = false;
    ForEachActiveOpponent([&](int, PokerPlayer* p) {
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

bool AllOpponentsCheckedOnce() {
    bool bAll = true;
    ForEachActiveOpponent([&](int, PokerPlayer* p) {
        if (bAll && Pot().GetChecksThisRound(short(p->GetPotIndex())) != 1) bAll = false;
    });
    return bAll;
}

int16_t ComputeHoldemRaiseChance(int32_t nWidowCards, int16_t shMagnitude) {
    int c = Me()->GetHoldemRaiseChance(shMagnitude);
    if (nWidowCards == 5 && NothingToCall()) c = c + (100 - c) / 2;
    return int16_t(c);
}

int32_t ChooseTexasHoldemAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft) {
    const int seat = CurrentSeat();
    POKER_ASSERT(seat >= 0, "pokerGame->GetCurrentPlayer() >= 0");
    POKER_ASSERT(seat < pokerGame->GetNumberOfPlayersAtTable(),
                 "pokerGame->GetCurrentPlayer() < pokerGame->GetNumberOfPlayersAtTable()");
    pokerGame->aiState.pAIPlayer = pokerGame->GetPlayer(seat);
    if (nWidowCards == 0) return ChooseHoldemPreflopAction(0, nPlayersDealt, nPlayersLeft);
    return ChooseHoldemPostflopAction(nWidowCards, nPlayersDealt, nPlayersLeft);
}

int32_t ChooseHoldemPreflopAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft) {
    (void)nWidowCards;
    const int seat = CurrentSeat();
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    if (w.shWidowCardsRated[seat] != 0) ChooseStartingIntent(seat, nPlayersDealt, nPlayersLeft);
    const int16_t I = w.shIntent[seat];
    if (I == 0) {
        if (!NothingToCall()) return POKER_ACTION_FOLD;
        if (FixedLimit()) return POKER_ACTION_CHECK;
        return PreflopCheckOrCall(seat);
    }
    if (I >= 3 && I <= 5) {
        const int16_t m = int16_t(I - 2);
        if (R(100) < ComputeHoldemRaiseChance(0, m)) {
            me->SetLimitBetOrRaiseAggressiveness(m);
            if (R(100) < me->GetHoldemIntentDropChance()) w.shIntent[seat] = int16_t(I - 1);
            return BetOrRaise();
        }
    }
    return PreflopCheckOrCall(seat);
}

int32_t ChooseHoldemPostflopAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft) {
    const int seat = CurrentSeat();
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    if (w.shWidowCardsRated[seat] != nWidowCards) {
        const PokerHand hole = me->GetPokerHand();
        const PokerHand widow = pokerGame->GetWidow()->GetPokerHand();
        if (nWidowCards < 5) {
            int32_t o1 = 0, o2 = 0, o3 = 0, o4 = 0;
            hole.CountHoldemOuts(widow, o1, o2, o3, o4);
            w.lOuts[seat] = o1;
            int B = 0;
            ForEachActiveOpponent(
                [&](int, PokerPlayer* p) { B += Pot().GetTotalBetsOrRaises(short(p->GetPotIndex())); });
            const int r = me->GetHoldemCheckBiasRange();
            const int x = R(r), y = R(r);
            const int z = R(me->GetHoldemCheckBiasPenalty() + 1);
            w.shCheckBias[seat] = int16_t(x - y - B * z);
        } else {
            w.shCheckBias[seat] = 10;
        }
        for (int k = 6; k >= 1; --k)
            hole.CountHoldemOpponentHands(widow, w.lPairsAhead[seat][k - 1], w.lPairsTied[seat][k - 1],
                                          w.lPairsBehind[seat][k - 1], int16_t(k));
        w.shWidowCardsRated[seat] = int16_t(nWidowCards);
        w.shPlayersLeftRated[seat] = int16_t(nPlayersLeft);
        if (nWidowCards == 3 || !w.bNoisesThisHand[seat]) DrawHandNoises(seat);
        w.dblWinChance[seat] = EstimateHoldemWinChance(nWidowCards, nPlayersDealt);
        w.shIntent[seat] = 1;
        if (nWidowCards == 5) {
            bool bNoneAhead = true;
            for (int k = 0; k < 6; ++k)
                bNoneAhead = bNoneAhead && w.lPairsAhead[seat][k] == 0;
            if (bNoneAhead) w.shIntent[seat] = 6;
        }
    } else if (w.shPlayersLeftRated[seat] != nPlayersLeft && w.shIntent[seat] != 6 && w.shIntent[seat] != 2) {
        w.shPlayersLeftRated[seat] = int16_t(nPlayersLeft);
        w.dblWinChance[seat] = EstimateHoldemWinChance(nWidowCards, nPlayersDealt);
        w.shIntent[seat] = 1;
    } else {
        w.dblWinChance[seat] = EstimateHoldemWinChance(nWidowCards, nPlayersDealt);
    }

    const int16_t I = w.shIntent[seat];
    if (I == 6) {
        me->SetLimitBetOrRaiseAggressiveness(3);
        if (NothingToCall()) {
            if (!AllOpponentsCheckedOnce() && R(20) == 0) return POKER_ACTION_CHECK;
            return POKER_ACTION_BET;
        }
        return Pot().IsRaisePossible() ? POKER_ACTION_RAISE : POKER_ACTION_CALL;
    }
    if (I == 1) {
        if (Pot().IsCallPossible()) {
            const double Wc = w.dblWinChance[seat];
            const double ratio = Wc * (Wc + me->GetTournamentWinChanceBonus() / 100.0) * Pot().GetTotalPot() /
                                 Pot().GetCallChips();
            const int16_t n = int16_t(me->GetHoldemPotOddsNoise() * (nPlayersLeft - 1));
            const int a = R(n), b = R(n), c = R(n);
            const double margin = (a + b - c) / 10.0 + 1;
            if (ratio <= margin) return POKER_ACTION_FOLD;
            if (!ChooseHoldemBetIntent(nWidowCards, nPlayersLeft)) {
                if (R(100) < me->GetHoldemCallIntentChance()) w.shIntent[seat] = 2;
                return POKER_ACTION_CALL;
            }
        } else if (!ChooseHoldemBetIntent(nWidowCards, nPlayersLeft)) {
            return POKER_ACTION_CHECK;
        }
    }
    return LaterRoundLadder(seat, nWidowCards);
}

double EstimateHoldemWinChance(int32_t nWidowCards, int32_t nPlayersDealt) {
    const int seat = CurrentSeat();
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    double P = 1;
    const double share = me->GetHoldemBaseWinShare() / nPlayersDealt;
    const PokerHand hole = me->GetPokerHand();
    const PokerHand widow = pokerGame->GetWidow()->GetPokerHand();
    const short widowSuited = widow.GetMostOfOneSuit();
    bool bBelowFlush = true;
    if (widowSuited == 3 || widowSuited == 4) {
        PokerHandValue v;
        (hole + widow).Evaluate(v, true, true, true, true, false, false, false);
        bBelowFlush = v.GetCategory() < Flush;
    }
    ForEachActiveOpponent([&](int s, PokerPlayer* p) {
        const double u = me->EstimateHoldemOpponentUncontestedRate(int16_t(s), int16_t(nPlayersDealt)) *
                         w.dblOpponentNoise[seat][s];
        const bool bCounts = u <= share;
        double M = 1;
        if (bCounts) {
            const short idx = short(p->GetPotIndex());
            const int cb = Pot().GetBetsOrRaisesThisRound(idx);
            const int cc = Pot().GetCallsThisRound(idx);
            const int ob = Pot().GetTotalBetsOrRaises(idx) - cb;
            const int oc = Pot().GetTotalCalls(idx) - cc;
            POKER_ASSERT(cb >= 0, "shCurrentBets >= 0");
            POKER_ASSERT(cc >= 0, "shCurrentCalls >= 0");
            POKER_ASSERT(ob >= 0, "shOldBets >= 0");
            POKER_ASSERT(oc >= 0, "shOldCalls >= 0");
            M = 1 + ob * me->GetHoldemOldBetsWeight() + oc * me->GetHoldemOldCallsWeight() +
                cb * me->GetHoldemCurrentBetsWeight() + cc * me->GetHoldemCurrentCallsWeight();
            if (widowSuited == 3 && bBelowFlush)
                M *= w.dblOddsNoiseA[seat];
            else if (widowSuited == 4 && bBelowFlush)
                M *= w.dblOddsNoiseB[seat];
        }
        for (int k = 6; k >= 1; --k) {
            const double a = w.lPairsAhead[seat][k - 1];
            const double t = w.lPairsTied[seat][k - 1];
            const double b = w.lPairsBehind[seat][k - 1];
            const double n = a + t + b;
            double f = 1;
            if (n == 0) {
                f = 1; // no holding of this class is left: it cannot beat us
            } else if (bCounts) {
                const double pc =
                    me->EstimateHoldemOpponentHandChance(int16_t(s), int16_t(k), int16_t(nPlayersDealt));
                f = 1 - (a / n) * M * pc - (t / n) * (M * 0.25) * pc;
            } else {
                const double g = hole.GetHoldemStrengthShare(int16_t(k));
                f = 1 - g * (a / n) - g * (t / n) * 0.25;
            }
            P *= f;
            if (P < 0) P = 0;
        }
    });
    P *= w.dblHandNoise[seat];
    if (nWidowCards < 5)
        P += double(w.lOuts[seat]) / (50 - nWidowCards) * me->GetHoldemDrawWeight() * w.dblDrawNoise[seat];
    if (P > 100) P = 100;
    return P;
}

bool ChooseHoldemBetIntent(int32_t nWidowCards, int32_t nPlayersLeft) {
    const int seat = CurrentSeat();
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    const int sum = CountOpponentChecksThisRound();
    const int r = R(me->GetHoldemCheckedPotBetFactor() + 1);
    const int k = w.shCheckBias[seat] + sum * r;
    const double Wc = w.dblWinChance[seat];
    const double A = k > 10 ? Wc + (k - 10) / 100.0 : Wc;
    const int t3 = me->GetHoldemBetThreshold(3);
    const int t2 = me->GetHoldemBetThreshold(2);
    const int t1 = me->GetHoldemBetThreshold(1);
    const int n = me->GetHoldemBetThresholdNoise();
    const int na = R(n), nb = R(n);
    const double base = (1 + na / 100.0 - nb / 100.0) / nPlayersLeft;
    const bool bLast = nWidowCards == 5;
    const int variant = pokerGame->GetVariant();
    const int cut = me->GetTournamentBetThresholdCut(bLast, variant);
    const int cr = me->GetTournamentCheckRaiseThresholdCut();
    int16_t intent = 0;
    if (Wc > (t3 - cut) / 100.0 + base)
        intent = 5;
    else if (Wc > (t2 - cut) / 100.0 + base)
        intent = 4;
    else if (Wc > (t1 - cut) / 100.0 + base)
        intent = 3;
    else if (A > (t3 - cr) / 100.0 + base)
        intent = 12;
    else if (A > (t2 - cr) / 100.0 + base)
        intent = 11;
    else if (A > (t1 - cr) / 100.0 + base)
        intent = 10;
    if (intent == 0) return false;
    w.shIntent[seat] = intent;
    return true;
}

bool IsLateBettingRound() {
    const int widow = pokerGame->GetWidow() ? pokerGame->GetWidow()->GetPokerHand().Size() : 0;
    switch (pokerGame->GetGameNumber()) {
    case PokerGame::SUIT_SPLIT_WIDOW:
        return widow >= 2;
    case PokerGame::CROSS_WIDOW:
        return widow >= 3;
    default:
        return widow >= 4;
    }
}

int32_t ChooseHoldemAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft) {
    const int seat = pokerGame->GetCurrentPlayer();
    PokerPlayer* p = pokerGame->GetPlayer(seat);
    if (!POKER_ASSERT(p != nullptr, "pokerGame->GetCurrentPlayer() < pokerGame->GetNumberOfPlayersAtTable()"))
        return POKER_ACTION_FOLD;
    POKER_ASSERT(p->GetPlayerStatus() == PokerPlayer::ACTIVE,
                 "pPlayer->GetPlayerStatus() == PokerPlayer::ACTIVE");
    int32_t action = POKER_ACTION_FOLD;
    switch (pokerGame->GetGameNumber()) {
    case PokerGame::HOLDEM:
    default:
        action = ChooseTexasHoldemAction(nWidowCards, nPlayersDealt, nPlayersLeft);
        break;
    }
    return FinishDecision(p, action, IsLateBettingRound());
}

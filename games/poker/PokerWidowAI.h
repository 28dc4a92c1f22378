// The shape the widow games' decisions share: the first-round action on a
// starting intent, the check bias, the bet-intent test with its three bet and
// three bluff thresholds, the raise chance, and the later-round ladder of
// intents. Each game gives its own strategy getters, pot-odds ratio and
// win-chance estimate; the steps and the order of their draws are common.
#pragma once
#include "games/poker/PokerGame.h"

#include <cstdint>

struct WidowRules {
    int16_t (PokerPlayer::*checkBiasRange)() const;
    int16_t (PokerPlayer::*checkBiasPenalty)() const;
    int16_t (PokerPlayer::*raiseChance)(int16_t) const;
    int16_t (PokerPlayer::*intentDropChance)() const;
    int16_t (PokerPlayer::*passiveIntentChance)() const;
    int16_t (PokerPlayer::*checkedPotBetFactor)() const;
    int16_t (PokerPlayer::*callIntentChance)() const;
    int16_t (PokerPlayer::*potOddsNoise)() const;
    int16_t (PokerPlayer::*betThreshold)(int16_t) const;
    int16_t (PokerPlayer::*betThresholdNoise)() const;
    // The checked-pot factor draw of the bet-intent test is multiplied by this.
    int16_t checkedFactorScale;
    // The pot-odds ratio of a call, from the win chance and the pot.
    double (*potOddsRatio)(double W, PokerPlayer* me);
    // The win chance of the seat from its stored counts.
    double (*estimate)(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft);
};

namespace widowai {

int R(int n);
inline int CurrentSeat() {
    return pokerGame->GetCurrentPlayer();
}
inline PokerWidowAIState& W() {
    return pokerGame->aiState.widow;
}
inline PokerPlayer* Me() {
    return pokerGame->aiState.pAIPlayer;
}
inline PokerPot& Pot() {
    return pokerGame->thePot;
}
inline bool NothingToCall() {
    return Pot().IsCheckOrBetPossible();
}

// The entry's checks and the deciding seat's player.
void EnterDecision();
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
// (60 + four draws of R(21)) / 100: a per-hand factor of 0.60 to 1.40.
double PerHandFactor();
// The seat's row of opponent noises, 0.25 to 1.75 for every table seat.
void DrawOpponentNoises(int seat);
// The bias of the first turn before the flop: (R(r) - R(r)) / 2.
void DrawStartingCheckBias(const WidowRules& rules, int seat);
// The bias of a later round's first turn: x - y - bets so far x z, or 10 on the river.
void DrawRoundCheckBias(const WidowRules& rules, int seat, int32_t nWidowCards);
// The opponents' bets and raises over the whole hand.
int TotalOpponentBets();
// Before the flop, by the stored intent.
int32_t FirstRoundAction(const WidowRules& rules, int seat);
// After the rating: a later turn in the same round re-estimates, and a fold
// since the last turn resets every intent but 2 and 6 to 1.
void ReEstimate(const WidowRules& rules, int seat, int32_t nWidowCards, int32_t nPlayersDealt,
                int32_t nPlayersLeft);
// From the flop on, by the intent after the rating.
int32_t LaterRoundAction(const WidowRules& rules, int seat, int32_t nWidowCards, int32_t nPlayersLeft);
bool BetIntent(const WidowRules& rules, int32_t nWidowCards, int32_t nPlayersLeft);
int16_t RaiseChance(const WidowRules& rules, int32_t nWidowCards, int16_t shMagnitude);

} // namespace widowai

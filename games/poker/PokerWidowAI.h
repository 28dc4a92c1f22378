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

// The suit split and the cross widow share their betting on two half chances:
// the sure-win intents 6 to 9, a bet test without tournament cuts, and a
// ladder whose raises are drawn again against a bet.
struct SplitRules {
    int16_t (PokerPlayer::*callIntentChance)() const;
    int16_t (PokerPlayer::*betThreshold)(int16_t) const;
    int16_t (PokerPlayer::*betThresholdNoise)() const;
    int16_t (PokerPlayer::*intentDropChance)() const;
    int16_t (PokerPlayer::*passiveIntentChance)() const;
    int16_t (PokerPlayer::*checkedPotBetFactor)() const;
    // The cross widow knows no intent 7 and has its own pot-odds margin.
    bool bCross;
    int16_t (*raiseChance)(int32_t nWidowCards, int16_t shMagnitude);
    // Facing a bet on intent 1: whether the pot odds say fold.
    bool (*potOddsFold)(int32_t nWidowCards, int32_t nPlayersLeft);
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

bool SplitBetIntent(const SplitRules& rules, int32_t nWidowCards, int32_t nPlayersLeft);
// The action from the seat's intent after its rating.
int32_t SplitAction(const SplitRules& rules, int seat, int32_t nWidowCards, int32_t nPlayersLeft);
// What the rules for the place within a category read.
struct CategoryView {
    int c = 0; // CategoryIndex of the own value
    int r = 0; // widow cards turned
    PokerHandValue own, widow, used, wused, wrest;
    short Mw = 0;  // most widow cards of one suit
    short cls = 1; // the widow's class, 1-27
    // 1 - the share of holdings that make a straight with the widow alone.
    double straightFactor = 1;
    // The cross widow: trips on a line of trips take no further test, and a
    // flush is placed against the flush line by the seat's four cards.
    bool bCross = false;
    PokerHandValue mine, lineV, lineH;
    short MwV = 0, MwH = 0;
};
// The place of the own hand within its category, 0-1 (-0.02 outside the nine).
double WithinCategory(const CategoryView& v);
// The share of opponent holdings below the own category and place, for a
// widow (or line) of class cls.
double CategoryShare(int cls, int c, double W);
// Which of the nine high categories, no pair 0 to straight flush 8, a value is in (-1 for none).
int CategoryIndex(const PokerHandValue& v);

} // namespace widowai

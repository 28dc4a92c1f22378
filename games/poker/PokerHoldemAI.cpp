/*
 * Picks a computer seat's move in the widow games, working out Texas hold'em here and passing the
 * Omaha, suit split and cross widow games to their own choosers. Before the flop a seat gets a
 * starting intent from its hole cards. Afterwards each new widow size triggers a fresh rating of
 * rival holdings, outs and win chance, and further turns at that size only re-estimate. Ratings
 * live per seat in the shared widow state, so they must be written before the estimate and the
 * betting rules read them. The hold'em tuning reaches the common widow rules through one table of
 * player getters and two callbacks.
 */
#include "games/poker/PokerHoldemAI.h"

#include "games/poker/PokerAIDispatch.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerHand.h"
#include "games/poker/PokerStudAI.h"
#include "games/poker/PokerWidowAI.h"

using namespace widowai;

namespace {

double HoldemEstimate(int32_t nWidowCards, int32_t nPlayersDealt, int32_t) {
    return EstimateHoldemWinChance(nWidowCards, nPlayersDealt);
}

// Win chance counts twice, so weak hands fall off faster than in plain pot odds. With Wc 0.5, a
// bonus of 10, a pot of 100 and 20 to call, the result is 0.5 * 0.6 * 100 / 20 = 1.5.
double HoldemPotOdds(double Wc, PokerPlayer* me) {
    return Wc * (Wc + me->GetTournamentWinChanceBonus() / 100.0) * Pot().GetTotalPot() / Pot().GetCallChips();
}

// The entries are matched by position, so they must stay in the order in which WidowRules declares
// its members.
const WidowRules kHoldem = {
    &PokerPlayer::GetHoldemCheckBiasRange,
    &PokerPlayer::GetHoldemCheckBiasPenalty,
    &PokerPlayer::GetHoldemRaiseChance,
    &PokerPlayer::GetHoldemIntentDropChance,
    &PokerPlayer::GetHoldemPassiveIntentChance,
    &PokerPlayer::GetHoldemCheckedPotBetFactor,
    &PokerPlayer::GetHoldemCallIntentChance,
    &PokerPlayer::GetHoldemPotOddsNoise,
    &PokerPlayer::GetHoldemBetThreshold,
    &PokerPlayer::GetHoldemBetThresholdNoise,
    1,
    HoldemPotOdds,
    HoldemEstimate,
};

void DrawHoldemNoises(int seat) {
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    w.dblHandNoise[seat] = PerHandFactor();
    w.dblDrawNoise[seat] = PerHandFactor();
    DrawOpponentNoises(seat);
    const int a = me->GetHoldemOddsNoiseA();
    const int ra = R(a), rb = R(a);
    // Two draws are summed, scaled to tenths and put on top of 1: draws of 3 and 4 give 1.7.
    // Dividing by 10.0 rather than 10 keeps the fraction.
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
    DrawStartingCheckBias(kHoldem, seat);
    const int16_t strength = me->GetPokerHand().GetHoldemStrength();
    w.shStartingStrength[seat] = strength;
    // Marks the pre-flop rating as made, even when the intent ends up 0 below, so that later turns
    // before the flop keep this intent instead of choosing again.
    w.shWidowCardsRated[seat] = 0;
    // The chance is cut to a whole percent, so 0.257 becomes 25. Failing this single test leaves
    // intent 0 and skips the trials.
    const int c = int(me->GetHoldemStartingHandChance(strength, int16_t(nPlayersDealt)) * 100);
    if (!(c > R(100 - me->GetTournamentPlayBonus()))) {
        w.shIntent[seat] = 0;
        return;
    }
    // Stronger hole cards and fewer players left both give more trials, and so a better chance of
    // a high intent.
    const int16_t trials = int16_t(me->GetHoldemPreflopTrials() + strength + 9 - nPlayersLeft);
    int successes = 0;
    for (int i = 0; i < trials; ++i) {
        const int t = int(me->GetHoldemStartingHandChance(strength, int16_t(nPlayersDealt)) * 10);
        if (t > R(100)) ++successes;
    }
    // Once past the first test the intent is at least 2, even with no success. One or two
    // successes give 3, three or four give 4, and five or more give 5.
    w.shIntent[seat] = int16_t(successes >= 5 ? 5 : successes >= 3 ? 4 : successes >= 1 ? 3 : 2);
}

} // namespace

int16_t ComputeHoldemRaiseChance(int32_t nWidowCards, int16_t shMagnitude) {
    return RaiseChance(kHoldem, nWidowCards, shMagnitude);
}

bool ChooseHoldemBetIntent(int32_t nWidowCards, int32_t nPlayersLeft) {
    return BetIntent(kHoldem, nWidowCards, nPlayersLeft);
}

int32_t ChooseTexasHoldemAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft) {
    EnterDecision();
    if (nWidowCards == 0) return ChooseHoldemPreflopAction(0, nPlayersDealt, nPlayersLeft);
    return ChooseHoldemPostflopAction(nWidowCards, nPlayersDealt, nPlayersLeft);
}

int32_t ChooseHoldemPreflopAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft) {
    (void)nWidowCards;
    const int seat = CurrentSeat();
    if (W().shWidowCardsRated[seat] != 0) ChooseStartingIntent(seat, nPlayersDealt, nPlayersLeft);
    return FirstRoundAction(kHoldem, seat);
}

int32_t ChooseHoldemPostflopAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft) {
    const int seat = CurrentSeat();
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    // The full rating runs once per widow size. Later turns in the same round take the else branch
    // and keep the stored counts.
    if (w.shWidowCardsRated[seat] != nWidowCards) {
        const PokerHand hole = me->GetPokerHand();
        const PokerHand widow = pokerGame->GetWidow()->GetPokerHand();
        // With all five widow cards out there is nothing left to draw, so the outs are left alone;
        // the estimate ignores them then too. Only the first of the four counts is kept.
        if (nWidowCards < 5) {
            int32_t o1 = 0, o2 = 0, o3 = 0, o4 = 0;
            hole.CountHoldemOuts(widow, o1, o2, o3, o4);
            w.lOuts[seat] = o1;
        }
        DrawRoundCheckBias(kHoldem, seat, nWidowCards);
        // Classes run from 1 to 6 but are stored from index 0, hence k - 1 here and in the
        // estimate.
        for (int k = 6; k >= 1; --k)
            hole.CountHoldemOpponentHands(widow, w.lPairsAhead[seat][k - 1], w.lPairsTied[seat][k - 1],
                                          w.lPairsBehind[seat][k - 1], int16_t(k));
        w.shWidowCardsRated[seat] = int16_t(nWidowCards);
        w.shPlayersLeftRated[seat] = int16_t(nPlayersLeft);
        // Drawn anew on the flop and then kept for the later rounds. The second test covers a seat
        // first rated after the flop. This must come before the estimate, which multiplies by
        // these factors.
        if (nWidowCards == 3 || !w.bNoisesThisHand[seat]) DrawHoldemNoises(seat);
        w.dblWinChance[seat] = EstimateHoldemWinChance(nWidowCards, nPlayersDealt);
        w.shIntent[seat] = 1;
        // On the last card, intent 6 is kept for a hand that no rival holding beats in any of the
        // six classes. Holdings that only tie do not prevent it.
        if (nWidowCards == 5) {
            bool bNoneAhead = true;
            for (int k = 0; k < 6; ++k)
                bNoneAhead = bNoneAhead && w.lPairsAhead[seat][k] == 0;
            if (bNoneAhead) w.shIntent[seat] = 6;
        }
    } else {
        ReEstimate(kHoldem, seat, nWidowCards, nPlayersDealt, nPlayersLeft);
    }
    return LaterRoundAction(kHoldem, seat, nWidowCards, nPlayersLeft);
}

// Starts from certainty and multiplies in, for each active opponent and each of the six classes,
// the chance that the class does not beat the seat. The chance of improving is added last. It
// reads the pair counts, outs and noises stored for the seat, so those must already be filled in.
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
    // Three or four widow cards of one suit let an opponent hold a flush. The seat's own hand is
    // evaluated to see whether it falls short of one, and only then do that opponent's bets weigh
    // more below.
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
            // The totals include the current round, so it is subtracted to weight old and new
            // betting separately. Three bets in all with one this round gives ob = 2 and cb = 1.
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
            double f = 1; // no holding of this class is left: none can beat the seat
            if (n > 0 && bCounts) {
                const double pc =
                    me->EstimateHoldemOpponentHandChance(int16_t(s), int16_t(k), int16_t(nPlayersDealt));
                // Ties cost a quarter of a loss. With a = 10, t = 4, b = 86, M = 1.5 and pc = 0.2,
                // f = 1 - 0.03 - 0.003 = 0.967.
                f = 1 - (a / n) * M * pc - (t / n) * (M * 0.25) * pc;
            } else if (n > 0) {
                // For an opponent above the share, betting is ignored and the class is weighted by
                // the seat's own strength share instead.
                const double g = hole.GetHoldemStrengthShare(int16_t(k));
                f = 1 - g * (a / n) - g * (t / n) * 0.25;
            }
            P *= f;
            // A large M can push f below 0. Without this floor, a second negative factor would
            // turn the product positive again.
            if (P < 0) P = 0;
        }
    });
    P *= w.dblHandNoise[seat];
    // 50 is the deck less the two hole cards, so the divisor is the number of unseen cards: 47 on
    // the flop, 46 on the turn. Nine outs on the flop add 9 / 47, about 0.19, before weight and
    // noise.
    if (nWidowCards < 5)
        P += double(w.lOuts[seat]) / (50 - nWidowCards) * me->GetHoldemDrawWeight() * w.dblDrawNoise[seat];
    if (P > 100) P = 100;
    return P;
}

int32_t ChooseHoldemAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft) {
    const int seat = pokerGame->GetCurrentPlayer();
    PokerPlayer* p = pokerGame->GetPlayer(seat);
    // The assertion's result is tested so that a missing player folds here, before p is
    // dereferenced and without reaching FinishDecision.
    if (!POKER_ASSERT(p != nullptr, "pokerGame->GetCurrentPlayer() < pokerGame->GetNumberOfPlayersAtTable()"))
        return POKER_ACTION_FOLD;
    POKER_ASSERT(p->GetPlayerStatus() == PokerPlayer::ACTIVE, "pPlayer->GetPlayerStatus() == ACTIVE");
    int32_t action = POKER_ACTION_FOLD;
    switch (pokerGame->GetGameNumber()) {
    case PokerGame::OMAHA:
        if (pokerGame->GetHighlowType() == PokerGame::HIGH) {
            action = ChooseOmahaHighAction(nWidowCards, nPlayersDealt, nPlayersLeft);
        } else {
            POKER_ASSERT(pokerGame->GetHighlowType() == PokerGame::HIGHLOW,
                         "pokerGame->GetHighlowType() == HIGHLOW");
            POKER_ASSERT(pokerGame->GetHighlowRules() == PokerGame::NODECLARE_EIGHTSORBETTER,
                         "pokerGame->GetHighlowRules() == NODECLARE_EIGHTSORBETTER");
            action = ChooseOmahaHighLowAction(nWidowCards, nPlayersDealt, nPlayersLeft);
        }
        break;
    case PokerGame::HOLDEM:
        action = ChooseTexasHoldemAction(nWidowCards, nPlayersDealt, nPlayersLeft);
        break;
    case PokerGame::SUIT_SPLIT_WIDOW:
        action = ChooseSuitSplitAction(nWidowCards, nPlayersDealt, nPlayersLeft);
        break;
    case PokerGame::CROSS_WIDOW:
        action = ChooseCrossWidowAction(nWidowCards, nPlayersDealt, nPlayersLeft);
        break;
    default:
        // No widow game of this number: the table plays at random rather than stop.
        POKER_ASSERT(false, "false");
        action = ChooseRandomStudAction(0, nPlayersDealt, nPlayersLeft);
        break;
    }
    // Every game's choice passes through here, the random fallback included, so adjustments common
    // to all widow games belong in this step rather than in the choosers.
    return FinishDecision(p, action, IsLateBettingRound(nWidowCards));
}

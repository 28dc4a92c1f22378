/*
 * Decides the bets, raises and discards of computer seats in five-card draw and lowball; shared
 * helpers serve both games, with a `low` flag choosing the strategy figures. A betting decision
 * rates the hand, estimates a win chance, picks an intent and turns that into an action, which
 * ChooseDrawAction then corrects. Results stay per seat in pokerGame->aiState.draw, so the noise,
 * check bias and intent of one decision steer later ones. Enter has to bind the current player
 * first: the bet and discard choosers call it, while steps such as ScoreDrawHand or
 * ChooseDrawBluff rely on an earlier call.
 */
#include "games/poker/PokerDrawai.h"

#include "games/poker/PokerAIDispatch.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerHand.h"
#include "games/poker/PokerHoldemAI.h"
#include "games/poker/PokerWidowAI.h"
#include "shell/ShellUtilities.h"

namespace {

// The callers read the result as one of n equally likely values from 0: r(20) == 0 is one time in
// twenty, r(100) < chance a percentage.
int r(int n) {
    return RandomNumber(n);
}
int Seat() {
    return pokerGame->GetCurrentPlayer();
}
PokerDrawAIState& D() {
    return pokerGame->aiState.draw;
}
// The player bound by the last Enter; it does not follow the current seat by itself.
PokerPlayer* P() {
    return pokerGame->aiState.pDrawAIPlayer;
}
PokerPot& Pot() {
    return pokerGame->thePot;
}
bool CheckOrBet() {
    return Pot().IsCheckOrBetPossible();
}

void Enter() {
    const int seat = Seat();
    POKER_ASSERT(seat >= 0, "pokerGame->GetCurrentPlayer() >= 0");
    POKER_ASSERT(seat < pokerGame->GetNumberOfPlayersAtTable(),
                 "pokerGame->GetCurrentPlayer() < pokerGame->GetNumberOfPlayersAtTable()");
    pokerGame->aiState.pDrawAIPlayer = pokerGame->GetPlayer(seat);
}

// The strategy values of the game being decided.
struct DrawValues {
    // Picks which figures of the same player the getters return, so the betting logic is written
    // once for both games.
    bool low;
    PokerPlayer* p;
    double BaseWinShare() const { return low ? p->GetLowballBaseWinShare() : p->GetDrawBaseWinShare(); }
    double OldBets() const { return low ? p->GetLowballOldBetsWeight() : p->GetDrawOldBetsWeight(); }
    double OldCalls() const { return low ? p->GetLowballOldCallsWeight() : p->GetDrawOldCallsWeight(); }
    double CurrentBets() const {
        return low ? p->GetLowballCurrentBetsWeight() : p->GetDrawCurrentBetsWeight();
    }
    double CurrentCalls() const {
        return low ? p->GetLowballCurrentCallsWeight() : p->GetDrawCurrentCallsWeight();
    }
    int16_t HandWinChance(int16_t i) const {
        return low ? p->GetLowballHandWinChance(i) : p->GetDrawHandWinChance(i);
    }
    int16_t BetThreshold(int16_t m) const {
        return low ? p->GetLowballBetThreshold(m) : p->GetDrawBetThreshold(m);
    }
    int16_t RaiseChance(int16_t m) const {
        return low ? p->GetLowballRaiseChance(m) : p->GetDrawRaiseChance(m);
    }
    int16_t IntentDrop() const {
        return low ? p->GetLowballIntentDropChance() : p->GetDrawIntentDropChance();
    }
    int16_t Passive() const {
        return low ? p->GetLowballPassiveIntentChance() : p->GetDrawPassiveIntentChance();
    }
    int16_t CallIntent() const {
        return low ? p->GetLowballCallIntentChance() : p->GetDrawCallIntentChance();
    }
    int16_t CheckPenalty() const { return low ? p->GetLowballCheckPenalty() : p->GetDrawCheckPenalty(); }
    int16_t CheckBiasRange() const {
        return low ? p->GetLowballCheckBiasRange() : p->GetDrawCheckBiasRange();
    }
    int16_t CheckBiasPenalty() const {
        return low ? p->GetLowballCheckBiasPenalty() : p->GetDrawCheckBiasPenalty();
    }
    int16_t CheckedPotBetFactor() const {
        return low ? p->GetLowballCheckedPotBetFactor() : p->GetDrawCheckedPotBetFactor();
    }
    int16_t BetThresholdNoise() const {
        return low ? p->GetLowballBetThresholdNoise() : p->GetDrawBetThresholdNoise();
    }
    int16_t PotOddsNoise() const { return low ? p->GetLowballPotOddsNoise() : p->GetDrawPotOddsNoise(); }
    double UncontestedRate(int s, int n) const {
        return low ? p->EstimateLowballOpponentUncontestedRate(int16_t(s), int16_t(n))
                   : p->EstimateDrawOpponentUncontestedRate(int16_t(s), int16_t(n));
    }
};

DrawValues Values(bool low) {
    return DrawValues{low, P()};
}

// The hand factor adds four draws to lowBase, so middle values are the most likely: 60 and 21 give
// 0.60 to 1.40, 80 and 11 give 0.80 to 1.20. The opponent factors, 25 plus three draws of up to
// 50, run from 0.25 to 1.75.
void RollNoise(int lowBase, int lowDraws) {
    const int seat = Seat();
    int sum = lowBase;
    for (int i = 0; i < 4; ++i)
        sum += r(lowDraws);
    D().dblDrawHandNoise[seat] = sum * 0.01;
    const int n = pokerGame->GetNumberOfPlayersAtTable();
    for (int o = 0; o < n && o < POKER_AI_SEATS; ++o) {
        int s = 25;
        for (int i = 0; i < 3; ++i)
            s += r(51);
        D().dblDrawOpponentNoise[seat][o] = s * 0.01;
    }
}

// The shared win chance; the lowball rules where `low` says so.
double Estimate(bool low, bool bBeforeDraw, int32_t n, bool bAsOldBetting) {
    // Multiplies one factor per active opponent, the chance of beating that player alone, then
    // applies the seat's hand noise. The hand index, the drawing flag and the noise must be set
    // beforehand. Noise may push the result above 1: 0.9 with a factor of 1.4 gives 1.26.
    const int seat = Seat();
    PokerDrawAIState& d = D();
    const DrawValues v = Values(low);
    PokerPlayer* me = P();
    double chance = 1.0;
    const double bound = v.BaseWinShare() / n;
    const double c = v.HandWinChance(d.shDrawHandIndex[seat]) / 1000.0;
    const bool opened = !low && me->bOpenedPot;
    widowai::ForEachActiveOpponent([&](int s, PokerPlayer* o) {
        double p;
        // An opponent whose noisy uncontested rate passes the bound is met with the bare hand
        // chance, whatever they bet. The bound shrinks with n: 0.8 over 4 players is 0.2.
        if (v.UncontestedRate(s, n) * d.dblDrawOpponentNoise[seat][s] > bound) {
            p = c;
        } else {
            const short idx = short(o->GetPotIndex());
            int cb, cc, ob, oc, k = 0;
            if (!bBeforeDraw) {
                cb = Pot().GetBetsOrRaisesThisRound(idx);
                cc = Pot().GetCallsThisRound(idx);
                ob = Pot().GetTotalBetsOrRaises(idx) - cb;
                oc = Pot().GetTotalCalls(idx) - cc;
                // In draw, betting after the draw weighs double; lowball keeps it single.
                if (!low) cb *= 2, cc *= 2;
            } else {
                cb = Pot().GetTotalBetsOrRaises(idx);
                cc = Pot().GetTotalCalls(idx);
                ob = oc = 0;
            }
            // Opponents who bet or call although this seat opened count double again, four times
            // in all after the draw.
            if (opened) cb *= 2, cc *= 2;
            // Checks count only for an opponent who has neither bet nor called; the draw game
            // looks at them before the draw alone, lowball in both rounds.
            if (bBeforeDraw && cb == 0 && cc == 0)
                k = Pot().GetTotalChecks(idx);
            else if (low && cb == 0 && cc == 0)
                k = Pot().GetChecksThisRound(idx);
            // Has to follow the check count, which tests cb and cc before they move to the old
            // weights and become 0.
            if (low && bAsOldBetting) ob = cb, oc = cc, cb = cc = 0;
            double dw = 0;
            if (!bBeforeDraw || (low && bAsOldBetting)) {
                const int32_t drawn = o->nCardsDrawn;
                if (drawn < 0)
                    dw = 0; // the opponent has not drawn in this hand
                else if (!low)
                    dw = drawn == 0   ? me->GetDrawStoodPatWeight()
                         : drawn == 1 ? me->GetDrawOneCardWeight()
                         : drawn == 2 ? me->GetDrawTwoCardWeight()
                         : drawn == 3 ? me->GetDrawThreeCardWeight()
                                      : 0;
                else
                    dw = drawn == 0   ? me->GetLowballStoodPatWeight()
                         : drawn == 1 ? me->GetLowballOneCardWeight()
                                      : me->GetLowballMultiCardWeight();
            }
            POKER_ASSERT(cb >= 0, "shCurrentBets >= 0");
            POKER_ASSERT(cc >= 0, "shCurrentCalls >= 0");
            POKER_ASSERT(k >= 0, "shCurrentChecks >= 0");
            POKER_ASSERT(ob >= 0, "shOldBets >= 0");
            POKER_ASSERT(oc >= 0, "shOldCalls >= 0");
            // F scales the chance of losing: 1 leaves c as it is, bets raise F and checks lower
            // it. With c = 0.7 and F = 1.5 the factor is 1 - 0.3 * 1.5 = 0.55.
            double F = 1 + ob * v.OldBets() + oc * v.OldCalls() + cb * v.CurrentBets() +
                       cc * v.CurrentCalls() - k * v.CheckPenalty() / (low ? 35.0 : 100.0) + dw;
            if (!low && o->bOpenedPot) F += me->GetDrawThreeCardWeight();
            p = 1 - (1 - c) * F;
        }
        chance *= p;
        // A large F makes p negative; stopping at 0 keeps two such opponents from multiplying back
        // to a positive chance.
        if (chance < 0) chance = 0;
        if (!low && !bBeforeDraw && o->bOpenedPot && d.shDrawHandIndex[seat] < 15) chance = 0;
    });
    // For a drawing hand the opponents' product is dropped, even a 0, and the hand's own chance
    // stands.
    if (d.bDrawingHand[seat]) chance = c;
    chance *= d.dblDrawHandNoise[seat];
    if (chance > 100.0) chance = 100.0;
    return chance;
}

// Compares the stored win chance, which must be fresh, with thresholds above an even share, and
// stores 3 to 5 for value or 8 to 10 for the matching bluffs. When no threshold is met it returns
// false and leaves shDrawIntent alone.
bool Intent(bool low, bool bBeforeDraw, int32_t nPlayersLeft) {
    const int seat = Seat();
    PokerDrawAIState& d = D();
    const DrawValues v = Values(low);
    PokerPlayer* me = P();
    const int checks = CountOpponentChecksThisRound();
    const int x = d.shDrawCheckBias[seat] + checks * r(v.CheckedPotBetFactor() + 1);
    const double w = d.dblDrawWinChance[seat];
    // Only the bias above 10 counts, in hundredths: x = 25 adds 0.15.
    const double adjusted = x > 10 ? w + (x - 10) / 100.0 : w;
    const int t3 = v.BetThreshold(3), t2 = v.BetThreshold(2), t1 = v.BetThreshold(1);
    const int noise = v.BetThresholdNoise();
    const int na = r(noise), nb = r(noise);
    // An even share shaken by the difference of two draws. With 4 players, no noise, t3 = 20 and
    // no cut, intent 5 needs a win chance above 0.25 + 0.20 = 0.45.
    const double base = (1 + na / 100.0 - nb / 100.0) / nPlayersLeft;
    const int cut = me->GetTournamentBetThresholdCut(!bBeforeDraw, pokerGame->GetVariant());
    const int rcut = me->GetTournamentCheckRaiseThresholdCut();
    // Lowball never bluffs at the draw: the flags of a draw hand do not steer it.
    const bool standPat = !low && d.bStandPatBluff[seat];
    const bool oneCard = !low && d.bOneCardBluff[seat];
    int16_t intent = 0;
    // The first match wins. The bluff flags sit between the value steps, so a hand good enough for
    // intent 5 keeps it even when a pat bluff was planned.
    if (w > (t3 - cut) / 100.0 + base)
        intent = 5;
    else if (standPat)
        intent = 10;
    else if (w > (t2 - cut) / 100.0 + base)
        intent = 4;
    else if (oneCard)
        intent = 9;
    else if (w > (t1 - cut) / 100.0 + base)
        intent = 3;
    else if (adjusted > (t3 - rcut) / 100.0 + base)
        intent = 10;
    else if (adjusted > (t2 - rcut) / 100.0 + base)
        intent = 9;
    else if (adjusted > (t1 - rcut) / 100.0 + base)
        intent = 8;
    if (intent == 0) return false;
    d.shDrawIntent[seat] = intent;
    return true;
}

// Gives a percentage that BetAction holds against a random draw. With nothing to call after the
// draw it moves halfway to 100: 40 becomes 70. Lowball never uses nPlayersLeft.
int16_t RaiseNow(bool low, bool bBeforeDraw, int16_t M, int32_t nPlayersLeft) {
    const int c = Values(low).RaiseChance(M);
    if (!bBeforeDraw && CheckOrBet()) return int16_t(c + (100 - c) / 2);
    if (low) return int16_t(c);
    // Own bets this round and players still in lower the chance. One bet with 4 players left gives
    // k = 1 + 4 - 2 = 3, so 60 becomes 20 after the draw and 30 before it.
    const int k = Pot().GetBetsOrRaisesThisRound(short(P()->GetPotIndex())) + nPlayersLeft - 2;
    if (!bBeforeDraw) {
        if (k == 1) return int16_t(2 * c / 3);
        if (k == 2) return int16_t(c / 2);
        if (k == 3) return int16_t(c / 3);
        if (k > 3) return int16_t(c / 4);
        return int16_t(c);
    }
    if (k == 2) return int16_t(2 * c / 3);
    if (k == 3) return int16_t(c / 2);
    if (k > 3) return int16_t(c / 3);
    return int16_t(c);
}

// Stores the made hand's index first, because Estimate reads it for the comparison below; before
// the draw a drawing hand may then replace it.
void Score(bool low, bool bBeforeDraw, int32_t nPlayersLeft) {
    const int seat = Seat();
    PokerDrawAIState& d = D();
    const PokerHand hand = P()->GetPokerHand();
    d.shDrawHandIndex[seat] = low ? hand.GetLowballHandIndex() : hand.GetDrawHandIndex();
    // Cleared before Estimate runs, since a flag left from an earlier rating would make it ignore
    // the opponents.
    d.bDrawingHand[seat] = false;
    if (!bBeforeDraw) return;
    const DrawValues v = Values(low);
    if (!low) {
        const int16_t di = hand.GetDrawingHandIndex();
        if (di < 0) return;
        const double c = Estimate(false, true, nPlayersLeft, false);
        // The drawing hand's bare chance meets the made hand's chance after opponents and noise,
        // so heavy betting favours the drawing hand.
        if (v.HandWinChance(di) / 1000.0 > c) d.shDrawHandIndex[seat] = di, d.bDrawingHand[seat] = true;
        return;
    }
    int16_t best = -1;
    for (int16_t i : {hand.GetLowballHandIndex2(), hand.GetLowballHandIndex3(), hand.GetLowballHandIndex4()})
        if (i >= 0 && (best < 0 || v.HandWinChance(i) > v.HandWinChance(best))) best = i;
    if (best < 0) return;
    const double c = Estimate(true, true, nPlayersLeft, true);
    // Below 0.2 the made hand gives way even to a drawing hand with a smaller chance.
    if (v.HandWinChance(best) / 1000.0 > c || c < 0.2)
        d.shDrawHandIndex[seat] = best, d.bDrawingHand[seat] = true;
}

// The seat's first decision in a round rolls, rates and starts with a fresh intent; later ones
// reuse what was stored. Strong hands go straight to their action, while intent 1 weighs the pot
// odds and asks Intent for something better.
int32_t BetAction(bool low, bool bBeforeDraw, int32_t nPlayersDealt, int32_t nPlayersLeft,
                  int32_t nAnteMultiplier) {
    Enter();
    const int seat = Seat();
    PokerDrawAIState& d = D();
    PokerPlayer* me = P();
    const DrawValues v = Values(low);
    const int16_t R = bBeforeDraw ? 1 : 2;
    // A reference, so what Intent stores is seen here at once. 1 is undecided, 2 stays in
    // passively, 3 to 5 are value bets of rising strength, 6 and 7 the strongest hands, 8 to 10
    // bluffs acting like 3 to 5.
    int16_t& intent = d.shDrawIntent[seat];
    if (d.shDrawRoundRated[seat] == R) {
        // The rating holds while as many players are left, or when intent 2, 6 or 7 is set; only
        // the win chance is refreshed for new bets. Otherwise the intent starts over at 1.
        if (d.shDrawPlayersLeftRated[seat] == nPlayersLeft || intent == 6 || intent == 7 || intent == 2) {
            d.dblDrawWinChance[seat] = Estimate(low, bBeforeDraw, nPlayersDealt, false);
        } else {
            d.shDrawPlayersLeftRated[seat] = int16_t(nPlayersLeft);
            Score(low, bBeforeDraw, nPlayersLeft);
            d.dblDrawWinChance[seat] = Estimate(low, bBeforeDraw, nPlayersDealt, false);
            intent = 1;
        }
    } else {
        // Rolled before Score, whose estimate uses the noise, and not again after the draw, so the
        // seat misjudges the hand the same way in both rounds.
        if (bBeforeDraw) low ? RollLowballHandNoise() : RollDrawHandNoise();
        Score(low, bBeforeDraw, nPlayersLeft);
        const int B = widowai::TotalOpponentBets();
        if (bBeforeDraw) {
            const int g = v.CheckBiasRange();
            const int x = r(g), y = r(g);
            // Two draws subtracted centre on 0, and opponents' bets pull the bias down. The round
            // after the draw builds on this value instead of rolling anew.
            d.shDrawCheckBias[seat] = int16_t(x - y - B * r(v.CheckBiasPenalty() + 1));
        } else {
            d.shDrawCheckBias[seat] = int16_t(d.shDrawCheckBias[seat] - B * r(v.CheckBiasPenalty() + 1));
        }
        d.shDrawRoundRated[seat] = R;
        d.shDrawPlayersLeftRated[seat] = int16_t(nPlayersLeft);
        d.dblDrawWinChance[seat] = Estimate(low, bBeforeDraw, nPlayersDealt, false);
        intent = 1;
        const int16_t i = d.shDrawHandIndex[seat];
        if (!low) {
            if (i == 28)
                intent = 6;
            else if (i == 27 || i == 26)
                intent = 7;
            else if (i == 25 && r(5) < 4)
                intent = 7;
            else if (i == 24 && r(5) < 3)
                intent = 7;
        } else {
            if (i == 41)
                intent = 6;
            else if (i == 40 || i == 39)
                intent = 7;
            else if (i == 38 && r(10) < 8)
                intent = 7;
            else if (i == 37 && r(10) < 7)
                intent = 7;
            else if (i == 36 && r(10) < 5)
                intent = 7;
        }
    }
    // A jackpots pot that grew while nobody could open.
    if (!low && bBeforeDraw && nAnteMultiplier > 1 && CheckOrBet() && d.shDrawHandIndex[seat] >= 14 &&
        d.shDrawHandIndex[seat] <= 28) {
        // Multiplier 3 with 6 at the table and 4 dealt makes limit 4, so three tries; at 30
        // percent each that opens about 66 percent of the time. If none succeeds, the intents
        // below decide.
        const int limit = nAnteMultiplier + (pokerGame->GetNumberOfPlayersAtTable() - nPlayersDealt) / 2;
        for (int tries = 1; tries < limit; ++tries) {
            if (r(100) < me->GetDrawGrownPotOpenChance()) {
                me->SetLimitBetOrRaiseAggressiveness(int16_t(r(3) + 1));
                return POKER_ACTION_BET;
            }
        }
    }
    if (intent == 6) {
        me->SetLimitBetOrRaiseAggressiveness(3);
        if (CheckOrBet())
            return !DidEveryDrawOpponentCheck() && r(20) == 0 ? POKER_ACTION_CHECK : POKER_ACTION_BET;
        return Pot().IsRaisePossible() ? POKER_ACTION_RAISE : POKER_ACTION_CALL;
    }
    if (intent == 7) {
        me->SetLimitBetOrRaiseAggressiveness(3);
        if (CheckOrBet())
            return !DidEveryDrawOpponentCheck() && r(10) == 0 ? POKER_ACTION_CHECK : POKER_ACTION_BET;
        if (Pot().IsRaisePossible()) {
            // Both draws must succeed, so 30 percent becomes 9. This decision still raises; the
            // lower intent acts from the next one.
            if (r(100) < v.IntentDrop() && r(100) < v.IntentDrop()) intent = 5;
            return POKER_ACTION_RAISE;
        }
        return POKER_ACTION_CALL;
    }
    if (intent == 1) {
        bool bIntent;
        if (Pot().IsCallPossible()) {
            const double m = (low ? 1.2 : 1.25) + (bBeforeDraw ? me->GetTournamentPlayBonus() / 100.0 : 0.0);
            const double w = d.dblDrawWinChance[seat];
            const int32_t pot = Pot().GetTotalPot(), call = Pot().GetCallChips();
            // Win chance times boosted win chance against the price of the call: w = 0.5, no
            // bonus, m = 1.25 and 20 to call into 100 give 0.25 * 1.25 / 0.2 = 1.56. A pot of 0
            // gives 0, which folds below.
            const double odds =
                pot > 0 ? w * (w + me->GetTournamentWinChanceBonus() / 100.0) * m / (double(call) / pot)
                        : 0.0;
            int q = v.PotOddsNoise() * (r(nPlayersLeft - 1) + 1);
            if (bBeforeDraw && pokerGame->GetLimitType() != PokerGame::SPREAD_LIMIT) q = 0;
            const int qa = r(q), qb = r(q), qc = r(q);
            int margin = qa + qb - qc;
            if (bBeforeDraw) {
                margin -= r(v.CheckPenalty());
                if (pokerGame->GetLimitType() == PokerGame::FIXED_LIMIT) {
                    if (call <= pokerGame->GetSmallBet()) margin -= r(v.CheckPenalty());
                    margin -= r(v.CheckPenalty() / 2);
                }
            }
            // Keeps the fold limit at 0.05 or more; a limit below 0 would let odds of 0 through.
            if (margin < -19) margin = -19;
            if (odds <= margin / 20.0 + 1) return POKER_ACTION_FOLD;
            bIntent = Intent(low, bBeforeDraw, nPlayersLeft);
            if (!bIntent) {
                // Intent 2 makes later decisions of this round skip the odds and check or call.
                if (r(100) < v.CallIntent()) intent = 2;
                return POKER_ACTION_CALL;
            }
        } else {
            bIntent = Intent(low, bBeforeDraw, nPlayersLeft);
            if (!bIntent) return POKER_ACTION_CHECK;
        }
    }
    // Bet and bluff intents, strongest first.
    struct Pair {
        int16_t value, bluff, magnitude, lower;
    };
    // Each row holds a value intent, its bluff twin, the bet magnitude and the intent to drop to;
    // at most one row matches.
    for (Pair pr : {Pair{5, 10, 3, 4}, Pair{4, 9, 2, 3}, Pair{3, 8, 1, 2}}) {
        if (intent != pr.value && intent != pr.bluff) continue;
        const bool bBluff = intent == pr.bluff;
        const int bonus =
            bBluff ? me->GetTournamentRaiseBonus()
                   : me->GetTournamentRaiseBonusWhenIntended(!bBeforeDraw, pokerGame->GetVariant());
        const int16_t chance = low ? RaiseNow(true, bBeforeDraw, pr.magnitude, nPlayersLeft)
                                   : RaiseNow(false, bBeforeDraw, pr.magnitude, nPlayersLeft);
        // The bonus shrinks the range instead of raising the chance: 40 with a bonus of 20
        // succeeds in 40 of 80 cases.
        if (r(100 - bonus) < chance) {
            me->SetLimitBetOrRaiseAggressiveness(pr.magnitude);
            if (!CheckOrBet() && !Pot().IsRaisePossible() && bBluff) return POKER_ACTION_FOLD;
            // Also matters to this decision: a bluff of 8 or 9 that has just dropped calls further
            // down, where an unchanged one folds.
            if (r(100) < v.IntentDrop())
                intent = pr.lower;
            else if (r(100) < v.Passive())
                intent = 1;
            if (CheckOrBet()) return POKER_ACTION_BET;
            if (Pot().IsRaisePossible() && (low ? r(30) > 7 : r(3) != 0)) return POKER_ACTION_RAISE;
            if (pr.value != 5 && intent == pr.bluff) return POKER_ACTION_FOLD;
            return POKER_ACTION_CALL;
        }
        break;
    }
    // Reached when the raise chance was missed or the intent is passive; a bluff does not pay to
    // stay in.
    if (!CheckOrBet() && intent >= 8 && intent <= 10) return POKER_ACTION_FOLD;
    if (r(100) < v.Passive()) intent = 1;
    return CheckOrBet() ? POKER_ACTION_CHECK : POKER_ACTION_CALL;
}

} // namespace

bool DidEveryDrawOpponentCheck() {
    return AllOpponentsCheckedOnce();
}

void RollDrawHandNoise() {
    RollNoise(60, 21);
}

void RollLowballHandNoise() {
    RollNoise(80, 11);
}

double EstimateDrawWinChance(bool bBeforeDraw, int32_t nPlayers) {
    return Estimate(false, bBeforeDraw, nPlayers, false);
}

double EstimateLowballWinChance(bool bBeforeDraw, int32_t nPlayers, bool bAsOldBetting) {
    return Estimate(true, bBeforeDraw, nPlayers, bAsOldBetting);
}

void ScoreDrawHand(bool bBeforeDraw, int32_t nPlayersLeft) {
    Score(false, bBeforeDraw, nPlayersLeft);
}

void ScoreLowballHand(bool bBeforeDraw, int32_t nPlayersLeft) {
    Score(true, bBeforeDraw, nPlayersLeft);
}

bool ChooseDrawIntent(bool bBeforeDraw, int32_t nPlayersLeft) {
    return Intent(false, bBeforeDraw, nPlayersLeft);
}

bool ChooseLowballIntent(bool bBeforeDraw, int32_t nPlayersLeft) {
    return Intent(true, bBeforeDraw, nPlayersLeft);
}

int16_t GetDrawRaiseChanceNow(bool bBeforeDraw, int16_t shMagnitude, int32_t nPlayersLeft) {
    return RaiseNow(false, bBeforeDraw, shMagnitude, nPlayersLeft);
}

int16_t GetLowballRaiseChanceNow(bool bBeforeDraw, int16_t shMagnitude) {
    return RaiseNow(true, bBeforeDraw, shMagnitude, 0);
}

int32_t ChooseDrawBetAction(bool bBeforeDraw, int32_t nPlayersDealt, int32_t nPlayersLeft,
                            int32_t nAnteMultiplier) {
    return BetAction(false, bBeforeDraw, nPlayersDealt, nPlayersLeft, nAnteMultiplier);
}

int32_t ChooseLowballBetAction(bool bBeforeDraw, int32_t nPlayersDealt, int32_t nPlayersLeft) {
    return BetAction(true, bBeforeDraw, nPlayersDealt, nPlayersLeft, 1);
}

// Returns a card count for the discard step, or -1 for no request. The flags are cleared first
// because Intent reads them in the betting, and a bluff from an earlier hand would otherwise carry
// over.
int16_t ChooseDrawBluff() {
    const int seat = Seat();
    PokerDrawAIState& d = D();
    PokerPlayer* me = P();
    d.bStandPatBluff[seat] = false;
    d.bOneCardBluff[seat] = false;
    // Needs ScoreDrawHand to have run, which sets bDrawingHand; a seat that is all in has no
    // betting left to bluff in.
    if (d.bDrawingHand[seat] || me->GetPlayerStatus() == PokerPlayer::ALLIN) return -1;
    const int g = me->GetDrawCheckBiasRange();
    const int t = me->GetDrawTwoCardDrawChance();
    PokerHandValue v;
    me->GetPokerHand().Evaluate(v, true, true, true, true, false, false, false);
    const PokerCategory cat = v.GetCategory();
    if (cat == ThreeOfAKind) {
        if (r(20) < t) return 2;
    } else if (cat == TwoPair) {
        // Both draws must succeed: g = 30 gives 5 percent of 15 percent, or 0.75 percent.
        if (r(600) < g && r(200) < g) {
            d.bStandPatBluff[seat] = true;
            return 0;
        }
    } else if (cat == OnePair || cat == NoPair) {
        if (r(80) < t) return 2;
        if (r(1200) < g && r(400) < g) {
            d.bOneCardBluff[seat] = true;
            return 1;
        }
        // Fresh draws, not a repeat of the result above: this runs only after the one-card bluff
        // missed.
        if (r(1200) < g && r(400) < g) {
            d.bStandPatBluff[seat] = true;
            return 0;
        }
    }
    return -1;
}

void ChooseDrawDiscards(bool bDiscard[5], int32_t nPlayersLeft) {
    Enter();
    const int seat = Seat();
    // A seat already rated before the draw has its noise; any other needs it here, as scoring
    // multiplies by it.
    if (D().shDrawRoundRated[seat] != 1) RollDrawHandNoise();
    ScoreDrawHand(true, nPlayersLeft);
    const int16_t b = ChooseDrawBluff();
    P()->GetPokerHand().ChooseDrawDiscards(D().shDrawHandIndex[seat], bDiscard, b);
}

void ChooseLowballDiscards(bool bDiscard[5], int32_t nPlayersLeft) {
    Enter();
    const int seat = Seat();
    if (D().shDrawRoundRated[seat] != 1) RollLowballHandNoise();
    ScoreLowballHand(true, nPlayersLeft);
    P()->GetPokerHand().ChooseLowballDiscards(D().shDrawHandIndex[seat], bDiscard);
}

// Lets the game's own chooser decide, then corrects the action in a fixed order: the opening rule,
// the fold of a hand worth drawing to, and last FinishDecision, which sees the corrected action.
int32_t ChooseDrawAction(bool bBeforeDraw, int32_t nPlayersDealt, int32_t nPlayersLeft,
                         int32_t nAnteMultiplier) {
    const int seat = pokerGame->GetCurrentPlayer();
    PokerPlayer* p = pokerGame->GetPlayer(seat);
    if (!POKER_ASSERT(p != nullptr, "pokerGame->GetCurrentPlayer() < pokerGame->GetNumberOfPlayersAtTable()"))
        return POKER_ACTION_FOLD;
    const bool bHigh = pokerGame->GetHighlowType() == PokerGame::HIGH;
    int32_t action = bHigh ? ChooseDrawBetAction(bBeforeDraw, nPlayersDealt, nPlayersLeft, nAnteMultiplier)
                           : ChooseLowballBetAction(bBeforeDraw, nPlayersDealt, nPlayersLeft);
    const PokerHand hand = p->GetPokerHand();
    const bool bNothingToCall = pokerGame->thePot.IsCheckOrBetPossible();
    // A jackpots pot is opened only with jacks or better.
    if (bHigh && bBeforeDraw && pokerGame->GetDrawOption() == 1 && action == POKER_ACTION_BET) {
        PokerHandValue v;
        hand.Evaluate(v, true, true, true, true, false, false, false);
        if (v < PokerHandValue(OnePair, JackValue)) action = POKER_ACTION_CHECK;
    }
    // Before the draw nobody throws away a hand worth drawing to; the human's
    // advice is corrected the same way. Lowball reads the hand as a high hand:
    // a wheel or a low flush is no unpaired hand.
    if (bBeforeDraw && action == POKER_ACTION_FOLD) {
        bool bKeep;
        if (bHigh) {
            bKeep = hand.GetMostOfOneSuit() >= 4 || hand.GetLongestRun() >= 4;
        } else {
            PokerHandValue v;
            hand.Evaluate(v, true, true, true, true, false, false, false);
            bKeep = (v.GetCategory() == NoPair && hand.CountAboveLowValue(9, 1)) ||
                    (v.GetCategory() == OnePair && hand.CountAboveLowValue(9, 0));
        }
        if (bKeep) action = bNothingToCall ? POKER_ACTION_CHECK : POKER_ACTION_CALL;
    }
    return FinishDecision(p, action, !bBeforeDraw);
}

// The cross-widow game's computer players: four cards with one of the cross's
// two lines, played high-low with declarations. The high half comes from the
// widow table by the line's class, the low half from every holding an
// opponent can have with each line, and a third chance weighs winning both
// ways on one line; the betting is the suit split's.
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerHand.h"
#include "games/poker/PokerHoldemAI.h"
#include "games/poker/PokerWidowAI.h"

#include <algorithm>
#include <cmath>

using namespace widowai;

namespace {

// The worth of a made low by its top card five to nine, in two sets.
constexpr double kLowWeightsA[5] = {1.0, 0.9980132151060097, 0.9890852576709899, 0.9653192864707257,
                                    0.9169071229146323};
constexpr double kLowWeightsB[5] = {1.0, 0.9941560969367467, 0.9706006134041177, 0.9150892748759648,
                                    0.8166384521502332};

// True when the win chance is too small for the price. The ratio is the win chance divided by call
// chips over pot: with 20 to call, a pot of 100 and a chance of 0.3 it is 0.3 / 0.2 = 1.5. It is
// held against 1 plus a random margin in twentieths, so a margin of 4 asks for more than 1.2.
bool CrossWidowPotOddsFold(int32_t nWidowCards, int32_t nPlayersLeft) {
    const int seat = CurrentSeat();
    PokerPlayer* me = Me();
    const int32_t pot = Pot().GetTotalPot();
    const double ratio = pot > 0 ? W().dblWinChance[seat] / (double(Pot().GetCallChips()) / pot) : 0;
    int16_t m = 0;
    if (nWidowCards != 0) m = int16_t(me->GetCrossWidowPotOddsNoise() * (R(nPlayersLeft - 1) + 1));
    const int x = R(m), y = R(m), z = R(m);
    int margin = x + y - z;
    if (nWidowCards == 0) margin -= R(me->GetCrossWidowCheckPenalty());
    // The floor keeps the threshold at 0.05 or above, so a ratio of 0, which an empty pot gives,
    // still returns true whatever the noise.
    if (margin < -19) margin = -19;
    return ratio <= margin / 20.0 + 1;
}

int16_t CrossWidowRaise(int32_t nWidowCards, int16_t m) {
    return ComputeCrossWidowRaiseChance(nWidowCards, m);
}

// Entries are matched by position, so their order must follow SplitRules. The same table goes to
// SplitBetIntent and SplitAction, which keeps intent and action on one set of player settings.
const SplitRules kCrossWidow = {
    &PokerPlayer::GetCrossWidowCallIntentChance,
    &PokerPlayer::GetCrossWidowBetThreshold,
    &PokerPlayer::GetCrossWidowBetThresholdNoise,
    &PokerPlayer::GetCrossWidowIntentDropChance,
    &PokerPlayer::GetCrossWidowPassiveIntentChance,
    &PokerPlayer::GetCrossWidowCheckedPotBetFactor,
    true,
    CrossWidowRaise,
    CrossWidowPotOddsFold,
};

// Picks the best five cards and values them under the same flags, so the choice and the value
// follow one ranking. An empty hand gets LowestHighValue, which lets a line without cards still be
// compared.
PokerHandValue High(const PokerHand& h) {
    PokerHandValue v = LowestHighValue;
    if (h.Size() == 0) return v;
    PokerHand best;
    h.GetBestFiveCards(best, true, true, true, true, false, false, false);
    best.Evaluate(v, true, true, true, true, false, false, false);
    return v;
}

// A smaller value is a better low, the sense in which RateCrossWidowHand compares the two lines.
PokerHandValue Low(const PokerHand& h) {
    PokerHand best;
    h.GetBestFiveCards(best, false, true, true, false, false, false, false);
    PokerHandValue v;
    best.Evaluate(v, false, true, true, false, false, false, false);
    return v;
}

// A low of nine or better.
bool MadeLow(const PokerHandValue& low) {
    return low.GetCategory() == NoPair && low.GetStrength() <= NineValue;
}

// L(w): the share of the draws that make a low with top card five to nine,
// each weighted by its worth.
double LowDraw(const PokerHand& h, const double (&w)[5]) {
    // All ten counts go into the total but just the first five earn a weight, so draws that miss a
    // nine low pull the result down. With 10 and 20 in the first two slots, 70 in the last five
    // and the first set of weights, L is 0.1 * 1 + 0.2 * 0.998, about 0.3.
    short counts[10] = {};
    h.CountLowCompletionsFromDeck(counts);
    double T = 0;
    for (short c : counts)
        T += c;
    if (T <= 0) return 0;
    double L = 0;
    for (int i = 0; i < 5; ++i)
        L += counts[i] * w[i] / T;
    return L;
}

// (ties / 2 + wins) / all of the opponents' lows with line Y against the
// seat's two low values.
void LowChances(const PokerHand& own, const PokerHand& Y, const PokerHand& other, const PokerHandValue& lowV,
                const PokerHandValue& lowH, double& vsV, double& vsH) {
    // Slots 0 to 2 belong to the vertical low and 3 to 5 to the horizontal one, each in the order
    // other outcomes, ties, wins. Counts of 30, 10 and 60 give (5 + 60) / 100 = 0.65, and a total
    // of zero gives 0.
    int32_t out[6] = {};
    own.RateCrossWidowLine(lowV, lowH, Y, other, out);
    const double a = double(out[0]) + out[1] + out[2], b = double(out[3]) + out[4] + out[5];
    vsV = a > 0 ? (out[1] / 2.0 + out[2]) / a : 0;
    vsH = b > 0 ? (out[4] / 2.0 + out[5]) / b : 0;
}

// The line the seat plays both ways: the one with the better low, unless only
// the other gives its best high hand.
bool BothWaysLine(int seat) {
    // True means the horizontal line. RateCrossWidowHand leaves exactly one of the two flags set,
    // and with flags in that state both branches return the flagged line, the same one whose low
    // chance EstimateCrossWidowWinChance uses for Lboth.
    const PokerWidowAIState& w = W();
    if (w.dblLowChanceVert[seat] <= w.dblLowChanceHoriz[seat]) return w.bHighHorizOK[seat];
    return !w.bHighVertOK[seat];
}

} // namespace

int16_t ComputeCrossWidowRaiseChance(int32_t nWidowCards, int16_t shMagnitude) {
    const int q = Me()->GetCrossWidowRaiseChance(shMagnitude);
    // With the full widow and nothing to call, the chance moves half the way to 100: 40 becomes
    // 70.
    if (nWidowCards == 5 && NothingToCall()) return int16_t(q + (100 - q) / 2);
    return int16_t(q);
}

bool ChooseCrossWidowBetIntent(int32_t nWidowCards, int32_t nPlayersLeft) {
    return SplitBetIntent(kCrossWidow, nWidowCards, nPlayersLeft);
}

void DrawCrossWidowHandNoise() {
    DrawSuitSplitHandNoise();
}

// Fills the current seat's high, low and potential figures and its line flags from the cards; the
// betting enters later, in EstimateCrossWidowWinChance. It does not touch shWidowCardsRated, so a
// caller that wants the rating remembered must set that itself.
void RateCrossWidowHand(int32_t cardsInWidow) {
    const int seat = CurrentSeat();
    PokerWidowAIState& w = W();
    const int r = std::clamp<int32_t>(cardsInWidow, 0, 5);
    const PokerHand own = Me()->GetPokerHand();
    const PokerPlayer* widow = pokerGame->GetWidow();
    const PokerHand V = widow->GetCrossWidowLine(false, int16_t(r));
    const PokerHand H = widow->GetCrossWidowLine(true, int16_t(r));
    const PokerHand ownV = own + V, ownH = own + H;
    const PokerHandValue highV = High(ownV), highH = High(ownH);
    const PokerHandValue lowV = Low(ownV), lowH = Low(ownH);
    const PokerHandValue lineV = High(V), lineH = High(H);

    auto sameRank = [](const PokerHandValue& a, const PokerHandValue& b) {
        return a.GetCategory() == b.GetCategory() && a.GetStrength() == b.GetStrength();
    };
    // One or both flags can be set at first; the low comparison below then clears one of a pair.
    // Exactly one flag is left set, which satisfies the assertion in ChooseCrossWidowDeclaration,
    // and equal lows keep the vertical line.
    bool vOK, hOK;
    PokerHandValue high;
    if (highH > highV) {
        high = highH, hOK = true, vOK = sameRank(highV, highH);
    } else {
        high = highV, vOK = true, hOK = sameRank(highH, highV);
    }
    // When both lines give the best high, the one with the better low stays.
    if (lowH < lowV) {
        if (hOK) vOK = false;
    } else if (vOK) {
        hOK = false;
    }
    w.bHighVertOK[seat] = vOK;
    w.bHighHorizOK[seat] = hOK;

    int32_t SmV = 0, SmH = 0, SwV = 0, SwH = 0;
    short MmV = 0, MmH = 0, MwV = 0, MwH = 0;
    if (r < 5) {
        ownV.RateSixOrFewerCards(SmV, MmV);
        ownH.RateSixOrFewerCards(SmH, MmH);
    }
    const short Mm = std::max(MmV, MmH);
    V.RateSixOrFewerCards(SwV, MwV);
    H.RateSixOrFewerCards(SwH, MwH);
    const short classV = V.GetPartialHandIndex3(), classH = H.GetPartialHandIndex3();

    CategoryView v;
    v.bCross = true;
    v.r = r;
    v.own = high;
    v.widow = lineV > lineH ? lineV : lineH;
    v.c = CategoryIndex(high);
    v.Mw = std::max(MwV, MwH);
    v.MwV = MwV, v.MwH = MwH;
    v.lineV = lineV, v.lineH = lineH;
    v.mine = High(own);
    double swShare = 0;
    // Each line's count is scaled by a total that falls as the widow grows. With three cards the
    // two lines have different totals, so each is divided before the larger share is taken.
    switch (r) {
    case 1:
        swShare = SwV / 249900.0;
        break;
    case 2:
        swShare = std::max(SwV, SwH) / 249900.0;
        break;
    case 3:
        swShare = std::max(SwV / 230300.0, SwH / 249900.0);
        break;
    case 4:
        swShare = std::max(SwV, SwH) / 230300.0;
        break;
    case 5:
        swShare = std::max(SwV, SwH) / 211876.0;
        break;
    default:
        break;
    }
    v.straightFactor = 1 - swShare;
    const double within = v.c >= 0 ? WithinCategory(v) : -0.02;
    POKER_ASSERT(within > -0.01, "dblWithinCategory > -0.01");
    POKER_ASSERT(within < 1.01, "dblWithinCategory < 1.01");
    double highChance = 0;
    // A negative category index leaves the high half at 0. With two, four or five widow cards the
    // smaller of the two lines' shares counts, so 0.8 against one and 0.7 against the other gives
    // 0.7; with none, one or three the vertical line alone decides.
    if (v.c >= 0) {
        highChance = CategoryShare(classV, v.c, within);
        if (r == 2 || r == 4 || r == 5) highChance = std::min(highChance, CategoryShare(classH, v.c, within));
    }
    w.dblHighHalfChance[seat] = highChance;

    // The low halves; each line's opponents cannot hold the other line's cards.
    double LV = 0, LH = 0;
    if (r >= 1) {
        double vVsV = 0, hVsV = 0;
        LowChances(own, V, H - V, lowV, lowH, vVsV, hVsV);
        LV = vVsV;
        // From two cards on, each of the seat's lows is tested against opponents on either line
        // and keeps its worse result: 0.8 and 0.6 leave 0.6. With one card the horizontal low
        // stays at 0.
        if (r >= 2) {
            double vVsH = 0, hVsH = 0;
            LowChances(own, H, V - H, lowV, lowH, vVsH, hVsH);
            LV = std::min(vVsV, vVsH);
            LH = std::min(hVsV, hVsH);
        }
    }
    w.dblLowChanceVert[seat] = LV;
    w.dblLowChanceHoriz[seat] = LH;
    w.dblSecondHalfChance[seat] = std::max(LV, LH);

    double potential = 0;
    if (r <= 4) {
        double lowTerm = 0;
        switch (r) {
        case 0:
            lowTerm = LowDraw(ownV, kLowWeightsA);
            break;
        case 1:
            lowTerm = 0.65 * LowDraw(ownH, kLowWeightsA) + 0.35 * LowDraw(ownV, kLowWeightsB);
            break;
        case 2:
            lowTerm = 0.35 * LowDraw(ownH, kLowWeightsB) + 0.65 * LowDraw(ownV, kLowWeightsB);
            break;
        case 3:
            lowTerm = 0.65 * LowDraw(ownH, kLowWeightsB) + 0.35 * LowDraw(ownV, kLowWeightsB);
            break;
        default:
            lowTerm = std::max(LowDraw(ownH, kLowWeightsB), LowDraw(ownV, kLowWeightsB));
            break;
        }
        // A made low drops the low draw and also shuts off the high part below, so such a hand
        // ends with a potential of 0. With one card the vertical line alone is tested for it.
        const bool bMadeLow = (r == 1 && MadeLow(lowV)) || (r >= 2 && (MadeLow(lowH) || MadeLow(lowV)));
        if (bMadeLow) lowTerm = 0;
        potential += lowTerm;
        if (!bMadeLow && v.c < 4) {
            // Taking the line's own share off the seat's leaves the improvement that its own cards
            // bring. The floor at 0 stops a strong line from lowering the potential.
            auto positive = [](double d1, double d2) { return std::max(0.0, std::max(d1, d2)); };
            const bool bBothUnder4 = classV < 4 && classH < 4;
            const bool bOneAt4 = (classV < 4 && classH == 4) || (classH < 4 && classV == 4);
            switch (r) {
            case 0:
                potential += SmV / 17296.0;
                if (Mm == 4)
                    potential += 0.6637530485240939;
                else if (Mm == 3)
                    potential += 0.07284921369102684;
                break;
            case 1:
                potential += positive(SmV / 1081.0 - SwV / 249900.0, SmH / 17296.0);
                if (Mm == 4) potential += 0.3538390379278446;
                break;
            case 2:
                potential += positive(SmV / 1081.0 - SwV / 249900.0, SmH / 1081.0 - SwH / 249900.0);
                if (Mm == 4) potential += 0.3538390379278446;
                break;
            default: // 3 and 4
                if (bBothUnder4) {
                    const double d2 = r == 3 ? SmH / 1081.0 - SwH / 249900.0 : SmH / 46.0 - SwH / 230300.0;
                    potential += positive(SmV / 46.0 - SwV / 230300.0, d2);
                }
                if (Mm == 4 && bBothUnder4)
                    potential += 0.1956521739130435;
                else if (Mm == 4 && bOneAt4)
                    potential += 0.09782608695652174;
                break;
            }
        }
    }
    w.dblPotential[seat] = potential;
}

// Turns the stored ratings into one chance by going through the active opponents and scaling the
// seat's risk of losing by each one's betting. It also sets bBothWaysBest, which the declaration
// reads, and it must run after RateCrossWidowHand.
double EstimateCrossWidowWinChance(int32_t nWidowCards, int32_t nPlayersDealt) {
    (void)nWidowCards;
    const int seat = CurrentSeat();
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    const double A = w.dblHighHalfChance[seat], B = w.dblSecondHalfChance[seat];
    const double LV = w.dblLowChanceVert[seat], LH = w.dblLowChanceHoriz[seat];
    const double Lboth = LV <= LH ? (w.bHighHorizOK[seat] ? LH : LV) : (w.bHighVertOK[seat] ? LV : LH);
    const double base = me->GetCrossWidowBaseWinShare() / nPlayersDealt;
    double Pscoop = 1, Psingle = 1, Pboth = 1;
    int n = 0;
    ForEachActiveOpponent([&](int o, PokerPlayer* p) {
        ++n;
        const double u = me->EstimateCrossWidowOpponentUncontestedRate(int16_t(o), int16_t(nPlayersDealt)) *
                         w.dblOpponentNoise[seat][o];
        double f = 1.0;
        // An opponent whose noisy uncontested rate is above the base share keeps f at 1, so his
        // betting is not read as strength.
        if (u <= base) {
            const short idx = short(p->GetPotIndex());
            const int cb = Pot().GetBetsOrRaisesThisRound(idx);
            const int cc = Pot().GetCallsThisRound(idx);
            const int ob = Pot().GetTotalBetsOrRaises(idx) - cb;
            const int oc = Pot().GetTotalCalls(idx) - cc;
            const int ch = cb == 0 && cc == 0 ? Pot().GetChecksThisRound(idx) : 0;
            POKER_ASSERT(cb >= 0, "shCurrentBets >= 0");
            POKER_ASSERT(cc >= 0, "shCurrentCalls >= 0");
            POKER_ASSERT(ch >= 0, "shCurrentChecks >= 0");
            POKER_ASSERT(ob >= 0, "shOldBets >= 0");
            POKER_ASSERT(oc >= 0, "shOldCalls >= 0");
            f = 1 + ob * me->GetCrossWidowOldBetsWeight() + oc * me->GetCrossWidowOldCallsWeight() +
                cb * me->GetCrossWidowCurrentBetsWeight() + cc * me->GetCrossWidowCurrentCallsWeight() -
                ch * me->GetCrossWidowCheckPenalty() / 35.0;
        }
        // f multiplies the chance of losing: 0.8 with f at 1.5 becomes 1 - 0.2 * 1.5 = 0.7, and f
        // at 6 would give -0.2, hence the floor at 0.
        const double hi = std::max(0.0, 1 - (1 - A) * f);
        const double lo = std::max(0.0, 1 - (1 - B) * f);
        const double both = std::max(0.0, 1 - (1 - Lboth) * f);
        const double m = std::max(hi, lo);
        Pscoop *= m;
        Psingle *= 0.5 * m + 0.5;
        // The weaker half weighs 3 against 2, as both must be won: 0.9 and 0.6 give (1.8 + 1.8) /
        // 5 = 0.72.
        Pboth *= (3 * std::min(hi, both) + 2 * std::max(hi, both)) / 5;
    });
    const double pw = me->GetCrossWidowPotentialWeight() / 200.0 * w.dblPotential[seat];
    const double half = std::pow(0.5, n);
    // With no opponent pow(0.5, -1) would be 2 and turn the middle term of T negative; 1 makes
    // that term 0.
    const double halfBefore = n == 0 ? 1 : std::pow(0.5, n - 1);
    // One opponent with m at 0.7 and no potential gives 0.25 + 0 + 0.5 * 0.7 = 0.6.
    const double T = half / 2 + 0.5 * (1 - halfBefore) * (Psingle + pw) + half * (Pscoop + pw);
    const bool bBoth = Pboth > 0.1 && Pboth > T;
    w.bBothWaysBest[seat] = bBoth;
    double chance = (bBoth ? Pboth : T) * w.dblHandNoise[seat];
    if (chance > 100) chance = 100;
    return chance;
}

int32_t ChooseCrossWidowAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft) {
    EnterDecision();
    const int seat = CurrentSeat();
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    // The cards are rated once per widow count; a later turn just redoes the estimate, since bets
    // may have moved. A changed number of players also resets the intent to 1, except for the
    // intents 2, 6, 8 and 9, which hold.
    if (w.shWidowCardsRated[seat] == nWidowCards) {
        const int16_t I = w.shIntent[seat];
        const bool bKeep = I == 2 || I == 6 || I == 8 || I == 9;
        if (w.shPlayersLeftRated[seat] != nPlayersLeft && !bKeep) {
            w.shPlayersLeftRated[seat] = int16_t(nPlayersLeft);
            w.dblWinChance[seat] = EstimateCrossWidowWinChance(nWidowCards, nPlayersDealt);
            w.shIntent[seat] = 1;
        } else {
            w.dblWinChance[seat] = EstimateCrossWidowWinChance(nWidowCards, nPlayersDealt);
        }
        return SplitAction(kCrossWidow, seat, nWidowCards, nPlayersLeft);
    }
    if (nWidowCards == 0 || !w.bNoisesThisHand[seat]) {
        // The hand's noises and bias, drawn at the seat's first rating.
        DrawCrossWidowHandNoise();
        const int B = TotalOpponentBets();
        const int v = me->GetCrossWidowCheckBiasRange();
        const int x = R(v), y = R(v);
        const int z = R(me->GetCrossWidowCheckBiasPenalty() + 1);
        w.shCheckBias[seat] = int16_t(x - y - B * z);
    } else {
        // On later rounds the bias is kept and lowered by this round's opposing bets times one
        // draw, so the reductions add up through the hand.
        int k = 0;
        ForEachActiveOpponent(
            [&](int, PokerPlayer* p) { k += Pot().GetBetsOrRaisesThisRound(short(p->GetPotIndex())); });
        w.shCheckBias[seat] = int16_t(w.shCheckBias[seat] - k * R(me->GetCrossWidowCheckBiasPenalty() + 1));
    }
    w.shWidowCardsRated[seat] = int16_t(nWidowCards);
    w.shPlayersLeftRated[seat] = int16_t(nPlayersLeft);
    RateCrossWidowHand(nWidowCards);
    w.dblWinChance[seat] = EstimateCrossWidowWinChance(nWidowCards, nPlayersDealt);
    w.shIntent[seat] = 1;
    const double A = w.dblHighHalfChance[seat], B = w.dblSecondHalfChance[seat];
    int16_t& I = w.shIntent[seat];
    switch (nWidowCards) {
    case 5:
        // The stricter bound is tested first; otherwise the 0.99 test would catch those hands too.
        if (B > 0.9999 || A > 0.9999)
            I = 6;
        else if (B > 0.99 || A > 0.99)
            I = 8;
        break;
    case 4:
        if (B > 0.99 || A > 0.99) I = 9;
        break;
    case 3:
    case 2: {
        // Each half's draw is made only when that half is near-sure.
        const int odds = nWidowCards == 3 ? 2 : 3;
        if ((B > 0.99 && R(odds) == 0) || (A > 0.99 && R(odds) == 0)) I = 9;
        break;
    }
    default:
        break;
    }
    return SplitAction(kCrossWidow, seat, nWidowCards, nPlayersLeft);
}

// Gives 1 for high, 2 for low and 3 for both ways; line is true for the horizontal line and stays
// false unless both ways is chosen.
void ChooseCrossWidowDeclaration(int32_t& declaration, bool& line) {
    EnterDecision();
    const int seat = CurrentSeat();
    PokerWidowAIState& w = W();
    line = false;
    // Checked once the lines are rated: a seat that never decided in this
    // hand has no flags until then.
    if (w.shWidowCardsRated[seat] != 5) RateCrossWidowHand(5);
    POKER_ASSERT(w.bHighVertOK[seat] || w.bHighHorizOK[seat],
                 "bHighVertOK[pokerGame->GetCurrentPlayer()] || bHighHorizOK[pokerGame->GetCurrentPlayer()]");
    // RateCrossWidowHand does not update the count, so this still holds after the late rating
    // above. That rating makes no estimate, so bBothWaysBest is not read here; the test below
    // takes its place.
    if (w.shWidowCardsRated[seat] != 5) {
        const double A = w.dblHighHalfChance[seat], B = w.dblSecondHalfChance[seat];
        const double LV = w.dblLowChanceVert[seat], LH = w.dblLowChanceHoriz[seat];
        const int a = R(20), b = R(20);
        const int n = Pot().TotalPlayersLeft();
        const int factor = Me()->GetCrossWidowLineChoiceFactor();
        // A factor of 0 or below gives no bound: the seat does not play both ways.
        if (factor > 0 && n > 0) {
            // With equal draws, four players and a factor of 100 the bound is 0.75, so A and B of
            // 0.9 pass with 0.81.
            const double bound = (1 + (a - b) * 0.01) * (1 - 1.0 / n) / (factor / 100.0);
            if (A * B > bound) {
                bool bFound = false;
                // B is the better line's low. When that line is not flagged for the high, the
                // other one must pass the bound with its own low.
                if (LV <= LH) {
                    if (w.bHighHorizOK[seat])
                        line = true, bFound = true;
                    else if (A * LV > bound)
                        line = false, bFound = true;
                } else {
                    if (w.bHighVertOK[seat])
                        line = false, bFound = true;
                    else if (A * LH > bound)
                        line = true, bFound = true;
                }
                if (bFound) {
                    declaration = 3;
                    return;
                }
            }
        }
        w.bBothWaysBest[seat] = false;
    } else if (w.bBothWaysBest[seat]) {
        declaration = 3;
        line = BothWaysLine(seat);
        return;
    }
    // Equal halves go low.
    declaration = w.dblHighHalfChance[seat] <= w.dblSecondHalfChance[seat] ? 2 : 1;
}

/*
 * Decides the computer seats' Omaha betting, high and high-low, through one shared flow driven by
 * a WidowRules table for each game. Before the flop the hole cards are scored and random trials
 * turn the score into an intent. Once widow cards are out, the seat's hand is rated against the
 * opponents' possible pairs and the possible final boards, and a win chance is estimated from
 * both. The ratings, noises and intents live in the shared widow AI state under the seat's index,
 * where the estimates and the action helpers find them. A rating is made once for each widow size
 * and must be stored before the estimate runs.
 */
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerHand.h"
#include "games/poker/PokerHoldemAI.h"
#include "games/poker/PokerWidowAI.h"

using namespace widowai;

namespace {

// The board counters' places.
enum {
    // The rating calls and Board() share the counter array by position, so the order here is
    // fixed. Each category starts with its "none" count; the low group begins at place 15, which
    // is where the high-low rating is pointed.
    NO_QUADS,
    QUADS,
    TRIPS,
    NO_FULL_HOUSE,
    NUT_FULL_HOUSE,
    OTHER_FULL_HOUSE,
    FULL_HOUSE_MISSED,
    NO_FLUSH,
    NUT_FLUSH,
    OTHER_FLUSH,
    FLUSH_MISSED,
    NO_STRAIGHT,
    NUT_STRAIGHT,
    OTHER_STRAIGHT,
    STRAIGHT_MISSED,
    NO_LOW,
    NUT_LOW,
    OTHER_LOW,
    LOW_MISSED,
};

bool HighLowTable() {
    return pokerGame->GetHighlowType() == PokerGame::HIGHLOW;
}

double OmahaHighPotOdds(double Wc, PokerPlayer* me) {
    const int32_t pot = Pot().GetTotalPot();
    if (pot <= 0) return 0;
    // The win chance is weighed against the price of calling as a part of the pot. With Wc 25, no
    // bonus, a pot of 100 and 20 to call, the result is 25 * 1.92 / 0.2 = 240.
    return Wc * (1 + me->GetTournamentWinChanceBonus() / 100.0) * 1.92 / (double(Pot().GetCallChips()) / pot);
}

double OmahaHighLowPotOdds(double Wc, PokerPlayer* me) {
    const int32_t pot = Pot().GetTotalPot();
    if (pot <= 0) return 0;
    return Wc * (Wc + me->GetTournamentWinChanceBonus() / 100.0) * 1.92 /
           (double(Pot().GetCallChips()) / pot);
}

// The entries are positional and must follow the member order of WidowRules. The estimate at the
// end is what Postflop() calls, so the table also selects the game's win chance.
const WidowRules kOmaha = {
    &PokerPlayer::GetOmahaCheckBiasRange,
    &PokerPlayer::GetOmahaCheckBiasPenalty,
    &PokerPlayer::GetOmahaRaiseChance,
    &PokerPlayer::GetOmahaIntentDropChance,
    &PokerPlayer::GetOmahaPassiveIntentChance,
    &PokerPlayer::GetOmahaCheckedPotBetFactor,
    &PokerPlayer::GetOmahaCallIntentChance,
    &PokerPlayer::GetOmahaPotOddsNoise,
    &PokerPlayer::GetOmahaBetThreshold,
    &PokerPlayer::GetOmahaBetThresholdNoise,
    5,
    OmahaHighPotOdds,
    EstimateOmahaHighWinChance,
};

const WidowRules kOmahaHiLo = {
    &PokerPlayer::GetOmahaHiLoCheckBiasRange,
    &PokerPlayer::GetOmahaHiLoCheckBiasPenalty,
    &PokerPlayer::GetOmahaHiLoRaiseChance,
    &PokerPlayer::GetOmahaHiLoIntentDropChance,
    &PokerPlayer::GetOmahaHiLoPassiveIntentChance,
    &PokerPlayer::GetOmahaHiLoCheckedPotBetFactor,
    &PokerPlayer::GetOmahaHiLoCallIntentChance,
    &PokerPlayer::GetOmahaHiLoPotOddsNoise,
    &PokerPlayer::GetOmahaHiLoBetThreshold,
    &PokerPlayer::GetOmahaHiLoBetThresholdNoise,
    5,
    OmahaHighLowPotOdds,
    EstimateOmahaHighLowWinChance,
};

// What one rank value adds to the starting score: ace, king, queen, nine to
// jack, two to eight.
int ByValue(int v, int ace, int king, int queen, int middle, int low) {
    // Values outside 2 to 14 add nothing, so a rating of 0 for a missing pair or suit leaves the
    // score alone.
    if (v == 14) return ace;
    if (v == 13) return king;
    if (v == 12) return queen;
    if (v >= 9 && v <= 11) return middle;
    if (v >= 2 && v <= 8) return low;
    return 0;
}

void ChooseOmahaStartingIntent(const WidowRules& rules, bool bHighLow, int seat, int32_t nPlayersLeft) {
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    DrawStartingCheckBias(rules, seat);
    const PokerHand hole = me->GetPokerHand();
    // Zero marks the seat as rated before the flop. Preflop() skips this function while it stands,
    // so the intent and its random draws are not repeated on the seat's later turns in that round.
    w.shWidowCardsRated[seat] = 0;
    const int S = ComputeOmahaStartingScore(hole, bHighLow);
    int base, trials, c;
    if (bHighLow) {
        const int P = ComputeOmahaLowPattern(hole);
        base = (P + 2 * S) / 15;
        trials = (P + 2 * S) / 3 + 10 - nPlayersLeft;
        c = me->GetOmahaHiLoPreflopPlayChance();
    } else {
        // The score gives both a fixed start and a number of chances to improve on it. For S = 30
        // with 6 players left, base starts at 6 and 34 trials follow; fewer players left means
        // more trials.
        base = S / 5;
        trials = S + 10 - nPlayersLeft;
        c = me->GetOmahaPreflopPlayChance();
    }
    // Each success lifts base by one. A larger tournament bonus narrows the range drawn from,
    // which makes a success more likely. With zero or fewer trials nothing is drawn.
    for (int i = 0; i < int16_t(trials); ++i)
        if (R(100 - me->GetTournamentPlayBonus()) < c) ++base;
    int16_t intent;
    // Each test draws only when base reaches its threshold, and a failed draw falls to the next
    // test, so reordering them changes both the odds and the random sequence. If R(n) is uniform
    // below n, a base of 12 gives intent 5 half the time, 4 in 20%, 3 in 10% and 2 in the
    // remaining 20%.
    if (base >= 12 && R(2) == 0)
        intent = 5;
    else if (base >= 10 && R(5) < 2)
        intent = 4;
    else if (base >= 8 && R(3) == 0)
        intent = 3;
    else if (base < 5)
        intent = 0;
    else
        intent = 2;
    w.shIntent[seat] = intent;
}

int32_t Preflop(const WidowRules& rules, bool bHighLow, int32_t nPlayersLeft) {
    const int seat = CurrentSeat();
    if (W().shWidowCardsRated[seat] != 0) ChooseOmahaStartingIntent(rules, bHighLow, seat, nPlayersLeft);
    return FirstRoundAction(rules, seat);
}

int32_t Postflop(const WidowRules& rules, bool bHighLow, int32_t nWidowCards, int32_t nPlayersDealt,
                 int32_t nPlayersLeft) {
    const int seat = CurrentSeat();
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    // New widow cards call for a full rating. On a further turn with the same widow the stored
    // counts stay valid, and only ReEstimate() runs.
    if (w.shWidowCardsRated[seat] != nWidowCards) {
        const PokerHand hole = me->GetPokerHand();
        DrawRoundCheckBias(rules, seat, nWidowCards);
        const PokerHand widow = pokerGame->GetWidow()->GetPokerHand();
        // Index 0 of the pair counts holds the high comparison and index 1 the low one; the last
        // argument tells the call which of them to make.
        hole.CountOmahaOpponentHands(widow, w.lPairsAhead[seat][0], w.lPairsTied[seat][0],
                                     w.lPairsBehind[seat][0], true);
        int32_t* counts = w.lOmahaBoardCounts[seat];
        if (bHighLow) {
            hole.CountOmahaOpponentHands(widow, w.lPairsAhead[seat][1], w.lPairsTied[seat][1],
                                         w.lPairsBehind[seat][1], false);
            hole.RateOmahaLowWithWidow(widow, counts + NO_LOW, counts);
        } else {
            hole.RateOmahaWithWidow(widow, counts);
        }
        w.shWidowCardsRated[seat] = int16_t(nWidowCards);
        w.shPlayersLeftRated[seat] = int16_t(nPlayersLeft);
        // The noises are drawn at three widow cards and then kept for the hand, so a seat's
        // misjudgement stays consistent from round to round. The flag covers a seat whose first
        // rating comes later than that.
        if (nWidowCards == 3 || !w.bNoisesThisHand[seat]) {
            w.dblHandNoise[seat] = PerHandFactor();
            DrawOpponentNoises(seat);
            w.bNoisesThisHand[seat] = true;
        }
        // The estimate takes no hand as an argument. It reads the pair counts, board counters and
        // noises stored above, so it has to follow them.
        w.dblWinChance[seat] = rules.estimate(nWidowCards, nPlayersDealt, nPlayersLeft);
        w.shIntent[seat] = 1;
        if (nWidowCards == 5) {
            const int32_t aH = w.lPairsAhead[seat][0], tH = w.lPairsTied[seat][0];
            const int32_t aL = w.lPairsAhead[seat][1], tL = w.lPairsTied[seat][1];
            // With the widow complete no card can change the standing. High only needs no pair
            // ahead; high-low needs none ahead in either half, or one half with neither a better
            // nor an equal pair. Thus aH = 0, tH = 3, aL = 5 earns intent 6 at a high table but
            // not at a high-low one.
            if (bHighLow ? (aH + aL == 0 || aH + tH == 0 || aL + tL == 0) : aH == 0) w.shIntent[seat] = 6;
        }
    } else {
        ReEstimate(rules, seat, nWidowCards, nPlayersDealt, nPlayersLeft);
    }
    return LaterRoundAction(rules, seat, nWidowCards, nPlayersLeft);
}

double Share(int32_t part, int32_t whole) {
    return part > 0 && whole > 0 ? double(part) / whole : 0.0;
}

// An opponent's weight M (1 when his betting does not count) and whether it counts.
template <class Weights> double BettingWeight(PokerPlayer* p, bool bCounts, Weights weights) {
    if (!bCounts) return 1;
    const short idx = short(p->GetPotIndex());
    // The pot keeps totals for the hand, so the earlier rounds' part is the total less this
    // round's. With 3 bets in all and 1 now, ob is 2 and cb is 1, and each takes its own weight.
    const int cb = Pot().GetBetsOrRaisesThisRound(idx);
    const int cc = Pot().GetCallsThisRound(idx);
    const int ob = Pot().GetTotalBetsOrRaises(idx) - cb;
    const int oc = Pot().GetTotalCalls(idx) - cc;
    POKER_ASSERT(cb >= 0, "shCurrentBets >= 0");
    POKER_ASSERT(cc >= 0, "shCurrentCalls >= 0");
    POKER_ASSERT(ob >= 0, "shOldBets >= 0");
    POKER_ASSERT(oc >= 0, "shOldCalls >= 0");
    double w[4];
    weights(w);
    return 1 + ob * w[0] + oc * w[1] + cb * w[2] + cc * w[3];
}

// The board part K of the estimate over the high categories, with the product P.
struct BoardPart {
    // K is the board estimate, w1 its weight against the pair estimate, and w2 the value given to
    // a made hand that is not the nuts. pw is the chance that a low is possible; nw and ow are the
    // nut and other shares among those lows.
    double K, w1, w2, pw, nw, ow;
};

BoardPart Board(const int32_t* c, double P, int believed, int32_t nWidowCards, int ew1, int ew2, int ew3) {
    BoardPart b{};
    // The four full house counters together give the number of boards examined, and this total
    // serves as the denominator for the other categories too. With no boards each chance is 0
    // instead of a division by zero.
    const int32_t T = c[NO_FULL_HOUSE] + c[NUT_FULL_HOUSE] + c[OTHER_FULL_HOUSE] + c[FULL_HOUSE_MISSED];
    auto possible = [T](int32_t none) { return T > 0 ? 1 - double(none) / T : 0.0; };
    const double q = possible(c[NO_QUADS]);
    const double g = Share(c[QUADS], c[QUADS] + c[TRIPS]);
    double ph = possible(c[NO_FULL_HOUSE]);
    const int32_t Fh = c[NUT_FULL_HOUSE] + c[OTHER_FULL_HOUSE] + c[FULL_HOUSE_MISSED];
    const double nh = Share(c[NUT_FULL_HOUSE], Fh), oh = Share(c[OTHER_FULL_HOUSE], Fh);
    double pl = possible(c[NO_FLUSH]);
    const int32_t Fl = c[NUT_FLUSH] + c[OTHER_FLUSH] + c[FLUSH_MISSED];
    const double nl = Share(c[NUT_FLUSH], Fl), ol = Share(c[OTHER_FLUSH], Fl);
    double ps = possible(c[NO_STRAIGHT]);
    const int32_t Fs = c[NUT_STRAIGHT] + c[OTHER_STRAIGHT] + c[STRAIGHT_MISSED];
    const double ns = Share(c[NUT_STRAIGHT], Fs), os = Share(c[OTHER_STRAIGHT], Fs);
    // A hand short of the nuts is worth less the more opponents are believed: ew2 = 60 with two
    // believed opponents gives 0.6 / 3 = 0.2.
    b.w2 = (ew2 / 100.0) / (believed + 1);
    const double w3 = ew3 / 100.0;
    // Nearly certain categories are pulled back a little. With ew3 = 20 and one believed opponent,
    // a chance of 0.95 exceeds 0.8 and drops by 0.1 to 0.85. The pointers change ph, pl and ps
    // themselves, so K below uses the lowered values.
    for (double* p : {&ph, &pl, &ps})
        if (*p > 1 - w3) *p -= w3 / (believed + 1);
    // The terms are layered by hand rank: each category counts only where no higher one is
    // possible, and P stands in where none is. The layers' weights add up to 1, so no board is
    // counted twice.
    b.K = (1 - ps) * (1 - pl) * (1 - ph) * (1 - q) * P +
          (1 - pl) * (1 - ph) * (1 - q) * ps * (ns + b.w2 * os) + (1 - ph) * (1 - q) * pl * (nl + b.w2 * ol) +
          (1 - q) * ph * (nh + b.w2 * oh) + q * g;
    // The board matters less as the widow fills and more with each believed opponent. For ew1 = 10
    // and two believed opponents, the weight is 0.5 at three widow cards and 0.3 at five.
    b.w1 = (6 - nWidowCards + believed) * ew1 / 100.0;
    b.pw = possible(c[NO_LOW]);
    const int32_t Fw = c[NUT_LOW] + c[OTHER_LOW] + c[LOW_MISSED];
    b.nw = Share(c[NUT_LOW], Fw);
    b.ow = Share(c[OTHER_LOW], Fw);
    return b;
}

double Clamp100(double v) {
    return v < 0 ? 0 : v > 100 ? 100 : v;
}

} // namespace

int16_t ComputeOmahaStartingScore(const PokerHand& hole, bool bHighLow) {
    PokerPlayer* me = Me();
    short o[9] = {};
    hole.RateOmahaHoleCards(o);
    const int D = bHighLow ? me->GetOmahaHiLoStartScoreDivisor() : me->GetOmahaStartScoreDivisor();
    const int RB = bHighLow ? me->GetOmahaHiLoStartRankBonus() : me->GetOmahaStartRankBonus();
    const int SB = bHighLow ? me->GetOmahaHiLoStartSecondRankBonus() : me->GetOmahaStartSecondRankBonus();
    const int KB = bHighLow ? me->GetOmahaHiLoStartKickerBonus() : me->GetOmahaStartKickerBonus();
    const int straightFlops = o[0], pairExcess = o[1], topPair = o[2], secondPair = o[3], top = o[4],
              second = o[5], suitExcess = o[6], topSuited = o[7], secondSuited = o[8];
    // A divisor of zero in the seat's strategy switches the straight part off.
    int S = D != 0 ? straightFlops / D : 0;
    S += ByValue(topPair, RB + 9, RB + 7, RB + 3, RB + 1, RB);
    S += ByValue(secondPair, RB + 9, RB + 7, RB + 3, RB + 1, RB);
    S += ByValue(topSuited, SB + 9, SB + 7, SB + 3, SB + 1, SB + 1);
    S += ByValue(secondSuited, SB + 9, SB + 7, SB + 3, SB + 1, SB + 1);
    S += ByValue(top, KB + 4, KB + 2, 0, 0, 0);
    S += ByValue(second, 0, KB + 2, KB, 0, 0);
    // The penalties grow with the square of the excess: an excess of 2 costs 20 points for pairs
    // and 4 for suits. The result is then floored at zero, since the preflop trials are counted
    // from it.
    if (pairExcess > 0) S -= 5 * pairExcess * pairExcess;
    if (suitExcess > 0) S -= suitExcess * suitExcess;
    return int16_t(S < 0 ? 0 : S);
}

int16_t ComputeOmahaLowPattern(const PokerHand& hole) {
    short o[9] = {}, lowCards = 0, lowest = 0, second = 0;
    hole.RateOmahaHoleCardsLow(o, lowCards, lowest, second);
    const int PB = Me()->GetOmahaHiLoStartPatternBonus();
    int P = 0;
    // Fewer than two low cards earn nothing here. The ace counts as 1 in this rating, not 14 as in
    // the starting score. With PB = 2, three low cards led by ace and deuce give 8 + 10 + 10 = 28.
    P += lowCards == 2 ? PB + 3 : lowCards == 3 ? PB + 6 : lowCards == 4 ? PB + 8 : 0;
    P += lowest == 1 ? PB + 8 : lowest == 2 ? PB + 4 : lowest == 3 ? PB : 0;
    P += second == 2 ? PB + 8 : second == 3 ? PB + 4 : second == 4 ? PB : 0;
    return int16_t(P);
}

int32_t ChooseOmahaHighAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft) {
    EnterDecision();
    if (nWidowCards == 0) return ChooseOmahaHighPreflopAction(0, nPlayersDealt, nPlayersLeft);
    return ChooseOmahaHighPostflopAction(nWidowCards, nPlayersDealt, nPlayersLeft);
}

int32_t ChooseOmahaHighLowAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft) {
    EnterDecision();
    if (nWidowCards == 0) return ChooseOmahaHighLowPreflopAction(0, nPlayersDealt, nPlayersLeft);
    return ChooseOmahaHighLowPostflopAction(nWidowCards, nPlayersDealt, nPlayersLeft);
}

int32_t ChooseOmahaHighPreflopAction(int32_t, int32_t, int32_t nPlayersLeft) {
    return Preflop(kOmaha, false, nPlayersLeft);
}

int32_t ChooseOmahaHighLowPreflopAction(int32_t, int32_t, int32_t nPlayersLeft) {
    return Preflop(kOmahaHiLo, true, nPlayersLeft);
}

int32_t ChooseOmahaHighPostflopAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft) {
    return Postflop(kOmaha, false, nWidowCards, nPlayersDealt, nPlayersLeft);
}

int32_t ChooseOmahaHighLowPostflopAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft) {
    return Postflop(kOmahaHiLo, true, nWidowCards, nPlayersDealt, nPlayersLeft);
}

double EstimateOmahaHighWinChance(int32_t nWidowCards, int32_t nPlayersDealt, int32_t) {
    const int seat = CurrentSeat();
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    double P = 1;
    const double share = me->GetOmahaBaseWinShare() / nPlayersDealt;
    int believed = 0;
    ForEachActiveOpponent([&](int s, PokerPlayer* p) {
        const double u = me->EstimateOmahaOpponentUncontestedRate(int16_t(s), int16_t(nPlayersDealt)) *
                         w.dblOpponentNoise[seat][s];
        // An opponent who takes pots uncontested no more often than his share is believed, and his
        // bets and calls then count against the hand. One who does so more often gets the neutral
        // weight 1. The number of believed opponents also shapes Board().
        const bool bCounts = u <= share;
        believed += bCounts;
        const double M = BettingWeight(p, bCounts, [me](double* x) {
            x[0] = me->GetOmahaOldBetsWeight(), x[1] = me->GetOmahaOldCallsWeight();
            x[2] = me->GetOmahaCurrentBetsWeight(), x[3] = me->GetOmahaCurrentCallsWeight();
        });
        const double aH = w.lPairsAhead[seat][0], tH = w.lPairsTied[seat][0], bH = w.lPairsBehind[seat][0];
        const double n = aH + tH + bH;
        // Pairs ahead count in full and ties at a quarter. With 10 ahead, 20 tied, 70 behind and M
        // = 1, f is 1 - 0.1 - 0.05 = 0.85.
        const double f = n > 0 ? 1 - (aH / n) * M - (tH / n) * M * 0.25 : 1;
        // Applied six times, as many as there are two-card pairs in four hole cards, so 0.85
        // becomes about 0.38. A large M can make f negative; flooring P at each step keeps two
        // negative factors from multiplying back to a positive chance.
        for (int i = 0; i < 6; ++i) {
            P *= f;
            if (P < 0) P = 0;
        }
    });
    const BoardPart b =
        Board(w.lOmahaBoardCounts[seat], P, believed, nWidowCards, me->GetOmahaEstimateWeight1(),
              me->GetOmahaEstimateWeight2(), me->GetOmahaEstimateWeight3());
    return Clamp100(((1 - b.w1) * P + b.w1 * b.K) * w.dblHandNoise[seat]);
}

double EstimateOmahaHighLowWinChance(int32_t nWidowCards, int32_t nPlayersDealt, int32_t) {
    const int seat = CurrentSeat();
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    double Ph = 1, Pl = 1;
    const double share = me->GetOmahaHiLoBaseWinShare() / nPlayersDealt;
    int believed = 0;
    const double aL = w.lPairsAhead[seat][1], tL = w.lPairsTied[seat][1], bL = w.lPairsBehind[seat][1];
    ForEachActiveOpponent([&](int s, PokerPlayer* p) {
        const double u = me->EstimateOmahaHiLoOpponentUncontestedRate(int16_t(s), int16_t(nPlayersDealt)) *
                         w.dblOpponentNoise[seat][s];
        const bool bCounts = u <= share;
        believed += bCounts;
        const double M = BettingWeight(p, bCounts, [me](double* x) {
            x[0] = me->GetOmahaHiLoOldBetsWeight(), x[1] = me->GetOmahaHiLoOldCallsWeight();
            x[2] = me->GetOmahaHiLoCurrentBetsWeight(), x[3] = me->GetOmahaHiLoCurrentCallsWeight();
        });
        const double aH = w.lPairsAhead[seat][0], tH = w.lPairsTied[seat][0], bH = w.lPairsBehind[seat][0];
        const double n = aH + tH + bH;
        const double f = n > 0 ? 1 - (aH / n) * M - (tH / n) * M * 0.25 : 1;
        const double nl = aL + tL + bL;
        // Unlike the high half, ties do not lower the low product; only pairs ahead do.
        const double dl = nl > 0 ? (aL / nl) * M : 0;
        for (int i = 0; i < 6; ++i) {
            Pl *= 1 - dl;
            if (Pl < 0) Pl = 0;
            Ph *= f;
            if (Ph < 0) Ph = 0;
        }
    });
    const BoardPart b =
        Board(w.lOmahaBoardCounts[seat], Ph, believed, nWidowCards, me->GetOmahaHiLoEstimateWeight1(),
              me->GetOmahaHiLoEstimateWeight2(), me->GetOmahaHiLoEstimateWeight3());
    // Where no low is possible the high estimate stands for the whole pot; where one is, the high
    // and low values are averaged as the two halves.
    const double K = (1 - b.pw) * b.K + b.pw * (b.K + b.nw + b.w2 * b.ow) / 2;
    // With no low pair ahead, dl is 0 and the product would stay at 1 whatever the opponents do.
    // When none is behind either, the low value is therefore taken from the board shares.
    if (aL + bL == 0) Pl = K + b.nw + b.w2 * b.ow;
    return Clamp100(((1 - b.w1) * ((1 - b.pw) * Ph + b.pw * (Ph + Pl) / 2) + b.w1 * K) *
                    w.dblHandNoise[seat]);
}

int16_t ComputeOmahaRaiseChance(int32_t nWidowCards, int16_t shMagnitude) {
    return RaiseChance(kOmaha, nWidowCards, shMagnitude);
}

int16_t ComputeOmahaHiLoRaiseChance(int32_t nWidowCards, int16_t shMagnitude) {
    return RaiseChance(kOmahaHiLo, nWidowCards, shMagnitude);
}

bool ChooseOmahaBetIntent(int32_t nWidowCards, int32_t nPlayersLeft) {
    return BetIntent(HighLowTable() ? kOmahaHiLo : kOmaha, nWidowCards, nPlayersLeft);
}

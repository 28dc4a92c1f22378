// The suit-split widow game's computer players, and the betting on two half
// chances that the cross widow shares. The high half comes from a table of how
// opponent holdings fall into the categories for each kind of widow, the suit
// half from closed-form chances that nobody holds a better card of the suit.
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerHand.h"
#include "games/poker/PokerHoldemAI.h"
#include "games/poker/PokerWidowAI.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace widowai;

namespace {

// Opponent holdings by the nine high categories, no pair to straight flush,
// for each widow class 1-27 (only the ratios within a row matter).
constexpr int32_t kWidowCategoryTable[27][9] = {
    {183040, 82368, 2808, 2496, 0, 0, 0, 13, 0},
    {1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40},
    {6927850, 9440300, 2264724, 605440, 347670, 84505, 125646, 9030, 635},
    {5139693, 7201377, 1764378, 471680, 294795, 448630, 97887, 7035, 4625},
    {0, 9730740, 5127408, 2196480, 76200, 76620, 666432, 88920, 600},
    {3313035, 7019298, 3035190, 557920, 776882, 104629, 224928, 10508, 806},
    {4272752, 9198360, 4031572, 740544, 895947, 667997, 300960, 14060, 6028},
    {3727647, 8668296, 4163940, 770224, 894668, 4046239, 338976, 15836, 44906},
    {0, 10865085, 11980944, 2825496, 605715, 200412, 2181168, 154768, 1548},
    {0, 10325898, 11654398, 2783844, 562535, 948541, 2165130, 153630, 9284},
    {0, 0, 0, 6461620, 50600, 76620, 3528096, 900016, 600},
    {2192904, 7420752, 5533256, 746592, 2064736, 188600, 513216, 18144, 1480},
    {2262026, 7762458, 5896275, 795520, 2357601, 768966, 561302, 19845, 6907},
    {2502170, 8686596, 6671935, 901152, 2564034, 1533431, 646786, 22869, 15207},
    {2027956, 7435944, 6105122, 819844, 2365928, 4435488, 657270, 23239, 62549},
    {723654, 2957310, 2865330, 389652, 745392, 10697016, 523368, 18507, 148611},
    {0, 4797324, 10184758, 1506708, 1136090, 195007, 2296770, 118040, 1623},
    {0, 3828767, 8166060, 1235500, 723273, 607019, 1877150, 96475, 5056},
    {0, 4807468, 10460125, 1460277, 1040290, 731944, 2384844, 122552, 7140},
    {0, 4855070, 10668894, 1645604, 1257032, 1436817, 2561436, 131660, 14767},
    {0, 3532896, 8252252, 1268136, 831466, 3546745, 2251302, 115732, 48631},
    {0, 0, 11700648, 0, 371412, 119250, 5324792, 189280, 1398},
    {0, 0, 12033304, 0, 338561, 618656, 5675762, 201760, 6217},
    {0, 0, 5691290, 0, 185350, 548078, 2808368, 99840, 6914},
    {0, 0, 0, 5577516, 243684, 91686, 6567827, 1138809, 1078},
    {0, 0, 0, 8395958, 352342, 539178, 10319382, 1789563, 7377},
    {0, 0, 0, 0, 0, 0, 0, 2529340, 200},
};

using Levels = std::initializer_list<std::pair<int, double>>;

// The first listed rank (2-14, ace 14) that the value matches, else `otherwise`.
double ByRank(PokerValue v, Levels levels, double otherwise) {
    // The match is exact, not a threshold: a rank above the listed ones also gets `otherwise`.
    for (const auto& [rank, w] : levels)
        if (v.ucValue == rank) return w;
    return otherwise;
}

// (2i - 1) / 26 and (i - 1) / 12 for the rank index i, two 1 to ace 13.
double OddTwentySixths(PokerValue v) {
    // The middle of the rank's slot among thirteen equal ones: a two gives 1/26, an eight 13/26 =
    // 0.5, an ace 25/26.
    return (2.0 * (v.ucValue - 1) - 1) / 26;
}
double Twelfths(PokerValue v) {
    // Runs over the whole range: a two gives 0, an eight 0.5, an ace 1.
    return (v.ucValue - 2) / 12.0;
}

double StraightPlace(const CategoryView& v) {
    // Ten possible top cards share the range in steps of 0.1, each taken at its middle; the
    // five-high straight falls through to 0.05.
    const double w = ByRank(v.own.GetStrength(),
                            {{14, 0.95},
                             {13, 0.85},
                             {12, 0.75},
                             {11, 0.65},
                             {10, 0.55},
                             {9, 0.45},
                             {8, 0.35},
                             {7, 0.25},
                             {6, 0.15}},
                            0.05);
    // The factor shrinks the place as the widow's own straight rating Sw grows.
    return w * v.straightFactor;
}

// The flush levels: each comparison of the used cards against the widow's
// that holds places the flush by the used cards' top card.
double FlushLevels(const PokerHandValue& used, const PokerHandValue& wused, int levels, Levels last) {
    // `levels` says how many cards are compared from the top down, and `last` serves when none of
    // the comparisons is won.
    const PokerValue s = used.GetStrength();
    // A used king over a widow queen gives 0.7 and a used ace gives 1.0.
    if (levels >= 1 && used.GetStrength() > wused.GetStrength())
        return ByRank(s, {{14, 1.0}, {13, 0.7}, {12, 0.4}}, 0.2);
    // Having lost the first comparison, the used cards can be topped by a king at best, so the
    // list begins there.
    if (levels >= 2 && used.GetKicker1() > wused.GetKicker1())
        return ByRank(s, {{13, 1.0}, {12, 0.7}, {11, 0.4}}, 0.2);
    if (levels >= 3 && used.GetKicker2() > wused.GetKicker2())
        return ByRank(s, {{12, 1.0}, {11, 0.7}, {10, 0.4}}, 0.2);
    if (levels >= 4 && used.GetKicker3() > wused.GetKicker3())
        return ByRank(s, {{11, 1.0}, {10, 0.7}, {9, 0.4}}, 0.2);
    return ByRank(s, last, 0.2);
}

// v.Mw sets how many comparisons FlushLevels makes; for other counts the top card of the whole
// flush places it.
double FlushPlace(const CategoryView& v) {
    if (v.bCross) {
        if (v.Mw == 3 || v.Mw == 2) {
            const PokerHandValue& V = v.lineV;
            const PokerHandValue& H = v.lineH;
            // The cross has two lines. The one with the higher count is compared, ties going by
            // top card and kickers; if everything is equal the vertical values are taken.
            bool bH;
            if (v.MwH != v.MwV)
                bH = v.MwH > v.MwV;
            else if (H.GetStrength() != V.GetStrength())
                bH = H.GetStrength() > V.GetStrength();
            else if (H.GetKicker1() != V.GetKicker1())
                bH = H.GetKicker1() > V.GetKicker1();
            else
                bH = v.Mw == 3 && H.GetKicker2() > V.GetKicker2();
            const PokerHandValue& L = bH ? H : V;
            if (v.Mw == 3) return FlushLevels(v.mine, L, 3, {{11, 1.0}, {10, 0.7}, {9, 0.4}});
            return FlushLevels(v.mine, L, 2, {{12, 1.0}, {11, 0.7}, {10, 0.4}});
        }
        return ByRank(v.own.GetStrength(), {{14, 0.95}, {13, 0.7}, {12, 0.4}}, 0.1);
    }
    if (v.Mw == 4) return FlushLevels(v.used, v.wused, 4, {{9, 1.0}, {8, 0.7}, {7, 0.4}});
    if (v.Mw == 3) return FlushLevels(v.used, v.wused, 3, {{11, 1.0}, {10, 0.7}, {9, 0.4}});
    if (v.Mw == 2) {
        if (v.cls == 14 || v.cls == 20 || v.cls == 24) {
            // Two suits of two: the used cards must beat both widow pairs of suits.
            const PokerValue s = v.used.GetStrength();
            // Beating one of the two suits is not enough, because an opponent may be using the
            // other.
            if (s > v.wused.GetStrength() && s > v.wrest.GetStrength())
                return ByRank(s, {{14, 1.0}, {13, 0.7}, {12, 0.4}}, 0.2);
            if (v.used.GetKicker1() > v.wused.GetKicker1() && v.used.GetKicker1() > v.wrest.GetKicker1())
                return ByRank(s, {{13, 1.0}, {12, 0.7}, {11, 0.4}}, 0.2);
            return ByRank(s, {{12, 1.0}, {11, 0.7}, {10, 0.4}}, 0.2);
        }
        return FlushLevels(v.used, v.wused, 2, {{12, 1.0}, {11, 0.7}, {10, 0.4}});
    }
    return ByRank(v.own.GetStrength(), {{14, 0.95}, {13, 0.7}, {12, 0.4}}, 0.1);
}

} // namespace

namespace widowai {

// The answer is the column of kWidowCategoryTable and the case number of WithinCategory. A value
// outside the nine categories gives -1, which RateSuitSplitHand turns into a chance of 0.
int CategoryIndex(const PokerHandValue& v) {
    const PokerCategory c = v.GetCategory();
    if (c == NoPair) return 0;
    if (c == OnePair) return 1;
    if (c == TwoPair) return 2;
    if (c == ThreeOfAKind) return 3;
    if (c == Straight) return 4;
    if (c == Flush) return 5;
    if (c == FullHouse) return 6;
    if (c == FourOfAKind) return 7;
    if (c == StraightFlush) return 8;
    return -1;
}

// Estimates which part of the opponent hands of the same category the seat beats, from 0 to 1. The
// widow is shared, so wherever it supplies the pair or the three itself, the cards beside them
// decide. A case outside the nine answers -0.02, low enough to fail the caller's assertion.
double WithinCategory(const CategoryView& v) {
    const PokerHandValue& own = v.own;
    const PokerHandValue& wid = v.widow;
    const PokerValue S = own.GetStrength(), K1 = own.GetKicker1(), K2 = own.GetKicker2(),
                     K3 = own.GetKicker3();
    const PokerValue wS = wid.GetStrength(), wK1 = wid.GetKicker1(), wK2 = wid.GetKicker2();
    const PokerCategory wc = wid.GetCategory();
    switch (v.c) {
    case 0:
        if (v.r == 0) return ByRank(S, {{14, 0.9}, {13, 0.7}, {12, 0.6}, {11, 0.4}}, 0.1);
        if (v.r == 1) {
            // The top card lies in the widow and belongs to everybody, so the next card decides:
            // an ace in the widow and a king beside it give 0.9.
            if (S == wS) return ByRank(K1, {{13, 0.9}, {12, 0.7}, {11, 0.6}, {10, 0.4}}, 0.1);
            return ByRank(S, {{14, 0.9}, {13, 0.7}, {12, 0.4}}, 0.2);
        }
        // Two top cards are shared here, so the comparison moves on to the third.
        if (S == wS && K1 == wK1) return ByRank(K2, {{12, 0.9}, {11, 0.5}, {10, 0.2}}, 0.05);
        if (S == wS) return ByRank(K1, {{13, 0.9}, {12, 0.6}, {11, 0.4}, {10, 0.2}}, 0.05);
        return ByRank(S, {{14, 0.9}, {13, 0.6}, {12, 0.3}}, 0.1);
    case 1:
        // The pair is the widow's, or the seat would have two pair. Each shared kicker moves the
        // comparison one card down.
        if (wc == OnePair) {
            if (K1 == wK1 && K2 == wK2) return ByRank(K3, {{12, 0.9}, {11, 0.7}, {10, 0.6}, {9, 0.4}}, 0.1);
            if (K1 == wK1) return ByRank(K2, {{13, 0.9}, {12, 0.7}, {11, 0.6}, {10, 0.4}}, 0.1);
            return ByRank(K1, {{14, 0.9}, {13, 0.7}, {12, 0.6}, {11, 0.4}}, 0.1);
        }
        // Without a widow the pair's rank alone counts: a pair of eights stands at 0.5.
        if (v.r == 0) return OddTwentySixths(S);
        // A pair above every widow card: tens over a nine-high widow give 0.75, aces 1.0. Pairing
        // the widow's top card gives 0.5, any lower pair 0.2.
        if (S > wS) return ByRank(S, {{14, 1.0}, {13, 0.9}, {12, 0.85}, {11, 0.8}}, 0.75);
        if (S == wS) return 0.5;
        return 0.2;
    case 2:
        if (wc == TwoPair) {
            if (S > wS) return ByRank(S, {{14, 0.95}, {13, 0.85}, {12, 0.75}, {11, 0.65}}, 0.55);
            if (K1 > wK1) return ByRank(S, {{13, 0.95}, {12, 0.85}, {11, 0.75}, {10, 0.65}}, 0.55);
            // Both widow pairs play for everybody, so only the fifth card is left to compare, and
            // an ace there still ties with other aces.
            return K2.ucValue == 14 ? 0.5 : 0.2;
        }
        if (wc == OnePair) {
            // The widow's pair is the higher one, so the seat's own lower pair is measured against
            // the widow's best side card.
            if (S == wS) {
                if (K1 > wK1) return ByRank(S, {{13, 0.95}, {12, 0.85}, {11, 0.75}}, 0.65);
                if (K1 == wK1) return 0.5;
                return 0.25;
            }
            // The seat's own pair is on top and the widow's below it; what counts is whether it
            // lies above, matches or lies below the widow's side card.
            if (K1 == wS) {
                if (S > wK1) return ByRank(S, {{14, 0.95}, {13, 0.85}, {12, 0.75}, {11, 0.65}}, 0.55);
                if (S == wK1) return ByRank(S, {{14, 0.95}, {13, 0.8}, {12, 0.65}, {11, 0.5}}, 0.35);
                return 0.35;
            }
            // Both pairs lie above the widow's pair, which drops out of the best five.
            return ByRank(S, {{14, 0.95}, {13, 0.9}, {12, 0.85}, {11, 0.8}}, 0.75);
        }
        if (v.r == 0) return ByRank(S, {{14, 0.95}, {13, 0.85}, {12, 0.75}, {11, 0.5}}, 0.2);
        if (S > wS) return ByRank(S, {{14, 0.95}, {13, 0.8}, {12, 0.7}, {11, 0.6}}, 0.35);
        return 0.2;
    case 3:
        // Everybody has the three, so the two side cards place the hand.
        if (wc == ThreeOfAKind) {
            if (v.bCross || K1 > wK1) return ByRank(K1, {{14, 0.95}, {13, 0.7}}, 0.6);
            if (K2 > wK2) return 0.5;
            return 0.35;
        }
        // The three must include the widow's pair, since three of another rank beside it would be
        // a full house. Others may hold the same three, so side cards decide again.
        if (wc == OnePair) {
            if (K1 > wK1) return ByRank(K1, {{14, 0.95}, {13, 0.75}}, 0.65);
            if (K2 > wK2) return 0.5;
            return 0.35;
        }
        return OddTwentySixths(S);
    case 4:
    case 8:
        return StraightPlace(v);
    case 5:
        return FlushPlace(v);
    case 6:
        // Either the seat has a higher three than the widow's, or it shares that three and is
        // placed by its pair.
        if (wc == ThreeOfAKind) {
            if (S > wS) return ByRank(S, {{14, 1.0}, {13, 0.95}}, 0.9);
            if (K1 > wK1) return ByRank(K1, {{14, 0.8}, {13, 0.7}}, 0.5);
            return 0.2;
        }
        if (wc == TwoPair) {
            if (S > wS) return ByRank(S, {{14, 1.0}, {13, 0.95}}, 0.9);
            if (S == wS) return K1 > wK1 ? 0.8 : 0.5;
            return 0.2;
        }
        if (wc == OnePair) {
            if (S > wS) {
                if (S > wK1) return ByRank(S, {{14, 1.0}, {13, 0.95}, {12, 0.9}}, 0.85);
                if (S == wK1) return 0.8;
                return 0.75;
            }
            // The widow's pair has grown to three, and the seat's pair is compared with the
            // widow's best side card: above 0.65, level 0.5, below 0.35.
            if (S == wS) return K1 > wK1 ? 0.65 : K1 == wK1 ? 0.5 : 0.35;
            return 0.25;
        }
        return Twelfths(S);
    case 7:
        // With four of a kind in the widow the fifth card decides. It can be an ace at best, or a
        // king when the four are aces themselves.
        if (wc == FourOfAKind) {
            if (S > wS) return 1.0;
            if (wS.ucValue == 14) return ByRank(K1, {{13, 0.98}, {12, 0.3}}, 0.1);
            return ByRank(K1, {{14, 0.98}, {13, 0.3}}, 0.1);
        }
        // Holding the fourth card of the widow's three loses within the category just to four of a
        // higher rank, hence 0.99.
        if (wc == ThreeOfAKind) return S > wS ? 1.0 : S == wS ? 0.99 : 0.05;
        if (wc == TwoPair) {
            if (S > wS) return 1.0;
            if (S == wS) return 0.95;
            if (S > wK1) return 0.6;
            if (S == wK1) return 0.3;
            return 0.02;
        }
        if (wc == OnePair) {
            if (S > wS) return ByRank(S, {{14, 1.0}, {13, 0.95}, {12, 0.9}, {11, 0.85}}, 0.8);
            if (S == wS) return ByRank(S, {{14, 1.0}, {13, 0.9}, {12, 0.8}}, 0.7);
            return 0.2;
        }
        return Twelfths(S);
    default:
        return -0.02;
    }
}

// Turns category and place into the share of opponent holdings beaten: all lower categories plus
// the part W of the own one. For class 27, c 7 and W 0.5 that is 1264670 of 2529540, about
// 0.49996. An index out of range answers 0.
double CategoryShare(int cls, int c, double W) {
    if (cls < 1 || cls > 27 || c < 0 || c > 8) return 0;
    const int32_t* row = kWidowCategoryTable[cls - 1];
    double below = 0, all = 0;
    for (int k = 0; k < 9; ++k) {
        all += row[k];
        if (k < c) below += row[k];
    }
    below += double(int64_t(W * row[c]));
    // A hand outside the nine categories (W below 0) is beaten by all.
    const double share = all > 0 ? below / all : 0;
    return share < 0 ? 0 : share;
}

// Decides whether the seat wants to bet and stores how strongly. Intents 5, 4 and 3 rest on the
// real win chance; 12, 11 and 10 are bluffs that pass only with the lift from checks. On false the
// stored intent is left as it was.
bool SplitBetIntent(const SplitRules& rules, int32_t nWidowCards, int32_t nPlayersLeft) {
    (void)nWidowCards;
    const int seat = CurrentSeat();
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    const int n = CountOpponentChecksThisRound();
    // One factor is drawn for the whole decision and multiplied by the number of checks, so a
    // round full of checks moves the bias in large steps.
    const int f = R((me->*rules.checkedPotBetFactor)() + 1);
    const int k = w.shCheckBias[seat] + n * f;
    const double Wc = w.dblWinChance[seat];
    // A bias up to 10 has no effect; 25 lifts a chance of 0.30 to 0.45.
    const double adjusted = k <= 10 ? Wc : Wc + (k - 10) / 100.0;
    const int t3 = (me->*rules.betThreshold)(3);
    const int t2 = (me->*rules.betThreshold)(2);
    const int t1 = (me->*rules.betThreshold)(1);
    const int g = (me->*rules.betThresholdNoise)();
    const int ga = R(g), gb = R(g);
    // An even share of the pot with a little noise: with four players and equal draws it is 0.25,
    // so a threshold of 20 needs a chance above 0.45.
    const double d = (1 + ga / 100.0 - gb / 100.0) / nPlayersLeft;
    int16_t intent = 0;
    // The order matters: a seat whose real chance passes even the lowest threshold is never marked
    // as bluffing.
    if (Wc > t3 / 100.0 + d)
        intent = 5;
    else if (Wc > t2 / 100.0 + d)
        intent = 4;
    else if (Wc > t1 / 100.0 + d)
        intent = 3;
    else if (adjusted > t3 / 100.0 + d)
        intent = 12;
    else if (adjusted > t2 / 100.0 + d)
        intent = 11;
    else if (adjusted > t1 / 100.0 + d)
        intent = 10;
    if (intent == 0) return false;
    w.shIntent[seat] = intent;
    return true;
}

// Turns the stored intent into an action and often changes the intent for the next turn. 6 and 8
// are the near-certain hands, 1 means decide now, 2 go along without betting, and the rest carry a
// betting strength m from 1 to 3.
int32_t SplitAction(const SplitRules& rules, int seat, int32_t nWidowCards, int32_t nPlayersLeft) {
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    const bool bOpen = NothingToCall();
    // Each call draws anew, so asking twice multiplies the chances: 30 in 100 becomes about 9 in
    // 100.
    auto drop = [&] { return R(100) < (me->*rules.intentDropChance)(); };
    auto passive = [&] { return R(100) < (me->*rules.passiveIntentChance)(); };
    int16_t I = w.shIntent[seat];
    if (I == 6 || I == 8) {
        me->SetLimitBetOrRaiseAggressiveness(3);
        if (bOpen) {
            // A strong hand sometimes checks to hide itself, but not once all opponents have
            // checked, when the betting round could end without a bet.
            if (!AllOpponentsCheckedOnce() && R(I == 6 ? 8 : 5) == 0) return POKER_ACTION_CHECK;
            return POKER_ACTION_BET;
        }
        if (!Pot().IsRaisePossible()) return POKER_ACTION_CALL;
        // Intent 8 can fade to an ordinary strong hand for later turns, while 6 stays as it is.
        if (I == 8 && drop() && drop()) w.shIntent[seat] = 5;
        return POKER_ACTION_RAISE;
    }
    if (I == 1) {
        if (Pot().IsCallPossible()) {
            // The pot odds are asked while a call is possible; with nothing to pay the seat has no
            // reason to fold.
            if (rules.potOddsFold(nWidowCards, nPlayersLeft)) return POKER_ACTION_FOLD;
            if (!SplitBetIntent(rules, nWidowCards, nPlayersLeft)) {
                // With intent 2 later turns skip the pot odds and just check or call, until the
                // passive draw at the end sets it back to 1.
                if (R(100) < (me->*rules.callIntentChance)()) w.shIntent[seat] = 2;
                return POKER_ACTION_CALL;
            }
        } else if (!SplitBetIntent(rules, nWidowCards, nPlayersLeft)) {
            return POKER_ACTION_CHECK;
        }
        // SplitBetIntent has just replaced the 1, so the new value must be read before the
        // strength is worked out.
        I = w.shIntent[seat];
    }
    const bool b7 = !rules.bCross && I == 7;
    // Strength is separate from the intent number: 5, 12, 9 and, outside the cross game, 7 all
    // count as 3. Intent 2 gives 0 and skips the betting branch.
    const int16_t m = I == 5 || I == 12 || b7 || I == 9 ? 3
                      : I == 4 || I == 11               ? 2
                      : I == 3 || I == 10               ? 1
                                                        : 0;
    if (m > 0 && R(100) < rules.raiseChance(nWidowCards, m)) {
        me->SetLimitBetOrRaiseAggressiveness(m);
        const bool bRaise = Pot().IsRaisePossible();
        const bool bBluff = I >= 10 && I <= 12;
        // A bluff works by raising, so when the raises are used up it is given up.
        if (!bOpen && !bRaise && bBluff) return POKER_ACTION_FOLD;
        // m + 1 is the intent one strength lower: strength 3 becomes intent 4, strength 2 intent
        // 3, and strength 1 the calling intent 2. A bluff that drops this way continues as a
        // normal hand.
        if (drop())
            w.shIntent[seat] = int16_t(m + 1);
        else if (passive() && !b7)
            w.shIntent[seat] = 1;
        if (bOpen) return POKER_ACTION_BET;
        // Half of the possible raises are played as calls to vary the betting; intent 9 raises
        // whenever it can.
        if (bRaise && (R(2) != 0 || I == 9)) return POKER_ACTION_RAISE;
        // The small bluffs fold where their bets would call.
        if (I == 11 || I == 10) return POKER_ACTION_FOLD;
        return POKER_ACTION_CALL;
    }
    const int16_t J = w.shIntent[seat];
    // A bluff whose betting draw failed folds to a bet, but checks when that costs nothing.
    if (!bOpen && J >= 10 && J <= 12) return POKER_ACTION_FOLD;
    if (passive()) w.shIntent[seat] = 1;
    return bOpen ? POKER_ACTION_CHECK : POKER_ACTION_CALL;
}

} // namespace widowai

namespace {

bool SplitCardTurned(int32_t nWidowCards) {
    return nWidowCards >= pokerGame->GetSuitSplitPosition();
}

int16_t SuitSplitRaise(int32_t nWidowCards, int16_t m) {
    return ComputeSuitSplitRaiseChance(nWidowCards, m);
}

// Folds when the win chance is too small for the price of the call, with a margin that varies by
// player and by how far the widow has come.
bool SuitSplitPotOddsFold(int32_t nWidowCards, int32_t nPlayersLeft) {
    const int seat = CurrentSeat();
    PokerPlayer* me = Me();
    const int32_t pot = Pot().GetTotalPot();
    // A chance of 0.3 with 10 to call into a pot of 50 gives 0.3 / 0.2 = 1.5; a value of 1 is
    // break-even. An empty pot gives 0.
    const double ratio = pot > 0 ? W().dblWinChance[seat] / (double(Pot().GetCallChips()) / pot) : 0;
    const int p = pokerGame->GetSuitSplitPosition();
    const bool bTurned = nWidowCards >= p;
    int margin = 0;
    if (bTurned) {
        const int late = 4 - nWidowCards;
        const int a = R(nPlayersLeft - 1), b = R(late);
        // More players and more widow cards to come widen the range of the noise.
        const int16_t m = int16_t(me->GetSuitSplitPotOddsNoise() * (a + b + 1));
        const int x = R(m), y = R(m), z = R(m);
        // Two draws are added and one is taken off, so the margin leans towards folding once the
        // suit is known.
        margin = x + y - z;
    } else {
        // While the suit half is open the seat calls on worse odds.
        margin -= R(me->GetSuitSplitCheckPenalty());
        // A split card turned early leaves more of the hand to play with the suit known, so the
        // margin is loosened once more, in full for position 1 and by half for position 2.
        if (p == 1)
            margin -= R(me->GetSuitSplitCheckPenalty());
        else if (p == 2)
            margin -= R(me->GetSuitSplitCheckPenalty() / 2);
    }
    const int n = std::min<int>(me->GetSuitSplitPotOddsNoise(), 10);
    margin -= R((5 - nWidowCards) + (10 - n) / 2);
    // Keeps the bar at 0.05 or above, as -19 / 20 + 1 = 0.05.
    if (margin < -19) margin = -19;
    // A margin of 0 folds at break-even or worse, -10 calls down to a ratio just above 0.5, and 10
    // asks for more than 1.5.
    return ratio <= margin / 20.0 + 1;
}

// The entries are matched to SplitRules by position, so their order must follow that struct. The
// false is bCross, which lets intent 7 bet at full strength in SplitAction.
const SplitRules kSuitSplit = {
    &PokerPlayer::GetSuitSplitCallIntentChance,
    &PokerPlayer::GetSuitSplitBetThreshold,
    &PokerPlayer::GetSuitSplitBetThresholdNoise,
    &PokerPlayer::GetSuitSplitIntentDropChance,
    &PokerPlayer::GetSuitSplitPassiveIntentChance,
    &PokerPlayer::GetSuitSplitCheckedPotBetFactor,
    false,
    SuitSplitRaise,
    SuitSplitPotOddsFold,
};

// An empty hand, such as the widow before its first card, gets the lowest value, so every
// comparison with it still works.
PokerHandValue High(const PokerHand& h) {
    PokerHandValue v = LowestHighValue;
    if (h.Size() > 0) h.Evaluate(v, true, true, true, true, false, false, false);
    return v;
}

// Rank index of a card in the high order (two 1 .. ace 13) or the low order
// (ace 13, two 12 .. king 1).
int HighIndex(PokerCard c) {
    return c.GetRank().ucRank + 1;
}
int LowIndex(PokerCard c) {
    // The ace is taken out first because it is also the best low card; the formula would give it
    // 0, below the king's 1.
    return c.GetRank() == AceRank ? 13 : 12 - c.GetRank().ucRank;
}

// The own card of the suit that is best in one direction, counted up by the
// turned widow cards of the suit that are better still: 0 without a card.
int SuitCardPlace(const PokerHand& own, const PokerHand& widow, PokerSuit suit, int (*index)(PokerCard)) {
    // 13 less the result is the number of better cards of the suit still unseen.
    int v = 0;
    for (short i = 0; i < own.Size(); ++i)
        if (own.GetCard(i).GetSuit() == suit) v = std::max(v, index(own.GetCard(i)));
    if (v == 0) return 0;
    bool turned[14] = {};
    for (short i = 0; i < widow.Size(); ++i)
        if (widow.GetCard(i).GetSuit() == suit) turned[index(widow.GetCard(i))] = true;
    // Going upwards keeps the test right while v grows: a queen (11) with king and ace turned goes
    // to 12 and then 13, the best card left.
    for (int j = 2; j <= 13; ++j)
        if (turned[j] && v <= j - 1) ++v;
    return v;
}

} // namespace

int16_t ComputeSuitSplitRaiseChance(int32_t nWidowCards, int16_t shMagnitude) {
    const int q = Me()->GetSuitSplitRaiseChance(shMagnitude);
    // On the last widow card with no bet yet, the chance moves halfway to certain: 40 becomes 70.
    if (nWidowCards == 4 && NothingToCall()) return int16_t(q + (100 - q) / 2);
    // Facing a bet early on, the chance is halved, 40 to 20, unless intent 7 says that the suit
    // half is already won.
    if (nWidowCards <= 2 && W().shIntent[CurrentSeat()] != 7 && !NothingToCall()) return int16_t(q / 2);
    return int16_t(q);
}

bool ChooseSuitSplitBetIntent(int32_t nWidowCards, int32_t nPlayersLeft) {
    return SplitBetIntent(kSuitSplit, nWidowCards, nPlayersLeft);
}

void DrawSuitSplitHandNoise() {
    const int seat = CurrentSeat();
    W().dblHandNoise[seat] = PerHandFactor();
    DrawOpponentNoises(seat);
    // Tells ChooseSuitSplitAction not to draw again, so the seat keeps one temper through the
    // hand.
    W().bNoisesThisHand[seat] = true;
}

// Fills the seat's high-half chance, suit-half chance and potential, which
// EstimateSuitSplitWinChance reads; it must run first whenever the widow has grown.
void RateSuitSplitHand(int32_t cardsInWidow) {
    const int seat = CurrentSeat();
    PokerWidowAIState& w = W();
    const int r = std::clamp<int32_t>(cardsInWidow, 0, 4);
    const PokerHand own = Me()->GetPokerHand();
    const PokerHand widow = pokerGame->GetWidow()->GetFourCardWidowHand(int16_t(r));
    const PokerHand all = own + widow;
    PokerHand best;
    all.GetBestFiveCards(best, true, true, true, true, false, false, false);
    // Splits the best five into the seat's own cards and the widow's. The second subtraction
    // depends on the first, and the widow cards left over are kept for the flush comparison.
    const PokerHand ownUsed = best - widow;
    const PokerHand widowUsed = best - ownUsed;
    const PokerHand widowRest = widow - widowUsed;

    CategoryView v;
    v.r = r;
    v.own = High(best);
    v.widow = High(widow);
    v.used = High(ownUsed);
    v.wused = High(widowUsed);
    v.wrest = High(widowRest);
    v.c = CategoryIndex(v.own);
    int32_t Sm = 0, Sw = 0;
    short Mm = 0, Mw = 0;
    // With four widow cards the seat has eight cards in all, more than this rating takes, and
    // nothing is left to draw.
    if (r < 4) all.RateSevenOrFewerCards(Sm, Mm);
    widow.RateSevenOrFewerCards(Sw, Mw);
    v.Mw = Mw;
    v.cls = widow.GetPartialHandIndex();
    // Entry 0 is a filler, since the division is made from one widow card on.
    static constexpr double kStraightDivisor[5] = {1, 249900, 230300, 211876, 194580};
    if (r >= 1) v.straightFactor = 1 - Sw / kStraightDivisor[r];
    const double within = v.c >= 0 ? WithinCategory(v) : -0.02;
    POKER_ASSERT(within > -0.01, "dblWithinCategory > -0.01");
    POKER_ASSERT(within < 1.01, "dblWithinCategory < 1.01");
    w.dblHighHalfChance[seat] = v.c >= 0 ? CategoryShare(v.cls, v.c, within) : 0;

    // The suit half: the chance that no opponent's four hidden cards hold a
    // better card of the suit than the seat's best one.
    const int p = pokerGame->GetSuitSplitPosition();
    const bool bTurned = r >= p;
    PokerSuit splitSuit = SpadesSuit;
    bool bHigh = true;
    if (bTurned) {
        pokerGame->GetSuitSplitSuit(&splitSuit);
        bHigh = pokerGame->IsSuitSplitCardHigh();
    }
    // Before the split card is turned this sums eight equally weighted cases, four suits each high
    // and low; afterwards a single case remains and is stored whole.
    double second = 0;
    int U = 0;
    for (PokerSuit suit : PokerSuitsInOrder) {
        if (bTurned && suit != splitSuit) continue;
        for (int dir = 0; dir < 2; ++dir) {
            const bool bHighDir = dir == 0;
            if (bTurned && bHighDir != bHigh) continue;
            const int place = SuitCardPlace(own, widow, suit, bHighDir ? HighIndex : LowIndex);
            // Without a card of the suit the seat cannot win this half, so the case adds nothing.
            if (place == 0) continue;
            const int h = 13 - place;
            double P = 1;
            if (bHighDir) {
                // The chance that four hidden cards out of the 48 - r unseen ones miss all h
                // better cards. With no widow and a king, h is 1 and the product is 44/48, about
                // 0.917.
                for (int k = 45; k <= 48; ++k)
                    P *= double((k - r) - h) / (k - r);
            } else {
                // The low side uses a simpler estimate that treats the four cards as independent:
                // h 1 with no widow gives (47/48)^4, about 0.919.
                const double q = double((48 - r) - h) / (48 - r);
                P = q * q * q * q;
            }
            if (bTurned) {
                second = P;
            } else {
                second += P / 8;
                // Counts the cases in which the seat already holds the best card left; each adds
                // an eighth to the potential.
                if (place == 13) ++U;
            }
        }
    }
    w.dblSecondHalfChance[seat] = second;

    double potential = U / 8.0;
    // Drawing bonuses are for hands below a straight; a made straight or better gets none.
    if (v.c < 4) {
        switch (r) {
        case 0:
            potential += Sm / 194580.0;
            if (Mm == 4)
                potential += 0.574992207295982;
            else if (Mm == 3)
                potential += 0.09994603761948814;
            break;
        case 1: {
            // What the widow offers by itself is open to opponents too, so it is taken off and
            // just a surplus counts.
            const double D = Sm / 16215.0 - Sw / 249900.0;
            if (D > 0) potential += D;
            if (Mm == 4) potential += 0.4909343200740056;
            break;
        }
        case 2: {
            const double D = Sm / 1035.0 - Sw / 230300.0;
            if (D > 0 && v.cls < 4) potential += D;
            if (v.cls < 4 && Mm == 4)
                potential += 0.3652173913043478;
            else if (v.cls == 4 && Mm == 4)
                potential += 0.1826086956521739;
            break;
        }
        case 3: {
            const double D = Sm / 45.0 - Sw / 211876.0;
            if (D > 0 && v.cls < 7) potential += D;
            if (v.cls < 7)
                potential += 0.2;
            else if (v.cls == 7)
                potential += 0.14;
            break;
        }
        default:
            break;
        }
    }
    w.dblPotential[seat] = potential;
}

// Multiplies one factor for each active opponent, then adds the potential and applies the hand's
// noise. The result is a score rather than a true probability and may exceed 1.
double EstimateSuitSplitWinChance(int32_t nWidowCards, int32_t nPlayersDealt) {
    const int seat = CurrentSeat();
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    const double A = w.dblHighHalfChance[seat], B = w.dblSecondHalfChance[seat];
    const bool bTurned = SplitCardTurned(nWidowCards);
    const double share = me->GetSuitSplitBaseWinShare() / nPlayersDealt;
    double Wc = 1.0;
    ForEachActiveOpponent([&](int o, PokerPlayer* p) {
        const double u = me->EstimateSuitSplitOpponentUncontestedRate(int16_t(o), int16_t(nPlayersDealt)) *
                         w.dblOpponentNoise[seat][o];
        double hi = A, lo = B;
        // An opponent whose noisy rate lies above the share is taken at face value; for the others
        // the bets and calls they made count against the seat.
        if (u <= share) {
            const short idx = short(p->GetPotIndex());
            const int cb = Pot().GetBetsOrRaisesThisRound(idx);
            const int cc = Pot().GetCallsThisRound(idx);
            // The totals include the present round, so it is taken off to weigh old and new bets
            // separately.
            const int ob = Pot().GetTotalBetsOrRaises(idx) - cb;
            const int oc = Pot().GetTotalCalls(idx) - cc;
            // Checks count while the suit is open and just for an opponent who has neither bet nor
            // called this round.
            const int ch = !bTurned && cb == 0 && cc == 0 ? Pot().GetChecksThisRound(idx) : 0;
            POKER_ASSERT(cb >= 0, "shCurrentBets >= 0");
            POKER_ASSERT(cc >= 0, "shCurrentCalls >= 0");
            POKER_ASSERT(ch >= 0, "shCurrentChecks >= 0");
            POKER_ASSERT(ob >= 0, "shOldBets >= 0");
            POKER_ASSERT(oc >= 0, "shOldCalls >= 0");
            const double f =
                1 + ob * me->GetSuitSplitOldBetsWeight() + oc * me->GetSuitSplitOldCallsWeight() +
                cb * me->GetSuitSplitCurrentBetsWeight() + cc * me->GetSuitSplitCurrentCallsWeight() -
                ch * me->GetSuitSplitCheckPenalty() / 35.0;
            // f stretches the chance of losing: 0.8 with f 1.5 becomes 1 - 0.2 * 1.5 = 0.7. The
            // floor at 0 catches large factors.
            hi = std::max(0.0, 1 - (1 - A) * f);
            lo = std::max(0.0, 1 - (1 - B) * f);
        }
        // Before the split card the factor is hi + 2 * lo - 1, so 0.7 and 0.6 give 0.9 and two
        // sure halves give 2. Afterwards the better half weighs four to one: 0.9 and 0.4 give 0.8.
        if (!bTurned)
            Wc *= (lo - 0.5) + (lo - 0.5) + hi;
        else
            Wc *= hi > lo ? (4 * hi + lo) / 5 : (4 * lo + hi) / 5;
        // Cut off inside the loop, as two negative factors would otherwise multiply to a positive
        // chance.
        if (Wc < 0) Wc = 0;
    });
    Wc = (Wc + me->GetSuitSplitPotentialWeight() / 100.0 * w.dblPotential[seat]) * w.dblHandNoise[seat];
    if (Wc > 100) Wc = 100;
    return Wc;
}

// Rates the seat's cards once for each widow size and reuses that rating on later turns of the
// round; the win chance is worked out anew each time because the betting has moved on.
int32_t ChooseSuitSplitAction(int32_t nWidowCards, int32_t nPlayersDealt, int32_t nPlayersLeft) {
    EnterDecision();
    const int seat = CurrentSeat();
    PokerWidowAIState& w = W();
    PokerPlayer* me = Me();
    if (w.shWidowCardsRated[seat] == nWidowCards) {
        const int16_t I = w.shIntent[seat];
        // Intent 2 and the strong intents 6 to 9 stay when players drop out; the others go back to
        // 1 and are decided afresh.
        const bool bKeep = I == 2 || (I >= 6 && I <= 9);
        if (w.shPlayersLeftRated[seat] != nPlayersLeft && !bKeep) {
            w.shPlayersLeftRated[seat] = int16_t(nPlayersLeft);
            w.dblWinChance[seat] = EstimateSuitSplitWinChance(nWidowCards, nPlayersDealt);
            w.shIntent[seat] = 1;
        } else {
            w.dblWinChance[seat] = EstimateSuitSplitWinChance(nWidowCards, nPlayersDealt);
        }
        return SplitAction(kSuitSplit, seat, nWidowCards, nPlayersLeft);
    }
    if (nWidowCards == 0 || !w.bNoisesThisHand[seat]) {
        // The hand's noises and bias, drawn at the seat's first rating.
        DrawSuitSplitHandNoise();
        // Opponents' bets so far pull the bias down, which makes bluffs after checks rarer. The
        // two equal draws x and y cancel out on average.
        int B = TotalOpponentBets();
        const int v = me->GetSuitSplitCheckBiasRange();
        const int x = R(v), y = R(v);
        const int z = R(me->GetSuitSplitCheckBiasPenalty() + 1);
        w.shCheckBias[seat] = int16_t(x - y - B * z);
    } else if (SplitCardTurned(nWidowCards)) {
        // Once the suit is known, this round's bets lower the bias further, on top of what earlier
        // rounds took off.
        int B = 0;
        ForEachActiveOpponent(
            [&](int, PokerPlayer* p) { B += Pot().GetBetsOrRaisesThisRound(short(p->GetPotIndex())); });
        w.shCheckBias[seat] = int16_t(w.shCheckBias[seat] - B * R(me->GetSuitSplitCheckBiasPenalty() + 1));
    }
    w.shWidowCardsRated[seat] = int16_t(nWidowCards);
    w.shPlayersLeftRated[seat] = int16_t(nPlayersLeft);
    RateSuitSplitHand(nWidowCards);
    w.dblWinChance[seat] = EstimateSuitSplitWinChance(nWidowCards, nPlayersDealt);
    w.shIntent[seat] = 1;
    // Met when no better card of the suit is left unseen. Four aces reach it even before the suit
    // is known, since an ace is best both high and low.
    if (w.dblSecondHalfChance[seat] > 0.9999) {
        w.shIntent[seat] = nWidowCards == 4 ? 6 : 7;
    } else if (w.dblHighHalfChance[seat] > 0.99) {
        // An almost unbeatable high hand gets its strong intent with three or four widow cards,
        // with two just one time in three, and earlier not at all, as the cards to come can still
        // overturn it.
        if (nWidowCards == 4)
            w.shIntent[seat] = 8;
        else if (nWidowCards == 3)
            w.shIntent[seat] = 9;
        else if (nWidowCards == 2 && R(3) == 0)
            w.shIntent[seat] = 9;
    }
    return SplitAction(kSuitSplit, seat, nWidowCards, nPlayersLeft);
}

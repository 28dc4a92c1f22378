// Hold'em evaluations: starting-hand classes, opponent holdings, outs, the
// straight-flush test and the board classes the play script describes.
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerEvaluator.h"
#include "games/poker/PokerHand.h"

#include <algorithm>

using namespace PokerEvaluator;

namespace {

// The gaps between the distinct values of the cards, listed ascending with an
// ace both at 1 and at 14; answers the number of gaps.
int ValueGaps(const uint8_t* puc, int n, int* gaps, bool& bAce) {
    // Indexed by value 1 to 14. Rank nibbles 0 to 12 land on 2 to 14, larger nibbles are passed
    // over, and repeated values collapse into one flag, so a pair adds no gap.
    bool present[15] = {};
    bAce = false;
    for (int i = 0; i < n; ++i) {
        int r = puc[i] & 0x0F;
        if (r > 12) continue;
        present[r + 2] = true;
        if (r == 12) present[1] = bAce = true;
    }
    int ng = 0, prev = 0;
    // A gap is the number of values missing between two neighbours, and prev == 0 means none seen
    // yet. A, 5 and 9 are present as 1, 5, 9 and 14 and give the gaps 3, 3 and 4. There can be at
    // most 13 gaps, so the caller's array must hold that many.
    for (int v = 1; v <= 14; ++v) {
        if (!present[v]) continue;
        if (prev) gaps[ng++] = v - 1 - prev;
        prev = v;
    }
    return ng;
}

// Level from adjacent gaps: `three` if some three adjacent gaps sum below 2,
// `two` if some two adjacent gaps sum below 3, then (when given) 1 if any gap
// is below 4; else 0.
int GapLevel(const int* g, int ng, int three, int two, bool anyBelowFour) {
    // The closest grouping is tried first, so callers give `three` the higher level. Three
    // adjacent gaps summing to at most 1 mean four values within a run of five: 5, 6, 7 and 9 have
    // gaps 0, 0 and 1.
    for (int i = 0; i + 2 < ng; ++i)
        if (g[i] + g[i + 1] + g[i + 2] < 2) return three;
    // Two adjacent gaps summing to at most 2 put three distinct values inside a run of five.
    for (int i = 0; i + 1 < ng; ++i)
        if (g[i] + g[i + 1] < 3) return two;
    if (anyBelowFour)
        for (int i = 0; i < ng; ++i)
            if (g[i] < 4) return 1;
    return 0;
}

} // namespace

short PokerHand::GetHoldemStrength() const {
    POKER_ASSERT(shSize == 2, "shSize == 2");
    POKER_ASSERT(!ContainsCard(PokerCard(BugRank, BugSuit)), "!ContainsCard(PokerCard(BugRank,BugSuit))");
    POKER_ASSERT(!ContainsCard(PokerCard(WildRank, WildSuit)), "!ContainsCard(PokerCard(WildRank,WildSuit))");
    // Both cards are read below, so a shorter hand is answered with class 1 before its bytes are
    // touched.
    if (shSize < 2) return 1;
    return short(HoldemStrength(Bytes()[0], Bytes()[1]));
}

// The fraction of the 1326 two-card holdings of a full deck that fall in one class, not a running
// total. The six numerators add up to 1326, so the shares sum to 1. A class outside 1 to 6 gives
// 0.0.
double PokerHand::GetHoldemStrengthShare(short shStrength) const {
    POKER_ASSERT(shStrength > 0, "shStrength>0");
    POKER_ASSERT(shStrength <= MAXTEXASHOLDEMHANDSTRENGTH, "shStrength<=MAXTEXASHOLDEMHANDSTRENGTH");
    switch (shStrength) {
    case 1:
        return 312.0 / 1326.0;
    case 2:
        return 420.0 / 1326.0;
    case 3:
        return 166.0 / 1326.0;
    case 4:
        return 238.0 / 1326.0;
    case 5:
        return 124.0 / 1326.0;
    case 6:
        return 66.0 / 1326.0;
    }
    ZEL_ASSERT_EXPR("0");
    return 0.0;
}

// Values each two-card holding left in the deck against this hand on the same widow. A positive
// shStrength limits the count to holdings of that class; zero or less counts them all. With three
// widow cards 47 cards remain, so an unfiltered count covers 47 * 46 / 2 = 1081 holdings.
void PokerHand::CountHoldemOpponentHands(PokerHand phWidow, int32_t& lBetter, int32_t& lTie, int32_t& lWorse,
                                         short shStrength) const {
    POKER_ASSERT(shSize == 2, "shSize == 2");
    POKER_ASSERT(phWidow.shSize >= 3, "phWidow.shSize >= 3");
    POKER_ASSERT(!ContainsCard(PokerCard(BugRank, BugSuit)), "!ContainsCard(PokerCard(BugRank,BugSuit))");
    POKER_ASSERT(!ContainsCard(PokerCard(WildRank, WildSuit)), "!ContainsCard(PokerCard(WildRank,WildSuit))");
    lBetter = lTie = lWorse = 0;
    if (shStrength > 0)
        POKER_ASSERT(shStrength <= MAXTEXASHOLDEMHANDSTRENGTH, "shStrength <= MAXTEXASHOLDEMHANDSTRENGTH");
    const uint32_t own = HighOf((*this + phWidow).Bytes(), shSize + phWidow.shSize);

    PokerCardBag pcb;
    pcb.SetFullDeck();
    pcb.RemoveHand(*this);
    pcb.RemoveHand(phWidow);
    uint8_t cards[64];
    const int nBag = pcb.GetCardsInOrder(cards, 64);

    // Holding + widow, the holding in the last two places. The widow's cards
    // are valued once and each holding's two added to them.
    uint8_t h[64];
    // The cap leaves room in h for the two cards of a holding.
    const int nw = std::min<int>(phWidow.shSize, 60);
    std::copy(phWidow.Bytes(), phWidow.Bytes() + nw, h);
    PokerHighState board;
    // The incremental state is used only if it accepted the widow's cards and the full hand stays
    // within 15 cards. Otherwise each holding goes through HighOf on the bytes, which must give
    // keys on the same scale as `own`.
    const bool fast = board.AddChecked(h, nw) && nw + 2 <= 15;
    int32_t better = 0, tied = 0, all = 0;
    const PokerHighTables& t = HighTables();
    for (int i = 0; i < nBag; ++i) {
        h[nw] = cards[i];
        // Working on copies means no card ever has to be taken out of a state again: `board`
        // serves each first card and withFirst each second one.
        PokerHighState withFirst = board;
        withFirst.Add(cards[i]);
        for (int j = i + 1; j < nBag; ++j) {
            if (shStrength > 0 && HoldemStrength(cards[i], cards[j]) != shStrength) continue;
            uint32_t opp;
            if (fast) {
                PokerHighState both = withFirst;
                both.Add(cards[j]);
                opp = both.Value(t);
            } else {
                h[nw + 1] = cards[j];
                opp = HighOf(h, nw + 2);
            }
            // Counted without a branch to mispredict.
            better += opp > own, tied += opp == own, ++all;
        }
    }
    // `all` counts only holdings that passed the class filter, so the three results sum to the
    // holdings considered and the worse ones follow by subtraction.
    lBetter = better, lTie = tied, lWorse = all - better - tied;
}

// Tries each unseen card as the next widow card. A card lands in exactly one of category raising,
// value raising or not improving; lToStraightOrBetter is a subset of the category raising ones.
// Cards that help through the widow alone count too: with A K on 7 8 2, another 7 raises the
// category to a pair.
void PokerHand::CountHoldemOuts(PokerHand phWidow, int32_t& lToStraightOrBetter, int32_t& lCategoryRaising,
                                int32_t& lValueRaising, int32_t& lNotImproving) const {
    POKER_ASSERT(shSize == 2, "shSize == 2");
    POKER_ASSERT((phWidow.shSize == 3) || (phWidow.shSize == 4),
                 "(phWidow.shSize == 3) || (phWidow.shSize == 4)");
    POKER_ASSERT(!ContainsCard(PokerCard(BugRank, BugSuit)), "!ContainsCard(PokerCard(BugRank,BugSuit))");
    POKER_ASSERT(!ContainsCard(PokerCard(WildRank, WildSuit)), "!ContainsCard(PokerCard(WildRank,WildSuit))");
    lToStraightOrBetter = lCategoryRaising = lValueRaising = lNotImproving = 0;
    PokerHand phAll = *this + phWidow;
    const uint32_t present = HighOf(phAll.Bytes(), phAll.shSize);
    PokerCardBag pcb;
    pcb.SetFullDeck();
    pcb.RemoveHand(*this);
    pcb.RemoveHand(phWidow);
    uint8_t cards[64];
    const int nBag = pcb.GetCardsInOrder(cards, 64);
    uint8_t h[64];
    const int n = std::min<int>(phAll.shSize, 60);
    std::copy(phAll.Bytes(), phAll.Bytes() + n, h);
    PokerHighState all;
    const bool fast = all.AddChecked(h, n) && n + 1 <= 15;
    for (int i = 0; i < nBag; ++i) {
        uint32_t k;
        if (fast) {
            PokerHighState next = all;
            next.Add(cards[i]);
            k = next.Value();
        } else {
            h[n] = cards[i];
            k = HighOf(h, n + 1);
        }
        // The bits from 20 upward hold the category, so the shift compares categories without
        // kickers. Straight.ucCategory keeps its category in the high nibble, hence the shift by 4
        // below. A hand that is already a straight adds to lToStraightOrBetter only when its
        // category rises further.
        if ((k >> 20) > (present >> 20)) {
            ++lCategoryRaising;
            if ((k >> 20) >= (Straight.ucCategory >> 4)) ++lToStraightOrBetter;
        } else if (k > present && (k >> 20) == (present >> 20)) {
            ++lValueRaising;
        } else {
            ++lNotImproving;
        }
    }
}

// True if some suit has three or more widow cards inside one run of five values. Without
// bMoreThanThree a run must hold exactly three. An empty widow answers false.
bool PokerHand::IsHoldemWidowStraightFlushPossible(bool bMoreThanThree) const {
    POKER_ASSERT((shSize == 0) || ((shSize >= 3) && (shSize <= 5)),
                 "(shSize==0) || ((shSize>=3) && (shSize<=5))");
    PokerCardMasks pm;
    for (short i = 0; i < shSize; ++i)
        pm.Add(Bytes()[i]);
    for (int si = 0; si < 4; ++si) {
        uint32_t m = pm.ausSuit[si];
        if (Pop(m) < 3) continue;
        uint32_t v = (m << 1) | (m >> 12 & 1u); // bit 0 the ace low, bit k value k + 1
        // Each step looks at the values t - 4 to t, from 10 to 14 down to 1 to 5. The two ace bits
        // are too far apart to share a window, so an ace is not counted twice. Suited 5, 6, 7, 8
        // passes even without bMoreThanThree, because the window 6 to 10 holds just three of them.
        for (int t = 14; t >= 5; --t) {
            int have = Pop(v >> (t - 5) & 0x1Fu);
            if (have < 3) continue;
            if (!bMoreThanThree && have != 3) continue;
            return true;
        }
    }
    return false;
}

// Index 0 is the empty widow, 1 to 12 are three-card widows, 13 to 41 four-card and 42 to 70
// five-card ones. Within a block that depends on gaps, the lower index means closer values.
short PokerHand::GetWidowDescriptionIndex() const {
    POKER_ASSERT((shSize == 0) || ((shSize >= 3) && (shSize <= 5)),
                 "(shSize==0) || ((shSize>=3) && (shSize<=5))");
    if (shSize == 0) return 0;
    int gaps[16];
    bool bAce;
    const int ng = ValueGaps(Bytes(), shSize, gaps, bAce);
    const short most = GetMostOfOneSuit();
    PokerHandValue phv;
    if (shSize == 3) {
        Evaluate(phv, true, true, true, true, false, false, false);
        if (phv.GetCategory() == ThreeOfAKind) return 1;
        if (phv.GetCategory() == OnePair) return most >= 2 ? 2 : 3;
        // Pairs and trips have returned by now, so three distinct values remain and 99 stands for
        // a gap that does not exist.
        int g1 = ng > 0 ? gaps[0] : 99, g2 = ng > 1 ? gaps[1] : 99;
        // With an ace the gaps run from low ace to high ace, and the ace may join either end. A,
        // Q, K gives 10, 0, 0; taking the smaller outer gap makes g1 0, so the level is 2 as for
        // any other close trio.
        if (bAce && ng > 2) g1 = std::min(g1, gaps[2]);
        int level = (g1 + g2 < 3) ? 2 : (g1 < 3 || g2 < 3) ? 1 : 0;
        int base = most >= 3 ? 4 : most == 2 ? 7 : 10;
        return short(base + (2 - level));
    }
    if (shSize == 4) {
        short shCincinnatiIndex = GetPartialHandIndex();
        if (!POKER_ASSERT(shCincinnatiIndex <= 27, "shCincinnatiIndex <= 16")) return 0;
        if (!POKER_ASSERT(shCincinnatiIndex >= 12, "shCincinnatiIndex >= 12")) return 0;
        switch (shCincinnatiIndex) {
        case 27:
            return 13;
        case 26:
        case 25:
            return 14;
        case 24:
            return 15;
        case 23:
            return 16;
        case 22:
            return 17;
        case 21:
            return 18;
        case 20:
            return 19;
        case 19:
        case 18:
            return 20;
        case 17:
            return 21;
        }
        // Only indexes 12 to 16 get this far, each owning a block of four results ordered by level
        // 3 down to 0. Index 16 with 5, 6, 7, 9 has level 3 and gives 22.
        int level = GapLevel(gaps, ng, 3, 2, true);
        switch (shCincinnatiIndex) {
        case 16:
            return short(22 + (3 - level));
        case 15:
            return short(26 + (3 - level));
        case 14:
            return short(30 + (3 - level));
        case 13:
            return short(34 + (3 - level));
        case 12:
            return short(38 + (3 - level));
        }
        ZEL_ASSERT_EXPR("0");
        return 0;
    }
    if (shSize == 5) {
        Evaluate(phv, true, true, true, true, false, false, false);
        PokerCategory cat = phv.GetCategory();
        int level = GapLevel(gaps, ng, 2, 1, false);
        if (cat == StraightFlush) return phv.GetStrength() == AceHighValue ? 42 : 43;
        if (cat == FourOfAKind) {
            // The best possible fifth card beside four of a kind is an ace, or a king when the
            // four are aces. Index 44 marks a widow that already has it, so no hole card can
            // improve on it.
            PokerValue best = phv.GetStrength() == AceHighValue ? KingValue : AceHighValue;
            return phv.GetKicker1() == best ? 44 : 45;
        }
        if (cat == FullHouse) return 46;
        if (cat == Flush) return short(47 + (2 - level));
        if (cat == Straight) {
            if (most >= 4) return 50;
            if (most == 3) return 51;
            return phv.GetStrength() == AceHighValue ? 52 : 53;
        }
        if (cat == ThreeOfAKind) return 54;
        if (cat == TwoPair) return most >= 3 ? 55 : 56;
        if (cat == OnePair) {
            if (most >= 4) return 57;
            if (most == 3) return 58;
            return short(59 + (2 - level));
        }
        // Three blocks of three, chosen by the largest suit count and then by level. K 9 7 4 2
        // with three of one suit has gaps 1, 2, 1, 3; no two adjacent ones sum below 3, so the
        // level is 0 and the index 67.
        if (cat == NoPair) {
            if (most >= 4) return short(62 + (2 - level));
            if (most == 3) return short(65 + (2 - level));
            return short(68 + (2 - level));
        }
        ZEL_ASSERT_EXPR("0");
        return 0;
    }
    ZEL_ASSERT_EXPR("0");
    return 0;
}

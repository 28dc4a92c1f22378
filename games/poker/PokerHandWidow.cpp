// Ratings of the two special widow games: how often the cards still to come
// make a straight, and how an opponent's four cards with one line of the cross
// compare with two low values. Runouts are counted by value, weighted by the
// number of card combinations that give them.
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerCombinations.h"
#include "games/poker/PokerEvaluator.h"
#include "games/poker/PokerHand.h"

#include <algorithm>

using namespace PokerEvaluator;

// Goes through the combinations of k values still to come and adds up the card combinations of
// those that leave five values in a row. A straight already held counts with every runout.
void PokerHand::RateStraightWeight(int nMaxSize, int32_t& lStraightWeight, short& shMostOfOneSuit) const {
    POKER_ASSERT(shSize >= 0, "shSize >= 0");
    if (nMaxSize == 7)
        POKER_ASSERT(shSize <= 7, "shSize <= 7");
    else
        POKER_ASSERT(shSize <= 6, "shSize <= 6");
    POKER_ASSERT(!ContainsCard(PokerCard(BugRank, BugSuit)), "!ContainsCard(PokerCard(BugRank,BugSuit))");
    POKER_ASSERT(!ContainsCard(PokerCard(WildRank, WildSuit)), "!ContainsCard(PokerCard(WildRank,WildSuit))");
    shMostOfOneSuit = GetMostOfOneSuit();
    lStraightWeight = 0;
    int held[15] = {};
    uint32_t heldMask = 0; // bit v for value v, the ace at 1 and 14
    for (short i = 0; i < shSize; ++i) {
        int r = Bytes()[i] & 0x0F;
        // A rank above 12 is no natural card and has no place in held.
        if (r > 12) continue;
        ++held[r + 2];
        heldMask |= 1u << (r + 2);
        if (r == 12) ++held[1], heldMask |= 2u;
    }
    // With four cards held, a limit of 7 looks at four values to come and a limit of 6 at three.
    const int k = std::min(nMaxSize + 1 - int(shSize), 4);
    if (k < 1) return;
    PokerCombinations pc(13, k);
    while (pc.Next()) {
        int32_t weight = 1;
        uint32_t m = heldMask;
        for (int i = 0; i < k; ++i) {
            int v = pc.GetIndex(i) + 1;
            // Four cards of a value less those held are left to come: holding two leaves a factor
            // of 2, holding all four makes the whole weight 0.
            weight *= 4 - held[v];
            m |= 1u << v;
            if (v == 1) m |= 1u << 14;
        }
        // Bit v survives only if v to v + 4 are all present. The mask 0x7FE keeps the starts 1 to
        // 10, from the ace-low straight to ten-to-ace, whose top is the ace at 14.
        if (m & m >> 1 & m >> 2 & m >> 3 & m >> 4 & 0x7FEu) lStraightWeight += weight;
    }
}

void PokerHand::RateSevenOrFewerCards(int32_t& lStraightWeight, short& shMostOfOneSuit) const {
    RateStraightWeight(7, lStraightWeight, shMostOfOneSuit);
}

void PokerHand::RateSixOrFewerCards(int32_t& lStraightWeight, short& shMostOfOneSuit) const {
    RateStraightWeight(6, lStraightWeight, shMostOfOneSuit);
}

// Counts the opponent's possible four-card holdings by how their low on this line compares:
// alOut[0] to [2] hold lower than, equal to and higher than phvFirst, alOut[3] to [5] the same for
// phvSecond.
void PokerHand::RateCrossWidowLine(PokerHandValue phvFirst, PokerHandValue phvSecond, PokerHand phWidow,
                                   PokerHand phOtherWidow, int32_t alOut[6]) const {
    POKER_ASSERT(shSize == 4, "shSize == 4");
    POKER_ASSERT((phWidow.shSize >= 1) && (phWidow.shSize <= 3),
                 "(phWidow.shSize >=1) && (phWidow.shSize <= 3)");
    POKER_ASSERT((phOtherWidow.shSize >= 0) && (phOtherWidow.shSize <= 3),
                 "(phOtherWidow.shSize >=0) && (phOtherWidow.shSize <= 3)");
    POKER_ASSERT(!ContainsCard(PokerCard(BugRank, BugSuit)), "!ContainsCard(PokerCard(BugRank,BugSuit))");
    POKER_ASSERT(!ContainsCard(PokerCard(WildRank, WildSuit)), "!ContainsCard(PokerCard(WildRank,WildSuit))");
    POKER_ASSERT(!phWidow.ContainsCard(PokerCard(BugRank, BugSuit)),
                 "!phWidow.ContainsCard(PokerCard(BugRank,BugSuit))");
    POKER_ASSERT(!phWidow.ContainsCard(PokerCard(WildRank, WildSuit)),
                 "!phWidow.ContainsCard(PokerCard(WildRank,WildSuit))");
    POKER_ASSERT(!phOtherWidow.ContainsCard(PokerCard(BugRank, BugSuit)),
                 "!phOtherWidow.ContainsCard(PokerCard(BugRank,BugSuit))");
    POKER_ASSERT(!phOtherWidow.ContainsCard(PokerCard(WildRank, WildSuit)),
                 "!phOtherWidow.ContainsCard(PokerCard(WildRank,WildSuit))");
    for (int i = 0; i < 6; ++i)
        alOut[i] = 0;
    // Cards in all three hands are gone from the deck, so the opponent cannot hold them, yet only
    // the values of phWidow can be combined with his four.
    int seen[16] = {};
    uint32_t widowValues = 0;
    for (const PokerHand* ph : {static_cast<const PokerHand*>(this), static_cast<const PokerHand*>(&phWidow),
                                static_cast<const PokerHand*>(&phOtherWidow)})
        for (short i = 0; i < ph->shSize; ++i)
            ++seen[LowValueOf(ph->Bytes()[i])];
    for (short i = 0; i < phWidow.shSize; ++i)
        widowValues |= 1u << LowValueOf(phWidow.Bytes()[i]);
    const uint32_t first = phvFirst.GetKey(), second = phvSecond.GetKey();
    static constexpr int choose[5][5] = {
        {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0}, {1, 4, 6, 4, 1}};
    // 28561 is 13 to the fourth, and i is read as four base-13 digits, one value each.
    for (int i = 0; i < 28561; ++i) {
        int d[4] = {i % 13, i / 13 % 13, i / 169 % 13, i / 2197};
        // Only the rising order of four values is kept, so that each holding is counted once.
        if (d[0] > d[1] || d[1] > d[2] || d[2] > d[3]) continue;
        // Weight: for each group of n equal values, C(cards of it left, n).
        int32_t w = 1;
        for (int g = 0; g < 4 && w > 0;) {
            int n = 1;
            while (g + n < 4 && d[g + n] == d[g])
                ++n;
            int a = 4 - seen[d[g] + 1];
            // With one ace seen, a pair of aces has C(3, 2) = 3 ways; together with two unseen
            // single values that makes 3 * 4 * 4 = 48.
            w = a < n ? 0 : w * choose[std::min(a, 4)][n];
            g += n;
        }
        if (w <= 0) continue;
        uint32_t m = widowValues;
        for (int v : d)
            m |= 1u << (v + 1);
        uint32_t low;
        // Fewer than five different values give no unpaired low. Strength 14 is above the highest
        // real one, 13, so it loses to every real low.
        if (Pop(m) < 5) {
            low = MakeKey(NoPair, 14);
        } else {
            int v[5];
            for (int k = 0; k < 5; ++k) {
                // The lowest set bit is the next lowest value, and the line after clears it, so v
                // fills in rising order.
                v[k] = std::countr_zero(m);
                m &= m - 1;
            }
            low = MakeKey(NoPair, v[4], v[3], v[2], v[1], v[0]);
        }
        alOut[low < first ? 0 : low == first ? 1 : 2] += w;
        alOut[low < second ? 3 : low == second ? 4 : 5] += w;
    }
}

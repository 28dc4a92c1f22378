// The valuation behind PokerHand::Evaluate. Rules() follows the valuation steps
// for every option set, wild cards and bugs; the fast paths work on one 13-bit
// rank mask per suit and give the same values for the option sets the tables
// play most: high hands, and ace-to-five lows without wild cards or bugs.
// Values travel as keys: category and strength << 16 | kickers (PokerHandValue::GetKey).
#pragma once
#include "games/poker/PokerHandValue.h"

#include <bit>
#include <cstdint>

struct PokerEvalFlags {
    bool bHighValue, bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes, bAllowFourFlush, bAllowTigers,
        bAllowDogs;
};

inline constexpr PokerEvalFlags StandardHighFlags{true, true, true, true, false, false, false};
inline constexpr PokerEvalFlags AceToFiveLowFlags{false, false, true, false, false, false, false};
inline constexpr PokerEvalFlags EitherWayLowFlags{false, true, true, false, false, false, false};
inline constexpr PokerEvalFlags StudLowFlags{false, true, true, true, false, false, false};

// Cards sorted into masks: bit r of ausSuit[i] is rank r (two 0 .. ace 12) of the
// suit with evaluation index i (spades, hearts, diamonds, clubs).
struct PokerCardMasks {
    uint16_t ausSuit[4] = {0, 0, 0, 0};
    uint8_t ucWilds = 0;
    uint8_t ucBugs = 0;
    int16_t shCount = 0; // every card, wild cards and bugs included
    bool bIrregular = false; // an ordinary card twice, or a card that is not valid

    void Add(uint8_t uc) {
        ++shCount;
        uint8_t r = uc & 0x0Fu;
        if (r == 14) {
            ++ucWilds;
        } else if (r == 13) {
            ++ucBugs;
        } else if (r <= 12 && uc >= 0x10 && uc < 0x50) {
            uint16_t& m = ausSuit[4 - (uc >> 4)];
            uint16_t bit = uint16_t(1u << r);
            bIrregular |= (m & bit) != 0;
            m |= bit;
        } else {
            bIrregular = true;
        }
    }
};

namespace PokerEvaluator {

constexpr uint32_t MakeKey(PokerCategory cat, int strength, int k1 = 0, int k2 = 0, int k3 = 0, int k4 = 0) {
    return uint32_t(cat.ucCategory + strength) << 16 | uint32_t(k1 << 12 | k2 << 8 | k3 << 4 | k4);
}
inline constexpr uint32_t kLowestHighKey = MakeKey(NoPair, 0);
inline constexpr uint32_t kWorstKey = MakeKey(FiveOfAKind, 14);
inline constexpr uint32_t kNoEightLowKey = MakeKey(NoPair, 9); // every hand without an eight-or-better low

inline PokerHandValue ToValue(uint32_t key) { return PokerHandValue::FromRaw(uint8_t(key >> 16), uint16_t(key)); }

inline int HighBit(uint32_t x) { return 31 - std::countl_zero(x); }

// Top value of the best straight in a rank mask (the ace also plays low), 0 for none.
inline int StraightTop(uint32_t m) {
    uint32_t v = (m << 1) | (m >> 12 & 1u);
    uint32_t run = v & v >> 1 & v >> 2 & v >> 3 & v >> 4;
    return run ? HighBit(run) + 5 : 0;
}

// Packs the k highest ranks of m (as values rank + 2) into the kicker nibbles,
// starting at the nibble shift `shift` (12 = kicker 1).
inline uint32_t TopKickers(uint32_t m, int k, int shift) {
    uint32_t w = 0;
    for (; k > 0 && m; --k, shift -= 4) {
        int r = HighBit(m);
        m ^= 1u << r;
        w |= uint32_t(r + 2) << shift;
    }
    return w;
}

// High value (standard high options) of natural cards only, no card twice;
// n is the number of cards.
inline uint32_t HighNatural(uint32_t s, uint32_t h, uint32_t d, uint32_t c, int n) {
    uint32_t R = s | h | d | c;
    uint32_t flushKey = 0;
    if (n >= 5) {
        int sfTop = 0;
        const uint32_t m[4] = {s, h, d, c};
        for (int i = 0; i < 4; ++i) {
            if (std::popcount(m[i]) < 5) continue;
            int t = StraightTop(m[i]);
            if (t > sfTop) sfTop = t;
            uint32_t k = MakeKey(Flush, 0) + (uint32_t(HighBit(m[i]) + 2) << 16) +
                         TopKickers(m[i] & ~(1u << HighBit(m[i])), 4, 12);
            if (k > flushKey) flushKey = k;
        }
        if (sfTop) return MakeKey(StraightFlush, sfTop);
    }
    if (std::popcount(R) == n) {
        // No two cards of one rank.
        if (flushKey) return flushKey;
        if (int t = StraightTop(R)) return MakeKey(Straight, t);
        int top = HighBit(R);
        return MakeKey(NoPair, top + 2) | TopKickers(R & ~(1u << top), 4, 12);
    }
    // Bit-sliced count of each rank: b0 + 2 b1 + 4 b2.
    uint32_t b0 = s, b1 = 0, b2 = 0, carry;
    carry = b0 & h, b0 ^= h, b2 |= b1 & carry, b1 ^= carry;
    carry = b0 & d, b0 ^= d, b2 |= b1 & carry, b1 ^= carry;
    carry = b0 & c, b0 ^= c, b2 |= b1 & carry, b1 ^= carry;
    uint32_t quads = b2, trips = b0 & b1, pairs = b1 & ~b0;
    if (quads) {
        int q = HighBit(quads);
        uint32_t rest = R & ~(1u << q);
        return MakeKey(FourOfAKind, q + 2, rest ? HighBit(rest) + 2 : 0);
    }
    if (trips) {
        int t = HighBit(trips);
        uint32_t rest = (trips & ~(1u << t)) | pairs;
        if (rest) return MakeKey(FullHouse, t + 2, HighBit(rest) + 2);
        if (flushKey) return flushKey;
        if (int st = StraightTop(R)) return MakeKey(Straight, st);
        return MakeKey(ThreeOfAKind, t + 2) | TopKickers(R & ~(1u << t), 2, 12);
    }
    if (flushKey) return flushKey;
    if (int st = StraightTop(R)) return MakeKey(Straight, st);
    int p1 = HighBit(pairs);
    uint32_t lower = pairs & ~(1u << p1);
    if (lower) {
        int p2 = HighBit(lower);
        return MakeKey(TwoPair, p1 + 2, p2 + 2) | TopKickers(R & ~(1u << p1) & ~(1u << p2), 1, 8);
    }
    return MakeKey(OnePair, p1 + 2) | TopKickers(R & ~(1u << p1), 3, 12);
}

// High value (standard high options) of any masks, wild cards and bugs included.
uint32_t High(const PokerCardMasks& pm);

// Ace-to-five low (ace low, no straights or flushes; the ace-either-way low of
// such cards is the same) of natural cards only, no card twice.
uint32_t AceToFiveLowNatural(const uint8_t* puc, int n, const PokerCardMasks& pm);

// The valuation steps for any options, any cards.
uint32_t Rules(const uint8_t* puc, int n, const PokerEvalFlags& f);

// What PokerHand::Evaluate answers: the fast path where one applies, else Rules.
uint32_t Evaluate(const uint8_t* puc, int n, const PokerEvalFlags& f);

} // namespace PokerEvaluator

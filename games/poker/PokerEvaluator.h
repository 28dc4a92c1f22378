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
    int16_t shCount = 0;     // every card, wild cards and bugs included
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

inline PokerHandValue ToValue(uint32_t key) {
    return PokerHandValue::FromRaw(uint8_t(key >> 16), uint16_t(key));
}

constexpr int HighBit(uint32_t x) {
    return 31 - std::countl_zero(x);
}

// Bit count without relying on a popcount instruction (the baseline x86-64
// target has none, and the library call costs more than the evaluation).
constexpr int Pop(uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return int((x * 0x01010101u) >> 24);
}

// Top value of the best straight in a rank mask (the ace also plays low), 0 for none.
constexpr int StraightTop(uint32_t m) {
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

// For every 13-bit rank mask: its five highest values packed as strength and
// kickers (bits 0-19: v1 << 16 | v2 << 12 | .. | v5, values rank + 2, 0 where
// the mask runs out) and the top of its best straight (bits 20-23).
struct PokerRankTable {
    uint32_t au[8192];
};
constexpr PokerRankTable MakePokerRankTable() {
    PokerRankTable t{};
    for (uint32_t m = 0; m < 8192; ++m) {
        uint32_t packed = 0, rest = m;
        for (int shift = 16; shift >= 0 && rest; shift -= 4) {
            int r = 31 - std::countl_zero(rest);
            rest ^= 1u << r;
            packed |= uint32_t(r + 2) << shift;
        }
        t.au[m] = packed | uint32_t(StraightTop(m)) << 20;
    }
    return t;
}
inline constexpr PokerRankTable kRankTable = MakePokerRankTable();

// The k highest values of m as kickers 1 .. k (nibbles from bit 12 down).
inline uint32_t Kickers(uint32_t m, int k) {
    static constexpr uint32_t keep[5] = {0x0000u, 0xF000u, 0xFF00u, 0xFFF0u, 0xFFFFu};
    return (kRankTable.au[m] >> 4) & keep[k];
}

// Value of a flush suit: its five highest ranks.
inline uint32_t FlushKey(uint32_t m) {
    return MakeKey(Flush, 0) + (kRankTable.au[m] & 0xFFFFFu);
}

// High value (standard high options) of natural cards only, no card twice: the
// four suit masks and how many cards each holds.
inline uint32_t HighNatural(uint32_t s, uint32_t h, uint32_t d, uint32_t c, int ns, int nh, int nd, int nc) {
    uint32_t flushKey = 0;
    if (ns >= 5 || nh >= 5 || nd >= 5 || nc >= 5) {
        const uint32_t m[4] = {s, h, d, c};
        const int cnt[4] = {ns, nh, nd, nc};
        int sfTop = 0;
        for (int i = 0; i < 4; ++i) {
            if (cnt[i] < 5) continue;
            int t = int(kRankTable.au[m[i]] >> 20);
            if (t > sfTop) sfTop = t;
            uint32_t k = FlushKey(m[i]);
            if (k > flushKey) flushKey = k;
        }
        if (sfTop) return MakeKey(StraightFlush, sfTop);
    }
    const uint32_t R = s | h | d | c;
    const uint32_t entry = kRankTable.au[R];
    if (!((s & h) | ((s | h) & d) | ((s | h | d) & c))) {
        // No two cards of one rank.
        if (flushKey) return flushKey;
        if (entry >> 20) return MakeKey(Straight, int(entry >> 20));
        return MakeKey(NoPair, 0) + (entry & 0xFFFFFu);
    }
    // Bit-sliced count of each rank: b0 + 2 b1 + 4 b2.
    uint32_t b0 = s, b1 = 0, b2 = 0, carry;
    carry = b0 & h, b0 ^= h, b2 |= b1 & carry, b1 ^= carry;
    carry = b0 & d, b0 ^= d, b2 |= b1 & carry, b1 ^= carry;
    carry = b0 & c, b0 ^= c, b2 |= b1 & carry, b1 ^= carry;
    const uint32_t quads = b2, trips = b0 & b1, pairs = b1 & ~b0;
    if (quads) {
        int q = HighBit(quads);
        return MakeKey(FourOfAKind, q + 2) | Kickers(R & ~(1u << q), 1);
    }
    if (trips) {
        int t = HighBit(trips);
        uint32_t rest = (trips & ~(1u << t)) | pairs;
        if (rest) return MakeKey(FullHouse, t + 2, HighBit(rest) + 2);
        if (flushKey) return flushKey;
        if (entry >> 20) return MakeKey(Straight, int(entry >> 20));
        return MakeKey(ThreeOfAKind, t + 2) | Kickers(R & ~(1u << t), 2);
    }
    if (flushKey) return flushKey;
    if (entry >> 20) return MakeKey(Straight, int(entry >> 20));
    int p1 = HighBit(pairs);
    uint32_t lower = pairs & ~(1u << p1);
    if (lower) {
        int p2 = HighBit(lower);
        return MakeKey(TwoPair, p1 + 2, p2 + 2) | (Kickers(R & ~(1u << p1) & ~(1u << p2), 1) >> 4);
    }
    return MakeKey(OnePair, p1 + 2) | Kickers(R & ~(1u << p1), 3);
}

inline uint32_t HighNatural(uint32_t s, uint32_t h, uint32_t d, uint32_t c) {
    return HighNatural(s, h, d, c, Pop(s), Pop(h), Pop(d), Pop(c));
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

// The standard high value (Evaluate with StandardHighFlags).
uint32_t HighOf(const uint8_t* puc, int n);

// PokerHand::EvaluateAceToFiveLow: cards counted by low value (ace and bug 1,
// wild card 13); five different values give the five smallest at once.
uint32_t AceToFiveLowQuick(const uint8_t* puc, int n);

// PokerHand::GetOmahaEightOrBetterLowValue of own cards (two of which may be
// used) and widow cards (three of which may be used).
uint32_t OmahaEightOrBetterLowKey(const uint8_t* own, int nOwn, const uint8_t* widow, int nWidow);

// The hold'em starting-hand class (1 .. 6) of two ordinary cards.
int HoldemStrength(uint8_t a, uint8_t b);

// Low value of a card byte: ace and bug 1, wild card 13, others rank + 2.
constexpr int LowValueOf(uint8_t uc) {
    int r = uc & 0x0F;
    return r == 14 ? 13 : r < 12 ? r + 2 : 1;
}

} // namespace PokerEvaluator

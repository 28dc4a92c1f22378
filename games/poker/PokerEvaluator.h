// The valuation behind PokerHand::Evaluate. Rules() follows the valuation steps
// for every option set, wild cards and bugs; the fast paths work on one 13-bit
// rank mask per suit and give the same values for the option sets the tables
// play most: high hands, and ace-to-five lows without wild cards or bugs.
// Values travel as keys: category and strength << 16 | kickers (PokerHandValue::GetKey).
#pragma once
#include "games/poker/PokerHandValue.h"

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// High value (standard high options) of natural cards only, no card twice, from
// bit-sliced rank counts: the four suit masks and how many cards each holds.
// Serves hands of any size; the valuation tables are made from it.
inline uint32_t HighBitSliced(uint32_t s, uint32_t h, uint32_t d, uint32_t c, int ns, int nh, int nd,
                              int nc) {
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

inline uint32_t HighBitSliced(uint32_t s, uint32_t h, uint32_t d, uint32_t c) {
    return HighBitSliced(s, h, d, c, Pop(s), Pop(h), Pop(d), Pop(c));
}

// The table-driven high valuation of up to seven natural cards. A hand is the
// sum of its cards' keys (one 64-bit word):
//   bits 0-13   the counts of the ranks two .. seven as base-5 digits
//   bits 16-31  a 4-bit count per suit (clubs lowest), each started at 3 so
//               that its bit 3 says five or more
//   bits 33-36  wild cards, bits 37-40 bugs, bits 41-46 all cards
//   bits 47-63  the counts of the ranks eight .. ace as base-5 digits
// beside the OR of its cards' bits, 16 per suit (clubs lowest). Among seven
// cards at most one suit holds five, and then nothing outside that suit beats
// its flush: one look-up by that suit's mask. Otherwise the value depends only
// on how many cards of each rank there are: the digits of eight .. ace give a
// place among those ranks' groups ordered by size, the digits of two .. seven
// the start of a block holding exactly the groups that fit beside them.
namespace highkey {
inline constexpr int kHighShift = 47;
inline constexpr uint64_t kStart = uint64_t(0x3333) << 16; // the suit counts' offsets
inline constexpr uint64_t kFlushBits = uint64_t(0x8888) << 16;
inline constexpr int kWildShift = 33, kBugShift = 37, kCountShift = 41;
// Five or more of a suit, a wild card, a bug, or eight or more cards.
inline constexpr uint64_t kNotPlain =
    kFlushBits | uint64_t(0xFF) << kWildShift | uint64_t(0x38) << kCountShift;
constexpr uint64_t Rank(int r) {
    uint64_t k = 1;
    for (int i = 0; i < (r < 6 ? r : r - 6); ++i)
        k *= 5;
    return r < 6 ? k : k << kHighShift;
}
} // namespace highkey

// Groups of cards by rank over `ranks` ranks (at most four of a rank) holding
// at most `size` cards.
constexpr int RankGroups(int ranks, int size) {
    int bySize[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    for (int r = 0; r < ranks; ++r) {
        int next[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        for (int s = 0; s < 8; ++s)
            for (int c = 0; c <= 4 && s + c < 8; ++c)
                next[s + c] += bySize[s];
        for (int s = 0; s < 8; ++s)
            bySize[s] = next[s];
    }
    int n = 0;
    for (int s = 0; s <= size; ++s)
        n += bySize[s];
    return n;
}

struct PokerHighTables {
    // Every group of up to seven cards, a spare slot per block (blocks start at
    // even places), and room for the place a key of more cards (never made by
    // distinct cards) could reach.
    static constexpr int kValues = RankGroups(13, 7) + RankGroups(6, 7) + RankGroups(7, 7);
    // The digits of two .. seven any seven cards can sum to (7 x 5^5 at most).
    static constexpr int kBlockKeys = 7 * 3125 + 1;
    uint32_t auFlush[8192];     // a suit holding five or more: its straight flush or flush
    uint64_t aullMaskKey[8192]; // the rank digits of one suit's mask
    // Digits of two .. seven (the key's low 16 bits): half the start of their
    // block (16 bits, so that the 15,625 used stay in the first-level cache).
    uint16_t ausBlock[kBlockKeys];
    uint16_t ausPlace[1 << 17]; // digits of eight .. ace: place among their groups by size
    uint32_t auValue[kValues];
};

// Fills the tables (a few milliseconds).
void FillHighTables(PokerHighTables& t);
// Makes the shared tables once (the first caller fills them, others wait).
const PokerHighTables& BuildHighTables();
// The shared tables once made (one plain load where they are asked for most).
extern std::atomic<const PokerHighTables*> g_pHighTables;
// Made on first use; every thread then shares them.
inline const PokerHighTables& HighTables() {
    const PokerHighTables* p = g_pHighTables.load(std::memory_order_acquire);
    return p ? *p : BuildHighTables();
}

// The value of a group of at most seven cards by rank, no suit holding five.
inline uint32_t RankGroupValue(const PokerHighTables& t, uint64_t key) {
    return t.auValue[2u * t.ausBlock[uint16_t(key)] + t.ausPlace[key >> highkey::kHighShift]];
}

// High value (standard high options) of natural cards only, no card twice: the
// four suit masks and how many cards each holds.
inline uint32_t HighNatural(uint32_t s, uint32_t h, uint32_t d, uint32_t c, int ns, int nh, int nd, int nc) {
    if (ns + nh + nd + nc > 7) return HighBitSliced(s, h, d, c, ns, nh, nd, nc);
    const PokerHighTables& t = HighTables();
    s &= 0x1FFFu, h &= 0x1FFFu, d &= 0x1FFFu, c &= 0x1FFFu;
    if (ns >= 5) return t.auFlush[s];
    if (nh >= 5) return t.auFlush[h];
    if (nd >= 5) return t.auFlush[d];
    if (nc >= 5) return t.auFlush[c];
    return RankGroupValue(t, t.aullMaskKey[s] + t.aullMaskKey[h] + t.aullMaskKey[d] + t.aullMaskKey[c]);
}

inline uint32_t HighNatural(uint32_t s, uint32_t h, uint32_t d, uint32_t c) {
    return HighNatural(s, h, d, c, Pop(s), Pop(h), Pop(d), Pop(c));
}

// Per card byte: its key, its bit (a byte that is no card has the bit
// kPokerIrregularBit, beside the clubs' ranks), and its key beside its bit as
// a natural card, one load a card where both are summed (as two 64-bit lanes
// of a vector). A wild card, a bug or a byte that is no card has no natural
// bit: seven bytes are seven distinct natural cards exactly when their natural
// bits' sum holds seven bits.
inline constexpr uint64_t kPokerIrregularBit = uint64_t(1) << 15;
struct PokerCardKeyTable {
    uint64_t aullKey[256];
    uint64_t aullBit[256];
    alignas(16) uint64_t aullKeyAndNatural[256][2];
};
constexpr PokerCardKeyTable MakePokerCardKeys() {
    PokerCardKeyTable t{};
    for (int uc = 0; uc < 256; ++uc) {
        const int s = (uc >> 4) - 1, r = uc & 0x0F;
        uint64_t key = uint64_t(1) << highkey::kCountShift, bit = 0, natural = 0;
        if (s >= 0 && s < 4 && r <= 12) {
            key += highkey::Rank(r) + (uint64_t(1) << (16 + 4 * s));
            bit = natural = uint64_t(1) << (16 * s + r);
        } else if (uc == PokerWildByte) {
            key += uint64_t(1) << highkey::kWildShift;
        } else if (uc == PokerBugByte) {
            key += uint64_t(1) << highkey::kBugShift;
        } else {
            bit = kPokerIrregularBit;
        }
        t.aullKey[uc] = key;
        t.aullBit[uc] = bit;
        t.aullKeyAndNatural[uc][0] = key;
        t.aullKeyAndNatural[uc][1] = natural;
    }
    return t;
}
inline constexpr PokerCardKeyTable kPokerCardKeys = MakePokerCardKeys();

// A hand built up one card at a time and valued by the standard high options
// through the valuation tables: for enumerations, where a board is shared by
// many holdings or unseen cards are added one by one. Holds natural cards (none
// twice), bugs and wild cards, up to 15 cards; more than seven, bugs and wild
// cards take the slower path of PokerEvaluator::High.
class PokerHighState {
public:
    constexpr PokerHighState() = default;

    void Add(uint8_t uc) {
        m_ullKey += kPokerCardKeys.aullKey[uc];
        m_ullMasks |= kPokerCardKeys.aullBit[uc];
    }
    // Adds cards from bytes; false when one is no card or a natural card comes
    // twice (the state is then of no use).
    bool AddChecked(const uint8_t* puc, int n) {
        uint64_t dup = 0;
        for (int i = 0; i < n; ++i) {
            const uint64_t bit = kPokerCardKeys.aullBit[puc[i]];
            dup |= m_ullMasks & bit;
            m_ullMasks |= bit;
            m_ullKey += kPokerCardKeys.aullKey[puc[i]];
        }
        return !(dup | (m_ullMasks & kPokerIrregularBit));
    }
    // Both hands' cards; the two must not share a natural card.
    PokerHighState operator+(const PokerHighState& o) const {
        PokerHighState r;
        r.m_ullKey = m_ullKey + o.m_ullKey - highkey::kStart;
        r.m_ullMasks = m_ullMasks | o.m_ullMasks;
        return r;
    }
    int Count() const { return int(m_ullKey >> highkey::kCountShift & 0x3F); }
    // The natural cards, 16 bits a suit from clubs (bit 16 x suit + rank).
    uint64_t GetMasks() const { return m_ullMasks & ~kPokerIrregularBit; }
    bool Shares(const PokerHighState& o) const { return (GetMasks() & o.GetMasks()) != 0; }

    uint32_t Value() const { return ValueOf(m_ullKey, m_ullMasks, HighTables()); }
    uint32_t Value(const PokerHighTables& t) const { return ValueOf(m_ullKey, m_ullMasks, t); }

    // The value of a hand's key and bits (by value, so that a state in a loop
    // stays in registers).
    static uint32_t ValueOf(uint64_t key, uint64_t masks, const PokerHighTables& t) {
        if (key & highkey::kNotPlain) [[unlikely]]
            return NotPlainValue(key, masks, t);
        return RankGroupValue(t, key);
    }

    // The value of seven natural cards, none twice (not checked): their keys
    // summed, their bits gathered only for a flush.
    static uint32_t ValueOfSeven(const uint8_t* puc, const PokerHighTables& t) {
        const uint64_t* k = kPokerCardKeys.aullKey;
        const uint64_t key = highkey::kStart + ((k[puc[0]] + k[puc[1]]) + (k[puc[2]] + k[puc[3]])) +
                             ((k[puc[4]] + k[puc[5]]) + k[puc[6]]);
        if (key & highkey::kNotPlain) [[unlikely]] {
            const uint64_t* b = kPokerCardKeys.aullBit;
            return NotPlainValue(
                key, b[puc[0]] | b[puc[1]] | b[puc[2]] | b[puc[3]] | b[puc[4]] | b[puc[5]] | b[puc[6]], t);
        }
        return RankGroupValue(t, key);
    }

    // The key and bits of N card bytes (five to seven); false when a byte is
    // no card or comes twice (the bits summed then carry, or hold the
    // irregular bit). Sums and ORs are taken as trees, so that the loads do
    // not wait on one another.
    template <int N>
    [[gnu::always_inline]] static bool KeyOfDistinct(const uint8_t* puc, uint64_t* pKey, uint64_t* pAny) {
        static_assert(N >= 5 && N <= 7);
        const uint64_t* k = kPokerCardKeys.aullKey;
        const uint64_t* b = kPokerCardKeys.aullBit;
        uint64_t key = highkey::kStart + ((k[puc[0]] + k[puc[1]]) + (k[puc[2]] + k[puc[3]]));
        uint64_t sum = (b[puc[0]] + b[puc[1]]) + (b[puc[2]] + b[puc[3]]);
        uint64_t any = (b[puc[0]] | b[puc[1]]) | (b[puc[2]] | b[puc[3]]);
        if constexpr (N == 5) {
            key += k[puc[4]], sum += b[puc[4]], any |= b[puc[4]];
        } else if constexpr (N == 6) {
            key += k[puc[4]] + k[puc[5]], sum += b[puc[4]] + b[puc[5]], any |= b[puc[4]] | b[puc[5]];
        } else {
            key += (k[puc[4]] + k[puc[5]]) + k[puc[6]];
            sum += (b[puc[4]] + b[puc[5]]) + b[puc[6]];
            any |= (b[puc[4]] | b[puc[5]]) | b[puc[6]];
        }
        *pKey = key, *pAny = any;
        return ((sum ^ any) | (any & kPokerIrregularBit)) == 0;
    }

private:
    static uint32_t NotPlainValue(uint64_t key, uint64_t masks, const PokerHighTables& t);

    uint64_t m_ullKey = highkey::kStart;
    uint64_t m_ullMasks = 0;
};

// High values (standard high options) of many hands at once, out[i] for hand
// i, on seven bytes a hand, natural cards none twice: ValueOfSeven of each
// (sixteen hands a step where the processor has AVX-512 with byte permutes,
// else hand by hand). Hand states need no batch: Value() of each is faster.
void HighValuesOfSeven(const uint8_t* hands, size_t count, uint32_t* out);
// How many hands the batch valuation takes a step (16 or 1), found at run
// time. A limit keeps them to narrower steps, so that tests and benchmarks can
// check and time each; 0 lifts it.
int WidestHighBatch();
void LimitHighBatch(int hands);

// High value (standard high options) of any masks, wild cards and bugs included.
uint32_t High(const PokerCardMasks& pm);

// Ace-to-five low (ace low, no straights or flushes; the ace-either-way low of
// such cards is the same) of natural cards only, no card twice.
uint32_t AceToFiveLowNatural(const uint8_t* puc, int n, const PokerCardMasks& pm);

// The valuation steps for any options, any cards.
uint32_t Rules(const uint8_t* puc, int n, const PokerEvalFlags& f);

// HighOf of the hands the inline path leaves: five of a suit, other sizes
// (five, six and, without the counting instruction, seven plain cards are
// checked by their bits' sum against their OR), wild cards, bugs and bytes
// that are no card or come twice. `key` and `naturals` are the seven cards'
// key and the sum of their natural bits where the inline path made them,
// else 0. Pure: the tables are made before main, so a call changes nothing a
// caller can see, and a caller's loop may keep the switch below in a register.
[[gnu::pure]] uint32_t HighOfOther(const uint8_t* puc, int n, uint64_t key, uint64_t naturals);
// Evaluate for every option set but the standard high options.
uint32_t EvaluateOther(const uint8_t* puc, int n, const PokerEvalFlags& f);

// The shared tables once made, where the processor counts a word's bits in
// one instruction (null before they are made, and where it has none): the
// inline seven-card path's tables and its switch in one load. A plain pointer,
// so that a loop over hands loads it once: it is set while the program starts,
// before any thread but the first runs, and after that only by the limit below.
extern const PokerHighTables* g_pCountingHighTables;
// Whether the inline seven-card path counts bits (the processor can, and no
// limit keeps it to the portable check). A limit keeps it to the portable
// check, so that tests and benchmarks can check and time both; false lifts it.
bool CountsHighBits();
void LimitHighCheckToPortable(bool portable);

// The bits set in x by the processor's counting instruction: only called
// where g_pCountingHighTables is set (the build's baseline may lack it).
[[gnu::always_inline]] inline int CountBitsByInstruction(uint64_t x) {
#if defined(__x86_64__) && !defined(__POPCNT__) && (defined(__GNUC__) || defined(__clang__))
    // Volatile, so that it never runs ahead of the test of the switch.
    asm volatile("popcnt %0, %0" : "+r"(x) : : "cc");
    return int(x);
#else
    return std::popcount(x);
#endif
}

// A card's key and natural bit as the two lanes of one vector.
typedef uint64_t PokerKeyAndNatural __attribute__((vector_size(16)));
[[gnu::always_inline]] inline PokerKeyAndNatural PokerCardKeyAndNatural(uint8_t uc) {
    PokerKeyAndNatural v;
    std::memcpy(&v, kPokerCardKeys.aullKeyAndNatural[uc], sizeof v);
    return v;
}

// The standard high value (Evaluate with StandardHighFlags). Seven plain
// cards, the hands asked for most, are checked and valued inline: one sum of
// their keys, one of their natural bits, and the check is the bits' count
// (a byte that is no natural card adds no bit, a card twice carries), tested
// with the valuation's own test for five of a suit; other hands take one call.
[[gnu::always_inline]] inline uint32_t HighOf(const uint8_t* puc, int n) {
    uint64_t key = 0, bits = 0;
    const PokerHighTables* t = g_pCountingHighTables;
    if (n == 7 && t) [[likely]] {
        auto e = [](uint8_t uc) { return PokerCardKeyAndNatural(uc); };
        const PokerKeyAndNatural sum =
            ((e(puc[0]) + e(puc[1])) + (e(puc[2]) + e(puc[3]))) + ((e(puc[4]) + e(puc[5])) + e(puc[6]));
        key = highkey::kStart + sum[0];
        bits = sum[1];
        if (CountBitsByInstruction(bits) == 7 && !(key & highkey::kNotPlain)) [[likely]]
            return RankGroupValue(*t, key);
    }
    return HighOfOther(puc, n, key, bits);
}

// What PokerHand::Evaluate answers: the fast path where one applies, else Rules.
[[gnu::always_inline]] inline uint32_t Evaluate(const uint8_t* puc, int n, const PokerEvalFlags& f) {
    const bool standard = f.bHighValue && f.bAllowAceHigh && f.bAllowAceLow && f.bAllowStraightsAndFlushes &&
                          !f.bAllowFourFlush && !f.bAllowTigers && !f.bAllowDogs;
    if (standard) [[likely]]
        return HighOf(puc, n);
    return EvaluateOther(puc, n, f);
}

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

/*
 * Turns a hand of card bytes into one integer key, category first and card values after it, so
 * hands compare as plain numbers: the greater wins for high, the smaller for low. Quick routes use
 * prebuilt tables of rank counts, masks per suit and an ace-to-five shortcut; HighOfOther and
 * EvaluateOther choose among them and leave the rest to Rules, which counts slowly but knows the
 * special categories. The tables are filled once at program start, and g_pCountingHighTables tells
 * whether the counting path may use them.
 */
#include "games/poker/PokerEvaluator.h"

#include "games/poker/PokerAssert.h"
#include "zellib/platform/CpuFeatures.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace PokerEvaluator {

namespace {

// Rank of a value: 1 and 14 are both the ace.
constexpr int RankOf(int v) {
    // Both ends of the ace share rank 12, so a mask test for value 1 finds the same bit as one for
    // 14; the two has rank 0.
    return (v == 1 || v == 14) ? 12 : v - 2;
}

// Flush value of one suit with F fillers (wild cards and bugs): the top four
// take a filler where the suit's card is missing, the fifth must be held.
uint32_t FlushKeyWithFillers(uint32_t m, int F) {
    // Walks down from the ace, so fillers go to the highest gaps. K 9 4 2 with one filler becomes
    // A K 9 4 2. The caller makes sure that suit cards and fillers together reach five.
    int vals[5] = {0, 0, 0, 0, 0};
    int idx = 0;
    bool taken[15] = {};
    for (int v = 14; v >= 1 && idx < 4; --v) {
        if (m >> RankOf(v) & 1u) {
            vals[idx++] = v, taken[v] = true;
        } else if (F > 0) {
            --F, vals[idx++] = v, taken[v] = true;
        }
    }
    for (int v = 14; v >= 1; --v)
        if (!taken[v] && (m >> RankOf(v) & 1u)) {
            vals[4] = v;
            break;
        }
    return MakeKey(Flush, vals[0], vals[1], vals[2], vals[3], vals[4]);
}

// For every rank mask, the best straight top when 1, 2, 3 or 4 cards may be
// filled in (a nibble each, from bit 0).
struct FillerStraightTable {
    // One entry per 13-bit rank mask; tops up to 14 fit a nibble, and 0 means that no straight can
    // be filled in.
    uint16_t aus[8192];
};
constexpr FillerStraightTable MakeFillerStraightTable() {
    FillerStraightTable t{};
    for (uint32_t m = 0; m < 8192; ++m) {
        // Bit i now stands for value i + 1, with the ace copied to bit 0, so a five-high straight
        // is a plain window of five bits too.
        uint32_t v = (m << 1) | (m >> 12 & 1u);
        uint16_t packed = 0;
        // Going down, the first window that lacks no more than F cards is the best. For 5 6 7 8
        // and F = 1 the window 5 to 9 lacks one card, so the nibble is 9.
        for (int F = 1; F <= 4; ++F)
            for (int top = 14; top >= 5; --top)
                if (5 - Pop(v >> (top - 5) & 0x1Fu) <= F) {
                    packed = uint16_t(packed | top << (4 * (F - 1)));
                    break;
                }
        t.aus[m] = packed;
    }
    return t;
}
constexpr FillerStraightTable kFillerStraights = MakeFillerStraightTable();

// Highest straight top 14 .. 5 of a rank mask when up to F cards may be filled in.
int StraightTopWithFillers(uint32_t m, int F) {
    // The packed table starts at one filler, so none is answered by the natural table; five
    // fillers make the highest straight without any card.
    if (F <= 0) return int(kRankTable.au[m & 0x1FFFu] >> 20);
    if (F >= 5) return 14;
    return kFillerStraights.aus[m & 0x1FFFu] >> (4 * (F - 1)) & 0xF;
}

} // namespace

// Tests the categories from the best down and returns the first that fits, so each branch relies
// on the earlier ones having failed. Wild cards join the largest group; bugs count as aces in
// groups and kickers, yet fill any gap in straights and flushes.
uint32_t High(const PokerCardMasks& pm) {
    const uint16_t* m = pm.ausSuit;
    const int W = pm.ucWilds, B = pm.ucBugs, n = pm.shCount;
    if (W == 0 && B == 0 && !pm.bIrregular) return HighNatural(m[0], m[1], m[2], m[3]);

    const uint32_t R = m[0] | m[1] | m[2] | m[3];
    // Natural cards of each rank by count, then the ace's count with the bugs.
    uint32_t b0 = m[0], b1 = 0, b2 = 0, carry;
    // b0, b1 and b2 are the ones, twos and fours of a counter kept for 13 ranks at once. b2 must
    // take its carry before b1 changes. A rank in three suits ends with b0 and b1 set, one in four
    // suits with b2 alone.
    carry = b0 & m[1], b0 ^= m[1], b2 |= b1 & carry, b1 ^= carry;
    carry = b0 & m[2], b0 ^= m[2], b2 |= b1 & carry, b1 ^= carry;
    carry = b0 & m[3], b0 ^= m[3], b2 |= b1 & carry, b1 ^= carry;
    constexpr uint32_t kAce = 1u << 12;
    // The ace is left out here because the bugs join its count, which may then pass four.
    const uint32_t byCount[5] = {0, b0 & ~b1 & ~kAce, b1 & ~b0 & ~kAce, b0 & b1 & ~kAce, b2 & ~kAce};
    const int aceCount = int(b0 >> 12 & 1u) + 2 * int(b1 >> 12 & 1u) + 4 * int(b2 >> 12 & 1u) + B;
    // The largest group among the other ranks, leaving out one rank: the highest rank wins ties.
    auto largest = [&](uint32_t without, int& rank) {
        for (int k = 4; k >= 1; --k)
            if (uint32_t x = byCount[k] & ~without) {
                rank = HighBit(x);
                return k;
            }
        rank = -1;
        return 0;
    };
    int mostR, secondR;
    int most = largest(0, mostR);
    if (aceCount > 0 && aceCount >= most) most = aceCount, mostR = 12; // the ace is the highest value
    if (most == 0) {
        POKER_ASSERT(W > 0, "shWildCount");
        mostR = 12; // only wild cards: they become aces
    }
    int second = largest(mostR >= 0 ? 1u << mostR : 0u, secondR);
    // Needed only when the ace is not the main group, since largest never reports it.
    if (mostR != 12 && aceCount > 0 && aceCount >= second) second = aceCount, secondR = 12;
    if (most + W >= 5) return MakeKey(FiveOfAKind, mostR + 2);

    // For straights and flushes wild cards and bugs are alike; the groups above keep them apart.
    const int F = W + B;
    // A bug can be an ace kicker. Wild cards are not offered, as they have joined the largest
    // group.
    const uint32_t avail = R | (B ? 1u << 12 : 0u); // values a kicker may take
    const uint32_t mostBit = 1u << mostR;
    int straightTop = 0;
    bool flush = false;
    const int suitCount[4] = {Pop(m[0]), Pop(m[1]), Pop(m[2]), Pop(m[3])};
    if (n >= 5) {
        straightTop = StraightTopWithFillers(R, F);
        for (int i = 0; i < 4; ++i)
            flush |= suitCount[i] + F >= 5;
        if (flush && straightTop) {
            // Flush and straight may come from different cards, so each suit that can reach five
            // is tried for a straight of its own; if none has one, the lower categories follow.
            int best = 0;
            for (int i = 0; i < 4; ++i)
                if (suitCount[i] + F >= 5) best = std::max(best, StraightTopWithFillers(m[i], F));
            if (best) return MakeKey(StraightFlush, best);
        }
    }
    if (most + W == 4) {
        uint32_t rest = avail & ~mostBit;
        int k = (n >= 5 && rest) ? HighBit(rest) + 2 : 0;
        POKER_ASSERT((n < 5) || (k != 0), "(shSize < 5) || (ucKicker1 != EmptyValue.ucValue)");
        return MakeKey(FourOfAKind, mostR + 2, k);
    }
    if (most + W == 3 && second >= 2) {
        int p = secondR;
        // With two triples the pair is the highest rank held at least twice, which need not be the
        // second triple: 9 9 9 5 5 5 K K is nines full of kings.
        if (second != 2) {
            uint32_t twoOrMore =
                (byCount[2] | byCount[3] | byCount[4] | (aceCount >= 2 ? kAce : 0u)) & ~mostBit;
            p = HighBit(twoOrMore);
        }
        return MakeKey(FullHouse, mostR + 2, p + 2);
    }
    if (flush) {
        // With fillers more than one suit can reach five, so the highest key is kept.
        uint32_t best = 0;
        for (int i = 0; i < 4; ++i)
            if (suitCount[i] + F >= 5) best = std::max(best, FlushKeyWithFillers(m[i], F));
        return best;
    }
    if (straightTop) return MakeKey(Straight, straightTop);
    uint32_t rest = avail & ~mostBit;
    if (most + W == 3) {
        return MakeKey(ThreeOfAKind, mostR + 2) | Kickers(rest, n >= 5 ? 2 : n >= 4 ? 1 : 0);
    }
    if (most == 2 && second == 2) {
        uint32_t kick = rest & ~(1u << secondR);
        // Kickers puts its first value right after the main one; the lower pair has that nibble
        // here, so the kicker moves down by one.
        return MakeKey(TwoPair, mostR + 2, secondR + 2) | (Kickers(kick, n >= 5 ? 1 : 0) >> 4);
    }
    if (most + W == 2) {
        int k = n >= 5 ? 3 : n >= 4 ? 2 : n >= 3 ? 1 : 0;
        return MakeKey(OnePair, mostR + 2) | Kickers(rest, k);
    }
    // One card gives the strength and at most four follow; in a shorter hand the lower nibbles
    // stay 0.
    int k = std::min(n - 1, 4);
    return MakeKey(NoPair, mostR + 2) | Kickers(rest, std::max(k, 0));
}

namespace {

// Calls f(counts) for every group of `size` cards over `ranks` ranks, at most
// four of a rank: counts[r] cards of rank r.
template <typename F> void ForEachRankGroup(int ranks, int size, F f) {
    int counts[13] = {};
    auto place = [&](auto& self, int r, int left) -> void {
        // The last rank takes what is left, so each group appears exactly once; more than four
        // left over is no valid group and is dropped.
        if (r == ranks - 1) {
            if (left > 4) return;
            counts[r] = left;
            f(static_cast<const int*>(counts));
            return;
        }
        for (int c = std::min(left, 4); c >= 0; --c) {
            counts[r] = c;
            self(self, r + 1, left - c);
        }
    };
    place(place, 0, size);
}

int Base5(const int* counts, int n) {
    // counts[0] becomes the lowest digit: 2, 0, 1 gives 2 + 0 * 5 + 1 * 25 = 27.
    int key = 0;
    for (int i = n - 1; i >= 0; --i)
        key = key * 5 + counts[i];
    return key;
}

PokerHighTables g_highTables;

} // namespace

// Splits a hand of at most seven cards into its two .. seven and its eight .. ace. Base5 of each
// half leads to a block and a place number, and the value lies at twice the block number plus the
// place. These values know no flush; hands with five of a suit use auFlush. Places must be
// numbered before the blocks, which run over them.
void FillHighTables(PokerHighTables& t) {
    constexpr int kBlockRanks = 6, kPlaceRanks = 7; // two .. seven, eight .. ace
    for (uint32_t m = 0; m < 8192; ++m) {
        t.auFlush[m] = Pop(m) >= 5 ? HighBitSliced(m, 0, 0, 0) : 0;
        uint64_t key = 0;
        for (int r = 0; r < 13; ++r)
            if (m >> r & 1u) key += highkey::Rank(r);
        t.aullMaskKey[m] = key;
    }
    std::fill(std::begin(t.ausBlock), std::end(t.ausBlock), uint16_t(0));
    std::fill(std::begin(t.ausPlace), std::end(t.ausPlace), uint16_t(0));
    std::fill(std::begin(t.auValue), std::end(t.auValue), 0u);

    // The groups of eight .. ace by size; upTo[s]: how many hold at most s cards.
    static constexpr int kPlaces = RankGroups(kPlaceRanks, 7);
    uint8_t place[kPlaces][kPlaceRanks];
    // Sizes are numbered in rising order, so the groups of at most s cards are exactly 0 to
    // upTo[s] - 1, and a block can stop at the last one that fits.
    int upTo[8], n = 0;
    for (int size = 0; size <= 7; ++size) {
        ForEachRankGroup(kPlaceRanks, size, [&](const int* c) {
            t.ausPlace[Base5(c, kPlaceRanks)] = uint16_t(n);
            for (int r = 0; r < kPlaceRanks; ++r)
                place[n][r] = uint8_t(c[r]);
            ++n;
        });
        upTo[size] = n;
    }
    // A block for each group of two .. seven: its value beside every group of
    // eight .. ace that fits.
    uint32_t start = 0;
    for (int size = 0; size <= 7; ++size)
        ForEachRankGroup(kBlockRanks, size, [&](const int* cb) {
            // Stored halved to fit 16 bits, which is exact because each block starts at an even
            // index.
            t.ausBlock[Base5(cb, kBlockRanks)] = uint16_t(start / 2);
            // The lower half leaves room for 7 - size cards: three low cards need upTo[4] entries.
            for (int p = 0; p < upTo[7 - size]; ++p) {
                // One card of each suit in turn: no suit gets five of seven cards.
                uint32_t m[4] = {0, 0, 0, 0};
                int suit = 0;
                for (int r = 0; r < 13; ++r) {
                    const int count = r < kBlockRanks ? cb[r] : place[p][r - kBlockRanks];
                    // Cards in a row get suits in a row, so up to four of one rank never land on
                    // the same bit.
                    for (int j = 0; j < count; ++j)
                        m[suit++ & 3] |= 1u << r;
                }
                t.auValue[start + uint32_t(p)] = HighBitSliced(m[0], m[1], m[2], m[3]);
            }
            start += uint32_t(upTo[7 - size]);
            // Rounds up to even, 331 to 332 for instance, so halving the next start loses nothing.
            start += start & 1u;
        });
    ZEL_ASSERT(start <= uint32_t(RankGroups(13, 7) + RankGroups(6, 7)) && start / 2 <= 0xFFFFu);
}

// Stored only after the tables are filled; a reader that loads it with acquire and finds it set
// sees them complete.
std::atomic<const PokerHighTables*> g_pHighTables{nullptr};
// Null while the counting path is not to be used. It is a plain pointer, so it may change only
// when no other thread reads it.
const PokerHighTables* g_pCountingHighTables = nullptr;

namespace {

// Whether CountBitsByInstruction may run here (asked once, whenever the
// first caller comes, even before this file's own constructors have run).
bool HasCountingInstruction() {
#if defined(__x86_64__) && !defined(__POPCNT__) && (defined(__GNUC__) || defined(__clang__))
    static const bool has = CpuHasPopcnt();
    return has;
#else
    return true;
#endif
}

std::atomic<bool> g_bPortableCheck{false};

// Sets the inline path's switch from the tables, the processor and the limit.
void SetCountingTables() {
    // Needs the tables pointer to be stored already; while that is null the switch stays off.
    const PokerHighTables* t = g_pHighTables.load(std::memory_order_acquire);
    const bool counting = t && CountsHighBits();
    g_pCountingHighTables = counting ? t : nullptr;
}

} // namespace

bool CountsHighBits() {
    return HasCountingInstruction() && !g_bPortableCheck.load(std::memory_order_relaxed);
}

// The local static runs the lambda once even if several threads arrive together; the others wait.
// The order inside matters: fill, publish the pointer, then set the switch, which reads that
// pointer back.
[[gnu::noinline]] const PokerHighTables& BuildHighTables() {
    static const PokerHighTables& t = []() -> const PokerHighTables& {
        FillHighTables(g_highTables);
        g_pHighTables.store(&g_highTables, std::memory_order_release);
        SetCountingTables();
        return g_highTables;
    }();
    return t;
}

namespace {
// Made while the program starts, so that the switch is set before any other
// thread reads it and HighOfOther never has to make them.
[[maybe_unused]] const PokerHighTables& g_madeAtStart = BuildHighTables();
} // namespace

// The flag is stored first because SetCountingTables reads it through CountsHighBits. Passing
// false turns the counting path on again where the processor has the instruction.
void LimitHighCheckToPortable(bool portable) {
    g_bPortableCheck.store(portable, std::memory_order_relaxed);
    SetCountingTables();
}

// Values what the rank tables do not answer: five or more of a suit, more than seven cards, or
// wild cards and bugs. key carries the counters, masks a 16-bit lane of rank bits for each suit.
uint32_t PokerHighState::NotPlainValue(uint64_t key, uint64_t masks, const PokerHighTables& t) {
    using namespace highkey;
    const int count = int(key >> kCountShift & 0x3F);
    const int wilds = int(key >> kWildShift & 0x0F), bugs = int(key >> kBugShift & 0x0F);
    if (count <= 7 && wilds == 0 && bugs == 0) {
        // Five or more of one suit.
        const int suit = (std::countr_zero(key & kFlushBits) - 19) / 4;
        return t.auFlush[masks >> (16 * suit) & 0x1FFFu];
    }
    PokerCardMasks pm;
    // The lanes run opposite to the array: the top lane belongs to ausSuit[0].
    pm.ausSuit[0] = uint16_t(masks >> 48 & 0x1FFFu);
    pm.ausSuit[1] = uint16_t(masks >> 32 & 0x1FFFu);
    pm.ausSuit[2] = uint16_t(masks >> 16 & 0x1FFFu);
    pm.ausSuit[3] = uint16_t(masks & 0x1FFFu);
    pm.ucWilds = uint8_t(wilds);
    pm.ucBugs = uint8_t(bugs);
    pm.shCount = int16_t(count);
    return High(pm);
}

namespace {

// Ace-to-five low of five or fewer natural cards, no card twice: the high
// grouping on masks turned so that the ace is the lowest rank (value 1).
uint32_t AceToFiveLow5(uint32_t s, uint32_t h, uint32_t d, uint32_t c, int n) {
    // The ace moves from bit 12 to bit 0 and the other ranks go up one, so the ace is worth 1 and
    // the king 13.
    auto turn = [](uint32_t m) { return ((m << 1) | (m >> 12 & 1u)) & 0x1FFFu; };
    s = turn(s), h = turn(h), d = turn(d), c = turn(c);
    uint32_t R = s | h | d | c;
    // Kickers of turned masks are values bit + 1: TopKickers adds 2, so take one off each nibble.
    auto kick = [](uint32_t m, int k, int shift) {
        uint32_t w = 0;
        for (; k > 0 && m; --k, shift -= 4) {
            int r = HighBit(m);
            m ^= 1u << r;
            w |= uint32_t(r + 1) << shift;
        }
        return w;
    };
    // As many ranks as cards means no pair: 6 4 3 2 A gives the values 6 4 3 2 1. Straights and
    // flushes are not looked for.
    if (Pop(R) == n) {
        int top = HighBit(R);
        return MakeKey(NoPair, top + 1) | kick(R & ~(1u << top), 4, 12);
    }
    uint32_t b0 = s, b1 = 0, b2 = 0, carry;
    carry = b0 & h, b0 ^= h, b2 |= b1 & carry, b1 ^= carry;
    carry = b0 & d, b0 ^= d, b2 |= b1 & carry, b1 ^= carry;
    carry = b0 & c, b0 ^= c, b2 |= b1 & carry, b1 ^= carry;
    uint32_t quads = b2, trips = b0 & b1, pairs = b1 & ~b0;
    if (quads) {
        int q = HighBit(quads);
        // Empty for a four-card hand, whose kicker is then 0.
        uint32_t rest = R & ~(1u << q);
        return MakeKey(FourOfAKind, q + 1, rest ? HighBit(rest) + 1 : 0);
    }
    if (trips) {
        int t = HighBit(trips);
        if (pairs) return MakeKey(FullHouse, t + 1, HighBit(pairs) + 1);
        return MakeKey(ThreeOfAKind, t + 1) | kick(R & ~(1u << t), 2, 12);
    }
    // A pair surely exists here: there are fewer ranks than cards, and no rank is held three or
    // four times.
    int p1 = HighBit(pairs);
    uint32_t lower = pairs & ~(1u << p1);
    if (lower) {
        int p2 = HighBit(lower);
        return MakeKey(TwoPair, p1 + 1, p2 + 1) | kick(R & ~(1u << p1) & ~(1u << p2), 1, 8);
    }
    return MakeKey(OnePair, p1 + 1) | kick(R & ~(1u << p1), 3, 12);
}

} // namespace

// With more than five cards, the five lowest different values are the answer if there are that
// many, since a paired hand has a higher key. Otherwise each choice of five is tried, 21 for seven
// cards, and the smallest key kept. pm must describe the same cards as puc.
uint32_t AceToFiveLowNatural(const uint8_t* puc, int n, const PokerCardMasks& pm) {
    const uint16_t* m = pm.ausSuit;
    if (n <= 5) return AceToFiveLow5(m[0], m[1], m[2], m[3], n);
    uint32_t R = m[0] | m[1] | m[2] | m[3];
    uint32_t low = ((R << 1) | (R >> 12 & 1u)) & 0x1FFFu;
    if (Pop(low) >= 5) {
        // The five smallest different values make the best low.
        int v[5];
        for (int i = 0; i < 5; ++i) {
            int b = std::countr_zero(low);
            // Clears the lowest set bit, so v fills in rising order and enters the key reversed.
            low &= low - 1;
            v[i] = b + 1;
        }
        return MakeKey(NoPair, v[4], v[3], v[2], v[1], v[0]);
    }
    uint32_t best = kWorstKey;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        uint16_t sm[4] = {0, 0, 0, 0};
                        for (uint8_t uc : {puc[a], puc[b], puc[c], puc[d], puc[e]})
                            sm[4 - (uc >> 4)] |= uint16_t(1u << (uc & 0x0Fu));
                        best = std::min(best, AceToFiveLow5(sm[0], sm[1], sm[2], sm[3], 5));
                    }
    return best;
}

namespace {

// One valuation of five or fewer cards (any cards for a high valuation) with
// the ace counted one way at most in a low valuation: steps 5 to 11.
class RulesValuation {
public:
    // Sorts the bytes into counts by value and by suit. A low nibble of 14 is a wild card, 13 a
    // bug and 0 to 12 a rank; suit nibbles 4 down to 1 become indexes 0 to 3.
    RulesValuation(const uint8_t* puc, int n, const PokerEvalFlags& f)
        : n(n), high(f.bHighValue), AH(f.bAllowAceHigh), AL(f.bAllowAceLow), SF(f.bAllowStraightsAndFlushes),
          FF(f.bAllowFourFlush), T(f.bAllowTigers), D(f.bAllowDogs) {
        for (int i = 0; i < n; ++i) {
            uint8_t uc = puc[i];
            int r = uc & 0x0F;
            if (r == 14) {
                ++W;
            } else if (r == 13) {
                ++B;
            } else if (r <= 12 && uc >= 0x10 && uc < 0x50) {
                int si = 4 - (uc >> 4);
                if (r == 12) {
                    ++naturalAces;
                    // With both ace settings on, one ace is counted at 14 and at 1, so a straight
                    // can use either end.
                    if (AH) ++cnt[14];
                    if (AL) ++cnt[1];
                } else {
                    ++cnt[r + 2];
                }
                ++suitCnt[si];
                suitMask[si] |= 1u << r;
            }
        }
        // Wild cards join groups and fill gaps only in a high valuation. In a low one they would
        // make the hand worse, so they stay out and take low values at the end.
        G = high ? W : 0;
        F = high ? W + B : 0;
        // The group range covers the ace once: 14 down to 2 when it is high, 13 down to 1
        // otherwise.
        top = AH ? 14 : 13;
        bottom = AH ? 2 : 1;
        lowest = AL ? 1 : 2; // "2 - AL"
        bugsLeft = B;
    }

    uint32_t Run();

private:
    // Bugs count as aces in the groups, at whichever end the ace is read.
    int C(int v) const { return cnt[v] + ((v == 14 || v == 1) ? B : 0); }
    bool SuitHolds(int si, int v) const { return (suitMask[si] >> RankOf(v) & 1u) != 0; }
    bool Better(uint32_t a, uint32_t b) const { return high ? a > b : a < b; }

    // A value taken by a group; bugs counted with the aces' group go with it.
    void Use(int v) {
        // C has already counted the bugs with the aces, so none is left over as a kicker after an
        // ace group.
        if (v <= 0) return;
        used[v] = true;
        if (v == 14 || v == 1) bugsLeft = 0;
    }
    // Walking the group range downward: the first value not yet used that holds a
    // natural card, or a bug left over at 14 or 1 (the bug is then used up).
    int NextHighest(bool bugAtAceHigh = true) {
        // Marks what it returns as used, so repeated calls give the kickers in falling order; the
        // main groups must go through Use first. Returns 0 when nothing is left.
        for (int v = top; v >= bottom; --v) {
            if (used[v]) continue;
            bool bugHere = bugsLeft > 0 && (v == 1 || (v == 14 && bugAtAceHigh));
            if (cnt[v] > 0 || bugHere) {
                used[v] = true;
                if (cnt[v] == 0) --bugsLeft;
                return v;
            }
        }
        return 0;
    }
    // The smallest value from 2 - AL upward that is not in the list.
    int LowestFree(const int* vals, int count, int from = -1) const {
        for (int v = from < 0 ? lowest : from; v <= 14; ++v) {
            bool taken = false;
            for (int i = 0; i < count; ++i)
                taken |= vals[i] == v;
            if (!taken) return v;
        }
        return 0;
    }

    uint32_t TigerOrDog(bool dog, bool big, int suit, PokerCategory cat) const;
    uint32_t TigersAndDogsInSuits(bool dog, PokerCategory cat) const;
    uint32_t LowWildNoPair(int* vals, int count);

    int n;
    bool high, AH, AL, SF, FF, T, D;
    // Indexed by value 1 to 14, not by rank; wild cards and bugs are counted apart.
    int cnt[16] = {};
    int suitCnt[4] = {};
    uint32_t suitMask[4] = {};
    int W = 0, B = 0, naturalAces = 0;
    // G is what wild cards add to a group, F the fillers for straights and flushes; both are 0 in
    // a low valuation.
    int G = 0, F = 0, top = 14, bottom = 2, lowest = 1, bugsLeft = 0;
    bool used[16] = {};
};

// A tiger (king to eight, eight to three) or a dog (ace to nine, seven to two):
// the named top and bottom cards present (in the suit when suit >= 0), the
// middle values looked up among all natural cards, at most one of them missing.
uint32_t RulesValuation::TigerOrDog(bool dog, bool big, int suit, PokerCategory cat) const {
    // Six values are spanned by five cards, so with both ends in place one of the four middle
    // values may be absent: 7 5 4 3 2 is a little dog without its 6. Returns 0 when the pattern
    // fails.
    int H, L;
    if (dog)
        H = big ? 14 : 7, L = big ? 9 : 2;
    else
        H = big ? 13 : 8, L = big ? 8 : 3;
    // One supply of fillers serves the ends first and then the middle values from the top down.
    int fill = F;
    auto present = [&](int v) {
        if (suit >= 0) {
            if (SuitHolds(suit, v)) return true;
        } else if (v == 14) {
            if (naturalAces > 0) return true;
            if (AH && fill > 0) return --fill, true;
            return AH && B > 0;
        } else if (cnt[v] > 0) {
            return true;
        }
        if (fill > 0) return --fill, true;
        return false;
    };
    if (!present(H) || !present(L)) return 0;
    int mids[4], have = 0, missing = 0;
    for (int v = H - 1; v > L; --v) {
        if (cnt[v] > 0) {
            mids[have++] = v;
        } else if (fill > 0) {
            --fill;
            mids[have++] = v;
        } else {
            ++missing;
        }
    }
    if (missing > 1) return 0;
    return MakeKey(cat, H, mids[0], mids[1], mids[2], L);
}

uint32_t RulesValuation::TigersAndDogsInSuits(bool dog, PokerCategory cat) const {
    // Big patterns come first, and one found in some suit ends the search. A big dog needs the ace
    // as 14.
    for (int big = 1; big >= 0; --big) {
        if (dog && big && !AH) continue;
        uint32_t best = 0;
        for (int si = 0; si < 4; ++si) {
            if (suitCnt[si] + F < 5) continue;
            uint32_t k = TigerOrDog(dog, big != 0, si, cat);
            if (k && (!best || Better(k, best))) best = k;
        }
        if (best) return best;
    }
    return 0;
}

// Wild cards of a low no-pair hand take the lowest untaken values, then move
// up where they would make a straight (or a little tiger or dog).
uint32_t RulesValuation::LowWildNoPair(int* vals, int count) {
    // Writes its result back into vals in falling order. The first wild card takes the lowest
    // value if that is free, so it is in the list in any case and lo can start from it below.
    int taken[16], nt = 0;
    for (int i = 0; i < count; ++i)
        if (vals[i] > 0) taken[nt++] = vals[i];
    int wild[16], nw = 0;
    for (int i = 0; i < W && nt < 15; ++i) {
        int v = LowestFree(taken, nt);
        if (!v) break;
        taken[nt++] = v;
        wild[nw++] = v;
    }
    auto highestTaken = [&] {
        int t = 0;
        for (int i = 0; i < nt; ++i)
            t = std::max(t, taken[i]);
        return t;
    };
    auto lowestTaken = [&] {
        int t = 15;
        for (int i = 0; i < nt; ++i)
            t = std::min(t, taken[i]);
        return t;
    };
    auto move = [&](int from, int to) {
        for (int i = 0; i < nt; ++i)
            if (taken[i] == from) {
                taken[i] = to;
                break;
            }
        for (int i = 0; i < nw; ++i)
            if (wild[i] == from) {
                wild[i] = to;
                break;
            }
    };
    auto highestWildAtOrBelow = [&](int limit) {
        int best = 0;
        for (int i = 0; i < nw; ++i)
            if (wild[i] <= limit) best = std::max(best, wild[i]);
        return best;
    };
    if (n == 5 && (SF || (D && !AL))) {
        int tp = highestTaken();
        int lo = lowest;
        if (SF) {
            // A 2 3 with two wild cards starts as 1 2 3 4 5; the highest wild card moves from 5 to
            // 6, and 6 4 3 2 1 is no straight. The lowest value is read again after each move,
            // because the moved card may have held it.
            while (tp < 14 && (tp == lo + 4 || (T && tp == 8 && lo == 3) || (D && tp == 7 && lo == 2))) {
                int w = highestWildAtOrBelow(tp);
                if (!w) break;
                move(w, tp + 1);
                lo = lowestTaken();
                ++tp;
            }
        } else if (tp == 7) {
            bool twoIsWild = false;
            for (int i = 0; i < nw; ++i)
                twoIsWild |= wild[i] == 2;
            // The ace cannot be 1 here, so 2 is the lowest value. 7 5 4 3 and a wild card would be
            // the little dog 7 5 4 3 2; moving the 2 to the lowest gap from 3 up gives 7 6 5 4 3.
            if (twoIsWild) {
                move(2, LowestFree(taken, nt, 3));
            } else if (int w = highestWildAtOrBelow(7)) {
                move(w, 8);
            }
        }
    }
    std::sort(taken, taken + nt, [](int a, int b) { return a > b; });
    for (int i = 0; i < 5; ++i)
        vals[i] = i < nt ? taken[i] : 0;
    return 0;
}

// Checks the categories from the top, so the order of the branches is their ranking and the first
// key returned is the answer. Use and NextHighest consume the counts on the way, so an object
// serves one call.
uint32_t RulesValuation::Run() {
    int most = 0, mostV = 0, second = 0, secondV = 0;
    // Strictly greater on a downward walk, so the highest value wins among equal counts.
    for (int v = top; v >= bottom; --v)
        if (C(v) > most) most = C(v), mostV = v;
    // Only wild cards: a high valuation makes them the top value, a low one leaves mostV at 0 and
    // lets LowWildNoPair choose.
    if (most == 0) {
        POKER_ASSERT(W > 0, "shWildCount");
        if (high) mostV = top;
    }
    for (int v = top; v >= bottom; --v)
        if (v != mostV && C(v) > second) second = C(v), secondV = v;

    if (most + G >= 5) return MakeKey(FiveOfAKind, mostV);

    int straightTop = 0;
    bool hasFlush = false, hasFour = false;
    // The lowest straight is five high when the ace counts as 1, six high otherwise; this also
    // keeps t - k from falling below the lowest value.
    const int tLow = AL ? 5 : 6;
    if (SF && (n >= 5 || (FF && n >= 4))) {
        for (int t = top; t >= tLow && !straightTop; --t) {
            int fill = F;
            bool ok = true;
            for (int k = 0; k < 5 && ok; ++k) {
                int v = t - k;
                if (cnt[v] > 0) continue;
                // F is 0 in a low valuation, yet a bug still stands for the ace that a straight
                // needs.
                if (!high && (v == 14 || v == 1) && B > 0) continue;
                if (fill > 0)
                    --fill;
                else
                    ok = false;
            }
            if (ok) straightTop = t;
        }
        for (int si = 0; si < 4; ++si)
            hasFlush |= suitCnt[si] + F >= 5;
        if (!hasFlush && FF)
            for (int si = 0; si < 4; ++si)
                hasFour |= suitCnt[si] + F == 4;
        if (hasFlush && T)
            if (uint32_t k = TigersAndDogsInSuits(false, TigerFlush)) return k;
        if (hasFlush && D)
            if (uint32_t k = TigersAndDogsInSuits(true, DogFlush)) return k;
        if (hasFlush && straightTop) {
            POKER_ASSERT(high || ((B + W) == 0), "bHighValue || ((shBugCount + shWildCount)==0)");
            // The flush and the straight found so far may use different cards; here both have to
            // come from one suit.
            int best = 0;
            for (int si = 0; si < 4; ++si) {
                if (suitCnt[si] + W + B < 5) continue;
                for (int t = top; t >= tLow; --t) {
                    int fill = W + B;
                    bool ok = true;
                    for (int k = 0; k < 5 && ok; ++k) {
                        if (SuitHolds(si, t - k)) continue;
                        if (fill > 0)
                            --fill;
                        else
                            ok = false;
                    }
                    if (ok) {
                        best = std::max(best, t);
                        break;
                    }
                }
            }
            if (best) return MakeKey(StraightFlush, best);
        }
    }

    if (most + G == 4) {
        int k = 0;
        // The fifth card of this low hand is the wild one; it takes the lowest value that differs
        // from the four.
        if (!high && W > 0) {
            k = mostV == lowest ? lowest + 1 : lowest;
        } else if (n >= 5) {
            Use(mostV);
            k = NextHighest();
        }
        POKER_ASSERT((n < 5) || (k != 0), "(shSize < 5) || (ucKicker1 != EmptyValue.ucValue)");
        return MakeKey(FourOfAKind, mostV, k);
    }

    if (most + G == 3 && second >= 2) {
        int p = 0;
        if (second == 2) {
            p = secondV;
        } else {
            // Two triples: the pair is the highest value held at least twice, as in High.
            for (int v = top; v >= bottom; --v)
                if (v != mostV && C(v) >= 2) {
                    p = v;
                    break;
                }
        }
        POKER_ASSERT(p > 0, "ucFullHouseMinorIndex>EmptyValue.ucValue");
        return MakeKey(FullHouse, mostV, p);
    }

    uint32_t flushKey = 0;
    // A full flush returns at the end of this block. A four-flush key is only kept, because two
    // pair and better are still to be tested and rank above it.
    if (hasFlush || hasFour) {
        for (int si = 0; si < 4; ++si) {
            bool qualifies = hasFlush ? suitCnt[si] + F >= 5 : suitCnt[si] + F == 4;
            if (!qualifies) continue;
            int vals[5] = {0, 0, 0, 0, 0};
            bool taken[16] = {};
            int fill = F, idx = 0;
            for (int v = top; v >= lowest && idx < 4; --v) {
                if (SuitHolds(si, v)) {
                    vals[idx++] = v, taken[v] = true;
                } else if (fill > 0) {
                    --fill, vals[idx++] = v, taken[v] = true;
                }
            }
            POKER_ASSERT(vals[0] > 0, "ucFlushStrength[shSuitIndex]>EmptyValue.ucValue");
            POKER_ASSERT(vals[1] > 0, "ucFlushKicker1[shSuitIndex]>EmptyValue.ucValue");
            POKER_ASSERT(vals[2] > 0, "ucFlushKicker2[shSuitIndex]>EmptyValue.ucValue");
            POKER_ASSERT(vals[3] > 0, "ucFlushKicker3[shSuitIndex]>EmptyValue.ucValue");
            bool lastSuit = false;
            if (hasFlush) {
                for (int v = top; v >= lowest; --v)
                    if (!taken[v] && SuitHolds(si, v)) {
                        vals[4] = v;
                        break;
                    }
                POKER_ASSERT(vals[4] > 0, "ucFlushKicker4[shSuitIndex]>EmptyValue.ucValue");
            } else {
                if (n >= 5)
                    for (int v = top; v >= lowest && !vals[4]; --v)
                        for (int so = 0; so < 4; ++so)
                            if (so != si && SuitHolds(so, v)) {
                                vals[4] = v;
                                break;
                            }
                if (!high && W > 0) {
                    POKER_ASSERT(vals[4] == 0, "ucFlushKicker4[shSuitIndex] == EmptyValue.ucValue");
                    // The wild card takes the lowest value that pairs nothing and completes no
                    // straight, tiger or dog. For a suited 5 4 3 2 with the ace low, 1 and 6 make
                    // straights, so it becomes 7, or 8 when dogs count.
                    for (int v = lowest; v <= 14; ++v) {
                        if (v == vals[0] || v == vals[1] || v == vals[2] || v == vals[3]) continue;
                        int five[5] = {vals[0], vals[1], vals[2], vals[3], v};
                        std::sort(five, five + 5);
                        bool run = five[4] - five[0] == 4;
                        if (SF && run) continue;
                        if (T && five[4] == 8 && five[0] == 3) continue;
                        if (D && five[4] == 7 && five[0] == 2) continue;
                        vals[4] = v;
                        break;
                    }
                }
                if (!high && B > 0) {
                    vals[4] = AH ? 14 : 1;
                    lastSuit = true;
                }
                // A four-card hand has no fifth card to give kicker 4.
                if (n >= 5) POKER_ASSERT(vals[4] > 0, "ucFlushKicker4[shSuitIndex]>EmptyValue.ucValue");
            }
            uint32_t k = MakeKey(hasFlush ? Flush : FourFlush, vals[0], vals[1], vals[2], vals[3], vals[4]);
            if (!flushKey || Better(k, flushKey)) flushKey = k;
            if (lastSuit) break;
        }
        if (hasFlush) return flushKey;
    }

    // Tigers and dogs return before the straight below and so rank above it.
    if (T && n >= 5) {
        if (uint32_t k = TigerOrDog(false, true, -1, Tiger)) return k;
        if (uint32_t k = TigerOrDog(false, false, -1, Tiger)) return k;
    }
    if (D && n >= 5) {
        if (uint32_t k = TigerOrDog(true, true, -1, Dog)) return k;
        if (uint32_t k = TigerOrDog(true, false, -1, Dog)) return k;
    }
    if (straightTop) return MakeKey(Straight, straightTop);

    if (most + G == 3) {
        Use(mostV);
        int k[2] = {n >= 4 ? NextHighest() : 0, 0};
        k[1] = n >= 5 ? NextHighest() : 0;
        // Empty kicker places take the lowest free values, then the two are put in falling order.
        // 5 5 5 and two wild cards, ace low: first 1, then 2, swapped to 2 1.
        if (!high && W > 0) {
            int wl = W;
            for (int i = 0; i < 2 && wl > 0; ++i) {
                if (k[i]) continue;
                int taken[3] = {mostV, k[0], k[1]};
                k[i] = LowestFree(taken, 3);
                --wl;
            }
            if (k[0] < k[1]) std::swap(k[0], k[1]);
        }
        POKER_ASSERT((n < 5) || (k[1] != 0), "(shSize < 5) || (ucKicker2 != EmptyValue.ucValue)");
        POKER_ASSERT((n < 4) || (k[0] != 0), "(shSize < 4) || (ucKicker1 != EmptyValue.ucValue)");
        return MakeKey(ThreeOfAKind, mostV, k[0], k[1]);
    }

    if (most == 2 && second == 2) {
        Use(mostV);
        Use(secondV);
        int k = n >= 5 ? NextHighest() : 0;
        // Three values from the lowest up are enough, as two pairs can block at most two of them.
        if (!high && W > 0 && k == 0)
            for (int v = lowest; v <= lowest + 2; ++v)
                if (v != mostV && v != secondV) {
                    k = v;
                    break;
                }
        POKER_ASSERT((n < 5) || (k != 0), "(shSize < 5) || (ucKicker1 != EmptyValue.ucValue)");
        return MakeKey(TwoPair, mostV, secondV, k);
    }

    // Two pair and better have failed by now, and one pair is still to come: that is where the
    // four-flush ranks.
    if (hasFour) {
        POKER_ASSERT((n < 5) || ((flushKey & 0xFu) != 0),
                     "(shSize < 5) || (ucFlushKicker4[shBestFlushSuitIndex] != EmptyValue.ucValue)");
        return flushKey;
    }

    if (most + G == 2) {
        Use(mostV);
        int k[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i)
            k[i] = n >= 3 + i ? NextHighest() : 0;
        if (!high && W > 0) {
            int wl = W;
            for (int i = 0; i < 3 && wl > 0; ++i) {
                if (k[i]) continue;
                int taken[4] = {mostV, k[0], k[1], k[2]};
                k[i] = LowestFree(taken, 4);
                --wl;
            }
            // Natural kickers came in falling order but the filled values rise, so the three are
            // sorted for the key.
            std::sort(k, k + 3, [](int a, int b) { return a > b; });
        }
        POKER_ASSERT((n < 5) || (k[2] != 0), "(shSize < 5) || (ucKicker3 != EmptyValue.ucValue)");
        POKER_ASSERT((n < 4) || (k[1] != 0), "(shSize < 4) || (ucKicker2 != EmptyValue.ucValue)");
        POKER_ASSERT((n < 3) || (k[0] != 0), "(shSize < 3) || (ucKicker1 != EmptyValue.ucValue)");
        return MakeKey(OnePair, mostV, k[0], k[1], k[2]);
    }

    // No pair; here a bug stands only for the value 1.
    int v[5] = {mostV, 0, 0, 0, 0};
    Use(mostV);
    // A place is filled only if the hand has that many cards; the rest stay 0.
    for (int i = 1; i < 5; ++i)
        v[i] = n >= 1 + i ? NextHighest(false) : 0;
    if (!high && W > 0) LowWildNoPair(v, 5);
    POKER_ASSERT((n < 5) || (v[4] != 0), "(shSize < 5) || (ucKicker4 != EmptyValue.ucValue)");
    POKER_ASSERT((n < 4) || (v[3] != 0), "(shSize < 4) || (ucKicker3 != EmptyValue.ucValue)");
    POKER_ASSERT((n < 3) || (v[2] != 0), "(shSize < 3) || (ucKicker2 != EmptyValue.ucValue)");
    POKER_ASSERT((n < 2) || (v[1] != 0), "(shSize < 2) || (ucKicker1 != EmptyValue.ucValue)");
    POKER_ASSERT((n < 1) || (v[0] != 0), "(shSize < 1) || (ucMostHighIndex != EmptyValue.ucValue)");
    if (n >= 5) {
        // Straights, tigers and dogs have returned already, so a no-pair result must not have
        // their shape; this also checks the values given to wild cards.
        POKER_ASSERT(
            !SF || (v[0] != (v[1] + 1)) || (v[1] != (v[2] + 1)) || (v[2] != (v[3] + 1)) ||
                (v[3] != (v[4] + 1)),
            "(shSize < 5) || !bAllowStraightsAndFlushes || (ucMostHighIndex != (ucKicker1 + 1)) || "
            "(ucKicker1 != (ucKicker2 + 1)) || (ucKicker2 != (ucKicker3 + 1)) || (ucKicker3 != (ucKicker4 "
            "+ 1))");
        POKER_ASSERT(!D || (v[0] != 14) || (v[4] != 9),
                     "(shSize < 5) || !bAllowDogs || (ucMostHighIndex != "
                     "AceHighValue.ucValue) || (ucKicker4 != NineValue.ucValue)");
        POKER_ASSERT(!D || (v[0] != 7) || (v[4] != 2),
                     "(shSize < 5) || !bAllowDogs || (ucMostHighIndex != "
                     "SevenValue.ucValue) || (ucKicker4 != TwoValue.ucValue)");
        POKER_ASSERT(!T || (v[0] != 13) || (v[4] != 8),
                     "(shSize < 5) || !bAllowTigers || (ucMostHighIndex != "
                     "KingValue.ucValue) || (ucKicker4 != EightValue.ucValue)");
        POKER_ASSERT(!T || (v[0] != 8) || (v[4] != 3),
                     "(shSize < 5) || !bAllowTigers || (ucMostHighIndex != "
                     "EightValue.ucValue) || (ucKicker4 != ThreeValue.ucValue)");
    }
    return MakeKey(NoPair, v[0], v[1], v[2], v[3], v[4]);
}

} // namespace

// The general route. It cuts low hands down to what RulesValuation accepts, at most five cards
// with the ace read one way, by calling itself on the smaller cases. An empty hand gets a no-pair
// key of value 0.
uint32_t Rules(const uint8_t* puc, int n, const PokerEvalFlags& f) {
    POKER_ASSERT(f.bAllowAceHigh || f.bAllowAceLow, "bAllowAceHigh || bAllowAceLow");
    if (n <= 0) return MakeKey(NoPair, 0);
    if (!f.bHighValue && n > 5) {
        // The lowest value over every five-card selection, in combination order.
        uint32_t best = kWorstKey;
        uint8_t sel[5];
        int idx[5] = {0, 1, 2, 3, 4};
        for (;;) {
            for (int i = 0; i < 5; ++i)
                sel[i] = puc[idx[i]];
            uint32_t k = Rules(sel, 5, f);
            if (k < best) best = k;
            // Finds the last position that can still rise, raises it and lets the later ones
            // follow on: for n = 7, 0 1 2 5 6 is followed by 0 1 3 4 5.
            int pos = 4;
            while (pos >= 0 && idx[pos] == n - 5 + pos)
                --pos;
            if (pos < 0) break;
            ++idx[pos];
            for (int i = pos + 1; i < 5; ++i)
                idx[i] = idx[i - 1] + 1;
        }
        return best;
    }
    // One low valuation reads the ace a single way, so both readings are made and the smaller key
    // wins; a pair of aces then counts as ones.
    if (!f.bHighValue && f.bAllowAceHigh && f.bAllowAceLow) {
        PokerEvalFlags fh = f, fl = f;
        fh.bAllowAceLow = false;
        fl.bAllowAceHigh = false;
        uint32_t kh = Rules(puc, n, fh), kl = Rules(puc, n, fl);
        return kh < kl ? kh : kl;
    }
    POKER_ASSERT(f.bHighValue || (n <= 5), "bHighValue || (shSize <= 5)");
    return RulesValuation(puc, n, f).Run();
}

// Tries the routes from the quickest to the most general. A nonzero naturals means that key is
// already built for these cards; otherwise it is made here for five, six or seven cards.
uint32_t HighOfOther(const uint8_t* puc, int n, uint64_t key, uint64_t naturals) {
    // Only the counting path hands over bits: seven distinct natural cards it
    // passed on hold five of a suit.
    if (naturals && CountBitsByInstruction(naturals) == 7)
        return PokerHighState::ValueOf(key, naturals, HighTables());
    uint64_t any;
    if (n == 5 && PokerHighState::KeyOfDistinct<5>(puc, &key, &any))
        return PokerHighState::ValueOf(key, any, HighTables());
    if (n == 6 && PokerHighState::KeyOfDistinct<6>(puc, &key, &any))
        return PokerHighState::ValueOf(key, any, HighTables());
    if (n == 7 && PokerHighState::KeyOfDistinct<7>(puc, &key, &any))
        return PokerHighState::ValueOf(key, any, HighTables());
    // The wild and bug counters in the key have four bits each, so 15 cards cannot overflow them;
    // larger hands go through masks.
    if (n > 0 && n <= 15) {
        PokerHighState st;
        if (st.AddChecked(puc, n)) return st.Value();
    } else if (n > 15) {
        PokerCardMasks pm;
        for (int i = 0; i < n; ++i)
            pm.Add(puc[i]);
        if (!pm.bIrregular) return High(pm);
    }
    return Rules(puc, n, StandardHighFlags);
}

// The fast path of lows, else Rules.
uint32_t EvaluateOther(const uint8_t* puc, int n, const PokerEvalFlags& f) {
    // These categories, and a low without the ace as 1, are left to Rules.
    if (f.bAllowFourFlush || f.bAllowTigers || f.bAllowDogs || !f.bAllowAceLow) return Rules(puc, n, f);
    if (!f.bHighValue && !f.bAllowStraightsAndFlushes && n > 0) {
        // Ace-to-five, or the ace either way (the same for such cards): natural cards only.
        uint64_t all = 0, dup = 0;
        bool odd = false;
        for (int i = 0; i < n; ++i) {
            // A suit nibble of 0 wraps to a huge s, so s >= 4 catches it together with nibbles
            // above 4. Masking s below keeps the shift under 64 even for such bytes.
            const unsigned uc = puc[i], s = (uc >> 4) - 1u, r = uc & 0x0Fu;
            odd |= s >= 4 || r >= 13;
            const uint64_t bit = uint64_t(1) << ((s & 3) * 16 + r);
            // A bit already set means the same card twice, which a mask cannot hold.
            dup |= all & bit;
            all |= bit;
        }
        if (!odd && !dup) {
            PokerCardMasks pm;
            pm.ausSuit[0] = uint16_t(all >> 48), pm.ausSuit[1] = uint16_t(all >> 32);
            pm.ausSuit[2] = uint16_t(all >> 16), pm.ausSuit[3] = uint16_t(all);
            pm.shCount = int16_t(n);
            return AceToFiveLowNatural(puc, n, pm);
        }
    }
    return Rules(puc, n, f);
}

// Collects the values in a mask, where equal ones fall together. Five different values settle it:
// the five lowest are the best low, as straights and flushes do not count. With fewer, Evaluate
// deals with the pairs.
uint32_t AceToFiveLowQuick(const uint8_t* puc, int n) {
    static constexpr uint8_t lowValue[16] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 1, 13, 1};
    uint32_t m = 0;
    for (int i = 0; i < n; ++i)
        m |= 1u << lowValue[puc[i] & 0x0F];
    if (Pop(m) >= 5) {
        int v[5];
        for (int i = 0; i < 5; ++i) {
            v[i] = std::countr_zero(m);
            m &= m - 1;
        }
        return MakeKey(NoPair, v[4], v[3], v[2], v[1], v[0]);
    }
    return Evaluate(puc, n, AceToFiveLowFlags);
}

// Grades two hole cards from 1 to 6; the first rule that fits decides, so each line relies on the
// ones above having failed. Pairs have no rule at the top: Q Q gets 6 through hi and lo, while 2 2
// gets 3 from lo == hi.
int HoldemStrength(uint8_t a, uint8_t b) {
    int va = (a & 0x0F) + 2, vb = (b & 0x0F) + 2;
    int hi = std::max(va, vb), lo = std::min(va, vb);
    bool suited = (a & 0xF0) == (b & 0xF0);
    if (hi >= 12 && lo >= 12) return 6;
    if (hi >= 10 && lo >= 10) return 5;
    if (hi >= 9 && lo >= 9) return 4;
    // Any ace not graded higher gets 4, A 2 included, suited or not.
    if (hi == 14) return 4;
    // Suited cards get at least 2: 7 2 of one suit is a 2, in two suits it falls through to 1.
    if (suited) {
        if ((lo == 8 && hi <= 10) || (lo == 7 && hi == 8) || (lo == 6 && hi == 7)) return 4;
        if (lo == 8 || hi == 13 || (lo == 7 && hi == 9) || (lo == 6 && hi == 8) || (lo == 5 && hi == 6) ||
            (lo == 4 && hi == 5))
            return 3;
        return 2;
    }
    if ((lo == 8 && hi <= 9) || (lo == 7 && hi == 7)) return 4;
    if (lo == 8 || hi == 13 || (lo == 7 && hi == 8) || lo == hi) return 3;
    if (hi >= 11 || lo >= 6) return 2;
    return 1;
}

} // namespace PokerEvaluator

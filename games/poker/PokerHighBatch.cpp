// The batch high valuations: sixteen seven-card hands' keys built side by side
// in vector registers, then the rank tables read for each. A hand with five of
// a suit, and a step holding a byte that is no natural card, take the one-hand
// path, so every value is the one ValueOfSeven gives.
#include "games/poker/PokerEvaluator.h"
#include "zellib/platform/CpuFeatures.h"

#include <algorithm>
#include <cstddef>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#if !defined(__clang__)
// GCC 12's AVX-512 intrinsics start unmasked results from an undefined vector.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#define POKER_BATCH_AVX512 1
#define POKER_AVX512 [[gnu::target("avx512f,avx512bw,avx512vbmi,popcnt")]]
#define POKER_AVX512_INLINE [[gnu::target("avx512f,avx512bw,avx512vbmi,popcnt"), gnu::always_inline]] inline
#endif

namespace PokerEvaluator {

namespace {

#if POKER_BATCH_AVX512
const int g_iWidestBatch = CpuHasAvx512Vbmi() ? 16 : 1;
#else
const int g_iWidestBatch = 1;
#endif
int g_iBatch = g_iWidestBatch;

#if POKER_BATCH_AVX512

// Per card, 32 bits a hand: the rank's base-5 digit, two .. seven in bits
// 0-13 and eight .. ace from bit 14 (a digit sum of seven cards fits either
// field), and a 4-bit count per suit started at 3 (bit 3 set: five or more).
struct BatchTables {
    alignas(64) uint32_t auRank[16];
    alignas(64) uint32_t auSuit[16];
    alignas(64) uint8_t aucCard[7][64]; // card j of each hand into byte 0 of its 32 bits
};
constexpr BatchTables MakeBatchTables() {
    BatchTables b{};
    for (int r = 0; r < 13; ++r) {
        uint32_t d = 1;
        for (int i = 0; i < (r < 6 ? r : r - 6); ++i)
            d *= 5;
        b.auRank[r] = r < 6 ? d : d << 14;
    }
    for (int s = 1; s <= 4; ++s)
        b.auSuit[s] = 1u << (4 * (s - 1));
    for (int j = 0; j < 7; ++j)
        for (int h = 0; h < 16; ++h)
            b.aucCard[j][4 * h] = uint8_t(7 * h + j);
    return b;
}
constexpr BatchTables kBatch = MakeBatchTables();
constexpr int kLowBits = 14;

// The values of sixteen hands without five of a suit from their rank digits
// (two .. seven and eight .. ace, in range for any seven cards). Loads one by
// one: they keep more look-ups in flight here than gathers do.
POKER_AVX512_INLINE void RankGroupValues(const PokerHighTables& t, __m512i low, __m512i high, uint32_t* out) {
    alignas(64) uint32_t lo[16], hi[16];
    _mm512_store_si512(lo, low);
    _mm512_store_si512(hi, high);
    for (int l = 0; l < 16; ++l)
        out[l] = t.auValue[2u * t.ausBlock[lo[l]] + t.ausPlace[hi[l]]];
}

// Bytes of 16 hands that are no natural card (suit nibble 1 .. 4, rank 0 .. 12).
POKER_AVX512_INLINE __mmask64 NotNatural(__mmask64 in, __m512i v) {
    const __mmask64 suit =
        _mm512_mask_cmplt_epu8_mask(in, _mm512_sub_epi8(v, _mm512_set1_epi8(0x10)), _mm512_set1_epi8(0x40));
    const __mmask64 rank =
        _mm512_mask_cmplt_epu8_mask(in, _mm512_and_si512(v, _mm512_set1_epi8(0x0F)), _mm512_set1_epi8(13));
    return in & ~(suit & rank);
}

// Hands of seven bytes, sixteen a step; answers how many it did.
POKER_AVX512 size_t SevenAvx512(const uint8_t* hands, size_t count, uint32_t* out, const PokerHighTables& t) {
    const __m512i rankKey = _mm512_load_si512(kBatch.auRank);
    const __m512i suitKey = _mm512_load_si512(kBatch.auSuit);
    __m512i card[7];
    for (int j = 0; j < 7; ++j)
        card[j] = _mm512_load_si512(kBatch.aucCard[j]);
    const __m512i lowMask = _mm512_set1_epi32((1 << kLowBits) - 1);
    const __m512i start = _mm512_set1_epi32(0x3333);
    const __m512i five = _mm512_set1_epi32(0x8888);
    constexpr __mmask64 kCards = 0x1111111111111111ull, kLast48 = 0x0000FFFFFFFFFFFFull;
    constexpr size_t kAhead = 4096, kChunk = 1024;
    const __m512i lanes = _mm512_set_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
    // The hands with five of a suit, by place in the chunk: valued after it,
    // so that the loop has no branch that depends on the cards.
    uint32_t flushAt[kChunk + 16];
    size_t i = 0;
    while (i + 16 <= count) {
        const size_t first = i, end = first + std::min(kChunk, (count - first) & ~size_t(15));
        uint32_t flushes = 0;
        for (; i < end; i += 16) {
            const uint8_t* p = hands + 7 * i;
            // The hands a few steps on, which the hardware fetches too late.
            _mm_prefetch(reinterpret_cast<const char*>(p) + kAhead, _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(p) + kAhead + 64, _MM_HINT_T0);
            // 112 bytes: 64, then 48 (never a byte past the last hand).
            const __m512i a = _mm512_loadu_si512(p);
            const __m512i b = _mm512_maskz_loadu_epi8(kLast48, p + 64);
            if (NotNatural(~__mmask64(0), a) | NotNatural(kLast48, b)) [[unlikely]] {
                for (size_t h = i; h < i + 16; ++h)
                    out[h] = PokerHighState::ValueOfSeven(hands + 7 * h, t);
                continue;
            }
            __m512i ranks = _mm512_setzero_si512(), suits = start;
#pragma GCC unroll 7
            for (int j = 0; j < 7; ++j) {
                const __m512i c = _mm512_maskz_permutex2var_epi8(kCards, a, card[j], b);
                ranks = _mm512_add_epi32(ranks, _mm512_permutexvar_epi32(c, rankKey));
                suits = _mm512_add_epi32(suits, _mm512_permutexvar_epi32(_mm512_srli_epi32(c, 4), suitKey));
            }
            RankGroupValues(t, _mm512_and_si512(ranks, lowMask), _mm512_srli_epi32(ranks, kLowBits), out + i);
            const __mmask16 flush = _mm512_test_epi32_mask(suits, five);
            const __m512i at = _mm512_add_epi32(lanes, _mm512_set1_epi32(int(i - first)));
            _mm512_storeu_si512(flushAt + flushes, _mm512_maskz_compress_epi32(flush, at));
            flushes += uint32_t(__builtin_popcount(flush));
        }
        for (uint32_t k = 0; k < flushes; ++k) {
            const size_t h = first + flushAt[k];
            out[h] = PokerHighState::ValueOfSeven(hands + 7 * h, t);
        }
    }
    return i;
}

#endif

} // namespace

void HighValuesOfSeven(const uint8_t* hands, size_t count, uint32_t* out) {
    const PokerHighTables& t = HighTables();
    size_t i = 0;
#if POKER_BATCH_AVX512
    if (g_iBatch >= 16) i = SevenAvx512(hands, count, out, t);
#endif
    for (; i < count; ++i)
        out[i] = PokerHighState::ValueOfSeven(hands + 7 * i, t);
}

int WidestHighBatch() {
    return g_iWidestBatch;
}

void LimitHighBatch(int hands) {
    g_iBatch = hands <= 0 ? g_iWidestBatch : std::min(hands, g_iWidestBatch);
}

} // namespace PokerEvaluator

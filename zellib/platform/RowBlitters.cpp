#include "zellib/platform/RowBlitters.h"

#include "zellib/platform/CpuFeatures.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

// Every x86-64 processor has SSE2; elsewhere the loops below run one pixel at a time.
#if defined(__SSE2__)
#include <emmintrin.h>
#define ZEL_BLIT_SSE2 1
#endif

// Eight pixels a step with AVX2 where the processor has it, chosen at run time;
// the build itself asks for no more than SSE2.
#if ZEL_BLIT_SSE2 && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ZEL_BLIT_AVX2 1
#endif

// The per-pixel helpers belong inside the loops that call them.
#if defined(__GNUC__)
#define ZEL_BLIT_INLINE [[gnu::always_inline]] inline
#else
#define ZEL_BLIT_INLINE inline
#endif

namespace {

struct AlphaTable {
    int tag = -1;
    uint8_t t[256];
};
AlphaTable g_tables[2];
int g_iReplace = 1;
const uint8_t* g_pCurrent = g_tables[0].t;
int g_iCurrentTag = -1;
int g_iBuilds = 0;

inline int Length(const uint8_t* run) {
    return run[1] | (run[2] << 8);
}

inline uint32_t Pixel24(const uint8_t* p) {
    return 0xFF000000u | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

// Applies f to each of the three colour channels of d and s.
template <class F> inline uint32_t PerChannel(uint32_t d, uint32_t s, F f) {
    return (uint32_t(f(int((d >> 16) & 0xFF), int((s >> 16) & 0xFF))) << 16) |
           (uint32_t(f(int((d >> 8) & 0xFF), int((s >> 8) & 0xFF))) << 8) |
           uint32_t(f(int(d & 0xFF), int(s & 0xFF)));
}

inline uint32_t Mix(uint32_t d, uint32_t s, int a) {
    return PerChannel(d, s, [a](int dc, int sc) { return dc - (((dc - sc) * a) >> 8); });
}

// The special kinds; op is the opacity (255 in the opaque blitter).
inline uint32_t Special(int kind, uint32_t d, uint32_t s, int op) {
    switch (kind) {
    case RUN_OVERLAY:
        if (op == 255)
            return PerChannel(d, s, [](int dc, int sc) {
                int w = dc <= 128 ? dc : 255 - dc;
                return dc + (((sc - 128) * w) >> 7);
            });
        return PerChannel(d, s, [op](int dc, int sc) {
            int w = dc <= 128 ? dc : 255 - dc;
            return dc + (((sc - 128) * ((w * op) >> 8)) >> 7);
        });
    case RUN_SCREEN:
        if (op == 255) return PerChannel(d, s, [](int dc, int sc) { return dc + ((sc * (255 - dc)) >> 8); });
        return PerChannel(d, s, [op](int dc, int sc) { return dc + ((((op * sc) >> 8) * (255 - dc)) >> 8); });
    case RUN_ADDITIVE:
        if (op == 255) return PerChannel(d, s, [](int dc, int sc) { return std::min(dc + sc, 255); });
        return PerChannel(d, s, [op](int dc, int sc) { return std::min(dc + ((sc * op) >> 8), 255); });
    case RUN_MULTIPLY:
        if (op == 255) return PerChannel(d, s, [](int dc, int sc) { return (sc * dc) >> 8; });
        return PerChannel(d, s,
                          [op](int dc, int sc) { return (dc * (255 - ((op * (255 - sc)) >> 8))) >> 8; });
    case RUN_ADD_PRODUCT:
        if (op == 255)
            return PerChannel(d, s, [](int dc, int sc) { return std::min(dc + ((dc * sc) >> 8), 255); });
        return PerChannel(d, s, [op](int dc, int sc) {
            int t = (sc * (255 - ((op * (255 - dc)) >> 8))) >> 8;
            return std::min(dc + ((t * op) >> 8), 255);
        });
    }
    return d;
}

// The inner loops of the blitters over a span of n destination pixels; with
// SSE2 four pixels at a time, each giving the same bytes as the one-pixel form.
// Sources give a pixel by its place in the span (and four at a time); alphas
// likewise, four of them as 16-bit lanes holding each pixel's alpha twice.
#if ZEL_BLIT_SSE2
// Each channel of four pixels in a 16-bit lane: the even bytes (blue, red),
// and the odd ones (green, the fourth byte).
inline __m128i EvenBytes(__m128i p) {
    return _mm_and_si128(p, _mm_set1_epi16(0x00FF));
}
inline __m128i OddBytes(__m128i p) {
    return _mm_srli_epi16(p, 8);
}
// Back to pixels; the fourth byte becomes 0 as in Mix.
inline __m128i Join(__m128i even, __m128i odd) {
    return _mm_or_si128(even, _mm_slli_epi16(_mm_and_si128(odd, _mm_set1_epi32(0xFF)), 8));
}
// Mix on 16-bit channels: d - (((d - s) x a) >> 8) is (d (256 - a) + s a + 255) >> 8,
// which needs no signed product and stays within 16 bits.
inline __m128i Mix16(__m128i d, __m128i s, __m128i a, __m128i inv) {
    const __m128i r = _mm_add_epi16(_mm_mullo_epi16(d, inv), _mm_mullo_epi16(s, a));
    return _mm_srli_epi16(_mm_add_epi16(r, _mm_set1_epi16(255)), 8);
}
inline __m128i Mix4(__m128i d, __m128i s, __m128i a) {
    const __m128i inv = _mm_sub_epi16(_mm_set1_epi16(256), a);
    return Join(Mix16(EvenBytes(d), EvenBytes(s), a, inv), Mix16(OddBytes(d), OddBytes(s), a, inv));
}
// Alphas a (16-bit lanes) through the opacity op: a x op / 255, as the alpha table holds it.
inline __m128i ThroughOpacity(__m128i a, int op) {
    const __m128i v = _mm_mullo_epi16(a, _mm_set1_epi16(int16_t(op)));
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_set1_epi16(1)), _mm_srli_epi16(v, 8)), 8);
}
// Four pixel alphas (32-bit lanes) twice in each pixel.
inline __m128i Spread(__m128i a32) {
    return _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
}
#endif

#if ZEL_BLIT_AVX2
// The AVX2 kernels: the same arithmetic as the four-pixel forms above on eight
// pixels, over the whole of a span but its last n % 8 pixels; each returns the
// pixels it did, for the narrower loops to finish.
#define ZEL_AVX2 [[gnu::target("avx2")]]
#define ZEL_AVX2_INLINE [[gnu::target("avx2"), gnu::always_inline]] inline

// The widest step the processor allows (4, 8 or 64 pixels) and the one in use.
int DetectWidestStep() {
    if (!CpuHasAvx2()) return 4;
    return CpuHasAvx512Vbmi() ? 64 : 8;
}
const int g_iWidestStep = DetectWidestStep();
int g_iStep = g_iWidestStep;

ZEL_AVX2_INLINE __m256i EvenBytes8(__m256i p) {
    return _mm256_and_si256(p, _mm256_set1_epi16(0x00FF));
}
ZEL_AVX2_INLINE __m256i OddBytes8(__m256i p) {
    return _mm256_srli_epi16(p, 8);
}
ZEL_AVX2_INLINE __m256i Join8(__m256i even, __m256i odd) {
    return _mm256_or_si256(even, _mm256_slli_epi16(_mm256_and_si256(odd, _mm256_set1_epi32(0xFF)), 8));
}
ZEL_AVX2_INLINE __m256i Mix16x(__m256i d, __m256i s, __m256i a, __m256i inv) {
    const __m256i r = _mm256_add_epi16(_mm256_mullo_epi16(d, inv), _mm256_mullo_epi16(s, a));
    return _mm256_srli_epi16(_mm256_add_epi16(r, _mm256_set1_epi16(255)), 8);
}
ZEL_AVX2_INLINE __m256i Mix8(__m256i d, __m256i s, __m256i a) {
    const __m256i inv = _mm256_sub_epi16(_mm256_set1_epi16(256), a);
    return Join8(Mix16x(EvenBytes8(d), EvenBytes8(s), a, inv), Mix16x(OddBytes8(d), OddBytes8(s), a, inv));
}
ZEL_AVX2_INLINE __m256i ThroughOpacity8(__m256i a, __m256i op) {
    const __m256i v = _mm256_mullo_epi16(a, op);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(v, _mm256_set1_epi16(1)), _mm256_srli_epi16(v, 8)), 8);
}

// Eight palette pixels by index bytes `Step` apart.
template <int Step> ZEL_AVX2_INLINE __m256i Palette8(const uint32_t* palette, const uint8_t* idx) {
    auto one = [palette, idx](int j) { return _mm_cvtsi32_si128(int(palette[idx[Step * j]])); };
    const __m128i lo =
        _mm_unpacklo_epi64(_mm_unpacklo_epi32(one(0), one(1)), _mm_unpacklo_epi32(one(2), one(3)));
    const __m128i hi =
        _mm_unpacklo_epi64(_mm_unpacklo_epi32(one(4), one(5)), _mm_unpacklo_epi32(one(6), one(7)));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
}

ZEL_AVX2 int FillWide(uint32_t* dest, int n, uint32_t pixel) {
    const __m256i v = _mm256_set1_epi32(int(pixel));
    int i = 0;
    for (; i + 8 <= n; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + i), v);
    return i;
}

ZEL_AVX2 int CopyPaletteWide(uint32_t* dest, const uint8_t* idx, int n, const uint32_t* palette) {
    int i = 0;
    for (; i + 8 <= n; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + i), Palette8<1>(palette, idx + i));
    return i;
}

// One colour at one alpha: s a + 255 is the same for every pixel.
ZEL_AVX2 int MixOneWide(uint32_t* dest, int n, uint32_t pixel, int alpha) {
    const __m256i s = _mm256_set1_epi32(int(pixel)), a = _mm256_set1_epi16(int16_t(alpha));
    const __m256i inv = _mm256_sub_epi16(_mm256_set1_epi16(256), a), c255 = _mm256_set1_epi16(255);
    const __m256i even = _mm256_add_epi16(_mm256_mullo_epi16(EvenBytes8(s), a), c255);
    const __m256i odd = _mm256_add_epi16(_mm256_mullo_epi16(OddBytes8(s), a), c255);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i* p = reinterpret_cast<__m256i*>(dest + i);
        const __m256i d = _mm256_loadu_si256(p);
        _mm256_storeu_si256(
            p, Join8(_mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(EvenBytes8(d), inv), even), 8),
                     _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(OddBytes8(d), inv), odd), 8)));
    }
    return i;
}

ZEL_AVX2 int MixPaletteWide(uint32_t* dest, const uint8_t* idx, int n, const uint32_t* palette, int alpha) {
    const __m256i a = _mm256_set1_epi16(int16_t(alpha));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i* p = reinterpret_cast<__m256i*>(dest + i);
        _mm256_storeu_si256(p, Mix8(_mm256_loadu_si256(p), Palette8<1>(palette, idx + i), a));
    }
    return i;
}

// Index and alpha pairs; the alphas through the opacity op unless it is 255
// (a x 255 / 255 is a), and with ClearKeeps an alpha of 0 keeps the pixel whole.
template <bool ClearKeeps>
ZEL_AVX2 int MixPairsWide(uint32_t* dest, const uint8_t* pairs, int n, const uint32_t* palette, int op) {
    const __m256i vop = _mm256_set1_epi16(int16_t(op));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const uint8_t* px = pairs + 2 * i;
        // Each pair as a 32-bit lane, its alpha shifted down and held twice.
        __m256i a = _mm256_srli_epi32(
            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(px))), 8);
        a = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
        if (op != 255) a = ThroughOpacity8(a, vop);
        __m256i* p = reinterpret_cast<__m256i*>(dest + i);
        const __m256i d = _mm256_loadu_si256(p);
        __m256i r = Mix8(d, Palette8<2>(palette, px), a);
        if (ClearKeeps) r = _mm256_blendv_epi8(r, d, _mm256_cmpeq_epi32(a, _mm256_setzero_si256()));
        _mm256_storeu_si256(p, r);
    }
    return i;
}

// The AVX-512 kernels, sixty-four pixels a step: palette colours are looked up
// by byte permutes in the palette split into its blue, green and red planes,
// with no load per pixel; the mixing is that of the eight-pixel form on
// sixteen pixels.
#define ZEL_VBMI [[gnu::target("avx512f,avx512bw,avx512vbmi")]]
#define ZEL_VBMI_INLINE [[gnu::target("avx512f,avx512bw,avx512vbmi"), gnu::always_inline]] inline

// The planes of the palette last used, made again when its colours change.
// Within a sprite draw the palette cannot change, so one check serves the draw.
struct PalettePlanes {
    alignas(64) uint32_t colours[256];
    alignas(64) uint8_t plane[3][256];
    bool made = false;
    bool usable = false; // the planes hold no fourth byte, so it must be 0
    bool inDraw = false;
    const uint32_t* checkedInDraw = nullptr;
};
thread_local PalettePlanes t_planes;

ZEL_VBMI const PalettePlanes* PlanesOf(const uint32_t* palette) {
    PalettePlanes& p = t_planes;
    if (p.checkedInDraw == palette) return p.usable ? &p : nullptr;
    __mmask16 changed = p.made ? 0 : 0xFFFF;
    for (int i = 0; i < 256; i += 16)
        changed |=
            _mm512_cmpneq_epi32_mask(_mm512_loadu_si512(palette + i), _mm512_load_si512(p.colours + i));
    if (changed) {
        p.usable = true;
        for (int i = 0; i < 256; ++i) {
            const uint32_t c = palette[i];
            p.colours[i] = c;
            p.plane[0][i] = uint8_t(c);
            p.plane[1][i] = uint8_t(c >> 8);
            p.plane[2][i] = uint8_t(c >> 16);
            p.usable &= (c >> 24) == 0;
        }
        p.made = true;
    }
    if (p.inDraw) p.checkedInDraw = palette;
    return p.usable ? &p : nullptr;
}

// Named, not indexed, so that the compiler keeps them in registers.
struct Planes64 {
    __m512i b0, b1, b2, b3, g0, g1, g2, g3, r0, r1, r2, r3;
};
struct Pixels64 {
    __m512i p0, p1, p2, p3; // sixteen each
};

ZEL_VBMI_INLINE __m512i PlanePart(const PalettePlanes& p, int c, int q) {
    return _mm512_load_si512(p.plane[c] + 64 * q);
}
ZEL_VBMI_INLINE Planes64 LoadPlanes(const PalettePlanes& p) {
    return {PlanePart(p, 0, 0), PlanePart(p, 0, 1), PlanePart(p, 0, 2), PlanePart(p, 0, 3),
            PlanePart(p, 1, 0), PlanePart(p, 1, 1), PlanePart(p, 1, 2), PlanePart(p, 1, 3),
            PlanePart(p, 2, 0), PlanePart(p, 2, 1), PlanePart(p, 2, 2), PlanePart(p, 2, 3)};
}

// The order of the index bytes that makes the byte and word unpacks, which
// work within 128-bit lanes, give the pixels in order: byte 16 L + 4 q + m of
// the lookup is pixel 16 q + 4 L + m; times 2 for the indices of pairs.
struct UnpackOrders {
    alignas(64) uint8_t of[2][64];
    constexpr UnpackOrders() : of{} {
        for (int step = 1; step <= 2; ++step)
            for (int l = 0; l < 4; ++l)
                for (int q = 0; q < 4; ++q)
                    for (int m = 0; m < 4; ++m)
                        of[step - 1][16 * l + 4 * q + m] = uint8_t(step * (16 * q + 4 * l + m));
    }
};
constexpr UnpackOrders kUnpackOrder;

// Where pixel k of group q of sixty-four pairs finds its alpha: the four bytes
// of its lane name the pair's second byte (two are kept, as 16-bit lanes).
struct PairAlphaPlaces {
    alignas(64) uint8_t of[4][64];
    constexpr PairAlphaPlaces() : of{} {
        for (int q = 0; q < 4; ++q)
            for (int b = 0; b < 64; ++b)
                of[q][b] = uint8_t(2 * (16 * q + b / 4) + 1);
    }
};
constexpr PairAlphaPlaces kPairAlphaAt;

// One channel of sixty-four pixels from its plane (256 bytes in four registers).
ZEL_VBMI_INLINE __m512i Channel(__m512i t0, __m512i t1, __m512i t2, __m512i t3, __m512i idx, __mmask64 high) {
    return _mm512_mask_blend_epi8(high, _mm512_permutex2var_epi8(t0, idx, t1),
                                  _mm512_permutex2var_epi8(t2, idx, t3));
}

// Sixty-four palette pixels by index bytes in unpack order.
ZEL_VBMI_INLINE Pixels64 Lookup64(const Planes64& pl, __m512i idx) {
    const __mmask64 high = _mm512_movepi8_mask(idx);
    const __m512i b = Channel(pl.b0, pl.b1, pl.b2, pl.b3, idx, high);
    const __m512i g = Channel(pl.g0, pl.g1, pl.g2, pl.g3, idx, high);
    const __m512i r = Channel(pl.r0, pl.r1, pl.r2, pl.r3, idx, high);
    const __m512i zero = _mm512_setzero_si512();
    const __m512i bgLo = _mm512_unpacklo_epi8(b, g), bgHi = _mm512_unpackhi_epi8(b, g);
    const __m512i rLo = _mm512_unpacklo_epi8(r, zero), rHi = _mm512_unpackhi_epi8(r, zero);
    return {_mm512_unpacklo_epi16(bgLo, rLo), _mm512_unpackhi_epi16(bgLo, rLo),
            _mm512_unpacklo_epi16(bgHi, rHi), _mm512_unpackhi_epi16(bgHi, rHi)};
}

ZEL_VBMI_INLINE __m512i MixSixteen(__m512i d, __m512i s, __m512i a) {
    const __m512i inv = _mm512_sub_epi16(_mm512_set1_epi16(256), a), c255 = _mm512_set1_epi16(255);
    const __m512i lowByte = _mm512_set1_epi16(0x00FF);
    const __m512i even = _mm512_srli_epi16(
        _mm512_add_epi16(_mm512_add_epi16(_mm512_mullo_epi16(_mm512_and_si512(d, lowByte), inv),
                                          _mm512_mullo_epi16(_mm512_and_si512(s, lowByte), a)),
                         c255),
        8);
    const __m512i odd =
        _mm512_srli_epi16(_mm512_add_epi16(_mm512_add_epi16(_mm512_mullo_epi16(_mm512_srli_epi16(d, 8), inv),
                                                            _mm512_mullo_epi16(_mm512_srli_epi16(s, 8), a)),
                                           c255),
                          8);
    // The fourth byte becomes 0 as in Mix.
    return _mm512_or_si512(even, _mm512_slli_epi16(_mm512_and_si512(odd, _mm512_set1_epi32(0xFF)), 8));
}

// The pixels of the block of sixty-four at a span's pixel i that lie in it,
// one bit each; the last block of a span is a part one, loaded and stored
// through the mask. Group q of the block is bits 16 q to 16 q + 15.
ZEL_VBMI_INLINE __mmask64 BlockMask(int rest) {
    return rest >= 64 ? ~__mmask64(0) : rest <= 0 ? __mmask64(0) : (__mmask64(1) << rest) - 1;
}
ZEL_VBMI_INLINE __mmask16 GroupMask(__mmask64 block, int q) {
    return __mmask16(block >> (16 * q));
}

ZEL_VBMI_INLINE void StoreGroup(uint32_t* p, __mmask64 m, int q, __m512i v) {
    _mm512_mask_storeu_epi32(p + 16 * q, GroupMask(m, q), v);
}
ZEL_VBMI_INLINE void MixGroup(uint32_t* p, __mmask64 m, int q, __m512i s, __m512i a) {
    const __mmask16 g = GroupMask(m, q);
    _mm512_mask_storeu_epi32(p + 16 * q, g, MixSixteen(_mm512_maskz_loadu_epi32(g, p + 16 * q), s, a));
}

ZEL_VBMI int FillVbmi(uint32_t* dest, int n, uint32_t pixel) {
    const __m512i v = _mm512_set1_epi32(int(pixel));
    for (int i = 0; i < n; i += 64) {
        const __mmask64 m = BlockMask(n - i);
        StoreGroup(dest + i, m, 0, v);
        StoreGroup(dest + i, m, 1, v);
        StoreGroup(dest + i, m, 2, v);
        StoreGroup(dest + i, m, 3, v);
    }
    return n;
}

ZEL_VBMI_INLINE __m512i IndexBlock(__m512i order, __mmask64 m, const uint8_t* idx) {
    return _mm512_maskz_permutexvar_epi8(~__mmask64(0), order, _mm512_maskz_loadu_epi8(m, idx));
}

ZEL_VBMI int CopyPaletteVbmi(uint32_t* dest, const uint8_t* idx, int n, const uint32_t* palette) {
    const PalettePlanes* planes = PlanesOf(palette);
    if (!planes) return 0;
    const Planes64 pl = LoadPlanes(*planes);
    const __m512i order = _mm512_load_si512(kUnpackOrder.of[0]);
    for (int i = 0; i < n; i += 64) {
        const __mmask64 m = BlockMask(n - i);
        const Pixels64 s = Lookup64(pl, IndexBlock(order, m, idx + i));
        StoreGroup(dest + i, m, 0, s.p0);
        StoreGroup(dest + i, m, 1, s.p1);
        StoreGroup(dest + i, m, 2, s.p2);
        StoreGroup(dest + i, m, 3, s.p3);
    }
    return n;
}

ZEL_VBMI int MixOneVbmi(uint32_t* dest, int n, uint32_t pixel, int alpha) {
    const __m512i s = _mm512_set1_epi32(int(pixel)), a = _mm512_set1_epi16(int16_t(alpha));
    for (int i = 0; i < n; i += 64) {
        const __mmask64 m = BlockMask(n - i);
        MixGroup(dest + i, m, 0, s, a);
        MixGroup(dest + i, m, 1, s, a);
        MixGroup(dest + i, m, 2, s, a);
        MixGroup(dest + i, m, 3, s, a);
    }
    return n;
}

ZEL_VBMI int MixPaletteVbmi(uint32_t* dest, const uint8_t* idx, int n, const uint32_t* palette, int alpha) {
    const PalettePlanes* planes = PlanesOf(palette);
    if (!planes) return 0;
    const Planes64 pl = LoadPlanes(*planes);
    const __m512i order = _mm512_load_si512(kUnpackOrder.of[0]), a = _mm512_set1_epi16(int16_t(alpha));
    for (int i = 0; i < n; i += 64) {
        const __mmask64 m = BlockMask(n - i);
        const Pixels64 s = Lookup64(pl, IndexBlock(order, m, idx + i));
        MixGroup(dest + i, m, 0, s.p0, a);
        MixGroup(dest + i, m, 1, s.p1, a);
        MixGroup(dest + i, m, 2, s.p2, a);
        MixGroup(dest + i, m, 3, s.p3, a);
    }
    return n;
}

// Group q of sixty-four pairs (lo, hi): alphas through the opacity unless it
// is 255, and with ClearKeeps an alpha of 0 keeps the pixel whole.
template <bool ClearKeeps>
ZEL_VBMI_INLINE void MixPairGroup(uint32_t* p, __mmask64 m, int q, __m512i s, __m512i lo, __m512i hi,
                                  __m512i alphaAt, int op) {
    __m512i a = _mm512_maskz_permutex2var_epi8(0x5555555555555555ull, lo, alphaAt, hi);
    if (op != 255) { // a x op / 255, as ThroughOpacity
        const __m512i v = _mm512_mullo_epi16(a, _mm512_set1_epi16(int16_t(op)));
        a = _mm512_srli_epi16(
            _mm512_add_epi16(_mm512_add_epi16(v, _mm512_set1_epi16(1)), _mm512_srli_epi16(v, 8)), 8);
    }
    const __mmask16 g = GroupMask(m, q);
    const __m512i d = _mm512_maskz_loadu_epi32(g, p + 16 * q);
    __m512i r = MixSixteen(d, s, a);
    if (ClearKeeps) r = _mm512_mask_blend_epi32(_mm512_cmpeq_epi32_mask(a, _mm512_setzero_si512()), r, d);
    _mm512_mask_storeu_epi32(p + 16 * q, g, r);
}

// Index and alpha pairs, as MixPairsWide.
template <bool ClearKeeps>
ZEL_VBMI int MixPairsVbmi(uint32_t* dest, const uint8_t* pairs, int n, const uint32_t* palette, int op) {
    const PalettePlanes* planes = PlanesOf(palette);
    if (!planes) return 0;
    const Planes64 pl = LoadPlanes(*planes);
    const __m512i order = _mm512_load_si512(kUnpackOrder.of[1]);
    const __m512i at0 = _mm512_load_si512(kPairAlphaAt.of[0]), at1 = _mm512_load_si512(kPairAlphaAt.of[1]);
    const __m512i at2 = _mm512_load_si512(kPairAlphaAt.of[2]), at3 = _mm512_load_si512(kPairAlphaAt.of[3]);
    for (int i = 0; i < n; i += 64) {
        const __mmask64 m = BlockMask(n - i);
        const uint8_t* px = pairs + 2 * i;
        alignas(64) uint8_t part[128];
        if (n - i < 64) { // the pairs of a part block, copied whole (byte masks here trip some compilers)
            const __m512i zero = _mm512_setzero_si512();
            _mm512_store_si512(part, zero);
            _mm512_store_si512(part + 64, zero);
            memcpy(part, px, size_t(2 * (n - i)));
            px = part;
        }
        const __m512i lo = _mm512_loadu_si512(px), hi = _mm512_loadu_si512(px + 64);
        const Pixels64 s = Lookup64(pl, _mm512_permutex2var_epi8(lo, order, hi));
        MixPairGroup<ClearKeeps>(dest + i, m, 0, s.p0, lo, hi, at0, op);
        MixPairGroup<ClearKeeps>(dest + i, m, 1, s.p1, lo, hi, at1, op);
        MixPairGroup<ClearKeeps>(dest + i, m, 2, s.p2, lo, hi, at2, op);
        MixPairGroup<ClearKeeps>(dest + i, m, 3, s.p3, lo, hi, at3, op);
    }
    return n;
}
#endif

// Palette pixels by index bytes.
struct PaletteSource {
    const uint32_t* palette;
    const uint8_t* idx;
    int step; // bytes from one index to the next
    uint32_t operator()(int i) const { return palette[idx[step * i]]; }
#if ZEL_BLIT_SSE2
    ZEL_BLIT_INLINE __m128i Four(int i) const {
        return _mm_setr_epi32(int((*this)(i)), int((*this)(i + 1)), int((*this)(i + 2)), int((*this)(i + 3)));
    }
#endif
};
// 24-bit colours of `step` bytes each.
struct Colour24Source {
    const uint8_t* px;
    int step;
    uint32_t operator()(int i) const { return Pixel24(px + step * i); }
#if ZEL_BLIT_SSE2
    ZEL_BLIT_INLINE __m128i Four(int i) const {
        // Four bytes a colour already lie as pixels; the fourth byte is never read.
        if (step == 4) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + 4 * i));
        return _mm_setr_epi32(int((*this)(i)), int((*this)(i + 1)), int((*this)(i + 2)), int((*this)(i + 3)));
    }
#endif
};
struct OneSource {
    uint32_t pixel;
    uint32_t operator()(int) const { return pixel; }
#if ZEL_BLIT_SSE2
    ZEL_BLIT_INLINE __m128i Four(int) const {
        return _mm_set1_epi32(int(pixel));
    }
#endif
};

struct OneAlpha {
    int a;
    int operator()(int) const { return a; }
#if ZEL_BLIT_SSE2
    ZEL_BLIT_INLINE __m128i Four(int) const {
        return _mm_set1_epi16(int16_t(a));
    }
#endif
};
// Alpha bytes `step` apart (the second byte of index pairs, the fourth of
// colours); through the alpha table when T is given, which must then be op's.
struct ByteAlpha {
    const uint8_t* px;
    int step;
    const uint8_t* T;
    int op;
    bool tableIsOp; // else the table is looked up four times
    int operator()(int i) const { return T ? T[px[step * i]] : px[step * i]; }
#if ZEL_BLIT_SSE2
    ZEL_BLIT_INLINE __m128i Four(int i) const {
        if (T && !tableIsOp)
            return Spread(_mm_setr_epi32((*this)(i), (*this)(i + 1), (*this)(i + 2), (*this)(i + 3)));
        __m128i a;
        if (step == 2) {
            a = _mm_srli_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(px + 2 * i - 1)), 8);
            a = _mm_unpacklo_epi16(a, a);
        } else {
            a = Spread(_mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(px + 4 * i - 3)), 24));
        }
        return T ? ThroughOpacity(a, op) : a;
    }
#endif
};

inline void FillSpan(uint32_t* dest, int n, uint32_t pixel) {
    int i = 0;
#if ZEL_BLIT_AVX2
    if (g_iStep >= 64 && n >= 16) i = FillVbmi(dest, n, pixel);
    if (g_iStep >= 8) i += FillWide(dest + i, n - i, pixel);
#endif
#if ZEL_BLIT_SSE2
    const __m128i v = _mm_set1_epi32(int(pixel));
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), v);
#endif
    for (; i < n; ++i)
        dest[i] = pixel;
}

// dest[i] = src(i).
template <class Src> inline void CopySpan(uint32_t* dest, int n, Src src) {
    int i = 0;
#if ZEL_BLIT_AVX2
    if constexpr (std::is_same_v<Src, PaletteSource>)
        if (g_iStep >= 8 && src.step == 1) {
            if (g_iStep >= 64 && n >= 16) i = CopyPaletteVbmi(dest, src.idx, n, src.palette);
            i += CopyPaletteWide(dest + i, src.idx + i, n - i, src.palette);
        }
#endif
#if ZEL_BLIT_SSE2
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), src.Four(i));
#endif
    for (; i < n; ++i)
        dest[i] = src(i);
}

// dest[i] = Mix(dest[i], src(i), alpha(i)); with ClearKeeps an alpha of 0
// leaves the pixel as it was, its fourth byte included.
template <bool ClearKeeps, class Src, class Alpha>
inline void MixSpan(uint32_t* dest, int n, Src src, Alpha alpha) {
    int i = 0;
#if ZEL_BLIT_AVX2
    if (g_iStep >= 8) {
        if constexpr (std::is_same_v<Src, OneSource> && std::is_same_v<Alpha, OneAlpha>) {
            if (g_iStep >= 64 && n >= 16) i = MixOneVbmi(dest, n, src.pixel, alpha.a);
            i += MixOneWide(dest + i, n - i, src.pixel, alpha.a);
        } else if constexpr (std::is_same_v<Src, PaletteSource> && std::is_same_v<Alpha, OneAlpha>) {
            if (src.step == 1) {
                if (g_iStep >= 64 && n >= 16) i = MixPaletteVbmi(dest, src.idx, n, src.palette, alpha.a);
                i += MixPaletteWide(dest + i, src.idx + i, n - i, src.palette, alpha.a);
            }
        } else if constexpr (std::is_same_v<Src, PaletteSource> && std::is_same_v<Alpha, ByteAlpha>) {
            // The pairs of an alpha run; alphas through a table other than op's stay narrow.
            if (src.step == 2 && alpha.step == 2 && alpha.px == src.idx + 1 &&
                (!alpha.T || alpha.tableIsOp)) {
                const int op = alpha.T ? alpha.op : 255;
                if (g_iStep >= 64 && n >= 16) i = MixPairsVbmi<ClearKeeps>(dest, src.idx, n, src.palette, op);
                i += MixPairsWide<ClearKeeps>(dest + i, src.idx + 2 * i, n - i, src.palette, op);
            }
        }
    }
#endif
#if ZEL_BLIT_SSE2
    if constexpr (std::is_same_v<Src, OneSource> && std::is_same_v<Alpha, OneAlpha>) {
        // One colour at one alpha: s a + 255 is the same for every pixel.
        const __m128i s = src.Four(0), a = alpha.Four(0), inv = _mm_sub_epi16(_mm_set1_epi16(256), a);
        const __m128i c255 = _mm_set1_epi16(255);
        const __m128i even = _mm_add_epi16(_mm_mullo_epi16(EvenBytes(s), a), c255);
        const __m128i odd = _mm_add_epi16(_mm_mullo_epi16(OddBytes(s), a), c255);
        for (; i + 4 <= n; i += 4) {
            __m128i* p = reinterpret_cast<__m128i*>(dest + i);
            const __m128i d = _mm_loadu_si128(p);
            _mm_storeu_si128(p,
                             Join(_mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(EvenBytes(d), inv), even), 8),
                                  _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(OddBytes(d), inv), odd), 8)));
        }
    }
    for (; i + 4 <= n; i += 4) {
        __m128i* p = reinterpret_cast<__m128i*>(dest + i);
        const __m128i d = _mm_loadu_si128(p), a = alpha.Four(i);
        __m128i r = Mix4(d, src.Four(i), a);
        if (ClearKeeps) {
            const __m128i clear = _mm_cmpeq_epi32(a, _mm_setzero_si128());
            r = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, r));
        }
        _mm_storeu_si128(p, r);
    }
#endif
    for (; i < n; ++i) {
        const int a = alpha(i);
        if (ClearKeeps && a == 0) continue;
        dest[i] = Mix(dest[i], src(i), a);
    }
}

// Walks the runs of a row: skips `skip` source pixels, then hands each piece of
// a run to draw(kind, payload, first pixel within the run, pixel count) in order.
template <class Draw> inline void WalkRow(const uint8_t* run, int skip, int count, Draw draw) {
    for (;;) {
        int len = Length(run);
        if (len == 0) return;
        if (skip < len) break;
        skip -= len;
        run += 3 + RunPayloadSize(run[0], len);
    }
    while (count > 0) {
        int len = Length(run);
        if (len == 0) return;
        int n = std::min(len - skip, count);
        draw(run[0], run + 3, skip, n);
        count -= n;
        skip = 0;
        if (count > 0) run += 3 + RunPayloadSize(run[0], len);
    }
}

// Fixed colours of the diagnostic blitter, as pixels.
constexpr uint32_t Fixed(int r, int g, int b) {
    return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// The alpha blitter; with Colored the non-opaque kinds take fixed colours.
// Scaled: each source pixel covers k destination pixels; otherwise exactly one,
// which keeps the common loop free of the inner repeat.
template <bool Colored, bool Scaled>
void BlitRowBlend(uint32_t* dest, const uint8_t* runs, int skip, int count, const uint32_t* palette, int op,
                  int k) {
    if (!Scaled) k = 1;
    const uint8_t* T = g_pCurrent;
    const bool tableIsOp = g_iCurrentTag == op;
    auto each = [&dest, k](auto f) {
        if (Scaled) {
            for (int j = 0; j < k; ++j)
                dest[j] = f(dest[j]);
            dest += k;
        } else {
            *dest = f(*dest);
            ++dest;
        }
    };
    WalkRow(runs, skip, count, [&](int kind, const uint8_t* pay, int first, int n) {
        switch (kind) {
        case RUN_TRANSPARENT:
            dest += n * k;
            break;
        case RUN_LITERAL:
            if constexpr (!Scaled) {
                MixSpan<false>(dest, n, PaletteSource{palette, pay + first, 1}, OneAlpha{op});
                dest += n;
                break;
            }
            for (int i = 0; i < n; ++i) {
                uint32_t s = palette[pay[first + i]];
                each([&](uint32_t d) { return Mix(d, s, op); });
            }
            break;
        case RUN_SOLID:
        case RUN_SOLID24: {
            const uint32_t s = kind == RUN_SOLID ? palette[pay[0]] : Pixel24(pay);
            if constexpr (!Scaled) {
                MixSpan<false>(dest, n, OneSource{s}, OneAlpha{op});
                dest += n;
                break;
            }
            for (int i = 0; i < n; ++i)
                each([&](uint32_t d) { return Mix(d, s, op); });
            break;
        }
        case RUN_LITERAL24:
            if constexpr (!Scaled) {
                MixSpan<false>(dest, n, Colour24Source{pay + 3 * first, 3}, OneAlpha{op});
                dest += n;
                break;
            }
            for (int i = 0; i < n; ++i) {
                uint32_t s = Pixel24(pay + 3 * (first + i));
                each([&](uint32_t d) { return Mix(d, s, op); });
            }
            break;
        case RUN_ALPHA:
            if constexpr (!Scaled) {
                const ByteAlpha alpha{pay + 2 * first + 1, 2, T, op, tableIsOp};
                if (Colored)
                    MixSpan<false>(dest, n, OneSource{Fixed(248, 39, 242)}, alpha);
                else
                    MixSpan<false>(dest, n, PaletteSource{palette, pay + 2 * first, 2}, alpha);
                dest += n;
                break;
            }
            for (int i = 0; i < n; ++i) {
                const uint8_t* px = pay + 2 * (first + i);
                uint32_t s = Colored ? Fixed(248, 39, 242) : palette[px[0]];
                int a = T[px[1]];
                each([&](uint32_t d) { return Mix(d, s, a); });
            }
            break;
        case RUN_ALPHA24:
            if constexpr (!Scaled) {
                const ByteAlpha alpha{pay + 4 * first + 3, 4, T, op, tableIsOp};
                if (Colored)
                    MixSpan<false>(dest, n, OneSource{Fixed(248, 39, 242)}, alpha);
                else
                    MixSpan<false>(dest, n, Colour24Source{pay + 4 * first, 4}, alpha);
                dest += n;
                break;
            }
            for (int i = 0; i < n; ++i) {
                const uint8_t* px = pay + 4 * (first + i);
                uint32_t s = Colored ? Fixed(248, 39, 242) : Pixel24(px);
                int a = T[px[3]];
                each([&](uint32_t d) { return Mix(d, s, a); });
            }
            break;
        default: { // the special kinds
            uint32_t fixed = 0;
            if (Colored) {
                switch (kind) {
                case RUN_OVERLAY:
                    fixed = Fixed(138, 243, 44);
                    break;
                case RUN_SCREEN:
                    fixed = Fixed(45, 242, 242);
                    break;
                case RUN_ADDITIVE:
                    fixed = Fixed(247, 66, 40);
                    break;
                case RUN_MULTIPLY:
                    fixed = Fixed(238, 243, 44);
                    break;
                default:
                    fixed = Fixed(48, 43, 244);
                    break;
                }
            }
            for (int i = 0; i < n; ++i) {
                uint32_t s = Colored ? fixed : palette[pay[first + i]];
                each([&](uint32_t d) { return Special(kind, d, s, op); });
            }
            break;
        }
        }
    });
}

} // namespace

const uint8_t* MakeAlphaTableCurrent(int opacity) {
    for (AlphaTable& t : g_tables) {
        if (t.tag == opacity) {
            g_iCurrentTag = opacity;
            return g_pCurrent = t.t;
        }
    }
    g_iReplace ^= 1;
    AlphaTable& t = g_tables[g_iReplace];
    for (int a = 0; a < 256; ++a)
        t.t[a] = uint8_t((a * opacity) / 255);
    t.tag = opacity;
    g_iCurrentTag = opacity;
    ++g_iBuilds;
    return g_pCurrent = t.t;
}

const uint8_t* GetCurrentAlphaTable() {
    return g_pCurrent;
}

int GetAlphaTableBuildCount() {
    return g_iBuilds;
}

void BlitRowOpaque(uint32_t* dest, const uint8_t* runs, int skip, int count, const uint32_t* palette, int,
                   int) {
    WalkRow(runs, skip, count, [&](int kind, const uint8_t* pay, int first, int n) {
        switch (kind) {
        case RUN_TRANSPARENT:
            break;
        case RUN_LITERAL: {
            CopySpan(dest, n, PaletteSource{palette, pay + first, 1});
            break;
        }
        case RUN_SOLID:
            FillSpan(dest, n, palette[pay[0]]);
            break;
        case RUN_LITERAL24: {
            CopySpan(dest, n, Colour24Source{pay + 3 * first, 3});
            break;
        }
        case RUN_SOLID24:
            FillSpan(dest, n, Pixel24(pay));
            break;
        case RUN_ALPHA: // the formula leaves d alone where the alpha is 0
            MixSpan<true>(dest, n, PaletteSource{palette, pay + 2 * first, 2},
                          ByteAlpha{pay + 2 * first + 1, 2, nullptr, 255, false});
            break;
        case RUN_ALPHA24:
            MixSpan<true>(dest, n, Colour24Source{pay + 4 * first, 4},
                          ByteAlpha{pay + 4 * first + 3, 4, nullptr, 255, false});
            break;
        default:
            for (int i = 0; i < n; ++i)
                dest[i] = Special(kind, dest[i], palette[pay[first + i]], 255);
            break;
        }
        dest += n;
    });
}

void BlitRowAlpha(uint32_t* dest, const uint8_t* runs, int skip, int count, const uint32_t* palette,
                  int opacity, int k) {
    if (k > 1)
        BlitRowBlend<false, true>(dest, runs, skip, count, palette, opacity, k);
    else
        BlitRowBlend<false, false>(dest, runs, skip, count, palette, opacity, 1);
}

void BlitRowColoredAlpha(uint32_t* dest, const uint8_t* runs, int skip, int count, const uint32_t* palette,
                         int opacity, int k) {
    if (k > 1)
        BlitRowBlend<true, true>(dest, runs, skip, count, palette, opacity, k);
    else
        BlitRowBlend<true, false>(dest, runs, skip, count, palette, opacity, 1);
}

namespace {
constexpr RowBlitterSet kBuiltIn{BlitRowOpaque, BlitRowAlpha, BlitRowColoredAlpha};
const RowBlitterSet* g_pBlitters = &kBuiltIn;
} // namespace

const RowBlitterSet& GetRowBlitters() {
    return *g_pBlitters;
}

void SetRowBlitters(const RowBlitterSet* set) {
    g_pBlitters = set ? set : &kBuiltIn;
}

int WidestRowBlitterStep() {
#if ZEL_BLIT_AVX2
    return g_iWidestStep;
#else
    return 4;
#endif
}

void LimitRowBlitterStep(int pixels) {
#if ZEL_BLIT_AVX2
    g_iStep = pixels <= 0 ? g_iWidestStep : std::min(pixels, g_iWidestStep);
#else
    (void)pixels;
#endif
}

void BeginRowBlits() {
#if ZEL_BLIT_AVX2
    t_planes.inDraw = true;
    t_planes.checkedInDraw = nullptr;
#endif
}

void EndRowBlits() {
#if ZEL_BLIT_AVX2
    t_planes.inDraw = false;
    t_planes.checkedInDraw = nullptr;
#endif
}

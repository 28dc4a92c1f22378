// The row blitters as they were before they were made faster: the reference
// the tests compare today's pictures with, byte for byte, and the benchmarks
// time beside today's (swapped in with SetRowBlitters).
#pragma once
#include "zellib/platform/RowBlitters.h"

#include <algorithm>
#include <cstdint>

namespace blitref {

// A run starts with its kind, then a 16-bit length in pixels, low byte first; the payload follows
// at byte 3.
inline int Length(const uint8_t* run) {
    return run[1] | (run[2] << 8);
}

inline uint32_t Pixel24(const uint8_t* p) {
    return 0xFF000000u | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

// Applies f to each of the three colour channels of d and s.
template <class F> inline uint32_t PerChannel(uint32_t d, uint32_t s, F f) {
    // The fourth byte of the result is zero. Nothing masks what f returns, so f must stay within 0
    // to 255 or it spills into the neighbouring channel.
    return (uint32_t(f(int((d >> 16) & 0xFF), int((s >> 16) & 0xFF))) << 16) |
           (uint32_t(f(int((d >> 8) & 0xFF), int((s >> 8) & 0xFF))) << 8) |
           uint32_t(f(int(d & 0xFF), int(s & 0xFF)));
}

// The shift rounds down, so a = 255 does not quite reach s from above: d 200 and s 100 give 200 -
// (25500 >> 8) = 101, while d 100 and s 200 give exactly 200.
inline uint32_t Mix(uint32_t d, uint32_t s, int a) {
    return PerChannel(d, s, [a](int dc, int sc) { return dc - (((dc - sc) * a) >> 8); });
}

// The special kinds; op is the opacity (255 in the opaque blitter).
inline uint32_t Special(int kind, uint32_t d, uint32_t s, int op) {
    // Full opacity has its own formulas because scaling by 255 and shifting by 8 loses a little:
    // 200 would become 199. Merging the two branches would change the pictures.
    switch (kind) {
    case RUN_OVERLAY:
        if (op == 255)
            return PerChannel(d, s, [](int dc, int sc) {
                // The weight is the distance to the nearer end of the range, which keeps the
                // result in range without a clamp. A source of 128 changes nothing; d 200 and s
                // 255 give 200 + ((127 * 55) >> 7) = 254.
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
        // Fading lifts the source towards white before multiplying: at opacity 128, s 0 becomes
        // 128, and d 200 ends at 100 instead of 0.
        return PerChannel(d, s,
                          [op](int dc, int sc) { return (dc * (255 - ((op * (255 - sc)) >> 8))) >> 8; });
    case RUN_ADD_PRODUCT:
        if (op == 255)
            return PerChannel(d, s, [](int dc, int sc) { return std::min(dc + ((dc * sc) >> 8), 255); });
        return PerChannel(d, s, [op](int dc, int sc) {
            // Opacity counts twice here, once in lifting d towards white and once in scaling the
            // product. With op 128, d 100 and s 200, t is (200 * 178) >> 8 = 139, and the result
            // is 100 + 69 = 169.
            int t = (sc * (255 - ((op * (255 - dc)) >> 8))) >> 8;
            return std::min(dc + ((t * op) >> 8), 255);
        });
    }
    return d;
}

// Walks the runs of a row: skips `skip` source pixels, then hands each piece of
// a run to draw(kind, payload, first pixel within the run, pixel count) in order.
template <class Draw> inline void WalkRow(const uint8_t* run, int skip, int count, Draw draw) {
    // Leaves skip as an offset inside the run it stops at: with runs of 10 and 20 pixels, a skip
    // of 12 stops at the second with 2 left. A zero length ends the row in both loops.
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
        // Steps on only if pixels are still wanted, so a row without an end run can be drawn to
        // its last pixel without reading a header beyond it.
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
inline void BlitRowBlend(uint32_t* dest, const uint8_t* runs, int skip, int count, const uint32_t* palette,
                         int op, int k) {
    if (!Scaled) k = 1;
    // Alpha runs take their opacity from this table and not from op, so the caller must have made
    // the table for the same opacity current before the call.
    const uint8_t* T = GetCurrentAlphaTable();
    // Draws one source pixel and moves dest past it, so the loops below must call it exactly once
    // per source pixel. Each of the k copies blends with its own background.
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
            // Literal pixels are blended even at opacity 255, so they can differ slightly from the
            // straight copy in BlitRowOpaque.
            for (int i = 0; i < n; ++i) {
                uint32_t s = palette[pay[first + i]];
                each([&](uint32_t d) { return Mix(d, s, op); });
            }
            break;
        // A solid run stores one colour for its whole length, so first does not matter.
        case RUN_SOLID: {
            uint32_t s = palette[pay[0]];
            for (int i = 0; i < n; ++i)
                each([&](uint32_t d) { return Mix(d, s, op); });
            break;
        }
        case RUN_LITERAL24:
            for (int i = 0; i < n; ++i) {
                uint32_t s = Pixel24(pay + 3 * (first + i));
                each([&](uint32_t d) { return Mix(d, s, op); });
            }
            break;
        case RUN_SOLID24: {
            uint32_t s = Pixel24(pay);
            for (int i = 0; i < n; ++i)
                each([&](uint32_t d) { return Mix(d, s, op); });
            break;
        }
        case RUN_ALPHA:
            for (int i = 0; i < n; ++i) {
                const uint8_t* px = pay + 2 * (first + i);
                // Only the colour is replaced; the pixel's own alpha still shapes the result.
                uint32_t s = Colored ? Fixed(248, 39, 242) : palette[px[0]];
                int a = T[px[1]];
                each([&](uint32_t d) { return Mix(d, s, a); });
            }
            break;
        case RUN_ALPHA24:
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
                // RUN_ADD_PRODUCT takes its colour here.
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

// The unnamed opacity and enlargement are ignored; they keep the signature the same as the other
// two blitters'.
inline void BlitRowOpaque(uint32_t* dest, const uint8_t* runs, int skip, int count, const uint32_t* palette,
                          int, int) {
    WalkRow(runs, skip, count, [&](int kind, const uint8_t* pay, int first, int n) {
        switch (kind) {
        case RUN_TRANSPARENT:
            break;
        case RUN_LITERAL: {
            const uint8_t* idx = pay + first;
            int i = 0;
            // Takes the odd pixels first so that the rest divides by four: for n = 10, two single
            // pixels, then blocks at 2 and 6. Nothing is written past n.
            for (; i < (n & 3); ++i)
                dest[i] = palette[idx[i]];
            for (; i < n; i += 4) {
                dest[i] = palette[idx[i]];
                dest[i + 1] = palette[idx[i + 1]];
                dest[i + 2] = palette[idx[i + 2]];
                dest[i + 3] = palette[idx[i + 3]];
            }
            break;
        }
        case RUN_SOLID:
            // Copies the palette entry whole, fourth byte included, unlike the blended kinds.
            std::fill(dest, dest + n, palette[pay[0]]);
            break;
        case RUN_LITERAL24:
            for (int i = 0; i < n; ++i)
                dest[i] = Pixel24(pay + 3 * (first + i));
            break;
        case RUN_SOLID24:
            std::fill(dest, dest + n, Pixel24(pay));
            break;
        case RUN_ALPHA:
            for (int i = 0; i < n; ++i) {
                const uint8_t* px = pay + 2 * (first + i);
                if (px[1] == 0) continue; // the formula leaves d alone
                dest[i] = Mix(dest[i], palette[px[0]], px[1]);
            }
            break;
        case RUN_ALPHA24:
            for (int i = 0; i < n; ++i) {
                const uint8_t* px = pay + 4 * (first + i);
                // Skipping also keeps the destination's fourth byte, which Mix would clear.
                if (px[3] == 0) continue;
                dest[i] = Mix(dest[i], Pixel24(px), px[3]);
            }
            break;
        default:
            for (int i = 0; i < n; ++i)
                dest[i] = Special(kind, dest[i], palette[pay[first + i]], 255);
            break;
        }
        // The cases index from dest without moving it, so this one step serves them all and is all
        // that a transparent run needs.
        dest += n;
    });
}

inline void BlitRowAlpha(uint32_t* dest, const uint8_t* runs, int skip, int count, const uint32_t* palette,
                         int opacity, int k) {
    // The choice is made once per row, so the unscaled loops carry no repeat count.
    if (k > 1)
        BlitRowBlend<false, true>(dest, runs, skip, count, palette, opacity, k);
    else
        BlitRowBlend<false, false>(dest, runs, skip, count, palette, opacity, 1);
}

// Literal and solid runs keep their own colours; only alpha and special kinds are marked.
inline void BlitRowColoredAlpha(uint32_t* dest, const uint8_t* runs, int skip, int count,
                                const uint32_t* palette, int opacity, int k) {
    if (k > 1)
        BlitRowBlend<true, true>(dest, runs, skip, count, palette, opacity, k);
    else
        BlitRowBlend<true, false>(dest, runs, skip, count, palette, opacity, 1);
}

// The three as one set, for SetRowBlitters.
inline constexpr RowBlitterSet kBlitters{BlitRowOpaque, BlitRowAlpha, BlitRowColoredAlpha};

} // namespace blitref

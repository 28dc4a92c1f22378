// The row blitters and the sprite draw loop as they were before they were
// made faster: the reference the tests compare today's pictures with, byte for
// byte, and the benchmarks time beside today's.
#pragma once
#include "zellib/platform/Assert.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/Rect.h"
#include "zellib/platform/RowBlitters.h"
#include "zellib/platform/TSprite.h"

#include <algorithm>
#include <cstdint>

namespace blitref {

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
inline void BlitRowBlend(uint32_t* dest, const uint8_t* runs, int skip, int count, const uint32_t* palette,
                         int op, int k) {
    if (!Scaled) k = 1;
    const uint8_t* T = GetCurrentAlphaTable();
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
            for (int i = 0; i < n; ++i) {
                uint32_t s = palette[pay[first + i]];
                each([&](uint32_t d) { return Mix(d, s, op); });
            }
            break;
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

inline void BlitRowOpaque(uint32_t* dest, const uint8_t* runs, int skip, int count, const uint32_t* palette,
                          int, int) {
    WalkRow(runs, skip, count, [&](int kind, const uint8_t* pay, int first, int n) {
        switch (kind) {
        case RUN_TRANSPARENT:
            break;
        case RUN_LITERAL: {
            const uint8_t* idx = pay + first;
            int i = 0;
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
                if (px[3] == 0) continue;
                dest[i] = Mix(dest[i], Pixel24(px), px[3]);
            }
            break;
        default:
            for (int i = 0; i < n; ++i)
                dest[i] = Special(kind, dest[i], palette[pay[first + i]], 255);
            break;
        }
        dest += n;
    });
}

inline void BlitRowAlpha(uint32_t* dest, const uint8_t* runs, int skip, int count, const uint32_t* palette,
                         int opacity, int k) {
    if (k > 1)
        BlitRowBlend<false, true>(dest, runs, skip, count, palette, opacity, k);
    else
        BlitRowBlend<false, false>(dest, runs, skip, count, palette, opacity, 1);
}

inline void BlitRowColoredAlpha(uint32_t* dest, const uint8_t* runs, int skip, int count,
                                const uint32_t* palette, int opacity, int k) {
    if (k > 1)
        BlitRowBlend<true, true>(dest, runs, skip, count, palette, opacity, k);
    else
        BlitRowBlend<true, false>(dest, runs, skip, count, palette, opacity, 1);
}

inline void Draw(const TSprite& sprite, int loop, int cel, FrameBuffer* frameBuffer, int destLeft,
                 int destTop, int destRight, int destBottom, int srcLeft, int srcTop, int srcRight,
                 int srcBottom, int opacity, int scale) {
    const TSprite::Cel* c = sprite.GetCel(loop, cel);
    if (!c || !frameBuffer || frameBuffer->GetBytesPerPixel() != 4) return;
    const int k = scale < 2 ? 1 : scale;
    opacity = std::clamp(opacity, 0, 255);
    const int fw = frameBuffer->GetWidth(), fh = frameBuffer->GetHeight();

    Rect dst(destLeft, destTop, destRight, destBottom);
    Rect src(srcLeft, srcTop, srcRight, srcBottom);
    Rect celBounds(0, 0, c->width, c->height);
    const int srcLeft0 = src.left, srcTop0 = src.top;
    if (k > 1) {
        dst.right = dst.left + dst.Width() * k;
        dst.bottom = dst.top + dst.Height() * k;
        src.right = src.left + src.Width() * k;
        src.bottom = src.top + src.Height() * k;
        celBounds = Rect(0, 0, c->width * k, c->height * k);
    }
    if (!ClipRects(dst, Rect(0, 0, fw, fh), src, celBounds)) return;
    if (k > 1) {
        // Back to source units; a last row or column only partly inside the
        // frame buffer is dropped.
        auto ceilDiv = [k](int v) { return (v + k - 1) / k; };
        int w = ceilDiv(dst.Width()), h = ceilDiv(dst.Height());
        int sw = ceilDiv(src.Width()), sh = ceilDiv(src.Height());
        dst.right = dst.left + w;
        dst.bottom = dst.top + h;
        src.left = srcLeft0 + (src.left - srcLeft0) / k;
        src.top = srcTop0 + (src.top - srcTop0) / k;
        src.right = src.left + sw;
        src.bottom = src.top + sh;
        if (dst.top + dst.Height() * k > fh) {
            --dst.bottom;
            --src.bottom;
        }
        if (dst.left + dst.Width() * k > fw) {
            --dst.right;
            --src.right;
        }
        if (dst.IsEmpty()) return;
    }
    // The clip's result; a draw that would leave either image is refused.
    bool ok = true;
    auto check = [&ok](bool cond, const char* text) {
        if (!cond) {
            ZEL_ASSERT_EXPR(text);
            ok = false;
        }
    };
    check(dst.top < fh, "destRect.top < frameBuffer->GetHeight()");
    check(dst.left < fw, "destRect.left < frameBuffer->GetWidth()");
    check(dst.bottom <= fh, "destRect.bottom <= frameBuffer->GetHeight()");
    check(dst.right <= fw, "destRect.right <= frameBuffer->GetWidth()");
    check(src.top < c->height, "sourceRect.top < GetHeight(loop, cel)");
    check(src.left < c->width, "sourceRect.left < GetWidth(loop, cel)");
    check(src.bottom <= c->height, "sourceRect.bottom <= GetHeight(loop, cel)");
    check(src.right <= c->width, "sourceRect.right <= GetWidth(loop, cel)");
    if (k > 1 && (dst.left + dst.Width() * k > fw || dst.top + dst.Height() * k > fh)) check(false, "false");
    if (!ok || dst.left < 0 || dst.top < 0 || src.left < 0 || src.top < 0) return;

    // A destination larger than the source draws only what the source holds.
    const int w = std::min(dst.Width(), src.Width()), h = std::min(dst.Height(), src.Height());

    RowBlitter blit;
    if (!GetShowColoredAlpha()) {
        if (opacity == 255 && k == 1) {
            blit = blitref::BlitRowOpaque;
        } else {
            MakeAlphaTableCurrent(opacity);
            blit = blitref::BlitRowAlpha;
        }
    } else {
        MakeAlphaTableCurrent(opacity);
        blit = blitref::BlitRowColoredAlpha;
    }
    const int pitch = frameBuffer->GetPitch();
    uint8_t* rowBase = frameBuffer->GetRow(dst.top) + ptrdiff_t(dst.left) * 4;
    for (int i = 0; i < h; ++i) {
        const uint8_t* runs = c->rows[src.top + i];
        for (int j = 0; j < k; ++j) {
            blit(reinterpret_cast<uint32_t*>(rowBase), runs, src.left, w, sprite.GetPalette(), opacity, k);
            rowBase += pitch;
        }
    }
}

} // namespace blitref

// The "TEX " reader on arbitrary bytes: parsing must refuse what does not fit,
// and everything it accepts must be safe to query, decode and draw, clipped,
// at every enlargement and opacity. Drawn opaquely at (0, 0), a literal or
// solid pixel must show its palette colour and a transparent one leave the
// frame buffer alone, as the lookups and the decoder say.
#include "fuzz/support/FuzzSupport.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/RowBlitters.h"
#include "zellib/platform/TSprite.h"

#include <algorithm>
#include <vector>

namespace {
constexpr int kWidth = 72, kHeight = 56;
constexpr uint32_t kMarker = 0x00123456;

void Fill(FrameBuffer& fb) {
    for (int y = 0; y < kHeight; ++y)
        std::fill(fb.GetPixelRow(y), fb.GetPixelRow(y) + kWidth, kMarker);
}

void CheckOpaqueDraw(TSprite& sprite, FrameBuffer& fb, int loop, int cel) {
    const int w = sprite.GetWidth(loop, cel), h = sprite.GetHeight(loop, cel);
    if (size_t(w) * size_t(h) > 65536) return;
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    ZEL_FUZZ_CHECK(sprite.DecodeCel(loop, cel, rgba.data()));
    Fill(fb);
    SetShowColoredAlpha(false);
    sprite.Draw(loop, cel, &fb, 0, 0, w, h, 0, 0, w, h, 255, 1);
    for (int y = 0; y < std::min(h, kHeight); ++y) {
        for (int x = 0; x < std::min(w, kWidth); ++x) {
            uint8_t index = 0, alpha = 0;
            int kind = sprite.LookupPixel(loop, cel, x, y, &index, &alpha);
            uint32_t shown = fb.GetPixelRow(y)[x] & 0xFFFFFF;
            const uint8_t* px = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            if (kind == RUN_LITERAL || kind == RUN_SOLID) {
                ZEL_FUZZ_CHECK(shown == (sprite.GetPaletteColor(index) & 0xFFFFFF));
                ZEL_FUZZ_CHECK(px[3] == 255 && MakePixel(px[0], px[1], px[2]) == shown);
            } else if (kind == RUN_TRANSPARENT || (kind == RUN_ALPHA && alpha == 0))
                ZEL_FUZZ_CHECK(shown == kMarker);
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    TSprite sprite(kResTEX, 1, data, uint32_t(std::min<size_t>(size, UINT32_MAX)));
    static FrameBuffer fb(kWidth, kHeight, 4, false);
    const int loops = std::min(sprite.GetNumLoops(), 8);
    for (int l = -1; l <= loops; ++l) {
        const int cels = std::min(sprite.GetNumCels(l), 8);
        for (int c = -1; c <= cels; ++c) {
            const int w = sprite.GetWidth(l, c), h = sprite.GetHeight(l, c);
            sprite.GetXOffset(l, c);
            sprite.GetYOffset(l, c);
            // A grid of at most 24 x 24 points over the cel and one pixel round it.
            const int sx = std::max(1, (w + 2) / 24), sy = std::max(1, (h + 2) / 24);
            for (int y = -1; y <= h; y += sy) {
                for (int x = -1; x <= w; x += sx) {
                    uint32_t colour;
                    int kind;
                    sprite.GetPixel(l, c, x, y, &colour, &kind);
                    sprite.HitTest(l, c, x, y, uint8_t(x * 7 + y));
                }
            }
            if (w <= 0 || h <= 0) continue;
            CheckOpaqueDraw(sprite, fb, l, c);
            // Clipped on every side, enlarged, half transparent, in the checking colours.
            const int seed = (l * 31 + c * 7 + int(size)) & 0xFF;
            for (int k = 1; k <= 3; ++k) {
                SetShowColoredAlpha(k == 3);
                int x0 = (seed % 90) - 30, y0 = ((seed / 3) % 70) - 20;
                sprite.Draw(l, c, &fb, x0, y0, x0 + w, y0 + h, seed % 5 - 2, seed % 3 - 1, w, h,
                            k == 2 ? 128 : 255, k);
                sprite.Draw(l, c, &fb, -w / 2, -h / 2, kWidth + 5, kHeight + 5, w / 3, h / 3, w, h, 255, k);
            }
        }
    }
    SetShowColoredAlpha(false);
    return 0;
}

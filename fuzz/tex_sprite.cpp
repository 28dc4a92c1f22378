// The "TEX " reader on arbitrary bytes: parsing must refuse what does not fit,
// and everything it accepts must be safe to query, decode and draw.
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/TSprite.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    TSprite s(kResTEX, 1, data, uint32_t(size), nullptr);
    static FrameBuffer fb(64, 48, 4, false);
    for (int l = 0; l < s.GetNumLoops(); ++l) {
        for (int c = 0; c < s.GetNumCels(l) && c < 16; ++c) {
            const int w = s.GetWidth(l, c), h = s.GetHeight(l, c);
            if (size_t(w) * size_t(h) <= 65536) {
                std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4 + 4);
                s.DecodeCel(l, c, rgba.data());
            }
            for (int y = -1; y <= h && y < 40; ++y)
                for (int x = -1; x <= w && x < 40; ++x)
                    s.HitTest(l, c, x, y, 128);
            s.Draw(l, c, &fb, -3, -2, w - 3, h - 2, 0, 0, w, h, 255, 1);
            s.Draw(l, c, &fb, 30, 20, 30 + w, 20 + h, 1, 1, w, h, 100, 2);
        }
    }
    return 0;
}

/*
 * Draws hand-built sprites onto small frame buffers and compares the pixels with reference values
 * worked out one channel at a time. A fixture picture is built into bytes, Make parses it, Fill
 * paints a known pattern, Draw puts a source rectangle at a destination with an opacity and an
 * enlargement, and RefPixel predicts the outcome. Opacity 255 at scale 1 follows the opaque
 * formulas; lower opacities and enlarged draws follow the alpha ones. The pixel counter, the alpha
 * tables and the coloured display are global state, so tests compare differences or switch it
 * back.
 */
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/RowBlitters.h"
#include "zellib/platform/TSprite.h"
#include "zellib/platform/VWindow.h"

#include "tests/platform/TexFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace texfixture;

namespace {

TSprite Make(const Bytes& b) {
    return TSprite(kResTEX, 1, b.data(), uint32_t(b.size()));
}

// Palette entry i is (i, 255 - i, i / 2 + 64).
void RampPalette(Tex& t) {
    // Red alone differs for each index, so a pixel taken from the wrong palette entry cannot pass
    // for the right one.
    for (int i = 0; i < 256; ++i) {
        t.palette[i][0] = uint8_t(i);
        t.palette[i][1] = uint8_t(255 - i);
        t.palette[i][2] = uint8_t(i / 2 + 64);
    }
}
uint32_t RampPixel(int i) {
    return MakePixel(uint8_t(i), uint8_t(255 - i), uint8_t(i / 2 + 64));
}

// A w x h cel of literal pixels, index (y * w + x + 1) & 0xFF, one literal run per row.
Tex LiteralCel(int w, int h) {
    Tex t;
    RampPalette(t);
    Cel c{w, h, 0, 0, {}};
    for (int y = 0; y < h; ++y) {
        // The index follows from the position: pixel (2, 1) of an 8-wide cel holds 11. Cels of up
        // to 255 pixels repeat no index, so a shifted row or column shows.
        Bytes row{RUN_LITERAL};
        Put16(row, w);
        for (int x = 0; x < w; ++x)
            row.push_back(uint8_t(y * w + x + 1));
        c.rows.push_back(row);
    }
    t.loops = {{c}};
    return t;
}

// Neighbouring pixels differ, so the tests notice both a pixel painted outside the sprite and one
// that was skipped.
uint32_t Background(int x, int y) {
    return MakePixel(uint8_t(x * 7), uint8_t(y * 5), uint8_t(x + y));
}
void Fill(FrameBuffer& fb) {
    for (int y = 0; y < fb.GetHeight(); ++y)
        for (int x = 0; x < fb.GetWidth(); ++x)
            fb.GetPixelRow(y)[x] = Background(x, y);
}

// The formulas of the two blitters, one channel at a time, as the table gives them.
int RefChannel(int kind, int d, int s, int a, int op, bool opaqueBlitter) {
    // The pixel's alpha scaled by the draw's opacity, rounded down: 128 under 128 gives 16384 /
    // 255 = 64.
    int T = (a * op) / 255;
    switch (kind) {
    case 2:
    case 8:
    case 130:
    case 136:
        return opaqueBlitter ? s : d - (((d - s) * op) >> 8);
    case 4:
    case 132:
        return d - (((d - s) * (opaqueBlitter ? a : T)) >> 8);
    case 14: {
        // The weight is 0 at black and white and largest in the middle, so the sum stays within 0
        // to 255 without a clamp. With d = 200 and s = 228 the weight is 55 and the result 200 +
        // (5500 >> 7) = 242.
        int w = d <= 128 ? d : 255 - d;
        return op == 255 ? d + (((s - 128) * w) >> 7) : d + (((s - 128) * ((w * op) >> 8)) >> 7);
    }
    case 15:
        return op == 255 ? d + ((s * (255 - d)) >> 8) : d + ((((op * s) >> 8) * (255 - d)) >> 8);
    case 16:
        return op == 255 ? std::min(d + s, 255) : std::min(d + ((s * op) >> 8), 255);
    case 32:
        // Opacity pulls the source towards 255 before multiplying. For d = 200, s = 55 and op =
        // 128 the factor is 255 - 100 = 155, which gives 31000 >> 8 = 121.
        return op == 255 ? (s * d) >> 8 : (d * (255 - ((op * (255 - s)) >> 8))) >> 8;
    case 64: {
        // At full opacity black stays black, as d * s is 0. Below it the background is lifted
        // first: d = 0, s = 255, op = 100 gives t = 155 and then (155 * 100) >> 8 = 60.
        int t = op == 255 ? (d * s) >> 8 : (s * (255 - ((op * (255 - d)) >> 8))) >> 8;
        return op == 255 ? std::min(d + t, 255) : std::min(d + ((t * op) >> 8), 255);
    }
    }
    return d;
}

uint32_t RefPixel(int kind, uint32_t d, uint32_t s, int a, int op, bool opaqueBlitter) {
    uint32_t out = 0;
    for (int shift : {16, 8, 0})
        out |= uint32_t(
                   RefChannel(kind, int((d >> shift) & 0xFF), int((s >> shift) & 0xFF), a, op, opaqueBlitter))
               << shift;
    return out;
}

} // namespace

TEST(TSpriteDraw, OpaqueCopiesPalettePixelsExactly) {
    TSprite s = Make(LiteralCel(8, 6).Build());
    FrameBuffer fb(20, 20, 4, false);
    Fill(fb);
    s.Draw(0, 0, &fb, 3, 4, 11, 10, 0, 0, 8, 6, 255, 1, 0);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            bool in = x >= 3 && x < 11 && y >= 4 && y < 10;
            uint32_t want = in ? RampPixel((y - 4) * 8 + (x - 3) + 1) : Background(x, y);
            ASSERT_EQ(fb.GetPixelRow(y)[x], want) << x << "," << y;
        }
    }
}

TEST(TSpriteDraw, ClipsOnEveryEdge) {
    const int W = 24, H = 18, w = 8, h = 6;
    TSprite s = Make(LiteralCel(w, h).Build());
    struct Place {
        int x, y;
    };
    // Each edge is crossed, then two corners; two places lie wholly outside and the last one fits.
    // At (-3, 5) source columns 3 to 7 remain, 5 x 6 = 30 pixels.
    const Place places[] = {{-3, 5},  {5, -4},  {20, 5}, {5, 15}, {-7, -5},
                            {19, 14}, {-20, 0}, {0, 30}, {0, 0}};
    for (Place p : places) {
        FrameBuffer fb(W, H, 4, true);
        Fill(fb);
        uint64_t before = SpritePixelCount;
        s.Draw(0, 0, &fb, p.x, p.y, p.x + w, p.y + h, 0, 0, w, h, 255, 1);
        int covered = 0;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                int sx = x - p.x, sy = y - p.y;
                bool in = sx >= 0 && sx < w && sy >= 0 && sy < h;
                covered += in;
                ASSERT_EQ(fb.GetPixelRow(y)[x], in ? RampPixel(sy * w + sx + 1) : Background(x, y))
                    << "at " << p.x << "," << p.y << " pixel " << x << "," << y;
            }
        }
        EXPECT_EQ(SpritePixelCount - before, uint64_t(covered)); // nothing when wholly outside
    }
    // A source rectangle inside the cel: only that part, at the destination.
    FrameBuffer fb(W, H, 4, true);
    Fill(fb);
    // Right and bottom edges are exclusive: 3 x 2 pixels are drawn, the first from source (2, 3),
    // whose index is 3 * 8 + 2 + 1 = 27.
    s.Draw(0, 0, &fb, 10, 10, 13, 12, 2, 3, 5, 5, 255, 1);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            bool in = x >= 10 && x < 13 && y >= 10 && y < 12;
            ASSERT_EQ(fb.GetPixelRow(y)[x],
                      in ? RampPixel((y - 10 + 3) * w + (x - 10 + 2) + 1) : Background(x, y));
        }
}

TEST(TSpriteDraw, EveryRunKindFollowsItsFormula) {
    // One row per kind; each run's pixels use different indices and alphas, and
    // the draws start inside the first run so the skip path is exercised too.
    const int kinds[] = {1, 2, 4, 8, 14, 15, 16, 32, 64, 130, 132, 136};
    const int n = 12;
    Tex t;
    RampPalette(t);
    Cel c{n, int(std::size(kinds)), 0, 0, {}};
    auto idxOf = [](int kind, int i) { return (kind * 37 + i * 23) & 0xFF; };
    auto alphaOf = [](int i) { return std::min(255, i * 23); };
    for (int kind : kinds) {
        Bytes row{uint8_t(kind)};
        Put16(row, n);
        for (int i = 0; i < n; ++i) {
            switch (kind) {
            case 1:
                break;
            case 4:
                row.push_back(uint8_t(idxOf(kind, i)));
                row.push_back(uint8_t(alphaOf(i)));
                break;
            case 8:
            case 136:
                break;
            case 130:
            case 132:
                row.push_back(uint8_t(idxOf(kind, i))); // blue
                row.push_back(uint8_t(i * 20));         // green
                row.push_back(uint8_t(255 - i * 9));    // red
                if (kind == 132) row.push_back(uint8_t(alphaOf(i)));
                break;
            default:
                row.push_back(uint8_t(idxOf(kind, i)));
            }
        }
        // Solid kinds carry one colour for the whole run, so it is written after the pixel loop,
        // not inside it: an index for 8, and blue, green, red for 136.
        if (kind == 8) row.push_back(77);
        if (kind == 136) row.insert(row.end(), {10, 200, 99});
        c.rows.push_back(row);
    }
    t.loops = {{c}};
    TSprite s = Make(t.Build());
    ASSERT_EQ(s.GetNumLoops(), 1);

    // Must mirror the payloads written above; a change to one needs the same change here. Kinds
    // without an alpha of their own report 255.
    auto source = [&](int kind, int i, int* a) -> uint32_t {
        *a = 255;
        switch (kind) {
        case 4:
            *a = alphaOf(i);
            return RampPixel(idxOf(kind, i));
        case 8:
            return RampPixel(77);
        case 130:
        case 132:
            if (kind == 132) *a = alphaOf(i);
            return MakePixel(uint8_t(255 - i * 9), uint8_t(i * 20), uint8_t(idxOf(kind, i)));
        case 136:
            return MakePixel(99, 200, 10);
        default:
            return RampPixel(idxOf(kind, i));
        }
    };
    const int skip = 2;
    // 255 picks the opaque formulas and 254 is the nearest value that takes the alpha ones.
    // Opacity 0 is not the same as no draw: multiply still gives (200 * 255) >> 8 = 199.
    for (int op : {255, 254, 200, 128, 100, 1, 0}) {
        FrameBuffer fb(n, int(std::size(kinds)), 4, false);
        Fill(fb);
        // The source starts two pixels into each run and the destination is two columns narrower,
        // so the last two columns must keep their background.
        s.Draw(0, 0, &fb, 0, 0, n - skip, c.height, skip, 0, n, c.height, op, 1);
        for (int r = 0; r < c.height; ++r) {
            int kind = kinds[r];
            for (int x = 0; x < n; ++x) {
                uint32_t d = Background(x, r), got = fb.GetPixelRow(r)[x] & 0xFFFFFF;
                if (x >= n - skip || kind == 1) {
                    ASSERT_EQ(got, d) << "kind " << kind << " x " << x;
                    continue;
                }
                int a = 0;
                uint32_t src = source(kind, x + skip, &a);
                ASSERT_EQ(got, RefPixel(kind, d, src, a, op, op == 255))
                    << "kind " << kind << " opacity " << op << " x " << x;
            }
        }
    }
}

TEST(TSpriteDraw, EnlargedDrawsGoThroughTheAlphaBlitter) {
    Tex t;
    t.palette[1][0] = t.palette[1][1] = t.palette[1][2] = 255; // white
    Cel c{2, 1, 0, 0, {Row({R(2, 2, {1, 0})})}};               // white, black
    t.loops = {{c}};
    TSprite s = Make(t.Build());
    FrameBuffer fb(8, 2, 4, false);
    for (int x = 0; x < 8; ++x)
        fb.GetPixelRow(0)[x] = fb.GetPixelRow(1)[x] = x < 2 ? 0x000000 : 0xFFFFFF;
    // The rectangles are in source pixels; the factor 2 then spreads the 2 x 1 cel over 4 x 2.
    s.Draw(0, 0, &fb, 0, 0, 2, 1, 0, 0, 2, 1, 255, 2);
    // White over black: 255; black over white: 1 (the alpha formula with 255, not a store).
    for (int y = 0; y < 2; ++y) {
        // The two directions differ because the shift rounds down: -65025 >> 8 is -255, which
        // gives 255, but 65025 >> 8 is 254, which leaves 1.
        EXPECT_EQ(fb.GetPixelRow(y)[0], 0xFFFFFFu);
        EXPECT_EQ(fb.GetPixelRow(y)[1], 0xFFFFFFu);
        EXPECT_EQ(fb.GetPixelRow(y)[2], 0x010101u);
        EXPECT_EQ(fb.GetPixelRow(y)[3], 0x010101u);
        EXPECT_EQ(fb.GetPixelRow(y)[4], 0xFFFFFFu);
    }
}

TEST(TSpriteDraw, EnlargementCoversBlocksAndDropsPartialEdges) {
    TSprite s = Make(LiteralCel(10, 10).Build());
    {
        FrameBuffer fb(40, 40, 4, false);
        Fill(fb);
        s.Draw(0, 0, &fb, 0, 0, 10, 10, 0, 0, 10, 10, 255, 3);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                uint32_t want =
                    x < 30 && y < 30
                        ? RefPixel(2, Background(x, y), RampPixel((y / 3) * 10 + x / 3 + 1), 255, 255, false)
                        : Background(x, y);
                ASSERT_EQ(fb.GetPixelRow(y)[x] & 0xFFFFFF, want) << x << "," << y;
            }
    }
    for (int over : {1, 2}) {
        // The enlarged cel would overrun the bottom and right edges by `over` pixels.
        FrameBuffer fb(30 - over, 30 - over, 4, false);
        Fill(fb);
        s.Draw(0, 0, &fb, 0, 0, 10, 10, 0, 0, 10, 10, 255, 3);
        for (int y = 0; y < fb.GetHeight(); ++y)
            for (int x = 0; x < fb.GetWidth(); ++x) {
                // 28 or 29 pixels hold nine whole blocks of 3, which is 27; the tenth block is
                // left out rather than cut.
                bool drawn = x < 27 && y < 27; // the ninth source row and column are the last
                uint32_t want = drawn ? RefPixel(2, Background(x, y), RampPixel((y / 3) * 10 + x / 3 + 1),
                                                 255, 255, false)
                                      : Background(x, y);
                ASSERT_EQ(fb.GetPixelRow(y)[x] & 0xFFFFFF, want) << over << ": " << x << "," << y;
            }
    }
    // Wholly outside with enlargement: nothing.
    FrameBuffer fb(30, 30, 4, false);
    Fill(fb);
    s.Draw(0, 0, &fb, 30, 0, 40, 10, 0, 0, 10, 10, 255, 3);
    // Enlarged to 30 pixels, a cel starting at -30 ends exactly at 0 and still touches nothing.
    s.Draw(0, 0, &fb, -30, -30, -20, -20, 0, 0, 10, 10, 255, 3);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(fb.GetPixelRow(y)[x], Background(x, y));
}

TEST(TSpriteDraw, AlphaTablesAreCachedInPairs) {
    EXPECT_EQ(MakeAlphaTableCurrent(128)[128], 64); // T[128] under 128
    EXPECT_EQ(MakeAlphaTableCurrent(255)[200], 200);

    Tex t;
    RampPalette(t);
    t.loops = {{Cel{1, 1, 0, 0, {Row({R(4, 1, {10, 128})})}}}};
    TSprite s = Make(t.Build());
    FrameBuffer fb(1, 1, 4, false);
    fb.GetPixelRow(0)[0] = 0xFFFFFF;
    s.Draw(0, 0, &fb, 0, 0, 1, 1, 0, 0, 1, 1, 128, 1);
    EXPECT_EQ(fb.GetPixelRow(0)[0], RefPixel(4, 0xFFFFFF, RampPixel(10), 128, 128, false));

    // Earlier calls may have filled the cache with other opacities. These two draws put 100 and
    // 200 in it, so the count read next is a settled base.
    s.Draw(0, 0, &fb, 0, 0, 1, 1, 0, 0, 1, 1, 100, 1);
    s.Draw(0, 0, &fb, 0, 0, 1, 1, 0, 0, 1, 1, 200, 1);
    int builds = GetAlphaTableBuildCount();
    // The last of these draws uses 100, yet it is 100 that gets replaced next: age counts from
    // when a table was built, not from its last use.
    for (int i = 0; i < 10; ++i)
        s.Draw(0, 0, &fb, 0, 0, 1, 1, 0, 0, 1, 1, i % 2 ? 100 : 200, 1);
    EXPECT_EQ(GetAlphaTableBuildCount(), builds);
    // A third opacity replaces the table built longer ago (100); 200 stays.
    s.Draw(0, 0, &fb, 0, 0, 1, 1, 0, 0, 1, 1, 50, 1);
    EXPECT_EQ(GetAlphaTableBuildCount(), builds + 1);
    s.Draw(0, 0, &fb, 0, 0, 1, 1, 0, 0, 1, 1, 200, 1);
    EXPECT_EQ(GetAlphaTableBuildCount(), builds + 1);
    s.Draw(0, 0, &fb, 0, 0, 1, 1, 0, 0, 1, 1, 100, 1);
    EXPECT_EQ(GetAlphaTableBuildCount(), builds + 2);
}

TEST(TSpriteDraw, SpecialKindEdgeCases) {
    Tex t;
    t.palette[1][0] = t.palette[1][1] = t.palette[1][2] = 128;
    t.palette[2][0] = t.palette[2][1] = t.palette[2][2] = 255;
    // Only red is set, so the additive run changes one channel. 128 + 200 = 328 must stop at 255;
    // without a clamp it would wrap to 72.
    t.palette[3][0] = 200;
    t.loops = {{Cel{3, 1, 0, 0, {Row({R(14, 1, {1}), R(32, 1, {2}), R(16, 1, {3})})}}}};
    TSprite s = Make(t.Build());
    FrameBuffer fb(3, 1, 4, false);
    fb.GetPixelRow(0)[0] = 0x123456;
    fb.GetPixelRow(0)[1] = 0x804020;
    fb.GetPixelRow(0)[2] = 0x808080;
    s.Draw(0, 0, &fb, 0, 0, 3, 1, 0, 0, 3, 1, 255, 1);
    EXPECT_EQ(fb.GetPixelRow(0)[0] & 0xFFFFFF, 0x123456u); // overlay with 128: unchanged
    EXPECT_EQ(fb.GetPixelRow(0)[1] & 0xFFFFFF, 0x7F3F1Fu); // multiply by white: (255 x d) >> 8
    EXPECT_EQ(fb.GetPixelRow(0)[2] & 0xFFFFFF, 0xFF8080u); // additive saturates: red 128 + 200
}

TEST(TSpriteDraw, ColoredAlphaShowsFixedColours) {
    Tex t;
    RampPalette(t);
    t.loops = {{Cel{4, 1, 0, 0, {Row({R(2, 1, {9}), R(4, 1, {9, 255}), R(16, 1, {9}), R(64, 1, {9})})}}}};
    TSprite s = Make(t.Build());
    FrameBuffer fb(4, 1, 4, false);
    // This switch is global, so it is turned off right after the draw, before later tests draw
    // anything.
    SetShowColoredAlpha(true);
    s.Draw(0, 0, &fb, 0, 0, 4, 1, 0, 0, 4, 1, 255, 1);
    SetShowColoredAlpha(false);
    // A literal run keeps its palette colour; runs of kinds 4 and 16 show a colour fixed by their
    // kind instead of entry 9.
    EXPECT_EQ(fb.GetPixelRow(0)[0] & 0xFFFFFF, RefPixel(2, 0, RampPixel(9), 255, 255, false));
    EXPECT_EQ(fb.GetPixelRow(0)[1] & 0xFFFFFF, RefPixel(4, 0, MakePixel(248, 39, 242), 255, 255, false));
    EXPECT_EQ(fb.GetPixelRow(0)[2] & 0xFFFFFF, RefPixel(16, 0, MakePixel(247, 66, 40), 255, 255, false));
    EXPECT_EQ(fb.GetPixelRow(0)[3] & 0xFFFFFF, RefPixel(64, 0, MakePixel(48, 43, 244), 255, 255, false));
}

TEST(TSpriteDraw, BadArgumentsDrawNothing) {
    TSprite s = Make(LiteralCel(4, 4).Build());
    TSprite none(kResTEX, 1, nullptr, 0);
    FrameBuffer fb(8, 8, 4, false);
    Fill(fb);
    uint64_t before = SpritePixelCount;
    none.Draw(0, 0, &fb, 0, 0, 4, 4, 0, 0, 4, 4, 255, 1);
    s.Draw(1, 0, &fb, 0, 0, 4, 4, 0, 0, 4, 4, 255, 1); // no such loop
    s.Draw(0, 3, &fb, 0, 0, 4, 4, 0, 0, 4, 4, 255, 1); // no such cel
    s.Draw(0, 0, &fb, 4, 4, 0, 0, 0, 0, 4, 4, 255, 1); // inverted destination
    s.Draw(0, 0, nullptr, 0, 0, 4, 4, 0, 0, 4, 4, 255, 1);
    EXPECT_EQ(SpritePixelCount, before);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(fb.GetPixelRow(y)[x], Background(x, y));
    // A destination larger than the source draws only the source.
    s.Draw(0, 0, &fb, 0, 0, 8, 8, 0, 0, 4, 4, 255, 1);
    EXPECT_EQ(fb.GetPixelRow(5)[5], Background(5, 5));
    // Pixel (3, 3) is the last of the 4 x 4 cel: 3 * 4 + 3 + 1 = 16.
    EXPECT_EQ(fb.GetPixelRow(3)[3], RampPixel(16));
}

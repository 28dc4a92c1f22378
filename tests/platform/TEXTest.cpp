/*
 * Builds small RGBA images in memory, turns them into sprite pictures with TEX, and reads the
 * result back through TSprite. The usual path is AddImage for each cel, FinishLoop to close the
 * loop, then Parse, which writes the bytes and loads them; Render draws a cel and Expected says
 * what each pixel should be. AddImage may change the alpha of the pixels it is handed, so tests
 * that compare with the source later pass a copy. Splitting a loop and setting cel offsets come
 * after FinishLoop.
 */
#include "zellib/platform/TEX.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/RowBlitters.h"
#include "zellib/platform/TSprite.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Four bytes a pixel in the order red, green, blue, alpha, row after row. It starts as all zeros,
// so pixels a test leaves alone are transparent black. At does no bounds check.
struct Image {
    int w, h;
    Bytes px;
    Image(int w, int h) : w(w), h(h), px(size_t(w) * h * 4, 0) {}
    uint8_t* At(int x, int y) { return px.data() + (size_t(y) * w + x) * 4; }
    void Set(int x, int y, int r, int g, int b, int a) {
        uint8_t* p = At(x, y);
        p[0] = uint8_t(r), p[1] = uint8_t(g), p[2] = uint8_t(b), p[3] = uint8_t(a);
    }
};

Bytes Encode(std::initializer_list<int> idx, std::initializer_list<int> alpha, int mode = 4) {
    Bytes i(idx.begin(), idx.end()), a(alpha.begin(), alpha.end()), out;
    TSprite::EncodeRow(i.data(), int(i.size()), a.data(), mode, out);
    return out;
}

// GetSize must foretell exactly how many bytes Write gives. The buffer goes away on return, so the
// tests use each sprite after its input bytes are gone.
TSprite Parse(const TEX& tex) {
    Bytes data = tex.Write();
    EXPECT_EQ(data.size(), tex.GetSize());
    return TSprite(kResTEX, 7, data.data(), uint32_t(data.size()), nullptr);
}

// Draws cel (loop, cel) onto a frame buffer filled with bg and answers it, placed by its offsets.
std::vector<uint32_t> Render(const TSprite& s, int loop, int cel, int w, int h, uint32_t bg) {
    FrameBuffer fb(w, h, 4, true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            fb.GetPixelRow(y)[x] = bg;
    // Drawing at the cel's own offsets puts a trimmed picture back where it sat in the image, so
    // the result lines up with the untrimmed source.
    int x0 = s.GetXOffset(loop, cel), y0 = s.GetYOffset(loop, cel);
    int cw = s.GetWidth(loop, cel), ch = s.GetHeight(loop, cel);
    const_cast<TSprite&>(s).Draw(loop, cel, &fb, x0, y0, x0 + cw, y0 + ch, 0, 0, cw, ch, 255, 1);
    std::vector<uint32_t> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.push_back(fb.GetPixelRow(y)[x] & 0xFFFFFF);
    return out;
}

// What drawing the image itself over bg must give, pixel by pixel.
uint32_t Expected(const uint8_t* p, uint32_t bg) {
    int a = p[3];
    if (a == 0) return bg;
    uint32_t s = MakePixel(p[0], p[1], p[2]);
    // Full alpha has to be a plain copy: the blend below would turn black over white into 255 -
    // ((255 * 255) >> 8) = 1.
    if (a == 255) return s;
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        // The shift rounds down, also for negative differences. With alpha 128, 255 over 0 gives 0
        // - (-32640 >> 8) = 128, and 0 over 255 gives 255 - 127 = 128.
        int d = int((bg >> shift) & 0xFF), c = int((s >> shift) & 0xFF);
        out |= uint32_t(d - (((d - c) * a) >> 8)) << shift;
    }
    return out;
}

} // namespace

TEST(TEXEncodeRow, RunsAsTheFormatWants) {
    const int o = 255;
    // A run is a kind byte, a 16-bit count with the low byte first, then the payload. Ten equal
    // opaque pixels are enough for a solid run, 8, with a single index; nine stay a literal run,
    // 2, with one index a pixel.
    EXPECT_EQ(Encode({5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, {o, o, o, o, o, o, o, o, o, o}), (Bytes{8, 10, 0, 5}));
    EXPECT_EQ(Encode({5, 5, 5, 5, 5, 5, 5, 5, 5}, {o, o, o, o, o, o, o, o, o}),
              (Bytes{2, 9, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(Encode({0, 0, 0, 7, 8, 1, 2, 3, 4, 6}, {0, 0, 0, 100, 200, o, o, o, o, o}),
              (Bytes{1, 3, 0, 4, 2, 0, 7, 100, 8, 200, 2, 5, 0, 1, 2, 3, 4, 6}));
    // A literal stops where a block of ten equal pixels begins; the solid run takes all of them.
    EXPECT_EQ(Encode({1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4}, {o, o, o, o, o, o, o, o, o, o, o, o, o, o}),
              (Bytes{2, 2, 0, 1, 2, 8, 11, 0, 3, 2, 1, 0, 4}));
    // The special modes write runs of their own kind, never solid runs.
    EXPECT_EQ(Encode({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, {o, o, o, o, o, o, o, o, o, o, 0}, 32),
              (Bytes{32, 10, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 1, 1, 0}));
    EXPECT_EQ(Encode({}, {}), Bytes{});
}

TEST(TEX, KeyingByMode) {
    {
        // No alpha anywhere but some colour: opaque.
        Image im(3, 1);
        im.Set(0, 0, 10, 20, 30, 0);
        TEX t;
        t.AddImage(im.px.data(), 3, 1, 4, false, true);
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(im.At(x, 0)[3], 255);
    }
    {
        // One alpha set: the alphas stay.
        Image im(3, 1);
        im.Set(0, 0, 10, 20, 30, 0);
        im.Set(1, 0, 10, 20, 30, 77);
        TEX t;
        t.AddImage(im.px.data(), 3, 1, 4, false, true);
        EXPECT_EQ(im.At(0, 0)[3], 0);
        EXPECT_EQ(im.At(1, 0)[3], 77);
    }
    struct Case {
        int mode, key;
    };
    // Each key is the grey that leaves the background alone in its mode, or within one level of
    // it: 255 for multiply (32), 128 for overlay (14), 0 for the others.
    for (Case c : {Case{32, 255}, Case{14, 128}, Case{15, 0}, Case{16, 0}, Case{64, 0}}) {
        Image im(3, 1);
        // The key's own alpha of 9 must drop to 0. The next pixel differs from the key in the
        // lowest bit of blue, which is enough to make it opaque.
        im.Set(0, 0, c.key, c.key, c.key, 9);
        im.Set(1, 0, c.key, c.key, c.key ^ 1, 0);
        im.Set(2, 0, 1, 2, 3, 0);
        TEX t;
        t.AddImage(im.px.data(), 3, 1, c.mode, false, true);
        EXPECT_EQ(im.At(0, 0)[3], 0) << c.mode;
        EXPECT_EQ(im.At(1, 0)[3], 255) << c.mode;
        EXPECT_EQ(im.At(2, 0)[3], 255) << c.mode;
        t.FinishLoop(c.mode);
        TSprite s = Parse(t);
        uint8_t idx, a;
        EXPECT_EQ(s.LookupPixel(0, 0, 0, 0, &idx, &a), RUN_TRANSPARENT);
        EXPECT_EQ(s.LookupPixel(0, 0, 1, 0, &idx, &a), c.mode);
    }
}

TEST(TEX, TrimsMarginsIntoOffsets) {
    Image im(10, 8);
    im.Set(3, 2, 200, 0, 0, 255);
    im.Set(6, 4, 0, 200, 0, 128);
    // The two pixels span columns 3 to 6 and rows 2 to 4, so the cel is 4 x 3 either way; only a
    // kept offset tells where it stood.
    for (bool keep : {true, false}) {
        Image copy = im;
        TEX t;
        t.AddImage(copy.px.data(), 10, 8, 4, true, keep);
        t.FinishLoop(4);
        TSprite s = Parse(t);
        EXPECT_EQ(s.GetWidth(0, 0), 4);
        EXPECT_EQ(s.GetHeight(0, 0), 3);
        EXPECT_EQ(s.GetXOffset(0, 0), keep ? 3 : 0);
        EXPECT_EQ(s.GetYOffset(0, 0), keep ? 2 : 0);
    }
    // Trim off: full size at (0, 0), as the glyph cache wants.
    Image copy = im;
    TEX t;
    t.AddImage(copy.px.data(), 10, 8, 4, false, true);
    // A wholly transparent image becomes a 0 x 0 cel.
    Image empty(5, 5);
    t.AddImage(empty.px.data(), 5, 5, 4, true, true);
    t.FinishLoop(4);
    TSprite s = Parse(t);
    ASSERT_EQ(s.GetNumCels(0), 2);
    EXPECT_EQ(s.GetWidth(0, 0), 10);
    EXPECT_EQ(s.GetHeight(0, 0), 8);
    EXPECT_EQ(s.GetXOffset(0, 0), 0);
    EXPECT_EQ(s.GetWidth(0, 1), 0);
    EXPECT_EQ(s.GetHeight(0, 1), 0);
    auto out = Render(s, 0, 0, 10, 8, 0x101010);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(out[size_t(y) * 10 + x], Expected(im.At(x, y), 0x101010));
}

TEST(TEX, SeparatorRowsSplitCels) {
    Image im(6, 9);
    im.Set(1, 1, 255, 0, 0, 255); // strip 1: rows 0-3
    for (int x = 0; x < 6; ++x) {
        // Alternating light and dark pixels across the full width mark the row as a separator. Row
        // 4 itself belongs to neither strip.
        int v = x % 2 == 0 ? 240 : 10;
        im.Set(x, 4, v, v, v, 255);
    }
    im.Set(4, 6, 0, 0, 255, 255); // strip 2: rows 5-8, pixel at strip row 1
    im.Set(5, 7, 0, 0, 255, 255);
    TEX t;
    t.AddImage(im.px.data(), 6, 9, 4, false, false); // strips are trimmed and offset whatever is asked
    t.FinishLoop(4);
    TSprite s = Parse(t);
    // Offsets count from the strip's own top: the blue pixel in row 6 lies in a strip starting at
    // row 5, hence 1. Pixels (4, 6) and (5, 7) make a 2 x 2 box.
    ASSERT_EQ(s.GetNumCels(0), 2);
    EXPECT_EQ(s.GetWidth(0, 0), 1);
    EXPECT_EQ(s.GetXOffset(0, 0), 1);
    EXPECT_EQ(s.GetYOffset(0, 0), 1);
    EXPECT_EQ(s.GetWidth(0, 1), 2);
    EXPECT_EQ(s.GetHeight(0, 1), 2);
    EXPECT_EQ(s.GetXOffset(0, 1), 4);
    EXPECT_EQ(s.GetYOffset(0, 1), 1);

    // A white glyph column beside its cleared background is not a separator.
    Image glyph(2, 3);
    for (int y = 0; y < 3; ++y)
        glyph.Set(0, y, 255, 255, 255, 255);
    Image one(1, 3);
    for (int y = 0; y < 3; ++y)
        one.Set(0, y, 255, 255, 255, 255);
    TEX g;
    g.AddImage(glyph.px.data(), 2, 3, 4, false, true);
    g.AddImage(one.px.data(), 1, 3, 4, false, true);
    g.FinishLoop(4);
    TSprite gs = Parse(g);
    ASSERT_EQ(gs.GetNumCels(0), 2);
    EXPECT_EQ(gs.GetHeight(0, 0), 3);
    EXPECT_EQ(gs.GetHeight(0, 1), 3);
}

TEST(TEX, ExactPaletteUpTo256Colours) {
    for (int colours : {1, 200, 256}) {
        Image im(16, 16);
        for (int i = 0; i < 256; ++i) {
            int c = i % colours;
            // Partial alphas run from 1 to 254. Zero is avoided because a clear pixel shows no
            // colour, so its palette entry could not be checked by drawing.
            im.Set(i % 16, i / 16, c, 255 - c, (c * 7) & 0xFF, i % 3 == 0 ? 255 : 1 + i % 254);
        }
        Image copy = im;
        TEX t;
        t.AddImage(copy.px.data(), 16, 16, 4, false, true);
        t.FinishLoop(4);
        ASSERT_EQ(t.GetPaletteCount(), colours);
        for (int c = 0; c < colours; ++c) { // in order of first appearance
            EXPECT_EQ(t.GetPaletteEntry(c)[0], c);
            EXPECT_EQ(t.GetPaletteEntry(c)[1], 255 - c);
        }
        TSprite s = Parse(t);
        auto out = Render(s, 0, 0, 16, 16, 0x336699);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(out[size_t(y) * 16 + x], Expected(im.At(x, y), 0x336699))
                    << colours << ": " << x << "," << y;
    }
    // Unused entries keep the colour cube.
    Image im(1, 1);
    im.Set(0, 0, 1, 2, 3, 255);
    TEX t;
    t.AddImage(im.px.data(), 1, 1, 4, false, true);
    t.FinishLoop(4);
    EXPECT_EQ(t.GetPaletteCount(), 1);
    // The cube has eight reds, eight greens and four blues, so the index is red * 32 + green * 4 +
    // blue. Entry 238 is red 7, green 3, blue 2: (255, 109, 170).
    const uint8_t* e = t.GetPaletteEntry(7 * 32 + 3 * 4 + 2);
    EXPECT_EQ(e[0], 255);
    EXPECT_EQ(e[1], 3 * 255 / 7);
    EXPECT_EQ(e[2], 170);
}

TEST(TEX, MedianCutAbove256Colours) {
    // 512 colours in four histogram cells: the boxes end as those cells, and each
    // palette entry is its cell's centre; the other entries are black.
    Image im(64, 8);
    // Nine bits of i give 512 different colours. Values 0 to 7 cover two cells in red and in
    // green, with centres 2 and 6, but a single cell in blue, with centre 4.
    for (int i = 0; i < 512; ++i)
        im.Set(i % 64, i / 64, i & 7, (i >> 3) & 7, (i >> 6) & 7, 255);
    Image copy = im;
    TEX t;
    t.AddImage(copy.px.data(), 64, 8, 4, false, true);
    t.FinishLoop(4);
    // The count is 256 on this path even when fewer boxes hold pixels.
    EXPECT_EQ(t.GetPaletteCount(), 256);
    const int want[4][3] = {{2, 2, 4}, {2, 6, 4}, {6, 2, 4}, {6, 6, 4}}; // green splits first
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(t.GetPaletteEntry(i)[c], want[i][c]) << i;
    for (int i = 4; i < 256; ++i)
        EXPECT_EQ(t.GetPaletteEntry(i)[0] | t.GetPaletteEntry(i)[1] | t.GetPaletteEntry(i)[2], 0);
}

TEST(TEX, QuantisedRoundTripStaysClose) {
    // A smooth picture of many colours with soft edges.
    const int w = 96, h = 64;
    Image im(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double dx = x - 48, dy = y - 32, r = std::sqrt(dx * dx + dy * dy);
            int a = r < 24 ? 255 : r < 30 ? int(255 * (30 - r) / 6) : 0;
            im.Set(x, y, x * 255 / (w - 1), y * 255 / (h - 1), (x + y) * 255 / (w + h), a);
        }
    Image copy = im;
    TEX t;
    t.AddImage(copy.px.data(), w, h, 4, true, true);
    t.FinishLoop(4);
    EXPECT_EQ(t.GetPaletteCount(), 256);
    TSprite s = Parse(t);
    auto out = Render(s, 0, 0, w, h, 0);
    double total = 0;
    int worst = 0, transparentWrong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t want = Expected(im.At(x, y), 0), got = out[size_t(y) * w + x];
            if (im.At(x, y)[3] == 0) transparentWrong += got != 0;
            for (int shift : {16, 8, 0}) {
                int d = std::abs(int((want >> shift) & 0xFF) - int((got >> shift) & 0xFF));
                total += d;
                worst = std::max(worst, d);
            }
        }
    EXPECT_EQ(transparentWrong, 0);
    // Clear pixels enter the average with a difference of 0. The limit on the worst channel keeps
    // one badly matched pixel from hiding behind that average.
    EXPECT_LT(total / (w * h * 3), 3.0);
    EXPECT_LT(worst, 48);
}

TEST(TEX, WideRowsEncodeSafely) {
    // Alternating partial and opaque pixels: 4.5 bytes a pixel, far past 4096 bytes a row.
    const int w = 3000;
    Image im(w, 2);
    for (int x = 0; x < w; ++x) {
        // No run here is longer than one pixel: a partial one costs 3 + 2 bytes and an opaque one
        // 3 + 1, so 3000 pixels take 13500 bytes. The two rows have 128 colours each and share (3,
        // 7, 9), which makes 255.
        im.Set(x, 0, x & 0x7F, 7, 9, x % 2 ? 255 : 100); // 255 colours at most: the exact path
        im.Set(x, 1, 3, x & 0x7F, 9, 255);
    }
    Image copy = im;
    TEX t;
    t.AddImage(copy.px.data(), w, 2, 4, false, true);
    t.FinishLoop(4);
    ASSERT_GT(t.GetLoop(0).cels[0].rows[0].size(), 4096u);
    TSprite s = Parse(t);
    ASSERT_EQ(s.GetWidth(0, 0), w);
    auto out = Render(s, 0, 0, w, 2, 0x808080);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(out[size_t(y) * w + x], Expected(im.At(x, y), 0x808080)) << x;

    zeltest::LogCapture log;
    TEX big;
    // The pixels are null, so the size has to be refused before anything reads them.
    big.AddImage(nullptr, TEX::MAX_IMAGE_SIZE + 1, 1, 4, true, true);
    big.FinishLoop(4);
    EXPECT_TRUE(log.Contains("cannot be a sprite cel"));
    EXPECT_EQ(Parse(big).GetWidth(0, 0), 0);
}

TEST(TEX, SeveralLoopsShareOnePalette) {
    TEX t;
    std::vector<Image> images;
    for (int i = 0; i < 5; ++i) {
        Image im(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                im.Set(x, y, i * 50, x * 60, y * 60, 255);
        images.push_back(im);
        Image copy = im;
        t.AddImage(copy.px.data(), 4, 4, 4, true, true);
    }
    t.FinishLoop(4);
    // Counts that add up to 4 do not cover the 5 cels. The refusal must leave the loop whole, as
    // the next split depends on it.
    EXPECT_FALSE(t.SplitLastLoop({2, 2}));
    ASSERT_TRUE(t.SplitLastLoop({2, 3}));
    t.SetCelOffsets(1, 2, -3, 4);
    TSprite s = Parse(t);
    ASSERT_EQ(s.GetNumLoops(), 2);
    EXPECT_EQ(s.GetNumCels(0), 2);
    EXPECT_EQ(s.GetNumCels(1), 3);
    EXPECT_EQ(s.GetXOffset(1, 2), -3);
    EXPECT_EQ(s.GetYOffset(1, 2), 4);
    for (int i = 0; i < 5; ++i) {
        int loop = i < 2 ? 0 : 1, cel = i < 2 ? i : i - 2;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                uint32_t c = 0;
                s.GetPixel(loop, cel, x, y, &c, nullptr);
                // GetPixel puts red in the lowest byte, the reverse of the frame buffer's order.
                // Image 3 at (1, 2) reads 150, 60, 120 from the low byte up.
                EXPECT_EQ(c & 0xFFFFFF, uint32_t(i * 50) | uint32_t(x * 60) << 8 | uint32_t(y * 60) << 16);
            }
    }
}

/*
 * Checks FrameBuffer from its memory layout up to its drawing primitives and the scaled copy into
 * a Bitmap. Tests draw into small zeroed frames and then either count the pixels that changed or
 * compare them with values worked out separately. For blending, that second opinion is RefChannel,
 * which computes one colour channel at a time. Coordinates here are inclusive at both ends, unlike
 * those of Bitmap's FillRect.
 */
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Counts pixels whose value differs from `background`.
int CountChanged(const FrameBuffer& fb, uint32_t background = 0) {
    // The top byte is masked off before comparing, so a change there alone is not counted, and a
    // background with a top byte set would never match.
    int n = 0;
    for (int y = 0; y < fb.GetHeight(); ++y)
        for (int x = 0; x < fb.GetWidth(); ++x)
            n += (fb.GetPixelRow(y)[x] & 0xFFFFFF) != background;
    return n;
}

// The three modes written out channel by channel, as the formulas read.
int RefChannel(int mode, int d, int s, int a) {
    switch (mode) {
    case 4:
        // The shortcuts at both ends matter: at alpha 255 the general formula would leave 255 -
        // ((255 * 255) >> 8) = 1 when black covers white, not 0.
        if (a == 0) return d;
        if (a == 255) return s;
        // For s above d the product is negative and the shift rounds down: white over black at
        // alpha 128 gives -32640 >> 8 = -128, hence 128.
        return d - (((d - s) * a) >> 8);
    case 16:
        // The sum saturates at 255. Full alpha adds s undiminished, where the scaled form would
        // turn 100 into 99.
        return a == 255 ? std::min(d + s, 255) : std::min(d + ((s * a) >> 8), 255);
    case 32:
        // Alpha 0 is not quite a no-op in this mode: the factor is then 255, and 200 becomes (200
        // * 255) >> 8 = 199.
        return a == 255 ? (s * d) >> 8 : (d * (255 - ((a * (255 - s)) >> 8))) >> 8;
    }
    return d;
}

} // namespace

TEST(FrameBuffer, BottomUpAndTopDownLayout) {
    FrameBuffer up(640, 480, 4, false);
    EXPECT_EQ(up.GetStride(), 2560);
    EXPECT_EQ(up.GetPitch(), -2560);
    // Bottom-up storage puts row 0 last in memory, so the pitch is the stride with its sign
    // turned. Stepping by the pitch goes one row down the picture in either layout.
    EXPECT_EQ(up.GetRow(0), up.GetBits() + 479 * 2560);
    EXPECT_EQ(up.GetRow(479), up.GetBits());
    EXPECT_EQ(up.GetRow(1) - up.GetRow(0), -2560);

    FrameBuffer down(640, 480, 4, true);
    EXPECT_EQ(down.GetPitch(), 2560);
    EXPECT_EQ(down.GetRow(0), down.GetBits());
    EXPECT_EQ(down.GetRow(2), down.GetBits() + 2 * 2560);

    // Three one-byte pixels take a stride of 4: rows are padded to a multiple of four bytes.
    FrameBuffer odd(3, 2, 1, true);
    EXPECT_EQ(odd.GetStride(), 4);
    FrameBuffer odd4(3, 2, 4, false);
    EXPECT_EQ(odd4.GetStride(), 12);

    // A new frame starts at zero, which the pixel counts in the other tests rely on.
    for (int i = 0; i < 2560 * 480; ++i)
        ASSERT_EQ(up.GetBits()[i], 0);
}

TEST(FrameBuffer, PixelAndColourForms) {
    // Colour: red low byte; pixel: blue low byte.
    EXPECT_EQ(ColorToPixel(0x80332211), 0x112233u);
    EXPECT_EQ(MakePixel(0x11, 0x22, 0x33), 0x112233u);
    EXPECT_EQ(PixelToColor(0x112233), 0xFF332211u);
    uint8_t rgb[3];
    PixelToRGB(rgb, 0xAA112233);
    EXPECT_EQ(rgb[0], 0x11);
    EXPECT_EQ(rgb[1], 0x22);
    EXPECT_EQ(rgb[2], 0x33);

    FrameBuffer fb(4, 4, 4, false);
    fb.PutPixel(1, 2, MakeColor(10, 20, 30), BLEND_ALPHA);
    // GetRow counts in bytes, so x = 1 lies four bytes into the row.
    const uint8_t* p = fb.GetRow(2) + 4;
    EXPECT_EQ(p[0], 30); // blue, green, red in memory
    EXPECT_EQ(p[1], 20);
    EXPECT_EQ(p[2], 10);
}

TEST(FrameBuffer, LinesAndFillsAreInclusiveAndClamped) {
    const int w = 64, h = 48;
    const uint32_t red = MakeColor(255, 0, 0);
    {
        FrameBuffer fb(w, h, 4, false);
        fb.DrawHLine(-5, w + 5, h - 1, red, BLEND_ALPHA);
        EXPECT_EQ(CountChanged(fb), w);
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(fb.GetPixelRow(h - 1)[x], 0xFF0000u);
        // None of these four may draw: a row below the frame, a row above it, a start past its
        // end, and a start beyond the right edge. The count therefore stays at w.
        fb.DrawHLine(0, w, h, red, BLEND_ALPHA);
        fb.DrawHLine(0, w, -1, red, BLEND_ALPHA);
        fb.DrawHLine(10, 9, 5, red, BLEND_ALPHA);
        fb.DrawHLine(w, w + 10, 5, red, BLEND_ALPHA);
        EXPECT_EQ(CountChanged(fb), w);
        fb.DrawHLine(3, 3, 0, red, BLEND_ALPHA); // one pixel: both ends inclusive
        EXPECT_EQ(CountChanged(fb), w + 1);
    }
    {
        FrameBuffer fb(w, h, 4, false);
        fb.DrawVLine(w - 1, -10, h + 10, red, BLEND_ALPHA);
        EXPECT_EQ(CountChanged(fb), h);
        fb.DrawVLine(w, 0, h, red, BLEND_ALPHA);
        fb.DrawVLine(-1, 0, h, red, BLEND_ALPHA);
        EXPECT_EQ(CountChanged(fb), h);
        // Rows 5, 6 and 7 make three pixels, in a column the earlier line did not touch, so the
        // counts add up.
        fb.DrawVLine(0, 5, 7, red, BLEND_ALPHA);
        EXPECT_EQ(CountChanged(fb), h + 3);
        EXPECT_EQ(fb.GetPixelRow(5)[0], 0xFF0000u);
        EXPECT_EQ(fb.GetPixelRow(7)[0], 0xFF0000u);
        EXPECT_EQ(fb.GetPixelRow(8)[0], 0u);
    }
    {
        FrameBuffer fb(w, h, 4, false);
        // 0 to 9 inclusive is ten pixels each way, 100 in all.
        fb.FillRect(0, 0, 9, 9, red, BLEND_ALPHA);
        EXPECT_EQ(CountChanged(fb), 100);
        EXPECT_EQ(fb.GetPixelRow(9)[9], 0xFF0000u);
        EXPECT_EQ(fb.GetPixelRow(10)[9], 0u);
        fb.FillRect(-100, -100, 1000, 1000, red, BLEND_ALPHA);
        EXPECT_EQ(CountChanged(fb), w * h);
    }
}

TEST(FrameBuffer, BlendModesFollowTheirFormulas) {
    // Worked examples of the blend modes.
    struct Example {
        uint32_t dest;
        uint32_t colour;
        int mode;
        uint32_t want;
    };
    const Example examples[] = {
        {0xFFFFFF, MakeColor(0, 0, 0, 0), 4, 0xFFFFFF},         // alpha 0: unchanged
        {0xFFFFFF, MakeColor(0, 0, 0, 128), 4, 0x808080},       // black over white
        {0x000000, MakeColor(255, 255, 255, 128), 4, 0x808080}, // white over black
        {0xF0F0F0, MakeColor(100, 100, 100, 255), 16, 0xFFFFFF},
        {0x804020, MakeColor(255, 255, 255, 255), 32, 0x7F3F1F}, // (255 x d) >> 8
    };
    for (const Example& e : examples) {
        FrameBuffer fb(1, 1, 4, false);
        // Written directly, so the starting value does not depend on the blending under test.
        fb.GetPixelRow(0)[0] = e.dest;
        fb.PutPixel(0, 0, e.colour, e.mode);
        EXPECT_EQ(fb.GetPixelRow(0)[0] & 0xFFFFFF, e.want) << "mode " << e.mode;
    }

    // Every mode over a grid of values, through all four primitives.
    const int values[] = {0, 1, 7, 64, 127, 128, 129, 200, 254, 255};
    for (int mode : {4, 16, 32}) {
        for (int a : values) {
            for (int s : values) {
                FrameBuffer fb(10, 4, 4, false);
                // Green runs through the values backwards and blue is halved, so channels that get
                // mixed up give a different result.
                for (int i = 0; i < 10; ++i)
                    for (int y = 0; y < 4; ++y)
                        fb.GetPixelRow(y)[i] =
                            MakePixel(uint8_t(values[i]), uint8_t(values[9 - i]), uint8_t(values[i] / 2));
                uint32_t colour = MakeColor(uint8_t(s), uint8_t(255 - s), uint8_t(s / 3), uint8_t(a));
                // Each primitive has its own row, 0 to 3, and covers each pixel there once; a
                // second blend over the same pixel would no longer match a single application of
                // the formula.
                fb.PutPixel(0, 0, colour, mode);
                for (int x = 1; x < 10; ++x)
                    fb.PutPixel(x, 0, colour, mode);
                fb.DrawHLine(0, 9, 1, colour, mode);
                for (int x = 0; x < 10; ++x)
                    fb.DrawVLine(x, 2, 2, colour, mode);
                fb.FillRect(0, 3, 9, 3, colour, mode);
                for (int y = 0; y < 4; ++y) {
                    for (int i = 0; i < 10; ++i) {
                        uint32_t got = fb.GetPixelRow(y)[i];
                        int r = RefChannel(mode, values[i], s, a);
                        int g = RefChannel(mode, values[9 - i], 255 - s, a);
                        int b = RefChannel(mode, values[i] / 2, s / 3, a);
                        ASSERT_EQ(got & 0xFFFFFF, MakePixel(uint8_t(r), uint8_t(g), uint8_t(b)))
                            << "mode " << mode << " a " << a << " s " << s << " d " << values[i] << " row "
                            << y;
                    }
                }
            }
        }
    }
}

TEST(FrameBuffer, UnknownModeDrawsNothing) {
    // The list holds neighbours of the valid modes 4, 16 and 32, among them sums of bits and a
    // negated mode. The colour is opaque white, so a stray pixel would show on the black frame.
    for (int mode : {0, 1, 5, 8, 15, 33, 64, -4}) {
        FrameBuffer fb(8, 8, 4, false);
        uint32_t c = MakeColor(255, 255, 255, 255);
        fb.PutPixel(1, 1, c, mode);
        fb.DrawHLine(0, 7, 2, c, mode);
        fb.DrawVLine(3, 0, 7, c, mode);
        fb.FillRect(0, 0, 7, 7, c, mode);
        EXPECT_EQ(CountChanged(fb), 0) << mode;
    }
}

TEST(FrameBuffer, ThumbnailAtOneThird) {
    FrameBuffer fb(640, 480, 4, false);
    // x stays below 1024, so it never runs into y in the shifted bits, and each pixel names its
    // own position. The extra high bit keeps pixel (0, 0) from looking like the empty background.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            fb.GetPixelRow(y)[x] = 0x01000000u | uint32_t(y << 10 | x);
    Bitmap bm(640, 480);
    fb.CopyToBitmap(&bm, 1.0 / 3, 1.0 / 3);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            uint32_t got = bm.GetPixelRow(y)[x];
            // 640 / 3 rounds up to 214 columns, the last taken from x = 3 * 213 = 639, while 480 /
            // 3 is exactly 160 rows. The rest of the bitmap stays zero.
            if (y < 160 && x < 214)
                ASSERT_EQ(got, 0x01000000u | uint32_t((3 * y) << 10 | (3 * x))) << x << "," << y;
            else
                ASSERT_EQ(got, 0u) << x << "," << y;
        }
    }
}

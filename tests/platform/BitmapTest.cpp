/*
 * Checks Bitmap's drawing, filling and resizing pixel by pixel, mostly against a numbered pattern
 * in which a wrong source position shows up as a wrong value.
 */
#include "zellib/platform/Bitmap.h"
#include "zellib/platform/FrameBuffer.h"

#include <gtest/gtest.h>

namespace {
void Number(Bitmap& bm) {
    // Row and column, each plus one, go into separate bytes, so at these sizes the pixels all
    // differ and none equals the zero background: x 3, y 2 holds 0x304.
    for (int y = 0; y < bm.GetHeight(); ++y)
        for (int x = 0; x < bm.GetWidth(); ++x)
            bm.GetPixelRow(y)[x] = uint32_t(0x100 * (y + 1) + x + 1);
}
} // namespace

TEST(Bitmap, EmptyBitmapIgnoresEverything) {
    // One zero dimension empties the whole bitmap: the height of 480 reads back as 0 too.
    Bitmap bm(0, 480);
    EXPECT_EQ(bm.GetBits(), nullptr);
    EXPECT_EQ(bm.GetWidth(), 0);
    EXPECT_EQ(bm.GetHeight(), 0);
    EXPECT_EQ(bm.GetPitch(), 0);
    EXPECT_EQ(bm.GetBytesPerPixel(), 0);
    FrameBuffer fb(16, 16, 4, false);
    bm.Draw(&fb, 0, 0, 16, 16, 0, 0, 16, 16);
    bm.FillRect(0, 0, 10, 10, 0xFFFFFFFF);
    bm.Resize(10, 10);
    EXPECT_EQ(bm.GetBits(), nullptr);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(fb.GetPixelRow(y)[x], 0u);
}

TEST(Bitmap, DrawClipsBothRectangles) {
    Bitmap bm(10, 8);
    Number(bm);
    FrameBuffer fb(20, 20, 4, false);
    // Hanging off the top-left corner: the visible part starts at source (3, 2).
    bm.Draw(&fb, -3, -2, 7, 6, 0, 0, 10, 8);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            uint32_t want = (x < 7 && y < 6) ? bm.GetPixelRow(y + 2)[x + 3] : 0;
            ASSERT_EQ(fb.GetPixelRow(y)[x], want) << x << "," << y;
        }
    }
    // A source rectangle reaching past the bitmap is cut, and the destination with it.
    FrameBuffer fb2(20, 20, 4, true);
    // Of the source only columns 4 to 9 and rows 4 to 7 exist, so the destination shrinks to
    // columns 5 to 10 and rows 5 to 8.
    bm.Draw(&fb2, 5, 5, 15, 15, 4, 4, 14, 14);
    EXPECT_EQ(fb2.GetPixelRow(5)[5], bm.GetPixelRow(4)[4]);
    EXPECT_EQ(fb2.GetPixelRow(8)[10], bm.GetPixelRow(7)[9]);
    EXPECT_EQ(fb2.GetPixelRow(9)[5], 0u);
    EXPECT_EQ(fb2.GetPixelRow(5)[11], 0u);
}

TEST(Bitmap, FillRectIsExclusiveAndResizeTakesNearestPixels) {
    Bitmap bm(8, 8);
    // Right and bottom edges are left out: x 0 to 2 and y 0 to 1 remain after clipping, six
    // pixels.
    bm.FillRect(-2, -2, 3, 2, MakeColor(1, 2, 3));
    int n = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            n += bm.GetPixelRow(y)[x] != 0;
    EXPECT_EQ(n, 6);
    EXPECT_EQ(bm.GetPixelRow(1)[2], MakePixel(1, 2, 3));

    Bitmap big(4, 2);
    Number(big);
    // Copied first because Resize replaces the pixels. Rows 0, 1, 2 then come from rows 0, 0, 1.
    uint32_t src[2][4];
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            src[y][x] = big.GetPixelRow(y)[x];
    big.Resize(8, 3);
    EXPECT_EQ(big.GetWidth(), 8);
    EXPECT_EQ(big.GetPitch(), 32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(big.GetPixelRow(y)[x], src[y * 2 / 3][x / 2]);
}

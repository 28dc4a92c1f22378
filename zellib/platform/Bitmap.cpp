/*
 * Holds a picture as 32-bit pixels in one heap block and copies, scales and fills it. Draw clips a
 * request against both images and hands the overlap to CopyRows, which checks the bounds again
 * before copying. ScaleInto samples into another bitmap, while Resize replaces this one's own
 * block. The pixel methods return early when the block is null.
 */
#include "zellib/platform/Bitmap.h"

#include "zellib/platform/Assert.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/Rect.h"

#include <algorithm>
#include <cstring>

Bitmap::Bitmap(int width, int height) {
    if (width <= 0 || height <= 0) return;
    m_iWidth = width;
    m_iHeight = height;
    m_iPitch = width * 4;
    m_iBytesPerPixel = 4;
    m_pBits = new uint8_t[size_t(m_iPitch) * size_t(height)]();
}

Bitmap::~Bitmap() {
    delete[] m_pBits;
}

uint8_t Bitmap::GetPixelByte(int x, int y) const {
    // x counts bytes, not pixels, and is therefore bounded by the pitch: in a bitmap 10 pixels
    // wide it runs from 0 to 39, and pixel 3 starts at 12.
    if (!m_pBits || x < 0 || y < 0 || y >= m_iHeight || x >= m_iPitch) return 0;
    return m_pBits[ptrdiff_t(y) * m_iPitch + x];
}

void Bitmap::CopyRows(FrameBuffer* frameBuffer, int dstX, int dstY, int srcX, int srcY, int w, int h,
                      int /*frameBufferPitch*/, int /*bitmapPitch*/) {
    // The rows are reached through each image's own row addressing, so the two
    // pitches the callers pass are only informative.
    if (!m_pBits || !frameBuffer || frameBuffer->GetBytesPerPixel() != 4 || w < 1 || h < 1) return;
    if (!ZEL_ASSERT(dstX >= 0 && dstY >= 0 && dstX + w <= frameBuffer->GetWidth() &&
                    dstY + h <= frameBuffer->GetHeight() && srcX >= 0 && srcY >= 0 && srcX + w <= m_iWidth &&
                    srcY + h <= m_iHeight))
        return;
    for (int i = 0; i < h; ++i)
        memcpy(frameBuffer->GetPixelRow(dstY + i) + dstX, GetPixelRow(srcY + i) + srcX, size_t(w) * 4);
}

void Bitmap::Draw(FrameBuffer* frameBuffer, int dstLeft, int dstTop, int dstRight, int dstBottom, int srcLeft,
                  int srcTop, int srcRight, int srcBottom) {
    if (!m_pBits || !frameBuffer) return;
    Rect dst(dstLeft, dstTop, dstRight, dstBottom);
    Rect src(srcLeft, srcTop, srcRight, srcBottom);
    if (!ClipRects(dst, Rect(0, 0, frameBuffer->GetWidth(), frameBuffer->GetHeight()), src,
                   Rect(0, 0, m_iWidth, m_iHeight)))
        return;
    // The copy has the source's size; a smaller destination limits it so that
    // nothing lands outside what the caller asked for.
    int w = std::min(src.Width(), dst.Width());
    int h = std::min(src.Height(), dst.Height());
    CopyRows(frameBuffer, dst.left, dst.top, src.left, src.top, w, h, frameBuffer->GetPitch(), m_iPitch);
}

void Bitmap::ScaleInto(Bitmap* dest, double xScale, double yScale) const {
    // Written as !(scale > 0), the test also turns away NaN, which scale <= 0 would let through.
    if (!m_pBits || !dest || !dest->m_pBits || !(xScale > 0) || !(yScale > 0)) return;
    int dw = dest->m_iWidth, dh = dest->m_iHeight;
    // Fills only the top left part of dest, its size times the scale. With 100 rows and yScale
    // 0.5, rows 0 to 49 read source rows 0, 2 and so on to 98; the rest of dest keeps its pixels.
    for (int y = 0; y < dh && y < double(dh) * yScale; ++y) {
        int sy = int(y / yScale);
        if (sy >= m_iHeight) break;
        const uint32_t* src = GetPixelRow(sy);
        uint32_t* dst = dest->GetPixelRow(y);
        for (int x = 0; x < dw && x < double(dw) * xScale; ++x) {
            int sx = int(x / xScale);
            if (sx >= m_iWidth) break;
            dst[x] = src[sx];
        }
    }
}

void Bitmap::Resize(int newWidth, int newHeight) {
    if (!m_pBits || newWidth <= 0 || newHeight <= 0) return;
    uint8_t* bits = new uint8_t[size_t(newWidth) * 4 * size_t(newHeight)];
    double xr = double(m_iWidth) / newWidth, yr = double(m_iHeight) / newHeight;
    for (int y = 0; y < newHeight; ++y) {
        // Takes the nearest source row at or above the exact position: growing 2 rows to 4 reads
        // 0, 0, 1, 1. The clamp keeps rounding from stepping past the last row.
        const uint32_t* src = GetPixelRow(std::min(int(y * yr), m_iHeight - 1));
        uint32_t* dst = reinterpret_cast<uint32_t*>(bits + ptrdiff_t(y) * newWidth * 4);
        for (int x = 0; x < newWidth; ++x)
            dst[x] = src[std::min(int(x * xr), m_iWidth - 1)];
    }
    // The old block can go only now, since the loop reads from it. Row pointers taken before the
    // call dangle afterwards.
    delete[] m_pBits;
    m_pBits = bits;
    m_iWidth = newWidth;
    m_iHeight = newHeight;
    m_iPitch = newWidth * 4;
}

void Bitmap::FillRect(int left, int top, int right, int bottom, uint32_t colour) {
    if (!m_pBits) return;
    // right and bottom are exclusive; a rectangle wholly outside the bitmap ends up empty and
    // draws nothing.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_iWidth);
    bottom = std::min(bottom, m_iHeight);
    if (left >= right || top >= bottom) return;
    uint32_t p = ColorToPixel(colour);
    for (int y = top; y < bottom; ++y)
        std::fill(GetPixelRow(y) + left, GetPixelRow(y) + right, p);
}

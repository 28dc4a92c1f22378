/*
 * Allocates the pixel memory, draws points, lines and filled rectangles into it, and copies a
 * reduced picture out to a bitmap. A primitive first clips its coordinates, then hands WithBlend a
 * small loop; WithBlend examines the mode once and runs that loop with the matching per-pixel
 * function. Rows are reached through GetRow, whose signed pitch hides whether the buffer is
 * top-down or bottom-up.
 */
#include "zellib/platform/FrameBuffer.h"

#include "zellib/platform/Bitmap.h"

#include <algorithm>

FrameBuffer::FrameBuffer(int width, int height, int bytesPerPixel, bool topDown)
    : m_iWidth(std::max(width, 0)), m_iHeight(std::max(height, 0)),
      m_iBytesPerPixel(std::max(bytesPerPixel, 0)) {
    // Rounds a row up to a multiple of four bytes: 3 pixels of 3 bytes take 9 and become 12.
    m_iStride = (m_iWidth * m_iBytesPerPixel + 3) & ~3;
    m_iPitch = topDown ? m_iStride : -m_iStride;
    m_pBits = new uint8_t[size_t(m_iStride) * size_t(m_iHeight)]();
    // Bottom-up, row 0 is the last row in memory and the pitch is negative: at 640 x 480 x 4 it
    // starts 479 * 2560 = 1,226,240 bytes in.
    m_pRow0 = topDown || m_iHeight == 0 ? m_pBits : m_pBits + ptrdiff_t(m_iHeight - 1) * m_iStride;
}

FrameBuffer::~FrameBuffer() {
    // Frees by the start of the block; m_pRow0 may point to its last row.
    delete[] m_pBits;
}

namespace {

// The per-channel formulas; s and d are one channel each, a the colour's alpha.
struct AlphaOp {
    // With d 100, s 200, a 128: (-100 * 128) >> 8 is -50, giving 150. With d 255, s 0, a 255 it
    // would give 1 instead of 0, so WithBlend stores opaque colours directly.
    static uint32_t Channel(int d, int s, int a) { return uint32_t(d - (((d - s) * a) >> 8)); }
};
struct AddOp {
    static uint32_t Channel(int d, int s, int a) {
        // Alpha 255 adds s whole, since (s * 255) >> 8 would fall one short. The cap at 255 keeps
        // a sum from spilling into the neighbouring channel.
        return uint32_t(std::min(a == 255 ? d + s : d + ((s * a) >> 8), 255));
    }
};
struct MultiplyOp {
    static uint32_t Channel(int d, int s, int a) {
        // With d 200, s 0, a 128: 255 - 127 is 128, and (200 * 128) >> 8 gives 100.
        return a == 255 ? uint32_t((s * d) >> 8) : uint32_t((d * (255 - ((a * (255 - s)) >> 8))) >> 8);
    }
};

template <class Op> inline uint32_t Blend(uint32_t d, int r, int g, int b, int a) {
    return (Op::Channel(int((d >> 16) & 0xFF), r, a) << 16) | (Op::Channel(int((d >> 8) & 0xFF), g, a) << 8) |
           Op::Channel(int(d & 0xFF), b, a);
}

// Calls span(op) with a function that turns one pixel into its blended value.
// Mode 4's two ends (a = 0 and a = 255) are settled here so the loops stay plain.
template <class Span> void WithBlend(uint32_t colour, int mode, Span span) {
    int r = int(colour & 0xFF), g = int((colour >> 8) & 0xFF), b = int((colour >> 16) & 0xFF);
    int a = int(colour >> 24);
    switch (mode) {
    case BLEND_ALPHA:
        if (a == 0) return;
        if (a == 255) {
            uint32_t p = ColorToPixel(colour);
            span([p](uint32_t) { return p; });
        } else {
            span([=](uint32_t d) { return Blend<AlphaOp>(d, r, g, b, a); });
        }
        return;
    case BLEND_ADD:
        span([=](uint32_t d) { return Blend<AddOp>(d, r, g, b, a); });
        return;
    case BLEND_MULTIPLY:
        span([=](uint32_t d) { return Blend<MultiplyOp>(d, r, g, b, a); });
        return;
    // An unknown mode never calls span, so pixels keep their value and BlendPixel answers d.
    default:
        return;
    }
}

} // namespace

uint32_t BlendPixel(uint32_t d, uint32_t colour, int mode) {
    uint32_t out = d;
    WithBlend(colour, mode, [&](auto op) { out = op(d); });
    return out;
}

void FrameBuffer::PutPixel(int x, int y, uint32_t colour, int mode) {
    if (m_iBytesPerPixel != 4 || x < 0 || x >= m_iWidth || y < 0 || y >= m_iHeight) return;
    uint32_t* p = GetPixelRow(y) + x;
    WithBlend(colour, mode, [p](auto op) { *p = op(*p); });
}

void FrameBuffer::DrawHLine(int x0, int x1, int y, uint32_t colour, int mode) {
    if (m_iBytesPerPixel != 4 || y < 0 || y >= m_iHeight) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, m_iWidth - 1);
    // True for a line wholly outside the buffer and for ends given in reverse order.
    if (x0 > x1) return;
    uint32_t* p = GetPixelRow(y) + x0;
    int n = x1 - x0 + 1;
    WithBlend(colour, mode, [p, n](auto op) {
        for (int i = 0; i < n; ++i)
            p[i] = op(p[i]);
    });
}

void FrameBuffer::DrawVLine(int x, int y0, int y1, uint32_t colour, int mode) {
    if (m_iBytesPerPixel != 4 || x < 0 || x >= m_iWidth) return;
    y0 = std::max(y0, 0);
    y1 = std::min(y1, m_iHeight - 1);
    if (y0 > y1) return;
    // A byte pointer, because the step to the next row is the pitch in bytes, which may be
    // negative.
    uint8_t* row = GetRow(y0) + ptrdiff_t(x) * 4;
    int n = y1 - y0 + 1;
    int pitch = m_iPitch;
    WithBlend(colour, mode, [row, n, pitch](auto op) {
        uint8_t* r = row;
        for (int i = 0; i < n; ++i, r += pitch) {
            uint32_t* p = reinterpret_cast<uint32_t*>(r);
            *p = op(*p);
        }
    });
}

void FrameBuffer::FillRect(int x0, int y0, int x1, int y1, uint32_t colour, int mode) {
    // Rows outside the buffer draw nothing, so they are skipped up front.
    y0 = std::max(y0, 0);
    y1 = std::min(y1, m_iHeight - 1);
    for (int y = y0; y <= y1; ++y)
        DrawHLine(x0, x1, y, colour, mode);
}

void FrameBuffer::CopyToBitmap(Bitmap* bitmap, double xScale, double yScale) const {
    // Written as !(scale > 0) so that a NaN is refused along with zero and negatives, before the
    // divisions below.
    if (!bitmap || !bitmap->GetBits() || m_iBytesPerPixel != 4 || m_iHeight == 0 || !(xScale > 0) ||
        !(yScale > 0))
        return;
    int dw = bitmap->GetWidth(), dh = bitmap->GetHeight();
    for (int y = 0; y < dh && y < double(dh) * yScale; ++y) {
        int sy = int(y / yScale);
        if (sy >= m_iHeight) break;
        const uint32_t* src = GetPixelRow(sy);
        uint32_t* dst = reinterpret_cast<uint32_t*>(bitmap->GetBits() + ptrdiff_t(y) * bitmap->GetPitch());
        // The scale limits the area filled as well as the step: a 640-wide bitmap at 0.25 gets
        // columns 0 to 159, the last from source column 636. The rest of the bitmap is untouched.
        for (int x = 0; x < dw && x < double(dw) * xScale; ++x) {
            int sx = int(x / xScale);
            if (sx >= m_iWidth) break;
            dst[x] = src[sx];
        }
    }
}

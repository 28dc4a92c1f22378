// The off-screen 32-bit image everything is drawn into, with its primitive
// drawing operations and their three blend modes, and the colour conversions
// every drawing routine shares.
//
// Pixels are stored as the bytes blue, green, red, X (X means nothing).
// Colours handed to drawing operations are red in bits 0-7, green 8-15,
// blue 16-23 and alpha (255 opaque) in 24-31.
#pragma once
#include "zellib/platform/Object.h"

#include <cstddef>
#include <cstdint>

class Bitmap;

// Blend modes of the line and fill primitives.
enum : int {
    BLEND_ALPHA = 4,
    BLEND_ADD = 16,
    BLEND_MULTIPLY = 32,
};

inline uint32_t ColorToPixel(uint32_t colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}
inline uint32_t MakePixel(uint8_t r, uint8_t g, uint8_t b) {
    return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
}
inline uint8_t* PixelToRGB(uint8_t* out, uint32_t pixel) {
    out[0] = uint8_t(pixel >> 16);
    out[1] = uint8_t(pixel >> 8);
    out[2] = uint8_t(pixel);
    return out;
}
inline uint32_t PixelToColor(uint32_t pixel) {
    return ColorToPixel(pixel) | 0xFF000000u;
}
// A colour from its parts.
inline uint32_t MakeColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16) | (uint32_t(a) << 24);
}

class FrameBuffer : public Object {
public:
    // The window's buffer is (640, 480, 4, false): bottom-up, row 0 last in memory.
    FrameBuffer(int width, int height, int bytesPerPixel, bool topDown);
    ~FrameBuffer() override;
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    int GetBytesPerPixel() const { return m_iBytesPerPixel; }
    int GetStride() const { return m_iStride; }
    int GetPitch() const { return m_iPitch; }
    uint8_t* GetBits() const { return m_pBits; }
    uint8_t* GetRow(int y) const { return m_pRow0 + ptrdiff_t(y) * m_iPitch; }
    uint32_t* GetPixelRow(int y) const { return reinterpret_cast<uint32_t*>(GetRow(y)); }

    // The drawing operations work on 4-byte buffers only; any other does nothing.
    void PutPixel(int x, int y, uint32_t colour, int mode);
    void DrawHLine(int x0, int x1, int y, uint32_t colour, int mode);
    void DrawVLine(int x, int y0, int y1, uint32_t colour, int mode);
    // All four edges inclusive.
    void FillRect(int x0, int y0, int x1, int y1, uint32_t colour, int mode);

    // Nearest-pixel reduction into the top-left corner of bitmap.
    void CopyToBitmap(Bitmap* bitmap, double xScale, double yScale) const;

private:
    int m_iWidth;
    int m_iHeight;
    int m_iStride;
    int m_iPitch;
    int m_iBytesPerPixel;
    uint8_t* m_pBits;
    uint8_t* m_pRow0;
};

// One pixel of the line and fill primitives; answers the new pixel, or d when the
// mode is not one of the three.
uint32_t BlendPixel(uint32_t d, uint32_t colour, int mode);

// A plain top-down 32-bit image: holds a save game's thumbnail and draws it
// back into a frame buffer. An empty bitmap (width or height 0) ignores everything.
#pragma once
#include "zellib/platform/Object.h"

#include <cstddef>
#include <cstdint>

class FrameBuffer;

class Bitmap : public Object {
public:
    Bitmap(int width, int height);
    ~Bitmap() override;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    virtual uint8_t GetPixelByte(int x, int y) const;
    // Copies h rows of w pixels from (srcX, srcY) here to (dstX, dstY) there;
    // the rectangles must lie inside both images (callers clip first).
    virtual void CopyRows(FrameBuffer* frameBuffer, int dstX, int dstY, int srcX, int srcY, int w, int h,
                          int frameBufferPitch, int bitmapPitch);

    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    int GetPitch() const { return m_iPitch; }
    uint8_t* GetBits() const { return m_pBits; }
    int GetBytesPerPixel() const { return m_iBytesPerPixel; }
    uint32_t* GetPixelRow(int y) const {
        return reinterpret_cast<uint32_t*>(m_pBits + ptrdiff_t(y) * m_iPitch);
    }

    // Copies the source rectangle of this bitmap to the destination rectangle of
    // the frame buffer, both clipped, without scaling.
    void Draw(FrameBuffer* frameBuffer, int dstLeft, int dstTop, int dstRight, int dstBottom, int srcLeft,
              int srcTop, int srcRight, int srcBottom);
    void ScaleInto(Bitmap* dest, double xScale, double yScale) const;
    void Resize(int newWidth, int newHeight);
    // Right and bottom exclusive, unlike the frame buffer's fills.
    void FillRect(int left, int top, int right, int bottom, uint32_t colour);

private:
    uint8_t* m_pBits = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iPitch = 0;
    int m_iBytesPerPixel = 0;
};

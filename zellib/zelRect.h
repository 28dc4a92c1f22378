// A plain rectangle on screen: filled, framed by a one-pixel border, or both,
// at an opacity and with one of the frame buffer's blend modes. Texts derive
// from it (their background and border); group boxes frame with it.
// FourSidedRect frames a rectangle with four one-pixel rects of its own.
#pragma once
#include "zellib/zelFeature.h"

#include <cstdint>

class zelRect : public zelFeature {
public:
    zelRect();
    ~zelRect() override;

    void MoveTo(int32_t x, int32_t y) override;
    void Hide() override;
    void Show() override;
    void SetSize(int32_t width, int32_t height) override;
    void Draw(const Rect& clip) override;

    // Setup (x, y, priority, id), then SetSize.
    void SetRectAndSize(int32_t width, int32_t height, int32_t x, int32_t y, int32_t priority, int32_t id);
    // Colours are red | green << 8 | blue << 16. Black switches the fill off.
    void SetColor(uint32_t colour);
    void SetColorRGB(uint8_t r, uint8_t g, uint8_t b);
    // Whether the fill is on; when it is, the colour.
    bool GetColor(uint32_t* colour) const;
    // Switches the frame on, black too.
    void SetFrameColor(uint32_t colour);
    void SetFrameColorRGB(uint8_t r, uint8_t g, uint8_t b);
    bool GetFrameColor(uint32_t* colour) const;
    void SetAlpha(uint8_t alpha);
    uint8_t GetAlpha() const { return m_ucAlpha; }
    void SetBlendMode(int32_t mode) { m_iBlendMode = mode; }
    int32_t GetBlendMode() const { return m_iBlendMode; }
    bool IsFillOn() const { return m_bFillOn; }
    bool IsFrameOn() const { return m_bFrameOn; }

protected:
    bool m_bFillOn = false;
    bool m_bFrameOn = false;
    uint8_t m_aucFillColor[3] = {0, 0, 0};
    uint8_t m_aucFrameColor[3] = {0, 0, 0};
    uint8_t m_ucAlpha = 255;
    int32_t m_iBlendMode = 4;
};

class FourSidedRect : public zelFeature {
public:
    FourSidedRect() = default;
    ~FourSidedRect() override;

    void Init() override;
    void MoveTo(int32_t x, int32_t y) override;
    void SetPriority(int32_t priority) override;
    void Hide() override;
    void Show() override;
    void SetSize(int32_t width, int32_t height) override;
    // Frame colours of the left, top, right and bottom sides.
    void SetColors(uint32_t left, uint32_t top, uint32_t right, uint32_t bottom);
    zelRect* GetSide(int32_t index) const { return index >= 0 && index < 4 ? m_apSides[index] : nullptr; }

private:
    zelRect* m_apSides[4] = {nullptr, nullptr, nullptr, nullptr}; // left, top, right, bottom
};

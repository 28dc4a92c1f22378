// A feature that shows one cel of one loop of a "TEX " picture at an anchor
// point, with an opacity and an optional pixel-exact hit test. Backgrounds,
// cards, chips and every button face are views.
#pragma once
#include "zellib/zelFeature.h"

#include <cstdint>

class ResourceManager;
class TSprite;

class zelView : public zelFeature {
public:
    zelView();
    // Redraws its area when shown and releases the picture.
    ~zelView() override;

    // Joins the plane, then loads the picture.
    void Init() override;
    // Moves the anchor; the rectangle follows the cel's offsets and size.
    void MoveTo(int32_t x, int32_t y) override;
    void SetX(int32_t x) override { MoveTo(x, m_iAnchorY); }
    void SetY(int32_t y) override { MoveTo(m_iAnchorX, y); }
    void Hide() override;
    void Show() override;
    void SetScale(int32_t scale) override;
    // The rectangle and, with the pixel hit test on, the picture's pixel.
    bool Contains(int32_t x, int32_t y) override;
    bool OnMe(zelEvent* event) override;
    void Draw(const Rect& clip) override;
    void AdjustPalette(int32_t a, int32_t b) override;
    // Clamped to the loop's cels once the view is initialized.
    virtual void SetCel(int32_t cel);

    // SetView, then Setup (x, y, priority, id); usually followed by Show.
    void InitView(int32_t viewNumber, int32_t x, int32_t y, int32_t priority, int32_t id);
    // A number <= 0 loads nothing and keeps the picture in use.
    void SetView(int32_t viewNumber);
    int32_t GetView() const { return m_iView; }
    void SetLoop(int32_t loop);
    int32_t GetLoop() const { return m_iLoop; }
    int32_t GetLastLoop() const { return m_iLastLoop; }
    int32_t GetCel() const { return m_iCel; }
    int32_t GetLastCel() const { return m_iLastCel; }
    int32_t GetViewX() const { return m_iAnchorX; }
    int32_t GetViewY() const { return m_iAnchorY; }
    int32_t GetCelXOffset() const;
    int32_t GetCelYOffset() const;
    void SetAlpha(int32_t alpha);
    uint8_t GetAlpha() const { return m_ucAlpha; }
    void SetPixelHitTest(bool on) { m_bPixelHitTest = on; }
    bool GetPixelHitTest() const { return m_bPixelHitTest; }
    void SetHitThreshold(int32_t threshold) { m_ucHitThreshold = uint8_t(threshold); }
    uint8_t GetHitThreshold() const { return m_ucHitThreshold; }
    // Where the picture is fetched; an initialized view reloads it from there.
    void SetResourceManager(ResourceManager* manager);
    TSprite* GetSprite() const { return m_poSprite; }

    // Opaque-area measures of the current cel, relative to the view's corner:
    // the largest centred rectangle of fully opaque pixels, the bounds of the
    // opaque pixels, and the transparent margins on each side.
    void GetOpaqueRect(Rect* out);
    void GetOpaqueBounds(Rect* out);
    void GetTransparentMargins(int32_t* left, int32_t* top, int32_t* right, int32_t* bottom);

protected:
    void LoadSprite();
    void ReleaseSprite();
    bool IsPixelOpaque(int32_t x, int32_t y) const;

    ResourceManager* m_poResourceManager = nullptr;
    int32_t m_iView = 0;
    int32_t m_iAnchorX = 0;
    int32_t m_iAnchorY = 0;
    int32_t m_iCel = 0;
    int32_t m_iLastCel = 0;
    int32_t m_iLoop = 0;
    int32_t m_iLastLoop = 0;
    uint8_t m_ucAlpha = 255;
    bool m_bPixelHitTest = false;
    uint8_t m_ucHitThreshold = 255;
    TSprite* m_poSprite = nullptr; // locked while held
};

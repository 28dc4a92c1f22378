// A frame round a set of controls in a dialog: two etched outlines one pixel
// apart (light over dark) and a caption that interrupts the top edge. The
// group box draws nothing itself; it owns the three features that do.
#pragma once
#include "zellib/zelRect.h"

#include <cstdint>

class zelGroupBox;
class zelText;

class zelGroupBoxOutline : public zelRect {
public:
    explicit zelGroupBoxOutline(zelGroupBox* owner) : m_pOwner(owner) {}
    ~zelGroupBoxOutline() override;
    // Fill and frame, leaving a gap in the top edge behind the owner's caption.
    void Draw(const Rect& clip) override;

private:
    zelGroupBox* m_pOwner;
};

class zelGroupBox : public zelFeature {
public:
    zelGroupBox() = default;
    ~zelGroupBox() override;

    void Init() override;
    // These change only the group box's own rectangle: the frames and the
    // caption stay where Init placed them.
    void MoveTo(int32_t x, int32_t y) override;
    void SetSize(int32_t width, int32_t height) override;
    void SetPriority(int32_t priority) override;
    void Hide() override;
    void Show() override;

    void Create(const char* caption, int32_t font, int32_t width, int32_t height, int32_t x, int32_t y,
                int32_t priority, uint8_t lightRed, uint8_t lightGreen, uint8_t lightBlue, uint8_t darkRed,
                uint8_t darkGreen, uint8_t darkBlue, bool opaque, int32_t id);
    void SetCaption(const char* text);
    void SetCaptionFont(int32_t font);
    void SetOpaqueCaption(bool opaque) { m_bOpaque = opaque; }
    void SetLightColor(uint8_t r, uint8_t g, uint8_t b);
    void SetDarkColor(uint8_t r, uint8_t g, uint8_t b);
    void SetFaceColor(uint8_t r, uint8_t g, uint8_t b);
    zelText* GetCaptionText() const { return m_pCaption; }
    zelGroupBoxOutline* GetLightOutline() const { return m_pLightOutline; }
    zelGroupBoxOutline* GetDarkOutline() const { return m_pDarkOutline; }
    const char* GetCaptionCopy() const { return m_pszCaption; }

private:
    void SizeCaption();

    uint8_t m_aucFaceColor[3] = {221, 221, 221};
    uint8_t m_aucLightColor[3] = {251, 251, 251};
    uint8_t m_aucDarkColor[3] = {161, 161, 161};
    zelGroupBoxOutline* m_pLightOutline = nullptr;
    zelGroupBoxOutline* m_pDarkOutline = nullptr;
    zelText* m_pCaption = nullptr;
    char* m_pszCaption = nullptr;
    int32_t m_iCaptionFont = -1;
    bool m_bOpaque = true;
};

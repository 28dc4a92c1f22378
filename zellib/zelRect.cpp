/*
 * Draws filled and framed rectangles through the plane's line calls, and invalidates when place,
 * size, colour or visibility changes. Colours are stored as three bytes and packed again for
 * drawing, with the alpha in the top byte. FourSidedRect owns four such rects as its edges; its
 * Show also lays them out, and the setters for place, size and priority call it while the frame is
 * visible.
 */
#include "zellib/zelRect.h"

#include "zellib/platform/FrameBuffer.h"
#include "zellib/zelPlane.h"

#include <algorithm>

namespace {
// Reverses the split done in SetColor: bytes 1, 2, 3 give 0x030201. The top byte stays zero,
// leaving room for the alpha that Draw adds.
uint32_t Pack(const uint8_t c[3]) {
    return uint32_t(c[0]) | uint32_t(c[1]) << 8 | uint32_t(c[2]) << 16;
}
} // namespace

zelRect::zelRect() = default;
zelRect::~zelRect() = default;

void zelRect::SetRectAndSize(int32_t width, int32_t height, int32_t x, int32_t y, int32_t priority,
                             int32_t id) {
    Setup(x, y, priority, id);
    SetSize(width, height);
}

void zelRect::MoveTo(int32_t x, int32_t y) {
    // Invalidated on both sides of the move, so that the area left behind is repainted as well as
    // the new one.
    Invalidate();
    zelFeature::MoveTo(x, y);
    Invalidate();
}

void zelRect::SetSize(int32_t width, int32_t height) {
    Invalidate();
    zelFeature::SetSize(width, height);
    Invalidate();
}

void zelRect::Show() {
    if (!IsHidden()) return;
    zelFeature::Show();
    if (m_pPlane) Invalidate();
}

void zelRect::Hide() {
    if (IsHidden()) return;
    zelFeature::Hide();
    if (m_pPlane) Invalidate();
}

void zelRect::SetColor(uint32_t colour) {
    m_aucFillColor[0] = uint8_t(colour);
    m_aucFillColor[1] = uint8_t(colour >> 8);
    m_aucFillColor[2] = uint8_t(colour >> 16);
    // Only the low 24 bits count, so 0xFF000000 is black too and turns the fill off, while
    // 0x010101 keeps it on.
    m_bFillOn = (colour & 0xFFFFFF) != 0;
    Invalidate();
}

void zelRect::SetColorRGB(uint8_t r, uint8_t g, uint8_t b) {
    SetColor(uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16);
}

bool zelRect::GetColor(uint32_t* colour) const {
    // With the fill off, *colour is left as it was. A null pointer is allowed when only the state
    // is wanted.
    if (m_bFillOn && colour) *colour = Pack(m_aucFillColor);
    return m_bFillOn;
}

void zelRect::SetFrameColor(uint32_t colour) {
    m_aucFrameColor[0] = uint8_t(colour);
    m_aucFrameColor[1] = uint8_t(colour >> 8);
    m_aucFrameColor[2] = uint8_t(colour >> 16);
    m_bFrameOn = true;
    Invalidate();
}

void zelRect::SetFrameColorRGB(uint8_t r, uint8_t g, uint8_t b) {
    SetFrameColor(uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16);
}

bool zelRect::GetFrameColor(uint32_t* colour) const {
    if (m_bFrameOn && colour) *colour = Pack(m_aucFrameColor);
    return m_bFrameOn;
}

void zelRect::SetAlpha(uint8_t alpha) {
    if (alpha == m_ucAlpha) return;
    m_ucAlpha = alpha;
    if (m_pPlane && IsVisible()) m_pPlane->InvalidateRect(GetRect());
}

void zelRect::Draw(const Rect& clip) {
    if (IsHidden() || !m_pPlane) return;
    const Rect own = GetRect();
    Rect c = own.Intersect(clip);
    if (c.IsEmpty()) return;
    if (m_bFillOn) {
        const uint32_t colour = Pack(m_aucFillColor) | uint32_t(m_ucAlpha) << 24;
        // Right and bottom lie just outside the rectangle, while the line calls take their last
        // pixel: left 10 and right 15 paint columns 10 to 14.
        for (int32_t y = c.top; y < c.bottom; ++y)
            m_pPlane->DrawHLine(c.left, c.right - 1, y, colour, m_iBlendMode);
    }
    if (m_bFrameOn) {
        const uint32_t colour = Pack(m_aucFrameColor) | uint32_t(m_ucAlpha) << 24;
        // A border line is drawn only if clipping left that edge in place. With own.left at 10 and
        // a clip starting at 20, c.left is 20 and no left line appears in the middle of the
        // rectangle.
        if (c.top == own.top) m_pPlane->DrawHLine(c.left, c.right - 1, own.top, colour, m_iBlendMode);
        if (c.bottom == own.bottom)
            m_pPlane->DrawHLine(c.left, c.right - 1, own.bottom - 1, colour, m_iBlendMode);
        if (c.left == own.left) m_pPlane->DrawVLine(own.left, c.top, c.bottom - 1, colour, m_iBlendMode);
        if (c.right == own.right)
            m_pPlane->DrawVLine(own.right - 1, c.top, c.bottom - 1, colour, m_iBlendMode);
    }
}

FourSidedRect::~FourSidedRect() {
    for (zelRect*& side : m_apSides) {
        delete side;
        side = nullptr;
    }
}

void FourSidedRect::Init() {
    zelFeature::Init();
    for (zelRect*& side : m_apSides) {
        // A repeated Init keeps the existing sides and only gives them the current plane.
        if (!side) side = new zelRect;
        side->SetPlane(m_pPlane);
        side->zelFeature::Init();
    }
}

void FourSidedRect::Show() {
    zelFeature::Show();
    // Init makes all four sides together, so the first one stands for the rest; before Init there
    // is nothing to lay out.
    if (!m_apSides[0]) return;
    const int32_t l = m_iLeft, t = m_iTop, r = m_iRight, b = m_iBottom;
    m_apSides[0]->MoveTo(l, t);
    m_apSides[0]->SetSize(1, b - t);
    m_apSides[1]->MoveTo(l, t);
    m_apSides[1]->SetSize(r - l, 1);
    m_apSides[2]->MoveTo(r, t);
    m_apSides[2]->SetSize(1, b - t);
    m_apSides[3]->MoveTo(l, b);
    m_apSides[3]->SetSize(r - l, 1);
    for (zelRect* side : m_apSides)
        side->Show();
}

void FourSidedRect::Hide() {
    zelFeature::Hide();
    for (zelRect* side : m_apSides)
        if (side) side->Hide();
}

void FourSidedRect::SetSize(int32_t width, int32_t height) {
    zelFeature::SetSize(width, height);
    // While hidden, only the size is stored; the next Show places the sides by it.
    if (IsVisible()) Show();
}

void FourSidedRect::MoveTo(int32_t x, int32_t y) {
    zelFeature::MoveTo(x, y);
    SetSize(GetWidth(), GetHeight());
    if (IsVisible()) Show();
}

void FourSidedRect::SetPriority(int32_t priority) {
    zelFeature::SetPriority(priority);
    // The sides sit two above the frame's own priority: 10 gives 12.
    for (zelRect* side : m_apSides)
        if (side) side->SetPriority(priority + 2);
    if (IsVisible()) Show();
}

void FourSidedRect::SetColors(uint32_t left, uint32_t top, uint32_t right, uint32_t bottom) {
    const uint32_t colours[4] = {left, top, right, bottom};
    // Uses the frame colour because black would switch a fill off, and on a side one pixel thick
    // the frame covers everything. Before Init there are no sides and the colours are dropped.
    for (int i = 0; i < 4; ++i)
        if (m_apSides[i]) m_apSides[i]->SetFrameColor(colours[i]);
}

zelRect* zelPlane::AddRect(zelRect* rect, int32_t id, int32_t width, int32_t height, int32_t x, int32_t y,
                           int32_t priority, uint8_t frameRed, uint8_t frameGreen, uint8_t frameBlue,
                           uint8_t fillRed, uint8_t fillGreen, uint8_t fillBlue) {
    if (!rect) rect = new zelRect;
    m_oRects.Add(rect);
    rect->SetPlane(this);
    rect->SetRectAndSize(width, height, x, y, priority, id);
    // The frame is switched on for any colour, but a fill of 0, 0, 0 stays off, which gives an
    // outline only.
    rect->SetFrameColorRGB(frameRed, frameGreen, frameBlue);
    rect->SetColorRGB(fillRed, fillGreen, fillBlue);
    rect->Show();
    return rect;
}

zelRect* zelPlane::FindRect(int32_t id) const {
    return static_cast<zelRect*>(FindInList(m_oRects, id));
}

void zelPlane::DeleteRect(zelRect* rect, int32_t id) {
    DeleteControl(rect, id, m_oRects);
}

/*
 * Keeps one cel of a "TEX " sprite on screen: it fetches the sprite from a resource manager,
 * places the rectangle from an anchor plus the cel's offsets, and draws the clipped part into the
 * plane's window. Loop, cel and scale changes pass through MoveTo, which recomputes size and
 * position and redraws. Values set before initialization are stored as given and put in range when
 * LoadSprite learns the sprite's real counts. The last part measures the cel's opaque area pixel
 * by pixel.
 */
#include "zellib/zelView.h"

#include "zellib/platform/Assert.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/TSprite.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"

#include <algorithm>

zelView::zelView() {
    if (g_poApplication) m_poResourceManager = g_poApplication->m_poResourceManager;
}

zelView::~zelView() {
    if (m_bInitialized && IsVisible()) Invalidate();
    ReleaseSprite();
}

void zelView::ReleaseSprite() {
    if (!m_poSprite) return;
    if (m_poResourceManager) m_poResourceManager->Release(m_poSprite);
    m_poSprite = nullptr;
}

void zelView::SetResourceManager(ResourceManager* manager) {
    if (manager == m_poResourceManager) return;
    // Releasing comes before the pointer changes, so the sprite goes back to the manager that
    // handed it out.
    ReleaseSprite();
    m_poResourceManager = manager;
    if (m_bInitialized) LoadSprite();
}

void zelView::Init() {
    zelFeature::Init();
    LoadSprite();
}

// Drops the held sprite first, so a failed load leaves the view without a picture while loop, cel
// and anchor stay as they were.
void zelView::LoadSprite() {
    ReleaseSprite();
    if (m_iView <= 0 || !m_poResourceManager) return;
    Resource* r = m_poResourceManager->Get(kResTEX, m_iView);
    TSprite* sprite = dynamic_cast<TSprite*>(r);
    if (!sprite || sprite->GetNumLoops() == 0) {
        // Missing (or unreadable): nothing is drawn, the rectangle keeps its size.
        if (r) m_poResourceManager->Release(r);
        return;
    }
    m_poSprite = sprite;
    m_iLastLoop = sprite->GetNumLoops() - 1;
    // The loop is settled before the cel, because the cel count depends on it. With 3 loops, a
    // stored loop of 5 becomes 2, and the cel is then limited to what loop 2 has.
    m_iLoop = std::clamp(m_iLoop, 0, m_iLastLoop);
    m_iLastCel = std::max(sprite->GetNumCels(m_iLoop) - 1, 0);
    m_iCel = std::clamp(m_iCel, 0, m_iLastCel);
    if (IsVisible()) Invalidate();
    MoveTo(m_iAnchorX, m_iAnchorY);
    if (IsVisible()) Invalidate();
}

void zelView::InitView(int32_t viewNumber, int32_t x, int32_t y, int32_t priority, int32_t id) {
    SetView(viewNumber);
    Setup(x, y, priority, id);
}

void zelView::SetView(int32_t viewNumber) {
    if (viewNumber == m_iView) return;
    m_iView = viewNumber;
    if (!m_bInitialized) return;
    if (IsVisible()) Invalidate();
    // LoadSprite releases the current picture before it looks at the number, so it must not be
    // called here for 0 or less if that picture is to stay.
    if (viewNumber > 0) LoadSprite();
    if (IsVisible()) Invalidate();
}

void zelView::SetLoop(int32_t loop) {
    if (loop != m_iLoop && m_bInitialized) {
        const int32_t clamped = std::clamp(loop, 0, m_iLastLoop);
        if (clamped != m_iLoop && IsVisible()) Invalidate();
        loop = clamped;
    }
    m_iLoop = loop;
    if (m_poSprite) {
        // Loops can differ in cel count: going from cel 7 to a loop of 4 cels leaves cel 3. MoveTo
        // then takes over the new cel's size and offsets.
        m_iLastCel = std::max(m_poSprite->GetNumCels(m_iLoop) - 1, 0);
        m_iCel = std::clamp(m_iCel, 0, m_iLastCel);
        MoveTo(m_iAnchorX, m_iAnchorY);
    }
}

void zelView::SetCel(int32_t cel) {
    if (cel == m_iCel) return;
    if (!m_bInitialized) {
        m_iCel = cel;
        return;
    }
    const int32_t clamped = std::clamp(cel, 0, m_iLastCel);
    if (clamped == m_iCel) return;
    m_iCel = clamped;
    MoveTo(m_iAnchorX, m_iAnchorY);
}

int32_t zelView::GetCelXOffset() const {
    return m_poSprite ? m_poSprite->GetXOffset(m_iLoop, m_iCel) : 0;
}

int32_t zelView::GetCelYOffset() const {
    return m_poSprite ? m_poSprite->GetYOffset(m_iLoop, m_iCel) : 0;
}

// Invalidates before and after the change, so both the area left behind and the new one are
// redrawn.
void zelView::MoveTo(int32_t x, int32_t y) {
    const bool redraw = m_bInitialized && IsVisible();
    if (redraw) Invalidate();
    m_iAnchorX = x;
    m_iAnchorY = y;
    if (m_poSprite) {
        SetSize(m_poSprite->GetWidth(m_iLoop, m_iCel), m_poSprite->GetHeight(m_iLoop, m_iCel));
        // The anchor stays unscaled and only the offset grows: anchor 100, offset -5 and scale 2
        // put the left edge at 90.
        zelFeature::MoveTo(x + GetCelXOffset() * m_iScale, y + GetCelYOffset() * m_iScale);
    } else {
        zelFeature::MoveTo(x, y);
    }
    if (redraw) Invalidate();
}

void zelView::Hide() {
    if (m_bHidden) return;
    m_bHidden = true;
    if (m_bInitialized) Invalidate();
}

void zelView::Show() {
    if (!m_bHidden) return;
    m_bHidden = false;
    if (m_bInitialized) Invalidate();
}

void zelView::SetScale(int32_t scale) {
    zelFeature::SetScale(scale);
    // The cel offsets are multiplied by the scale, so the corner has to be worked out again from
    // the same anchor.
    MoveTo(m_iAnchorX, m_iAnchorY);
}

bool zelView::Contains(int32_t x, int32_t y) {
    if (!zelFeature::Contains(x, y)) return false;
    if (!m_poSprite || !m_bPixelHitTest) return true;
    // Screen distance is turned back into cel pixels: at scale 3, a point 10 pixels from the left
    // edge tests cel column 3.
    const int32_t k = m_iScale > 1 ? m_iScale : 1;
    return m_poSprite->HitTest(m_iLoop, m_iCel, (x - m_iLeft) / k, (y - m_iTop) / k, m_ucHitThreshold);
}

bool zelView::OnMe(zelEvent* event) {
    return Contains(event->m_iX, event->m_iY);
}

void zelView::Draw(const Rect& clip) {
    if (!m_poSprite || !m_pPlane || m_bHidden || m_ucAlpha == 0) return;
    VWindow* window = m_pPlane->GetWindow();
    if (!window || !window->GetFrameBuffer()) return;
    const int32_t k = m_iScale > 1 ? m_iScale : 1;
    const Rect area(m_iLeft, m_iTop, m_iLeft + GetWidth() * k, m_iTop + GetHeight() * k);
    const Rect d = area.Intersect(clip);
    if (d.IsEmpty()) return;
    // In cel pixels; a magnified cel draws whole source pixels, so its edge
    // pixels may reach up to scale - 1 pixels past the clip.
    const int32_t sx0 = (d.left - m_iLeft) / k, sy0 = (d.top - m_iTop) / k;
    // Rounds up where the start rounds down, so partly covered cel pixels are included. At scale 3
    // with the left edge at 100, a clip from 104 to 110 gives columns 1 to 3, drawn from 103 to
    // 112.
    const int32_t sx1 = (d.right - m_iLeft + k - 1) / k, sy1 = (d.bottom - m_iTop + k - 1) / k;
    const int32_t ox = m_pPlane->GetX(), oy = m_pPlane->GetY();
    // The rectangle is in plane coordinates; the plane's position is added to get window
    // coordinates.
    const int32_t dx = m_iLeft + sx0 * k + ox, dy = m_iTop + sy0 * k + oy;
    m_poSprite->Draw(m_iLoop, m_iCel, window->GetFrameBuffer(), dx, dy, dx + (sx1 - sx0), dy + (sy1 - sy0),
                     sx0, sy0, sx1, sy1, m_ucAlpha, k, 0);
}

void zelView::AdjustPalette(int32_t a, int32_t b) {
    if (m_poSprite) m_poSprite->AdjustPalette(a, b);
    if (m_bInitialized) Invalidate();
}

void zelView::SetAlpha(int32_t alpha) {
    const uint8_t a = uint8_t(std::clamp(alpha, 0, 255));
    if (a == m_ucAlpha) return;
    m_ucAlpha = a;
    if (m_bInitialized && IsVisible()) Invalidate();
}

bool zelView::IsPixelOpaque(int32_t x, int32_t y) const {
    if (!m_poSprite) return false;
    // Starts as transparent. Only an alpha byte of exactly 255 counts as opaque, so soft edge
    // pixels do not.
    uint32_t colour = 0;
    int kind = 0;
    m_poSprite->GetPixel(m_iLoop, m_iCel, x, y, &colour, &kind);
    return (colour >> 24) == 255;
}

void zelView::GetOpaqueRect(Rect* out) {
    if (!out) return;
    *out = Rect();
    const int32_t W = GetWidth(), H = GetHeight();
    if (W <= 0 || H <= 0 || !m_poSprite) return;
    auto rowOpaque = [&](int32_t y, int32_t x0, int32_t x1) {
        for (int32_t x = x0; x < x1; ++x)
            if (!IsPixelOpaque(x, y)) return false;
        return true;
    };
    auto columnOpaque = [&](int32_t x, int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y)
            if (!IsPixelOpaque(x, y)) return false;
        return true;
    };
    // Each row that fails narrows the span by one pixel on both sides, which steps past rounded
    // corners: in a cel 10 wide, row 0 is tested over 0 to 9, row 1 over 1 to 8. The span never
    // widens again, so the top row found stays opaque across whatever is left.
    int32_t left = 0, right = W, top = -1, bottom = -1;
    for (int32_t y = 0; y < H / 2; ++y) {
        if (rowOpaque(y, left, right)) {
            top = y;
            break;
        }
        ++left;
        --right;
    }
    if (top < 0) {
        ZEL_ASSERT_EXPR("y < iHeight / 2");
        return;
    }
    for (int32_t y = H - 1; y >= H / 2; --y) {
        if (rowOpaque(y, left, right)) {
            bottom = y + 1;
            break;
        }
        // The inset reached at the top is kept until the rows have come as far up from the bottom.
        // With an inset of 3, failures in the last two rows change nothing, and the third makes it
        // 4.
        if (left <= H - y) {
            ++left;
            --right;
        }
    }
    if (bottom < 0) {
        ZEL_ASSERT_EXPR("y >= iHeight / 2");
        return;
    }
    if (left >= right) return;
    int32_t l = -1;
    for (int32_t x = left; x < W / 2; ++x)
        if (columnOpaque(x, top, bottom)) {
            l = x;
            break;
        }
    if (l < 0) {
        ZEL_ASSERT_EXPR("iLeft < iWidth / 2");
        return;
    }
    // The right edge excludes its column, as every rectangle's does: the
    // first opaque column from the right is the last one inside.
    int32_t r = -1;
    for (int32_t x = right - 1; x >= W / 2; --x)
        if (columnOpaque(x, top, bottom)) {
            r = x + 1;
            break;
        }
    if (r < 0) {
        ZEL_ASSERT_EXPR("iRight >= iWidth / 2");
        return;
    }
    *out = Rect(l, top, r, bottom);
}

// Margins count from each side up to the first line holding a fully opaque pixel, so translucent
// pixels belong to the margin. With no opaque pixel, or no sprite, left and right both equal the
// width, top and bottom the height. Null outputs are skipped.
void zelView::GetTransparentMargins(int32_t* left, int32_t* top, int32_t* right, int32_t* bottom) {
    const int32_t W = std::max(GetWidth(), 0), H = std::max(GetHeight(), 0);
    auto rowEmpty = [&](int32_t y) {
        for (int32_t x = 0; x < W; ++x)
            if (IsPixelOpaque(x, y)) return false;
        return true;
    };
    auto columnEmpty = [&](int32_t x) {
        for (int32_t y = 0; y < H; ++y)
            if (IsPixelOpaque(x, y)) return false;
        return true;
    };
    int32_t t = 0, b = 0, l = 0, r = 0;
    while (t < H && rowEmpty(t))
        ++t;
    while (b < H && rowEmpty(H - 1 - b))
        ++b;
    while (l < W && columnEmpty(l))
        ++l;
    while (r < W && columnEmpty(W - 1 - r))
        ++r;
    if (left) *left = l;
    if (top) *top = t;
    if (right) *right = r;
    if (bottom) *bottom = b;
}

// When nothing is opaque the edges come out crossed: a 10 by 8 cel gives (10, 8, 0, 0).
void zelView::GetOpaqueBounds(Rect* out) {
    if (!out) return;
    int32_t l, t, r, b;
    GetTransparentMargins(&l, &t, &r, &b);
    *out = Rect(l, t, GetWidth() - r, GetHeight() - b);
}

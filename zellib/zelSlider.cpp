/*
 * Maps an integer range onto the pixels a thumb can travel, and back. Mouse input on the thumb or
 * the ruler moves the thumb and calls ThumbMoved, which derives the value from the thumb's place
 * and tells the plane. In the other direction SetValue stores a value and, if asked, has
 * PositionThumb place the thumb. The plane must be set before Create, which hands it on to the
 * ruler and the thumb.
 */
#include "zellib/zelSlider.h"

#include "zellib/platform/Assert.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"

#include <algorithm>
#include <cstdlib>

// The thumb.

bool zelSliderThumb::WantsEvent(zelEvent* event) {
    return m_pSlider->IsEnabled() && zelProp::WantsEvent(event);
}

// The grab offset keeps the thumb from jumping to the pointer: a press at 156 on a thumb at 150
// stores 6, and a move to 170 puts the thumb at 164.
void zelSliderThumb::BeginDrag(zelEvent* event) {
    StartTracking(event);
    m_iGrabX = event->m_iX - GetViewX();
    m_iGrabY = event->m_iY - GetViewY();
    // Held through the plane's capture, so a release off the plane still ends the drag.
    if (m_pPlane) m_pPlane->SetCapture(this);
}

void zelSliderThumb::OnMouseDown(zelEvent* event) {
    event->m_bClaimed = true;
    BeginDrag(event);
}

void zelSliderThumb::OnMouseUp(zelEvent* event) {
    StopTracking(event);
    event->m_bClaimed = true;
    if (m_pPlane && m_pPlane->GetCapture() == this) m_pPlane->SetCapture(nullptr);
}

void zelSliderThumb::OnMouseMove(zelEvent* event) {
    // The capture hands the move over before the cast does: act on it once.
    if (!m_bTracking || event->m_bClaimed) return;
    if (m_pSlider->IsHorizontal())
        MoveTo(event->m_iX - m_iGrabX, GetViewY());
    else
        MoveTo(GetViewX(), event->m_iY - m_iGrabY);
    m_pSlider->ThumbMoved();
    event->m_bClaimed = true;
}

void zelSliderThumb::MoveTo(int32_t x, int32_t y) {
    const int32_t start = m_pSlider->GetTravelStart(), end = m_pSlider->GetTravelEnd();
    // The bounds are sorted, so a travel whose end lies before its start clamps too.
    auto clamp = [&](int32_t v) { return std::max(std::min(v, std::max(start, end)), std::min(start, end)); };
    if (m_pSlider->IsHorizontal())
        x = clamp(x);
    else
        y = clamp(y);
    zelProp::MoveTo(x, y);
}

// The ruler.

bool zelSliderRuler::WantsEvent(zelEvent* event) {
    if (!m_pSlider->IsEnabled()) return false;
    // A press on the thumb is left to the thumb; taken here, it would shift the thumb's far edge
    // to the pointer.
    if (event->m_iType == EVENT_BUTTON_DOWN && m_pSlider->GetThumb()->OnMe(event)) return false;
    return zelView::WantsEvent(event);
}

void zelSliderRuler::OnMouseDown(zelEvent* event) {
    zelSliderThumb* thumb = m_pSlider->GetThumb();
    // The thumb's far edge comes to the click, and a drag may follow at once.
    if (m_pSlider->IsHorizontal())
        thumb->MoveTo(event->m_iX - thumb->GetWidth(), thumb->GetViewY());
    else
        thumb->MoveTo(thumb->GetViewX(), event->m_iY - thumb->GetHeight());
    m_pSlider->ThumbMoved();
    // Comes after MoveTo, since the grab offset is measured from the thumb's new, possibly clamped
    // place.
    thumb->BeginDrag(event);
}

// The slider.

zelSlider::zelSlider() : m_pThumb(new zelSliderThumb(this)), m_pRuler(new zelSliderRuler(this)) {}

zelSlider::~zelSlider() {
    // The plane must not keep a deleted thumb as its capture.
    if (m_pPlane && m_pPlane->GetCapture() == m_pThumb) m_pPlane->SetCapture(nullptr);
    delete m_pThumb;
    delete m_pRuler;
}

// Travel is stored in the coordinates of iX and iY: iX 50 with iTravelStart 10 gives 60. The value
// is not set here, and the thumb sits at 0 along the axis until PositionThumb runs.
void zelSlider::Create(const zelSliderSetup& s, int32_t id) {
    Init();
    SetId(id);
    m_iOrientation = s.iOrientation;
    m_iMinimum = s.iMinimum;
    m_iMaximum = s.iMaximum;
    m_pRuler->SetPlane(m_pPlane);
    m_pRuler->InitView(s.iRulerView, s.iX, s.iY, s.iPriority, -1);
    m_pThumb->SetPlane(m_pPlane);
    if (IsHorizontal()) {
        m_iTravelXStart = s.iX + s.iTravelStart;
        m_iTravelXEnd = s.iX + s.iTravelEnd;
        m_iTravelYStart = m_iTravelYEnd = 0;
        m_pThumb->InitView(s.iThumbView, 0, s.iY + s.iThumbCrossOffset, s.iPriority + 1, -1);
    } else {
        m_iTravelYStart = s.iY + s.iTravelStart;
        m_iTravelYEnd = s.iY + s.iTravelEnd;
        m_iTravelXStart = m_iTravelXEnd = 0;
        m_pThumb->InitView(s.iThumbView, s.iX + s.iThumbCrossOffset, 0, s.iPriority + 1, -1);
    }
}

void zelSlider::MoveTo(int32_t x, int32_t y) {
    const int32_t dx = x - m_pRuler->GetViewX(), dy = y - m_pRuler->GetViewY();
    m_pRuler->MoveTo(x, y);
    m_pThumb->MoveTo(m_pThumb->GetViewX() + dx, m_pThumb->GetViewY() + dy);
}

void zelSlider::SetPriority(int32_t priority) {
    zelFeature::SetPriority(priority);
    m_pRuler->SetPriority(priority);
    m_pThumb->SetPriority(priority + 1);
}

void zelSlider::Hide() {
    zelFeature::Hide();
    m_pRuler->Hide();
    m_pThumb->Hide();
}

void zelSlider::Show() {
    zelFeature::Show();
    m_pRuler->Show();
    m_pThumb->Show();
}

bool zelSlider::Contains(int32_t x, int32_t y) {
    return m_pRuler->Contains(x, y);
}

int32_t zelSlider::GetThumbPosition() const {
    return IsHorizontal() ? m_pThumb->GetViewX() : m_pThumb->GetViewY();
}

// Both end pixels count, hence the + 1: a travel of 100 to 200 over the range 0 to 10 gives 101 /
// 10 = 10.1.
double zelSlider::PixelsPerUnit() const {
    const int32_t range = std::abs(m_iMaximum - m_iMinimum);
    const int32_t travel = GetTravelEnd() - GetTravelStart() + 1;
    return range == 0 ? 0.0 : double(travel) / double(range);
}

// With travel 100 to 200 and range 0 to 10, value 5 lands at 100 + int(50.5) = 150. The maximum is
// handled apart, as the formula would give 201, one pixel past the end.
void zelSlider::PositionThumb() {
    const int32_t d = std::abs(m_iMinimum - m_iValue);
    int32_t pos;
    // A range of 0 has no units to spread: the thumb rests at the end.
    if (d + m_iMinimum == m_iMaximum || m_iMaximum == m_iMinimum)
        pos = GetTravelEnd();
    else
        pos = GetTravelStart() + int32_t(double(d) * PixelsPerUnit());
    if (IsHorizontal())
        m_pThumb->SetX(pos);
    else
        m_pThumb->SetY(pos);
}

void zelSlider::UpdateValueFromThumb() {
    if (m_iMaximum == m_iMinimum) {
        SetValue(m_iMinimum, false);
        return;
    }
    const double p = PixelsPerUnit();
    // The range is not 0 here, so p is 0 just when the travel's end lies one pixel before its
    // start.
    if (p == 0.0) {
        ZEL_FAIL("the slider track has no pixels per unit");
        return;
    }
    // The + 1 makes up for the fraction PositionThumb cuts off: at 10.1 pixels per unit value 1
    // sits 10 pixels in, and 11 / 10.1 gives 1 again where 10 / 10.1 would give 0.
    const int32_t q = GetThumbPosition() - GetTravelStart() + 1;
    SetValue(int32_t(double(m_iMinimum) + double(q) / p), false);
}

// The value is updated first, so a handler of OnSliderMove reads the new one; the call comes even
// if the value stayed the same.
void zelSlider::ThumbMoved() {
    UpdateValueFromThumb();
    if (zelPlane* plane = m_pThumb->GetPlane()) plane->OnSliderMove(m_iId);
}

void zelSlider::SetValue(int32_t value, bool moveThumb) {
    if (value == m_iValue) {
        if (moveThumb) PositionThumb();
        return;
    }
    const int32_t lo = std::min(m_iMinimum, m_iMaximum), hi = std::max(m_iMinimum, m_iMaximum);
    m_iValue = std::max(lo, std::min(value, hi));
    if (moveThumb) PositionThumb();
    if (m_pPlane) m_pPlane->OnSliderChange(m_iId);
    OnValueChanged();
}

zelSlider* zelPlane::AddSlider(zelSlider* slider, int32_t id, const zelSliderSetup& setup) {
    if (!slider) slider = new zelSlider;
    m_oSliders.Add(slider);
    slider->SetPlane(this);
    slider->Create(setup, id);
    slider->Show();
    return slider;
}

zelSlider* zelPlane::FindSlider(int32_t id) const {
    return static_cast<zelSlider*>(FindInList(m_oSliders, id));
}

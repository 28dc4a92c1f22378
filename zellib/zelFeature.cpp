/*
 * Holds a feature's rectangle, visibility and drag state, hands input events to its handlers and
 * ties it to a plane. A new feature sits on one global list until Init moves it into a plane's
 * cast, and m_bInitialized records which of the two it belongs to. HandleEvent lets WantsEvent
 * filter an event before it calls the handler for its type; the default button handlers start and
 * stop tracking. Redraw requests end in InvalidateArea, which passes a scaled copy of the
 * rectangle to the plane; MoveTo and SetSize here make no such request.
 */
#include "zellib/zelFeature.h"

#include "zellib/platform/VPrintJob.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelEvent.h"
#include "zellib/zelList.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"

namespace {
// Made at program start (before any leak baseline) and destroyed at exit.
zelList g_oUnplacedFeatures;
} // namespace

zelList* GetUnplacedFeatures() {
    return &g_oUnplacedFeatures;
}

// Takes the head each time, since the list shrinks as it goes and a rising index would skip
// entries.
void DeleteUnplacedFeatures() {
    zelList* list = GetUnplacedFeatures();
    while (!list->IsEmpty()) {
        zelObject* f = list->At(0);
        list->Remove(f); // the destructor would find it gone
        delete f;
    }
}

zelFeature::zelFeature() {
    GetUnplacedFeatures()->Add(this);
}

// Before Init, m_pPlane is just a plane noted for later and the feature is in no cast, so the flag
// is tested before the pointer.
zelFeature::~zelFeature() {
    if (!m_bInitialized)
        GetUnplacedFeatures()->Remove(this);
    else if (m_pPlane)
        m_pPlane->RemoveFromCast(this);
}

bool zelFeature::WantsEvent(zelEvent* event) {
    if (m_bHidden) return false;
    const uint32_t mods = event->m_uModifiers;
    switch (event->m_iType) {
    case EVENT_BUTTON_DOWN:
        // While one button is tracked, a second press is refused, so it cannot overwrite the grab
        // offset.
        if (event->m_bClaimed || !OnMe(event) || m_bTracking) return false;
        if (mods & MOD_LEFT_BUTTON) return AcceptsMouseDown(event);
        if (mods & MOD_RIGHT_BUTTON) return AcceptsRightMouseDown(event);
        return false;
    case EVENT_BUTTON_UP:
        // No hit test here: a drag may end outside the rectangle and must still stop the tracking.
        if (event->m_bClaimed || !m_bTracking) return false;
        if (mods & MOD_LEFT_BUTTON) return AcceptsMouseUp(event);
        if (mods & MOD_RIGHT_BUTTON) return AcceptsRightMouseUp(event);
        return false;
    case EVENT_KEY:
        return !event->m_bClaimed && AcceptsKey(event);
    default:
        return true;
    }
}

void zelFeature::HandleEvent(zelEvent* event) {
    if (!WantsEvent(event)) return;
    const uint32_t mods = event->m_uModifiers;
    switch (event->m_iType) {
    case EVENT_BUTTON_DOWN:
        if (mods & MOD_LEFT_BUTTON) OnMouseDown(event);
        if (mods & MOD_RIGHT_BUTTON) OnRightMouseDown(event);
        break;
    case EVENT_BUTTON_UP:
        if (mods & MOD_LEFT_BUTTON) OnMouseUp(event);
        if (mods & MOD_RIGHT_BUTTON) OnRightMouseUp(event);
        break;
    case EVENT_MOUSE_MOVE:
        OnMouseMove(event);
        break;
    case EVENT_KEY:
        OnKeyDown(event);
        break;
    case EVENT_WHEEL:
        OnMouseWheel(event);
        break;
    default:
        OnOtherEvent(event);
        break;
    }
}

void zelFeature::Init() {
    if (!m_pPlane && g_poShell) m_pPlane = g_poShell->GetMainPlane();
    if (m_pPlane) {
        m_pPlane->AddToCast(this);
        if (IsVisible()) Invalidate();
    }
    // Leaving the list and setting the flag belong together, as the destructor picks its list by
    // the flag. This happens even when no plane was found, and DeleteUnplacedFeatures then no
    // longer deletes the feature.
    GetUnplacedFeatures()->Remove(this);
    m_bInitialized = true;
}

void zelFeature::MoveTo(int32_t x, int32_t y) {
    // The size is read first because it is derived from the edges that are about to change.
    const int32_t w = GetWidth(), h = GetHeight();
    m_iLeft = x;
    m_iTop = y;
    m_iRight = x + w;
    m_iBottom = y + h;
}

void zelFeature::SetPriority(int32_t priority) {
    if (priority == m_iPriority) return;
    // Stored before the re-sort, so that the plane finds the new value when it places the feature
    // again.
    m_iPriority = priority;
    if (!m_pPlane) return;
    m_pPlane->ResortInCast(this);
    if (m_bInitialized && IsVisible()) Invalidate();
}

void zelFeature::SetSize(int32_t width, int32_t height) {
    m_iRight = m_iLeft + width;
    m_iBottom = m_iTop + height;
}

void zelFeature::SetScale(int32_t scale) {
    m_iScale = scale;
    Invalidate();
}

bool zelFeature::Contains(int32_t x, int32_t y) {
    return IsVisible() && m_iLeft <= x && x <= m_iRight && m_iTop <= y && y <= m_iBottom;
}

bool zelFeature::OnMe(zelEvent* event) {
    return Contains(event->m_iX, event->m_iY);
}

void zelFeature::Center(int32_t dx, int32_t dy) {
    if (!m_pPlane) return;
    MoveTo(m_pPlane->GetWidth() / 2 - GetWidth() / 2 + dx, m_pPlane->GetHeight() / 2 - GetHeight() / 2 + dy);
}

void zelFeature::CenterOn(zelFeature* other) {
    if (!other) return;
    MoveTo(other->GetX() + other->GetWidth() / 2 - GetWidth() / 2,
           other->GetY() + other->GetHeight() / 2 - GetHeight() / 2);
}

void zelFeature::MoveOffScreen() {
    // The 10000 mark doubles as the "parked" state: x = 50 becomes 10050, and a second call leaves
    // it there.
    if (m_iLeft < 10000) MoveTo(m_iLeft + 10000, m_iTop);
}

void zelFeature::MoveOnScreen() {
    if (m_iLeft >= 10000) MoveTo(m_iLeft - 10000, m_iTop);
}

void zelFeature::SetPlane(zelPlane* plane) {
    // A feature not yet initialized only named its plane, which may be gone by now.
    if (m_pPlane && m_bInitialized) {
        // The old area must be marked while m_pPlane still names the old plane.
        Invalidate();
        m_pPlane->RemoveFromCast(this);
    }
    m_pPlane = plane;
    if (m_bInitialized && m_pPlane) {
        m_pPlane->AddToCast(this);
        Invalidate();
    }
}

void zelFeature::Setup(int32_t x, int32_t y, int32_t priority, int32_t id) {
    // Init comes first so that the feature is in its cast when SetPriority re-sorts it.
    Init();
    MoveTo(x, y);
    SetPriority(priority);
    SetId(id);
}

void zelFeature::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

void zelFeature::StartTracking(zelEvent* event) {
    m_bTracking = true;
    if (m_bDraggable && !(event->m_uModifiers & MOD_RIGHT_BUTTON)) {
        // The offset keeps the grabbed point under the pointer: a feature at x = 100 pressed at
        // 112 stores 12, and a release at 150 puts it at 138.
        m_iGrabX = event->m_iX - GetX();
        m_iGrabY = event->m_iY - GetY();
    }
}

void zelFeature::StopTracking(zelEvent* event) {
    m_bTracking = false;
    if (m_bDraggable && !(event->m_uModifiers & MOD_RIGHT_BUTTON))
        MoveTo(event->m_iX - m_iGrabX, event->m_iY - m_iGrabY);
}

void zelFeature::Invalidate() {
    InvalidateArea(GetRect());
}

void zelFeature::InvalidateArea(const Rect& rect) {
    if (!m_pPlane) return;
    Rect r = rect;
    // Scaling grows the area from its top left corner: left 10, right 20 at scale 3 gives right
    // 40.
    if (m_iScale > 1) {
        r.right = r.left + (r.right - r.left) * m_iScale;
        r.bottom = r.top + (r.bottom - r.top) * m_iScale;
    }
    m_pPlane->InvalidateRect(r);
}

Rect zelFeature::GetPrintRect(const Rect* rect) const {
    Rect r = GetRect();
    if (!rect) return r;
    return Rect(rect->left < 0 ? r.left : rect->left, rect->top < 0 ? r.top : rect->top,
                rect->right < 0 ? r.right : rect->right, rect->bottom < 0 ? r.bottom : rect->bottom);
}

bool zelFeature::PrintWindow(VPrintJob* job, Rect* destination, int mode, int flags, const Rect* rect) {
    if (!job || !m_pPlane || !m_pPlane->GetWindow()) return false;
    VWindow* window = m_pPlane->GetWindow();
    window->InvalidateAll();
    return job->PrintWindow(window, GetPrintRect(rect), destination, mode, flags);
}

bool zelFeature::PrintRect(VPrintJob* job, Rect* destination, int mode, int flags, const Rect* rect) {
    if (!job) return false;
    return job->PrintArea(GetPrintRect(rect), destination, mode, flags);
}

/*
 * Shows a window of rows onto a list by keeping the first visible item and the thumb's pixel
 * position in step. Arrow and track clicks go through Scroll, which picks the item and then places
 * the thumb; a drag runs the other way, with UpdateFromThumb working out the item from the thumb.
 * Both paths end in Refresh, which has the subclass draw or clear each row. The box needs its
 * plane before Create, which hands that plane on to the five parts.
 */
#include "zellib/zelScrollBox.h"

#include "zellib/platform/Assert.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"

#include <algorithm>
#include <cmath>

// ---- Track

bool zelScrollRect::WantsEvent(zelEvent* event) {
    return m_pOwner->IsScrollingEnabled() && zelRect::WantsEvent(event);
}

void zelScrollRect::OnMouseDown(zelEvent* event) {
    StartTracking(event);
    event->m_bClaimed = true;
    if (m_pOwner->IsScrollingEnabled()) m_pOwner->PageTowards(event);
}

// ---- Arrows

zelScrollButton::zelScrollButton(zelScrollBox* owner, int32_t direction)
    : m_pOwner(owner), m_iDirection(direction) {
    SetRepeat(20, 10);
}

void zelScrollButton::OnClick() {
    m_pOwner->Scroll(m_iDirection, 1);
}

// ---- Thumb

bool zelScrollThumb::WantsEvent(zelEvent* event) {
    return m_pOwner->IsScrollingEnabled() && zelProp::WantsEvent(event);
}

int32_t zelScrollThumb::GetPosition() const {
    return m_pOwner->IsHorizontal() ? GetViewX() : GetViewY();
}

void zelScrollThumb::SetPosition(int32_t position) {
    if (m_pOwner->IsHorizontal())
        SetX(position);
    else
        SetY(position);
}

void zelScrollThumb::OnMouseDown(zelEvent* event) {
    StartTracking(event);
    event->m_bClaimed = true;
    const int32_t at = m_pOwner->IsHorizontal() ? event->m_iX : event->m_iY;
    // Keeps the distance from the thumb's anchor to the pointer, so the thumb doesn't jump when
    // grabbed. Pressed at 105 with the thumb at 100, it stores 5; a move to 125 then puts the
    // thumb at 120.
    if (m_pOwner->IsHorizontal())
        m_iGrabX = at - GetPosition();
    else
        m_iGrabY = at - GetPosition();
    // Held through the plane's capture, so a release off the plane still ends the drag.
    if (m_pPlane) m_pPlane->SetCapture(this);
}

void zelScrollThumb::OnMouseMove(zelEvent* event) {
    // The capture hands the move over before the cast does: act on it once.
    if (!m_bTracking || event->m_bClaimed) return;
    const int32_t at = m_pOwner->IsHorizontal() ? event->m_iX - m_iGrabX : event->m_iY - m_iGrabY;
    // The ends are sorted because std::clamp needs its lower bound first, and a track may be set
    // up with its end before its start.
    SetPosition(std::clamp(at, std::min(m_iTrackStart, m_iTrackEnd), std::max(m_iTrackStart, m_iTrackEnd)));
    m_pOwner->UpdateFromThumb();
    event->m_bClaimed = true;
}

void zelScrollThumb::OnMouseUp(zelEvent* event) {
    m_bTracking = false;
    event->m_bClaimed = true;
    if (m_pPlane && m_pPlane->GetCapture() == this) m_pPlane->SetCapture(nullptr);
    // First the resting place is rounded to an item, then the thumb snaps to the exact pixel of
    // that item, since a drag can stop between two.
    m_pOwner->UpdateFromThumb();
    m_pOwner->PositionThumb(m_pOwner->GetFirstVisibleItem());
}

// ---- The box

zelScrollBox::zelScrollBox()
    : m_pBackground(new zelProp), m_pTrack(new zelScrollRect(this)), m_pForward(new zelScrollButton(this, 0)),
      m_pBack(new zelScrollButton(this, 1)), m_pThumb(new zelScrollThumb(this)) {}

zelScrollBox::~zelScrollBox() {
    // The plane must not keep its capture on a part that is about to be deleted.
    if (m_pPlane && m_pPlane->GetCapture() &&
        (m_pPlane->GetCapture() == m_pThumb || m_pPlane->GetCapture() == m_pForward ||
         m_pPlane->GetCapture() == m_pBack))
        m_pPlane->SetCapture(nullptr);
    delete m_pBackground;
    delete m_pTrack;
    delete m_pForward;
    delete m_pBack;
    delete m_pThumb;
}

// The parts are stacked from the box's priority upwards: background, track at +1, arrows at +2,
// thumb at +3. SetPriority repeats these steps and has to stay in line with them.
void zelScrollBox::Create(const zelScrollBoxSetup& s, int32_t id) {
    zelFeature::Setup(s.iX, s.iY, s.iPriority, id);
    m_iOrientation = s.iOrientation;
    for (zelFeature* part : {static_cast<zelFeature*>(m_pBackground), static_cast<zelFeature*>(m_pTrack),
                             static_cast<zelFeature*>(m_pForward), static_cast<zelFeature*>(m_pBack),
                             static_cast<zelFeature*>(m_pThumb)})
        part->SetPlane(m_pPlane);
    m_bHasBackground = s.iBackground != 0;
    if (m_bHasBackground)
        m_pBackground->InitView(s.iBackground, s.iX, s.iY, s.iPriority, -1);
    else
        m_pBackground->Hide();
    m_pTrack->SetRectAndSize(s.iTrackWidth, s.iTrackHeight, s.iX + s.iTrackX, s.iY + s.iTrackY,
                             s.iPriority + 1, -1);
    m_pForward->InitView(s.iForwardArrow, s.iX + s.iForwardX, s.iY + s.iForwardY, s.iPriority + 2, -1);
    m_pBack->InitView(s.iBackArrow, s.iX + s.iBackX, s.iY + s.iBackY, s.iPriority + 2, -1);
    if (IsHorizontal()) {
        // The travel is set before InitView, which reads the track start back as the thumb's first
        // position.
        m_pThumb->SetTrack(s.iX + s.iTrackStart, s.iX + s.iTrackEnd);
        m_pThumb->InitView(s.iThumb, m_pThumb->GetTrackStart(), s.iY + s.iThumbCross, s.iPriority + 3, -1);
    } else {
        m_pThumb->SetTrack(s.iY + s.iTrackStart, s.iY + s.iTrackEnd);
        m_pThumb->InitView(s.iThumb, s.iX + s.iThumbCross, m_pThumb->GetTrackStart(), s.iPriority + 3, -1);
    }
}

void zelScrollBox::MoveTo(int32_t x, int32_t y) {
    // Taken before the base class moves the box, as the old position is lost afterwards. The parts
    // are then shifted by this difference, which keeps a dragged thumb at its place along the
    // track.
    const int32_t dx = x - GetX(), dy = y - GetY();
    zelFeature::MoveTo(x, y);
    if (dx == 0 && dy == 0) return;
    m_pBackground->MoveTo(m_pBackground->GetViewX() + dx, m_pBackground->GetViewY() + dy);
    m_pTrack->MoveTo(m_pTrack->GetX() + dx, m_pTrack->GetY() + dy);
    m_pForward->MoveTo(m_pForward->GetViewX() + dx, m_pForward->GetViewY() + dy);
    m_pBack->MoveTo(m_pBack->GetViewX() + dx, m_pBack->GetViewY() + dy);
    m_pThumb->MoveTo(m_pThumb->GetViewX() + dx, m_pThumb->GetViewY() + dy);
    const int32_t d = IsHorizontal() ? dx : dy;
    m_pThumb->SetTrack(m_pThumb->GetTrackStart() + d, m_pThumb->GetTrackEnd() + d);
}

void zelScrollBox::SetPriority(int32_t priority) {
    zelFeature::SetPriority(priority);
    m_pBackground->SetPriority(priority);
    m_pTrack->SetPriority(priority + 1);
    m_pForward->SetPriority(priority + 2);
    m_pBack->SetPriority(priority + 2);
    m_pThumb->SetPriority(priority + 3);
}

void zelScrollBox::Hide() {
    zelFeature::Hide();
    m_pBackground->Hide();
    m_pTrack->Hide();
    m_pForward->Hide();
    m_pBack->Hide();
    m_pThumb->Hide();
}

void zelScrollBox::Show() {
    zelFeature::Show();
    if (m_bHasBackground) m_pBackground->Show();
    m_pTrack->Show();
    m_pForward->Show();
    m_pBack->Show();
    // With scrolling off the thumb stays hidden even when the box is shown again.
    if (m_bScrolling) m_pThumb->Show();
}

bool zelScrollBox::Contains(int32_t x, int32_t y) {
    if (m_bHasBackground) return m_pBackground->Contains(x, y);
    return m_pTrack->Contains(x, y) || m_pForward->Contains(x, y) || m_pBack->Contains(x, y);
}

void zelScrollBox::EnableScrolling() {
    m_bScrolling = true;
    m_pThumb->Show();
    m_pForward->Enable();
    m_pBack->Enable();
}

void zelScrollBox::DisableScrolling() {
    m_bScrolling = false;
    m_pThumb->Hide();
    m_pForward->Disable();
    m_pBack->Disable();
}

// This is also the highest first item: 10 items with 4 visible give 6, so the last window shows
// items 6 to 9. When everything fits the result is 0, not a negative number.
int32_t zelScrollBox::GetScrollRange() {
    return std::max(GetNumItems() - GetNumVisible(), 0);
}

int32_t zelScrollBox::GetTrackLength() const {
    return m_pThumb->GetTrackEnd() - m_pThumb->GetTrackStart();
}

bool zelScrollBox::IsItemVisible(int32_t index) {
    return m_iFirstVisibleItem <= index && index < m_iFirstVisibleItem + GetNumVisible();
}

void zelScrollBox::Scroll(int32_t direction, int32_t count) {
    const int32_t old = m_iFirstVisibleItem, items = GetNumItems(), visible = GetNumVisible();
    // Lets a subclass force the redraw below even when the list has no range or the first item
    // stays the same.
    const bool rescroll = NeedsRescroll();
    if (GetScrollRange() == 0 && !rescroll) return;
    int32_t first = old;
    // Goes forward by count unless the window would pass the last item. With 10 items, 4 visible
    // and first at 4, a count of 1 gives 5, while a count of 3 stops at 10 - 4 = 6.
    if (direction == 0)
        first = first + count - 1 + visible < items ? first + count : items - visible;
    else
        first = std::max(first - count, 0);
    // A forced rescroll can get here with fewer items than rows: 3 items in 5 rows would give -2
    // above.
    first = std::max(first, 0);
    // Stored before Refresh, which reads it to choose the item for each row.
    m_iFirstVisibleItem = first;
    // Also when nothing moved, rows that were hidden must come back.
    if (first == old && !rescroll) return;
    if (first < 0 || first > items - 1)
        ZEL_ASSERT_EXPR("firstVisibleItem >= 0 && firstVisibleItem <= (GetNumItems() - 1)");
    PositionThumb(first);
    Refresh();
}

void zelScrollBox::Refresh() {
    const int32_t visible = GetNumVisible(), items = GetNumItems();
    if (visible == 0) return;
    // A box whose scrolling is off keeps its arrows off and its thumb away.
    if (items > visible && m_bScrolling) {
        m_pForward->Enable();
        m_pBack->Enable();
        // A refresh of a hidden box must not bring its thumb onto the screen by itself.
        if (IsVisible()) m_pThumb->Show();
    } else {
        m_pForward->Disable();
        m_pBack->Disable();
        m_pThumb->Hide();
    }
    for (int32_t r = 0; r < visible; ++r) {
        const int32_t i = m_iFirstVisibleItem + r;
        // Rows past the last item are cleared so that they don't keep what they showed before.
        if (i < items)
            DrawItem(i, r);
        else
            ClearRow(r);
    }
}

void zelScrollBox::PositionThumb(int32_t first) {
    const int32_t items = GetNumItems(), visible = GetNumVisible(), range = GetScrollRange();
    int32_t pos = m_pThumb->GetTrackStart();
    // The last window is pinned to the track's end. Testing first against 0 keeps the thumb at the
    // start when everything fits, and the range test below avoids a division by zero. On a track
    // from 100 to 200 with 10 items and 4 visible, first item 3 gives 100 + 100 * 3 / 6 = 150.
    if (first != 0 && first >= items - visible)
        pos = m_pThumb->GetTrackEnd();
    else if (range != 0)
        pos = m_pThumb->GetTrackStart() + GetTrackLength() * first / range;
    m_pThumb->SetPosition(pos);
}

void zelScrollBox::PageTowards(zelEvent* event) {
    const int32_t at = IsHorizontal() ? event->m_iX : event->m_iY;
    // One item less than a full window, so a row of the old page stays in view: 4 visible rows
    // page by 3. At least 1, so that a box with a single row still moves.
    const int32_t page = std::max(GetNumVisible() - 1, 1);
    Scroll(at < m_pThumb->GetPosition() ? 1 : 0, page);
}

void zelScrollBox::UpdateFromThumb() {
    const int32_t range = GetScrollRange();
    if (range != 0) {
        const int32_t length = GetTrackLength();
        // A track of no length has one place: the first item.
        if (length == 0) {
            m_iFirstVisibleItem = 0;
        } else {
            // The reverse of PositionThumb, rounded to the nearest item. With a track from 100 to
            // 200 and a range of 6, an item takes about 16.7 pixels: a thumb at 140 gives 2.4 and
            // so item 2, one at 145 gives 2.7 and so item 3. The division is done in double
            // because whole pixels per item would drift over a long list.
            const double v =
                double(m_pThumb->GetPosition() - m_pThumb->GetTrackStart()) / (double(length) / range);
            m_iFirstVisibleItem = std::clamp(int32_t(std::floor(v + 0.5)), 0, range);
        }
    }
    Refresh();
}

void zelScrollBox::SetSelection(int32_t index, bool scrollIntoView) {
    // Choosing the selected item again neither redraws nor notifies.
    if (index == m_iSelection) return;
    m_iSelection = index;
    if (index < 0) return;
    if (!IsItemVisible(index)) PositionThumb(index);
    if (scrollIntoView) EnsureVisible(index);
    Refresh();
    // Comes last, so the plane hears of the selection once the box has been scrolled and redrawn.
    NotifySelection();
}

void zelScrollBox::ClearSelection() {
    m_iSelection = -1;
    Refresh();
}

void zelScrollBox::NotifySelection() {
    if (m_pPlane) m_pPlane->OnListSelect(m_iId);
}

void zelScrollBox::EnsureVisible(int32_t index) {
    if (IsItemVisible(index)) return;
    // Scrolls no further than needed. An item below the window lands in the last row: with first
    // at 0 and 4 visible, item 6 scrolls by 6 - 3 = 3, showing items 3 to 6. An item above it
    // lands in the first row.
    if (index > m_iFirstVisibleItem)
        Scroll(0, index - (m_iFirstVisibleItem + GetNumVisible() - 1));
    else
        Scroll(1, m_iFirstVisibleItem - index);
}

// ---- Plane controls: scroll boxes

zelScrollBox* zelPlane::AddScrollBox(zelScrollBox* box, int32_t id, const zelScrollBoxSetup& setup) {
    if (!box) box = new zelScrollBox;
    m_oScrollBoxes.Add(box);
    // Must come before Create, which passes the box's plane on to its parts.
    box->SetPlane(this);
    box->Create(setup, id);
    box->Show();
    return box;
}

zelScrollBox* zelPlane::FindScrollBox(int32_t id) const {
    // The cast relies on this list holding nothing but scroll boxes.
    return static_cast<zelScrollBox*>(FindInList(m_oScrollBoxes, id));
}

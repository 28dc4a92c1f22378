/*
 * Lets the player scroll a list by arrow buttons, by clicking the track or by dragging the thumb.
 * All three end in SetFirstItem, which stores selectedID and puts the thumb where that item
 * belongs; the buttons and the track go there through SelectItem, the drag through FollowThumb.
 * Positions come from trackLength, which Layout measures, so the box needs its size and place
 * before the thumb can be positioned. The box starts inactive and ignores track clicks until
 * Activate.
 */
#include "casino/KenoScrollBox.h"

#include "data/DataIds.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelEvent.h"

#include <algorithm>
#include <cmath>

namespace {

// A view of 0 stands for no picture chosen, and the standard one is used.
int32_t Or(int32_t view, int32_t fallback) {
    return view ? view : fallback;
}

} // namespace

void KenoScrollButton::OnClick() {
    if (owner) owner->SelectItem(direction, 1);
}

// ---------------------------------------------------------------- the thumb

void KenoScroller::HandleEvent(zelEvent* event) {
    if (!event || event->m_bClaimed || !owner) return;
    const bool over = OnMe(event);
    // A drag goes on when the pointer leaves the thumb.
    if (!over && !m_bTracking) return;
    const bool left = (event->m_uModifiers & MOD_LEFT_BUTTON) != 0;
    const bool right = (event->m_uModifiers & MOD_RIGHT_BUTTON) != 0;
    switch (event->m_iType) {
    case EVENT_BUTTON_DOWN:
        if (!over) return;
        if (right) {
            event->m_bClaimed = true;
        } else if (left && !m_bTracking) {
            m_bTracking = true;
            event->m_bClaimed = true;
            // The distance from the thumb's corner to the pointer is kept so that the thumb does
            // not jump when the drag starts.
            if (owner->IsHorizontal())
                grabX = event->m_iX - GetX();
            else
                grabY = event->m_iY - GetY();
        }
        break;
    case EVENT_BUTTON_UP:
        if (left && m_bTracking) {
            owner->FollowThumb();
            m_bTracking = false;
            event->m_bClaimed = true;
        }
        break;
    case EVENT_MOUSE_MOVE:
        if (!m_bTracking) return;
        if (owner->IsHorizontal())
            MoveTo(std::clamp(event->m_iX - grabX, minPos, maxPos), GetY());
        else
            MoveTo(GetX(), std::clamp(event->m_iY - grabY, minPos, maxPos));
        // This snaps the thumb to a whole item. The next move starts again from the pointer and
        // the grab distance, so the rounding does not add up.
        owner->FollowThumb();
        event->m_bClaimed = true;
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- the box

KenoScrollBox::KenoScrollBox(int32_t horizontal) : horizontal(horizontal) {
    upButton = new KenoScrollButton(this, 1);
    downButton = new KenoScrollButton(this, 0);
    upButton->SetRepeat(20, 10);
    downButton->SetRepeat(20, 10);
    thumb = new KenoScroller(this);
}

KenoScrollBox::~KenoScrollBox() {
    delete upButton;
    delete downButton;
    delete thumb;
}

void KenoScrollBox::SetViews(int32_t up, int32_t down, int32_t thumbPicture) {
    // Kept because Init sets the pictures again from these fields.
    upView = up;
    downView = down;
    thumbView = thumbPicture;
    upButton->SetButtonView(Or(upView, PIC_SCROLL_UP));
    downButton->SetButtonView(Or(downView, PIC_SCROLL_DOWN));
    thumb->SetView(Or(thumbView, PIC_SCROLL_THUMB_VERTICAL));
}

void KenoScrollBox::Init() {
    SetFrameColorRGB(0, 0, 0);
    zelFeature::Init();
    upButton->SetPlane(GetPlane());
    upButton->SetButtonView(Or(upView, PIC_SCROLL_UP));
    upButton->SetCel(0);
    upButton->Init();
    downButton->SetPlane(GetPlane());
    downButton->SetButtonView(Or(downView, PIC_SCROLL_DOWN));
    downButton->SetCel(0);
    downButton->Init();
    thumb->SetPlane(GetPlane());
    thumb->SetView(Or(thumbView, PIC_SCROLL_THUMB_VERTICAL));
    thumb->SetCel(0);
    thumb->Init();
    Deactivate();
}

// The thumb's range lies between the buttons. With a vertical box at y 100, 200 high, and all
// parts 16 high, the down button goes to 285 and the thumb runs from 116 to 269, a track of 153.
// The thumb returns to the start while selectedID stays as it was.
void KenoScrollBox::Layout() {
    const int32_t x = GetX(), y = GetY();
    upButton->MoveTo(x, y);
    if (horizontal) {
        downButton->MoveTo(x + GetWidth() - (downButton->GetWidth() - 1), y);
        thumb->MoveTo(x + upButton->GetWidth(), y);
        thumb->SetRange(thumb->GetX(), downButton->GetX() - thumb->GetWidth());
    } else {
        downButton->MoveTo(x, y + GetHeight() - (downButton->GetHeight() - 1));
        thumb->MoveTo(x, y + upButton->GetHeight());
        thumb->SetRange(thumb->GetY(), downButton->GetY() - thumb->GetHeight());
    }
    trackLength = thumb->GetMaxPos() - thumb->GetMinPos();
}

void KenoScrollBox::MoveTo(int32_t x, int32_t y) {
    zelRect::MoveTo(x, y);
    Layout();
}

void KenoScrollBox::SetSize(int32_t width, int32_t height) {
    zelRect::SetSize(width, height);
    Layout();
}

void KenoScrollBox::SetPriority(int32_t priority) {
    zelRect::SetPriority(priority);
    upButton->SetPriority(priority + 1);
    downButton->SetPriority(priority + 1);
    thumb->SetPriority(priority + 1);
}

void KenoScrollBox::Show() {
    zelRect::Show();
    upButton->Show();
    downButton->Show();
    // An inactive box keeps its thumb hidden even when shown.
    if (active)
        thumb->Show();
    else
        thumb->Hide();
}

void KenoScrollBox::Hide() {
    zelRect::Hide();
    upButton->Hide();
    downButton->Hide();
    thumb->Hide();
}

void KenoScrollBox::Activate() {
    active = 1;
    SetColorRGB(161, 161, 161);
    thumb->Show();
    upButton->Enable();
    downButton->Enable();
}

void KenoScrollBox::Deactivate() {
    active = 0;
    SetColorRGB(251, 251, 251);
    thumb->Hide();
    upButton->Disable();
    downButton->Disable();
}

// 0 when the whole list fits, which callers test before dividing.
int32_t KenoScrollBox::GetMaxFirstItem() {
    return std::max(0, GetNumItems() - GetNumVisible());
}

// With 50 items, 10 visible and a track of 120, first 10 stands at 120 * 10 / 40 = 30. SelectItem
// can go past item 40, and then the thumb stays at the end. Item 0 is left out of that test, or a
// list that fits whole would put the thumb there.
void KenoScrollBox::PositionThumb(int32_t first) {
    int32_t pos = thumb->GetMinPos();
    if (first != 0 && first >= GetNumItems() - GetNumVisible())
        pos = thumb->GetMinPos() + trackLength;
    else if (const int32_t most = GetMaxFirstItem(); most != 0)
        pos = thumb->GetMinPos() + trackLength * first / most;
    if (horizontal)
        thumb->MoveTo(pos, thumb->GetY());
    else
        thumb->MoveTo(thumb->GetX(), pos);
}

// Direction 1 goes toward the start, any other toward the end. The list needs at least one item:
// with none, no selectedID meets the check below.
void KenoScrollBox::SelectItem(int32_t direction, int32_t count) {
    if (direction == 1) {
        selectedID = std::max(0, selectedID - count);
    } else {
        selectedID += count;
        if (selectedID > GetNumItems() - 1) selectedID = GetNumItems() - 1;
    }
    if (!(selectedID >= 0 && selectedID <= (GetNumItems() - 1)))
        ZEL_ASSERT_EXPR("selectedID >= 0 && selectedID <= (GetNumItems() - 1)");
    SetFirstItem(selectedID);
}

void KenoScrollBox::SetFirstItem(int32_t first) {
    selectedID = first;
    PositionThumb(first);
}

void KenoScrollBox::PageTowardClick(zelEvent* event) {
    // One item less than a full page, so that one stays in view, and 1 at the least, or a box
    // showing a single item would not move.
    const int32_t page = std::max(1, GetNumVisible() - 1);
    const int32_t at = horizontal ? event->m_iX : event->m_iY;
    const int32_t thumbAt = horizontal ? thumb->GetX() : thumb->GetY();
    SelectItem(at < thumbAt ? 1 : 0, page);
}

// Reverses PositionThumb: with a track of 120 and a highest first item of 40, each item takes 3
// pixels, so offset 31 gives 10.33 and item 10, offset 35 gives 11.67 and item 12. Halves round
// up.
void KenoScrollBox::FollowThumb() {
    const int32_t offset = (horizontal ? thumb->GetX() : thumb->GetY()) - thumb->GetMinPos();
    double first = 0;
    if (const int32_t most = GetMaxFirstItem(); most != 0) {
        const double d = offset / (double(trackLength) / most);
        first = std::fmod(d, 1.0) < 0.5 ? std::floor(d) : std::ceil(d);
    }
    if (!(first >= 0 && (!GetNumItems() || first < GetNumItems())))
        ZEL_ASSERT_EXPR("firstItem >= 0 && (!GetNumItems() || firstItem < GetNumItems())");
    SetFirstItem(int32_t(first));
}

void KenoScrollBox::HandleEvent(zelEvent* event) {
    if (!event || event->m_bClaimed || !active || !OnMe(event)) return;
    const uint32_t m = event->m_uModifiers;
    if (event->m_iType == EVENT_BUTTON_DOWN) {
        if (m & MOD_RIGHT_BUTTON) {
            event->m_bClaimed = true;
        } else if (m & MOD_LEFT_BUTTON) {
            event->m_bClaimed = true;
            PageTowardClick(event);
        }
    } else if (event->m_iType == EVENT_BUTTON_UP && (m & MOD_LEFT_BUTTON)) {
        event->m_bClaimed = true;
    }
}

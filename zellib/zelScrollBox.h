// A scrolled window of a few rows (or columns) onto a longer sequence of
// items, with a background picture, a track, two arrow buttons and a
// draggable thumb. The box knows nothing of its items: subclasses say how many
// there are and how many rows show, and draw one item into one row. At most
// one item is selected; the plane hears of each new selection (OnListSelect).
#pragma once
#include "zellib/zelButton.h"
#include "zellib/zelFeature.h"
#include "zellib/zelProp.h"
#include "zellib/zelRect.h"

#include <cstdint>

class zelScrollBox;

// What zelScrollBox::Create and zelPlane::AddScrollBox need, by name. Every
// offset is relative to (iX, iY). The thumb runs from iTrackStart to
// iTrackEnd along the box's axis and sits at iThumbCross across it.
struct zelScrollBoxSetup {
    int32_t iBackground = 0; // 0: no background picture
    int32_t iX = 0;
    int32_t iY = 0;
    int32_t iPriority = 0;
    int32_t iOrientation = 0;  // 1 horizontal, anything else vertical
    int32_t iForwardArrow = 0; // down or right
    int32_t iForwardX = 0;
    int32_t iForwardY = 0;
    int32_t iBackArrow = 0; // up or left
    int32_t iBackX = 0;
    int32_t iBackY = 0;
    int32_t iThumb = 0;
    int32_t iThumbCross = 0;
    int32_t iTrackStart = 0;
    int32_t iTrackEnd = 0;
    int32_t iTrackX = 0;
    int32_t iTrackY = 0;
    int32_t iTrackWidth = 0;
    int32_t iTrackHeight = 0;
};

// The strip the thumb runs along: a click pages towards it.
class zelScrollRect : public zelRect {
public:
    explicit zelScrollRect(zelScrollBox* owner) : m_pOwner(owner) {}
    bool WantsEvent(zelEvent* event) override;
    void OnMouseDown(zelEvent* event) override;

private:
    zelScrollBox* m_pOwner;
};

// Scroll direction 0 is forward (down or right), 1 back (up or left).
class zelScrollButton : public zelButton {
public:
    zelScrollButton(zelScrollBox* owner, int32_t direction);
    void OnClick() override;
    int32_t GetDirection() const { return m_iDirection; }

private:
    zelScrollBox* m_pOwner;
    int32_t m_iDirection;
};

class zelScrollThumb : public zelProp {
public:
    explicit zelScrollThumb(zelScrollBox* owner) : m_pOwner(owner) {}
    bool WantsEvent(zelEvent* event) override;
    void OnMouseDown(zelEvent* event) override;
    void OnMouseUp(zelEvent* event) override;
    void OnMouseMove(zelEvent* event) override;

    // The travel of the thumb's anchor along the axis (plane coordinates).
    void SetTrack(int32_t start, int32_t end) {
        m_iTrackStart = start;
        m_iTrackEnd = end;
    }
    int32_t GetTrackStart() const { return m_iTrackStart; }
    int32_t GetTrackEnd() const { return m_iTrackEnd; }
    // The anchor along the axis.
    int32_t GetPosition() const;
    void SetPosition(int32_t position);

private:
    zelScrollBox* m_pOwner;
    int32_t m_iTrackStart = 0;
    int32_t m_iTrackEnd = 0;
};

class zelScrollBox : public zelFeature {
public:
    zelScrollBox();
    ~zelScrollBox() override;

    // The whole box moves: background, track, arrows, thumb and its travel.
    void MoveTo(int32_t x, int32_t y) override;
    void SetPriority(int32_t priority) override;
    void Hide() override;
    void Show() override;
    // The background (or, without one, the track and the arrows).
    bool Contains(int32_t x, int32_t y) override;
    void Draw(const Rect&) override {}
    virtual void EnableScrolling();
    virtual void DisableScrolling();
    virtual int32_t GetNumItems() { return 0; }
    virtual int32_t GetNumVisible() { return 0; }
    virtual void SetSelection(int32_t index, bool scrollIntoView);
    virtual void ClearSelection();
    virtual void NotifySelection();
    // Whether scrolling must run although every item fits.
    virtual bool NeedsRescroll() { return false; }
    virtual void Refresh();
    virtual void DrawItem(int32_t item, int32_t row) {
        (void)item;
        (void)row;
    }
    virtual void ClearRow(int32_t row) { (void)row; }
    // Direction 0 forward, 1 back, by count items; the selection stays.
    virtual void Scroll(int32_t direction, int32_t count);

    void Create(const zelScrollBoxSetup& setup, int32_t id);
    bool IsScrollingEnabled() const { return m_bScrolling; }
    bool IsHorizontal() const { return m_iOrientation == 1; }
    int32_t GetSelection() const { return m_iSelection; }
    int32_t GetFirstVisibleItem() const { return m_iFirstVisibleItem; }
    bool IsItemVisible(int32_t index);
    bool IsSelectionVisible() { return IsItemVisible(m_iSelection); }
    void EnsureVisible(int32_t index);
    // Puts the thumb where that first item belongs.
    void PositionThumb(int32_t first);
    int32_t GetTrackLength() const;
    // A click on the track: a page towards it.
    void PageTowards(zelEvent* event);
    // The first visible item follows the thumb.
    void UpdateFromThumb();
    int32_t GetScrollRange();

    zelProp* GetBackground() const { return m_pBackground; }
    zelScrollRect* GetTrack() const { return m_pTrack; }
    zelScrollButton* GetForwardArrow() const { return m_pForward; }
    zelScrollButton* GetBackArrow() const { return m_pBack; }
    zelScrollThumb* GetThumb() const { return m_pThumb; }

protected:
    zelProp* m_pBackground;
    zelScrollRect* m_pTrack;
    zelScrollButton* m_pForward;
    zelScrollButton* m_pBack;
    zelScrollThumb* m_pThumb;
    int32_t m_iOrientation = 1;
    bool m_bScrolling = true;
    int32_t m_iSelection = -1;
    int32_t m_iFirstVisibleItem = 0;
    bool m_bHasBackground = false;
};

// A scroll bar that keeps the first visible item of a list: a framed track
// with an arrow button at each end and a thumb to drag between them. Keno's
// ticket lists and the baccarat score card derive from it: they say how many
// items there are and how many show at once, and redraw their rows when the
// first visible item changes. The box, its buttons and its thumb share a plane.
#pragma once
#include "zellib/zelActor.h"
#include "zellib/zelButton.h"
#include "zellib/zelRect.h"

#include <cstdint>

class KenoScrollBox;

// An arrow: direction 1 scrolls toward item 0, 0 toward the last item.
class KenoScrollButton : public zelButton {
public:
    KenoScrollButton(KenoScrollBox* owner, int32_t direction) : owner(owner), direction(direction) {}
    void OnClick() override;
    int32_t GetDirection() const { return direction; }

private:
    KenoScrollBox* owner;
    int32_t direction;
};

// The thumb; its tracking flag says it is being dragged.
class KenoScroller : public zelActor {
public:
    explicit KenoScroller(KenoScrollBox* owner) : owner(owner) { m_bTracking = false; }
    void HandleEvent(zelEvent* event) override;
    void SetRange(int32_t minPos, int32_t maxPos) {
        this->minPos = minPos;
        this->maxPos = maxPos;
    }
    int32_t GetMinPos() const { return minPos; }
    int32_t GetMaxPos() const { return maxPos; }
    bool IsDragging() const { return m_bTracking; }

private:
    KenoScrollBox* owner;
    int32_t grabX = 0, grabY = 0;
    int32_t minPos = 0, maxPos = 0;
};

class KenoScrollBox : public zelRect {
public:
    explicit KenoScrollBox(int32_t horizontal = 0);
    ~KenoScrollBox() override;

    void HandleEvent(zelEvent* event) override;
    void Init() override;
    void MoveTo(int32_t x, int32_t y) override;
    void SetPriority(int32_t priority) override;
    void Hide() override;
    void Show() override;
    void SetSize(int32_t width, int32_t height) override;

    virtual int32_t GetNumItems() { return 0; }
    virtual int32_t GetNumVisible() { return 0; }
    virtual void SelectItem(int32_t direction, int32_t count);
    // Subclasses call this first, then redraw from item `first`.
    virtual void SetFirstItem(int32_t first);

    // Picture numbers of the arrows and the thumb (0: the defaults); applied at once.
    void SetViews(int32_t upView, int32_t downView, int32_t thumbView);
    void Activate();
    void Deactivate();
    int32_t GetFirstItem() const { return selectedID; }
    int32_t GetMaxFirstItem();
    void PositionThumb(int32_t first);
    void PageTowardClick(zelEvent* event);
    // The dragged thumb picks the item nearest its place, and snaps to it.
    void FollowThumb();

    bool IsActive() const { return active != 0; }
    int32_t GetTrackLength() const { return trackLength; }
    KenoScrollButton* GetUpButton() const { return upButton; }
    KenoScrollButton* GetDownButton() const { return downButton; }
    KenoScroller* GetThumb() const { return thumb; }
    bool IsHorizontal() const { return horizontal != 0; }

protected:
    // The first visible item alone: no thumb move, no redraw.
    void SetSelectedID(int32_t id) { selectedID = id; }

private:
    void Layout();

    KenoScrollButton* upButton;
    KenoScrollButton* downButton;
    KenoScroller* thumb;
    int32_t horizontal;
    uint8_t active = 1;
    int32_t trackLength = 0;
    int32_t selectedID = 0;
    int32_t upView = 0, downView = 0, thumbView = 0;
};

// The base of everything that occupies space on screen: a rectangle in its
// plane's coordinates with a drawing priority, a hidden flag, an id and a
// scale, and the dispatch that turns input events into small virtual calls.
// The plane draws its features on request; a feature only marks its area dirty.
#pragma once
#include "zellib/platform/Rect.h"
#include "zellib/zelObject.h"

#include <cstdint>

class zelEvent;
class zelList;
class VPrintJob;
class zelPlane;

class zelFeature : public zelObject {
public:
    // Hidden, without a plane, not initialized, waiting for a plane.
    zelFeature();
    // Leaves the waiting list or its plane's cast; does not redraw.
    ~zelFeature() override;
    zelFeature(const zelFeature&) = delete;
    zelFeature& operator=(const zelFeature&) = delete;

    // Which events the feature looks at: nothing while hidden; button down on
    // the feature and button up while tracking, unless claimed; keys unless
    // claimed; every other type always.
    virtual bool WantsEvent(zelEvent* event);
    virtual void OnMouseDown(zelEvent* event) { StartTracking(event); }
    virtual void OnRightMouseDown(zelEvent* event) { StartTracking(event); }
    virtual void OnMouseUp(zelEvent* event) { StopTracking(event); }
    virtual void OnRightMouseUp(zelEvent* event) { StopTracking(event); }
    virtual void OnMouseMove(zelEvent*) {}
    virtual void OnKeyDown(zelEvent*) {}
    virtual void OnMouseWheel(zelEvent*) {}
    virtual void OnOtherEvent(zelEvent*) {}
    virtual bool AcceptsMouseDown(zelEvent*) { return true; }
    virtual bool AcceptsRightMouseDown(zelEvent*) { return true; }
    virtual bool AcceptsMouseUp(zelEvent*) { return true; }
    virtual bool AcceptsRightMouseUp(zelEvent*) { return true; }
    virtual bool AcceptsKey(zelEvent*) { return true; }
    // WantsEvent, then the call for the event's type. The base never claims.
    virtual void HandleEvent(zelEvent* event);

    // Joins a plane (the shell's main plane when none was given).
    virtual void Init();
    virtual void MoveTo(int32_t x, int32_t y);
    virtual void SetX(int32_t x) { MoveTo(x, GetY()); }
    virtual int32_t GetX() { return m_iLeft; }
    virtual void SetY(int32_t y) { MoveTo(GetX(), y); }
    virtual int32_t GetY() { return m_iTop; }
    virtual void SetGrabX(int32_t x) { m_iGrabX = x; }
    virtual int32_t GetGrabX() { return m_iGrabX; }
    virtual void SetGrabY(int32_t y) { m_iGrabY = y; }
    virtual int32_t GetGrabY() { return m_iGrabY; }
    // Re-sorts the feature in its plane's cast (and redraws) when p changes.
    virtual void SetPriority(int32_t priority);
    virtual void Hide() { m_bHidden = true; }
    virtual void Show() { m_bHidden = false; }
    virtual void SetSize(int32_t width, int32_t height);
    virtual void SetScale(int32_t scale);
    // Visible and on the rectangle, right and bottom edges included.
    virtual bool Contains(int32_t x, int32_t y);
    virtual bool OnMe(zelEvent* event);
    // Centres the feature in its plane, plus an offset.
    virtual void Center(int32_t dx, int32_t dy);
    virtual void CenterOn(zelFeature* other);
    // Parks the feature 10000 pixels to the right, and brings it back.
    virtual void MoveOffScreen();
    virtual void MoveOnScreen();
    virtual void SetPlane(zelPlane* plane);
    // Draws the part of the feature inside clip (plane coordinates).
    virtual void Draw(const Rect& clip) { (void)clip; }
    virtual void AdjustPalette(int32_t a, int32_t b) {
        (void)a;
        (void)b;
    }
    // Prints the feature's rectangle (or rect, whose negative edges are the
    // feature's own) from the plane's window, after making it all dirty.
    virtual bool PrintWindow(VPrintJob* job, Rect* destination, int mode, int flags, const Rect* rect);
    // Where that rectangle would be printed (VPrintJob::PrintArea).
    virtual bool PrintRect(VPrintJob* job, Rect* destination, int mode, int flags, const Rect* rect);

    // Init, MoveTo, SetPriority and SetId, in that order.
    void Setup(int32_t x, int32_t y, int32_t priority, int32_t id);
    int32_t GetPriority() const { return m_iPriority; }
    void SetId(int32_t id) { m_iId = id; }
    int32_t GetId() const { return m_iId; }
    void SetVisible(bool visible);
    bool IsVisible() const { return !m_bHidden; }
    bool IsShown() const { return !m_bHidden; }
    bool IsHidden() const { return m_bHidden; }
    void SetWidth(int32_t width) { m_iRight = m_iLeft + width; }
    int32_t GetWidth() const { return m_iRight - m_iLeft; }
    void SetHeight(int32_t height) { m_iBottom = m_iTop + height; }
    int32_t GetHeight() const { return m_iBottom - m_iTop; }
    int32_t GetScale() const { return m_iScale; }
    bool IsSuspended() const { return m_bSuspended; }
    void SetSuspended(bool suspended) { m_bSuspended = suspended; }
    bool IsTracking() const { return m_bTracking; }
    bool IsDraggable() const { return m_bDraggable; }
    bool IsInitialized() const { return m_bInitialized; }
    zelPlane* GetPlane() const { return m_pPlane; }
    Rect GetRect() const { return Rect(m_iLeft, m_iTop, m_iRight, m_iBottom); }

    void StartTracking(zelEvent* event);
    void StopTracking(zelEvent* event);
    void Invalidate();
    // Adds a plane-relative rectangle (magnified by the scale) to the window's dirty rectangles.
    void InvalidateArea(const Rect& rect);
    // The rectangle to print: the feature's own, or rect with each negative edge replaced by the feature's.
    Rect GetPrintRect(const Rect* rect) const;

protected:
    zelPlane* m_pPlane = nullptr;
    bool m_bTracking = false;
    bool m_bDraggable = false; // set by subclasses that follow the left button
    int32_t m_iId = -1;
    int32_t m_iLeft = 0;
    int32_t m_iTop = 0;
    int32_t m_iRight = 0;
    int32_t m_iBottom = 0;
    int32_t m_iPriority = 0;
    bool m_bHidden = true;
    bool m_bInitialized = false;
    int32_t m_iGrabX = 0;
    int32_t m_iGrabY = 0;
    int32_t m_iScale = 1;
    bool m_bSuspended = false;
};

// Features made but not yet placed in a plane. Every feature joins it when
// constructed and leaves it in Init; the shell deletes what is left when a
// room goes, so a feature never initialized does not outlive its room.
zelList* GetUnplacedFeatures();
void DeleteUnplacedFeatures();

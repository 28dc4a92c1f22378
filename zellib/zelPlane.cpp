/*
 * Keeps a rectangle of a window with its features, hands events to them, draws them and passes
 * their choices on to the room. The shell's plane list is the stacking order, the last plane on
 * top, so bringing a plane forward means moving it to the end. Changes only mark dirty rectangles;
 * painting one walks the list downwards until an open plane with an opaque part in it is found,
 * which fills its gaps from below, draws itself and then the planes above. The cast is sorted by
 * falling priority: events run through it from the front, drawing from the back.
 */
#include "zellib/zelPlane.h"

#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/SystemServices.h"
#include "zellib/platform/TSprite.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelFeature.h"
#include "zellib/zelProp.h"
#include "zellib/zelRoom.h"
#include "zellib/zelShell.h"
#include "zellib/zelView.h"

#include <algorithm>

namespace {

// Windows made by planes repaint through the shell's planes.
class PlanePainter : public WindowPainter {
public:
    // The leading colons matter: without them the name would find this method itself and recurse
    // without end.
    void DrawAllPlanes(VWindow* window, const Rect& rect) override { ::DrawAllPlanes(window, rect); }
};
// It holds no state, so one object serves the windows of all planes.
PlanePainter g_oPlanePainter;

} // namespace

// With a parent the plane shares the parent's window; without one it makes a window, owns it and
// records it as the application's window.
zelPlane::zelPlane(bool modal, zelPlane* parent, int32_t width, int32_t height)
    : m_iBottom(height), m_iRight(width), m_bModal(modal), m_pParent(parent) {
    if (parent) {
        m_pWindow = parent->GetWindow();
    } else if (ZEL_ASSERT(g_poApplication)) {
        m_pWindow = g_poApplication->CreateWindow();
        if (m_pWindow) {
            m_bOwnsWindow = true;
            g_poApplication->m_poWindow = m_pWindow;
            m_pWindow->Create(width, height);
            m_pWindow->SetPainter(&g_oPlanePainter);
        }
    }
    RegisterWithShell();
}

// The controls go first, while the plane and its cast still exist, and the area is marked dirty
// before the window pointer is given up. A modal plane that is still the shell's dialog hands that
// place back to the dialog it replaced.
zelPlane::~zelPlane() {
    DeleteAllControls();
    Invalidate();
    if (g_poShell) {
        if (m_bModal && g_poShell->GetDialog() == this) g_poShell->SetDialog(m_pPreviousDialog);
        // The shell must not go on pointing at a plane that is gone.
        if (g_poShell->GetDialog() == this) g_poShell->SetDialog(nullptr);
        if (g_poShell->GetCapturePlane() == this) g_poShell->SetCapturePlane(nullptr);
    }
    UnregisterFromShell();
    if (m_oCast.Size() != 0) {
        ZEL_ASSERT_EXPR("cast.Size() == 0");
        // Deletes from the front until the list is empty. The size is compared because a
        // destructor may or may not take its object off the list; one that stayed is removed by
        // hand, or the loop would delete it again.
        while (m_oCast.Size() > 0) {
            zelObject* f = m_oCast.At(0);
            int before = m_oCast.Size();
            delete f; // leaves the cast in its destructor
            if (m_oCast.Size() == before) m_oCast.Remove(f);
        }
    }
    delete[] m_ppDispatch;
    m_ppDispatch = nullptr;
    if (m_oProps.Size() != 0) {
        ZEL_ASSERT_EXPR("props.Size() == 0");
        while (m_oProps.Size() > 0) {
            zelObject* p = m_oProps.At(0);
            int before = m_oProps.Size();
            delete p;
            if (m_oProps.Size() == before) m_oProps.Remove(p);
        }
    }
    delete m_pPicture;
    m_pPicture = nullptr;
    if (m_bOwnsWindow) {
        // The application's pointer is cleared only if it still names this window, so a window
        // recorded later is left alone.
        if (g_poApplication && g_poApplication->m_poWindow == m_pWindow)
            g_poApplication->m_poWindow = nullptr;
        delete m_pWindow;
    }
    m_pWindow = nullptr;
}

void zelPlane::RegisterWithShell() {
    if (g_poShell) g_poShell->AddPlane(this);
}

void zelPlane::UnregisterFromShell() {
    if (g_poShell) g_poShell->DeletePlane(this);
}

void zelPlane::HandleEvent(zelEvent* event) {
    // Stored before the open check, so a closed plane also keeps track of the mouse.
    if (event->m_iType == EVENT_MOUSE_MOVE) {
        m_iMouseX = event->m_iX;
        m_iMouseY = event->m_iY;
    }
    if (!m_bOpen) return;

    if (m_pCaptureFeature) {
        // RemoveFromCast does not touch the capture, so membership is checked by address before
        // the pointer is used; a feature that has left the cast loses the capture here.
        if (m_oCast.Contains(m_pCaptureFeature)) {
            m_pCaptureFeature->HandleEvent(event);
        } else {
            ZEL_FAIL("the capturing feature is not in the plane");
            SetCapture(nullptr);
        }
    }

    // The snapshot of the cast: members that are not suspended, in cast order.
    const int32_t size = m_oCast.Size();
    // Handlers may add or remove features, so events go to a snapshot and not to the live list.
    // The outermost dispatch reuses the plane's array; one started from inside a handler gets an
    // array of its own, since the outer loop is still reading the shared one.
    Dispatch frame{nullptr, 0, m_pDispatch};
    zelFeature** own = nullptr;
    if (!m_pDispatch) {
        if (m_iDispatchCapacity < size) {
            delete[] m_ppDispatch;
            // Grows with room to spare: 5 members allocate 20 places, 15 allocate 30.
            m_iDispatchCapacity = std::max(20, 2 * size);
            m_ppDispatch = new zelFeature*[size_t(m_iDispatchCapacity)];
        }
        frame.ppItems = m_ppDispatch;
    } else {
        own = new zelFeature*[size_t(std::max(size, 1))];
        frame.ppItems = own;
    }
    for (int32_t i = 0; i < size; ++i) {
        zelFeature* f = static_cast<zelFeature*>(m_oCast.At(i));
        if (f && !f->IsSuspended()) frame.ppItems[frame.iCount++] = f;
    }
    // Linked in before the loop so that RemoveFromCast can blank the entry of a feature that goes
    // away meanwhile. The frame lives on the stack, so it must be unlinked again before this
    // method returns.
    m_pDispatch = &frame;
    for (int32_t i = 0; i < frame.iCount; ++i)
        if (zelFeature* f = frame.ppItems[i]) f->HandleEvent(event);
    m_pDispatch = frame.pOuter;
    delete[] own;

    // Dragging by the top strip, for planes that have a parent.
    if (!m_pParent || !g_poShell) return;
    switch (event->m_iType) {
    case EVENT_BUTTON_DOWN: {
        // Moving the plane to the end of the shell's list puts it on top of the others.
        zelList& planes = g_poShell->GetPlanes();
        planes.Remove(this);
        planes.Add(this);
        Invalidate();
        // The strip counts in the plane's own coordinates and leaves out the right edge: a plane
        // 200 wide can be grabbed at x 0 to 196.
        if (!m_bDragging && event->m_iY >= 0 && event->m_iY <= m_iDragHeight && event->m_iX >= 0 &&
            event->m_iX <= GetWidth() - 4) {
            m_bDragging = true;
            m_iDragStartX = event->m_iX;
            m_iDragStartY = event->m_iY;
            g_poShell->SetCapturePlane(this);
            event->m_bClaimed = true;
        }
        break;
    }
    case EVENT_BUTTON_UP:
        if (m_bDragging) {
            m_bDragging = false;
            g_poShell->SetCapturePlane(nullptr);
            event->m_bClaimed = true;
        }
        break;
    case EVENT_MOUSE_MOVE:
        if (m_bDragging) {
            // The drag start is a point inside the plane and stays fixed during the drag. With the
            // left edge at 100, grabbed at 20 and the mouse now at 35, the edge goes to 115, which
            // puts the mouse over point 20 again.
            int32_t x = std::max(m_iLeft - (m_iDragStartX - event->m_iX), 0);
            int32_t y = std::max(m_iTop - (m_iDragStartY - event->m_iY), 0);
            if (zelPlane* main = g_poShell->GetMainPlane()) {
                x = std::min(x, main->GetWidth() - GetWidth());
                y = std::min(y, main->GetHeight() - GetHeight());
            }
            MoveTo(x, y);
            event->m_bClaimed = true;
        }
        break;
    default:
        break;
    }
}

void zelPlane::Doit() {
    for (int32_t i = 0; i < m_oProps.Size(); ++i)
        if (zelProp* p = static_cast<zelProp*>(m_oProps.At(i))) p->Doit();
}

void zelPlane::FillBackground(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (!m_pWindow || !m_pWindow->GetFrameBuffer()) return;
    // The rectangle is clipped to the plane in plane coordinates and then shifted to the window.
    // Its right and bottom lie one past the last pixel while the frame buffer is given the last
    // pixel itself, hence the minus one: 0 to 10 fills 0 to 9.
    Rect r = Rect(left, top, right, bottom).Intersect(Rect(0, 0, GetWidth(), GetHeight()));
    if (r.IsEmpty()) return;
    m_pWindow->GetFrameBuffer()->FillRect(r.left + m_iLeft, r.top + m_iTop, r.right - 1 + m_iLeft,
                                          r.bottom - 1 + m_iTop, m_uBackgroundColor, BLEND_ALPHA);
}

// The default for this and the three methods below is to pass the id to the current room, or drop
// it when there is none. A derived plane overrides it to answer itself, as the message box does to
// end its wait.
void zelPlane::OnButton(int32_t id) {
    if (g_poRoom) g_poRoom->OnButton(id);
}
void zelPlane::OnRightButton(int32_t id) {
    if (g_poRoom) g_poRoom->OnRightButton(id);
}
void zelPlane::OnCheckBox(int32_t id) {
    if (g_poRoom) g_poRoom->OnCheckBox(id);
}
void zelPlane::OnListSelect(int32_t id) {
    if (g_poRoom) g_poRoom->OnListSelect(id);
}

// Marks both the old and the new place dirty, so what lay under the plane is repainted too. The
// size is read before the edges change.
void zelPlane::MoveTo(int32_t x, int32_t y) {
    Invalidate();
    const int32_t w = GetWidth(), h = GetHeight();
    m_iLeft = x;
    m_iTop = y;
    m_iRight = x + w;
    m_iBottom = y + h;
    Invalidate();
}

// Keeps the top left corner. The opaque area is not recomputed here, so a plane with a background
// colour sets the size first and the colour after it.
void zelPlane::SetSize(int32_t width, int32_t height) {
    Invalidate();
    m_iRight = m_iLeft + width;
    m_iBottom = m_iTop + height;
    Invalidate();
}

void zelPlane::Open() {
    RefreshMousePosition();
    if (m_pWindow && !m_pWindow->IsFullScreen()) m_pWindow->Show();
    if (g_poShell) {
        zelList& planes = g_poShell->GetPlanes();
        planes.Remove(this);
        planes.Add(this);
        // The earlier dialog is remembered only on the change from closed to open; a second Open
        // would otherwise find this plane itself as the dialog and record it as its own
        // predecessor.
        if (m_bModal && !m_bOpen) {
            if (!m_pPreviousDialog) m_pPreviousDialog = g_poShell->GetDialog();
            g_poShell->SetDialog(this);
        }
    }
    m_bOpen = true;
    Invalidate();
}

void zelPlane::Close() {
    for (int32_t i = 0; i < m_oButtons.Size(); ++i) {
        zelButton* button = static_cast<zelButton*>(m_oButtons.At(i));
        // A closed plane hands no events to its features, so a hover look left on now would still
        // be there when the plane opens again.
        if (button && button->GetState() == LOOK_HOVER) button->SetState(LOOK_NORMAL);
    }
    if (g_poShell) {
        if (m_bOpen && g_poShell->GetCapturePlane() == this) g_poShell->SetCapturePlane(nullptr);
        // Restores the earlier dialog only while this plane is still the current one; a dialog
        // opened over it keeps its place.
        if (m_bModal && m_bOpen && g_poShell->GetDialog() == this) {
            g_poShell->SetDialog(m_pPreviousDialog);
            m_pPreviousDialog = nullptr;
        }
    }
    // DrawRect and DrawCast refuse a closed plane, so repainting the area marked below shows what
    // lies under it.
    m_bOpen = false;
    m_iMouseX = -1;
    m_iMouseY = -1;
    Invalidate();
}

// Closes and marks the plane but deletes nothing, so the plane is still there for a caller running
// inside one of its handlers.
void zelPlane::Dispose() {
    Close();
    m_bDisposed = true;
}

namespace {

// Cel 0 of loop 0 as a pointer; the cel's offsets place its origin, the hot spot.
bool MakeCursorImage(int32_t picture, CursorImage* image) {
    ResourceManager* rm = g_poApplication ? g_poApplication->m_poResourceManager : nullptr;
    if (picture <= 0 || !rm) return false;
    Resource* r = rm->Get(kResTEX, picture);
    // The cast gives null for a resource that is absent or of another kind; whatever was fetched
    // is still released at the end.
    TSprite* sprite = dynamic_cast<TSprite*>(r);
    bool made = false;
    if (sprite && sprite->GetNumLoops() > 0 && sprite->GetNumCels(0) > 0 && sprite->GetWidth(0, 0) > 0 &&
        sprite->GetHeight(0, 0) > 0) {
        image->width = sprite->GetWidth(0, 0);
        image->height = sprite->GetHeight(0, 0);
        // The offset is negated and held inside the image: in a cel 32 wide, offset -5 puts the
        // hot spot at 5, 3 puts it at 0 and -40 at 31.
        image->hotX = std::clamp(-sprite->GetXOffset(0, 0), 0, image->width - 1);
        image->hotY = std::clamp(-sprite->GetYOffset(0, 0), 0, image->height - 1);
        image->pixels.assign(size_t(image->width) * size_t(image->height), 0);
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) {
                // Red and blue change places while alpha and green stay: 0xFF102030 becomes
                // 0xFF302010.
                uint32_t c = 0;
                sprite->GetPixel(0, 0, x, y, &c, nullptr);
                // Red in the low byte to 0xAARRGGBB.
                image->pixels[size_t(y) * size_t(image->width) + size_t(x)] =
                    (c & 0xFF000000u) | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
            }
        made = true;
    }
    if (r) rm->Release(r);
    return made;
}

} // namespace

// Zero or a negative number selects the system's arrow, as does a picture that can't be made into
// a pointer; the number asked for is stored in either case.
void zelPlane::SetCursor(int32_t picture) {
    m_iCursor = picture;
    CursorImage image;
    if (picture > 0 && MakeCursorImage(picture, &image)) {
        SetSystemCursor(&image);
        return;
    }
    if (picture > 0) DebugPrintf("Cursor picture %d is missing: the arrow stays\n", int(picture));
    SetSystemCursor(nullptr);
}

void zelPlane::SetPicture(int32_t number, int32_t cel) {
    if (number == m_iPictureNumber && cel == m_iPictureCel) return;
    m_iPictureNumber = number;
    m_iPictureCel = cel;
    LoadPicture();
}

void zelPlane::LoadPicture() {
    // Marks the old rectangle; the call near the end marks the new one, since the picture may
    // change both place and size.
    Invalidate();
    if (!m_pPicture) {
        m_pPicture = new zelView;
        m_pPicture->Show();
        m_pPicture->SetPlane(this);
        m_pPicture->Init();
        m_pPicture->SetLoop(0);
        m_pPicture->SetCel(0);
    }
    m_pPicture->SetView(m_iPictureNumber);
    m_pPicture->SetLoop(0);
    m_pPicture->SetCel(m_iPictureCel);
    const int32_t xOffset = m_pPicture->GetCelXOffset(), yOffset = m_pPicture->GetCelYOffset();
    int32_t w = m_pPicture->GetWidth(), h = m_pPicture->GetHeight();
    // A cel without offsets leaves the plane where it is and only sets its size, with the main
    // plane's width or height standing in for a zero.
    if (xOffset == 0 && yOffset == 0) {
        if (g_poShell && g_poShell->GetMainPlane()) {
            if (w == 0) w = g_poShell->GetMainPlane()->GetWidth();
            if (h == 0) h = g_poShell->GetMainPlane()->GetHeight();
        }
        if (m_pPicture->GetViewX() != 0 || m_pPicture->GetViewY() != 0) m_pPicture->MoveTo(0, 0);
        m_iRight = m_iLeft + w;
        m_iBottom = m_iTop + h;
    } else {
        // The offsets become the plane's position, and the view is moved back by as much so that
        // the cel starts at the plane's corner. Offsets 40 and 30 with a cel of 200 by 100 give a
        // plane from 40, 30 to 240, 130.
        m_pPicture->MoveTo(-xOffset, -yOffset);
        m_iLeft = xOffset;
        m_iTop = yOffset;
        m_iRight = xOffset + w;
        m_iBottom = yOffset + h;
    }
    if (!m_bHasBackgroundColor) m_pPicture->GetOpaqueRect(&m_oOpaqueArea);
    Invalidate();
    // The picture is drawn separately, ahead of the cast. Left in the cast it would be drawn
    // twice, receive events and be deleted along with the features.
    RemoveFromCast(m_pPicture);
}

void zelPlane::SetBackgroundColor(uint32_t colour) {
    // Full alpha is forced because the whole plane counts as opaque from now on; a colour of 0
    // therefore means solid black.
    m_uBackgroundColor = colour | 0xFF000000u;
    m_bHasBackgroundColor = true;
    m_oOpaqueArea = Rect(0, 0, GetWidth(), GetHeight());
}

void zelPlane::ClearBackgroundColor() {
    m_bHasBackgroundColor = false;
    // Emptied first, so that without a picture the plane has no opaque area and DrawRect leaves
    // the rectangle to the planes below.
    m_oOpaqueArea = Rect();
    if (m_pPicture) m_pPicture->GetOpaqueRect(&m_oOpaqueArea);
}

// Keeps the cast sorted by falling priority, with equals in order of arrival. Adding a 20 to 30,
// 20, 20, 10 places it just before the 10. Null and features already present are ignored.
void zelPlane::AddToCast(zelFeature* feature) {
    if (!feature || m_oCast.Contains(feature)) return;
    const int32_t n = m_oCast.Size();
    if (n == 0) {
        m_oCast.Add(feature);
        return;
    }
    const int32_t p = feature->GetPriority();
    if (p <= static_cast<zelFeature*>(m_oCast.At(n - 1))->GetPriority()) {
        m_oCast.Add(feature);
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        zelFeature* f = static_cast<zelFeature*>(m_oCast.At(i));
        if (f->GetPriority() < p) {
            if (i == 0)
                m_oCast.AddToFront(feature);
            else
                m_oCast.InsertAfter(m_oCast.At(i - 1), feature);
            return;
        }
    }
    m_oCast.Add(feature);
}

void zelPlane::RemoveFromCast(zelFeature* feature) {
    m_oCast.Remove(feature);
    // Blanks the feature in every running dispatch, nested ones included, so that none of their
    // loops calls an object that may be about to be deleted.
    for (Dispatch* d = m_pDispatch; d; d = d->pOuter)
        for (int32_t i = 0; i < d->iCount; ++i)
            if (d->ppItems[i] == feature) d->ppItems[i] = nullptr;
}

// To be called after a priority change; the feature lands behind others of equal priority. It
// leaves the list directly and not through RemoveFromCast, so a running dispatch still reaches it.
void zelPlane::ResortInCast(zelFeature* feature) {
    if (!m_oCast.Contains(feature)) return;
    m_oCast.Remove(feature);
    AddToCast(feature);
}

void zelPlane::AddToProps(zelProp* prop) {
    // New props go to the front, so the one added last runs first in Doit.
    if (prop && !m_oProps.Contains(prop)) m_oProps.AddToFront(prop);
}

void zelPlane::RemoveFromProps(zelProp* prop) {
    m_oProps.Remove(prop);
}

void zelPlane::DeleteAllFeatures() {
    // Controls are in the cast as well as in their own lists; going through those lists first
    // leaves no pointers to deleted controls in them.
    DeleteAllControls();
    while (m_oCast.Size() > 0) {
        zelObject* f = m_oCast.At(0);
        int before = m_oCast.Size();
        delete f;
        if (m_oCast.Size() == before) m_oCast.Remove(f);
    }
    while (m_oProps.Size() > 0) {
        zelObject* p = m_oProps.At(0);
        int before = m_oProps.Size();
        delete p;
        if (m_oProps.Size() == before) m_oProps.Remove(p);
    }
    // During a dispatch the outermost loop is still reading this array, so it is then kept for
    // later use.
    if (!m_pDispatch) {
        delete[] m_ppDispatch;
        m_ppDispatch = nullptr;
        m_iDispatchCapacity = 0;
    }
    m_pCaptureFeature = nullptr;
    Invalidate();
}

// Keeps the plane's feature and the shell's capture plane in step; null releases both.
void zelPlane::SetCapture(zelFeature* feature) {
    m_pCaptureFeature = feature;
    if (!g_poShell) return;
    g_poShell->SetCapturePlane(feature ? this : nullptr);
}

// Only swaps the pointer and tells neither box; the caller gets the old one, or null, to deal
// with.
zelEditBox* zelPlane::SetFocusEditBox(zelEditBox* editBox) {
    zelEditBox* old = m_pFocusEditBox;
    m_pFocusEditBox = editBox;
    return old;
}

// Takes the rectangle in plane coordinates. False means nothing was drawn and the walk must try
// the next plane down; true means the whole rectangle is finished, including the planes above up
// to stop.
bool zelPlane::DrawRect(const Rect& rect, zelPlane* stop) {
    if (!m_bOpen || (!m_pPicture && !m_bHasBackgroundColor)) return false;
    Rect overlap = rect.Intersect(m_oOpaqueArea);
    if (overlap.IsEmpty()) return false;
    Rect parts[4];
    // What the opaque area leaves uncovered is painted from the planes below first, since this
    // plane's own see-through parts go over it. For a rectangle 0 to 100 wide and an opaque area
    // starting at 20 with the full height, that is the one strip from 0 to 20.
    const int n = RectMinusRect(rect, m_oOpaqueArea, parts);
    for (int i = 0; i < n; ++i)
        DrawPlanesBelow(m_pWindow, parts[i].Offset(m_iLeft, m_iTop), this);
    if (m_bHasBackgroundColor) FillBackground(rect.left, rect.top, rect.right, rect.bottom);
    if (m_pPicture) m_pPicture->Draw(rect);
    DrawCast(rect, false);
    DrawPlanesAbove(m_pWindow, rect.Offset(m_iLeft, m_iTop), this, stop);
    return true;
}

bool zelPlane::DrawCast(const Rect& rect, bool withBackground) {
    if (!m_bOpen) return false;
    if (withBackground) {
        if (m_bHasBackgroundColor) FillBackground(rect.left, rect.top, rect.right, rect.bottom);
        if (m_pPicture) m_pPicture->Draw(rect);
    }
    // Runs backwards so that the front of the cast, which has the highest priority and gets events
    // first, is drawn last and ends up on top.
    for (int32_t i = m_oCast.Size() - 1; i >= 0; --i) {
        zelFeature* f = static_cast<zelFeature*>(m_oCast.At(i));
        if (f && f->IsVisible()) f->Draw(rect);
    }
    return true;
}

void zelPlane::InvalidateRect(const Rect& rect) {
    if (m_pWindow) m_pWindow->AddDirtyRect(rect.Offset(m_iLeft, m_iTop));
}

void zelPlane::Invalidate() {
    if (m_pWindow) m_pWindow->AddDirtyRect(GetRect());
}

// Shifts from plane to window coordinates only: unlike FillBackground it neither clips to the
// plane nor takes one off the right and bottom.
void zelPlane::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour, int mode) {
    if (m_pWindow && m_pWindow->GetFrameBuffer())
        m_pWindow->GetFrameBuffer()->FillRect(left + m_iLeft, top + m_iTop, right + m_iLeft, bottom + m_iTop,
                                              colour, mode);
}

void zelPlane::DrawHLine(int32_t x0, int32_t x1, int32_t y, uint32_t colour, int mode) {
    if (m_pWindow && m_pWindow->GetFrameBuffer())
        m_pWindow->GetFrameBuffer()->DrawHLine(x0 + m_iLeft, x1 + m_iLeft, y + m_iTop, colour, mode);
}

void zelPlane::DrawVLine(int32_t x, int32_t y0, int32_t y1, uint32_t colour, int mode) {
    if (m_pWindow && m_pWindow->GetFrameBuffer())
        m_pWindow->GetFrameBuffer()->DrawVLine(x + m_iLeft, y0 + m_iTop, y1 + m_iTop, colour, mode);
}

void zelPlane::AdjustPalette(int32_t a, int32_t b) {
    if (m_pPicture) m_pPicture->AdjustPalette(a, b);
    for (int32_t i = 0; i < m_oCast.Size(); ++i)
        static_cast<zelFeature*>(m_oCast.At(i))->AdjustPalette(a, b);
}

// A null view makes a plain one. Either way the plane owns it from here on and deletes it with the
// other controls, so the caller must not.
zelView* zelPlane::AddView(zelView* view, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                           int32_t priority, int32_t cel, int32_t alpha, bool pixelHitTest) {
    if (!view) view = new zelView;
    m_oViews.Add(view);
    view->SetPlane(this);
    view->InitView(viewNumber, x, y, priority, id);
    view->SetCel(cel);
    view->SetAlpha(uint8_t(alpha));
    view->SetPixelHitTest(pixelHitTest);
    view->Show();
    return view;
}

zelFeature* zelPlane::FindInList(const zelList& list, int32_t id) {
    for (int32_t i = 0; i < list.Size(); ++i) {
        zelFeature* f = static_cast<zelFeature*>(list.At(i));
        if (f && f->GetId() == id) return f;
    }
    return nullptr;
}

zelView* zelPlane::FindView(int32_t id) const {
    return static_cast<zelView*>(FindInList(m_oViews, id));
}

void zelPlane::DeleteView(zelView* view, int32_t id) {
    DeleteControl(view, id, m_oViews);
}

void zelPlane::DeleteControl(zelFeature* control, int32_t id, zelList& list) {
    for (int32_t i = 0; i < list.Size(); ++i) {
        zelFeature* f = static_cast<zelFeature*>(list.At(i));
        if (!f) continue;
        // Matches by pointer or by id, where -1 stands for no id; null with -1 deletes nothing.
        // Only the first match goes, and it leaves the list before it is deleted.
        if ((control && f == control) || (id != -1 && f->GetId() == id)) {
            list.Remove(f);
            f->Hide();
            delete f;
            return;
        }
    }
}

void zelPlane::DeleteAllControls() {
    zelList* lists[] = {&m_oViews,     &m_oButtons,        &m_oCheckBoxes,  &m_oRadioButtonGroups,
                        &m_oTabGroups, &m_oTexts,          &m_oEditBoxes,   &m_oGroupBoxes,
                        &m_oRects,     &m_oSliders,        &m_oScrollBoxes, &m_oListBoxes,
                        &m_oSpinBoxes, &m_oDropListButtons};
    for (zelList* list : lists) {
        while (!list->IsEmpty()) {
            zelObject* c = list->At(0);
            // Taken off the list before the delete, so a lookup made during the destructor can't
            // find a half-destroyed control.
            list->Remove(c);
            delete c;
        }
    }
}

// The drawing walks.

void DrawPlanesBelow(VWindow* window, const Rect& rect, zelPlane* from) {
    if (!g_poShell) return;
    zelList& planes = g_poShell->GetPlanes();
    // Begins just under the given plane, or at the top of the stack for null.
    const int32_t start = from ? planes.IndexOf(from) - 1 : planes.Size() - 1;
    for (int32_t i = start; i >= 0; --i) {
        zelPlane* p = static_cast<zelPlane*>(planes.At(i));
        if (!p || p->GetWindow() != window) continue;
        // The first plane that accepts the rectangle completes it, so the walk ends there. Passing
        // from as the stop keeps that plane from drawing from and everything over it, which the
        // caller draws itself once the gaps are filled.
        if (p->DrawRect(rect.Offset(-p->GetX(), -p->GetY()), from)) return;
    }
}

void DrawPlanesAbove(VWindow* window, const Rect& rect, zelPlane* from, zelPlane* stop) {
    if (!g_poShell) return;
    zelList& planes = g_poShell->GetPlanes();
    const int32_t start = from ? planes.IndexOf(from) + 1 : 0;
    int32_t end = planes.Size();
    // The stop plane itself is left out; one that is not in the list sets no limit.
    if (stop) {
        int32_t s = planes.IndexOf(stop);
        if (s >= 0) end = s;
    }
    if (from && start == 0) return; // from is not in the list
    for (int32_t i = start; i < end; ++i) {
        zelPlane* p = static_cast<zelPlane*>(planes.At(i));
        if (!p || p->GetWindow() != window) continue;
        // Planes higher up are laid over the finished picture from bottom to top, each with its
        // background, so they need no opaque area of their own.
        p->DrawCast(rect.Offset(-p->GetX(), -p->GetY()), true);
    }
}

void DrawAllPlanes(VWindow* window, const Rect& rect) {
    // Starting from the top avoids painting what is hidden. If the top plane covers only the left
    // half, it accepts the rectangle, has the right half painted by the planes under it and then
    // draws itself.
    DrawPlanesBelow(window, rect, nullptr);
}

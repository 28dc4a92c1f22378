// A layer of the screen: a rectangle in window coordinates with an optional
// background picture and colour, the cast of features it draws and offers input
// to, the props whose per-frame update it runs, and the typed lists of the
// controls made through it. The shell's plane list is the stacking order (later
// is above); the main plane covers the window, dialogs and menus lie over it.
#pragma once
#include "zellib/platform/Rect.h"
#include "zellib/zelList.h"
#include "zellib/zelObject.h"

#include <cstdint>

class VWindow;
class zelButton;
class zelCheckBox;
class zelEditBox;
class zelGroupBox;
class zelRadioButton;
class zelRadioButtonGroup;
class zelRect;
class zelText;
class zelEvent;
class zelFeature;
class zelProp;
class zelView;
class zelDropListButton;
class zelListBox;
class zelScrollBox;
class zelSlider;
class zelSpinBox;
class zelTab;
class zelTabGroup;
struct zelEditBoxSetup;
struct zelListBoxSetup;
struct zelScrollBoxSetup;
struct zelSliderSetup;
struct zelSpinBoxSetup;

class zelPlane : public zelObject {
public:
    // Closed, at (0, 0). Without a parent the plane makes its own window (the
    // application's window from then on) at width x height; with one it shares
    // the parent's. Joins the top of the shell's plane list.
    zelPlane(bool modal, zelPlane* parent, int32_t width, int32_t height);
    ~zelPlane() override;
    zelPlane(const zelPlane&) = delete;
    zelPlane& operator=(const zelPlane&) = delete;

    // The event's position is relative to this plane.
    virtual void HandleEvent(zelEvent* event);
    // Runs the per-frame update of every prop.
    virtual void Doit();
    // Fills a plane-relative rectangle (right and bottom exclusive) with the
    // background colour; never outside the plane.
    virtual void FillBackground(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // Notifications from the controls, by control id. The first four go on to
    // the current room; dialogs override what they need.
    virtual void OnButton(int32_t id);
    virtual void OnRightButton(int32_t id);
    virtual void OnCheckBox(int32_t id);
    virtual void OnListSelect(int32_t id);
    virtual void OnSpinBox(int32_t) {}
    virtual void OnSliderMove(int32_t) {}
    virtual void OnSliderChange(int32_t) {}
    virtual void OnEditChange(int32_t) {}
    // An edit box of this plane did not take a typed character: it was full
    // (TYPING_TOO_LONG) or the character cannot be kept (TYPING_UNSTORABLE).
    enum TypingRefusal { TYPING_TOO_LONG = 0, TYPING_UNSTORABLE = 1 };
    virtual void OnTypingRefused(zelEditBox* box, TypingRefusal why) {
        (void)box;
        (void)why;
    }
    virtual void OnDropListSelect(int32_t selected, int32_t dropListId) {
        (void)selected;
        (void)dropListId;
    }

    // Position and size (window coordinates).
    void MoveTo(int32_t x, int32_t y);
    int32_t GetX() const { return m_iLeft; }
    int32_t GetY() const { return m_iTop; }
    void SetSize(int32_t width, int32_t height);
    int32_t GetWidth() const { return m_iRight - m_iLeft; }
    int32_t GetHeight() const { return m_iBottom - m_iTop; }
    Rect GetRect() const { return Rect(m_iLeft, m_iTop, m_iRight, m_iBottom); }
    // True when the point (window coordinates) lies on the plane, edges included.
    bool ContainsPoint(int32_t x, int32_t y) const {
        return m_iLeft <= x && x <= m_iRight && m_iTop <= y && y <= m_iBottom;
    }

    // Open and close.
    void Open();
    void Close();
    bool IsOpen() const { return m_bOpen; }
    bool IsClosed() const { return !m_bOpen; }
    // Closes the plane; the shell deletes it after the update step's drawing.
    void Dispose();
    bool IsDisposed() const { return m_bDisposed; }
    bool IsModal() const { return m_bModal; }
    int32_t GetMouseX() const { return m_iMouseX; }
    int32_t GetMouseY() const { return m_iMouseY; }
    zelPlane* GetParent() const { return m_pParent; }
    VWindow* GetWindow() const { return m_pWindow; }
    bool OwnsWindow() const { return m_bOwnsWindow; }

    // Background: picture (cel of loop 0) and colour.
    void SetPicture(int32_t number, int32_t cel);
    int32_t GetPictureNumber() const { return m_iPictureNumber; }
    int32_t GetPictureCel() const { return m_iPictureCel; }
    zelView* GetPicture() const { return m_pPicture; }
    // The mouse pointer over the window: cel 0 of the picture, its origin the
    // pointer's point; 0 (or a picture that is missing) gives the system's arrow.
    void SetCursor(int32_t picture);
    int32_t GetCursor() const { return m_iCursor; }
    void SetBackgroundColor(uint32_t colour);
    void ClearBackgroundColor();
    bool HasBackgroundColor() const { return m_bHasBackgroundColor; }
    uint32_t GetBackgroundColor() const { return m_uBackgroundColor; }
    // The plane-relative rectangle the plane covers completely.
    Rect GetOpaqueArea() const { return m_oOpaqueArea; }

    // Members.
    void AddToCast(zelFeature* feature);
    void RemoveFromCast(zelFeature* feature);
    void ResortInCast(zelFeature* feature);
    void AddToProps(zelProp* prop);
    void RemoveFromProps(zelProp* prop);
    const zelList& GetCast() const { return m_oCast; }
    const zelList& GetProps() const { return m_oProps; }
    // Deletes every control, cast member and prop; the picture stays.
    void DeleteAllFeatures();

    // Input.
    void SetCapture(zelFeature* feature);
    zelFeature* GetCapture() const { return m_pCaptureFeature; }
    void SetDragHeight(int32_t pixels) { m_iDragHeight = pixels; }
    int32_t GetDragHeight() const { return m_iDragHeight; }
    bool IsDragging() const { return m_bDragging; }
    zelEditBox* SetFocusEditBox(zelEditBox* editBox);
    zelEditBox* GetFocusEditBox() const { return m_pFocusEditBox; }

    // Drawing (plane-relative rectangles). DrawRect paints a dirty rectangle
    // through this plane's opaque area; DrawCast draws the cast over it.
    bool DrawRect(const Rect& rect, zelPlane* stop);
    bool DrawCast(const Rect& rect, bool withBackground);
    void InvalidateRect(const Rect& rect);
    void Invalidate();
    // The frame buffer's primitives, moved by the plane's origin (inclusive ends).
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour, int mode);
    void DrawHLine(int32_t x0, int32_t x1, int32_t y, uint32_t colour, int mode);
    void DrawVLine(int32_t x, int32_t y0, int32_t y1, uint32_t colour, int mode);
    void AdjustPalette(int32_t a, int32_t b);

    // Shell registration (constructor and destructor).
    void RegisterWithShell();
    void UnregisterFromShell();

    // Controls made through the plane, one list per kind, owned by the plane.
    // The factories, finders and deleters of each kind come with its control;
    // DeleteControl and DeleteAllControls serve every kind.
    zelView* AddView(zelView* view, int32_t id, int32_t viewNumber, int32_t x, int32_t y, int32_t priority,
                     int32_t cel, int32_t alpha, bool pixelHitTest);
    zelView* FindView(int32_t id) const;
    void DeleteView(zelView* view, int32_t id);
    // Texts, rects, group boxes, buttons, check boxes and radio buttons (their
    // files hold these): each factory takes the caller's object or makes one,
    // lists it, gives it this plane, sets it up and shows it.
    zelText* AddText(zelText* text, int32_t id, const char* string, int32_t font, int32_t width,
                     int32_t height, int32_t x, int32_t y, int32_t priority, uint32_t justification,
                     int32_t lineHeight);
    zelText* FindText(int32_t id) const;
    void DeleteText(zelText* text, int32_t id);
    void SetText(int32_t id, const char* string);
    zelRect* AddRect(zelRect* rect, int32_t id, int32_t width, int32_t height, int32_t x, int32_t y,
                     int32_t priority, uint8_t frameRed, uint8_t frameGreen, uint8_t frameBlue,
                     uint8_t fillRed, uint8_t fillGreen, uint8_t fillBlue);
    zelRect* FindRect(int32_t id) const;
    void DeleteRect(zelRect* rect, int32_t id);
    zelGroupBox* AddGroupBox(zelGroupBox* box, int32_t id, const char* caption, int32_t font, int32_t width,
                             int32_t height, int32_t x, int32_t y, int32_t priority, uint8_t lightRed,
                             uint8_t lightGreen, uint8_t lightBlue, uint8_t darkRed, uint8_t darkGreen,
                             uint8_t darkBlue, bool opaqueCaption);
    zelGroupBox* FindGroupBox(int32_t id) const;
    void DeleteGroupBox(zelGroupBox* box, int32_t id);
    zelButton* AddButton(zelButton* button, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                         int32_t priority, const char* label, int32_t font, int32_t pressedFont,
                         int32_t disabledFont, int32_t hoverFont, int32_t hotkey);
    zelButton* FindButton(int32_t id) const;
    void DeleteButton(zelButton* button, int32_t id);
    zelCheckBox* AddCheckBox(zelCheckBox* box, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                             int32_t priority, const char* label, int32_t font, int32_t pressedFont,
                             int32_t disabledFont, int32_t hoverFont, int32_t labelX, int32_t labelY);
    zelCheckBox* FindCheckBox(int32_t id) const;
    void DeleteCheckBox(zelCheckBox* box, int32_t id);
    zelRadioButtonGroup* AddRadioButton(zelRadioButton* button, zelRadioButtonGroup* group, int32_t buttonId,
                                        int32_t groupId, int32_t viewNumber, int32_t x, int32_t y,
                                        int32_t priority, const char* label, int32_t font,
                                        int32_t pressedFont, int32_t disabledFont, int32_t hoverFont,
                                        int32_t labelX, int32_t labelY);
    zelRadioButtonGroup* FindRadioButtonGroup(int32_t id) const;
    zelRadioButton* FindRadioButton(int32_t buttonId, int32_t groupId) const;
    void DeleteRadioButtonGroup(zelRadioButtonGroup* group, int32_t id);

    // Removes, hides and deletes the first entry that is the control or, when id
    // is not -1, has that id.
    void DeleteControl(zelFeature* control, int32_t id, zelList& list);
    void DeleteAllControls();
    // The first feature of a list with that id, or null.
    static zelFeature* FindInList(const zelList& list, int32_t id);

    // Tabs, drop lists, edit boxes, scroll and list boxes, sliders and spin
    // boxes (their files hold these). Each factory takes the caller's object or
    // makes one, lists it, gives it this plane, sets it up and shows it; the
    // controls with long set-ups take them as a record of named fields.
    zelTabGroup* AddTab(zelTab* tab, zelTabGroup* group, int32_t tabId, int32_t groupId, int32_t viewNumber,
                        int32_t x, int32_t y, int32_t priority, const char* label, int32_t font,
                        int32_t pressedFont, int32_t disabledFont, int32_t hoverFont);
    zelTabGroup* FindTabGroup(int32_t id) const;
    zelTab* FindTab(int32_t tabId, int32_t groupId) const;
    zelDropListButton* AddDropListButton(zelDropListButton* button, int32_t id, int32_t viewNumber, int32_t x,
                                         int32_t y, int32_t priority, int32_t menuId, bool showsSelection,
                                         const char* label, int32_t font, int32_t pressedFont,
                                         int32_t disabledFont, int32_t hoverFont);
    zelDropListButton* FindDropListButton(int32_t id) const;
    void DeleteDropListButton(zelDropListButton* button, int32_t id);
    zelEditBox* AddEditBox(zelEditBox* box, int32_t id, const zelEditBoxSetup& setup);
    zelEditBox* FindEditBox(int32_t id) const;
    void DeleteEditBox(zelEditBox* box, int32_t id);
    // The text of the edit box with that id, or null when there is none.
    const char* GetEditText(int32_t id) const;
    void SetEditText(int32_t id, const char* text);
    zelScrollBox* AddScrollBox(zelScrollBox* box, int32_t id, const zelScrollBoxSetup& setup);
    zelScrollBox* FindScrollBox(int32_t id) const;
    zelListBox* AddListBox(zelListBox* list, int32_t id, const zelListBoxSetup& setup);
    zelListBox* FindListBox(int32_t id) const;
    void DeleteListBox(zelListBox* list, int32_t id);
    zelSlider* AddSlider(zelSlider* slider, int32_t id, const zelSliderSetup& setup);
    zelSlider* FindSlider(int32_t id) const;
    zelSpinBox* AddSpinBox(zelSpinBox* box, int32_t id, const zelSpinBoxSetup& setup);
    zelSpinBox* FindSpinBox(int32_t id) const;
    void DeleteSpinBox(zelSpinBox* box, int32_t id);

    zelList m_oViews;
    zelList m_oButtons;
    zelList m_oCheckBoxes;
    zelList m_oRadioButtonGroups;
    zelList m_oTabGroups;
    zelList m_oTexts;
    zelList m_oEditBoxes;
    zelList m_oListBoxes;
    zelList m_oSpinBoxes;
    zelList m_oSliders;
    zelList m_oGroupBoxes;
    zelList m_oRects;
    zelList m_oScrollBoxes;
    zelList m_oDropListButtons;

protected:
    void LoadPicture();

    int32_t m_iTop = 0;
    int32_t m_iLeft = 0;
    int32_t m_iBottom = 0;
    int32_t m_iRight = 0;
    int32_t m_iPictureNumber = -1;
    int32_t m_iPictureCel = 0;
    int32_t m_iCursor = 0;
    bool m_bModal = false;
    int32_t m_iDragHeight = 28;
    bool m_bDragging = false;
    int32_t m_iMouseX = 0;
    int32_t m_iMouseY = 0;
    int32_t m_iDragStartX = 0;
    int32_t m_iDragStartY = 0;
    bool m_bOpen = false;
    zelList m_oCast; // descending priority
    zelList m_oProps;
    bool m_bOwnsWindow = false;
    zelFeature* m_pCaptureFeature = nullptr;
    zelPlane* m_pPreviousDialog = nullptr;
    uint32_t m_uBackgroundColor = 0;
    bool m_bHasBackgroundColor = false;
    zelView* m_pPicture = nullptr; // never a member of the cast
    Rect m_oOpaqueArea;
    bool m_bDisposed = false;
    zelPlane* m_pParent = nullptr;
    VWindow* m_pWindow = nullptr;
    zelEditBox* m_pFocusEditBox = nullptr;

private:
    // The snapshot of the cast one event is dispatched to. A feature leaving the
    // cast during the dispatch has its entry cleared. A dispatch started inside
    // another (a handler that pumps events) gets a snapshot of its own.
    struct Dispatch {
        zelFeature** ppItems;
        int32_t iCount;
        Dispatch* pOuter;
    };
    zelFeature** m_ppDispatch = nullptr;
    int32_t m_iDispatchCapacity = 0;
    Dispatch* m_pDispatch = nullptr;
};

// The shell's drawing walks over its planes (window coordinates). They repaint
// a dirty rectangle of a window: the topmost plane whose opaque area covers it
// draws its background, picture and cast, the planes below fill what lies
// outside that area and the planes above draw over it.
void DrawPlanesBelow(VWindow* window, const Rect& rect, zelPlane* from);
void DrawPlanesAbove(VWindow* window, const Rect& rect, zelPlane* from, zelPlane* stop);
void DrawAllPlanes(VWindow* window, const Rect& rect);

// Disposes of the plane a pointer holds and clears the pointer first, so that
// nothing reaches the plane through it while it goes.
template <class P> void DisposeOf(P*& plane) {
    if (!plane) return;
    P* p = plane;
    plane = nullptr;
    p->Dispose();
}

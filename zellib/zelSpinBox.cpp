/*
 * Turns clicks on the two arrow buttons into changes of one number. A button's OnClick calls its
 * owner's Step, which refuses a move past a limit, and Step hands the new number to SetValue,
 * which refreshes buttons and text and then tells the plane. The buttons live from construction to
 * destruction, while background and text first appear in Create, so the other methods test those
 * two for null.
 */
#include "zellib/zelSpinBox.h"

#include "zellib/zelPlane.h"
#include "zellib/zelProp.h"

void zelSpinBoxButton::OnClick() {
    m_pOwner->Step(m_iDirection);
}

zelSpinBox::zelSpinBox() : m_pUp(new zelSpinBoxButton(this, 0)), m_pDown(new zelSpinBoxButton(this, 1)) {}

zelSpinBox::~zelSpinBox() {
    // The plane may still hold the mouse capture on one of the buttons, so it is dropped before
    // they are deleted; otherwise the plane would keep a pointer to a dead button.
    if (m_pPlane && (m_pPlane->GetCapture() == m_pUp || m_pPlane->GetCapture() == m_pDown))
        m_pPlane->SetCapture(nullptr);
    delete m_pBackground;
    delete m_pUp;
    delete m_pDown;
    delete m_pText;
}

void zelSpinBox::Create(const zelSpinBoxSetup& s, int32_t id) {
    Init();
    SetId(id);
    if (!m_pBackground) {
        m_pBackground = new zelProp;
        m_pBackground->SetPlane(m_pPlane);
    }
    m_pBackground->InitView(s.iBackground, s.iX, s.iY, s.iPriority, -1);
    m_pDown->SetPlane(m_pPlane);
    m_pDown->InitView(s.iDownView, s.iX + s.iDownX, s.iY + s.iDownY, s.iPriority + 1, -1);
    m_pUp->SetPlane(m_pPlane);
    m_pUp->InitView(s.iUpView, s.iX + s.iUpX, s.iY + s.iUpY, s.iPriority + 1, -1);
    if (!m_pText) {
        m_pText = new zelText;
        m_pText->SetPlane(m_pPlane);
    }
    m_pText->Setup(s.pszText, s.iFont, s.iTextWidth, s.iTextHeight, s.iX + s.iTextX, s.iY + s.iTextY,
                   s.iPriority + 1, s.uJustification, -1);
    m_iFont = s.iFont;
    m_iDisabledFont = s.iDisabledFont;
    m_iMinimum = s.iMinimum;
    m_iMaximum = s.iMaximum;
    m_iStep = s.iStep;
    // Stored directly, not through SetValue: the plane is not told, and the text shows the setup's
    // string until the first SetValue.
    m_iValue = s.iMinimum;
}

void zelSpinBox::SetPriority(int32_t priority) {
    zelFeature::SetPriority(priority);
    if (m_pBackground) m_pBackground->SetPriority(priority);
    m_pUp->SetPriority(priority + 1);
    m_pDown->SetPriority(priority + 1);
    if (m_pText) m_pText->SetPriority(priority + 1);
}

void zelSpinBox::Hide() {
    zelFeature::Hide();
    if (m_pBackground) m_pBackground->Hide();
    m_pUp->Hide();
    m_pDown->Hide();
    if (m_pText) m_pText->Hide();
}

void zelSpinBox::Show() {
    zelFeature::Show();
    if (m_pBackground) m_pBackground->Show();
    m_pUp->Show();
    m_pDown->Show();
    if (m_pText) m_pText->Show();
}

bool zelSpinBox::Contains(int32_t x, int32_t y) {
    return m_pBackground && m_pBackground->Contains(x, y);
}

// With limits 0 and 10 and a step of 3, the value climbs 0, 3, 6, 9; a further step up would give
// 12 and is refused, so the value stays 9.
void zelSpinBox::Step(int32_t direction) {
    if (direction == 1) {
        if (m_iValue - m_iStep >= m_iMinimum) SetValue(m_iValue - m_iStep);
    } else if (direction == 0) {
        if (m_iValue + m_iStep <= m_iMaximum) SetValue(m_iValue + m_iStep);
    }
}

void zelSpinBox::SetValue(int32_t value) {
    m_iValue = value;
    m_pDown->SetEnabled(value != m_iMinimum);
    m_pUp->SetEnabled(value != m_iMaximum);
    if (m_pText) m_pText->SetNumber(value);
    // Told last, so that a handler that reads the box finds the new value. Setting the value it
    // already has tells the plane again.
    if (m_pPlane) m_pPlane->OnSpinBox(m_iId);
}

// ---- Plane controls: spin boxes

zelSpinBox* zelPlane::AddSpinBox(zelSpinBox* box, int32_t id, const zelSpinBoxSetup& setup) {
    if (!box) box = new zelSpinBox;
    m_oSpinBoxes.Add(box);
    // Must come before Create, which passes this plane on to the background, the buttons and the
    // text.
    box->SetPlane(this);
    box->Create(setup, id);
    box->Show();
    return box;
}

zelSpinBox* zelPlane::FindSpinBox(int32_t id) const {
    return static_cast<zelSpinBox*>(FindInList(m_oSpinBoxes, id));
}

void zelPlane::DeleteSpinBox(zelSpinBox* box, int32_t id) {
    DeleteControl(box, id, m_oSpinBoxes);
}

#include "zellib/zelCheckBox.h"

#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelText.h"

zelCheckBox::zelCheckBox() {
    m_uLabelJustification = JUSTIFY_LEFT | JUSTIFY_MIDDLE;
    SetDefaultLooks();
}

zelCheckBox::~zelCheckBox() = default;

void zelCheckBox::Finish(zelEvent* event, bool right) {
    if (m_pPlane) m_pPlane->SetCapture(nullptr);
    if (OnMe(event)) {
        SetState(LOOK_HOVER);
        Toggle();
        if (right)
            OnRightClick();
        else
            OnClick();
    } else {
        SetState(LOOK_NORMAL);
    }
    StopTracking(event);
    event->m_bClaimed = true;
}

void zelCheckBox::OnMouseUp(zelEvent* event) {
    Finish(event, false);
}

void zelCheckBox::OnRightMouseUp(zelEvent* event) {
    Finish(event, true);
}

bool zelCheckBox::OnMe(zelEvent* event) {
    if (m_pLabel && m_pLabel->OnMe(event)) return true;
    return zelView::OnMe(event);
}

void zelCheckBox::SetButtonView(int32_t viewNumber) {
    SetView(viewNumber);
}

void zelCheckBox::CreateLabel(const char* text, int32_t font, int32_t pressedFont, int32_t disabledFont,
                              int32_t hoverFont, int32_t labelX, int32_t labelY) {
    zelButton::CreateLabel(text, font, pressedFont, disabledFont, hoverFont, 0, 0);
    m_pLabel->SetWidth(m_pLabel->GetWidth() + 5);
    m_pLabel->SetHeight(m_pLabel->GetLineHeight() + 2);
    SetLabelOffset(labelX, labelY);
    zelButton::MoveTo(GetViewX(), GetViewY());
}

void zelCheckBox::SetText(const char* text) {
    // Without a label there is nothing to show the text in.
    if (!m_pLabel) return;
    zelButton::SetText(text);
    m_pLabel->SetWidth(m_pLabel->GetWidth() + 5);
    m_pLabel->SetHeight(m_pLabel->GetLineHeight() + 2);
}

void zelCheckBox::LayoutLabel() {
    if (!m_pLabel) return;
    const int32_t h = zelFeature::GetHeight(), lh = m_pLabel->zelFeature::GetHeight();
    m_pLabel->MoveTo(GetViewX() + m_iLabelX, GetViewY() + h / 2 - lh / 2 + m_iLabelY);
}

void zelCheckBox::UpdateLook() {
    const int32_t* set = m_bChecked ? m_aiCheckedCels : m_aiUncheckedCels;
    for (int i = 0; i < 4; ++i)
        m_aiCels[i] = set[i];
    zelButton::UpdateLook();
}

void zelCheckBox::Toggle() {
    if (m_bChecked)
        Uncheck();
    else
        Check();
}

void zelCheckBox::Check() {
    if (m_bChecked) return;
    m_bChecked = true;
    UpdateLook();
    NotifyChange();
}

void zelCheckBox::Uncheck() {
    if (!m_bChecked) return;
    m_bChecked = false;
    UpdateLook();
    NotifyChange();
}

void zelCheckBox::NotifyChange() {
    if (m_pPlane) m_pPlane->OnCheckBox(m_iId);
}

void zelCheckBox::SetLooks(int32_t normal, int32_t pressed, int32_t disabled, int32_t hover,
                           int32_t checkedNormal, int32_t checkedPressed, int32_t checkedDisabled,
                           int32_t checkedHover) {
    const int32_t unchecked[4] = {normal, pressed, disabled, hover};
    const int32_t checked[4] = {checkedNormal, checkedPressed, checkedDisabled, checkedHover};
    for (int i = 0; i < 4; ++i) {
        m_aiUncheckedCels[i] = unchecked[i];
        m_aiCheckedCels[i] = checked[i];
    }
    UpdateLook();
}

int32_t zelCheckBox::GetTotalWidth() const {
    return zelFeature::GetWidth() + (m_pLabel ? m_pLabel->zelFeature::GetWidth() : 0);
}

zelCheckBox* zelPlane::AddCheckBox(zelCheckBox* box, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                                   int32_t priority, const char* label, int32_t font, int32_t pressedFont,
                                   int32_t disabledFont, int32_t hoverFont, int32_t labelX, int32_t labelY) {
    if (!box) box = new zelCheckBox;
    m_oCheckBoxes.Add(box);
    box->SetPlane(this);
    box->InitView(viewNumber, x, y, priority, id);
    box->CreateLabel(label, font, pressedFont, disabledFont, hoverFont, labelX, labelY);
    box->Show();
    return box;
}

zelCheckBox* zelPlane::FindCheckBox(int32_t id) const {
    return static_cast<zelCheckBox*>(FindInList(m_oCheckBoxes, id));
}

void zelPlane::DeleteCheckBox(zelCheckBox* box, int32_t id) {
    DeleteControl(box, id, m_oCheckBoxes);
}

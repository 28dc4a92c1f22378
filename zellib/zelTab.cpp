/*
 * Selects a tab on the mouse press and switches the page that goes with it. Check shows the
 * features in the tab's list, has the group bring the tab's row to the front and then raises the
 * tab above the rest; Uncheck hides its features again. Arrange works on screen positions alone:
 * tabs with the same y form a row, and the largest y is the front row. The plane's functions at
 * the end create groups and tabs and find them by id.
 */
#include "zellib/zelTab.h"

#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelText.h"

#include <algorithm>

zelTab::zelTab() {
    m_uLabelJustification = JUSTIFY_CENTER | JUSTIFY_MIDDLE;
}

zelTab::~zelTab() {
    if (m_pPage) m_pPage->Clear();
    delete m_pPage;
}

void zelTab::OnMouseDown(zelEvent* event) {
    zelButton::OnMouseDown(event);
    if (!m_bTracking) return; // a refused double click
    // Selected on the press: the release is played at once.
    const int32_t type = event->m_iType;
    // The handler is to see a release, so the event's type is changed for this one call and put
    // back afterwards, because the caller still holds the same event.
    event->m_iType = EVENT_BUTTON_UP;
    zelCheckBox::OnMouseUp(event);
    event->m_iType = type;
}

void zelTab::Init() {
    zelProp::Init();
    if (m_pLabel) {
        m_pLabel->SetWidth(GetTotalWidth());
        m_pLabel->SetHeight(GetHeight());
    }
    SetLooks(1, 1, 1, 1, 0, 0, 0, 0);
}

void zelTab::MoveTo(int32_t x, int32_t y) {
    zelButton::MoveTo(x, y);
}

void zelTab::SetButtonView(int32_t viewNumber) {
    zelButton::SetButtonView(viewNumber);
}

void zelTab::LayoutLabel() {
    zelButton::LayoutLabel();
}

void zelTab::UpdateLook() {
    zelCheckBox::UpdateLook();
    if (m_bChecked && m_pLabel && (m_iLook == LOOK_HOVER || m_iLook == LOOK_PRESSED))
        m_pLabel->SetFont(m_iNormalFont);
}

void zelTab::Check() {
    zelRadioButton::Check();
    if (m_pPage)
        for (int32_t i = 0; i < m_pPage->Size(); ++i)
            static_cast<zelFeature*>(m_pPage->At(i))->Show();
    // Arrange gives each tab of the group a priority from its y, this one included, so it has to
    // run before the priority is raised below.
    if (m_pTabGroup) m_pTabGroup->Arrange(this);
    // In front of every other tab, and its label with it.
    zelButton::SetPriority(100);
}

void zelTab::Uncheck() {
    zelCheckBox::Uncheck();
    if (m_pPage)
        for (int32_t i = 0; i < m_pPage->Size(); ++i)
            static_cast<zelFeature*>(m_pPage->At(i))->Hide();
}

void zelTab::SetLabel(const char* text, int32_t font, int32_t pressedFont, int32_t disabledFont,
                      int32_t hoverFont) {
    zelButton::CreateLabel(text, font, pressedFont, disabledFont, hoverFont, 0, 0);
}

void zelTab::AddPage(zelFeature* feature) {
    if (!feature) return;
    if (!m_pPage) m_pPage = new zelList;
    if (!m_pPage->Contains(feature)) m_pPage->Add(feature);
    // The feature gets the plane the tab has now, even if it was on the page already; a tab
    // without a plane passes on null.
    feature->SetPlane(m_pPlane);
}

void zelTab::RemoveFromPage(zelFeature* feature) {
    if (m_pPage) m_pPage->Remove(feature);
}

void zelTab::SetPriorityOffset(int32_t offset) {
    m_sPriorityOffset = int16_t(offset);
    zelButton::SetPriority(GetViewY() + m_sPriorityOffset);
}

void zelTabGroup::AddTab(zelTab* tab) {
    AddButton(tab);
    if (tab) tab->SetTabGroup(this);
}

// With rows at y 0, 20 and 40, choosing a tab at 20 moves its whole row to 40 and the row at 40 to
// 20; the row at 0 stays.
void zelTabGroup::Arrange(zelTab* tab) {
    if (!tab) return;
    int16_t front = 0;
    for (int32_t i = 0; i < Size(); ++i)
        front = std::max(front, int16_t(At(i)->GetViewY()));
    const int16_t row = int16_t(tab->GetViewY());
    if (row != front) {
        for (int32_t i = 0; i < Size(); ++i) {
            zelTab* t = At(i);
            // Read before either move, so a tab is moved once at most and not swapped back.
            const int16_t y = int16_t(t->GetViewY());
            if (y == row)
                t->MoveTo(t->GetViewX(), front);
            else if (y == front)
                t->MoveTo(t->GetViewX(), row);
        }
    }
    // Done after the moves, since the priority comes from the new y: a tab now at 40 with offset 5
    // gets 45.
    for (int32_t i = 0; i < Size(); ++i)
        At(i)->SetPriority(At(i)->GetViewY() + At(i)->GetPriorityOffset());
}

// ---- Plane controls: tabs

zelTabGroup* zelPlane::AddTab(zelTab* tab, zelTabGroup* group, int32_t tabId, int32_t groupId,
                              int32_t viewNumber, int32_t x, int32_t y, int32_t priority, const char* label,
                              int32_t font, int32_t pressedFont, int32_t disabledFont, int32_t hoverFont) {
    if (!group) group = FindTabGroup(groupId);
    // A group passed in but not yet in the plane's list is registered and set up here; one already
    // listed is left as it is, and the priority argument then reaches only the tab.
    if (!group || !m_oTabGroups.Contains(group)) {
        if (!group) group = new zelTabGroup;
        m_oTabGroups.Add(group);
        group->SetPlane(this);
        group->SetId(groupId);
        group->Init();
        group->SetPriority(priority);
    }
    if (!tab) tab = new zelTab;
    group->AddTab(tab);
    // This priority lasts until the group's next Arrange, which replaces it with y plus offset.
    tab->InitView(viewNumber, x, y, priority, tabId);
    tab->SetLabel(label, font, pressedFont, disabledFont, hoverFont);
    tab->Show();
    return group;
}

zelTabGroup* zelPlane::FindTabGroup(int32_t id) const {
    return static_cast<zelTabGroup*>(FindInList(m_oTabGroups, id));
}

zelTab* zelPlane::FindTab(int32_t tabId, int32_t groupId) const {
    zelTabGroup* group = FindTabGroup(groupId);
    return group ? group->FindById(tabId) : nullptr;
}

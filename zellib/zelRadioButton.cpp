/*
 * Checks one button of a group by unchecking the rest, and lets a plane create and look up groups.
 * Toggle goes to the group's SelectId, which clears the group and then calls the button's Check; a
 * direct call of Check clears the group by itself. One flag, shared by all groups, marks that a
 * clearing is under way.
 */
#include "zellib/zelRadioButton.h"

#include "zellib/platform/Assert.h"
#include "zellib/zelPlane.h"

namespace {
// Set while a group is cleared, so that a Check made by a handler of the
// change notifications does not clear the group again.
bool g_bClearingGroup = false;
} // namespace

zelRadioButton::~zelRadioButton() = default;

void zelRadioButton::Toggle() {
    if (m_bChecked) return;
    // SelectId looks the button up again by id and refuses a disabled one. If two buttons share an
    // id, the first in the list is selected, whichever was toggled.
    if (m_pGroup)
        m_pGroup->SelectId(m_iId);
    else
        Check(); // a button of no group checks itself
}

void zelRadioButton::Check() {
    if (!g_bClearingGroup && m_pGroup) {
        g_bClearingGroup = true;
        m_pGroup->ClearAll();
        g_bClearingGroup = false;
    }
    // Comes after ClearAll, which unchecks this button too. The flag is already down here, so a
    // handler of this change that checks another button clears the group afresh.
    zelCheckBox::Check();
}

zelRadioButtonGroup::~zelRadioButtonGroup() {
    DeleteAll();
}

void zelRadioButtonGroup::AddButton(zelRadioButton* button) {
    // The test for duplicates compares pointers, so two different buttons with the same id are
    // both accepted.
    if (!button || m_oButtons.Contains(button)) return;
    m_oButtons.Add(button);
    button->m_pGroup = this;
    // The plane is copied to the button at this moment, so the group should have its plane before
    // buttons are added, as in AddRadioButton.
    button->SetPlane(m_pPlane);
}

zelRadioButton* zelRadioButtonGroup::At(int32_t index) const {
    return static_cast<zelRadioButton*>(m_oButtons.At(index));
}

zelRadioButton* zelRadioButtonGroup::FindById(int32_t id) const {
    for (int32_t i = 0; i < Size(); ++i)
        if (At(i)->GetId() == id) return At(i);
    return nullptr;
}

zelRadioButton* zelRadioButtonGroup::GetSelected() const {
    for (int32_t i = 0; i < Size(); ++i)
        if (At(i)->IsChecked()) return At(i);
    return nullptr;
}

int32_t zelRadioButtonGroup::GetSelectedIndex() const {
    for (int32_t i = 0; i < Size(); ++i)
        if (At(i)->IsChecked()) return i;
    return -1;
}

int32_t zelRadioButtonGroup::GetSelectedId() const {
    const zelRadioButton* b = GetSelected();
    return b ? b->GetId() : -1;
}

void zelRadioButtonGroup::SelectIndex(int32_t index) {
    // With three buttons, indexes 0 to 2 pass and 3 raises the assert.
    if (index < 0 || index >= Size()) ZEL_ASSERT_EXPR("index > -1 && index < Size()");
    zelRadioButton* b = At(index);
    if (!b || !b->IsEnabled()) return;
    ClearAll();
    b->Check();
}

void zelRadioButtonGroup::SelectId(int32_t id) {
    zelRadioButton* b = FindById(id);
    // An unknown id or a disabled button returns before ClearAll, so the present selection
    // survives.
    if (!b || !b->IsEnabled()) return;
    ClearAll();
    b->Check();
}

void zelRadioButtonGroup::ClearAll() {
    for (int32_t i = 0; i < Size(); ++i)
        At(i)->Uncheck();
}

// Never checks the button named by id; if no button has that id, the whole group ends up
// unchecked.
void zelRadioButtonGroup::UncheckOthers(int32_t id) {
    for (int32_t i = 0; i < Size(); ++i)
        if (At(i)->IsChecked() && At(i)->GetId() != id) At(i)->Uncheck();
}

void zelRadioButtonGroup::EnableAll() {
    for (int32_t i = 0; i < Size(); ++i)
        At(i)->Enable();
}

void zelRadioButtonGroup::DisableAll() {
    for (int32_t i = 0; i < Size(); ++i)
        At(i)->Disable();
}

void zelRadioButtonGroup::EnableId(int32_t id) {
    if (zelRadioButton* b = FindById(id)) b->Enable();
}

void zelRadioButtonGroup::DisableId(int32_t id) {
    if (zelRadioButton* b = FindById(id)) b->Disable();
}

void zelRadioButtonGroup::Show() {
    zelFeature::Show();
    for (int32_t i = 0; i < Size(); ++i)
        At(i)->Show();
}

void zelRadioButtonGroup::Hide() {
    for (int32_t i = 0; i < Size(); ++i)
        At(i)->Hide();
    zelFeature::Hide();
}

void zelRadioButtonGroup::RemoveAll() {
    m_oButtons.Clear();
}

void zelRadioButtonGroup::DeleteAll() {
    while (!m_oButtons.IsEmpty()) {
        zelObject* b = m_oButtons.At(0);
        // Taken off the list before the delete, so the list never holds a deleted button and the
        // loop comes to an end.
        m_oButtons.Remove(b);
        delete b;
    }
}

zelRadioButtonGroup* zelPlane::AddRadioButton(zelRadioButton* button, zelRadioButtonGroup* group,
                                              int32_t buttonId, int32_t groupId, int32_t viewNumber,
                                              int32_t x, int32_t y, int32_t priority, const char* label,
                                              int32_t font, int32_t pressedFont, int32_t disabledFont,
                                              int32_t hoverFont, int32_t labelX, int32_t labelY) {
    if (!group) group = FindRadioButtonGroup(groupId);
    // A group already listed keeps its own id and priority, and groupId and the group setup are
    // passed over. A new or unlisted group is registered first, so that its plane is set when
    // AddButton hands it on.
    if (!group || !m_oRadioButtonGroups.Contains(group)) {
        if (!group) group = new zelRadioButtonGroup;
        m_oRadioButtonGroups.Add(group);
        group->SetPlane(this);
        group->SetId(groupId);
        group->Init();
        group->SetPriority(priority);
    }
    if (!button) button = new zelRadioButton;
    group->AddButton(button);
    button->InitView(viewNumber, x, y, priority, buttonId);
    button->CreateLabel(label, font, pressedFont, disabledFont, hoverFont, labelX, labelY);
    button->Show();
    return group;
}

zelRadioButtonGroup* zelPlane::FindRadioButtonGroup(int32_t id) const {
    return static_cast<zelRadioButtonGroup*>(FindInList(m_oRadioButtonGroups, id));
}

zelRadioButton* zelPlane::FindRadioButton(int32_t buttonId, int32_t groupId) const {
    zelRadioButtonGroup* group = FindRadioButtonGroup(groupId);
    return group ? group->FindById(buttonId) : nullptr;
}

void zelPlane::DeleteRadioButtonGroup(zelRadioButtonGroup* group, int32_t id) {
    DeleteControl(group, id, m_oRadioButtonGroups);
}

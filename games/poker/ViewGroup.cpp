#include "games/poker/ViewGroup.h"

#include "casino/TutorialDialog.h"
#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"

namespace {

constexpr int32_t kKeyEnter = 13;
constexpr int32_t kKeyEscape = 27;
// The standard buttons' feet stand this far above the group's.
constexpr int32_t kFootMargin = 38;

void LabelOK(zelButton* ok) {
    ok->CreateLabel(GetString(STR_LABEL_OK), FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED,
                    FONT_BUTTON, 0, 0);
}

// The first steps every standard button goes through: its group, its
// picture, hidden, enabled, its keys.
void SetUp(zelButton* b, ViewGroup* group, int32_t picture, int32_t key, int32_t key2) {
    b->SetPlane(group);
    b->Init();
    b->SetButtonView(picture);
    b->Hide();
    b->Enable();
    b->SetHotkey(key);
    if (key2) b->SetHotkey2(key2);
}

} // namespace

void ClearPokerTutorialTopics() {
    if (TutorialDialog* tutorial = GetTutorialDialog()) tutorial->ClearTopics();
}

void GroupViewOKButton::OnClick() {
    ClearPokerTutorialTopics();
    if (m_poOwner) m_poOwner->OnOK();
}

void GroupViewCancelButton::OnClick() {
    ClearPokerTutorialTopics();
    if (m_poOwner) m_poOwner->OnCancel();
}

void GroupViewHelpButton::OnClick() {
    if (!m_poOwner) return;
    m_poOwner->helpTopic = helpTopic;
    m_poOwner->OnHelp();
}

ViewGroup::ViewGroup(bool bModal, zelPlane* parent) : zelDialogBox(bModal, parent) {}

ViewGroup::~ViewGroup() {
    delete okButton;
    okButton = nullptr;
    delete cancelButton;
    cancelButton = nullptr;
    delete helpButton;
    helpButton = nullptr;
}

void ViewGroup::AddStandardButtons(int kind) {
    if (kind < 1 || kind > 5) return;
    const bool bOK = kind != 2, bCancel = kind == 3 || kind == 5, bHelp = kind == 2 || kind == 4 || kind == 5;
    if (bOK) {
        okButton = new GroupViewOKButton(this);
        // Kind 1's default button; the others' OK is the plain button with
        // the same label (its picture has the four looks only).
        SetUp(okButton, this, kind == 1 ? PIC_BUTTON_OK : PIC_BUTTON, kKeyEnter, ' ');
        LabelOK(okButton);
    }
    if (bCancel) {
        cancelButton = new GroupViewCancelButton(this);
        SetUp(cancelButton, this, PIC_BUTTON_CANCEL, kKeyEscape, 0);
    }
    if (bHelp) {
        helpButton = new GroupViewHelpButton(this);
        SetUp(helpButton, this, PIC_BUTTON_HELP, '?', 0);
    }
    const int32_t W = GetWidth(), H = GetHeight();
    auto foot = [H](zelButton* b) { return H - b->GetHeight() - kFootMargin; };
    for (zelButton* b : {static_cast<zelButton*>(okButton), static_cast<zelButton*>(cancelButton),
                         static_cast<zelButton*>(helpButton)})
        if (b) AddControl(b, true);
    switch (kind) {
    case 1:
        okButton->MoveTo(W / 2 - okButton->GetWidth() / 2, foot(okButton));
        break;
    case 2:
        helpButton->MoveTo(W / 2 - helpButton->GetWidth() / 2, foot(helpButton));
        break;
    case 3:
    case 4: {
        zelButton* right = kind == 3 ? static_cast<zelButton*>(cancelButton) : helpButton;
        okButton->MoveTo(W / 2 - okButton->GetWidth() - 2, foot(okButton));
        right->MoveTo(W / 2 + 3, foot(right));
        break;
    }
    default: {
        cancelButton->MoveTo(W / 2 - cancelButton->GetWidth() / 2, foot(cancelButton));
        const int32_t cx = cancelButton->GetViewX();
        okButton->MoveTo(cx - okButton->GetWidth() - 5, foot(okButton));
        helpButton->MoveTo(cx + cancelButton->GetWidth() + 5, foot(helpButton));
        break;
    }
    }
}

void ViewGroup::AddControl(zelFeature* feature, bool bVisible) {
    if (!feature) return;
    feature->SetPlane(this);
    feature->SetPriority(10);
    feature->Init();
    if (bVisible)
        feature->Show();
    else
        feature->Hide();
}

void ViewGroup::OnOK() {
    nResult = POKER_RESULT_OK;
    Close();
}

void ViewGroup::OnCancel() {
    nResult = POKER_RESULT_CANCEL;
    Close();
}

void ViewGroup::OnHelp() {
    if (helpTopic != 0) ShowHelpPage(helpTopic);
    nResult = POKER_RESULT_HELP;
}

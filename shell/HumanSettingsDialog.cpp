/*
 * Lets the player pick a portrait or a saved face for the seat being edited in the settings
 * dialog. Scroller and dialog work as a pair through g_poHumanSettingsDialog: SetPicture fixes the
 * mode and selects an item, and NotifySelection writes the pick back to the dialog and shows it.
 * The global must therefore point at this dialog before Build runs. Nothing is applied to the
 * player here: OK hands kind, index and face name to the settings dialog, Cancel hands over -1, -1
 * and an empty name. OnFaceSaved and OnFaceDeleted keep the list and the shown picture in step.
 */
#include "shell/HumanSettingsDialog.h"

#include "data/DataIds.h"
#include "shell/DialogParts.h"
#include "shell/FaceMakerFace.h"
#include "shell/LoginDialog.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Bytes.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cstring>

namespace {

constexpr int32_t kWidth = 335, kHeight = 255;
// The picture's corner, 28 and 24 pixels into the scroller.
constexpr int32_t kPictureX = 43, kPictureY = 67;

const char* Text(int32_t number) {
    return g_poShell ? g_poShell->GetString(number) : "";
}

} // namespace

// ---- the scroller

HumanPictureScroll::HumanPictureScroll() {
    m_oSavedFaces.LoadAll();
}

HumanPictureScroll::~HumanPictureScroll() {
    delete m_poFace;
}

// The count follows the dialog's mode, so the mode must be set before an item is checked against
// it. Without a dialog the portraits are counted.
int32_t HumanPictureScroll::GetNumItems() {
    Shell* shell = TheShell();
    HumanSettingsDialog* dialog = g_poHumanSettingsDialog;
    if (dialog && !dialog->IsShowingPortraits()) return m_oSavedFaces.Count();
    if (!shell) return 0;
    return shell->GetNumberOfShellPictures() +
           (g_bShowProductPortraits ? shell->GetNumberOfProductPictures() : 0);
}

void HumanPictureScroll::DrawItem(int32_t item, int32_t) {
    Select(item);
}

// Null while portraits are shown or nothing is selected: only in face mode is the selection an
// index into the saved faces.
const char* HumanPictureScroll::GetSelectedFaceName() const {
    HumanSettingsDialog* dialog = g_poHumanSettingsDialog;
    if (!dialog || dialog->IsShowingPortraits() || GetSelection() < 0) return nullptr;
    return m_oSavedFaces.GetName(GetSelection());
}

bool HumanPictureScroll::DeleteSelectedFace() {
    HumanSettingsDialog* dialog = g_poHumanSettingsDialog;
    if (!dialog || dialog->IsShowingPortraits() || GetSelection() < 0) return false;
    return m_oSavedFaces.DeleteAt(GetSelection());
}

// Stores the pick by the dialog's kind, then shows it by its mode; SetPicture sets both from one
// value, so they agree. A face is drawn by a FaceMakerFace, a portrait by two stacked views, and
// the kind not in use is hidden or deleted first.
void HumanPictureScroll::NotifySelection() {
    Shell* shell = TheShell();
    HumanSettingsDialog* dialog = g_poHumanSettingsDialog;
    const int32_t s = GetSelection();
    if (!dialog || s < 0) return;
    if (dialog->GetKind() == KIND_HUMAN_PORTRAIT)
        dialog->SetChosenPortrait(s);
    else
        dialog->SetChosenFace(m_oSavedFaces.GetName(s));
    if (!dialog->IsShowingPortraits()) {
        if (m_poPortraitView) m_poPortraitView->Hide();
        if (m_poSecondPortraitView) m_poSecondPortraitView->Hide();
        if (!m_poFace) {
            m_poFace = new FaceMakerFace;
            m_poFace->CreateFeatures(dialog, nullptr);
            m_poFace->SetPosition(kPictureX, kPictureY);
        }
        // Remembered so that switching to the portraits and back returns to this face.
        dialog->SetLastFaceIndex(s);
        FaceRecord record;
        m_oSavedFaces.GetFaceData(s, &record);
        m_poFace->SetRecord(record);
        m_poFace->UpdateAllFeatures();
        return;
    }
    if (m_poFace) {
        m_poFace->HideAll();
        delete m_poFace;
        m_poFace = nullptr;
    }
    const int32_t picture = shell ? shell->GetHumanPicture(s, false) : 0;
    // Both views are made together, so testing the first covers the second, which lies one
    // priority lower.
    if (!m_poPortraitView) {
        m_poPortraitView =
            dialog->AddView(nullptr, 0, picture, kPictureX, kPictureY, GetPriority() + 2, 0, 255, false);
        m_poSecondPortraitView =
            dialog->AddView(nullptr, 1, picture, kPictureX, kPictureY, GetPriority() + 1, 0, 255, false);
    }
    dialog->SetLastPortraitIndex(s);
    m_poPortraitView->SetView(picture);
    m_poPortraitView->SetCel(0);
    m_poPortraitView->Show();
    // The face lies over the picture's last cel, the body.
    m_poSecondPortraitView->SetView(picture);
    // With a last cel of 3, cel 0 lies over cel 3; with a last cel of 0 both views would show the
    // same cel, so the second is hidden.
    if (m_poPortraitView->GetLastCel() > 0) {
        m_poSecondPortraitView->SetCel(m_poSecondPortraitView->GetLastCel());
        m_poSecondPortraitView->Show();
    } else {
        m_poSecondPortraitView->Hide();
    }
}

// Touches only the current mode's picture. The second view comes back only for a picture with more
// than one cel, the same rule as in NotifySelection.
void HumanPictureScroll::ShowPicture(bool show) {
    HumanSettingsDialog* dialog = g_poHumanSettingsDialog;
    if (dialog && !dialog->IsShowingPortraits()) {
        if (m_poFace) show ? m_poFace->UpdateAllFeatures() : m_poFace->HideAll();
        return;
    }
    if (m_poPortraitView) show ? m_poPortraitView->Show() : m_poPortraitView->Hide();
    if (m_poSecondPortraitView) {
        if (show && m_poPortraitView && m_poPortraitView->GetLastCel() > 0)
            m_poSecondPortraitView->Show();
        else
            m_poSecondPortraitView->Hide();
    }
}

void HumanPictureScroll::Show() {
    zelScrollBox::Show();
    ShowPicture(true);
}

void HumanPictureScroll::Hide() {
    zelScrollBox::Hide();
    ShowPicture(false);
}

// ---- the dialog

HumanSettingsDialog::HumanSettingsDialog(int32_t kind, int32_t portraitIndex, const char* faceName)
    : zelDialogBox(true, nullptr), m_iKind(kind), m_iPortraitIndex(portraitIndex) {
    // Qualified to reach the base class's background picture, because this class has its own
    // SetPicture, which chooses a portrait or a face.
    zelDialogBox::SetPicture(PIC_DIALOG_BIOGRAPHY, 0);
    SetSize(kWidth, kHeight);
    CopyTextBounded(m_szFaceName, sizeof m_szFaceName, faceName ? faceName : "");
}

HumanSettingsDialog::~HumanSettingsDialog() {
    if (g_poHumanSettingsDialog == this) g_poHumanSettingsDialog = nullptr;
}

void HumanSettingsDialog::Build() {
    AddBandTitle(0, Text(STR_HUMAN_SETTINGS_TITLE), FONT_DIALOG_TITLE, 318, 1);
    EtchedLine(this, 329, 1, 3, 218);
    const struct {
        int32_t id, picture, x, y, label, hotkey;
    } buttons[] = {{HUMAN_SETTINGS_OK, PIC_BUTTON_OK, 80, 225, STR_LABEL_OK, 13},
                   {HUMAN_SETTINGS_CANCEL, PIC_BUTTON, 170, 225, STR_LABEL_CANCEL, 27},
                   {HUMAN_SETTINGS_FACE_MAKER, PIC_BUTTON_WIDE, 187, 131, STR_LOGIN_FACE_MAKER, 0}};
    for (const auto& b : buttons)
        AddButton(nullptr, b.id, b.picture, b.x, b.y, 1, Text(b.label), FONT_BUTTON, FONT_BUTTON_PRESSED,
                  FONT_BUTTON_DISABLED, -1, b.hotkey);
    AddRadioButton(nullptr, nullptr, HUMAN_SETTINGS_PORTRAITS, 0, PIC_RADIO_BUTTON, 205, 62, 1,
                   Text(STR_LOGIN_PORTRAITS), FONT_BODY, FONT_BODY_HILITE, FONT_BODY_DISABLED, -1, 20, 0);
    AddRadioButton(nullptr, nullptr, HUMAN_SETTINGS_FACES, 0, PIC_RADIO_BUTTON, 205, 87, 1,
                   Text(STR_LOGIN_FACES), FONT_BODY, FONT_BODY_HILITE, FONT_BODY_DISABLED, -1, 20, 0);
    Player* edited =
        g_poSettingsDialog ? g_poSettingsDialog->GetEditPlayer(g_poSettingsDialog->GetEditSeat()) : nullptr;
    // The name stands on the scroller's felt strip above the picture: light and centred.
    AddText(nullptr, 1, edited ? edited->GetName() : "", FONT_BODY_ON_DARK, 156, 17, 17, 46, 2,
            JUSTIFY_CENTER | JUSTIFY_TOP, -1);
    // Comes after the radio buttons, because it selects one of them; this first call also makes
    // the scroller.
    SetPicture(m_iKind, m_iPortraitIndex, m_szFaceName, true);
}

// The faces button can still be selected with no face saved, when it led to the face maker and
// none was made. The radio event is not suppressed here, so OnCheckBox can bring up the portraits.
void HumanSettingsDialog::Refresh() {
    Open();
    if (m_poPictureScroll) m_poPictureScroll->Show();
    zelRadioButtonGroup* group = FindRadioButtonGroup(0);
    if (m_poPictureScroll && m_poPictureScroll->GetSavedFaces().Count() == 0 && group &&
        group->GetSelectedId() == HUMAN_SETTINGS_FACES)
        group->SelectId(HUMAN_SETTINGS_PORTRAITS);
}

// The flag makes OnCheckBox ignore the change, which would otherwise lead back into SetPicture.
void HumanSettingsDialog::SelectRadio(int32_t id) {
    if (zelRadioButtonGroup* group = FindRadioButtonGroup(0)) {
        m_bSuppressRadio = true;
        group->SelectId(id);
        m_bSuppressRadio = false;
    }
}

void HumanSettingsDialog::SetChosenFace(const char* faceName) {
    CopyTextBounded(m_szFaceName, sizeof m_szFaceName, faceName ? faceName : "");
}

// Sets kind, choice and mode before the scroller counts or selects, since GetNumItems and
// NotifySelection read them from the dialog. A kind other than face counts as portrait.
void HumanSettingsDialog::SetPicture(int32_t kind, int32_t index, const char* faceName, bool selectRadio) {
    if (!m_poPictureScroll) {
        m_poPictureScroll = new HumanPictureScroll;
        AddPictureChooser(this, m_poPictureScroll, 15, 43);
    }
    FaceSettings& faces = m_poPictureScroll->GetSavedFaces();
    // A face whose file is gone: the first portrait instead.
    if (kind == KIND_HUMAN_FACE && !faces.Contains(faceName)) {
        kind = KIND_HUMAN_PORTRAIT;
        index = 0;
    }
    if (kind != KIND_HUMAN_FACE) kind = KIND_HUMAN_PORTRAIT;
    m_iKind = kind;
    if (kind == KIND_HUMAN_PORTRAIT)
        m_iPortraitIndex = index;
    else
        SetChosenFace(faceName);
    m_bShowingPortraits = kind == KIND_HUMAN_PORTRAIT;
    if (selectRadio) SelectRadio(m_bShowingPortraits ? HUMAN_SETTINGS_PORTRAITS : HUMAN_SETTINGS_FACES);
    const int32_t item = m_bShowingPortraits ? index : faces.FindByName(faceName);
    const int32_t count = m_poPictureScroll->GetNumItems();
    // An index outside the list falls back to the first item: with 12 portraits, 15 selects 0.
    m_poPictureScroll->Select(item >= 0 && item < count ? item : 0);
}

void HumanSettingsDialog::OnButton(int32_t id) {
    switch (id) {
    case HUMAN_SETTINGS_OK:
        // The settings dialog takes the choice and disposes of this dialog.
        if (g_poSettingsDialog)
            g_poSettingsDialog->OnHumanSettingsClosed(m_iKind, m_iPortraitIndex, m_szFaceName);
        break;
    case HUMAN_SETTINGS_CANCEL:
        if (g_poSettingsDialog) g_poSettingsDialog->OnHumanSettingsClosed(-1, -1, "");
        break;
    case HUMAN_SETTINGS_FACE_MAKER:
        Close();
        if (Room* room = CurrentRoom()) room->OpenFaceMaker(nullptr);
        break;
    default:
        break;
    }
}

// Acts only for the button that is now the selected one, so an event from the other changes
// nothing.
void HumanSettingsDialog::OnCheckBox(int32_t id) {
    zelRadioButtonGroup* group = FindRadioButtonGroup(0);
    if (m_bSuppressRadio || !group || !m_poPictureScroll) return;
    if ((id != HUMAN_SETTINGS_PORTRAITS && id != HUMAN_SETTINGS_FACES) || group->GetSelectedId() != id)
        return;
    // The old index belongs to the other list: face 3 is not portrait 3.
    m_poPictureScroll->SetSelection(-1, false);
    FaceSettings& faces = m_poPictureScroll->GetSavedFaces();
    if (id == HUMAN_SETTINGS_PORTRAITS) {
        SetPicture(KIND_HUMAN_PORTRAIT, m_iLastPortraitIndex, "", false);
    } else if (faces.Count() == 0) {
        // No face yet: the face maker builds the first one.
        Close();
        if (Room* room = CurrentRoom()) room->OpenFaceMaker(nullptr);
    } else {
        // Deletions can leave the remembered index past the end: with 2 faces, 1 is kept and 2
        // becomes 0.
        const int32_t last = m_iLastFaceIndex < faces.Count() ? m_iLastFaceIndex : 0;
        SetPicture(KIND_HUMAN_FACE, 0, faces.GetName(last), false);
    }
}

void HumanSettingsDialog::OnFaceSaved(const char* faceName) {
    if (!m_poPictureScroll || !faceName) return;
    // Loaded first, or SetPicture would not find the name and would show the first portrait.
    m_poPictureScroll->GetSavedFaces().LoadFace(faceName);
    SetPicture(KIND_HUMAN_FACE, 0, faceName, true);
}

void HumanSettingsDialog::OnFaceDeleted(const char* faceName) {
    if (!m_poPictureScroll || !faceName) return;
    FaceSettings& faces = m_poPictureScroll->GetSavedFaces();
    // Looked up before the deletion, while the name still has a position.
    const int32_t position = faces.FindByName(faceName);
    faces.DeleteByName(faceName);
    if (m_poPictureScroll->GetNumItems() == 0 || faces.Count() == 0) {
        SetPicture(KIND_HUMAN_PORTRAIT, 0, "", true);
        return;
    }
    // Removing a face at or before the remembered one moves the index back: with 3 remembered,
    // deleting 1 gives 2, the same face, and deleting 3 gives 2, its neighbour. Index 0 stays 0,
    // now the next face. A later face or an unknown name leaves the index alone.
    if (position >= 0 && position <= m_iLastFaceIndex) {
        if (m_iLastFaceIndex > 0) --m_iLastFaceIndex;
        SetPicture(KIND_HUMAN_FACE, 0, faces.GetName(m_iLastFaceIndex), true);
    }
}

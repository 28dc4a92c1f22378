/*
 * Turns the scroller's position into the selected profile's picture choice and keeps the picture
 * on screen in step with it. Drawing an item selects it, and the selection notice writes the
 * choice into the dialog's selected list item, swaps the face or portrait on screen and then has
 * the dialog refresh its profile information. The dialog's portrait mode decides which list is
 * counted and which picture is shown.
 */
#include "shell/LoginPictureScroll.h"

#include "shell/FaceMakerFace.h"
#include "shell/LoginDialog.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "zellib/zelView.h"

#include <cstring>

LoginPictureScroll::LoginPictureScroll(LoginDialog* dialog) : m_poDialog(dialog) {}

LoginPictureScroll::~LoginPictureScroll() {
    delete m_poFace;
}

// With 20 shell and 8 product pictures the count is 28 while product portraits are offered and 20
// otherwise. Saved faces are counted even without a shell.
int32_t LoginPictureScroll::GetNumItems() {
    Shell* shell = TheShell();
    if (m_poDialog && !m_poDialog->IsPortraitMode()) return m_oSavedFaces.Count();
    if (!shell) return 0;
    return shell->GetNumberOfShellPictures() +
           (g_bShowProductPortraits ? shell->GetNumberOfProductPictures() : 0);
}

void LoginPictureScroll::DrawItem(int32_t item, int32_t) {
    Select(item);
}

void LoginPictureScroll::NotifySelection() {
    Shell* shell = TheShell();
    int32_t selection = GetSelection();
    if (!m_poDialog || selection < 0) return;
    bool faces = !m_poDialog->IsPortraitMode();
    if (LoginListBoxItem* item = m_poDialog->GetSelectedItem()) {
        if (item->cKind == KIND_HUMAN_PORTRAIT) {
            item->cPortraitIndex = int8_t(selection);
        } else {
            const char* name = m_oSavedFaces.GetName(selection);
            size_t n = strnlen(name, sizeof item->szFaceName - 1);
            // Clearing all 28 bytes and copying at most 27 keeps the name terminated and leaves no
            // tail of a longer earlier name.
            memset(item->szFaceName, 0, sizeof item->szFaceName);
            memcpy(item->szFaceName, name, n);
        }
    }
    if (faces) {
        if (m_poPortraitView) m_poPortraitView->Hide();
        if (m_poPortraitBackView) m_poPortraitBackView->Hide();
        if (!m_poFace) {
            m_poFace = new FaceMakerFace;
            m_poFace->SetPosition(LOGIN_PICTURE_X, LOGIN_PICTURE_Y);
            m_poFace->CreateFeatures(m_poDialog, nullptr);
        }
        m_poDialog->SetLastFaceIndex(selection);
        FaceRecord record;
        m_oSavedFaces.GetFaceData(selection, &record);
        m_poFace->SetRecord(record);
        m_poFace->UpdateAllFeatures();
    } else {
        // The face exists only in face mode: it is deleted here and built again by the next
        // selection in that mode.
        if (m_poFace) {
            m_poFace->HideAll();
            delete m_poFace;
            m_poFace = nullptr;
        }
        int32_t picture = shell ? shell->GetHumanPicture(selection, false) : 0;
        if (!m_poPortraitView) {
            m_poPortraitView = m_poDialog->AddView(nullptr, 0, picture, LOGIN_PICTURE_X, LOGIN_PICTURE_Y,
                                                   GetPriority() + 3, 0, 255, false);
            m_poPortraitBackView = m_poDialog->AddView(nullptr, 1, picture, LOGIN_PICTURE_X, LOGIN_PICTURE_Y,
                                                       GetPriority() + 2, 0, 255, false);
        }
        m_poDialog->SetLastPortraitIndex(selection);
        m_poPortraitView->SetView(picture);
        m_poPortraitView->SetCel(0);
        m_poPortraitView->Show();
        // The face lies over the last cel, the portrait's body.
        m_poPortraitBackView->SetView(picture);
        // Cel 0 is the face. A picture whose last cel is 3 shows cel 3 behind it; a picture with a
        // single cel has no separate body, so the back view stays hidden.
        if (m_poPortraitView->GetLastCel() > 0) {
            m_poPortraitBackView->SetCel(m_poPortraitBackView->GetLastCel());
            m_poPortraitBackView->Show();
        } else {
            m_poPortraitBackView->Hide();
        }
    }
    m_poDialog->UpdateProfileInfo();
}

void LoginPictureScroll::ShowPicture(bool show) {
    bool faces = m_poDialog && !m_poDialog->IsPortraitMode();
    // The picture parts are made by the first selection in their mode, so each may still be null
    // here.
    if (faces) {
        if (m_poFace) show ? m_poFace->UpdateAllFeatures() : m_poFace->HideAll();
        return;
    }
    if (m_poPortraitView) show ? m_poPortraitView->Show() : m_poPortraitView->Hide();
    if (m_poPortraitBackView) {
        if (show && m_poPortraitView && m_poPortraitView->GetLastCel() > 0)
            m_poPortraitBackView->Show();
        else
            m_poPortraitBackView->Hide();
    }
}

void LoginPictureScroll::Show() {
    zelScrollBox::Show();
    ShowPicture(true);
}

void LoginPictureScroll::Hide() {
    zelScrollBox::Hide();
    ShowPicture(false);
}

void LoginPictureScroll::ClearSelectionQuietly() {
    // Setting the field directly runs neither DrawItem nor NotifySelection, so the profile's
    // picture choice stays as it is.
    m_iSelection = -1;
}

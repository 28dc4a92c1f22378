/*
 * Runs the save and load forms of the face dialog and the question asked before a face is
 * overwritten. Build lays out the controls, creates the preview and fills the list from
 * FaceSettings, so it has to come before Show, which decides by the number of rows. Choosing a row
 * feeds the name field in the save form and the preview in the load form, while typing a name
 * feeds back into the list's selection. OK ends in a call on g_poFaceMakerDialog, either directly
 * or by way of SaveOverDialog, which reaches the form through g_poSaveFaceDialog. Closing goes
 * through the current room.
 */
#include "shell/SaveFaceDialog.h"

#include "data/DataIds.h"
#include "shell/FaceMakerDialog.h"
#include "shell/FaceMakerFace.h"
#include "shell/FaceSettings.h"
#include "shell/HumanSettingsDialog.h"
#include "shell/LoginDialog.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/PlayerProfiles.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "shell/UserFiles.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelText.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <memory>
#include <strings.h>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int32_t kSaveWidth = 495, kSaveHeight = 235;
constexpr int32_t kOverWidth = 200, kOverHeight = 230;
constexpr int32_t kRowHeight = 15;
// White bold rows on the dark list, navy bold on the selected one.
constexpr int32_t kRowFont = FONT_STRIP, kSelectedRowFont = FONT_BOLD_NAVY;
// The selected row: navy on pale gold.
constexpr uint8_t kSelected[3] = {242, 210, 122};

// Returns ShowMessage's answer unchanged, so callers with a question compare it themselves. The
// text is copied before the caption is fetched, which keeps the message independent of what the
// second GetString call does with its storage.
int Ask(int32_t text, int32_t caption, unsigned flags) {
    std::string t = GetString(text);
    return ShowMessage(t.c_str(), GetString(caption), flags);
}

// The list's text of a face file: its name cut at the first "." among its first 25 characters.
std::string ListText(const char* fileName) {
    std::string name = fileName ? fileName : "";
    size_t dot = name.find('.');
    // "Bob.fac" has its dot at 3 and becomes "Bob". A dot at position 25 or later is left alone,
    // so a very long name keeps its extension in the list.
    if (dot != std::string::npos && dot < 25) name.resize(dot);
    return name;
}

void Button(zelPlane* plane, int32_t id, int32_t picture, int32_t x, int32_t y, int32_t label,
            int32_t hotkey) {
    zelButton* b = plane->AddButton(nullptr, id, picture, x, y, 1, GetString(label), FONT_BUTTON,
                                    FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, hotkey);
    b->SetPixelHitTest(true);
}

} // namespace

// ---------------------------------------------------------------- the list and the name field

void SavedFacesListBox::NotifySelection() {
    // The list knows its dialog only through the plane it sits on. With no dialog or no selected
    // item, the name field and the preview keep what they had.
    SaveFaceDialog* dialog = dynamic_cast<SaveFaceDialog*>(GetPlane());
    SavedFacesListBoxItem* item = GetFaceItem(GetSelection());
    if (!dialog || !item) return;
    if (dialog->IsSaveForm()) {
        // The id passed here has the value 0, which is also the number Build gives the name field.
        // The OK button's id and the field's number have to stay equal for this line to reach the
        // field.
        dialog->SetEditText(SAVE_FACE_OK, item->GetText());
    } else if (FaceMakerFace* preview = dialog->GetPreview()) {
        preview->SetRecord(item->m_oRecord);
        preview->UpdateAllFeatures();
    }
}

// Filters keys before the base class sees them, then brings the list's selection into line with
// the new text. Events other than keys go straight to the base class.
void SavedFacesEditBox::HandleEvent(zelEvent* event) {
    if (!event) return;
    if (event->m_iType != EVENT_KEY) {
        zelEditBox::HandleEvent(event);
        return;
    }
    const uint8_t key = event->m_ucKey;
    const bool editing = key == KEY_BACKSPACE || key == KEY_DELETE || key == KEY_HOME || key == KEY_END ||
                         key == KEY_LEFT || key == KEY_RIGHT || key == KEY_UP || key == KEY_DOWN;
    // A refused key returns before the base class and is not claimed here.
    if (!editing && !IsFaceNameCharacter(key)) return;
    // The claim flag is compared before and after the base call: only a change from unclaimed to
    // claimed shows that the field itself took this key. Otherwise the selection is left as it is.
    const bool before = event->m_bClaimed;
    zelEditBox::HandleEvent(event);
    if (before || !event->m_bClaimed) return;
    SaveFaceDialog* dialog = dynamic_cast<SaveFaceDialog*>(GetPlane());
    SavedFacesListBox* list = dialog ? dialog->GetList() : nullptr;
    if (!list) return;
    // Cleared first, so that a name matching no row leaves nothing selected. With "Bob" listed,
    // typing "Bob" selects it and one more letter drops the selection again.
    list->ClearSelection();
    const char* typed = GetText();
    if (list->HasItem(typed, true)) {
        int32_t exact = list->FindItem(typed);
        if (exact >= 0) list->SetSelection(exact, true);
    }
}

// ---------------------------------------------------------------- the save and load forms

SaveFaceDialog::SaveFaceDialog(bool saveForm) : zelDialogBox(true, nullptr), m_bSaveForm(saveForm) {
    SetPicture(saveForm ? PIC_SAVE_FACE_DIALOG : PIC_LOAD_FACE_DIALOG, 0);
    SetSize(kSaveWidth, kSaveHeight);
    m_bClaimEveryEvent = true;
}

SaveFaceDialog::~SaveFaceDialog() {
    // Cleared only if it still points here, so a newer dialog that has taken the global over keeps
    // it.
    if (g_poSaveFaceDialog == this) g_poSaveFaceDialog = nullptr;
    if (m_poSaveOver) {
        // The member is emptied before the question is disposed of, so nothing reached from
        // Dispose can find the old pointer here. A question that is already disposed of is not
        // disposed of again.
        SaveOverDialog* d = std::exchange(m_poSaveOver, nullptr);
        if (!d->IsDisposed()) d->Dispose();
    }
    // The preview belongs to this dialog. Before Build it is null, which delete accepts.
    delete m_poPreview;
}

SavedFacesListBox* SaveFaceDialog::GetList() const {
    return dynamic_cast<SavedFacesListBox*>(FindListBox(0));
}

// Null in the load form, for which Build adds no edit box.
SavedFacesEditBox* SaveFaceDialog::GetEditBox() const {
    return dynamic_cast<SavedFacesEditBox*>(FindEditBox(0));
}

std::string SaveFaceDialog::GetTypedName() const {
    const char* text = GetEditText(0);
    // A std::string must not be built from a null pointer, hence the empty text in its place.
    return text ? text : "";
}

// The order of the steps matters. The list box must be there before FillList, because AddFaceItem
// drops a face when it finds no list, and the preview must exist before the first row is selected,
// because NotifySelection passes the record to it.
void SaveFaceDialog::Build() {
    AddBandTitle(0, GetString(m_bSaveForm ? STR_SAVE_FACE_TITLE : STR_LOAD_FACE_TITLE), FONT_DIALOG_TITLE,
                 475, 2);
    AddText(nullptr, 1, GetString(m_bSaveForm ? STR_SAVE_FACE_HINT : STR_LOAD_FACE_HINT), FONT_BODY, 176, 46,
            16, 34, 2, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddText(nullptr, 2, GetString(STR_SAVED_FACES_CAPTION), FONT_BOLD_NAVY, 260, 14, 209,
            m_bSaveForm ? 70 : 40, 2, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    Button(this, SAVE_FACE_OK, PIC_SF_OK, 33, 199, STR_LABEL_OK, 13);
    Button(this, SAVE_FACE_CANCEL, PIC_SF_CANCEL, 117, 198, STR_LABEL_CANCEL, 27);
    if (!m_bSaveForm) Button(this, SAVE_FACE_DELETE, PIC_SF_DELETE, 0, 0, STR_LABEL_DELETE, 0);

    // The save form pushes the list 29 pixels down, from 56 to 85, to make room for the name
    // field, and shows one row fewer. That row is kRowHeight, 15 pixels, so the down arrow (106
    // against 121) and the end of the track (90 against 105) move up by 15 as well. Change these
    // values together.
    const int32_t listY = m_bSaveForm ? 85 : 56;
    const int32_t rows = m_bSaveForm ? 8 : 9;
    const int32_t downY = m_bSaveForm ? 106 : 121;
    zelListBoxSetup list = {.oScroll = {.iBackground = m_bSaveForm ? PIC_SF_LIST_SAVE : PIC_SF_LIST_LOAD,
                                        .iX = 207,
                                        .iY = listY,
                                        .iPriority = 1,
                                        .iOrientation = 0,
                                        .iForwardArrow = PIC_SF_SCROLL_DOWN,
                                        .iForwardX = 262,
                                        .iForwardY = downY,
                                        .iBackArrow = PIC_SF_SCROLL_UP,
                                        .iBackX = 262,
                                        .iBackY = 0,
                                        .iThumb = PIC_SF_THUMB,
                                        .iThumbCross = 262,
                                        .iTrackStart = 16,
                                        .iTrackEnd = m_bSaveForm ? 90 : 105,
                                        .iTrackX = 261,
                                        .iTrackY = 17,
                                        .iTrackWidth = 20,
                                        .iTrackHeight = downY - 17},
                            .iRowX = 1,
                            .iRowY = 1,
                            .iRowWidth = 260,
                            .iRowHeight = kRowHeight,
                            .iVisibleRows = rows,
                            .iNormalFont = kRowFont,
                            .iSelectedFont = kSelectedRowFont,
                            .iDisabledFont = kRowFont,
                            .ucSelectedRed = kSelected[0],
                            .ucSelectedGreen = kSelected[1],
                            .ucSelectedBlue = kSelected[2]};
    // No pointer to the list is kept: GetList finds it again by the number 0.
    AddListBox(new SavedFacesListBox, 0, list);
    if (m_bSaveForm) {
        AddText(nullptr, 3, GetString(STR_FACE_NAME_CAPTION_FIELD), FONT_BOLD_NAVY, 260, 14, 209, 33, 2,
                JUSTIFY_LEFT | JUSTIFY_TOP, -1);
        zelEditBox* edit = AddEditBox(new SavedFacesEditBox, 0,
                                      {.iView = PIC_SF_NAME,
                                       .iX = 203,
                                       .iY = 40,
                                       .pszText = "",
                                       .iFont = kRowFont,
                                       .iWidth = 268,
                                       .iHeight = 16,
                                       .iTextX = 9,
                                       .iTextY = 11,
                                       .iPriority = 1,
                                       .iMaxLength = FACE_NAME_MAX,
                                       .uJustification = JUSTIFY_LEFT | JUSTIFY_MIDDLE});
        edit->m_ucCaretStyle = 1;
        edit->SetFocus();
    }

    // Created here with new and deleted in the destructor.
    m_poPreview = new FaceMakerFace;
    m_poPreview->CreateFeatures(this, nullptr);
    m_poPreview->SetPosition(58, 92);
    FillList();
    SavedFacesListBox* faces = GetList();
    // Selecting the first row is what gives the load form's preview its first face. The save form
    // selects nothing, since a selection would put a listed name into the field; its preview takes
    // the face maker's record directly.
    if (!m_bSaveForm) {
        if (faces && faces->GetNumItems() > 0) faces->SetSelection(0, true);
    } else if (g_poFaceMakerDialog && g_poFaceMakerDialog->GetFace()) {
        m_poPreview->SetRecord(g_poFaceMakerDialog->GetFace()->GetRecord());
        m_poPreview->UpdateAllFeatures();
    }
}

// A missing list counts as an empty one, so calling this before Build would end in the message.
// Open is not reached once Close has been called.
void SaveFaceDialog::Show() {
    SavedFacesListBox* faces = GetList();
    if (!m_bSaveForm && (!faces || faces->GetNumItems() == 0)) {
        Ask(STR_NO_SAVED_FACES, STR_CAPTION_SAVED_GAMES, ZMB_OK);
        Close();
        return;
    }
    Open();
}

void SaveFaceDialog::OnButton(int32_t id) {
    switch (id) {
    case SAVE_FACE_OK:
        OnOK();
        break;
    case SAVE_FACE_CANCEL:
        Close();
        break;
    case SAVE_FACE_DELETE:
        if (!m_bSaveForm) DeleteSelectedFace();
        break;
    default:
        break;
    }
}

// Without a current room nothing is closed.
void SaveFaceDialog::Close() {
    Room* room = CurrentRoom();
    // Asked before the room closes anything, because CloseSaveFaceDialog may dispose of this
    // object. After that call only the locals are used.
    const bool closeFaceMaker = g_poFaceMakerDialog && g_poFaceMakerDialog->ClosesAfterSave();
    if (room) {
        room->CloseSaveFaceDialog();
        if (closeFaceMaker) room->CloseFaceMaker();
    }
}

void SaveFaceDialog::FillList() {
    FaceSettings faces;
    for (int i = 0; i < faces.Count(); ++i)
        AddFaceItem(faces.GetName(i));
}

// The row shows the shortened name while the item keeps the full one: "Bob.fac" is listed as
// "Bob", and loading, overwriting and deleting use "Bob.fac".
void SaveFaceDialog::AddFaceItem(const char* fileName) {
    SavedFacesListBox* list = GetList();
    if (!list) return;
    SavedFacesListBoxItem* item = new SavedFacesListBoxItem;
    item->m_sFileName = fileName ? fileName : "";
    // The result does not decide whether the row is added, so a listed file gets its row either
    // way and can be selected for deletion.
    ReadFaceFile(fileName, &item->m_oRecord);
    list->AddItem(item, ListText(fileName).c_str());
    // Sorting after each addition means that a row's index is not its index in FaceSettings. Go
    // from a row to its file through the item, not through the number.
    list->Sort();
}

void SaveFaceDialog::OnOK() {
    SavedFacesListBox* list = GetList();
    if (!m_bSaveForm) {
        SavedFacesListBoxItem* item = list ? list->GetFaceItem(list->GetSelection()) : nullptr;
        // Only a refusal by LoadFace keeps the form open. With no row selected, or no face maker,
        // OK simply closes.
        if (item && g_poFaceMakerDialog && !g_poFaceMakerDialog->LoadFace(item->m_sFileName.c_str(), true))
            return;
        Close();
        return;
    }
    const std::string name = GetTypedName();
    if (name.empty()) {
        Ask(STR_FACE_NAME_EMPTY, STR_FACE_NAME_EMPTY_CAPTION, ZMB_OK);
        return;
    }
    // A saved face of that name, in any case, is only replaced when the player says so.
    if (list)
        for (int32_t i = 0; i < list->GetNumItems(); ++i)
            if (strcasecmp(list->GetItemText(i), name.c_str()) == 0) {
                // The listed file's own name is passed on, not the typed one. Typing "bob" when
                // "BOB.FAC" is listed asks about "BOB.FAC" and does not start a second file
                // "bob.fac".
                OpenSaveOver(list->GetFaceItem(i)->m_sFileName.c_str());
                return;
            }
    const std::string fileName = name + ".fac";
    std::error_code ec;
    // Catches a file that is on the disc but not in the list, such as one added after the list was
    // filled. With the error code argument, exists does not throw; on an error it returns false
    // and the save goes ahead.
    if (fs::exists(GetFaceFilePath(fileName.c_str()), ec)) {
        if (IsFaceFile(fileName.c_str())) {
            OpenSaveOver(fileName.c_str());
        } else {
            // Something that is no face has the name: it is left alone.
            char text[512];
            FormatMessageText(text, GetString(STR_NAME_HELD_BY_FILE), {name});
            ShowMessage(text, GetString(STR_FACE_NAME_EMPTY_CAPTION), ZMB_OK);
        }
        return;
    }
    // SaveFace takes the name without ".fac", unlike SaveFaceFile in the save-over dialog. If it
    // fails, the form stays open with the name still in the field.
    if (g_poFaceMakerDialog && !g_poFaceMakerDialog->SaveFace(name.c_str())) return;
    Close();
}

// Runs all the checks and questions first and changes nothing until they have passed. Then come
// the file, the row and the other dialogs, in that order.
void SaveFaceDialog::DeleteSelectedFace() {
    SavedFacesListBox* list = GetList();
    const int32_t selected = list ? list->GetSelection() : -1;
    if (selected < 0) return;
    // A copy, because the item goes with its row in RemoveItem and the name is still needed for
    // the login and settings dialogs afterwards.
    const std::string fileName = list->GetFaceItem(selected)->m_sFileName;
    Shell* shell = TheShell();

    // Worn at the table: not now.
    const int seats = shell ? shell->GetMaxPlayersOverAllGames() : 0;
    for (int seat = 0; seat < seats; ++seat) {
        Player* p = shell->GetSeatPlayer(seat);
        if (p && p->IsHuman() && fileName == p->GetGameSettings()->szFaceFile) {
            Ask(STR_FACE_IN_USE, STR_FACE_DELETE_CAPTION, ZMB_OK);
            return;
        }
    }
    // Worn by saved players: once for each.
    bool asked = false;
    {
        // One player object is loaded with each profile in turn and freed at the end of this
        // block, before anything is deleted.
        std::unique_ptr<Player> scratch(shell ? shell->CreatePlayer() : new Player);
        for (int n = 0; n < MAX_PROFILES; ++n) {
            const std::string profile = ProfileFileName(n);
            std::error_code ec;
            // LoadProfile is tried only on a file that exists. A profile that is missing or does
            // not load is passed over and does not stop the deletion.
            if (!fs::exists(GetUserFilePath(profile.c_str()), ec) || !scratch->LoadProfile(profile.c_str()))
                continue;
            if (fileName != scratch->GetGameSettings()->szFaceFile) continue;
            asked = true;
            char text[512];
            FormatMessageText(text, GetString(STR_FACE_WORN_BY_PROFILE),
                              {scratch->GetName(), scratch->GetName()});
            // One refusal ends the whole deletion, even after a yes for an earlier profile.
            // Nothing has been removed at this point.
            if (ShowMessage(text, GetString(STR_FACE_DELETE_CAPTION), ZMB_YESNO | ZMB_ICONQUESTION) != 6)
                return;
        }
    }
    // The general question is only for a face that no profile wears. Whoever has agreed for two
    // profiles has answered twice and is not asked a third time.
    if (!asked &&
        Ask(STR_FACE_DELETE_QUESTION, STR_FACE_DELETE_QUESTION_CAPTION, ZMB_YESNO | ZMB_ICONQUESTION) != 6)
        return;

    // The file first: a face that stays on the disc stays in the list.
    FaceSettings faces;
    if (!faces.DeleteByName(fileName.c_str())) {
        Ask(STR_FACE_DELETE_FAILED, STR_FACE_DELETE_CAPTION, ZMB_OK | ZMB_ICONWARNING);
        return;
    }
    list->RemoveItem(selected, nullptr);
    // With the last row gone there is no face left to preview or delete, but the form itself stays
    // open.
    if (list->GetNumItems() == 0) {
        if (m_poPreview) m_poPreview->HideAll();
        if (zelButton* b = FindButton(SAVE_FACE_DELETE)) b->Disable();
    }
    // Both dialogs are optional, and each is told only if its global is set.
    if (g_poLoginDialog) g_poLoginDialog->DeleteSavedFace(fileName.c_str());
    if (g_poHumanSettingsDialog) g_poHumanSettingsDialog->OnFaceDeleted(fileName.c_str());
}

// The file name counts only when no question exists yet; one that is still there is opened again
// with the face it was built for. CloseSaveOver empties the pointer, so the next call builds a new
// one.
void SaveFaceDialog::OpenSaveOver(const char* fileName) {
    if (!m_poSaveOver) {
        m_poSaveOver = new SaveOverDialog;
        m_poSaveOver->Build(fileName);
        m_poSaveOver->Center(0, 0);
    }
    m_poSaveOver->Open();
}

void SaveFaceDialog::CloseSaveOver() {
    if (m_poSaveOver) std::exchange(m_poSaveOver, nullptr)->Dispose();
}

// ---------------------------------------------------------------- the question before saving over

SaveOverDialog::SaveOverDialog() : zelDialogBox(true, nullptr) {
    SetPicture(PIC_SAVE_OVER_DIALOG, 0);
    SetSize(kOverWidth, kOverHeight);
    m_bClaimEveryEvent = true;
}

SaveOverDialog::~SaveOverDialog() {
    delete m_poPreview;
}

// The face's file name is kept here because OnButton needs it later to write the file.
void SaveOverDialog::Build(const char* fileName) {
    m_sFileName = fileName ? fileName : "";
    AddBandTitle(0, GetString(STR_SAVE_OVER_TITLE), FONT_DIALOG_TITLE, 183, 2);
    char text[512];
    FormatMessageText(text, GetString(STR_SAVE_OVER_QUESTION), {ListText(fileName)});
    AddText(nullptr, 1, text, FONT_BODY, 180, 52, 10, 33, 2, JUSTIFY_CENTER | JUSTIFY_TOP, -1);
    FaceSettings faces;
    m_poPreview = new FaceMakerFace;
    m_poPreview->CreateFeatures(this, nullptr);
    m_poPreview->SetPosition(58, 90);
    FaceRecord saved;
    // The file is read only if FaceSettings has no data under that name. If both fail the preview
    // gets no record, but the question and its buttons still appear.
    if (faces.GetFaceDataByName(m_sFileName.c_str(), &saved) || ReadFaceFile(m_sFileName.c_str(), &saved)) {
        m_poPreview->SetRecord(saved);
        m_poPreview->UpdateAllFeatures();
    }
    // Yes and No reuse the OK and Cancel ids. They arrive in this class's own OnButton, so they do
    // not mix with the form's buttons.
    Button(this, SAVE_FACE_OK, PIC_SF_OK, 30, 197, STR_LABEL_YES, 13);
    Button(this, SAVE_FACE_CANCEL, PIC_SF_CANCEL, 116, 196, STR_LABEL_NO, 27);
}

void SaveOverDialog::OnButton(int32_t id) {
    // Kept in a local because CloseSaveOver disposes of this dialog; after that call only owner
    // and saved are used.
    SaveFaceDialog* owner = g_poSaveFaceDialog;
    if (id == SAVE_FACE_OK) {
        // The listed face's own file is written.
        const bool saved = g_poFaceMakerDialog && g_poFaceMakerDialog->SaveFaceFile(m_sFileName.c_str());
        if (!owner) return;
        owner->CloseSaveOver();
        // After a failed write the question is gone but the save form stays, so the player can
        // choose another name or try again.
        if (saved) owner->Close();
    } else if (id == SAVE_FACE_CANCEL && owner) {
        owner->CloseSaveOver();
    }
}

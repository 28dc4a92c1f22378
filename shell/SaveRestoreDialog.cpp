/*
 * Runs the dialog that saves a game or restores one, with its list of saves, picture, name field
 * and help box. Build fixes the mode, which decides the controls that exist and what OK does. When
 * saving, the picture is captured from the window during Build, so Build has to come before Show;
 * when restoring, it is read from the header of the selected save. Selecting a row fills in the
 * date and name, and typing a name selects a matching row in return. Writing, restoring and
 * deleting are left to the shell's GameSaver, and the room closes the dialog.
 */
#include "shell/SaveRestoreDialog.h"

#include "data/DataIds.h"
#include "shell/DialogParts.h"
#include "shell/MessageTable.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Bitmap.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelEvent.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <strings.h>
#include <sys/stat.h>

namespace {

constexpr int32_t kBackground = PIC_DIALOG_SAVE;
constexpr int32_t kWidth = 560, kHeight = 388;
constexpr uint8_t kEtch[3] = {120, 124, 161};
// The empty well behind a picture that cannot be read: the frame's own deep navy.
const uint32_t kEmptyWell = MakeColor(0x14, 0x1A, 0x38);

// "Tue Mar 05, 2024, 09:41PM": the file's time of change in local time.
std::string SaveDate(const std::string& path) {
    // The path is taken relative to the user folder. If the file cannot be examined or its time
    // cannot be converted, the result is empty and the date line stays blank.
    struct stat st {};
    std::filesystem::path full = GetUserFolder() / path;
    if (stat(full.c_str(), &st) != 0) return {};
    time_t when = st.st_mtime;
    struct tm local {};
    if (!localtime_r(&when, &local)) return {};
    char text[256] = {};
    strftime(text, sizeof text, "%a %b %d, %Y, %I:%M%p", &local);
    return text;
}

} // namespace

// ---- the thumbnail

BitmapFeature::BitmapFeature() = default;

BitmapFeature::~BitmapFeature() {
    delete m_pBitmap;
}

// Takes ownership of the bitmap and frees the one before it. Passing the same pointer again must
// do nothing, or the bitmap would be deleted and then kept. Null just drops the picture.
void BitmapFeature::SetBitmap(Bitmap* bitmap) {
    if (bitmap == m_pBitmap) return;
    delete m_pBitmap;
    m_pBitmap = bitmap;
}

// The feature's rectangle is relative to its plane, while the window wants its own coordinates.
// With the plane at (40, 50), a feature at (334, 62) marks the window from (374, 112).
void BitmapFeature::Redraw() {
    if (!m_pPlane) return;
    if (VWindow* window = m_pPlane->GetWindow()) {
        Rect r = GetRect();
        const int32_t x = m_pPlane->GetX(), y = m_pPlane->GetY();
        window->AddDirtyRect(r.Offset(x, y));
    }
    Invalidate();
}

// Hide and Show redraw only when the state really changes; LoadThumbnail builds on this.
void BitmapFeature::Hide() {
    if (IsHidden()) return;
    zelFeature::Hide();
    Redraw();
}

void BitmapFeature::Show() {
    if (!IsHidden()) return;
    zelFeature::Show();
    Redraw();
}

// Works in three coordinate systems: the clip and the feature's rectangle are relative to the
// plane, the target is shifted by the plane's position, and the source is counted from the
// feature's own corner. With the feature at x 334, a clip starting at 340 and the plane at 40,
// drawing starts at window x 380 with column 6 of the bitmap.
void BitmapFeature::Draw(const Rect& clip) {
    if (!m_pBitmap || !m_pPlane || IsHidden()) return;
    VWindow* window = m_pPlane->GetWindow();
    FrameBuffer* frame = window ? window->GetFrameBuffer() : nullptr;
    if (!frame) return;
    const Rect own = GetRect();
    Rect c = own.Intersect(clip);
    if (c.IsEmpty()) return;
    const int32_t px = m_pPlane->GetX(), py = m_pPlane->GetY();
    m_pBitmap->Draw(frame, c.left + px, c.top + py, c.right + px, c.bottom + py, c.left - own.left,
                    c.top - own.top, c.right - own.left, c.bottom - own.top);
}

// Takes the picture that goes with a new save. It reads what the window's frame holds at that
// moment, so it must run before the dialog itself is drawn there.
void BitmapFeature::CaptureFrame() {
    VWindow* window = m_pPlane ? m_pPlane->GetWindow() : nullptr;
    FrameBuffer* frame = window ? window->GetFrameBuffer() : nullptr;
    // The bitmap must be at least as large as the thumbnail, because the loop below copies full
    // thumbnail rows from it. If anything is missing, m_aThumbnail keeps its old content.
    if (!frame || !m_pBitmap || m_pBitmap->GetWidth() < SAVE_THUMBNAIL_WIDTH ||
        m_pBitmap->GetHeight() < SAVE_THUMBNAIL_HEIGHT)
        return;
    // At a third of its size in each direction, a frame of 640 by 480 comes to about 213 by 160.
    frame->CopyToBitmap(m_pBitmap, 1.0 / 3.0, 1.0 / 3.0);
    // Four bytes for each pixel. The rows are copied one by one because the bitmap may be wider
    // than the thumbnail, while m_aThumbnail holds its rows without gaps: row 2 starts at byte 2 *
    // row.
    const size_t row = size_t(SAVE_THUMBNAIL_WIDTH) * 4;
    for (int y = 0; y < SAVE_THUMBNAIL_HEIGHT; ++y)
        memcpy(&m_aThumbnail[size_t(y) * row], m_pBitmap->GetPixelRow(y), row);
}

void BitmapFeature::LoadThumbnail() {
    // The pair leaves the feature visible and causes a redraw from either state. If it was hidden,
    // Hide returns at once and Show redraws; if it was visible, both do.
    Hide();
    Show();
    SaveRestoreDialog* dialog = g_poSaveRestoreDialog;
    Shell* shell = TheShell();
    const char* path = dialog ? dialog->GetSelectedPath() : nullptr;
    if (!m_pBitmap || m_pBitmap->GetWidth() < SAVE_THUMBNAIL_WIDTH ||
        m_pBitmap->GetHeight() < SAVE_THUMBNAIL_HEIGHT)
        return;
    SaveGameHeader header;
    // With no shell, no selected save or an unreadable header, the well is painted over, so the
    // picture of the save selected before does not stay behind.
    if (!shell || !path || !shell->GetGameSaver().ReadHeader(path, &header)) {
        m_pBitmap->FillRect(0, 0, SAVE_THUMBNAIL_WIDTH, SAVE_THUMBNAIL_HEIGHT, kEmptyWell);
        return;
    }
    // The way back from CaptureFrame: the header's gapless rows go into the wider rows of the
    // bitmap.
    const size_t row = size_t(SAVE_THUMBNAIL_WIDTH) * 4;
    for (int y = 0; y < SAVE_THUMBNAIL_HEIGHT; ++y)
        memcpy(m_pBitmap->GetPixelRow(y), &header.aThumbnail[size_t(y) * row], row);
}

// ---- the list, the name field and the help box

void SavedGamesListBox::NotifySelection() {
    SaveRestoreDialog* dialog = dynamic_cast<SaveRestoreDialog*>(GetPlane());
    // GetItem checks the range, so a cleared selection gives null here and the texts stay as they
    // are. Whoever clears the selection has to blank them, as FileNameEditBox does.
    SavedGameListText* item = dialog ? dialog->GetItem(GetSelection()) : nullptr;
    if (!item) return;
    dialog->SetText(SAVE_TEXT_DATE, SaveDate(item->sPath).c_str());
    dialog->SetText(SAVE_TEXT_DATE_LABEL, GetString(STR_SAVE_DATE_LABEL));
    dialog->SetText(SAVE_TEXT_SELECTED_NAME, item->GetText());
    // Only restoring loads the picture from the save. When saving, the captured room has to stay
    // in view, since that is what the new save will carry.
    if (!dialog->IsSave()) {
        if (BitmapFeature* thumbnail = dialog->GetThumbnailFeature()) thumbnail->LoadThumbnail();
    } else if (FileNameEditBox* field = dialog->GetNameField()) {
        // OK then saves over this save.
        field->SetText(item->GetText());
    }
}

// The base class changes the text first; the list is then searched for the result. A key that is
// not claimed leaves the selection alone.
void FileNameEditBox::OnKeyDown(zelEvent* event) {
    zelEditBox::OnKeyDown(event);
    SaveRestoreDialog* dialog = dynamic_cast<SaveRestoreDialog*>(GetPlane());
    SavedGamesListBox* list = dialog ? dialog->GetList() : nullptr;
    if (!event || !event->m_bClaimed || !list) return;
    list->ClearSelection();
    // The search ignores case and stops at the first match, so typing "GAME 1" selects a save
    // listed as "Game 1".
    int match = -1;
    for (int i = 0; i < list->GetNumItems() && match < 0; ++i)
        if (!strcasecmp(list->GetItemText(i), GetText())) match = i;
    if (match >= 0) {
        list->SetSelection(match, true);
    } else {
        // Without a match these lines would still describe the save that was selected before.
        dialog->SetText(SAVE_TEXT_DATE, "");
        dialog->SetText(SAVE_TEXT_DATE_LABEL, "");
        dialog->SetText(SAVE_TEXT_SELECTED_NAME, "");
    }
    // Copied first, because the pointer from GetText may lead into the very text that
    // SetTextFitting replaces.
    std::string text = GetText();
    SetTextFitting(text.c_str());
}

namespace {
// What the name field is for, with its limit.
std::string NameFieldHelp() {
    return std::string(GetString(STR_SAVE_HELP_NAME)) + " " + GetString(STR_NAME_LIMIT_SAVE);
}
} // namespace

// Looks for the control under the event and shows its help; the first match wins. The box finds
// the dialog through the global and does nothing while that is null.
void SaveGameHelpGroupBox::HandleEvent(zelEvent* event) {
    SaveRestoreDialog* dialog = g_poSaveRestoreDialog;
    if (!dialog || !event) return;
    const bool save = dialog->IsSave();
    // Accepts null, so a control that the current mode does not have simply never matches.
    auto on = [&](zelFeature* f) { return f && f->IsVisible() && f->OnMe(event); };
    int32_t help = 0;
    if (on(dialog->FindButton(SAVE_OK)))
        help = save ? STR_SAVE_HELP_OK : STR_RESTORE_HELP_OK;
    else if (on(dialog->FindButton(SAVE_CANCEL)))
        help = save ? STR_SAVE_HELP_CANCEL : STR_RESTORE_HELP_CANCEL;
    else if (dialog->GetList() && on(dialog->GetList()->GetBackground()))
        help = save ? STR_SAVE_HELP_LIST : STR_RESTORE_HELP_LIST;
    else if (on(dialog->GetThumbnailFeature()))
        help = save ? STR_SAVE_HELP_PICTURE : STR_RESTORE_HELP_PICTURE;
    else if (save && on(dialog->GetNameField()))
        help = STR_SAVE_HELP_NAME;
    else if (!save && on(dialog->FindButton(SAVE_DELETE)))
        help = STR_RESTORE_HELP_DELETE;
    // The name field's help is put together from two texts and so cannot go through the plain
    // GetString branch. When nothing matches, only a mouse move empties the box; a key press
    // leaves it alone, so a message from OnTypingRefused is not wiped by the typing that follows.
    if (help == STR_SAVE_HELP_NAME)
        SetHelpText(NameFieldHelp().c_str());
    else if (help)
        SetHelpText(GetString(help));
    else if (event->m_iType == EVENT_MOUSE_MOVE)
        SetHelpText("");
}

// ---- the dialog

SaveRestoreDialog::SaveRestoreDialog() : zelDialogBox(true, nullptr) {
    SetPicture(kBackground, 0);
    SetSize(kWidth, kHeight);
}

SaveRestoreDialog::~SaveRestoreDialog() {
    // The room may delete the dialog with its planes rather than close it.
    if (g_poSaveRestoreDialog == this) g_poSaveRestoreDialog = nullptr;
    // These two are created with new in Build and attached through SetPlane, and the dialog
    // deletes them itself.
    delete m_poThumbnail;
    delete m_poHelpBox;
}

SavedGamesListBox* SaveRestoreDialog::GetList() const {
    return dynamic_cast<SavedGamesListBox*>(FindListBox(0));
}

// The cast is unchecked. It holds because AddSavedGame fills the list with SavedGameListText items
// only; a row of another type would break it.
SavedGameListText* SaveRestoreDialog::GetItem(int index) const {
    SavedGamesListBox* list = GetList();
    if (!list || index < 0 || index >= list->GetNumItems()) return nullptr;
    return static_cast<SavedGameListText*>(list->GetItem(index));
}

// Null when restoring, as Build adds the name field only for saving.
FileNameEditBox* SaveRestoreDialog::GetNameField() const {
    return dynamic_cast<FileNameEditBox*>(FindEditBox(0));
}

// Null when no row is selected. The pointer leads into the list item, so it is good only while
// that row exists; copy the path if it is needed after RemoveItem.
const char* SaveRestoreDialog::GetSelectedPath() const {
    SavedGamesListBox* list = GetList();
    SavedGameListText* item = list ? GetItem(list->GetSelection()) : nullptr;
    return item ? item->sPath.c_str() : nullptr;
}

// Gives an empty text, not null, when there is no name field.
const char* SaveRestoreDialog::GetSaveName() const {
    FileNameEditBox* field = GetNameField();
    return field ? field->GetText() : "";
}

std::vector<SavedGameEntry> SaveRestoreDialog::GetListedSaves() const {
    std::vector<SavedGameEntry> out;
    SavedGamesListBox* list = GetList();
    for (int i = 0; list && i < list->GetNumItems(); ++i)
        if (SavedGameListText* item = GetItem(i)) out.push_back({item->GetText(), item->sPath});
    return out;
}

// Null until Build has made the thumbnail. Only the save mode captures a frame into it.
const uint8_t* SaveRestoreDialog::GetThumbnail() const {
    return m_poThumbnail ? m_poThumbnail->GetThumbnail() : nullptr;
}

void SaveRestoreDialog::Build(bool isSave) {
    Shell* shell = TheShell();
    // Set before anything else, because the first selection further down already asks IsSave.
    m_bSave = isSave;
    auto text = [](int32_t n) { return GetString(n); };
    // The buttons are lined up from the right, 90 pixels apart: OK and Cancel at 374 and 464 when
    // saving, and OK, Cancel and Delete at 284, 374 and 464 when restoring.
    AddButton(nullptr, SAVE_OK, PIC_BUTTON_OK, isSave ? 374 : 284, 352, 1, text(STR_LABEL_OK), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 13);
    AddButton(nullptr, SAVE_CANCEL, PIC_BUTTON, isSave ? 464 : 374, 352, 1, text(STR_LABEL_CANCEL),
              FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 27);
    AddText(nullptr, SAVE_TEXT_DATE, "", FONT_BODY, 210, 15, 339, 288, 1, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddText(nullptr, SAVE_TEXT_DATE_LABEL, "", FONT_BUTTON, 120, 25, 339, 260, 1, JUSTIFY_LEFT | JUSTIFY_TOP,
            -1);
    AddView(nullptr, 0, PIC_SAVE_THUMBNAIL_FRAME, 327, 38, 1, 0, 255, false);
    AddText(nullptr, SAVE_TEXT_SELECTED_NAME, "", FONT_BODY, 215, 17, 332, 41, 5, JUSTIFY_LEFT | JUSTIFY_TOP,
            -1);
    AddText(nullptr, SAVE_TEXT_LIST_CAPTION, text(STR_SAVE_LIST_CAPTION), FONT_BUTTON, 215, 25, 14,
            isSave ? 104 : 40, 5, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    EtchedLine(this, 1, 302, 320, 35);
    EtchedLine(this, 554, 1, 3, 344);

    // The thumbnail must exist before the first row is selected, since that selection loads a
    // picture into it.
    if (!m_poThumbnail) {
        m_poThumbnail = new BitmapFeature;
        m_poThumbnail->SetPlane(this);
        zelPlane* main = shell ? shell->GetMainPlane() : nullptr;
        // As large as the main plane, or 640 by 480 without one, and handed over to the feature,
        // which frees it.
        m_poThumbnail->SetBitmap(new Bitmap(main ? main->GetWidth() : 640, main ? main->GetHeight() : 480));
        m_poThumbnail->Init();
        m_poThumbnail->SetSize(SAVE_THUMBNAIL_WIDTH, SAVE_THUMBNAIL_HEIGHT);
        m_poThumbnail->MoveTo(334, 62);
        m_poThumbnail->SetPriority(3);
    }
    // Both modes share this layout. Saving only moves the list down by 64 pixels, from 38 to 102,
    // to leave room for the name field; the six rows of 16 pixels take up 96 in either case.
    zelListBoxSetup list = {.oScroll = {.iBackground = PIC_LIST_SAVES,
                                        .iX = 8,
                                        .iY = isSave ? 102 : 38,
                                        .iPriority = 1,
                                        .iOrientation = 0,
                                        .iForwardArrow = PIC_SCROLL_DOWN,
                                        .iForwardX = 286,
                                        .iForwardY = 108,
                                        .iBackArrow = PIC_SCROLL_UP,
                                        .iBackX = 286,
                                        .iBackY = 22,
                                        .iThumb = PIC_SCROLL_THUMB_VERTICAL,
                                        .iThumbCross = 285,
                                        .iTrackStart = 38,
                                        .iTrackEnd = 88,
                                        .iTrackX = 285,
                                        .iTrackY = 39,
                                        .iTrackWidth = 16,
                                        .iTrackHeight = 67},
                            .iRowX = 7,
                            .iRowY = 24,
                            .iRowWidth = 275,
                            .iRowHeight = 16,
                            .iVisibleRows = 6,
                            .iNormalFont = 31,
                            .iSelectedFont = 69,
                            .iDisabledFont = 66,
                            .iIconView = PIC_LIST_HIGHLIGHT_WIDE};
    if (isSave) {
        AddBandTitle(SAVE_TEXT_TITLE, text(STR_SAVE_TITLE), FONT_DIALOG_TITLE, 542, 1);
        AddListBox(new SavedGamesListBox, 0, list);
        AddText(nullptr, SAVE_TEXT_NAME_CAPTION, text(STR_SAVE_NAME_CAPTION), FONT_BUTTON, 140, 25, 14, 40, 1,
                JUSTIFY_LEFT | JUSTIFY_TOP, -1);
        AddEditBox(new FileNameEditBox, 0,
                   {.iView = PIC_EDIT_SAVE_NAME,
                    .iX = 8,
                    .iY = 38,
                    .pszText = "",
                    .iFont = 31,
                    .iWidth = 250,
                    .iHeight = 16,
                    .iTextX = 9,
                    .iTextY = 24,
                    .iPriority = 1,
                    .iMaxLength = SAVE_NAME_MAX,
                    .uJustification = JUSTIFY_LEFT | JUSTIFY_TOP});
        // The room as it is now, before this dialog covers it.
        m_poThumbnail->CaptureFrame();
    } else {
        AddBandTitle(SAVE_TEXT_TITLE, text(STR_RESTORE_TITLE), FONT_DIALOG_TITLE, 542, 1);
        AddButton(nullptr, SAVE_DELETE, PIC_BUTTON, 464, 352, 1, text(STR_LABEL_DELETE), FONT_BUTTON,
                  FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 127);
        AddListBox(new SavedGamesListBox, 0, list);
    }
    // Has to follow AddListBox, because without a list the saves are dropped.
    FillSavedGamesList();
    SavedGamesListBox* saves = GetList();
    // Restoring starts on the first save, with its date and picture. Saving starts with nothing
    // selected, as a selection would put an existing save's name into the field and OK would then
    // save over it.
    if (!isSave && saves && saves->GetNumItems() > 0) saves->SetSelection(0, true);

    m_poHelpBox = new SaveGameHelpGroupBox;
    m_poHelpBox->SetPlane(this);
    m_poHelpBox->Setup(9, 254, 1, 303, 82, kEtch[0], kEtch[1], kEtch[2], 255, 255, 255, text(STR_LABEL_HELP),
                       FONT_BUTTON, 5, 10, 291, 70, 35, true, -1);
    m_poHelpBox->Show();
}

// Only adds rows and does not empty the list first, so a second call would list each save twice.
// Without a shell the list stays empty, and Show then treats it as having no saves.
void SaveRestoreDialog::FillSavedGamesList() {
    Shell* shell = TheShell();
    SavedGamesListBox* list = GetList();
    if (!shell || !list) return;
    // Listed in the saver's order: names with numbers by value, damaged saves last.
    for (const SavedGameEntry& save : shell->GetGameSaver().ListSaves())
        AddSavedGame(save.sName.c_str(), save.sPath);
}

// The path stays with the item, and the date, the picture and the selected path are all found
// through it. The row is not sorted here, which keeps the saver's order.
void SaveRestoreDialog::AddSavedGame(const char* name, const std::string& path) {
    SavedGamesListBox* list = GetList();
    if (!list) return;
    auto* item = new SavedGameListText;
    item->sPath = path;
    list->AddItem(item, name);
}

void SaveRestoreDialog::Show() {
    SavedGamesListBox* list = GetList();
    if (!m_bSave && (!list || list->GetNumItems() == 0)) {
        std::string message = GetString(STR_RESTORE_NONE);
        ShowMessage(message.c_str(), GetString(STR_CAPTION_SAVED_GAMES), ZMB_OK);
        // The room may dispose of the dialog in this call, so the method returns without touching
        // a member again.
        if (Room* room = CurrentRoom()) room->CloseSaveRestoreDialog();
        return;
    }
    Open();
    if (m_bSave && m_poThumbnail) m_poThumbnail->Show();
    // The name field has the focus: its help, with the limit, is there from the start.
    if (m_bSave && m_poHelpBox) m_poHelpBox->SetHelpText(NameFieldHelp().c_str());
}

// A name that is too long gets its own message; every other reason is answered with the one for
// characters that cannot be stored.
void SaveRestoreDialog::OnTypingRefused(zelEditBox*, TypingRefusal why) {
    if (!m_poHelpBox) return;
    if (why == TYPING_TOO_LONG)
        m_poHelpBox->SetHelpText(GetString(STR_NAME_LIMIT_SAVE));
    else
        m_poHelpBox->SetHelpText(GetString(STR_NAME_UNSTORABLE));
}

void SaveRestoreDialog::OnButton(int32_t id) {
    Shell* shell = TheShell();
    Room* room = CurrentRoom();
    // Without a shell no button does anything, Cancel included.
    if (!shell) return;
    GameSaver& saver = shell->GetGameSaver();
    switch (id) {
    case SAVE_OK:
        if (m_bSave) {
            // If the save does not go through, the dialog stays open with the name still in the
            // field.
            if (!saver.SaveFromDialog()) return;
        } else {
            saver.RestoreFromDialog();
        }
        if (room) room->CloseSaveRestoreDialog();
        break;
    case SAVE_CANCEL:
        if (room) room->CloseSaveRestoreDialog();
        break;
    case SAVE_DELETE: {
        SavedGamesListBox* list = GetList();
        if (!list || list->GetSelection() < 0) return;
        std::string question = GetString(STR_DELETE_SAVE_QUESTION);
        // The second button, No, is the default, so confirming without a choice keeps the save.
        if (ShowMessage(question.c_str(), GetString(STR_LABEL_DELETE),
                        ZMB_YESNO | ZMB_ICONQUESTION | ZMB_DEFBUTTON2) != ZID_YES)
            return;
        // A save that stays on the disc stays in the list.
        if (!saver.DeleteSelected()) return;
        // DeleteSelected works on the list's current selection, so the row may only be removed
        // after it. In the other order the saver would find another save selected, or none.
        list->RemoveItem(list->GetSelection(), nullptr);
        if (list->GetNumItems() == 0) {
            if (zelButton* remove = FindButton(SAVE_DELETE)) remove->Disable();
            // With no save left there is nothing to restore, so the dialog closes, just as Show
            // refuses to open on an empty list.
            if (room) room->CloseSaveRestoreDialog();
        } else {
            // After the first row is removed, row 0 is a different save under the same number.
            // Clearing first makes the new selection a real change, so that the date, name and
            // picture follow it.
            list->ClearSelection();
            list->SetSelection(0, true);
        }
        break;
    }
    default:
        break;
    }
}

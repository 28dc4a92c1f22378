/*
 * Builds and runs the face editor dialog: a browser of piece buttons on the left of the data flow
 * and a FaceMakerFace holding the edited record on the other. A tab goes through OnCheckBox to
 * SelectPart, which sets the current kind and calls ShowPieces to fill the slots from the
 * catalogue. A click on a piece goes through ChoosePiece, which writes the picture number into the
 * record and redraws the face. Kind, piece index and page are shared dialog state, so they must be
 * set before the display routines run. Build must come before Show.
 */
#include "shell/FaceMakerDialog.h"

#include "data/DataIds.h"
#include "shell/DialogParts.h"
#include "shell/FMResourceManager.h"
#include "shell/FaceMakerFace.h"
#include "shell/FaceRecord.h"
#include "shell/HumanSettingsDialog.h"
#include "shell/LoginDialog.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/SystemServices.h"
#include "zellib/zelButton.h"
#include "zellib/zelCycle.h"
#include "zellib/zelEvent.h"
#include "zellib/zelProp.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// The tabs: the kind each selects, its first look cel and its title.
struct TabInfo {
    int kind;
    int cel;
    int title;
};
// A tab owns two neighbouring cels, the given one and the next: HAIR starts at 6 and so uses 6 and
// 7. REYE and RBROW have no row because SelectPart reaches them through the tab of their left
// side.
constexpr TabInfo kTabs[] = {
    {TORSO, 0, 0}, {CLOTHING, 2, 1}, {HEAD, 4, 2},  {LEYE, 10, 5},       {HAIR, 6, 3},
    {NOSE, 12, 6}, {MOUTH, 14, 7},   {LBROW, 8, 4}, {FACIALHAIR, 18, 9}, {GLASSES, 16, 8},
};

// The title of each kind; the right eye and brow have their left side's.
constexpr int kTitleOfKind[NUM_FACE_PARTS] = {0, 1, 2, 5, 5, 3, 6, 7, 4, 4, 9, 8};

// This group id belongs to the piece buttons alone; tabs, pages and patches use the FM_GROUP ids.
constexpr int32_t kPieceGroup = 3;
constexpr int32_t kTitleTicks = 9;
constexpr int32_t kRepeatTicks = 10;

// A face name as the save dialog takes it: 1 to 20 letters (the player's name's
// code page), digits and blanks.
bool IsFaceName(const char* name) {
    // Null, empty and overlong names are refused before the character loop. In the loop the cast
    // to unsigned char matters, since letters above 127 would otherwise be passed as negative
    // numbers where char is signed.
    if (!name || !*name || strlen(name) > size_t(FACE_NAME_MAX)) return false;
    for (const char* p = name; *p; ++p)
        if (!IsFaceNameCharacter(static_cast<unsigned char>(*p))) return false;
    return true;
}

// A radio button without a label: its picture is all of it.
class PictureRadioButton : public zelRadioButton {
public:
    // The base method is called only for real text, so tabs and patches, which are added with a
    // null label, never get a label object.
    void CreateLabel(const char* text, int32_t font, int32_t pressedFont, int32_t disabledFont,
                     int32_t hoverFont, int32_t labelX, int32_t labelY) override {
        if (text && *text)
            zelRadioButton::CreateLabel(text, font, pressedFont, disabledFont, hoverFont, labelX, labelY);
    }
};

} // namespace

// Four columns, 101 apart, starting at 48. Slot 5 is in column 5 % 4 = 1, so its x is 149.
int32_t FaceMakerSlotX(int slot) {
    return 48 + 101 * (slot % 4);
}

// Slots 0 to 3 form the upper row, the higher ones the lower row.
int32_t FaceMakerSlotY(int slot) {
    return slot < 4 ? 18 : 103;
}

// ---------------------------------------------------------------- the piece buttons

PieceSelectButton::~PieceSelectButton() {
    // The button owns its layer and torso views. Slots that were never filled are null, which
    // delete accepts.
    for (zelView*& v : m_apLayers) {
        delete v;
        v = nullptr;
    }
    for (zelView*& v : m_apTorso) {
        delete v;
        v = nullptr;
    }
}

// Gives null when the button's plane is not a face maker dialog, so callers test the result before
// using it.
FaceMakerDialog* PieceSelectButton::Dialog() const {
    return dynamic_cast<FaceMakerDialog*>(GetPlane());
}

// Makes the views on the first call and only realigns the layers on later ones, so it must run
// again after the button moves. The layers sit one pixel inside the frame at 5, 4 and 3 above the
// button's priority. ShowPiece uses these pointers without a test, so this has to come first.
void PieceSelectButton::CreatePreviewViews() {
    for (int j = 0; j < 3; ++j) {
        if (!m_apLayers[j]) {
            m_apLayers[j] = new zelView;
            m_apLayers[j]->SetPlane(GetPlane());
            m_apLayers[j]->InitView(0, GetViewX() + 1, GetViewY() + 1, GetPriority() + 5 - j, -1);
        }
        m_apLayers[j]->SetCel(0);
        m_apLayers[j]->MoveTo(GetViewX() + 1, GetViewY() + 1);
        m_apLayers[j]->SetPriority(GetPriority() + 5 - j);
    }
    // The torso views are only created here. ShowPiece initialises them when it first knows their
    // pictures.
    for (zelView*& v : m_apTorso)
        if (!v) {
            v = new zelView;
            v->SetPlane(GetPlane());
        }
}

// Fills the preview from the catalogue and remembers kind and index, which ChoosePiece later turns
// back into a picture number. The caller must have checked that the index exists.
void PieceSelectButton::ShowPiece(int kind, int index) {
    FaceMakerDialog* dialog = Dialog();
    if (!dialog || !dialog->GetCatalogue()) return;
    m_cKind = int8_t(kind);
    m_iIndex = index;
    // The torso only matters when the kind is CLOTHING, whose list belongs to a torso.
    const int32_t r = dialog->GetCatalogue()->GetPieceNumber(kind, index, dialog->GetTorso());
    const int tone = dialog->GetFace() ? dialog->GetFace()->GetSkinTone() : 1;
    const int layers = FaceMakerFace::GetLayerCount(kind);
    const int32_t x = GetViewX() + 1, y = GetViewY() + 1;
    for (int j = 0; j < layers; ++j) {
        // The view that receives a layer is usually the one of the same number. Hair is the
        // exception: its second layer goes to view 2, and the shared lines below must move and
        // show that one.
        int view = j;
        if (j == 1 && kind == HAIR) {
            // The back of the hair, behind the patch.
            view = 2;
            m_apLayers[2]->SetView(r);
            m_apLayers[2]->SetCel(1);
        } else if (j == 1 && (kind == TORSO || kind == HEAD)) {
            // For a torso or head the second layer is cel 4 of the same picture, whatever the skin
            // tone.
            m_apLayers[1]->SetView(r);
            m_apLayers[1]->SetCel(4);
        } else if (j == 0 && kind == HAIR) {
            m_apLayers[0]->SetView(r);
            m_apLayers[0]->SetCel(0);
        } else {
            // Other layers are consecutive pictures: layer 0 is r itself and a further one r + j.
            // Torsos and heads choose their cel by skin tone, clamped so that an odd value cannot
            // ask for a cel outside the tones.
            m_apLayers[j]->SetView(r + j);
            m_apLayers[j]->SetCel(kind == TORSO || kind == HEAD ? std::clamp(tone, 0, NUM_SKIN_TONES - 1)
                                                                : 0);
        }
        m_apLayers[view]->MoveTo(x, y);
        m_apLayers[view]->Show();
        // View 1 may still show a layer from another kind, and hair does not use it.
        if (kind == HAIR && j == 1) m_apLayers[1]->Hide();
    }
    if (kind == TORSO) {
        // The torso is shown with a head and its first clothing.
        const int32_t clothing = dialog->GetCatalogue()->GetPieceNumber(CLOTHING, 0, r);
        // The preview head appears twice, as cel 0 in front of the torso and as cel 1 further
        // back, with the clothing just behind the front head. A torso without clothing gives -1
        // here, and the test for a positive number below hides that view.
        const int32_t views[3] = {PIC_FM_PREVIEW_HEAD, PIC_FM_PREVIEW_HEAD, clothing};
        const int32_t cels[3] = {0, 1, 0};
        const int32_t priorities[3] = {GetPriority() + 10, GetPriority() + 4, GetPriority() + 9};
        for (int j = 0; j < 3; ++j) {
            zelView* v = m_apTorso[j];
            if (!v->IsInitialized()) v->InitView(views[j], x, y, priorities[j], -1);
            v->SetView(views[j]);
            v->SetCel(cels[j]);
            v->SetPriority(priorities[j]);
            v->MoveTo(x, y);
            if (views[j] > 0)
                v->Show();
            else
                v->Hide();
        }
    } else {
        for (zelView* v : m_apTorso)
            if (v) v->Hide();
    }
}

// Puts the remembered piece into the face and makes its kind the current one, so a click on a
// right eye leads to editing that eye alone. OnClick calls it for one button, OnButton for both
// buttons of a patch.
void PieceSelectButton::ChoosePiece() {
    FaceMakerDialog* dialog = Dialog();
    if (!dialog || !dialog->GetFace() || !dialog->GetCatalogue()) return;
    FaceMakerFace* face = dialog->GetFace();
    // A copy, not a reference, is needed: the comparison at the end looks for a real change, so
    // choosing the piece already worn does not mark the face as modified.
    const FaceRecord before = face->GetRecord();
    // A hidden first layer means an empty slot, and its remembered kind and index may be left from
    // an earlier page.
    if (m_apLayers[0] && m_apLayers[0]->IsVisible()) {
        const int32_t piece = dialog->GetCatalogue()->GetPieceNumber(m_cKind, m_iIndex, dialog->GetTorso());
        FaceRecord r = face->GetRecord();
        // The catalogue says -1 for no piece while the record uses 0, hence the max. A new torso
        // also brings its own first clothing, because the old one comes from another torso's list.
        r.pieces[m_cKind] = std::max(piece, 0);
        if (m_cKind == TORSO)
            r.pieces[CLOTHING] = std::max(dialog->GetCatalogue()->GetPieceNumber(CLOTHING, 0, piece), 0);
        face->SetRecord(r);
        face->UpdateAllFeatures();
        dialog->m_iCurrentKind = m_cKind;
        // The index fits a signed byte because the catalogue cuts its lists at 127 pieces.
        dialog->m_cCurrentPiece = int8_t(m_iIndex);
        dialog->UpdateNudgeButtons();
    }
    if (FaceMakerDialog::RecordsDiffer(before, face->GetRecord())) dialog->SetModified(true);
}

void PieceSelectButton::OnClick() {
    // Not the base: the plane's buttons of these ids are others.
    FaceMakerDialog* dialog = Dialog();
    ChoosePiece();
    // Choosing a single piece ends any pair selection, so the patches are cleared after the
    // choice.
    if (dialog && dialog->GetPatchGroup()) dialog->GetPatchGroup()->ClearAll();
}

// The preview views are separate from the button and would stay on the screen if only the button
// were hidden.
void PieceSelectButton::Hide() {
    zelRadioButton::Hide();
    for (zelView* v : m_apLayers)
        if (v) v->Hide();
    // A torso's head and clothing go too, so that no empty slot keeps them.
    for (zelView* v : m_apTorso)
        if (v) v->Hide();
}

void FaceMakerDialogPageRadioButton::LayoutLabel() {
    zelRadioButton::LayoutLabel();
    zelText* label = GetLabel();
    if (!label) return;
    // The number is centred on the button's face, which the picture draws a
    // little right of the button's place: the label's box is the face, and
    // the nudge right lands it there.
    const int32_t dx = GetCel() == 3 ? 6 : 4;
    // The label takes the button's size before it is moved, so that centring works over the whole
    // face of the button.
    label->SetWidth(GetWidth());
    label->SetHeight(GetHeight());
    label->MoveTo(GetX() - dx, GetY());
    OffsetLabel(dx, -1);
}

// ---------------------------------------------------------------- the dialog

FaceMakerDialog::FaceMakerDialog(FMResourceManager* catalogue, const char* faceName)
    : zelDialogBox(true, nullptr), m_poCatalogue(catalogue) {
    SetPicture(PIC_FACE_MAKER_DIALOG, 0);
    m_bClaimEveryEvent = true;
    if (faceName) {
        // The name is cut to leave room for the ending zero. Build passes it to LoadFace as a file
        // name that already has its extension.
        size_t n = strnlen(faceName, sizeof m_szFaceName - 1);
        memcpy(m_szFaceName, faceName, n);
    }
}

FaceMakerDialog::~FaceMakerDialog() {
    // The room may delete the dialog with its planes rather than close it.
    if (g_poFaceMakerDialog == this) g_poFaceMakerDialog = nullptr;
    // The face goes while the dialog is still whole, because its features were created on this
    // plane.
    ReleaseResources();
    delete m_poTitle;
    m_poTitle = nullptr;
    // Unless the shell has deleted it already (it leaves the shell's planes then).
    if (m_poTitleBand && g_poShell && g_poShell->GetPlanes().Contains(m_poTitleBand) &&
        !m_poTitleBand->IsDisposed())
        m_poTitleBand->Dispose();
    m_poTitleBand = nullptr;
    // The piece buttons are the dialog's, in the group or not.
    if (m_poPieceGroup) m_poPieceGroup->RemoveAll();
    // The buttons are deleted one by one from the dialog's own array, after the group has let go
    // of them. The group may hold only part of them, since the single layout leaves the extra pair
    // buttons out.
    for (PieceSelectButton*& b : m_apPieceButtons) {
        delete b;
        b = nullptr;
    }
    // The dialog owns the catalogue passed to the constructor, so the caller must not delete it.
    delete m_poCatalogue;
    m_poCatalogue = nullptr;
}

// Clearing the pointer lets this run again without harm, as it does when the destructor follows an
// earlier call.
void FaceMakerDialog::ReleaseResources() {
    delete m_poFace;
    m_poFace = nullptr;
}

PieceSelectButton* FaceMakerDialog::GetPieceButton(int i) const {
    return i >= 0 && i < FM_PIECE_BUTTONS ? m_apPieceButtons[i] : nullptr;
}

zelButton* FaceMakerDialog::GetNudgeButton(int direction) const {
    return direction >= 0 && direction < 4 ? m_apNudge[direction] : nullptr;
}

zelButton* FaceMakerDialog::GetToneButton(int tone) const {
    return tone >= 0 && tone < NUM_SKIN_TONES ? m_apTones[tone] : nullptr;
}

// The argument is a position in the row, not a page: ScrollPageNumbers changes which page a
// position stands for.
zelRadioButton* FaceMakerDialog::GetPageButton(int i) const {
    return m_poPageGroup ? m_poPageGroup->At(i) : nullptr;
}

zelRadioButton* FaceMakerDialog::GetPatch(int slot) const {
    return m_poPatchGroup ? m_poPatchGroup->At(slot) : nullptr;
}

// The torso's picture number, by which the catalogue finds its clothing list, or 0 without a face.
int32_t FaceMakerDialog::GetTorso() const {
    return m_poFace ? m_poFace->GetPiece(TORSO) : 0;
}

// The order matters: ResetFace at the end selects a part and a skin tone, which use the page,
// patch and tab groups, the tone buttons, the title and the face without testing them all for
// null.
void FaceMakerDialog::Build() {
    SetDragHeight(0);
    // The title, on a band of its own above the dialog's top edge (its picture places it),
    // where the other dialogs' titles sit in theirs.
    if (!m_poTitleBand) {
        m_poTitleBand = new zelDialogBox(false, nullptr);
        m_poTitleBand->SetPicture(PIC_FM_TITLE_BAND, 0);
        m_poTitleBand->AddBandTitle(0, GetString(STR_FM_TITLE), FONT_DIALOG_TITLE,
                                    m_poTitleBand->GetWidth() - 14, 1);
    }
    BuildButtons();
    BuildTabs();
    BuildPageNumbers();
    BuildPatches();
    m_poTitle = new zelProp;
    m_poTitle->SetPlane(this);
    m_poTitle->InitView(PIC_FM_TITLES, 0, 0, 9, -1);
    m_poTitle->SetCycleSpeed(kTitleTicks);
    m_poTitle->SetCycle(new zelCycleOscillate);
    m_poTitle->Show();
    if (!m_poFace) {
        m_poFace = new FaceMakerFace;
        m_poFace->CreateFeatures(this, nullptr);
        m_poFace->SetPosition(FM_FACE_X, FM_FACE_Y);
    }
    // The default face is set first, so a named face that cannot be read leaves the dialog with a
    // usable one.
    ResetFace();
    if (m_szFaceName[0]) LoadFace(m_szFaceName, true);
}

void FaceMakerDialog::BuildButtons() {
    struct ButtonPlace {
        int32_t id, picture, priority, label;
    };
    // Positions are 0, 0 in the calls below, unlike the page numbers and slot patches, which pass
    // real coordinates.
    const ButtonPlace buttons[] = {
        {FM_RANDOM, PIC_FM_RANDOM, 2, STR_FM_RANDOM}, {FM_REMOVE, PIC_FM_REMOVE, 2, STR_FM_REMOVE},
        {FM_RESET, PIC_FM_RESET, 2, STR_FM_RESET},    {FM_HELP, PIC_FM_HELP, 2, STR_LABEL_HELP},
        {FM_LOAD, PIC_FM_LOAD, 3, STR_FM_LOAD},       {FM_SAVE, PIC_FM_SAVE, 4, STR_FM_SAVE},
        {FM_DONE, PIC_FM_DONE, 5, STR_FM_DONE},
    };
    for (const ButtonPlace& s : buttons) {
        // The last argument is a key, as in the nudge buttons below. Done is the only button of
        // this table that has one.
        zelButton* b = AddButton(nullptr, s.id, s.picture, 0, 0, s.priority, GetString(s.label), FONT_BUTTON,
                                 FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, s.id == FM_DONE ? 13 : 0);
        b->SetPixelHitTest(true);
    }
    for (int i = 0; i < 2; ++i) {
        zelButton* b =
            AddButton(nullptr, FM_PAGE_BACK + i, PIC_FM_PAGE_ARROWS, 0, 0, 3, nullptr, -1, -1, -1, -1, 0);
        // Both arrows share one picture with four cels apiece: the back arrow takes 0 to 3 and the
        // forward arrow 4 to 7.
        b->SetCels(4 * i, 4 * i + 1, 4 * i + 2, 4 * i + 3);
        b->SetRepeat(kRepeatTicks, kRepeatTicks);
        b->SetPixelHitTest(true);
        m_apPageArrows[i] = b;
    }
    // Up, right, down, left is the numbering of directions 0 to 3 throughout. OnButton gets the
    // direction back by subtracting FM_NUDGE_UP from the id, so pictures, keys and ids must keep
    // this order.
    const int32_t nudgePictures[4] = {PIC_FM_NUDGE_UP, PIC_FM_NUDGE_RIGHT, PIC_FM_NUDGE_DOWN,
                                      PIC_FM_NUDGE_LEFT};
    const int32_t nudgeKeys[4] = {KEY_UP, KEY_RIGHT, KEY_DOWN, KEY_LEFT};
    for (int i = 0; i < 4; ++i) {
        zelButton* b = AddButton(nullptr, FM_NUDGE_UP + i, nudgePictures[i], 0, 0, 2 + i, nullptr, -1, -1, -1,
                                 -1, nudgeKeys[i]);
        b->SetRepeat(kRepeatTicks, kRepeatTicks);
        b->SetPixelHitTest(true);
        // Nothing is selected yet; UpdateNudgeButtons turns the four on once a movable piece is
        // current.
        b->Disable();
        m_apNudge[i] = b;
    }
    for (int t = 0; t < NUM_SKIN_TONES; ++t) {
        zelButton* b =
            AddButton(nullptr, FM_TONE_FIRST + t, PIC_FM_SKIN_TONES + t, 0, 0, 2, nullptr, -1, -1, -1, -1, 0);
        // These are the cels of a tone that is not chosen. SetSkinTone switches the chosen one to
        // 3, 4, 3, 5.
        b->SetCels(0, 1, 0, 2);
        b->SetPixelHitTest(true);
        m_apTones[t] = b;
    }
}

void FaceMakerDialog::BuildTabs() {
    for (const TabInfo& tab : kTabs) {
        // The first call passes a null group and the returned one is kept for the next. The id is
        // the kind added to FM_TAB_FIRST, which OnCheckBox subtracts again.
        m_poTabGroup = AddRadioButton(new PictureRadioButton, m_poTabGroup, FM_TAB_FIRST + tab.kind,
                                      FM_GROUP_TABS, PIC_FM_TABS, 0, 0, 6, nullptr, -1, -1, -1, -1, 0, 0);
        // The lookup goes by id because the tabs are not added in the order of their kinds.
        zelRadioButton* b = m_poTabGroup->FindById(FM_TAB_FIRST + tab.kind);
        const int c = tab.cel;
        b->SetLooks(c, c, c, c + 1, c, c, c, c);
        b->SetPixelHitTest(true);
    }
}

void FaceMakerDialog::BuildPageNumbers() {
    // Labels count from 1 while pages count from 0. The buttons stand 35 apart, so the third is at
    // 79 + 70 = 149.
    for (int i = 0; i < FM_PAGE_BUTTONS; ++i) {
        char label[8];
        snprintf(label, sizeof label, "%d", i + 1);
        m_poPageGroup = AddRadioButton(new FaceMakerDialogPageRadioButton, m_poPageGroup,
                                       FM_PAGE_NUMBER_FIRST + i, FM_GROUP_PAGES, PIC_FM_PAGE_NUMBER,
                                       79 + 35 * i, 189, 2, label, FONT_BOLD_NAVY, -1, -1, -1, 0, -1);
        zelRadioButton* b = m_poPageGroup->At(i);
        b->SetLooks(0, 1, 2, 3, 1, 1, 1, 1);
        b->SetLabelJustification(JUSTIFY_CENTER | JUSTIFY_MIDDLE);
        b->SetPixelHitTest(true);
        b->LayoutLabel();
    }
}

void FaceMakerDialog::BuildPatches() {
    for (int k = 0; k < FM_SLOTS; ++k) {
        // A patch shares its slot's place with the piece buttons, and its id gives back the slot
        // number in OnButton.
        m_poPatchGroup = AddRadioButton(new PictureRadioButton, m_poPatchGroup, FM_PATCH_FIRST + k,
                                        FM_GROUP_PATCHES, PIC_FM_SLOT_PATCH, FaceMakerSlotX(k),
                                        FaceMakerSlotY(k), 3, nullptr, -1, -1, -1, -1, 0, 0);
        m_poPatchGroup->At(k)->SetPixelHitTest(true);
    }
}

void FaceMakerDialog::Show() {
    // The band first: the modal dialog stays the top plane.
    if (m_poTitleBand && !m_poTitleBand->IsOpen()) m_poTitleBand->Open();
    Open();
    if (m_poFace) m_poFace->UpdateAllFeatures();
}

// ---------------------------------------------------------------- queries

int FaceMakerDialog::GetCurrentPieceIndex(int kind) const {
    // A negative kind stands for the current one.
    if (kind < 0) kind = m_iCurrentKind;
    // Piece 0 means that the face has no such part, which is reported as -1 rather than looked up.
    if (!m_poFace || !m_poCatalogue || m_poFace->GetPiece(kind) == 0) return -1;
    return m_poCatalogue->FindPieceIndex(kind, m_poFace->GetPiece(kind), GetTorso());
}

bool FaceMakerDialog::IsPairedPart() const {
    return m_iCurrentKind == LEYE || m_iCurrentKind == REYE || m_iCurrentKind == LBROW ||
           m_iCurrentKind == RBROW;
}

// Torso and clothing have a fixed place, and an index of -1 means there is no selected piece to
// move.
bool FaceMakerDialog::CanNudge() const {
    return m_iCurrentKind != TORSO && m_iCurrentKind != CLOTHING && m_cCurrentPiece != -1;
}

int FaceMakerDialog::GetPageCount() const {
    if (!m_poCatalogue) return 0;
    // Rounds up, so a partly filled last page counts. With eight slots, 17 pieces give (17 + 7) /
    // 8 = 3 pages, and an empty list gives 0.
    return (m_poCatalogue->GetPieceCount(m_iCurrentKind, GetTorso()) + FM_SLOTS - 1) / FM_SLOTS;
}

// Two sides move together only while a usable patch is selected and no single piece button is
// checked. A checked piece button means that one side is being edited by itself.
bool FaceMakerDialog::IsPairLinked() const {
    for (PieceSelectButton* b : m_apPieceButtons)
        if (b && b->IsChecked()) return false;
    if (!m_poPatchGroup) return false;
    zelRadioButton* patch = m_poPatchGroup->GetSelected();
    return patch && patch->IsVisible() && patch->IsEnabled();
}

// Tells whether one more step stays within the limits. For a linked pair it tests the side that is
// further along in the chosen direction. Moving up with the left at y -3 and the right at -5 tests
// the right side: if its minimum is -5, then -6 fails and neither eye moves.
bool FaceMakerDialog::CanNudgeInDirection(int direction, int kind) const {
    if (kind < 0) kind = m_iCurrentKind;
    if (!m_poFace || m_poFace->GetPiece(kind) <= 0) return false;
    int side = kind;
    if (IsPairLinked() && (kind == LEYE || kind == LBROW)) {
        const int right = kind + 1;
        bool useRight = false;
        switch (direction) {
        case 0:
            useRight = m_poFace->GetYOffset(right) < m_poFace->GetYOffset(kind);
            break;
        case 1:
            // Unlike the other directions, equal offsets choose the right side here.
            useRight = m_poFace->GetXOffset(kind) <= m_poFace->GetXOffset(right);
            break;
        case 2:
            useRight = m_poFace->GetYOffset(right) > m_poFace->GetYOffset(kind);
            break;
        default:
            useRight = m_poFace->GetXOffset(right) < m_poFace->GetXOffset(kind);
            break;
        }
        // A right side without a piece cannot hold the left one back.
        if (useRight && m_poFace->GetPiece(right) > 0) side = right;
    }
    const int x = m_poFace->GetXOffset(side), y = m_poFace->GetYOffset(side);
    switch (direction) {
    case 0:
        return y - 1 >= m_poFace->GetMinYOffset(side);
    case 1:
        return x + 1 <= m_poFace->GetMaxXOffset(side);
    case 2:
        return y + 1 <= m_poFace->GetMaxYOffset(side);
    default:
        return x - 1 >= m_poFace->GetMinXOffset(side);
    }
}

// ---------------------------------------------------------------- the browser

void FaceMakerDialog::SelectPart(int kind) {
    if (kind < 0 || kind >= NUM_FACE_PARTS || !m_poFace) return;
    if (m_poTitle) m_poTitle->SetView(PIC_FM_TITLES + kTitleOfKind[kind]);
    m_poPatchGroup->ClearAll();
    m_iCurrentKind = kind;
    // When a face has only the right eye or brow, that side becomes current, so the index and the
    // checked button describe a piece that exists.
    if (kind == LEYE && m_poFace->GetPiece(LEYE) == 0 && m_poFace->GetPiece(REYE) != 0) m_iCurrentKind = REYE;
    if (kind == LBROW && m_poFace->GetPiece(LBROW) == 0 && m_poFace->GetPiece(RBROW) != 0)
        m_iCurrentKind = RBROW;
    // Patches choose both sides at once, so they can be pressed only for eyes and brows.
    if (kind == LEYE || kind == LBROW)
        m_poPatchGroup->EnableAll();
    else
        m_poPatchGroup->DisableAll();
    // The index is looked up for the current kind, so the kind must be settled above. The nudge
    // buttons in turn depend on the index.
    m_cCurrentPiece = int8_t(GetCurrentPieceIndex());
    UpdateNudgeButtons();
    // Opens the page with the worn piece: with eight slots, index 10 gives 10 / 8 * 8 = 8. No
    // piece (-1) gives page start 0.
    ShowPieces(std::max(0, m_cCurrentPiece / FM_SLOTS * FM_SLOTS), false);
}

// Fills the slots from the given index; -1 means the page of the current piece. With
// keepPageButtons the number row stays as it is, for the case where the user has just pressed one
// of those numbers.
void FaceMakerDialog::ShowPieces(int start, bool keepPageButtons) {
    if (!m_poCatalogue || !m_poFace) return;
    const bool pair = IsPairedPart();
    // This must come before the slots are filled, since it creates the buttons, moves their views
    // and sets the looks for one or two buttons a slot.
    ArrangePieceButtons(pair);
    m_poPatchGroup->ClearAll();
    // For hair the patch rises to 6. Over a button of priority 2 the front of the hair is at 7 and
    // the back at 5, so the patch lies between them.
    for (int k = 0; k < FM_SLOTS; ++k)
        m_poPatchGroup->At(k)->SetPriority(m_iCurrentKind == HAIR ? 6 : 3);
    if (start == -1) start = m_cCurrentPiece >= 0 ? m_cCurrentPiece / FM_SLOTS * FM_SLOTS : 0;
    start = std::max(start, 0);
    const int pages = GetPageCount();
    for (int i = 0; i < FM_PAGE_BUTTONS; ++i) {
        zelRadioButton* b = m_poPageGroup->At(i);
        if (i < pages)
            b->Show();
        else
            b->Hide();
    }
    if (!keepPageButtons) {
        m_poPageGroup->ClearAll();
        m_cPage = int8_t(std::min(start / FM_SLOTS, 127));
        // Scrolling may give the buttons new ids, so it has to happen before the search for the
        // one that matches the page.
        ScrollPageNumbers();
        for (int i = 0; i < FM_PAGE_BUTTONS; ++i)
            if (m_poPageGroup->At(i)->GetId() - FM_PAGE_NUMBER_FIRST == m_cPage)
                m_poPageGroup->At(i)->Check();
    }
    UpdatePageArrows();
    const int32_t torso = GetTorso();
    if (!pair) {
        for (int k = 0; k < FM_SLOTS; ++k) {
            const int index = start + k;
            PieceSelectButton* b = m_apPieceButtons[k];
            zelRadioButton* patch = m_poPatchGroup->At(k);
            // An index past the end of the list gives -1. The slot is hidden whole, patch
            // included, because the previous page may have filled it.
            if (m_poCatalogue->GetPieceNumber(m_iCurrentKind, index, torso) == -1) {
                b->Hide();
                patch->Hide();
                continue;
            }
            b->ShowPiece(m_iCurrentKind, index);
            if (index == m_cCurrentPiece) b->Check();
            if (m_iCurrentKind == TORSO || m_iCurrentKind == HEAD)
                patch->Hide();
            else
                patch->Show();
        }
    } else {
        // The slots always list the left side first: slot k uses button 2k for the left and 2k + 1
        // for the right. Both show the same index, each from its own kind's list.
        const int left = m_iCurrentKind == LEYE || m_iCurrentKind == REYE ? LEYE : LBROW;
        for (int k = 0; k < FM_SLOTS; ++k) {
            const int index = start + k;
            PieceSelectButton* l = m_apPieceButtons[2 * k];
            PieceSelectButton* r = m_apPieceButtons[2 * k + 1];
            zelRadioButton* patch = m_poPatchGroup->At(k);
            if (m_poCatalogue->GetPieceNumber(left, index, torso) == -1) {
                l->Hide();
                r->Hide();
                patch->Hide();
                continue;
            }
            l->ShowPiece(left, index);
            r->ShowPiece(left + 1, index);
            patch->Show();
            // Only the side being edited is checked, so a current REYE checks the right button.
            if (index == m_cCurrentPiece) (m_iCurrentKind == left ? l : r)->Check();
        }
    }
    if (m_iCurrentKind != TORSO)
        for (PieceSelectButton* b : m_apPieceButtons)
            if (b)
                for (int j = 0; j < 3; ++j)
                    if (zelView* v = b->GetTorsoView(j)) v->Hide();
}

// Rebuilds the group for one button a slot or for two. Buttons are created once and then reused,
// so their place, id and looks must be set again on each call.
void FaceMakerDialog::ArrangePieceButtons(bool pairLayout) {
    if (!m_poPieceGroup) {
        m_poPieceGroup = new zelRadioButtonGroup;
        m_oRadioButtonGroups.Add(m_poPieceGroup);
        m_poPieceGroup->SetPlane(this);
        m_poPieceGroup->SetId(kPieceGroup);
        m_poPieceGroup->Init();
        m_poPieceGroup->SetPriority(2);
    }
    // The group is hidden while it still knows its old buttons, and only then emptied.
    m_poPieceGroup->Hide();
    m_poPieceGroup->ClearAll();
    m_poPieceGroup->RemoveAll();
    const int count = pairLayout ? FM_PIECE_BUTTONS : FM_SLOTS;
    for (int i = 0; i < count; ++i) {
        PieceSelectButton*& b = m_apPieceButtons[i];
        // In the pair layout buttons 6 and 7 both belong to slot 3.
        const int slot = pairLayout ? i / 2 : i;
        if (!b) {
            b = new PieceSelectButton;
            m_poPieceGroup->AddButton(b);
            b->InitView(PIC_FM_PIECE_FRAME, FaceMakerSlotX(slot), FaceMakerSlotY(slot), 2, i);
            b->SetPixelHitTest(true);
        } else {
            m_poPieceGroup->AddButton(b);
            b->MoveTo(FaceMakerSlotX(slot), FaceMakerSlotY(slot));
            b->SetPriority(2);
            b->SetId(i);
        }
        if (!pairLayout)
            b->SetLooks(0, 1, 2, 3, 1, 1, 1, 1);
        else if (i % 2 == 0)
            b->SetLooks(4, 5, 6, 7, 5, 5, 5, 5);
        else
            b->SetLooks(8, 9, 10, 11, 9, 9, 9, 9);
        // The button has its final place by now, which the preview views copy.
        b->CreatePreviewViews();
    }
    // Buttons left over from the pair layout are no longer in the group, so showing the group does
    // not concern them, and they are hidden here one by one.
    for (int i = count; i < FM_PIECE_BUTTONS; ++i)
        if (m_apPieceButtons[i]) m_apPieceButtons[i]->Hide();
    m_poPieceGroup->Show();
}

// Slides the row of page numbers only as far as needed to contain the current page. With five
// buttons at pages 0 to 4, page 6 moves them to 2 to 6, labelled 3 to 7. A page already in the row
// changes nothing.
void FaceMakerDialog::ScrollPageNumbers() {
    zelRadioButton* first = m_poPageGroup->At(0);
    zelRadioButton* last = m_poPageGroup->At(FM_PAGE_BUTTONS - 1);
    char label[8];
    if (last->GetId() - FM_PAGE_NUMBER_FIRST < m_cPage) {
        for (int i = 0; i < FM_PAGE_BUTTONS; ++i) {
            const int page = m_cPage - (FM_PAGE_BUTTONS - 1 - i);
            snprintf(label, sizeof label, "%d", page + 1);
            m_poPageGroup->At(i)->SetText(label);
            m_poPageGroup->At(i)->SetId(FM_PAGE_NUMBER_FIRST + page);
            m_poPageGroup->At(i)->LayoutLabel();
        }
    } else if (first->GetId() - FM_PAGE_NUMBER_FIRST > m_cPage) {
        // Going back, the current page becomes the first number of the row.
        for (int i = 0; i < FM_PAGE_BUTTONS; ++i) {
            const int page = m_cPage + i;
            snprintf(label, sizeof label, "%d", page + 1);
            m_poPageGroup->At(i)->SetText(label);
            m_poPageGroup->At(i)->SetId(FM_PAGE_NUMBER_FIRST + page);
            m_poPageGroup->At(i)->LayoutLabel();
        }
    }
}

void FaceMakerDialog::UpdatePageArrows() {
    m_apPageArrows[0]->SetEnabled(m_cPage > 0);
    // With an empty catalogue the count is 0 and the comparison is with -1, so the forward arrow
    // is off too.
    m_apPageArrows[1]->SetEnabled(m_cPage < GetPageCount() - 1);
}

void FaceMakerDialog::UpdateNudgeButtons() {
    const bool on = CanNudge();
    for (zelButton* b : m_apNudge)
        if (b) b->SetEnabled(on);
}

void FaceMakerDialog::UpdatePreviewSkinTones() {
    // Only torso and head previews choose their cel by tone. Both use the single layout, so the
    // first FM_SLOTS buttons are enough.
    if (!m_poFace || (m_iCurrentKind != TORSO && m_iCurrentKind != HEAD)) return;
    for (int i = 0; i < FM_SLOTS; ++i)
        if (PieceSelectButton* b = m_apPieceButtons[i])
            if (zelView* v = b->GetLayerView(0); v && v->IsVisible()) v->SetCel(m_poFace->GetSkinTone());
}

// Stops at the first and last page instead of wrapping round. The number row is updated as well,
// as no number was pressed.
void FaceMakerDialog::TurnPage(bool forward) {
    if (forward) {
        if (m_cPage >= GetPageCount() - 1) return;
        ++m_cPage;
    } else {
        if (m_cPage <= 0) return;
        --m_cPage;
    }
    ShowPieces(m_cPage * FM_SLOTS, false);
}

// ---------------------------------------------------------------- editing

void FaceMakerDialog::SetPiece(int kind, int32_t number) {
    // Callers check for a face beforehand. A number of -1 from the catalogue is stored as 0, no
    // piece.
    FaceRecord r = m_poFace->GetRecord();
    r.pieces[kind] = std::max(number, 0);
    m_poFace->SetRecord(r);
    m_poFace->UpdateAllFeatures();
}

void FaceMakerDialog::Nudge(int direction) {
    // The comparison relies on TORSO and CLOTHING being the lowest kinds.
    if (!m_poFace || m_iCurrentKind <= CLOTHING || direction < 0 || direction > 3) return;
    const FaceRecord before = m_poFace->GetRecord();
    if (CanNudgeInDirection(direction)) {
        const bool horizontal = direction == 1 || direction == 3;
        // Right and down are positive, since y grows downwards.
        const bool positive = direction == 1 || direction == 2;
        m_poFace->Nudge(m_iCurrentKind, horizontal, positive);
        // Choosing a patch leaves the left side current, so a linked move needs only the kind
        // after it as its partner.
        if (IsPairLinked() && (m_iCurrentKind == LEYE || m_iCurrentKind == LBROW))
            m_poFace->Nudge(m_iCurrentKind + 1, horizontal, positive);
    }
    if (RecordsDiffer(before, m_poFace->GetRecord())) m_bModified = true;
}

void FaceMakerDialog::RemovePart() {
    if (!m_poFace || !m_poCatalogue) return;
    const FaceRecord before = m_poFace->GetRecord();
    const int kind = m_iCurrentKind;
    if (kind == TORSO || kind == CLOTHING || kind == HEAD) {
        // These cannot go: the first piece of the list comes back.
        const int32_t first = m_poCatalogue->GetPieceNumber(kind, 0, GetTorso());
        // The old torso is noted before the change. Clothing is replaced only if the torso really
        // became another one, so removing the first torso keeps the clothing chosen for it.
        const int32_t oldTorso = GetTorso();
        SetPiece(kind, first);
        if (kind == TORSO && GetTorso() != oldTorso)
            SetPiece(CLOTHING, m_poCatalogue->GetPieceNumber(CLOTHING, 0, GetTorso()));
        m_cCurrentPiece = first > 0 ? 0 : -1;
        ShowPieces(0, false);
    } else {
        FaceRecord r = m_poFace->GetRecord();
        // Both sides of a pair go together, even when only one of them is being edited.
        if (kind == LEYE || kind == REYE) {
            r.pieces[LEYE] = r.pieces[REYE] = 0;
        } else if (kind == LBROW || kind == RBROW) {
            r.pieces[LBROW] = r.pieces[RBROW] = 0;
        } else {
            r.pieces[kind] = 0;
        }
        m_poFace->SetRecord(r);
        m_poFace->UpdateAllFeatures();
        m_poPatchGroup->ClearAll();
        if (m_poPieceGroup) m_poPieceGroup->ClearAll();
        // With no current piece, the update at the end turns the nudge buttons off.
        m_cCurrentPiece = -1;
    }
    if (RecordsDiffer(before, m_poFace->GetRecord())) m_bModified = true;
    UpdateNudgeButtons();
}

void FaceMakerDialog::SetSkinTone(int tone) {
    if (!m_poFace || tone < 0 || tone >= NUM_SKIN_TONES) return;
    // The comparison must come before the new tone is stored. It sets the flag even when the
    // dialog itself changes the tone, which is why ResetFace and LoadFace clear the flag after
    // calling this.
    if (tone != m_poFace->GetSkinTone()) m_bModified = true;
    m_poFace->SetSkinTone(tone);
    for (int t = 0; t < NUM_SKIN_TONES; ++t) {
        if (t == tone)
            m_apTones[t]->SetCels(3, 4, 3, 5);
        else
            m_apTones[t]->SetCels(0, 1, 0, 2);
    }
    // The patch picture orders its cels by tone in runs of four: tone 1 uses cels 1, 5 and 9.
    for (int k = 0; k < FM_SLOTS; ++k)
        m_poPatchGroup->At(k)->SetLooks(tone, tone, tone, tone + 8, tone + 4, tone + 4, tone + 4, tone + 4);
    UpdatePreviewSkinTones();
}

void FaceMakerDialog::ResetFace() {
    if (!m_poFace || !m_poCatalogue) return;
    m_poFace->Reset();
    FaceRecord r = m_poFace->GetRecord();
    r.pieces[TORSO] = std::max(m_poCatalogue->GetPieceNumber(TORSO, 0, 0), 0);
    // Clothing is looked up with the torso just put into the record, since the face itself does
    // not have it yet.
    r.pieces[CLOTHING] = std::max(m_poCatalogue->GetPieceNumber(CLOTHING, 0, r.pieces[TORSO]), 0);
    r.pieces[HEAD] = std::max(m_poCatalogue->GetPieceNumber(HEAD, 0, 0), 0);
    m_poFace->SetRecord(r);
    m_poFace->UpdateAllFeatures();
    // The tab is checked only if it is not already, and SelectPart is called below in either case
    // so that the browser matches the new face.
    if (zelRadioButton* tab = m_poTabGroup->FindById(FM_TAB_FIRST + static_cast<int32_t>(TORSO));
        tab && !tab->IsChecked())
        tab->Check();
    SelectPart(TORSO);
    SetSkinTone(1);
    m_bModified = false;
}

void FaceMakerDialog::RandomFace() {
    if (!m_poFace || !m_poCatalogue) return;
    ResetFace();
    // This follows ResetFace, which clears the flag.
    m_bModified = true;
    const int tone = RandomNumber(NUM_SKIN_TONES);
    // The tone is set before the record is copied. Otherwise SetRecord would bring the old tone
    // back with the copy.
    m_poFace->SetSkinTone(tone);
    FaceRecord r = m_poFace->GetRecord();
    // Torso comes before clothing in this order, so the clothing is drawn from the new torso's
    // list.
    for (int kind = 0; kind < NUM_FACE_PARTS; ++kind) {
        // The right side comes with the left.
        if (kind == REYE || kind == RBROW) continue;
        const bool optional = kind == FACIALHAIR || kind == GLASSES;
        // Facial hair and glasses are left out when the draw is not 0. The number is drawn for the
        // other kinds too, which affects the sequence of later draws.
        if (RandomNumber(2) != 0 && optional) continue;
        const int32_t torso = kind == CLOTHING ? r.pieces[TORSO] : 0;
        const int index = m_poCatalogue->GetRandomIndex(kind, torso);
        r.pieces[kind] = std::max(m_poCatalogue->GetPieceNumber(kind, index, torso), 0);
        // The right side takes the same index as the left, so that the pair matches.
        if (kind == LEYE || kind == LBROW)
            r.pieces[kind + 1] = std::max(m_poCatalogue->GetPieceNumber(kind + 1, index, 0), 0);
    }
    m_poFace->SetRecord(r);
    m_poFace->UpdateAllFeatures();
    m_cCurrentPiece = int8_t(GetCurrentPieceIndex());
    ShowPieces(-1, false);
    // The face has this tone already; the call brings the tone buttons, patches and previews into
    // line.
    SetSkinTone(tone);
}

void FaceMakerDialog::Done() {
    if (m_bModified) {
        std::string question = GetString(STR_FACE_SAVE_QUESTION);
        // The result 6 is the message box's Yes. The dialog then stays open for the save form,
        // while any other answer closes it without saving.
        if (ShowMessage(question.c_str(), GetString(STR_FACE_SAVE_CAPTION), ZMB_YESNO | ZMB_ICONQUESTION) ==
            6) {
            OpenSaveForm();
            return;
        }
    }
    if (Room* room = CurrentRoom()) room->CloseFaceMaker();
}

void FaceMakerDialog::OpenSaveForm() {
    // The flag separates this save from the one by the Save button, which opens the same form
    // without setting it.
    m_bCloseAfterSave = true;
    if (Room* room = CurrentRoom()) room->OpenSaveFaceDialog(true);
}

bool FaceMakerDialog::SaveFace(const char* name) {
    if (!IsFaceName(name)) return false;
    return SaveFaceFile((std::string(name) + ".fac").c_str());
}

bool FaceMakerDialog::SaveFaceFile(const char* fileName) {
    if (!m_poFace || !IsFaceFileName(fileName)) return false;
    std::error_code ec;
    const std::filesystem::path path = GetFaceFilePath(fileName);
    // This is asked before writing, since the answer afterwards would not tell whether an older
    // file was there. The error code version does not throw.
    const bool earlier = std::filesystem::exists(path, ec);
    // Cleared so that a failure message cannot report an error left by an earlier call.
    errno = 0;
    if (!WriteFaceFile(fileName, m_poFace->GetRecord())) {
        // The old file, the face and the player's face name stay as they were.
        const std::string text =
            WriteFailureText({STR_FACE_SAVE_FAILED, STR_FACE_SAVE_FAILED_FOLDER, STR_FACE_SAVE_FAILED_KEPT},
                             path, errno, earlier);
        ShowMessage(text.c_str(), GetString(STR_FACE_SAVE_FAILED_CAPTION), ZMB_OK | ZMB_ICONWARNING);
        return false;
    }
    // With neither dialog open the face belongs to the logged-in human player, whose settings take
    // the file name. Otherwise the open dialogs are told and the profile is not touched here.
    if (!g_poLoginDialog && !g_poHumanSettingsDialog) {
        Shell* shell = TheShell();
        if (Player* player = shell ? shell->GetLoggedInPlayer() : nullptr; player && player->IsHuman()) {
            GameSettings* s = player->GetGameSettings();
            // The field is zeroed first and the name cut to one byte less than its size, so it
            // always ends in a zero.
            memset(s->szFaceFile, 0, sizeof s->szFaceFile);
            memcpy(s->szFaceFile, fileName, strnlen(fileName, sizeof s->szFaceFile - 1));
            // A profile that cannot be saved is reported, but the face file exists by now and the
            // method still returns true.
            if (!shell->SaveCurrentPlayer()) TellProfileNotSaved(player);
        }
    } else {
        if (g_poLoginDialog) g_poLoginDialog->AddSavedFace(fileName);
        if (g_poHumanSettingsDialog) g_poHumanSettingsDialog->OnFaceSaved(fileName);
    }
    m_bModified = false;
    return true;
}

bool FaceMakerDialog::LoadFace(const char* name, bool hasExtension) {
    if (!m_poFace || !name) return false;
    const std::string fileName = hasExtension ? std::string(name) : std::string(name) + ".fac";
    FaceRecord r;
    // The file is read into a local record, so a file that fails leaves the current face and the
    // modified flag unchanged.
    if (!ReadFaceFile(fileName.c_str(), &r)) {
        char text[512];
        FormatMessageText(text, GetString(STR_NOT_A_FACE), {name});
        ShowMessage(text, GetString(STR_NOT_A_FACE_CAPTION), ZMB_OK | ZMB_ICONWARNING);
        return false;
    }
    m_poFace->SetRecord(r);
    // The current part stays selected, but its index and page are worked out again from the new
    // record.
    SelectPart(m_iCurrentKind);
    m_poFace->UpdateAllFeatures();
    // The tone comes from a file, so it is clamped to the range that SetSkinTone accepts; it would
    // ignore any other value.
    SetSkinTone(std::clamp(int(r.skinTone), 0, NUM_SKIN_TONES - 1));
    m_bModified = false;
    return true;
}

// ---------------------------------------------------------------- input

void FaceMakerDialog::OnButton(int32_t id) {
    // Without a room, Load and Save do nothing.
    Room* room = CurrentRoom();
    switch (id) {
    case FM_RANDOM:
        RandomFace();
        return;
    case FM_REMOVE:
        RemovePart();
        return;
    case FM_RESET:
        ResetFace();
        return;
    case FM_HELP:
        ShowHelpPage(FM_HELP_TOPIC);
        return;
    case FM_LOAD:
        if (room) room->OpenSaveFaceDialog(false);
        return;
    case FM_SAVE:
        if (room) room->OpenSaveFaceDialog(true);
        return;
    case FM_DONE:
        Done();
        return;
    case FM_PAGE_BACK:
    case FM_PAGE_FORWARD:
        TurnPage(id == FM_PAGE_FORWARD);
        return;
    default:
        break;
    }
    if (id >= FM_NUDGE_UP && id <= FM_NUDGE_LEFT) {
        Nudge(id - FM_NUDGE_UP);
    } else if (id >= FM_TONE_FIRST && id < FM_TONE_FIRST + NUM_SKIN_TONES) {
        SetSkinTone(id - FM_TONE_FIRST);
    } else if (id >= FM_PAGE_NUMBER_FIRST && id <= FM_PAGE_NUMBER_LAST) {
        // The page comes from the button's id, not its position, because the number row may have
        // been scrolled.
        m_cPage = int8_t(id - FM_PAGE_NUMBER_FIRST);
        ShowPieces(m_cPage * FM_SLOTS, true);
    } else if (id >= FM_PATCH_FIRST && id <= FM_PATCH_LAST) {
        // Both sides take the slot's pair; the left side is edited from then on.
        const int k = id - FM_PATCH_FIRST;
        // The piece buttons are cleared because a checked one would make IsPairLinked false. The
        // right side is chosen before the left, as the last call decides the current kind.
        if (m_poPieceGroup) m_poPieceGroup->ClearAll();
        if (m_apPieceButtons[2 * k + 1]) m_apPieceButtons[2 * k + 1]->ChoosePiece();
        if (m_apPieceButtons[2 * k]) m_apPieceButtons[2 * k]->ChoosePiece();
    }
}

void FaceMakerDialog::OnCheckBox(int32_t id) {
    if (id < FM_TAB_FIRST || id > FM_TAB_FIRST + static_cast<int32_t>(GLASSES) || !m_poTabGroup) return;
    // Only the tab that is now selected changes the part; a call for another tab is ignored.
    if (m_poTabGroup->GetSelectedId() == id) SelectPart(id - FM_TAB_FIRST);
}

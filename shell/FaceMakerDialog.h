// The face maker: the modal dialog in which a player builds a face from the
// catalogue's pieces. Tabs choose the part kind; a browser shows its pieces
// eight to a page, each at full size in its slot over a skin-coloured patch;
// a click puts the piece on the face at the right, the arrows shift the part
// a pixel at a time, four swatches set the skin tone, and buttons make a
// random face, reset it, remove the part, load, save and close. On the eyes
// and brows tabs a slot holds both sides: a click on one side edits it alone,
// a click on the patch gives both sides the pair and links them.
#pragma once
#include "shell/FaceRecord.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelRadioButton.h"

#include <cstdint>

class FMResourceManager;
class FaceMakerDialog;
class FaceMakerFace;
class zelButton;
class zelProp;
class zelView;

// The controls' ids.
enum : int32_t {
    FM_RANDOM = 0,
    FM_REMOVE = 1,
    FM_RESET = 2,
    FM_HELP = 3,
    FM_LOAD = 4,
    FM_SAVE = 5,
    FM_DONE = 6,
    FM_PAGE_BACK = 7,
    FM_PAGE_FORWARD = 8,
    FM_NUDGE_UP = 9,
    FM_NUDGE_RIGHT = 10,
    FM_NUDGE_DOWN = 11,
    FM_NUDGE_LEFT = 12,
    FM_TONE_FIRST = 13, // 13 to 16
    FM_TAB_FIRST = 17,  // 17 + kind: the ten tabs, none for the right eye and brow
    FM_PAGE_NUMBER_FIRST = 29,
    FM_PAGE_NUMBER_LAST = 128,
    FM_PATCH_FIRST = 129, // 129 to 136
    FM_PATCH_LAST = 136,
};
// The radio groups.
enum : int32_t {
    FM_GROUP_PATCHES = 0,
    FM_GROUP_TABS = 1,
    FM_GROUP_PAGES = 2,
};
constexpr int FM_SLOTS = 8;
constexpr int FM_PAGE_BUTTONS = 10;
constexpr int FM_PIECE_BUTTONS = 16;
// Where the face is drawn in the dialog, and the help topic of its button.
constexpr int32_t FM_FACE_X = 503;
constexpr int32_t FM_FACE_Y = 24;
constexpr int FM_HELP_TOPIC = 8;

// A slot's top left corner.
int32_t FaceMakerSlotX(int slot);
int32_t FaceMakerSlotY(int slot);

// One preview of a catalogue piece: a radio button over a slot (or half a
// slot for the eyes and brows) with the piece's layers drawn on it, and for a
// torso a head and the torso's first clothing around it.
class PieceSelectButton : public zelRadioButton {
public:
    PieceSelectButton() = default;
    ~PieceSelectButton() override;

    // The layer views, placed over the button; the torso's views made.
    void CreatePreviewViews();
    void ShowPiece(int kind, int index);
    // Puts the piece on the face.
    void ChoosePiece();
    // The piece for its own side only: the patches let go.
    void OnClick() override;
    // The layer views go with it.
    void Hide() override;

    int32_t GetIndex() const { return m_iIndex; }
    int GetKind() const { return m_cKind; }
    zelView* GetLayerView(int j) const { return j >= 0 && j < 3 ? m_apLayers[j] : nullptr; }
    zelView* GetTorsoView(int j) const { return j >= 0 && j < 3 ? m_apTorso[j] : nullptr; }

private:
    FaceMakerDialog* Dialog() const;

    int32_t m_iIndex = -1;
    int8_t m_cKind = 0;
    zelView* m_apLayers[3] = {};
    // The preview head (front and back) and the torso's clothing.
    zelView* m_apTorso[3] = {};
};

// A page-number button; its label sits over the number's place on the picture.
class FaceMakerDialogPageRadioButton : public zelRadioButton {
public:
    void LayoutLabel() override;
};

class FaceMakerDialog : public zelDialogBox {
public:
    // Takes the catalogue; the face file to edit (with ".fac"), or none for a new face.
    FaceMakerDialog(FMResourceManager* catalogue, const char* faceName);
    ~FaceMakerDialog() override;

    // Once, after the constructor: the controls, the face, a new face or the named one.
    void Build();
    // Opens the dialog and draws the face.
    void Show();
    // The band above the dialog that carries its title.
    zelDialogBox* GetTitleBand() const { return m_poTitleBand; }
    // Deletes the face; before the room disposes of the dialog.
    void ReleaseResources();

    void OnButton(int32_t id) override;
    void OnCheckBox(int32_t id) override;

    // Writes the face as "<name>.fac" and tells whoever shows saved faces;
    // false (with a message) when the file could not be written.
    bool SaveFace(const char* name);
    // The same under a face file's own name (a listed face saved over).
    bool SaveFaceFile(const char* fileName);
    // Loads that face file (the name with or without its ".fac"); a file that
    // is no face is refused with a message and changes nothing.
    bool LoadFace(const char* name, bool hasExtension);

    void RandomFace();
    void RemovePart();
    void ResetFace();
    void Done();
    void TurnPage(bool forward);
    // 0 up, 1 right, 2 down, 3 left.
    void Nudge(int direction);
    void SetSkinTone(int tone);
    void SelectPart(int kind);
    // The page from index start (-1: the page of the face's piece).
    void ShowPieces(int start, bool keepPageButtons);

    // The index of the face's piece of the kind in its list, -1 without one.
    int GetCurrentPieceIndex(int kind = -1) const;
    bool IsPairedPart() const;
    bool CanNudge() const;
    bool CanNudgeInDirection(int direction, int kind = -1) const;
    int GetPageCount() const;
    // No piece button checked and a patch checked: both sides move together.
    bool IsPairLinked() const;
    static bool RecordsDiffer(const FaceRecord& a, const FaceRecord& b) { return !a.SameFace(b); }

    FaceMakerFace* GetFace() const { return m_poFace; }
    FMResourceManager* GetCatalogue() const { return m_poCatalogue; }
    int GetCurrentKind() const { return m_iCurrentKind; }
    int GetCurrentPiece() const { return m_cCurrentPiece; }
    int GetPage() const { return m_cPage; }
    bool IsModified() const { return m_bModified; }
    bool ClosesAfterSave() const { return m_bCloseAfterSave; }
    const char* GetFaceName() const { return m_szFaceName; }
    // The face's torso, the one its clothing belongs to.
    int32_t GetTorso() const;

    zelRadioButtonGroup* GetTabGroup() const { return m_poTabGroup; }
    zelRadioButtonGroup* GetPageGroup() const { return m_poPageGroup; }
    zelRadioButtonGroup* GetPatchGroup() const { return m_poPatchGroup; }
    zelRadioButtonGroup* GetPieceGroup() const { return m_poPieceGroup; }
    PieceSelectButton* GetPieceButton(int i) const;
    zelButton* GetPageArrow(bool forward) const { return m_apPageArrows[forward ? 1 : 0]; }
    zelButton* GetNudgeButton(int direction) const;
    zelButton* GetToneButton(int tone) const;
    zelRadioButton* GetPageButton(int i) const;
    zelRadioButton* GetPatch(int slot) const;
    zelProp* GetTitle() const { return m_poTitle; }

private:
    friend class PieceSelectButton;

    void BuildButtons();
    void BuildTabs();
    void BuildPageNumbers();
    void BuildPatches();
    void ArrangePieceButtons(bool pairLayout);
    void ScrollPageNumbers();
    void UpdatePageArrows();
    void UpdateNudgeButtons();
    void UpdatePreviewSkinTones();
    void SetModified(bool on) { m_bModified = on; }
    // Sets a piece in the face and redraws it.
    void SetPiece(int kind, int32_t number);
    // The save form, for the closing question's Yes.
    void OpenSaveForm();

    FaceMakerFace* m_poFace = nullptr;
    // The title's band above the dialog: a plane of its own, disposed with the dialog.
    zelDialogBox* m_poTitleBand = nullptr;
    FMResourceManager* m_poCatalogue;
    char m_szFaceName[FACE_FILE_NAME_MAX + 1] = {};
    int32_t m_iCurrentKind = TORSO;
    int8_t m_cCurrentPiece = 0;
    int8_t m_cPage = 0;
    bool m_bCloseAfterSave = false;
    bool m_bModified = false;
    zelButton* m_apPageArrows[2] = {};
    zelButton* m_apNudge[4] = {};
    zelButton* m_apTones[NUM_SKIN_TONES] = {};
    zelRadioButtonGroup* m_poTabGroup = nullptr;
    zelRadioButtonGroup* m_poPageGroup = nullptr;
    zelRadioButtonGroup* m_poPatchGroup = nullptr;
    zelRadioButtonGroup* m_poPieceGroup = nullptr;
    PieceSelectButton* m_apPieceButtons[FM_PIECE_BUTTONS] = {};
    zelProp* m_poTitle = nullptr;
};

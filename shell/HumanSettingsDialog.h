// The picture of a human seat: one of the stock portraits or one of the faces
// built in the face maker, shown one at a time in a scroller, with a button
// that opens the face maker. OK hands the choice to the settings dialog,
// Cancel hands back that nothing changed.
#pragma once
#include "shell/FaceSettings.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelScrollBox.h"

#include <cstdint>

class FaceMakerFace;
class zelView;

enum HumanSettingsIds : int32_t {
    HUMAN_SETTINGS_OK = 0,
    HUMAN_SETTINGS_CANCEL = 1,
    HUMAN_SETTINGS_FACE_MAKER = 2,
    HUMAN_SETTINGS_PORTRAITS = 3,
    HUMAN_SETTINGS_FACES = 4,
};

class HumanPictureScroll : public zelScrollBox {
public:
    // Reads the saved faces.
    HumanPictureScroll();
    ~HumanPictureScroll() override;

    void Hide() override;
    void Show() override;
    int32_t GetNumItems() override;
    int32_t GetNumVisible() override { return 1; }
    void NotifySelection() override;
    // With one item in view, the item scrolled to is the one chosen.
    void DrawItem(int32_t item, int32_t row) override;

    void Select(int32_t index) { SetSelection(index, true); }
    const char* GetSelectedFaceName() const;
    bool DeleteSelectedFace();
    FaceSettings& GetSavedFaces() { return m_oSavedFaces; }
    FaceMakerFace* GetFace() const { return m_poFace; }
    zelView* GetPortraitView() const { return m_poPortraitView; }
    zelView* GetSecondPortraitView() const { return m_poSecondPortraitView; }

private:
    void ShowPicture(bool show);

    zelView* m_poPortraitView = nullptr;
    zelView* m_poSecondPortraitView = nullptr;
    FaceMakerFace* m_poFace = nullptr;
    FaceSettings m_oSavedFaces;
};

class HumanSettingsDialog : public zelDialogBox {
public:
    // The seat's picture: kind 2 with a portrait index, or kind 3 with a face file's name.
    HumanSettingsDialog(int32_t kind, int32_t portraitIndex, const char* faceName);
    ~HumanSettingsDialog() override;

    void Build();
    // Opens the dialog (again); with no saved face left, back to the portraits.
    void Refresh();
    void SetPicture(int32_t kind, int32_t index, const char* faceName, bool selectRadio);
    void OnButton(int32_t id) override;
    void OnCheckBox(int32_t id) override;
    // The face maker wrote or the save-face dialog deleted this face file.
    void OnFaceSaved(const char* faceName);
    void OnFaceDeleted(const char* faceName);

    bool IsShowingPortraits() const { return m_bShowingPortraits; }
    int32_t GetKind() const { return m_iKind; }
    int32_t GetPortraitIndex() const { return m_iPortraitIndex; }
    const char* GetFaceName() const { return m_szFaceName; }
    int32_t GetLastFaceIndex() const { return m_iLastFaceIndex; }
    int32_t GetLastPortraitIndex() const { return m_iLastPortraitIndex; }
    HumanPictureScroll* GetPictureScroll() const { return m_poPictureScroll; }

    // Kept by the scroller as it shows an item.
    void SetChosenPortrait(int32_t index) { m_iPortraitIndex = index; }
    void SetChosenFace(const char* faceName);
    void SetLastFaceIndex(int32_t index) { m_iLastFaceIndex = index; }
    void SetLastPortraitIndex(int32_t index) { m_iLastPortraitIndex = index; }

private:
    void SelectRadio(int32_t id);

    HumanPictureScroll* m_poPictureScroll = nullptr;
    int32_t m_iKind;
    int32_t m_iPortraitIndex;
    // The face file's name with its extension, as the profile keeps it.
    char m_szFaceName[28] = {};
    bool m_bSuppressRadio = false;
    bool m_bShowingPortraits = true;
    // Faces are counted in full 32 bits: a folder may hold more than 127.
    int32_t m_iLastFaceIndex = 0;
    int32_t m_iLastPortraitIndex = 0;
};

// The login dialog's picture chooser: a horizontal scroller of one item that
// shows a stock portrait (two views, the face over the body) or a saved face.
// Whatever it shows becomes the selected profile's picture choice at once.
#pragma once
#include "shell/FaceSettings.h"
#include "zellib/zelScrollBox.h"

#include <cstdint>

class FaceMakerFace;
class LoginDialog;
class zelView;

// Where the picture lies in the login dialog.
constexpr int32_t LOGIN_PICTURE_X = 339;
constexpr int32_t LOGIN_PICTURE_Y = 65;

class LoginPictureScroll : public zelScrollBox {
public:
    explicit LoginPictureScroll(LoginDialog* dialog);
    ~LoginPictureScroll() override;

    int32_t GetNumItems() override;
    int32_t GetNumVisible() override { return 1; }
    void NotifySelection() override;
    // Drawing the visible item chooses it: the arrows and the thumb pick the picture.
    void DrawItem(int32_t item, int32_t row) override;
    void Show() override;
    void Hide() override;
    void Select(int32_t index) { SetSelection(index, true); }
    // No item chosen, without drawing: the next Select always tells the dialog.
    void ClearSelectionQuietly();

    FaceSettings& GetSavedFaces() { return m_oSavedFaces; }
    FaceMakerFace* GetFace() const { return m_poFace; }
    zelView* GetPortraitView() const { return m_poPortraitView; }
    zelView* GetPortraitBackView() const { return m_poPortraitBackView; }

private:
    // The face is shown in face mode, the portrait views in portrait mode.
    void ShowPicture(bool show);

    LoginDialog* m_poDialog;
    zelView* m_poPortraitView = nullptr;
    zelView* m_poPortraitBackView = nullptr;
    FaceMakerFace* m_poFace = nullptr;
    FaceSettings m_oSavedFaces;
};

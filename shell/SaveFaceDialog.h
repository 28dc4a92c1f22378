// Saving, loading and deleting faces from the face maker. One dialog in two
// forms: the save form (a name field over the list of saved faces, the face
// maker's face as the preview) and the load form (the list with a Delete
// button, the chosen face as the preview). A name that is already saved asks
// first, in the save-over dialog that shows the face it would replace; a face
// worn at the table cannot be deleted, and one named in saved players' profiles
// asks once for each of them.
#pragma once
#include "shell/FaceRecord.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelEditBox.h"
#include "zellib/zelListBox.h"

#include <cstdint>
#include <string>

class FaceMakerFace;
class SaveOverDialog;

// The controls' ids.
enum : int32_t {
    SAVE_FACE_OK = 0,
    SAVE_FACE_CANCEL = 1,
    SAVE_FACE_DELETE = 2,
};

// A saved face in the list: its text is the file's name without ".fac"; it
// keeps the file's own name (the extension in whatever case) and its record.
class SavedFacesListBoxItem : public zelListBoxItem {
public:
    std::string m_sFileName;
    FaceRecord m_oRecord;
};

class SavedFacesListBox : public zelListBox {
public:
    // Load form: the chosen face is previewed; save form: its name is typed in.
    void NotifySelection() override;
    SavedFacesListBoxItem* GetFaceItem(int32_t index) const {
        return static_cast<SavedFacesListBoxItem*>(GetItem(index));
    }
};

// The name field: letters, digits, blanks and the editing keys only; what is
// typed selects the listed face of exactly that name.
class SavedFacesEditBox : public zelEditBox {
public:
    void HandleEvent(zelEvent* event) override;
};

class SaveFaceDialog : public zelDialogBox {
public:
    // true: the save form; false: the load form.
    explicit SaveFaceDialog(bool saveForm);
    ~SaveFaceDialog() override;

    // Once, by the room: the controls, the preview, the list.
    void Build();
    // The load form without a saved face says so and closes instead.
    void Show();
    void OnButton(int32_t id) override;
    // Every way out: the room disposes of the dialog, and the face maker goes
    // too when the player chose to save on leaving it.
    void Close();

    void OnOK();
    void DeleteSelectedFace();
    void FillList();
    void AddFaceItem(const char* fileName);
    void OpenSaveOver(const char* fileName);
    void CloseSaveOver();

    bool IsSaveForm() const { return m_bSaveForm; }
    FaceMakerFace* GetPreview() const { return m_poPreview; }
    SaveOverDialog* GetSaveOver() const { return m_poSaveOver; }
    SavedFacesListBox* GetList() const;
    SavedFacesEditBox* GetEditBox() const;
    // The name field's text ("" in the load form).
    std::string GetTypedName() const;

private:
    FaceMakerFace* m_poPreview = nullptr;
    SaveOverDialog* m_poSaveOver = nullptr;
    bool m_bSaveForm;
};

class SaveOverDialog : public zelDialogBox {
public:
    SaveOverDialog();
    ~SaveOverDialog() override;

    // Shows the face saved under that file name; Yes saves over it.
    void Build(const char* fileName);
    void OnButton(int32_t id) override;

    FaceMakerFace* GetPreview() const { return m_poPreview; }
    const std::string& GetFileName() const { return m_sFileName; }

private:
    FaceMakerFace* m_poPreview = nullptr;
    std::string m_sFileName;
};

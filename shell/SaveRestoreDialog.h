// The save and restore dialog. Saving, it shows the screen as it was when the
// dialog opened, a field for the save's name and the player's saves of the
// current game (choosing one saves over it); restoring, it lists the saves
// with each one's picture and date and can delete one. The saved games
// themselves are the GameSaver's. At most one exists (g_poSaveRestoreDialog,
// declared with the room).
#pragma once
#include "shell/GameSaver.h"
#include "shell/HelpGroupBox.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelEditBox.h"
#include "zellib/zelListBox.h"

#include <cstdint>
#include <string>
#include <vector>

class Bitmap;

// Controls of the save and restore dialog.
enum : int32_t {
    SAVE_OK = 0,
    SAVE_CANCEL = 1,
    SAVE_DELETE = 2,
    SAVE_TEXT_DATE = 0,
    SAVE_TEXT_DATE_LABEL = 1,
    SAVE_TEXT_TITLE = 2,
    SAVE_TEXT_NAME_CAPTION = 3,
    SAVE_TEXT_SELECTED_NAME = 4,
    SAVE_TEXT_LIST_CAPTION = 5,
};

// A picture of the screen: a bitmap of the main plane's size whose top-left
// 212 x 160 pixels are drawn, and the same pixels as the save file keeps them.
class BitmapFeature : public zelFeature {
public:
    BitmapFeature();
    ~BitmapFeature() override;

    void Draw(const Rect& clip) override;
    void Hide() override;
    void Show() override;

    // Takes the bitmap over.
    void SetBitmap(Bitmap* bitmap);
    Bitmap* GetBitmap() const { return m_pBitmap; }
    // The window's screen reduced to a third, before the dialog is open.
    void CaptureFrame();
    // The selected save's picture; a save that cannot be read shows an empty well.
    void LoadThumbnail();
    const uint8_t* GetThumbnail() const { return m_aThumbnail.data(); }

private:
    // The dirty rectangle of the feature's area, in the window.
    void Redraw();

    Bitmap* m_pBitmap = nullptr;
    std::vector<uint8_t> m_aThumbnail = std::vector<uint8_t>(SAVE_THUMBNAIL_BYTES, 0);
};

// One save of the list; its text is the save's name.
class SavedGameListText : public zelListBoxItem {
public:
    std::string sPath; // relative to the user folder: folder, "/", file name
};

class SavedGamesListBox : public zelListBox {
public:
    void NotifySelection() override;
};

class FileNameEditBox : public zelEditBox {
public:
    // Typing a listed save's name (in any case) chooses that save.
    void OnKeyDown(zelEvent* event) override;
};

class SaveGameHelpGroupBox : public HelpGroupBox {
public:
    void HandleEvent(zelEvent* event) override;
};

class SaveRestoreDialog : public zelDialogBox {
public:
    SaveRestoreDialog();
    ~SaveRestoreDialog() override;

    void Build(bool isSave);
    void Show();
    void OnButton(int32_t id) override;
    // The help box says why the name field took nothing.
    void OnTypingRefused(zelEditBox* box, TypingRefusal why) override;
    void FillSavedGamesList();
    void AddSavedGame(const char* name, const std::string& path);
    // Null without a selection.
    const char* GetSelectedPath() const;

    bool IsSave() const { return m_bSave; }
    // The name field's text (empty in restore mode).
    const char* GetSaveName() const;
    std::vector<SavedGameEntry> GetListedSaves() const;
    const uint8_t* GetThumbnail() const;
    SavedGamesListBox* GetList() const;
    SavedGameListText* GetItem(int index) const;
    FileNameEditBox* GetNameField() const;
    BitmapFeature* GetThumbnailFeature() const { return m_poThumbnail; }
    SaveGameHelpGroupBox* GetHelpBox() const { return m_poHelpBox; }

private:
    BitmapFeature* m_poThumbnail = nullptr;
    SaveGameHelpGroupBox* m_poHelpBox = nullptr;
    bool m_bSave = false;
};

// A dialog that picks one picture from a list, with a preview, OK, Cancel and
// Apply and a help panel: the table backgrounds and the card backs.
#pragma once
#include "shell/HelpGroupBox.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelListBox.h"

#include <cstdint>

class Room;
class Shell;

// A row of the list: the picture it stands for.
class PictureListItem : public zelListBoxItem {
public:
    explicit PictureListItem(int32_t entryId) : m_iEntryId(entryId) {}
    ~PictureListItem() override;
    int32_t m_iEntryId;
};

// The help lines of the dialog's controls; the list has one for each help style.
struct PictureListHelp {
    int32_t ok, cancel, apply;
    int32_t listAlternate, list;
};

class PictureListHelpGroupBox : public HelpGroupBox {
public:
    PictureListHelpGroupBox(zelDialogBox* dialog, const PictureListHelp& help)
        : m_poDialog(dialog), m_oHelp(help) {}
    ~PictureListHelpGroupBox() override;
    void HandleEvent(zelEvent* event) override;

private:
    zelDialogBox* m_poDialog;
    PictureListHelp m_oHelp;
};

class PictureListDialog : public zelDialogBox {
public:
    PictureListDialog(int32_t picture, int32_t width, int32_t height, const PictureListHelp& help);
    ~PictureListDialog() override;

    // OK applies and closes, Cancel closes, Apply applies.
    void OnButton(int32_t id) override;
    virtual void Apply() = 0;
    PictureListHelpGroupBox* GetHelpBox() const { return m_poHelpBox; }

protected:
    // Fills the list and selects the current entry.
    void Init();
    // Adds the rows to the list.
    virtual void FillList(Shell* shell, zelListBox* list) = 0;
    // The entry in use now; false when there is none to select.
    virtual bool GetCurrentEntry(Shell* shell, int32_t* entry) const = 0;
    // Closes this dialog in the room.
    virtual void CloseIn(Room* room) = 0;
    // The help panel at (x, y), its text `textWidth` x `textHeight`.
    void AddHelpBox(int32_t x, int32_t y, int32_t width, int32_t height, int32_t textWidth,
                    int32_t textHeight);
    // The selected row's picture, 0 with nothing selected.
    int32_t GetSelectedEntry() const;
    // Selects the row of `entry`, when it is listed.
    void SelectEntry(int32_t entry);

private:
    PictureListHelp m_oHelp;
    PictureListHelpGroupBox* m_poHelpBox = nullptr;
};

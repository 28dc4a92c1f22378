// The table background of the logged-in player: a list of the felts with a
// preview, and a last entry for a different felt at every table. Apply
// stores the choice, saves the profile and has the room lay the new felt.
#pragma once
#include "shell/HelpGroupBox.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelListBox.h"

#include <cstdint>

// A row of the list: the background's number, -1 for the random one.
class BackgroundsListText : public zelListBoxItem {
public:
    explicit BackgroundsListText(int32_t entryId) : m_iEntryId(entryId) {}
    ~BackgroundsListText() override;
    int32_t m_iEntryId;
};

class BackgroundsDialogHelpGroupBox : public HelpGroupBox {
public:
    ~BackgroundsDialogHelpGroupBox() override;
    void HandleEvent(zelEvent* event) override;
};

class BackgroundsDialog : public zelDialogBox {
public:
    BackgroundsDialog();
    ~BackgroundsDialog() override;

    void Build();
    void OnButton(int32_t id) override;
    void OnListSelect(int32_t id) override;
    void Apply();
    // The selected row's background, -1 for random, 0 with nothing selected.
    int32_t GetSelectedBackground() const;
    BackgroundsDialogHelpGroupBox* GetHelpBox() const { return m_poHelpBox; }

private:
    void Init();
    void FillList();
    void SelectCurrent();

    BackgroundsDialogHelpGroupBox* m_poHelpBox = nullptr;
};

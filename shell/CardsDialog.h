// The card back of the logged-in player: a list of the backs with a preview.
// Apply stores the choice, saves the profile and has the room redraw the
// backs on the table.
#pragma once
#include "shell/HelpGroupBox.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelListBox.h"

#include <cstdint>

// A row of the list: the back's picture.
class CardBacksListText : public zelListBoxItem {
public:
    explicit CardBacksListText(int32_t entryId) : m_iEntryId(entryId) {}
    ~CardBacksListText() override;
    int32_t m_iEntryId;
};

class CardsDialogHelpGroupBox : public HelpGroupBox {
public:
    ~CardsDialogHelpGroupBox() override;
    void HandleEvent(zelEvent* event) override;
};

class CardsDialog : public zelDialogBox {
public:
    CardsDialog();
    ~CardsDialog() override;

    void Build();
    void OnButton(int32_t id) override;
    void OnListSelect(int32_t id) override;
    void Apply();
    // The selected row's back, 0 with nothing selected.
    int32_t GetSelectedCardBack() const;
    CardsDialogHelpGroupBox* GetHelpBox() const { return m_poHelpBox; }

private:
    void Init();
    void FillList();
    void SelectCurrent();

    CardsDialogHelpGroupBox* m_poHelpBox = nullptr;
};

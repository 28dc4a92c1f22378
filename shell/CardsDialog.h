// The card back of the logged-in player: a list of the backs with a preview.
// Apply stores the choice, saves the profile and has the room redraw the
// backs on the table.
#pragma once
#include "shell/PictureListDialog.h"

#include <cstdint>

class CardsDialog : public PictureListDialog {
public:
    CardsDialog();
    ~CardsDialog() override;

    void Build();
    void OnListSelect(int32_t id) override;
    void Apply() override;
    // The selected row's back, 0 with nothing selected.
    int32_t GetSelectedCardBack() const { return GetSelectedEntry(); }

protected:
    void FillList(Shell* shell, zelListBox* list) override;
    bool GetCurrentEntry(Shell* shell, int32_t* entry) const override;
    void CloseIn(Room* room) override;
};

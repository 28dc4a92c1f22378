// The table background of the logged-in player: a list of the felts with a
// preview, and a last entry for a different felt at every table. Apply
// stores the choice, saves the profile and has the room lay the new felt.
#pragma once
#include "shell/PictureListDialog.h"

#include <cstdint>

class BackgroundsDialog : public PictureListDialog {
public:
    BackgroundsDialog();
    ~BackgroundsDialog() override;

    void Build();
    void OnListSelect(int32_t id) override;
    void Apply() override;
    // The selected row's background, -1 for random, 0 with nothing selected.
    int32_t GetSelectedBackground() const { return GetSelectedEntry(); }

protected:
    void FillList(Shell* shell, zelListBox* list) override;
    bool GetCurrentEntry(Shell* shell, int32_t* entry) const override;
    void CloseIn(Room* room) override;
};

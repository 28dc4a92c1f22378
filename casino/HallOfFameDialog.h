// The hall of fame's board: the fifteen names of the file on their plates,
// three columns of five, with its music until Escape or a click.
#pragma once
#include "casino/CasinoWaitingDialog.h"

class HallOfFameDialog : public CasinoWaitingDialog {
public:
    HallOfFameDialog();
    // The fifteen names from the file onto their plates.
    void LoadHallOfFame();
    // Until Escape or a click (or nobody can answer), with its music.
    void Run();
    void HandleEvent(zelEvent* event) override;
};

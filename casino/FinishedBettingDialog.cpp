/*
 * Shows a draggable box with one button and passes its press to the casino room.
 */
#include "casino/FinishedBettingDialog.h"

#include "casino/CasinoRoom.h"
#include "shell/MessageTable.h"
#include "zellib/zelText.h"

FinishedBettingDialog::FinishedBettingDialog() : zelDialogBox(false, nullptr) {
    SetDragHeight(16);
}

FinishedBettingDialog::~FinishedBettingDialog() {
    if (g_poFinishedBettingDialog == this) g_poFinishedBettingDialog = nullptr;
}

void FinishedBettingDialog::Build() {
    SetPicture(PIC_FINISHED_BETTING, 0);
    AddText(nullptr, -1, GetString(STR_BETS_IN_TITLE), FONT_BODY, 53, 17, 43, 1, 2,
            JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddButton(nullptr, 0, PIC_BUTTON_OK, 28, 25, 2, GetString(STR_LABEL_DONE), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 13);
}

// The id needs no check because Build adds a single button. Without a room the press does nothing,
// and closing the box is left to the room.
void FinishedBettingDialog::OnButton(int32_t) {
    if (CasinoRoom* room = GetCasinoRoom()) room->OnFinishedBetting();
}

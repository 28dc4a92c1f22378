/*
 * Shows a draggable box with a button and a check box, and hands both answers to the casino room
 * in one call when the button is pressed.
 */
#include "casino/FinishedViewingResultsDialog.h"

#include "casino/CasinoRoom.h"
#include "shell/MessageTable.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelText.h"

FinishedViewingResultsDialog::FinishedViewingResultsDialog() : zelDialogBox(false, nullptr) {
    SetDragHeight(16);
}

FinishedViewingResultsDialog::~FinishedViewingResultsDialog() {
    if (g_poFinishedViewingResultsDialog == this) g_poFinishedViewingResultsDialog = nullptr;
}

void FinishedViewingResultsDialog::Build() {
    SetPicture(PIC_FINISHED_VIEWING, 0);
    AddText(nullptr, -1, GetString(STR_ROUND_OVER_TITLE), FONT_BODY, 73, 17, 34, 1, 2,
            JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddButton(nullptr, 0, PIC_BUTTON_ROUND, 4, 25, 2, GetString(STR_LABEL_NEXT_ROUND), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 13);
    AddCheckBox(nullptr, 1, PIC_CHECK_BOX, 5, 55, 2, GetString(STR_DONT_ASK_AGAIN), FONT_BODY,
                FONT_BODY_HILITE, FONT_BODY_DISABLED, -1, 20, 0);
}

void FinishedViewingResultsDialog::OnButton(int32_t id) {
    // Ticking the check box (id 1) does nothing by itself; its state is read when button 0 is
    // pressed, so the player can still change it until then.
    if (id != 0) return;
    zelCheckBox* box = FindCheckBox(1);
    if (CasinoRoom* room = GetCasinoRoom()) room->OnFinishedViewingResults(box && box->IsChecked());
}

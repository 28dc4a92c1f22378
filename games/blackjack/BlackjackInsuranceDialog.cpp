/*
 * Asks the human about insurance and hands the yes or no to the blackjack state, then wakes the
 * room's script so that the round goes on. Build lays out the text, the two buttons and a hint
 * that stays hidden until ShowHint. With coaching on, the first Yes only starts the coach.
 */
#include "games/blackjack/BlackjackInsuranceDialog.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/TutorialDialog.h"
#include "data/DataIds.h"
#include "games/blackjack/BlackjackAI.h"
#include "games/blackjack/BlackjackDisplay.h"
#include "games/blackjack/BlackjackRoom.h"
#include "games/blackjack/BlackjackState.h"
#include "games/blackjack/BlackjackTutorial.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "zellib/zelButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

BlackjackInsuranceDialog::BlackjackInsuranceDialog() : zelDialogBox(false, nullptr) {}

void BlackjackInsuranceDialog::Build() {
    SetPicture(PIC_DIALOG_SMALL, 0);
    SetDragHeight(20);
    SetTitle(GetString(STR_BLACKJACK_INSURANCE_TITLE), FONT_DIALOG_TITLE, 0, 3);
    AddText(nullptr, 0, GetString(STR_BLACKJACK_INSURANCE_TEXT), FONT_BODY, 217, 85, 18, 38, 1,
            JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
    AddButton(nullptr, 0, PIC_BUTTON, 45, 125, 2, GetString(STR_LABEL_YES), FONT_BUTTON, FONT_BUTTON_PRESSED,
              FONT_BUTTON_DISABLED, -1, 'y');
    AddButton(nullptr, 1, PIC_BUTTON, 132, 125, 2, GetString(STR_LABEL_NO), FONT_BUTTON, FONT_BUTTON_PRESSED,
              FONT_BUTTON_DISABLED, -1, 'n');
    m_poHint = AddView(nullptr, 0, BJ_PIC_ADVICE, 117, 137, 3, 0, 100, false);
    if (m_poHint) m_poHint->Hide();
    m_bCoached = false;
}

void BlackjackInsuranceDialog::ShowHint() {
    if (m_poHint) m_poHint->Show();
}

void BlackjackInsuranceDialog::OnButton(int32_t id) {
    CasinoShell* shell = GetCasinoShell();
    // Only Yes is held back, and only once: m_bCoached lets the second press through, while No is
    // taken at the first press even with coaching on.
    if (id == 0 && shell && shell->IsCoachingOn(-1) && !m_bCoached) {
        // The coach explains first; the player has to press again.
        m_bCoached = true;
        StartBlackjackCoach(GetTutorialDialog(), g_poBlackjackDisplay,
                            g_poBlackjackState ? g_poBlackjackState->GetCurrentSeat() : -1);
        return;
    }
    BlackjackState* state = g_poBlackjackState;
    // The seat is read before the dialog closes, and the id is a parameter, so neither depends on
    // the dialog afterwards.
    const int seat = state ? state->GetCurrentSeat() : -1;
    if (g_poBlackjackDisplay) g_poBlackjackDisplay->CloseInsuranceDialog();
    // The dialog is gone now: nothing of it is touched below.
    if (state && seat >= 0) state->SetInsurance(seat, id == 0);
    // Zero ticks set the round going at once; it has been waiting for this answer.
    if (g_poBlackjackRoom)
        if (zelScript* script = g_poBlackjackRoom->GetScript()) script->Wait(BJ_STATE_STEP, 0);
}

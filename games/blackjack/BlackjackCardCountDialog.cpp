/*
 * Shows the running count, the true count, a verdict on it and the aces left as four lines of
 * text. Build makes the lines empty, and Update fills them from the shared BlackjackState; the
 * display calls it each time it shows the window. Closing the window also clears the player's
 * setting.
 */
#include "games/blackjack/BlackjackCardCountDialog.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/TutorialDialog.h"
#include "data/DataIds.h"
#include "games/blackjack/BlackjackAI.h"
#include "games/blackjack/BlackjackDisplay.h"
#include "games/blackjack/BlackjackRoom.h"
#include "games/blackjack/BlackjackTableLayout.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "zellib/zelButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cstdio>
#include <string>

namespace {

// A message used as a format with one whole number.
std::string Format(int32_t message, int value) {
    // A message longer than 255 characters is cut off, not written past the buffer.
    char text[256];
    snprintf(text, sizeof text, GetString(message), value);
    return text;
}

} // namespace

BlackjackCardCountDialog::BlackjackCardCountDialog() : zelDialogBox(false, nullptr) {}

void BlackjackCardCountDialog::Build() {
    SetPicture(BJ_PIC_COUNT_WINDOW, 0);
    SetDragHeight(20);
    SetTitle(GetString(STR_BLACKJACK_COUNT_TITLE), FONT_DIALOG_TITLE, 0, 3);
    const int32_t w = bjlayout::kCountWindowWidth;
    // The counts' cream panel on the plain dialog face.
    AddRect(nullptr, -1, w - 8, 62, 4, 33, 0, 161, 161, 161, 251, 248, 240);
    AddButton(nullptr, 0, BJ_PIC_CLOSE_BOX, w - 25, 7, 1, "", FONT_BUTTON, FONT_BUTTON_PRESSED,
              FONT_BUTTON_DISABLED, -1, 27);
    // The lines stand 14 pixels apart, at 38, 52, 66 and 80, and their ids 0 to 3 are the ones
    // Update writes to.
    for (int i = 0; i < 4; ++i)
        AddText(nullptr, i, "", FONT_HELP, w - 12, 15, 6, 38 + 14 * i, 1, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
}

void BlackjackCardCountDialog::Update() {
    BlackjackState* s = g_poBlackjackState;
    if (!s) return;
    const int trueCount = s->GetTrueCount();
    SetText(0, Format(STR_BLACKJACK_COUNT_RUNNING, s->GetRunningCount()).c_str());
    SetText(1, Format(STR_BLACKJACK_COUNT_TRUE, trueCount).c_str());
    // The verdict changes only from 2 or -2 on; a true count of -1, 0 or 1 reads as even.
    SetText(2, GetString(trueCount >= 2    ? STR_BLACKJACK_COUNT_GOOD
                         : trueCount <= -2 ? STR_BLACKJACK_COUNT_BAD
                                           : STR_BLACKJACK_COUNT_EVEN));
    // Each deck has four aces: six decks with 5 aces counted leave 19. The sign of the density
    // picks the wording around that number.
    const int aces = 4 * s->GetNumberOfDecks() - s->GetAcesCounted();
    const int density = s->GetAceDensity();
    const int32_t acesText = density > 0   ? STR_BLACKJACK_ACES_MANY
                             : density < 0 ? STR_BLACKJACK_ACES_FEW
                                           : STR_BLACKJACK_ACES_EVEN;
    SetText(3, Format(acesText, aces).c_str());
}

void BlackjackCardCountDialog::OnButton(int32_t) {
    if (g_poBlackjackState)
        g_poBlackjackState->GetRules().GetBlackjackSettings().SetByte(BJ_SHOW_CARD_COUNT, 0);
    // Saved after the setting is cleared, so that the change is included. Closing comes last
    // because it disposes of this window.
    if (g_poProductShell) g_poProductShell->SaveCurrentPlayer();
    if (g_poBlackjackDisplay) g_poBlackjackDisplay->CloseCardCountDialog();
}

/*
 * Announces the winner and the prize and holds the caller until the announcement is dismissed.
 * ShowTournamentWinnerDialog builds and centres the dialog, then Run opens it and waits until done
 * is set, which HandleEvent does on a click or Escape. Afterwards Run disposes of this dialog and
 * the round counter and sends the shell to its first room.
 */
#include "casino/TournamentWinnerDialog.h"

#include "casino/Money.h"
#include "casino/TournamentStatusDialog.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "zellib/zelEvent.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

#include <string>

TournamentWinnerDialog* g_poTournamentWinnerDialog = nullptr;

namespace {

// The prize texts: serif bold with a gold outline.
constexpr int32_t FONT_PRIZE = 60;

} // namespace

TournamentWinnerDialog::~TournamentWinnerDialog() {
    if (g_poTournamentWinnerDialog == this) g_poTournamentWinnerDialog = nullptr;
}

void TournamentWinnerDialog::Build(const char* text, int32_t prize, int32_t cel) {
    SetPicture(PIC_TOURNAMENT_WINNER, cel);
    // A null name is shown as an empty line.
    AddText(nullptr, 0, text ? text : "", FONT_PRIZE, 402, 35, 0, 157, 1, JUSTIFY_CENTER | JUSTIFY_MIDDLE,
            -1);
    char amount[MONEY_BUFFER_SIZE] = {};
    FormatMoney(prize, 0, amount, sizeof amount, false, true, false);
    const std::string line = FormatMessageString(GetString(STR_TOURNAMENT_PRIZE), {amount});
    AddText(nullptr, 1, line.c_str(), FONT_PRIZE, 402, 35, 0, 197, 2, JUSTIFY_CENTER | JUSTIFY_TOP, -1);
}

void TournamentWinnerDialog::Run() {
    // Reset before opening, because HandleEvent ignores input while it is set.
    done = false;
    Open();
    WaitUntilDone();
    // Ended by the player or because nobody was there to: the casino goes on from its floor.
    DisposeOf(g_poTournamentWinnerDialog);
    // The dialog has been disposed of by now, so the rest of Run must keep to globals and free
    // functions.
    CloseTournamentStatusDialog();
    if (g_poShell && g_poProductShell) g_poShell->SetNewRoom(g_poProductShell->GetFirstRoom());
}

void TournamentWinnerDialog::HandleEvent(zelEvent* event) {
    if (!event || event->m_bClaimed || !IsOpen() || done) return;
    const bool escape = event->m_iType == EVENT_KEY && event->m_ucKey == 27;
    // The release of the button counts, not the press.
    if (escape || event->m_iType == EVENT_BUTTON_UP) {
        done = true;
        // Claimed, so that handlers which check the flag, as this one does above, leave the event
        // alone.
        event->m_bClaimed = true;
    }
}

void ShowTournamentWinnerDialog(const char* name, int32_t prize, int32_t cel) {
    if (!g_poTournamentWinnerDialog) {
        g_poTournamentWinnerDialog = new TournamentWinnerDialog;
        g_poTournamentWinnerDialog->Build(name, prize, cel);
        g_poTournamentWinnerDialog->Center(0, 0);
    }
    g_poTournamentWinnerDialog->Run();
}

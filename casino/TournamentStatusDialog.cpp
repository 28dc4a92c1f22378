/*
 * Keeps the round counter of a tournament on the table, made at the first showing and refreshed in
 * place afterwards. ShowTournamentStatusDialog builds and places it, and Update copies the round
 * and the number of rounds from the casino shell into its text. The destructor clears the shared
 * pointer, so a later call starts a new counter.
 */
#include "casino/TournamentStatusDialog.h"

#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "shell/MessageTable.h"
#include "zellib/zelText.h"

#include <cstdio>

TournamentStatusDialog* g_poTournamentStatusDialog = nullptr;

TournamentStatusDialog::~TournamentStatusDialog() {
    if (g_poTournamentStatusDialog == this) g_poTournamentStatusDialog = nullptr;
}

void TournamentStatusDialog::Build() {
    SetPicture(PIC_TOURNAMENT_STATUS, 0);
    // The title's whole word left of the sunken counter (x 122 to 176), "25/25" inside it.
    AddText(nullptr, -1, GetString(STR_TOURNAMENT_ITEM), FONT_DIALOG_TITLE, 116, 23, 5, 6, 2,
            JUSTIFY_LEFT | JUSTIFY_MIDDLE, -1);
    // Added with id 0, the id SetStatusText writes to, and so before Update runs.
    AddText(nullptr, 0, "", FONT_DIALOG_TITLE, 50, 23, 124, 7, 2, JUSTIFY_RIGHT | JUSTIFY_TOP, -1);
    Update();
}

void TournamentStatusDialog::Update() {
    CasinoShell* shell = GetCasinoShell();
    // Without a casino shell the last text stays.
    if (!shell) return;
    char text[32];
    snprintf(text, sizeof text, "%d/%d", int(shell->GetTournamentRound()), int(shell->GetTournamentRounds()));
    SetStatusText(text);
}

void TournamentStatusDialog::SetStatusText(const char* text) {
    SetText(0, text);
}

void ShowTournamentStatusDialog() {
    if (!g_poTournamentStatusDialog) {
        g_poTournamentStatusDialog = new TournamentStatusDialog;
        g_poTournamentStatusDialog->Build();
        // The place is chosen at creation; later calls do not move the counter.
        if (CurrentRoomNumber() == ROOM_ROULETTE)
            g_poTournamentStatusDialog->MoveTo(455, 0);
        else
            g_poTournamentStatusDialog->MoveTo(0, 0);
    }
    g_poTournamentStatusDialog->Update();
    if (!g_poTournamentStatusDialog->IsOpen()) g_poTournamentStatusDialog->Open();
}

void CloseTournamentStatusDialog() {
    DisposeOf(g_poTournamentStatusDialog);
}

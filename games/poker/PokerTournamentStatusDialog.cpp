/*
 * Shows the round and hand in one centred text, which Build creates empty and Refresh rewrites, so
 * Build must come first.
 */
#include "games/poker/PokerTournamentStatusDialog.h"

#include "data/DataIds.h"
#include "games/poker/PokerGame.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "zellib/zelText.h"

void PokerTournamentStatusDialog::Build() {
    SetPicture(PIC_POKER_TOURNAMENT_STATUS, 0);
    AddText(nullptr, 0, "", FONT_DIALOG_TITLE, 212, 31, 5, 5, 2, JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
}

// Without a game the line keeps its last text.
void PokerTournamentStatusDialog::Refresh(PokerGame* game) {
    if (!game) return;
    SetText(0, FormatMessageString(GetString(STR_POKER_STATUS_LINE),
                                   {game->GetCurrentRound(), game->GetHandsInCurrentRound()})
                   .c_str());
}

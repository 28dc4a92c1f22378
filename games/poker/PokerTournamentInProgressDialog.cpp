/*
 * Shows a tournament under way on the common sheet and carries out the choice made there. Build
 * takes tier, round, hand and bankroll from the running game or from the saved record, and
 * OnButton later works with those stored values. Closing goes through whichever room holds the
 * box, so code after it must rely on locals and not on members.
 */
#include "games/poker/PokerTournamentInProgressDialog.h"

#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerNewTournamentDialog.h"
#include "games/poker/PokerRoom.h"
#include "games/poker/PokerTourn.h"
#include "games/poker/PokerTournRecords.h"
#include "games/poker/PokerTournRoom.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelButton.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <string>

// Hand 7 is still row 0 and hand 8 is row 1; hand 21 is row 2 and hand 22 row 3. A hand of 0 also
// falls in row 0, so a tournament with no hand counted yet gets a valid row.
int PokerTournamentInProgressDialog::LimitRowOfHand(int32_t h) {
    if (h <= 7) return 0;
    if (h <= 14) return 1;
    return h <= 21 ? 2 : 3;
}

void PokerTournamentInProgressDialog::Build() {
    const int32_t t = CheckedTournament();
    PokerGame* game = tableMode ? pokerGame : nullptr;
    // Table mode without a running game falls back to the saved record.
    if (game) {
        tier = game->GetTier();
        round = game->GetCurrentRound();
        hand = game->GetHandsInCurrentRound();
        bankroll = game->GetHumanBankrollDollars();
    } else {
        tier = GetTournamentRecord(t).tier;
        round = GetSavedRound(t);
        hand = GetSavedHand(t);
        bankroll = GetSavedBankroll(t);
    }
    // Tier and round choose a chip, a highlight cel and a column, so values out of range are
    // brought back to the first: a round of 0 becomes 1, which gives cel 0.
    if (tier < 0 || tier >= POKERTOURN_NUM_TIERS) tier = 0;
    if (round < 1 || round > POKERTOURN_NUM_ROUNDS) round = 1;
    // The sheet has to exist before the steps below, which change its help line and look up its
    // tier chips.
    BuildSheet(STR_POKER_SHEET_IN_PROGRESS_TITLE);
    char money[32];
    FormatDollars(bankroll, money);
    SetText(TEXT_HELP_LINE, FormatMessageString(GetString(STR_POKER_SHEET_BANKROLL), {money}).c_str());
    if (zelText* line = FindText(TEXT_HELP_LINE)) line->MoveTo(line->GetX(), 96);
    AddText(nullptr, TEXT_SECOND_LINE,
            FormatMessageString(GetString(STR_POKER_SHEET_ROUND_AND_HAND), {round, hand}).c_str(),
            FONT_BODY_ON_DARK, 640, 18, 0, 116, 5, JUSTIFY_CENTER | JUSTIFY_TOP, -1);
    AddView(nullptr, VIEW_ROUND_HIGHLIGHT, PIC_POKER_ROUND_HIGHLIGHT, 24, 138, 10, round - 1, 255, false);
    AddView(nullptr, VIEW_LIMIT_ROW, PIC_POKER_LIMIT_ROW, ColumnX(round), LimitRowY(LimitRowOfHand(hand)), 10,
            0, 100, false);
    for (int k = 0; k < POKERTOURN_NUM_TIERS; ++k)
        if (zelButton* chip = FindButton(BUTTON_FIRST_TIER + k)) chip->SetEnabled(k == tier);
    PlaceTierMarker();
    // Forfeit is offered only at the table, and only while the player is still in the game.
    if (tableMode && game && !game->HumanWasEliminated())
        AddButton(nullptr, BUTTON_FORFEIT, PIC_BUTTON, 210, 437, 5, GetString(STR_POKER_FORFEIT_ITEM),
                  FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
    RefreshSheet();
}

// Does nothing unless the owner still holds this very box. After it returns, the box may be gone.
void PokerTournamentInProgressDialog::CloseByOwner() {
    if (tableMode) {
        if (roomPoker && roomPoker->GetInProgressDialog() == this) roomPoker->CloseTournamentInProgress();
    } else if (pokerLobby && pokerLobby->GetSavedTournamentDialog() == this) {
        pokerLobby->CloseSavedTournament();
    }
}

void PokerTournamentInProgressDialog::OnButton(int32_t id) {
    switch (id) {
    case BUTTON_OK:
        if (tableMode) {
            CloseByOwner();
        } else {
            const int32_t t = CheckedTournament();
            // Tier and round are copied before Close, so nothing is read from the box afterwards.
            // The round also decides which game's table is entered.
            const int32_t savedTier = tier;
            const int32_t savedRound = round;
            Close();
            EnterPokerTournament(t, savedTier, GetTournamentGame(t, savedRound));
        }
        break;
    case BUTTON_HELP:
        if (CasinoShell* shell = GetCasinoShell()) ShowHelpPage(shell->GetTextBase(ROOM_POKER_TOURNAMENT));
        break;
    case BUTTON_CANCEL:
        CloseByOwner();
        break;
    case BUTTON_FORFEIT: {
        PokerGame* game = pokerGame;
        if (!game) break;
        // In round 3 the player already has a place, so the question names it and the end goes
        // through the room. Earlier rounds ask about the fee and end the tournament through the
        // game.
        const bool lastRound = game->GetCurrentRound() == 3;
        const std::string question = lastRound ? FormatMessageString(GetString(STR_POKER_FORFEIT_PLACE),
                                                                     {GetPlaceName(game->GetCurrentPlace())})
                                               : std::string(GetString(STR_POKER_FORFEIT_FEE));
        // Any answer but yes leaves the box open and the tournament running.
        if (ShowMessage(question.c_str(), GetString(STR_POKER_FORFEIT_CAPTION), ZMB_YESNO) != ZID_YES) break;
        // The room is fetched before the box closes, and game is a local too, so the steps below
        // need no member.
        RoomPoker* room = roomPoker;
        CloseByOwner();
        if (lastRound) {
            if (room) room->ShowEndOfTournament(3);
        } else {
            game->EndPokerTournament(3);
        }
        break;
    }
    // Clicking a tier chip only plays its sound; the tier of a tournament under way cannot be
    // changed here.
    default:
        if (id >= BUTTON_FIRST_TIER && id < BUTTON_FIRST_TIER + POKERTOURN_NUM_TIERS && g_poProductShell)
            g_poProductShell->PlaySound(SND_POKER_TOURNAMENT_CHIP, nullptr, nullptr, -1, -1);
        break;
    }
}

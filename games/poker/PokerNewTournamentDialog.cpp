/*
 * Shows the box for entering a new poker tournament and, on OK, turns the choice into the shell's
 * tournament state. A chip click goes through OnButton() to SelectTier(), which stores the tier,
 * moves the marker and refreshes the sheet. Refresh() asks CheckEntry() for both the verdict and
 * the message, so the OK button and the help line agree. OK closes the box and calls
 * EnterPokerTournament(), which fills in the shell's fields and then enters the poker room.
 */
#include "games/poker/PokerNewTournamentDialog.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "games/poker/PokerTourn.h"
#include "games/poker/PokerTournRecords.h"
#include "games/poker/PokerTournRoom.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/zelButton.h"

namespace {

// The casino tournament the poker room stands in for: a buy-in and a length
// no hand count reaches.
constexpr int32_t kPokerBuyIn = 1000;
constexpr int32_t kPokerTournamentLength = 200;
constexpr int32_t kTournamentStakes = 5;

} // namespace

void EnterPokerTournament(int32_t tournament, int32_t tier, int32_t game) {
    CasinoShell* shell = GetCasinoShell();
    if (!shell) return;
    shell->SetPokerTournament(tournament);
    shell->SetPokerTier(tier);
    shell->SetPokerTournamentPlaying(true);
    shell->SetTournamentBuyIn(kPokerBuyIn);
    shell->SetTournamentRounds(kPokerTournamentLength);
    shell->SetTournamentRound(1);
    shell->SetTournamentEntered(true);
    shell->SetPokerVariant(game);
    shell->SetPokerVariantCopy(game);
    shell->SetTournamentStartPending(false);
    shell->SetTableMinimum(kTournamentStakes);
    // A tournament's table seats seven.
    shell->SetSevenSeatPokerTable(true);
    // Comes last, after the buy-in, variant and seat count have been stored, so that the room
    // starts with this tournament's values rather than those of an earlier game.
    shell->EnterGameRoom(ROOM_POKER, -1);
}

void PokerNewTournamentDialog::Build() {
    BuildSheet(STR_POKER_SHEET_NEW_TITLE);
    PlaceTierMarker();
    Refresh();
}

bool PokerNewTournamentDialog::CheckEntry(int32_t* message) const {
    const int32_t t = CheckedTournament();
    const int32_t fee = GetTournamentEntryFee(tier);
    CasinoPlayer* me = GetLoggedInCasinoPlayer();
    int32_t result = STR_POKER_SHEET_PICK_CHIP;
    // The lower-tier rule is tested first, so a player who also lacks the money is told about the
    // missing win. STR_POKER_SHEET_PICK_CHIP doubles as the success value.
    if (fee == 50000 && !HasWonLowerTier(t))
        result = STR_POKER_SHEET_WIN_LOWER_FIRST;
    else if (!me || me->GetBankroll().dollars < fee)
        result = STR_POKER_SHEET_NOT_ENOUGH_MONEY;
    if (message) *message = result;
    return result == STR_POKER_SHEET_PICK_CHIP;
}

void PokerNewTournamentDialog::Refresh() {
    RefreshSheet();
    int32_t message = 0;
    const bool open = CheckEntry(&message);
    if (open && tierPicked) {
        // Once a tier is picked the line says what OK does, not to pick again.
        char fee[32];
        FormatDollars(GetTournamentEntryFee(tier), fee);
        SetText(TEXT_HELP_LINE, FormatMessageString(GetString(STR_POKER_SHEET_READY), {fee}).c_str());
    } else {
        SetText(TEXT_HELP_LINE, GetString(message));
    }
    if (zelButton* ok = FindButton(BUTTON_OK)) ok->SetEnabled(open);
}

void PokerNewTournamentDialog::SelectTier(int32_t t) {
    if (t < 0 || t >= POKERTOURN_NUM_TIERS) return;
    tier = t;
    PlaceTierMarker();
    Refresh();
}

void PokerNewTournamentDialog::OnButton(int32_t id) {
    switch (id) {
    case BUTTON_OK: {
        // The tournament and tier are copied into locals before Close(); the steps after it work
        // from these copies.
        const int32_t t = CheckedTournament();
        const int32_t chosen = tier;
        Close();
        const int game = GetTournamentGame(t, 1);
        // The triple crown's table opens on its first round's game.
        EnterPokerTournament(t, chosen, t == POKERTOURN_TRIPLE_CROWN ? 2 : game);
        break;
    }
    case BUTTON_HELP:
        if (CasinoShell* shell = GetCasinoShell()) ShowHelpPage(shell->GetTextBase(ROOM_POKER_TOURNAMENT));
        break;
    case BUTTON_CANCEL:
        if (pokerLobby) pokerLobby->CloseNewTournament();
        break;
    default:
        if (id >= BUTTON_FIRST_TIER && id < BUTTON_FIRST_TIER + POKERTOURN_NUM_TIERS) {
            if (g_poProductShell)
                g_poProductShell->PlaySound(SND_POKER_TOURNAMENT_CHIP, nullptr, nullptr, -1, -1);
            // Must be set before SelectTier(), whose Refresh() reads it to choose the help line.
            tierPicked = true;
            SelectTier(id - BUTTON_FIRST_TIER);
        }
        break;
    }
}

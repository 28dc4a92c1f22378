// A casino tournament at a table game: the standing of the seats, hidden
// money while bets go down, the end of every round and the prize.
#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoRoomSeams.h"
#include "casino/CasinoShell.h"
#include "casino/TournamentStatusDialog.h"
#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/MessageBoxHook.h"

bool CasinoRoom::InATournament() {
    CasinoShell* shell = GetCasinoShell();
    return shell && shell->IsTournamentInProgress();
}

bool CasinoRoom::IsAnyTournamentMode() {
    CasinoShell* shell = GetCasinoShell();
    return shell && shell->IsAnyTournamentMode();
}

int32_t CasinoRoom::GetTournamentBuyIn() {
    CasinoShell* shell = GetCasinoShell();
    return shell ? shell->GetTournamentBuyIn() : 0;
}

int32_t CasinoRoom::GetTournamentRounds() {
    CasinoShell* shell = GetCasinoShell();
    return shell ? shell->GetTournamentRounds() : 0;
}

int32_t CasinoRoom::GetTournamentRound() {
    CasinoShell* shell = GetCasinoShell();
    return shell ? shell->GetTournamentRound() : 1;
}

int32_t CasinoRoom::GetTournamentRoundsLeft() {
    const int32_t left = GetTournamentRounds() - GetTournamentRound();
    return left > 0 ? left : 0;
}

TournamentTable CasinoRoom::GetTournamentTable() {
    TournamentTable table{};
    CasinoShell* shell = GetCasinoShell();
    if (!shell) return table;
    const int seats = shell->IsCurrentRoom(ROOM_POKER) ? 7 : 4;
    table.iSeats = seats < shell->GetNumSeats() ? seats : shell->GetNumSeats();
    table.iMinimumBet = GetMinimumBet();
    for (int seat = 0; seat < table.iSeats; ++seat) {
        auto* p = dynamic_cast<CasinoPlayer*>(shell->GetSeatPlayer(seat));
        table.abPresent[seat] = p && !p->IsEmpty();
        table.aBankroll[seat] = table.abPresent[seat] ? p->GetBankroll() : Money{};
    }
    return table;
}

bool CasinoRoom::IsSeatMoneyHidden(int seat) {
    CasinoShell* shell = GetCasinoShell();
    if (!shell || !InATournament() || !CanLeaveWithoutAsking()) return false;
    Player* p = shell->GetSeatPlayer(seat);
    if (p && !p->IsEmpty() && !p->IsHuman()) return true;
    return shell->CountHumanPlayers() > 1;
}

bool CasinoRoom::IsTournamentOver() {
    if (!InATournament()) return true;
    return GetTournamentTable().IsOver(GetTournamentRound(), GetTournamentRounds());
}

bool CasinoRoom::IsLastTournamentRound() {
    CasinoShell* shell = GetCasinoShell();
    if (!shell || !InATournament() || CountSeatsAbleToBet() == 0) return true;
    return GetTournamentTable().IsOver(GetTournamentRound() + 1, GetTournamentRounds());
}

int TournamentWinnerCel(int room) {
    switch (room) {
    case ROOM_CRAPS:
        return 1;
    case ROOM_PAI_GOW:
        return 2;
    case ROOM_POKER:
        return 3;
    case ROOM_ROULETTE:
        return 4;
    case ROOM_CARIBBEAN_STUD:
        return 5;
    case ROOM_LET_IT_RIDE:
        return 6;
    case ROOM_THREE_CARD_POKER:
        return 7;
    case ROOM_BACCARAT:
        return 8;
    default:
        return 0; // blackjack, and any other room
    }
}

bool CasinoRoom::EndTournamentRound() {
    CasinoShell* shell = GetCasinoShell();
    if (!shell || !InATournament()) return true;
    shell->SetTournamentRound(shell->GetTournamentRound() + 1);
    // The counter in the corner follows the round, whatever the table refreshes.
    if (g_poTournamentStatusDialog) g_poTournamentStatusDialog->Update();
    const TournamentTable table = GetTournamentTable();
    if (table.CountSeatsAbleToBet() == 0) {
        ShowMessage(GetString(STR_NOBODY_CAN_BET), GetString(STR_TOURNAMENT_OVER_CAPTION), ZMB_OK);
        shell->SetNewRoom(shell->GetFirstRoom());
        return false;
    }
    if (!table.IsOver(shell->GetTournamentRound(), shell->GetTournamentRounds())) return true;
    const int leader = table.GetLeaderSeat();
    auto* winner = dynamic_cast<CasinoPlayer*>(shell->GetSeatPlayer(leader));
    if (!winner) return true; // IsOver always names a leader; play on rather than lose the prize
    const int32_t prize = shell->GetTournamentBuyIn();
    winner->AddToBankroll(Money{prize, 0});
    ShowTournamentWinnerDialog(winner->GetName(), prize);
    return false;
}

void CasinoRoom::ShowTournamentWinnerDialog(const char* name, int32_t prize) {
    CasinoShell* shell = GetCasinoShell();
    if (!shell) return;
    shell->PlaySound(SND_TOURNAMENT_WON, nullptr, nullptr, -1, -1);
    roomseams::ShowTournamentWinnerDialog(name, prize, TournamentWinnerCel(shell->GetCurrentRoomNum()));
    // The dialog ends (closed, or nobody there to close it): back to the floor,
    // unless the dialog sent the casino there already: leaving twice would add
    // the seats' results to their statistics twice.
    if (shell->GetNewRoom() != shell->GetFirstRoom()) shell->SetNewRoom(shell->GetFirstRoom());
}

// The casino room's seat rules: who may change a seat and when, money and
// bankrolls when a seat changes hands, copying records into and out of seats,
// clicks on seats and characters, the plaques' places and the wait indicator.
#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "shell/Character.h"
#include "shell/MessageTable.h"
#include "shell/Plaque.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelCycle.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

#include <cstring>

namespace {

// The rooms where a seat's bankroll is the player's own, whatever the stakes.
bool IsNoBankrollRoom(int room) {
    // The tournament poker room is taken out first, so computer players there still get a bankroll
    // whatever IsOnePlayerRoomNumber says of it.
    return room != ROOM_POKER_TOURNAMENT && IsOnePlayerRoomNumber(room);
}

} // namespace

// In the poker room any tournament mode locks the choices at once; elsewhere they are locked just
// while leaving the room would need a question.
bool CasinoRoom::LocksSeatChoices() {
    if (CurrentRoomNumber() == ROOM_POKER && IsAnyTournamentMode()) return true;
    return !CanLeaveWithoutAsking();
}

void CasinoRoom::OnCharacterMouseDown(zelEvent* event, Character* character) {
    (void)event;
    if (!InATournament()) ShowGamblerStatsDialog(character);
}

void CasinoRoom::OnCharacterClick(zelEvent* event, Character* character) {
    (void)event, (void)character;
    CloseGamblerStatsDialog();
}

void CasinoRoom::CloseGamblerStatsDialog(zelEvent* event, Character* character) {
    (void)event, (void)character;
    CloseGamblerStatsDialog();
}

void CasinoRoom::OnSeatClicked(zelEvent* event, Player* player) {
    Shell* shell = g_poProductShell;
    if (!event || !player || !shell) return;
    // The seat menu needs three things: no settings dialog open, a seat other than the logged-in
    // player's, and a room that allows changes. Any other click falls through, so clicking one's
    // own seat outside a tournament opens the settings dialog, and inside one gives the refusal
    // message.
    if (!g_poSettingsDialog && player != shell->GetLoggedInPlayer() && AllowsSeatChanges(nullptr)) {
        ChooseSeatAction(event->m_iX, event->m_iY, player);
        return;
    }
    if (!InATournament())
        OpenSettingsDialog(4);
    else
        ShowMessage(GetString(STR_NO_SEAT_CHANGES), GetString(STR_TOURNAMENT_CAPTION), ZMB_OK);
}

// Stricter than LocksSeatChoices: any tournament mode forbids the change in every room, not just
// in poker.
bool CasinoRoom::AllowsSeatChanges(Character* character) {
    (void)character;
    return CanLeaveWithoutAsking() && !IsAnyTournamentMode();
}

// Every path answers true, so this never refuses a change; callers get its side effects. Those are
// the playersChanged mark, the table money returned and the newcomer's bankroll set.
bool CasinoRoom::CanChangePlayer(int seat, Player* player, bool flag) {
    (void)flag;
    Player* old = g_poProductShell ? g_poProductShell->GetSeatPlayer(seat) : nullptr;
    // The same player again, judged by emptiness, exact name and human or computer, counts as no
    // change. Returning here leaves the bets on the table and the bankroll alone.
    if (player && old && old->IsEmpty() == player->IsEmpty() &&
        strcmp(old->GetName(), player->GetName()) == 0 && old->IsHuman() == player->IsHuman())
        return true;
    playersChanged = true;
    // Money on the table goes back to the bankrolls first.
    for (int s = 0; s < 4; ++s)
        RefreshSeat(s);
    // SetComputerPlayerBankroll would set a human's bankroll aside in tournament mode. Returning
    // first avoids that for a human picked in the settings dialog; OnProfileSeated makes that call
    // for the seated copy.
    if (g_poSettingsDialog && player && player->IsHuman() && IsAnyTournamentMode()) return true;
    if (CasinoPlayer* newcomer = dynamic_cast<CasinoPlayer*>(player)) SetComputerPlayerBankroll(newcomer);
    return true;
}

void CasinoRoom::ChangeSeatCharacter(int character) {
    // The seat is read before the base class runs, so the check afterwards does not depend on a
    // player still being pending.
    Player* pending = GetPendingSeatPlayer();
    const int seat = pending ? pending->GetSeat() : -1;
    Room::ChangeSeatCharacter(character);
    CasinoPlayer* p = GetPlayer(seat);
    // The character number is compared to see that the change really took place. Without a match,
    // or for a human, the bankroll stays as it was.
    if (!p || !p->IsComputer() || p->GetCharacterNumber() != character) return;
    SetComputerPlayerBankroll(p);
    if (CasinoShell* shell = GetCasinoShell()) shell->ShowSeatBankroll(seat);
}

void CasinoRoom::CopyPlayerRecord(Player* destination, Player* source) {
    if (destination && source) destination->CopyRecordFrom(*source);
}

void CasinoRoom::CopyPlayerToSeat(int seat, Player* source) {
    Player* target = g_poProductShell ? g_poProductShell->GetSeatPlayer(seat) : nullptr;
    // Copying a seat onto itself must stop here, or DetachPlayerViews would strip the chip stacks
    // and net plaque from the player still sitting there.
    if (!target || !source || target == source) return;
    // The record's own pictures stay with the seat; the source keeps none.
    target->CopyRecordFrom(*source);
    DetachPlayerViews(source);
}

void CasinoRoom::OnProfileSeated(Player* copy) {
    CasinoPlayer* p = dynamic_cast<CasinoPlayer*>(copy);
    if (p && IsAnyTournamentMode()) p->SetAsideBankrollForTournament();
}

void CasinoRoom::DetachPlayerViews(Player* player) {
    CasinoPlayer* p = dynamic_cast<CasinoPlayer*>(player);
    if (!p) return;
    // A record away from its seat has nothing left to draw them with.
    p->ReleaseChipStack();
    p->ReleaseLeftChipStack();
    p->DeleteNetPlaque();
}

int32_t CasinoRoom::GetPlaquePicture(bool highlight) {
    (void)highlight;
    // Table games get the plaque picture and one-player rooms get 0. A room that is neither trips
    // the assertion and also gets 0.
    const int room = CurrentRoomNumber();
    if (IsTableGameRoomNumber(room)) return PIC_PLAQUE;
    if (IsOnePlayerRoomNumber(room)) return 0;
    ZEL_ASSERT(false);
    return 0;
}

void CasinoRoom::PlacePlaque(Plaque* plaque, Character* character) {
    if (!plaque || !character) return;
    Room::PlacePlaque(plaque, character);
    // The base class places the plaque first, then it moves 17 left and 10 up.
    // GetSeatPlaquePosition repeats these numbers for a character without a plaque, so change both
    // together.
    plaque->MoveTo(plaque->GetViewX() - 17, plaque->GetViewY() - 10);
}

void CasinoRoom::PlacePlaqueNameText(Plaque* plaque) {
    if (plaque && plaque->GetNameText())
        plaque->GetNameText()->MoveTo(plaque->GetViewX() + 19, plaque->GetViewY() + 19);
}

void CasinoRoom::PlacePlaqueSecondText(Plaque* plaque) {
    if (plaque && plaque->GetSecondText())
        plaque->GetSecondText()->MoveTo(plaque->GetViewX() + 7, plaque->GetViewY() + 36);
}

// ---------------------------------------------------------------- the wait indicator

bool CasinoRoom::GetSeatPlaquePosition(int seat, int32_t* x, int32_t* y) {
    Player* p = g_poProductShell ? g_poProductShell->GetSeatPlayer(seat) : nullptr;
    Character* c = p ? p->GetCharacterObject() : nullptr;
    // On false neither x nor y has been written, so callers must give them a value beforehand.
    if (!c) return false;
    if (Plaque* plaque = c->GetPlaque()) {
        *x = plaque->GetViewX();
        *y = plaque->GetViewY();
    } else {
        // Where PlacePlaque puts it.
        *x = c->GetX() - 2 - 17;
        *y = c->GetY() + c->GetHeight() - 10;
    }
    return true;
}

// Hiding destroys the marker and the next show builds a new one, while repeated shows move the
// same marker from seat to seat. The betting controls and the loan command follow enableLoan, and
// hiding turns both off.
void CasinoRoom::ShowWaitIndicator(bool show, int seat, bool enableLoan) {
    if (!show) {
        if (waitIndicator) {
            waitIndicator->Hide();
            waitIndicator->SetCycle(nullptr);
            delete waitIndicator;
            waitIndicator = nullptr;
        }
        HideBettingControls();
        DisableMenuItem(CMD_LOAN);
        return;
    }
    if (seat == -1) {
        ZEL_ASSERT_EXPR("p != -1");
        return;
    }
    int32_t x = 0, y = 0;
    // Without a character in the seat the position is just the room's offset from 0, 0. A new
    // marker starts there, but one that already exists is not moved.
    const bool placed = GetSeatPlaquePosition(seat, &x, &y);
    int32_t dx = 0, dy = 0;
    GetWaitIndicatorOffset(seat, &dx, &dy);
    x += dx, y += dy;
    if (!waitIndicator) {
        waitIndicator = new TurnMarker;
        if (zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr) waitIndicator->SetPlane(main);
        waitIndicator->InitView(PIC_WAIT_INDICATOR, x, y, 1000, -1);
        waitIndicator->SetCycleSpeed(6);
        waitIndicator->SetCycle(new zelCycleForward);
    } else if (placed) {
        waitIndicator->MoveTo(x, y);
    }
    waitIndicator->SetSeat(seat);
    waitIndicator->Show();
    if (enableLoan) {
        ShowBettingControls();
        // The betting controls show in a tournament too, but the loan command is enabled just
        // outside one.
        if (!IsAnyTournamentMode()) EnableMenuItem(CMD_LOAN, true);
    } else {
        HideBettingControls();
        DisableMenuItem(CMD_LOAN);
    }
}

// ---------------------------------------------------------------- seats changing hands

void CasinoRoom::ChangePlayerAtSeat(int seat) {
    CasinoShell* shell = GetCasinoShell();
    CasinoPlayer* p = GetPlayer(seat);
    if (!shell || !p) return;
    // The new character comes first, then the money, and the seat's display last so that it shows
    // the new amount.
    p->CreateCharacter(shell->PickAICharacter(1), nullptr, true);
    SetComputerPlayerBankroll(p);
    shell->ShowSeatBankroll(seat);
}

// Tournament mode comes before the stakes: a human's own bankroll is set aside and a computer
// player gets the buy-in. Otherwise just computer players are changed, by the table minimum.
void CasinoRoom::SetComputerPlayerBankroll(CasinoPlayer* player) {
    const int room = CurrentRoomNumber();
    CasinoShell* shell = GetCasinoShell();
    if (!player || !shell || IsNoBankrollRoom(room)) return;
    if (shell->IsAnyTournamentMode()) {
        if (player->IsHuman())
            player->SetAsideBankrollForTournament();
        else if (player->IsComputer())
            player->SetBankroll(Money{shell->GetTournamentBuyIn(), 0});
        return;
    }
    if (!player->IsComputer()) return;
    int32_t minimum = 0;
    GetTableLimits(&minimum, nullptr);
    // Stays -1 when the minimum has no bankroll of its own, and the player then keeps the present
    // one.
    int32_t bankroll = -1;
    // Poker has its own scale: a minimum of 25 gives 5000 there but 25000 at the other tables.
    if (room == ROOM_POKER) {
        switch (minimum) {
        case 5:
            bankroll = 1000;
            break;
        case 25:
            bankroll = 5000;
            break;
        case 250:
            bankroll = 25000;
            break;
        case 1000:
            bankroll = 100000;
            break;
        // These minimums pass without the assertion but set nothing; the other tables treat 250
        // and 1000 the same way.
        case 10:
        case 100:
            break;
        default:
            ZEL_ASSERT(false);
            break;
        }
    } else {
        switch (minimum) {
        case 5:
            bankroll = 1000;
            break;
        case 10:
            bankroll = 5000;
            break;
        case 25:
            bankroll = 25000;
            break;
        case 100:
            bankroll = 100000;
            break;
        case 250:
        case 1000:
            break;
        default:
            ZEL_ASSERT(false);
            break;
        }
    }
    if (bankroll >= 0) player->SetBankroll(Money{bankroll, 0});
}

void CasinoRoom::SetComputerPlayerBankrolls() {
    if (IsNoBankrollRoom(CurrentRoomNumber()) || !g_poProductShell) return;
    for (int seat = 0; seat < g_poProductShell->GetNumSeats(); ++seat)
        if (CasinoPlayer* p = GetPlayer(seat)) SetComputerPlayerBankroll(p);
}

// Matches by the character object itself, not its number, so two seats with the same kind of
// character are told apart. Null means that nobody seated has it.
CasinoPlayer* CasinoRoom::FindPlayerByCharacter(Character* character) {
    if (!character || !g_poProductShell) return nullptr;
    for (int seat = 0; seat < g_poProductShell->GetNumSeats(); ++seat) {
        CasinoPlayer* p = GetPlayer(seat);
        if (p && p->GetCharacterObject() == character) return p;
    }
    return nullptr;
}

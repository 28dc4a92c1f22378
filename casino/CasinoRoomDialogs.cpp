// The casino room's dialog launchers: each dialog exists at most once; the
// first request makes, builds and places it, later ones only show it again;
// its close operation disposes of it.
#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoRoomSeams.h"
#include "casino/CasinoShell.h"
#include "casino/CreditCardDialog.h"
#include "casino/CreditDialog.h"
#include "casino/FinishedBettingDialog.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "casino/GamblerStatsDialog.h"
#include "casino/GameRegistration.h"
#include "casino/HallOfFame.h"
#include "casino/HallOfFameDialog.h"
#include "casino/LoanDialog.h"
#include "casino/OutOfMoneyDialog.h"
#include "casino/RepayLoanDialog.h"
#include "shell/Character.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelShell.h"

// Opens and closes the casino's dialogs for the room, with these globals serving both as the
// handles and as the record of which dialogs exist. A Show method tests its global to choose
// between building and reusing, and the matching Close method hands that global to DisposeOf. The
// credit card announcement can be put off: its player waits in m_poPendingCardPlayer until
// OnOptionsDialogClosed takes it up. The keno tickets are reached through the hooks, and the hall
// of fame runs from a local object, so neither has a global here.
FinishedBettingDialog* g_poFinishedBettingDialog = nullptr;
FinishedViewingResultsDialog* g_poFinishedViewingResultsDialog = nullptr;
GamblerStatsDialog* g_poGamblerStatsDialog = nullptr;
OutOfMoneyDialog* g_poOutOfMoneyDialog = nullptr;
LoanDialog* g_poLoanDialog = nullptr;
CreditDialog* g_poCreditDialog = nullptr;
CreditCardDialog* g_poCreditCardDialog = nullptr;
RepayLoanDialog* g_poRepayLoanDialog = nullptr;

namespace {

struct Point {
    int32_t x, y;
};

// Where the gambler statistics go, by room and seat.
bool GamblerStatsPosition(int room, int seat, Point* at) {
    // Each table is indexed by seat, and several rooms share one. Roulette with seat 2 picks
    // dice[2], so the dialog goes to 371, 191.
    static const Point baccarat[4] = {{306, 210}, {176, 207}, {458, 130}, {20, 134}};
    static const Point blackjack[4] = {{329, 219}, {134, 219}, {458, 147}, {5, 147}};
    static const Point dice[4] = {{61, 286}, {227, 286}, {371, 191}, {371, 32}};
    static const Point stud[4] = {{306, 246}, {150, 246}, {458, 76}, {5, 74}};
    static const Point poker[8] = {{240, 210}, {115, 20},  {315, 20},  {360, 20},
                                   {360, 170}, {360, 310}, {115, 310}, {115, 170}};
    const Point* table = nullptr;
    int seats = 4;
    switch (room) {
    case ROOM_BACCARAT:
        table = baccarat;
        break;
    case ROOM_BLACKJACK:
    case ROOM_CARIBBEAN_STUD:
        table = blackjack;
        break;
    case ROOM_CRAPS:
    case ROOM_ROULETTE:
        table = dice;
        break;
    case ROOM_LET_IT_RIDE:
    case ROOM_PAI_GOW:
    case ROOM_THREE_CARD_POKER:
        table = stud;
        break;
    case ROOM_POKER:
        table = poker;
        seats = 8;
        break;
    default:
        // On false, here or at the seat check below, *at is left untouched and the caller has to
        // supply a position of its own.
        return false;
    }
    // The bound follows the table chosen above: seat 5 is valid in the poker room but refused in
    // the four-seat rooms, where it would read past the array.
    if (seat < 0 || seat >= seats) return false;
    *at = table[seat];
    return true;
}

} // namespace

void CasinoRoom::ShowFinishedBettingDialog(int32_t x, int32_t y) {
    if (!g_poFinishedBettingDialog) {
        g_poFinishedBettingDialog = new FinishedBettingDialog;
        g_poFinishedBettingDialog->Build();
        // x and y count only when the dialog is made; a later call with other values reopens it
        // where it stands. They are narrowed to 16 bits, so they must lie between -32768 and
        // 32767.
        g_poFinishedBettingDialog->Center(int16_t(x), int16_t(y));
    }
    g_poFinishedBettingDialog->Open();
}

void CasinoRoom::CloseFinishedBettingDialog() {
    // The next Show call builds a new dialog only if the global is null again after this.
    DisposeOf(g_poFinishedBettingDialog);
}

void CasinoRoom::ShowFinishedViewingResultsDialog(int32_t x, int32_t y) {
    if (!g_poFinishedViewingResultsDialog) {
        g_poFinishedViewingResultsDialog = new FinishedViewingResultsDialog;
        g_poFinishedViewingResultsDialog->Build();
        g_poFinishedViewingResultsDialog->Center(int16_t(x), int16_t(y));
    }
    g_poFinishedViewingResultsDialog->Open();
}

void CasinoRoom::CloseFinishedViewingResultsDialog() {
    DisposeOf(g_poFinishedViewingResultsDialog);
}

void CasinoRoom::ShowGamblerStatsDialog(Character* character) {
    CasinoShell* shell = GetCasinoShell();
    // The request is dropped, not postponed, outside a game room or while the settings or login
    // dialog exists.
    if (!shell || !shell->IsGameRoom(-1) || g_poSettingsDialog || g_poLoginDialog) return;
    CasinoPlayer* player = FindPlayerByCharacter(character);
    if (!player) return;
    if (!g_poGamblerStatsDialog) g_poGamblerStatsDialog = new GamblerStatsDialog;
    // Unlike the other dialogs, this one is built and placed on every call, because each request
    // may be for a different player.
    g_poGamblerStatsDialog->Build(player);
    Point at{};
    // Without a table entry the dialog is placed from the character: one at 300, 200 gives 280,
    // 120.
    if (!GamblerStatsPosition(CurrentRoomNumber(), player->GetSeat(), &at))
        at = {character->GetX() - 20, character->GetY() - 80};
    g_poGamblerStatsDialog->MoveTo(at.x, at.y);
    g_poGamblerStatsDialog->Open();
}

void CasinoRoom::CloseGamblerStatsDialog() {
    DisposeOf(g_poGamblerStatsDialog);
}

void CasinoRoom::ShowOutOfMoneyDialog(int seat) {
    // Nothing is opened during a tournament, so callers can't count on the dialog existing
    // afterwards.
    if (InATournament()) return;
    if (!g_poOutOfMoneyDialog) {
        g_poOutOfMoneyDialog = new OutOfMoneyDialog;
        g_poOutOfMoneyDialog->Build(GetPlayer(seat));
        g_poOutOfMoneyDialog->Center(0, 0);
    }
    g_poOutOfMoneyDialog->Open();
}

void CasinoRoom::CloseOutOfMoneyDialog() {
    DisposeOf(g_poOutOfMoneyDialog);
}

void CasinoRoom::ShowLoanDialog() {
    if (!g_poLoanDialog) {
        g_poLoanDialog = new LoanDialog;
        g_poLoanDialog->Build();
        g_poLoanDialog->Center(0, 0);
    }
    g_poLoanDialog->Open();
}

void CasinoRoom::CloseLoanDialog() {
    DisposeOf(g_poLoanDialog);
}

void CasinoRoom::ShowCreditDialog() {
    if (!g_poCreditDialog) {
        g_poCreditDialog = new CreditDialog;
        g_poCreditDialog->Build();
        g_poCreditDialog->Center(0, 0);
    }
    g_poCreditDialog->Open();
}

void CasinoRoom::CloseCreditDialog() {
    DisposeOf(g_poCreditDialog);
}

void CasinoRoom::ShowCreditCardDialog(CasinoPlayer* player) {
    if (!player) return;
    // This test comes before the one for an open card dialog, so the player is remembered in
    // either case. There is room for one: a later request replaces the earlier. The pointer is
    // kept as it is, so the player must still exist when the announcement is made.
    if (g_poEnvironmentDialog || g_poSettingsDialog) {
        // The upgrade is saved; it is announced when that dialog closes.
        m_poPendingCardPlayer = player;
        return;
    }
    // A request made while the card dialog exists is ignored, not queued.
    if (g_poCreditCardDialog) return;
    g_poCreditCardDialog = new CreditCardDialog;
    g_poCreditCardDialog->Build(player);
    g_poCreditCardDialog->Center(0, 0);
    g_poCreditCardDialog->Run();
}

void CasinoRoom::CloseCreditCardDialog() {
    DisposeOf(g_poCreditCardDialog);
}

void CasinoRoom::OnOptionsDialogClosed() {
    CasinoPlayer* player = m_poPendingCardPlayer;
    // Cleared before the dialog is shown, so an upgrade is announced at most once. The
    // announcement appears only if both dialog globals are already null when this method is
    // called.
    m_poPendingCardPlayer = nullptr;
    if (player && !g_poEnvironmentDialog && !g_poSettingsDialog) ShowCreditCardDialog(player);
}

void CasinoRoom::ShowRepayLoanDialog(const char* name) {
    if (!g_poRepayLoanDialog) {
        g_poRepayLoanDialog = new RepayLoanDialog;
        g_poRepayLoanDialog->Build(name);
        g_poRepayLoanDialog->Center(0, 0);
    }
    g_poRepayLoanDialog->Run();
}

void CasinoRoom::CloseRepayLoanDialog() {
    DisposeOf(g_poRepayLoanDialog);
}

void CasinoRoom::ShowKenoTicketDialog() {
    CasinoShell* shell = GetCasinoShell();
    if (!shell) return;
    // The reminder about uncollected winnings is skipped in the keno room itself. The condition
    // covers just the loop; the code after it runs in every room.
    if (CurrentRoomNumber() != ROOM_KENO)
        for (int seat = 0; seat < shell->GetNumSeats(); ++seat) {
            CasinoPlayer* p = GetPlayer(seat);
            // Empty seats and computer players are passed over. The break below keeps it to one
            // message, even if several humans have winnings waiting.
            if (p && p->IsHuman() && p->GetCasinoSettings().GetKenoWinnings() != 0) {
                ShowMessage(GetString(STR_KENO_WINNINGS_WAITING), GetString(STR_KENO_WINNINGS_CAPTION),
                            ZMB_OK);
                break;
            }
        }
    // Null hooks mean there is no keno to show tickets for, and the player is told so instead.
    if (KenoHooks* keno = GetKenoHooks()) {
        keno->ShowTicketDialog();
        return;
    }
    // Keno is not open yet.
    char name[256] = {};
    shell->GetGameName(ROOM_KENO, name, int(sizeof name));
    char text[512];
    FormatMessageText(text, GetString(MSG_GAME_NOT_OPEN), {name});
    ShowMessage(text, GetString(MSG_GAME_NOT_OPEN_CAPTION), ZMB_OK);
}

void CasinoRoom::AddHallOfFameName(const char* name) {
    AddHallOfFameNameToFile(name);
}

void CasinoRoom::ShowHallOfFameDialog() {
    // The dialog lives on the stack and loads the list anew on each call, so it must be finished
    // with by the time Run returns.
    HallOfFameDialog dialog;
    dialog.LoadHallOfFame();
    dialog.Center(0, 0);
    dialog.Run();
}

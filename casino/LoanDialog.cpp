/*
 * Lays out the loan office and carries out what the player signs. Build picks the player, works
 * out whether a loan can be taken or repaid, and keeps both answers in members. OnButton acts on
 * those stored answers and does not work them out again, so Build has to run first. The room is
 * told to close the dialog at the end, whichever of the two buttons was pressed.
 */
#include "casino/LoanDialog.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "casino/Money.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelText.h"

#include <string>

namespace {

bool InGameRoom() {
    CasinoShell* shell = GetCasinoShell();
    return shell && shell->IsGameRoom(-1);
}

} // namespace

LoanDialog::~LoanDialog() {
    // The global may already point at another dialog, which must stay registered.
    if (g_poLoanDialog == this) g_poLoanDialog = nullptr;
}

void LoanDialog::Build() {
    CasinoShell* shell = GetCasinoShell();
    CasinoRoom* room = GetCasinoRoom();
    player = room ? room->GetCurrentPlayer() : nullptr;
    // The room's current player counts only inside a game room other than keno; otherwise the
    // logged-in player is used, and the cast gives null if that is not a casino player.
    if (!player || !InGameRoom() || CurrentRoomNumber() == ROOM_KENO)
        player = dynamic_cast<CasinoPlayer*>(shell ? shell->GetLoggedInPlayer() : nullptr);
    if (!player) ZEL_ASSERT_EXPR("curPlayer");
    const bool loanOut = player && player->HasLoan();
    offerLoan = player && player->NeedsLoan();
    // Whole dollars are compared: a loan of 500 can be repaid from 500 bankroll dollars but not
    // from 499, and not in any tournament mode.
    offerRepay = loanOut && player->GetLoanAmount() <= player->GetBankrollDollars() &&
                 !(shell && shell->IsAnyTournamentMode());
    const std::string name = player ? player->GetName() : "";
    const std::string amount = MoneyText(Money{player ? player->GetLoanAmount() : 0, 0});

    SetPicture(PIC_LOAN_OFFICE, 0);
    AddBandTitle(-1, GetString(STR_LOAN_OFFICE_TITLE), FONT_DIALOG_TITLE, 441, 2);
    int32_t heading = STR_NO_LOAN_HEADING;
    std::string body;
    if (loanOut && offerRepay) {
        heading = STR_LOAN_REPAY_HEADING;
        body = FormatMessageString(GetString(STR_LOAN_REPAY_TEXT), {name, amount});
    } else if (loanOut) {
        heading = STR_LOAN_OPEN_HEADING;
        body = FormatMessageString(GetString(STR_LOAN_OPEN_TEXT), {name, amount});
    } else if (offerLoan) {
        heading = STR_LOAN_OFFER_HEADING;
        body = FormatMessageString(GetString(STR_LOAN_OFFER_TEXT), {name, amount});
    } else {
        body = FormatMessageString(GetString(STR_NO_LOAN_TEXT), {name});
    }
    AddText(nullptr, 0, GetString(heading), FONT_BUTTON, 170, 34, 199, 50, 3, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddText(nullptr, 1, body.c_str(), FONT_BODY, 242, 400, 199, 74, 3, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    // Button 0 exists only when there is something to sign; button 1 is there in every case.
    if (offerLoan || offerRepay)
        AddButton(nullptr, 0, PIC_BUTTON_WIDE, 215, 284, 2, GetString(STR_LABEL_SIGN_HERE), FONT_BUTTON,
                  FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
    AddButton(nullptr, 1, PIC_BUTTON, 360, 284, 2, GetString(STR_LABEL_CANCEL), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 27);
}

void LoanDialog::OnButton(int32_t id) {
    if (id != 0 && id != 1) return;
    if (id == 0 && player) {
        if (offerLoan) player->TakeLoan();
        if (offerRepay) player->RepayLoan(true);
    }
    CasinoRoom* room = GetCasinoRoom();
    if (room && InGameRoom()) room->RefreshBankrollDisplay();
    // The room disposes of the dialog, so no member may be used after this call.
    if (room) room->CloseLoanDialog();
}

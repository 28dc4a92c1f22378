/*
 * Offers a broke player up to three radio choices and carries out the selected one when OK is
 * pressed. Build keeps the player and lays out the controls; OnButton reads radio group 0 back,
 * changes the player, then has the room refresh the bankroll and close the dialog. The radio ids
 * are the same values OnButton compares, so both ends must change together.
 */
#include "casino/OutOfMoneyDialog.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "shell/DialogParts.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelText.h"

#include <string>

OutOfMoneyDialog::~OutOfMoneyDialog() {
    // A global that already points to another dialog keeps its value.
    if (g_poOutOfMoneyDialog == this) g_poOutOfMoneyDialog = nullptr;
}

void OutOfMoneyDialog::Build(CasinoPlayer* who) {
    player = who;
    SetPicture(PIC_OUT_OF_MONEY, 0);
    AddBandTitle(-1, GetString(STR_OUT_OF_MONEY_TITLE), FONT_DIALOG_TITLE, 318, 2);
    EtchedLine(this, 329, 1, 3, 148);
    AddButton(nullptr, 0, PIC_BUTTON, 122, 155, 2, GetString(STR_LABEL_OK), FONT_BUTTON, FONT_BUTTON_PRESSED,
              FONT_BUTTON_DISABLED, -1, 13);
    const bool machine = IsMachineRoomNumber(CurrentRoomNumber());
    struct Choice {
        int32_t id, text;
        bool present;
    };
    // The loan must stay at index 0: the loop below takes that row's caption from the formatted
    // string instead of this table.
    const Choice choices[3] = {
        {CHOICE_TAKE_LOAN, STR_CHOICE_TAKE_LOAN, player && player->NeedsLoan()},
        {CHOICE_START_OVER, STR_CHOICE_START_OVER, true},
        {CHOICE_LEAVE, machine ? STR_CHOICE_LEAVE_MACHINE : STR_CHOICE_LEAVE_TABLE, true}};
    // The loan is granted at once: its choice says how much.
    const std::string amount = MoneyText(Money{player ? player->GetLoanAmount() : 0, 0});
    const std::string loan = FormatMessageString(GetString(STR_CHOICE_TAKE_LOAN), {amount.c_str()});
    // Without the loan the other two move up, leaving no empty row on top.
    int row = 0;
    // With a loan the rows sit at y 54, 79 and 104; without one, starting over takes 54 and
    // leaving 79.
    for (int i = 0; i < 3; ++i)
        if (choices[i].present)
            AddRadioButton(nullptr, nullptr, choices[i].id, 0, PIC_RADIO_BUTTON, 23, 54 + 25 * row++, 2,
                           i == 0 ? loan.c_str() : GetString(choices[i].text), FONT_BODY, FONT_BODY_HILITE,
                           FONT_BODY_DISABLED, -1, 20, 0);
    // Leaving is preselected, so OK pressed without choosing neither borrows nor resets the
    // player.
    if (zelRadioButtonGroup* group = FindRadioButtonGroup(0)) group->SelectId(CHOICE_LEAVE);
}

void OutOfMoneyDialog::OnButton(int32_t id) {
    if (id != 0) return;
    zelRadioButtonGroup* group = FindRadioButtonGroup(0);
    // A missing group counts as leaving.
    const int32_t choice = group ? group->GetSelectedId() : CHOICE_LEAVE;
    // A machine has no seat to sit out in: its player leaves as the Casino
    // menu's Leave would (the dialog is gone by then).
    const bool leaveMachine = choice == CHOICE_LEAVE && IsMachineRoomNumber(CurrentRoomNumber());
    if (player) {
        if (choice == CHOICE_TAKE_LOAN)
            player->TakeLoan();
        else if (choice == CHOICE_START_OVER)
            player->StartOver(false);
        else if (!leaveMachine)
            player->sitsOut = 1;
    }
    CasinoRoom* room = GetCasinoRoom();
    if (room) {
        room->RefreshBankrollDisplay();
        room->CloseOutOfMoneyDialog();
        if (leaveMachine) room->HandleCommand(CMD_LEAVE_TABLE, MENU_TABLE_CASINO);
    }
}

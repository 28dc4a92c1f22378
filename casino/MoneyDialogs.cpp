/*
 * Builds the casino's money dialogs and carries out their choices: running out of money, the loan
 * office, buying machine credits, the new credit card and the repaid loan. The Build methods lay
 * out pictures, texts and buttons, and the OnButton methods act on the button ids given there. The
 * card and repaid-loan dialogs also have a Run method that opens them. Where Run must block,
 * WaitUntilDone pumps events until the done flag is set. Outside keno the card dialog does not
 * block; TypeNameScript writes the player's name letter by letter instead.
 */
#include "casino/MoneyDialogs.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelFont.h"
#include "zellib/zelProp.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelShell.h"
#include "zellib/zelSound.h"
#include "zellib/zelText.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// One hook serves every waiting dialog. As a local static it is constructed on first use, so it
// can be set however early the caller runs.
std::function<void(zelDialogBox*)>& LoopHook() {
    static std::function<void(zelDialogBox*)> hook;
    return hook;
}

// The button fonts of the casino's dialogs.
constexpr int32_t LABEL = FONT_BUTTON, LABEL_PRESSED = FONT_BUTTON_PRESSED,
                  LABEL_DISABLED = FONT_BUTTON_DISABLED;

// A separator: a dark line and a light one below it, shifted right when asked.
void Separator(zelDialogBox* d, int32_t x, int32_t y, int32_t width, bool shifted = true) {
    d->AddRect(nullptr, -1, width, 1, x, y, 1, 120, 124, 161, 0, 0, 0);
    d->AddRect(nullptr, -1, width, 1, x + (shifted ? 1 : 0), y + 1, 1, 255, 255, 255, 0, 0, 0);
}

std::string Money2Text(Money amount) {
    char text[MONEY_BUFFER_SIZE] = {};
    return FormatMoney(amount, text, sizeof text, true, true, true);
}

bool InGameRoom() {
    CasinoShell* shell = GetCasinoShell();
    return shell && shell->IsGameRoom(-1);
}

} // namespace

// The hook is called with the dialog on each pass of the waiting loop; an empty function removes
// it, because the loop tests it before calling.
void SetCasinoDialogLoopHook(std::function<void(zelDialogBox*)> hook) {
    LoopHook() = std::move(hook);
}

// Blocks the caller in an event loop of its own until done is set, and returns at once if it
// already is. On return done is true, whether a button set it or the loop gave up because the
// application, the window or the shell was going away.
void CasinoWaitingDialog::WaitUntilDone() {
    VApplication* app = g_poApplication;
    while (!done) {
        // Fetched anew on each pass, since the events handled in the pass before may have taken
        // the window away.
        VWindow* window = GetWindow();
        if (!app || !window || (g_poShell && g_poShell->IsQuitting())) {
            // Nobody can press the button: as if it were dismissed.
            done = true;
            break;
        }
        if (LoopHook()) LoopHook()(this);
        // The hook may have dismissed the dialog, in which case no more events are handled for it.
        if (done) break;
        app->DoEvents();
        window->FlushDirtyRects();
        // Once an event has set done, the wait is skipped so that the caller goes on without
        // delay.
        if (!done) app->WaitForEvents(17);
    }
}

// ---------------------------------------------------------------- out of money

void OutOfMoneyDialog::Build(CasinoPlayer* who) {
    // Kept for OnButton, which applies the choice to this player; null is allowed and leaves out
    // the loan choice.
    player = who;
    SetPicture(PIC_OUT_OF_MONEY, 0);
    AddText(nullptr, -1, GetString(STR_OUT_OF_MONEY_TITLE), FONT_DIALOG_TITLE, 322, 25, 3, 3, 2,
            JUSTIFY_RIGHT | JUSTIFY_MIDDLE, -1);
    Separator(this, 3, 148, 329);
    AddButton(nullptr, 0, PIC_BUTTON, 122, 155, 2, GetString(STR_LABEL_OK), LABEL, LABEL_PRESSED,
              LABEL_DISABLED, -1, 13);
    const int room = CurrentRoomNumber();
    // The kind of room changes only the wording of the leave choice, not its id, so OnButton needs
    // no case for machines.
    const bool machine = room == ROOM_SLOT_MACHINES || room == ROOM_VIDEO_POKER || room == ROOM_SULTAN_SLOT ||
                         room == ROOM_ROADKILL_SLOT;
    struct Choice {
        int32_t id, text;
        bool present;
    };
    const Choice choices[3] = {
        {CHOICE_TAKE_LOAN, STR_CHOICE_TAKE_LOAN, player && player->NeedsLoan()},
        {CHOICE_START_OVER, STR_CHOICE_START_OVER, true},
        {CHOICE_LEAVE, machine ? STR_CHOICE_LEAVE_MACHINE : STR_CHOICE_LEAVE_TABLE, true}};
    // Each choice keeps its own row at 54, 79 or 104. Without the loan choice the row at 54 stays
    // empty and the others do not move up.
    for (int i = 0; i < 3; ++i)
        if (choices[i].present)
            AddRadioButton(nullptr, nullptr, choices[i].id, 0, PIC_RADIO_BUTTON, 23, 54 + 25 * i, 2,
                           GetString(choices[i].text), FONT_BODY, FONT_BODY_HILITE, FONT_BODY_DISABLED, -1,
                           20, 0);
    // Leaving is selected beforehand, so pressing OK without choosing neither takes a loan nor
    // starts over.
    if (zelRadioButtonGroup* group = FindRadioButtonGroup(0)) group->SelectId(CHOICE_LEAVE);
}

void OutOfMoneyDialog::OnButton(int32_t id) {
    if (id != 0) return;
    zelRadioButtonGroup* group = FindRadioButtonGroup(0);
    // A missing radio group counts as leaving, the same choice that Build selects.
    const int32_t choice = group ? group->GetSelectedId() : CHOICE_LEAVE;
    if (player) {
        if (choice == CHOICE_TAKE_LOAN)
            player->TakeLoan();
        else if (choice == CHOICE_START_OVER)
            player->StartOver(false);
        else
            player->sitsOut = 1;
    }
    // The display is refreshed after the choice has been applied, so that it shows the bankroll a
    // loan or a new start has left.
    CasinoRoom* room = GetCasinoRoom();
    if (room) {
        room->RefreshBankrollDisplay();
        room->CloseOutOfMoneyDialog();
    }
}

// ---------------------------------------------------------------- the loan office

void LoanDialog::Build() {
    CasinoShell* shell = GetCasinoShell();
    CasinoRoom* room = GetCasinoRoom();
    player = room ? room->GetCurrentPlayer() : nullptr;
    // In keno, outside a game room, or when the room has no current player, the loan concerns the
    // logged-in player.
    if (!player || !InGameRoom() || CurrentRoomNumber() == ROOM_KENO)
        player = dynamic_cast<CasinoPlayer*>(shell ? shell->GetLoggedInPlayer() : nullptr);
    // The code below still copes with a null player: both offers stay false, the name is empty,
    // and the no-loan text appears with only the cancel button.
    if (!player) ZEL_ASSERT_EXPR("curPlayer");
    const bool loanOut = player && player->HasLoan();
    // These two flags are the contract with OnButton: they decide here whether the signing button
    // appears, and there what signing does.
    offerLoan = player && player->NeedsLoan();
    offerRepay = loanOut && player->GetLoanAmount() <= player->GetBankrollDollars() &&
                 !(shell && shell->IsAnyTournamentMode());
    const std::string name = player ? player->GetName() : "";
    const std::string amount = Money2Text(Money{player ? player->GetLoanAmount() : 0, 0});

    SetPicture(PIC_LOAN_OFFICE, 0);
    AddText(nullptr, -1, GetString(STR_LOAN_OFFICE_TITLE), FONT_DIALOG_TITLE, 448, 25, 0, 1, 2,
            JUSTIFY_RIGHT | JUSTIFY_MIDDLE, -1);
    int32_t heading = STR_NO_LOAN_HEADING;
    std::string body;
    // An open loan is tested before a new offer, so a player who owes money reads about that loan.
    // The second case covers a loan the bankroll does not cover, or one held in a tournament.
    if (loanOut && offerRepay) {
        heading = STR_LOAN_REPAY_HEADING;
        body = FormatMessageString(GetString(STR_LOAN_REPAY_TEXT), {name});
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
    if (offerLoan || offerRepay)
        AddButton(nullptr, 0, PIC_BUTTON_WIDE, 215, 284, 2, GetString(STR_LABEL_SIGN_HERE), LABEL,
                  LABEL_PRESSED, LABEL_DISABLED, -1, 0);
    AddButton(nullptr, 1, PIC_BUTTON, 360, 284, 2, GetString(STR_LABEL_CANCEL), LABEL, LABEL_PRESSED,
              LABEL_DISABLED, -1, 27);
}

void LoanDialog::OnButton(int32_t id) {
    if (id != 0 && id != 1) return;
    // Only button 0 signs; button 1 skips to the closing steps and changes nothing for the player.
    if (id == 0 && player) {
        if (offerLoan) player->TakeLoan();
        if (offerRepay) player->RepayLoan(true);
    }
    CasinoRoom* room = GetCasinoRoom();
    if (room && InGameRoom()) room->RefreshBankrollDisplay();
    // Last, because the room disposes of the dialog when it closes.
    if (room) room->CloseLoanDialog();
}

// ---------------------------------------------------------------- machine credits

void CreditEditBox::OnKeyDown(zelEvent* event) {
    // As a signed byte, a key code from 128 up turns negative and passes the test below along with
    // the control codes up to 24: 200 becomes -56.
    const int8_t code = int8_t(event->m_ucKey);
    // With the focus, only digits and those codes reach the edit box. A letter such as 'a' (97) is
    // marked as claimed and dropped, which keeps the amount numeric.
    if (!HasFocus() || code <= 24 || (event->m_ucKey >= '0' && event->m_ucKey <= '9'))
        zelEditBox::OnKeyDown(event);
    else
        event->m_bClaimed = true;
}

void CreditDialog::Build() {
    CasinoShell* shell = GetCasinoShell();
    SetPicture(PIC_DIALOG_SMALL, 0);
    AddText(nullptr, -1, GetString(STR_BUY_CREDITS_TITLE), FONT_DIALOG_TITLE, 244, 25, 3, 3, 1,
            JUSTIFY_RIGHT | JUSTIFY_MIDDLE, -1);
    Separator(this, 2, 124, 252);
    AddButton(nullptr, 0, PIC_BUTTON_OK, 43, 131, 1, GetString(STR_LABEL_OK), LABEL, LABEL_PRESSED,
              LABEL_DISABLED, -1, 13);
    AddButton(nullptr, 1, PIC_BUTTON, 133, 131, 1, GetString(STR_LABEL_CANCEL), LABEL, LABEL_PRESSED,
              LABEL_DISABLED, -1, 0);
    // The box starts with the amount the shell holds, or 100 when there is no shell.
    const std::string amount = std::to_string(shell ? shell->GetCreditAmount() : 100);
    // Registered under id 0, the id OnButton uses to read the text back. The length limit of 6
    // keeps a typed amount to 999999 at most, well within 32 bits.
    AddEditBox(new CreditEditBox, 0,
               {.iView = PIC_EDIT_NAME,
                .iX = 26,
                .iY = 47,
                .pszText = amount.c_str(),
                .iFont = FONT_BODY,
                .iWidth = 200,
                .iHeight = 16,
                .iTextX = 9,
                .iTextY = 24,
                .iPriority = 1,
                .iMaxLength = 6,
                .uJustification = JUSTIFY_LEFT | JUSTIFY_TOP});
    AddText(nullptr, 0, GetString(STR_CREDITS_TO_BUY), FONT_BUTTON, 116, 20, 33, 49, 2,
            JUSTIFY_LEFT | JUSTIFY_TOP, -1);
}

void CreditDialog::OnButton(int32_t id) {
    if (id != 0 && id != 1) return;
    CasinoRoom* room = GetCasinoRoom();
    if (id == 0) {
        const char* text = GetEditText(0);
        // Parsing stops at the first character that is not part of a number, and an empty or
        // missing text gives 0. Such an amount buys nothing, but the dialog still closes.
        const long amount = text ? strtol(text, nullptr, 10) : 0;
        if (amount > 0) {
            // Stored in the shell as well, since Build takes its starting amount from there.
            if (CasinoShell* shell = GetCasinoShell()) shell->SetCreditAmount(int32_t(amount));
            if (room) room->OnCreditsBought(int32_t(amount));
        }
    }
    if (room) room->CloseCreditDialog();
}

// ---------------------------------------------------------------- the new credit card

CreditCardDialog::~CreditCardDialog() = default;

void CreditCardDialog::Build(CasinoPlayer* who) {
    player = who;
    SetPicture(PIC_NEW_CARD, 0);
    AddText(nullptr, -1, GetString(STR_NEW_CARD_TITLE), FONT_DIALOG_TITLE, 202, 25, 3, 3, 2,
            JUSTIFY_RIGHT | JUSTIFY_MIDDLE, -1);
    Separator(this, 2, 152, 204, false);
    AddButton(nullptr, 0, PIC_BUTTON_OK, 63, 163, 2, GetString(STR_LABEL_OK), LABEL, LABEL_PRESSED,
              LABEL_DISABLED, -1, 13);
    const std::string number = player ? player->GetCardNumber() : "";
    AddText(nullptr, 0, number.c_str(), FONT_CARD_NUMBER, 200, 15, 29, 97, 3, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    // Starts empty: Run fills it at once in keno, and TypeNextLetter fills it elsewhere.
    nameText = AddText(nullptr, 1, "", FONT_CARD_NUMBER, 200, 15, 29, 125, 3, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    cardPicture = new zelProp;
    cardPicture->SetPlane(this);
    cardPicture->InitView(PIC_CASINO_CARD, 0, 0, 1, -1);
    // The credit level picks the picture's cel directly; without a player it is cel 0.
    cardPicture->SetCel(player ? player->GetCreditLevel() : 0);
    cardPicture->Show();
    AddToProps(cardPicture);
}

// In keno the whole name is shown and the call blocks until the dialog is dismissed. In other
// rooms it returns with the dialog still open, and the script attached to the card picture types
// the name.
void CreditCardDialog::Run() {
    Open();
    if (CurrentRoomNumber() == ROOM_KENO) {
        if (nameText && player) {
            nameText->SetText(FoldToFontCharacters(player->GetName()).c_str());
            nameText->Show();
        }
        WaitUntilDone();
        if (!done) return;
        // Dismissed by nobody: the card was still given.
        if (g_poCreditCardDialog == this) OnButton(0);
        return;
    }
    if (cardPicture) cardPicture->SetScript(new TypeNameScript(this));
}

// Adds one letter to the typed text and tells whether more remain. For "Ann" the counter runs 3,
// 2, 1, which picks indexes 0, 1 and 2; the third call leaves 0 and returns false.
bool CreditCardDialog::TypeNextLetter() {
    // The card's font draws plain letters only.
    const std::string folded = FoldToFontCharacters(player ? player->GetName() : "");
    const char* name = folded.c_str();
    const int32_t length = int32_t(strlen(name));
    // The name is read afresh on each call, so a counter that no longer fits its length ends the
    // typing instead of indexing outside the text.
    if (lettersLeft <= 0 || lettersLeft > length) return false;
    const size_t at = strlen(typedName);
    // When the buffer is full the letter is dropped but the counter still falls, so a long name is
    // cut and the typing still ends.
    if (at + 1 < sizeof typedName) {
        typedName[at] = name[length - lettersLeft];
        typedName[at + 1] = 0;
    }
    if (nameText) {
        nameText->SetText(typedName);
        nameText->Show();
    }
    --lettersLeft;
    return lettersLeft > 0;
}

// State 0 resets the typing and passes over state 1 for an empty name, state 1 types one letter
// and repeats while any remain, and state 2 shows the OK button.
void TypeNameScript::ChangeState() {
    switch (GetState()) {
    case 0: {
        m_pDialog->StartTypingName();
        Wait(m_pDialog->GetLettersLeft() > 0 ? 1 : 2, 10);
        break;
    }
    case 1: {
        // The next state is settled before the sound starts, because the script itself is handed
        // to Play.
        SetNextState(m_pDialog->TypeNextLetter() ? 1 : 2);
        Room* room = g_poProductShell ? g_poProductShell->GetCurrentRoom() : nullptr;
        zelSound* sound = room ? room->GetRoomSound() : nullptr;
        if (sound)
            sound->Play(SND_TYPING, 0, this, -1);
        else
            SetTicks(0);
        break;
    }
    case 2:
        if (zelButton* ok = m_pDialog->FindButton(0)) ok->Show();
        break;
    default:
        break;
    }
}

void CreditCardDialog::StartTypingName() {
    typedName[0] = 0;
    // Counts the folded name, as TypeNextLetter does; the two must fold alike or the index worked
    // out from the counter would be off.
    lettersLeft = player ? int32_t(FoldToFontCharacters(player->GetName()).size()) : 0;
}

void CreditCardDialog::OnButton(int32_t id) {
    if (id != 0) return;
    // Ends the loop in WaitUntilDone when Run is blocking in keno.
    done = true;
    // The script holds a pointer to this dialog, so it is detached before the dialog closes.
    if (cardPicture) cardPicture->SetScript(nullptr);
    Close();
    CasinoRoom* room = GetCasinoRoom();
    // Credit level 6 puts the player in the hall of fame and then starts the player over. The
    // level and the name are read before StartOver is called.
    if (player && player->GetCreditLevel() == 6) {
        ShowMessage(GetString(STR_HALL_OF_FAME_REACHED), GetString(STR_HALL_OF_FAME_CAPTION), ZMB_OK);
        if (room) {
            room->AddHallOfFameName(player->GetName());
            room->ShowHallOfFameDialog();
        }
        player->StartOver(true);
    }
    // Comes after the last use of player, because the room is letting go of this dialog here.
    if (room) room->CloseCreditCardDialog();
}

// ---------------------------------------------------------------- the loan repaid

void RepayLoanDialog::Build(const char* name) {
    SetPicture(PIC_LOAN_REPAID, 0);
    AddText(nullptr, -1, GetString(STR_LOAN_OFFICE_TITLE), FONT_DIALOG_TITLE, 448, 25, 0, 1, 2,
            JUSTIFY_RIGHT | JUSTIFY_MIDDLE, -1);
    // A null name becomes an empty string before it goes into the heading.
    const std::string heading = FormatMessageString(GetString(STR_LOAN_PAID_HEADING), {name ? name : ""});
    AddText(nullptr, 0, heading.c_str(), FONT_BUTTON, 240, 45, 199, 50, 3, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddText(nullptr, 1, GetString(STR_LOAN_PAID_TEXT), FONT_BODY, 230, 400, 199, 95, 3,
            JUSTIFY_LEFT | JUSTIFY_TOP, 12);
    AddButton(nullptr, 0, PIC_BUTTON_OK, 360, 284, 2, GetString(STR_LABEL_THANK_YOU), LABEL, LABEL_PRESSED,
              LABEL_DISABLED, -1, 13);
}

void RepayLoanDialog::Run() {
    // Cleared first, or a flag left from an earlier run would end the wait before the dialog could
    // be read.
    done = false;
    Open();
    WaitUntilDone();
    // Closing happens here, after the loop has ended, and not in OnButton, which runs while the
    // loop is still handling events.
    Close();
    if (CasinoRoom* room = GetCasinoRoom()) room->CloseRepayLoanDialog();
}

void RepayLoanDialog::OnButton(int32_t id) {
    // Only sets the flag; Run sees it and does the closing.
    if (id == 0) done = true;
}

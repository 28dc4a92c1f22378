/*
 * Shows a player's new card, with the name either typed letter by letter or put up whole. Build
 * lays out the controls, then Run opens the dialog. In keno Run blocks until the dialog is done;
 * elsewhere it returns at once and TypeNameScript, attached to the card's picture, drives the
 * typing. Both ways end in OnButton.
 */
#include "casino/CreditCardDialog.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "shell/DialogParts.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelButton.h"
#include "zellib/zelProp.h"
#include "zellib/zelSound.h"
#include "zellib/zelText.h"

#include <cstring>
#include <string>

namespace {

// Shifts the picture and both texts together: the number lands at 29 + 5 = 34, 97 - 6 = 91.
constexpr int32_t kCardX = 5, kCardY = -6;

} // namespace

CreditCardDialog::~CreditCardDialog() {
    // Clears the global only if it still points here, so a newer dialog's pointer survives.
    if (g_poCreditCardDialog == this) g_poCreditCardDialog = nullptr;
}

void CreditCardDialog::Build(CasinoPlayer* who) {
    player = who;
    SetPicture(PIC_NEW_CARD, 0);
    AddBandTitle(-1, GetString(STR_NEW_CARD_TITLE), FONT_DIALOG_TITLE, 198, 2);
    EtchedLine(this, 204, 1, 2, 152, 0);
    AddButton(nullptr, 0, PIC_BUTTON_OK, 63, 163, 2, GetString(STR_LABEL_OK), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 13);
    const std::string number = player ? player->GetCardNumber() : "";
    AddText(nullptr, 0, number.c_str(), FONT_CARD_NUMBER, 200, 15, 29 + kCardX, 97 + kCardY, 3,
            JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    nameText = AddText(nullptr, 1, "", FONT_CARD_NUMBER, 200, 15, 29 + kCardX, 125 + kCardY, 3,
                       JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    cardPicture = new zelProp;
    cardPicture->SetPlane(this);
    // The card in the middle of its tray, clear of its rim and of the line over OK; its
    // number and name sit on it as on the card of the login.
    cardPicture->InitView(PIC_CASINO_CARD, kCardX, kCardY, 1, -1);
    cardPicture->SetCel(player ? player->GetCreditLevel() : 0);
    cardPicture->Show();
    AddToProps(cardPicture);
}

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

// Returns true while letters remain. For a four-letter name, lettersLeft 4 picks index 0 and
// lettersLeft 1 picks index 3. A count above the length is refused, as the index would go
// negative.
bool CreditCardDialog::TypeNextLetter() {
    // The card's font draws plain letters only.
    const std::string folded = FoldToFontCharacters(player ? player->GetName() : "");
    const char* name = folded.c_str();
    const int32_t length = int32_t(strlen(name));
    if (lettersLeft <= 0 || lettersLeft > length) return false;
    const size_t at = strlen(typedName);
    // When the buffer is full, further letters are dropped but still counted down, so the typing
    // ends.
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

// State 0 resets the typing, state 1 repeats once per letter, and state 2 shows OK. An empty name
// goes from 0 straight to 2.
void TypeNameScript::ChangeState() {
    switch (GetState()) {
    case 0: {
        m_pDialog->StartTypingName();
        Wait(m_pDialog->GetLettersLeft() > 0 ? 1 : 2, 10);
        break;
    }
    case 1: {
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
    // Counts the folded name, since TypeNextLetter indexes that text and not the raw name.
    lettersLeft = player ? int32_t(FoldToFontCharacters(player->GetName()).size()) : 0;
}

void CreditCardDialog::OnButton(int32_t id) {
    if (id != 0) return;
    // Set first, so that WaitUntilDone stops looping.
    done = true;
    // The script holds a pointer to this dialog, so it is detached before closing.
    if (cardPicture) cardPicture->SetScript(nullptr);
    Close();
    CasinoRoom* room = GetCasinoRoom();
    if (player && player->GetCreditLevel() == 6) {
        ShowMessage(GetString(STR_HALL_OF_FAME_REACHED), GetString(STR_HALL_OF_FAME_CAPTION), ZMB_OK);
        if (room) {
            room->AddHallOfFameName(player->GetName());
            room->ShowHallOfFameDialog();
        }
        player->StartOver(true);
    }
    // Stays last: no member is used once the room has been told to close the dialog.
    if (room) room->CloseCreditCardDialog();
}

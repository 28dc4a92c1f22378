/*
 * Builds and runs the purchase box: an amount field, OK and Cancel, and a line with the current
 * limit when the room gives one. CreditEditBox filters the keys, so OnButton can read the text as
 * a plain decimal number. OK stores the amount in the casino shell, where the next Build finds it
 * as the proposal, then reports it to the room. Both buttons end with the room closing the box.
 */
#include "casino/CreditDialog.h"

#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "shell/DialogParts.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "zellib/platform/Bytes.h"
#include "zellib/zelEvent.h"
#include "zellib/zelText.h"

#include <cstdlib>
#include <string>

CreditDialog::~CreditDialog() {
    // Another dialog may already be registered here, so the pointer is cleared just when it still
    // names this one.
    if (g_poCreditDialog == this) g_poCreditDialog = nullptr;
}

void CreditEditBox::OnKeyDown(zelEvent* event) {
    const int8_t code = int8_t(event->m_ucKey);
    // Codes up to 24 pass as editing keys; as int8_t, codes from 128 up are negative and pass too.
    // With the focus here, a letter is claimed without reaching the edit box, so it changes
    // nothing.
    if (!HasFocus() || code <= 24 || (event->m_ucKey >= '0' && event->m_ucKey <= '9'))
        zelEditBox::OnKeyDown(event);
    else
        event->m_bClaimed = true;
}

void CreditDialog::Build() {
    CasinoShell* shell = GetCasinoShell();
    SetPicture(PIC_DIALOG_SMALL, 0);
    AddBandTitle(-1, GetString(STR_BUY_CREDITS_TITLE), FONT_DIALOG_TITLE, 240, 1);
    EtchedLine(this, 252, 1, 2, 124);
    AddButton(nullptr, 0, PIC_BUTTON_OK, 43, 131, 1, GetString(STR_LABEL_OK), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 13);
    AddButton(nullptr, 1, PIC_BUTTON, 133, 131, 1, GetString(STR_LABEL_CANCEL), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
    const std::string amount = std::to_string(shell ? shell->GetCreditAmount() : 100);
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
    // A purchase gives only what the bankroll pays and the meter holds: the
    // player sees that limit before asking for more.
    CasinoRoom* room = GetCasinoRoom();
    const int32_t most = room ? room->GetCreditsForSale() : -1;
    // Without a room, or with a negative answer, the box has no limit line; zero gets a text of
    // its own.
    if (most < 0) return;
    char text[128];
    if (most > 0)
        FormatMessageText(text, sizeof text, GetString(STR_CREDITS_FOR_SALE), {int(most)});
    else
        CopyTextBounded(text, sizeof text, GetString(STR_NO_CREDITS_FOR_SALE));
    AddText(nullptr, CREDIT_DIALOG_FOR_SALE, text, FONT_BODY, 210, 15, 33, 98, 2, JUSTIFY_LEFT | JUSTIFY_TOP,
            -1);
}

void CreditDialog::OnButton(int32_t id) {
    if (id != 0 && id != 1) return;
    CasinoRoom* room = GetCasinoRoom();
    if (id == 0) {
        const char* text = GetEditText(0);
        const long amount = text ? strtol(text, nullptr, 10) : 0;
        // Empty text reads as 0, which buys nothing and keeps the stored amount, but the box still
        // closes.
        if (amount > 0) {
            if (CasinoShell* shell = GetCasinoShell()) shell->SetCreditAmount(int32_t(amount));
            if (room) room->OnCreditsBought(int32_t(amount));
        }
    }
    // Closing comes last because the room disposes of this dialog.
    if (room) room->CloseCreditDialog();
}

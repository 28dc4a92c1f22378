/*
 * Shows the loan notice and holds its caller inside Run until the button is pressed. Build must
 * come first, as Run adds no controls; OnButton then raises the flag that ends the wait.
 */
#include "casino/RepayLoanDialog.h"

#include "casino/CasinoRoom.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "zellib/zelText.h"

#include <string>

RepayLoanDialog::~RepayLoanDialog() {
    if (g_poRepayLoanDialog == this) g_poRepayLoanDialog = nullptr;
}

void RepayLoanDialog::Build(const char* name) {
    SetPicture(PIC_LOAN_REPAID, 0);
    AddBandTitle(-1, GetString(STR_LOAN_OFFICE_TITLE), FONT_DIALOG_TITLE, 441, 2);
    // A null name becomes an empty one, so the heading is still formatted.
    const std::string heading = FormatMessageString(GetString(STR_LOAN_PAID_HEADING), {name ? name : ""});
    AddText(nullptr, 0, heading.c_str(), FONT_BUTTON, 240, 45, 199, 50, 3, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddText(nullptr, 1, GetString(STR_LOAN_PAID_TEXT), FONT_BODY, 230, 400, 199, 95, 3,
            JUSTIFY_LEFT | JUSTIFY_TOP, 12);
    AddButton(nullptr, 0, PIC_BUTTON_OK, 360, 284, 2, GetString(STR_LABEL_THANK_YOU), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 13);
}

void RepayLoanDialog::Run() {
    // Cleared first, or a second Run would start with the flag still set.
    done = false;
    Open();
    WaitUntilDone();
    Close();
    // Kept last, so no member is used once the room has let go of the dialog.
    if (CasinoRoom* room = GetCasinoRoom()) room->CloseRepayLoanDialog();
}

void RepayLoanDialog::OnButton(int32_t id) {
    if (id == 0) done = true;
}

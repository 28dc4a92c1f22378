/*
 * Asks for a player name and leaves creating, deleting and closing to the login dialog. Build lays
 * out the controls: button 0 is OK, button 1 is Cancel or Quit, and edit box 0 takes the name,
 * which GetName reads back. The handlers reach the login dialog through g_poLoginDialog and skip
 * their own work when it is null.
 */
#include "shell/NewPlayerDialog.h"

#include "data/DataIds.h"
#include "shell/LoginDialog.h"
#include "shell/LoginPictureScroll.h"
#include "shell/MessageTable.h"
#include "shell/Player.h"
#include "shell/PlayerProfiles.h"
#include "shell/Room.h"
#include "zellib/zelEditBox.h"
#include "zellib/zelEvent.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

#include <cstring>

namespace {
constexpr int32_t kBackground = PIC_DIALOG_SMALL;
constexpr int32_t kWidth = 256, kHeight = 166;
} // namespace

NewPlayerDialog::NewPlayerDialog() : zelDialogBox(true, nullptr) {
    SetPicture(kBackground, 0);
    SetSize(kWidth, kHeight);
}

// The login dialog may still hold a pointer to this dialog, so it is told of the end, unless it
// already points elsewhere.
NewPlayerDialog::~NewPlayerDialog() {
    LoginDialog* login = g_poLoginDialog;
    if (login && login->GetNewPlayerDialog() == this) login->OnNewPlayerDialogGone();
}

void NewPlayerDialog::Build() {
    LoginDialog* login = g_poLoginDialog;
    AddBandTitle(-1, GetString(STR_NEW_PLAYER_TITLE), FONT_DIALOG_TITLE, 240, 1);
    AddButton(new NewPlayerButton, 0, PIC_BUTTON_OK, 43, 131, 1, GetString(STR_LABEL_OK), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 13);
    // The same two conditions lead to QueryQuit in OnButton, so label and action must be changed
    // together.
    bool quitInstead = login && login->ShowsAllProfiles() && login->GetNumProfiles() == 0;
    AddButton(new NewPlayerButton, 1, PIC_BUTTON, 133, 131, 1,
              GetString(quitInstead ? STR_LABEL_QUIT : STR_LABEL_CANCEL), FONT_BUTTON, FONT_BUTTON_PRESSED,
              FONT_BUTTON_DISABLED, -1, 27);
    AddEditBox(nullptr, 0,
               {.iView = PIC_EDIT_NAME,
                .iX = 21,
                .iY = 46,
                .pszText = "",
                .iFont = 31,
                .iWidth = 200,
                .iHeight = 16,
                .iTextX = 9,
                .iTextY = 24,
                .iPriority = 1,
                .iMaxLength = PLAYER_NAME_MAX,
                .uJustification = JUSTIFY_LEFT | JUSTIFY_TOP});
    AddText(nullptr, 0, GetString(STR_NEW_PLAYER_NAME), FONT_BUTTON, 116, 20, 28, 48, 2,
            JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddRect(nullptr, -1, 252, 1, 2, 124, 1, 120, 124, 161, 0, 0, 0);
    AddRect(nullptr, -1, 252, 1, 3, 125, 1, 255, 255, 255, 0, 0, 0);
}

// The result points into m_szName and lasts until the next call or the dialog's end. At most 15
// characters are kept and the rest is zeroed: " Ann " gives "Ann" and 13 zero bytes.
const char* NewPlayerDialog::GetName() {
    std::string name = TrimPlayerName(GetEditText(0));
    memset(m_szName, 0, sizeof m_szName);
    memcpy(m_szName, name.data(), std::min(name.size(), sizeof m_szName - 1));
    return m_szName;
}

void NewPlayerDialog::OnButton(int32_t id) {
    LoginDialog* login = g_poLoginDialog;
    if (!login) return;
    if (id == 0) {
        // When no player was created, nothing is closed here, so the name can be changed and tried
        // again.
        if (login->CreateNewPlayer()) login->OnNewPlayerClosed(true);
        return;
    }
    if (id != 1) return;
    // Done before the profiles are counted, since the count decides whether the login dialog has
    // anyone left to show.
    login->DeleteNewPlayer();
    if (login->GetNumProfiles() > 0) {
        login->OnNewPlayerClosed(false);
    } else if (!login->ShowsAllProfiles()) {
        login->OnNewPlayerClosed(false);
        if (Room* room = dynamic_cast<Room*>(g_poRoom)) room->CloseLoginDialog();
    } else if (g_poShell) {
        // The start-up login without a player: Cancel means leaving the casino.
        g_poShell->QueryQuit(false);
    }
}

void NewPlayerDialog::OnTypingRefused(zelEditBox*, TypingRefusal why) {
    LoginDialog* login = g_poLoginDialog;
    if (!login || !login->GetHelpBox()) return;
    login->GetHelpBox()->SetHelpText(
        GetString(why == TYPING_TOO_LONG ? STR_NAME_LIMIT_PLAYER : STR_NAME_UNSTORABLE));
}

void NewPlayerButton::HandleEvent(zelEvent* event) {
    LoginDialog* login = g_poLoginDialog;
    const uint32_t hidden = MOD_SHIFT | MOD_CONTROL | MOD_ALT;
    // All three keys must be held, while further modifiers do not matter. The id test keeps out
    // button 1, which has the same class. The press is not claimed here, so the base class still
    // handles it as an ordinary one.
    if (event && GetId() == 0 && event->m_iType == EVENT_BUTTON_DOWN && !event->m_bClaimed &&
        (event->m_uModifiers & hidden) == hidden && OnMe(event) && login && login->GetPictureScroll() &&
        login->IsPortraitMode()) {
        g_bShowProductPortraits = true;
        login->GetPictureScroll()->Refresh();
    }
    zelButton::HandleEvent(event);
}

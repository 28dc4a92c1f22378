/*
 * Frames a run of option pages whose content the shell owns. Build must come before Show: it
 * creates the buttons and has the shell create the page controls, and Show then opens the dialog
 * on page m_iPage. OnButton changes m_iPage, keeps Back and Next enabled to match, and asks the
 * shell for the new page; ids it doesn't know go to the shell. Finish stores the choices, saves
 * the player, settles the music and has the room close the dialog.
 */
#include "shell/SetupWizardDialog.h"

#include "data/DataIds.h"
#include "shell/DialogParts.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "zellib/zelButton.h"
#include "zellib/zelText.h"

namespace {

constexpr int32_t kWidth = 483, kHeight = 415;
// The engine's codes of the Left and Right arrow keys.
constexpr int32_t kKeyLeft = 3, kKeyRight = 4;

const char* Text(int32_t number) {
    return g_poShell ? g_poShell->GetString(number) : "";
}

} // namespace

SetupWizardDialog::SetupWizardDialog(Player* player) : zelDialogBox(true, nullptr), m_poPlayer(player) {
    SetPicture(PIC_DIALOG_WIZARD, 0);
    SetSize(kWidth, kHeight);
    if (!m_poPlayer && TheShell()) m_poPlayer = TheShell()->GetLoggedInPlayer();
}

SetupWizardDialog::~SetupWizardDialog() {
    // The global is cleared only while it still points here, so a newer wizard keeps its entry.
    if (g_poSetupWizardDialog == this) g_poSetupWizardDialog = nullptr;
}

void SetupWizardDialog::Build() {
    AddBandTitle(0, Text(STR_WIZARD_TITLE), FONT_DIALOG_TITLE, 473, 1);
    const struct {
        int32_t id, picture, x, label, hotkey;
    } buttons[] = {{WIZARD_BACK, PIC_BUTTON, 214, STR_WIZARD_BACK, kKeyLeft},
                   {WIZARD_NEXT, PIC_BUTTON, 304, STR_WIZARD_NEXT, kKeyRight},
                   {WIZARD_DONE, PIC_BUTTON_OK, 394, STR_LABEL_DONE, 13}};
    for (const auto& b : buttons)
        AddButton(nullptr, b.id, b.picture, b.x, 383, 1, Text(b.label), FONT_BUTTON, FONT_BUTTON_PRESSED,
                  FONT_BUTTON_DISABLED, -1, b.hotkey);
    // The wizard starts on page 0, where there is nothing to go back to.
    if (zelButton* back = FindButton(WIZARD_BACK)) back->Disable();
    if (Shell* shell = TheShell()) shell->BuildSetupWizardPage(this, WIZARD_FIRST_PAGE_ID, m_poPlayer);
}

void SetupWizardDialog::Show() {
    Open();
    if (Shell* shell = TheShell()) shell->ShowSetupWizardPage(this, m_iPage, WIZARD_FIRST_PAGE_ID);
}

void SetupWizardDialog::OnButton(int32_t id) {
    Shell* shell = TheShell();
    if (!shell) return;
    zelButton* back = FindButton(WIZARD_BACK);
    zelButton* next = FindButton(WIZARD_NEXT);
    switch (id) {
    case WIZARD_BACK:
        if (m_iPage <= 0) return;
        --m_iPage;
        if (m_iPage == 0 && back) back->Disable();
        if (next && !next->IsEnabled()) next->Enable();
        shell->ShowSetupWizardPage(this, m_iPage, WIZARD_FIRST_PAGE_ID);
        break;
    case WIZARD_NEXT:
        if (m_iPage >= shell->GetNumSetupWizardPages()) return;
        ++m_iPage;
        // Pages count from 0: with three pages, Next goes off when m_iPage reaches 2.
        if (m_iPage >= shell->GetNumSetupWizardPages() - 1 && next) next->Disable();
        if (back && !back->IsEnabled()) back->Enable();
        shell->ShowSetupWizardPage(this, m_iPage, WIZARD_FIRST_PAGE_ID);
        break;
    case WIZARD_DONE:
        Finish();
        break;
    default:
        shell->OnSetupWizardButton(this, id);
        break;
    }
}

void SetupWizardDialog::Finish() {
    Shell* shell = TheShell();
    if (!shell) return;
    // Read before the pages store their choices, since the comparison below needs the state from
    // before the change.
    const bool musicWasOn = shell->IsBackgroundMusicOn();
    shell->CloseSetupWizardPage(this, WIZARD_FIRST_PAGE_ID, m_poPlayer);
    SaveProfileOrSay(m_poPlayer);
    // Under the login dialog the music follows the player who logs in.
    if (!g_poLoginDialog && m_poPlayer) {
        // Only a change of the setting touches the music, so a song that goes on playing isn't
        // restarted.
        const bool musicOn = m_poPlayer->GetGameSettings()->ucMusic != 0;
        if (musicWasOn && !musicOn)
            shell->StopMusic(); // the streaming song is released
        else if (!musicWasOn && musicOn)
            shell->UpdateBackgroundMusic();
    }
    // Closing disposes of this dialog: nothing of it is touched afterwards.
    if (Room* room = dynamic_cast<Room*>(g_poRoom)) room->CloseSetupWizard();
}

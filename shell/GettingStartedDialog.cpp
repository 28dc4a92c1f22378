/*
 * Builds the first-steps dialog from three sections, each a frame with a picture, a text and a
 * button, beside a welcome panel, and acts on its buttons. The constructor sets only the
 * background and size; Build adds the controls and must run before the check box can be stored. OK
 * and, when entering, Back write the box into the logged-in player's settings, save the player and
 * have the room close the dialog. The players and options buttons close it without storing
 * anything, since it comes back after the settings dialog.
 */
#include "shell/GettingStartedDialog.h"

#include "data/DataIds.h"
#include "shell/DialogParts.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "zellib/platform/SystemServices.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelText.h"

#include <cstdio>

namespace {

constexpr int32_t kWidth = 440, kHeight = 380;
constexpr uint8_t kEtch[3] = {120, 124, 161};

const char* Text(int32_t number) {
    return g_poShell ? g_poShell->GetString(number) : "";
}

} // namespace

GettingStartedDialog::GettingStartedDialog(bool entering)
    : zelDialogBox(true, nullptr), m_ucEntering(entering ? 1 : 0) {
    SetPicture(PIC_DIALOG_CARDS, 0);
    SetSize(kWidth, kHeight);
}

GettingStartedDialog::~GettingStartedDialog() {
    // Cleared only while it still points here, so deleting an older dialog leaves a newer one
    // registered.
    if (g_poGettingStartedDialog == this) g_poGettingStartedDialog = nullptr;
}

void GettingStartedDialog::Build() {
    Shell* shell = TheShell();
    Room* room = CurrentRoom();
    char game[128] = {};
    if (shell) shell->GetGameName(shell->GetCurrentRoomNum(), game, int(sizeof game));
    char title[256];
    snprintf(title, sizeof title, Text(STR_GETTING_STARTED_TITLE), game);
    AddBandTitle(-1, title, FONT_DIALOG_TITLE, 423, 1);

    auto button = [&](int32_t id, int32_t picture, int32_t x, int32_t y, int32_t priority, int32_t label,
                      int32_t hotkey) {
        AddButton(nullptr, id, picture, x, y, priority, Text(label), FONT_BUTTON, FONT_BUTTON_PRESSED,
                  FONT_BUTTON_DISABLED, -1, hotkey);
    };
    // When entering, OK shares the row with Back, at x 134 and 224; alone it stands at 176.
    button(GETTING_STARTED_OK, PIC_BUTTON_OK, IsEntering() ? 134 : 176, 345, 1, STR_LABEL_OK, 13);
    if (IsEntering()) button(GETTING_STARTED_BACK, PIC_BUTTON, 224, 345, 1, STR_GETTING_STARTED_BACK, 27);

    EtchedLine(this, 1, 270, 219, 33);
    EtchedLine(this, 433, 1, 3, 337);

    AddCheckBox(nullptr, GETTING_STARTED_SHOW_AGAIN, PIC_CHECK_BOX, 50, 307, 1,
                Text(STR_GETTING_STARTED_SHOW), FONT_BODY, FONT_BODY_HILITE, FONT_BODY_DISABLED, -1, 20, 0);
    if (zelCheckBox* box = FindCheckBox(GETTING_STARTED_SHOW_AGAIN))
        if (shell && shell->GetPerGameOptionByte(-1) != 0) box->Check();

    const struct {
        int32_t picture, viewId, x, y, text, buttonId, label;
    } sections[] = {
        {shell ? shell->GetGettingStartedPicture() : 0, 0, 9, 36, STR_GETTING_STARTED_PLAYERS_TEXT,
         GETTING_STARTED_PLAYERS, STR_SETTINGS_PLAYERS_TAB},
        {shell ? shell->GetGettingStartedPicture2() : 0, 1, 9, 126, STR_GETTING_STARTED_OPTIONS_TEXT,
         GETTING_STARTED_OPTIONS, STR_SETTINGS_GAME_TAB},
        {PIC_GETTING_STARTED_HELP, 1, 9, 216, STR_GETTING_STARTED_HELP_TEXT, GETTING_STARTED_HELP,
         STR_GETTING_STARTED_HELP},
    };
    for (int32_t i = 0; i < 3; ++i) {
        // All parts are placed from the section's corner: the second one, at (9, 126), has its
        // text at (103, 135) and its button at (108, 175).
        const auto& s = sections[i];
        // Without a shell the first two pictures are 0, and their sections do without a view.
        if (s.picture > 0) AddView(nullptr, s.viewId, s.picture, s.x, s.y, 1, 0, 255, false);
        AddGroupBox(nullptr, i, "", FONT_BUTTON, 203, 82, s.x, s.y, 1, kEtch[0], kEtch[1], kEtch[2], 255, 255,
                    255, false);
        AddText(nullptr, -1, Text(s.text), FONT_BODY, 105, 40, s.x + 94, s.y + 9, 1,
                JUSTIFY_LEFT | JUSTIFY_TOP, -1);
        button(s.buttonId, PIC_BUTTON, s.x + 99, s.y + 49, 2, s.label, 0);
    }
    // Right of the divider, where no room of this system adds anything: a welcome to the game.
    AddView(nullptr, 2, PIC_GETTING_STARTED_WELCOME, 226, 38, 1, 0, 255, false);
    char welcome[512];
    snprintf(welcome, sizeof welcome, Text(STR_GETTING_STARTED_WELCOME), game);
    AddText(nullptr, -1, welcome, FONT_BODY, 200, 100, 226, 196, 1, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    // Needs the button added in the loop above; a game without options keeps the section, with its
    // button disabled.
    if (room && room->HasNoGameOptions())
        if (zelButton* options = FindButton(GETTING_STARTED_OPTIONS)) options->Disable();
    // Comes last, so the room is told only when every control is in place.
    if (room) room->OnGettingStartedBuilt(0);
}

// Changes the settings in memory only, so callers follow it with SaveCurrentPlayerOrSay. The room
// number is the index into aucGameOption; without a player, or outside 0 to 255, nothing is
// stored.
void GettingStartedDialog::StoreCheckBox() {
    Shell* shell = TheShell();
    Player* me = shell ? shell->GetLoggedInPlayer() : nullptr;
    zelCheckBox* box = FindCheckBox(GETTING_STARTED_SHOW_AGAIN);
    const int room = shell ? shell->GetCurrentRoomNum() : -1;
    if (!me || !box || room < 0 || room >= 256) return;
    me->GetGameSettings()->aucGameOption[room] = box->IsChecked() ? 1 : 0;
}

void GettingStartedDialog::OnButton(int32_t id) {
    Shell* shell = TheShell();
    Room* room = CurrentRoom();
    switch (id) {
    case GETTING_STARTED_OK: {
        StoreCheckBox();
        SaveCurrentPlayerOrSay();
        // Copied now, because the member goes with the dialog, and the room hears of the closing
        // only after that.
        const bool entering = IsEntering();
        // Closing disposes of this dialog: nothing of it is touched afterwards.
        if (room) room->CloseGettingStartedDialog();
        if (room && entering) room->OnGettingStartedClosed();
        break;
    }
    case GETTING_STARTED_BACK:
        // Back leaves for the shell's first room, which applies only on the way in; Build adds the
        // button under the same condition.
        if (!IsEntering()) break;
        StoreCheckBox();
        SaveCurrentPlayerOrSay();
        if (room) room->CloseGettingStartedDialog();
        if (shell) shell->SetNewRoom(shell->GetFirstRoom());
        break;
    case GETTING_STARTED_PLAYERS:
    case GETTING_STARTED_OPTIONS:
        // Kept while the settings dialog is up: closing that one brings this back.
        Close();
        if (room) room->OpenSettingsDialog(id == GETTING_STARTED_PLAYERS ? 4 : 3);
        break;
    case GETTING_STARTED_HELP:
        if (shell) ShowHelpPage(shell->GetTextBase(-1));
        break;
    default:
        break;
    }
}

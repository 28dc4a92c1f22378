/*
 * Lets the logged-in player pick a table background from a list, with a picture and name that
 * follow the selection. FillList stores a background id in every row, OnListSelect shows the
 * selected one, and Apply writes it to the player's game settings, saves, and tells the room. The
 * id -1 stands for the random felt throughout: in the list, the preview and the stored setting.
 */
#include "shell/BackgroundsDialog.h"

#include "data/DataIds.h"
#include "shell/DialogParts.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelEvent.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

namespace {

constexpr int32_t kWidth = 560, kHeight = 388;
// Ids by which OnListSelect finds the picture and its caption again; Build must add them under the
// same numbers.
constexpr int32_t kPreviewView = 0, kPreviewName = 1;

const char* Text(int32_t number) {
    return g_poShell ? g_poShell->GetString(number) : "";
}

} // namespace

BackgroundsDialog::BackgroundsDialog()
    : PictureListDialog(PIC_DIALOG_SAVE, kWidth, kHeight,
                        {STR_BACKGROUNDS_HELP_OK, STR_BACKGROUNDS_HELP_CANCEL, STR_BACKGROUNDS_HELP_APPLY,
                         STR_BACKGROUNDS_HELP_LIST, STR_BACKGROUNDS_HELP_LIST2}) {}

BackgroundsDialog::~BackgroundsDialog() {
    // Clears the global just when it points to this dialog, so another one registered there is
    // left alone.
    if (g_poBackgroundsDialog == this) g_poBackgroundsDialog = nullptr;
}

void BackgroundsDialog::Build() {
    Shell* shell = TheShell();
    AddBandTitle(0, Text(STR_BACKGROUNDS_TITLE), FONT_DIALOG_TITLE, 542, 1);
    EtchedLine(this, 554, 1, 3, 344);
    AddOkCancelApply(this, 284, 352, 90);
    AddText(nullptr, -1, Text(STR_BACKGROUNDS_LIST), FONT_BUTTON, 200, 20, 25, 58, 1,
            JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddTallList(this, nullptr, 19, 56);

    AddView(nullptr, kPreviewView, shell ? shell->GetBackground(0) : 0, 307, 59, 2, 0, 255, false);
    AddText(nullptr, kPreviewName, "", FONT_BODY, 215, 17, 307, 40, 3, JUSTIFY_LEFT | JUSTIFY_TOP, -1);

    AddHelpBox(293, 251, 244, 84, 230, 71);
    // Comes after the list, preview and caption are added, because OnListSelect looks them up by
    // id.
    Init();
    // Without the disc the tables keep the default felt.
    if (g_poApplication && g_poApplication->m_bNoDisc)
        if (zelListBox* list = FindListBox(0)) list->DisableScrolling();
}

// The id travels with its row, so sorting by name cannot detach a row from its background.
void BackgroundsDialog::FillList(Shell* shell, zelListBox* list) {
    for (int i = 0; i < shell->GetNumBackgrounds(); ++i) {
        const int32_t id = shell->GetBackground(i);
        const char* name = shell->GetBackgroundName(id);
        list->AddItem(new PictureListItem(id), name ? name : "");
    }
    list->Sort();
    // The random felt stays last, whatever its name.
    list->AddItem(new PictureListItem(-1), Text(STR_BACKGROUND_RANDOM));
}

// Without a logged-in player the answer is false and entry is left untouched.
bool BackgroundsDialog::GetCurrentEntry(Shell* shell, int32_t* entry) const {
    Player* me = shell->GetLoggedInPlayer();
    if (!me) return false;
    if (me->IsEmpty()) ZEL_ASSERT_EXPR("!IsEmpty()");
    *entry = me->GetGameSettings()->iBackground;
    return true;
}

void BackgroundsDialog::OnListSelect(int32_t) {
    Shell* shell = TheShell();
    zelListBox* list = FindListBox(0);
    // The selection is tested first because GetSelectedBackground answers 0 when no row is
    // selected, which would pass for a real choice.
    if (!shell || !list || list->GetSelection() < 0) return;
    const int32_t id = GetSelectedBackground();
    if (zelView* preview = FindView(kPreviewView))
        preview->SetView(id == -1 ? PIC_FELT_PREVIEW_RANDOM : shell->GetBackgroundPreview(id));
    SetText(kPreviewName, list->GetItemText(list->GetSelection()));
}

void BackgroundsDialog::CloseIn(Room* room) {
    room->CloseBackgroundsDialog();
}

void BackgroundsDialog::Apply() {
    Shell* shell = TheShell();
    zelListBox* list = FindListBox(0);
    Player* me = shell ? shell->GetLoggedInPlayer() : nullptr;
    if (!me || !list || list->GetSelection() < 0) return;
    GameSettings* gs = me->GetGameSettings();
    // The old value is kept to tell whether the room has to change. Going from 3 to -1 saves and
    // lays a new felt; applying -1 over -1 saves again but leaves the table as it is.
    const int32_t before = gs->iBackground;
    gs->iBackground = GetSelectedBackground();
    SaveCurrentPlayerOrSay();
    if (gs->iBackground != before)
        if (Room* room = dynamic_cast<Room*>(g_poRoom)) room->ApplyBackground();
}

/*
 * Lets the player pick a card back from a list, with a preview that follows the selection. Build
 * makes the list and the preview only when the current room does not force a back of its own;
 * OnListSelect and Apply ask the same question again before they use the selection. Apply stores
 * the choice first, then saves the profile, then tells the room.
 */
#include "shell/CardsDialog.h"

#include "data/DataIds.h"
#include "shell/DialogParts.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelEvent.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cstdio>

namespace {

constexpr int32_t kWidth = 440, kHeight = 380;
constexpr int32_t kPreviewView = 0;

const char* Text(int32_t number) {
    return g_poShell ? g_poShell->GetString(number) : "";
}
bool BackIsForced() {
    Room* room = CurrentRoom();
    return room && room->GetForcedCardBack() != 0;
}

} // namespace

CardsDialog::CardsDialog()
    : PictureListDialog(PIC_DIALOG_CARDS, kWidth, kHeight,
                        {STR_CARDS_HELP_OK, STR_CARDS_HELP_CANCEL, STR_CARDS_HELP_APPLY, STR_CARDS_HELP_LIST,
                         STR_CARDS_HELP_LIST2}) {}

CardsDialog::~CardsDialog() {
    // The global is cleared only while it still points here, so destroying an old dialog does not
    // lose a newer one.
    if (g_poCardsDialog == this) g_poCardsDialog = nullptr;
}

void CardsDialog::Build() {
    Shell* shell = TheShell();
    const bool choosable = !BackIsForced();
    AddBandTitle(0, "Cards", FONT_DIALOG_TITLE, 423, 1);
    EtchedLine(this, 433, 1, 3, 337);
    AddOkCancelApply(this, 164, 349, 90);
    if (choosable) {
        AddText(nullptr, -1, Text(STR_CARDS_LIST), FONT_BUTTON, 200, 20, 12, 105, 1,
                JUSTIFY_LEFT | JUSTIFY_TOP, -1);
        AddTallList(this, nullptr, 6, 103);
        AddView(nullptr, kPreviewView, shell ? shell->GetPlayerCardBack() : 0, 276, 106, 1, 0, 255, false);
    }
    // Below the preview: a whole card back reaches below y 197.
    AddHelpBox(247, 215, 184, 116, 170, 102);
    if (choosable) Init();
}

void CardsDialog::FillList(Shell* shell, zelListBox* list) {
    const int32_t named = shell->GetCardBackExtra();
    for (int i = 0; i < shell->GetNumCardBacks(); ++i) {
        char name[64];
        // A nonzero value is the string number of the first back's name, and the others follow in
        // the order of the backs. Names pass through %s so that a percent sign in one is not read
        // as a format; longer ones are cut to 63 characters.
        if (named)
            snprintf(name, sizeof name, "%s", Text(named + i));
        else
            // Without names of its own a back is listed by its number, in order.
            snprintf(name, sizeof name, Text(STR_CARDS_ROW), i + 1);
        list->AddItem(new PictureListItem(shell->GetCardBack(i)), name);
    }
    // Each row carries its back in its PictureListItem, so reordering the rows does not change
    // which back a row selects.
    if (named) list->Sort();
}

bool CardsDialog::GetCurrentEntry(Shell* shell, int32_t* entry) const {
    *entry = shell->GetPlayerCardBack();
    return true;
}

void CardsDialog::OnListSelect(int32_t) {
    if (BackIsForced()) return;
    const int32_t back = GetSelectedCardBack();
    // A back of 0 means that no row is selected; the preview then keeps its picture.
    if (zelView* preview = FindView(kPreviewView); preview && back) preview->SetView(back);
}

void CardsDialog::CloseIn(Room* room) {
    room->CloseCardsDialog();
}

void CardsDialog::Apply() {
    Shell* shell = TheShell();
    if (!shell) return;
    // A stored back that is not listed is kept as it is.
    if (!BackIsForced())
        if (const int32_t back = GetSelectedCardBack()) shell->SetPlayerCardBack(back);
    SaveCurrentPlayerOrSay();
    if (Room* room = CurrentRoom()) room->OnCardsChanged();
}

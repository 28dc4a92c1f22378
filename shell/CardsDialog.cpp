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
constexpr uint8_t kEtch[3] = {120, 124, 161};
constexpr int32_t kPreviewView = 0;

Shell* TheShell() {
    return g_poProductShell;
}
const char* Text(int32_t number) {
    return g_poShell ? g_poShell->GetString(number) : "";
}
Room* CurrentRoom() {
    return dynamic_cast<Room*>(g_poRoom);
}
bool BackIsForced() {
    Room* room = CurrentRoom();
    return room && room->GetForcedCardBack() != 0;
}

} // namespace

CardBacksListText::~CardBacksListText() = default;

// ---- help

CardsDialogHelpGroupBox::~CardsDialogHelpGroupBox() = default;

void CardsDialogHelpGroupBox::HandleEvent(zelEvent* event) {
    CardsDialog* dialog = g_poCardsDialog;
    if (!dialog || !event) return;
    Shell* shell = TheShell();
    zelListBox* list = dialog->FindListBox(0);
    struct Entry {
        zelFeature* control;
        int32_t help;
    } const entries[] = {
        {dialog->FindButton(0), STR_CARDS_HELP_OK},
        {dialog->FindButton(1), STR_CARDS_HELP_CANCEL},
        {dialog->FindButton(2), STR_CARDS_HELP_APPLY},
        {list ? list->GetBackground() : nullptr,
         shell && shell->UsesAlternateDialogHelp() ? STR_CARDS_HELP_LIST : STR_CARDS_HELP_LIST2},
    };
    for (const Entry& e : entries)
        if (e.control && e.control->OnMe(event)) {
            SetHelpText(Text(e.help));
            return;
        }
    if (event->m_iType == EVENT_MOUSE_MOVE) SetHelpText("");
}

// ---- the dialog

CardsDialog::CardsDialog() : zelDialogBox(true, nullptr) {
    SetPicture(PIC_DIALOG_CARDS, 0);
    SetSize(kWidth, kHeight);
}

CardsDialog::~CardsDialog() {
    if (g_poCardsDialog == this) g_poCardsDialog = nullptr;
    delete m_poHelpBox;
    m_poHelpBox = nullptr;
}

void CardsDialog::Build() {
    Shell* shell = TheShell();
    const bool choosable = !BackIsForced();
    AddText(nullptr, 0, "Cards", FONT_DIALOG_TITLE, 427, 25, 3, 5, 1, JUSTIFY_RIGHT | JUSTIFY_TOP, -1);
    EtchedLine(this, 433, 1, 3, 337);
    AddOkCancelApply(this, 164, 349, 90);
    if (choosable) {
        AddText(nullptr, -1, Text(STR_CARDS_LIST), FONT_BUTTON, 200, 20, 12, 105, 1,
                JUSTIFY_LEFT | JUSTIFY_TOP, -1);
        AddTallList(this, nullptr, 6, 103);
        AddView(nullptr, kPreviewView, shell ? shell->GetPlayerCardBack() : 0, 276, 106, 1, 0, 255, false);
    }
    m_poHelpBox = new CardsDialogHelpGroupBox;
    m_poHelpBox->SetPlane(this);
    // Below the preview: a whole card back reaches below y 197.
    m_poHelpBox->Setup(247, 215, 1, 184, 116, kEtch[0], kEtch[1], kEtch[2], 255, 255, 255,
                       Text(STR_LABEL_HELP), FONT_BUTTON, 10, 10, 170, 102, FONT_HELP, false, -1);
    m_poHelpBox->Show();
    if (choosable) Init();
}

void CardsDialog::Init() {
    FillList();
    SelectCurrent();
}

void CardsDialog::FillList() {
    Shell* shell = TheShell();
    zelListBox* list = FindListBox(0);
    if (!list) {
        ZEL_ASSERT_EXPR("GetListBox(0)");
        return;
    }
    if (!shell) return;
    const int32_t named = shell->GetCardBackExtra();
    for (int i = 0; i < shell->GetNumCardBacks(); ++i) {
        char name[64];
        if (named)
            snprintf(name, sizeof name, "%s", Text(named + i));
        else
            // Without names of its own a back is listed by its number, in order.
            snprintf(name, sizeof name, Text(STR_CARDS_ROW), i + 1);
        list->AddItem(new CardBacksListText(shell->GetCardBack(i)), name);
    }
    if (named) list->Sort();
}

void CardsDialog::SelectCurrent() {
    Shell* shell = TheShell();
    zelListBox* list = FindListBox(0);
    if (!shell || !list) return;
    const int32_t current = shell->GetPlayerCardBack();
    for (int32_t i = 0; i < list->GetNumItems(); ++i)
        if (static_cast<CardBacksListText*>(list->GetItem(i))->m_iEntryId == current) {
            list->SetSelection(i, true);
            return;
        }
}

int32_t CardsDialog::GetSelectedCardBack() const {
    zelListBox* list = FindListBox(0);
    if (!list || list->GetSelection() < 0 || list->GetSelection() >= list->GetNumItems()) return 0;
    return static_cast<CardBacksListText*>(list->GetItem(list->GetSelection()))->m_iEntryId;
}

void CardsDialog::OnListSelect(int32_t) {
    if (BackIsForced()) return;
    const int32_t back = GetSelectedCardBack();
    if (zelView* preview = FindView(kPreviewView); preview && back) preview->SetView(back);
}

void CardsDialog::OnButton(int32_t id) {
    Room* room = CurrentRoom();
    switch (id) {
    case 0:
        Apply();
        if (room) room->CloseCardsDialog();
        break;
    case 1:
        if (room) room->CloseCardsDialog();
        break;
    case 2:
        Apply();
        break;
    default:
        break;
    }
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

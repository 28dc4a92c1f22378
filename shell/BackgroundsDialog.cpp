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
constexpr uint8_t kEtch[3] = {120, 124, 161};
constexpr int32_t kPreviewView = 0, kPreviewName = 1;

Shell* TheShell() {
    return g_poProductShell;
}
const char* Text(int32_t number) {
    return g_poShell ? g_poShell->GetString(number) : "";
}

} // namespace

BackgroundsListText::~BackgroundsListText() = default;

// ---- help

BackgroundsDialogHelpGroupBox::~BackgroundsDialogHelpGroupBox() = default;

void BackgroundsDialogHelpGroupBox::HandleEvent(zelEvent* event) {
    BackgroundsDialog* dialog = g_poBackgroundsDialog;
    if (!dialog || !event) return;
    Shell* shell = TheShell();
    zelListBox* list = dialog->FindListBox(0);
    struct Entry {
        zelFeature* control;
        int32_t help;
    } const entries[] = {
        {dialog->FindButton(0), STR_BACKGROUNDS_HELP_OK},
        {dialog->FindButton(1), STR_BACKGROUNDS_HELP_CANCEL},
        {dialog->FindButton(2), STR_BACKGROUNDS_HELP_APPLY},
        {list ? list->GetBackground() : nullptr,
         shell && shell->UsesAlternateDialogHelp() ? STR_BACKGROUNDS_HELP_LIST : STR_BACKGROUNDS_HELP_LIST2},
    };
    for (const Entry& e : entries)
        if (e.control && e.control->OnMe(event)) {
            SetHelpText(Text(e.help));
            return;
        }
    if (event->m_iType == EVENT_MOUSE_MOVE) SetHelpText("");
}

// ---- the dialog

BackgroundsDialog::BackgroundsDialog() : zelDialogBox(true, nullptr) {
    SetPicture(PIC_DIALOG_SAVE, 0);
    SetSize(kWidth, kHeight);
}

BackgroundsDialog::~BackgroundsDialog() {
    if (g_poBackgroundsDialog == this) g_poBackgroundsDialog = nullptr;
    delete m_poHelpBox;
    m_poHelpBox = nullptr;
}

void BackgroundsDialog::Build() {
    Shell* shell = TheShell();
    AddText(nullptr, 0, Text(STR_BACKGROUNDS_TITLE), FONT_DIALOG_TITLE, 546, 25, 3, 3, 1,
            JUSTIFY_RIGHT | JUSTIFY_MIDDLE, -1);
    EtchedLine(this, 554, 1, 3, 344);
    AddOkCancelApply(this, 284, 352, 90);
    AddText(nullptr, -1, Text(STR_BACKGROUNDS_LIST), FONT_BUTTON, 200, 20, 25, 58, 1,
            JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddTallList(this, nullptr, 19, 56);

    AddView(nullptr, kPreviewView, shell ? shell->GetBackground(0) : 0, 307, 59, 2, 0, 255, false);
    AddText(nullptr, kPreviewName, "", FONT_BODY, 215, 17, 307, 40, 3, JUSTIFY_LEFT | JUSTIFY_TOP, -1);

    m_poHelpBox = new BackgroundsDialogHelpGroupBox;
    m_poHelpBox->SetPlane(this);
    m_poHelpBox->Setup(293, 251, 1, 244, 84, kEtch[0], kEtch[1], kEtch[2], 255, 255, 255,
                       Text(STR_LABEL_HELP), FONT_BUTTON, 10, 10, 230, 71, FONT_HELP, false, -1);
    m_poHelpBox->Show();
    Init();
}

void BackgroundsDialog::Init() {
    FillList();
    SelectCurrent();
    // Without the disc the tables keep the default felt.
    if (g_poApplication && g_poApplication->m_bNoDisc)
        if (zelListBox* list = FindListBox(0)) list->DisableScrolling();
}

void BackgroundsDialog::FillList() {
    Shell* shell = TheShell();
    zelListBox* list = FindListBox(0);
    if (!list) {
        ZEL_ASSERT_EXPR("GetListBox(0)");
        return;
    }
    if (!shell) return;
    for (int i = 0; i < shell->GetNumBackgrounds(); ++i) {
        const int32_t id = shell->GetBackground(i);
        const char* name = shell->GetBackgroundName(id);
        list->AddItem(new BackgroundsListText(id), name ? name : "");
    }
    list->Sort();
    // The random felt stays last, whatever its name.
    list->AddItem(new BackgroundsListText(-1), Text(STR_BACKGROUND_RANDOM));
}

void BackgroundsDialog::SelectCurrent() {
    Shell* shell = TheShell();
    zelListBox* list = FindListBox(0);
    Player* me = shell ? shell->GetLoggedInPlayer() : nullptr;
    if (!list || !me) return;
    if (me->IsEmpty()) ZEL_ASSERT_EXPR("!IsEmpty()");
    const int32_t current = me->GetGameSettings()->iBackground;
    for (int32_t i = 0; i < list->GetNumItems(); ++i)
        if (static_cast<BackgroundsListText*>(list->GetItem(i))->m_iEntryId == current) {
            list->SetSelection(i, true);
            return;
        }
}

int32_t BackgroundsDialog::GetSelectedBackground() const {
    zelListBox* list = FindListBox(0);
    if (!list || list->GetSelection() < 0 || list->GetSelection() >= list->GetNumItems()) return 0;
    return static_cast<BackgroundsListText*>(list->GetItem(list->GetSelection()))->m_iEntryId;
}

void BackgroundsDialog::OnListSelect(int32_t) {
    Shell* shell = TheShell();
    zelListBox* list = FindListBox(0);
    if (!shell || !list || list->GetSelection() < 0) return;
    const int32_t id = GetSelectedBackground();
    if (zelView* preview = FindView(kPreviewView))
        preview->SetView(id == -1 ? PIC_FELT_PREVIEW_RANDOM : shell->GetBackgroundPreview(id));
    SetText(kPreviewName, list->GetItemText(list->GetSelection()));
}

void BackgroundsDialog::OnButton(int32_t id) {
    Room* room = dynamic_cast<Room*>(g_poRoom);
    switch (id) {
    case 0:
        Apply();
        if (room) room->CloseBackgroundsDialog();
        break;
    case 1:
        if (room) room->CloseBackgroundsDialog();
        break;
    case 2:
        Apply();
        break;
    default:
        break;
    }
}

void BackgroundsDialog::Apply() {
    Shell* shell = TheShell();
    zelListBox* list = FindListBox(0);
    Player* me = shell ? shell->GetLoggedInPlayer() : nullptr;
    if (!me || !list || list->GetSelection() < 0) return;
    GameSettings* gs = me->GetGameSettings();
    const int32_t before = gs->iBackground;
    gs->iBackground = GetSelectedBackground();
    SaveCurrentPlayerOrSay();
    if (gs->iBackground != before)
        if (Room* room = dynamic_cast<Room*>(g_poRoom)) room->ApplyBackground();
}

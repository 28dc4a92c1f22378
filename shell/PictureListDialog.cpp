/*
 * Runs the common part of the picture-choosing dialogs; derived classes supply the rows, the entry
 * in use, and what applying and closing mean. Init has FillList add rows to list box 0 and then
 * selects the current one, OnButton turns the buttons into Apply and CloseIn, and the help box
 * describes the control an event falls on. Rows are cast to PictureListItem unchecked, so FillList
 * must add nothing else.
 */
#include "shell/PictureListDialog.h"

#include "data/DataIds.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelEvent.h"

namespace {

constexpr uint8_t kEtch[3] = {120, 124, 161};

const char* Text(int32_t number) {
    return g_poShell ? g_poShell->GetString(number) : "";
}

} // namespace

PictureListItem::~PictureListItem() = default;

// ---- help

PictureListHelpGroupBox::~PictureListHelpGroupBox() = default;

void PictureListHelpGroupBox::HandleEvent(zelEvent* event) {
    zelDialogBox* dialog = m_poDialog;
    if (!dialog || !event) return;
    Shell* shell = g_poProductShell;
    zelListBox* list = dialog->FindListBox(0);
    struct Entry {
        zelFeature* control;
        int32_t help;
    } const entries[] = {
        {dialog->FindButton(0), m_oHelp.ok},
        {dialog->FindButton(1), m_oHelp.cancel},
        {dialog->FindButton(2), m_oHelp.apply},
        {list ? list->GetBackground() : nullptr,
         shell && shell->UsesAlternateDialogHelp() ? m_oHelp.listAlternate : m_oHelp.list},
    };
    // The first control hit wins, and a control the dialog lacks is null and passed over. Away
    // from the controls only a mouse move clears the text; other events leave it standing.
    for (const Entry& e : entries)
        if (e.control && e.control->OnMe(event)) {
            SetHelpText(Text(e.help));
            return;
        }
    if (event->m_iType == EVENT_MOUSE_MOVE) SetHelpText("");
}

// ---- the dialog

PictureListDialog::PictureListDialog(int32_t picture, int32_t width, int32_t height,
                                     const PictureListHelp& help)
    : zelDialogBox(true, nullptr), m_oHelp(help) {
    SetPicture(picture, 0);
    SetSize(width, height);
}

PictureListDialog::~PictureListDialog() {
    delete m_poHelpBox;
    m_poHelpBox = nullptr;
}

void PictureListDialog::AddHelpBox(int32_t x, int32_t y, int32_t width, int32_t height, int32_t textWidth,
                                   int32_t textHeight) {
    // The box copies the help numbers but keeps a plain pointer back to this dialog, which deletes
    // it in its destructor.
    m_poHelpBox = new PictureListHelpGroupBox(this, m_oHelp);
    m_poHelpBox->SetPlane(this);
    m_poHelpBox->Setup(x, y, 1, width, height, kEtch[0], kEtch[1], kEtch[2], 255, 255, 255,
                       Text(STR_LABEL_HELP), FONT_BUTTON, 10, 10, textWidth, textHeight, FONT_HELP, false,
                       -1);
    m_poHelpBox->Show();
}

// Calls pure virtual methods, so it cannot run from this class's constructor; list box 0 must
// exist by then.
void PictureListDialog::Init() {
    zelListBox* list = FindListBox(0);
    if (!list) {
        ZEL_ASSERT_EXPR("GetListBox(0)");
        return;
    }
    Shell* shell = g_poProductShell;
    if (!shell) return;
    FillList(shell, list);
    int32_t current = 0;
    if (GetCurrentEntry(shell, &current)) SelectEntry(current);
}

int32_t PictureListDialog::GetSelectedEntry() const {
    zelListBox* list = FindListBox(0);
    if (!list || list->GetSelection() < 0 || list->GetSelection() >= list->GetNumItems()) return 0;
    return static_cast<PictureListItem*>(list->GetItem(list->GetSelection()))->m_iEntryId;
}

void PictureListDialog::SelectEntry(int32_t entry) {
    zelListBox* list = FindListBox(0);
    if (!list) return;
    // The first match wins, and an entry that is not listed leaves the selection as it was.
    for (int32_t i = 0; i < list->GetNumItems(); ++i)
        if (static_cast<PictureListItem*>(list->GetItem(i))->m_iEntryId == entry) {
            list->SetSelection(i, true);
            return;
        }
}

void PictureListDialog::OnButton(int32_t id) {
    Room* room = dynamic_cast<Room*>(g_poRoom);
    switch (id) {
    case 0:
        // Applied before closing, while the list and its selection still exist. Without a Room, OK
        // still applies but closes nothing.
        Apply();
        if (room) CloseIn(room);
        break;
    case 1:
        if (room) CloseIn(room);
        break;
    case 2:
        Apply();
        break;
    default:
        break;
    }
}

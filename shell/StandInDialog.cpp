#include "shell/StandInDialog.h"

#include "data/DataIds.h"
#include "shell/Room.h"
#include "zellib/zelButton.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

#include <cstring>

namespace {
// The small dialog face (256 x 166) and its default button.
constexpr int32_t kFacePicture = PIC_DIALOG_SMALL;
constexpr int32_t kOkButtonPicture = PIC_BUTTON_OK;
} // namespace

StandInDialog::StandInDialog(const char* name, Closer closer)
    : zelDialogBox(true, nullptr), m_pCloser(closer) {
    strncpy(m_szName, name ? name : "", sizeof m_szName - 1);
}

StandInDialog::~StandInDialog() = default;

void StandInDialog::Build() {
    SetPicture(kFacePicture, 0);
    SetSize(256, 166);
    AddText(nullptr, 0, m_szName, FONT_DIALOG_TITLE, 244, 25, 5, 3, 2, JUSTIFY_LEFT | JUSTIFY_MIDDLE, -1);
    const char* ok = g_poShell ? g_poShell->GetString(STR_LABEL_OK) : "OK";
    AddButton(nullptr, 0, kOkButtonPicture, 86, 131, 2, ok, FONT_BUTTON, FONT_BUTTON_PRESSED,
              FONT_BUTTON_DISABLED, -1, 13);
    Center(0, 0);
}

void StandInDialog::Show() {
    Open();
}

void StandInDialog::OnButton(int32_t) {
    // The closer disposes of this dialog: nothing of it may be touched afterwards.
    if (Room* room = dynamic_cast<Room*>(g_poRoom); room && m_pCloser) (room->*m_pCloser)();
}

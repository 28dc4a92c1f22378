#include "shell/AboutDialog.h"

#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "zellib/zelText.h"

namespace {
constexpr int32_t kAboutFace = PIC_DIALOG_SMALL;
constexpr int32_t kOkButton = PIC_BUTTON_OK;
} // namespace

AboutDialog::AboutDialog() : zelDialogBox(true, nullptr) {}

AboutDialog::~AboutDialog() = default;

void AboutDialog::Build() {
    Shell* shell = g_poProductShell;
    const ShellPoint at = shell ? shell->GetAboutPosition() : ShellPoint{};
    SetPicture(kAboutFace, 0);
    AddView(nullptr, 0, shell ? shell->GetAboutPicture() : 0, 0, 0, 1, 0, 255, false);
    AddText(nullptr, 0, GetString(STR_ABOUT_TITLE), FONT_DIALOG_TITLE, 244, 25, 5, 3, 2,
            JUSTIFY_MIDDLE | JUSTIFY_RIGHT, -1);

    // The small print goes below the version text, however many lines it takes.
    const char* version = shell && shell->GetVersionText() ? shell->GetVersionText() : "";
    zelText scratch;
    scratch.SetFont(31);
    scratch.SetWidth(180);
    scratch.SetJustification(JUSTIFY_MIDDLE | JUSTIFY_LEFT);
    scratch.SetText(version);
    const int32_t lines = scratch.CountLines() > 0 ? scratch.CountLines() : 1;
    const int32_t lineHeight = scratch.GetLineHeight();
    const int32_t y = at.iY + 70 + (lines - 1) * lineHeight;
    AddText(nullptr, 1, version, FONT_BODY, 180, lines * lineHeight, at.iX + 92, at.iY + 50, 2,
            JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddText(nullptr, 2, GetString(STR_ABOUT_MADE_BY), FONT_BODY, 160, 18, at.iX + 92, y, 2,
            JUSTIFY_LEFT | JUSTIFY_TOP, -1);
    AddText(nullptr, 3, GetString(STR_ABOUT_PLAY_MONEY), FONT_BODY, 180, 18, at.iX + 92, y + 20, 2,
            JUSTIFY_LEFT | JUSTIFY_TOP, -1);

    AddButton(nullptr, 0, kOkButton, 86, 131, 2, GetString(STR_LABEL_OK), FONT_BUTTON, FONT_BUTTON_PRESSED,
              FONT_BUTTON_DISABLED, -1, 13);
    AddRect(nullptr, -1, 252, 1, 2, 124, 1, 120, 124, 161, 0, 0, 0);
    AddRect(nullptr, -1, 252, 1, 3, 125, 1, 255, 255, 255, 0, 0, 0);
}

void AboutDialog::OnButton(int32_t) {
    if (Room* room = dynamic_cast<Room*>(g_poRoom)) room->CloseAboutDialog();
}

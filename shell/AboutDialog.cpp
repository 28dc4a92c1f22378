#include "shell/AboutDialog.h"

#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "zellib/zelText.h"

#include <algorithm>

namespace {
constexpr int32_t kAboutFace = PIC_DIALOG_SMALL;
constexpr int32_t kOkButton = PIC_BUTTON_OK;
// The texts start right of the emblem and keep this much from the frame's right.
constexpr int32_t kTextX = 92, kTextWidth = 180, kTextMargin = 10;
} // namespace

AboutDialog::AboutDialog() : zelDialogBox(true, nullptr) {}

AboutDialog::~AboutDialog() = default;

void AboutDialog::Build() {
    Shell* shell = g_poProductShell;
    const ShellPoint at = shell ? shell->GetAboutPosition() : ShellPoint{};
    SetPicture(kAboutFace, 0);
    AddView(nullptr, 0, shell ? shell->GetAboutPicture() : 0, 0, 0, 1, 0, 255, false);
    AddBandTitle(0, GetString(STR_ABOUT_TITLE), FONT_DIALOG_TITLE, 242, 2);

    // The version and the small print below the emblem's right, each as many
    // lines as it takes in the width that keeps a margin from the frame, one
    // below the other; the last ends above the etched line over the button.
    const char* version = shell && shell->GetVersionText() ? shell->GetVersionText() : "";
    const int32_t x = at.iX + kTextX;
    const int32_t width = std::min(kTextWidth, GetWidth() - kTextMargin - x);
    int32_t y = at.iY + 50;
    const struct {
        int32_t id;
        const char* text;
    } lines[] = {{1, version}, {2, GetString(STR_ABOUT_MADE_BY)}, {3, GetString(STR_ABOUT_PLAY_MONEY)}};
    for (const auto& line : lines) {
        zelText scratch;
        scratch.SetFont(FONT_BODY);
        scratch.SetWidth(width);
        scratch.SetJustification(JUSTIFY_LEFT | JUSTIFY_TOP);
        scratch.SetText(line.text);
        const int32_t lineHeight = scratch.GetLineHeight();
        const int32_t height = std::max<int32_t>(1, scratch.CountLines()) * lineHeight;
        AddText(nullptr, line.id, line.text, FONT_BODY, width, height, x, y, 2, JUSTIFY_LEFT | JUSTIFY_TOP,
                -1);
        y += height + std::max<int32_t>(2, 20 - lineHeight);
    }

    AddButton(nullptr, 0, kOkButton, 86, 131, 2, GetString(STR_LABEL_OK), FONT_BUTTON, FONT_BUTTON_PRESSED,
              FONT_BUTTON_DISABLED, -1, 13);
    AddRect(nullptr, -1, 252, 1, 2, 124, 1, 120, 124, 161, 0, 0, 0);
    AddRect(nullptr, -1, 252, 1, 3, 125, 1, 255, 255, 255, 0, 0, 0);
}

void AboutDialog::OnButton(int32_t) {
    if (Room* room = dynamic_cast<Room*>(g_poRoom)) room->CloseAboutDialog();
}

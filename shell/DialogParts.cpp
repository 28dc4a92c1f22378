#include "shell/DialogParts.h"

#include "data/DataIds.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelPlane.h"

#include <string>

namespace {
constexpr uint8_t kEtch[3] = {120, 124, 161};

const char* Text(int32_t number) {
    return g_poShell ? g_poShell->GetString(number) : "";
}
} // namespace

void EtchedLine(zelPlane* plane, int32_t width, int32_t height, int32_t x, int32_t y) {
    if (!plane) return;
    plane->AddRect(nullptr, -1, width, height, x, y, 1, kEtch[0], kEtch[1], kEtch[2], 0, 0, 0);
    plane->AddRect(nullptr, -1, width, height, x + 1, y + 1, 1, 255, 255, 255, 0, 0, 0);
}

void AddOkCancelApply(zelPlane* plane, int32_t x, int32_t y, int32_t step) {
    if (!plane) return;
    const struct {
        int32_t picture, label, hotkey;
    } buttons[] = {{PIC_BUTTON_OK, STR_LABEL_OK, 13},
                   {PIC_BUTTON, STR_LABEL_CANCEL, 27},
                   {PIC_BUTTON, STR_LABEL_APPLY, 0}};
    for (int32_t i = 0; i < 3; ++i)
        plane->AddButton(nullptr, i, buttons[i].picture, x + step * i, y, 1, Text(buttons[i].label),
                         FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, buttons[i].hotkey);
}

bool SaveProfileOrSay(Player* player) {
    // A seat without a profile of its own has no file to keep.
    if (!player || !player->GetProfileFile()[0]) return false;
    if (player->SaveProfile()) return true;
    std::string text = Text(STR_PROFILE_NOT_SAVED);
    ShowMessage(text.c_str(), Text(STR_PROFILE_NOT_SAVED_CAP), ZMB_OK | ZMB_ICONWARNING);
    return false;
}

bool SaveCurrentPlayerOrSay() {
    Shell* shell = g_poProductShell;
    return shell && SaveProfileOrSay(shell->GetLoggedInPlayer());
}

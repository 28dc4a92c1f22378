#include "shell/DialogParts.h"

#include "data/DataIds.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelListBox.h"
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

zelListBox* AddTallList(zelPlane* plane, zelListBox* list, int32_t x, int32_t y) {
    if (!plane) return nullptr;
    zelListBoxSetup setup = {.oScroll = {.iBackground = PIC_LIST_TALL,
                                         .iX = x,
                                         .iY = y,
                                         .iPriority = 1,
                                         .iOrientation = 0,
                                         .iForwardArrow = PIC_SCROLL_DOWN,
                                         .iForwardX = 211,
                                         .iForwardY = 206,
                                         .iBackArrow = PIC_SCROLL_UP,
                                         .iBackX = 211,
                                         .iBackY = 22,
                                         .iThumb = PIC_SCROLL_THUMB_VERTICAL,
                                         .iThumbCross = 210,
                                         .iTrackStart = 37,
                                         .iTrackEnd = 187,
                                         .iTrackX = 210,
                                         .iTrackY = 37,
                                         .iTrackWidth = 16,
                                         .iTrackHeight = 165},
                             .iRowX = 7,
                             .iRowY = 24,
                             .iRowWidth = 200,
                             .iRowHeight = 16,
                             .iVisibleRows = 12,
                             .iNormalFont = FONT_BODY,
                             .iSelectedFont = FONT_BODY_HILITE,
                             .iDisabledFont = FONT_BODY_DISABLED,
                             .iIconView = PIC_LIST_HIGHLIGHT};
    return plane->AddListBox(list, 0, setup);
}

zelListBox* AddShortList(zelPlane* plane, zelListBox* list, int32_t id, int32_t x, int32_t y) {
    if (!plane) return nullptr;
    zelListBoxSetup setup = {.oScroll = {.iBackground = PIC_LIST_SHORT,
                                         .iX = x,
                                         .iY = y,
                                         .iPriority = 1,
                                         .iOrientation = 0,
                                         .iForwardArrow = PIC_SCROLL_DOWN,
                                         .iForwardX = 211,
                                         .iForwardY = 108,
                                         .iBackArrow = PIC_SCROLL_UP,
                                         .iBackX = 211,
                                         .iBackY = 22,
                                         .iThumb = PIC_SCROLL_THUMB_VERTICAL,
                                         .iThumbCross = 210,
                                         .iTrackStart = 38,
                                         .iTrackEnd = 88,
                                         .iTrackX = 210,
                                         .iTrackY = 39,
                                         .iTrackWidth = 16,
                                         .iTrackHeight = 67},
                             .iRowX = 7,
                             .iRowY = 24,
                             .iRowWidth = 200,
                             .iRowHeight = 16,
                             .iVisibleRows = 6,
                             .iNormalFont = FONT_BODY,
                             .iSelectedFont = FONT_BODY_HILITE,
                             .iDisabledFont = FONT_BODY_DISABLED,
                             .iIconView = PIC_LIST_HIGHLIGHT};
    return plane->AddListBox(list, id, setup);
}

zelScrollBox* AddPictureChooser(zelPlane* plane, zelScrollBox* box, int32_t x, int32_t y) {
    if (!plane) return nullptr;
    return plane->AddScrollBox(box, 0,
                               {.iBackground = PIC_PICTURE_CHOOSER,
                                .iX = x,
                                .iY = y,
                                .iPriority = 1,
                                .iOrientation = 1,
                                .iForwardArrow = PIC_SCROLL_RIGHT,
                                .iForwardX = 138,
                                .iForwardY = 113,
                                .iBackArrow = PIC_SCROLL_LEFT,
                                .iBackX = 4,
                                .iBackY = 113,
                                .iThumb = PIC_SCROLL_THUMB_HORIZONTAL,
                                .iThumbCross = 112,
                                .iTrackStart = 18,
                                .iTrackEnd = 118,
                                .iTrackX = 20,
                                .iTrackY = 112,
                                .iTrackWidth = 116,
                                .iTrackHeight = 16});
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

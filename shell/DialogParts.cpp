/*
 * Adds ready-made controls to a plane the caller supplies, and turns a failed write into a message
 * for the player. The list builders pass a shape each to one shared layout, so a change to that
 * layout reaches both. For profiles, SaveCurrentPlayerOrSay finds the logged-in player and
 * SaveProfileOrSay tries the write; when it fails, TellProfileNotSaved takes the error and
 * WriteFailureText picks the wording for it. With a null plane the builders add nothing, and those
 * that return a control return null.
 */
#include "shell/DialogParts.h"

#include "data/DataIds.h"
#include "shell/MessageFormat.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "shell/UserFiles.h"
#include "zellib/platform/MessageBoxHook.h"
#include "zellib/zelListBox.h"
#include "zellib/zelPlane.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace {
constexpr uint8_t kEtch[3] = {120, 124, 161};

// An empty text stands in while there is no shell, so the callers need no check of their own.
const char* Text(int32_t number) {
    return g_poShell ? g_poShell->GetString(number) : "";
}
} // namespace

void EtchedLine(zelPlane* plane, int32_t width, int32_t height, int32_t x, int32_t y, int32_t shift) {
    if (!plane) return;
    // The dark line at (3, 384) with shift 1 gets its white partner at (4, 385); together they
    // look like a groove in the surface.
    plane->AddRect(nullptr, -1, width, height, x, y, 1, kEtch[0], kEtch[1], kEtch[2], 0, 0, 0);
    plane->AddRect(nullptr, -1, width, height, x + shift, y + 1, 1, 255, 255, 255, 0, 0, 0);
}

void AddOkCancelApply(zelPlane* plane, int32_t x, int32_t y, int32_t step) {
    if (!plane) return;
    const struct {
        int32_t picture, label, hotkey;
    } buttons[] = {{PIC_BUTTON_OK, STR_LABEL_OK, 13},
                   {PIC_BUTTON, STR_LABEL_CANCEL, 27},
                   {PIC_BUTTON, STR_LABEL_APPLY, 0}};
    // The loop index is also the button's id, so the order of the table fixes what a dialog's
    // OnButton receives. With x 244 and step 90 the buttons stand at 244, 334 and 424.
    for (int32_t i = 0; i < 3; ++i)
        plane->AddButton(nullptr, i, buttons[i].picture, x + step * i, y, 1, Text(buttons[i].label),
                         FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, buttons[i].hotkey);
}

namespace {

// The shell's lists of rows 16 high: the tall one and the short one differ
// only in their picture, their height and the reach of the thumb.
struct ListShape {
    // These values depend on each other and on the picture. The rows start at 24, so twelve of
    // them end at 24 + 12 * 16 = 216. The track ends just above the forward arrow: 37 + 165 = 202
    // against 206 in the tall list, 39 + 67 = 106 against 108 in the short one.
    int32_t background, forwardY, trackStart, trackEnd, trackY, trackHeight, rows;
};
constexpr ListShape kTallList{PIC_LIST_TALL, 206, 37, 187, 37, 165, 12};
constexpr ListShape kShortList{PIC_LIST_SHORT, 108, 38, 88, 39, 67, 6};

zelListBox* AddList(zelPlane* plane, zelListBox* list, int32_t id, int32_t x, int32_t y,
                    const ListShape& shape) {
    if (!plane) return nullptr;
    zelListBoxSetup setup = {.oScroll = {.iBackground = shape.background,
                                         .iX = x,
                                         .iY = y,
                                         .iPriority = 1,
                                         .iOrientation = 0,
                                         .iForwardArrow = PIC_SCROLL_DOWN,
                                         .iForwardX = 211,
                                         .iForwardY = shape.forwardY,
                                         .iBackArrow = PIC_SCROLL_UP,
                                         .iBackX = 211,
                                         .iBackY = 22,
                                         .iThumb = PIC_SCROLL_THUMB_VERTICAL,
                                         .iThumbCross = 210,
                                         .iTrackStart = shape.trackStart,
                                         .iTrackEnd = shape.trackEnd,
                                         .iTrackX = 210,
                                         .iTrackY = shape.trackY,
                                         .iTrackWidth = 16,
                                         .iTrackHeight = shape.trackHeight},
                             .iRowX = 7,
                             .iRowY = 24,
                             .iRowWidth = 200,
                             .iRowHeight = 16,
                             .iVisibleRows = shape.rows,
                             .iNormalFont = FONT_BODY,
                             .iSelectedFont = FONT_BODY_HILITE,
                             .iDisabledFont = FONT_BODY_DISABLED,
                             .iIconView = PIC_LIST_HIGHLIGHT};
    return plane->AddListBox(list, id, setup);
}

} // namespace

zelListBox* AddTallList(zelPlane* plane, zelListBox* list, int32_t x, int32_t y) {
    // The id is fixed at 0, so another list on the same plane needs a different one to be told
    // apart.
    return AddList(plane, list, 0, x, y, kTallList);
}

zelListBox* AddShortList(zelPlane* plane, zelListBox* list, int32_t id, int32_t x, int32_t y) {
    return AddList(plane, list, id, x, y, kShortList);
}

zelScrollBox* AddPictureChooser(zelPlane* plane, zelScrollBox* box, int32_t x, int32_t y) {
    if (!plane) return nullptr;
    // Orientation 1 lays the box sideways, where the lists use 0. The thumb's cross offset
    // therefore matches the top of the track, 112, while in the lists it matches the track's left
    // edge, 210.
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

// The error number alone picks the wording. An error of 0 means that the cause was not recorded;
// it is named in words of its own, since strerror(0) would speak of success.
std::string WriteFailureText(const WriteFailureTexts& texts, const std::filesystem::path& file, int error,
                             bool earlier) {
    std::string text;
    // A used-up quota and a file above the size limit are told as a full disc, because in each
    // case there is no room for the data.
    if (error == ENOSPC || error == EDQUOT || error == EFBIG)
        text = Text(texts.full);
    else if (error == EACCES || error == EPERM || error == EROFS)
        text = FormatMessageString(Text(texts.folder), {file.parent_path().string()});
    else
        text = FormatMessageString(Text(STR_FILE_NOT_WRITTEN),
                                   {file.string(), std::string(error ? strerror(error) : "unknown error")});
    if (earlier && texts.kept) text += Text(texts.kept);
    return text;
}

void TellProfileNotSaved(const Player* player, int error) {
    // A negative error asks for the player's last one. Without a player it becomes 0, which ends
    // up as the unknown error.
    if (error < 0) error = player ? player->GetLastSaveError() : 0;
    const char* file = player ? player->GetProfileFile() : "";
    // With no file name, the empty last part makes the path end in a separator, so parent_path
    // still gives the user folder itself and not the folder above it. The text number 0 and the
    // false leave out the line about an earlier file.
    std::string text = WriteFailureText({STR_PROFILE_NOT_SAVED, STR_PROFILE_NOT_SAVED_FOLDER, 0},
                                        file[0] ? GetUserFilePath(file) : GetUserFolder() / "", error, false);
    ShowMessage(text.c_str(), Text(STR_PROFILE_NOT_SAVED_CAP), ZMB_OK | ZMB_ICONWARNING);
}

// False covers two cases: there was nothing to save, which passes silently, and the write failed,
// which the player has been told.
bool SaveProfileOrSay(Player* player) {
    // A seat without a profile of its own has no file to keep.
    if (!player || !player->GetProfileFile()[0]) return false;
    if (player->SaveProfile()) return true;
    // No error is passed, so the message takes the one the player recorded for the save just
    // tried.
    TellProfileNotSaved(player);
    return false;
}

// With no shell or nobody logged in the answer is false and no message appears.
bool SaveCurrentPlayerOrSay() {
    Shell* shell = g_poProductShell;
    return shell && SaveProfileOrSay(shell->GetLoggedInPlayer());
}

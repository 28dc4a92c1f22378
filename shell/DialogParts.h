// Pieces the shell's dialogs share: the etched lines, the OK / Cancel / Apply
// row, and the profile writes that tell the player when the disc refused them.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

class Player;
class zelListBox;
class zelPlane;
class zelScrollBox;

// A dark line with a white one a pixel below and `shift` pixels right.
void EtchedLine(zelPlane* plane, int32_t width, int32_t height, int32_t x, int32_t y, int32_t shift = 1);
// Buttons 0 OK, 1 Cancel and 2 Apply at (x + step * i, y); Enter and Escape on the first two.
void AddOkCancelApply(zelPlane* plane, int32_t x, int32_t y, int32_t step);
// The tall list of twelve rows (backgrounds, card backs) as list 0 at (x, y):
// the given list, or a plain one.
zelListBox* AddTallList(zelPlane* plane, zelListBox* list, int32_t x, int32_t y);
// The short list of six rows (players) as list `id` at (x, y).
zelListBox* AddShortList(zelPlane* plane, zelListBox* list, int32_t id, int32_t x, int32_t y);
// The picture chooser (portraits and faces) with its left and right arrows as
// scroll box 0 at (x, y).
zelScrollBox* AddPictureChooser(zelPlane* plane, zelScrollBox* box, int32_t x, int32_t y);
// Why a file of the player's could not be written, from the write's errno: a
// full disc (text `full`) and a folder the casino may not write in (`folder`,
// formatted with the folder) ask different things of the player; any other
// error is named as the system gives it. The line `kept` (0: none) follows
// only when an earlier file of that name stays as it was.
struct WriteFailureTexts {
    int32_t full = 0, folder = 0, kept = 0;
};
std::string WriteFailureText(const WriteFailureTexts& texts, const std::filesystem::path& file, int error,
                             bool earlier);
// Tells the player that their profile could not be written, and why (error:
// the write's errno; -1: the player's last failed SaveProfile).
void TellProfileNotSaved(const Player* player, int error = -1);
// Writes the player's profile; when it cannot be written the player is told
// and the record in memory stays as it is. Answers whether it was written.
bool SaveProfileOrSay(Player* player);
bool SaveCurrentPlayerOrSay();

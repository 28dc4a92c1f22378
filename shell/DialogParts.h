// Pieces the shell's dialogs share: the etched lines, the OK / Cancel / Apply
// row, and the profile writes that tell the player when the disc refused them.
#pragma once
#include <cstdint>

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
// Writes the player's profile; when it cannot be written the player is told
// and the record in memory stays as it is. Answers whether it was written.
bool SaveProfileOrSay(Player* player);
bool SaveCurrentPlayerOrSay();

// What the two themed machines' rooms share of the menus: the menu that
// offers both machines (each item opening the machine's list of coins, which
// the slot hall's entry defines), the machine menu of both rooms with its
// menu-bar button, the keys that stand for its commands, and the trimming of
// the File, Options and Help menus.
#pragma once
#include "casino/GameMenuTables.h"

#include <cstdint>

class zelMenu;

enum : int32_t {
    THEMED_MENU_MACHINES = 3212001,
    // Cash out, spin, bet one and play max: no bet-max item, so m does nothing.
    THEMED_MENU_ACTIONS = 3212002,
};

// The records both themed entries answer, each entry its own copy (the first
// game that has a record wins, so a second definition is harmless).
GameMenuTables MakeThemedMachineMenus();

// The machine command a key stands for (b, c, m, p, s in either case), else -1.
int32_t ThemedMachineKeyCommand(int key);

// File loses the saved games and the change of player and gains the loan;
// Options loses the game's settings page; Help gains the tutorial switch.
bool FillThemedMachineMenu(zelMenu* menu, int32_t menuId);

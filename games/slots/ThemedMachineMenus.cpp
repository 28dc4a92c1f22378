/*
 * Builds the menu records the two themed machines share, maps keys to the machine commands, and
 * hands menu trimming to the slot rooms' common routine.
 */
#include "games/slots/ThemedMachineMenus.h"

#include "data/DataIds.h"
#include "games/slots/SlotMachineRoomInterface.h"

#include <cctype>

GameMenuTables MakeThemedMachineMenus() {
    GameMenuTables t;
    t.SetMenuBarMenu(THEMED_MENU_ACTIONS);
    t.AddMenu(THEMED_MENU_MACHINES, {SLOT_MENU_ROADKILL, SLOT_MENU_SULTAN});
    t.AddMenu(THEMED_MENU_ACTIONS, {SLOT_CMD_CASH_OUT, SLOT_CMD_SPIN, SLOT_CMD_BET_ONE, SLOT_CMD_PLAY_MAX});
    // The item and the menu it opens carry the same number.
    t.AddItem(SLOT_MENU_ROADKILL, STR_TITLE_ROADKILL_SLOT, SLOT_MENU_ROADKILL);
    t.AddItem(SLOT_MENU_SULTAN, STR_TITLE_SULTAN_SLOT, SLOT_MENU_SULTAN);
    return t;
}

int32_t ThemedMachineKeyCommand(int key) {
    // Lower-casing lets B and b share a case; std::tolower requires EOF or an unsigned char value.
    switch (std::tolower(key)) {
    case 'b':
        return SLOT_CMD_BET_ONE;
    case 'c':
        return SLOT_CMD_CASH_OUT;
    case 'm':
        return SLOT_CMD_MAX_BET;
    case 'p':
        return SLOT_CMD_PLAY_MAX;
    case 's':
        return SLOT_CMD_SPIN;
    default:
        return -1;
    }
}

bool FillThemedMachineMenu(zelMenu* menu, int32_t menuId) {
    return TrimMachineMenu(menu, menuId, false);
}

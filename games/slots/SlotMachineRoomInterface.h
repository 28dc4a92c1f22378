// The slot hall's entry in the casino's room table (room 12). Its menus pick
// one of the 28 machines and a coin, write both into the casino shell and
// enter the room (the themed machines' items sit in the same menus, their own
// entries take those commands); the machines' own menu of five commands; and
// the room-12 block of the profile: one Money, the winnings at the hall's
// machines, the themed ones included.
#pragma once
#include "casino/MachineGameEntry.h"
#include "casino/Money.h"

#include <cstdint>

class Player;

// Menus and commands of the hall.
enum : int32_t {
    SLOT_MENU_ACTIONS = 3207001,
    SLOT_CMD_CASH_OUT = 3207002,
    SLOT_CMD_SPIN = 3207003,
    SLOT_CMD_BET_ONE = 3207004,
    SLOT_CMD_MAX_BET = 3207005,
    SLOT_CMD_PLAY_MAX = 3207006,
    // Denomination 0 (5 cents) to 11 (1,000 dollars).
    SLOT_CMD_FIRST_COIN = 3207036,
    SLOT_CMD_LAST_COIN = 3207047,
    SLOT_MENU_HALL = 3207049,
    SLOT_MENU_BIG_REELS = 3207050,
    SLOT_MENU_MULTI_LINE = 3207051,
    SLOT_MENU_PROGRESSIVE = 3207052,
    SLOT_MENU_CLASSIC = 3207053,
    // The themed machines' submenus in the classic group.
    SLOT_MENU_ROADKILL = 3211000,
    SLOT_MENU_SULTAN = 3210000,
};

// A machine as the hall's menus name it: its submenu (also its item's id),
// the message of its name and its machine id.
struct SlotHallMachine {
    int32_t menu;
    int32_t name;
    int machine;
};
constexpr int SLOT_HALL_SIZE = 28;
extern const SlotHallMachine kSlotHallMachines[SLOT_HALL_SIZE];
const SlotHallMachine* FindSlotHallMachineByMenu(int32_t menu);
const SlotHallMachine* FindSlotHallMachine(int machineId);
// The message of the name of the machine an id plays (id 10 and the ids
// without a machine play machine 8).
int32_t GetSlotMachineNameMessage(int machineId);

// The room-12 block of a player's profile (casino/GameMoneyBlock.h).
Money GetSlotMachineWinnings(Player* player);
void AddSlotMachineWinnings(Player* player, Money amount);

class SlotMachineRoomInterface : public MachineGameEntry {
public:
    SlotMachineRoomInterface();

    Room* CreateRoom() override;

protected:
    // A coin of a machine's submenu picks that machine (the themed
    // machines' submenus are their own entries').
    bool PickMachine(int32_t command, int32_t menuId, int* machine, int* denomination) const override;
};

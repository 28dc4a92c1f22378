// Video blackjack's entry in the casino's room table (room 14). Its title
// menu offers the standard and the bonus machine, each with four coins; a
// coin writes the machine and the denomination into the casino shell and
// enters the room. The machine's own menu (Bet One, Bet Max, Cash Out); and
// the room-14 block of the profile: one Money, the result at video blackjack.
#pragma once
#include "casino/MachineGameEntry.h"
#include "casino/Money.h"

#include <cstdint>

class Player;

// Menus and commands of video blackjack.
enum : int32_t {
    VB_MENU_TITLE = 3217000,
    VB_MENU_ACTIONS = 3217001,
    VB_CMD_BET_ONE = 3217002,
    VB_CMD_BET_MAX = 3217003,
    VB_CMD_CASH_OUT = 3217004,
    // The machines' submenus (also their items' ids) and the coins each lists.
    VB_MENU_STANDARD = 3217006,
    VB_MENU_BONUS = 3217007,
    VB_CMD_FIRST_COIN = 3217008,
    VB_CMD_LAST_COIN = 3217011,
};

// The denomination index of a coin command ($1, $5, $25, $100), -1 for another.
int VideoBlackjackCoinDenomination(int32_t command);

// The room-14 block of a player's profile (casino/GameMoneyBlock.h).
Money GetVideoBlackjackResult(Player* player);
void AddVideoBlackjackResult(Player* player, Money amount);

class VideoBlackjackRoomInterface : public MachineGameEntry {
public:
    VideoBlackjackRoomInterface();

    Room* CreateRoom() override;

protected:
    // One of the four coins of the standard or the bonus machine's submenu.
    bool PickMachine(int32_t command, int32_t menuId, int* machine, int* denomination) const override;
};

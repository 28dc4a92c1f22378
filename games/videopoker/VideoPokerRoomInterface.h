// Video poker's entry in the casino's room table (room 15). Its title menu
// offers nine variants, each with four coins; a coin writes the variant and
// the denomination into the casino shell and enters the room. The machine's
// own menu of eleven commands; and the room-15 block of the profile: one
// Money, the winnings at video poker.
#pragma once
#include "casino/MachineGameEntry.h"
#include "casino/Money.h"

#include <cstdint>

class Player;

// Menus and commands of video poker.
enum : int32_t {
    VP_MENU_TITLE = 3208000,
    VP_MENU_ACTIONS = 3208001,
    // Hold the card at screen position 1 to 5.
    VP_CMD_HOLD_FIRST = 3208002,
    VP_CMD_HOLD_LAST = 3208006,
    VP_CMD_HOLD_ALL = 3208007,
    VP_CMD_RELEASE_ALL = 3208008,
    VP_CMD_BET_ONE = 3208009,
    VP_CMD_BET_MAX = 3208010,
    VP_CMD_DEAL_DRAW = 3208011,
    VP_CMD_CASH_OUT = 3208012,
    // The variant submenus and the four coins each lists ($1, $5, $25, $100).
    VP_MENU_FIRST_VARIANT = 3208014,
    VP_MENU_LAST_VARIANT = 3208022,
    VP_CMD_FIRST_COIN = 3208023,
    VP_CMD_LAST_COIN = 3208026,
};

// A variant as the title menu names it: its submenu (also its item's id), the
// message of its name and the variant number.
struct VideoPokerMenuVariant {
    int32_t menu;
    int32_t name;
    int variant;
};
constexpr int VP_MENU_VARIANTS = 9;
extern const VideoPokerMenuVariant kVideoPokerMenuVariants[VP_MENU_VARIANTS];
const VideoPokerMenuVariant* FindVideoPokerVariantByMenu(int32_t menu);
// The message of a variant's name; variants 8 and 9 (not offered) and the
// numbers outside 0-10 take variant 0's.
int32_t GetVideoPokerVariantName(int variant);
// The denomination index of a coin command, -1 for another command.
int VideoPokerCoinDenomination(int32_t command);

// The room-15 block of a player's profile (casino/GameMoneyBlock.h).
Money GetVideoPokerWinnings(Player* player);
void AddVideoPokerWinnings(Player* player, Money amount);

class VideoPokerRoomInterface : public MachineGameEntry {
public:
    VideoPokerRoomInterface();

    Room* CreateRoom() override;

protected:
    // One of the four coins of a variant's submenu.
    bool PickMachine(int32_t command, int32_t menuId, int* machine, int* denomination) const override;
};

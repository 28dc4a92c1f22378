/*
 * Describes the game to the casino's menus, creates its room and reads and adds to the player's
 * stored result for it. The constructor builds a title menu with a standard and a bonus machine,
 * each opening the same list of coins, and the menu of the machine's actions. PickMachine turns a
 * choice from those menus back into a machine and a denomination.
 */
#include "games/videoblackjack/VideoBlackjackRoomInterface.h"

#include "casino/CasinoShell.h"
#include "casino/GameMoneyBlock.h"
#include "data/DataIds.h"
#include "games/videoblackjack/VideoBlackjackRoom.h"
#include "shell/Player.h"

#include <vector>

namespace {

// The order must follow the coin commands, as the constructor pairs entry c with VB_CMD_FIRST_COIN
// + c.
constexpr int32_t kCoinTexts[4] = {STR_VB_COIN_1, STR_VB_COIN_5, STR_VB_COIN_25, STR_VB_COIN_100};

} // namespace

int VideoBlackjackCoinDenomination(int32_t command) {
    return VideoMachineCoinDenomination(command, VB_CMD_FIRST_COIN);
}

Money GetVideoBlackjackResult(Player* player) {
    return GetGameMoney(player, ROOM_VIDEO_BLACKJACK);
}

void AddVideoBlackjackResult(Player* player, Money amount) {
    AddGameMoney(player, ROOM_VIDEO_BLACKJACK, amount);
}

VideoBlackjackRoomInterface::VideoBlackjackRoomInterface()
    : MachineGameEntry(ROOM_VIDEO_BLACKJACK, VB_MENU_TITLE, STR_TITLE_VIDEO_BLACKJACK, VB_MENU_ACTIONS) {
    std::vector<int32_t> coins;
    for (int c = 0; c < 4; ++c) {
        coins.push_back(VB_CMD_FIRST_COIN + c);
        m_oMenus.AddItem(VB_CMD_FIRST_COIN + c, kCoinTexts[c]);
    }
    m_oMenus.AddItem(VB_MENU_STANDARD, STR_VB_STANDARD_MACHINE, VB_MENU_STANDARD);
    m_oMenus.AddItem(VB_MENU_BONUS, STR_VB_BONUS_MACHINE, VB_MENU_BONUS);
    m_oMenus.AddMenu(VB_MENU_TITLE, {VB_MENU_STANDARD, VB_MENU_BONUS});
    // Both submenus share the same coin commands, so a command alone does not tell the machine;
    // PickMachine needs the menu's id too.
    m_oMenus.AddMenu(VB_MENU_STANDARD, coins);
    m_oMenus.AddMenu(VB_MENU_BONUS, coins);
    m_oMenus.AddItem(VB_CMD_BET_ONE, STR_VB_BET_ONE, -1, 'B');
    m_oMenus.AddItem(VB_CMD_BET_MAX, STR_VB_BET_MAX, -1, 'M');
    m_oMenus.AddItem(VB_CMD_CASH_OUT, STR_VB_CASH_OUT, -1, 'C');
    m_oMenus.AddMenu(VB_MENU_ACTIONS, {VB_CMD_BET_ONE, VB_CMD_BET_MAX, VB_CMD_CASH_OUT});
}

Room* VideoBlackjackRoomInterface::CreateRoom() {
    return new VideoBlackjackRoom;
}

bool VideoBlackjackRoomInterface::PickMachine(int32_t command, int32_t menuId, int* machine,
                                              int* denomination) const {
    if (menuId != VB_MENU_STANDARD && menuId != VB_MENU_BONUS) return false;
    // The machines' submenus list the four coins only.
    *denomination = VideoBlackjackCoinDenomination(command);
    // A command that is no coin gives a negative denomination. It has already been written to the
    // caller's variable, so the outputs count only when the result is true.
    if (*denomination < 0) return false;
    *machine = menuId == VB_MENU_BONUS ? 1 : 0;
    return true;
}

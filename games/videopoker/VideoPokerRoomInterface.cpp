/*
 * Describes the video poker entry in the casino's menus and turns a choice there into a machine.
 * One table ties each variant's submenu, name and variant number together, and the lookups, the
 * menu building and PickMachine all read it. The variant comes from the submenu and the coin from
 * the command, so both are needed to pick a machine. The winnings helpers keep the room's money
 * under ROOM_VIDEO_POKER.
 */
#include "games/videopoker/VideoPokerRoomInterface.h"

#include "casino/CasinoShell.h"
#include "casino/GameMoneyBlock.h"
#include "data/DataIds.h"
#include "games/videopoker/VideoPokerRoom.h"
#include "shell/Player.h"

// Rows follow the submenu numbers, not the variant numbers: submenu 3208019 is variant 7. Variants
// 8 and 9 have no row, so they cannot be picked from these menus.
const VideoPokerMenuVariant kVideoPokerMenuVariants[VP_MENU_VARIANTS] = {
    {3208014, STR_VP_NAME_TENS_65, 3},        {3208015, STR_VP_NAME_JACKS_65, 1},
    {3208016, STR_VP_NAME_JACKS_96, 0},       {3208017, STR_VP_NAME_BONUS_JACKS, 2},
    {3208018, STR_VP_NAME_TENS_96, 4},        {3208019, STR_VP_NAME_DEUCES_10_8, 7},
    {3208020, STR_VP_NAME_DEUCES_15_11, 6},   {3208021, STR_VP_NAME_DEUCES_16_13, 5},
    {3208022, STR_VP_NAME_DEUCES_JOKERS, 10},
};

namespace {

constexpr int32_t kCoinTexts[4] = {STR_VP_COIN_1, STR_VP_COIN_5, STR_VP_COIN_25, STR_VP_COIN_100};

} // namespace

const VideoPokerMenuVariant* FindVideoPokerVariantByMenu(int32_t menu) {
    for (const VideoPokerMenuVariant& v : kVideoPokerMenuVariants)
        if (v.menu == menu) return &v;
    return nullptr;
}

int32_t GetVideoPokerVariantName(int variant) {
    for (const VideoPokerMenuVariant& v : kVideoPokerMenuVariants)
        if (v.variant == variant) return v.name;
    // Also the answer for a variant without a row, such as 8.
    return STR_VP_NAME_JACKS_96;
}

int VideoPokerCoinDenomination(int32_t command) {
    return VideoMachineCoinDenomination(command, VP_CMD_FIRST_COIN);
}

Money GetVideoPokerWinnings(Player* player) {
    return GetGameMoney(player, ROOM_VIDEO_POKER);
}

void AddVideoPokerWinnings(Player* player, Money amount) {
    AddGameMoney(player, ROOM_VIDEO_POKER, amount);
}

VideoPokerRoomInterface::VideoPokerRoomInterface()
    : MachineGameEntry(ROOM_VIDEO_POKER, VP_MENU_TITLE, STR_TITLE_VIDEO_POKER, VP_MENU_ACTIONS) {
    std::vector<int32_t> variants, coins;
    // The four coin items are made once and shared by all variant submenus; the submenu they are
    // chosen from tells the machines apart.
    for (int c = 0; c < 4; ++c) {
        coins.push_back(VP_CMD_FIRST_COIN + c);
        m_oMenus.AddItem(VP_CMD_FIRST_COIN + c, kCoinTexts[c]);
    }
    // The title menu lists the variants in the order of their submenus.
    for (int32_t menu = VP_MENU_FIRST_VARIANT; menu <= VP_MENU_LAST_VARIANT; ++menu) {
        // The entry is used at once, so every number from VP_MENU_FIRST_VARIANT to
        // VP_MENU_LAST_VARIANT needs a row in the table.
        const VideoPokerMenuVariant* v = FindVideoPokerVariantByMenu(menu);
        variants.push_back(menu);
        m_oMenus.AddItem(menu, v->name, menu);
        m_oMenus.AddMenu(menu, coins);
    }
    m_oMenus.AddMenu(VP_MENU_TITLE, variants);
    std::vector<int32_t> actions;
    // These keys and the letters below match kKeys in the room, which acts on them; change both
    // together.
    static const char kHoldKeys[] = "12345";
    for (int i = 0; i < 5; ++i)
        m_oMenus.AddItem(VP_CMD_HOLD_FIRST + i, STR_VP_HOLD_1 + i, -1, kHoldKeys[i]);
    m_oMenus.AddItem(VP_CMD_HOLD_ALL, STR_VP_HOLD_ALL, -1, 'A');
    m_oMenus.AddItem(VP_CMD_RELEASE_ALL, STR_VP_RELEASE_ALL, -1, 'R');
    m_oMenus.AddItem(VP_CMD_BET_ONE, STR_VP_BET_ONE, -1, 'B');
    m_oMenus.AddItem(VP_CMD_BET_MAX, STR_VP_BET_MAX, -1, 'M');
    m_oMenus.AddItem(VP_CMD_DEAL_DRAW, STR_VP_DEAL_DRAW, -1, 'D');
    m_oMenus.AddItem(VP_CMD_CASH_OUT, STR_VP_CASH_OUT, -1, 'C');
    // Relies on the action commands being consecutive, and their numeric order becomes the menu's
    // order.
    for (int32_t c = VP_CMD_HOLD_FIRST; c <= VP_CMD_CASH_OUT; ++c)
        actions.push_back(c);
    m_oMenus.AddMenu(VP_MENU_ACTIONS, actions);
}

Room* VideoPokerRoomInterface::CreateRoom() {
    return new VideoPokerRoom;
}

bool VideoPokerRoomInterface::PickMachine(int32_t command, int32_t menuId, int* machine,
                                          int* denomination) const {
    const VideoPokerMenuVariant* v = FindVideoPokerVariantByMenu(menuId);
    *denomination = VideoPokerCoinDenomination(command);
    // A submenu without a variant or a command that is not a coin is refused. By then the
    // denomination has been written, while machine is set only on success.
    if (!v || *denomination < 0) return false;
    *machine = v->variant;
    return true;
}

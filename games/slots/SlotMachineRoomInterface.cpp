/*
 * Builds the slot hall's menu tree and turns a coin picked in it into a machine id and a
 * denomination. One table ties each submenu id to a name message and a machine id. The constructor
 * registers an item and a coin submenu from each row, and PickMachine later goes back from the
 * submenu to the machine through the same table. The winnings functions add to and read the hall's
 * money in the player's profile.
 */
#include "games/slots/SlotMachineRoomInterface.h"

#include "casino/CasinoShell.h"
#include "casino/GameMoneyBlock.h"
#include "data/DataIds.h"
#include "games/slots/SlotMachineRoom.h"
#include "shell/Player.h"

#include <cstring>

// The finders compare ids, so the order of the rows does not matter to them, but both ids must
// stay unique because the first match wins. The array has a fixed size: with a row missing, the
// last one would be zero-filled and the constructor would register it as menu 0.
const SlotHallMachine kSlotHallMachines[SLOT_HALL_SIZE] = {
    {3207008, STR_SLOT_NAME_GARDEN_BUGS, 1},       {3207014, STR_SLOT_NAME_SHOE_CLOSET, 2},
    {3207009, STR_SLOT_NAME_GAME_DAY, 3},          {3207015, STR_SLOT_NAME_CANDY_COUNTER, 4},
    {3207013, STR_SLOT_NAME_MIDNIGHT_MONSTER, 5},  {3207011, STR_SLOT_NAME_FOLDING_MONEY, 6},
    {3207010, STR_SLOT_NAME_OPEN_SKIES, 7},        {3207007, STR_SLOT_NAME_SAUCER_SQUAD, 8},
    {3207035, STR_SLOT_NAME_ORCHARD_SEVENS, 9},    {3207016, STR_SLOT_NAME_MERMAID_TIDE, 11},
    {3207017, STR_SLOT_NAME_SHERIFFS_STAR, 12},    {3207018, STR_SLOT_NAME_ICE_VAULT, 13},
    {3207019, STR_SLOT_NAME_COMET_TRAIL, 14},      {3207020, STR_SLOT_NAME_SPOKE_AND_SEVEN, 15},
    {3207021, STR_SLOT_NAME_PINATA_PLAZA, 16},     {3207022, STR_SLOT_NAME_VELVET_ROSE, 17},
    {3207023, STR_SLOT_NAME_DESERT_EMERALD, 18},   {3207026, STR_SLOT_NAME_DESERT_EMERALD_3, 19},
    {3207027, STR_SLOT_NAME_DESERT_EMERALD_5, 20}, {3207028, STR_SLOT_NAME_DESERT_EMERALD_JACKPOT, 21},
    {3207024, STR_SLOT_NAME_RIVERBOAT_RUBY, 22},   {3207029, STR_SLOT_NAME_RIVERBOAT_RUBY_3, 23},
    {3207030, STR_SLOT_NAME_RIVERBOAT_RUBY_5, 24}, {3207031, STR_SLOT_NAME_RIVERBOAT_RUBY_JACKPOT, 25},
    {3207025, STR_SLOT_NAME_CANTINA_LIME, 26},     {3207032, STR_SLOT_NAME_CANTINA_LIME_3, 27},
    {3207033, STR_SLOT_NAME_CANTINA_LIME_5, 28},   {3207034, STR_SLOT_NAME_CANTINA_LIME_JACKPOT, 29},
};

namespace {

// The machine every id without a machine of its own plays.
constexpr int kFallbackMachine = 8;

// The four groups in the hall's menu and their machines' submenus, in menu order.
struct Group {
    int32_t menu, text;
    // Submenu ids in the order shown.
    std::vector<int32_t> machines;
};
// Each of the 28 table machines stands in exactly one group. A machine added to the table but not
// here would get an item and a coin submenu that no group leads to.
const Group kGroups[] = {
    {SLOT_MENU_BIG_REELS,
     STR_SLOT_GROUP_ONE_LINE,
     {3207018, 3207023, 3207025, 3207021, 3207024, 3207016, 3207019, 3207017, 3207022, 3207020}},
    {SLOT_MENU_MULTI_LINE, STR_SLOT_GROUP_MULTI_LINE, {3207026, 3207027, 3207029, 3207030, 3207032, 3207033}},
    {SLOT_MENU_PROGRESSIVE, STR_SLOT_GROUP_PROGRESSIVE, {3207035, 3207028, 3207031, 3207034}},
    {SLOT_MENU_CLASSIC,
     STR_SLOT_GROUP_CLASSIC,
     {3207007, 3207008, 3207009, 3207010, 3207011, 3207013, 3207014, 3207015, SLOT_MENU_ROADKILL,
      SLOT_MENU_SULTAN}},
};
// The first of twelve coin messages. The others are reached by offset, so they must stay
// consecutive and in the order of the coin commands: command 3207038 takes kCoinTexts + 2.
constexpr int32_t kCoinTexts = STR_SLOT_COIN_5_CENTS;

} // namespace

// Null for the two themed submenus, which have no row in the table.
const SlotHallMachine* FindSlotHallMachineByMenu(int32_t menu) {
    for (const SlotHallMachine& m : kSlotHallMachines)
        if (m.menu == menu) return &m;
    return nullptr;
}

const SlotHallMachine* FindSlotHallMachine(int machineId) {
    for (const SlotHallMachine& m : kSlotHallMachines)
        if (m.machine == machineId) return &m;
    return nullptr;
}

// Id 10 finds no row and takes the name of machine 8. The row of machine 8 must therefore stay in
// the table, as the second lookup is used without a null test.
int32_t GetSlotMachineNameMessage(int machineId) {
    const SlotHallMachine* m = FindSlotHallMachine(machineId);
    return (m ? m : FindSlotHallMachine(kFallbackMachine))->name;
}

Money GetSlotMachineWinnings(Player* player) {
    return GetGameMoney(player, ROOM_SLOT_MACHINES);
}

void AddSlotMachineWinnings(Player* player, Money amount) {
    AddGameMoney(player, ROOM_SLOT_MACHINES, amount);
}

SlotMachineRoomInterface::SlotMachineRoomInterface()
    : MachineGameEntry(ROOM_SLOT_MACHINES, SLOT_MENU_HALL, STR_SLOT_HALL_ITEM, SLOT_MENU_ACTIONS) {
    std::vector<int32_t> groups, coins;
    for (const Group& g : kGroups) {
        groups.push_back(g.menu);
        // An item that opens a submenu passes that submenu's id as its third argument, here the
        // same number as its own id. The five machine commands below pass -1 instead.
        m_oMenus.AddItem(g.menu, g.text, g.menu);
        m_oMenus.AddMenu(g.menu, g.machines);
    }
    // Must follow the loop, which collects the group ids in menu order.
    m_oMenus.AddMenu(SLOT_MENU_HALL, groups);
    // The coin list has to be complete before the machines' submenus below take it.
    for (int32_t c = SLOT_CMD_FIRST_COIN; c <= SLOT_CMD_LAST_COIN; ++c) {
        coins.push_back(c);
        m_oMenus.AddItem(c, kCoinTexts + (c - SLOT_CMD_FIRST_COIN));
    }
    // Every machine's submenu lists the twelve coins, the themed machines' too.
    for (const SlotHallMachine& m : kSlotHallMachines) {
        m_oMenus.AddItem(m.menu, m.name, m.menu);
        m_oMenus.AddMenu(m.menu, coins);
    }
    // The loop over the table does not reach the themed machines, so their items and coin submenus
    // are added by hand.
    m_oMenus.AddItem(SLOT_MENU_ROADKILL, STR_TITLE_ROADKILL_SLOT, SLOT_MENU_ROADKILL);
    m_oMenus.AddMenu(SLOT_MENU_ROADKILL, coins);
    m_oMenus.AddItem(SLOT_MENU_SULTAN, STR_TITLE_SULTAN_SLOT, SLOT_MENU_SULTAN);
    m_oMenus.AddMenu(SLOT_MENU_SULTAN, coins);
    m_oMenus.AddMenu(SLOT_MENU_ACTIONS, {SLOT_CMD_CASH_OUT, SLOT_CMD_SPIN, SLOT_CMD_BET_ONE, SLOT_CMD_MAX_BET,
                                         SLOT_CMD_PLAY_MAX});
    m_oMenus.AddItem(SLOT_CMD_CASH_OUT, STR_SLOT_CASH_OUT, -1, 'C');
    m_oMenus.AddItem(SLOT_CMD_SPIN, STR_SLOT_SPIN, -1, 'S');
    m_oMenus.AddItem(SLOT_CMD_BET_ONE, STR_SLOT_BET_ONE, -1, 'B');
    m_oMenus.AddItem(SLOT_CMD_MAX_BET, STR_SLOT_MAX_BET, -1, 'M');
    m_oMenus.AddItem(SLOT_CMD_PLAY_MAX, STR_SLOT_PLAY_MAX, -1, 'P');
}

Room* SlotMachineRoomInterface::CreateRoom() {
    return new SlotMachineRoom;
}

// The submenu gives the machine and the command gives the coin: any coin picked under submenu
// 3207009 yields machine 3. On false, neither output is written.
bool SlotMachineRoomInterface::PickMachine(int32_t command, int32_t menuId, int* machine,
                                           int* denomination) const {
    const SlotHallMachine* m = FindSlotHallMachineByMenu(menuId);
    if (!m) return false;
    *machine = m->machine;
    *denomination = CasinoShell::MenuIdToDenomination(command);
    return true;
}

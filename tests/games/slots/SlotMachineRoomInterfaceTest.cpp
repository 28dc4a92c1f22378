// The slot hall's entry: its menus lead to every machine at every coin, the
// machines' own menu, and the room-12 block with its share of the casino's
// totals.
#include "games/slots/SlotMachineRoomInterface.h"

#include "casino/GameMoneyBlock.h"
#include "tests/casino/CasinoFixture.h"

#include <map>
#include <set>
#include <string>

using namespace casinotest;

namespace {

class SlotHallEntryTest : public CasinoFixture {
protected:
    void SetUp() override {
        CasinoFixture::SetUp();
        MakeShell({});
        m_poEntry = dynamic_cast<SlotMachineRoomInterface*>(m_poShell->GetGame(ROOM_SLOT_MACHINES));
        ASSERT_NE(m_poEntry, nullptr);
    }
    const MenuDefinition* Menu(int32_t id) {
        for (const MenuDefinition* m = m_poEntry->GetMenuDefinitions(); m && m->iMenuId != -1; ++m)
            if (m->iMenuId == id) return m;
        return nullptr;
    }
    const MenuItemDefinition* Item(int32_t id) {
        for (const MenuItemDefinition* i = m_poEntry->GetMenuItemDefinitions(); i && i->iId != -1; ++i)
            if (i->iId == id) return i;
        return nullptr;
    }
    std::vector<int32_t> Items(int32_t menu) {
        std::vector<int32_t> v;
        if (const MenuDefinition* m = Menu(menu))
            for (int i = 0; i < MENU_MAX_ITEMS && m->aiItems[i] != -1; ++i)
                v.push_back(m->aiItems[i]);
        return v;
    }
    SlotMachineRoomInterface* m_poEntry = nullptr;
};

TEST_F(SlotHallEntryTest, EveryMachineAtEveryCoinFromTheHallsMenus) {
    // The games menu's item opens the hall's four groups.
    const MenuItemDefinition* hall = m_poEntry->GetFileMenuItems();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall[0].iId, 3207049);
    EXPECT_EQ(hall[0].iTextNumber, 3207106);
    EXPECT_EQ(hall[0].iSubMenuId, 3207049);
    EXPECT_EQ(Items(3207049), (std::vector<int32_t>{3207050, 3207051, 3207052, 3207053}));
    const std::map<int32_t, int32_t> groupTexts = {
        {3207050, 3207103}, {3207051, 3207104}, {3207052, 3207107}, {3207053, 3207105}};
    // The machine of each submenu, as the hall's table lists them.
    const std::map<int32_t, int> machines = {
        {3207008, 1},  {3207014, 2},  {3207009, 3},  {3207015, 4},  {3207013, 5},  {3207011, 6},
        {3207010, 7},  {3207007, 8},  {3207035, 9},  {3207016, 11}, {3207017, 12}, {3207018, 13},
        {3207019, 14}, {3207020, 15}, {3207021, 16}, {3207022, 17}, {3207023, 18}, {3207026, 19},
        {3207027, 20}, {3207028, 21}, {3207024, 22}, {3207029, 23}, {3207030, 24}, {3207031, 25},
        {3207025, 26}, {3207032, 27}, {3207033, 28}, {3207034, 29}};
    std::set<int> seen;
    std::set<std::string> names;
    for (int32_t group : Items(3207049)) {
        SCOPED_TRACE(group);
        ASSERT_NE(Item(group), nullptr);
        EXPECT_EQ(Item(group)->iTextNumber, groupTexts.at(group));
        EXPECT_EQ(Item(group)->iSubMenuId, group);
        for (int32_t submenu : Items(group)) {
            SCOPED_TRACE(submenu);
            const MenuItemDefinition* item = Item(submenu);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->iSubMenuId, submenu);
            // Every submenu lists the twelve coins, the themed machines' too.
            const std::vector<int32_t> coins = Items(submenu);
            ASSERT_EQ(coins.size(), 12u);
            if (submenu == 3211000 || submenu == 3210000) {
                EXPECT_EQ(item->iTextNumber, submenu);
                // The themed machines' own entries take their coins.
                EXPECT_FALSE(m_poEntry->HandleMenuCommand(coins[0], submenu));
                continue;
            }
            const int id = machines.at(submenu);
            seen.insert(id);
            names.insert(GetString(item->iTextNumber));
            EXPECT_EQ(item->iTextNumber, GetSlotMachineNameMessage(id));
            for (int d = 0; d < 12; ++d) {
                EXPECT_EQ(coins[size_t(d)], 3207036 + d);
                m_poShell->SetMachineSelection(-99);
                m_poShell->SetMachineDenomination(-99);
                EXPECT_TRUE(m_poEntry->HandleMenuCommand(coins[size_t(d)], submenu));
                EXPECT_EQ(m_poShell->GetMachineSelection(), id);
                EXPECT_EQ(m_poShell->GetMachineDenomination(), d);
            }
        }
    }
    EXPECT_EQ(seen.size(), 28u);
    // Each machine has a name of its own.
    EXPECT_EQ(names.size(), 28u);
    EXPECT_EQ(std::string(GetString(Item(3207036)->iTextNumber)), std::string("5 Cents"));
    EXPECT_EQ(std::string(GetString(Item(3207047)->iTextNumber)), std::string("1,000 Dollars"));
    // 3207044 ($100) in machine 26's submenu.
    EXPECT_TRUE(m_poEntry->HandleMenuCommand(3207044, 3207025));
    EXPECT_EQ(m_poShell->GetMachineSelection(), 26);
    EXPECT_EQ(m_poShell->GetMachineDenomination(), 8);
    // Another menu's commands are the room's or nobody's.
    EXPECT_FALSE(m_poEntry->HandleMenuCommand(3207003, 3207001));
    EXPECT_FALSE(m_poEntry->HandleMenuCommand(3207044, 3207049));
    // Id 10 and ids without a machine play machine 8 and take its name.
    EXPECT_EQ(GetSlotMachineNameMessage(10), GetSlotMachineNameMessage(8));
    EXPECT_EQ(GetSlotMachineNameMessage(0), GetSlotMachineNameMessage(8));
}

TEST_F(SlotHallEntryTest, TheMachinesOwnMenuOnTheCasinosGameButton) {
    EXPECT_EQ(Items(3207001), (std::vector<int32_t>{3207002, 3207003, 3207004, 3207005, 3207006}));
    const struct {
        int32_t item, text;
        char hotkey;
    } items[] = {{3207002, 3207001, 'C'},
                 {3207003, 3207002, 'S'},
                 {3207004, 3207004, 'B'},
                 {3207005, 3207005, 'M'},
                 {3207006, 3207003, 'P'}};
    for (const auto& i : items) {
        ASSERT_NE(Item(i.item), nullptr) << i.item;
        EXPECT_EQ(Item(i.item)->iTextNumber, i.text) << i.item;
        EXPECT_EQ(Item(i.item)->cHotkey, i.hotkey) << i.item;
    }
    const MenuBarButtonDesc* button = m_poEntry->GetMenuBarButtonDesc(3207001);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->iPicture, 3200003);
    EXPECT_EQ(m_poEntry->GetMenuBarButtonDesc(3207049), nullptr);
    EXPECT_FALSE(m_poEntry->HasTutorial());
    EXPECT_STREQ(m_poEntry->GetKey(), "SlotMachine");
}

TEST_F(SlotHallEntryTest, TheBlockIsOneMoneyAndJoinsTheCasinosTotals) {
    CasinoPlayer* ada = SeatHuman(0, "Ada", "user0.log");
    ASSERT_EQ(ada->GetGameSpecificSettingsSize(ROOM_SLOT_MACHINES), 8);
    const uint8_t* block = ada->GetGameSpecificSettings(ROOM_SLOT_MACHINES);
    EXPECT_EQ(std::vector<uint8_t>(block, block + 8), std::vector<uint8_t>(8, 0));
    // $1.50 won at the machines joins a total of $1.50: $3.00, and the regular
    // total; the tournaments' is not the machines'.
    AddSlotMachineWinnings(ada, Money{1, 50});
    Money total{1, 50}, regular{}, tournaments{2, 0};
    m_poEntry->AddStatistics(ada, &total, &regular, &tournaments);
    EXPECT_TRUE(IsMoney(total, 3, 0));
    EXPECT_TRUE(IsMoney(regular, 1, 50));
    EXPECT_TRUE(IsMoney(tournaments, 2, 0));
    // Saved, read back by a new run, cleared.
    ASSERT_TRUE(ada->SaveProfile());
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_TRUE(IsMoney(GetSlotMachineWinnings(&probe), 1, 50));
    m_poEntry->ClearStatistics(probe.GetGameSpecificSettings(ROOM_SLOT_MACHINES));
    EXPECT_TRUE(IsMoney(GetSlotMachineWinnings(&probe), 0, 0));
}

// The hall's help page tells the machine's own controls by the names their
// buttons and the cabinet wear, and only those.
TEST(SlotMachineHelp, ThePageNamesTheButtonsOnTheDeck) {
    const std::vector<unsigned char> bytes = zeltest::ReadFileBytes(
        zeltest::DataDir() / "help" / ("topic-" + std::to_string(STR_TITLE_SLOT_MACHINES) + ".html"));
    const std::string page(bytes.begin(), bytes.end());
    ASSERT_FALSE(page.empty());
    for (const char* control : {"Insert", "Bet One", "Max Bet", "Play Max", "Spin", "Cash Out"})
        EXPECT_NE(page.find(control), std::string::npos) << control;
    // The deck has no control that sets coins per line or a number of lines.
    EXPECT_EQ(page.find("coins per line"), std::string::npos);
}

} // namespace

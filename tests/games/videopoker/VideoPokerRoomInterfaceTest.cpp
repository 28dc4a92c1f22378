// Video poker's entry: its title menu leads to every variant at every coin,
// the machine's own menu, and the room-15 block with its share of the
// casino's totals.
#include "games/videopoker/VideoPokerRoomInterface.h"

#include "casino/GameMoneyBlock.h"
#include "tests/casino/CasinoFixture.h"

#include <map>
#include <string>

using namespace casinotest;

namespace {

// Checks the tables and commands video poker hands to the shell, without opening the room itself.
// The fixture fetches the entry from the shell by room number, and two helpers read its menu and
// item tables, both ended by an id of -1. The first test sends menu commands and reads the shell's
// machine selection and denomination back, so its order of calls matters. The others compare the
// machine's own menu with its keys, and follow one win from a player's block into the running
// totals.
class VideoPokerEntryTest : public CasinoFixture {
protected:
    void SetUp() override {
        CasinoFixture::SetUp();
        MakeShell({});
        m_poEntry = dynamic_cast<VideoPokerRoomInterface*>(m_poShell->GetGame(ROOM_VIDEO_POKER));
        ASSERT_NE(m_poEntry, nullptr);
    }
    // Gives null for an id the table lacks; the text checks further down use the result unchecked,
    // so a missing item would crash there.
    const MenuItemDefinition* Item(int32_t id) {
        for (const MenuItemDefinition* i = m_poEntry->GetMenuItemDefinitions(); i && i->iId != -1; ++i)
            if (i->iId == id) return i;
        return nullptr;
    }
    // A menu's list ends at -1 or when all MENU_MAX_ITEMS places are full, so both limits are
    // needed. An unknown menu gives an empty list.
    std::vector<int32_t> Items(int32_t menu) {
        std::vector<int32_t> v;
        for (const MenuDefinition* m = m_poEntry->GetMenuDefinitions(); m && m->iMenuId != -1; ++m)
            if (m->iMenuId == menu)
                for (int i = 0; i < MENU_MAX_ITEMS && m->aiItems[i] != -1; ++i)
                    v.push_back(m->aiItems[i]);
        return v;
    }
    VideoPokerRoomInterface* m_poEntry = nullptr;
};

TEST_F(VideoPokerEntryTest, EveryVariantAtEveryCoinFromTheTitleMenu) {
    const MenuItemDefinition* title = m_poEntry->GetFileMenuItems();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title[0].iId, 3208000);
    EXPECT_EQ(title[0].iTextNumber, 3208000);
    EXPECT_EQ(title[0].iSubMenuId, 3208000);
    // Nine variants (8 and 9 are not offered), by the menu's table.
    const std::map<int32_t, std::pair<int32_t, int>> variants = {
        {3208014, {3208073, 3}}, {3208015, {3208074, 1}}, {3208016, {3208075, 0}},
        {3208017, {3208076, 2}}, {3208018, {3208077, 4}}, {3208019, {3208078, 7}},
        {3208020, {3208079, 6}}, {3208021, {3208080, 5}}, {3208022, {3208083, 10}}};
    const std::vector<int32_t> menus = Items(3208000);
    // Without this an empty menu would skip the loop below and pass.
    ASSERT_EQ(menus.size(), 9u);
    const int coins[4] = {3, 4, 6, 8};
    for (int32_t menu : menus) {
        SCOPED_TRACE(menu);
        const MenuItemDefinition* item = Item(menu);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->iTextNumber, variants.at(menu).first);
        EXPECT_EQ(item->iSubMenuId, menu);
        EXPECT_EQ(GetVideoPokerVariantName(variants.at(menu).second), variants.at(menu).first);
        ASSERT_EQ(Items(menu), (std::vector<int32_t>{3208023, 3208024, 3208025, 3208026}));
        for (int c = 0; c < 4; ++c) {
            // Values no command sets, so a command that does nothing can't pass on what the
            // previous turn left.
            m_poShell->SetMachineSelection(-99);
            m_poShell->SetMachineDenomination(-99);
            // The same four coin commands serve every menu, so the variant must come from the
            // menu: 3208025 in 3208016 gives selection 0 and denomination 6.
            EXPECT_TRUE(m_poEntry->HandleMenuCommand(3208023 + c, menu));
            EXPECT_EQ(m_poShell->GetMachineSelection(), variants.at(menu).second);
            EXPECT_EQ(m_poShell->GetMachineDenomination(), coins[c]);
            EXPECT_EQ(Item(3208023 + c)->iTextNumber, 3208084 + c);
        }
    }
    // 3208024 in 3208018: variant 4 with $5 coins.
    EXPECT_TRUE(m_poEntry->HandleMenuCommand(3208024, 3208018));
    EXPECT_EQ(m_poShell->GetMachineSelection(), 4);
    EXPECT_EQ(m_poShell->GetMachineDenomination(), 4);
    // Any other command or menu is not the entry's, and changes nothing.
    EXPECT_FALSE(m_poEntry->HandleMenuCommand(3208099, 3208022));
    EXPECT_FALSE(m_poEntry->HandleMenuCommand(3208023, 3208001));
    // Still 4 from 3208018; had the command refused in 3208022 been taken, this would read 10.
    EXPECT_EQ(m_poShell->GetMachineSelection(), 4);
}

TEST_F(VideoPokerEntryTest, TheMachinesOwnMenuAndItsKeys) {
    std::vector<int32_t> actions;
    for (int32_t c = 3208002; c <= 3208012; ++c)
        actions.push_back(c);
    EXPECT_EQ(Items(3208001), actions);
    const char keys[] = "12345ARBMDC";
    for (int i = 0; i < 11; ++i) {
        ASSERT_NE(Item(3208002 + i), nullptr);
        // Text numbers run one behind the commands: the last, 3208012, has text 3208011 and key C.
        EXPECT_EQ(Item(3208002 + i)->iTextNumber, 3208001 + i);
        EXPECT_EQ(Item(3208002 + i)->cHotkey, keys[i]);
    }
    const MenuBarButtonDesc* button = m_poEntry->GetMenuBarButtonDesc(3208001);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->iPicture, 3200003);
    // The tutorial offers its coaching box at video poker.
    EXPECT_TRUE(m_poEntry->HasTutorial());
    EXPECT_STREQ(m_poEntry->GetKey(), "videopoker");
}

TEST_F(VideoPokerEntryTest, TheBlockIsOneMoneyAndJoinsTheCasinosTotals) {
    CasinoPlayer* ada = SeatHuman(0, "Ada", "user0.log");
    ASSERT_EQ(ada->GetGameSpecificSettingsSize(ROOM_VIDEO_POKER), 8);
    const uint8_t* block = ada->GetGameSpecificSettings(ROOM_VIDEO_POKER);
    EXPECT_EQ(std::vector<uint8_t>(block, block + 8), std::vector<uint8_t>(8, 0));
    AddVideoPokerWinnings(ada, Money{1, 50});
    // The total starts above zero to show that winnings are added, not written over: 1.50 + 1.50 =
    // 3.00, the cents carried into dollars.
    Money total{1, 50}, regular{}, tournaments{};
    m_poEntry->AddStatistics(ada, &total, &regular, &tournaments);
    EXPECT_TRUE(IsMoney(total, 3, 0));
    EXPECT_TRUE(IsMoney(regular, 1, 50));
    EXPECT_TRUE(IsMoney(tournaments, 0, 0));
}

} // namespace

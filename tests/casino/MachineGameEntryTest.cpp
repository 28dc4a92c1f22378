// What every machine's entry shares: its one-Money block (kept at zero for a
// machine whose results another room's block keeps), its share of the
// casino's totals, and a coin picked from its menus.
#include "casino/MachineGameEntry.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A themed machine's shape: its submenu's twelve coins pick machine -1.
class ThemedEntry : public MachineGameEntry {
public:
    explicit ThemedEntry(bool ownBlock)
        : MachineGameEntry(ROOM_SULTAN_SLOT, 3212001, 3212001, 3212002, ownBlock) {}
    Room* CreateRoom() override { return nullptr; }

protected:
    bool PickMachine(int32_t command, int32_t menuId, int* machine, int* denomination) const override {
        if (menuId != 3210000 || command < 3207036 || command > 3207047) return false;
        *machine = -1;
        *denomination = command - 3207036;
        return true;
    }
};

TEST(MachineGameEntryTest, TheBlockIsOneMoneyOwnedOrKeptAtZero) {
    for (bool own : {true, false}) {
        SCOPED_TRACE(own ? "own block" : "no block of its own");
        ThemedEntry entry(own);
        EXPECT_TRUE(entry.IsOpen());
        EXPECT_EQ(entry.GetSizeOfGameSpecificSettings(), 8);
        std::vector<uint8_t> block(8, 0xAA);
        entry.WriteDefaultSettings(block.data());
        EXPECT_EQ(block, std::vector<uint8_t>(8, 0));
        block.assign(8, 0xAA);
        entry.ClearStatistics(block.data());
        EXPECT_EQ(block, std::vector<uint8_t>(8, 0));
        // The title item opens the menu of its own id.
        const MenuItemDefinition* title = entry.GetFileMenuItems();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title[0].iId, 3212001);
        EXPECT_EQ(title[0].iSubMenuId, 3212001);
        EXPECT_EQ(title[1].iId, -1);
        // A coin of the machine's submenu is the entry's; another command is not.
        EXPECT_TRUE(entry.HandleMenuCommand(3207039, 3210000));
        EXPECT_FALSE(entry.HandleMenuCommand(3207002, 3210000));
        EXPECT_FALSE(entry.HandleMenuCommand(3207039, 3211000));
    }
}

TEST(MachineGameEntryTest, TheVideoMachinesFourCoins) {
    const struct {
        int32_t command;
        int denomination;
    } cases[] = {{999, -1}, {1000, 3}, {1001, 4}, {1002, 6}, {1003, 8}, {1004, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(VideoMachineCoinDenomination(c.command, 1000), c.denomination) << c.command;
}

} // namespace

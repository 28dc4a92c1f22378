// The poker tables' blocks of the profile, byte for byte, and what their
// entries give the casino's menus.
#include "games/tablepoker/TablePokerRoomInterface.h"
#include "casino/GameRegistration.h"
#include "data/DataIds.h"
#include "games/tablepoker/TablePokerSettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Raw profile blocks are built, changed in place through TablePokerSettings and compared as whole
// byte vectors, so a moved field or a stray write shows. NewBlock fills the block with 0xEE before
// writing defaults and clearing the money, which leaves that value in bytes neither step touches.
// It dereferences the layout unchecked, so it needs a room that has one. The later tests build
// TablePokerRoomInterface entries from small descriptions and walk the resulting menu tables,
// which end at an id of -1.
std::vector<uint8_t> NewBlock(int room) {
    const TablePokerBlockLayout* layout = FindTablePokerBlockLayout(room);
    std::vector<uint8_t> block(size_t(layout->size), 0xEE);
    TablePokerSettings s(*layout, block.data(), block.size());
    s.WriteDefaults();
    s.ClearStatistics();
    return block;
}

TEST(TablePokerSettings, NewBlocksHoldTheDefaultsAndNoMoney) {
    // Two settings bytes, two untouched bytes, then two money fields of eight bytes each from
    // offset 4.
    const std::vector<uint8_t> twenty = {1, 1, 0xEE, 0xEE, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int room : {ROOM_CARIBBEAN_STUD, ROOM_LET_IT_RIDE, ROOM_THREE_CARD_POKER})
        EXPECT_EQ(NewBlock(room), twenty) << room;
    // Pai gow: five settings bytes, the bank rotation off, three reserved.
    const std::vector<uint8_t> paigow = {1, 1, 1, 1, 0, 0xEE, 0xEE, 0xEE, 0, 0, 0, 0,
                                         0, 0, 0, 0, 0, 0,    0,    0,    0, 0, 0, 0};
    EXPECT_EQ(NewBlock(ROOM_PAI_GOW), paigow);
    // A room without such a block gives null, so a caller with an arbitrary room must test the
    // result.
    EXPECT_EQ(FindTablePokerBlockLayout(ROOM_BLACKJACK), nullptr);
}

TEST(TablePokerSettings, MoneyIsWrittenLittleEndianAndAdded) {
    const TablePokerBlockLayout& layout = *FindTablePokerBlockLayout(ROOM_LET_IT_RIDE);
    std::vector<uint8_t> block = NewBlock(ROOM_LET_IT_RIDE);
    TablePokerSettings s(layout, block.data(), block.size());
    // The cents carry: 10.75 plus 0.50 makes 125 cents, stored as 11 and 25.
    s.AddRegular(Money{10, 75});
    s.AddRegular(Money{0, 50});
    // Both parts of a negative amount bear the sign, so -2 and -25 are each stored as a four-byte
    // two's complement number, FE FF FF FF and E7 FF FF FF.
    s.SetTournament(Money{-2, -25});
    EXPECT_EQ(s.GetRegular(), (Money{11, 25}));
    const std::vector<uint8_t> expected = {1, 1, 0xEE, 0xEE, 11,   0,    0,    0,    25,   0,
                                           0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0xE7, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(block, expected);
    // Clearing leaves the settings alone.
    s.SetByte(TP_DEALER_TALKS, 0);
    s.ClearStatistics();
    EXPECT_EQ(s.GetByte(TP_DEALER_TALKS), 0);
    EXPECT_EQ(s.GetRegular(), Money{});
    EXPECT_EQ(s.GetTournament(), Money{});
}

TEST(TablePokerSettings, ABlockOfAnotherSizeReadsTheDefaultsAndTakesNoWrites) {
    const TablePokerBlockLayout& layout = *FindTablePokerBlockLayout(ROOM_PAI_GOW);
    // Pai gow needs 24 bytes; these 20 would fit the other tables.
    std::vector<uint8_t> block(20, 0);
    TablePokerSettings s(layout, block.data(), block.size());
    EXPECT_FALSE(s.IsValid());
    // The block holds 0 here, so the 1 can only come from the layout's defaults.
    EXPECT_EQ(s.GetByte(2), 1);
    EXPECT_EQ(s.GetByte(4), 0);
    EXPECT_EQ(s.GetByte(5), 0); // not a settings byte
    s.SetByte(0, 0);
    s.AddRegular(Money{5, 0});
    s.WriteDefaults();
    // Had a write got through, the 5 or the defaults' ones would stand among the zeros.
    EXPECT_EQ(block, std::vector<uint8_t>(20, 0));
}

TEST(TablePokerRoomInterface, MenusOfAnActionTable) {
    // Each item row begins with its command id and then its text number, which may differ: command
    // 3214003 shows text 3214001.
    const TablePokerEntryDesc desc = {
        ROOM_LET_IT_RIDE, 3214001, {{3214003, 3214001, -1, 'C'}, {3214002, 3214002, -1, 'F'}}};
    TablePokerRoomInterface entry(desc);
    EXPECT_TRUE(entry.IsOpen());
    EXPECT_STREQ(entry.GetKey(), "letitride");
    EXPECT_EQ(entry.GetSizeOfGameSpecificSettings(), 20);
    ASSERT_NE(entry.GetFolders(), nullptr);
    EXPECT_STREQ(entry.GetFolders()[0], "");
    // The games menu's item: id, text and submenu are the message base.
    const MenuItemDefinition* games = entry.GetFileMenuItems();
    EXPECT_EQ(games[0].iId, 3214000);
    EXPECT_EQ(games[0].iTextNumber, 3214000);
    EXPECT_EQ(games[0].iSubMenuId, 3214000);
    EXPECT_EQ(games[1].iId, -1);
    const MenuDefinition* menus = entry.GetMenuDefinitions();
    EXPECT_EQ(menus[0].iMenuId, 3214000);
    // Seven entries are copied to take in the closing -1 as well as the separator.
    const std::vector<int32_t> title(menus[0].aiItems, menus[0].aiItems + 7);
    EXPECT_EQ(title, (std::vector<int32_t>{5008, 5009, 5010, 5011, MENU_SEPARATOR, 5012, -1}));
    EXPECT_EQ(menus[1].iMenuId, 3214001);
    EXPECT_EQ(menus[1].aiItems[0], 3214003);
    EXPECT_EQ(menus[1].aiItems[1], 3214002);
    EXPECT_EQ(menus[1].aiItems[2], -1);
    EXPECT_EQ(menus[2].iMenuId, -1);
    std::vector<int32_t> ids, texts;
    for (const MenuItemDefinition* i = entry.GetMenuItemDefinitions(); i->iId != -1; ++i)
        ids.push_back(i->iId), texts.push_back(i->iTextNumber);
    // The separator has no definition of its own, and the action items follow the shared ones in
    // the order described.
    EXPECT_EQ(ids, (std::vector<int32_t>{5008, 5009, 5010, 5011, 5012, 3214003, 3214002}));
    EXPECT_EQ(texts, (std::vector<int32_t>{STR_TABLE_MINIMUM_5, STR_TABLE_MINIMUM_10, STR_TABLE_MINIMUM_25,
                                           STR_TABLE_MINIMUM_100, STR_TOURNAMENT_ITEM, 3214001, 3214002}));
    ASSERT_NE(entry.GetMenuBarButtonDesc(3214001), nullptr);
    EXPECT_EQ(entry.GetMenuBarButtonDesc(3214001)->iMenuId, 3214001);
    // Only the action menu has a button; the games menu's id finds none.
    EXPECT_EQ(entry.GetMenuBarButtonDesc(3214000), nullptr);
}

TEST(TablePokerRoomInterface, ATableWithoutAnActionMenuHasNoButton) {
    TablePokerRoomInterface entry(TablePokerEntryDesc{ROOM_PAI_GOW, -1, {}});
    EXPECT_EQ(entry.GetSizeOfGameSpecificSettings(), 24);
    EXPECT_EQ(entry.GetMenuDefinitions()[1].iMenuId, -1);
    // Here -1 means no action menu, so looking it up must not match that stored value.
    EXPECT_EQ(entry.GetMenuBarButtonDesc(-1), nullptr);
    // The games menu's item of Caribbean stud is its base, not its name.
    TablePokerRoomInterface stud(TablePokerEntryDesc{ROOM_CARIBBEAN_STUD, -1, {}});
    EXPECT_EQ(stud.GetFileMenuItems()[0].iId, 3213000);
}

} // namespace

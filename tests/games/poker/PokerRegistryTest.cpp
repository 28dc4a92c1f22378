// The poker table's entry: the 20-byte block of the profile laid out field by
// field, its defaults and damaged forms, its share of the casino's totals, and
// the games menu's poker submenus with the table's two menus.
#include "games/poker/PokerRoomInterface.h"

#include "games/poker/PokerSettings.h"
#include "games/poker/PokerTableHooks.h"
#include "tests/casino/CasinoFixture.h"

#include <array>
#include <vector>

using namespace casinotest;

namespace {

// Each test starts with a new shell and the poker entry fetched from it. The cast gives null if
// room 9 holds another kind of entry, and the fatal check in SetUp then keeps the test body from
// running on a null pointer.
class PokerRegistry : public CasinoFixture {
protected:
    void SetUp() override {
        CasinoFixture::SetUp();
        MakeShell({});
        m_poEntry = dynamic_cast<PokerRoomInterface*>(m_poShell->GetGame(ROOM_POKER));
        ASSERT_NE(m_poEntry, nullptr);
    }
    // Gathers a menu's items in order, separators included. The definitions end at an iMenuId of
    // -1, and a menu's items at -1 or after MENU_MAX_ITEMS, so a full menu needs no end mark. An
    // unknown menu gives an empty list.
    std::vector<int32_t> Items(int32_t menu) {
        std::vector<int32_t> v;
        for (const MenuDefinition* m = m_poEntry->GetMenuDefinitions(); m && m->iMenuId != -1; ++m)
            if (m->iMenuId == menu)
                for (int i = 0; i < MENU_MAX_ITEMS && m->aiItems[i] != -1; ++i)
                    v.push_back(m->aiItems[i]);
        return v;
    }
    PokerRoomInterface* m_poEntry = nullptr;
};

TEST_F(PokerRegistry, TheBlockIsTwentyBytesFieldByField) {
    EXPECT_EQ(m_poEntry->GetSizeOfGameSpecificSettings(), 20);
    std::array<uint8_t, 20> block{};
    // The filler shows which bytes the defaults write: a field set to zero reads 0, an untouched
    // one still 0xEE.
    block.fill(0xEE);
    m_poEntry->WriteDefaultSettings(block.data());
    // 8 players and character 14; the results are left as they were.
    EXPECT_EQ(block[0], 8);
    EXPECT_EQ(block[1], 0);
    EXPECT_EQ(block[2], 14);
    EXPECT_EQ(block[3], 0);
    EXPECT_EQ(block[4], 0xEE);
    // The settings work on the block in place: what the setters store shows in the array, and what
    // ClearStatistics clears through the array shows in the getters.
    PokerSettings s(block.data(), block.size());
    s.SetActLikeCharacter(17);
    s.SetTableResult(Money{-12, -50});
    s.SetTournamentResult(Money{300, 25});
    // Numbers lie low byte first: two 16-bit fields, then dollars and cents of each result as
    // signed 32-bit values. So -12 is F4 FF FF FF at byte 4, -50 is CE FF FF FF at byte 8, and 300
    // (0x012C) is 2C 01 0 0 at byte 12.
    const std::array<uint8_t, 20> expected = {8,    0,    17,   0,    0xF4, 0xFF, 0xFF, 0xFF, 0xCE, 0xFF,
                                              0xFF, 0xFF, 0x2C, 0x01, 0,    0,    25,   0,    0,    0};
    EXPECT_EQ(block, expected);
    m_poEntry->ClearStatistics(block.data());
    EXPECT_EQ(s.GetTableResult(), (Money{}));
    EXPECT_EQ(s.GetTournamentResult(), (Money{}));
    EXPECT_EQ(s.GetActLikeCharacter(), 17);
}

TEST_F(PokerRegistry, ABlockOfAnotherSizeOrADamagedFieldReadsAsTheDefaults) {
    std::array<uint8_t, 24> wrong{};
    // 17 is a valid character, so reading 14 below shows that the size alone rejects the block.
    wrong[2] = 17;
    PokerSettings other(wrong.data(), wrong.size());
    EXPECT_FALSE(other.IsValid());
    // The caller's own number comes back, neither the stored 0 nor the default 8.
    EXPECT_EQ(other.GetPlayersAtTable(7), 7);
    EXPECT_EQ(other.GetActLikeCharacter(), 14);
    // A setter on a block of the wrong size writes nothing; otherwise byte 4 would become 5.
    other.SetTableResult(Money{5, 0});
    EXPECT_EQ(wrong[4], 0);
    // Characters outside 13-20 act like 14.
    std::array<uint8_t, 20> block{};
    PokerSettings s(block.data(), block.size());
    // Both ends of the range and their nearest neighbours outside it, plus a negative number.
    for (int16_t c : {12, 13, 20, 21, -1}) {
        s.SetActLikeCharacter(c);
        EXPECT_EQ(s.GetActLikeCharacter(), c == 13 || c == 20 ? c : 14) << c;
    }
    // Cents beyond a dollar, or two signs, read as nothing.
    block[4] = 1;
    block[8] = 150;
    EXPECT_EQ(s.GetTableResult(), (Money{}));
    // All four bytes are needed to make the cents -1, which contradicts the 1 in the dollars.
    block[8] = 0xFF, block[9] = 0xFF, block[10] = 0xFF, block[11] = 0xFF;
    EXPECT_EQ(s.GetTableResult(), (Money{}));
}

TEST_F(PokerRegistry, BothResultsAddToTheCasinosTotals) {
    CasinoPlayer* p = SeatHuman(0, "Ada", "user0.log");
    ASSERT_NE(p, nullptr);
    PokerSettings s(p->GetGameSpecificSettings(ROOM_POKER),
                    size_t(p->GetGameSpecificSettingsSize(ROOM_POKER)));
    // Without a valid block the setters below would do nothing and the sums would fail for the
    // wrong reason.
    ASSERT_TRUE(s.IsValid());
    s.SetTableResult(Money{1, 50});
    s.SetTournamentResult(Money{1, 50});
    // The total starts at 10 dollars to show that results are added, not stored over it: 10.00 +
    // 1.50 + 1.50 = 13.00, with the cents carried into a dollar.
    Money total{10, 0}, tables{}, tournaments{};
    m_poEntry->AddStatistics(p, &total, &tables, &tournaments);
    EXPECT_EQ(total, (Money{13, 0}));
    EXPECT_EQ(tables, (Money{1, 50}));
    EXPECT_EQ(tournaments, (Money{1, 50}));
}

TEST_F(PokerRegistry, TheMenusHoldEachGamesStakesAndTheTablesCommands) {
    const MenuItemDefinition* title = m_poEntry->GetFileMenuItems();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title[0].iId, MENU_POKER_GAMES);
    EXPECT_EQ(title[0].iSubMenuId, MENU_POKER_GAMES);
    EXPECT_EQ(Items(MENU_POKER_GAMES),
              (std::vector<int32_t>{3205002, 3205003, 3205004, 3205005, 3205006, 3205007, 3205008}));
    // Each item of the games menu is also the id of its own submenu, and all seven submenus offer
    // the same stakes.
    for (int32_t game = 3205002; game <= 3205008; ++game)
        EXPECT_EQ(Items(game),
                  (std::vector<int32_t>{3205010, 3205011, 3205012, 3205013, MENU_SEPARATOR, 5012}))
            << game;
    EXPECT_EQ(Items(MENU_POKER_TABLE), (std::vector<int32_t>{3205015, 3205016, 3205017, MENU_SEPARATOR, 5013,
                                                             5014, 5015, 5016, 5017, 5018, 5019, 5020}));
    EXPECT_EQ(Items(MENU_POKER_TOURNAMENT),
              (std::vector<int32_t>{3205015, 3205016, 3205017, MENU_SEPARATOR, 3205019, 3205020}));
    EXPECT_NE(m_poEntry->GetMenuBarButtonDesc(MENU_POKER_TABLE), nullptr);
    EXPECT_NE(m_poEntry->GetMenuBarButtonDesc(MENU_POKER_TOURNAMENT), nullptr);
    // The games menu hangs off the file menu's item, so it has no button on the menu bar.
    EXPECT_EQ(m_poEntry->GetMenuBarButtonDesc(MENU_POKER_GAMES), nullptr);
    // A stakes item seats eight again; a command outside the games' menus is not the entry's.
    m_poShell->SetSevenSeatPokerTable(true);
    // The flag was set just before, so finding it false afterwards proves that the command cleared
    // it.
    EXPECT_TRUE(m_poEntry->HandleMenuCommand(3205011, 3205002));
    EXPECT_FALSE(m_poShell->IsSevenSeatPokerTable());
    // The same command id is refused here: the menu it comes from decides, not the id alone.
    EXPECT_FALSE(m_poEntry->HandleMenuCommand(3205011, MENU_POKER_TABLE));
    // Neither entry says "not open".
    EXPECT_TRUE(m_poEntry->IsOpen());
    auto* lobby = dynamic_cast<CasinoGameEntry*>(m_poShell->GetGame(ROOM_POKER_TOURNAMENT));
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->IsOpen());
}

} // namespace

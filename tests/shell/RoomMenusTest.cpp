#include "RoomFixture.h"
#include "data/DataIds.h"
#include "shell/AboutDialog.h"
#include "shell/Character.h"
#include "shell/IntroMovieRoom.h"
#include "zellib/zelText.h"

#include <gtest/gtest.h>

using namespace shelltest;
using zeltest::LogCapture;
using zeltest::MessageBoxCapture;

namespace {

class RoomMenusTest : public RoomFixture {};

const int32_t SEP = MENU_SEPARATOR;

} // namespace

TEST_F(RoomMenusTest, EveryRoomBuildsTheShellsMenuBarFromTheTables) {
    MakeRoomShell(1);
    // At a table: the game menu bar, at the shell's position, one advance apart.
    const zelList& buttons = CurrentRoom()->GetMenuBarButtons();
    ASSERT_EQ(buttons.Size(), 4);
    const int32_t gameBar[4][2] = {
        {100001, 3200000}, {100012, 3200001}, {100017, 3200002}, {100036, 3200004}};
    for (int i = 0; i < 4; ++i) {
        zelMenuButton* b = CurrentRoom()->FindMenuButton(gameBar[i][0]);
        ASSERT_NE(b, nullptr) << gameBar[i][0];
        EXPECT_EQ(b->GetView(), gameBar[i][1]);
        EXPECT_EQ(b->GetViewX(), i * 60);
        EXPECT_EQ(b->GetViewY(), 451);
    }
    EXPECT_EQ(Items(100001), (std::vector<int32_t>{100008, 100006, 100007, SEP, 100004, SEP, 100002}));
    EXPECT_EQ(Items(100012), (std::vector<int32_t>{100015, SEP, 100013, SEP}));
    EXPECT_EQ(Items(100017), (std::vector<int32_t>{100018, SEP, 100021, SEP, 100019, 100020}));
    EXPECT_EQ(Items(100036), (std::vector<int32_t>{100039, SEP, 100038, 100035}));
    // The items show the texts of their messages; the full-screen item its hotkey's name.
    EXPECT_STREQ(CurrentRoom()->FindMenuItem(100002)->GetText(), "Quit");
    EXPECT_STREQ(CurrentRoom()->FindMenuItem(100021)->GetHotkeyText()->GetText(),
                 GetString(STR_KEY_FULL_SCREEN));

    // A room without game menus: the plain bar, whose first menu changes the player.
    m_fnConfigure = [](HookRoom* r) { r->m_bGameMenus = false; };
    GoTo(0);
    EXPECT_NE(CurrentRoom()->FindMenuButton(100000), nullptr);
    EXPECT_EQ(CurrentRoom()->FindMenuButton(100001), nullptr);
    EXPECT_EQ(Items(100000), (std::vector<int32_t>{100005, 100004, SEP, 100002}));
    EXPECT_EQ(Items(100011), (std::vector<int32_t>{100013, SEP, 100014, SEP}));
    EXPECT_EQ(Items(100016), (std::vector<int32_t>{100018, SEP, 100021}));
    EXPECT_EQ(Items(100037), (std::vector<int32_t>{100035, 100040, SEP, 100041, 100042}));

    // The shell's own rooms have none.
    GoTo(ROOM_CREDITS);
    EXPECT_EQ(CurrentRoom()->GetMenuBarButtons().Size(), 0);
    GoTo(ROOM_EXIT_SCREEN);
    EXPECT_EQ(CurrentRoom()->GetMenuBarButtons().Size(), 0);
}

TEST_F(RoomMenusTest, TheGamesAreAskedFirstAndTheirFileItemsJoinTheFileMenus) {
    MakeRoomShell(1);
    // Game 1 has its own version of a shell menu and item, and items for the file menus.
    MenuDefinition own;
    own.iMenuId = 100012;
    own.aiItems[0] = 100015;
    own.aiItems[1] = 7001;
    m_poGame1->m_aMenus = {own, MenuDefinition()};
    m_poGame1->m_aItems = {{7001, 600020, -1, 0}, {100015, 600022, -1, 0}, {-1, 0, -1, 0}};
    m_poGame0->m_aFileItems = {{7002, 600045, -1, 0}, {7003, 600046, -1, 0}, {-1, 0, -1, 0}};
    m_poGame0->m_aItems = {{7002, 600045, -1, 0}, {7003, 600046, -1, 0}, {-1, 0, -1, 0}};
    m_poGame1->m_oButton = {55, 3200004};
    m_poRoom->m_iOnInit = 0;
    // The product's own item table comes after the games' and before the shell's.
    m_poRoomShell->m_aProductItems = {{100013, 600047, -1, 0}, {-1, 0, -1, 0}};

    CurrentRoom()->InitMenuBar();
    EXPECT_EQ(Items(100012), (std::vector<int32_t>{100015, 7001, 7002, 7003}));
    EXPECT_STREQ(CurrentRoom()->FindMenuItem(100015)->GetText(), GetString(STR_MENU_HOW_TO_PLAY));
    EXPECT_STREQ(CurrentRoom()->FindMenuItem(7001)->GetText(), GetString(STR_MENU_CREDITS));
    // Filling the file menu runs the room's OnInit.
    EXPECT_EQ(m_poRoom->m_iOnInit, 1);
    MenuItemDefinition item;
    ASSERT_TRUE(CurrentRoom()->GetMenuItemDefinition(100013, &item));
    EXPECT_EQ(item.iTextNumber, 600047);
    ASSERT_TRUE(CurrentRoom()->GetMenuItemDefinition(100002, &item));
    EXPECT_EQ(item.iTextNumber, 600002);
    MenuBarButtonDesc desc;
    ASSERT_TRUE(CurrentRoom()->GetMenuBarButtonDesc(55, &desc));
    EXPECT_EQ(desc.iPicture, 3200004);
    EXPECT_FALSE(CurrentRoom()->GetMenuBarButtonDesc(56, &desc));
    EXPECT_FALSE(CurrentRoom()->GetMenuBarButtonDesc(55, nullptr));

    // Menu 5006 lists the file items of the games that enter tournaments, without sub-menus.
    m_poGame0->m_bTournament = true;
    CurrentRoom()->CreateMenu(MENU_TOURNAMENTS, MENU_POPUP, 0);
    EXPECT_EQ(Items(MENU_TOURNAMENTS), (std::vector<int32_t>{7002, 7003}));

    // Commands go to the games first, then to the product's shell, then to the table.
    m_poGame0->m_iHandles = CMD_ABOUT;
    CurrentRoom()->HandleCommand(CMD_ABOUT, 100036);
    ASSERT_EQ(m_poGame0->m_aCommands.size(), 1u);
    EXPECT_EQ(m_poGame0->m_aCommands[0], std::make_pair(int32_t(CMD_ABOUT), int32_t(100036)));
    EXPECT_TRUE(m_poGame1->m_aCommands.empty());
    EXPECT_EQ(CurrentRoom()->GetAboutDialog(), nullptr);
    m_poRoomShell->m_iShellHandles = CMD_CREDITS;
    CurrentRoom()->HandleCommand(CMD_CREDITS, -1);
    EXPECT_EQ(m_poGame1->m_aCommands.back(), std::make_pair(int32_t(CMD_CREDITS), int32_t(-1)));
    EXPECT_EQ(m_poRoomShell->m_aShellCommands.back(), CMD_CREDITS);
    EXPECT_EQ(m_poShell->GetNewRoom(), -1);
}

TEST_F(RoomMenusTest, CopiedDefinitionsEndWithMinusOneAndUnknownOnesAreReported) {
    MakeRoomShell(1);
    MenuDefinition d;
    for (int32_t& i : d.aiItems)
        i = 12345;
    ASSERT_TRUE(CurrentRoom()->GetMenuDefinition(100016, &d));
    EXPECT_EQ(d.iMenuId, 100016);
    EXPECT_EQ(d.aiItems[0], 100018);
    EXPECT_EQ(d.aiItems[1], SEP);
    EXPECT_EQ(d.aiItems[2], 100021);
    for (int i = 3; i < MENU_MAX_ITEMS; ++i)
        ASSERT_EQ(d.aiItems[i], -1) << i;
    ASSERT_TRUE(CurrentRoom()->GetMenuDefinition(MENU_SEAT_SWAP, &d));
    for (int i = 0; i < MENU_MAX_ITEMS; ++i)
        ASSERT_EQ(d.aiItems[i], -1) << i;
    EXPECT_FALSE(CurrentRoom()->GetMenuDefinition(100016, nullptr));

    LogCapture log;
    EXPECT_FALSE(CurrentRoom()->GetMenuDefinition(424242, &d));
    EXPECT_TRUE(
        log.Contains("The menu you are trying to show has most likely not been defined in productmenus"));
    MenuItemDefinition item;
    EXPECT_FALSE(CurrentRoom()->GetMenuItemDefinition(424242, &item));
    EXPECT_TRUE(log.Contains("Menu item is not defined in productmenus.\n"));
    EXPECT_EQ(log.Count("Assert: false"), 2);

    // The characters' items are named after them, character i being 100046 + i.
    ASSERT_TRUE(CurrentRoom()->GetMenuItemDefinition(100046 + 17, &item));
    EXPECT_EQ(item.iTextNumber, 2200054);
    ASSERT_TRUE(CurrentRoom()->GetMenuItemDefinition(100022, &item));
    EXPECT_EQ(item.cHotkey, 1);
    int count = 0;
    for (const MenuItemDefinition* i = GetShellMenuItemTable(); i->iId != -1; ++i)
        ++count;
    EXPECT_EQ(count, 72);
}

TEST_F(RoomMenusTest, SeatMenusListWhatTheLimitsAllow) {
    struct Case {
        std::vector<int32_t> limits;
        int seated; // players at the table when the menu opens
        int32_t menu;
    } cases[] = {
        // At the minimum of players: no removing.
        {{4, 2, 4, 1, 4, 0, 3}, 2, MENU_SEAT_HUMAN_OR_SWAP},
        {{4, 2, 4, 1, 4, 0, 0}, 2, MENU_SEAT_HUMAN},
        {{4, 2, 4, 1, 1, 1, 3}, 2, MENU_SEAT_SWAP},
        // Above it.
        {{4, 1, 4, 1, 4, 0, 3}, 4, MENU_SEAT_ALL},
        {{4, 1, 4, 1, 4, 0, 0}, 4, MENU_SEAT_REMOVE_OR_HUMAN},
        {{4, 1, 4, 1, 1, 0, 3}, 4, MENU_SEAT_REMOVE_OR_SWAP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        m_poShell = nullptr;
        MakeRoomShell(1, c.limits);
        // The table seats computer characters; keep as many seats filled as the case says.
        for (int seat = c.seated; seat < m_poShell->GetNumSeats(); ++seat)
            m_poShell->GetSeatPlayer(seat)->InitSeat(seat, KIND_EMPTY);
        for (int seat = 1; seat < c.seated; ++seat)
            if (m_poShell->GetSeatPlayer(seat)->IsEmpty())
                m_poShell->GetSeatPlayer(seat)->CreateCharacter(12 + seat, nullptr, true);
        ASSERT_EQ(m_poShell->CountSeatedPlayers(), c.seated);
        Player* pick = m_poShell->GetSeatPlayer(1);
        EXPECT_EQ(CurrentRoom()->ChooseSeatAction(50, 60, pick), c.menu);
        EXPECT_EQ(CurrentRoom()->GetPendingSeatPlayer(), pick);
        EXPECT_TRUE(CurrentRoom()->IsMenuOpen(c.menu));
        std::vector<int32_t> items = Items(c.menu);
        const bool removes = c.menu == MENU_SEAT_ALL || c.menu == MENU_SEAT_REMOVE_OR_SWAP ||
                             c.menu == MENU_SEAT_REMOVE_OR_HUMAN;
        const bool human = c.menu != MENU_SEAT_REMOVE_OR_SWAP && c.menu != MENU_SEAT_SWAP;
        const bool characters = c.menu != MENU_SEAT_REMOVE_OR_HUMAN && c.menu != MENU_SEAT_HUMAN;
        EXPECT_EQ(std::count(items.begin(), items.end(), CMD_REMOVE_PLAYER), removes ? 1 : 0);
        EXPECT_EQ(std::count(items.begin(), items.end(), CMD_ANOTHER_HUMAN), human ? 1 : 0);
        // The product's eight characters, in its order, after the shell's items.
        std::vector<int32_t> expected;
        if (characters)
            for (int id = 13; id <= 20; ++id)
                expected.push_back(100046 + id);
        std::vector<int32_t> tail(items.end() - long(expected.size()), items.end());
        EXPECT_EQ(tail, expected);
        delete m_poShell;
        m_poShell = nullptr;
    }
}

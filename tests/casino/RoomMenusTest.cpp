// Every room the program opens, floor and tables alike: each menu of its bar
// starts and ends with an item and has no separator after another, and the
// File menu ends with Quit, the loan office above it.
#include "app/CasinoGames.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "shell/MessageTable.h"
#include "shell/Room.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "tests/support/MenuChecks.h"
#include "zellib/zelMenu.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class RoomMenus : public casinotest::CasinoSessionFixture<> {};

TEST_F(RoomMenus, EveryOpenRoomsMenusAreTidyAndEndWithQuit) {
    StartCasino(new CasinoShell(MakeCasinoGame), "Tess");
    std::vector<int32_t> gameItems;
    for (int g = 0; g < m_poShell->GetNumberOfRegisteredGames(); ++g)
        if (RoomInterface* ri = m_poShell->FindGame(g))
            for (const MenuItemDefinition* d = ri->GetFileMenuItems(); d && d->iId != -1; ++d)
                if (d->iId != MENU_SEPARATOR) gameItems.push_back(d->iId);
    auto isGame = [&](int32_t id) {
        return std::find(gameItems.begin(), gameItems.end(), id) != gameItems.end();
    };
    std::vector<int> visited;
    for (int room = 0; room < NUM_CASINO_ROOMS; ++room) {
        auto* entry = dynamic_cast<CasinoGameEntry*>(m_poShell->FindGame(room));
        if (room != ROOM_FLOOR_MAP && (!entry || !entry->IsOpen())) continue;
        m_poShell->SetNewRoom(room);
        ASSERT_TRUE(PassUntil([&] { return CurrentRoomNumber() == room; }, 200)) << "room " << room;
        Room* current = CurrentRoom();
        ASSERT_NE(current, nullptr) << room;
        const MenuBarEntry* bar = nullptr;
        ASSERT_TRUE(current->GetMenuBar(nullptr, nullptr, &bar)) << room;
        ASSERT_NE(bar, nullptr) << room;
        bool file = false;
        for (const MenuBarEntry* b = bar; b->iMenuId != -1; ++b) {
            zelMenu* menu = current->CreateMenu(b->iMenuId, MENU_POPUP, 0);
            EXPECT_TRUE(zeltest::IsTidyMenu(menu)) << "room " << room << ", menu " << b->iMenuId;
            if (b->iMenuId == MENU_TABLE_CASINO || b->iMenuId == MENU_CASINO) {
                // The list of games stands apart from the room's own items.
                const std::vector<int32_t> ids = zeltest::MenuItemIds(menu);
                const auto first = std::find_if(ids.begin(), ids.end(), isGame);
                ASSERT_NE(first, ids.end()) << "room " << room;
                ASSERT_NE(first, ids.begin()) << "room " << room;
                EXPECT_EQ(*(first - 1), MENU_SEPARATOR) << "room " << room;
            }
            if (b->iMenuId != MENU_TABLE_FILE && b->iMenuId != MENU_FILE) continue;
            file = true;
            const std::vector<int32_t> ids = zeltest::MenuItemIds(menu);
            ASSERT_FALSE(ids.empty()) << room;
            EXPECT_EQ(ids.back(), CMD_QUIT) << "room " << room;
            EXPECT_EQ(std::count(ids.begin(), ids.end(), int32_t(CMD_LOAN)), 1) << "room " << room;
        }
        EXPECT_TRUE(file) << "room " << room;
        if (room != ROOM_FLOOR_MAP) {
            // A seat's menu sets the characters apart from its commands too.
            const std::vector<int32_t> seat =
                zeltest::MenuItemIds(current->CreateMenu(MENU_SEAT_ALL, MENU_POPUP, 0));
            const auto character = std::find_if(seat.begin(), seat.end(), [](int32_t id) {
                return id >= CMD_FIRST_CHARACTER && id < CMD_FIRST_CHARACTER + 25;
            });
            if (character != seat.end() && character != seat.begin()) {
                EXPECT_EQ(*(character - 1), MENU_SEPARATOR) << "room " << room;
            }
        }
        // The card and dice tables' first steps open from their Help menu, as
        // their page says (the rooms that drop it do so by their own tables).
        const int kWithFirstSteps[] = {ROOM_BACCARAT,    ROOM_BLACKJACK, ROOM_CARIBBEAN_STUD,  ROOM_CRAPS,
                                       ROOM_LET_IT_RIDE, ROOM_PAI_GOW,   ROOM_THREE_CARD_POKER};
        if (std::find(std::begin(kWithFirstSteps), std::end(kWithFirstSteps), room) !=
            std::end(kWithFirstSteps)) {
            const std::vector<int32_t> help =
                zeltest::MenuItemIds(current->CreateMenu(MENU_TABLE_HELP, MENU_POPUP, 0));
            EXPECT_EQ(std::count(help.begin(), help.end(), int32_t(CMD_GETTING_STARTED)), 1)
                << "room " << room;
        }
        visited.push_back(room);
    }
    for (int room : {int(ROOM_FLOOR_MAP), int(ROOM_BACCARAT), int(ROOM_BLACKJACK)})
        EXPECT_NE(std::find(visited.begin(), visited.end(), room), visited.end()) << room;
}

// The floor's Help menu reaches every dialog no table menu holds, and each way
// a text names ("choose X in the Y menu") is an item of that menu where it says.
TEST_F(RoomMenus, TheFloorsHelpReachesTheShellsDialogsAndTheTextsNameRealItems) {
    StartCasino(new CasinoShell(MakeCasinoGame), "Tess");
    ASSERT_TRUE(PassUntil([&] { return CurrentRoomNumber() == ROOM_FLOOR_MAP; }, 200));
    Room* floor = CurrentRoom();
    ASSERT_NE(floor, nullptr);
    const std::vector<int32_t> help = zeltest::MenuItemIds(floor->CreateMenu(MENU_TABLE_HELP, MENU_POPUP, 0));
    EXPECT_EQ(help,
              (std::vector<int32_t>{CMD_HELP, CMD_SETUP_WIZARD, MENU_SEPARATOR, CMD_ABOUT, CMD_CREDITS}));

    struct Named {
        int32_t text;
        const char* menuName;
        int32_t menuId, command;
    };
    const Named named[] = {
        {STR_WIZARD_DONE_LATER, "Help menu", MENU_TABLE_HELP, CMD_SETUP_WIZARD},
        {STR_WIZARD_DONE_LATER, "Options menu", MENU_TABLE_OPTIONS, CMD_ENVIRONMENT},
        {STR_SETTINGS_HELP_FIRST_SEAT, "File menu", MENU_TABLE_FILE, CMD_CHANGE_PLAYER},
    };
    for (const Named& n : named) {
        const std::string text = GetString(n.text);
        MenuItemDefinition item{};
        ASSERT_TRUE(floor->GetMenuItemDefinition(n.command, &item));
        std::string label = GetString(item.iTextNumber);
        if (label.size() > 3 && label.compare(label.size() - 3, 3, "...") == 0)
            label.resize(label.size() - 3);
        const size_t at = text.find(label, text.find("choose "));
        ASSERT_NE(at, std::string::npos) << text << " / " << label;
        EXPECT_NE(text.find(n.menuName, at), std::string::npos) << text;
        const std::vector<int32_t> ids = zeltest::MenuItemIds(floor->CreateMenu(n.menuId, MENU_POPUP, 0));
        EXPECT_NE(std::find(ids.begin(), ids.end(), n.command), ids.end()) << text;
    }
}

} // namespace

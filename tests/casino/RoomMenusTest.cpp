// Every room the program opens, floor and tables alike: each menu of its bar
// starts and ends with an item and has no separator after another, and the
// File menu ends with Quit, the loan office above it.
#include "app/CasinoGames.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "shell/Room.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "tests/support/MenuChecks.h"
#include "zellib/zelMenu.h"

#include <algorithm>
#include <vector>

namespace {

class RoomMenus : public casinotest::CasinoSessionFixture<> {};

TEST_F(RoomMenus, EveryOpenRoomsMenusAreTidyAndEndWithQuit) {
    StartCasino(new CasinoShell(MakeCasinoGame), "Tess");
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
            if (b->iMenuId != MENU_TABLE_FILE && b->iMenuId != MENU_FILE) continue;
            file = true;
            const std::vector<int32_t> ids = zeltest::MenuItemIds(menu);
            ASSERT_FALSE(ids.empty()) << room;
            EXPECT_EQ(ids.back(), CMD_QUIT) << "room " << room;
            EXPECT_EQ(std::count(ids.begin(), ids.end(), int32_t(CMD_LOAN)), 1) << "room " << room;
        }
        EXPECT_TRUE(file) << "room " << room;
        visited.push_back(room);
    }
    for (int room : {int(ROOM_FLOOR_MAP), int(ROOM_BACCARAT), int(ROOM_BLACKJACK)})
        EXPECT_NE(std::find(visited.begin(), visited.end(), room), visited.end()) << room;
}

} // namespace

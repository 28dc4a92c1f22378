// The casino session fixture at a slot machine: the machine entered from the
// games menu or from its hotspot on the floor by clicks, credits bought at the
// money slot through the credit dialog, the machine's buttons, keys and arm
// used as a player does, and the next spins' stops set when a test needs them.
#pragma once
#include "app/CasinoGames.h"
#include "casino/CasinoNavigationRoom.h"
#include "casino/CasinoShell.h"
#include "casino/CreditDialog.h"
#include "casino/OutOfMoneyDialog.h"
#include "games/slots/SlotMachineDisplay.h"
#include "games/slots/SlotMachineRoom.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/slots/SlotMachines.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "zellib/zelMenu.h"

#include <functional>
#include <string>

namespace slottest {

class SlotMachineFixture : public casinotest::CasinoSessionFixture<> {
protected:
    SlotMachineFixture() {
        m_iPassLimit = 4000;
        m_iBoxAnswer = ZID_YES;
    }
    CasinoShell* MakeCasino(const char* name = "Vic") {
        return StartCasino(new CasinoShell(MakeCasinoGame), name);
    }
    SlotMachineRoom* Machine() {
        return dynamic_cast<SlotMachineRoom*>(m_poShell ? m_poShell->GetCurrentRoom() : nullptr);
    }
    zelPlane* Main() { return m_poShell->GetMainPlane(); }
    zelButton* Button(int command) { return Main()->FindButton(command); }
    SlotMachineDisplay* Screen() { return g_poSlotMachineDisplay; }
    SlotMachineState* State() { return g_poSlotMachineState; }
    int MachineId() {
        auto* m = dynamic_cast<SlotMachine*>(g_poSlotMachineUnit);
        return m ? m->GetDescription().id : 0;
    }

    void ClickMenuItem(int32_t menuId, int32_t itemId) {
        Room* room = m_poShell->GetCurrentRoom();
        ASSERT_NE(room, nullptr);
        zelMenu* menu = room->FindMenu(menuId);
        ASSERT_TRUE(PassUntil([&] {
            menu = room->FindMenu(menuId);
            return menu && menu->IsOpen() && menu->FindItem(itemId) && menu->FindItem(itemId)->IsVisible();
        })) << "menu "
            << menuId << " item " << itemId;
        Click(menu->FindItem(itemId));
    }
    void OpenMenuBar(int32_t menuId) {
        Room* room = m_poShell->GetCurrentRoom();
        ASSERT_NE(room, nullptr);
        ASSERT_NE(room->FindMenuButton(menuId), nullptr) << menuId;
        Click(room->FindMenuButton(menuId));
    }
    // The hall's group that lists a machine's submenu.
    static int32_t GroupOf(int32_t machineMenu) {
        const SlotHallMachine* m = FindSlotHallMachineByMenu(machineMenu);
        if (!m) return SLOT_MENU_CLASSIC;
        const SlotMachineDescription* d = FindSlotMachineDescription(m->machine);
        if (d && d->progressive) return SLOT_MENU_PROGRESSIVE;
        if (!d || !d->largeFormat) return SLOT_MENU_CLASSIC;
        return d->lines > 1 ? SLOT_MENU_MULTI_LINE : SLOT_MENU_BIG_REELS;
    }
    // From the games menu: Slot Machines, the group, the machine, the coin.
    SlotMachineRoom* EnterFromGamesMenu(int machineId, int denomination) {
        const SlotHallMachine* m = FindSlotHallMachine(machineId);
        EXPECT_NE(m, nullptr) << machineId;
        if (!m) return nullptr;
        OpenMenuBar(MENU_TABLE_CASINO);
        ClickMenuItem(MENU_TABLE_CASINO, SLOT_MENU_HALL);
        ClickMenuItem(SLOT_MENU_HALL, GroupOf(m->menu));
        ClickMenuItem(GroupOf(m->menu), m->menu);
        ClickMenuItem(m->menu, SLOT_CMD_FIRST_COIN + denomination);
        EXPECT_TRUE(PassUntil([this] { return Machine() && State() && Screen(); }));
        return Machine();
    }
    // Back to the floor, shown and ready for a click.
    void ToTheFloor() {
        m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
        ASSERT_TRUE(PassUntil([this] {
            zelButton* region = g_poCasinoNavigationRoom ? Main()->FindButton(1) : nullptr;
            return region && !region->IsHidden();
        }));
    }
    // A click on the floor's hotspot i of an area.
    void ClickHotspot(int area, int i) {
        ToTheFloor();
        g_poCasinoNavigationRoom->SetArea(area);
        Pass();
        int x = 0, y = 0;
        ASSERT_TRUE(PointOnPicture(Main()->FindButton(FLOOR_FIRST_HOTSPOT + i), &x, &y)) << area << " " << i;
        Click(x, y);
        ASSERT_TRUE(PassUntil([this] { return Machine() && State() && Screen(); })) << area << " " << i;
    }
    // Waits for the machine to take the player's next command: no arm, no spin.
    bool Ready() {
        return PassUntil([this] { return Machine() && !Machine()->IsSpinning(); });
    }
    // The money slot, the credit dialog, the number typed and OK.
    void BuyCredits(const char* count) {
        Click(Button(SMC_MONEY_SLOT));
        ASSERT_TRUE(PassUntil([] { return g_poCreditDialog && g_poCreditDialog->IsOpen(); }));
        zelEditBox* box = g_poCreditDialog->FindEditBox(0);
        ASSERT_NE(box, nullptr);
        Click(box);
        for (int i = 0; i < 8; ++i)
            m_oEvents.Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
        m_oEvents.Type(count);
        Pass(2);
        Click(g_poCreditDialog->FindButton(0));
        ASSERT_TRUE(PassUntil([] { return !g_poCreditDialog || !g_poCreditDialog->IsOpen(); }));
        ASSERT_TRUE(Ready());
        // The money goes in; the machine's screen follows once it is in.
        ASSERT_TRUE(PassUntil([this] { return Screen()->GetInsert()->IsHidden(); }));
    }
    // The next spins stop at these physical stops (the centre line).
    void Stack(int s0, int s1, int s2) {
        ASSERT_NE(State(), nullptr);
        State()->SetStopsStacker([s0, s1, s2](SlotMachineReels& reels) { reels.SetStops(s0, s1, s2); });
    }
    // A stop of a reel that shows the symbol on the centre line, or -1.
    int StopOf(int reel, int symbol) {
        for (int s = 0; s < SLOT_PHYSICAL_STOPS; ++s)
            if (State()->GetSymbolAt(reel, s) == symbol) return s;
        return -1;
    }
    int64_t BankrollCents() { return GetPlayer(0)->GetBankroll().ToCents(); }
    int64_t CentsOnDisc() {
        CasinoPlayer probe;
        EXPECT_TRUE(probe.LoadProfile("user0.log"));
        return probe.GetCasinoSettings().GetBankroll().ToCents();
    }
    void LeaveByMenu() {
        OpenMenuBar(MENU_TABLE_CASINO);
        ClickMenuItem(MENU_TABLE_CASINO, CMD_LEAVE_TABLE);
        ASSERT_TRUE(PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; }));
    }
};

} // namespace slottest

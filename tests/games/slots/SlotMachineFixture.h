// The casino session fixture at a slot machine: the machine entered from the
// games menu or from its hotspot on the floor by clicks, credits bought at the
// money slot through the credit dialog, the machine's buttons, keys and arm
// used as a player does, and the next spins' stops set when a test needs them.
#pragma once
#include "casino/OutOfMoneyDialog.h"
#include "games/slots/SlotMachineDisplay.h"
#include "games/slots/SlotMachineRoom.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/slots/SlotMachines.h"
#include "tests/casino/MachineSessionFixture.h"

#include <functional>
#include <string>

namespace slottest {

class SlotMachineFixture : public casinotest::MachineSessionFixture {
protected:
    SlotMachineFixture() { m_iPassLimit = 4000; }
    SlotMachineRoom* Machine() {
        return dynamic_cast<SlotMachineRoom*>(m_poShell ? m_poShell->GetCurrentRoom() : nullptr);
    }
    zelButton* Button(int command) { return Main()->FindButton(command); }
    SlotMachineDisplay* Screen() { return g_poSlotMachineDisplay; }
    SlotMachineState* State() { return g_poSlotMachineState; }
    int MachineId() {
        auto* m = dynamic_cast<SlotMachine*>(g_poSlotMachineUnit);
        return m ? m->GetDescription().id : 0;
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
    // A click on the floor's hotspot i of an area.
    void ClickHotspot(int area, int i) {
        ToTheFloor();
        ClickFloorHotspot(area, i);
        ASSERT_TRUE(PassUntil([this] { return Machine() && State() && Screen(); })) << area << " " << i;
    }
    // Waits for the machine to take the player's next command: no arm, no spin.
    bool Ready() {
        return PassUntil([this] { return Machine() && !Machine()->IsSpinning(); });
    }
    // The money slot, the credit dialog, the number typed and OK.
    void BuyCredits(const char* count) {
        BuyCreditsAt(Button(SMC_MONEY_SLOT), count, [this] { return Machine() && !Machine()->IsSpinning(); });
        if (HasFatalFailure()) return;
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
};

} // namespace slottest

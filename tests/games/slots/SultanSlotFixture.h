// The casino session fixture at the Sultan's machine: in from the slot
// machines' menus or a floor hotspot by clicks, credits bought at the money
// slot, the next spins' reels and multiplier stacked, and the machine waited
// for until it is idle again.
#pragma once
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/slots/SultanSlotRoom.h"
#include "games/slots/SultanSlotScreen.h"
#include "games/slots/ThemedMachineMenus.h"
#include "tests/casino/MachineSessionFixture.h"

#include <array>
#include <deque>

namespace sultantest {

class SultanSlotFixture : public casinotest::MachineSessionFixture {
protected:
    SultanSlotRoom* Room() {
        return dynamic_cast<SultanSlotRoom*>(m_poShell ? m_poShell->GetCurrentRoom() : nullptr);
    }
    SultanSlot* Slot() { return g_poSultanSlot; }
    SultanSlotScreen* Screen() { return g_poSultanSlotScreen; }
    zelButton* Button(int id) { return Screen()->Button(id); }

    // Casino, Slot Machines, the classic group, the Sultan, the coin (0-11).
    SultanSlotRoom* EnterFromGamesMenu(int denomination) {
        OpenMenuBar(MENU_TABLE_CASINO);
        ClickMenuItem(MENU_TABLE_CASINO, SLOT_MENU_HALL);
        ClickMenuItem(SLOT_MENU_HALL, SLOT_MENU_CLASSIC);
        ClickMenuItem(SLOT_MENU_CLASSIC, SLOT_MENU_SULTAN);
        ClickMenuItem(SLOT_MENU_SULTAN, SLOT_CMD_FIRST_COIN + denomination);
        return Entered();
    }
    // A click on the hotspot `index` of the floor's area `area`.
    SultanSlotRoom* EnterFromTheFloor(int area, int index) {
        ToTheFloor();
        ClickFloorHotspot(area, index);
        return Entered();
    }
    SultanSlotRoom* Entered() {
        EXPECT_TRUE(PassUntil([this] { return Room() && Slot() && Screen(); }));
        EXPECT_TRUE(Idle());
        StackFromQueues();
        return Room();
    }
    // The machine waits in its idle state with every counter settled.
    bool Idle() {
        return PassUntil([this] {
            SultanSlotRoom* r = Room();
            if (!r || !Screen() || r->GetRoomState() != SRS_IDLE || r->GetRoomScript()->GetScript())
                return false;
            for (SultanCounter c : {SC_CREDITS, SC_PAID, SC_BET})
                if (Screen()->Counter(c)->IsRolling()) return false;
            return !Screen()->CoinDrop()->IsVisible();
        });
    }
    void BuyCredits(const char* count) {
        BuyCreditsAt(Screen()->MoneySlot(), count, [this] { return Idle(); });
    }
    // The next spins' reels and multipliers, in order (an empty queue draws).
    void StackFromQueues() {
        if (!Slot()) return;
        Slot()->SetOutcomeStacker([this](SultanSlot& s) {
            if (m_aReels.empty()) return;
            for (int r = 0; r < 3; ++r)
                s.reelSymbols[r] = m_aReels.front()[r];
            m_aReels.pop_front();
        });
        Slot()->SetMultiplierStacker([this] {
            if (m_aMultipliers.empty()) return -1;
            const int m = m_aMultipliers.front();
            m_aMultipliers.pop_front();
            return m;
        });
    }
    void StackReels(int a, int b, int c) { m_aReels.push_back({a, b, c}); }
    void StackMultiplier(int index) { m_aMultipliers.push_back(index); }

    // What the player brings, on the card of the top level so that no card
    // dialog opens as the bankroll moves.
    void PrepareProfile(CasinoPlayer* p) override {
        p->GetCasinoSettings().SetBankroll(Money{m_iStartDollars, 0});
        p->GetCasinoSettings().SetLevel(6);
    }

    int32_t m_iStartDollars = 100000;
    std::deque<std::array<int, 3>> m_aReels;
    std::deque<int> m_aMultipliers;
};

} // namespace sultantest

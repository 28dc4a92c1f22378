// The casino session fixture at the RoadKill machine: the machine entered
// from the games menu or a floor hotspot by clicks, credits bought at its
// money slot, the next spins' outcomes stacked, and the deck's buttons, keys
// and menu used as a player does.
#pragma once
#include "games/slots/RoadKillSlotRoom.h"
#include "games/slots/RoadKillSlotRoomInterface.h"
#include "games/slots/RoadKillSlotScreen.h"
#include "games/slots/SlotMachineRoomInterface.h"
#include "games/slots/ThemedMachineMenus.h"
#include "tests/casino/MachineSessionFixture.h"

#include <vector>

namespace rktest {

class RoadKillFixture : public casinotest::MachineSessionFixture {
protected:
    ~RoadKillFixture() override {
        RoadKillSlot::SetOutcomeStacker(nullptr);
        SetRoadKillCounterClock(nullptr);
    }
    RoadKillSlotRoom* Room() {
        return dynamic_cast<RoadKillSlotRoom*>(m_poShell ? m_poShell->GetCurrentRoom() : nullptr);
    }
    RoadKillSlot* Machine() { return g_poRoadKillSlot; }
    RoadKillSlotScreen* Screen() { return g_poRoadKillSlotScreen; }
    zelButton* Button(int id) { return Screen()->GetButton(id); }
    bool InRoom() { return Room() && Machine() && Screen() && Screen()->GetTimer(); }

    // From the games menu: Slot Machines, the classic group, RoadKill, the coin.
    void EnterFromGamesMenu(int denomination) {
        OpenMenuBar(MENU_TABLE_CASINO);
        ClickMenuItem(MENU_TABLE_CASINO, SLOT_MENU_HALL);
        ClickMenuItem(SLOT_MENU_HALL, SLOT_MENU_CLASSIC);
        ClickMenuItem(SLOT_MENU_CLASSIC, SLOT_MENU_ROADKILL);
        ClickMenuItem(SLOT_MENU_ROADKILL, SLOT_CMD_FIRST_COIN + denomination);
        ASSERT_TRUE(PassUntil([this] { return InRoom(); }));
        ASSERT_TRUE(Idle());
    }
    // A click on the floor's hotspot `index` of an area.
    void EnterFromTheFloor(int area, int index) {
        if (m_poShell->GetCurrentRoomNum() != ROOM_FLOOR_MAP) m_poShell->SetNewRoom(ROOM_FLOOR_MAP);
        ClickFloorHotspot(area, index);
        ASSERT_TRUE(PassUntil([this] { return InRoom(); })) << area << " " << index;
        ASSERT_TRUE(Idle());
    }
    // The room script idles with nothing pending and no coin dropping: the
    // machine takes the next command.
    bool Idle() {
        return PassUntil([this] {
            RoadKillSlotRoomScript* s = Room() ? Room()->GetRoomScript() : nullptr;
            return s && s->GetState() == 1 && !s->HasTimer() && !s->GetScript() && Screen()->GetCoinDrop() &&
                   Screen()->GetCoinDrop()->IsHidden();
        });
    }
    void BuyCredits(const char* count) {
        BuyCreditsAt(Button(RK_MONEY_SLOT), count, [this] { return Idle(); });
    }
    // The next spins' outcomes in order, then drawn as usual.
    void Stack(std::vector<int> outcomes) {
        auto queue = std::make_shared<std::vector<int>>(std::move(outcomes));
        RoadKillSlot::SetOutcomeStacker([queue] {
            if (queue->empty()) return -2;
            const int o = queue->front();
            queue->erase(queue->begin());
            return o;
        });
    }
    void SoundEffects(bool on) { GetPlayer(0)->GetGameSettings()->ucSoundEffects = on ? 1 : 0; }
    // The symbols the stopped reels show.
    std::vector<int> ShownReels() {
        std::vector<int> v;
        for (int r = 0; r < ROADKILL_REELS; ++r)
            v.push_back(Screen()->GetStoppedReel(r)->GetCel());
        return v;
    }
    int CollectedShown() {
        int n = 0;
        for (int k = 0; k < ROADKILL_COLLECTION; ++k)
            n += Screen()->GetCollectionView(k)->IsVisible() ? 1 : 0;
        return n;
    }
};

// What four reels pay for one credit: four alike, the skunk (1) standing for
// any; four skunks the top prize; bonus signs and tow trucks pay nothing.
inline int32_t PayPerCredit(const std::vector<int>& reels) {
    static const int32_t kPays[8] = {2500, 5000, 1000, 250, 50, 25, 10, 6};
    int symbol = 1;
    for (int r : reels)
        if (r != 1) {
            if (symbol != 1 && r != symbol) return 0;
            symbol = r;
        }
    return symbol < 8 ? kPays[symbol] : 0;
}

// A collection of n critters pays 10, 50, 100 (three to six) or 500.
inline int32_t CollectionPay(int n) {
    return n <= 0 ? 0 : n == 1 ? 10 : n == 2 ? 50 : n < 7 ? 100 : 500;
}

} // namespace rktest

// The slot machine room (room 12): one machine of the hall at the coin the
// casino shell holds. It makes the machine, its state and its screen, turns
// buttons, menu commands, keys and the arm into machine commands, pays the
// machine's credits back when the player leaves and keeps the winnings in the
// room-12 block. One player, no seats, no dealer.
#pragma once
#include "casino/CasinoRoom.h"
#include "games/slots/SlotMachineState.h"
#include "zellib/zelScript.h"

class SlotMachineDisplay;
class SlotMachineRoom;

// The room's one object of each class while the room exists.
extern SlotMachineRoom* g_poSlotMachineRoom;
extern SlotMachineState* g_poSlotMachineState;
extern SlotMachineUnit* g_poSlotMachineUnit;

// The room script: state 1 refreshes the screen; the arm and the spin run as its child.
class SlotMachineRoomScript : public zelScript {
public:
    void ChangeState() override;
};

class SlotMachineRoom : public CasinoRoom {
public:
    SlotMachineRoom();
    // Pays what is still on the machine back, then deletes the machine and its screen.
    ~SlotMachineRoom() override;

    void Init() override;
    void OnButton(int32_t id) override;
    bool AdjustMenus() override;
    bool FillMenu(zelMenu* menu, int32_t menuId) override;
    void HandleCommand(int32_t command, int32_t menuId) override;
    bool HasSaveState() override { return false; }
    bool IsRoundUnderWay() override { return IsSpinning(); }
    // Nothing on the machine and no spin under way: there is nothing to ask about.
    bool CanLeaveWithoutAsking() override;

    // ---- the casino's hooks
    CasinoPlayer* GetCurrentPlayer() override;
    void RefreshBankrollDisplay() override;
    // The credits and the bet on the machine.
    void AddPlayerMoneyInPlay(int seat, Money* money) override;
    // Credits, an unspun bet and a spin's win all go back.
    Money GetMoneyLostByLeaving() override { return {}; }
    int32_t GetCreditsForSale() override;
    // The machine's money back: a spin under way is settled first, an unspun bet comes back.
    void RefreshSeat(int seat) override;
    // The machine's money back first, then the visit's result into the block.
    void UpdateStatisticsB(int seat) override;
    void OnCreditsBought(int32_t count) override;

    // The arm or the reels are moving.
    bool IsSpinning() const;
    SlotMachineDisplay* GetDisplay() const { return m_poDisplay; }
    SlotMachineRoomScript* GetRoomScript() const { return m_poScript; }

private:
    SlotMachineDisplay* m_poDisplay = nullptr;
    SlotMachineRoomScript* m_poScript = nullptr;
};

// The machine command of a menu command 3207002-3207006, or -1.
int GetSlotMachineCommandOf(int32_t menuCommand);

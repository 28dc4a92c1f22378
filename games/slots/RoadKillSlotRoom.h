// The RoadKill room (room 17): it makes the machine and its screen, runs the
// room script the spin works under, turns buttons, menu commands and keys into
// the machine's buttons, pays the machine's credits back when the player
// leaves and adds the visit's result to the slot machines' block (room 12).
// One player, no seats, no dealer's voice.
#pragma once
#include "casino/CasinoRoom.h"
#include "games/slots/RoadKillSlot.h"
#include "zellib/zelScript.h"

class RoadKillSlotRoom;
class RoadKillSlotScreen;

// The room's one object of each class while the room exists.
extern RoadKillSlotRoom* g_poRoadKillSlotRoom;
extern RoadKillSlot* g_poRoadKillSlot;

// 0 starts the machine, 1 idles, 2 spins (the spin script its child), 3 pays.
class RoadKillSlotRoomScript : public zelScript {
public:
    void ChangeState() override;
};

class RoadKillSlotRoom : public CasinoRoom, public ThemedMachineHost {
public:
    RoadKillSlotRoom();
    // Pays what is still on the machine back, then deletes the machine and its screen.
    ~RoadKillSlotRoom() override;

    void Init() override;
    // b, c, p and s, each only while its command is in the menus and enabled.
    void HandleEvent(zelEvent* event) override;
    void OnButton(int32_t id) override;
    void Doit() override;
    bool AdjustMenus() override;
    bool FillMenu(zelMenu* menu, int32_t menuId) override;
    void HandleCommand(int32_t command, int32_t menuId) override;
    bool HasSaveState() override { return false; }
    bool IsRoundUnderWay() override { return IsSpinning(); }
    // Only a bonus collection not yet paid stays behind: nothing else to ask about.
    bool CanLeaveWithoutAsking() override { return GetMoneyLostByLeaving().IsZero(); }
    void GetTutorialDialogPosition(int32_t* x, int32_t* y) override;

    // ---- the casino's hooks
    CasinoPlayer* GetCurrentPlayer() override;
    void RefreshBankrollDisplay() override;
    void AddPlayerMoneyInPlay(int seat, Money* money) override;
    // Credits, an unspun bet and a spin's win all go back; a collection is
    // paid only once its bonus has run out, so an unpaid one is lost.
    Money GetMoneyLostByLeaving() override;
    int32_t GetCreditsForSale() override;
    // The credits and an unspun bet go back; a spin under way is paid first.
    void RefreshSeat(int seat) override;
    // The machine's money back first, then the visit's result into room 12's block.
    void UpdateStatisticsB(int seat) override;
    void OnCreditsBought(int32_t count) override;

    // ---- what the machine asks of the casino
    int GetDenomination() override;
    Money GetBankroll() override;
    void PayToPlayer(const Money& amount) override;
    void SetRoomState(int state, int ticks) override;
    int GetRoomState() override;
    void ShowOutOfMoneyDialog() override;
    void ShowMessageBox(int text, int caption) override;
    void PlayShellSound(int sound) override;
    bool AreSoundEffectsOn() override;
    bool IsAnimationOn() override;
    void SetTutorialTopics(const int32_t (*topics)[3], int count) override;

    // The reels are turning (the spin script runs).
    bool IsSpinning() const;
    RoadKillSlotRoomScript* GetRoomScript() const { return m_poScript; }
    RoadKillSlotScreen* GetScreen() const { return m_poScreen; }
    int32_t GetSongTime() const { return m_iSongTime; }

private:
    // The most of count credits the bankroll pays and the meter holds.
    int32_t CreditsBuyable(int32_t count);
    void UpdateMusic();

    RoadKillSlotScreen* m_poScreen = nullptr;
    RoadKillSlotRoomScript* m_poScript = nullptr;
    int32_t m_iSongTime = 0;
};

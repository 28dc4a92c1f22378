// The Sultan's room (room 16): the player alone at the Sultan's machine. It
// makes the machine and its screen, runs the room script that sequences the
// spin, the evaluation and the multiplier's animations, turns buttons, menu
// commands and keys into the machine's buttons, pays the machine's credits
// (and a bet not yet spun) back when the player leaves, and adds the visit's
// result to the slot machines' block.
#pragma once
#include "casino/CasinoRoom.h"
#include "games/slots/SultanSlot.h"
#include "games/slots/ThemedMachineHost.h"
#include "zellib/zelScript.h"

class SultanSlotRoom;
class SultanSlotScreen;
class zelSound;

// The room's one object of each while the room exists.
extern SultanSlotRoom* g_poSultanSlotRoom;
extern SultanSlot* g_poSultanSlot;

// The room script's states.
enum SultanRoomState {
    SRS_INIT = 0,
    SRS_IDLE = 1,
    SRS_ATTRACT = 2,
    SRS_SPIN = 3,
    SRS_EVALUATE = 4,
    SRS_MULTIPLIER_START = 5,
    SRS_MULTIPLIER_CHANGE = 6,
    SRS_MULTIPLIER_END = 7,
};

class SultanSlotRoomScript : public zelScript {
public:
    void ChangeState() override;
};

class SultanSlotRoom : public CasinoRoom, public ThemedMachineHost {
public:
    SultanSlotRoom();
    // Pays what is still on the machine back, then deletes the machine and its screen.
    ~SultanSlotRoom() override;

    void Init() override;
    // b, c, p, s (and m, which no item of the machine menu answers), each only
    // while its command's item is there and enabled.
    void HandleEvent(zelEvent* event) override;
    void Doit() override;
    bool AdjustMenus() override;
    bool FillMenu(zelMenu* menu, int32_t menuId) override;
    void HandleCommand(int32_t command, int32_t menuId) override;
    bool CanLeaveWithoutAsking() override { return true; }
    bool HasSaveState() override { return false; }
    // From the spin to the multiplier's end.
    bool IsRoundUnderWay() override { return GetRoomState() > SRS_ATTRACT; }

    // ---- the casino's hooks
    CasinoPlayer* GetCurrentPlayer() override;
    void RefreshBankrollDisplay() override;
    void AddPlayerMoneyInPlay(int seat, Money* money) override;
    // A spin under way is settled first; then the credits and a bet not yet
    // spun go back to the bankroll.
    void RefreshSeat(int seat) override;
    // The machine's money back first, then the visit's result into the slot machines' block.
    void UpdateStatisticsB(int seat) override;
    void OnCreditsBought(int32_t count) override;
    int32_t GetCreditsForSale() override;
    void StartTutorial(bool) override {}
    using CasinoRoom::StartTutorial;
    void GetTutorialDialogPosition(int32_t* x, int32_t* y) override;

    // ---- what the machine asks of the casino
    int GetDenomination() override;
    Money GetBankroll() override;
    void PayToPlayer(const Money& amount) override;
    void SetRoomState(int state, int ticks) override;
    int GetRoomState() override;
    void ShowOutOfMoneyDialog() override;
    using CasinoRoom::ShowOutOfMoneyDialog;
    void ShowMessageBox(int text, int caption) override;
    void PlayShellSound(int sound) override;
    bool AreSoundEffectsOn() override;
    bool IsAnimationOn() override;
    void SetTutorialTopics(const int32_t (*topics)[3], int count) override;

    SultanSlotScreen* GetScreen() const { return m_poScreen; }
    SultanSlotRoomScript* GetRoomScript() const { return m_poScript; }
    zelSound* GetButtonChannel() const { return m_poButtonSound; }
    // The ticks of game time after which the song starts again.
    int32_t GetSongTime() const { return m_iSongTime; }

private:
    // The most of count credits the bankroll pays and the meter holds.
    int32_t CreditsBuyable(int32_t count);
    void UpdateMusic();

    SultanSlotScreen* m_poScreen = nullptr;
    SultanSlotRoomScript* m_poScript = nullptr;
    zelSound* m_poButtonSound = nullptr;
    int32_t m_iSongTime = 0;
};

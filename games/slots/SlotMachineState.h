// The slot machine in play: the credits and the bet of the casino's machine
// base, the reels and the outcome of the spin, and the steps of a spin as the
// room and its scripts call them. The screen is reached through the display.
#pragma once
#include "casino/CasinoMachineState.h"
#include "games/slots/SlotMachineReels.h"

#include <functional>

// What the machine asks of its screen. The bodies here do nothing, so the
// machine plays headless (the simulator, the tests); the room's screen derives.
class SlotMachineDisplayBase {
public:
    virtual ~SlotMachineDisplayBase() = default;
    virtual void StartSpin() {}
    virtual void ShowPaid(int32_t /*coins*/) {}
    virtual void ShowSpinResult() {}
    virtual void ShowCredits() {}
    virtual void UpdateButtons() {}
    virtual void Refresh() {}
    virtual void ShowCashOut() {}
    // The money slot: the credit dialog, or the out-of-money dialog when the
    // bankroll buys no coin and nothing is on the machine.
    virtual void ShowCreditDialog() {}
    virtual void ShowOutOfMoneyDialog() {}
    // The slot machine's five tutorial topics, or none.
    virtual void SetTutorialTopics(bool /*on*/) {}
    virtual bool IsTutorialOn() { return false; }
};

enum SlotMachineCommand {
    SMC_MAX_BET = 0,
    SMC_BET_ONE = 1,
    SMC_PLAY_MAX = 2,
    SMC_SPIN = 3,
    SMC_CASH_OUT = 4,
    SMC_MONEY_SLOT = 5,
    SMC_COMMANDS = 6,
};

class SlotMachineState : public CasinoMachineState, public SlotMachineReels {
public:
    SlotMachineState(SlotMachineUnit* unit, SlotMachineDisplayBase* display = nullptr);

    int32_t GetMaxCreditsCanBetForThisMachine() override { return GetUnit()->GetMaxCoins(); }

    // A machine without the casino shell: its id, coin, seat-0 player and meters.
    void PlayHeadless(int machineId, int denomination, CasinoPlayer* player);
    FixedSlotMachineHost& HeadlessMeters() { return m_oMeters; }

    // The screen the machine shows itself on (null: none).
    void SetDisplay(SlotMachineDisplayBase* display) { m_poDisplay = display ? display : &m_oNoDisplay; }

    void LoadReels();
    void StartSpin();
    void EvaluateSpin();
    void FinishSpin();

    // A test's seam: the stops of the next spins, set in place of the draw.
    void SetStopsStacker(std::function<void(SlotMachineReels&)> stacker) { m_fStacker = std::move(stacker); }

    // The machine's six commands: 0 max bet, 1 bet one, 2 play max, 3 spin,
    // 4 cash out, 5 the money slot.
    void DoMachineCommand(int command);
    // A spin cut short (the player leaves while the reels turn): its outcome
    // is drawn if it was not yet, and its win credited as FinishSpin does.
    void SettleSpin(bool evaluated);

    int GetNumberOfPayColumns() { return GetUnit()->GetNumberOfPayColumns(); }
    bool IsLargeFormatMachine() { return GetUnit()->IsLargeFormat() == 1; }
    bool IsLargeProgressive() { return GetUnit()->IsProgressive() && IsLargeFormatMachine(); }

protected:
    int GetDenominationIndex() override;
    CasinoPlayer* GetMachinePlayer() override;

private:
    // The spin's view of the casino: the shell's selection and meters, or the headless ones.
    class Host : public SlotMachineHost {
    public:
        explicit Host(SlotMachineState* state) : m_poState(state) {}
        int GetMachineId() override;
        int32_t GetCreditsBet() override { return m_poState->CasinoMachineState::GetCreditsBet(); }
        int GetDenomination() override { return m_poState->GetDenominationIndex(); }
        int32_t GetJackpotMeter(int key) override;
        void ResetJackpot(int key) override;

    private:
        SlotMachineState* m_poState;
    };

    Host m_oHost;
    SlotMachineDisplayBase* m_poDisplay;
    SlotMachineDisplayBase m_oNoDisplay;
    FixedSlotMachineHost m_oMeters{0, 0, 1};
    std::function<void(SlotMachineReels&)> m_fStacker;
    int m_iHeadlessId = -1;
    int m_iHeadlessDenomination = -1;
    CasinoPlayer* m_poHeadlessPlayer = nullptr;
};

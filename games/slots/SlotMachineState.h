// The slot machine in play: the credits and the bet of the casino's machine
// base, the reels and the outcome of the spin, and the steps of a spin as the
// room and its scripts call them. The screen is reached through the display.
#pragma once
#include "casino/CasinoMachineState.h"
#include "games/slots/SlotMachineReels.h"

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
    // The slot machine's five tutorial topics, or none.
    virtual void SetTutorialTopics(bool /*on*/) {}
    virtual bool IsTutorialOn() { return false; }
};

class SlotMachineState : public CasinoMachineState, public SlotMachineReels {
public:
    SlotMachineState(SlotMachineUnit* unit, SlotMachineDisplayBase* display = nullptr);

    int32_t GetMaxCreditsCanBetForThisMachine() override { return GetUnit()->GetMaxCoins(); }

    // A machine without the casino shell: its id, coin, seat-0 player and meters.
    void PlayHeadless(int machineId, int denomination, CasinoPlayer* player);
    FixedSlotMachineHost& HeadlessMeters() { return m_oMeters; }

    void LoadReels();
    void StartSpin();
    void EvaluateSpin();
    void FinishSpin();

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
    int m_iHeadlessId = -1;
    int m_iHeadlessDenomination = -1;
    CasinoPlayer* m_poHeadlessPlayer = nullptr;
};

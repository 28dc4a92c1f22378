// What a slot machine's spin needs of the casino around it: the selected
// machine, the credits bet, the coin and the progressive meters. The machine
// state answers from the casino shell; the simulator and the tests use the
// plain host below.
#pragma once
#include <cstdint>

constexpr int SLOT_NUM_JACKPOTS = 5;

class SlotMachineHost {
public:
    virtual ~SlotMachineHost() = default;
    // The casino shell's selected machine id (the re-draw rules and the line order depend on it).
    virtual int GetMachineId() = 0;
    virtual int32_t GetCreditsBet() = 0;
    // The machine denomination index 0-11.
    virtual int GetDenomination() = 0;
    // The meter of key 0, 1, 5, 25 or 100 in whole dollars.
    virtual int32_t GetJackpotMeter(int key) = 0;
    // Puts the meter of the key back to its start value.
    virtual void ResetJackpot(int key) = 0;
};

// The start value of the meter of a key (0, 1, 5, 25, 100), 0 for another key.
int32_t GetJackpotStartValue(int key);
// The index 0-4 of a meter key, -1 for another key.
int GetJackpotMeterIndex(int key);

// A host of plain fields. The meters start at their start values; a reset
// puts them back there.
class FixedSlotMachineHost : public SlotMachineHost {
public:
    FixedSlotMachineHost(int machineId, int32_t creditsBet, int denomination);
    int GetMachineId() override { return m_iMachineId; }
    int32_t GetCreditsBet() override { return m_iCreditsBet; }
    int GetDenomination() override { return m_iDenomination; }
    int32_t GetJackpotMeter(int key) override;
    void ResetJackpot(int key) override;

    void SetCreditsBet(int32_t bet) { m_iCreditsBet = bet; }
    void SetJackpotMeter(int key, int32_t dollars);
    int GetResetCount() const { return m_iResets; }

private:
    int m_iMachineId;
    int32_t m_iCreditsBet;
    int m_iDenomination;
    int32_t m_aMeters[SLOT_NUM_JACKPOTS];
    int m_iResets = 0;
};

/*
 * Maps the five meter keys to array slots and start values through one index lookup, so that a key
 * outside the five reads 0 and changes nothing, and gives the plain host its own copy of the
 * meters.
 */
#include "games/slots/SlotMachineHost.h"

int GetJackpotMeterIndex(int key) {
    switch (key) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 5:
        return 2;
    case 25:
        return 3;
    case 100:
        return 4;
    default:
        return -1;
    }
}

int32_t GetJackpotStartValue(int key) {
    static const int32_t starts[SLOT_NUM_JACKPOTS] = {2500, 10000, 50000, 100000, 1000000};
    int i = GetJackpotMeterIndex(key);
    return i < 0 ? 0 : starts[i];
}

FixedSlotMachineHost::FixedSlotMachineHost(int machineId, int32_t creditsBet, int denomination)
    : m_iMachineId(machineId), m_iCreditsBet(creditsBet), m_iDenomination(denomination) {
    // Listed in slot order, so that each start value lands in the slot GetJackpotMeterIndex gives
    // its key: key 25 fills slot 3 with 100000.
    static const int keys[SLOT_NUM_JACKPOTS] = {0, 1, 5, 25, 100};
    for (int i = 0; i < SLOT_NUM_JACKPOTS; ++i)
        m_aMeters[i] = GetJackpotStartValue(keys[i]);
}

int32_t FixedSlotMachineHost::GetJackpotMeter(int key) {
    int i = GetJackpotMeterIndex(key);
    return i < 0 ? 0 : m_aMeters[i];
}

void FixedSlotMachineHost::ResetJackpot(int key) {
    int i = GetJackpotMeterIndex(key);
    if (i < 0) return;
    m_aMeters[i] = GetJackpotStartValue(key);
    ++m_iResets;
}

void FixedSlotMachineHost::SetJackpotMeter(int key, int32_t dollars) {
    int i = GetJackpotMeterIndex(key);
    if (i >= 0) m_aMeters[i] = dollars;
}

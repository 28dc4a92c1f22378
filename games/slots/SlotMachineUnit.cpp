/*
 * Holds the answers a machine gives when it does not override them, and creates the machine for a
 * selected id.
 */
#include "games/slots/SlotMachineUnit.h"

#include "casino/CasinoShell.h"

#include "games/slots/SlotMachines.h"

// A reel outside 0-2 gets the first reel's place, 199.
int32_t SlotMachineUnit::GetReelX(int reel) {
    static const int32_t x[SLOT_REELS] = {199, 278, 356};
    return reel >= 0 && reel < SLOT_REELS ? x[reel] : x[0];
}

int32_t SlotMachineUnit::GetCombinationMultiplier(int index) {
    const CombinationRecord* r = GetCombination(index);
    return r ? r->multiplier : 1;
}

const CombinationRecord* SlotMachineUnit::GetCombination(int) {
    // Static, so the returned pointer stays valid after the call.
    static const CombinationRecord zero = {};
    return &zero;
}

void SlotMachineUnit::ClearShifts() {
    for (int32_t& s : shift)
        s = 0;
}

// Without a shell the answer is index 1, the 10-cent coin.
int GetSlotMachineDenomination() {
    CasinoShell* shell = GetCasinoShell();
    return shell ? shell->GetMachineDenomination() : 1;
}

bool IsSlotMachineId(int machineId) {
    return (machineId >= 1 && machineId <= 9) || (machineId >= 11 && machineId <= 29);
}

SlotMachineUnit* CreateSlotMachineUnit(int machineId) {
    // Id 10, 0 and every other id play the id-8 machine.
    const SlotMachineDescription* d = FindSlotMachineDescription(machineId);
    if (!d) d = FindSlotMachineDescription(8);
    // The caller owns the new machine, which keeps a reference to its description in the constant
    // tables.
    return new SlotMachine(*d);
}

#include "games/slots/SlotMachineUnit.h"

#include "casino/CasinoShell.h"

#include "games/slots/SlotMachineHost.h"
#include "games/slots/SlotMachines.h"

int32_t SlotMachineUnit::GetReelX(int reel) {
    static const int32_t x[SLOT_REELS] = {199, 278, 356};
    return reel >= 0 && reel < SLOT_REELS ? x[reel] : x[0];
}

int32_t SlotMachineUnit::GetCombinationMultiplier(int index) {
    const CombinationRecord* r = GetCombination(index);
    return r ? r->multiplier : 1;
}

const CombinationRecord* SlotMachineUnit::GetCombination(int) {
    static const CombinationRecord zero = {};
    return &zero;
}

void SlotMachineUnit::ClearShifts() {
    for (int32_t& s : shift)
        s = 0;
}

int32_t TableSlotMachineUnit::GetVirtualStop(int reel, int index) {
    return Tables().virtualReels[reel][index];
}

int32_t TableSlotMachineUnit::GetPhysicalSymbol(int reel, int stop) {
    return Tables().physical[reel][stop];
}

int32_t TableSlotMachineUnit::GetPay(int row, int column) {
    const SlotMachineTables& t = Tables();
    // A single-row table answers every row with it.
    if (t.rows == 1) row = 1;
    // A bet of no coins has no row to read.
    if (row < 1 || row > t.rows || column < 0 || column >= t.columns) return 0;
    return t.pays[(row - 1) * t.columns + column];
}

const CombinationRecord* TableSlotMachineUnit::GetCombination(int index) {
    return &Tables().combinations[index];
}

int32_t TableSlotMachineUnit::GetCombinationMultiplier(int index) {
    return Tables().combinations[index].multiplier;
}

int32_t ClassicSlotMachineUnit::GetDenominationPictureFor(int denomination) {
    static const int32_t signs[12] = {90207, 90208, 90056, 90052,   90053, 90211,
                                      90054, 90212, 90055, 3207301, 90125, 90209};
    return denomination >= 0 && denomination < 12 ? signs[denomination] : signs[1];
}

int32_t ClassicSlotMachineUnit::GetDenominationPicture() {
    return GetDenominationPictureFor(GetSlotMachineDenomination());
}

int GetSlotMachineDenomination() {
    CasinoShell* shell = GetCasinoShell();
    return shell ? shell->GetMachineDenomination() : 1;
}

bool IsSlotMachineId(int machineId) {
    return (machineId >= 1 && machineId <= 9) || (machineId >= 11 && machineId <= 29);
}

SlotMachineUnit* CreateSlotMachineUnit(int machineId) {
    switch (machineId) {
    case 1:
        return new SlotMachineBugOut;
    case 2:
        return new SlotMachineShoes;
    case 3:
        return new SlotMachineCoverTheSpread;
    case 4:
        return new SlotMachineSweetSuccess;
    case 5:
        return new SlotMachineMonster;
    case 6:
        return new SlotMachineFunnyMoney;
    case 7:
        return new SlotMachineFlyingHigh;
    case 9:
        return new SlotMachineProgressiveFruit;
    case 11:
        return new SlotMachineSapphireSea;
    case 12:
        return new SlotMachineSixShooter;
    case 13:
        return new SlotMachineColdCash;
    case 14:
        return new SlotMachineShootingStars;
    case 15:
        return new SlotMachineWildWheel;
    case 16:
        return new SlotMachinePinataPayout;
    case 17:
        return new SlotMachineSugarDaddy;
    case 18:
        return new SlotMachineEmeraldOasis;
    case 19:
        return new SlotMachineEmeraldOasis_3Line;
    case 20:
        return new SlotMachineEmeraldOasis_5Line;
    case 21:
        return new SlotMachineEmeraldOasis_Prog;
    case 22:
        return new SlotMachineRubyRiver;
    case 23:
        return new SlotMachineRubyRiver_3Line;
    case 24:
        return new SlotMachineRubyRiver_5Line;
    case 25:
        return new SlotMachineRubyRiver_Prog;
    case 26:
        return new SlotMachineMargaritaMadness;
    case 27:
        return new SlotMachineMargaritaMadness_3Line;
    case 28:
        return new SlotMachineMargaritaMadness_5Line;
    case 29:
        return new SlotMachineMargaritaMadness_Prog;
    default:
        // Id 10, 0 and every other id play the id-8 machine.
        return new SlotMachineAlienInvasion;
    }
}

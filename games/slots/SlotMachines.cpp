#include "games/slots/SlotMachines.h"

// Shift symbols: 6-8 slide down onto the centre line from the upper row, 9-11
// slide up from the lower row; each counts as the seahorse, starfish or shell.
int32_t SlotMachineSapphireSea::GetShiftDirection(int symbol) {
    if (symbol >= 6 && symbol <= 8) return 1;
    if (symbol >= 9 && symbol <= 11) return -1;
    return 0;
}

int32_t SlotMachineSapphireSea::GetBaseSymbol(int symbol) {
    if (symbol >= 6 && symbol <= 11) return 2 + (symbol - 6) % 3;
    return symbol;
}

// The mirror of the sapphire machine: 9-11 slide down, 6-8 slide up, and they
// count as the rose, the sports car and the champagne.
int32_t SlotMachineSugarDaddy::GetShiftDirection(int symbol) {
    if (symbol >= 9 && symbol <= 11) return 1;
    if (symbol >= 6 && symbol <= 8) return -1;
    return 0;
}

int32_t SlotMachineSugarDaddy::GetBaseSymbol(int symbol) {
    if (symbol >= 6 && symbol <= 11) return 4 - (symbol - 6) % 3;
    return symbol;
}

// The prize wheel rolls up from the lower row and counts as itself.
int32_t SlotMachineWildWheel::GetShiftDirection(int symbol) {
    return symbol == 3 ? -1 : 0;
}

int32_t SlotMachineWildWheel::GetBaseSymbol(int symbol) {
    return symbol;
}

int32_t SlotMachineColdCash::GetNumberOfPayColumns() {
    int32_t bet = creditsBetSource ? creditsBetSource(creditsBetContext) : coinsBet;
    return bet == 1 ? 5 : 8;
}

int32_t SlotMachineColdCash::GetNumberOfCombinations() {
    return ListFor(coinsBet).combinationCount;
}

const CombinationRecord* SlotMachineColdCash::GetCombination(int index) {
    return &ListFor(coinsBet).combinations[index];
}

int32_t SlotMachineColdCash::GetCombinationMultiplier(int index) {
    return ListFor(coinsBet).combinations[index].multiplier;
}

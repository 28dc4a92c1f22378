/*
 * Answers the screen's and the spin's questions about a machine from its constant description. A
 * description is found by id across the classic and the large tables, and a SlotMachine then reads
 * pictures, symbols, pays and combinations from it. For a machine with lists by coins, the bet
 * also decides which combination list and how many pay columns apply, so coinsBet must be set
 * before a spin is judged.
 */
#include "games/slots/SlotMachines.h"

#include "data/DataIds.h"

namespace {

constexpr int32_t kClassicCabinet = PIC_SLOT_CLASSIC_CABINET;
constexpr int32_t kClassicBackground = PIC_SLOT_CLASSIC_BACKGROUND;
constexpr int32_t kClassicBlurY = 224;
constexpr int32_t kLargeCabinet = PIC_SLOT_LARGE_CABINET;
constexpr int32_t kLargeBackground = PIC_SLOT_LARGE_BACKGROUND;
constexpr int32_t kLargeBlurY = 270;
// The large machines' coin sign: one picture, a cel per denomination.
constexpr int32_t kLargeDenominationSign = PIC_SLOT_LARGE_COIN_SIGN;

} // namespace

// Joins the two tables into one index range: 0-8 are the classic machines and 9-27 the large ones,
// so index 9 is kLargeSlotMachines[0]. Null from 28 on is what ends the search in
// FindSlotMachineDescription.
const SlotMachineDescription* GetSlotMachineDescriptionAt(int index) {
    constexpr int classic = int(sizeof kClassicSlotMachines / sizeof kClassicSlotMachines[0]);
    constexpr int large = int(sizeof kLargeSlotMachines / sizeof kLargeSlotMachines[0]);
    if (index >= 0 && index < classic) return &kClassicSlotMachines[index];
    if (index >= classic && index < classic + large) return &kLargeSlotMachines[index - classic];
    return nullptr;
}

const SlotMachineDescription* FindSlotMachineDescription(int machineId) {
    for (int i = 0; const SlotMachineDescription* d = GetSlotMachineDescriptionAt(i); ++i)
        if (d->id == machineId) return d;
    return nullptr;
}

int32_t GetClassicDenominationPicture(int denomination) {
    static const int32_t signs[12] = {PIC_SLOT_SIGN_5_CENTS, PIC_SLOT_SIGN_10_CENTS, PIC_SLOT_SIGN_25_CENTS,
                                      PIC_SLOT_SIGN_1,       PIC_SLOT_SIGN_5,        PIC_SLOT_SIGN_10,
                                      PIC_SLOT_SIGN_25,      PIC_SLOT_SIGN_50,       PIC_SLOT_SIGN_100,
                                      PIC_SLOT_SIGN_250,     PIC_SLOT_SIGN_500,      PIC_SLOT_SIGN_1000};
    // An index outside 0-11 shows the 10-cent sign.
    return denomination >= 0 && denomination < 12 ? signs[denomination] : signs[1];
}

int32_t SlotMachine::GetCabinetPicture() {
    return m_roDescription.largeFormat ? kLargeCabinet : kClassicCabinet;
}

int32_t SlotMachine::GetBackgroundPicture() {
    return m_roDescription.largeFormat ? kLargeBackground : kClassicBackground;
}

int32_t SlotMachine::GetBlurY() {
    return m_roDescription.largeFormat ? kLargeBlurY : kClassicBlurY;
}

int32_t SlotMachine::GetDenominationPicture() {
    return m_roDescription.largeFormat ? kLargeDenominationSign
                                       : GetClassicDenominationPicture(GetSlotMachineDenomination());
}

int32_t SlotMachine::GetPayCellCelBase(int coins) {
    // One coin reads cellBases[0] and five coins read cellBases[4].
    return coins >= 1 && coins <= SLOT_MAX_COINS ? m_roDescription.screen.cellBases[coins - 1] : 0;
}

int32_t SlotMachine::GetNumberOfPayColumns() {
    if (!m_roDescription.listsByCoins) return m_roDescription.tables.columns;
    // The source gives the bet now on the machine; without one, the coins of the last spin started
    // count. Only a bet of exactly 1 narrows the columns, so an empty machine shows them all.
    int32_t bet = creditsBetSource ? creditsBetSource(creditsBetContext) : coinsBet;
    return bet == 1 ? m_roDescription.columnsAtOneCoin : m_roDescription.tables.columns;
}

// Without shift symbols the count is 0, so the null table is not touched.
const SlotShiftSymbol* SlotMachine::FindShift(int symbol) const {
    for (int i = 0; i < m_roDescription.shiftCount; ++i)
        if (m_roDescription.shifts[i].symbol == symbol) return &m_roDescription.shifts[i];
    return nullptr;
}

int32_t SlotMachine::GetShiftDirection(int symbol) {
    const SlotShiftSymbol* s = FindShift(symbol);
    return s ? s->direction : 0;
}

// A symbol that does not shift counts as itself.
int32_t SlotMachine::GetBaseSymbol(int symbol) {
    const SlotShiftSymbol* s = FindShift(symbol);
    return s ? s->base : symbol;
}

// Reel must be 0-2 and index 0-63. The result is a physical stop, which GetPhysicalSymbol turns
// into a symbol.
int32_t SlotMachine::GetVirtualStop(int reel, int index) {
    return m_roDescription.tables.virtualReels[reel][index];
}

int32_t SlotMachine::GetPhysicalSymbol(int reel, int stop) {
    return m_roDescription.tables.physical[reel][stop];
}

int32_t SlotMachine::GetPay(int row, int column) {
    const SlotMachineTables& t = m_roDescription.tables;
    // A single-row table answers every row with it.
    if (t.rows == 1) row = 1;
    // A bet of no coins has no row to read.
    if (row < 1 || row > t.rows || column < 0 || column >= t.columns) return 0;
    // Rows count from 1 and columns from 0: with 4 columns, row 2 and column 3 read entry (2 - 1)
    // * 4 + 3 = 7.
    return t.pays[(row - 1) * t.columns + column];
}

SlotCombinationList GetSlotCombinationList(const SlotMachineDescription& d, int coins) {
    // Coins of 0 or 1 take the first list and 2 the second; from 3 on the tables' own list
    // applies.
    if (d.listsByCoins && coins <= 2) return d.listsByCoins[coins <= 1 ? 0 : 1];
    return {d.tables.combinations, d.tables.combinationCount};
}

// The indexes are places in machine 12's combination list, so inserting or moving records there
// means changing them here.
bool IsSpecialPayRecord(int machineId, int recordIndex) {
    return machineId == 12 && (recordIndex == 28 || recordIndex == 29);
}

SlotCombinationList SlotMachine::ListFor(int coins) const {
    return GetSlotCombinationList(m_roDescription, coins);
}

int32_t SlotMachine::GetNumberOfCombinations() {
    return ListFor(coinsBet).count;
}

// The index must be below GetNumberOfCombinations at the same coinsBet. If the coins changed
// during a walk through the list, the index could belong to a different one.
const CombinationRecord* SlotMachine::GetCombination(int index) {
    return &ListFor(coinsBet).records[index];
}

int32_t SlotMachine::GetCombinationMultiplier(int index) {
    return ListFor(coinsBet).records[index].multiplier;
}

// The small object that makes one slot machine differ from another: its
// pictures and places, pay lines, pay columns and coins, its reels, pay table
// and list of winning combinations. The spin, the payouts and the screen ask
// it through these operations and never look at machine ids for the tables.
#pragma once
#include <cstdint>

constexpr int SLOT_REELS = 3;
constexpr int SLOT_PHYSICAL_STOPS = 22;
constexpr int SLOT_VIRTUAL_STOPS = 64;
constexpr int SLOT_BLANK = -1;
constexpr int SLOT_NO_SYMBOL = 100;
constexpr int SLOT_TOP_ROW = 1000;

// One winning pattern, tested in list order; the first that matches a line decides it.
struct CombinationRecord {
    int32_t symbols[6];
    int32_t kind;
    int32_t payColumn;
    int32_t multiplier;
    int32_t displayRow;
};

// The tables every machine keeps: reels of 22 stops (even stops symbols, odd
// stops blank), virtual reels of 64 entries naming physical stops, the pay
// table (one row per coin), and the combination list.
struct SlotMachineTables {
    const int32_t (*physical)[SLOT_PHYSICAL_STOPS];
    const int32_t (*virtualReels)[SLOT_VIRTUAL_STOPS];
    const int32_t* pays; // rows x columns, row 1 first
    int rows;
    int columns;
    const CombinationRecord* combinations;
    int combinationCount;
};

class SlotMachineUnit {
public:
    SlotMachineUnit() = default;
    // The machines are deleted through this base by the room.
    virtual ~SlotMachineUnit() = default;

    virtual int32_t GetCabinetPicture() = 0;
    virtual int32_t GetBackgroundPicture() = 0;
    virtual int32_t GetGlassPicture() = 0;
    virtual int32_t GetBlurPicture() = 0;
    virtual int32_t GetSymbolPicture() = 0;
    virtual int32_t GetReelX(int reel);
    virtual int32_t GetReelY() = 0;
    virtual int32_t GetBlurY() = 0;
    virtual int32_t GetWinPicture() = 0;
    virtual int32_t GetStopSpacing() = 0;
    virtual int32_t GetPayRowMarkerPicture() = 0;
    virtual int32_t GetPayCellMarkerPicture() = 0;
    virtual int32_t GetPayCellCelBase(int /*coins*/) { return 0; }
    virtual int32_t GetDenominationPicture() = 0;
    virtual int32_t IsLargeFormat() = 0;
    virtual bool IsProgressive() { return false; }
    virtual int32_t GetNumberOfPayLines() { return 1; }
    virtual int32_t GetNumberOfPayColumns() = 0;
    virtual int32_t GetMaxCoins() { return 3; }
    virtual bool HasShiftSymbols() { return false; }
    virtual int32_t GetShiftDirection(int /*symbol*/) { return 0; }
    virtual int32_t GetVirtualStop(int /*reel*/, int /*index*/) { return 0; }
    virtual int32_t GetPhysicalSymbol(int /*reel*/, int /*stop*/) { return 0; }
    virtual int32_t GetPay(int /*row*/, int /*column*/) { return 0; }
    virtual int32_t GetCombinationMultiplier(int index);
    virtual int32_t GetNumberOfCombinations() { return 0; }
    virtual const CombinationRecord* GetCombination(int index);
    virtual int32_t GetBaseSymbol(int symbol) { return symbol; }

    void ClearShifts();

    int32_t coinsBet = 0;
    int32_t shift[SLOT_REELS] = {0, 0, 0};
};

// The machine of a slot hall selection: ids 1-9 and 11-29; id 10 and every
// other id make the machine of id 8.
SlotMachineUnit* CreateSlotMachineUnit(int machineId);
// Whether the id names a machine of its own (1-9, 11-29).
bool IsSlotMachineId(int machineId);
// The casino shell's machine denomination, read by the classic machines' sign.
int GetSlotMachineDenomination();

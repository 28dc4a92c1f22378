// The 28 machines of the slot hall. They differ only in what a description
// holds: their name, pictures and places on the screen, their lines, coins and
// features, and their constant tables; one class answers the unit's questions
// from the description of the machine it plays.
#pragma once
#include "games/slots/SlotMachineUnit.h"

constexpr int SLOT_HALL_MACHINES = 28;
constexpr int SLOT_MAX_COINS = 5;

// A symbol that slides onto the centre line from the row above (direction 1)
// or below (-1), and the symbol it counts as there.
struct SlotShiftSymbol {
    int32_t symbol;
    int32_t direction;
    int32_t base;
};

// A combination list for a number of coins bet.
struct SlotCombinationList {
    const CombinationRecord* records;
    int count;
};

// What the screen shows of a machine: its pictures and places.
struct SlotMachineScreen {
    int32_t glass;      // the machine's front: name, pay table, reel window
    int32_t blur;       // a spinning reel
    int32_t symbols;    // cel n is symbol n
    int32_t reelY;      // y of the reels on the front
    int32_t win;        // shown when a spin wins
    int32_t spacing;    // pixels between two stops of a reel
    int32_t rowMarker;  // marks the winning row of the pay table
    int32_t cellMarker; // marks the winning cell (and the bet's column)
    // The cell marker's cel of pay-table row 0 by coins from one; 0 past the list.
    int32_t cellBases[SLOT_MAX_COINS];
};

struct SlotMachineDescription {
    int id;           // the casino shell's slot machine selection
    const char* key;  // a short name of its own (its tables, its pictures)
    bool largeFormat; // the large-format cabinet, else the classic one
    SlotMachineScreen screen;
    int lines = 1;
    int maxCoins = 3;
    bool progressive = false;
    const SlotShiftSymbol* shifts = nullptr; // null: no shift symbols
    int shiftCount = 0;
    SlotMachineTables tables;
    // A machine whose combinations follow the coins bet: the lists for one and
    // for two coins (three or more play the tables' list), and the columns a
    // bet of one coin can reach. Null and 0 on every other machine.
    const SlotCombinationList* listsByCoins = nullptr;
    int columnsAtOneCoin = 0;
};

// The descriptions of the hall by index 0-27 (ids 1-9, then 11-29), null past them.
const SlotMachineDescription* GetSlotMachineDescriptionAt(int index);
// The description of a machine id, or null for an id without a machine.
const SlotMachineDescription* FindSlotMachineDescription(int machineId);

// The combination list a machine plays at a number of coins.
SlotCombinationList GetSlotCombinationList(const SlotMachineDescription& description, int coins);

// The sheriff's star pays its records for three and for two or more bullets
// at six coins a coin bet, whatever the pay table says.
constexpr int32_t SLOT_SPECIAL_PAY_PER_COIN = 6;
bool IsSpecialPayRecord(int machineId, int recordIndex);

// The classic machines' coin sign of a denomination index 0-11.
int32_t GetClassicDenominationPicture(int denomination);

// One machine of the hall, played from its description.
class SlotMachine : public SlotMachineUnit {
public:
    explicit SlotMachine(const SlotMachineDescription& description) : m_roDescription(description) {}

    const SlotMachineDescription& GetDescription() const { return m_roDescription; }

    int32_t GetCabinetPicture() override;
    int32_t GetBackgroundPicture() override;
    int32_t GetGlassPicture() override { return m_roDescription.screen.glass; }
    int32_t GetBlurPicture() override { return m_roDescription.screen.blur; }
    int32_t GetSymbolPicture() override { return m_roDescription.screen.symbols; }
    int32_t GetReelY() override { return m_roDescription.screen.reelY; }
    int32_t GetBlurY() override;
    int32_t GetWinPicture() override { return m_roDescription.screen.win; }
    int32_t GetStopSpacing() override { return m_roDescription.screen.spacing; }
    int32_t GetPayRowMarkerPicture() override { return m_roDescription.screen.rowMarker; }
    int32_t GetPayCellMarkerPicture() override { return m_roDescription.screen.cellMarker; }
    int32_t GetPayCellCelBase(int coins) override;
    // The classic machines' sign shows the casino shell's coin; the large
    // ones show one picture at the coin's cel.
    int32_t GetDenominationPicture() override;
    int32_t IsLargeFormat() override { return m_roDescription.largeFormat ? 1 : 0; }
    bool IsProgressive() override { return m_roDescription.progressive; }
    int32_t GetNumberOfPayLines() override { return m_roDescription.lines; }
    // A machine with lists by coins reaches fewer columns at a bet of one
    // credit (the machine state's credits bet, or the coins of the spin).
    int32_t GetNumberOfPayColumns() override;
    int32_t GetMaxCoins() override { return m_roDescription.maxCoins; }
    bool HasShiftSymbols() override { return m_roDescription.shifts != nullptr; }
    int32_t GetShiftDirection(int symbol) override;
    int32_t GetVirtualStop(int reel, int index) override;
    int32_t GetPhysicalSymbol(int reel, int stop) override;
    int32_t GetPay(int row, int column) override;
    int32_t GetCombinationMultiplier(int index) override;
    int32_t GetNumberOfCombinations() override;
    const CombinationRecord* GetCombination(int index) override;
    int32_t GetBaseSymbol(int symbol) override;

    // Where the column count reads the credits bet from (the machine state sets it).
    int32_t (*creditsBetSource)(void* context) = nullptr;
    void* creditsBetContext = nullptr;

private:
    SlotCombinationList ListFor(int coins) const;
    const SlotShiftSymbol* FindShift(int symbol) const;

    const SlotMachineDescription& m_roDescription;
};

// The tables of the two formats (SlotMachinesClassic.cpp, SlotMachinesLarge.cpp).
extern const SlotMachineDescription kClassicSlotMachines[9];
extern const SlotMachineDescription kLargeSlotMachines[19];

// The 28 machines of the slot hall: their pictures and places on the screen,
// their lines, coins and features, and their constant tables.
#pragma once
#include "games/slots/SlotMachineUnit.h"

// The screen numbers of one machine: glass, spinning-reel picture, symbols,
// reel y, win picture, stop spacing, pay-row and pay-cell markers.
#define SLOT_SCREEN(glass, blur, symbols, reelY, win, spacing, rowMarker, cellMarker)                        \
    int32_t GetGlassPicture() override {                                                                     \
        return glass;                                                                                        \
    }                                                                                                        \
    int32_t GetBlurPicture() override {                                                                      \
        return blur;                                                                                         \
    }                                                                                                        \
    int32_t GetSymbolPicture() override {                                                                    \
        return symbols;                                                                                      \
    }                                                                                                        \
    int32_t GetReelY() override {                                                                            \
        return reelY;                                                                                        \
    }                                                                                                        \
    int32_t GetWinPicture() override {                                                                       \
        return win;                                                                                          \
    }                                                                                                        \
    int32_t GetStopSpacing() override {                                                                      \
        return spacing;                                                                                      \
    }                                                                                                        \
    int32_t GetPayRowMarkerPicture() override {                                                              \
        return rowMarker;                                                                                    \
    }                                                                                                        \
    int32_t GetPayCellMarkerPicture() override {                                                             \
        return cellMarker;                                                                                   \
    }

// The pay-cell marker's cel for row 0, by coins from one.
#define SLOT_CEL_BASES(...)                                                                                  \
    int32_t GetPayCellCelBase(int coins) override {                                                          \
        static const int32_t bases[] = {__VA_ARGS__};                                                        \
        return coins >= 1 && coins <= int(sizeof bases / sizeof bases[0]) ? bases[coins - 1] : 0;            \
    }

class SlotMachineBugOut : public ClassicSlotMachineUnit {
public:
    SLOT_SCREEN(90015, 90188, 90016, 174, 90118, 55, 90096, 90061)
    SLOT_CEL_BASES(9, 16, 23)
    const SlotMachineTables& Tables() override;
};

class SlotMachineShoes : public ClassicSlotMachineUnit {
public:
    SLOT_SCREEN(90046, 90188, 90019, 174, 90118, 55, 90096, 90061)
    SLOT_CEL_BASES(9, 16, 23)
    const SlotMachineTables& Tables() override;
};

class SlotMachineCoverTheSpread : public ClassicSlotMachineUnit {
public:
    SLOT_SCREEN(90048, 90188, 90018, 174, 90118, 55, 90096, 90061)
    SLOT_CEL_BASES(9, 16, 23)
    const SlotMachineTables& Tables() override;
};

class SlotMachineSweetSuccess : public ClassicSlotMachineUnit {
public:
    SLOT_SCREEN(90042, 90188, 90024, 174, 90123, 55, 90098, 90063)
    SLOT_CEL_BASES(10, 18, 26)
    const SlotMachineTables& Tables() override;
};

class SlotMachineMonster : public ClassicSlotMachineUnit {
public:
    SLOT_SCREEN(90045, 90197, 90020, 174, 90116, 55, 90099, 90065)
    SLOT_CEL_BASES(13, 22, 31, 40, 49)
    int32_t GetMaxCoins() override { return 5; }
    const SlotMachineTables& Tables() override;
};

class SlotMachineFunnyMoney : public ClassicSlotMachineUnit {
public:
    SLOT_SCREEN(90043, 90190, 90023, 174, 90118, 55, 90096, 90061)
    SLOT_CEL_BASES(9, 16, 23)
    const SlotMachineTables& Tables() override;
};

class SlotMachineFlyingHigh : public ClassicSlotMachineUnit {
public:
    SLOT_SCREEN(90041, 90190, 90031, 174, 90118, 55, 90097, 90062)
    SLOT_CEL_BASES(10, 18, 26)
    const SlotMachineTables& Tables() override;
};

class SlotMachineAlienInvasion : public ClassicSlotMachineUnit {
public:
    SLOT_SCREEN(90047, 90202, 90032, 174, 90116, 55, 90099, 90065)
    SLOT_CEL_BASES(13, 22, 31, 40, 49)
    int32_t GetMaxCoins() override { return 5; }
    const SlotMachineTables& Tables() override;
};

class SlotMachineProgressiveFruit : public ClassicSlotMachineUnit {
public:
    SLOT_SCREEN(90101, 90194, 90021, 177, 90119, 53, 90102, 90103)
    int32_t GetPayCellCelBase(int) override { return 7; }
    int32_t GetNumberOfPayLines() override { return 3; }
    bool IsProgressive() override { return true; }
    const SlotMachineTables& Tables() override;
};

class SlotMachineSapphireSea : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207280, 3207255, 3207254, 245, 3207350, 45, 3207281, 3207282)
    SLOT_CEL_BASES(13, 22, 31, 40, 49)
    int32_t GetMaxCoins() override { return 5; }
    bool HasShiftSymbols() override { return true; }
    int32_t GetShiftDirection(int symbol) override;
    int32_t GetBaseSymbol(int symbol) override;
    const SlotMachineTables& Tables() override;
};

class SlotMachineSixShooter : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207286, 3207279, 3207278, 244, 3207348, 45, 3207287, 3207288)
    SLOT_CEL_BASES(11, 20, 29)
    const SlotMachineTables& Tables() override;
};

// Three combination lists, by the coins of the spin: 1, 2, 3 or more.
class SlotMachineColdCash : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207317, 3207263, 3207262, 244, 3207346, 45, 3207327, 3207326)
    // Five columns at a bet of one credit, else eight (the machine state's credits bet).
    int32_t GetNumberOfPayColumns() override;
    int32_t GetNumberOfCombinations() override;
    const CombinationRecord* GetCombination(int index) override;
    int32_t GetCombinationMultiplier(int index) override;
    const SlotMachineTables& Tables() override;
    // Where the column count reads the credits bet from (the machine state sets it).
    int32_t (*creditsBetSource)(void* context) = nullptr;
    void* creditsBetContext = nullptr;

private:
    const SlotMachineTables& ListFor(int coins);
};

class SlotMachineShootingStars : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207283, 3207267, 3207266, 242, 3207349, 45, 3207284, 3207285)
    SLOT_CEL_BASES(9, 16, 23)
    const SlotMachineTables& Tables() override;
};

class SlotMachineWildWheel : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207306, 3207251, 3207250, 242, 3207347, 45, 3207322, 3207323)
    SLOT_CEL_BASES(12, 20, 28, 36, 44)
    int32_t GetMaxCoins() override { return 5; }
    bool HasShiftSymbols() override { return true; }
    int32_t GetShiftDirection(int symbol) override;
    int32_t GetBaseSymbol(int symbol) override;
    const SlotMachineTables& Tables() override;
};

class SlotMachinePinataPayout : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207314, 3207269, 3207268, 244, 3207351, 45, 3207318, 3207319)
    SLOT_CEL_BASES(14, 26, 38)
    const SlotMachineTables& Tables() override;
};

class SlotMachineSugarDaddy : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207307, 3207253, 3207252, 242, 3207357, 45, 3207308, 3207309)
    SLOT_CEL_BASES(9, 16, 23)
    bool HasShiftSymbols() override { return true; }
    int32_t GetShiftDirection(int symbol) override;
    int32_t GetBaseSymbol(int symbol) override;
    const SlotMachineTables& Tables() override;
};

class SlotMachineEmeraldOasis : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207295, 3207259, 3207258, 244, 3207356, 45, 3207296, 3207297)
    SLOT_CEL_BASES(9, 16, 23)
    const SlotMachineTables& Tables() override;
};

class SlotMachineEmeraldOasis_3Line : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207298, 3207259, 3207258, 233, 3207356, 55, 3207329, 3207328)
    int32_t GetPayCellCelBase(int) override { return 8; }
    int32_t GetNumberOfPayLines() override { return 3; }
    const SlotMachineTables& Tables() override;
};

class SlotMachineEmeraldOasis_5Line : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207299, 3207259, 3207258, 233, 3207356, 55, 3207331, 3207330)
    int32_t GetNumberOfPayLines() override { return 5; }
    int32_t GetMaxCoins() override { return 5; }
    const SlotMachineTables& Tables() override;
};

class SlotMachineEmeraldOasis_Prog : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207300, 3207259, 3207258, 233, 3207356, 55, 3207333, 3207332)
    int32_t GetNumberOfPayLines() override { return 3; }
    bool IsProgressive() override { return true; }
    const SlotMachineTables& Tables() override;
};

class SlotMachineRubyRiver : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207289, 3207277, 3207276, 245, 3207354, 45, 3207320, 3207321)
    SLOT_CEL_BASES(9, 16, 23)
    const SlotMachineTables& Tables() override;
};

class SlotMachineRubyRiver_3Line : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207292, 3207277, 3207276, 233, 3207355, 55, 3207341, 3207340)
    int32_t GetNumberOfPayLines() override { return 3; }
    const SlotMachineTables& Tables() override;
};

class SlotMachineRubyRiver_5Line : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207293, 3207277, 3207276, 233, 3207355, 55, 3207343, 3207342)
    int32_t GetNumberOfPayLines() override { return 5; }
    int32_t GetMaxCoins() override { return 5; }
    const SlotMachineTables& Tables() override;
};

class SlotMachineRubyRiver_Prog : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207294, 3207277, 3207276, 233, 3207355, 55, 3207345, 3207344)
    int32_t GetNumberOfPayLines() override { return 3; }
    bool IsProgressive() override { return true; }
    const SlotMachineTables& Tables() override;
};

class SlotMachineMargaritaMadness : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207310, 3207271, 3207270, 242, 3207352, 45, 3207324, 3207325)
    SLOT_CEL_BASES(14, 27)
    int32_t GetMaxCoins() override { return 2; }
    const SlotMachineTables& Tables() override;
};

class SlotMachineMargaritaMadness_3Line : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207311, 3207271, 3207270, 233, 3207353, 55, 3207335, 3207334)
    int32_t GetNumberOfPayLines() override { return 3; }
    const SlotMachineTables& Tables() override;
};

class SlotMachineMargaritaMadness_5Line : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207312, 3207271, 3207270, 233, 3207353, 55, 3207337, 3207336)
    int32_t GetNumberOfPayLines() override { return 5; }
    int32_t GetMaxCoins() override { return 5; }
    const SlotMachineTables& Tables() override;
};

class SlotMachineMargaritaMadness_Prog : public LargeFormatSlotMachineUnit {
public:
    SLOT_SCREEN(3207313, 3207271, 3207270, 233, 3207353, 55, 3207339, 3207338)
    int32_t GetNumberOfPayLines() override { return 3; }
    bool IsProgressive() override { return true; }
    const SlotMachineTables& Tables() override;
};

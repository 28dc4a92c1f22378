// The strategy tables of the suit-split and the cross-widow games for the ten
// strategies, and their getters.
#include "games/poker/PokerPlayer.h"
#include "games/poker/PokerStrategyForms.h"

namespace {

// Fields in record order; columns strategies 1-10.
constexpr int16_t kSuitSplitRows[][POKER_NUM_STRATEGIES] = {
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},           // shCheckPenalty
    {30, 50, 25, 28, 35, 40, 30, 28, 30, 25},  // shOpponentUncontestedPrior
    {50, 70, 40, 35, 45, 65, 35, 46, 50, 40},  // shBaseWinShare
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18}, // shOpponentUncontestedWeight
    {20, 40, 14, 10, 30, 60, 16, 17, 24, 16},  // shOldBetsWeight
    {6, 12, 8, 14, 4, 20, 4, 8, 10, 8},        // shOldCallsWeight
    {40, 80, 28, 44, 60, 80, 30, 35, 40, 34},  // shCurrentBetsWeight
    {10, 24, 16, 20, 6, 40, 6, 12, 14, 16},    // shCurrentCallsWeight
    {20, 8, 15, 28, 35, 30, 50, 20, 20, 17},   // shCallIntentChance
    {40, 45, 30, 38, 35, 46, 43, 37, 41, 32},  // shBetThreshold[0]
    {20, 30, 17, 21, 27, 30, 23, 21, 26, 21},  // shBetThreshold[1]
    {5, 17, 4, 5, 7, 15, 12, 6, 8, 5},         // shBetThreshold[2]
    {30, 25, 40, 35, 25, 5, 40, 30, 30, 40},   // shBetThresholdNoise
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},            // shPotOddsNoise
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},  // shRaiseChance[0]
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},  // shRaiseChance[1]
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},  // shRaiseChance[2]
    {70, 85, 50, 60, 55, 75, 60, 65, 60, 50},  // shIntentDropChance
    {60, 80, 50, 60, 70, 75, 40, 50, 40, 60},  // shPassiveIntentChance
    {6, 3, 12, 10, 4, 2, 4, 12, 6, 10},        // shCheckedPotBetFactor
    {30, 70, 20, 30, 40, 80, 65, 15, 30, 20},  // shCheckBiasPenalty
    {30, 18, 45, 35, 25, 12, 20, 40, 25, 40},  // shCheckBiasRange
    {75, 60, 90, 67, 82, 50, 65, 75, 85, 80},  // shPotentialWeight
};

// Repeats the 23 suit-split fields and adds shLineChoiceFactor as the last row, because the
// derived record puts its own field after the inherited ones. The prior and the base win share are
// lower than in the suit-split game for each strategy, 15 against 30 and 40 against 50 in strategy
// 1. Equal rows are copies and can be tuned apart.
constexpr int16_t kCrossWidowRows[][POKER_NUM_STRATEGIES] = {
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},           // shCheckPenalty
    {15, 25, 10, 14, 18, 20, 15, 14, 15, 16},  // shOpponentUncontestedPrior
    {40, 55, 33, 30, 37, 55, 30, 39, 40, 33},  // shBaseWinShare
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18}, // shOpponentUncontestedWeight
    {20, 40, 14, 10, 30, 60, 16, 17, 24, 16},  // shOldBetsWeight
    {6, 12, 8, 14, 4, 20, 4, 8, 10, 8},        // shOldCallsWeight
    {40, 80, 28, 44, 60, 80, 30, 33, 40, 34},  // shCurrentBetsWeight
    {10, 24, 16, 20, 6, 40, 6, 12, 14, 16},    // shCurrentCallsWeight
    {20, 8, 15, 28, 35, 30, 50, 20, 20, 17},   // shCallIntentChance
    {40, 45, 30, 38, 35, 46, 43, 35, 41, 32},  // shBetThreshold[0]
    {25, 28, 20, 21, 27, 32, 28, 23, 30, 24},  // shBetThreshold[1]
    {5, 17, 4, 5, 7, 15, 12, 6, 8, 5},         // shBetThreshold[2]
    {30, 25, 40, 35, 25, 5, 40, 30, 30, 40},   // shBetThresholdNoise
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},            // shPotOddsNoise
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},  // shRaiseChance[0]
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},  // shRaiseChance[1]
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},  // shRaiseChance[2]
    {70, 85, 50, 60, 55, 75, 60, 65, 60, 50},  // shIntentDropChance
    {60, 80, 50, 60, 70, 75, 40, 50, 40, 60},  // shPassiveIntentChance
    {6, 3, 12, 10, 4, 2, 4, 12, 6, 10},        // shCheckedPotBetFactor
    {30, 70, 20, 30, 40, 80, 65, 15, 30, 20},  // shCheckBiasPenalty
    {20, 12, 30, 26, 18, 10, 15, 29, 21, 34},  // shCheckBiasRange
    {75, 60, 90, 67, 82, 50, 65, 75, 85, 80},  // shPotentialWeight
    {85, 75, 95, 80, 88, 65, 82, 87, 85, 90},  // shLineChoiceFactor
};

// One entry for each play mode 0 to 3, with mode 0 leaving the stored weight as it is. For
// strategy 1, which stores 75, the sums are 75, 55, 90 and 105. The lowest stored weight is 50, so
// the -20 still leaves a positive value.
constexpr int16_t kPotentialOffsets[4] = {0, -20, 15, 30};
// The same step down as for the potential but smaller steps up: a stored 85 leads to 85, 65, 90
// and 100. Both arrays have the same type and length, so using the wrong one would compile.
constexpr int16_t kLineChoiceOffsets[4] = {0, -20, 5, 15};

} // namespace

// A cross-widow record also binds to this parameter through its base class. Such a call would load
// suit-split values and could not reach shLineChoiceFactor.
void FillSuitSplitStrategy(PokerSuitSplitStrategy& table, int strategy) {
    // Picks one column of the table; the caller guarantees a strategy number from 1 to 10.
    pokerstrategy::FillFromRows(table, kSuitSplitRows, strategy);
}

// Needs the derived type so that the inherited fields and the line choice are filled in one pass.
void FillCrossWidowStrategy(PokerCrossWidowStrategy& table, int strategy) {
    // Strategy 3, for example, starts with 8 for the check penalty and ends with 95 for the line
    // choice, the highest in that row.
    pokerstrategy::FillFromRows(table, kCrossWidowRows, strategy);
}

// What the two widow families have beyond the common getters.
#define POKER_DEFINE_WIDOW_GETTERS(F)                                                                        \
    POKER_DEFINE_COMMON_STRATEGY_GETTERS(F, pokerstrategy::kCommonForms)                                     \
    int16_t PokerPlayer::Get##F##CheckPenalty() const {                                                      \
        return pokerstrategy::DrawnCount(F##StrategyTable.shCheckPenalty, shPlayMode, 5, 3, 6);              \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##PotentialWeight() const {                                                   \
        return pokerstrategy::Offset(F##StrategyTable.shPotentialWeight, shPlayMode, kPotentialOffsets);     \
    }

// The check penalty is adjusted with the same arguments, 5, 3 and 6, as the hold'em preflop
// trials, and strategy 6 stores 0 for it. Both added getters return whole numbers on the stored
// scale, without dividing by 100.
POKER_DEFINE_WIDOW_GETTERS(SuitSplit)
POKER_DEFINE_WIDOW_GETTERS(CrossWidow)

int16_t PokerPlayer::GetCrossWidowLineChoiceFactor() const {
    // Stands outside the macro because the suit-split record has no such field.
    return pokerstrategy::Offset(CrossWidowStrategyTable.shLineChoiceFactor, shPlayMode, kLineChoiceOffsets);
}

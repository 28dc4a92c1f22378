// The strategy tables of seven-card stud, of seven-card stud high-low with the
// spade games, and of five-card stud, for the ten strategies, and their getters.
#include "games/poker/PokerPlayer.h"
#include "games/poker/PokerStrategyForms.h"

namespace {

// Fields in record order; columns strategies 1-10.
constexpr int16_t kStudRows[][POKER_NUM_STRATEGIES] = {
    {80, 90, 50, 60, 70, 85, 80, 80, 80, 65},       // shOpponentUncontestedPrior
    {100, 120, 80, 85, 80, 130, 105, 100, 100, 90}, // shBaseWinShare
    {25, 37, 17, 20, 28, 45, 32, 22, 25, 21},       // shOpponentUncontestedWeight
    {10, 20, 7, 11, 15, 20, 8, 9, 10, 8},           // shOldBetsWeight
    {3, 6, 4, 5, 2, 10, 2, 3, 3, 4},                // shOldCallsWeight
    {30, 60, 20, 27, 45, 60, 23, 25, 27, 25},       // shCurrentBetsWeight
    {8, 18, 12, 6, 5, 23, 5, 8, 7, 10},             // shCurrentCallsWeight
    {20, 8, 15, 14, 35, 20, 50, 20, 20, 17},        // shCallIntentChance
    {40, 45, 26, 37, 35, 45, 40, 35, 40, 28},       // shBetThreshold[0]
    {25, 30, 13, 26, 25, 30, 25, 20, 25, 17},       // shBetThreshold[1]
    {10, 15, 6, 12, 15, 15, 10, 10, 10, 7},         // shBetThreshold[2]
    {30, 10, 40, 35, 25, 7, 40, 30, 30, 35},        // shBetThresholdNoise
    {5, 7, 2, 4, 6, 8, 2, 5, 5, 3},                 // shPotOddsNoise
    {75, 70, 90, 85, 90, 65, 60, 85, 75, 83},       // shRaiseChance[0]
    {50, 45, 65, 65, 60, 40, 40, 50, 50, 60},       // shRaiseChance[1]
    {25, 20, 43, 45, 30, 15, 20, 25, 25, 38},       // shRaiseChance[2]
    {70, 80, 50, 60, 65, 85, 80, 60, 70, 60},       // shIntentDropChance
    {40, 65, 30, 40, 55, 70, 25, 40, 40, 35},       // shPassiveIntentChance
    {3, 1, 6, 5, 2, 1, 2, 7, 3, 5},                 // shCheckedPotBetFactor
    {3, 8, 2, 3, 5, 10, 7, 2, 2, 2},                // shCheckBiasPenalty
    {60, 35, 80, 70, 50, 30, 40, 100, 70, 75},      // shCheckBiasRange
    {4, 6, 3, 5, 3, 7, 7, 4, 2, 3},                 // shThirdStreetIntentOdds
};

// The same 22 fields in the same order as kStudRows, since both fill a PokerStudStrategy, but
// tuned separately. The prior is lower than in kStudRows for each strategy, for instance 50
// against 80 in strategy 1. Base win shares still pass 100 here, with 115 for strategy 6 and 110
// for strategy 7, so the value must not be taken for a percentage that stops at 100.
constexpr int16_t kStudHiLoRows[][POKER_NUM_STRATEGIES] = {
    {50, 75, 30, 40, 45, 75, 70, 50, 50, 40},    // shOpponentUncontestedPrior
    {75, 100, 45, 60, 65, 115, 110, 75, 75, 60}, // shBaseWinShare
    {20, 30, 12, 15, 23, 50, 23, 20, 20, 16},    // shOpponentUncontestedWeight
    {4, 8, 3, 4, 6, 10, 3, 4, 5, 3},             // shOldBetsWeight
    {1, 3, 1, 2, 1, 4, 1, 1, 2, 1},              // shOldCallsWeight
    {20, 30, 13, 22, 26, 30, 10, 17, 20, 15},    // shCurrentBetsWeight
    {6, 14, 9, 9, 4, 15, 5, 6, 6, 7},            // shCurrentCallsWeight
    {20, 8, 15, 14, 35, 20, 50, 19, 25, 17},     // shCallIntentChance
    {40, 50, 29, 38, 38, 52, 45, 35, 47, 35},    // shBetThreshold[0]
    {25, 30, 15, 24, 26, 34, 25, 24, 25, 17},    // shBetThreshold[1]
    {10, 15, 7, 12, 15, 15, 10, 10, 10, 7},      // shBetThreshold[2]
    {30, 10, 40, 32, 25, 5, 40, 30, 30, 35},     // shBetThresholdNoise
    {3, 5, 1, 4, 2, 6, 2, 3, 3, 2},              // shPotOddsNoise
    {75, 70, 80, 85, 85, 65, 60, 75, 75, 78},    // shRaiseChance[0]
    {50, 45, 60, 60, 55, 40, 40, 50, 50, 55},    // shRaiseChance[1]
    {25, 20, 35, 35, 25, 15, 20, 25, 25, 30},    // shRaiseChance[2]
    {70, 80, 50, 60, 65, 85, 80, 60, 70, 70},    // shIntentDropChance
    {40, 65, 30, 40, 55, 70, 25, 37, 40, 40},    // shPassiveIntentChance
    {3, 1, 5, 5, 2, 1, 2, 7, 3, 4},              // shCheckedPotBetFactor
    {3, 8, 2, 3, 5, 9, 7, 2, 3, 2},              // shCheckBiasPenalty
    {60, 35, 82, 70, 50, 30, 40, 100, 70, 75},   // shCheckBiasRange
    {2, 3, 2, 3, 2, 4, 3, 2, 1, 2},              // shThirdStreetIntentOdds
};

// The first two rows equal those of kStudRows but are copies, so a change meant for both games
// must be made twice. The uncontested weight is about double the seven-card value, 50 against 25
// in strategy 1, while shCheckBiasRange for that strategy is half, 30 against 60.
constexpr int16_t kFiveCardStudRows[][POKER_NUM_STRATEGIES] = {
    {80, 90, 50, 60, 70, 85, 80, 80, 80, 65},       // shOpponentUncontestedPrior
    {100, 120, 80, 85, 80, 130, 105, 100, 100, 90}, // shBaseWinShare
    {50, 75, 35, 40, 55, 90, 65, 45, 50, 41},       // shOpponentUncontestedWeight
    {10, 20, 7, 11, 15, 20, 8, 10, 10, 8},          // shOldBetsWeight
    {3, 6, 4, 5, 2, 10, 2, 3, 3, 4},                // shOldCallsWeight
    {30, 60, 20, 33, 45, 60, 23, 30, 27, 25},       // shCurrentBetsWeight
    {8, 18, 12, 15, 5, 30, 5, 8, 7, 10},            // shCurrentCallsWeight
    {20, 8, 15, 14, 35, 30, 50, 20, 20, 17},        // shCallIntentChance
    {40, 45, 25, 43, 35, 45, 40, 40, 40, 28},       // shBetThreshold[0]
    {25, 30, 14, 28, 25, 30, 25, 25, 25, 17},       // shBetThreshold[1]
    {10, 15, 5, 12, 15, 15, 10, 12, 10, 7},         // shBetThreshold[2]
    {30, 10, 40, 35, 25, 5, 40, 30, 30, 35},        // shBetThresholdNoise
    {5, 7, 2, 4, 6, 8, 2, 5, 5, 3},                 // shPotOddsNoise
    {75, 70, 90, 85, 90, 60, 60, 75, 75, 83},       // shRaiseChance[0]
    {50, 45, 70, 65, 60, 40, 40, 50, 50, 60},       // shRaiseChance[1]
    {25, 20, 50, 45, 30, 15, 20, 25, 25, 38},       // shRaiseChance[2]
    {70, 80, 50, 60, 65, 85, 80, 70, 70, 60},       // shIntentDropChance
    {40, 65, 30, 40, 55, 70, 25, 40, 40, 35},       // shPassiveIntentChance
    {3, 1, 6, 5, 2, 1, 2, 7, 3, 5},                 // shCheckedPotBetFactor
    {3, 8, 2, 3, 5, 10, 7, 2, 2, 2},                // shCheckBiasPenalty
    {30, 18, 45, 35, 25, 12, 20, 50, 35, 38},       // shCheckBiasRange
    {4, 6, 3, 5, 3, 8, 7, 4, 2, 3},                 // shThirdStreetIntentOdds
};

} // namespace

// All three fill functions here take the same record type, so the compiler can't tell when a
// seven-card record is filled with five-card values. The caller has to pair each of the seat's
// tables with its own function.
void FillStudStrategy(PokerStudStrategy& table, int strategy) {
    // The strategy number selects a column and is not checked here; it must be 1 to 10.
    pokerstrategy::FillFromRows(table, kStudRows, strategy);
}

// Also supplies the values for the spade games, so an adjustment to kStudHiLoRows changes play in
// those games as well as in high-low stud.
void FillStudHiLoStrategy(PokerStudStrategy& table, int strategy) {
    // Strategy 9, for example, takes the ninth value of each row: 50 for the prior, 75 for the
    // base win share, and at the end 1 for the third-street odds, the smallest value in that row.
    pokerstrategy::FillFromRows(table, kStudHiLoRows, strategy);
}

// Five-card stud has a table of its own but no field of its own, which is why it can share the
// record with the seven-card games.
void FillFiveCardStudStrategy(PokerStudStrategy& table, int strategy) {
    // A field added to PokerStudStrategy needs a new row at the same position in all three tables,
    // because each of them fills the whole record.
    pokerstrategy::FillFromRows(table, kFiveCardStudRows, strategy);
}

// The third-street odds: v, 2v, v / 2, v / 4; 10 in a play mode outside 0-3.
#define POKER_DEFINE_STUD_GETTERS(F)                                                                         \
    POKER_DEFINE_COMMON_STRATEGY_GETTERS(F, pokerstrategy::kCommonForms)                                     \
    int16_t PokerPlayer::Get##F##ThirdStreetIntentOdds() const {                                             \
        return pokerstrategy::Scaled(F##StrategyTable.shThirdStreetIntentOdds, shPlayMode, 10);              \
    }

// Each line creates a full set of getters reading its own table: StudStrategyTable,
// StudHiLoStrategyTable or FiveCardStudStrategyTable. For strategy 1 of seven-card stud the stored
// odds are 4, so play modes 0 to 3 give 4, 8, 2 and 1. The getter returns an int16_t, which holds
// no fraction; for high-low strategy 9, which stores 1, both v / 2 and v / 4 lie below one.
POKER_DEFINE_STUD_GETTERS(Stud)
POKER_DEFINE_STUD_GETTERS(StudHiLo)
POKER_DEFINE_STUD_GETTERS(FiveCardStud)

// The Omaha and Omaha high-low strategy tables of the ten strategies and their getters.
#include "games/poker/PokerPlayer.h"
#include "games/poker/PokerStrategyForms.h"

namespace {

// The first entry is the plain unit of a thousandth, so a stored 50 stands for 0.05. The other
// three are 0.8, 1.2 and 1.4 times the first; over a smaller number the same stored weight comes
// out larger, 50 / 800 being 0.0625.
constexpr pokerstrategy::WeightForm kThousandths{{1000.0, 800.0, 1200.0, 1400.0}, 1.0};
constexpr pokerstrategy::WeightForm kTwoThousandths{{2000.0, 1600.0, 2400.0, 2800.0}, 1.0};
// The form for the old weights comes first and the one for the current weights second. Both have
// the same type, so exchanging them would compile and silently double the current bets and calls
// while halving the earlier ones.
constexpr pokerstrategy::CommonForms kOmahaForms{kThousandths, kTwoThousandths, {8, 3, 6}, 1};
constexpr pokerstrategy::CommonForms kOmahaHiLoForms{kThousandths, kThousandths, {8, 3, 6}, 1};

// Fields in record order; columns strategies 1-10.
constexpr int16_t kOmahaRows[][POKER_NUM_STRATEGIES] = {
    {20, 16, 25, 18, 17, 14, 16, 22, 26, 23},            // shPreflopPlayChance
    {30, 50, 25, 28, 35, 40, 30, 30, 30, 28},            // shOpponentUncontestedPrior
    {50, 70, 40, 35, 45, 65, 35, 50, 50, 45},            // shBaseWinShare
    {12, 25, 8, 10, 18, 50, 12, 12, 12, 10},             // shOpponentUncontestedWeight
    {50, 100, 25, 40, 60, 250, 100, 50, 50, 35},         // shOldBetsWeight
    {10, 50, 5, 15, 25, 75, 20, 13, 10, 8},              // shOldCallsWeight
    {300, 600, 150, 200, 300, 1000, 400, 300, 300, 225}, // shCurrentBetsWeight
    {150, 300, 60, 30, 180, 300, 200, 150, 150, 100},    // shCurrentCallsWeight
    {20, 8, 15, 30, 35, 30, 50, 20, 20, 18},             // shCallIntentChance
    {35, 45, 30, 33, 30, 45, 42, 35, 35, 32},            // shBetThreshold[0]
    {22, 30, 20, 15, 20, 30, 27, 22, 22, 21},            // shBetThreshold[1]
    {10, 17, 5, 4, 10, 14, 12, 13, 8, 8},                // shBetThreshold[2]
    {30, 10, 40, 35, 25, 5, 40, 30, 30, 35},             // shBetThresholdNoise
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},                      // shPotOddsNoise
    {80, 75, 90, 80, 90, 75, 70, 80, 80, 85},            // shRaiseChance[0]
    {65, 55, 75, 60, 70, 45, 50, 65, 65, 70},            // shRaiseChance[1]
    {50, 30, 60, 40, 40, 25, 30, 50, 40, 55},            // shRaiseChance[2]
    {70, 80, 50, 60, 75, 75, 65, 70, 70, 60},            // shIntentDropChance
    {40, 60, 45, 50, 55, 80, 20, 40, 40, 43},            // shPassiveIntentChance
    {4, 2, 7, 6, 3, 2, 3, 8, 4, 6},                      // shCheckedPotBetFactor
    {3, 8, 2, 3, 5, 10, 7, 1, 3, 2},                     // shCheckBiasPenalty
    {60, 35, 90, 70, 50, 25, 40, 95, 60, 75},            // shCheckBiasRange
    {50, 50, 40, 60, 45, 65, 55, 50, 50, 45},            // shStartScoreDivisor
    {1, 1, 1, 2, 1, 1, 2, 1, 2, 2},                      // shStartRankBonus
    {1, 0, 2, 0, 2, 0, 0, 1, 2, 2},                      // shStartSecondRankBonus
    {1, 0, 1, 1, 0, 0, 2, 1, 2, 1},                      // shStartKickerBonus
    {10, 15, 8, 12, 9, 16, 11, 10, 10, 9},               // shEstimateWeight1
    {50, 40, 60, 45, 58, 35, 47, 55, 50, 55},            // shEstimateWeight2
    {20, 16, 25, 17, 23, 13, 18, 23, 20, 22},            // shEstimateWeight3
};

// Has 30 rows against the 29 of kOmahaRows. The additional row, shStartPatternBonus, sits before
// the three estimate weights and not at the end, matching PokerOmahaHiLoStrategy; moving it would
// shift the estimate weights into the wrong fields. Rows that are equal in both tables are
// separate copies, so a change to one game leaves the other as it was.
constexpr int16_t kOmahaHiLoRows[][POKER_NUM_STRATEGIES] = {
    {20, 17, 25, 18, 17, 16, 18, 22, 26, 23},           // shPreflopPlayChance
    {20, 33, 15, 20, 25, 25, 20, 20, 20, 17},           // shOpponentUncontestedPrior
    {40, 50, 27, 33, 35, 50, 25, 40, 40, 33},           // shBaseWinShare
    {12, 25, 8, 10, 12, 35, 13, 12, 12, 10},            // shOpponentUncontestedWeight
    {50, 100, 25, 40, 60, 150, 100, 50, 50, 33},        // shOldBetsWeight
    {10, 50, 5, 15, 25, 75, 20, 10, 10, 7},             // shOldCallsWeight
    {300, 450, 150, 200, 300, 600, 400, 300, 300, 225}, // shCurrentBetsWeight
    {150, 300, 60, 30, 180, 300, 200, 150, 150, 105},   // shCurrentCallsWeight
    {20, 8, 15, 30, 35, 30, 50, 20, 20, 18},            // shCallIntentChance
    {35, 45, 30, 33, 30, 45, 42, 35, 35, 32},           // shBetThreshold[0]
    {22, 30, 20, 15, 20, 30, 27, 22, 22, 21},           // shBetThreshold[1]
    {10, 17, 5, 4, 10, 14, 12, 10, 10, 8},              // shBetThreshold[2]
    {30, 10, 40, 35, 25, 5, 40, 30, 30, 35},            // shBetThresholdNoise
    {5, 7, 2, 4, 6, 7, 2, 5, 5, 3},                     // shPotOddsNoise
    {80, 75, 90, 80, 90, 75, 70, 80, 80, 85},           // shRaiseChance[0]
    {65, 55, 75, 60, 70, 45, 50, 65, 65, 70},           // shRaiseChance[1]
    {50, 30, 60, 40, 40, 25, 30, 50, 50, 55},           // shRaiseChance[2]
    {70, 80, 50, 60, 75, 75, 65, 70, 70, 60},           // shIntentDropChance
    {40, 60, 45, 50, 55, 80, 20, 40, 40, 43},           // shPassiveIntentChance
    {4, 2, 7, 6, 3, 2, 3, 8, 4, 5},                     // shCheckedPotBetFactor
    {3, 8, 2, 3, 5, 10, 7, 1, 3, 2},                    // shCheckBiasPenalty
    {60, 35, 90, 70, 50, 25, 40, 95, 60, 75},           // shCheckBiasRange
    {50, 50, 40, 60, 45, 65, 55, 50, 37, 45},           // shStartScoreDivisor
    {1, 1, 1, 2, 1, 1, 2, 1, 1, 2},                     // shStartRankBonus
    {1, 0, 2, 0, 2, 0, 0, 1, 2, 1},                     // shStartSecondRankBonus
    {1, 0, 1, 1, 0, 0, 2, 1, 2, 1},                     // shStartKickerBonus
    {2, 2, 3, 1, 2, 1, 4, 2, 3, 2},                     // shStartPatternBonus
    {5, 6, 4, 6, 4, 7, 5, 5, 5, 4},                     // shEstimateWeight1
    {50, 42, 60, 45, 58, 38, 47, 50, 50, 55},           // shEstimateWeight2
    {20, 17, 25, 17, 23, 15, 18, 20, 20, 23},           // shEstimateWeight3
};

} // namespace

// The strategy number is 1 to 10 and must be checked by the caller. It picks one column across all
// rows: strategy 4 takes 18 for shPreflopPlayChance, then 28 for shOpponentUncontestedPrior, and
// so on down the record.
void FillOmahaStrategy(PokerOmahaStrategy& table, int strategy) {
    // No prefix is passed, unlike hold'em, because each field of this record, including each
    // element of the small threshold and raise arrays, has a row of its own. Three consecutive
    // rows fill shBetThreshold and three fill shRaiseChance, in the order of their indices.
    pokerstrategy::FillFromRows(table, kOmahaRows, strategy);
}

// Takes its own record type because of the additional pattern bonus, so the compiler rejects a
// plain Omaha record passed here by mistake.
void FillOmahaHiLoStrategy(PokerOmahaHiLoStrategy& table, int strategy) {
    // The record and its rows must be changed together: a field inserted in PokerOmahaHiLoStrategy
    // needs a row at the same position, with ten values in strategy order. A row with fewer values
    // would still compile, and the missing strategies would get 0.
    pokerstrategy::FillFromRows(table, kOmahaHiLoRows, strategy);
}

// The family names must match the members of PokerPlayer, since the macro further down pastes them
// into names such as OmahaStrategyTable and GetOmahaStartRankBonus. Each family is paired here
// with its own forms; giving OmahaHiLo the forms of Omaha would compile but misread its current
// weights. Of the getters that macro adds, only the preflop chance depends on shPlayMode. The
// score divisors are returned as stored, and no strategy holds a zero there: the smallest is 40 in
// Omaha and 37 in high-low.
POKER_DEFINE_COMMON_STRATEGY_GETTERS(Omaha, kOmahaForms)
POKER_DEFINE_COMMON_STRATEGY_GETTERS(OmahaHiLo, kOmahaHiLoForms)

// The Omaha-only getters; the preflop chance is bent by the play mode, the others are plain.
#define POKER_DEFINE_OMAHA_GETTERS(F)                                                                        \
    int16_t PokerPlayer::Get##F##PreflopPlayChance() const {                                                 \
        return pokerstrategy::DrawnCount(F##StrategyTable.shPreflopPlayChance, shPlayMode, 10, 10, 20);      \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##StartScoreDivisor() const {                                                 \
        return F##StrategyTable.shStartScoreDivisor;                                                         \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##StartRankBonus() const {                                                    \
        return F##StrategyTable.shStartRankBonus;                                                            \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##StartSecondRankBonus() const {                                              \
        return F##StrategyTable.shStartSecondRankBonus;                                                      \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##StartKickerBonus() const {                                                  \
        return F##StrategyTable.shStartKickerBonus;                                                          \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##EstimateWeight1() const {                                                   \
        return F##StrategyTable.shEstimateWeight1;                                                           \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##EstimateWeight2() const {                                                   \
        return F##StrategyTable.shEstimateWeight2;                                                           \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##EstimateWeight3() const {                                                   \
        return F##StrategyTable.shEstimateWeight3;                                                           \
    }

POKER_DEFINE_OMAHA_GETTERS(Omaha)
POKER_DEFINE_OMAHA_GETTERS(OmahaHiLo)

int16_t PokerPlayer::GetOmahaHiLoStartPatternBonus() const {
    // Written out by hand because only the high-low record has this field; inside the shared macro
    // it would not compile for Omaha. The stored bonus, from 1 to 4 depending on the strategy, is
    // returned unchanged in every play mode.
    return OmahaHiLoStrategyTable.shStartPatternBonus;
}

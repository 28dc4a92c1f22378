// The Texas hold'em strategy table of the ten strategies and its getters.
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerPlayer.h"
#include "games/poker/PokerStrategyForms.h"
#include "shell/ShellUtilities.h"

#include <algorithm>

namespace {

// Percent chance to play a starting hand: [strategy][strength 1-6][players 2-8].
constexpr int16_t kStartingHandChance[POKER_NUM_STRATEGIES][6][7] = {
    {{17, 10, 7, 5, 3, 2, 1},
     {50, 30, 20, 15, 10, 6, 3},
     {100, 80, 75, 60, 50, 33, 30},
     {100, 100, 100, 95, 90, 82, 80},
     {100, 100, 100, 100, 100, 95, 97},
     {100, 100, 100, 100, 100, 100, 100}},
    {{15, 7, 3, 2, 1, 1, 1},
     {30, 15, 8, 5, 3, 2, 2},
     {85, 65, 50, 30, 15, 3, 3},
     {100, 100, 85, 65, 45, 35, 30},
     {100, 100, 100, 100, 100, 100, 97},
     {100, 100, 100, 100, 100, 100, 100}},
    {{75, 50, 30, 23, 18, 15, 7},
     {98, 95, 80, 65, 50, 35, 20},
     {100, 100, 100, 100, 100, 90, 80},
     {100, 100, 100, 100, 100, 100, 100},
     {100, 100, 100, 100, 100, 100, 100},
     {100, 100, 100, 100, 100, 100, 100}},
    {{32, 16, 8, 5, 3, 2, 1},
     {60, 40, 20, 13, 10, 7, 5},
     {100, 70, 38, 25, 20, 15, 10},
     {100, 100, 85, 70, 60, 50, 40},
     {100, 100, 100, 95, 90, 85, 80},
     {100, 100, 100, 100, 100, 100, 100}},
    {{25, 18, 15, 10, 6, 4, 2},
     {67, 55, 40, 30, 25, 20, 15},
     {90, 90, 80, 60, 55, 50, 45},
     {100, 93, 85, 75, 67, 53, 50},
     {100, 100, 100, 90, 80, 77, 75},
     {100, 100, 100, 100, 100, 100, 100}},
    {{7, 3, 1, 1, 1, 0, 1},
     {17, 8, 3, 2, 2, 1, 1},
     {40, 30, 20, 10, 5, 1, 1},
     {100, 80, 65, 50, 40, 30, 20},
     {100, 100, 98, 94, 89, 84, 80},
     {100, 100, 100, 100, 99, 97, 95}},
    {{14, 8, 5, 4, 3, 2, 1},
     {44, 38, 25, 15, 10, 10, 5},
     {80, 70, 60, 55, 50, 45, 40},
     {100, 100, 100, 100, 99, 97, 95},
     {100, 100, 100, 100, 100, 100, 100},
     {100, 100, 100, 100, 100, 100, 100}},
    {{17, 10, 7, 5, 3, 2, 1},
     {50, 30, 20, 15, 10, 6, 3},
     {100, 80, 75, 60, 50, 33, 30},
     {100, 100, 100, 95, 90, 82, 80},
     {100, 100, 100, 100, 100, 95, 97},
     {100, 100, 100, 100, 100, 100, 100}},
    {{75, 50, 30, 23, 18, 15, 7},
     {98, 95, 80, 65, 50, 35, 20},
     {100, 100, 100, 100, 100, 90, 80},
     {100, 100, 100, 100, 100, 100, 100},
     {100, 100, 100, 100, 100, 100, 100},
     {100, 100, 100, 100, 100, 100, 100}},
    {{38, 25, 15, 12, 10, 8, 3},
     {60, 50, 40, 32, 35, 20, 10},
     {100, 100, 100, 100, 90, 70, 60},
     {100, 100, 100, 100, 100, 100, 100},
     {100, 100, 100, 100, 100, 100, 100},
     {100, 100, 100, 100, 100, 100, 100}},
};

// The other fields in record order; columns strategies 1-10.
constexpr int16_t kHoldemRows[][POKER_NUM_STRATEGIES] = {
    {15, 30, 8, 35, 20, 45, 25, 13, 15, 11},   // shOpponentHandChanceBonus
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},           // shPreflopTrials
    {30, 50, 25, 28, 35, 40, 30, 28, 30, 25},  // shOpponentUncontestedPrior
    {50, 70, 40, 35, 45, 65, 35, 46, 50, 40},  // shBaseWinShare
    {10, 10, 6, 12, 30, 20, 7, 11, 12, 6},     // shOpponentHandChanceWeight
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18}, // shOpponentUncontestedWeight
    {50, 20, 70, 30, 15, 3, 80, 50, 50, 60},   // shDrawWeight
    {10, 20, 7, 10, 15, 30, 8, 10, 12, 8},     // shOldBetsWeight
    {3, 6, 4, 7, 2, 10, 2, 4, 5, 4},           // shOldCallsWeight
    {20, 40, 14, 22, 30, 40, 15, 20, 20, 17},  // shCurrentBetsWeight
    {5, 12, 8, 10, 3, 20, 3, 6, 7, 8},         // shCurrentCallsWeight
    {20, 8, 15, 14, 35, 30, 50, 20, 20, 17},   // shCallIntentChance
    {40, 45, 28, 40, 35, 47, 45, 40, 40, 32},  // shBetThreshold[0]
    {25, 35, 12, 22, 25, 38, 35, 25, 25, 14},  // shBetThreshold[1]
    {10, 25, 6, 8, 15, 25, 25, 8, 14, 8},      // shBetThreshold[2]
    {30, 10, 40, 35, 25, 5, 40, 30, 30, 40},   // shBetThresholdNoise
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},            // shPotOddsNoise
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},  // shRaiseChance[0]
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},  // shRaiseChance[1]
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},  // shRaiseChance[2]
    {50, 70, 30, 40, 45, 65, 50, 50, 50, 38},  // shIntentDropChance
    {25, 60, 20, 20, 40, 55, 5, 25, 25, 20},   // shPassiveIntentChance
    {3, 1, 6, 5, 2, 1, 2, 6, 3, 6},            // shCheckedPotBetFactor
    {3, 8, 2, 3, 5, 10, 7, 1, 3, 2},           // shCheckBiasPenalty
    {60, 35, 90, 70, 50, 25, 40, 80, 50, 80},  // shCheckBiasRange
    {10, 30, 5, 20, 15, 50, 10, 12, 10, 5},    // shOddsNoiseA
    {40, 90, 20, 45, 50, 120, 50, 45, 40, 30}, // shOddsNoiseB
};

} // namespace

// The strategy number runs from 1 to 10 and is used as strategy - 1 to index the chance table, so
// 0 would read before the array and 11 past its end. No check is made here; the caller must have
// validated the number.
void FillHoldemStrategy(PokerHoldemStrategy& table, int strategy) {
    // Holds the 42 starting-hand chances as one flat run, because kHoldemRows carries one value
    // per strategy in each row and has no place for a two-dimensional field.
    int16_t prefix[6 * 7];
    // Flattens row by row, the order in which shStartingHandChance[6][7] lies in memory. Strength
    // 3 with 4 players is k = 2, n = 2, so prefix[16], which for strategy 1 is 75.
    for (int k = 0; k < 6; ++k)
        for (int n = 0; n < 7; ++n)
            prefix[k * 7 + n] = kStartingHandChance[strategy - 1][k][n];
    // The 42 prefix values and the 27 rows together match the 69 values of PokerHoldemStrategy.
    // Rows carry no field names except in their comments, so position alone ties a row to its
    // field: a field added to the record needs its row at the same place.
    pokerstrategy::FillFromRows(table, prefix, kHoldemRows, strategy);
}

// Hold'em takes the shared weight forms, as the stud and widow families do; Omaha passes its own
// because its weights are stored in other units.
POKER_DEFINE_COMMON_STRATEGY_GETTERS(Holdem, pokerstrategy::kCommonForms)

double PokerPlayer::GetHoldemStartingHandChance(int16_t shHandStrength, int16_t shPlayerCount) const {
    // A seat without a game has no table to ask, so the number of seats stands in as the upper
    // bound for the player count check.
    const int players = pokerGame ? pokerGame->GetNumberOfPlayersAtTable() : PokerOpponentModel::kSeats;
    POKER_ASSERT(shHandStrength > 0, "shHandStrength>0");
    POKER_ASSERT(shHandStrength <= MAXTEXASHOLDEMHANDSTRENGTH,
                 "shHandStrength<=PokerHand::MAXTEXASHOLDEMHANDSTRENGTH");
    POKER_ASSERT(shPlayerCount >= 2, "shPlayerCount>=2");
    POKER_ASSERT(shPlayerCount <= players, "shPlayerCount<=pokerGame->GetNumberOfPlayersAtTable()");
    // Reported arguments still read a cell of the table, the nearest one.
    const int k = std::clamp<int>(shHandStrength, 1, MAXTEXASHOLDEMHANDSTRENGTH) - 1;
    // The column limit is the fixed width of the table, not the current number of players, so a
    // count of 9 reads the column for 8 even when the assertion above accepts it. The explicit int
    // lets the int16_t argument and the int limits share one type.
    const int n = std::clamp<int>(shPlayerCount, 2, 8) - 2;
    const int v = HoldemStrategyTable.shStartingHandChance[k][n];
    // Mode 0 uses no random numbers; modes 1 to 3 use two each, so repeated calls with the same
    // hand can give different chances. Each case returns a fraction from 0 to 1, and 100.0 keeps
    // the division from truncating to 0 or 1.
    switch (shPlayMode) {
    case 0:
        return v / 100.0;
    case 1: {
        const int r1 = RandomNumber(30);
        const int r2 = RandomNumber(30);
        // Two draws lower the chance, and the floor stops small entries from going negative: 50
        // with draws 10 and 15 gives 0.25, while 17 with 10 and 12 gives 0.0.
        return std::max(0, v - r1 - r2) / 100.0;
    }
    case 2: {
        const int r1 = RandomNumber(30);
        const int r2 = RandomNumber(30);
        // The mirror image of mode 1, capped at certainty: 50 with draws 10 and 15 gives 0.75, and
        // 95 with the same draws gives 1.0.
        return std::min(100, v + r1 + r2) / 100.0;
    }
    // Same shape as mode 2 with twice the draw limit, so weak hands can be raised much further.
    case 3: {
        const int r1 = RandomNumber(60);
        const int r2 = RandomNumber(60);
        return std::min(100, v + r1 + r2) / 100.0;
    }
    }
    // Reached only by a mode outside 0 to 3, since each case returns. The result is then 0.0,
    // whatever the hand.
    pokerstrategy::CheckPlayMode(shPlayMode);
    return 0.0;
}

int16_t PokerPlayer::GetHoldemPreflopTrials() const {
    // Strategy 6 stores 0 trials and strategy 4 stores 10, so the stored count need not be
    // positive.
    return pokerstrategy::DrawnCount(HoldemStrategyTable.shPreflopTrials, shPlayMode, 5, 3, 6);
}

double PokerPlayer::GetHoldemDrawWeight() const {
    // Stored as percent and returned as a fraction, the same in every play mode: 80 for strategy 7
    // becomes 0.8.
    return HoldemStrategyTable.shDrawWeight / 100.0;
}

int16_t PokerPlayer::GetHoldemOddsNoiseA() const {
    // Returned as the raw integer, with neither a division nor a play mode adjustment, unlike the
    // draw weight.
    return HoldemStrategyTable.shOddsNoiseA;
}

int16_t PokerPlayer::GetHoldemOddsNoiseB() const {
    // Larger than shOddsNoiseA in each strategy, for example 40 against 10 in strategy 1;
    // exchanging the two rows would still compile.
    return HoldemStrategyTable.shOddsNoiseB;
}

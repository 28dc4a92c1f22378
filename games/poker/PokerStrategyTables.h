// The strategy tables of the ten game families: for one of the ten
// strategies, the chances, thresholds, weights and noise ranges a seat's
// decisions play by. A seat keeps one record per family; its getters
// (PokerPlayer) bend the stored values by the seat's play mode. Every field is
// a signed 16-bit value, in the order the records are filled.
#pragma once
#include <cstdint>

inline constexpr int POKER_NUM_STRATEGIES = 10;

// How much an opponent's bets and calls count, in earlier betting rounds and
// in the current one (every family has them, in this order).
struct PokerStrategyWeights {
    int16_t shOldBetsWeight;
    int16_t shOldCallsWeight;
    int16_t shCurrentBetsWeight;
    int16_t shCurrentCallsWeight;
};

// The constants of the betting decision every family shares, in this order.
struct PokerStrategyBetting {
    int16_t shCallIntentChance;
    int16_t shBetThreshold[3]; // for magnitudes 3, 2, 1
    int16_t shBetThresholdNoise;
    int16_t shPotOddsNoise;
    int16_t shRaiseChance[3]; // for magnitudes 3, 2, 1
    int16_t shIntentDropChance;
    int16_t shPassiveIntentChance;
    int16_t shCheckedPotBetFactor;
    int16_t shCheckBiasPenalty;
    int16_t shCheckBiasRange;
};

// Texas hold'em.
struct PokerHoldemStrategy {
    int16_t shStartingHandChance[6][7]; // percent, [strength 1-6 - 1][players 2-8 - 2]
    int16_t shOpponentHandChanceBonus;
    int16_t shPreflopTrials;
    int16_t shOpponentUncontestedPrior;
    int16_t shBaseWinShare;
    int16_t shOpponentHandChanceWeight;
    int16_t shOpponentUncontestedWeight;
    int16_t shDrawWeight;
    PokerStrategyWeights weights;
    PokerStrategyBetting betting;
    int16_t shOddsNoiseA;
    int16_t shOddsNoiseB;
};

// Omaha played high; the old weights are thousandths, the current ones two-thousandths.
struct PokerOmahaStrategy {
    int16_t shPreflopPlayChance;
    int16_t shOpponentUncontestedPrior;
    int16_t shBaseWinShare;
    int16_t shOpponentUncontestedWeight;
    PokerStrategyWeights weights;
    PokerStrategyBetting betting;
    int16_t shStartScoreDivisor;
    int16_t shStartRankBonus;
    int16_t shStartSecondRankBonus;
    int16_t shStartKickerBonus;
    int16_t shEstimateWeight1;
    int16_t shEstimateWeight2;
    int16_t shEstimateWeight3;
};

// Omaha high-low, eight or better; all four weights are thousandths.
struct PokerOmahaHiLoStrategy {
    int16_t shPreflopPlayChance;
    int16_t shOpponentUncontestedPrior;
    int16_t shBaseWinShare;
    int16_t shOpponentUncontestedWeight;
    PokerStrategyWeights weights;
    PokerStrategyBetting betting;
    int16_t shStartScoreDivisor;
    int16_t shStartRankBonus;
    int16_t shStartSecondRankBonus;
    int16_t shStartKickerBonus;
    int16_t shStartPatternBonus;
    int16_t shEstimateWeight1;
    int16_t shEstimateWeight2;
    int16_t shEstimateWeight3;
};

// Seven-card stud, seven-card stud high-low and the spade games, five-card stud.
struct PokerStudStrategy {
    int16_t shOpponentUncontestedPrior;
    int16_t shBaseWinShare; // above 100 in some strategies
    int16_t shOpponentUncontestedWeight;
    PokerStrategyWeights weights;
    PokerStrategyBetting betting;
    int16_t shThirdStreetIntentOdds;
};

inline constexpr int POKER_DRAW_HAND_INDICES = 32;
inline constexpr int POKER_LOWBALL_HAND_INDICES = 69;

// Five-card draw. Win chances in thousandths by draw hand index.
struct PokerDrawStrategy {
    int16_t shCheckPenalty;
    int16_t shOpponentUncontestedPrior;
    int16_t shBaseWinShare;
    int16_t shOpponentUncontestedWeight;
    PokerStrategyWeights weights;
    int16_t shStoodPatWeight;
    int16_t shOneCardWeight;
    int16_t shTwoCardWeight;
    int16_t shThreeCardWeight;
    PokerStrategyBetting betting;
    int16_t shHandWinChance[POKER_DRAW_HAND_INDICES];
    int16_t shTwoCardDrawChance; // out of 80
    int16_t shGrownPotOpenChance;
};

// Five-card lowball. Win chances in thousandths by lowball hand index (42-68
// are the prospects of a hand that draws one, two or three cards).
struct PokerLowballStrategy {
    int16_t shCheckPenalty;
    int16_t shOpponentUncontestedPrior;
    int16_t shBaseWinShare;
    int16_t shOpponentUncontestedWeight;
    PokerStrategyWeights weights;
    int16_t shStoodPatWeight;
    int16_t shOneCardWeight;
    int16_t shMultiCardWeight;
    PokerStrategyBetting betting;
    int16_t shHandWinChance[POKER_LOWBALL_HAND_INDICES];
};

// The suit-split widow game.
struct PokerSuitSplitStrategy {
    int16_t shCheckPenalty;
    int16_t shOpponentUncontestedPrior;
    int16_t shBaseWinShare;
    int16_t shOpponentUncontestedWeight;
    PokerStrategyWeights weights;
    PokerStrategyBetting betting;
    int16_t shPotentialWeight;
};

// The cross-widow game: the suit-split fields, then the choice between the lines.
struct PokerCrossWidowStrategy : PokerSuitSplitStrategy {
    int16_t shLineChoiceFactor;
};

// The values of strategy 1-10 (callers check the number).
void FillHoldemStrategy(PokerHoldemStrategy& table, int strategy);
void FillOmahaStrategy(PokerOmahaStrategy& table, int strategy);
void FillOmahaHiLoStrategy(PokerOmahaHiLoStrategy& table, int strategy);
void FillStudStrategy(PokerStudStrategy& table, int strategy);
void FillStudHiLoStrategy(PokerStudStrategy& table, int strategy);
void FillFiveCardStudStrategy(PokerStudStrategy& table, int strategy);
void FillDrawStrategy(PokerDrawStrategy& table, int strategy);
void FillLowballStrategy(PokerLowballStrategy& table, int strategy);
void FillSuitSplitStrategy(PokerSuitSplitStrategy& table, int strategy);
void FillCrossWidowStrategy(PokerCrossWidowStrategy& table, int strategy);

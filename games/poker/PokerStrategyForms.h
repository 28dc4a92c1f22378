// How the strategy-table getters bend a stored value by the seat's play mode
// (0 as stored, 1 tighter, 2 and 3 looser), shared by the ten families. Draws
// come from RandomNumber in the order written; a play mode outside 0-3 is
// reported and answers each form's fallback.
#pragma once
#include "games/poker/PokerStrategyTables.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace pokerstrategy {

// Divisors of a weight in play modes 0-3, and a factor taken before dividing.
struct WeightForm {
    double divisors[4];
    double scale;
};

// What differs between the families in the getters they share.
struct CommonForms {
    WeightForm oldWeights;     // the two weights of earlier betting rounds
    WeightForm currentWeights; // the two of the current betting round
    int16_t thresholdDraws[3]; // ranges of the two draws of the bet threshold in modes 1, 2, 3
    int16_t biasRangeDivisor;  // of the check-bias range (halved again in mode 1)
};

inline constexpr WeightForm kPercentWeights{{100.0, 80.0, 120.0, 140.0}, 1.0};
inline constexpr CommonForms kCommonForms{kPercentWeights, kPercentWeights, {15, 5, 10}, 1};

// The strategy a family's setup stores: 0 draws one of 1-10; any other
// number outside 1-10 is reported and answers 0 (store nothing).
int PickStrategy(int16_t shStrategyID);
// Reports a play mode outside 0-3; answers whether it is inside.
bool CheckPlayMode(int16_t shPlayMode);
// The index of shBetThreshold and shRaiseChance for a magnitude 1-3 (reported outside).
int MagnitudeIndex(int16_t shMagnitude);

// v x scale / divisor of the mode; 0.0 outside.
double Weight(int16_t v, int16_t shPlayMode, const WeightForm& form);
// v; v - R(a), at least 0; v + R(b); v + R(c); 0 outside.
int16_t DrawnCount(int16_t v, int16_t shPlayMode, int a, int b, int c);
// v; v + R(a) + R(a); v - R(b) - R(b), at least 1; v - R(c) - R(c), at least 1; 100 outside.
int16_t BetThreshold(int16_t v, int16_t shPlayMode, const int16_t (&draws)[3]);
// v; v / 2; v + R(20), at most 96; v + R(40), at most 96; 0 outside (unreported).
int16_t RaiseChance(int16_t v, int16_t shPlayMode);
// v; 2v; v / 2; v / 4; the fallback outside.
int16_t Scaled(int16_t v, int16_t shPlayMode, int16_t fallback);
// v; v / 2; v + R(2); v + R(3); 0 outside.
int16_t CheckedPotBetFactor(int16_t v, int16_t shPlayMode);
// 2v in mode 1, else v.
int16_t CheckBiasPenalty(int16_t v, int16_t shPlayMode);
// v / (2 x divisor) in mode 1, else v / divisor.
int16_t CheckBiasRange(int16_t v, int16_t shPlayMode, int16_t divisor);
// v plus the mode's offset; 0 outside.
int16_t Offset(int16_t v, int16_t shPlayMode, const int16_t (&offsets)[4]);

// Fills a record of P + N fields for a strategy 1-10: first the P values of
// prefix, then one value from each row (rows in the record's field order,
// columns strategies 1-10).
template <class T, size_t P, size_t N>
void FillFromRows(T& table, const int16_t (&prefix)[P], const int16_t (&rows)[N][POKER_NUM_STRATEGIES],
                  int strategy) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) == (P + N) * sizeof(int16_t));
    int16_t values[P + N];
    for (size_t i = 0; i < P; ++i)
        values[i] = prefix[i];
    for (size_t i = 0; i < N; ++i)
        values[P + i] = rows[i][strategy - 1];
    std::memcpy(&table, values, sizeof table);
}
template <class T, size_t N>
void FillFromRows(T& table, const int16_t (&rows)[N][POKER_NUM_STRATEGIES], int strategy) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) == N * sizeof(int16_t));
    int16_t values[N];
    for (size_t i = 0; i < N; ++i)
        values[i] = rows[i][strategy - 1];
    std::memcpy(&table, values, sizeof table);
}

} // namespace pokerstrategy

// The getters every family F shares, defined over F##StrategyTable.
#define POKER_DEFINE_COMMON_STRATEGY_GETTERS(F, FORMS)                                                       \
    double PokerPlayer::Get##F##BaseWinShare() const {                                                       \
        return F##StrategyTable.shBaseWinShare / 100.0;                                                      \
    }                                                                                                        \
    double PokerPlayer::Get##F##OldBetsWeight() const {                                                      \
        return pokerstrategy::Weight(F##StrategyTable.weights.shOldBetsWeight, shPlayMode,                   \
                                     (FORMS).oldWeights);                                                    \
    }                                                                                                        \
    double PokerPlayer::Get##F##OldCallsWeight() const {                                                     \
        return pokerstrategy::Weight(F##StrategyTable.weights.shOldCallsWeight, shPlayMode,                  \
                                     (FORMS).oldWeights);                                                    \
    }                                                                                                        \
    double PokerPlayer::Get##F##CurrentBetsWeight() const {                                                  \
        return pokerstrategy::Weight(F##StrategyTable.weights.shCurrentBetsWeight, shPlayMode,               \
                                     (FORMS).currentWeights);                                                \
    }                                                                                                        \
    double PokerPlayer::Get##F##CurrentCallsWeight() const {                                                 \
        return pokerstrategy::Weight(F##StrategyTable.weights.shCurrentCallsWeight, shPlayMode,              \
                                     (FORMS).currentWeights);                                                \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##CallIntentChance() const {                                                  \
        return F##StrategyTable.betting.shCallIntentChance;                                                  \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##IntentDropChance() const {                                                  \
        return F##StrategyTable.betting.shIntentDropChance;                                                  \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##PassiveIntentChance() const {                                               \
        return F##StrategyTable.betting.shPassiveIntentChance;                                               \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##BetThresholdNoise() const {                                                 \
        return F##StrategyTable.betting.shBetThresholdNoise;                                                 \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##BetThreshold(int16_t shMagnitude) const {                                   \
        return pokerstrategy::BetThreshold(                                                                  \
            F##StrategyTable.betting.shBetThreshold[pokerstrategy::MagnitudeIndex(shMagnitude)], shPlayMode, \
            (FORMS).thresholdDraws);                                                                         \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##RaiseChance(int16_t shMagnitude) const {                                    \
        return pokerstrategy::RaiseChance(                                                                   \
            F##StrategyTable.betting.shRaiseChance[pokerstrategy::MagnitudeIndex(shMagnitude)], shPlayMode); \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##PotOddsNoise() const {                                                      \
        return pokerstrategy::Scaled(F##StrategyTable.betting.shPotOddsNoise, shPlayMode, 20);               \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##CheckedPotBetFactor() const {                                               \
        return pokerstrategy::CheckedPotBetFactor(F##StrategyTable.betting.shCheckedPotBetFactor,            \
                                                  shPlayMode);                                               \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##CheckBiasPenalty() const {                                                  \
        return pokerstrategy::CheckBiasPenalty(F##StrategyTable.betting.shCheckBiasPenalty, shPlayMode);     \
    }                                                                                                        \
    int16_t PokerPlayer::Get##F##CheckBiasRange() const {                                                    \
        return pokerstrategy::CheckBiasRange(F##StrategyTable.betting.shCheckBiasRange, shPlayMode,          \
                                             (FORMS).biasRangeDivisor);                                      \
    }                                                                                                        \
    void PokerPlayer::Set##F##Strategy(int16_t shStrategyID) {                                               \
        if (int s = pokerstrategy::PickStrategy(shStrategyID)) Fill##F##Strategy(F##StrategyTable, s);       \
    }

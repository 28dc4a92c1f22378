/*
 * Bends one stored strategy value by play mode and hands the result back. The table getters pass
 * in a field and the seat's mode; the table itself is not changed, so adjustments never pile up
 * from call to call. Forms that draw a random number can answer differently for the same
 * arguments.
 */
#include "games/poker/PokerStrategyForms.h"

#include "games/poker/PokerAssert.h"
#include "shell/ShellUtilities.h"

#include <algorithm>

namespace pokerstrategy {

namespace {

int16_t Short(int v) {
    return int16_t(v);
}

} // namespace

int PickStrategy(int16_t shStrategyID) {
    int s = shStrategyID == 0 ? RandomNumber(10) + 1 : shStrategyID;
    // The 0 for a refused number makes the family's setter skip its fill.
    return POKER_ASSERT(s > 0 && s <= 10, "(shStrategyID > 0) && (shStrategyID <= 10)") ? s : 0;
}

bool CheckPlayMode(int16_t shPlayMode) {
    return POKER_ASSERT(shPlayMode >= 0 && shPlayMode <= 3, "(shPlayMode >= 0) && (shPlayMode <= 3)");
}

int MagnitudeIndex(int16_t shMagnitude) {
    POKER_ASSERT(shMagnitude >= 1, "shMagnitude>=1");
    POKER_ASSERT(shMagnitude <= 3, "shMagnitude<=3");
    // The order is reversed: magnitude 3 reads entry 0 and magnitude 1 entry 2. Values outside 1-3
    // are reported, then also read entry 0, so the index stays inside the array.
    return shMagnitude == 1 ? 2 : shMagnitude == 2 ? 1 : 0;
}

double Weight(int16_t v, int16_t shPlayMode, const WeightForm& form) {
    if (!CheckPlayMode(shPlayMode)) return 0.0;
    return v * form.scale / form.divisors[shPlayMode];
}

int16_t DrawnCount(int16_t v, int16_t shPlayMode, int a, int b, int c) {
    switch (shPlayMode) {
    case 0:
        return v;
    case 1:
        return Short(std::max(0, v - RandomNumber(a)));
    case 2:
        return Short(v + RandomNumber(b));
    case 3:
        return Short(v + RandomNumber(c));
    }
    CheckPlayMode(shPlayMode);
    return 0;
}

int16_t BetThreshold(int16_t v, int16_t shPlayMode, const int16_t (&draws)[3]) {
    if (shPlayMode == 0) return v;
    if (!CheckPlayMode(shPlayMode)) return 100;
    // Mode 0 has returned already, so modes 1-3 map to entries 0-2.
    const int n = draws[shPlayMode - 1];
    const int r1 = RandomNumber(n);
    const int r2 = RandomNumber(n);
    if (shPlayMode == 1) return Short(v + r1 + r2);
    // With draws below 5, a stored 5 could fall to -3; the limit keeps it at 1.
    return Short(std::max(1, v - r1 - r2));
}

int16_t RaiseChance(int16_t v, int16_t shPlayMode) {
    switch (shPlayMode) {
    case 0:
        return v;
    case 1:
        return Short(v / 2);
    case 2:
        // A stored 90 gives 90-96, however high the draw.
        return Short(std::min(96, v + RandomNumber(20)));
    case 3:
        return Short(std::min(96, v + RandomNumber(40)));
    }
    return 0;
}

int16_t Scaled(int16_t v, int16_t shPlayMode, int16_t fallback) {
    switch (shPlayMode) {
    case 0:
        return v;
    case 1:
        return Short(2 * v);
    case 2:
        return Short(v / 2);
    case 3:
        // Whole-number division: a stored 2 becomes 0 here.
        return Short(v / 4);
    }
    CheckPlayMode(shPlayMode);
    return fallback;
}

int16_t CheckedPotBetFactor(int16_t v, int16_t shPlayMode) {
    switch (shPlayMode) {
    case 0:
        return v;
    case 1:
        return Short(v / 2);
    case 2:
        return Short(v + RandomNumber(2));
    case 3:
        return Short(v + RandomNumber(3));
    }
    CheckPlayMode(shPlayMode);
    return 0;
}

int16_t CheckBiasPenalty(int16_t v, int16_t shPlayMode) {
    return shPlayMode == 1 ? Short(2 * v) : v;
}

int16_t CheckBiasRange(int16_t v, int16_t shPlayMode, int16_t divisor) {
    // The divisor must not be 0. A stored 43 with divisor 2 gives 43 / 4 = 10 in mode 1, otherwise
    // 21.
    return Short(shPlayMode == 1 ? v / (2 * divisor) : v / divisor);
}

int16_t Offset(int16_t v, int16_t shPlayMode, const int16_t (&offsets)[4]) {
    if (!CheckPlayMode(shPlayMode)) return 0;
    return Short(v + offsets[shPlayMode]);
}

} // namespace pokerstrategy

/*
 * Answers what a variant is dealt from and what its hands pay, all from one constant table indexed
 * by variant. GetPayout is the full calculation: it checks for the five-coin award first and
 * otherwise multiplies the per-coin pay by the coins. Unknown variants and categories pay 0.
 */
#include "games/videopoker/VideoPokerPayTable.h"

#include "shell/LogicalDeck.h"

namespace {

struct PayTable {
    int count;
    int pays[VP_MAX_CATEGORIES];
    int fiveCoinTop;
};

// Rows stand in variant order and pays in category order, best hand first, so moving either
// changes what a number means elsewhere. Pays past count are zero.
const PayTable kTables[VP_NUM_VARIANTS] = {
    {9, {250, 50, 25, 9, 6, 4, 3, 2, 1}, 5000},          {9, {250, 50, 25, 6, 5, 4, 3, 2, 1}, 5000},
    {11, {375, 75, 80, 40, 25, 8, 6, 4, 2, 2, 1}, 2500}, {9, {250, 50, 25, 6, 5, 4, 3, 2, 1}, 4000},
    {9, {250, 50, 25, 9, 6, 4, 3, 1, 1}, 4000},          {10, {500, 100, 25, 16, 13, 4, 3, 2, 2, 1}, 4000},
    {10, {375, 75, 25, 15, 11, 4, 3, 2, 2, 1}, 4000},    {10, {500, 100, 20, 10, 8, 4, 4, 2, 2, 1}, 4000},
    {11, {1000, 200, 100, 50, 17, 7, 5, 3, 2, 1, 1}, 0}, {10, {500, 100, 50, 50, 20, 8, 5, 4, 2, 1}, 0},
    {11, {4000, 800, 25, 12, 9, 6, 3, 3, 3, 2, 1}, 0},
};

} // namespace

namespace VideoPokerPayTable {

bool IsVariant(int variant) {
    return variant >= 0 && variant < VP_NUM_VARIANTS;
}

bool UsesJokers(int variant) {
    return variant >= 8 && variant <= 10;
}

bool DeucesAreWild(int variant) {
    return variant == 5 || variant == 6 || variant == 7 || variant == 10;
}

int GetDeckType(int variant) {
    return UsesJokers(variant) ? DECK_TWO_JOKERS : DECK_ONE_ACE_HIGH;
}

int GetCategoryCount(int variant) {
    return IsVariant(variant) ? kTables[variant].count : 0;
}

int GetPayPerCoin(int variant, int category) {
    if (!IsVariant(variant) || category < 0 || category >= kTables[variant].count) return 0;
    return kTables[variant].pays[category];
}

int GetFiveCoinAward(int variant) {
    return IsVariant(variant) ? kTables[variant].fiveCoinTop : 0;
}

int GetPayout(int variant, int category, int coins) {
    if (!IsVariant(variant) || category < 0) return 0;
    // The award replaces the multiplied pay: variant 0 pays 250 * 4 = 1000 for four coins but 5000
    // for five. Variant 8 has no award and pays 1000 * 5 = 5000.
    if (coins == VP_MAX_COINS && category == 0 && GetFiveCoinAward(variant)) return GetFiveCoinAward(variant);
    return GetPayPerCoin(variant, category) * coins;
}

} // namespace VideoPokerPayTable

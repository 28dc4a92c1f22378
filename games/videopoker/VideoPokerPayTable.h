// What sets the eleven video poker machines apart besides their strategies:
// the deck each is dealt from, which cards are wild, and the pay table, in
// credits per coin with the five-coin award of the top hand where a machine
// has one.
#pragma once

constexpr int VP_NUM_VARIANTS = 11;
constexpr int VP_MAX_COINS = 5;
constexpr int VP_MAX_CATEGORIES = 11;

namespace VideoPokerPayTable {

bool IsVariant(int variant);
// Variants 8, 9 and 10 are dealt from the 54-card deck with the two jokers.
bool UsesJokers(int variant);
// Variants 5, 6, 7 and 10 play the four deuces wild.
bool DeucesAreWild(int variant);
// The one place that picks a variant's deck: a LogicalDeck type.
int GetDeckType(int variant);
// Number of paying categories of the variant's family (0 .. count - 1).
int GetCategoryCount(int variant);
// Credits per coin for the category; 0 for -1 or an unknown category.
int GetPayPerCoin(int variant, int category);
// The award of category 0 for five coins, or 0 when the machine has none.
int GetFiveCoinAward(int variant);
// The credits a hand of that category pays for that many coins.
int GetPayout(int variant, int category, int coins);

} // namespace VideoPokerPayTable

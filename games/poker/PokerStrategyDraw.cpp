// The five-card draw and five-card lowball strategy tables of the ten
// strategies, with their win chances by hand index, and their getters.
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerPlayer.h"
#include "games/poker/PokerStrategyForms.h"

namespace {

// The scale is applied before the divisor, so a stored 60 weighs 60 x 0.875 / 100 = 0.525 in mode
// 0 and 52.5 / 80 = 0.65625 in mode 1.
constexpr pokerstrategy::WeightForm kLowballWeights{{100.0, 80.0, 120.0, 140.0}, 0.875};
// Earlier and current rounds share one weight form. The last 2 divides the check-bias range: a
// stored 30 becomes 15 in modes 0, 2 and 3, and 30 / 4 = 7 in mode 1.
constexpr pokerstrategy::CommonForms kLowballForms{kLowballWeights, kLowballWeights, {15, 5, 10}, 2};

// A value every strategy shares.
#define EVERY(v)                                                                                             \
    { v, v, v, v, v, v, v, v, v, v }

// Fields in record order; columns strategies 1-10.
constexpr int16_t kDrawRows[][POKER_NUM_STRATEGIES] = {
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},                    // shCheckPenalty
    {30, 50, 25, 28, 35, 40, 30, 28, 30, 25},           // shOpponentUncontestedPrior
    {50, 70, 40, 35, 45, 65, 35, 46, 50, 40},           // shBaseWinShare
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18},          // shOpponentUncontestedWeight
    {20, 35, 15, 18, 23, 38, 18, 25, 15, 18},           // shOldBetsWeight
    {15, 22, 9, 12, 17, 27, 8, 17, 10, 11},             // shOldCallsWeight
    {30, 50, 20, 27, 35, 50, 25, 32, 20, 25},           // shCurrentBetsWeight
    {20, 30, 14, 17, 24, 35, 11, 22, 16, 15},           // shCurrentCallsWeight
    {200, 280, 120, 180, 230, 320, 180, 190, 200, 160}, // shStoodPatWeight
    {80, 100, 50, 80, 100, 120, 90, 80, 80, 80},        // shOneCardWeight
    {130, 180, 80, 115, 160, 240, 160, 150, 130, 100},  // shTwoCardWeight
    {40, 55, 23, 35, 50, 60, 35, 33, 40, 29},           // shThreeCardWeight
    {20, 8, 15, 14, 35, 30, 50, 20, 20, 17},            // shCallIntentChance
    {40, 45, 30, 38, 35, 46, 43, 41, 41, 32},           // shBetThreshold[0]
    {20, 30, 18, 21, 27, 30, 23, 23, 26, 21},           // shBetThreshold[1]
    {5, 17, 4, 5, 7, 15, 12, 6, 8, 5},                  // shBetThreshold[2]
    {30, 25, 40, 35, 25, 5, 40, 30, 30, 40},            // shBetThresholdNoise
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},                     // shPotOddsNoise
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},           // shRaiseChance[0]
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},           // shRaiseChance[1]
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},           // shRaiseChance[2]
    {70, 85, 50, 60, 55, 75, 60, 65, 60, 50},           // shIntentDropChance
    {60, 80, 50, 60, 70, 75, 40, 50, 40, 60},           // shPassiveIntentChance
    {3, 1, 6, 5, 2, 1, 2, 6, 3, 6},                     // shCheckedPotBetFactor
    {30, 70, 20, 30, 40, 80, 65, 15, 30, 20},           // shCheckBiasPenalty
    {60, 35, 83, 70, 50, 25, 40, 80, 50, 80},           // shCheckBiasRange
    // shHandWinChance: no pair by the highest card (0-4)
    EVERY(24),
    EVERY(72),
    EVERY(138),
    EVERY(243),
    EVERY(404),
    // one pair, twos to aces (5-17)
    {517, 507, 517, 517, 517, 517, 507, 517, 517, 517},
    {550, 540, 550, 550, 550, 550, 540, 550, 550, 550},
    {582, 572, 582, 582, 582, 582, 572, 582, 582, 582},
    {615, 605, 615, 615, 615, 615, 605, 615, 615, 615},
    {647, 637, 647, 647, 647, 647, 637, 647, 647, 647},
    {680, 670, 680, 680, 680, 680, 670, 680, 680, 680},
    {712, 702, 712, 712, 712, 712, 702, 712, 712, 712},
    {745, 735, 745, 745, 745, 745, 735, 745, 745, 745},
    {777, 767, 777, 777, 777, 777, 767, 777, 777, 777},
    {810, 800, 810, 810, 810, 810, 800, 810, 810, 810},
    {842, 832, 842, 842, 842, 842, 832, 842, 842, 842},
    {875, 865, 875, 875, 875, 875, 865, 875, 875, 875},
    {907, 897, 907, 907, 907, 907, 897, 907, 907, 907},
    // two pair (18-20), three of a kind (21-23)
    {935, 915, 935, 935, 915, 905, 910, 935, 935, 935},
    {955, 935, 955, 955, 935, 925, 925, 955, 955, 955},
    {968, 948, 968, 968, 948, 938, 938, 968, 968, 968},
    {979, 969, 979, 979, 969, 964, 949, 979, 979, 979},
    {988, 978, 988, 988, 978, 973, 958, 988, 988, 988},
    {992, 982, 992, 992, 982, 977, 962, 992, 992, 992},
    // straight, flush, full house, four of a kind, straight flush (24-28)
    {994, 984, 994, 994, 989, 979, 964, 994, 994, 994},
    {997, 987, 997, 997, 997, 982, 967, 997, 997, 997},
    {999, 994, 999, 999, 999, 989, 984, 999, 999, 999},
    EVERY(1000),
    EVERY(1000),
    // four to a flush, an open straight draw, any other straight draw (29-31)
    {191, 171, 211, 161, 181, 151, 191, 206, 226, 206},
    {170, 150, 190, 140, 160, 130, 170, 185, 205, 185},
    {85, 65, 105, 55, 75, 45, 85, 100, 85, 85},
    {3, 1, 5, 2, 2, 1, 4, 6, 3, 3},           // shTwoCardDrawChance
    {50, 30, 70, 70, 40, 20, 55, 60, 65, 60}, // shGrownPotOpenChance
};

// Only a row's position ties it to its field. The 25 single rows and 69 win chances make 94
// values, and the size check in FillFromRows stops the build if the record holds another number.
// Two rows swapped by mistake still compile and feed each other's fields, so keep this order and
// the record's in step.
constexpr int16_t kLowballRows[][POKER_NUM_STRATEGIES] = {
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},              // shCheckPenalty
    {30, 50, 25, 28, 35, 40, 30, 28, 30, 25},     // shOpponentUncontestedPrior
    {50, 70, 40, 35, 45, 65, 35, 46, 50, 40},     // shBaseWinShare
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18},    // shOpponentUncontestedWeight
    {60, 105, 45, 55, 70, 105, 55, 75, 45, 50},   // shOldBetsWeight
    {30, 44, 18, 24, 34, 54, 16, 34, 20, 22},     // shOldCallsWeight
    {75, 150, 60, 80, 105, 150, 75, 105, 60, 75}, // shCurrentBetsWeight
    {40, 60, 28, 34, 48, 70, 22, 44, 32, 30},     // shCurrentCallsWeight
    {50, 70, 35, 45, 60, 80, 45, 48, 50, 40},     // shStoodPatWeight
    {20, 25, 16, 20, 25, 30, 22, 20, 20, 20},     // shOneCardWeight
    {10, 10, 7, 10, 12, 15, 11, 10, 10, 10},      // shMultiCardWeight
    {20, 8, 15, 14, 35, 30, 50, 20, 20, 17},      // shCallIntentChance
    {40, 45, 30, 38, 35, 46, 43, 41, 41, 32},     // shBetThreshold[0]
    {20, 30, 18, 21, 27, 30, 23, 23, 26, 21},     // shBetThreshold[1]
    {5, 17, 4, 5, 7, 15, 12, 6, 8, 5},            // shBetThreshold[2]
    {30, 25, 40, 35, 25, 5, 40, 30, 30, 40},      // shBetThresholdNoise
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},               // shPotOddsNoise
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},     // shRaiseChance[0]
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},     // shRaiseChance[1]
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},     // shRaiseChance[2]
    {70, 85, 50, 60, 55, 75, 60, 65, 60, 50},     // shIntentDropChance
    {60, 80, 50, 60, 70, 75, 40, 50, 40, 60},     // shPassiveIntentChance
    {6, 3, 11, 10, 4, 2, 4, 12, 6, 10},           // shCheckedPotBetFactor
    {30, 70, 20, 30, 40, 80, 65, 15, 30, 20},     // shCheckBiasPenalty
    {30, 18, 43, 35, 25, 12, 20, 40, 25, 40},     // shCheckBiasRange
    // shHandWinChance: complete hands, worst to best (0-41)
    EVERY(15),
    EVERY(51),
    EVERY(80),
    EVERY(97),
    EVERY(114),
    EVERY(132),
    EVERY(152),
    EVERY(172),
    EVERY(193),
    EVERY(216),
    EVERY(240),
    EVERY(265),
    {348, 248, 348, 248, 298, 248, 348, 348, 348, 348},
    {439, 339, 439, 339, 389, 339, 439, 439, 439, 439},
    {463, 363, 463, 363, 413, 363, 463, 463, 463, 463},
    EVERY(533),
    {615, 515, 615, 515, 565, 515, 615, 615, 615, 615},
    {633, 533, 633, 533, 583, 533, 633, 633, 633, 633},
    {682, 582, 682, 582, 632, 582, 682, 682, 682, 682},
    {746, 646, 746, 646, 696, 646, 746, 746, 746, 746},
    {769, 669, 769, 669, 719, 669, 769, 769, 769, 769},
    {796, 746, 796, 746, 771, 746, 796, 796, 796, 796},
    {832, 782, 832, 782, 807, 782, 832, 832, 832, 832},
    {853, 803, 853, 803, 828, 803, 853, 853, 853, 853},
    {864, 814, 864, 814, 839, 814, 864, 864, 864, 864},
    {870, 820, 870, 820, 845, 820, 870, 870, 870, 870},
    {872, 822, 872, 822, 847, 822, 872, 872, 872, 872},
    EVERY(889),
    EVERY(914),
    EVERY(928),
    EVERY(934),
    EVERY(936),
    EVERY(948),
    EVERY(963),
    EVERY(971),
    EVERY(974),
    EVERY(980),
    EVERY(988),
    EVERY(991),
    EVERY(994),
    EVERY(997),
    EVERY(1000),
    // drawing one card (42-49)
    {331, 355, 374, 277, 305, 277, 352, 285, 313, 387},
    {331, 355, 374, 277, 305, 277, 352, 285, 313, 387},
    {328, 352, 371, 274, 302, 274, 349, 282, 310, 384},
    {316, 338, 368, 247, 274, 228, 337, 272, 300, 371},
    {240, 221, 301, 162, 210, 152, 299, 229, 265, 329},
    {137, 103, 193, 65, 74, 67, 180, 99, 143, 198},
    {52, 30, 82, 25, 52, 17, 52, 44, 47, 58},
    {11, 6, 12, 5, 11, 3, 11, 10, 10, 13},
    // drawing two cards (50-58)
    {152, 120, 189, 116, 136, 67, 176, 154, 152, 189},
    {152, 120, 189, 116, 136, 67, 176, 154, 152, 189},
    {152, 120, 189, 116, 136, 67, 176, 154, 152, 189},
    {151, 119, 188, 115, 136, 67, 176, 153, 151, 188},
    {148, 116, 187, 108, 128, 60, 173, 150, 149, 185},
    {121, 84, 163, 79, 106, 44, 159, 133, 136, 170},
    {77, 44, 114, 36, 45, 22, 104, 66, 82, 112},
    {33, 14, 53, 15, 33, 6, 34, 33, 30, 37},
    {8, 3, 9, 3, 8, 1, 8, 8, 7, 9},
    // drawing three cards (59-68)
    {79, 60, 103, 56, 71, 43, 92, 80, 87, 92},
    {79, 60, 103, 56, 71, 43, 92, 80, 87, 92},
    {79, 60, 103, 56, 71, 43, 92, 80, 87, 92},
    {79, 60, 103, 56, 71, 43, 92, 80, 87, 92},
    {79, 59, 103, 56, 71, 42, 92, 80, 87, 92},
    {78, 59, 103, 53, 69, 39, 91, 79, 86, 91},
    {68, 46, 93, 42, 59, 31, 85, 72, 81, 85},
    {46, 26, 69, 22, 29, 17, 60, 40, 52, 60},
    {21, 9, 35, 10, 23, 5, 22, 21, 21, 22},
    {5, 2, 6, 2, 6, 1, 6, 5, 5, 6},
};

#undef EVERY

} // namespace

// The strategy must be 1-10, since it picks column strategy - 1: strategy 3 reads the third column
// and gets a check penalty of 8 and a base win share of 40. The whole record is overwritten, so
// nothing of an earlier strategy remains.
void FillDrawStrategy(PokerDrawStrategy& table, int strategy) {
    pokerstrategy::FillFromRows(table, kDrawRows, strategy);
}

// Works like the draw fill on its own rows, with the same 1-10 precondition. Strategy 6 gets a
// check penalty of 0 and a stood-pat weight of 80.
void FillLowballStrategy(PokerLowballStrategy& table, int strategy) {
    pokerstrategy::FillFromRows(table, kLowballRows, strategy);
}

// Each line expands to the shared getters and the family's Set...Strategy. The macro builds names
// from its first argument, so the table member and the fill function must keep the forms
// DrawStrategyTable and FillDrawStrategy. The setter fills the table only when PickStrategy
// answers a nonzero number; a refused one leaves the former table in place. The getters below are
// written out because their fields or numbers differ by family.
POKER_DEFINE_COMMON_STRATEGY_GETTERS(Draw, pokerstrategy::kCommonForms)
POKER_DEFINE_COMMON_STRATEGY_GETTERS(Lowball, kLowballForms)

int16_t PokerPlayer::GetDrawCheckPenalty() const {
    // A stored 5 gives 1-5 in mode 1, 5-7 in mode 2 and 5-10 in mode 3. Strategy 6 stores 0, which
    // the lower limit keeps at 0 in mode 1. Outside mode 0 each call draws again, so a caller that
    // needs one steady value must keep the first answer.
    return pokerstrategy::DrawnCount(DrawStrategyTable.shCheckPenalty, shPlayMode, 5, 3, 6);
}

double PokerPlayer::GetDrawStoodPatWeight() const {
    // A percentage turned into a factor: strategy 1's 200 gives 2.0 in mode 0, 2.5 in mode 1 and
    // about 1.67 in mode 2. The smaller divisor of mode 1 makes the weight heavier, the larger
    // ones of modes 2 and 3 lighter.
    return pokerstrategy::Weight(DrawStrategyTable.shStoodPatWeight, shPlayMode,
                                 pokerstrategy::kPercentWeights);
}

double PokerPlayer::GetDrawOneCardWeight() const {
    // In every strategy the stored weights fall from stood pat to two cards, one card and then
    // three, so they do not follow the number of cards drawn. Strategy 1 has 200, 130, 80 and 40.
    return pokerstrategy::Weight(DrawStrategyTable.shOneCardWeight, shPlayMode,
                                 pokerstrategy::kPercentWeights);
}

double PokerPlayer::GetDrawTwoCardWeight() const {
    // Strategy 1's 130 gives 1.3 in mode 0 and 1.625 in mode 1. A mode outside 0-3 gives 0.0,
    // which takes the weight away altogether.
    return pokerstrategy::Weight(DrawStrategyTable.shTwoCardWeight, shPlayMode,
                                 pokerstrategy::kPercentWeights);
}

double PokerPlayer::GetDrawThreeCardWeight() const {
    // The lightest of the four: strategy 1's 40 gives 0.4 in mode 0 and 0.5 in mode 1.
    return pokerstrategy::Weight(DrawStrategyTable.shThreeCardWeight, shPlayMode,
                                 pokerstrategy::kPercentWeights);
}

int16_t PokerPlayer::GetDrawHandWinChance(int16_t shHandIndex) const {
    // Both conditions sit in one braced list, so the second is evaluated even when the first
    // fails. The table holds 32 chances, for indices 0-31.
    bool ok = PokerChecksHold({POKER_ASSERT(shHandIndex >= 0, "shHandIndex>=0"),
                               POKER_ASSERT(shHandIndex < PokerHand::DRAWNUMBEROFINDICES,
                                            "shHandIndex<PokerHand::DRAWNUMBEROFINDICES")});
    // Play mode does not bend the chance. The index is not a strength order throughout: for
    // strategy 1 a pair of aces (17) has 907 and a straight flush (28) 1000, but four to a flush
    // (29) has 191, less than a pair of twos (5) with 517. A failed check answers 0 instead of
    // reading past the array.
    return ok ? DrawStrategyTable.shHandWinChance[shHandIndex] : 0;
}

int16_t PokerPlayer::GetDrawTwoCardDrawChance() const {
    // Given as stored in every play mode, from 1 for strategies 2 and 6 up to 6 for strategy 8.
    return DrawStrategyTable.shTwoCardDrawChance;
}

int16_t PokerPlayer::GetDrawGrownPotOpenChance() const {
    // The lower limit matters here: strategy 6's 20 becomes 0 in mode 1 whenever the draw is 20 or
    // more. There is no upper limit, so strategy 1's 50 can reach 109 in mode 3.
    return pokerstrategy::DrawnCount(DrawStrategyTable.shGrownPotOpenChance, shPlayMode, 50, 30, 60);
}

int16_t PokerPlayer::GetLowballCheckPenalty() const {
    // Same stored row and same draw ranges as the five-card draw penalty. Strategy 4's 10 gives
    // 6-10 in mode 1, 10-12 in mode 2 and 10-15 in mode 3.
    return pokerstrategy::DrawnCount(LowballStrategyTable.shCheckPenalty, shPlayMode, 5, 3, 6);
}

double PokerPlayer::GetLowballStoodPatWeight() const {
    // Uses the lowball form, so the 0.875 applies here too: strategy 1's 50 gives 0.4375 in mode 0
    // and about 0.547 in mode 1.
    return pokerstrategy::Weight(LowballStrategyTable.shStoodPatWeight, shPlayMode, kLowballWeights);
}

double PokerPlayer::GetLowballOneCardWeight() const {
    // Strategy 1's 20 gives 0.175 in mode 0 and about 0.219 in mode 1.
    return pokerstrategy::Weight(LowballStrategyTable.shOneCardWeight, shPlayMode, kLowballWeights);
}

double PokerPlayer::GetLowballMultiCardWeight() const {
    // Lowball keeps one field here where the draw table has separate two-card and three-card
    // weights. Strategy 1's 10 gives 0.0875 in mode 0.
    return pokerstrategy::Weight(LowballStrategyTable.shMultiCardWeight, shPlayMode, kLowballWeights);
}

int16_t PokerPlayer::GetLowballHandWinChance(int16_t shHandIndex) const {
    // The 69 chances cover indices 0-68, and a new group starts after each run. For strategy 1 the
    // best complete hand (41) has 1000, the next index (42) 331 as a one-card draw, index 50 has
    // 152 and index 59 has 79.
    bool ok = PokerChecksHold({POKER_ASSERT(shHandIndex >= 0, "shHandIndex>=0"),
                               POKER_ASSERT(shHandIndex < PokerHand::LOWBALLNUMBEROFINDICES,
                                            "shHandIndex<PokerHand::LOWBALLNUMBEROFINDICES")});
    // As in the draw getter, the stored chance ignores play mode and a failed check answers 0.
    return ok ? LowballStrategyTable.shHandWinChance[shHandIndex] : 0;
}

// Where the blackjack table prints its legend on the 640 x 480 screen: in the
// one place no seat's hands reach, split to the limit, between the two front
// seats under their circles. The art draws it there; the tests check it.
#pragma once
#include <cstdint>

namespace bjlayout {

struct Box {
    int32_t left, top, right, bottom;
};

// The legend's box, and the baselines of its lines: the blackjack's pay,
// the dealer's rule in two lines, the insurance's pay. It keeps left of the
// arrow that marks the player's turn by the name plate.
inline constexpr Box kLegend = {228, 319, 349, 367};
inline constexpr int32_t kLegendMiddle = (kLegend.left + kLegend.right) / 2;
inline constexpr int32_t kPaysBaseline = 330, kRuleBaseline = 345, kRuleSecondBaseline = 354,
                         kInsuranceBaseline = 364;

// The card-count window's size: its longest line is the running count at its most.
inline constexpr int32_t kCountWindowWidth = 170, kCountWindowHeight = 100;

} // namespace bjlayout

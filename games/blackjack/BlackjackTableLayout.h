// Where the blackjack table prints its legend on the 640 x 480 screen: in the
// one place no seat's hands reach, split to the limit, between the two front
// seats under their circles. The art draws it there; the tests check it.
#pragma once
#include <cstdint>

namespace bjlayout {

struct Box {
    int32_t left, top, right, bottom;
};

// The legend's box, and the baselines of its three lines: the blackjack's
// pay, the dealer's rule, the insurance's pay.
inline constexpr Box kLegend = {236, 320, 404, 362};
inline constexpr int32_t kLegendMiddle = (kLegend.left + kLegend.right) / 2;
inline constexpr int32_t kPaysBaseline = 333, kRuleBaseline = 346, kInsuranceBaseline = 358;

} // namespace bjlayout

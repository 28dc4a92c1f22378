// Where the baccarat table's pieces lie on the 640 x 480 screen: the spots
// and the hands' card places the table uses, and the printing the art draws
// around them. The display, the art and the tests read these.
#pragma once
#include <cstdint>

namespace baclayout {

struct Point {
    int32_t x, y;
};
struct Box {
    int32_t left, top, right, bottom;
};

constexpr bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
constexpr bool Inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The chip stacks' base points by spot index: each seat's tie, banker and
// player spot in turn, seat 0 first.
inline constexpr Point kSpots[12] = {
    {350, 231}, {361, 273}, {350, 317}, {251, 231}, {241, 273}, {231, 317},
    {444, 208}, {467, 245}, {490, 282}, {163, 210}, {136, 246}, {109, 282},
};
// A spot's printed oval lies a little above its base point.
inline constexpr int32_t kSpotRx = 25, kSpotRy = 15, kSpotLift = 7;
constexpr Box SpotOval(int spot) {
    const Point& s = kSpots[spot];
    return {s.x - kSpotRx, s.y - kSpotLift - kSpotRy, s.x + kSpotRx, s.y - kSpotLift + kSpotRy};
}

// The small cards (their pictures pad each with room for its shadow), and
// where each hand's three lie, the third turned sideways across the lower half
// of the first two: the Player's, then the Banker's.
inline constexpr int32_t kCardW = 50, kCardH = 70, kCardPad = 5;
inline constexpr int32_t kCardX[2][3] = {{220, 240, 242}, {327, 347, 349}};
inline constexpr int32_t kCardY[3] = {101, 97, 104};
// Where the turned card is drawn from its position.
inline constexpr Point kTurnedOffset = {-12, 36};

// The printed boxes the two hands' cards lie in, between the totals, and the
// hands' names under them.
inline constexpr Box kHandBoxes[2] = {{216, 94, 304, 193}, {321, 94, 409, 193}};
inline constexpr int32_t kHandLabelBaseline = 205, kHandLabelSize = 10;
constexpr Box HandLabel(int hand) {
    const Box& b = kHandBoxes[hand];
    return {b.left + 14, kHandLabelBaseline - kHandLabelSize, b.right - 14, kHandLabelBaseline + 2};
}

// The game's name and the house's terms, printed between the two front
// seats: under the front spots, above the plaques, left of the arrow that
// marks the player's turn.
inline constexpr Box kTerms = {246, 328, 340, 374};

// The rail of the far edge, with the dealer, the discard box and the shoe.
inline constexpr Box kRail = {0, 74, 640, 91};

} // namespace baclayout

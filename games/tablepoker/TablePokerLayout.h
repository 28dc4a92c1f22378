// Where the three card poker and let it ride tables put things, in screen
// pixels: each hand's first card and each bet spot's base point with the cel
// of its click region. The displays place by them and the tables' pictures
// are drawn to them.
#pragma once
#include <cstdint>

// The cards' size.
inline constexpr int32_t TP_CARD_WIDTH = 65, TP_CARD_HEIGHT = 44;

struct TablePokerPlace {
    int32_t x, y;
};

struct TablePokerSpot {
    int32_t x, y, cel;
};

// Hands 0-3 and the dealer (4); slot i lies 12 pixels right of the first.
inline constexpr TablePokerPlace kThreeCardPokerCards[5] = {
    {332, 237}, {222, 238}, {425, 138}, {115, 138}, {275, 82}};
inline constexpr int32_t TCP_CARD_STEP = 12;
// By bet index: seat x 3 + play, ante, pair plus.
inline constexpr TablePokerSpot kThreeCardPokerSpots[12] = {
    {370, 391, 5}, {361, 348, 4}, {350, 307, 3}, {201, 390, 8}, {214, 346, 7}, {224, 306, 6},
    {532, 257, 2}, {501, 227, 1}, {470, 199, 0}, {44, 261, 11}, {76, 230, 10}, {105, 202, 9},
};
// Where the turn arrow stands from each seat's plaque: up and to the left,
// but at the left edge's seat on the screen, and higher at the right back
// seat, whose hand name would run under it.
inline constexpr TablePokerPlace kThreeCardPokerTurnArrows[4] = {
    {-30, -49}, {-30, -49}, {-30, -67}, {18, -49}};
// The Round over box's offset from the screen's centre: on the bare felt
// between the two front seats' play spots.
inline constexpr TablePokerPlace kThreeCardPokerResultsBox = {-33, 170};

// Seats 0-3; slot i lies 17 pixels right of the first. The two community cards.
inline constexpr TablePokerPlace kLetItRideCards[4] = {{336, 237}, {222, 237}, {433, 148}, {113, 148}};
inline constexpr int32_t LIR_CARD_STEP = 17;
inline constexpr TablePokerPlace kLetItRideCommunity[2] = {{276, 77}, {293, 77}};
// Where the turn arrow stands from each seat's plaque: beside it, clear of
// the seat's cards and spots.
inline constexpr TablePokerPlace kLetItRideTurnArrows[4] = {{134, 10}, {-34, 10}, {49, 56}, {96, -30}};
// The Round over box's offset from the screen's centre: on the bare felt
// between the two front seats' first bets.
inline constexpr TablePokerPlace kLetItRideResultsBox = {-33, 170};
// The top left corner of a seat's result tag: under the last card at the
// front seats, beside the hand towards the pay table at the back ones.
inline constexpr TablePokerPlace kLetItRideTags[4] = {{390, 286}, {275, 286}, {401, 157}, {218, 157}};
// By bet index: seat x 3 + the first, second and third bet.
inline constexpr TablePokerSpot kLetItRideSpots[12] = {
    {375, 389, 5}, {365, 350, 4}, {357, 312, 3}, {201, 389, 8}, {212, 351, 7}, {221, 311, 6},
    {540, 266, 2}, {511, 239, 1}, {482, 212, 0}, {46, 274, 11}, {75, 247, 10}, {103, 220, 9},
};

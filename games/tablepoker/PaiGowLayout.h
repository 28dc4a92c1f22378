// Where the pai gow poker table puts things, in screen pixels: each hand's
// first card (seven cards a hand, the low hand's two a row lower), the bet
// spots' base points with the cels of their click regions, the first-hand
// and bank tokens, and the win/loss tags of each seat's two hands. The
// display places by them and the table's pictures are drawn to them.
#pragma once
#include "games/tablepoker/TablePokerLayout.h"

#include <cstdint>

// Seats 0-3 and the dealer (4); slot i lies 17 pixels right of the first,
// and a low card 25 pixels lower than the high hand.
inline constexpr TablePokerPlace kPaiGowCards[5] = {{300, 236}, {128, 236}, {430, 118}, {44, 118}, {190, 78}};
inline constexpr int32_t PG_CARD_STEP = 17, PG_LOW_DROP = 25;
// By seat, the dealer's place last.
inline constexpr TablePokerSpot kPaiGowSpots[5] = {
    {384, 352, 0}, {212, 352, 1}, {470, 226, 2}, {170, 226, 3}, {320, 192, 4}};
// The centre of the first-hand token over each seat's first card (the
// dealer's left of his), and of the bank token beside it: on its right, but
// left of it at the front left seat, clear of the back left seat's spot, and
// above it at the dealer's, clear of his cards.
inline constexpr TablePokerPlace kPaiGowTokens[5] = {
    {308, 224}, {132, 224}, {438, 106}, {52, 106}, {176, 100}};
inline constexpr TablePokerPlace kPaiGowBankTokens[5] = {
    {330, 224}, {110, 224}, {460, 106}, {74, 106}, {176, 78}};
inline constexpr int32_t PG_TOKEN_RADIUS = 9;
// The top left corners of each seat's win/loss tags, the dealer's last: the
// high hand's over its last card (the back left seat's short of the
// dealer's token, the dealer's beside his hand), the low hand's right of
// its pair; the front left seat's, whose neighbour's place begins there,
// left of its pair under its high hand.
inline constexpr TablePokerPlace kPaiGowHighTags[5] = {
    {409, 206}, {237, 206}, {539, 86}, {137, 86}, {329, 72}};
inline constexpr TablePokerPlace kPaiGowLowTags[5] = {
    {473, 270}, {185, 280}, {603, 152}, {217, 152}, {363, 128}};
// Where the characters sit.
inline constexpr int32_t kPaiGowSeatX[4] = {456, 86, 540, 10};
inline constexpr int32_t kPaiGowSeatY[4] = {300, 300, 176, 176};

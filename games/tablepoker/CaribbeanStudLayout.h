// Where the Caribbean stud table puts things, in screen pixels: each hand's
// first card, the eight spots' base points with the cels of their click
// regions, the jackpot buttons and coins, and the jackpot sign's parts. The
// display places by them and the table's pictures are drawn to them.
#pragma once
#include "games/tablepoker/TablePokerLayout.h"

// Seats 0-3 and the dealer (4); slot i lies 12 pixels right of the first.
inline constexpr TablePokerPlace kCaribbeanCards[5] = {
    {339, 199}, {187, 201}, {469, 148}, {50, 148}, {272, 108}};
inline constexpr int32_t CS_CARD_STEP = 12;
// The frame of the dealing arm's carry at which the card lands in the hand,
// by hand.
inline constexpr int16_t kCaribbeanDealFrame[5] = {6, 6, 6, 5, 5};
// A row of five cards.
inline constexpr int32_t CS_ROW_WIDTH = TP_CARD_WIDTH + 4 * CS_CARD_STEP;
// By bet index: seat x 2 + ante, raise.
inline constexpr TablePokerSpot kCaribbeanSpots[8] = {
    {358, 295, 2}, {368, 338, 3}, {227, 295, 4}, {215, 337, 5},
    {473, 242, 0}, {506, 274, 1}, {98, 242, 6},  {67, 275, 7},
};
// Seats 0-3: the jackpot button (its slot), and where the tossed coin starts.
inline constexpr TablePokerPlace kCaribbeanJackpotButtons[4] = {
    {337, 267}, {240, 267}, {449, 216}, {118, 217}};
inline constexpr TablePokerPlace kCaribbeanJackpotCoins[4] = {{360, 245}, {239, 244}, {474, 193}, {117, 194}};
inline constexpr int32_t CS_SLOT_WIDTH = 24, CS_SLOT_HEIGHT = 11;
// The coin's last cel lies in the slot: the slot's centre from the coin's place.
inline constexpr int32_t CS_COIN_INTO_SLOT_X = -11, CS_COIN_INTO_SLOT_Y = 27;
// How far above its slot the "$1" stands: its text's baseline.
inline constexpr int32_t CS_SLOT_PRICE_RISE = 6;
// Where the turn arrow stands from each seat's plaque: beside it, clear of
// the seats' cards, spots and slots, and on the screen at the left seat.
inline constexpr TablePokerPlace kCaribbeanTurnArrows[4] = {{134, 10}, {134, 10}, {-34, -31}, {132, -33}};

// The jackpot sign: its frame, the digits' places (ones first), the
// separators' (thousands, millions, billions) and the running mini digits.
inline constexpr TablePokerPlace kCaribbeanSignFrame = {79, 41};
inline constexpr int32_t kCaribbeanDigitX[12] = {146, 136, 125, 113, 102, 91, 79, 68, 57, 45, 34, 23};
inline constexpr int32_t CS_DIGIT_Y = 43;
inline constexpr int32_t kCaribbeanSeparatorX[3] = {118, 84, 48};
inline constexpr int32_t CS_SEPARATOR_Y = 45;
inline constexpr TablePokerPlace kCaribbeanMiniDigits = {155, 46};
inline constexpr int32_t CS_DIGIT_WIDTH = 9, CS_DIGIT_HEIGHT = 14;

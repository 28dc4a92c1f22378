// The rule book of the double-zero roulette table: which numbers each of the
// 161 bet spots covers, which spots win for each of the 38 numbers, what each
// spot pays, a won stake's payback, and the wheel: the order of its pockets
// and the draw of the frame a spin starts from, which alone decides the number.
#pragma once
#include "casino/Money.h"

#include <cstdint>

constexpr int ROULETTE_SPOTS = 161;
constexpr int ROULETTE_NUMBERS = 38; // 0-36, and 37 for 00
constexpr int ROULETTE_DOUBLE_ZERO = 37;
constexpr int ROULETTE_WINNING_SPOTS = 20; // the longest row, that of 2, holds 19
constexpr int ROULETTE_WHEEL_FRAMES = 114; // 3 per pocket
// A spin shows 113 frames: the running ball has a cel for each.
constexpr int ROULETTE_SPIN_STEPS = 113;

// The kinds of spot, each with its odds paid to one.
enum RouletteSpotKind : int {
    ROULETTE_STRAIGHT = 0, // 35
    ROULETTE_SPLIT = 1,    // 17
    ROULETTE_STREET = 2,   // 11, and the three-number bets
    ROULETTE_CORNER = 3,   // 8
    ROULETTE_FIVE = 4,     // 6
    ROULETTE_LINE = 5,     // 5
    ROULETTE_COLUMN = 6,   // 2, and the dozens
    ROULETTE_EVEN = 7,     // 1
};

bool IsRouletteRed(int number);
// The numbers a spot covers (at most 18); answers the count, 0 outside the spots.
int GetRouletteSpotNumbers(int spot, int numbers[18]);
// Odds paid to one, 0 outside the spots.
int32_t GetRoulettePayoutOdds(int spot);
int GetRouletteSpotKind(int spot);
// Row n of the winning spots: the spots whose numbers include n, ended by -1;
// null for a number outside 0-37 (no number drawn yet included).
const int16_t* GetRouletteWinningSpots(int number);
bool IsRouletteWinningSpot(int spot, int number);

// What a won stake brings back: the win on its whole dollars at odds
// numerator : denominator (truncated, at most 1,000,000,000), and stake plus
// win, at most $1,000,000,000.00.
Money GetRouletteWin(const Money& stake, int32_t numerator, int32_t denominator);
Money GetRoulettePayback(const Money& stake, const Money& win);

// The pocket of a wheel frame (frame / 3 in the wheel's order from 11).
int GetRoulettePocket(int frame);
// A spin's start frame: a draw of RandomNumber(114) repeated until its index
// mod 3 is 2, so every pocket is equally likely.
int DrawRouletteStartFrame();

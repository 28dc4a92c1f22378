/*
 * Derives coverage, odds and winning spots from one function, SpotNumbers, which turns a spot into
 * the numbers it covers and its kind. The kind picks the odds, and MakeWinningTable inverts the
 * coverage at compile time into a list of winning spots per number, so a spot's coverage and its
 * wins can't disagree. The wheel works apart from that: a start frame is drawn and its pocket
 * gives the number.
 */
#include "games/roulette/RouletteRules.h"

#include "shell/ShellUtilities.h"

#include <array>
#include <cmath>

namespace {

constexpr int kWheelOrder[ROULETTE_NUMBERS] = {11, 7,  20, 32, 17, 5,  22, 34, 15, 3,  24, 36, 13,
                                               1,  37, 27, 10, 25, 29, 12, 8,  19, 31, 18, 6,  21,
                                               33, 16, 4,  23, 35, 14, 2,  0,  28, 9,  26, 30};
// Indexed by RouletteSpotKind, so the order must follow the enum.
constexpr int32_t kOdds[8] = {35, 17, 11, 8, 6, 5, 2, 1};
constexpr int32_t kPayoutLimit = 1000000000;

using Numbers = std::array<int, 18>;

// The spot table: each spot's numbers and kind, by the layout's ranges of spot numbers.
constexpr int SpotNumbers(int spot, Numbers& n, int& kind) {
    int c = 0;
    auto add = [&](int x) { n[size_t(c++)] = x; };
    // The split branches rely on this preset; every other branch sets its own kind.
    kind = ROULETTE_SPLIT;
    if (spot >= 0 && spot <= 37) {
        kind = ROULETTE_STRAIGHT;
        add(spot);
    } else if (spot == 38 || spot == 39) {
        add(0), add(spot - 37);
    } else if (spot >= 40 && spot <= 75 && (spot - 40) % 3 == 0) {
        // Spots 40 to 73 interleave three series in steps of 3, told apart by the remainder: spot
        // 43 gives k = 1 and the split 4-5, spot 44 gives 4-7 and spot 45 gives 5-8.
        const int k = (spot - 40) / 3;
        add(3 * k + 1), add(3 * k + 2);
    } else if (spot >= 41 && spot <= 71 && (spot - 41) % 3 == 0) {
        const int k = (spot - 41) / 3;
        add(3 * k + 1), add(3 * k + 4);
    } else if (spot >= 42 && spot <= 72 && (spot - 42) % 3 == 0) {
        const int k = (spot - 42) / 3;
        add(3 * k + 2), add(3 * k + 5);
    } else if (spot == 74 || spot == 75) {
        add(37), add(spot - 72);
    } else if (spot >= 76 && spot <= 98 && (spot - 76) % 2 == 0) {
        const int k = (spot - 76) / 2;
        add(3 * k + 2), add(3 * k + 3);
    } else if (spot >= 77 && spot <= 97 && (spot - 77) % 2 == 0) {
        const int k = (spot - 77) / 2;
        add(3 * k + 3), add(3 * k + 6);
    } else if (spot >= 99 && spot <= 110) {
        kind = ROULETTE_STREET;
        const int k = spot - 99;
        add(3 * k + 1), add(3 * k + 2), add(3 * k + 3);
    } else if (spot >= 111 && spot <= 132) {
        kind = ROULETTE_CORNER;
        const int k = (spot - 111) / 2;
        // Each k has two corners: spot 113 has k = 1 and b = 4, covering 4, 5, 7, 8; spot 114 has
        // b = 5, covering 5, 6, 8, 9.
        const int b = (spot - 111) % 2 == 0 ? 3 * k + 1 : 3 * k + 2;
        add(b), add(b + 1), add(b + 3), add(b + 4);
    } else if (spot == 133) {
        kind = ROULETTE_FIVE;
        add(0), add(37), add(1), add(2), add(3);
    } else if (spot >= 134 && spot <= 144) {
        kind = ROULETTE_LINE;
        for (int x = 3 * (spot - 134) + 1; x <= 3 * (spot - 134) + 6; ++x)
            add(x);
    } else if (spot >= 145 && spot <= 147) {
        kind = ROULETTE_COLUMN;
        for (int x = spot - 144; x <= 36; x += 3)
            add(x);
    } else if (spot >= 148 && spot <= 150) {
        kind = ROULETTE_COLUMN;
        for (int x = 12 * (spot - 148) + 1; x <= 12 * (spot - 147); ++x)
            add(x);
    } else if (spot >= 151 && spot <= 156) {
        kind = ROULETTE_EVEN;
        // The loop runs from 1 to 36, so 0 and 37 lose all six of these bets.
        for (int x = 1; x <= 36; ++x) {
            const bool red = x == 1 || x == 3 || x == 5 || x == 7 || x == 9 || x == 12 || x == 14 ||
                             x == 16 || x == 18 || x == 19 || x == 21 || x == 23 || x == 25 || x == 27 ||
                             x == 30 || x == 32 || x == 34 || x == 36;
            // In spot order from 151: low, even, red, black, odd, high. The 18 numbers of each
            // fill the array exactly.
            const bool in[6] = {x <= 18, x % 2 == 0, red, !red, x % 2 == 1, x >= 19};
            if (in[spot - 151]) add(x);
        }
    } else if (spot == 157) {
        add(0), add(37);
    } else if (spot >= 158 && spot <= 160) {
        kind = ROULETTE_STREET;
        const int three[3][3] = {{0, 1, 2}, {0, 37, 2}, {37, 2, 3}};
        for (int x : three[spot - 158])
            add(x);
    } else {
        kind = -1;
    }
    return c;
}

struct WinningTable {
    int16_t rows[ROULETTE_NUMBERS][ROULETTE_WINNING_SPOTS + 1] = {};
};

constexpr WinningTable MakeWinningTable() {
    WinningTable t;
    int lengths[ROULETTE_NUMBERS] = {};
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot) {
        Numbers n{};
        int kind = 0;
        const int count = SpotNumbers(spot, n, kind);
        for (int i = 0; i < count; ++i) {
            const int x = n[size_t(i)];
            // Spots are visited in ascending order, so each row ascends too. Number 0 gets 0, 38,
            // 39, 133, 157, 158, 159 and then the closing -1.
            t.rows[x][lengths[x]++] = int16_t(spot);
        }
    }
    for (int x = 0; x < ROULETTE_NUMBERS; ++x)
        t.rows[x][lengths[x]] = -1;
    return t;
}

constexpr WinningTable kWinningSpots = MakeWinningTable();

} // namespace

bool IsRouletteRed(int x) {
    Numbers n{};
    int kind = 0;
    // Spot 153 is the red bet, so colour and payout share one list; 0 and 37 aren't in it and
    // answer false.
    const int count = SpotNumbers(153, n, kind);
    for (int i = 0; i < count; ++i)
        if (n[size_t(i)] == x) return true;
    return false;
}

int GetRouletteSpotNumbers(int spot, int numbers[18]) {
    Numbers n{};
    int kind = 0;
    const int count = SpotNumbers(spot, n, kind);
    for (int i = 0; i < count; ++i)
        numbers[i] = n[size_t(i)];
    return count;
}

int GetRouletteSpotKind(int spot) {
    Numbers n{};
    int kind = 0;
    SpotNumbers(spot, n, kind);
    return kind;
}

int32_t GetRoulettePayoutOdds(int spot) {
    const int kind = GetRouletteSpotKind(spot);
    // A spot outside the table has kind -1, which must not reach the array.
    return kind < 0 ? 0 : kOdds[kind];
}

const int16_t* GetRouletteWinningSpots(int number) {
    return number >= 0 && number < ROULETTE_NUMBERS ? kWinningSpots.rows[number] : nullptr;
}

bool IsRouletteWinningSpot(int spot, int number) {
    const int16_t* row = GetRouletteWinningSpots(number);
    if (!row) return false;
    for (int i = 0; i < ROULETTE_WINNING_SPOTS && row[i] != -1; ++i)
        if (row[i] == spot) return true;
    return false;
}

Money GetRouletteWin(const Money& stake, int32_t numerator, int32_t denominator) {
    if (denominator == 0) return {};
    // Computed in double because int32_t would overflow: $100,000,000 at 35 to 1 is 3,500,000,000,
    // which the next line caps. The stake's cents are ignored and fractions dropped, so $5 at 3 to
    // 2 wins $7.
    double win = std::trunc(double(stake.dollars) * numerator / denominator);
    if (win > kPayoutLimit) win = kPayoutLimit;
    return Money{int32_t(win), 0};
}

Money GetRoulettePayback(const Money& stake, const Money& win) {
    Money payback = win + stake;
    // With >=, a payback of exactly the limit in dollars drops its cents as well.
    if (payback.dollars >= kPayoutLimit) payback = Money{kPayoutLimit, 0};
    return payback;
}

int GetRoulettePocket(int frame) {
    if (frame < 0 || frame >= ROULETTE_WHEEL_FRAMES) return -1;
    return kWheelOrder[frame / 3];
}

int DrawRouletteStartFrame() {
    int frame = 0;
    do {
        // Accepts only the last of a pocket's three frames: 2 leads to 11, 101 to 0 and 113 to 30.
        frame = RandomNumber(ROULETTE_WHEEL_FRAMES);
    } while (frame % 3 != 2);
    return frame;
}

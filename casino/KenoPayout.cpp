/*
 * Works out what keno tickets win and which games they play. ComputeTicketWinnings takes the spots
 * and hits from a ticket and a draw, and KenoPayout turns them into a row and a column of one of
 * four pay tables. GetKenoPayRows decides which kinds pay and how long each table is, so it guards
 * the lookups and must agree with the index arrays beside the tables. The remaining functions draw
 * the numbers and step through game numbers that wrap after the last one.
 */
#include "casino/KenoPayout.h"

#include "shell/ShellUtilities.h"

#include <algorithm>

namespace {

// The table of 1 to 15 spots, one row per paying hit count from the spots
// down, in columns $1 ($2 from 10 spots), $5, $10, $20; after each of 4, 5 and
// 6 spots the rows of its special bet, in columns $7, $14, $28, $70.
constexpr int32_t kMainTable[79][4] = {
    {3, 15, 30, 60}, // 1 spot: 1 hit
    {12, 60, 120, 240},
    {42, 210, 420, 840}, // 3 spots
    {1, 5, 10, 20},
    {120, 600, 1200, 2400}, // 4 spots
    {3, 15, 30, 60},
    {1, 5, 10, 20},
    {1360, 2720, 5440, 13600}, // 4 spots, special bet
    {20, 40, 80, 200},
    {800, 4000, 8000, 16000}, // 5 spots
    {9, 45, 90, 180},
    {1, 5, 10, 20},
    {7000, 14000, 28000, 70000}, // 5 spots, special bet
    {40, 80, 160, 400},
    {1500, 7500, 15000, 30000}, // 6 spots
    {88, 440, 880, 1760},
    {4, 20, 40, 80},
    {1, 5, 10, 20},
    {20000, 40000, 80000, 100000}, // 6 spots, special bet
    {420, 840, 1680, 4200},
    {40, 80, 160, 400},
    {7000, 35000, 70000, 100000}, // 7 spots
    {350, 1750, 3500, 7000},
    {20, 100, 200, 400},
    {2, 10, 20, 40},
    {20000, 100000, 100000, 100000}, // 8 spots
    {1500, 7500, 15000, 30000},
    {90, 450, 900, 1800},
    {9, 45, 90, 180},
    {25000, 100000, 100000, 100000}, // 9 spots
    {4000, 20000, 40000, 80000},
    {300, 1500, 3000, 6000},
    {43, 215, 430, 860},
    {4, 20, 40, 80},
    {50000, 100000, 100000, 100000}, // 10 spots
    {8000, 20000, 40000, 80000},
    {2000, 5000, 10000, 20000},
    {260, 650, 1300, 2600},
    {40, 100, 200, 400},
    {4, 10, 20, 40},
    {50000, 100000, 100000, 100000}, // 11 spots
    {25000, 62500, 100000, 100000},
    {4500, 11250, 22500, 45000},
    {800, 2000, 4000, 8000},
    {150, 375, 750, 1500},
    {18, 45, 90, 180},
    {50000, 100000, 100000, 100000}, // 12 spots
    {25000, 62500, 100000, 100000},
    {5000, 12500, 25000, 50000},
    {1200, 3000, 6000, 12000},
    {500, 1250, 2500, 5000},
    {60, 150, 300, 600},
    {10, 25, 50, 100},
    {100000, 100000, 100000, 100000}, // 13 spots
    {50000, 100000, 100000, 100000},
    {18000, 45000, 90000, 100000},
    {8000, 20000, 40000, 80000},
    {1500, 3750, 7500, 15000},
    {160, 400, 800, 1600},
    {30, 75, 150, 300},
    {2, 5, 10, 20},
    {100000, 100000, 100000, 100000}, // 14 spots
    {70000, 100000, 100000, 100000},
    {25000, 62500, 100000, 100000},
    {15000, 37500, 75000, 100000},
    {1500, 3750, 7500, 15000},
    {600, 1500, 3000, 6000},
    {85, 212, 425, 850},
    {20, 50, 100, 200},
    {2, 5, 10, 20},
    {100000, 100000, 100000, 100000}, // 15 spots
    {100000, 100000, 100000, 100000},
    {70000, 100000, 100000, 100000},
    {25000, 62500, 100000, 100000},
    {5600, 14000, 28000, 56000},
    {600, 1500, 3000, 6000},
    {200, 500, 1000, 2000},
    {50, 125, 250, 500},
    {20, 50, 100, 200},
};
// First row in kMainTable and row count, by spots minus 1. The starts step over the special bet
// rows: 4 spots hold rows 4 to 6 and their special bet rows 7 and 8, so 5 spots start at 9. A row
// added or removed shifts every later start.
constexpr int kSpotStart[15] = {0, 1, 2, 4, 9, 14, 21, 25, 29, 34, 40, 46, 53, 61, 70};
constexpr int kSpotRows[15] = {1, 1, 2, 3, 3, 4, 4, 4, 5, 6, 6, 7, 8, 9, 9};
constexpr int kSpecialStart[3] = {7, 12, 18}; // 4, 5 and 6 spots; one row fewer than plain

// Hits 20 down to 0.
constexpr int32_t kTwentySpot[21][2] = {
    {100000, 100000}, {100000, 100000}, {100000, 100000}, {100000, 100000}, {50000, 100000}, {25000, 50000},
    {12500, 25000},   {5000, 10000},    {1000, 2000},     {200, 400},       {50, 100},       {25, 50},
    {10, 20},         {5, 10},          {0, 0},           {0, 0},           {0, 0},          {5, 10},
    {5, 10},          {10, 20},         {500, 1000},
};
// Indexed by 20 minus the hits, so the first entry is for 20 hits and the last for none; missing
// everything pays 25000 here and 250000 on a half.
constexpr int32_t kEdge[21] = {250000, 100000, 60000, 25000, 5000, 1000, 200, 50,  10,   3,    1,
                               1,      1,      1,     1,     3,    10,   30,  300, 1500, 25000};
constexpr int32_t kHalves[21] = {250000, 50000, 3000, 1000, 200, 40,  10,   3,    1,     1,     1,
                                 1,      1,     3,    10,   40,  200, 1000, 3000, 50000, 250000};

bool CountsNumbers(int mode) {
    return (mode >= KENO_MODE_OWN_PICK && mode <= KENO_MODE_QUICK_20) || mode == KENO_MODE_FREE;
}

bool IsPartOfBoard(int mode) {
    return mode >= KENO_MODE_EDGE && mode <= KENO_MODE_LEFT_HALF;
}

bool IsSpecialKind(int spots, bool specialBet) {
    return specialBet && spots >= 4 && spots <= 6;
}

} // namespace

int KenoPayColumn(int mode, int spots, int dollarsPerGame) {
    if (IsPartOfBoard(mode)) return 0;
    if (spots == KENO_MAX_PICKS) return dollarsPerGame == 5 ? 0 : 1;
    switch (dollarsPerGame) {
    case 5:
    case 14:
        return 1;
    case 10:
    case 28:
        return 2;
    case 20:
    case 70:
        return 3;
    default:
        return 0;
    }
}

KenoPayRows GetKenoPayRows(int mode, int spots, bool specialBet) {
    if (IsPartOfBoard(mode)) return {KENO_DRAWN_COUNT, 21, 1};
    if (!CountsNumbers(mode)) return {};
    // Tested before the range below, which would turn 20 spots away.
    if (spots == KENO_MAX_PICKS) return {KENO_MAX_PICKS, 21, 2};
    if (spots < 1 || spots > 15) return {};
    // A special bet on 1 to 3 spots (never made by the editor) is paid as a plain ticket.
    if (specialBet && spots > 6) return {};
    const int rows = kSpotRows[spots - 1] - (IsSpecialKind(spots, specialBet) ? 1 : 0);
    return {spots, rows, 4};
}

// Rows count down from the top hit count. For 5 spots, 4 hits and $10 the row is 5 - 4 = 1, the
// column 2 and the start 9, so kMainTable[10][2] pays 90. With the special bet on 4 spots, 3 hits
// and $14 reach row 7 + 1 and column 1, which pays 40.
int32_t KenoPayout(int mode, int spots, int hits, bool specialBet, int dollarsPerGame) {
    const KenoPayRows kind = GetKenoPayRows(mode, spots, specialBet);
    const int row = kind.topHits - hits;
    // More hits than spots make row negative, and too few run past the table's rows; both must
    // stop here, before row is used as an index.
    if (kind.rows == 0 || hits < 0 || row < 0 || row >= kind.rows) return 0;
    const int column = KenoPayColumn(mode, spots, dollarsPerGame);
    if (mode == KENO_MODE_EDGE) return kEdge[row];
    if (IsPartOfBoard(mode)) return kHalves[row];
    if (spots == KENO_MAX_PICKS) return kTwentySpot[row][column];
    const int start = IsSpecialKind(spots, specialBet) ? kSpecialStart[spots - 4] : kSpotStart[spots - 1];
    // The limit is applied to this table only: the edge and half bets returned above reach 250000.
    return std::min(kMainTable[start + row][column], KENO_PAY_LIMIT);
}

// Rows of ten make the ring: the first and last row, and the columns with last digit 1 and 0. So
// 41 and 50 count, 45 does not.
bool IsKenoEdgeNumber(int n) {
    return n >= 1 && n <= KENO_NUMBER_COUNT && (n <= 10 || n >= 71 || n % 10 == 1 || n % 10 == 0);
}

bool IsKenoTopHalfNumber(int n) {
    return n >= 1 && n <= 40;
}

bool IsKenoLeftHalfNumber(int n) {
    return n >= 1 && n <= KENO_NUMBER_COUNT && n % 10 >= 1 && n % 10 <= 5;
}

bool IsKenoPartNumber(int mode, int n) {
    switch (mode) {
    case KENO_MODE_EDGE:
        return IsKenoEdgeNumber(n);
    case KENO_MODE_TOP_HALF:
        return IsKenoTopHalfNumber(n);
    case KENO_MODE_LEFT_HALF:
        return IsKenoLeftHalfNumber(n);
    default:
        return false;
    }
}

int CountKenoSpots(const KenoTicketRecord& ticket) {
    int n = 0;
    while (n < KENO_MAX_PICKS && ticket.aucNumbers[n] != 0)
        ++n;
    return n;
}

int CountKenoHits(const KenoTicketRecord& ticket, const uint8_t drawn[KENO_DRAWN_COUNT]) {
    // A number is counted once however often it stands in either list.
    bool counted[KENO_NUMBER_COUNT + 1] = {};
    bool marked[KENO_NUMBER_COUNT + 1] = {};
    const int mode = ticket.GetModeByte();
    const int spots = CountKenoSpots(ticket);
    // The range test keeps a pick above 80 from writing past marked; such a pick still counts as a
    // spot.
    for (int i = 0; i < spots; ++i)
        if (ticket.aucNumbers[i] <= KENO_NUMBER_COUNT) marked[ticket.aucNumbers[i]] = true;
    int hits = 0;
    // An all-zero draw gives 0 hits, and the edge, half and 20-spot tables pay for 0 hits, so a
    // record must hold a real draw before it is settled.
    for (int i = 0; i < KENO_DRAWN_COUNT; ++i) {
        const int n = drawn[i];
        if (n < 1 || n > KENO_NUMBER_COUNT || counted[n]) continue;
        counted[n] = true;
        const bool hit = IsPartOfBoard(mode) ? IsKenoPartNumber(mode, n) : marked[n];
        if (hit) ++hits;
    }
    return hits;
}

int32_t ComputeTicketWinnings(const KenoTicketRecord& ticket, const uint8_t drawn[KENO_DRAWN_COUNT]) {
    return KenoPayout(ticket.GetModeByte(), CountKenoSpots(ticket), CountKenoHits(ticket, drawn),
                      ticket.ucSpecialBet != 0, ticket.cDollarsPerGame);
}

void DrawKenoNumbers(uint8_t out[KENO_DRAWN_COUNT]) {
    bool taken[KENO_NUMBER_COUNT + 1] = {};
    // i advances only when a new number is stored, so a repeat costs another try and the loop ends
    // with 20 different ones.
    for (int i = 0; i < KENO_DRAWN_COUNT;) {
        const int n = RandomNumber(KENO_NUMBER_COUNT) + 1;
        if (taken[n]) continue;
        taken[n] = true;
        out[i++] = uint8_t(n);
    }
}

// A number outside the valid range also leads to 1.
int32_t NextKenoGameNumber(int32_t game) {
    return game >= KENO_GAME_COUNT || game < 1 ? 1 : game + 1;
}

int32_t PreviousKenoGameNumber(int32_t game) {
    return game <= 1 || game > KENO_GAME_COUNT ? KENO_GAME_COUNT : game - 1;
}

// First game 998 with 5 games ends at 1002, which becomes 2. One subtraction is enough for a run
// that wraps once.
int32_t KenoTicketLastGame(int32_t firstGame, int32_t games) {
    const int32_t last = firstGame + games - 1;
    return last > KENO_GAME_COUNT ? last - KENO_GAME_COUNT : last;
}

namespace {

// The game counted in the ticket's own run: g itself, or g + 1000 once the run has wrapped.
bool RunHolds(const KenoTicketRecord& t, int32_t g) {
    // The sum is kept unwrapped and in 64 bits: a first game of 998 with 5 games runs to 1002. A
    // count of 0 ends before it starts and holds no game.
    const int64_t last = int64_t(t.iFirstGame) + t.cGames - 1;
    return t.iFirstGame <= g && g <= last;
}

} // namespace

bool KenoTicketPlaysGame(const KenoTicketRecord& t, int32_t game) {
    if (t.iFirstGame == 0 || t.ucOldTicket != 0) return false;
    // With that run, game 2 fails as 2 and matches as 1002, while game 3 fails both ways.
    return RunHolds(t, game) || RunHolds(t, game + KENO_GAME_COUNT);
}

// Only the run's end is compared; unlike KenoTicketPlaysGame, this does not look whether the
// ticket is in play.
bool IsKenoTicketLastGame(const KenoTicketRecord& t, int32_t game) {
    const int64_t last = int64_t(t.iFirstGame) + t.cGames - 1;
    return game == last || game + KENO_GAME_COUNT == last;
}

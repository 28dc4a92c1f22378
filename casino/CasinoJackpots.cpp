// The casino's money policy kept in its shell: the five progressive jackpots
// that grow while the program runs, and the smallest and largest bet of a room.
#include "casino/CasinoRoomHooks.h"
#include "casino/CasinoShell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"

namespace {

// The array position of an entry is also the position of its meter in m_aiJackpots, so adding,
// removing or moving a row here changes which stored amount each key reads.
struct Jackpot {
    int32_t iKey;
    int32_t iReset;
    int32_t iGrowth; // a step adds 0 to this - 1 dollars
    int32_t iDraw;   // the step's draw that resets the meter
};
constexpr Jackpot kJackpots[NUM_JACKPOTS] = {
    {0, 2500, 30, 98}, {1, 10000, 45, 15}, {5, 50000, 75, 23}, {25, 100000, 150, 45}, {100, 1000000, 500, 57},
};

// Turns a key into a position in both kJackpots and m_aiJackpots: key 25 is the fourth row and
// gives 3. A key that is not listed gives -1, which callers must test before indexing.
int MeterOfKey(int32_t key) {
    for (int i = 0; i < NUM_JACKPOTS; ++i)
        if (kJackpots[i].iKey == key) return i;
    return -1;
}

struct StakeRow {
    int32_t iTableMinimum, iMinimum, iMaximum;
};
constexpr StakeRow kStakes[] = {
    {5, 5, 1000}, {10, 10, 2000}, {25, 25, 3000}, {100, 100, 1000000000}, {250, 250, 500}, {1000, 1000, 2000},
};

// One row for each tournament buy-in. iMinimum serves the games other than poker, whose maximum is
// the buy-in itself and so has no column; the draw pair serves poker variants 5 and 6, the poker
// pair the other variants.
struct BuyInRow {
    int32_t iBuyIn, iMinimum, iPokerMinimum, iPokerMaximum, iDrawMinimum, iDrawMaximum;
};
constexpr BuyInRow kBuyIns[] = {
    {1000, 10, 25, 50, 50, 100},
    {5000, 25, 100, 200, 250, 500},
    {25000, 250, 500, 1000, 1000, 2000},
    {100000, 1000, 2500, 5000, 5000, 10000},
    {500000, 5000, 10000, 20000, 20000, 40000},
};

} // namespace

void CasinoShell::ResetJackpots() {
    for (int i = 0; i < NUM_JACKPOTS; ++i)
        m_aiJackpots[i] = kJackpots[i].iReset;
}

// An unknown key asserts and leaves the five meters as they are, where GetJackpot quietly answers
// 0 for it.
void CasinoShell::ResetJackpot(int32_t key) {
    const int meter = MeterOfKey(key);
    if (meter < 0) {
        ZEL_ASSERT_EXPR("a jackpot key other than 0, 1, 5, 25 and 100");
        return;
    }
    m_aiJackpots[meter] = kJackpots[meter].iReset;
}

int32_t CasinoShell::GetJackpot(int32_t key) const {
    const int meter = MeterOfKey(key);
    return meter < 0 ? 0 : m_aiJackpots[meter];
}

void CasinoShell::GrowJackpots() {
    // The count goes on; the generator is never seeded again here, so runs do
    // not repeat each other's draws.
    m_iJackpotSteps = (m_iJackpotSteps + 1) % 1000;
    m_iNextJackpotTick = GetTicks() + JACKPOT_STEP_TICKS;
    // One draw serves all five meters. Their iDraw values differ, so a step resets one meter at
    // most, and the others still grow: a draw of 23 puts key 5 back to 50000.
    const int draw = RandomNumber(8000);
    for (int i = 0; i < NUM_JACKPOTS; ++i) {
        if (draw == kJackpots[i].iDraw) {
            ResetJackpot(kJackpots[i].iKey);
            continue;
        }
        // The sum is made in 64 bits and held at JACKPOT_CAP before it is narrowed, so the meter
        // cannot wrap.
        const int64_t grown = int64_t(m_aiJackpots[i]) + RandomNumber(kJackpots[i].iGrowth);
        m_aiJackpots[i] = grown >= JACKPOT_CAP ? JACKPOT_CAP : int32_t(grown);
    }
}

// Either pointer may be null. When no row matches, the outputs keep what the caller put there, and
// GetTableLimits relies on that for its zeros.
bool GetTableStakes(int32_t tableMinimum, int32_t* minimum, int32_t* maximum) {
    for (const StakeRow& row : kStakes)
        if (row.iTableMinimum == tableMinimum) {
            if (minimum) *minimum = row.iMinimum;
            if (maximum) *maximum = row.iMaximum;
            return true;
        }
    return false;
}

// Limits come by three routes: fixed ones for the machine rooms, the table minimum outside
// tournaments, and the buy-in in a tournament. Without a shell both stay 0.
void GetTableLimits(int32_t* minimum, int32_t* maximum) {
    int32_t low = 0, high = 0;
    CasinoShell* shell = GetCasinoShell();
    const int room = shell ? shell->GetCurrentRoomNum() : -1;
    const bool poker = room == ROOM_POKER;
    const bool drawPoker = poker && shell && (shell->GetPokerVariant() == 5 || shell->GetPokerVariant() == 6);
    if (room == ROOM_SLOT_MACHINES || room == ROOM_VIDEO_POKER || room == ROOM_VIDEO_BLACKJACK) {
        low = 1;
        high = 1000000000;
    } else if (shell && !shell->IsAnyTournamentMode()) {
        const int32_t table = shell->GetTableMinimum();
        if (poker) {
            low = table;
            // At a poker table with a minimum of 10 the limits are 10 and 20.
            high = 2 * table;
        } else {
            if (!GetTableStakes(table, &low, &high))
                ZEL_ASSERT_EXPR("a table minimum outside the stakes table");
        }
    } else if (shell) {
        const int32_t buyIn = shell->GetTournamentBuyIn();
        // Set before the search, so a buy-in without a row still gives this maximum, with a
        // minimum of 0. A buy-in of 1000 gives 10 to 1000 here, 50 to 100 in draw poker and 25 to
        // 50 in the other poker variants.
        if (!poker) high = buyIn;
        for (const BuyInRow& row : kBuyIns) {
            if (row.iBuyIn != buyIn) continue;
            if (!poker) {
                low = row.iMinimum;
            } else if (drawPoker) {
                low = row.iDrawMinimum;
                high = row.iDrawMaximum;
            } else {
                low = row.iPokerMinimum;
                high = row.iPokerMaximum;
            }
        }
    }
    if (minimum) *minimum = low;
    if (maximum) *maximum = high;
}

int32_t CasinoRoomHooks::GetMinimumBet() {
    int32_t minimum = 0;
    GetTableLimits(&minimum, nullptr);
    return minimum;
}

int32_t CasinoRoomHooks::GetMaximumBet() {
    int32_t maximum = 0;
    GetTableLimits(nullptr, &maximum);
    return maximum;
}

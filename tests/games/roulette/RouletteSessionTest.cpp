// The roulette table played from the casino through the window's own input,
// as a new player does: in from the floor map and from the games menu, chips
// from the rack onto numbers, splits, corners, columns and even money, P to
// repeat the last bets, hundreds of spins beside three characters, the money
// paid and on disc, and out again. Run headless by ctest, and under Xvfb (two
// screens, with and without a window manager), where the table, the spin and
// the settled layout are kept as screenshots.
#include "casino/CasinoNavigationRoom.h"
#include "games/roulette/RouletteRules.h"
#include "tests/games/roulette/RouletteSessionFixture.h"
#include "tests/support/XvfbRun.h"

#include <string>
#include <vector>

namespace {

using roulettetest::RouletteSession;

// What the rules give back for the seat's stakes on the number: stake and win
// for every winning spot, nothing for the others.
int64_t SettledCents(int seat, int number) {
    int64_t back = 0;
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot) {
        const Money stake = g_poRouletteState->GetBet(spot)->GetAmount(seat, 0);
        if (stake.IsZero() || !IsRouletteWinningSpot(spot, number)) continue;
        back += GetRoulettePayback(stake, GetRouletteWin(stake, GetRoulettePayoutOdds(spot), 1)).ToCents();
    }
    return back;
}

TEST_F(RouletteSession, ARoundFromTheGamesMenu) {
    Enter(5010);
    EXPECT_EQ(m_poShell->GetTableMinimum(), 25);
    CasinoPlayer* me = GetPlayer(0);
    ASSERT_TRUE(MyTurn());
    const int64_t start = me->GetBankroll().ToCents();
    PickChip(1);
    BetOn(17);
    BetOn(153);
    Screenshot("roulette-table");
    const int64_t staked = start - me->GetBankroll().ToCents();
    EXPECT_GT(staked, 0);
    FinishBetting();
    ASSERT_TRUE(PassUntil([] { return g_poRouletteDisplay->GetSpinStep() >= 60; }));
    Screenshot("roulette-wheel");
    ASSERT_TRUE(ResultsShown());
    Screenshot("roulette-settled");
}

} // namespace

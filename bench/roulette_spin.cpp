// One update step of the roulette table while the wheel spins in its close-up:
// the wheel's frame and the running ball's cel changed, the close-up redrawn
// and the frame drawn, with three computer characters and the player seated.
// The "tick" counter is that time as a fraction of the 16.7 ms one tick allows.
#include "casino/FinishedBettingDialog.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "casino/GameRegistration.h"
#include "games/roulette/RouletteDisplay.h"
#include "games/roulette/RouletteRoom.h"
#include "games/roulette/RouletteState.h"
#include "zellib/zelShell.h"

#include "bench/RoomStepBench.h"

#include <benchmark/benchmark.h>

namespace {

// The round goes on by itself: the player puts the minimum on red and starts the next round.
void AnswerForThePlayer(RouletteRoom* room) {
    RouletteState* s = g_poRouletteState;
    if (!s) return;
    if (s->GetCurrentSeat() == 0 && g_poFinishedBettingDialog && g_poFinishedBettingDialog->IsOpen()) {
        const Money minimum{room->GetMinimumBet(), 0};
        s->GetBet(153)->PlaceChip(&minimum, 0, true);
        room->OnFinishedBetting();
    } else if (g_poFinishedViewingResultsDialog && g_poFinishedViewingResultsDialog->IsOpen()) {
        room->OnFinishedViewingResults(false);
    }
}

bool Spinning() {
    return g_poRouletteDisplay && g_poRouletteDisplay->GetWheelBackground() &&
           g_poRouletteDisplay->GetWheelBackground()->IsVisible();
}

void BM_RouletteStepMidSpin(benchmark::State& state) {
    CasinoBenchApp bench("dovra-bench-roulette", {"dealers.prf", "roulette.prf"});
    BenchCasino casino(bench);
    // Below the next card's level: no card dialog holds the room up.
    casino.me->GetCasinoSettings().SetBankroll(Money{4000, 0});
    // The close-up is shown only with animations on.
    casino.me->GetGameSettings()->ucAnimations = 1;
    RouletteRoom* room = casino.Enter<RouletteRoom>(ROOM_ROULETTE);
    if (!room) {
        state.SkipWithError("the table did not open");
        return;
    }
    // Up to the next step of a spin, the rest of the round played untimed.
    TimeOneStepWhenReady(
        state, casino, [room] { AnswerForThePlayer(room); }, Spinning);
    if (!Spinning()) state.SkipWithError("the wheel never spun");
}
BENCHMARK(BM_RouletteStepMidSpin)->Unit(benchmark::kMicrosecond);

} // namespace

// One update step of the roulette table while the wheel spins in its close-up:
// the wheel's frame and the running ball's cel changed, the close-up redrawn
// and the frame drawn, with three computer characters and the player seated.
// The "tick" counter is that time as a fraction of the 16.7 ms one tick allows.
#include "app/CasinoGames.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/FinishedBettingDialog.h"
#include "casino/FinishedViewingResultsDialog.h"
#include "casino/GameRegistration.h"
#include "games/roulette/RouletteDisplay.h"
#include "games/roulette/RouletteRoom.h"
#include "games/roulette/RouletteState.h"
#include "zellib/zelShell.h"

#include "bench/CasinoBenchApp.h"

#include <benchmark/benchmark.h>

#include <chrono>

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
    ManualTimer* timer = bench.timer;
    CasinoShell* shell = new CasinoShell(MakeCasinoGame);
    CasinoPlayer* me = CasinoBenchApp::StartWithPlayer(shell);
    // Below the next card's level: no card dialog holds the room up.
    me->GetCasinoSettings().SetBankroll(Money{4000, 0});
    // The close-up is shown only with animations on.
    me->GetGameSettings()->ucAnimations = 1;
    shell->SetNewRoom(ROOM_ROULETTE);
    auto step = [&] {
        timer->Advance(1);
        shell->Doit();
    };
    for (int i = 0; i < 3; ++i)
        step();
    RouletteRoom* room = dynamic_cast<RouletteRoom*>(shell->GetCurrentRoom());
    if (!room) state.SkipWithError("the table did not open");

    double seconds = 0;
    int64_t timed = 0;
    for (auto _ : state) {
        if (!room) break;
        // Up to the next step of a spin, the rest of the round played untimed.
        for (int guard = 0; guard < 20000 && !Spinning(); ++guard) {
            AnswerForThePlayer(room);
            step();
        }
        const auto start = std::chrono::steady_clock::now();
        step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++timed;
    }
    if (!Spinning()) state.SkipWithError("the wheel never spun");
    state.counters["tick"] = timed ? seconds / double(timed) / (1.0 / 60.0) : 0.0;

    shell->DeletePlayersAndGames();
    delete shell;
}
BENCHMARK(BM_RouletteStepMidSpin)->Unit(benchmark::kMicrosecond);

} // namespace

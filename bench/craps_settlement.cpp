// The craps table's heaviest settlement frame: every chip of a full table
// (76 spots x 4 seats, 30 chips a stack: 9,120 chip pictures) lost at once,
// each given its mover to the house's corner, then the frame that steps the
// movers and draws the table. The "tick" counter is that time as a fraction
// of the 16.7 ms one tick allows.
#include "app/CasinoGames.h"
#include "casino/BetAreaDisplay.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "games/craps/CrapsDisplay.h"
#include "games/craps/CrapsRoom.h"
#include "games/craps/CrapsState.h"
#include "zellib/zelActor.h"

#include "bench/CasinoBenchApp.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_CrapsSettlementFrame(benchmark::State& state) {
    CasinoBenchApp bench("dovra-bench-craps");
    ManualTimer* timer = bench.timer;
    CasinoShell* shell = new CasinoShell(MakeCasinoGame);
    CasinoPlayer* me = CasinoBenchApp::StartWithPlayer(shell);
    // Alone at the table, the chips sliding at a middling speed.
    me->GetCasinoSettings().SetSeatingSwitch(0);
    me->GetGameSettings()->ucAnimations = 1;
    me->GetGameSettings()->ucSpeed = 5;
    shell->SetNewRoom(ROOM_CRAPS);
    for (int i = 0; i < 5; ++i) {
        timer->Advance(1);
        shell->Doit();
    }
    CrapsState* table = g_poCrapsState;
    CrapsDisplay* display = g_poCrapsDisplay;
    if (!table || !display) state.SkipWithError("the craps table did not open");

    double seconds = 0;
    int64_t chips = 0;
    for (auto _ : state) {
        if (!table || !display) break;
        state.PauseTiming();
        // $9,999,999 needs 35 chips: every stack stops at 30. All of it lost.
        for (int spot = 0; spot < CRAPS_SPOTS; ++spot) {
            CrapsBet* bet = table->GetBet(spot);
            for (int seat = 0; seat < 4; ++seat)
                bet->SetAmount(Money{9999999, 0}, seat, 0);
            bet->lastOutcome = CRAPS_LOSE;
        }
        timer->Advance(1);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        display->CollectLosingChips();
        shell->Doit();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        int64_t moving = 0;
        for (int spot = 0; spot < CRAPS_SPOTS; ++spot)
            for (int seat = 0; seat < 4; ++seat)
                for (int i = 0; i < CHIPS_PER_STACK; ++i)
                    if (zelActor* chip = display->GetArea(spot)->GetChip(seat, 0, i);
                        chip && chip->GetMotion())
                        ++moving;
        chips = moving;
        for (int spot = 0; spot < CRAPS_SPOTS; ++spot) {
            table->GetBet(spot)->ClearAll();
            table->GetBet(spot)->lastOutcome = -1;
        }
        state.ResumeTiming();
    }
    if (chips != int64_t(CRAPS_SPOTS) * 4 * CHIPS_PER_STACK) state.SkipWithError("not every chip was moving");
    state.counters["chips"] = double(chips);
    state.counters["tick"] = state.iterations() ? seconds / double(state.iterations()) / (1.0 / 60.0) : 0.0;

    shell->DeletePlayersAndGames();
    delete shell;
}
BENCHMARK(BM_CrapsSettlementFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

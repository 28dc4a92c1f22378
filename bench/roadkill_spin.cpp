// The update steps of the RoadKill machine while its reels turn: four
// spinning strips speeding up, the hubcap, the tyre smoke, the counters
// rolling and the frame drawn. "tick" is the mean step of a spin as a
// fraction of the 16.7 ms one tick allows, "slowest_tick" the slowest step,
// "steps" how many were timed.
#include "app/CasinoGames.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "games/slots/RoadKillSlotRoom.h"

#include "bench/CasinoBenchApp.h"
#include "bench/DealSteps.h"

#include <benchmark/benchmark.h>

namespace {

// The machine goes on by itself: credits bought when they run low, then Play Max.
void AnswerForThePlayer(RoadKillSlotRoom* room) {
    RoadKillSlot* m = g_poRoadKillSlot;
    zelScript* script = room ? room->GetScript() : nullptr;
    if (!m || !script || script->GetState() != 1 || script->HasTimer() || script->GetScript()) return;
    if (m->credits < 10)
        room->OnCreditsBought(200);
    else
        m->BetMaxAndSpin();
}

bool Spinning(RoadKillSlotRoom* room) {
    return room && room->IsSpinning();
}

void BM_RoadKillStepMidSpin(benchmark::State& state) {
    CasinoBenchApp bench("dovra-bench-roadkill", {});
    ManualTimer* timer = bench.timer;
    CasinoShell* shell = new CasinoShell(MakeCasinoGame);
    CasinoBenchApp::StartWithPlayer(shell);
    shell->SetMachineSelection(-1);
    shell->SetMachineDenomination(3);
    shell->SetNewRoom(ROOM_ROADKILL_SLOT);
    auto step = [&] {
        timer->Advance(1);
        shell->Doit();
    };
    for (int i = 0; i < 3; ++i)
        step();
    auto* room = dynamic_cast<RoadKillSlotRoom*>(shell->GetCurrentRoom());
    if (!room) state.SkipWithError("the machine did not open");

    TimeDealSteps(
        state, step, [room] { AnswerForThePlayer(room); }, [room] { return Spinning(room); });

    shell->DeletePlayersAndGames();
    delete shell;
}
BENCHMARK(BM_RoadKillStepMidSpin)->Unit(benchmark::kMicrosecond);

} // namespace

// Races run headless: the race track's model and its five horses stepping
// with the engine's cyclers from the start until every horse is home. The
// "races/s" counter is the figure the race simulation runs at.
#include "games/horses/HorseRaceRunner.h"

#include "shell/ShellUtilities.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/Random.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RaceHeadless(benchmark::State& state) {
    SetDebugEcho(false);
    Random random(1);
    ScopedRandomSource source(&random);
    HorseRaceRunner runner;
    int64_t ticks = 0;
    for (auto _ : state) {
        runner.NewRace();
        ticks += runner.RunRace();
    }
    state.counters["races/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["ticks/race"] = state.iterations() ? double(ticks) / double(state.iterations()) : 0.0;
}
BENCHMARK(BM_RaceHeadless)->Unit(benchmark::kMicrosecond);

} // namespace

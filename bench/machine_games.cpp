// Speed of the machine games' decisions: video poker deals with their hold
// advice, and slot spins on a five-line machine (whose re-draw loop scores
// several candidates a spin) and on a one-line machine. "per_frame" is how many
// fit in one 16.7 ms frame.
#include "games/slots/SlotMachineReels.h"
#include "games/videopoker/VideoPokerHand.h"
#include "games/videopoker/VideoPokerPayTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr double kFrameSeconds = 0.0167;

using Clock = std::chrono::steady_clock;

// How many of the loop's items fit in one frame, from the loop's wall time.
void ReportPerFrame(benchmark::State& state, Clock::time_point start) {
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (state.iterations() > 0 && seconds > 0)
        state.counters["per_frame"] = kFrameSeconds / (seconds / double(state.iterations()));
}

// A shuffled deal, sorted as the machine keeps it, and its advice.
void BM_VideoPokerDealWithAdvice(benchmark::State& state) {
    int variant = int(state.range(0));
    Random random(1);
    ScopedRandomSource source(&random);
    LogicalDeck deck;
    deck.BuildDeck(VideoPokerPayTable::GetDeckType(variant));
    VideoPokerAI ai;
    VideoPokerHand hand;
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        deck.Shuffle(true);
        hand.Deal(deck);
        ai.Advise(variant, hand.GetCards());
        benchmark::DoNotOptimize(ai.GetAdvisedMask());
    }
    ReportPerFrame(state, start);
}
BENCHMARK(BM_VideoPokerDealWithAdvice)->Arg(0)->Arg(5)->Arg(10);

void BM_SlotSpin(benchmark::State& state) {
    int id = int(state.range(0));
    std::unique_ptr<SlotMachineUnit> unit(CreateSlotMachineUnit(id));
    FixedSlotMachineHost host(id, unit->GetMaxCoins(), 1);
    SlotMachineReels reels(unit.get(), &host);
    Random random(2);
    ScopedRandomSource source(&random);
    reels.LoadReels();
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        unit->ClearShifts();
        unit->coinsBet = unit->GetMaxCoins();
        reels.EvaluateSpin();
        benchmark::DoNotOptimize(reels.win);
    }
    ReportPerFrame(state, start);
}
// Machines 20, 24 and 28 play five lines; 2 is a one-line classic machine.
BENCHMARK(BM_SlotSpin)->Arg(20)->Arg(24)->Arg(28)->Arg(2);

} // namespace

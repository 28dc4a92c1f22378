// The poker table's deal and play scripts: whole hands per second through the
// hand driver at eight seats; the slowest state that is not a decision of the
// computer players, and the human's hand texts with five board cards, each
// as "frame_share", the share of a 16.7 ms frame one state takes.
#include "games/poker/Deck.h"
#include "games/poker/PokerHandDriver.h"
#include "games/poker/PokerHoldScript.h"
#include "shell/Player.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"
#include "zellib/zelScript.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr double kFrameSeconds = 0.0167;

// Eight computer seats with fresh stacks for every hand.
struct DriverBench {
    explicit DriverBench(int variant) : random(17), source(&random), d(Setup(variant)) {
        for (int cp = 0; cp < POKER_CASINO_PLAYERS; ++cp)
            d.Casino().At(cp).kind = KIND_COMPUTER;
    }
    static PokerHandDriver::Setup Setup(int variant) {
        PokerHandDriver::Setup s;
        s.variant = variant;
        return s;
    }
    void Restack() {
        for (int cp = 0; cp < POKER_CASINO_PLAYERS; ++cp)
            d.Casino().At(cp).bankroll = MakeMoney(int32_t(200 + random.Get(2000)), 0);
    }
    Random random;
    ScopedRandomSource source;
    PokerHandDriver d;
};

void BM_DriverHandsAtEightSeats(benchmark::State& state) {
    DriverBench b(int(state.range(0)));
    for (auto _ : state) {
        b.Restack();
        benchmark::DoNotOptimize(b.d.PlayHand().ticks);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DriverHandsAtEightSeats)->Arg(0)->Arg(2)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

// Every state of every hand timed on its own; the computer players' decisions
// (the choice of an action, the draw's discards) are the poker AI's, timed in
// bench_poker_ai. "slowest_state" is the state whose steps take longest on
// the average, "frame_share" that average, "worst_share" its slowest step.
void BM_SlowestStateBesideTheDecisions(benchmark::State& state) {
    DriverBench b(int(state.range(0)));
    struct Time {
        double total = 0, worst = 0;
        int64_t steps = 0;
    };
    std::map<std::pair<bool, int32_t>, Time> times;
    for (auto _ : state) {
        b.Restack();
        b.d.StartHand();
        for (;;) {
            const auto t0 = std::chrono::steady_clock::now();
            const bool bMore = b.d.Step();
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (!bMore) break;
            const auto& e = b.d.GetStates().back();
            const bool bDecision = !e.deal && (e.state == 5 || (state.range(0) >= 5 && e.state == 16));
            if (bDecision) continue;
            Time& t = times[{e.deal, e.state}];
            t.total += s, t.worst = std::max(t.worst, s), ++t.steps;
        }
    }
    double slowest = 0, worst = 0;
    int32_t which = -1;
    for (const auto& [key, t] : times) {
        const double mean = t.total / double(t.steps);
        if (mean > slowest) slowest = mean, which = key.first ? 1000 + key.second : key.second;
        worst = std::max(worst, t.worst);
    }
    state.counters["slowest_state"] = which;
    state.counters["frame_share"] = slowest / kFrameSeconds;
    state.counters["worst_share"] = worst / kFrameSeconds;
}
BENCHMARK(BM_SlowestStateBesideTheDecisions)->Arg(0)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

// The human's turn with five board cards: the hand named (Omaha high-low:
// the high and the low with their hole cards), the widow described and the
// tutorial's text made (state 8).
void BM_HumansHandTextsWithFiveBoardCards(benchmark::State& state) {
    const int variant = int(state.range(0));
    DriverBench b(variant);
    PokerGame& g = b.d.Game();
    g.SetShowCards(true);
    Deck* deck = g.GetDeck();
    const int hole = variant == 0 ? 2 : 4;
    PokerPlayer* human = g.GetPlayer(5);
    for (int i = 0; i < hole; ++i) {
        deck->At(i)->CreateView();
        human->GetHand()->AddToFront(deck->At(i));
    }
    for (int i = 0; i < 5; ++i)
        g.GetWidow()->GetHand()->AddToFront(deck->At(10 + 3 * i));
    g.holdemHand.nWidowCards = 5;
    g.SetCurrentPlayer(5);
    int32_t now = 0;
    zelScriptClock clock(&now);
    PokerHoldemPlayScript script;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state)
        script.SetState(8);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.counters["frame_share"] = seconds / double(state.iterations()) / kFrameSeconds;
}
BENCHMARK(BM_HumansHandTextsWithFiveBoardCards)->Arg(0)->Arg(2);

} // namespace

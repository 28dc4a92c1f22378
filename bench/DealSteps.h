// The timing the dealing benchmarks share: between deals the player's part is
// answered and the steps go untimed; every step of each deal is timed. Sets
// the counters "tick" (the mean step as a fraction of the 16.7 ms one tick
// allows), "slowest_tick" and "steps" (how many were timed).
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

template <class Step, class Answer, class Dealing>
void TimeDealSteps(benchmark::State& state, Step step, Answer answer, Dealing dealing) {
    double seconds = 0, slowest = 0;
    int64_t timed = 0;
    for (auto _ : state) {
        for (int guard = 0; guard < 20000 && !dealing(); ++guard) {
            answer();
            step();
        }
        for (int guard = 0; guard < 2000 && dealing(); ++guard) {
            const auto start = std::chrono::steady_clock::now();
            step();
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds += s;
            slowest = std::max(slowest, s);
            ++timed;
        }
    }
    if (timed == 0) state.SkipWithError("no deal was timed");
    state.counters["tick"] = timed ? seconds / double(timed) / (1.0 / 60.0) : 0.0;
    state.counters["slowest_tick"] = slowest / (1.0 / 60.0);
    state.counters["steps"] = double(timed);
}

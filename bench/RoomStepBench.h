// What the benchmarks that time one step of a room at a chosen moment (the
// race under way, the wheel spinning) share: a casino on the bench's manual
// clock with "Bench" seated and the room opened, and the timing, in which the
// room plays on untimed between the timed steps, the player's part answered,
// until the moment comes again. Sets the counter "tick": the mean step as a
// fraction of the 16.7 ms one tick allows.
#pragma once
#include "app/CasinoGames.h"
#include "bench/CasinoBenchApp.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

// Made after the bench's CasinoBenchApp, so it is gone before it.
class BenchCasino {
public:
    explicit BenchCasino(CasinoBenchApp& bench)
        : m_poTimer(bench.timer), shell(new CasinoShell(MakeCasinoGame)),
          me(CasinoBenchApp::StartWithPlayer(shell)) {}
    ~BenchCasino() {
        shell->DeletePlayersAndGames();
        delete shell;
    }
    BenchCasino(const BenchCasino&) = delete;
    BenchCasino& operator=(const BenchCasino&) = delete;

    // One tick of the clock and the shell's step.
    void Step() {
        m_poTimer->Advance(1);
        shell->Doit();
    }
    // Enters the room and takes the steps that open it: the room, or null.
    template <class RoomClass> RoomClass* Enter(int room) {
        shell->SetNewRoom(room);
        for (int i = 0; i < 3; ++i)
            Step();
        return dynamic_cast<RoomClass*>(shell->GetCurrentRoom());
    }

private:
    ManualTimer* m_poTimer;

public:
    CasinoShell* const shell;
    CasinoPlayer* const me;
};

template <class Answer, class Ready>
void TimeOneStepWhenReady(benchmark::State& state, BenchCasino& casino, Answer answer, Ready ready) {
    double seconds = 0;
    int64_t timed = 0;
    for (auto _ : state) {
        for (int guard = 0; guard < 20000 && !ready(); ++guard) {
            answer();
            casino.Step();
        }
        const auto start = std::chrono::steady_clock::now();
        casino.Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++timed;
    }
    state.counters["tick"] = timed ? seconds / double(timed) / (1.0 / 60.0) : 0.0;
}

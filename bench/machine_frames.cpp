// The machines where the player watches them move: one frame of a five-line
// slot machine while its reels spin (the blurs cycling, a reel stopping with
// its bounce, the frame drawn), and one frame of video poker turning its
// dealt cards over. The "tick" counters are each as a fraction of the 16.7 ms
// one tick allows.
#include "app/CasinoGames.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "games/slots/SlotMachineRoom.h"
#include "games/videopoker/VideoPokerRoom.h"
#include "games/videopoker/VideoPokerState.h"

#include "bench/CasinoBenchApp.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

struct Machine {
    CasinoBenchApp bench{"dovra-bench-machine-frames"};
    CasinoShell* shell = new CasinoShell(MakeCasinoGame);
    void Step() {
        bench.timer->Advance(1);
        shell->Doit();
    }
    bool Enter(int room, int selection, int denomination, const std::function<bool()>& open) {
        CasinoPlayer* me = CasinoBenchApp::StartWithPlayer(shell);
        me->SetProfileFile("user0.log");
        me->SetBankroll(Money{100000000, 0});
        shell->SetMachineSelection(selection);
        shell->SetMachineDenomination(denomination);
        shell->SetNewRoom(room);
        for (int i = 0; i < 200 && !open(); ++i)
            Step();
        return open();
    }
    ~Machine() {
        shell->DeletePlayersAndGames();
        delete shell;
    }
};

// Steps the machine while `moving` holds, starting the motion again (untimed) whenever it ends.
void TimeFrames(benchmark::State& state, Machine& machine, const std::function<bool()>& moving,
                const std::function<void()>& start) {
    double seconds = 0;
    for (auto _ : state) {
        if (!moving()) {
            state.PauseTiming();
            for (int i = 0; i < 1000 && !moving(); ++i) {
                start();
                machine.Step();
            }
            state.ResumeTiming();
        }
        const auto begin = std::chrono::steady_clock::now();
        machine.Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    const double n = state.iterations() ? double(state.iterations()) : 1.0;
    state.counters["tick"] = seconds / n / (1.0 / 60.0);
}

void BM_SlotFiveLineFrameMidSpin(benchmark::State& state) {
    Machine machine;
    // Desert Emerald 5-Line at $1.
    if (!machine.Enter(ROOM_SLOT_MACHINES, 20, 3,
                       [] { return g_poSlotMachineRoom && g_poSlotMachineState; })) {
        state.SkipWithError("the slot machine did not open");
        return;
    }
    TimeFrames(
        state, machine, [] { return g_poSlotMachineRoom->IsSpinning(); },
        [] {
            if (g_poSlotMachineState->GetCredits() < 5) g_poSlotMachineState->BuyCredits(1000);
            g_poSlotMachineState->DoMachineCommand(SMC_PLAY_MAX);
        });
}
BENCHMARK(BM_SlotFiveLineFrameMidSpin)->Unit(benchmark::kMicrosecond);

void BM_VideoPokerRevealFrame(benchmark::State& state) {
    Machine machine;
    // Jacks or better 9/6 at $1.
    if (!machine.Enter(ROOM_VIDEO_POKER, 0, 3, [] { return g_poVideoPokerRoom && g_poVideoPokerState; })) {
        state.SkipWithError("the video poker machine did not open");
        return;
    }
    TimeFrames(
        state, machine, [] { return g_poVideoPokerRoom->IsRevealing(); },
        [] {
            VideoPokerState* s = g_poVideoPokerState;
            if (s->GetCredits() < 5) s->BuyCredits(1000);
            // Bet max deals; in the hold phase the draw turns the new cards.
            s->DoCommand(s->phase == 1 ? VPC_DEAL_OR_DRAW : VPC_BET_MAX);
        });
}
BENCHMARK(BM_VideoPokerRevealFrame)->Unit(benchmark::kMicrosecond);

} // namespace

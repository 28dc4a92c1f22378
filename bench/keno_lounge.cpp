// The keno lounge where the player feels it: one frame of the board in the
// middle of a draw (the blower turning, a ball running to its slot, the lit
// numbers and the hand holding up a ticket, the frame drawn), and the ticket
// window's Refresh, which redraws the whole page after every change of a
// ticket. The "tick" counters are each as a fraction of the 16.7 ms one tick
// allows.
#include "app/CasinoGames.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "games/keno/KenoDisplay.h"
#include "games/keno/KenoRoom.h"
#include "games/keno/KenoTicketDialog.h"

#include "bench/CasinoBenchApp.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// A ten-spot for 100 games from game 1, the bench player's.
KenoTicketRecord Ticket() {
    KenoTicketRecord t;
    t.cPickMode = 0;
    t.cDollarsPerGame = 2;
    t.cGames = 100;
    for (int i = 0; i < 10; ++i)
        t.aucNumbers[i] = uint8_t(3 + i * 7);
    t.iFirstGame = 1;
    t.iWinnings = -200;
    return t;
}

struct Lounge {
    CasinoBenchApp bench{"dovra-bench-keno-lounge"};
    CasinoShell* shell = new CasinoShell(MakeCasinoGame);
    void Step() {
        bench.timer->Advance(1);
        shell->Doit();
    }
    // Into the lounge with a ticket of the game, the board built.
    bool Enter() {
        CasinoPlayer* me = CasinoBenchApp::StartWithPlayer(shell);
        me->SetProfileFile("user0.log");
        me->GetCasinoSettings().SetKenoTicket(0, Ticket());
        shell->SetNewRoom(ROOM_KENO);
        for (int i = 0; i < 100 && !(g_poKenoRoom && g_poKenoRoom->GetAnimator()); ++i)
            Step();
        return g_poKenoRoom && g_poKenoRoom->GetAnimator();
    }
    ~Lounge() {
        shell->DeletePlayersAndGames();
        delete shell;
        SetNextKenoDrawTime(-1);
    }
};

void BM_KenoBoardFrameMidDraw(benchmark::State& state) {
    Lounge lounge;
    if (!lounge.Enter()) {
        state.SkipWithError("the lounge did not open");
        return;
    }
    KenoAnimator* board = g_poKenoRoom->GetAnimator();
    // A draw under way, with numbers lit; another begins (untimed) whenever one ends.
    auto drawing = [&] {
        return g_poKenoRoom->IsDrawing() && board->GetDrawing() && board->GetDrawing()->GetBallCount() >= 3;
    };
    auto startDraw = [&] {
        for (int i = 0; i < 10000 && !drawing(); ++i) {
            if (!g_poKenoRoom->IsDrawing()) SetNextKenoDrawTime(lounge.shell->GetGameTime());
            lounge.Step();
        }
    };
    double seconds = 0;
    for (auto _ : state) {
        if (!drawing()) {
            state.PauseTiming();
            startDraw();
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        lounge.Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double n = state.iterations() ? double(state.iterations()) : 1.0;
    state.counters["tick"] = seconds / n / (1.0 / 60.0);
}
BENCHMARK(BM_KenoBoardFrameMidDraw)->Unit(benchmark::kMicrosecond);

void BM_KenoTicketWindowRefresh(benchmark::State& state) {
    Lounge lounge;
    if (!lounge.Enter()) {
        state.SkipWithError("the lounge did not open");
        return;
    }
    g_poKenoRoom->HandleCommand(CMD_KENO_TICKET, -1);
    KenoTicketDialog* window = g_poKenoTicketDialog;
    if (!window) {
        state.SkipWithError("the ticket window did not open");
        return;
    }
    lounge.Step();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window->Refresh();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double n = state.iterations() ? double(state.iterations()) : 1.0;
    state.counters["tick"] = seconds / n / (1.0 / 60.0);
}
BENCHMARK(BM_KenoTicketWindowRefresh)->Unit(benchmark::kMicrosecond);

} // namespace

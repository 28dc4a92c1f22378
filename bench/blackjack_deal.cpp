// The update steps of the blackjack table while the dealer's arm deals: the
// arm's layers and the card placed, the table redrawn and the frame drawn,
// with three computer characters and the player at the table. "tick" is the
// mean step of a deal as a fraction of the 16.7 ms one tick allows,
// "slowest_tick" the slowest step, "steps" how many were timed. The second
// benchmark counts the profile writes of a round ("profile_writes" a round).
#include "app/CasinoGames.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "games/blackjack/BlackjackDisplay.h"
#include "games/blackjack/BlackjackGame.h"
#include "games/blackjack/BlackjackRoom.h"
#include "games/blackjack/BlackjackScripts.h"
#include "games/blackjack/BlackjackState.h"
#include "shell/MessageTable.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/SafeWrite.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"
#include "zellib/zelShell.h"

#include "bench/CasinoBenchApp.h"
#include "bench/DealSteps.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
#include <filesystem>

namespace {

// The round goes on by itself: the player bets the minimum, stands, and starts the next round.
void AnswerForThePlayer(BlackjackRoom* room) {
    BlackjackState* s = g_poBlackjackState;
    if (!s || !g_poBlackjackGame || !g_poBlackjackDisplay) return;
    if (s->GetCurrentSeat() == 0 && s->GetBet(0)->CanAddChip()) {
        const Money minimum{room->GetMinimumBet(), 0};
        s->GetBet(0)->PlaceChip(&minimum, 0, true);
    } else if (g_poBlackjackDisplay->GetActionDialog()) {
        g_poBlackjackDisplay->CloseActionDialog();
        g_poBlackjackGame->DoPlayerAction(0, BJ_STAND, false);
    } else if (g_poBlackjackDisplay->GetInsuranceDialog()) {
        g_poBlackjackDisplay->CloseInsuranceDialog();
        s->SetInsurance(0, false);
        room->GetScript()->Wait(BJ_STATE_STEP, 0);
    } else if (g_poFinishedViewingResultsDialog) {
        room->OnFinishedViewingResults(false);
    }
}

bool Dealing(BlackjackRoom* room) {
    zelScript* script = room ? room->GetScript() : nullptr;
    return script && dynamic_cast<BlackjackDealScript*>(script->GetScript()) && g_poBlackjackDisplay &&
           g_poBlackjackDisplay->IsArmVisible();
}

// The casino with the bench player at the blackjack table; step() runs a tick.
struct BlackjackBench {
    BlackjackBench(benchmark::State& state, const char* name, const char* profile = nullptr)
        : bench(name, {"dealers.prf"}), shell(new CasinoShell(MakeCasinoGame)) {
        // The player keeps a new player's $5,000: a bankroll of a higher level
        // would open the new card's dialog first, and no round would start.
        CasinoPlayer* me = CasinoBenchApp::StartWithPlayer(shell);
        if (profile) {
            me->SetProfileFile(profile);
            if (!me->SaveProfile()) state.SkipWithError("the profile could not be written");
        }
        shell->SetNewRoom(ROOM_BLACKJACK);
        for (int i = 0; i < 3; ++i)
            step();
        room = dynamic_cast<BlackjackRoom*>(shell->GetCurrentRoom());
        if (!room) state.SkipWithError("the table did not open");
    }
    ~BlackjackBench() {
        shell->DeletePlayersAndGames();
        delete shell;
    }
    void step() {
        bench.timer->Advance(1);
        shell->Doit();
    }
    CasinoBenchApp bench;
    CasinoShell* shell;
    BlackjackRoom* room = nullptr;
};

void BM_BlackjackStepMidDeal(benchmark::State& state) {
    BlackjackBench b(state, "dovra-bench-blackjack");
    BlackjackRoom* room = b.room;
    auto step = [&b] { b.step(); };

    // Every step of a deal is timed: most move the arm a cel and draw its
    // layers, some only wait for the next cel.
    TimeDealSteps(
        state, step, [room] { AnswerForThePlayer(room); }, [room] { return Dealing(room); });
}
BENCHMARK(BM_BlackjackStepMidDeal)->Unit(benchmark::kMicrosecond);

std::atomic<int64_t> g_iProfileWrites{0};

void BM_BlackjackRoundProfileWrites(benchmark::State& state) {
    BlackjackBench b(state, "dovra-bench-blackjack-writes", "user0.log");
    BlackjackRoom* room = b.room;
    auto step = [&b] { b.step(); };
    SafeWriteFaults faults;
    faults.beforeRename = [](const char* path) {
        const char* leaf = strrchr(path, '/');
        if (leaf && strncmp(leaf, "/user", 5) == 0) ++g_iProfileWrites;
    };
    SetSafeWriteFaults(faults);
    // A round: from one deal's start to the next one's.
    auto toNextDeal = [&] {
        for (int guard = 0; guard < 20000 && Dealing(room); ++guard)
            step();
        for (int guard = 0; guard < 20000 && !Dealing(room); ++guard) {
            AnswerForThePlayer(room);
            step();
        }
    };
    toNextDeal();
    g_iProfileWrites = 0;
    int64_t rounds = 0;
    for (auto _ : state) {
        toNextDeal();
        ++rounds;
    }
    state.counters["profile_writes"] = rounds ? double(g_iProfileWrites.load()) / double(rounds) : 0.0;
    ClearSafeWriteFaults();
}
BENCHMARK(BM_BlackjackRoundProfileWrites)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

// One update step of the blackjack table while the dealer's arm deals: the
// arm's layers and the card placed, the table redrawn and the frame drawn,
// with three computer characters and the player at the table. The "tick"
// counter is that time as a fraction of the 16.7 ms one tick allows.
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
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VTimer.h"
#include "zellib/zelShell.h"

#include "bench/CasinoBenchApp.h"

#include <benchmark/benchmark.h>

#include <chrono>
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

void BM_BlackjackStepMidDeal(benchmark::State& state) {
    CasinoBenchApp bench("dovra-bench-blackjack", {"dealers.prf"});
    ManualTimer* timer = bench.timer;
    CasinoShell* shell = new CasinoShell(MakeCasinoGame);
    CasinoPlayer* me = CasinoBenchApp::StartWithPlayer(shell);
    me->GetCasinoSettings().SetBankroll(Money{5000000, 0});
    shell->SetNewRoom(ROOM_BLACKJACK);
    auto step = [&] {
        timer->Advance(1);
        shell->Doit();
    };
    for (int i = 0; i < 3; ++i)
        step();
    BlackjackRoom* room = dynamic_cast<BlackjackRoom*>(shell->GetCurrentRoom());
    if (!room) state.SkipWithError("the table did not open");

    double seconds = 0;
    int64_t timed = 0;
    for (auto _ : state) {
        if (!room) break;
        // Up to the next step of a deal, the rest of the round played untimed.
        for (int guard = 0; guard < 20000 && !Dealing(room); ++guard) {
            AnswerForThePlayer(room);
            step();
        }
        const auto start = std::chrono::steady_clock::now();
        step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++timed;
    }
    state.counters["tick"] = timed ? seconds / double(timed) / (1.0 / 60.0) : 0.0;

    shell->DeletePlayersAndGames();
    delete shell;
}
BENCHMARK(BM_BlackjackStepMidDeal)->Unit(benchmark::kMicrosecond);

} // namespace

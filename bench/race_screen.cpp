// One update step of the race track's race screen: five horses stepping along
// their lanes, the standings board kept every tenth step, the caller's
// script and the frame drawn, with the player's bet on the board. The "tick"
// counter is that time as a fraction of the 16.7 ms one tick allows.
#include "app/CasinoGames.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "games/horses/HorseRacingDisplay.h"
#include "games/horses/HorseRacingRoom.h"
#include "zellib/zelButton.h"
#include "zellib/zelPlane.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelShell.h"

#include "bench/CasinoBenchApp.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

bool Running() {
    return g_poHorseRacingDisplay && g_poHorseRacingRoom && g_poHorseRacingRoom->GetRoomScript() &&
           g_poHorseRacingRoom->GetRoomScript()->GetState() == 3 &&
           g_poHorseRacingDisplay->GetSection() >= 0 && g_poHorseRacingDisplay->GetSection() <= 2;
}

// The race goes on by itself: $2 to win on horse 0, the photo's and the next race's buttons pressed.
void AnswerForThePlayer(HorseRacingRoom* room) {
    zelPlane* main = g_poShell->GetMainPlane();
    if (zelButton* start = main->FindButton(RACE_BUTTON_START); start && g_poHorseRacingState->canLeave) {
        g_poHorseRacingDisplay->SetBetText(0, "2");
        if (zelRadioButton* win = main->FindRadioButton(RACE_FIRST_KIND_BUTTON, 0)) win->Check();
        room->OnButton(RACE_FIRST_KIND_BUTTON);
        room->OnButton(RACE_BUTTON_START);
    } else if (zelButton* photo = main->FindButton(RACE_BUTTON_PHOTO); photo && photo->IsVisible()) {
        room->OnButton(RACE_BUTTON_PHOTO);
    } else if (zelButton* again = main->FindButton(RACE_BUTTON_AGAIN); again && again->IsVisible()) {
        room->OnButton(RACE_BUTTON_AGAIN);
    }
}

void BM_RaceStepWithStandings(benchmark::State& state) {
    CasinoBenchApp bench("dovra-bench-race", {"dealers.prf", "race.prf"});
    ManualTimer* timer = bench.timer;
    CasinoShell* shell = new CasinoShell(MakeCasinoGame);
    CasinoPlayer* me = CasinoBenchApp::StartWithPlayer(shell);
    me->GetCasinoSettings().SetBankroll(Money{4000, 0});
    shell->SetNewRoom(ROOM_HORSE_RACING);
    auto step = [&] {
        timer->Advance(1);
        shell->Doit();
    };
    for (int i = 0; i < 3; ++i)
        step();
    HorseRacingRoom* room = dynamic_cast<HorseRacingRoom*>(shell->GetCurrentRoom());
    if (!room) state.SkipWithError("the track did not open");

    double seconds = 0;
    int64_t timed = 0;
    for (auto _ : state) {
        if (!room) break;
        for (int guard = 0; guard < 20000 && !Running(); ++guard) {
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
BENCHMARK(BM_RaceStepWithStandings)->Unit(benchmark::kMicrosecond);

} // namespace

// One update step of the race track's race screen: five horses stepping along
// their lanes, the standings board kept every tenth step, the caller's
// script and the frame drawn, with the player's bet on the board. The "tick"
// counter is that time as a fraction of the 16.7 ms one tick allows.
#include "casino/GameRegistration.h"
#include "games/horses/HorseRacingDisplay.h"
#include "games/horses/HorseRacingRoom.h"
#include "zellib/zelButton.h"
#include "zellib/zelPlane.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelShell.h"

#include "bench/RoomStepBench.h"

#include <benchmark/benchmark.h>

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
    BenchCasino casino(bench);
    casino.me->GetCasinoSettings().SetBankroll(Money{4000, 0});
    HorseRacingRoom* room = casino.Enter<HorseRacingRoom>(ROOM_HORSE_RACING);
    if (!room) {
        state.SkipWithError("the track did not open");
        return;
    }
    TimeOneStepWhenReady(
        state, casino, [room] { AnswerForThePlayer(room); }, Running);
}
BENCHMARK(BM_RaceStepWithStandings)->Unit(benchmark::kMicrosecond);

} // namespace

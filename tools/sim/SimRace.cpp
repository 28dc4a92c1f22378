// dovra-sim race: $10 win, place and show bets on the horses by the rank of
// their posted win odds, over races run headless by the race track's own
// model and cyclers.
#include "games/horses/HorseRaceRunner.h"
#include "tools/sim/Sim.h"

#include <algorithm>
#include <string>

namespace {

const char* const kKinds[3] = {"win", "place", "show"};

int RunRace(sim::Context& ctx, sim::Results& results) {
    ctx.args.Finish();
    for (const char* kind : kKinds)
        for (int rank = 1; rank <= RACE_HORSES; ++rank)
            results[std::string(kind) + std::to_string(rank)];
    // The engine's objects and clock belong to one thread, as in the program:
    // the races run one after another, in the same seed streams as on many cores.
    ctx.threads = 1;
    results.Merge(sim::RunRounds(ctx, [&](sim::Stream& s) {
        HorseRaceRunner runner;
        HorseRacingState& state = runner.State();
        HeadlessHorseHost& host = runner.Host();
        for (int64_t r = 0; r < s.rounds; ++r) {
            runner.NewRace();
            // Rank 1 is the shortest posted win odds, ties to the lower horse.
            int byOdds[RACE_HORSES] = {0, 1, 2, 3, 4};
            std::stable_sort(byOdds, byOdds + RACE_HORSES, [&](int a, int b) {
                const HorseOdds &x = state.horses[a].odds[HORSE_WIN], &y = state.horses[b].odds[HORSE_WIN];
                return int64_t(x.num) * y.den < int64_t(y.num) * x.den;
            });
            runner.RunRace();
            for (int kind = HORSE_WIN; kind <= HORSE_SHOW; ++kind) {
                host.bankroll = Money{1000000, 0};
                for (int h = 0; h < RACE_HORSES; ++h) {
                    host.SetBetText(h, "10");
                    host.checkedKind[h] = kind;
                    state.SetBetType(h, kind);
                }
                if (!state.PlaceBets()) throw sim::UsageError("the race refused its bets");
                for (int rank = 0; rank < RACE_HORSES; ++rank)
                    s.results[std::string(kKinds[kind]) + std::to_string(rank + 1)].Add(
                        1000, int64_t(state.GetHorseWinnings(byOdds[rank])) * 100);
            }
            s.Done();
        }
    }));
    return 0;
}

sim::Registrar g_oRace{
    sim::Game{"race", "win, place and show bets by the horses' posted odds", "", RunRace, 100000, false, {}}};

} // namespace

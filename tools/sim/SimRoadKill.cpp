// dovra-sim roadkill: the RoadKill machine at one and at two credits a spin,
// its timed bonuses counted in spins and their collections paid once at their end.
#include "games/slots/ThemedMachinePlay.h"
#include "tools/sim/Sim.h"

#include <cmath>

namespace {

// Turns a fractional return into whole numbers by standing for 10^18 rounds: at bet 2 a return of
// 0.95 becomes 2e18 credits wagered and 1.9e18 returned. llround gives a 64-bit result, so ret
// times bet must stay below about 9.22. The return itself is handed over as well, free of that
// rounding.
void SetExactLine(sim::BetStats& line, int bet, long double ret) {
    const sim::Int128 scale = sim::Int128(1000000000) * 1000000000;
    line.SetExact(scale, scale * bet, sim::Int128(std::llround(ret * bet * 1e18L)));
    line.SetExactReturn(ret);
}

int RunRoadKill(sim::Context& ctx, sim::Results& results) {
    int bonusSpins = int(ctx.args.Int("--bonus-spins", 24, 1, 100000));
    ctx.args.Finish();
    if (ctx.exact) {
        for (int bet = 1; bet <= MAX_ROADKILL_BET; ++bet)
            SetExactLine(results["bet" + std::to_string(bet)], bet, RoadKillExactReturn(bet, bonusSpins));
        return 0;
    }
    results = sim::RunRounds(ctx, [&](sim::Stream& s) {
        for (int bet = 1; bet <= MAX_ROADKILL_BET; ++bet) {
            // Host and play are new for each bet level but last through all its spins, so a timed
            // bonus can run on from spin to spin without reaching into the next level.
            HeadlessThemedHost host;
            RoadKillPlay play(&host, bonusSpins);
            sim::BetStats& line = s.results["bet" + std::to_string(bet)];
            for (int64_t r = 0; r < s.rounds; ++r) {
                host.SetBankroll(MakeMoney(1000000, 0));
                line.Add(bet, play.PlaySpin(bet));
                // A round is one spin at every bet level, so it is counted only in the last
                // level's loop.
                if (bet == MAX_ROADKILL_BET) s.Done();
            }
        }
    });
    return 0;
}

sim::Registrar g_oRoadKill{
    sim::Game{"roadkill",
              "the RoadKill machine at one and two credits a spin",
              "--bonus-spins N   spins a timed bonus lasts after the one that starts it (24)",
              RunRoadKill,
              1000000,
              true,
              {}}};

} // namespace

// dovra-sim sultan: the Sultan machine at a constant bet of one, two and three
// credits, its multipliers included.
#include "games/slots/ThemedMachinePlay.h"
#include "tools/sim/Sim.h"

#include <cmath>

namespace {

int RunSultan(sim::Context& ctx, sim::Results& results) {
    ctx.args.Finish();
    if (ctx.exact) {
        const sim::Int128 scale = sim::Int128(1000000000) * 1000000000;
        for (int bet = 1; bet <= MAX_SULTAN_BET; ++bet) {
            long double ret = SultanExactReturn(bet);
            sim::BetStats& line = results["bet" + std::to_string(bet)];
            // The sums stand for 10^18 spins: a return of 0.9 at bet 3 becomes 2.7e18 credits out
            // of 3e18. The 64-bit result of llround limits ret to about 3.07 at that bet.
            line.SetExact(scale, scale * bet, sim::Int128(std::llround(ret * bet * 1e18L)));
            line.SetExactReturn(ret);
        }
        return 0;
    }
    results = sim::RunRounds(ctx, [&](sim::Stream& s) {
        for (int bet = 1; bet <= MAX_SULTAN_BET; ++bet) {
            // Each bet level has its own host and machine, kept for all its spins, so no machine
            // state passes between levels.
            HeadlessThemedHost host;
            SultanPlay play(&host);
            sim::BetStats& line = s.results["bet" + std::to_string(bet)];
            for (int64_t r = 0; r < s.rounds; ++r) {
                // The bankroll is set back before every spin, so its length of play cannot drain
                // it.
                host.SetBankroll(MakeMoney(1000000, 0));
                line.Add(bet, play.PlaySpin(bet));
                // Only the last level reports progress, since a round covers one spin at each
                // level.
                if (bet == MAX_SULTAN_BET) s.Done();
            }
        }
    });
    return 0;
}

sim::Registrar g_oSultan{sim::Game{
    "sultan", "the Sultan machine at one, two and three credits a spin", "", RunSultan, 1000000, true, {}}};

} // namespace

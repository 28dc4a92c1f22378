// dovra-sim letitride: one seat's three bets, the first two let ride or
// pulled back by the computer players' rule or by the better expectation.
#include "tools/sim/SimTablePoker.h"

namespace {

// Plays or computes three equal bets and reports each beside a line for the whole hand. The names
// here pair by index with the bet arrays of both the exact result and a played round, so their
// order must match. Sampling gives each stream its own driver, while exact mode returns before any
// stream starts.
const char* const kBets[3] = {"bet1", "bet2", "bet3"};

int RunLetItRide(sim::Context& ctx, sim::Results& results) {
    RaiseStrategy strategy = sim::StrategyOption(ctx);
    int32_t bet = int32_t(ctx.args.Int("--bet", 1, 1, 100000));
    ctx.args.Finish();
    if (ctx.exact) {
        LetItRideExact e = ComputeLetItRideExact(bet, strategy, sim::PartsOn(ctx, "highest cards"));
        for (int k = 0; k < 3; ++k)
            sim::SetExactLine(results, kBets[k], e.bet[k]);
        sim::SetExactLine(results, "hand", e.hand);
        return 0;
    }
    results = sim::RunRounds(ctx, [&](sim::Stream& s) {
        // One driver serves all rounds of its stream; building it inside the lambda keeps streams
        // from sharing it.
        LetItRideRoundDriver driver(bet, strategy);
        for (const char* b : kBets)
            s.results[b];
        // Created after the three bets so that it comes last in the table.
        s.results["hand"];
        for (int64_t i = 0; i < s.rounds; ++i) {
            LetItRideRound r = driver.Play();
            for (int k = 0; k < 3; ++k)
                sim::AddBet(s.results, kBets[k], r.bet[k]);
            sim::AddBet(s.results, "hand", r.hand);
            s.Done();
        }
    });
    return 0;
}

sim::Registrar g_oLetItRide{
    sim::Game{"letitride",
              "let it ride: three equal bets, the first two may be pulled back",
              "--strategy table|optimal  the computer players' rule (table) or letting a\n"
              "                          bet ride whenever it wins more than it loses\n"
              "--bet D                   whole dollars on each spot (default 1)",
              RunLetItRide,
              1000000,
              true,
              {}}};

} // namespace

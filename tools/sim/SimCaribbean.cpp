// dovra-sim caribbean: one seat against the dealer with the $1 jackpot side
// bet every round, raising by the computer players' rule or whenever raising
// is worth more than folding.
#include "tools/sim/SimTablePoker.h"

namespace {

// Takes a strategy and a whole-dollar ante, then fills four lines: ante, raise, hand and jackpot.
// In exact mode the lines come from one ComputeCaribbeanExact result and no round is played.
// Otherwise RunRounds hands streams to the lambda, which plays s.rounds rounds on its own driver
// and books each round's four parts. The registrar at namespace scope ties this function to the
// game's name.
int RunCaribbean(sim::Context& ctx, sim::Results& results) {
    RaiseStrategy strategy = sim::StrategyOption(ctx);
    int32_t ante = int32_t(ctx.args.Int("--ante", 1, 1, 100000));
    ctx.args.Finish();
    if (ctx.exact) {
        CaribbeanExact e = ComputeCaribbeanExact(ante, strategy, sim::PartsOn(ctx, "hand patterns"));
        sim::SetExactLine(results, "ante", e.ante);
        sim::SetExactLine(results, "raise", e.raise);
        sim::SetExactLine(results, "hand", e.hand);
        sim::SetExactLine(results, "jackpot", e.jackpot);
        return 0;
    }
    results = sim::RunRounds(ctx, [&](sim::Stream& s) {
        CaribbeanRoundDriver driver(ante, strategy);
        // Indexing a name creates its line, and the comma operator works left to right, so the
        // lines stand in this order even for a stream of no rounds.
        s.results["ante"], s.results["raise"], s.results["hand"], s.results["jackpot"];
        for (int64_t i = 0; i < s.rounds; ++i) {
            CaribbeanRound r = driver.Play();
            sim::AddBet(s.results, "ante", r.ante);
            sim::AddBet(s.results, "raise", r.raise);
            sim::AddBet(s.results, "hand", r.hand);
            sim::AddBet(s.results, "jackpot", r.jackpot);
            s.Done();
        }
    });
    return 0;
}

sim::Registrar g_oCaribbean{
    sim::Game{"caribbean",
              "Caribbean stud: ante, raise and the $1 jackpot side bet",
              "--strategy table|optimal  the computer players' raise rule (table) or\n"
              "                          raising whenever it is worth more than folding\n"
              "--ante D                  whole dollars of ante (default 1)",
              RunCaribbean,
              1000000,
              true,
              {}}};

} // namespace

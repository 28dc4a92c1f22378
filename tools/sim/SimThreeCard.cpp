// dovra-sim threecard: one seat with an ante and a pair plus bet against the
// dealer, playing by the computer players' rule.
#include "tools/sim/SimTablePoker.h"

namespace {

int RunThreeCard(sim::Context& ctx, sim::Results& results) {
    int32_t ante = int32_t(ctx.args.Int("--ante", 1, 0, 100000));
    int32_t pairPlus = int32_t(ctx.args.Int("--pairplus", 1, 0, 100000));
    ctx.args.Finish();
    // Either bet may be left out with 0, but with both at 0 there would be nothing to wager or
    // report.
    if (!ante && !pairPlus) throw sim::UsageError("--ante and --pairplus cannot both be 0");
    if (ctx.exact) {
        ThreeCardExact e = ComputeThreeCardExact(ante, pairPlus, sim::PartsOn(ctx, "highest cards"));
        if (ante) {
            sim::SetExactLine(results, "ante", e.ante);
            sim::SetExactLine(results, "play", e.play);
        }
        // The ante is tested twice so that pair plus falls between play and hand, the same order
        // the simulated run uses.
        if (pairPlus) sim::SetExactLine(results, "pairplus", e.pairPlus);
        if (ante) sim::SetExactLine(results, "hand", e.hand);
        return 0;
    }
    results = sim::RunRounds(ctx, [&](sim::Stream& s) {
        ThreeCardRoundDriver driver(ante, pairPlus);
        // The lines are created before the first round, which fixes their order and keeps a line
        // in place even if its bet is never made in this stream.
        if (ante) s.results["ante"], s.results["play"];
        if (pairPlus) s.results["pairplus"];
        if (ante) s.results["hand"];
        for (int64_t i = 0; i < s.rounds; ++i) {
            ThreeCardRound r = driver.Play();
            // These calls need no test of the stakes: AddBet skips money not marked as placed. The
            // play line therefore counts only the rounds in which that bet was made, so its rounds
            // can be fewer than the ante's.
            sim::AddBet(s.results, "ante", r.ante);
            sim::AddBet(s.results, "play", r.play);
            sim::AddBet(s.results, "pairplus", r.pairPlus);
            sim::AddBet(s.results, "hand", r.hand);
            s.Done();
        }
    });
    return 0;
}

sim::Registrar g_oThreeCard{sim::Game{"threecard",
                                      "three card poker: ante with its bonus, play and pair plus",
                                      "--ante D       whole dollars of ante (default 1; 0: none)\n"
                                      "--pairplus D   whole dollars of pair plus (default 1; 0: none)",
                                      RunThreeCard,
                                      1000000,
                                      true,
                                      {}}};

} // namespace

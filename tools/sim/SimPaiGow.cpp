// dovra-sim paigow: one seat betting against the dealer's bank, both hands
// set the house way, from a full deal of five hands.
#include "tools/sim/SimTablePoker.h"

namespace {

int RunPaiGow(sim::Context& ctx, sim::Results& results) {
    int32_t bet = int32_t(ctx.args.Int("--bet", 5, 1, 1000000));
    ctx.args.Finish();
    results = sim::RunRounds(ctx, [&](sim::Stream& s) {
        PaiGowRoundDriver driver(bet);
        for (int64_t i = 0; i < s.rounds; ++i) {
            sim::AddBet(s.results, "seat", driver.Play());
            s.Done();
        }
    });
    return 0;
}

sim::Registrar g_oPaiGow{
    sim::Game{"paigow",
              "pai gow poker: one seat against the dealer's bank, house way on both sides",
              "--bet D   whole dollars a hand (default 5)",
              RunPaiGow,
              1000000,
              false,
              {}}};

} // namespace

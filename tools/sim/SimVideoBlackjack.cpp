// dovra-sim videoblackjack: the machine played a round at a time by a fixed
// strategy, one credit a hand at one-dollar coins.
#include "games/videoblackjack/VideoBlackjackPlay.h"
#include "tools/sim/Sim.h"

namespace {

int RunVideoBlackjack(sim::Context& ctx, sim::Results& results) {
    int variant = int(ctx.args.Int("--variant", 0, 0, 1));
    std::string strategy = ctx.args.Choice("--strategy", {"mimic", "basic"}, "basic");
    std::string insurance = ctx.args.Choice("--insurance", {"always", "never"}, "never");
    ctx.args.Finish();
    // Refused before any round is played, as there is no exact calculation to fall back on.
    if (ctx.exact) throw sim::UsageError("videoblackjack has no --exact");
    results = sim::RunRounds(ctx, [&](sim::Stream& s) {
        // Each stream has its own machine, kept for all its rounds, so streams share no state of
        // play; the strategy and insurance choices are fixed for the whole run.
        VideoBlackjackPlay play(variant, strategy == "mimic" ? VBP_MIMIC : VBP_BASIC, insurance == "always");
        sim::BetStats& line = s.results["hand"];
        for (int64_t r = 0; r < s.rounds; ++r) {
            VideoBlackjackPlay::Round round = play.PlayRound(1);
            // The wager is taken from the finished round instead of being assumed to be 100 cents,
            // so money added during play counts too: a one-dollar hand that was doubled would
            // enter as 200 cents wagered.
            line.Add(round.wageredCents, round.returnedCents);
            s.Done();
        }
    });
    return 0;
}

sim::Registrar g_oVideoBlackjack{
    sim::Game{"videoblackjack",
              "video blackjack played by a fixed strategy",
              "--variant 0|1              standard or bonus machine (default 0)\n"
              "--strategy mimic|basic     the dealer's rule or basic strategy (basic)\n"
              "--insurance always|never   take insurance when offered (never)",
              RunVideoBlackjack,
              1000000,
              false,
              {}}};

} // namespace

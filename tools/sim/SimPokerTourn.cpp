// dovra-sim pokertourn: whole poker tournaments through the table's own
// tournament code: the entry fee, the rounds and their opponents drawn from
// the pool, the minimum bet rising every seven hands, the hands played by the
// table's deal and play scripts with the computer players' decisions, the
// hands counted, who goes on, the standings and the prize. The human's seat
// plays one strategy at skill 0 and presses what its boxes preselect. Each
// line is a way the human's tournament ended: a place, or out after round 1
// or 2; wagered is the fees, returned the prizes.
#include "games/poker/PokerCasino.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerHandDriver.h"
#include "games/poker/PokerTourn.h"
#include "shell/Player.h"
#include "tools/sim/Sim.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/Random.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A tournament's third round ends when fewer than two seats can still bet;
// one that has not after this many hands is stalled.
constexpr int kMostRoundThreeHands = 1000;
// Below the casino's table minimum a seat can no longer bet.
constexpr int32_t kAbleToBet = 5;

struct Outcome {
    std::string line;     // "place-K", "out-round-1", "out-round-2"
    int64_t fee = 0;      // dollars
    int64_t prize = 0;    // dollars, from the money set aside
    bool stalled = false; // no end, or a hand left unfinished
    int64_t badPots = 0;  // hands whose pot gave back other than what went in
};

int CountAbleToBet(PokerGame& game) {
    int n = 0;
    for (int seat = 0; seat < game.GetNumberOfPlayersAtTable(); ++seat)
        if (PokerPlayer* p = game.GetPlayer(seat); p && p->IsSeatTaken() && p->GetBank() >= kAbleToBet) ++n;
    return n;
}

Outcome PlayTournament(int tournament, int tier, int strategy, uint32_t seed) {
    Outcome o;
    PokerHandDriver::Setup setup;
    setup.variant = GetTournamentGame(tournament, 1);
    setup.sevenSeats = true;
    setup.tournament = true;
    setup.deckSeed = seed;
    PokerHandDriver d(setup);
    PokerGame& game = d.Game();
    PokerTableCasino& casino = d.Casino();
    casino.m_iTournament = tournament;
    casino.m_iTier = tier;
    casino.m_iSelectedGame = GetTournamentGame(tournament, 1);
    game.ApplySelectedVariant(casino.m_iSelectedGame);
    const int human = game.GetHumanSeat();
    const int cp = game.GetPlayer(human)->GetCasinoPlayer();
    const int32_t fee = GetTournamentEntryFee(tier);
    casino.At(cp).bankroll = MakeMoney(fee, 0);
    game.StartNewTournament();
    o.fee = fee;
    const int64_t asideAtStart = casino.GetSetAside(cp).dollars;
    PokerPlayer* me = game.GetPlayer(human);
    me->SetStrategy(strategy);
    me->SetTournamentSkill(0);

    bool over = false;
    int roundThreeHands = 0;
    while (!over) {
        game.CheckTournamentRoundEnd(nullptr);
        if (!casino.IsPokerTournamentPlaying()) {
            // Out after round 1 or 2: not among those who go on.
            o.line = "out-round-" + std::to_string(game.GetNextRound() - 1);
            break;
        }
        int32_t low = 0;
        game.GetBetLimits(&low, nullptr);
        game.SetStakesFromMinimum(low);
        const PokerHandDriver::Result r = d.PlayHand();
        if (r.stalled) {
            o.stalled = true;
            break;
        }
        int64_t in = 0, out = 0;
        for (int seat = 0; seat < game.GetNumberOfPlayersAtTable(); ++seat)
            in += d.GetDollarsIn(seat), out += d.GetDollarsOut(seat);
        if (in != out) ++o.badPots;
        game.CountTournamentHand();
        if (game.GetCurrentRound() == 3 && ++roundThreeHands > kMostRoundThreeHands) {
            o.stalled = true;
            break;
        }
        if (CountAbleToBet(game) < 2) {
            game.RecordFinalStandings();
            game.AwardTournamentPrize();
            over = true;
        }
        game.ShowEndOfRound(nullptr);
        // The human's place is known once the human is out in round 3.
        if (!over && game.GetCurrentRound() == 3 && game.IsInStandings(human)) {
            game.AwardTournamentPrize();
            over = true;
        }
    }
    if (o.line.empty() && !o.stalled) {
        int place = 0;
        for (int slot = 0; slot < 7; ++slot)
            if (game.GetStanding(slot) == human) place = 7 - slot;
        o.line = "place-" + std::to_string(place);
        o.prize = casino.GetSetAside(cp).dollars - asideAtStart;
    }
    return o;
}

int RunPokerTourn(sim::Context& ctx, sim::Results& results) {
    std::vector<std::string> tournaments = {"all"};
    for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t)
        tournaments.push_back(std::to_string(t));
    const std::string which = ctx.args.Choice("--tournament", tournaments, "0");
    const int tier = int(ctx.args.Int("--tier", 0, 0, POKERTOURN_NUM_TIERS - 1));
    const int strategy = int(ctx.args.Int("--strategy", 1, 1, 10));
    ctx.args.Finish();
    if (ctx.exact) throw sim::UsageError("pokertourn has no exact mode");
    if (strategy == 3 || strategy == 8)
        throw sim::UsageError("--strategy: 3 and 8 are no strategies of play");
    std::vector<int> list;
    for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t)
        if (which == "all" || which == std::to_string(t)) list.push_back(t);
    const bool bAll = which == "all";

    constexpr int64_t kStreams = 64;
    std::vector<int64_t> stalled(size_t(kStreams), 0);
    // The computer players' assertions are counted: a broken rule fails the run.
    static std::atomic<int64_t> s_iAsserts;
    s_iAsserts = 0;
    const int listener = AddDebugListener([](const char* text) {
        if (!text || strncmp(text, "Assert:", 7) != 0) return;
        if (++s_iAsserts <= 20) fprintf(stderr, "%s\n", text);
    });
    results = sim::RunRounds(
        ctx,
        [&](sim::Stream& s) {
            // --rounds tournaments of each one chosen; the progress line counts them per tournament.
            for (int64_t r = 0; r < s.rounds; ++r) {
                for (int t : list) {
                    const Outcome o = PlayTournament(t, tier, strategy, s.random->NextWord());
                    stalled[size_t(s.index)] += (o.stalled ? 1 : 0) + o.badPots;
                    if (o.stalled) continue;
                    const std::string name = (bAll ? "t" + std::to_string(t) + ":" : std::string()) + o.line;
                    s.results[name].Add(o.fee * 100, o.prize * 100);
                    s.results["total"].Add(o.fee * 100, o.prize * 100);
                }
                s.Done();
            }
        },
        kStreams);
    RemoveDebugListener(listener);
    // The lines in a fixed order: the places, the rounds left early, the total.
    std::vector<std::string> names;
    for (int t : list) {
        const std::string prefix = bAll ? "t" + std::to_string(t) + ":" : std::string();
        for (int place = 1; place <= 7; ++place)
            names.push_back(prefix + "place-" + std::to_string(place));
        names.push_back(prefix + "out-round-1");
        names.push_back(prefix + "out-round-2");
    }
    names.push_back("total");
    sim::Results ordered;
    for (const std::string& name : names)
        if (const sim::Results::Line* line = results.Find(name)) ordered[name].Merge(line->stats);
    results = ordered;
    int64_t stalls = 0;
    for (int64_t n : stalled)
        stalls += n;
    results["stalled"].SetExact(stalls, 0, 0);
    if (s_iAsserts > 0)
        fprintf(stderr, "pokertourn: %lld assertions during the tournaments\n", (long long)s_iAsserts.load());
    return stalls == 0 ? 0 : 1;
}

sim::Registrar g_oPokerTourn{
    sim::Game{"pokertourn",
              "whole poker tournaments: the human's places and prizes against the fees",
              "--tournament T   0-7 or all (default 0)\n"
              "--tier K         0-4 (default 0)\n"
              "--strategy K     the human's strategy 1-10 but 3 and 8 (default 1)",
              RunPokerTourn,
              64,
              false,
              {}}};

} // namespace

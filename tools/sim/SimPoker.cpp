// dovra-sim poker: random hands of every variant through the table's real game
// object, pot and dealing (the seven casino games through the table's own deal
// and play scripts). Each hand seats two to eight players with random stacks
// and plays random legal actions; what goes in must come back out, so every
// variant's return is exactly 1.
#include "games/poker/PokerCasino.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerHandDriver.h"
#include "games/poker/PokerHandRunner.h"
#include "games/poker/PokerHoldemAI.h"
#include "shell/Player.h"
#include "tools/sim/Sim.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/Random.h"

#include <atomic>
#include <cstring>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A fresh table for the variant with its stakes from a table minimum m.
void SetUpTable(PokerTableCasino& casino, PokerGame& game, int variant, int32_t m) {
    casino.SeatEveryone(MakeMoney(1000, 0));
    casino.m_iSelectedGame = -1; // the game type comes from the variant itself
    game.SetShowCards(false);
    game.OpenTable();
    game.SetVariant(variant);
    game.SetStakesFromMinimum(m);
}

// Two to eight seats taken, each with a random stack: a few chips (all-in at
// once), some bets' worth, or deep.
void SeatRandomPlayers(PokerTableCasino& casino, Random& random, int32_t m) {
    const int n = 2 + int(random.Get(7));
    bool taken[POKER_CASINO_PLAYERS] = {};
    for (int k = 0; k < n;) {
        int cp = int(random.Get(POKER_CASINO_PLAYERS));
        if (!taken[cp]) taken[cp] = true, ++k;
    }
    for (int cp = 0; cp < POKER_CASINO_PLAYERS; ++cp) {
        PokerTableCasino::Seat& s = casino.At(cp);
        s.kind = !taken[cp] ? KIND_EMPTY : cp == 0 ? KIND_HUMAN_PORTRAIT : KIND_COMPUTER;
        int32_t chips;
        switch (random.Get(3)) {
        case 0:
            chips = 1 + int32_t(random.Get(uint32_t(2 * m)));
            break;
        case 1:
            chips = m + int32_t(random.Get(uint32_t(12 * m)));
            break;
        default:
            chips = 20 * m + int32_t(random.Get(uint32_t(200 * m)));
            break;
        }
        s.bankroll = MakeMoney(chips, 0);
    }
}

// The seven casino games through the table's scripts, every seat acting at
// random within the rules: a check or a bet with nothing to call, else a fold,
// a call or a raise. Answers the hands that stalled.
int64_t PlayScriptedTable(sim::Stream& s, int variant, PokerHandTally& tally) {
    static constexpr int32_t kMinimums[4] = {2, 5, 10, 25};
    PokerHandDriver::Setup setup;
    setup.variant = variant;
    setup.minimum = kMinimums[s.random->Get(4)];
    setup.deckSeed = s.random->NextWord();
    PokerHandDriver d(setup);
    PokerPot& pot = d.Game().thePot;
    d.decide = [&](int, int32_t* action) {
        const int r = int(s.random->Get(100));
        if (pot.IsCheckOrBetPossible())
            *action = r < 60 ? POKER_ACTION_CHECK : POKER_ACTION_BET;
        else if (r < 25)
            *action = POKER_ACTION_FOLD;
        else
            *action = r >= 75 && pot.IsRaisePossible() ? POKER_ACTION_RAISE : POKER_ACTION_CALL;
        return true;
    };
    int64_t stalls = 0;
    const std::string line = "variant-" + std::to_string(variant);
    for (int64_t r = 0; r < s.rounds; ++r) {
        SeatRandomPlayers(d.Casino(), *s.random, setup.minimum);
        const PokerHandDriver::Result result = d.PlayHand();
        stalls += result.stalled;
        if (!result.played) continue;
        PokerHandTally one;
        one.hands = 1;
        for (int seat = 0; seat < PokerGame::MAX_SEATS; ++seat)
            one.wagered += d.GetDollarsIn(seat), one.returned += d.GetDollarsOut(seat);
        s.results[line].Add(one.wagered * 100, one.returned * 100);
        tally.Merge(one);
    }
    return stalls;
}

int RunPoker(sim::Context& ctx, sim::Results& results) {
    std::vector<std::string> choices = {"all"};
    for (int v = 0; v < PokerGame::NUM_VARIANTS; ++v)
        choices.push_back(std::to_string(v));
    std::string which = ctx.args.Choice("--variant", choices, "all");
    ctx.args.Finish();
    if (ctx.exact) throw sim::UsageError("poker has no exact mode");
    std::vector<int> variants;
    for (int v = 0; v < PokerGame::NUM_VARIANTS; ++v)
        if (which == "all" || which == std::to_string(v)) variants.push_back(v);

    // The pot reports every broken rule of play by an assertion: any one fails the run.
    static std::atomic<int64_t> s_iAsserts;
    s_iAsserts = 0;
    int listener = AddDebugListener([](const char* text) {
        if (text && strncmp(text, "Assert:", 7) == 0) ++s_iAsserts;
    });

    // Each stream keeps its own counts; they are added up in stream order.
    constexpr int64_t kStreams = 64;
    std::vector<std::vector<PokerHandTally>> tallies(size_t(kStreams),
                                                     std::vector<PokerHandTally>(variants.size()));
    std::vector<int64_t> stalls(size_t(kStreams), 0);
    results = sim::RunRounds(
        ctx,
        [&](sim::Stream& s) {
            static constexpr int32_t kMinimums[4] = {2, 5, 10, 25};
            for (size_t i = 0; i < variants.size(); ++i) {
                if (variants[i] < PokerGame::NUM_CASINO_GAMES) {
                    stalls[size_t(s.index)] += PlayScriptedTable(s, variants[i], tallies[size_t(s.index)][i]);
                    continue;
                }
                PokerTableCasino casino;
                PokerGame game(&casino);
                const int32_t m = kMinimums[s.random->Get(4)];
                SetUpTable(casino, game, variants[i], m);
                game.SeedDeck(s.random->NextWord());
                PokerHandRunner runner(game, s.random);
                const std::string line = "variant-" + std::to_string(variants[i]);
                for (int64_t r = 0; r < s.rounds; ++r) {
                    SeatRandomPlayers(casino, *s.random, m);
                    PokerHandTally one;
                    if (runner.PlayHand(one)) s.results[line].Add(one.wagered * 100, one.returned * 100);
                    tallies[size_t(s.index)][i].Merge(one);
                }
            }
            s.Done(s.rounds);
        },
        kStreams);

    RemoveDebugListener(listener);

    // The counts go to standard error; a variant that lost or made a chip fails the run.
    int status = 0;
    int64_t stalled = 0;
    for (int64_t n : stalls)
        stalled += n;
    if (stalled > 0) {
        fprintf(stderr, "poker: %lld hands stalled\n", (long long)stalled);
        status = 1;
    }
    if (s_iAsserts > 0) {
        fprintf(stderr, "poker: %lld assertions during the hands\n", (long long)s_iAsserts.load());
        status = 1;
    }
    for (size_t i = 0; i < variants.size(); ++i) {
        PokerHandTally t;
        for (const auto& stream : tallies)
            t.Merge(stream[i]);
        if (variants[i] < PokerGame::NUM_CASINO_GAMES)
            fprintf(stderr, "variant-%d: %lld hands through the table's scripts\n", variants[i],
                    (long long)t.hands);
        else
            fprintf(stderr,
                    "variant-%d: %lld hands, %lld showdown levels, %lld side-pot levels, %lld split levels, "
                    "%lld with odd chips, %lld refunded chips, %lld uncontested, %lld bonus payments\n",
                    variants[i], (long long)t.hands, (long long)t.levels, (long long)t.sideLevels,
                    (long long)t.splitLevels, (long long)t.oddChipLevels, (long long)t.refunds,
                    (long long)t.uncontested, (long long)t.bonusPayments);
        if (t.wagered != t.returned || t.unbalanced != 0) {
            fprintf(stderr,
                    "variant-%d: chips were lost or made: %lld put in, %lld paid back, %lld levels off\n",
                    variants[i], (long long)t.wagered, (long long)t.returned, (long long)t.unbalanced);
            status = 1;
        }
    }
    return status;
}

sim::Registrar g_oPoker{sim::Game{"poker",
                                  "random hands of the 23 poker variants; every chip put in comes back out",
                                  "--variant V   0-22 or all (default all): one line per variant",
                                  RunPoker,
                                  20000,
                                  false,
                                  {}}};

} // namespace

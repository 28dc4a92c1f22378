// dovra-sim roulette: a stake on every one of the 161 spots, spun on the
// table's own wheel and settled by its own spots; or summed exactly over the
// 38 pockets. One line per kind of bet, or per spot.
#include "casino/CasinoPlayer.h"
#include "games/roulette/RouletteState.h"
#include "tools/sim/Sim.h"

#include <string>
#include <vector>

namespace {

// Names the result line a spot belongs to. Two table kinds are split by spot number: a street from
// 158 up is a "three", and a column from 148 up is a "dozen". Whatever has no case of its own
// counts as "even". Each name returned here must also stand in RunRoulette's list, which fixes the
// order of the lines.
std::string KindOf(int spot) {
    switch (GetRouletteSpotKind(spot)) {
    case ROULETTE_STRAIGHT:
        return "straight";
    case ROULETTE_SPLIT:
        return "split";
    case ROULETTE_STREET:
        return spot >= 158 ? "three" : "street";
    case ROULETTE_CORNER:
        return "corner";
    case ROULETTE_FIVE:
        return "five";
    case ROULETTE_LINE:
        return "line";
    case ROULETTE_COLUMN:
        return spot >= 148 ? "dozen" : "column";
    default:
        return "even";
    }
}

// One human seat with a bankroll that is topped up every spin.
class SimTable : public RouletteTableHost {
public:
    SimTable() {
        for (int seat = 0; seat < ROULETTE_SEATS; ++seat)
            players[seat].InitSeat(seat, seat == 0 ? KIND_HUMAN_PORTRAIT : KIND_EMPTY);
        players[0].SetName("Sim");
    }
    // The pointer leads into this table's own array, so it is good only while the table lives, and
    // seat must be below ROULETTE_SEATS.
    CasinoPlayer* GetSeatPlayer(int seat) override { return &players[seat]; }
    int32_t GetMinimumBet() override { return 1; }
    int32_t GetMaximumBet() override { return 1000000000; }
    // Every seat gets the same block, whatever number is passed.
    uint8_t* GetGameBlock(int) override { return m_aSettings; }

    CasinoPlayer players[ROULETTE_SEATS];

private:
    uint8_t m_aSettings[ROULETTE_SETTINGS_SIZE] = {};
};

int RunRoulette(sim::Context& ctx, sim::Results& results) {
    const int64_t stakeCents = ctx.args.Cents("--stake", 1000, 1, 100000000);
    const bool perSpot = ctx.args.Flag("--per-spot");
    ctx.args.Finish();
    const Money stake = MoneyFromCents(stakeCents);
    std::vector<std::string> line(ROULETTE_SPOTS);
    // Naming a line creates it, so the kinds are laid down here in display order; otherwise they
    // would follow the order in which the spot numbers first reach them.
    if (!perSpot)
        for (const char* kind :
             {"straight", "split", "street", "three", "corner", "five", "line", "column", "dozen", "even"})
            results[kind];
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot) {
        line[size_t(spot)] = perSpot ? "spot" + std::to_string(spot) : KindOf(spot);
        results[line[size_t(spot)]];
    }
    if (ctx.exact) {
        // Each spot is summed over every pocket once. At the default stake of 1000 cents a spot
        // adds 38 rounds and 38000 cents wagered, so a line shared by three spots ends at 114
        // rounds and 114000 cents.
        for (int spot = 0; spot < ROULETTE_SPOTS; ++spot) {
            sim::Int128 returned = 0;
            for (int n = 0; n < ROULETTE_NUMBERS; ++n)
                if (IsRouletteWinningSpot(spot, n))
                    returned +=
                        GetRoulettePayback(stake, GetRouletteWin(stake, GetRoulettePayoutOdds(spot), 1))
                            .ToCents();
            sim::BetStats one;
            one.SetExact(ROULETTE_NUMBERS, sim::Int128(ROULETTE_NUMBERS) * stakeCents, returned);
            sim::BetStats& total = results[line[size_t(spot)]];
            // SetExact takes whole totals, so what earlier spots of the same kind left in the line
            // is read back and added in.
            total.SetExact(total.Rounds() + one.Rounds(), total.Wagered() + one.Wagered(),
                           total.Returned() + one.Returned());
        }
        return 0;
    }
    // Merged rather than assigned, because results already holds the ordered lines, which the
    // streams also read while they run.
    results.Merge(sim::RunRounds(ctx, [&](sim::Stream& s) {
        SimTable table;
        RouletteState state(&table);
        state.InitializeBets();
        CasinoPlayer& p = table.players[0];
        std::vector<sim::BetStats*> stats;
        for (const sim::Results::Line& l : results.Lines())
            s.results[l.bet]; // every line first, in the table's order
        // The addresses are taken only after every line exists, so nothing is inserted while they
        // are held. Spots of one kind share a pointer.
        for (int spot = 0; spot < ROULETTE_SPOTS; ++spot)
            stats.push_back(&s.results[line[size_t(spot)]]);
        for (int64_t r = 0; r < s.rounds; ++r) {
            // Starting each spin from the same bankroll keeps wins and losses from piling up over
            // a long run.
            p.SetBankroll(Money{100000000, 0});
            state.ResetRound();
            // The stake goes down as the casino's placement moves it, cents and all.
            for (int spot = 0; spot < ROULETTE_SPOTS; ++spot) {
                state.GetBet(spot)->SetAmount(stake, 0, 0);
                p.AddToBankroll(Money{-stake.dollars, -stake.cents});
            }
            state.SpinWheel();
            for (int spot = 0; spot < ROULETTE_SPOTS; ++spot) {
                // All stakes have left the bankroll by now, so the rise across one settlement is
                // the gross return, not the profit: an even-money win on 1000 cents that brings
                // its stake back shows as 2000. Reading the bankroll anew for each spot keeps
                // their returns apart.
                const int64_t before = p.GetBankroll().ToCents();
                state.SettleSpot(0, spot, state.IsWinningSpot(spot));
                stats[size_t(spot)]->Add(stakeCents, p.GetBankroll().ToCents() - before);
            }
            // One spin is one round of progress, though it adds a result for every spot.
            s.Done();
        }
    }));
    return 0;
}

sim::Registrar g_oRoulette{sim::Game{"roulette",
                                     "every spot of the double-zero layout, spun or summed over the pockets",
                                     "--stake D     dollars on each spot, cents allowed (default 10)\n"
                                     "--per-spot    one line per spot (spot0 ... spot160)",
                                     RunRoulette,
                                     1000000,
                                     true,
                                     {}}};

} // namespace

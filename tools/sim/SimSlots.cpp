// dovra-sim slots: one machine of the slot hall at each bet level, spun by the
// machine's own reels, or walked exactly over every stop of the virtual reels.
// Every spin starts with the progressive meter at the same value (its start
// value for the denomination, or --meter dollars), as the exact walk assumes.
#include "games/slots/SlotMachineOdds.h"
#include "tools/sim/Sim.h"

#include <cmath>
#include <memory>

namespace {

int MeterKeyOf(int denomination) {
    if (denomination <= 2) return 0;
    if (denomination == 3) return 1;
    if (denomination <= 5) return 5;
    if (denomination <= 7) return 25;
    return 100;
}

int RunSlots(sim::Context& ctx, sim::Results& results) {
    int machine = int(ctx.args.Int("--machine", -1, 1, 29));
    int denomination = int(ctx.args.Int("--denomination", 1, 0, 11));
    int64_t meterCents = ctx.args.Cents("--meter", -1, 0, int64_t(2000000000) * 100);
    int coins = int(ctx.args.Int("--coins", 0, 1, 5));
    ctx.args.Finish();
    if (machine < 0) throw sim::UsageError("--machine is required");
    if (!IsSlotMachineId(machine)) throw sim::UsageError("--machine must be 1-9 or 11-29");
    int32_t meter = meterCents < 0 ? -1 : int32_t(meterCents / 100);
    std::unique_ptr<SlotMachineUnit> probe(CreateSlotMachineUnit(machine));
    int maxCoins = probe->GetMaxCoins();
    if (coins > maxCoins) throw sim::UsageError("--coins must be from 1 to " + std::to_string(maxCoins));
    std::vector<int> bets;
    for (int b = 1; b <= maxCoins; ++b)
        if (coins == 0 || b == coins) bets.push_back(b);
    int key = MeterKeyOf(denomination);
    int32_t meterValue = meter < 0 ? GetJackpotStartValue(key) : meter;

    if (ctx.exact) {
        SlotMachineOdds odds(machine, denomination, meter);
        for (int bet : bets)
            odds.Prepare(bet);
        for (int bet : bets) {
            sim::BetStats& line = results["coins" + std::to_string(bet)];
            if (odds.IsWholeNumberRatio()) {
                sim::Int128 cases = 0, won = 0;
                odds.WholeNumberTotals(bet, &cases, &won);
                line.SetExact(cases, cases * bet, won);
            } else {
                // The re-draw loop's chances are not a ratio of small whole numbers:
                // the sums are shown to 18 places, the return in full.
                long double won = odds.Evaluate(bet).coinsWon;
                const sim::Int128 scale = sim::Int128(1000000000) * 1000000000;
                line.SetExact(scale, scale * bet, sim::Int128(std::llround(won * 1e18L)));
                line.SetExactReturn(won / bet);
            }
        }
        return 0;
    }

    results = sim::RunRounds(ctx, [&](sim::Stream& s) {
        for (int bet : bets) {
            std::unique_ptr<SlotMachineUnit> unit(CreateSlotMachineUnit(machine));
            FixedSlotMachineHost host(machine, bet, denomination);
            SlotMachineReels reels(unit.get(), &host);
            reels.LoadReels();
            sim::BetStats& line = s.results["coins" + std::to_string(bet)];
            for (int64_t r = 0; r < s.rounds; ++r) {
                host.SetJackpotMeter(key, meterValue);
                unit->ClearShifts();
                unit->coinsBet = bet;
                reels.EvaluateSpin();
                line.Add(bet, reels.win);
                if (bet == bets.back()) s.Done();
            }
        }
    });
    return 0;
}

sim::Registrar g_oSlots{sim::Game{"slots",
                                  "the slot hall's machines: every bet level of one machine",
                                  "--machine N        machine 1-9 or 11-29 (required)\n"
                                  "--coins C          only this bet level\n"
                                  "--denomination I   coin index 0-11 (default 1, 10 cents)\n"
                                  "--meter D          progressive meter in dollars (default its start value)",
                                  RunSlots,
                                  1000000,
                                  true,
                                  {}}};

} // namespace

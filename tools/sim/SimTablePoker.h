// What the poker tables' subcommands share: adding a round's bet money to a
// line, handing an exact sum to the table, and the parts runner over the
// frame's workers.
#pragma once
#include "games/tablepoker/TableRounds.h"
#include "tools/sim/Sim.h"

namespace sim {

inline void AddBet(Results& results, const char* bet, const BetMoney& money) {
    if (money.placed) results[bet].Add(money.wagered, money.returned);
}

inline void SetExactLine(Results& results, const char* bet, const ExactLine& line) {
    results[bet].SetExact(line.rounds, line.wagered, line.returned);
}

inline PartsRunner PartsOn(const Context& ctx, const char* unit) {
    return [&ctx, unit](int64_t count, const std::function<void(int64_t)>& body) {
        RunParts(ctx, count, body, unit);
    };
}

inline RaiseStrategy StrategyOption(Context& ctx) {
    return ctx.args.Choice("--strategy", {"table", "optimal"}, "table") == "optimal" ? RaiseStrategy::Optimal
                                                                                     : RaiseStrategy::Table;
}

} // namespace sim

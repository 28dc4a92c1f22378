// dovra-sim craps: one seat plays every kind of bet on one table, rolled by
// the table's own dice and settled by its own spots; or every bet's decision
// summed exactly over the dice, from the rule book's outcomes and payouts.
#include "casino/CasinoPlayer.h"
#include "games/craps/CrapsGame.h"
#include "games/craps/CrapsState.h"
#include "tools/sim/Sim.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

// A bet kind: its line and the first spot of each type it plays.
struct CrapsLine {
    std::string name;
    std::vector<int> types;
};

std::vector<CrapsLine> Lines() {
    std::vector<CrapsLine> lines = {
        {"pass", {CRAPS_PASS}},
        {"passodds", {CRAPS_PASS_ODDS}},
        {"dontpass", {CRAPS_DONT_PASS}},
        {"dontpassodds", {CRAPS_DONT_PASS_ODDS}},
        {"come", {CRAPS_COME, 19, 20, 21, 22, 23, 24}},
        {"comeodds", {25, 26, 27, 28, 29, 30}},
        {"dontcome", {CRAPS_DONT_COME, 31, 32, 33, 34, 35, 36}},
        {"dontcomeodds", {37, 38, 39, 40, 41, 42}},
    };
    const char* kinds[3] = {"place", "buy", "lay"};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 6; ++i)
            lines.push_back({kinds[k] + std::to_string(kCrapsNumbers[i]), {CRAPS_PLACE + 6 * k + i}});
    lines.push_back({"big6", {CRAPS_BIG_6}});
    lines.push_back({"big8", {CRAPS_BIG_8}});
    for (int i = 0; i < 4; ++i)
        lines.push_back({"hard" + std::to_string(4 + 2 * i), {CRAPS_HARD_4 + i}});
    const std::pair<const char*, int> props[] = {
        {"two", CRAPS_TWO},       {"three", CRAPS_THREE},        {"eleven", CRAPS_ELEVEN},
        {"twelve", CRAPS_TWELVE}, {"anyseven", CRAPS_ANY_SEVEN}, {"anycraps", CRAPS_ANY_CRAPS},
        {"horn", CRAPS_HORN},     {"field", CRAPS_FIELD}};
    for (const auto& p : props)
        lines.push_back({p.first, {p.second}});
    return lines;
}

struct Options {
    int32_t stake = 60;
    int32_t multiple = 2;
    bool working = false;
};

// One human seat at a table without a room: the chip in hand is the stake,
// full odds at one click, the dice thrown for the table.
class SimTable : public CrapsTableHost {
public:
    explicit SimTable(const Options& o) {
        WriteCrapsDefaultOptions(m_aOptions);
        const int32_t multiples[5] = {1, 2, 3, 5, 10};
        for (int i = 0; i < 5; ++i)
            if (multiples[i] == o.multiple) m_aOptions[CRAPS_OPTION_ODDS_INDEX] = uint8_t(i);
        m_aOptions[CRAPS_OPTION_FULL_ODDS] = 1;
        m_aOptions[CRAPS_OPTION_NO_SHOOTER] = 1;
        m_aOptions[CRAPS_OPTION_BETS_WORKING] = o.working ? 1 : 0;
        player.InitSeat(0, KIND_HUMAN_PORTRAIT);
        player.SetName("Sim");
        for (int seat = 1; seat < CRAPS_SEATS; ++seat)
            m_aEmpty[seat - 1].InitSeat(seat, KIND_EMPTY);
    }
    CasinoPlayer* GetSeatPlayer(int seat) override {
        return seat == 0 ? &player : seat > 0 && seat < CRAPS_SEATS ? &m_aEmpty[seat - 1] : nullptr;
    }
    // The smallest table of the casino's machines: every stake goes down as it is.
    int32_t GetMinimumBet() override { return 1; }
    int32_t GetMaximumBet() override { return 1000000000; }
    uint8_t* GetGameBlock(int) override { return m_aOptions; }

    CasinoPlayer player;

private:
    CasinoPlayer m_aEmpty[CRAPS_SEATS - 1];
    uint8_t m_aOptions[CRAPS_OPTIONS_SIZE];
};

constexpr int32_t kBankroll = 100000000;

void PlayStream(const Options& o, const std::vector<CrapsLine>& lines, sim::Stream& s) {
    SimTable table(o);
    CrapsState state(&table);
    state.Init();
    CrapsGame game(&state, nullptr);
    CasinoPlayer& p = table.player;
    // Each spot's open decision: what went down for it, and its line.
    std::array<int64_t, CRAPS_SPOTS> wager{};
    std::array<int, CRAPS_SPOTS> lineOf{};
    lineOf.fill(-1);
    for (size_t l = 0; l < lines.size(); ++l)
        for (int type : lines[l].types)
            lineOf[size_t(GetCrapsFirstSpotOfType(type))] = int(l);
    for (const CrapsLine& l : lines)
        s.results[l.name]; // every line first: the table keeps them in one vector
    std::vector<sim::BetStats*> stats;
    for (const CrapsLine& l : lines)
        stats.push_back(&s.results[l.name]);

    auto click = [&](int type) {
        CrapsBet* bet = state.GetBetOfType(type);
        const int64_t before = p.GetBankroll().ToCents();
        p.SetCurrentBet(Money{o.stake, 0});
        if (!bet->AddChip()) return;
        const int64_t paid = before - p.GetBankroll().ToCents();
        if (paid > 0) wager[size_t(bet->GetSpot())] += paid;
    };
    for (int64_t r = 0; r < s.rounds; ++r) {
        p.SetBankroll(Money{kBankroll, 0});
        state.SetCurrentSeat(0, true);
        const bool on = state.point != 0;
        for (const CrapsLine& line : lines) {
            const int first = line.types.front();
            if (IsCrapsOdds(first)) {
                for (int type : line.types)
                    if (state.HasBetOfType(0, GetCrapsFlatTypeOfOdds(type)) && !state.HasBetOfType(0, type))
                        click(type);
            } else if (first == CRAPS_COME || first == CRAPS_DONT_COME) {
                if (on) click(first);
            } else if (!state.HasBetOfType(0, first)) {
                click(first);
            }
        }
        p.inRound = 1;
        state.SetCurrentSeat(-1, false);
        state.RollDice();
        state.SetCurrentSeat(0, false);
        for (int spot = CRAPS_SPOTS - 1; spot >= 0; --spot) {
            CrapsBet* bet = state.GetBet(spot);
            if (!bet->HasBet(0, 0) || lineOf[size_t(spot)] < 0) continue;
            const int outcome = state.GetBetOutcome(bet->GetType());
            const Money stake = bet->GetAmount(0, 0);
            const int64_t before = p.GetBankroll().ToCents();
            bet->Settle(0, outcome);
            if (outcome == CRAPS_NO_ACTION) continue;
            const bool staysUp = IsCrapsPlace(bet->GetType()) && outcome == CRAPS_WIN;
            const int64_t back = p.GetBankroll().ToCents() - before + (staysUp ? stake.ToCents() : 0);
            stats[size_t(lineOf[size_t(spot)])]->Add(wager[size_t(spot)], back);
            // A won place bet stays up: its next decision stakes the same chips.
            wager[size_t(spot)] = staysUp ? stake.ToCents() : 0;
        }
        // Come bets that had no action carry their decision to the number.
        for (int box : {int(CRAPS_COME), int(CRAPS_DONT_COME)}) {
            const int moved = GetCrapsMovedType(box, state.die1 + state.die2);
            const size_t from = size_t(GetCrapsFirstSpotOfType(box));
            if (moved >= 0 && state.GetBet(int(from))->HasBet(0, 0) &&
                state.GetBetOutcome(box) == CRAPS_NO_ACTION) {
                wager[size_t(GetCrapsFirstSpotOfType(moved))] = wager[from];
                wager[from] = 0;
            }
        }
        game.ClearTable();
        game.EndRoll();
        state.ResetRound();
        s.Done();
    }
}

// ---- exact

constexpr int kPoints[7] = {0, 4, 5, 6, 8, 9, 10};

int PointIndex(int point) {
    for (int i = 0; i < 7; ++i)
        if (kPoints[i] == point) return i;
    return 0;
}

// The expected return (dollars) of one decision of `type` at `amount`, from each point.
std::array<long double, 7> DecisionValue(int type, int32_t amount, bool working) {
    // Values by (type, point); a come or don't come bet in the box turns into the bet on its number.
    std::array<std::array<long double, 7>, CRAPS_BET_TYPES> v{}, next{};
    for (int iteration = 0; iteration < 2000; ++iteration) {
        long double change = 0;
        for (int t = 0; t < CRAPS_BET_TYPES; ++t)
            for (int pi = 0; pi < 7; ++pi) {
                if (t != type && !(type == CRAPS_COME && IsCrapsComeNumber(t)) &&
                    !(type == CRAPS_DONT_COME && IsCrapsDontComeNumber(t)))
                    continue;
                long double sum = 0;
                for (int d1 = 1; d1 <= 6; ++d1)
                    for (int d2 = 1; d2 <= 6; ++d2) {
                        const CrapsRoll roll{d1, d2, kPoints[pi], working};
                        const int outcome = GetCrapsBetOutcome(t, roll);
                        const int np = PointIndex(GetCrapsNextPoint(kPoints[pi], d1 + d2));
                        int32_t num = 1, den = 1;
                        GetCrapsPayout(t, d1 + d2, kPoints[pi], &num, &den);
                        // A winning horn is paid on a quarter of its stake.
                        const int32_t stake = t == CRAPS_HORN && outcome == CRAPS_WIN ? amount / 4 : amount;
                        long double value = 0;
                        if (outcome == CRAPS_WIN)
                            value = (long double)(int64_t(stake) * num / den + stake);
                        else if (outcome == CRAPS_RETURNED)
                            value = amount;
                        else if (outcome == CRAPS_NO_ACTION) {
                            const int moved = GetCrapsMovedType(t, d1 + d2);
                            value = v[size_t(moved >= 0 ? moved : t)][size_t(np)];
                        }
                        sum += value;
                    }
                next[size_t(t)][size_t(pi)] = sum / 36;
                const long double d = next[size_t(t)][size_t(pi)] - v[size_t(t)][size_t(pi)];
                change = std::max(change, d < 0 ? -d : d);
            }
        v = next;
        if (change < 1e-20L) break; // settled far below the 12 decimals shown
    }
    return v[size_t(type)];
}

// How often the table stands at each point before a roll, in the long run.
std::array<long double, 7> PointFrequencies() {
    std::array<long double, 7> pi{1, 0, 0, 0, 0, 0, 0};
    for (int iteration = 0; iteration < 2000; ++iteration) {
        std::array<long double, 7> next{};
        for (int p = 0; p < 7; ++p)
            for (int d1 = 1; d1 <= 6; ++d1)
                for (int d2 = 1; d2 <= 6; ++d2)
                    next[size_t(PointIndex(GetCrapsNextPoint(kPoints[p], d1 + d2)))] += pi[size_t(p)] / 36;
        pi = next;
    }
    return pi;
}

long double SumProbability(int sum) {
    return (6 - (sum > 7 ? sum - 7 : 7 - sum)) / 36.0L;
}

void Exact(const Options& o, const std::vector<CrapsLine>& lines, sim::Results& results) {
    const std::array<long double, 7> freq = PointFrequencies();
    std::map<std::pair<int, int32_t>, std::array<long double, 7>> values; // by type and amount
    for (const CrapsLine& line : lines) {
        const int first = line.types.front();
        long double wagered = 0, returned = 0;
        // Each start of a decision: its weight, type, amount and point.
        auto add = [&](long double weight, int type, int32_t amount, int point) {
            if (weight <= 0) return;
            wagered += weight * (amount + GetCrapsCommission(type, amount));
            auto it = values.find({type, amount});
            if (it == values.end())
                it = values.emplace(std::make_pair(type, amount), DecisionValue(type, amount, o.working))
                         .first;
            returned += weight * it->second[size_t(PointIndex(point))];
        };
        if (first == CRAPS_PASS || first == CRAPS_DONT_PASS) {
            add(1, first, o.stake, 0); // made on the come-out
        } else if (first == CRAPS_PASS_ODDS || first == CRAPS_DONT_PASS_ODDS) {
            for (int n : kCrapsNumbers) // taken as the point is set
                add(SumProbability(n), first, GetCrapsMaxOdds(first, o.stake, o.multiple, n), n);
        } else if (first == CRAPS_COME || first == CRAPS_DONT_COME) {
            for (int p = 1; p < 7; ++p) // made on every roll with a point
                add(freq[size_t(p)], first, o.stake, kPoints[p]);
        } else if (IsCrapsOdds(first)) {
            // Taken after the bet in the box moved to its number on a roll with a point.
            const int box = IsCrapsComeOdds(first) ? CRAPS_COME : CRAPS_DONT_COME;
            for (int p = 1; p < 7; ++p)
                for (int n : kCrapsNumbers) {
                    const int type = GetCrapsOddsTypeOfFlat(GetCrapsMovedType(box, n));
                    add(freq[size_t(p)] * SumProbability(n), type,
                        GetCrapsMaxOdds(type, o.stake, o.multiple, n), GetCrapsNextPoint(kPoints[p], n));
                }
        } else {
            const int32_t amount =
                first == CRAPS_HORN ? CrapsBet::GetHornClickAmount(Money{o.stake, 0}, 1) : o.stake;
            for (int p = 0; p < 7; ++p)
                add(freq[size_t(p)], first, amount, kPoints[p]);
        }
        // A million decisions, in cents.
        const long double scale = 1e6L * 100;
        sim::BetStats& stats = results[line.name];
        stats.SetExact(1000000, sim::Int128(wagered * scale + 0.5L), sim::Int128(returned * scale + 0.5L));
        stats.SetExactReturn(wagered > 0 ? returned / wagered : 0);
    }
}

int RunCraps(sim::Context& ctx, sim::Results& results) {
    Options o;
    o.stake = int32_t(ctx.args.Int("--stake", 60, 1, 1000000));
    o.multiple = int32_t(ctx.args.Int("--odds-multiple", 2, 1, 10));
    if (o.multiple != 1 && o.multiple != 2 && o.multiple != 3 && o.multiple != 5 && o.multiple != 10)
        throw sim::UsageError("--odds-multiple takes 1, 2, 3, 5 or 10");
    o.working = ctx.args.Flag("--come-out-working");
    ctx.args.Finish();
    const std::vector<CrapsLine> lines = Lines();
    for (const CrapsLine& l : lines)
        results[l.name];
    if (ctx.exact) {
        Exact(o, lines, results);
        return 0;
    }
    results.Merge(sim::RunRounds(ctx, [&](sim::Stream& s) { PlayStream(o, lines, s); }));
    return 0;
}

sim::Registrar g_oCraps{
    sim::Game{"craps",
              "every craps bet by one seat, rolled by the table or summed over the dice",
              "--stake D            dollars of each flat bet (default 60)\n"
              "--odds-multiple M    1, 2, 3, 5 or 10 times the flat bet (default 2)\n"
              "--come-out-working   place and buy bets and come odds work on the come-out",
              RunCraps,
              1000000,
              true,
              {}}};

} // namespace

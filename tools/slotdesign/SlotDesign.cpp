// slotdesign ID [ID...] [--seed S] [--target R] [--iterations N] [--cap C]
// [--rearrange]: searches how
// many of the 64 virtual-reel entries name each physical stop, so that the
// machine's exact return at its maximum bet comes close to the target and every
// other bet stays inside the hall's bounds. Machines given together share their
// reels; no stop takes more than C entries (12); with --rearrange the search
// also swaps symbols between the symbol stops of a reel. Prints the symbols,
// the counts per stop, one line per reel, and the returns.
#include "games/slots/SlotMachineOdds.h"
#include "zellib/platform/Random.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The machine's own unit with physical reels the search may rearrange.
class DesignUnit : public SlotMachineUnit {
public:
    DesignUnit(SlotMachineUnit* base, int32_t (*physical)[SLOT_PHYSICAL_STOPS])
        : m_poBase(base), m_aPhysical(physical) {}
    int32_t GetCabinetPicture() override { return m_poBase->GetCabinetPicture(); }
    int32_t GetBackgroundPicture() override { return m_poBase->GetBackgroundPicture(); }
    int32_t GetGlassPicture() override { return m_poBase->GetGlassPicture(); }
    int32_t GetBlurPicture() override { return m_poBase->GetBlurPicture(); }
    int32_t GetSymbolPicture() override { return m_poBase->GetSymbolPicture(); }
    int32_t GetReelY() override { return m_poBase->GetReelY(); }
    int32_t GetBlurY() override { return m_poBase->GetBlurY(); }
    int32_t GetWinPicture() override { return m_poBase->GetWinPicture(); }
    int32_t GetStopSpacing() override { return m_poBase->GetStopSpacing(); }
    int32_t GetPayRowMarkerPicture() override { return m_poBase->GetPayRowMarkerPicture(); }
    int32_t GetPayCellMarkerPicture() override { return m_poBase->GetPayCellMarkerPicture(); }
    int32_t GetDenominationPicture() override { return m_poBase->GetDenominationPicture(); }
    int32_t IsLargeFormat() override { return m_poBase->IsLargeFormat(); }
    bool IsProgressive() override { return m_poBase->IsProgressive(); }
    int32_t GetNumberOfPayLines() override { return m_poBase->GetNumberOfPayLines(); }
    int32_t GetNumberOfPayColumns() override { return Base()->GetNumberOfPayColumns(); }
    int32_t GetMaxCoins() override { return m_poBase->GetMaxCoins(); }
    bool HasShiftSymbols() override { return m_poBase->HasShiftSymbols(); }
    int32_t GetShiftDirection(int symbol) override { return m_poBase->GetShiftDirection(symbol); }
    int32_t GetVirtualStop(int reel, int index) override { return m_poBase->GetVirtualStop(reel, index); }
    int32_t GetPhysicalSymbol(int reel, int stop) override { return m_aPhysical[reel][stop]; }
    int32_t GetPay(int row, int column) override { return m_poBase->GetPay(row, column); }
    int32_t GetCombinationMultiplier(int index) override { return Base()->GetCombinationMultiplier(index); }
    int32_t GetNumberOfCombinations() override { return Base()->GetNumberOfCombinations(); }
    const CombinationRecord* GetCombination(int index) override { return Base()->GetCombination(index); }
    int32_t GetBaseSymbol(int symbol) override { return m_poBase->GetBaseSymbol(symbol); }

private:
    // The lists of a machine that keeps one per bet follow the coins of the spin.
    SlotMachineUnit* Base() {
        m_poBase->coinsBet = coinsBet;
        return m_poBase.get();
    }
    std::unique_ptr<SlotMachineUnit> m_poBase;
    int32_t (*m_aPhysical)[SLOT_PHYSICAL_STOPS];
};

struct Machine {
    int id;
    std::vector<std::unique_ptr<SlotMachineOdds>> odds; // the default coin first, then the meter's extremes
};

using Counts = int[SLOT_REELS][SLOT_PHYSICAL_STOPS];

double Cost(std::vector<Machine>& machines, const Counts& counts, double target, bool print) {
    SlotMachineOdds::ReelWeights w;
    SlotMachineOdds::WeightsFromCounts(counts, w);
    double cost = 0;
    for (Machine& m : machines) {
        double maxBetReturn[3] = {0, 0, 0};
        for (size_t k = 0; k < m.odds.size(); ++k) {
            SlotMachineOdds& o = *m.odds[k];
            int maxBet = o.GetMaxCoins();
            for (int bet = 1; bet <= maxBet; ++bet) {
                SlotMachineOdds::Outcome out = o.Evaluate(bet, w);
                double r = double(out.Return(bet));
                if (print && k == 0)
                    printf("machine %d bet %d: return %.6f hit %.4f top 1 in %.0f\n", m.id, bet, r,
                           double(out.hitRate), out.topRate > 0 ? double(1 / out.topRate) : 0.0);
                if (k == 0 && bet == maxBet) {
                    cost += 1000 * (r - target) * (r - target);
                    double hitTarget = o.GetUnit()->GetNumberOfPayLines() > 1 ? 0.30 : 0.16;
                    cost += 2 * (double(out.hitRate) - hitTarget) * (double(out.hitRate) - hitTarget);
                    double topShare = double(out.topRate) * o.GetUnit()->GetPay(maxBet, 0) / maxBet;
                    if (topShare > 0.15) cost += 100 * (topShare - 0.15) * (topShare - 0.15);
                    if (topShare < 0.02) cost += 100 * (0.02 - topShare) * (0.02 - topShare);
                }
                if (bet == maxBet) maxBetReturn[k] = r;
                double lo = bet == maxBet ? 0.895 : 0.74, hi = bet == maxBet ? 0.965 : 0.975;
                if (r < lo) cost += 5000 * (lo - r) * (lo - r);
                if (r > hi) cost += 5000 * (r - hi) * (r - hi);
            }
        }
        // A progressive machine's meter must be won now and then: its return at the
        // coin that pays the meter the most coins stands clearly above the least.
        if (m.odds.size() == 3 && maxBetReturn[1] - maxBetReturn[2] < 0.01) {
            double gap = 0.01 - (maxBetReturn[1] - maxBetReturn[2]);
            cost += 5000 * gap * gap;
        }
    }
    return cost;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> ids;
    uint32_t seed = 1;
    double target = 0.935;
    long iterations = 20000;
    bool rearrange = false;
    int cap = 12;
    const char* usage =
        "usage: slotdesign ID [ID...] [--seed S] [--target R] [--cap C] [--iterations N] [--rearrange]\n";
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--help") || !strcmp(argv[i], "-h")) {
            fputs(usage, stdout);
            return 0;
        }
        if (!strcmp(argv[i], "--seed") && i + 1 < argc)
            seed = uint32_t(atol(argv[++i]));
        else if (!strcmp(argv[i], "--target") && i + 1 < argc)
            target = atof(argv[++i]);
        else if (!strcmp(argv[i], "--cap") && i + 1 < argc)
            cap = atoi(argv[++i]);
        else if (!strcmp(argv[i], "--rearrange"))
            rearrange = true;
        else if (!strcmp(argv[i], "--iterations") && i + 1 < argc)
            iterations = atol(argv[++i]);
        else {
            // A machine id; anything else (a mistyped option) is a usage error
            // rather than a long search for the default machine.
            char* end = nullptr;
            long id = strtol(argv[i], &end, 10);
            if (!*argv[i] || *end || id < 1) {
                fprintf(stderr, "slotdesign: unknown argument %s\n", argv[i]);
                fputs(usage, stderr);
                return 2;
            }
            ids.push_back(int(id));
        }
    }
    if (ids.empty()) {
        fputs(usage, stderr);
        return 2;
    }
    // The physical reels, shared by every machine given (they share their reels).
    static int32_t physical[SLOT_REELS][SLOT_PHYSICAL_STOPS];
    {
        std::unique_ptr<SlotMachineUnit> first(CreateSlotMachineUnit(ids[0]));
        for (int r = 0; r < SLOT_REELS; ++r)
            for (int s = 0; s < SLOT_PHYSICAL_STOPS; ++s)
                physical[r][s] = first->GetPhysicalSymbol(r, s);
    }
    std::vector<Machine> machines;
    auto prepare = [&] {
        for (Machine& m : machines)
            for (auto& o : m.odds) {
                o->Reset();
                for (int bet = 1; bet <= o->GetMaxCoins(); ++bet)
                    o->Prepare(bet);
            }
    };
    for (int id : ids) {
        Machine m{id, {}};
        auto make = [&](int denomination) {
            return std::make_unique<SlotMachineOdds>(
                std::make_unique<DesignUnit>(CreateSlotMachineUnit(id), physical), id, denomination);
        };
        m.odds.push_back(make(1));
        if (m.odds[0]->GetUnit()->IsProgressive()) {
            // The meter pays the most coins at 5 cents and the fewest at 1,000 dollars.
            m.odds.push_back(make(0));
            m.odds.push_back(make(11));
        }
        machines.push_back(std::move(m));
    }
    prepare();
    SlotMachineUnit* unit = machines[0].odds[0]->GetUnit();
    bool multiLine = unit->GetNumberOfPayLines() > 1;
    Counts counts = {};
    for (int r = 0; r < SLOT_REELS; ++r) {
        int left = SLOT_VIRTUAL_STOPS;
        for (int s = 0; s < SLOT_PHYSICAL_STOPS; s += 2)
            counts[r][s] = 4, left -= 4;
        for (int s = 1; left > 0; s = (s + 2) % SLOT_PHYSICAL_STOPS | 1)
            ++counts[r][s], --left;
    }
    // Every symbol stays on its reel; on a progressive machine so does the blank
    // above each symbol of the top combination, so the top can rest on the lower
    // row, the line that wins the meter.
    bool keepBelowTop[SLOT_REELS][SLOT_PHYSICAL_STOPS] = {};
    if (unit->IsProgressive()) {
        for (int i = 0; i < unit->GetNumberOfCombinations(); ++i) {
            const CombinationRecord* rec = unit->GetCombination(i);
            if (rec->payColumn != 0) continue;
            for (int r = 0; r < SLOT_REELS; ++r)
                for (int s = 0; s < SLOT_PHYSICAL_STOPS; s += 2) {
                    int symbol = physical[r][s];
                    bool top = rec->kind == 5 ? rec->symbols[r] == symbol : rec->symbols[0] == symbol;
                    for (int w = 1; w < 6 && rec->kind != 1 && rec->kind != 5; ++w)
                        top = top || rec->symbols[w] == symbol;
                    if (top) keepBelowTop[r][(s + SLOT_PHYSICAL_STOPS - 1) % SLOT_PHYSICAL_STOPS] = true;
                }
        }
    }
    int reelOf = 0;
    auto minimum = [&](int stop) {
        return unit->GetPhysicalSymbol(0, stop) != SLOT_BLANK || keepBelowTop[reelOf][stop] ? 1 : 0;
    };
    Random random(seed);
    double cost = Cost(machines, counts, target, false), best = cost;
    Counts bestCounts;
    memcpy(bestCounts, counts, sizeof counts);
    static int32_t bestPhysical[SLOT_REELS][SLOT_PHYSICAL_STOPS];
    memcpy(bestPhysical, physical, sizeof physical);
    for (long it = 0; it < iterations; ++it) {
        double t = 0.02 * (1 - double(it) / double(iterations)) + 1e-6;
        int r = int(random.Get(SLOT_REELS));
        if (rearrange && random.Get(25) == 0) {
            // Swap the symbols of two symbol stops of a reel.
            int a = 2 * int(random.Get(SLOT_PHYSICAL_STOPS / 2)),
                b = 2 * int(random.Get(SLOT_PHYSICAL_STOPS / 2));
            if (physical[r][a] == physical[r][b]) continue;
            std::swap(physical[r][a], physical[r][b]);
            prepare();
            double next = Cost(machines, counts, target, false);
            if (next <= cost || double(random.Get(1000000)) / 1e6 < std::exp((cost - next) / t)) {
                cost = next;
                if (cost < best) {
                    best = cost, memcpy(bestCounts, counts, sizeof counts);
                    memcpy(bestPhysical, physical, sizeof physical);
                }
            } else {
                std::swap(physical[r][a], physical[r][b]);
                prepare();
            }
            continue;
        }
        int from = int(random.Get(SLOT_PHYSICAL_STOPS)), to = int(random.Get(SLOT_PHYSICAL_STOPS));
        // Weights spread like a real machine's: no stop takes more than the cap of the 64 entries.
        reelOf = r;
        if (from == to || counts[r][from] <= minimum(from) || counts[r][to] >= cap) continue;
        --counts[r][from], ++counts[r][to];
        int blanks = 0;
        for (int s = 1; s < SLOT_PHYSICAL_STOPS; s += 2)
            blanks += counts[r][s];
        double next = blanks < (multiLine ? 2 : 1) ? 1e9 : Cost(machines, counts, target, false);
        if (next <= cost || double(random.Get(1000000)) / 1e6 < std::exp((cost - next) / t)) {
            cost = next;
            if (cost < best) {
                best = cost, memcpy(bestCounts, counts, sizeof counts);
                memcpy(bestPhysical, physical, sizeof physical);
            }
        } else {
            ++counts[r][from], --counts[r][to];
        }
    }
    memcpy(physical, bestPhysical, sizeof physical);
    prepare();
    printf("cost %.6f\n", best);
    for (int r = 0; r < SLOT_REELS; ++r) {
        printf("physical %d:", r);
        for (int s = 0; s < SLOT_PHYSICAL_STOPS; s += 2)
            printf(" %d", physical[r][s]);
        printf("\n");
    }
    for (int r = 0; r < SLOT_REELS; ++r) {
        printf("reel %d:", r);
        for (int s = 0; s < SLOT_PHYSICAL_STOPS; ++s)
            printf(" %d", bestCounts[r][s]);
        printf("\n");
    }
    Cost(machines, bestCounts, target, true);
    return 0;
}

// dovra-sim keno: every ticket kind the keno dialog sells, paid by the
// casino's own pay table, in games drawn by the casino's own draw or summed
// exactly over the hits of 20 numbers drawn from 80.
#include "casino/KenoPayout.h"
#include "tools/sim/Sim.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct KenoKind {
    std::string name;
    KenoTicketRecord ticket; // picks filled per stream, or a bet on a part of the board
};

std::vector<KenoKind> Kinds() {
    std::vector<KenoKind> kinds;
    auto add = [&](std::string name, int mode, int spots, int price, bool special) {
        KenoKind k;
        k.name = std::move(name);
        k.ticket.cPickMode = int8_t(mode);
        k.ticket.cDollarsPerGame = int8_t(price);
        k.ticket.ucSpecialBet = special ? 1 : 0;
        for (int i = 0; i < spots; ++i)
            k.ticket.aucNumbers[i] = uint8_t(i + 1); // replaced by drawn picks in a simulated run
        kinds.push_back(k);
    };
    for (int n = 1; n <= 15; ++n)
        for (int price : {n >= 10 ? 2 : 1, 5, 10, 20})
            add(std::to_string(n) + "-spot $" + std::to_string(price), KENO_MODE_OWN_PICK, n, price, false);
    for (int price : {5, 10})
        add("20-spot $" + std::to_string(price), KENO_MODE_OWN_PICK, 20, price, false);
    for (int n = 4; n <= 6; ++n)
        for (int price : {7, 14, 28, 70})
            add("special " + std::to_string(n) + "-spot $" + std::to_string(price), KENO_MODE_OWN_PICK, n,
                price, true);
    add("edge $5", KENO_MODE_EDGE, 0, 5, false);
    add("top-half $5", KENO_MODE_TOP_HALF, 0, 5, false);
    add("left-half $5", KENO_MODE_LEFT_HALF, 0, 5, false);
    return kinds;
}

// The numbers a ticket counts as hits.
std::vector<int> Counted(const KenoTicketRecord& t) {
    std::vector<int> in;
    const int mode = t.GetModeByte();
    for (int n = 1; n <= KENO_NUMBER_COUNT; ++n) {
        const uint8_t* picks = t.aucNumbers;
        const bool hit = mode >= KENO_MODE_EDGE
                             ? IsKenoPartNumber(mode, n)
                             : std::find(picks, picks + CountKenoSpots(t), n) != picks + CountKenoSpots(t);
        if (hit) in.push_back(n);
    }
    return in;
}

sim::Int128 Choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    sim::Int128 c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

int RunKeno(sim::Context& ctx, sim::Results& results) {
    ctx.args.Finish();
    const std::vector<KenoKind> kinds = Kinds();
    if (ctx.exact) {
        for (const KenoKind& k : kinds) {
            // Each hit count h stands for C(good, h) x C(80 - good, 20 - h) equally
            // likely draws; one draw of each count is paid by the real settlement.
            const std::vector<int> good = Counted(k.ticket);
            std::vector<int> other;
            for (int n = 1; n <= KENO_NUMBER_COUNT; ++n)
                if (std::find(good.begin(), good.end(), n) == good.end()) other.push_back(n);
            const int g = int(good.size());
            sim::Int128 rounds = 0, returned = 0;
            for (int h = 0; h <= KENO_DRAWN_COUNT; ++h) {
                const sim::Int128 ways = Choose(g, h) * Choose(KENO_NUMBER_COUNT - g, KENO_DRAWN_COUNT - h);
                if (ways == 0) continue;
                uint8_t drawn[KENO_DRAWN_COUNT];
                for (int i = 0; i < KENO_DRAWN_COUNT; ++i)
                    drawn[i] = uint8_t(i < h ? good[size_t(i)] : other[size_t(i - h)]);
                rounds += ways;
                returned += ways * ComputeTicketWinnings(k.ticket, drawn) * 100;
            }
            results[k.name].SetExact(rounds, rounds * k.ticket.cDollarsPerGame * 100, returned);
        }
        return 0;
    }
    results = sim::RunRounds(ctx, [&](sim::Stream& s) {
        std::vector<KenoKind> mine = kinds;
        for (KenoKind& k : mine) {
            // The stream's own picks, as a quick pick would make them.
            const int spots = CountKenoSpots(k.ticket);
            uint8_t picks[KENO_DRAWN_COUNT];
            DrawKenoNumbers(picks);
            for (int i = 0; i < spots; ++i)
                k.ticket.aucNumbers[i] = picks[i];
        }
        for (const KenoKind& k : mine)
            s.results[k.name]; // every line in the table's order
        for (int64_t r = 0; r < s.rounds; ++r) {
            uint8_t drawn[KENO_DRAWN_COUNT];
            DrawKenoNumbers(drawn);
            for (const KenoKind& k : mine)
                s.results[k.name].Add(int64_t(k.ticket.cDollarsPerGame) * 100,
                                      int64_t(ComputeTicketWinnings(k.ticket, drawn)) * 100);
            s.Done();
        }
    });
    return 0;
}

sim::Registrar g_oKeno{sim::Game{
    "keno", "keno tickets of every kind, paid by the casino's pay table", "", RunKeno, 1000000, true, {}}};

} // namespace

// dovra-sim baccarat: one seat at the baccarat table, through the table's own
// state, bets, deal and score card. Flat: the minimum on each of banker,
// player and tie every round; ai: a computer character picks its spot and
// amount. --exact weighs every ordering of the first six cards of a fresh
// eight-deck shoe (the cards a coup leaves unused are summed over).
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "games/baccarat/BaccaratAI.h"
#include "games/baccarat/BaccaratDeal.h"
#include "games/baccarat/BaccaratState.h"
#include "shell/ShellUtilities.h"
#include "tools/sim/Sim.h"
#include "zellib/platform/Random.h"

#include <array>
#include <mutex>
#include <string>

namespace {

// Measures the return of baccarat bets in two ways that share one settlement routine. When
// simulating, each stream builds its own table and state, deals coups, settles the bets one spot
// at a time and adds stake and return to the lines. When exact, the first two cards split the work
// into 100 parts; each part sets the hands card by card, lets the state's draw rules decide on
// third cards and weighs each settled return by the card orderings behind it. Arrays are indexed
// by spot kind throughout: 0 tie, 1 banker, 2 player.
constexpr const char* kLines[3] = {"tie", "banker", "player"}; // by spot kind
constexpr int kDeckCards = 416;
// Four cards open a coup and each side can take one more, so no coup uses more than six.
constexpr int kExactCards = 6;

struct Options {
    int32_t minimum = 5, maximum = 1000;
    bool ai = false;
    int character = 13;
};

// Holds the options by reference, so they must outlive the table. Workers cannot share a table,
// because seat 0's bankroll changes with each bet.
class SimTable : public BaccaratTableHost {
public:
    explicit SimTable(const Options& o) : m_oOptions(o) {
        for (int seat = 0; seat < BAC_SEATS; ++seat)
            players[seat].InitSeat(seat, seat == 0 ? KIND_COMPUTER : KIND_EMPTY);
        players[0].SetCharacter(o.character);
        BaccaratSettings(m_aBlock).WriteDefaults();
    }
    CasinoPlayer* GetSeatPlayer(int seat) override {
        return seat >= 0 && seat < BAC_SEATS ? &players[seat] : nullptr;
    }
    int32_t GetMinimumBet() override { return m_oOptions.minimum; }
    int32_t GetMaximumBet() override { return m_oOptions.maximum; }
    uint8_t* GetGameBlock(int) override { return m_aBlock; }

    CasinoPlayer players[BAC_SEATS];

private:
    const Options& m_oOptions;
    uint8_t m_aBlock[BACCARAT_SETTINGS_SIZE] = {};
};

// Seat 0 stakes `dollars` on the spot of this kind alone and is settled:
// answers what came back to the bankroll, in cents.
int64_t SettleOneSpot(BaccaratState& state, CasinoPlayer& p, int kind, int32_t dollars) {
    BaccaratBet* bet = state.GetBet(kind);
    // The return is read off the bankroll and includes the stake. With 100,000,000 cents before
    // and 500 staked, a bet paid even money leaves 100,000,500; less the 99,999,500 left after
    // staking, that is 1,000. A lost bet gives 0.
    const int64_t before = p.GetBankroll().ToCents();
    const Money amount{dollars, 0};
    bet->PlaceChip(&amount, 0, true);
    const int64_t staked = before - p.GetBankroll().ToCents();
    state.SettleSeat(0);
    const int64_t returned = p.GetBankroll().ToCents() - (before - staked);
    // The spot is emptied so that the next call, often on the same cards, settles its own bet
    // alone.
    bet->ClearAll();
    return returned;
}

Options ReadOptions(sim::Context& ctx) {
    Options o;
    // Choice lets through only the listed numbers, so stoi cannot fail here.
    o.minimum = std::stoi(ctx.args.Choice("--minimum", {"5", "10", "25", "100"}, "5"));
    GetTableStakes(o.minimum, &o.minimum, &o.maximum);
    o.ai = ctx.args.Choice("--bet", {"flat", "ai"}, "flat") == "ai";
    o.character = int(ctx.args.Int("--character", 13, 13, 22));
    ctx.args.Finish();
    if (ctx.exact && o.ai) throw sim::UsageError("--exact weighs flat bets only");
    return o;
}

// ---- the exact enumeration

struct ExactSums {
    sim::Int128 rounds = 0;
    std::array<sim::Int128, 3> returned{};
};

class ExactCoups {
public:
    ExactCoups(const Options& o) : m_oOptions(o), m_oTable(o), m_oState(&m_oTable) {
        m_oState.InitTable();
        m_oTable.players[0].SetBankroll(Money{1000000, 0});
    }
    // Every coup whose first card has value v1 and second v2.
    ExactSums Run(int v1, int v2) {
        m_oSums = ExactSums{};
        int counts[10];
        // Cards are grouped by baccarat value. Ten, jack, queen and king all count 0, giving 4 *
        // 32 = 128 cards; each value from 1 to 9 has 32, and 128 + 9 * 32 = 416.
        for (int v = 0; v < 10; ++v)
            counts[v] = v == 0 ? 128 : 32;
        // The number of ordered ways to draw these two cards. Different values such as 3 and 7
        // give 32 * 32 = 1024; two fives give 32 * 31 = 992, as the first five is gone.
        const sim::Int128 w = sim::Int128(counts[v1]) * (counts[v2] - (v1 == v2 ? 1 : 0));
        counts[v1]--, counts[v2]--;
        ClearHands();
        m_oState.SetCard(BAC_PLAYER_HAND, 0, CardOf(v1));
        m_oState.SetCard(BAC_BANKER_HAND, 0, CardOf(v2));
        for (int v3 = 0; v3 < 10; ++v3) {
            const sim::Int128 w3 = w * counts[v3];
            counts[v3]--;
            m_oState.SetCard(BAC_PLAYER_HAND, 1, CardOf(v3));
            for (int v4 = 0; v4 < 10; ++v4) {
                // counts already lacks the cards set before this one, so the weight is that of
                // drawing without replacement. Each loop puts its card back afterwards, or the
                // next value would be weighed against a short shoe.
                const sim::Int128 w4 = w3 * counts[v4];
                counts[v4]--;
                m_oState.SetCard(BAC_BANKER_HAND, 1, CardOf(v4));
                Draws(counts, w4, 4);
                counts[v4]++;
            }
            counts[v3]++;
        }
        return m_oSums;
    }

private:
    static CardValue CardOf(int value) { return MakeCard(value == 0 ? 10 : value, SUIT_SPADES); }
    void ClearHands() {
        for (int slot = 0; slot < BAC_HAND_CARDS; ++slot)
            m_oState.SetCard(BAC_PLAYER_HAND, slot, 0), m_oState.SetCard(BAC_BANKER_HAND, slot, 0);
    }
    // The third cards as the rules ask for them, each value weighed by the cards left.
    void Draws(int* counts, sim::Int128 w, int used) {
        // The third cards of the coup tried before may still lie here; they must go before the
        // state is asked who draws.
        m_oState.SetCard(BAC_PLAYER_HAND, 2, 0);
        m_oState.SetCard(BAC_BANKER_HAND, 2, 0);
        if (!m_oState.PlayerDraws()) {
            BankerDraw(counts, w, used);
            return;
        }
        for (int v = 0; v < 10; ++v) {
            if (!counts[v]) continue;
            counts[v]--;
            m_oState.SetCard(BAC_PLAYER_HAND, 2, CardOf(v));
            m_oState.SetCard(BAC_BANKER_HAND, 2, 0);
            // The card was taken out of counts one statement earlier, so the 1 restores the number
            // there was to choose from.
            BankerDraw(counts, w * (counts[v] + 1), used + 1);
            counts[v]++;
        }
        m_oState.SetCard(BAC_PLAYER_HAND, 2, 0);
    }
    void BankerDraw(int* counts, sim::Int128 w, int used) {
        if (!m_oState.BankerDraws()) {
            Leaf(w, used);
            return;
        }
        for (int v = 0; v < 10; ++v) {
            if (!counts[v]) continue;
            m_oState.SetCard(BAC_BANKER_HAND, 2, CardOf(v));
            // counts is left alone here because no further card is drawn after the banker's.
            Leaf(w * counts[v], used + 1);
        }
        m_oState.SetCard(BAC_BANKER_HAND, 2, 0);
    }
    // A dealt coup: its weight times the orderings of the unused cards of the six.
    void Leaf(sim::Int128 w, int used) {
        // Brings coups of four, five and six cards to the same scale. If both sides stand, used is
        // 4 and the weight is multiplied by 412 * 411; after one draw by 411; after two by
        // nothing. All the leaves together then add up to 416 * 415 * 414 * 413 * 412 * 411.
        for (int k = used; k < kExactCards; ++k)
            w *= kDeckCards - k;
        m_oSums.rounds += w;
        for (int kind = 0; kind < 3; ++kind)
            m_oSums.returned[kind] +=
                w * SettleOneSpot(m_oState, m_oTable.players[0], kind, m_oOptions.minimum);
    }

    const Options& m_oOptions;
    // Must stay declared before the state, which is given its address: members are built in this
    // order and destroyed in reverse.
    SimTable m_oTable;
    BaccaratState m_oState;
    ExactSums m_oSums;
};

void RunExact(sim::Context& ctx, const Options& o, sim::Results& results) {
    ExactSums total;
    std::mutex lock;
    sim::RunParts(
        ctx, 100,
        [&](int64_t part) {
            // The generator is installed before the table is built, so a random draw made during
            // setup comes from this part's own fixed seed and not from a source shared with other
            // workers.
            Random random{uint32_t(part + 1)};
            ScopedRandomSource source{&random};
            ExactCoups coups(o);
            const ExactSums sums = coups.Run(int(part / 10), int(part % 10));
            // Only the adding up is locked. The sums are integers, so the order in which parts
            // finish does not change the total.
            std::lock_guard<std::mutex> guard(lock);
            total.rounds += sums.rounds;
            for (int kind = 0; kind < 3; ++kind)
                total.returned[kind] += sums.returned[kind];
        },
        "first two cards");
    // In cents. The product needs 128 bits: about 5.0e15 orderings times 10,000 cents at the 100
    // dollar table is 5.0e19, beyond a 64-bit integer.
    const sim::Int128 stake = sim::Int128(o.minimum) * 100;
    sim::Int128 returned = 0;
    for (int kind : {BAC_BANKER, BAC_PLAYER, BAC_TIE}) {
        results[kLines[kind]].SetExact(total.rounds, total.rounds * stake, total.returned[kind]);
        returned += total.returned[kind];
    }
    results["total"].SetExact(total.rounds, total.rounds * stake * 3, returned);
}

// ---- rounds

int RunBaccarat(sim::Context& ctx, sim::Results& results) {
    const Options o = ReadOptions(ctx);
    if (ctx.exact) {
        RunExact(ctx, o, results);
        return 0;
    }
    // Naming the lines here fixes their order in the table and keeps a spot that was never bet on
    // as a line of zeros.
    for (const char* line : {"banker", "player", "tie", "total"})
        results[line];
    results.Merge(sim::RunRounds(ctx, [&](sim::Stream& s) {
        SimTable table(o);
        BaccaratState state(&table);
        BaccaratAI ai(&state);
        state.InitTable();
        for (const char* line : {"banker", "player", "tie", "total"})
            s.results[line]; // every line first: references into the table stay valid
        sim::BetStats* lines[3] = {&s.results["tie"], &s.results["banker"], &s.results["player"]};
        sim::BetStats& total = s.results["total"];
        CasinoPlayer& p = table.players[0];
        const Money bankroll{1000000, 0};
        for (int64_t r = 0; r < s.rounds; ++r) {
            state.ClearTable();
            p.SetBankroll(bankroll);
            BaccaratDeal(&state, 0, false).DealAll();
            int64_t wagered = 0, returned = 0;
            if (o.ai) {
                // The amount is asked for before the spot. Both calls may draw from the stream's
                // generator, so swapping them could change the result of a given seed.
                const int32_t dollars = ai.GetBetAmount(0);
                const int kind = BaccaratAI::ChooseSpotKind();
                const int64_t back = SettleOneSpot(state, p, kind, dollars);
                lines[kind]->Add(int64_t(dollars) * 100, back);
                wagered = int64_t(dollars) * 100, returned = back;
            } else {
                // The three bets are settled on the same coup, each placed and cleared in turn.
                for (int kind = 0; kind < 3; ++kind) {
                    const int64_t back = SettleOneSpot(state, p, kind, o.minimum);
                    lines[kind]->Add(int64_t(o.minimum) * 100, back);
                    wagered += int64_t(o.minimum) * 100, returned += back;
                }
            }
            // One entry a round, even with three bets: they hang on the same cards, so counting
            // them as separate rounds would distort the standard error.
            total.Add(wagered, returned);
            state.RecordHand();
            s.Done();
        }
    }));
    return 0;
}

sim::Registrar g_oBaccarat{
    sim::Game{"baccarat",
              "one seat at the baccarat table: banker, player and tie",
              "--minimum 5|10|25|100   table stakes (default 5)\n"
              "--bet flat|ai           the minimum on each spot every round, or one bet\n"
              "                        chosen as a computer character does (default flat)\n"
              "--character 13-22       the character of --bet ai (default 13)",
              RunBaccarat,
              1000000,
              true,
              {}}};

} // namespace

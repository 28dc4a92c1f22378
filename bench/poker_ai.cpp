// Time of the computer players' first decision of a betting round, the one
// that rates the hand against every holding the opponents could have, with
// one and with seven opponents. "frame_share" is the share of a 16.7 ms frame
// one decision takes (the goal is below 0.125).
#include "games/poker/Deck.h"
#include "games/poker/PokerCasino.h"
#include "games/poker/PokerDrawai.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerHoldemAI.h"
#include "games/poker/PokerStudAI.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr double kFrameSeconds = 0.0167;

// Searches the deck by card number and returns the deck's own Card, which the deck goes on
// holding, so callers must not delete it. The result is null when no card has that number.
Card* DeckCard(PokerGame& game, int number) {
    Deck* d = game.GetDeck();
    for (int i = 0; i < d->Size(); ++i)
        if (d->At(i)->GetNumber() == number) return d->At(i);
    return nullptr;
}

// A table of the variant with the seats 0 .. opponents dealt in, each with
// `cards` cards from a shuffled order, and `widow` widow cards.
struct BenchTable {
    BenchTable(int variant, int opponents, int cards, int widow) : random(17), source(&random) {
        casino.SeatEveryone(MakeMoney(100000, 0));
        casino.m_iSelectedGame = -1;
        game = std::make_unique<PokerGame>(&casino);
        game->SetShowCards(false);
        game->OpenTable();
        game->SetVariant(variant);
        game->SetStakesFromMinimum(10);
        std::vector<int> order(52);
        for (int i = 0; i < 52; ++i)
            order[size_t(i)] = i;
        // Works down from position 51 to 1, swapping each with a position at or below it. The
        // generator starts from the fixed seed 17, so every run deals the same cards and timings
        // can be compared.
        for (int i = 51; i > 0; --i)
            std::swap(order[size_t(i)], order[random.Get(uint32_t(i + 1))]);
        size_t next = 0;
        // Visits all eight seats, so those beyond `opponents` are explicitly marked as not
        // playing, with pot index -1. With one opponent, seats 0 and 1 play and seats 2 to 7 are
        // skipped.
        for (int s = 0; s < 8; ++s) {
            PokerPlayer* p = game->GetPlayer(s);
            p->SetStrategy(1);
            const bool in = s <= opponents;
            p->SetPlayerStatus(in ? PokerPlayer::ACTIVE : PokerPlayer::NOTPLAYING);
            p->SetPotIndex(in ? s : -1);
            if (!in) continue;
            for (int c = 0; c < cards; ++c)
                p->GetHand()->AddToFront(DeckCard(*game, order[next++]));
        }
        // The widow follows the last seat's cards in the order, so it changes with the number of
        // opponents while seat 0's hand does not: for two cards a seat it starts at order[4] with
        // one opponent and at order[16] with seven.
        for (int c = 0; c < widow; ++c)
            game->GetWidow()->GetHand()->AddToFront(DeckCard(*game, order[next++]));
        // The pot's player count has to match the indexes 0 .. opponents given to the seats above.
        game->thePot.Initialize(short(opponents + 1));
        game->thePot.StartBettingRound(0, 3);
        // The decision functions are passed no seat, and the checks after the loops read index 0,
        // so seat 0 must be the one to act.
        game->SetCurrentPlayer(0);
    }
    // Declaration order matters: `source` takes the address of `random` and `game` that of
    // `casino`, so each must be built after, and destroyed before, what it points to.
    Random random;
    ScopedRandomSource source;
    PokerTableCasino casino;
    std::unique_ptr<PokerGame> game;
};

// Times the loop itself: the share of a frame one decision takes.
template <class F> void Run(benchmark::State& state, F decide) {
    // `decide` must undo the previous iteration's rating itself, and that reset is timed too. A
    // decision of 2 ms gives 0.002 / 0.0167, a share of about 0.12.
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state)
        decide();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.counters["frame_share"] = seconds / double(state.iterations()) / kFrameSeconds;
}

// Adds the first n entries of the ahead, tied and behind counts, giving the number of holdings
// rated however they compared.
int64_t Holdings(const int32_t* a, const int32_t* t, const int32_t* b, int n) {
    int64_t sum = 0;
    for (int i = 0; i < n; ++i)
        sum += a[i] + t[i] + b[i];
    return sum;
}

void HoldemFlop(benchmark::State& state) {
    const int opponents = int(state.range(0));
    BenchTable t(0, opponents, 2, 3);
    Run(state, [&] {
        // No round leaves -1 here, so the hand is rated afresh in each iteration instead of the
        // last rating being reused.
        t.game->aiState.widow.shWidowCardsRated[0] = -1;
        benchmark::DoNotOptimize(ChooseTexasHoldemAction(3, opponents + 1, opponents + 1));
    });
    const PokerWidowAIState& w = t.game->aiState.widow;
    // Two own cards and three widow cards leave 47 unseen, which make 47 * 46 / 2 = 1081 opposing
    // pairs. Any other total means the timing covered a different amount of work.
    if (Holdings(w.lPairsAhead[0], w.lPairsTied[0], w.lPairsBehind[0], 6) != 1081)
        state.SkipWithError("the flop was not rated against every holding");
}

void OmahaHighLowFlop(benchmark::State& state) {
    const int opponents = int(state.range(0));
    BenchTable t(2, opponents, 4, 3);
    Run(state, [&] {
        t.game->aiState.widow.shWidowCardsRated[0] = -1;
        benchmark::DoNotOptimize(ChooseOmahaHighLowAction(3, opponents + 1, opponents + 1));
    });
    const PokerWidowAIState& w = t.game->aiState.widow;
    // Four own cards and three widow cards leave 45 unseen, so 45 * 44 / 2 = 990 pairs, and the
    // two entries together count each pair twice.
    if (Holdings(w.lPairsAhead[0], w.lPairsTied[0], w.lPairsBehind[0], 2) != 2 * 990)
        state.SkipWithError("the flop was not rated against every holding");
}

void DrawWithDiscards(benchmark::State& state) {
    const int opponents = int(state.range(0));
    BenchTable t(5, opponents, 5, 0);
    bool discard[5];
    Run(state, [&] {
        // Starts the hand's AI state over, so the bet and the discards that follow are both worked
        // out again each time.
        t.game->aiState.DealDrawHand();
        benchmark::DoNotOptimize(ChooseDrawBetAction(true, opponents + 1, opponents + 1, 1));
        ChooseDrawDiscards(discard, opponents + 1);
        benchmark::DoNotOptimize(discard);
    });
}

void SevenStudSeventhStreet(benchmark::State& state) {
    const int opponents = int(state.range(0));
    BenchTable t(3, opponents, 7, 0);
    Run(state, [&] {
        t.game->aiState.DealStudSeat(0);
        benchmark::DoNotOptimize(ChooseSevenStudAction(7, opponents + 1, opponents + 1, 5));
    });
    const PokerStudAIState& st = t.game->aiState.stud;
    if (st.lOpponentBetter[0][1] + st.lOpponentTied[0][1] + st.lOpponentWorse[0][1] == 0)
        state.SkipWithError("seventh street was not rated against the opponent's holdings");
}

void StudHighLowSeventhStreet(benchmark::State& state) {
    const int opponents = int(state.range(0));
    BenchTable t(4, opponents, 7, 0);
    Run(state, [&] {
        t.game->aiState.DealStudSeat(0);
        benchmark::DoNotOptimize(ChooseSevenStudWildAction(7, opponents + 1, opponents + 1, 5));
    });
    int64_t holdings = 0;
    for (int32_t n : t.game->aiState.stud.lSplitOutcomeCount[0][1])
        holdings += n;
    if (holdings == 0) state.SkipWithError("seventh street was not rated against the opponent's holdings");
}

void FiveStudStreet(benchmark::State& state) {
    const int opponents = int(state.range(0));
    BenchTable t(15, opponents, 4, 0);
    // Done once before Run starts its clock, so its cost stays out of frame_share.
    ComputeBestNextCardValues();
    Run(state, [&] {
        t.game->aiState.DealStudSeat(0);
        benchmark::DoNotOptimize(ChooseFiveStudAction(4, opponents + 1, opponents + 1, 5));
    });
    const PokerStudAIState& st = t.game->aiState.stud;
    // Seat 1 is in play with one opponent as well as with seven, so its entry serves both cases. A
    // sum of zero means no holding was counted.
    if (st.lOpponentBetter[0][1] + st.lOpponentTied[0][1] + st.lOpponentWorse[0][1] == 0)
        state.SkipWithError("the street was not rated against the opponent's holdings");
}

// The suit split's first round: the straight completions of all four cards
// still to come and the suit half of every suit both ways.
void SuitSplitFirstRound(benchmark::State& state) {
    const int opponents = int(state.range(0));
    BenchTable t(20, opponents, 4, 4);
    t.game->SetSuitSplitPosition(2);
    Run(state, [&] {
        t.game->aiState.DealWidowSeat(0);
        benchmark::DoNotOptimize(ChooseSuitSplitAction(0, opponents + 1, opponents + 1));
    });
    // The mark is compared with the round passed to the decision, 0 here and 2 for the cross widow
    // below.
    if (t.game->aiState.widow.shWidowCardsRated[0] != 0) state.SkipWithError("the hand was not rated");
}

// The cross widow's second round, its costliest: both lines show a card, so
// the opponents' lows are counted with each line and the low draws of both.
void CrossWidowSecondRound(benchmark::State& state) {
    const int opponents = int(state.range(0));
    BenchTable t(21, opponents, 4, 5);
    Run(state, [&] {
        t.game->aiState.DealWidowSeat(0);
        benchmark::DoNotOptimize(ChooseCrossWidowAction(2, opponents + 1, opponents + 1));
    });
    const PokerWidowAIState& w = t.game->aiState.widow;
    // One usable line, vertical or horizontal, is enough to pass.
    if (w.shWidowCardsRated[0] != 2 || !(w.bHighVertOK[0] || w.bHighHorizOK[0]))
        state.SkipWithError("the lines were not rated");
}

} // namespace

// Seven is the most opponents BenchTable can seat. A larger argument would raise the pot's player
// count past the eight seats it fills.
BENCHMARK(HoldemFlop)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(OmahaHighLowFlop)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawWithDiscards)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(SevenStudSeventhStreet)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(StudHighLowSeventhStreet)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(FiveStudStreet)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(SuitSplitFirstRound)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(CrossWidowSecondRound)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);

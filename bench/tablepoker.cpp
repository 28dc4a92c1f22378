// Speed of the banked poker tables' rules: five-card rankings and pai gow
// house-way settings, each as a count per second and "per_frame", how many
// fit in one 16.7 ms frame.
#include "games/tablepoker/PaiGowAI.h"
#include "games/tablepoker/PokerRanker.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr double kFrameSeconds = 0.0167;

std::vector<CardValue> Deck(bool joker) {
    std::vector<CardValue> deck;
    for (int s = 1; s <= 4; ++s)
        for (int r = 2; r <= 14; ++r)
            deck.push_back(MakeCard(r, s));
    if (joker) deck.push_back(MakeCard(RANK_JOKER, 0));
    return deck;
}

// count hands of n cards each, dealt from shuffles of the deck.
std::vector<CardValue> Hands(int count, int n, bool joker) {
    std::mt19937 rng(29);
    std::vector<CardValue> deck = Deck(joker), out;
    for (int i = 0; i < count; ++i) {
        std::shuffle(deck.begin(), deck.end(), rng);
        out.insert(out.end(), deck.begin(), deck.begin() + n);
    }
    return out;
}

void PerFrame(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations());
    state.counters["per_frame"] =
        benchmark::Counter(kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_RankPokerHand(benchmark::State& state) {
    auto hands = Hands(4096, 5, false);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RankPokerHand(&hands[i * 5], 5));
        i = (i + 1) & 4095;
    }
    PerFrame(state);
}
BENCHMARK(BM_RankPokerHand);

void BM_ComparePokerHands(benchmark::State& state) {
    auto hands = Hands(4096, 10, false);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComparePokerHands(&hands[i * 10], &hands[i * 10 + 5], 5));
        i = (i + 1) & 4095;
    }
    PerFrame(state);
}
BENCHMARK(BM_ComparePokerHands);

void BM_HouseWay(benchmark::State& state) {
    auto hands = Hands(4096, 7, true);
    PaiGowAI ai;
    size_t i = 0;
    CardValue low1, low2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ai.SetHouseWayCards(&hands[i * 7], &low1, &low2));
        i = (i + 1) & 4095;
    }
    PerFrame(state);
}
BENCHMARK(BM_HouseWay);

} // namespace

// Speed of the poker evaluations the computer players run every frame: each
// benchmark reports evaluations per second and "per_frame", how many fit in
// one 16.7 ms frame.
#include "games/poker/PokerHand.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

constexpr double kFrameSeconds = 0.0167;

uint8_t DeckByte(int i) {
    return uint8_t(((4 - i / 13) << 4) | (i % 13));
}

// Hands of `naturals` distinct random cards plus `wilds` wild cards.
std::vector<PokerHand> RandomHands(int count, int naturals, int wilds, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = i;
    std::vector<PokerHand> hands(static_cast<size_t>(count));
    for (auto& h : hands) {
        std::shuffle(deck.begin(), deck.end(), rng);
        for (int i = 0; i < naturals; ++i)
            h.AddCard(PokerCard::FromByte(DeckByte(deck[i])));
        for (int i = 0; i < wilds; ++i)
            h.AddCard(PokerCard(WildRank, WildSuit));
    }
    return hands;
}

// Times the whole benchmark loop once, so "per_frame" is a plain count.
class FrameCounter {
public:
    FrameCounter() : m_start(std::chrono::steady_clock::now()) {}
    void Report(benchmark::State& state) const {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
        const double items = double(state.iterations());
        state.SetItemsProcessed(state.iterations());
        state.counters["per_frame"] = seconds > 0 ? items / seconds * kFrameSeconds : 0.0;
    }

private:
    std::chrono::steady_clock::time_point m_start;
};

void EvaluateHands(benchmark::State& state, int naturals, int wilds, bool high) {
    auto hands = RandomHands(4096, naturals, wilds, 1234);
    size_t i = 0;
    FrameCounter frame;
    for (auto _ : state) {
        PokerHandValue v;
        hands[i].Evaluate(v, high, !high ? false : true, true, high, false, false, false);
        benchmark::DoNotOptimize(v);
        i = (i + 1) & 4095;
    }
    frame.Report(state);
}

void BM_HighFiveCards(benchmark::State& state) {
    EvaluateHands(state, 5, 0, true);
}
void BM_HighSevenCards(benchmark::State& state) {
    EvaluateHands(state, 7, 0, true);
}
void BM_HighSevenCardsOneWild(benchmark::State& state) {
    EvaluateHands(state, 6, 1, true);
}
void BM_HighSevenCardsTwoWild(benchmark::State& state) {
    EvaluateHands(state, 5, 2, true);
}
void BM_AceToFiveLowSevenCards(benchmark::State& state) {
    EvaluateHands(state, 7, 0, false);
}

void BM_QuickAceToFiveLowSevenCards(benchmark::State& state) {
    auto hands = RandomHands(4096, 7, 0, 99);
    size_t i = 0;
    FrameCounter frame;
    for (auto _ : state) {
        PokerHandValue v;
        hands[i].EvaluateAceToFiveLow(v);
        benchmark::DoNotOptimize(v);
        i = (i + 1) & 4095;
    }
    frame.Report(state);
}

// Four Omaha hole cards and a three-card flop out of one shuffled deck.
std::vector<std::pair<PokerHand, PokerHand>> OmahaDeals(int count) {
    std::mt19937 rng(77);
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = i;
    std::vector<std::pair<PokerHand, PokerHand>> deals(static_cast<size_t>(count));
    for (auto& [hole, flop] : deals) {
        std::shuffle(deck.begin(), deck.end(), rng);
        for (int i = 0; i < 4; ++i)
            hole.AddCard(PokerCard::FromByte(DeckByte(deck[i])));
        for (int i = 4; i < 7; ++i)
            flop.AddCard(PokerCard::FromByte(DeckByte(deck[i])));
    }
    return deals;
}

void BM_OmahaFlopRating(benchmark::State& state) {
    auto deals = OmahaDeals(64);
    size_t i = 0;
    FrameCounter frame;
    for (auto _ : state) {
        int32_t out[15];
        deals[i].first.RateOmahaWithWidow(deals[i].second, out);
        benchmark::DoNotOptimize(out);
        i = (i + 1) & 63;
    }
    frame.Report(state);
}

void BM_OmahaFlopOpponentsHeadsUp(benchmark::State& state) {
    auto deals = OmahaDeals(64);
    size_t i = 0;
    FrameCounter frame;
    for (auto _ : state) {
        int32_t better, tie, worse;
        deals[i].first.CountOmahaOpponentHands(deals[i].second, better, tie, worse, true);
        benchmark::DoNotOptimize(better);
        i = (i + 1) & 63;
    }
    frame.Report(state);
}

void BM_HoldemFlopOpponentsHeadsUp(benchmark::State& state) {
    auto deals = OmahaDeals(64);
    std::vector<PokerHand> holes;
    for (auto& d : deals) {
        PokerHand h;
        h.AddCard(d.first.GetCard(0));
        h.AddCard(d.first.GetCard(1));
        holes.push_back(h);
    }
    size_t i = 0;
    FrameCounter frame;
    for (auto _ : state) {
        int32_t better, tie, worse;
        holes[i].CountHoldemOpponentHands(deals[i].second, better, tie, worse, 0);
        benchmark::DoNotOptimize(better);
        i = (i + 1) & 63;
    }
    frame.Report(state);
}

// Seventh street heads-up: seven own cards, the opponent's four up cards and three unseen.
void BM_StudSeventhStreetHeadsUp(benchmark::State& state) {
    std::mt19937 rng(5);
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = i;
    struct Deal {
        PokerHand own, showing;
        PokerCardBag unseen;
    };
    std::vector<Deal> deals(16);
    for (auto& d : deals) {
        std::shuffle(deck.begin(), deck.end(), rng);
        for (int i = 0; i < 7; ++i)
            d.own.AddCard(PokerCard::FromByte(DeckByte(deck[i])));
        for (int i = 7; i < 11; ++i)
            d.showing.AddCard(PokerCard::FromByte(DeckByte(deck[i])));
        d.unseen.SetFullDeck();
        d.unseen.RemoveHand(d.own);
        d.unseen.RemoveHand(d.showing);
    }
    size_t i = 0;
    FrameCounter frame;
    for (auto _ : state) {
        int32_t out[3];
        deals[i].own.CountStudOpponentHands(deals[i].unseen, deals[i].showing, 3, out);
        benchmark::DoNotOptimize(out);
        i = (i + 1) & 15;
    }
    frame.Report(state);
}

} // namespace

BENCHMARK(BM_HighFiveCards);
BENCHMARK(BM_HighSevenCards);
BENCHMARK(BM_HighSevenCardsOneWild);
BENCHMARK(BM_HighSevenCardsTwoWild);
BENCHMARK(BM_AceToFiveLowSevenCards);
BENCHMARK(BM_QuickAceToFiveLowSevenCards);
BENCHMARK(BM_OmahaFlopRating);
BENCHMARK(BM_OmahaFlopOpponentsHeadsUp);
BENCHMARK(BM_HoldemFlopOpponentsHeadsUp);
BENCHMARK(BM_StudSeventhStreetHeadsUp);

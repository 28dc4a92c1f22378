// Speed of the poker evaluations the computer players run every frame. Where
// the code was made faster, each iteration runs the previous code and the
// current one over the same input and checks that they agree: "before_ns" and
// "after_ns" are their times per item (the fastest iteration of each),
// "speedup" their ratio; the reported time is the current code's. "per_frame"
// is how many items the current code fits in one 16.7 ms frame.
#include "games/poker/PokerEvaluator.h"
#include "games/poker/PokerHand.h"

#include "bench/poker_eval/EnumerateAll.h"

#include "tests/games/poker/PokerReference.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

using PokerEvaluator::HighTables;
using PokerEvaluator::PokerHighState;
using PokerEvaluator::PokerHighTables;

constexpr double kFrameSeconds = 0.0167;

uint8_t DeckByte(int i) {
    return uint8_t(((4 - i / 13) << 4) | (i % 13));
}

// Runs before() and after() (each answering a checksum of what it computed)
// once per iteration and reports both; `items` is what one call evaluates.
template <typename Before, typename After>
void Compare(benchmark::State& state, double items, Before before, After after) {
    using Clock = std::chrono::steady_clock;
    double bestBefore = std::numeric_limits<double>::max(), bestAfter = bestBefore;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const uint64_t a = before();
        const auto t1 = Clock::now();
        const uint64_t b = after();
        const auto t2 = Clock::now();
        if (a != b) {
            state.SkipWithError("the current code disagrees with the previous code");
            return;
        }
        const double sb = std::chrono::duration<double>(t1 - t0).count();
        const double sa = std::chrono::duration<double>(t2 - t1).count();
        bestBefore = std::min(bestBefore, sb);
        bestAfter = std::min(bestAfter, sa);
        state.SetIterationTime(sa);
    }
    state.SetItemsProcessed(int64_t(double(state.iterations()) * items));
    state.counters["before_ns"] = bestBefore / items * 1e9;
    state.counters["after_ns"] = bestAfter / items * 1e9;
    state.counters["speedup"] = bestBefore / bestAfter;
    state.counters["per_frame"] = kFrameSeconds / (bestAfter / items);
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

// PokerHand::Evaluate with the standard high options, against the previous
// evaluation of the same card bytes.
void EvaluateHands(benchmark::State& state, int naturals, int wilds) {
    auto hands = RandomHands(4096, naturals, wilds, 1234);
    Compare(
        state, 4096,
        [&] {
            uint64_t sum = 0;
            for (auto& h : hands)
                sum += pokerref::Evaluate(pokerref::Bytes(h), h.Size(), StandardHighFlags);
            return sum;
        },
        [&] {
            uint64_t sum = 0;
            for (auto& h : hands) {
                PokerHandValue v;
                h.Evaluate(v, true, true, true, true, false, false, false);
                sum += v.GetKey();
            }
            return sum;
        });
}

void BM_HighFiveCards(benchmark::State& state) {
    EvaluateHands(state, 5, 0);
}
void BM_HighSevenCards(benchmark::State& state) {
    EvaluateHands(state, 7, 0);
}
void BM_HighSevenCardsOneWild(benchmark::State& state) {
    EvaluateHands(state, 6, 1);
}
void BM_HighSevenCardsTwoWild(benchmark::State& state) {
    EvaluateHands(state, 5, 2);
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

void BM_AceToFiveLowSevenCards(benchmark::State& state) {
    auto hands = RandomHands(4096, 7, 0, 1234);
    size_t i = 0;
    FrameCounter frame;
    for (auto _ : state) {
        PokerHandValue v;
        hands[i].Evaluate(v, false, false, true, false, false, false, false);
        benchmark::DoNotOptimize(v);
        i = (i + 1) & 4095;
    }
    frame.Report(state);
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

// The same 10,000,000 random seven-card hands, seven bytes each.
const std::vector<uint8_t>& TenMillionHands() {
    static const std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> b(size_t(10'000'000) * 7);
        std::mt19937 rng(2024);
        std::array<int, 52> deck;
        for (int i = 0; i < 52; ++i)
            deck[size_t(i)] = i;
        for (size_t h = 0; h < 10'000'000; ++h) {
            // A partial shuffle: the first seven places of a fresh permutation.
            for (int i = 0; i < 7; ++i) {
                int j = i + int(rng() % unsigned(52 - i));
                std::swap(deck[size_t(i)], deck[size_t(j)]);
                b[h * 7 + size_t(i)] = DeckByte(deck[size_t(i)]);
            }
        }
        return b;
    }();
    return bytes;
}

// The sum of value(hand) over seven-byte hands.
template <class Value> uint64_t SumOverHands(const std::vector<uint8_t>& b, Value value) {
    uint64_t sum = 0;
    for (size_t i = 0; i < b.size(); i += 7)
        sum += value(&b[i]);
    return sum;
}

// Today's sum of the hands' values (sum(hands)) against the previous Evaluate
// with the standard high options.
template <class Sum> void CompareSumOnHands(benchmark::State& state, Sum sum) {
    const auto& b = TenMillionHands();
    Compare(
        state, 1e7,
        [&] {
            return SumOverHands(b,
                                [](const uint8_t* h) { return pokerref::Evaluate(h, 7, StandardHighFlags); });
        },
        [&] { return sum(b); });
}

// Today's evaluation of each hand against the previous one.
template <class Value> void CompareOnHands(benchmark::State& state, Value value) {
    CompareSumOnHands(state, [&value](const std::vector<uint8_t>& b) { return SumOverHands(b, value); });
}

// Evaluate with the standard high options, random order; with the argument 1
// the check of the bytes takes its portable form (no counting instruction).
void BM_SevenCardsRandomEvaluate(benchmark::State& state) {
    PokerEvaluator::LimitHighCheckToPortable(state.range(0) == 1);
    CompareOnHands(state, [](const uint8_t* h) { return PokerEvaluator::Evaluate(h, 7, StandardHighFlags); });
    PokerEvaluator::LimitHighCheckToPortable(false);
}

// HighOf on the same hands, as Evaluate.
void BM_SevenCardsRandomHighOf(benchmark::State& state) {
    PokerEvaluator::LimitHighCheckToPortable(state.range(0) == 1);
    CompareOnHands(state, [](const uint8_t* h) { return PokerEvaluator::HighOf(h, 7); });
    PokerEvaluator::LimitHighCheckToPortable(false);
}

// What the entry points' check of their bytes costs: each iteration sums the
// same hands' values by ValueOfSeven (no check), Evaluate and HighOf in turn,
// so that a busy machine slows all three alike. "evaluate_share" and
// "highof_share" are ValueOfSeven's time over theirs (the fastest iteration
// of each); the argument 1 takes the portable check.
void BM_SevenCardsRandomCheckCost(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    PokerEvaluator::LimitHighCheckToPortable(state.range(0) == 1);
    const auto& b = TenMillionHands();
    const PokerHighTables& t = HighTables();
    double best[3] = {1e9, 1e9, 1e9};
    for (auto _ : state) {
        uint64_t sums[3];
        double seconds[3];
        for (int k = 0; k < 3; ++k) {
            const auto t0 = Clock::now();
            if (k == 0)
                sums[k] =
                    SumOverHands(b, [&t](const uint8_t* h) { return PokerHighState::ValueOfSeven(h, t); });
            else if (k == 1)
                sums[k] = SumOverHands(
                    b, [](const uint8_t* h) { return PokerEvaluator::Evaluate(h, 7, StandardHighFlags); });
            else
                sums[k] = SumOverHands(b, [](const uint8_t* h) { return PokerEvaluator::HighOf(h, 7); });
            seconds[k] = std::chrono::duration<double>(Clock::now() - t0).count();
            best[k] = std::min(best[k], seconds[k]);
        }
        if (sums[1] != sums[0] || sums[2] != sums[0]) {
            state.SkipWithError("the entry points disagree with ValueOfSeven");
            break;
        }
        state.SetIterationTime(seconds[1]);
    }
    PokerEvaluator::LimitHighCheckToPortable(false);
    state.SetItemsProcessed(int64_t(state.iterations()) * 10'000'000);
    state.counters["tables_ns"] = best[0] / 1e7 * 1e9;
    state.counters["evaluate_ns"] = best[1] / 1e7 * 1e9;
    state.counters["highof_ns"] = best[2] / 1e7 * 1e9;
    state.counters["evaluate_share"] = best[0] / best[1];
    state.counters["highof_share"] = best[0] / best[2];
}

// The table-driven path on the same hands' bytes, cards known to be distinct.
void BM_SevenCardsRandomTables(benchmark::State& state) {
    const PokerHighTables& t = HighTables();
    CompareOnHands(state, [&t](const uint8_t* h) { return PokerHighState::ValueOfSeven(h, t); });
}

// The batch valuation on the same hands, 4096 a call, each call's values
// summed as they come; at the widest step the processor allows, or (the
// argument 1) hand by hand.
void BM_SevenCardsRandomBatch(benchmark::State& state) {
    PokerEvaluator::LimitHighBatch(int(state.range(0)));
    CompareSumOnHands(state, [](const std::vector<uint8_t>& b) {
        constexpr size_t kChunk = 4096;
        uint32_t values[kChunk];
        uint64_t sum = 0;
        const size_t hands = b.size() / 7;
        for (size_t i = 0; i < hands; i += kChunk) {
            const size_t n = std::min(kChunk, hands - i);
            PokerEvaluator::HighValuesOfSeven(&b[7 * i], n, values);
            for (size_t k = 0; k < n; ++k)
                sum += values[k];
        }
        return sum;
    });
    PokerEvaluator::LimitHighBatch(0);
}

// The incremental form on the same hands: seven cards added one by one, one value.
void BM_SevenCardsRandomState(benchmark::State& state) {
    const PokerHighTables& t = HighTables();
    CompareOnHands(state, [&t](const uint8_t* h) {
        PokerHighState st;
        st.Add(h[0]), st.Add(h[1]), st.Add(h[2]), st.Add(h[3]), st.Add(h[4]), st.Add(h[5]), st.Add(h[6]);
        return st.Value(t);
    });
}

// All 133,784,560 seven-card hands in order: nested loops over card bytes
// before, a hand state per loop level now.
void BM_SevenCardsEnumerateAll(benchmark::State& state) {
    uint8_t deck[52];
    for (int i = 0; i < 52; ++i)
        deck[i] = DeckByte(i);
    Compare(
        state, 133784560.0,
        [&] {
            uint64_t sum = 0;
            uint8_t h[7];
            for (int a = 0; a < 46; ++a) {
                h[0] = deck[a];
                for (int b = a + 1; b < 47; ++b) {
                    h[1] = deck[b];
                    for (int c = b + 1; c < 48; ++c) {
                        h[2] = deck[c];
                        for (int d = c + 1; d < 49; ++d) {
                            h[3] = deck[d];
                            for (int e = d + 1; e < 50; ++e) {
                                h[4] = deck[e];
                                for (int f = e + 1; f < 51; ++f) {
                                    h[5] = deck[f];
                                    for (int g = f + 1; g < 52; ++g) {
                                        h[6] = deck[g];
                                        sum += pokerref::Evaluate(h, 7, StandardHighFlags);
                                    }
                                }
                            }
                        }
                    }
                }
            }
            return sum;
        },
        [&] {
            const PokerHighTables& t = HighTables();
            uint64_t sum = 0;
            PokerHighState s[7];
            for (int a = 0; a < 46; ++a) {
                s[0] = PokerHighState();
                s[0].Add(deck[a]);
                for (int b = a + 1; b < 47; ++b) {
                    (s[1] = s[0]).Add(deck[b]);
                    for (int c = b + 1; c < 48; ++c) {
                        (s[2] = s[1]).Add(deck[c]);
                        for (int d = c + 1; d < 49; ++d) {
                            (s[3] = s[2]).Add(deck[d]);
                            for (int e = d + 1; e < 50; ++e) {
                                (s[4] = s[3]).Add(deck[e]);
                                for (int f = e + 1; f < 51; ++f) {
                                    (s[5] = s[4]).Add(deck[f]);
                                    for (int g = f + 1; g < 52; ++g) {
                                        (s[6] = s[5]).Add(deck[g]);
                                        sum += s[6].Value(t);
                                    }
                                }
                            }
                        }
                    }
                }
            }
            return sum;
        });
}

// The same enumeration by hand states, here and from another file: the hand
// state's speed must not depend on where its caller is compiled.
void BM_SevenCardsEnumerateAllElsewhere(benchmark::State& state) {
    uint8_t deck[52];
    for (int i = 0; i < 52; ++i)
        deck[i] = DeckByte(i);
    Compare(
        state, 133784560.0,
        [&] {
            const PokerHighTables& t = HighTables();
            uint64_t sum = 0;
            PokerHighState s[7];
            for (int a = 0; a < 46; ++a) {
                s[0] = PokerHighState();
                s[0].Add(deck[a]);
                for (int b = a + 1; b < 47; ++b) {
                    (s[1] = s[0]).Add(deck[b]);
                    for (int c = b + 1; c < 48; ++c) {
                        (s[2] = s[1]).Add(deck[c]);
                        for (int d = c + 1; d < 49; ++d) {
                            (s[3] = s[2]).Add(deck[d]);
                            for (int e = d + 1; e < 50; ++e) {
                                (s[4] = s[3]).Add(deck[e]);
                                for (int f = e + 1; f < 51; ++f) {
                                    (s[5] = s[4]).Add(deck[f]);
                                    for (int g = f + 1; g < 52; ++g) {
                                        (s[6] = s[5]).Add(deck[g]);
                                        sum += s[6].Value(t);
                                    }
                                }
                            }
                        }
                    }
                }
            }
            return sum;
        },
        [&] { return SumOfAllSevenCardHands(deck); });
}

// Making the valuation tables, as the first evaluation does.
void BM_BuildHighTables(benchmark::State& state) {
    auto t = std::make_unique<PokerHighTables>();
    for (auto _ : state) {
        PokerEvaluator::FillHighTables(*t);
        benchmark::ClobberMemory();
    }
    state.counters["table_bytes"] = double(sizeof(PokerHighTables));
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

// Previous and current counts over the deals: each call fills N numbers,
// summed into a checksum that must agree.
template <int N, class Deals, class Before, class After>
void CompareOnDeals(benchmark::State& state, const Deals& deals, Before before, After after) {
    auto over = [&](auto count) {
        uint64_t sum = 0;
        for (const auto& d : deals) {
            int32_t out[N];
            count(d, out);
            for (int32_t v : out)
                sum = sum * 31 + uint64_t(uint32_t(v));
        }
        return sum;
    };
    Compare(
        state, double(deals.size()), [&] { return over(before); }, [&] { return over(after); });
}

using OmahaDeal = std::pair<PokerHand, PokerHand>;

void BM_OmahaFlopRating(benchmark::State& state) {
    CompareOnDeals<15>(
        state, OmahaDeals(64),
        [](const OmahaDeal& d, int32_t* out) { pokerref::RateOmahaWithWidow(d.first, d.second, out); },
        [](const OmahaDeal& d, int32_t* out) { d.first.RateOmahaWithWidow(d.second, out); });
}

void BM_OmahaFlopOpponentsHeadsUp(benchmark::State& state) {
    CompareOnDeals<3>(
        state, OmahaDeals(64),
        [](const OmahaDeal& d, int32_t* o) {
            pokerref::CountOmahaOpponentHands(d.first, d.second, o[0], o[1], o[2], true);
        },
        [](const OmahaDeal& d, int32_t* o) {
            d.first.CountOmahaOpponentHands(d.second, o[0], o[1], o[2], true);
        });
}

void BM_HoldemFlopOpponentsHeadsUp(benchmark::State& state) {
    // The Omaha deals' first two hole cards.
    std::vector<OmahaDeal> deals = OmahaDeals(64);
    for (auto& d : deals) {
        PokerHand h;
        h.AddCard(d.first.GetCard(0));
        h.AddCard(d.first.GetCard(1));
        d.first = h;
    }
    CompareOnDeals<3>(
        state, deals,
        [](const OmahaDeal& d, int32_t* o) {
            pokerref::CountHoldemOpponentHands(d.first, d.second, o[0], o[1], o[2], 0);
        },
        [](const OmahaDeal& d, int32_t* o) {
            d.first.CountHoldemOpponentHands(d.second, o[0], o[1], o[2], 0);
        });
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
    CompareOnDeals<3>(
        state, deals,
        [](const Deal& d, int32_t* out) {
            pokerref::CountStudOpponentHands(d.own, d.unseen, d.showing, 3, out);
        },
        [](const Deal& d, int32_t* out) { d.own.CountStudOpponentHands(d.unseen, d.showing, 3, out); });
}

} // namespace

BENCHMARK(BM_HighFiveCards)->UseManualTime();
BENCHMARK(BM_HighSevenCards)->UseManualTime();
BENCHMARK(BM_HighSevenCardsOneWild)->UseManualTime();
BENCHMARK(BM_HighSevenCardsTwoWild)->UseManualTime();
BENCHMARK(BM_AceToFiveLowSevenCards);
BENCHMARK(BM_QuickAceToFiveLowSevenCards);
BENCHMARK(BM_SevenCardsRandomEvaluate)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SevenCardsRandomHighOf)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SevenCardsRandomCheckCost)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SevenCardsRandomTables)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SevenCardsRandomBatch)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SevenCardsRandomState)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SevenCardsEnumerateAll)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SevenCardsEnumerateAllElsewhere)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildHighTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OmahaFlopRating)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OmahaFlopOpponentsHeadsUp)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoldemFlopOpponentsHeadsUp)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StudSeventhStreetHeadsUp)->UseManualTime()->Unit(benchmark::kMicrosecond);

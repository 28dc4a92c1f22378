// Every five-card and every seven-card hand of the 52 cards, valued high, must
// fall into the published category counts.
#include "games/poker/PokerEvaluator.h"
#include "games/poker/PokerHand.h"

#include "tests/games/poker/PokerTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

using namespace pokertest;

namespace {

using Counts = std::array<uint64_t, 16>; // by the category nibble; index 0 holds the royal flushes

// Runs work(first card) for first = 0 .. last on several threads; each worker
// fills its own counts, summed at the end.
template <typename Work> Counts ParallelOverFirstCard(int last, Work work) {
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::atomic<int> next{0};
    std::vector<Counts> partial(workers, Counts{});
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&, w] {
            for (int a; (a = next.fetch_add(1)) <= last;)
                work(a, partial[w]);
        });
    for (auto& t : threads)
        t.join();
    Counts total{};
    for (auto& p : partial)
        for (int i = 0; i < 16; ++i)
            total[i] += p[i];
    return total;
}

void Count(Counts& c, uint32_t key) {
    if (key >> 16 == RoyalFlush.ucCategory)
        ++c[0];
    else
        ++c[key >> 20];
}

} // namespace

TEST(PokerExhaustive, AllFiveCardHands) {
    std::atomic<uint64_t> mismatches{0};
    Counts c = ParallelOverFirstCard(47, [&](int a, Counts& out) {
        uint8_t h[5];
        h[0] = DeckByte(a);
        for (int b = a + 1; b < 52; ++b) {
            h[1] = DeckByte(b);
            for (int cc = b + 1; cc < 52; ++cc) {
                h[2] = DeckByte(cc);
                for (int d = cc + 1; d < 52; ++d) {
                    h[3] = DeckByte(d);
                    for (int e = d + 1; e < 52; ++e) {
                        h[4] = DeckByte(e);
                        uint32_t key = PokerEvaluator::Evaluate(h, 5, StandardHighFlags);
                        Count(out, key);
                        // The fast paths must match the full rules on every hand.
                        if (key != PokerEvaluator::Rules(h, 5, StandardHighFlags) ||
                            PokerEvaluator::Evaluate(h, 5, AceToFiveLowFlags) !=
                                PokerEvaluator::Rules(h, 5, AceToFiveLowFlags))
                            ++mismatches;
                    }
                }
            }
        }
    });
    EXPECT_EQ(mismatches.load(), 0u);
    EXPECT_EQ(c[0], 4u);
    EXPECT_EQ(c[StraightFlush.ucCategory >> 4], 36u);
    EXPECT_EQ(c[FourOfAKind.ucCategory >> 4], 624u);
    EXPECT_EQ(c[FullHouse.ucCategory >> 4], 3744u);
    EXPECT_EQ(c[Flush.ucCategory >> 4], 5108u);
    EXPECT_EQ(c[Straight.ucCategory >> 4], 10200u);
    EXPECT_EQ(c[ThreeOfAKind.ucCategory >> 4], 54912u);
    EXPECT_EQ(c[TwoPair.ucCategory >> 4], 123552u);
    EXPECT_EQ(c[OnePair.ucCategory >> 4], 1098240u);
    EXPECT_EQ(c[NoPair.ucCategory >> 4], 1302540u);
    uint64_t total = 0;
    for (auto n : c)
        total += n;
    EXPECT_EQ(total, 2598960u);
}

TEST(PokerExhaustive, AllSevenCardHands) {
    Counts c = ParallelOverFirstCard(45, [](int a, Counts& out) {
        uint8_t h[7];
        h[0] = DeckByte(a);
        for (int b = a + 1; b < 52; ++b) {
            h[1] = DeckByte(b);
            for (int cc = b + 1; cc < 52; ++cc) {
                h[2] = DeckByte(cc);
                for (int d = cc + 1; d < 52; ++d) {
                    h[3] = DeckByte(d);
                    for (int e = d + 1; e < 52; ++e) {
                        h[4] = DeckByte(e);
                        for (int f = e + 1; f < 52; ++f) {
                            h[5] = DeckByte(f);
                            for (int g = f + 1; g < 52; ++g) {
                                h[6] = DeckByte(g);
                                Count(out, PokerEvaluator::Evaluate(h, 7, StandardHighFlags));
                            }
                        }
                    }
                }
            }
        }
    });
    EXPECT_EQ(c[0] + c[StraightFlush.ucCategory >> 4], 41584u);
    EXPECT_EQ(c[FourOfAKind.ucCategory >> 4], 224848u);
    EXPECT_EQ(c[FullHouse.ucCategory >> 4], 3473184u);
    EXPECT_EQ(c[Flush.ucCategory >> 4], 4047644u);
    EXPECT_EQ(c[Straight.ucCategory >> 4], 6180020u);
    EXPECT_EQ(c[ThreeOfAKind.ucCategory >> 4], 6461620u);
    EXPECT_EQ(c[TwoPair.ucCategory >> 4], 31433400u);
    EXPECT_EQ(c[OnePair.ucCategory >> 4], 58627800u);
    EXPECT_EQ(c[NoPair.ucCategory >> 4], 23294460u);
    uint64_t total = 0;
    for (auto n : c)
        total += n;
    EXPECT_EQ(total, 133784560u);
}

// Every five-card and every seven-card hand of the 52 cards, valued high, must
// fall into the published category counts, every path to a value giving the
// same one; and ten million random hands of each kind the table-driven path
// serves must get exactly the values of the full rules.
#include "games/poker/PokerEvaluator.h"
#include "games/poker/PokerHand.h"

#include "tests/games/poker/PokerTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <random>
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
    using PokerEvaluator::PokerHighState;
    std::atomic<uint64_t> mismatches{0};
    Counts c = ParallelOverFirstCard(45, [&](int a, Counts& out) {
        const PokerEvaluator::PokerHighTables& t = PokerEvaluator::HighTables();
        uint8_t h[7];
        uint64_t m[7]; // the cards' bits so far, 16 a suit from clubs
        PokerHighState s[7];
        uint64_t wrong = 0;
        auto bit = [](uint8_t b) { return uint64_t(1) << (((b >> 4) - 1) * 16 + (b & 0x0F)); };
        h[0] = DeckByte(a), m[0] = bit(h[0]), s[0] = PokerHighState(), s[0].Add(h[0]);
        for (int b = a + 1; b < 52; ++b) {
            h[1] = DeckByte(b), m[1] = m[0] | bit(h[1]), (s[1] = s[0]).Add(h[1]);
            for (int cc = b + 1; cc < 52; ++cc) {
                h[2] = DeckByte(cc), m[2] = m[1] | bit(h[2]), (s[2] = s[1]).Add(h[2]);
                for (int d = cc + 1; d < 52; ++d) {
                    h[3] = DeckByte(d), m[3] = m[2] | bit(h[3]), (s[3] = s[2]).Add(h[3]);
                    for (int e = d + 1; e < 52; ++e) {
                        h[4] = DeckByte(e), m[4] = m[3] | bit(h[4]), (s[4] = s[3]).Add(h[4]);
                        for (int f = e + 1; f < 52; ++f) {
                            h[5] = DeckByte(f), m[5] = m[4] | bit(h[5]), (s[5] = s[4]).Add(h[5]);
                            for (int g = f + 1; g < 52; ++g) {
                                h[6] = DeckByte(g), m[6] = m[5] | bit(h[6]), (s[6] = s[5]).Add(h[6]);
                                const uint32_t key = PokerEvaluator::Evaluate(h, 7, StandardHighFlags);
                                Count(out, key);
                                // The incremental form, the bytes of seven distinct cards
                                // and the bit-sliced counts of the suit masks agree.
                                const uint32_t s3 = uint32_t(m[6] >> 48), s2 = uint32_t(m[6] >> 32) & 0xFFFFu,
                                               s1 = uint32_t(m[6] >> 16) & 0xFFFFu,
                                               s0 = uint32_t(m[6]) & 0xFFFFu;
                                wrong += key != s[6].Value(t);
                                wrong += key != PokerHighState::ValueOfSeven(h, t);
                                wrong += key != PokerEvaluator::HighBitSliced(s3, s2, s1, s0);
                            }
                        }
                    }
                }
            }
        }
        mismatches += wrong;
    });
    EXPECT_EQ(mismatches.load(), 0u);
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

namespace {

// Every way to a standard high value of the cards; each must give the full rules' value.
uint64_t CountDisagreements(const uint8_t* h, int n) {
    using PokerEvaluator::PokerHighState;
    const uint32_t rules = PokerEvaluator::Rules(h, n, StandardHighFlags);
    uint64_t wrong = 0;
    wrong += PokerEvaluator::Evaluate(h, n, StandardHighFlags) != rules;
    wrong += PokerEvaluator::HighOf(h, n) != rules;
    PokerHighState st;
    for (int i = 0; i < n; ++i)
        st.Add(h[i]);
    wrong += st.Value() != rules;
    PokerCardMasks pm;
    for (int i = 0; i < n; ++i)
        pm.Add(h[i]);
    wrong += PokerEvaluator::High(pm) != rules;
    if (n == 7 && pm.ucWilds == 0 && pm.ucBugs == 0)
        wrong += PokerHighState::ValueOfSeven(h, PokerEvaluator::HighTables()) != rules;
    return wrong;
}

} // namespace

TEST(PokerExhaustive, AllHandsOfUpToFourCardsMatchTheRules) {
    uint64_t wrong = 0, hands = 0;
    uint8_t h[4] = {0, 0, 0, 0};
    wrong += CountDisagreements(h, 0);
    for (int a = 0; a < 52; ++a) {
        h[0] = DeckByte(a);
        wrong += CountDisagreements(h, 1);
        for (int b = a + 1; b < 52; ++b) {
            h[1] = DeckByte(b);
            wrong += CountDisagreements(h, 2);
            for (int c = b + 1; c < 52; ++c) {
                h[2] = DeckByte(c);
                wrong += CountDisagreements(h, 3);
                for (int d = c + 1; d < 52; ++d) {
                    h[3] = DeckByte(d);
                    wrong += CountDisagreements(h, 4);
                    ++hands;
                }
            }
        }
    }
    EXPECT_EQ(hands, 270725u);
    EXPECT_EQ(wrong, 0u);
}

// Ten million random hands of six and of seven natural cards, and ten million
// of five to seven cards with one or two wild cards or bugs among them.
TEST(PokerExhaustive, TenMillionRandomHandsOfEachKindMatchTheRules) {
    constexpr int kKinds = 3, kSlices = 64;
    constexpr uint64_t kPerSlice = 10'000'000 / kSlices;
    std::atomic<uint64_t> wrong{0};
    // Work item w: kind w % 3, its own slice of hands from its own seed.
    ParallelOverFirstCard(kKinds * kSlices - 1, [&](int w, Counts&) {
        std::mt19937 rng(unsigned(1000 + w));
        const int kind = w % kKinds;
        uint8_t deck[52];
        for (int i = 0; i < 52; ++i)
            deck[i] = DeckByte(i);
        uint64_t local = 0;
        for (uint64_t i = 0; i < kPerSlice; ++i) {
            const int n = kind == 0 ? 6 : kind == 1 ? 7 : 5 + int(rng() % 3u);
            const int specials = kind == 2 ? 1 + int(rng() % 2u) : 0;
            uint8_t h[7];
            for (int k = 0; k < n - specials; ++k) {
                std::swap(deck[k], deck[k + int(rng() % unsigned(52 - k))]);
                h[k] = deck[k];
            }
            for (int k = n - specials; k < n; ++k)
                h[k] = rng() & 1u ? PokerWildByte : PokerBugByte;
            // The special cards anywhere in the hand.
            std::shuffle(h, h + n, rng);
            local += CountDisagreements(h, n);
        }
        wrong += local;
    });
    EXPECT_EQ(wrong.load(), 0u);
}

// Ten million random seven-card hands valued many at a time, at every batch
// tier, in runs of sizes on and off the vector width: every value the rules'.
TEST(PokerExhaustive, TenMillionRandomSevenCardHandsValuedInBatchesMatchTheRules) {
    constexpr int kSlices = 64;
    constexpr size_t kPerSlice = 10'000'000 / kSlices, kHands = kPerSlice * kSlices;
    std::vector<uint8_t> bytes(kHands * 7);
    std::vector<uint32_t> rules(kHands);
    ParallelOverFirstCard(kSlices - 1, [&](int w, Counts&) {
        std::mt19937 rng(unsigned(5000 + w));
        uint8_t deck[52];
        for (int i = 0; i < 52; ++i)
            deck[i] = DeckByte(i);
        for (size_t i = size_t(w) * kPerSlice; i < size_t(w + 1) * kPerSlice; ++i) {
            uint8_t* h = &bytes[7 * i];
            for (int k = 0; k < 7; ++k) {
                std::swap(deck[k], deck[k + int(rng() % unsigned(52 - k))]);
                h[k] = deck[k];
            }
            rules[i] = PokerEvaluator::Rules(h, 7, StandardHighFlags);
        }
    });
    std::vector<int> tiers{PokerEvaluator::WidestHighBatch()};
    if (tiers[0] != 1) tiers.push_back(1);
    std::vector<uint32_t> out(kHands);
    for (int tier : tiers) {
        PokerEvaluator::LimitHighBatch(tier);
        static constexpr size_t kRuns[] = {0, 1, 15, 16, 17, 31, 1000, 4099};
        for (size_t i = 0, r = 0; i < kHands; ++r) {
            const size_t n = std::min(kRuns[r % std::size(kRuns)], kHands - i);
            PokerEvaluator::HighValuesOfSeven(&bytes[7 * i], n, &out[i]);
            i += n;
        }
        uint64_t wrong = 0;
        for (size_t i = 0; i < kHands; ++i)
            wrong += out[i] != rules[i];
        EXPECT_EQ(wrong, 0u) << "tier " << tier;
    }
    PokerEvaluator::LimitHighBatch(0);
}

/*
 * Pins the exact output of Random by computing seeds, register words and limited draws a second
 * way and comparing them one by one, so a change of algorithm shows even if the numbers still look
 * random.
 */
#include "zellib/platform/Random.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

TEST(Random, SameSeedSameWordsAndReseedRepeats) {
    Random a(12345), b(12345);
    std::vector<uint32_t> first;
    // 600 draws pass the 250-word register twice, so replaced words are compared too.
    for (int i = 0; i < 600; ++i) {
        uint32_t w = a.NextWord();
        EXPECT_EQ(w, b.NextWord());
        first.push_back(w);
    }
    a.Reseed();
    for (int i = 0; i < 600; ++i)
        EXPECT_EQ(a.NextWord(), first[i]);
    Random c(54321);
    EXPECT_NE(c.NextWord(), first[0]);
}

TEST(Random, ParkMillerSeedingMatchesSchrage) {
    // Schrage's decomposition must equal s * 16807 mod (2^31 - 1); seeding ran 500 steps.
    Random probe(1);
    // The constructor used 500 steps, so NextSeed gives the 501st. 64 bits hold the product
    // without Schrage's split.
    uint64_t s = 1;
    for (int i = 0; i < 501; ++i)
        s = (s * 16807) % 0x7FFFFFFF;
    EXPECT_EQ(probe.NextSeed(), uint32_t(s));
}

TEST(Random, WordTwoHundredFiftyOneUsesReplacedWords) {
    Random r(777);
    // Copied before the first NextWord, which replaces register words as it goes.
    uint32_t w[250];
    for (int i = 0; i < 250; ++i)
        w[i] = r.Words()[i];
    // Words 0..146 use j = i + 103 on the original register, 147..249 on already replaced ones.
    for (int i = 0; i < 250; ++i) {
        int j = (i + 103) % 250;
        w[i] ^= w[j];
        ASSERT_EQ(r.NextWord(), w[i]) << i;
    }
    EXPECT_EQ(r.NextWord(), w[0] ^ w[103]);
}

TEST(Random, GetRejectsOutsideLimitAndIsUniformInRange) {
    // Each Get consumes words until (word & mask) < limit: replay with a twin generator.
    struct Case {
        // The mask covers the limit itself: 8 takes 15, not 7, so about half the words are
        // rejected.
        uint32_t limit, mask;
    } cases[] = {{1, 1}, {6, 7}, {8, 15}, {7, 7}, {100, 127}};
    for (auto c : cases) {
        Random r(99), twin(99);
        for (int i = 0; i < 200; ++i) {
            uint32_t expect;
            do {
                expect = twin.NextWord() & c.mask;
            } while (expect >= c.limit);
            ASSERT_EQ(r.Get(c.limit), expect) << "limit " << c.limit;
        }
    }
}

TEST(Random, GetZeroAsserts) {
    zeltest::LogCapture log;
    Random r(5);
    // No word is below 0, so the rejection loop could not end; Get logs and returns 0.
    EXPECT_EQ(r.Get(0), 0u);
    EXPECT_TRUE(log.Contains("Assert: limit"));
}

// The roulette rule book: the spots each number wins, the odds of every spot,
// a won stake's payback and the draw of the pocket.
#include "games/roulette/RouletteRules.h"

#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::set<int> Row(int number) {
    std::set<int> s;
    const int16_t* row = GetRouletteWinningSpots(number);
    for (int i = 0; row && row[i] != -1; ++i)
        s.insert(row[i]);
    return s;
}

} // namespace

TEST(RouletteRulesTest, TheSpotsEachNumberWins) {
    // 2: itself, the splits 0-2, 00-2, 1-2, 2-3, 2-5, the street 1-2-3, the
    // corners 1-2-4-5 and 2-3-5-6, the five numbers, the line 1-6, the second
    // column, the first dozen, 1-18, even, black and the three three-number bets.
    EXPECT_EQ(Row(2), (std::set<int>{2, 39, 74, 40, 76, 42, 99, 111, 112, 133, 134, 146, 148, 151, 152, 154,
                                     158, 159, 160}));
    EXPECT_EQ(Row(0), (std::set<int>{0, 38, 39, 133, 157, 158, 159}));
    EXPECT_EQ(Row(37), (std::set<int>{37, 74, 75, 133, 157, 159, 160}));
    // 34: itself, 31-34, 34-35, the street 34-36, the corner 31-32-34-35, the
    // line 31-36, the first column, the third dozen, even, red and 19-36.
    EXPECT_EQ(Row(34), (std::set<int>{34, 71, 73, 110, 131, 144, 145, 150, 152, 153, 156}));
    // Counted by hand on the layout: 1 has 14 (with 0-1 and 0-1-2), 5 has 17, 36 has 11.
    EXPECT_EQ(Row(1).size(), 14u);
    EXPECT_EQ(Row(5).size(), 17u);
    EXPECT_EQ(Row(36).size(), 11u);
    EXPECT_EQ(GetRouletteWinningSpots(-1), nullptr); // no number drawn yet: no row to read
    EXPECT_FALSE(IsRouletteWinningSpot(0, -1));
    EXPECT_FALSE(IsRouletteWinningSpot(0, 38));
    EXPECT_TRUE(IsRouletteWinningSpot(157, 37));
}

TEST(RouletteRulesTest, EverySpotPaysByTheNumbersItCovers) {
    // A spot of c numbers pays 36 / c - 1 to one (the five numbers pay 6), and
    // every number's row lists exactly the spots that cover it.
    int covered = 0, listed = 0;
    for (int spot = 0; spot < ROULETTE_SPOTS; ++spot) {
        int numbers[18];
        const int c = GetRouletteSpotNumbers(spot, numbers);
        ASSERT_GT(c, 0) << spot;
        EXPECT_EQ(GetRoulettePayoutOdds(spot), 36 / c - 1) << spot;
        EXPECT_EQ(std::set<int>(numbers, numbers + c).size(), size_t(c)) << spot;
        for (int i = 0; i < c; ++i)
            EXPECT_TRUE(IsRouletteWinningSpot(spot, numbers[i])) << spot << " " << numbers[i];
        covered += c;
    }
    for (int n = 0; n < ROULETTE_NUMBERS; ++n)
        listed += int(Row(n).size());
    EXPECT_EQ(covered, listed);
    EXPECT_EQ(GetRoulettePayoutOdds(161), 0);
    int numbers[18];
    EXPECT_EQ(GetRouletteSpotNumbers(-1, numbers), 0);
    EXPECT_TRUE(IsRouletteRed(1) && IsRouletteRed(36) && !IsRouletteRed(2) && !IsRouletteRed(0) &&
                !IsRouletteRed(37));
}

TEST(RouletteRulesTest, AWonStakeOnItsWholeDollars) {
    struct Case {
        Money stake;
        int32_t odds;
        Money win, payback;
    } cases[] = {
        {{10, 50}, 35, {350, 0}, {360, 50}}, // the cents earn nothing
        {{10, 0}, 35, {350, 0}, {360, 0}},
        {{0, 75}, 17, {0, 0}, {0, 75}},
        {{25, 0}, 1, {25, 0}, {50, 0}},
        {{900000000, 0}, 35, {1000000000, 0}, {1000000000, 0}},
        {{999999999, 99}, 1, {999999999, 0}, {1000000000, 0}},
    };
    for (const Case& c : cases) {
        const Money win = GetRouletteWin(c.stake, c.odds, 1);
        EXPECT_EQ(win, c.win) << c.stake.dollars;
        EXPECT_EQ(GetRoulettePayback(c.stake, win), c.payback) << c.stake.dollars;
    }
}

TEST(RouletteRulesTest, TheWheelDrawsEveryPocketAlike) {
    EXPECT_EQ(GetRoulettePocket(2), 11);
    EXPECT_EQ(GetRoulettePocket(44), 37); // 00
    EXPECT_EQ(GetRoulettePocket(101), 0);
    EXPECT_EQ(GetRoulettePocket(113), 30);
    EXPECT_EQ(GetRoulettePocket(114), -1);
    std::set<int> pockets;
    for (int f = 0; f < ROULETTE_WHEEL_FRAMES; ++f)
        pockets.insert(GetRoulettePocket(f));
    EXPECT_EQ(pockets.size(), 38u);

    Random random(2024);
    ScopedRandomSource source(&random);
    int seen[ROULETTE_NUMBERS] = {};
    for (int i = 0; i < 38000; ++i) {
        const int frame = DrawRouletteStartFrame();
        ASSERT_EQ(frame % 3, 2);
        ++seen[GetRoulettePocket(frame)];
    }
    for (int n = 0; n < ROULETTE_NUMBERS; ++n)
        EXPECT_NEAR(seen[n], 1000, 130) << n;
}

TEST(RouletteRulesTest, SpinsDrawFromTheRunningGenerator) {
    // Two spins in a row continue one generator's sequence: nothing reseeds it.
    Random a(99), b(99);
    std::vector<int> spins;
    {
        ScopedRandomSource source(&a);
        for (int i = 0; i < 50; ++i)
            spins.push_back(DrawRouletteStartFrame());
    }
    ScopedRandomSource source(&b);
    for (int expected : spins) {
        int frame;
        do
            frame = RandomNumber(ROULETTE_WHEEL_FRAMES);
        while (frame % 3 != 2);
        ASSERT_EQ(frame, expected);
    }
    EXPECT_GT(std::set<int>(spins.begin(), spins.end()).size(), 20u);
}

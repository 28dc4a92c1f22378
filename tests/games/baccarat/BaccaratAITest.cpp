// The computer characters' bets: the unit table, the bet worked out by hand
// from its draws, the bounds of a few worked bets, and the spot chances.
#include "tests/games/baccarat/BaccaratTestTable.h"

#include <cmath>
#include <set>

namespace {

using BaccaratAITest = BaccaratFixture;

} // namespace

TEST_F(BaccaratAITest, BetUnitsByCharacter) {
    // Characters 13-22 have their own unit; any other bets with 5.
    const int units[][2] = {{13, 8}, {14, 10}, {15, 2},  {16, 1}, {17, 5}, {18, 5}, {19, 8},
                            {20, 4}, {21, 6},  {22, 10}, {12, 5}, {23, 5}, {1, 5}};
    for (const auto& u : units) {
        table.Seat(1, u[0], 1000);
        EXPECT_EQ(ai.GetBetUnit(1), u[1]) << u[0];
    }
}

TEST_F(BaccaratAITest, TheBetFromItsDraws) {
    struct Row {
        int u;
        int64_t s;
        int r1, r2, r3;
        int64_t m, M, bank, bet;
    } rows[] = {
        {8, -2, 3, 2, 4, 5, 1000, 1000, 40},       // 4 x 5 x 3 + 2 x (-2) x 5
        {1, 0, 4, 1, 3, 5, 1000, 1000, 20},        // 1 x 5 x 4
        {1, 0, 4, 2, 3, 5, 1000, 1000, 5},         // 1 div 2 is 0: the minimum
        {10, 3, 5, 1, 1, 100, 5000, 100000, 5000}, // 5000 + 3000, held to the maximum
        {10, 3, 5, 1, 1, 100, 5000, 3000, 3000},   // then to the bankroll
        {10, -5, 1, 5, 1, 5, 1000, 1000, 5},       // 10 - 250: the minimum
        {6, 2, 2, 4, 3, 25, 2500, 20, 25},         // 50 + 100 held to a bankroll below m: m
    };
    for (const Row& r : rows)
        EXPECT_EQ(BaccaratAI::BetFor(r.u, r.s, r.r1, r.r2, r.r3, r.m, r.M, r.bank), r.bet)
            << r.u << " " << r.s;
}

TEST_F(BaccaratAITest, CharacterSixteenAndALongLosingRun) {
    // Unit 1, streak 0: r1 x m when r2 is 1, else the minimum.
    CasinoPlayer& p = table.Seat(2, 16, 100000);
    std::set<int32_t> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(ai.GetBetAmount(2));
    EXPECT_EQ(seen, (std::set<int32_t>{5, 10, 15, 20, 25}));
    // Unit 8 on a streak of -6 computes with -1 to -5: at most 8 x 5 x 5 - (8 div 5) x 5 = 195
    // (below the 200 of a streak of 0), never below 5; the stored streak stays.
    table.Seat(2, 13, 100000).streak = -6;
    int32_t high = 0;
    for (int i = 0; i < 500; ++i) {
        const int32_t bet = ai.GetBetAmount(2);
        EXPECT_GE(bet, 5);
        high = std::max(high, bet);
    }
    EXPECT_LE(high, 195);
    EXPECT_GT(high, 5);
    EXPECT_EQ(p.streak, -6);
}

TEST_F(BaccaratAITest, SpotChances) {
    // A first draw of 90-100 (11 of 101) bets the tie; else below 50 (50 of 101) the player.
    int counts[3] = {};
    const int n = 40000;
    for (int i = 0; i < n; ++i)
        ++counts[BaccaratAI::ChooseSpotKind()];
    const double expected[3] = {11.0 / 101, 90.0 / 101 * 51 / 101, 90.0 / 101 * 50 / 101};
    for (int kind = 0; kind < 3; ++kind) {
        const double se = std::sqrt(expected[kind] * (1 - expected[kind]) / n);
        EXPECT_NEAR(double(counts[kind]) / n, expected[kind], 5 * se) << kind;
    }
}

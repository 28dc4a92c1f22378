// The craps rule book: every bet type against every roll with and without a
// point, the payouts, the working test, the spots, the odds limits and the
// commission on buy and lay bets.
#include "games/craps/CrapsRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Test = std::function<bool(int sum, bool hard, int point)>;

struct RuleRow {
    int type;
    Test wins, loses;
    int32_t num, den; // the pay, where it does not depend on the roll
};

bool Is(int sum, std::initializer_list<int> set) {
    for (int s : set)
        if (s == sum) return true;
    return false;
}

// The rule book's table written out as tests of (sum, hard, point); point 0 is a come-out roll.
std::vector<RuleRow> Rows() {
    std::vector<RuleRow> rows = {
        {0,
         [](int s, bool, int p) {
             return p ? s == p : Is(s, {7, 11});
         },
         [](int s, bool, int p) {
             return p ? s == 7 : Is(s, {2, 3, 12});
         },
         1, 1},
        {1, [](int s, bool, int p) { return p && s == p; }, [](int s, bool, int p) { return p && s == 7; }, 0,
         0},
        {2,
         [](int s, bool, int p) {
             return p ? s == 7 : Is(s, {2, 3});
         },
         [](int s, bool, int p) {
             return p ? s == p : Is(s, {7, 11});
         },
         1, 1},
        {3, [](int s, bool, int p) { return p && s == 7; }, [](int s, bool, int p) { return p && s == p; }, 0,
         0},
        {4,
         [](int s, bool, int p) {
             return p && Is(s, {7, 11});
         },
         [](int s, bool, int p) {
             return p && Is(s, {2, 3, 12});
         },
         1, 1},
        {5,
         [](int s, bool, int p) {
             return p && Is(s, {2, 3});
         },
         [](int s, bool, int p) {
             return p && Is(s, {7, 11});
         },
         1, 1},
        {6, [](int s, bool, int) { return s == 6; }, [](int s, bool, int) { return s == 7; }, 1, 1},
        {7, [](int s, bool, int) { return s == 8; }, [](int s, bool, int) { return s == 7; }, 1, 1},
        {12, [](int s, bool, int) { return s == 2; }, [](int s, bool, int) { return s != 2; }, 30, 1},
        {13, [](int s, bool, int) { return s == 3; }, [](int s, bool, int) { return s != 3; }, 15, 1},
        {14, [](int s, bool, int) { return s == 11; }, [](int s, bool, int) { return s != 11; }, 15, 1},
        {15, [](int s, bool, int) { return s == 12; }, [](int s, bool, int) { return s != 12; }, 30, 1},
        {16, [](int s, bool, int) { return s == 7; }, [](int s, bool, int) { return s != 7; }, 4, 1},
        {17,
         [](int s, bool, int) {
             return Is(s, {2, 3, 12});
         },
         [](int s, bool, int) {
             return !Is(s, {2, 3, 12});
         },
         7, 1},
        {18,
         [](int s, bool, int) {
             return Is(s, {2, 3, 11, 12});
         },
         [](int s, bool, int) {
             return !Is(s, {2, 3, 11, 12});
         },
         0, 0},
        {61,
         [](int s, bool, int) {
             return !Is(s, {5, 6, 7, 8});
         },
         [](int s, bool, int) {
             return Is(s, {5, 6, 7, 8});
         },
         0, 0},
    };
    const int hard[4][2] = {{4, 7}, {6, 9}, {8, 9}, {10, 7}};
    for (int i = 0; i < 4; ++i) {
        const int n = hard[i][0];
        rows.push_back({8 + i, [n](int s, bool h, int) { return s == n && h; },
                        [n](int s, bool h, int) { return s == 7 || (s == n && !h); }, hard[i][1], 1});
    }
    const int numbers[6] = {4, 5, 6, 8, 9, 10};
    const int32_t trueOdds[6][2] = {{2, 1}, {3, 2}, {6, 5}, {6, 5}, {3, 2}, {2, 1}};
    const int32_t place[6][2] = {{9, 5}, {7, 5}, {7, 6}, {7, 6}, {7, 5}, {9, 5}};
    for (int i = 0; i < 6; ++i) {
        const int n = numbers[i];
        Test onNumber = [n](int s, bool, int) { return s == n; };
        Test onSeven = [](int s, bool, int) { return s == 7; };
        rows.push_back({19 + i, onNumber, onSeven, 1, 1});                           // come bet
        rows.push_back({25 + i, onNumber, onSeven, trueOdds[i][0], trueOdds[i][1]}); // its odds
        rows.push_back({31 + i, onSeven, onNumber, 1, 1});                           // don't come
        rows.push_back({37 + i, onSeven, onNumber, trueOdds[i][1], trueOdds[i][0]}); // its odds
        rows.push_back({43 + i, onNumber, onSeven, place[i][0], place[i][1]});       // place
        rows.push_back({49 + i, onNumber, onSeven, trueOdds[i][0], trueOdds[i][1]}); // buy
        rows.push_back({55 + i, onSeven, onNumber, trueOdds[i][1], trueOdds[i][0]}); // lay
    }
    return rows;
}

// The pay of the types that depend on the roll.
void RollPay(int type, int sum, int point, int32_t* num, int32_t* den) {
    const int32_t line[11][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {2, 1}, {3, 2},
                                 {6, 5}, {0, 0}, {6, 5}, {3, 2}, {2, 1}};
    *num = *den = 1;
    if ((type == 1 || type == 3) && point) {
        *num = line[point][type == 1 ? 0 : 1];
        *den = line[point][type == 1 ? 1 : 0];
    }
    if (type == 18 && Is(sum, {2, 12})) *num = 30;
    if (type == 18 && Is(sum, {3, 11})) *num = 15;
    if (type == 61 && Is(sum, {2, 12})) *num = 2;
}

} // namespace

TEST(CrapsRulesTest, EveryTypeAgainstEveryRoll) {
    const std::vector<RuleRow> rows = Rows();
    ASSERT_EQ(rows.size(), size_t(CRAPS_BET_TYPES));
    int checked = 0;
    for (const RuleRow& row : rows)
        for (int point : {0, 4, 5, 6, 8, 9, 10})
            for (bool working : {false, true})
                for (int d1 = 1; d1 <= 6; ++d1)
                    for (int d2 = 1; d2 <= 6; ++d2) {
                        const int s = d1 + d2, t = row.type;
                        const int own = t >= 19 && t <= 60 ? kCrapsNumbers[(t - 19) % 6] : 0;
                        int expected = row.wins(s, d1 == d2, point)    ? CRAPS_WIN
                                       : row.loses(s, d1 == d2, point) ? CRAPS_LOSE
                                                                       : CRAPS_NO_ACTION;
                        const bool offComeOut = point == 0 && !working;
                        // Place and buy bets stay up without action on a come-out roll;
                        // odds on come and don't come bets go back on a 7 or their number.
                        if (offComeOut && (t >= 43 && t <= 54)) expected = CRAPS_NO_ACTION;
                        if (offComeOut && ((t >= 25 && t <= 30) || (t >= 37 && t <= 42)))
                            expected = s == 7 || s == own ? CRAPS_RETURNED : CRAPS_NO_ACTION;
                        CrapsRoll roll{d1, d2, point, working};
                        ASSERT_EQ(GetCrapsBetOutcome(t, roll), expected)
                            << "type " << t << " roll " << d1 << "+" << d2 << " point " << point
                            << " working " << working;
                        int32_t num = row.num, den = row.den, gotNum = -1, gotDen = -1;
                        if (num == 0) RollPay(t, s, point, &num, &den);
                        GetCrapsPayout(t, s, point, &gotNum, &gotDen);
                        ASSERT_EQ(gotNum * 1000 + gotDen, num * 1000 + den) << "type " << t << " sum " << s;
                        const bool notWorking = offComeOut && ((t >= 43 && t <= 54) || (t >= 25 && t <= 30));
                        ASSERT_EQ(IsCrapsBetWorking(t, point, working), !notWorking) << t;
                        ++checked;
                    }
    EXPECT_EQ(checked, 62 * 7 * 2 * 36);
}

TEST(CrapsRulesTest, TheRollsThePartNames) {
    // Point 6, 3+3: wins hard 6, big 6, place 6, buy 6 and the come bet on 6,
    // loses lay 6 and the don't come bet on 6, and makes the point.
    CrapsRoll hard6{3, 3, 6, false};
    for (int t : {int(CRAPS_HARD_4 + 1), int(CRAPS_BIG_6), CRAPS_PLACE + 2, CRAPS_BUY + 2,
                  CRAPS_COME_NUMBER + 2, int(CRAPS_PASS)})
        EXPECT_EQ(GetCrapsBetOutcome(t, hard6), CRAPS_WIN) << t;
    for (int t : {int(CRAPS_LAY + 2), int(CRAPS_DONT_COME_NUMBER + 2), int(CRAPS_DONT_PASS)})
        EXPECT_EQ(GetCrapsBetOutcome(t, hard6), CRAPS_LOSE) << t;
    // A come-out 12 leaves the don't pass and the don't come box alone.
    CrapsRoll twelve{6, 6, 0, false};
    EXPECT_EQ(GetCrapsBetOutcome(CRAPS_DONT_PASS, twelve), CRAPS_NO_ACTION);
    // A come-out 7: come bets on numbers lose, their odds come back; don't come
    // bets on numbers win and their odds come back; with the option on, they all settle.
    CrapsRoll seven{3, 4, 0, false}, sevenOn{3, 4, 0, true};
    EXPECT_EQ(GetCrapsBetOutcome(CRAPS_COME_NUMBER + 3, seven), CRAPS_LOSE);
    EXPECT_EQ(GetCrapsBetOutcome(CRAPS_COME_ODDS + 3, seven), CRAPS_RETURNED);
    EXPECT_EQ(GetCrapsBetOutcome(CRAPS_DONT_COME_NUMBER, seven), CRAPS_WIN);
    EXPECT_EQ(GetCrapsBetOutcome(CRAPS_DONT_COME_ODDS, seven), CRAPS_RETURNED);
    EXPECT_EQ(GetCrapsBetOutcome(CRAPS_COME_ODDS + 3, sevenOn), CRAPS_LOSE);
    EXPECT_EQ(GetCrapsBetOutcome(CRAPS_DONT_COME_ODDS, sevenOn), CRAPS_WIN);
    EXPECT_EQ(GetCrapsBetOutcome(CRAPS_PLACE, seven), CRAPS_NO_ACTION);
    EXPECT_EQ(GetCrapsBetOutcome(CRAPS_PLACE, sevenOn), CRAPS_LOSE);
}

TEST(CrapsRulesTest, TheSpotsOfTheLayout) {
    const int expected[CRAPS_SPOTS] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 14,
                                       14, 14, 14, 14, 14, 14, 15, 16, 17, 17, 17, 17, 17, 17, 17, 17,
                                       18, 19, 25, 20, 26, 21, 27, 22, 28, 23, 29, 24, 30, 31, 37, 32,
                                       38, 33, 39, 34, 40, 35, 41, 36, 42, 43, 44, 45, 46, 47, 48, 49,
                                       50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61};
    for (int spot = 0; spot < CRAPS_SPOTS; ++spot) {
        EXPECT_EQ(GetCrapsSpotType(spot), expected[spot]) << spot;
        EXPECT_EQ(IsCrapsExtraPropSpot(spot), (spot >= 15 && spot <= 21) || (spot >= 25 && spot <= 31))
            << spot;
    }
    EXPECT_EQ(GetCrapsSpotType(76), -1);
    EXPECT_EQ(GetCrapsSpotType(-1), -1);
    EXPECT_EQ(GetCrapsFirstSpotOfType(CRAPS_ELEVEN), 14);
    EXPECT_EQ(GetCrapsFirstSpotOfType(CRAPS_ANY_CRAPS), 24);
    EXPECT_EQ(GetCrapsFirstSpotOfType(CRAPS_FIELD), 75);
    EXPECT_EQ(GetCrapsFirstSpotOfType(62), -1);
    EXPECT_EQ(GetCrapsFlatTypeOfOdds(CRAPS_COME_ODDS + 5), CRAPS_COME_NUMBER + 5);
    EXPECT_EQ(GetCrapsFlatTypeOfOdds(CRAPS_DONT_PASS_ODDS), CRAPS_DONT_PASS);
    EXPECT_EQ(GetCrapsOddsTypeOfFlat(CRAPS_DONT_COME_NUMBER + 2), CRAPS_DONT_COME_ODDS + 2);
    EXPECT_EQ(GetCrapsOddsTypeOfFlat(CRAPS_FIELD), -1);
}

TEST(CrapsRulesTest, OddsLimits) {
    struct Case {
        int type;
        int32_t base, multiple;
        int number;
        int32_t max;
    } cases[] = {
        // Worked examples of the odds limits.
        {CRAPS_PASS_ODDS, 5, 1, 5, 6},
        {CRAPS_PASS_ODDS, 15, 1, 9, 20},
        {CRAPS_PASS_ODDS, 15, 1, 6, 25},
        {CRAPS_PASS_ODDS, 10, 1, 8, 10},
        {CRAPS_PASS_ODDS, 10, 2, 6, 25},
        {CRAPS_PASS_ODDS, 5, 2, 6, 10},
        {CRAPS_DONT_PASS_ODDS, 5, 1, 4, 10},
        {CRAPS_DONT_PASS_ODDS, 5, 1, 5, 9},
        {CRAPS_DONT_PASS_ODDS, 5, 1, 6, 6},
        // Worked by hand from the same rules.
        {CRAPS_PASS_ODDS, 20, 1, 5, 20},     // already a multiple of 10
        {CRAPS_COME_ODDS + 1, 12, 1, 5, 20}, // 12 up to 20
        {CRAPS_COME_ODDS + 3, 7, 1, 8, 10},  // 7 not divisible by 3: up to 10
        {CRAPS_COME_ODDS + 2, 12, 2, 6, 30}, // 6 + 24
        {CRAPS_PASS_ODDS, 7, 2, 8, 15},      // 14 up to 15
        {CRAPS_PASS_ODDS, 5, 2, 5, 10},      // 5 and 9 at 2x: plain 2x
        {CRAPS_PASS_ODDS, 7, 3, 6, 21},      // 3x and above: plain
        {CRAPS_COME_ODDS + 5, 25, 10, 10, 250},
        {CRAPS_DONT_PASS_ODDS, 5, 2, 9, 15},     // 10 x 3/2
        {CRAPS_DONT_COME_ODDS + 4, 7, 1, 9, 12}, // 7 odd: 8, x 3/2
        {CRAPS_DONT_COME_ODDS + 3, 7, 1, 8, 12}, // 7 up to 10, x 6/5
        {CRAPS_DONT_COME_ODDS + 2, 7, 3, 6, 25}, // 21 x 6/5, no rounding at 3x
        {CRAPS_DONT_COME_ODDS + 1, 7, 3, 5, 31}, // 21 x 3/2
        {CRAPS_DONT_COME_ODDS + 5, 30, 5, 10, 300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetCrapsMaxOdds(c.type, c.base, c.multiple, c.number), c.max)
            << "type " << c.type << " base " << c.base << " x" << c.multiple << " on " << c.number;
}

TEST(CrapsRulesTest, CommissionOnBuyAndLayBets) {
    struct Case {
        int type;
        int32_t stake, commission;
    } cases[] = {
        {CRAPS_LAY, 20, 1},                             // lay 4 wins 10: 5 % is 0.50, up to 1
        {CRAPS_BUY, 20, 1},                             // buy 4: 5 % of 20
        {CRAPS_BUY + 2, 21, 2},                         // 1.05 up to 2
        {CRAPS_BUY + 5, 60, 3}, {CRAPS_LAY + 2, 60, 3}, // lay 6 wins 50: 2.50 up to 3
        {CRAPS_LAY + 1, 25, 1},                         // lay 5 wins 16.67
        {CRAPS_LAY + 1, 31, 2},                         // wins 20.67: 1.03 up to 2
        {CRAPS_LAY + 5, 40, 1},                         // wins 20: exactly 1
        {CRAPS_LAY + 5, 42, 2}, {CRAPS_PLACE, 20, 0},   {CRAPS_BUY, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetCrapsCommission(c.type, c.stake), c.commission) << c.type << " $" << c.stake;
}

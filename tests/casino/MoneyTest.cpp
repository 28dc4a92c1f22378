/*
 * Checks money amounts held as a dollar part and a cent part: how they are built, added,
 * subtracted, compared and printed. Two helpers carry much of the work, one matching both parts
 * exactly and one formatting into a fresh buffer. The sums and the formatting run through tables
 * of cases, and a failure prints the operands or the wanted text.
 */
#include "casino/Money.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

::testing::AssertionResult Is(Money m, int32_t dollars, int32_t cents) {
    // The parts are matched as stored, not by value: {1, 100} would fail against {2, 0}.
    if (m.dollars == dollars && m.cents == cents) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "{" << m.dollars << ", " << m.cents << "}";
}

std::string Text(Money m, bool showCents = true, bool sign = true, bool minus = true) {
    // The text already there must not show up in the result: this overload overwrites, while the
    // one taking dollars and cents apart appends.
    char buffer[MONEY_BUFFER_SIZE] = "ignored";
    return FormatMoney(m, buffer, sizeof buffer, showCents, sign, minus);
}

} // namespace

TEST(MoneyTest, MakeMoneyGivesBothPartsOneSign) {
    EXPECT_TRUE(Is(MakeMoney(0, -30), 0, -30));
    // A minus on either part makes the whole amount negative.
    EXPECT_TRUE(Is(MakeMoney(-1, 50), -1, -50));
    EXPECT_TRUE(Is(MakeMoney(5, -20), -5, -20));
    EXPECT_TRUE(Is(MakeMoney(7, 250), 7, 250)); // the cents are kept as given
    EXPECT_EQ(Text(MakeMoney(0, -30)), "-$0.30");
    EXPECT_EQ(Text(MakeMoney(-1, 50)), "-$1.50");
}

// Cents carry into dollars and both parts end with one sign: 1.60 + 2.70 gives 3 and 130, so {4,
// 30}. At the limits the cents go to 99 or -99.
TEST(MoneyTest, SumsAndDifferencesInNormalForm) {
    struct Case {
        Money a, b;
        bool add;
        int32_t dollars, cents;
    } cases[] = {
        {{5, 20}, {-2, -50}, true, 2, 70},
        {{1, 60}, {2, 70}, true, 4, 30},
        {{-1, -60}, {-1, -90}, true, -3, -50},
        {{0, 10}, {0, 40}, false, 0, -30},
        {{-5, -50}, {10, 0}, true, 4, 50},
        {{0, 30}, {0, 60}, false, 0, -30},
        {{3, 0}, {3, 0}, false, 0, 0},
        {{10, 0}, {10, 50}, false, 0, -50},
        {{1, 99}, {0, 1}, true, 2, 0},
        {{-1, -99}, {0, -1}, true, -2, 0},
        // The dollars hold at the 32-bit limits instead of wrapping.
        {{INT32_MAX, 0}, {1, 0}, true, INT32_MAX, 99},
        {{INT32_MIN, 0}, {1, 0}, false, INT32_MIN, -99},
    };
    for (const Case& c : cases) {
        Money r = c.add ? c.a + c.b : c.a - c.b;
        EXPECT_TRUE(Is(r, c.dollars, c.cents))
            << c.a.dollars << "." << c.a.cents << (c.add ? " + " : " - ") << c.b.dollars << "." << c.b.cents;
    }
}

TEST(MoneyTest, Comparisons) {
    EXPECT_TRUE((Money{-1, -30} < Money{-1, 20}));
    EXPECT_TRUE((Money{-2, 0} < Money{-1, -99}));
    EXPECT_FALSE((Money{-1, 30} >= Money{-1, 0})); // the left operand counts as minus $1.30
    EXPECT_TRUE((Money{-1, 30} <= Money{-1, 0}));
    EXPECT_TRUE((Money{5, 0} >= Money{5, 0}));
    EXPECT_TRUE((Money{5, 1} > Money{5, 0}));
    EXPECT_TRUE((Money{5, 1} != Money{5, 0}));
}

TEST(MoneyTest, Formatting) {
    struct Case {
        Money m;
        // Here sign means the dollar sign; minus alone decides whether a negative amount shows as
        // one.
        bool showCents, sign, minus;
        const char* want;
    } cases[] = {
        {{1234567890, 5}, true, true, true, "$1,234,567,890.05"},
        {{1000, 0}, true, true, true, "$1,000.00"},
        {{999, 0}, false, true, false, "$999"},
        {{-1005, -7}, true, true, false, "$1,005.07"},
        {{0, 0}, true, true, true, "$0.00"},
        {{1234567, 89}, true, true, true, "$1,234,567.89"},
        {{-1500, 0}, false, false, true, "-1,500"},
        // The lowest amount prints without overflow.
        {{INT32_MIN, -99}, true, true, true, "-$2,147,483,648.99"},
        {{INT32_MAX, 99}, true, true, true, "$2,147,483,647.99"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.m, c.showCents, c.sign, c.minus), c.want) << c.want;
    EXPECT_LE(strlen("-$2,147,483,648.99"), MONEY_BUFFER_SIZE - 1);
}

TEST(MoneyTest, AppendsToALabelAndStopsAtTheBuffersEnd) {
    char buffer[32] = "Bet: ";
    EXPECT_STREQ(FormatMoney(25, 0, buffer, sizeof buffer, false, false, false), "Bet: 25");
    char small[6] = "";
    // Five characters and the terminator fit, so "$1,234,567.00" is cut after "$1,23".
    EXPECT_STREQ(FormatMoney(1234567, 0, small, sizeof small, true, true, true), "$1,23");
    // No terminator on entry, and room for nothing else on return.
    char one[1] = {'x'};
    FormatMoney(5, 0, one, sizeof one, true, true, true);
    EXPECT_EQ(one[0], '\0');
}

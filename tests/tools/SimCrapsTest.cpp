// dovra-sim craps: exact returns against hand-worked ones, the stake and odds
// options, and rolled decisions against the exact sums.
#include "tests/tools/SimTestTable.h"

#include <cmath>

namespace {

SimTable RunCrapsSim(std::vector<std::string> args) {
    args.insert(args.begin(), "craps");
    SimTable t = RunSimTable(args);
    EXPECT_EQ(t.status, 0) << t.err;
    return t;
}

} // namespace

TEST(SimCrapsTest, ExactReturnsOfHandWorkedBets) {
    auto rows = RunCrapsSim({"--exact"});
    EXPECT_EQ(rows.order.size(), 40u);
    struct Case {
        const char* bet;
        double ret;
    } cases[] = {
        {"pass", 488.0 / 495}, // wins 244 of 495
        {"come", 488.0 / 495},
        {"dontpass", 1898.0 / 1925}, // 949 against 976, the 12 barred
        {"passodds", 1.0},           // true odds
        {"dontcomeodds", 1.0},
        {"place6", 5.0 / 11 * 130 / 60}, // $60 wins $70, 5 ways against 6
        {"place4", 3.0 / 9 * 168 / 60},  // $60 wins $108, 3 ways against 6
        {"buy4", 60.0 / 63},             // fair odds, $3 commission
        {"lay6", 60.0 / 63},             // wins $50: $3 commission
        {"lay4", 60.0 / 62},             // wins $30: $2 commission
        {"hard4", 8.0 / 9},
        {"hard8", 10.0 / 11},
        {"big8", 10.0 / 11},
        {"two", 31.0 / 36},
        {"eleven", 32.0 / 36},
        {"anyseven", 30.0 / 36},
        {"anycraps", 32.0 / 36},
        {"horn", 52.5 / 60},  // quarters of $15: (2 x 465 + 4 x 240) / 36
        {"field", 34.0 / 36}, // 2 and 12 bring 3 back, 14 other ways bring 2
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(double(rows[c.bet].ret), c.ret, 1e-12) << c.bet;
        EXPECT_EQ(double(rows[c.bet].se), 0.0) << c.bet;
    }
    // A $10 buy bet pays $1 commission; the horn of $10 goes down as $12.
    rows = RunCrapsSim({"--exact", "--stake", "10"});
    EXPECT_NEAR(double(rows["buy10"].ret), 10.0 / 11, 1e-12);
    EXPECT_NEAR(double(rows["horn"].ret), 0.875, 1e-12);
    // More odds behind the line bring the combined bet nearer to even; the odds alone stay fair.
    rows = RunCrapsSim({"--exact", "--odds-multiple", "10"});
    EXPECT_NEAR(double(rows["passodds"].ret), 1.0, 1e-12);
    rows = RunCrapsSim({"--exact", "--come-out-working"});
    EXPECT_NEAR(double(rows["comeodds"].ret), 1.0, 1e-12);
    EXPECT_NEAR(double(rows["place6"].ret), 5.0 / 11 * 130 / 60, 1e-12);
}

TEST(SimCrapsTest, RolledDecisionsAgreeWithTheExactSums) {
    auto exact = RunCrapsSim({"--exact", "--stake", "25"});
    auto rolled = RunCrapsSim({"--rounds", "120000", "--stake", "25", "--seed", "9"});
    for (const char* bet : {"pass", "dontpassodds", "come", "comeodds", "dontcome", "place8", "buy5", "lay9",
                            "hard6", "horn", "field", "twelve"}) {
        ASSERT_GT(rolled[bet].rounds, 1000) << bet;
        ASSERT_GT(rolled[bet].se, 0.0L) << bet;
        EXPECT_LT(std::fabs(double(rolled[bet].ret - exact[bet].ret)), 5 * double(rolled[bet].se)) << bet;
    }
}

TEST(SimCrapsTest, UsageErrors) {
    EXPECT_EQ(RunSimTable({"craps", "--odds-multiple", "4"}).status, 2);
    EXPECT_EQ(RunSimTable({"craps", "--stake", "0"}).status, 2);
}

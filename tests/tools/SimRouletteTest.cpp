// dovra-sim roulette: exact returns by kind and by spot, a stake with cents,
// and spun rounds against the exact sums.
#include "tests/tools/SimTestTable.h"

#include <cmath>

namespace {

SimTable RunRouletteSim(std::vector<std::string> args) {
    args.insert(args.begin(), "roulette");
    SimTable t = RunSimTable(args);
    EXPECT_EQ(t.status, 0) << t.err;
    return t;
}

} // namespace

TEST(SimRouletteTest, ExactReturnsOfEveryKind) {
    auto rows = RunRouletteSim({"--exact"});
    const std::vector<std::string> order = rows.order;
    EXPECT_EQ(order, (std::vector<std::string>{"straight", "split", "street", "three", "corner", "five",
                                               "line", "column", "dozen", "even"}));
    // c numbers of 38 paying 36 / c - 1 to one bring 36 back of 38; the five numbers 35.
    for (const std::string& kind : order)
        EXPECT_NEAR(double(rows[kind].ret), kind == "five" ? 35.0 / 38 : 36.0 / 38, 1e-12) << kind;
    // $10.50 straight up: 1 in 38 brings back $360.50.
    rows = RunRouletteSim({"--exact", "--stake", "10.50"});
    EXPECT_NEAR(double(rows["straight"].ret), 360.50 / 38 / 10.50, 1e-12);
    EXPECT_NEAR(double(rows["even"].ret), 18 * 20.50 / 38 / 10.50, 1e-12);
    rows = RunRouletteSim({"--exact", "--per-spot"});
    ASSERT_EQ(rows.order.size(), 161u);
    EXPECT_EQ(rows.order.front(), "spot0");
    EXPECT_EQ(rows.order.back(), "spot160");
    EXPECT_NEAR(double(rows["spot133"].ret), 35.0 / 38, 1e-12);
}

TEST(SimRouletteTest, SpunRoundsAgreeWithTheExactSums) {
    auto exact = RunRouletteSim({"--exact", "--stake", "7.25"});
    auto spun = RunRouletteSim({"--rounds", "40000", "--stake", "7.25", "--seed", "2"});
    for (const char* kind : {"five", "three", "dozen", "even", "corner"}) {
        ASSERT_GT(spun[kind].se, 0.0L) << kind;
        EXPECT_LT(std::fabs(double(spun[kind].ret - exact[kind].ret)), 5 * double(spun[kind].se)) << kind;
    }
}

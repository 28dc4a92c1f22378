// dovra-sim roulette: exact returns by kind and by spot, a stake with cents,
// and spun rounds against the exact sums.
#include "tools/sim/Sim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

namespace {

struct Row {
    long double ret = -1, se = -1;
};

std::map<std::string, Row> RunRouletteSim(std::vector<std::string> args,
                                          std::vector<std::string>* order = nullptr) {
    args.insert(args.begin(), {"dovra-sim", "roulette"});
    std::string out, err;
    EXPECT_EQ(sim::Main(args, &out, &err), 0) << err;
    std::map<std::string, Row> rows;
    std::istringstream in(out);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string bet, a, b, c;
        Row r;
        std::getline(f, bet, '\t');
        f >> a >> b >> c >> r.ret >> r.se;
        rows[bet] = r;
        if (order) order->push_back(bet);
    }
    return rows;
}

} // namespace

TEST(SimRouletteTest, ExactReturnsOfEveryKind) {
    std::vector<std::string> order;
    auto rows = RunRouletteSim({"--exact"}, &order);
    EXPECT_EQ(order, (std::vector<std::string>{"straight", "split", "street", "three", "corner", "five",
                                               "line", "column", "dozen", "even"}));
    // c numbers of 38 paying 36 / c - 1 to one bring 36 back of 38; the five numbers 35.
    for (const std::string& kind : order)
        EXPECT_NEAR(double(rows[kind].ret), kind == "five" ? 35.0 / 38 : 36.0 / 38, 1e-12) << kind;
    // $10.50 straight up: 1 in 38 brings back $360.50.
    rows = RunRouletteSim({"--exact", "--stake", "10.50"});
    EXPECT_NEAR(double(rows["straight"].ret), 360.50 / 38 / 10.50, 1e-12);
    EXPECT_NEAR(double(rows["even"].ret), 18 * 20.50 / 38 / 10.50, 1e-12);
    order.clear();
    rows = RunRouletteSim({"--exact", "--per-spot"}, &order);
    ASSERT_EQ(order.size(), 161u);
    EXPECT_EQ(order.front(), "spot0");
    EXPECT_EQ(order.back(), "spot160");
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

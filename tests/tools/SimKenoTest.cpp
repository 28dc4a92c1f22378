// dovra-sim keno: the exact returns against hand-worked ones, and a simulated
// run against the exact one.
#include "tools/sim/Sim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

struct Line {
    long double ret = -1, se = -1;
    std::string wagered, returned;
};

Line Find(const std::string& out, const std::string& bet) {
    std::istringstream in(out);
    std::string row;
    while (std::getline(in, row)) {
        if (row.rfind(bet + "\t", 0) != 0) continue;
        std::istringstream f(row.substr(bet.size() + 1));
        Line l;
        std::string rounds;
        std::getline(f, rounds, '\t');
        std::getline(f, l.wagered, '\t');
        std::getline(f, l.returned, '\t');
        f >> l.ret >> l.se;
        return l;
    }
    return {};
}

std::string RunKeno(std::vector<std::string> args) {
    args.insert(args.begin(), "dovra-sim");
    std::string out, err;
    EXPECT_EQ(sim::Main(args, &out, &err), 0) << err;
    return out;
}

} // namespace

TEST(SimKenoTest, ExactReturnsOfHandWorkedTickets) {
    const std::string out = RunKeno({"keno", "--exact"});
    // A 1-spot pays 3 for 1 and its number is drawn in 20 of 80 games: 3/4.
    EXPECT_EQ(Find(out, "1-spot $1").ret, 0.75L);
    // A 2-spot pays 12 when both are drawn: C(20,2) / C(80,2) = 190/3160, x 12 = 57/79.
    EXPECT_NEAR(double(Find(out, "2-spot $5").ret), 57.0 / 79.0, 1e-12);
    // A 3-spot: 42 x C(20,3) + 1 x C(20,2) x C(60,1) of C(80,3) draws = (47880 + 11400) / 82160.
    EXPECT_NEAR(double(Find(out, "3-spot $1").ret), 59280.0 / 82160.0, 1e-12);
    for (const char* bet : {"15-spot $20", "20-spot $10", "special 6-spot $70", "edge $5", "left-half $5"}) {
        const Line l = Find(out, bet);
        EXPECT_GT(l.ret, 0.5L) << bet;
        EXPECT_LT(l.ret, 0.8L) << bet;
        EXPECT_EQ(l.se, 0.0L) << bet;
    }
    // The top and the left half count 40 numbers each, so they return alike.
    EXPECT_EQ(Find(out, "top-half $5").returned, Find(out, "left-half $5").returned);
}

TEST(SimKenoTest, DrawnGamesAgreeWithTheExactSums) {
    const std::string exact = RunKeno({"keno", "--exact"});
    const std::string drawn = RunKeno({"keno", "--rounds", "200000", "--seed", "3"});
    for (const char* bet : {"1-spot $1", "4-spot $5", "10-spot $2", "special 5-spot $14", "top-half $5"}) {
        const Line e = Find(exact, bet), d = Find(drawn, bet);
        ASSERT_GT(d.se, 0.0L) << bet;
        EXPECT_LT(std::fabs(double(d.ret - e.ret)), 5 * double(d.se)) << bet;
    }
}

// dovra-sim keno: the exact returns against hand-worked ones, and a simulated
// run against the exact one.
#include "tests/tools/SimTestTable.h"

#include <cmath>

TEST(SimKenoTest, ExactReturnsOfHandWorkedTickets) {
    SimTable t = RunSimTable({"keno", "--exact"});
    ASSERT_EQ(t.status, 0) << t.err;
    EXPECT_EQ(t.order.size(), 15u * 4 + 2 + 12 + 3);
    // A 1-spot pays 3 for 1 and its number is drawn in 20 of 80 games: 3/4.
    EXPECT_EQ(t["1-spot $1"].ret, 0.75L);
    // A 2-spot pays 12 when both are drawn: C(20,2) / C(80,2) = 190/3160, x 12 = 57/79.
    EXPECT_NEAR(double(t["2-spot $5"].ret), 57.0 / 79.0, 1e-12);
    // A 3-spot: 42 x C(20,3) + 1 x C(20,2) x C(60,1) of C(80,3) draws = (47880 + 11400) / 82160.
    EXPECT_NEAR(double(t["3-spot $1"].ret), 59280.0 / 82160.0, 1e-12);
    for (const char* bet : {"15-spot $20", "20-spot $10", "special 6-spot $70", "edge $5", "left-half $5"}) {
        EXPECT_GT(t[bet].ret, 0.5L) << bet;
        EXPECT_LT(t[bet].ret, 0.8L) << bet;
        EXPECT_EQ(t[bet].se, 0.0L) << bet;
    }
    // The top and the left half count 40 numbers each, so they return alike.
    EXPECT_EQ(t["top-half $5"].returned, t["left-half $5"].returned);
}

TEST(SimKenoTest, DrawnGamesAgreeWithTheExactSums) {
    SimTable exact = RunSimTable({"keno", "--exact"});
    SimTable drawn = RunSimTable({"keno", "--rounds", "100000", "--seed", "3"});
    for (const char* bet : {"1-spot $1", "4-spot $5", "10-spot $2", "special 5-spot $14", "top-half $5"}) {
        ASSERT_GT(drawn[bet].se, 0.0L) << bet;
        EXPECT_LT(std::fabs(double(drawn[bet].ret - exact[bet].ret)), 5 * double(drawn[bet].se)) << bet;
    }
}

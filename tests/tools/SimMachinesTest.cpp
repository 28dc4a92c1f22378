// dovra-sim's machine games: their lines, exact figures worked by hand, one
// seed one result, and usage errors.
#include "tests/tools/SimTestTable.h"

namespace {

// RunSimTable reads the figures back from the printed table, where a return carries twelve
// decimals, so the 1e-10 tolerance leaves room for rounding in print. A bet that was not printed
// reads as -1 in both ret and se and so fails the figure checks.
TEST(SimMachinesTest, LinesAndExactFigures) {
    SimTable sultan = RunSimTable({"sultan", "--exact"});
    ASSERT_EQ(sultan.status, 0) << sultan.err;
    EXPECT_EQ(sultan.order, (std::vector<std::string>{"bet1", "bet2", "bet3"}));
    // Plain pay a spin x (0.8 + 0.2 x the mean multiplier 3.24), over the bet.
    EXPECT_NEAR(double(sultan["bet1"].ret), 0.64 * 1.448, 1e-10);
    // The plain pay at three coins is 2.05, spread over the three staked: 2.05 x 1.448 / 3 is
    // about 0.98947.
    EXPECT_NEAR(double(sultan["bet3"].ret), 2.05 * 1.448 / 3, 1e-10);
    EXPECT_EQ(double(sultan["bet3"].se), 0.0);

    SimTable slots = RunSimTable({"slots", "--machine", "5", "--exact"});
    ASSERT_EQ(slots.status, 0) << slots.err;
    EXPECT_EQ(slots.order, (std::vector<std::string>{"coins1", "coins2", "coins3", "coins4", "coins5"}));
    SimTable one = RunSimTable({"slots", "--machine", "5", "--coins", "5", "--exact"});
    EXPECT_EQ(one.order, (std::vector<std::string>{"coins5"}));
    // Two missing rows would also compare equal, both at -1; the order checks above are what show
    // that coins5 was printed in each table.
    EXPECT_EQ(one["coins5"].ret, slots["coins5"].ret);

    SimTable road = RunSimTable({"roadkill", "--exact", "--bonus-spins", "24"});
    ASSERT_EQ(road.status, 0) << road.err;
    EXPECT_EQ(road.order, (std::vector<std::string>{"bet1", "bet2"}));
    // Only a lower bound is held here, not a figure worked by hand.
    EXPECT_GT(double(road["bet1"].ret), 1.0);
}

TEST(SimMachinesTest, OneSeedOneResult) {
    for (std::vector<std::string> game : std::vector<std::vector<std::string>>{
             {"slots", "--machine", "19"}, {"roadkill"}, {"sultan"}, {"videoblackjack", "--variant", "1"}}) {
        std::vector<std::string> a = game, b = game;
        for (auto* v : {&a, &b})
            v->insert(v->end(), {"--rounds", "3000", "--seed", "3"});
        // The thread count is the one difference between the two runs, so any mismatch comes from
        // how the rounds are shared out.
        b.insert(b.end(), {"--threads", "7"});
        SimTable x = RunSimTable(a), y = RunSimTable(b);
        ASSERT_EQ(x.status, 0) << x.err;
        for (const std::string& bet : x.order) {
            // The returned sums are kept as text and compared digit for digit. The status of y is
            // not asserted, but a failed run would leave its sums empty and fail here.
            EXPECT_EQ(x[bet].returned, y[bet].returned) << game[0] << " " << bet;
            EXPECT_EQ(x[bet].rounds, 3000) << game[0] << " " << bet;
        }
    }
}

TEST(SimMachinesTest, UsageErrors) {
    const std::vector<std::vector<std::string>> bad = {
        {"slots"},
        {"slots", "--machine", "10"},
        {"slots", "--machine", "26", "--coins", "3"},
        {"slots", "--machine", "2", "--denomination", "12"},
        {"videopoker"},
        {"videopoker", "--variant", "11"},
        {"videopoker", "--variant", "0", "--coins", "6"},
        {"videoblackjack", "--exact"},
        {"videoblackjack", "--strategy", "card-counting"},
        {"roadkill", "--bonus-spins", "0"},
    };
    for (const auto& args : bad) {
        SimTable t = RunSimTable(args);
        // The first case has no second word, hence the size test before args[1].
        EXPECT_EQ(t.status, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
}

} // namespace

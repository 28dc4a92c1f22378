// dovra-sim race: fifteen lines of $10 bets, one seed one result.
#include "tools/sim/Sim.h"

#include <gtest/gtest.h>

namespace {

std::string RunRaceSim(std::vector<std::string> args, int* status) {
    args.insert(args.begin(), "dovra-sim");
    std::string out, err;
    *status = sim::Main(args, &out, &err);
    return out;
}

} // namespace

TEST(SimRaceTest, BetsByTheRankOfTheirOdds) {
    int status = 0;
    const std::string a = RunRaceSim({"race", "--rounds", "300", "--seed", "4"}, &status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(a, RunRaceSim({"race", "--rounds", "300", "--seed", "4", "--threads", "8"}, &status));
    EXPECT_NE(a, RunRaceSim({"race", "--rounds", "300", "--seed", "5"}, &status));
    for (const char* kind : {"win", "place", "show"})
        for (int rank = 1; rank <= 5; ++rank) {
            const std::string line = std::string(kind) + std::to_string(rank) + "\t300\t300000\t";
            EXPECT_NE(a.find("\n" + line), std::string::npos) << line << "\n" << a;
        }
    RunRaceSim({"race", "--exact"}, &status);
    EXPECT_EQ(status, 2);
}

TEST(SimRaceTest, ThePostedOddsPayMoreThanTheStakesAsTheyStand) {
    // The track's odds are kept as given although the favourite's show bet and
    // the long shots bring back more than they stake: nobody "fixes" them quietly.
    int status = 0;
    const std::string out = RunRaceSim({"race", "--rounds", "3000", "--seed", "1"}, &status);
    ASSERT_EQ(status, 0);
    auto ret = [&](const std::string& bet) {
        const size_t at = out.find("\n" + bet + "\t");
        double r = 0;
        EXPECT_NE(at, std::string::npos) << bet;
        sscanf(out.c_str() + at + 1, "%*s\t%*s\t%*s\t%*s\t%lf", &r);
        return r;
    };
    EXPECT_GT(ret("show1"), 1.1);
    EXPECT_GT(ret("win5"), 1.3);
    EXPECT_LT(ret("win1"), 1.0);
}

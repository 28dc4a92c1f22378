// dovra-sim poker: every variant gives back exactly the chips put in.
#include "tools/sim/Sim.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace {

// Main expects the program name as its first argument, so it is put in front of the caller's list.
// The error text is dropped; callers see just the table and the status.
std::string RunSim(std::vector<std::string> args, int* status) {
    args.insert(args.begin(), "dovra-sim");
    std::string out, err;
    *status = sim::Main(args, &out, &err);
    return out;
}

} // namespace

TEST(SimPokerTest, EveryVariantReturnsExactlyOne) {
    int status = -1;
    std::string out = RunSim({"poker", "--rounds", "300", "--seed", "5"}, &status);
    EXPECT_EQ(status, 0) << out;
    std::istringstream lines(out);
    std::string line;
    std::getline(lines, line); // the header
    int variants = 0;
    while (std::getline(lines, line)) {
        char bet[32];
        long long rounds = 0, wagered = 0, returned = 0;
        // The width 31 leaves room for the closing zero in bet[32]. The return and the error
        // columns are not parsed here but matched as text below.
        ASSERT_EQ(sscanf(line.c_str(), "%31s %lld %lld %lld", bet, &rounds, &wagered, &returned), 4) << line;
        EXPECT_EQ(std::string(bet), "variant-" + std::to_string(variants));
        EXPECT_GT(wagered, 0) << line;
        EXPECT_EQ(wagered, returned) << line;
        // A zero standard error says more than equal totals: chips that balanced only over the
        // whole run would still show a spread from round to round.
        EXPECT_NE(line.find("\t1.000000000000\t0.000000000000"), std::string::npos) << line;
        ++variants;
    }
    // Without this count an empty table would pass, since the loop would never run.
    EXPECT_EQ(variants, 23);

    out = RunSim({"poker", "--variant", "16", "--rounds", "50"}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("\nvariant-16\t50\t"), std::string::npos) << out;
    // Asking for one variant must leave its neighbours out.
    EXPECT_EQ(out.find("variant-15"), std::string::npos);
    RunSim({"poker", "--variant", "23"}, &status);
    EXPECT_EQ(status, 2);
    RunSim({"poker", "--exact"}, &status);
    EXPECT_EQ(status, 2);
}

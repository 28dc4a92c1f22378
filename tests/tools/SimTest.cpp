// The simulator's frame: options, the table it prints, seed streams that give
// one result whatever the number of workers, and usage errors.
#include "tools/sim/Sim.h"

#include "shell/ShellUtilities.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A coin at even money: a $1 bet wins $2 back on heads. Its exact return is 1.
sim::Registrar g_oCoin{sim::Game{"test-coin",
                                 "a fair coin (tests only)",
                                 "--stake D   dollars a flip (default 1)",
                                 [](sim::Context& ctx, sim::Results& results) {
                                     // Amounts are in cents: the default of 100 is the $1 flip, so
                                     // 5000 flips wager 500000.
                                     int64_t stake = ctx.args.Cents("--stake", 100, 1, 100000);
                                     ctx.args.Finish();
                                     if (ctx.exact) {
                                         // The exact sum walks both faces once: two rounds, two
                                         // stakes in, and 0 + 2 x stake back. At $1 that prints as
                                         // 2, 200, 200.
                                         results["flip"].SetExact(2, 2 * stake, 2 * stake);
                                         return 0;
                                     }
                                     results = sim::RunRounds(ctx, [&](sim::Stream& s) {
                                         // The loop runs to the stream's own round count, not the
                                         // total asked for, and adds to the stream's own results,
                                         // so the game needs no shared counters.
                                         for (int64_t i = 0; i < s.rounds; ++i) {
                                             // The amount returned includes the stake: heads gives
                                             // back 2 x stake, tails 0.
                                             s.results["flip"].Add(stake, RandomNumber(2) ? 2 * stake : 0);
                                             s.Done();
                                         }
                                     });
                                     return 0;
                                 },
                                 1000,
                                 true,
                                 {}}};

// Pass err only when the message matters; Main always gets a string to write to.
std::string RunSim(std::vector<std::string> args, int* status, std::string* err = nullptr) {
    args.insert(args.begin(), "dovra-sim");
    std::string out, e;
    *status = sim::Main(args, &out, &e);
    if (err) *err = e;
    return out;
}

} // namespace

TEST(SimTest, OneSeedGivesOneResultWhateverTheWorkers) {
    int status = 0;
    std::string one = RunSim({"test-coin", "--rounds", "5000", "--seed", "7", "--threads", "1"}, &status);
    EXPECT_EQ(status, 0);
    std::string many = RunSim({"test-coin", "--rounds", "5000", "--seed", "7", "--threads", "8"}, &status);
    EXPECT_EQ(one, many);
    std::string other = RunSim({"test-coin", "--rounds", "5000", "--seed", "8"}, &status);
    // A flip table depends on nothing but the number of heads, so this holds because seeds 7 and 8
    // give different counts, not merely different orders.
    EXPECT_NE(one, other);
    // rfind at position 0 is a starts-with test. It stops before the returned column, which varies
    // with the seed.
    EXPECT_EQ(one.rfind("bet\trounds\twagered\treturned\treturn\tstderr\nflip\t5000\t500000\t", 0), 0u)
        << one;
}

TEST(SimTest, TheReturnAndItsStandardError) {
    sim::BetStats s;
    // Two rounds of $1: one lost, one paid $2 back. Return 1, spread of r - w
    // is {-1, +1} dollars: sqrt(2 / 1 / 2) / 1 dollar = 1.
    s.Add(100, 0);
    s.Add(100, 200);
    EXPECT_DOUBLE_EQ(double(s.Return()), 1.0);
    EXPECT_NEAR(double(s.StdErr()), 1.0, 1e-12);

    sim::BetStats e;
    // Exact sums divide the same way, 297 / 300 = 0.99, but have no sampling error to report.
    e.SetExact(3, 300, 297);
    EXPECT_NEAR(double(e.Return()), 0.99, 1e-15);
    EXPECT_EQ(double(e.StdErr()), 0.0);

    // Exact sums past 2^64 still print and divide.
    sim::BetStats big;
    // The low 64 bits of 2^80 and of its half are all zero, so a sum cut to 64 bits anywhere would
    // become 0 and fail the checks below.
    sim::Int128 w = sim::Int128(1) << 80;
    big.SetExact(1, w, w / 2);
    EXPECT_DOUBLE_EQ(double(big.Return()), 0.5);
    EXPECT_EQ(sim::Int128ToString(w), "1208925819614629174706176");
    EXPECT_EQ(sim::Int128ToString(-w), "-1208925819614629174706176");
}

TEST(SimTest, ASimulatedRunAgreesWithTheExactOne) {
    int status = 0;
    // The return is a ratio, so a $2.50 stake must still come out near 1.
    std::string out = RunSim({"test-coin", "--rounds", "200000", "--stake", "2.50"}, &status);
    ASSERT_EQ(status, 0);
    double ret = 0, se = 0;
    // The starred fields skip rounds, wagered and returned and are not counted by sscanf, hence 2
    // for the return and its error.
    ASSERT_EQ(sscanf(out.c_str() + out.find("flip"), "flip\t%*s\t%*s\t%*s\t%lf\t%lf", &ret, &se), 2) << out;
    EXPECT_GT(se, 0);
    // One flip returns 0 or 2 per dollar, a spread of 1, so 200000 flips give an error near 0.0022
    // and a band of about 0.009 either side of 1.
    EXPECT_LT(std::fabs(ret - 1.0), 4 * se);
    out = RunSim({"test-coin", "--exact"}, &status);
    EXPECT_NE(out.find("flip\t2\t200\t200\t1.000000000000\t0.000000000000"), std::string::npos) << out;
}

TEST(SimTest, UsageErrorsExitTwoWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{}, "usage: dovra-sim"},
        {{"no-such-game"}, "unknown game"},
        {{"test-coin", "--rounds", "ten"}, "whole number"},
        {{"test-coin", "--rounds", "0"}, "must be from 1"},
        {{"test-coin", "--stake", "1.5x"}, "takes dollars"},
        {{"test-coin", "--bogus"}, "unknown option: --bogus"},
        {{"test-coin", "--exact", "--rounds", "5"}, "exclude each other"},
        {{"test-coin", "--seed"}, "needs a value"},
    };
    for (const Case& c : cases) {
        int status = 0;
        std::string err;
        std::string out = RunSim(c.args, &status, &err);
        EXPECT_EQ(status, 2) << c.says;
        // The message is searched for a fragment, so the wording around it may change freely.
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        // A refused call prints no part of a table, not even the header.
        EXPECT_EQ(out, "");
    }
    int status = 0;
    std::string list = RunSim({"--list"}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(list.find("test-coin\ta fair coin"), std::string::npos);
    EXPECT_NE(list.find("    --stake D"), std::string::npos);
    // Asking for help ends with 0, while the empty command line in the cases above ends with 2.
    RunSim({"--help"}, &status);
    EXPECT_EQ(status, 0);
}

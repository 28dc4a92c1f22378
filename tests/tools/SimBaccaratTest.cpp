// dovra-sim baccarat: its options, the exact weights of the first six cards,
// the returns of the three bets against the figures of the eight-deck game,
// and a simulated run that agrees with them.
#include "tests/tools/SimTestTable.h"

#include <cmath>

namespace {

SimTable RunBaccaratSim(std::vector<std::string> args, int status = 0) {
    args.insert(args.begin(), "baccarat");
    SimTable t = RunSimTable(args);
    EXPECT_EQ(t.status, status) << t.err;
    return t;
}

} // namespace

TEST(SimBaccaratTest, UsageErrors) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--minimum", "7"}, {"--bet", "martingale"}, {"--character", "12"}, {"--exact", "--bet", "ai"}})
        RunBaccaratSim(args, 2);
}

TEST(SimBaccaratTest, TheExactReturnsOfTheEightDeckGame) {
    const auto t = RunBaccaratSim({"--exact"});
    EXPECT_EQ(t.order, (std::vector<std::string>{"banker", "player", "tie", "total"}));
    // Every ordering of six cards of 416: 416 x 415 x 414 x 413 x 412 x 411.
    const long long orderings = 416LL * 415 * 414 * 413 * 412 * 411;
    for (const char* line : {"banker", "player", "tie"}) {
        EXPECT_EQ(t.rows.at(line).rounds, orderings) << line;
        EXPECT_EQ(t.rows.at(line).wagered, sim::Int128ToString(sim::Int128(orderings) * 500)) << line;
    }
    // The eight-deck game with ties pushing banker and player: banker 1.0579 %,
    // player 1.2351 % and the tie at 8 to 1 14.360 % to the house.
    EXPECT_NEAR(double(t.rows.at("banker").ret), 1 - 0.010579, 2e-6);
    EXPECT_NEAR(double(t.rows.at("player").ret), 1 - 0.012351, 2e-6);
    EXPECT_NEAR(double(t.rows.at("tie").ret), 1 - 0.143596, 2e-6);
}

TEST(SimBaccaratTest, ASimulatedRunAgreesWithTheExactOne) {
    const auto exact = RunBaccaratSim({"--exact", "--minimum", "25"});
    const auto run = RunBaccaratSim({"--rounds", "200000", "--minimum", "25", "--seed", "3"});
    for (const char* line : {"banker", "player", "tie", "total"}) {
        const SimRow& r = run.rows.at(line);
        EXPECT_EQ(r.rounds, 200000) << line;
        ASSERT_GT(r.se, 0.0L) << line;
        EXPECT_LT(std::fabs(double(r.ret - exact.rows.at(line).ret)), 4 * double(r.se)) << line;
    }
    EXPECT_EQ(run.rows.at("banker").wagered, std::to_string(200000LL * 2500));
}

TEST(SimBaccaratTest, AComputerCharacterBetsOnOneSpotARound) {
    const auto t = RunBaccaratSim({"--rounds", "20000", "--bet", "ai", "--character", "16", "--seed", "5"});
    long long rounds = 0;
    for (const char* line : {"banker", "player", "tie"})
        rounds += t.rows.at(line).rounds;
    EXPECT_EQ(rounds, 20000);
    EXPECT_EQ(t.rows.at("total").rounds, 20000);
    // Character 16 bets $5 to $25, so the stakes lie between.
    const long long wagered = std::stoll(t.rows.at("total").wagered);
    EXPECT_GE(wagered, 20000LL * 500);
    EXPECT_LE(wagered, 20000LL * 2500);
    const auto again =
        RunBaccaratSim({"--rounds", "20000", "--bet", "ai", "--character", "16", "--seed", "5"});
    EXPECT_EQ(again.rows.at("total").returned, t.rows.at("total").returned);
}

// dovra-sim blackjack: its options, the books of its three lines, and the
// insurance's return against the chance of a ten under the dealer's ace.
#include "tests/tools/SimTestTable.h"

#include <cmath>

namespace {

SimTable RunBlackjackSim(std::vector<std::string> args, int status = 0) {
    args.insert(args.begin(), "blackjack");
    SimTable t = RunSimTable(args);
    EXPECT_EQ(t.status, status) << t.err;
    return t;
}

} // namespace

TEST(SimBlackjackTest, UsageErrors) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--exact"},
                                               {"--decks", "3"},
                                               {"--seats", "5"},
                                               {"--minimum", "7"},
                                               {"--preset", "4"},
                                               {"--penetration", "90"},
                                               {"--bet", "martingale"},
                                               {"--character", "12"},
                                               {"--tournament-rules", "3"}})
        RunBlackjackSim(args, 2);
}

TEST(SimBlackjackTest, TheLinesAddUpAndFlatBetsAreTheMinimum) {
    const auto t = RunBlackjackSim(
        {"--rounds", "20000", "--seats", "3", "--minimum", "25", "--insurance", "always", "--seed", "4"});
    EXPECT_EQ(t.order, (std::vector<std::string>{"hand", "insurance", "total"}));
    auto hand = t.rows.at("hand"), insurance = t.rows.at("insurance"), total = t.rows.at("total");
    EXPECT_EQ(hand.rounds, 20000);
    EXPECT_EQ(hand.wagered, std::to_string(20000LL * 3 * 2500));
    EXPECT_EQ(std::stoll(total.wagered), std::stoll(hand.wagered) + std::stoll(insurance.wagered));
    EXPECT_EQ(std::stoll(total.returned), std::stoll(hand.returned) + std::stoll(insurance.returned));
    EXPECT_GT(std::stoll(insurance.wagered), 0);
    // One seed, one result; another seed, another.
    const auto again = RunBlackjackSim(
        {"--rounds", "20000", "--seats", "3", "--minimum", "25", "--insurance", "always", "--seed", "4"});
    EXPECT_EQ(again.rows.at("total").returned, total.returned);
    const auto never = RunBlackjackSim({"--rounds", "20000", "--seed", "4"});
    EXPECT_EQ(never.rows.at("insurance").wagered, "0");
}

TEST(SimBlackjackTest, InsurancePaysAsTheTensUnderAnAce) {
    // Under an ace the hole card is any of the other 207 cards of four decks,
    // 64 of them tens: insurance brings back 3 x 64/207 of its stake.
    const auto t = RunBlackjackSim({"--rounds", "200000", "--insurance", "always", "--seed", "7"});
    const SimRow& insurance = t.rows.at("insurance");
    ASSERT_GT(insurance.se, 0.0L);
    EXPECT_LT(std::fabs(double(insurance.ret) - 3.0 * 64 / 207), 5 * double(insurance.se));
    // The basic strategy at the house rules loses a little.
    const SimRow& hand = t.rows.at("hand");
    EXPECT_GT(double(hand.ret), 0.97);
    EXPECT_LT(double(hand.ret), 1.01);
}

TEST(SimBlackjackTest, CountBetsWagerMoreThanTheMinimum) {
    const auto flat = RunBlackjackSim({"--rounds", "20000", "--seed", "3"});
    const auto count = RunBlackjackSim({"--rounds", "20000", "--seed", "3", "--bet", "count"});
    EXPECT_GT(std::stoll(count.rows.at("hand").wagered), std::stoll(flat.rows.at("hand").wagered));
    // With rules of its own every preset plays.
    for (const char* preset : {"1", "2", "3"})
        RunBlackjackSim({"--rounds", "2000", "--preset", preset, "--h17", "--rsa", "--no-das"});
    RunBlackjackSim({"--rounds", "2000", "--tournament-rules", "1", "--split-mode", "2", "--double-rule", "0",
                     "--penetration", "10", "--decks", "1", "--no-insurance-offer", "--no-surrender"});
}

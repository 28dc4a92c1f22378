// The poker tables' subcommands: their lines, and the exact returns against
// played rounds within four standard errors.
#include "tools/sim/Sim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

namespace {

struct Line {
    double ret = 0, stderr_ = 0;
};

std::map<std::string, Line> RunTable(std::vector<std::string> args, std::string* out = nullptr) {
    args.insert(args.begin(), "dovra-sim");
    std::string text, err;
    int status = sim::Main(args, &text, &err);
    EXPECT_EQ(status, 0) << err;
    if (out) *out = text;
    std::map<std::string, Line> lines;
    std::istringstream in(text);
    std::string row;
    std::getline(in, row); // the header
    while (std::getline(in, row)) {
        std::istringstream cols(row);
        std::string bet, rounds, wagered, returned;
        Line l;
        cols >> bet >> rounds >> wagered >> returned >> l.ret >> l.stderr_;
        lines[bet] = l;
    }
    return lines;
}

void ExpectAgreement(const std::vector<std::string>& game, int64_t rounds) {
    auto exact = RunTable([&] {
        auto a = game;
        a.push_back("--exact");
        return a;
    }());
    auto played = RunTable([&] {
        auto a = game;
        a.insert(a.end(), {"--rounds", std::to_string(rounds), "--seed", "29"});
        return a;
    }());
    ASSERT_EQ(exact.size(), played.size());
    for (auto& [bet, e] : exact) {
        ASSERT_TRUE(played.count(bet)) << bet;
        const Line& p = played[bet];
        EXPECT_EQ(e.stderr_, 0.0);
        EXPECT_GT(p.stderr_, 0.0) << bet;
        EXPECT_LT(std::fabs(p.ret - e.ret), 4 * p.stderr_)
            << game[0] << " " << bet << ": exact " << e.ret << ", played " << p.ret << " +- " << p.stderr_;
    }
}

} // namespace

// The exact lines walk every hand against every dealer hand.
TEST(SimTablePokerExhaustiveTest, ThreeCardPokerPlayedAgreesWithExact) {
    std::string out;
    auto exact = RunTable({"threecard", "--exact"}, &out);
    EXPECT_EQ(out.rfind("bet\trounds\twagered\treturned\treturn\tstderr\nante\t", 0), 0u) << out;
    // C(52,3) seat hands x C(49,3) dealer hands.
    EXPECT_NE(out.find("pairplus\t407170400\t"), std::string::npos) << out;
    ExpectAgreement({"threecard"}, 400000);
    ExpectAgreement({"threecard", "--ante", "5", "--pairplus", "0"}, 200000);
}

TEST(SimTablePokerExhaustiveTest, LetItRidePlayedAgreesWithExact) {
    ExpectAgreement({"letitride"}, 400000);
    ExpectAgreement({"letitride", "--strategy", "optimal", "--bet", "5"}, 100000);
}

TEST(SimTablePokerTest, PaiGowSeatLine) {
    std::string out;
    auto lines = RunTable({"paigow", "--rounds", "20000", "--bet", "10"}, &out);
    ASSERT_TRUE(lines.count("seat")) << out;
    EXPECT_NE(out.find("seat\t20000\t20000000\t"), std::string::npos) << out;
    // Against the house way the seat loses a little to the commission and the copies.
    EXPECT_LT(lines["seat"].ret, 1.0);
    EXPECT_GT(lines["seat"].ret, 0.9);
}

TEST(SimTablePokerTest, UsageErrors) {
    for (std::vector<std::string> args : {std::vector<std::string>{"caribbean", "--strategy", "best"},
                                          {"paigow", "--exact"},
                                          {"letitride", "--bet", "0"},
                                          {"threecard", "--ante", "0", "--pairplus", "0"}}) {
        args.insert(args.begin(), "dovra-sim");
        std::string out, err;
        EXPECT_EQ(sim::Main(args, &out, &err), 2) << args[1];
        EXPECT_EQ(out, "");
    }
}

// Every seat hand against every dealer hand with each card as the up card.
TEST(SimTablePokerExhaustiveTest, CaribbeanPlayedAgreesWithExact) {
    ExpectAgreement({"caribbean"}, 400000);
}

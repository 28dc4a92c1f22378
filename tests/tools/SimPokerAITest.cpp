// dovra-sim pokerai: hands between the strategies with no illegal action, the
// chips going only from seat to seat, and one seed replaying one run.
#include "SimTestTable.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Sums the strategy lines; answers the illegal-actions count (-1 when missing).
long long CheckTable(const SimTable& t, const std::string& prefix) {
    long long wagered = 0, returned = 0, illegal = -1;
    for (const std::string& bet : t.order) {
        const SimRow& r = t.rows.at(bet);
        if (bet == "illegal-actions") {
            illegal = r.rounds;
            EXPECT_EQ(bet, t.order.back());
            continue;
        }
        EXPECT_EQ(bet.rfind(prefix, 0), 0u) << bet;
        EXPECT_GT(r.rounds, 0) << bet;
        wagered += std::stoll(r.wagered);
        returned += std::stoll(r.returned);
    }
    EXPECT_GT(wagered, 0);
    EXPECT_EQ(wagered, returned);
    return illegal;
}

} // namespace

TEST(SimPokerAITest, EveryPlayableVariantIsLegalAndFairWithTheChips) {
    SimTable all = RunSimTable({"pokerai", "--variant", "all", "--rounds", "300", "--seed", "5"});
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(CheckTable(all, "v"), 0);
    // Hold'em, Omaha high and high-low, draw, lowball, jackpots, seven-card
    // stud high and high-low, the threes-and-nines game, the spade in the
    // hole, the two queen-of-spades games, five-card stud, the suit split, the
    // cross widow and the trash-pass game, at both limits.
    for (int v = 0; v < 23; ++v)
        EXPECT_TRUE(all.rows.count("v" + std::to_string(v) + ":strategy-1")) << v;
    // Random seats in the games with the table's own steps: the jackpots
    // re-deal, matching the pot, the queen of spades face up, the widows
    // turned a card a round and the cross widow's declarations, the pass.
    for (const char* v : {"14", "16", "19", "20", "21", "22"}) {
        SimTable t = RunSimTable(
            {"pokerai", "--variant", v, "--rounds", "300", "--strategies", "random,2,random,9,6"});
        EXPECT_EQ(t.status, 0) << v << t.err;
        EXPECT_EQ(CheckTable(t, ""), 0) << v;
    }

    // Heads-up and random seats, a tournament skill, spread limit.
    SimTable mixed = RunSimTable({"pokerai", "--variant", "7", "--rounds", "400", "--strategies",
                                  "random,3,8,random", "--skill", "2"});
    EXPECT_EQ(mixed.status, 0) << mixed.err;
    EXPECT_EQ(CheckTable(mixed, ""), 0);
    EXPECT_EQ(mixed["random"].rounds, 800); // two seats pooled
    SimTable heads = RunSimTable({"pokerai", "--rounds", "500", "--strategies", "1,10"});
    EXPECT_EQ(heads.status, 0) << heads.err;
    EXPECT_EQ(CheckTable(heads, "strategy-"), 0);
}

TEST(SimPokerAITest, OneSeedOneRun) {
    // Hold'em, the games whose hands are dealt again or change hands, and the
    // turned widows.
    for (const char* v : {"0", "14", "16", "19", "20", "21", "22"}) {
        std::vector<std::string> argv = {"dovra-sim", "pokerai", "--variant", v,
                                         "--rounds",  "200",     "--seed",    "9"};
        std::string a, b, c, err;
        EXPECT_EQ(sim::Main(argv, &a, &err), 0) << v;
        EXPECT_EQ(sim::Main(argv, &b, &err), 0) << v;
        EXPECT_EQ(a, b) << v;
        argv.back() = "10";
        sim::Main(argv, &c, &err);
        EXPECT_NE(a, c) << v;
    }
}

// The seven casino games play through the table's scripts: a human seat
// answering with the buttons and cards its dialogs preselect, the speed
// setting, and the trace of every event, hand by hand.
TEST(SimPokerAITest, TheCasinoGamesPlayThroughTheScriptsWithAHumanAndATrace) {
    zeltest::TempDir dir;
    const std::string path = (dir.Path() / "trace.txt").string();
    for (const char* v : {"2", "3", "5"}) {
        SimTable t = RunSimTable({"pokerai", "--variant", v, "--rounds", "60", "--strategies", "1,random,4,9",
                                  "--human", "2", "--speed", "0", "--trace", path, "--seed", "3"});
        EXPECT_EQ(t.status, 0) << v << t.err;
        EXPECT_EQ(CheckTable(t, ""), 0) << v;
        EXPECT_GT(t["human"].rounds, 0) << v;
        std::ifstream in(path);
        std::string line, kind;
        int hands = 0, ends = 0, states = 0;
        bool bInHand = false;
        while (std::getline(in, line)) {
            std::istringstream f(line);
            f >> kind;
            if (kind == "hand") {
                EXPECT_FALSE(bInHand) << "a hand's lines stay together";
                bInHand = true;
                ++hands;
                int variant = -1;
                f >> variant;
                EXPECT_EQ(std::to_string(variant), v);
            } else if (kind == "end") {
                EXPECT_TRUE(bInHand);
                bInHand = false;
                ++ends;
            } else {
                EXPECT_TRUE(kind == "state" || kind == "dealt" || kind == "chips" || kind == "say") << line;
                states += kind == "state";
            }
        }
        EXPECT_EQ(hands, 60);
        EXPECT_EQ(ends, hands);
        EXPECT_GT(states, hands * 20);
    }
}

TEST(SimPokerAITest, UsageErrors) {
    for (std::vector<std::string> bad : {std::vector<std::string>{"pokerai", "--strategies", "1"},
                                         {"pokerai", "--strategies", "1,11"},
                                         {"pokerai", "--strategies", "1,2,3,4,5,6,7,8,9"},
                                         {"pokerai", "--strategies", "1,,2"},
                                         {"pokerai", "--variant", "23"},
                                         {"pokerai", "--skill", "4"},
                                         {"pokerai", "--speed", "11"},
                                         {"pokerai", "--human", "8"},
                                         {"pokerai", "--strategies", "1,2,3", "--human", "3"},
                                         {"pokerai", "--exact"}}) {
        SimTable t = RunSimTable(bad);
        EXPECT_EQ(t.status, 2) << bad.back();
    }
}

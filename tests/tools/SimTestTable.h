// The table dovra-sim prints, read back by bet for the games' simulator tests.
#pragma once
#include "tools/sim/Sim.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

struct SimRow {
    long long rounds = 0;
    std::string wagered, returned;
    long double ret = -1, se = -1;
};

struct SimTable {
    std::map<std::string, SimRow> rows;
    std::vector<std::string> order; // the bets as printed
    int status = -1;
    std::string err;
    const SimRow& operator[](const std::string& bet) { return rows[bet]; }
};

// Runs dovra-sim with these arguments (the game first) and reads its table.
inline SimTable RunSimTable(std::vector<std::string> args) {
    args.insert(args.begin(), "dovra-sim");
    SimTable t;
    std::string out;
    t.status = sim::Main(args, &out, &t.err);
    std::istringstream in(out);
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string bet;
        SimRow r;
        std::getline(f, bet, '\t');
        f >> r.rounds >> r.wagered >> r.returned >> r.ret >> r.se;
        t.rows[bet] = r;
        t.order.push_back(bet);
    }
    return t;
}

// Cards from short texts for the table poker tests: "As Td 2c" (ranks
// 23456789TJQKA, suits c d h s), "Jk" the pai gow joker, "--" an empty slot.
#pragma once
#include "shell/LogicalDeck.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tptest {

inline CardValue Card(const std::string& t) {
    if (t == "Jk") return MakeCard(RANK_JOKER, 0);
    if (t == "--") return 0;
    static const std::string ranks = "23456789TJQKA", suits = "cdhs";
    return MakeCard(int(ranks.find(t.at(0))) + 2, int(suits.find(t.at(1))) + 1);
}

inline std::vector<CardValue> Cards(const std::string& text) {
    std::vector<CardValue> out;
    std::istringstream in(text);
    std::string t;
    while (in >> t)
        out.push_back(Card(t));
    return out;
}

inline std::string Text(CardValue c) {
    if (c == 0) return "--";
    if (GetRank(c) == RANK_JOKER) return "Jk";
    static const std::string ranks = "??23456789TJQKA", suits = "?cdhs";
    return std::string{ranks.at(GetRank(c)), suits.at(GetSuit(c))};
}

// This thread's draws from a generator of its own seed while alive.
class ScopedSeed {
public:
    explicit ScopedSeed(uint32_t seed) : m_oRandom(seed), m_oSource(&m_oRandom) {}

private:
    Random m_oRandom;
    ScopedRandomSource m_oSource;
};

// The built message table, loaded once for the tests that read texts.
class StringsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SetProgramFolder(zeltest::DataDir());
        LoadStrings();
    }
};

} // namespace tptest

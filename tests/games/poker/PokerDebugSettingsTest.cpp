// What the table keeps in the settings file: the testers' strategy keys,
// read only while "SpecialDebugMode" is on, the seat dump in the debug
// output, and the casino tournaments' high scores, five ranks a game and
// stake, read and written field by field.
#include "tests/games/poker/PokerTableFixture.h"

#include "tests/support/TestSupport.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/VApplication.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace pokertest {
namespace {

// A settings file in memory that remembers which keys were read.
class MemoryIni : public VIniFile {
public:
    // The key is logged before the lookup, so a key with no stored value still counts as read. The
    // text is cut to fit size, terminator included.
    void GetString(const char* key, const char* defaultValue, char* out, int size) override {
        reads.push_back(key);
        auto it = values.find(key);
        snprintf(out, size_t(size), "%s", it != values.end() ? it->second.c_str() : defaultValue);
    }
    // A null value is stored as an empty string, and writes leave the reads list alone.
    void WriteString(const char* key, const char* value) override { values[key] = value ? value : ""; }
    std::map<std::string, std::string> values;
    std::vector<std::string> reads;
};

// Each test gets a fresh fixture, so the settings start empty. The table is built before SetUp
// connects the memory settings, and TearDown disconnects them before the members are destroyed.
class PokerDebugSettings : public testing::Test {
protected:
    void SetUp() override { app.m_poSettings = &ini; }
    void TearDown() override { app.m_poSettings = nullptr; }
    // Game 3 (choice 9) at stake class 2 ($5,000) holds 900, 700, 500, 300, 100.
    void SeedScores() {
        const int32_t scores[5] = {900, 700, 500, 300, 100};
        for (int r = 1; r <= 5; ++r) {
            // Ranks count from 1 and the array from 0: rank 3 takes scores[2], 500.
            ini.values[Key("PokerHighScore", r)] = std::to_string(scores[r - 1]);
            ini.values[Key("PokerHighName", r)] = "Rank" + std::to_string(r);
        }
        // The choice is not the number in the key: choice 9 is stored under game 3, and choice 7
        // under game 1 in a later test.
        t.casino.m_iSelectedGame = 9;
        t.game->SetHighScoreStake(5000);
    }
    // Rank 1's score, for example, is under "PokerHighScore_3_2_1". The game and stake are fixed
    // here, so Board sees no other table's scores.
    static std::string Key(const char* what, int rank) {
        return std::string(what) + "_3_2_" + std::to_string(rank);
    }
    // Reads the stored map directly, so the reads list stays as it was. A missing key would show
    // up as an empty field.
    std::vector<std::string> Board() {
        std::vector<std::string> rows;
        for (int r = 1; r <= 5; ++r)
            rows.push_back(ini.values[Key("PokerHighName", r)] + " " + ini.values[Key("PokerHighScore", r)]);
        return rows;
    }
    // Seat 1 (casino player 2) wins with this bank.
    int16_t Win(int32_t bank, const char* name = "Winner Name Long") {
        t.casino.At(2).name = name;
        t.casino.At(2).bankroll = MakeMoney(bank, 0);
        // Answers the rank taken, 1 to 5, or 0 when nothing is recorded.
        return t.game->UpdateHighScores(1);
    }
    VApplication app;
    MemoryIni ini;
    Table t;
};

// With the mode off the third argument, 1, comes back although a strategy of 2 is stored; with it
// on, the stored 2 replaces it.
TEST_F(PokerDebugSettings, ModeZeroReadsNoStrategyKey) {
    ini.values["Round2PlayerStrategy3"] = "2";
    EXPECT_EQ(PokerGame::GetSeatedSkill(2, 3, 1), 1);
    EXPECT_EQ(ini.reads, std::vector<std::string>{"SpecialDebugMode"});
    ini.values["SpecialDebugMode"] = "1";
    // Cleared so that the next list holds the second call's reads alone.
    ini.reads.clear();
    EXPECT_EQ(PokerGame::GetSeatedSkill(2, 3, 1), 2);
    EXPECT_EQ(ini.reads, (std::vector<std::string>{"SpecialDebugMode", "Round2PlayerStrategy3"}));
    // Each round has its own keys; a missing or non-numeric one is 0.
    ini.values["PlayerStrategy7"] = "3";
    ini.values["Round3PlayerStrategy1"] = "lots";
    EXPECT_EQ(PokerGame::GetPlayerStrategyFromProfile(1, 7), 3);
    EXPECT_EQ(PokerGame::GetPlayerStrategyFromProfile(3, 1), 0);
    EXPECT_EQ(PokerGame::GetPlayerStrategyFromProfile(3, 2), 0);
    // A mode that is not a number counts as 0, which is off.
    ini.values["SpecialDebugMode"] = "on";
    EXPECT_EQ(PokerGame::GetSpecialDebugMode(), 0);
}

TEST_F(PokerDebugSettings, ABadRoundOrSeatGivesZeroAndIsReported) {
    // Two of the refused pairs, (1, 0) and (4, 1), have a value stored under the key they would
    // form, so their 0 cannot come from a missing key.
    ini.values["PlayerStrategy0"] = "3";
    ini.values["Round4PlayerStrategy1"] = "3";
    for (auto [round, k] : {std::pair{0, 1}, {4, 1}, {1, 0}, {1, 8}, {-1, -1}}) {
        SCOPED_TRACE(std::to_string(round) + " " + std::to_string(k));
        zeltest::LogCapture log;
        ini.reads.clear();
        EXPECT_EQ(PokerGame::GetPlayerStrategyFromProfile(round, k), 0);
        EXPECT_TRUE(log.Contains("false"));
        // The range check comes before any access to the settings.
        EXPECT_TRUE(ini.reads.empty());
    }
}

TEST_F(PokerDebugSettings, TheSeatDump) {
    t.casino.At(2).name = "Derek";
    // The 50 cents do not appear in the dump: both bank figures read 1234.
    t.casino.At(2).bankroll = MakeMoney(1234, 50);
    PokerPlayer* p = t.game->GetPlayer(1);
    p->SetStrategy(4);
    p->SetTournamentSkill(2);
    zeltest::LogCapture log;
    t.game->DumpPlayer(1);
    const std::string all = log.All();
    EXPECT_NE(all.find("----------------------------------"), std::string::npos) << all;
    EXPECT_NE(all.find("Player 1:  Derek"), std::string::npos) << all;
    EXPECT_NE(all.find("Bank: 1234, (1234=player)"), std::string::npos) << all;
    EXPECT_NE(all.find("Primary Strategy: 4"), std::string::npos) << all;
    EXPECT_NE(all.find("Secondary Strategy: 2"), std::string::npos) << all;
    EXPECT_NE(all.find("Seat: 1"), std::string::npos) << all;
}

TEST_F(PokerDebugSettings, HighScoresWithNothingStoredRankFirst) {
    t.casino.m_iSelectedGame = 7;
    t.game->SetHighScoreStake(1000);
    t.casino.At(2).bankroll = MakeMoney(50, 0);
    // Missing scores count as 0, so a bank of 50 is enough for rank 1.
    EXPECT_EQ(t.game->UpdateHighScores(1), 1);
    EXPECT_EQ(ini.values["PokerHighScore_1_1_1"], "50");
    // The names below were "Empty" and moved down unchanged.
    EXPECT_EQ(ini.values["PokerHighName_1_1_2"], "Empty");
    // An unwritten key would read as an empty string here, so "0" shows that the default rows are
    // written back too.
    EXPECT_EQ(ini.values["PokerHighScore_1_1_5"], "0");
}

TEST_F(PokerDebugSettings, HighScoresAScoreIsInsertedAtItsRankAndTheRestMoveDown) {
    SeedScores();
    EXPECT_EQ(Win(1000), 1);
    // The name is cut to 11 characters.
    EXPECT_EQ(Board(), (std::vector<std::string>{"Winner Name 1000", "Rank1 900", "Rank2 700", "Rank3 500",
                                                 "Rank4 300"}));
}

TEST_F(PokerDebugSettings, HighScoresRanksThreeAndFiveAndAnEqualScoreStaysAbove) {
    SeedScores();
    EXPECT_EQ(Win(600, "Third"), 3);
    EXPECT_EQ(Board(),
              (std::vector<std::string>{"Rank1 900", "Rank2 700", "Third 600", "Rank3 500", "Rank4 300"}));
    // 300 only equals rank five, and an entry must beat a score to take its place; 301 does.
    EXPECT_EQ(Win(300, "Equal"), 0);
    EXPECT_EQ(Win(301, "Fifth"), 5);
    EXPECT_EQ(Board(),
              (std::vector<std::string>{"Rank1 900", "Rank2 700", "Third 600", "Rank3 500", "Fifth 301"}));
    // An equal score goes below the one it equals.
    EXPECT_EQ(Win(700, "Tied"), 3);
    EXPECT_EQ(Board(),
              (std::vector<std::string>{"Rank1 900", "Rank2 700", "Tied 700", "Third 600", "Rank3 500"}));
}

TEST_F(PokerDebugSettings, HighScoresALowerScoreOrAnUnmappedStakeOrGameRecordsNothing) {
    SeedScores();
    const std::vector<std::string> before = Board();
    EXPECT_EQ(Win(50), 0);
    t.game->SetHighScoreStake(2500);
    // 5000 would beat the top score of 900, so the 0 is due to the stake of 2500 alone.
    EXPECT_EQ(Win(5000), 0);
    // The valid stake is put back so that the next refusal depends on the game choice only.
    t.game->SetHighScoreStake(5000);
    t.casino.m_iSelectedGame = 0;
    EXPECT_EQ(Win(5000), 0);
    EXPECT_EQ(Board(), before);
}

} // namespace
} // namespace pokertest

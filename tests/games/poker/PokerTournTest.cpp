// The tournament structure: minimum bets by tier and round, prizes, entry
// fees, the opponents, the play modifiers (the triple crown's by round), and
// the texts of names, titles and places.
#include "games/poker/PokerTourn.h"

#include "shell/MessageTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(PokerTournTest, MinimumsByTierAndRoundInEveryTournament) {
    // Rows are tiers 0 to 4, columns rounds 1 to 3. Each column grows by the same factors of 1, 5,
    // 10, 25 and 50, so round 2 runs 20, 100, 200, 500, 1000. A change to one tier's stakes breaks
    // that scale.
    const int32_t start[5][3] = {
        {5, 20, 100}, {25, 100, 500}, {50, 200, 1000}, {125, 500, 2500}, {250, 1000, 5000}};
    // In rounds 1 and 3 the increase equals the starting minimum; in round 2 it is half of it, as
    // with 100 and 50 at tier 1.
    const int32_t increase[5][3] = {
        {5, 10, 100}, {25, 50, 500}, {50, 100, 1000}, {125, 250, 2500}, {250, 500, 5000}};
    // The expected values don't depend on t, so a tournament given stakes of its own fails here,
    // and the streamed indexes name the tournament, tier and round.
    for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t)
        for (int tier = 0; tier < 5; ++tier)
            for (int round = 1; round <= 3; ++round) {
                const PokerTournRound& r = GetTournamentRound(t, tier, round);
                EXPECT_EQ(r.startMinimum, start[tier][round - 1]) << t << " " << tier << " " << round;
                EXPECT_EQ(r.increase, increase[tier][round - 1]) << t << " " << tier << " " << round;
                EXPECT_EQ(r.hands, round == 1 ? 14 : round == 2 ? 28 : 1000);
                // Not a running count: the value goes 1, 2 and then back to 0 in the last round.
                EXPECT_EQ(r.fourth, round == 1 ? 1 : round == 2 ? 2 : 0);
            }
    // Every tournament at tier 0 starts at 5 and reaches 10 at hand 8.
    for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t) {
        EXPECT_EQ(GetTournamentMinimumAtHand(t, 0, 1, 7), 5);
        EXPECT_EQ(GetTournamentMinimumAtHand(t, 0, 1, 8), 10);
    }
    // Two increases on top of the start: 5000 + 2 x 5000 = 15000. With the tier 0 checks above,
    // this fits a step every seven hands, at hands 8 and 15.
    EXPECT_EQ(GetTournamentMinimumAtHand(0, 4, 3, 15), 15000);
    // Without end, but never past what the amounts can hold, the big bet (twice it) included.
    EXPECT_EQ(GetTournamentMinimumAtHand(0, 4, 3, INT32_MAX), INT32_MAX / 2);
    EXPECT_EQ(GetTournamentStructure(5).nameMessage, 3205415);
}

TEST(PokerTournTest, PrizesAndEntryFees) {
    // Each row is 30, 10, 5 and then four times 1 times the tier's entry fee: at tier 1 the fee is
    // 5000, so first place gets 150000 and fourth to seventh get their 5000 back.
    const int32_t prizes[5][7] = {
        {30000, 10000, 5000, 1000, 1000, 1000, 1000},
        {150000, 50000, 25000, 5000, 5000, 5000, 5000},
        {300000, 100000, 50000, 10000, 10000, 10000, 10000},
        {750000, 250000, 125000, 25000, 25000, 25000, 25000},
        {1500000, 500000, 250000, 50000, 50000, 50000, 50000},
    };
    const int32_t fees[5] = {1000, 5000, 10000, 25000, 50000};
    for (int t = 0; t < POKERTOURN_NUM_TOURNAMENTS; ++t)
        for (int tier = 0; tier < 5; ++tier) {
            // One slot for each of the seven places, first place at index 0; the callee fills the
            // caller's array.
            int32_t out[7];
            GetTournamentPrizes(t, tier, out);
            EXPECT_EQ(std::vector<int32_t>(out, out + 7),
                      std::vector<int32_t>(prizes[tier], prizes[tier] + 7));
        }
    for (int tier = 0; tier < 5; ++tier)
        EXPECT_EQ(GetTournamentEntryFee(tier), fees[tier]);
    zeltest::LogCapture log;
    // Tier 5 is one past the last. The result must be 0 and the log must hold the text of the
    // range condition, so rewording that condition breaks this test too.
    EXPECT_EQ(GetTournamentEntryFee(5), 0);
    EXPECT_TRUE(log.Contains("(0<=x) && (x<=4)"));
}

TEST(PokerTournTest, ModifiersAndTheTripleCrownsRounds) {
    auto row = [](int t, int skill, int round) {
        // Left unset on purpose of the checks below: the zeros expected for a bad skill or
        // tournament have to be written by the call itself.
        int32_t out[8];
        GetTournamentModifiers(t, skill, round, out);
        return std::vector<int32_t>(out, out + 8);
    };
    EXPECT_EQ(row(0, 1, 1), (std::vector<int32_t>{30, 30, 0, 0, 16, 16, 0, 0}));
    EXPECT_EQ(row(1, 3, 2), (std::vector<int32_t>{330, 125, 5, 8, 9, 70, 0, 29}));
    EXPECT_EQ(row(3, 3, 1), (std::vector<int32_t>{620, 115, 5, 8, 12, 130, 0, 38}));
    EXPECT_EQ(row(5, 2, 3), (std::vector<int32_t>{82, 5, 1, 0, 38, 30, 29, 5}));
    EXPECT_EQ(row(6, 1, 1), (std::vector<int32_t>{-45, 24, 0, 0, 17, 16, 0, 0}));
    EXPECT_EQ(row(7, 3, 1), (std::vector<int32_t>{105, 101, 5, 8, 10, 80, 0, 32}));
    // The triple crown: Omaha Hi-Lo's row, then 7 Card Stud's, then Texas Hold'em's.
    for (int skill = 1; skill <= 3; ++skill) {
        // Comparing rows with rows, not with numbers, keeps this true when a game's modifiers are
        // retuned, as long as tournament 4 goes on borrowing from 2, 7 and 0 in that order.
        EXPECT_EQ(row(4, skill, 1), row(2, skill, 1)) << skill;
        EXPECT_EQ(row(4, skill, 2), row(7, skill, 1)) << skill;
        EXPECT_EQ(row(4, skill, 3), row(0, skill, 1)) << skill;
    }
    zeltest::LogCapture log;
    // Skill 0 lies below the range 1 to 3, and tournament 8 further down is one past the last;
    // both give eight zeros.
    EXPECT_EQ(row(2, 0, 1), std::vector<int32_t>(8, 0));
    EXPECT_TRUE(log.Contains("(1<=strategy) && (strategy<=3)"));
    EXPECT_EQ(row(8, 2, 1), std::vector<int32_t>(8, 0));
}

TEST(PokerTournTest, GamesTitlesAndStatisticsRows) {
    // The three games belong to rounds 1 to 3. Only tournament 4 changes game, through 2, 3 and 0,
    // which are the games of tournaments 2, 7 and 0, the same order its modifiers follow.
    struct Case {
        int32_t gameMessage;
        int games[3];
        int row;
    } cases[8] = {{3205002, {0, 0, 0}, 7}, {3205006, {4, 4, 4}, 4}, {3205004, {2, 2, 2}, 6},
                  {3205008, {6, 6, 6}, 2}, {3205009, {2, 3, 0}, 8}, {3205007, {5, 5, 5}, 1},
                  {3205003, {1, 1, 1}, 5}, {3205005, {3, 3, 3}, 3}};
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(GetTournamentGameMessage(t), cases[t].gameMessage);
        for (int round = 1; round <= 3; ++round)
            EXPECT_EQ(GetTournamentGame(t, round), cases[t].games[round - 1]) << t << " " << round;
        // The rows are a permutation of 1 to 8, so no two tournaments share a statistics line.
        EXPECT_EQ(GetTournamentStatisticsRow(t), cases[t].row);
    }
}

class PokerTournTextTest : public testing::Test {
protected:
    void SetUp() override {
        // The folder has to be set before the strings are loaded from it.
        SetProgramFolder(zeltest::DataDir());
        ASSERT_TRUE(LoadStrings());
    }
    // GoogleTest runs this even when the assertion in SetUp fails, so it can follow a load that
    // did not succeed.
    void TearDown() override { FreeStrings(); }
};

TEST_F(PokerTournTextTest, NamesTitlesPlacesAndOpponents) {
    const char* names[8] = {"Texas Hold'em", "7 Card Stud Hi-Lo", "Omaha Hold'em Hi-Lo", "5 Card Lowball",
                            "triple crown",  "5 Card Draw",       "Omaha Hold'em",       "7 Card Stud"};
    const char* titles[8] = {"TEXAS HOLD'EM", "7 CARD STUD HI-LO", "OMAHA HOLD'EM HI-LO", "5 CARD LOWBALL",
                             "TRIPLE CROWN",  "5 CARD DRAW",       "OMAHA HOLD'EM",       "7 CARD STUD"};
    // The statistics names are texts of their own: tournament 2 drops "Hold'em" here, and
    // tournament 4 is capitalised, unlike in the names above.
    const char* rows[8] = {"Texas Hold'em", "7 Card Stud Hi-Lo", "Omaha Hi-Lo", "5 Card Lowball",
                           "Triple Crown",  "5 Card Draw",       "Omaha",       "7 Card Stud"};
    for (int t = 0; t < 8; ++t) {
        EXPECT_STREQ(GetString(GetTournamentNameMessage(t)), names[t]);
        EXPECT_STREQ(GetString(GetTournamentTitleMessage(t)), titles[t]);
        EXPECT_STREQ(GetString(GetTournamentStatisticsMessage(t)), rows[t]);
    }
    const char* places[7] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th"};
    for (int p = 1; p <= 7; ++p)
        EXPECT_STREQ(GetPlaceName(p), places[p - 1]);
    zeltest::LogCapture log;
    // Places count from 1, so 8 is the first one past the end; it gives an empty string, not a
    // null pointer, and logs the range.
    EXPECT_STREQ(GetPlaceName(8), "");
    EXPECT_TRUE(log.Contains("(1<=place) && (place<=7)"));

    // The casino characters 13-20, then 23 opponents of our own with portraits 2-24.
    const char* characters[8] = {"Barb", "Derek", "Eddie", "Kelly", "Marcus", "Nigel", "Veronica", "Yvonne"};
    const int32_t skills[31] = {2, 1, 2, 2, 1, 2, 1, 2, 1, 3, 2, 2, 2, 2, 2, 3,
                                2, 2, 3, 2, 3, 1, 3, 1, 2, 1, 3, 2, 3, 2, 2};
    std::set<std::string> generic;
    for (int row = 0; row < 31; ++row) {
        const PokerTournOpponent& o = GetTournamentOpponent(row);
        EXPECT_EQ(o.skill, skills[row]) << row;
        // Row 8 has id 2 and row 30 has id 24. The two ranges overlap: row 0 and row 19 both have
        // id 13, so an id alone does not tell which opponent it is.
        EXPECT_EQ(o.id, row < 8 ? 13 + row : row - 6) << row;
        std::string name = GetTournamentOpponentName(row);
        EXPECT_FALSE(name.empty()) << row;
        if (row < 8)
            EXPECT_EQ(name, characters[row]);
        else
            generic.insert(name);
    }
    // Rows 8 to 30 are 23 opponents, so a set of 23 means no name repeats; with the loop below,
    // all 31 names differ.
    EXPECT_EQ(generic.size(), 23u);
    for (const char* c : characters)
        EXPECT_EQ(generic.count(c), 0u) << c;
}

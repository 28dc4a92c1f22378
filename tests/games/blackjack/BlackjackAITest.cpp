// The computer players and the coach: every cell of the strategy table
// through a hand built for it, with the fallbacks where the rules or the
// hand refuse a double, a split or a surrender; the count bets; the few
// characters who insure; and the tournament bets on a seeded generator.
#include "tests/games/blackjack/BlackjackTestTable.h"

#include <string>
#include <vector>

namespace {

// The strategy table as the rules give it; columns 2-9, ten, ace.
const char* const kExpected[BJ_STRATEGY_ROWS] = {
    "SSSSSSSSSS", "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "HDDDDHHHHH", "DDDDDDDDHH",
    "DDDDDDDDDH", "HHSSSHHHHH", "SSSSSHHHHH", "SSSSSHHHHH", "SSSSSHHHRH", "SSSSSHHRRR", "HHHDDHHHHH",
    "HHHDDHHHHH", "HHDDDHHHHH", "HHDDDHHHHH", "HDDDDHHHHH", "SDDDDSSHHH", "SSSSSSSSSS", "SSSSSSSSSS",
    "PPPPPPHHHH", "PPPPPPHHHH", "HHHPPHHHHH", "DDDDDDDDHH", "PPPPPHHHHH", "PPPPPPHHHH", "PPPPPPPPPP",
    "PPPPPSPPSS", "SSSSSSSSSS", "PPPPPPPPPP",
};

// A hand of each row, and one of the same class with three cards (no double).
const std::vector<int> kHands[BJ_STRATEGY_ROWS] = {
    {10, 7}, {3, 2},  {5, 3}, {6, 2}, {2, 2, 4}, {2, 7}, {2, 8}, {2, 9},   {10, 2}, {10, 3}, {10, 4},
    {10, 5}, {10, 6}, {1, 2}, {1, 3}, {1, 4},    {1, 5}, {1, 6}, {1, 7},   {1, 8},  {1, 9},  {2, 2},
    {3, 3},  {4, 4},  {5, 5}, {6, 6}, {7, 7},    {8, 8}, {9, 9}, {13, 10}, {1, 1},
};
const std::vector<int> kThreeCards[BJ_STRATEGY_ROWS] = {
    {}, {}, {},        {},        {},        {2, 3, 4}, {2, 3, 5}, {2, 4, 5}, {}, {}, {},
    {}, {}, {1, 1, 1}, {1, 2, 1}, {1, 2, 2}, {1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {}, {}, {},
    {}, {}, {},        {},        {},        {},        {},        {},        {},
};

// The dealer's up card of each column.
int UpCard(int column) {
    return column < 8 ? column + 2 : column == 8 ? 13 : 1;
}

int ActionOf(char entry) {
    switch (entry) {
    case 'H':
        return BJ_HIT;
    case 'S':
        return BJ_STAND;
    case 'D':
        return BJ_DOUBLE;
    case 'P':
        return BJ_SPLIT;
    default:
        return BJ_SURRENDER;
    }
}

struct BlackjackAITest : BlackjackFixture {
    void SetUp() override {
        BlackjackFixture::SetUp();
        table.Seat(0, 15, 1000);
    }
    // A fresh table: seat 0 holds these cards on a $10 bet against this up card.
    void Deal(const std::vector<int>& hand, int up) {
        state.ClearTable();
        Bet(0, 10);
        Give(0, hand);
        Give(BJ_DEALER, {5, up});
    }
    // The true count brought to the target by counting low cards or tens.
    void CountTo(int target) {
        state.ShuffleShoe();
        while (state.GetTrueCount() != target) {
            state.SetPlayerCard(BJ_DEALER, 0, 14, Card(target > 0 ? 2 : 10));
            state.SetCardCounted(BJ_DEALER, 0, 14, false);
            state.CountCard(BJ_DEALER, 0, 14);
        }
        state.SetPlayerCard(BJ_DEALER, 0, 14, EMPTY_CARD);
    }
};

} // namespace

TEST_F(BlackjackAITest, EveryCellOfTheTable) {
    for (int row = 0; row < BJ_STRATEGY_ROWS; ++row)
        for (int column = 0; column < BJ_STRATEGY_COLUMNS; ++column) {
            SCOPED_TRACE(::testing::Message() << "row " << row << " column " << column);
            const char entry = kExpected[row][column];
            EXPECT_EQ(BlackjackAI::GetStrategyEntry(row, column), entry);
            Deal(kHands[row], UpCard(column));
            ASSERT_EQ(ai.GetStrategyRow(0), row);
            ASSERT_EQ(ai.GetStrategyColumn(), column);
            EXPECT_EQ(ai.GetAdvice(0), ActionOf(entry));
            if (entry == 'D') {
                // No double: hit, but stand on soft 18. A pair of fives under
                // the soft-11-only rule, every other hand with a third card.
                if (row == 24) {
                    Block().SetByte(BJ_DOUBLE_DOWN_RULE, 0);
                } else {
                    Deal(kThreeCards[row], UpCard(column));
                    EXPECT_EQ(ai.GetStrategyRow(0), row);
                }
                EXPECT_EQ(ai.GetAdvice(0), row == 18 ? BJ_STAND : BJ_HIT);
                Block().SetByte(BJ_DOUBLE_DOWN_RULE, 4);
            }
            if (entry == 'R') {
                Block().SetByte(BJ_NO_SURRENDER, 1);
                EXPECT_EQ(ai.GetAdvice(0), BJ_HIT);
                Block().SetByte(BJ_NO_SURRENDER, 0);
            }
        }
    EXPECT_EQ(BlackjackAI::GetStrategyEntry(31, 0), 0);
    EXPECT_EQ(BlackjackAI::GetStrategyEntry(0, 10), 0);
}

TEST_F(BlackjackAITest, HandsThatAreNotWhatTheyLookLike) {
    struct Case {
        const char* what;
        std::vector<int> hand;
        int up, row, advice;
    };
    const Case cases[] = {
        {"a three-card 21", {7, 7, 7}, 10, 0, BJ_STAND},
        {"a blackjack stands", {1, 13}, 6, 0, BJ_STAND},
        {"three-card 8", {2, 2, 4}, 6, 4, BJ_HIT},
        {"soft 18 of three cards against a 3", {1, 3, 4}, 3, 18, BJ_STAND},
        {"hard 11 of three cards against a 6", {2, 4, 5}, 6, 7, BJ_HIT},
        // Three cards may not surrender: the R falls back to a hit.
        {"hard 16 with the ace as one", {1, 5, 10}, 9, 12, BJ_HIT},
        {"hard 13 with the ace as one", {1, 2, 10}, 4, 9, BJ_STAND},
        {"soft 13 of three cards", {1, 1, 1}, 7, 13, BJ_HIT},
        {"hard 17 of three cards", {1, 6, 10}, 10, 0, BJ_STAND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deal(c.hand, c.up);
        EXPECT_EQ(ai.GetStrategyRow(0), c.row);
        EXPECT_EQ(ai.GetAdvice(0), c.advice);
    }
}

TEST_F(BlackjackAITest, PairsThatCannotBeSplit) {
    // Eights against an ace: split; without splitting, hard 16: surrender, or hit.
    Deal({8, 8}, 1);
    EXPECT_EQ(ai.GetAdvice(0), BJ_SPLIT);
    Block().SetByte(BJ_SPLIT_MODE, 2);
    Deal({8, 8}, 1);
    EXPECT_EQ(ai.GetStrategyRow(0), 12);
    EXPECT_EQ(ai.GetAdvice(0), BJ_SURRENDER);
    Block().SetByte(BJ_NO_SURRENDER, 1);
    EXPECT_EQ(ai.GetAdvice(0), BJ_HIT);
    Block().SetByte(BJ_NO_SURRENDER, 0);
    Block().SetByte(BJ_SPLIT_MODE, 1);
    // A bankroll short of the bet: pairs are totals, aces soft 12.
    struct Case {
        std::vector<int> pair;
        int row;
    };
    const Case cases[] = {{{2, 2}, 1}, {{4, 4}, 4}, {{6, 6}, 8}, {{8, 8}, 12}, {{9, 9}, 0}, {{1, 1}, 13}};
    for (const Case& c : cases) {
        Deal(c.pair, 6);
        table.players[0].SetBankroll(Money{9, 0});
        EXPECT_EQ(ai.GetStrategyRow(0), c.row) << c.pair[0];
        table.players[0].SetBankroll(Money{1000, 0});
    }
    // One split allowed and made: the new pair of eights is a hard 16.
    Block().SetByte(BJ_SPLIT_MODE, 0);
    Deal({8, 8}, 10);
    state.SplitHand(0);
    Give(0, {8}, 1);
    EXPECT_EQ(ai.GetStrategyRow(0), 12);
    EXPECT_EQ(ai.GetAdvice(0), BJ_HIT); // two hands: no surrender
    Block().SetByte(BJ_SPLIT_MODE, 1);
    // Aces after splitting aces: a pair that cannot be split again stands; one that can, splits.
    Deal({1, 1}, 6);
    state.SplitHand(0);
    Give(0, {1}, 1);
    EXPECT_EQ(ai.GetStrategyRow(0), 0);
    EXPECT_EQ(ai.GetAdvice(0), BJ_STAND);
    Block().SetByte(BJ_RESPLIT_ACES, 1);
    EXPECT_EQ(ai.GetStrategyRow(0), 30);
    EXPECT_EQ(ai.GetAdvice(0), BJ_SPLIT);
    // A split ace that drew a five stands on soft 16.
    state.SetPlayerCard(0, 1, 1, Card(5));
    EXPECT_EQ(ai.GetStrategyRow(0), 0);
}

TEST_F(BlackjackAITest, CountBets) {
    table.minimum = 10;
    table.maximum = 500;
    table.players[0].SetBankroll(Money{10000, 0});
    // Units of the minimum by the true count.
    const int counts[] = {-3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12};
    const int32_t bets[] = {10, 10, 20, 30, 30, 40, 60, 60, 80, 100, 120, 120};
    for (size_t i = 0; i < std::size(counts); ++i) {
        CountTo(counts[i]);
        EXPECT_EQ(ai.GetCountBet(0), bets[i]) << "count " << counts[i];
    }
    struct Case {
        int count;
        int32_t minimum, maximum, bankroll, countBet, bet;
        bool tournament;
    };
    const Case cases[] = {
        {3, 10, 500, 500, 30, 30, false},   // cap 250
        {9, 25, 500, 400, 300, 200, false}, // 12 units, at most the bankroll; cap 200
        {0, 10, 500, 15, 10, 7, false},     // cap 7: below the minimum
        {9, 10, 50, 1000, 120, 50, false},  // the table maximum
        {3, 10, 500, 7, 7, 0, false},       // the bankroll below the minimum: no bet
        {3, 10, 500, 7, 7, 0, true},        // in a tournament the count bet is the bankroll
        {0, 10, 500, 7, 10, 3, false},      // the minimum, capped at half the bankroll
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "count " << c.count << " bankroll " << c.bankroll);
        table.minimum = c.minimum;
        table.maximum = c.maximum;
        table.tournament = c.tournament;
        table.players[0].SetBankroll(Money{c.bankroll, 0});
        CountTo(c.count);
        EXPECT_EQ(ai.GetCountBet(0), c.countBet);
        EXPECT_EQ(ai.ChooseBet(0), c.bet);
    }
}

TEST_F(BlackjackAITest, OnlyFourCharactersEverInsure) {
    // Characters 13, 14, 18 and 20 insure one time in six; the others never.
    for (int character = 13; character <= 20; ++character) {
        table.Seat(0, character, 1000);
        int taken = 0;
        for (int i = 0; i < 6000; ++i)
            taken += ai.WantsInsurance(0);
        const bool insurer = character == 13 || character == 14 || character == 18 || character == 20;
        if (insurer) {
            EXPECT_NEAR(taken, 1000, 120) << character;
        } else {
            EXPECT_EQ(taken, 0) << character;
        }
    }
    table.Seat(0, 0, 1000);
    EXPECT_FALSE(ai.WantsInsurance(0)); // a human decides for himself
}

TEST_F(BlackjackAITest, TournamentBetsFollowTheDraws) {
    // Minimum 10, maximum 1000, round 5 of 10, true count 0. Seat 0 has $400,
    // the leader $1,003, seat 2 $700: L = 1003, G = 303, L - b = 603.
    // Step 2: the cap is 200, or 400 when RandomNumber(20) < 10 (the first
    // test holds: at most 4/8 * 400 + 4/8 + 1.25 < 603). Aggressive with
    // chance 15 (5 rounds left) + 30 (603 > 400) = 45. Not the leader, not the
    // last round: t < 2: w = 603 + 10 (RN(80) - RN(20)); t < 6:
    // w = 603 / (RN(2) + 2) + 10 (RN(60) - RN(30)); w to a multiple of 5.
    table.tournament = true;
    table.tournamentRound = 5;
    table.tournamentRounds = 10;
    table.minimum = 10;
    table.maximum = 1000;
    table.Seat(0, 15, 400);
    table.Seat(1, 16, 1003);
    table.Seat(2, 17, 700);
    struct Case {
        uint32_t seed;
        std::vector<int> limits, draws;
        int32_t bet;
    };
    const Case cases[] = {
        // u 0, v 3; 1 < 10: cap 400; 35 < 45: aggressive; t 5; 603 / 3 = 201
        // + 10 (13 - 11) = 221, to 220.
        {55, {5, 5, 20, 100, 10, 2, 60, 30}, {0, 3, 1, 35, 5, 1, 13, 11}, 220},
        // cap 400; aggressive; t 1: 603 + 10 (74 - 9) = 1253, to 1250; capped at 400.
        {2, {5, 5, 20, 100, 10, 80, 20}, {1, 1, 6, 18, 1, 74, 9}, 400},
        // 11: cap 200; aggressive; t 3: 603 / 2 = 301 + 10 (21 - 16) = 351, to 350; capped at 200.
        {37, {5, 5, 20, 100, 10, 2, 60, 30}, {4, 4, 11, 18, 3, 0, 21, 16}, 200},
        // cap 400; 68 is not below 45: the count bet, the minimum.
        {9, {5, 5, 20, 100}, {4, 2, 8, 68}, 10},
    };
    // The draws as the rule takes them, the bet, and not a draw more or fewer.
    auto check = [this](const Case& c, const char* what) {
        SCOPED_TRACE(::testing::Message() << what << ", seed " << c.seed);
        Random generator(c.seed);
        ScopedRandomSource use(&generator);
        Random twin(c.seed);
        std::vector<int> drawn;
        for (int limit : c.limits)
            drawn.push_back(int(twin.Get(uint32_t(limit))));
        EXPECT_EQ(drawn, c.draws);
        EXPECT_EQ(ai.ChooseBet(0), c.bet);
        EXPECT_EQ(generator.NextWord(), twin.NextWord());
    };
    for (const Case& c : cases)
        check(c, "round 5");

    // The leader in the last round: seat 0 $1,000, others $700 and $400: G = 300,
    // the cap the smaller of maximum and bankroll, 1000. t = RN(10): t < 2:
    // w = (1000 - 300) + 1 + 10 RN(5); t 2-4: 300 < 10 RN(40)? w = 300 + 10 (RN(30) - RN(20))
    // : w = 10 (RN(60) - RN(25)); t 5 or more: the count bet.
    table.tournamentRound = 10;
    table.Seat(0, 15, 1000);
    table.Seat(1, 16, 700);
    table.Seat(2, 17, 400);
    const Case last[] = {
        {2, {10, 5}, {1, 1}, 710},                  // 711, to 710
        {7, {10, 40, 30, 20}, {2, 33, 29, 2}, 570}, // 300 + 270
        {3, {10, 40, 60, 25}, {3, 27, 27, 5}, 220}, // 10 (27 - 5)
        {9, {10, 40, 60, 25}, {4, 8, 4, 20}, 10},   // -160: the count bet
        {14, {10}, {5}, 10},
    };
    for (const Case& c : last)
        check(c, "last round");

    // No draws at all: a bankroll equal to the lead (nobody else can bet) bets the minimum.
    table.tournamentRound = 5;
    table.Seat(1, 16, 5);
    table.Seat(2, 17, 0);
    check(Case{4, {}, {}, 10}, "level with the lead");
    // A leader too far ahead to be caught bets the minimum after the two draws of step 2.
    table.maximum = 100;
    table.Seat(1, 16, 800);
    check(Case{4, {5, 5}, {2, 3}, 10}, "far ahead");
}

// How much the computer characters bet at three card poker, let it ride,
// Caribbean stud and pai gow:
// the formulas with their draws given, the streak's replacement, the
// tournament's chase of the leader, and over many random seats that no bet
// leaves the limits or what the bankroll covers.
#include "games/tablepoker/CaribbeanStudAI.h"
#include "games/tablepoker/CaribbeanStudState.h"
#include "games/tablepoker/LetItRideAI.h"
#include "games/tablepoker/LetItRideState.h"
#include "games/tablepoker/PaiGowAI.h"
#include "games/tablepoker/PaiGowState.h"
#include "games/tablepoker/ThreeCardPokerAI.h"
#include "games/tablepoker/ThreeCardPokerState.h"

#include "tests/games/tablepoker/TablePokerTestUtil.h"

#include <algorithm>

namespace {

// Seats with a tournament that the test sets.
class TournamentSeats : public TableSeats {
public:
    using TableSeats::TableSeats;
    bool InATournament() override { return tournament; }
    int32_t GetTournamentRounds() override { return rounds; }
    int32_t GetTournamentRound() override { return round; }
    int32_t GetTournamentRoundsLeft() override { return rounds > round ? rounds - round : 0; }
    Money GetTournamentLeaderBankroll() override { return {leader, 0}; }
    Money GetTournamentLeaderMargin() override { return {margin, 0}; }
    int32_t GetAmountBehindLeader(int seat) override { return leader - players[seat].GetBankrollDollars(); }
    bool tournament = false;
    int32_t rounds = 10, round = 1, leader = 0, margin = 0;
};

// Character 13 bets at level 10, 20 at level 2.
void Seat(CasinoPlayer& p, int character, int32_t bank, int32_t streak = 0) {
    p.SetKind(KIND_COMPUTER);
    p.SetCharacter(character);
    p.SetBankroll(Money{bank, 0});
    p.streak = streak;
}

template <class State> struct Table {
    explicit Table(int32_t min = 5, int32_t max = 500) : seats(min, max), state(&seats) { state.Init(); }
    TournamentSeats seats;
    State state;
};

bool Always(int64_t) {
    return true;
}

} // namespace

TEST(ThreeCardBetSizing, TheFormulaByItsDraws) {
    struct Case {
        int32_t min, level, streak;
        int a, b, c;
        int64_t base;
    } cases[] = {
        // (a + 1) x min x (level / (b + 1)) + (level / (c + 1)) x streak x min, whole divisions.
        {5, 10, 0, 4, 0, 3, 250},  // 25 x 10: the largest ante at level 10, 125
        {5, 10, 0, 0, 4, 0, 10},   // 5 x 2: the smallest, 5
        {5, 10, 3, 1, 1, 2, 95},   // 10 x 5 + 15 x 3
        {10, 8, -2, 2, 3, 1, -20}, // 30 x 2 + -20 x 4
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThreeCardPokerAI::BaseBet(c.min, c.level, c.streak, c.a, c.b, c.c), c.base) << c.base;
    // Halved for the ante, then rounded up to fives within the limits.
    EXPECT_EQ(ThreeCardPokerAI::FitBet(250 / 2, 5, 500, Always), 125);
    EXPECT_EQ(ThreeCardPokerAI::FitBet(10 / 2, 5, 500, Always), 5);
    EXPECT_EQ(ThreeCardPokerAI::FitBet(95 / 2, 5, 500, Always), 50);
    EXPECT_EQ(ThreeCardPokerAI::RoundUpToFive(-7), -5);
    EXPECT_EQ(ThreeCardPokerAI::FitBet(-20, 10, 500, Always), 10);
    EXPECT_EQ(ThreeCardPokerAI::FitBet(900, 10, 500, Always), 500);
    // Lowered by fives until affordable; below the minimum it is no bet.
    EXPECT_EQ(ThreeCardPokerAI::FitBet(100, 5, 500, [](int64_t x) { return 2 * x <= 120; }), 60);
    EXPECT_EQ(ThreeCardPokerAI::FitBet(100, 5, 500, [](int64_t x) { return 2 * x <= 9; }), 0);
}

TEST(ThreeCardBetSizing, LevelTenAtAFiveDollarTableAntesFiveToOneHundredTwentyFive) {
    Table<ThreeCardPokerState> t;
    ThreeCardPokerAI ai(&t.state);
    Seat(t.seats.players[2], 13, 1000);
    bool low = false, high = false;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        tptest::ScopedSeed s(seed);
        const int32_t ante = ai.ChooseAnte(2).dollars;
        ASSERT_GE(ante, 5);
        ASSERT_LE(ante, 125);
        ASSERT_EQ(ante % 5, 0);
        low = low || ante == 5, high = high || ante == 125;
    }
    EXPECT_TRUE(low && high);
}

TEST(ThreeCardBetSizing, TheDrawsComeInTheirOrder) {
    // The ante: a streak below -4 takes one draw first, then the formula's three.
    Table<ThreeCardPokerState> t;
    ThreeCardPokerAI ai(&t.state);
    Seat(t.seats.players[0], 17, 5000, -8);
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        Random twin(seed);
        const int32_t streak = -1 - int32_t(twin.Get(5));
        const int a = int(twin.Get(5)), b = int(twin.Get(5)), c = int(twin.Get(5));
        ASSERT_GE(streak, -5);
        const int32_t expected =
            ThreeCardPokerAI::FitBet(ThreeCardPokerAI::BaseBet(5, 8, streak, a, b, c) / 2, 5, 500, Always);
        tptest::ScopedSeed s(seed);
        EXPECT_EQ(ai.ChooseAnte(0).dollars, expected) << seed;
    }
    // The pair plus: its chance first, then the formula on the streak as it
    // is (-8, so the amount often falls below the minimum and is raised to it),
    // then a third or a half.
    int raised = 0;
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        Random twin(seed);
        const bool skipped = twin.Get(10) >= 7;
        const int a = int(twin.Get(5)), b = int(twin.Get(5)), c = int(twin.Get(5));
        const int64_t x = ThreeCardPokerAI::BaseBet(5, 8, -8, a, b, c);
        const int64_t part = twin.Get(2) == 1 ? x / 3 : x / 2;
        const int32_t expected = skipped ? 0 : ThreeCardPokerAI::FitBet(part, 5, 500, Always);
        raised += !skipped && part < 5;
        tptest::ScopedSeed s(seed);
        Money pairPlus;
        ai.ChoosePairPlus(0, Money{25, 0}, &pairPlus);
        EXPECT_EQ(pairPlus.dollars, expected) << seed;
    }
    EXPECT_GT(raised, 0);
    // Without an ante the pair plus bet is always considered.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        tptest::ScopedSeed s(seed);
        Money pairPlus;
        ai.ChoosePairPlus(0, Money{}, &pairPlus);
        EXPECT_GE(pairPlus.dollars, 5);
    }
}

TEST(ThreeCardBetSizing, TheLastTournamentRoundChasesTheLeader) {
    Table<ThreeCardPokerState> t(5, 1000);
    ThreeCardPokerAI ai(&t.state);
    t.seats.tournament = true;
    t.seats.rounds = t.seats.round = 10;
    // $300 behind a leader at $1,000 with $700: enough to pass him, and twice it is affordable.
    Seat(t.seats.players[1], 20, 700);
    t.seats.leader = 1000;
    Money ante, pairPlus;
    ai.ChooseBets(1, &ante, &pairPlus);
    EXPECT_EQ(ante, (Money{305, 0}));
    // $300 behind with only $200: no chase; the general formula at level 2.
    Seat(t.seats.players[1], 20, 200);
    t.seats.leader = 500;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Random twin(seed);
        const int a = int(twin.Get(5)), b = int(twin.Get(5)), c = int(twin.Get(5));
        const int32_t expected = ThreeCardPokerAI::FitBet(ThreeCardPokerAI::BaseBet(5, 2, 0, a, b, c) / 2, 5,
                                                          1000, [](int64_t x) { return 2 * x <= 200; });
        tptest::ScopedSeed s(seed);
        EXPECT_EQ(ai.ChooseTournamentAnte(1).dollars, expected) << seed;
    }
    // The leader himself antes by the formula too.
    Seat(t.seats.players[1], 20, 500);
    tptest::ScopedSeed s(3);
    EXPECT_GE(ai.ChooseTournamentAnte(1).dollars, 5);
}

TEST(ThreeCardBetSizing, NoBetLeavesTheLimitsOrTheBankroll) {
    for (int32_t min : {5, 10, 25, 100}) {
        Table<ThreeCardPokerState> t(min, min * 100);
        ThreeCardPokerAI ai(&t.state);
        tptest::ScopedSeed s{uint32_t(min)};
        for (int i = 0; i < 600; ++i) {
            const int32_t bank = RandomNumber(min * 40);
            Seat(t.seats.players[3], 13 + RandomNumber(8), bank, RandomNumber(21) - 10);
            t.seats.tournament = RandomNumber(3) == 0;
            t.seats.round = 1 + RandomNumber(10);
            t.seats.leader = bank + RandomNumber(min * 40);
            Money ante, pairPlus;
            ai.ChooseBets(3, &ante, &pairPlus);
            for (int32_t x : {ante.dollars, pairPlus.dollars})
                ASSERT_TRUE(x == 0 || (x >= min && x <= min * 100 && x % 5 == 0)) << x;
            ASSERT_LE(2 * ante.dollars, bank);
            ASSERT_LE(pairPlus.dollars + 2 * ante.dollars, bank);
            // One to two minimums ante nothing.
            if (bank >= min && bank < 2 * min) {
                ASSERT_EQ(ante.dollars, 0) << bank;
            }
        }
    }
}

TEST(LetItRideBetSizing, TheFormulaAndItsRounding) {
    // f = 8, min = 10, s = 2, draws 3, 2, 4: 4 x 30 + 2 x 20 = 160 for all three, 53 each, rounded up to 55.
    EXPECT_EQ(LetItRideAI::RegularTotal(10, 8, 2, 3, 2, 4), 160);
    Table<LetItRideState> t(10, 1000);
    LetItRideAI ai(&t.state);
    Seat(t.seats.players[0], 14, 5000, 2);
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Random twin(seed);
        const int r1 = int(twin.Get(5)) + 1, r2 = int(twin.Get(5)) + 1, r3 = int(twin.Get(5)) + 1;
        int64_t bet = LetItRideAI::RegularTotal(10, 8, 2, r1, r2, r3) / 3;
        while (bet % 5)
            ++bet;
        tptest::ScopedSeed s(seed);
        EXPECT_EQ(ai.ChooseRegularBet(0), std::clamp<int64_t>(bet, 10, 1000)) << seed;
    }
    // A streak of -7 sizes as one of -1 to -5, drawn before the formula.
    Seat(t.seats.players[0], 14, 5000, -7);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Random twin(seed);
        const int32_t streak = -1 - int32_t(twin.Get(5));
        const int r1 = int(twin.Get(5)) + 1, r2 = int(twin.Get(5)) + 1, r3 = int(twin.Get(5)) + 1;
        int64_t bet = LetItRideAI::RegularTotal(10, 8, streak, r1, r2, r3) / 3;
        while (bet % 5)
            ++bet;
        tptest::ScopedSeed s(seed);
        EXPECT_EQ(ai.ChooseRegularBet(0), std::clamp<int64_t>(bet, 10, 1000)) << seed;
    }
}

TEST(LetItRideBetSizing, TheLastTournamentRoundChasesTheLeader) {
    Table<LetItRideState> t(10, 500);
    LetItRideAI ai(&t.state);
    t.seats.tournament = true;
    t.seats.rounds = t.seats.round = 8;
    // $40 behind: 50 for all three, 16 each, rounded up to 20.
    Seat(t.seats.players[2], 15, 460);
    t.seats.leader = 500;
    EXPECT_EQ(ai.ChooseBet(2), 20);
    // Two rounds left, $400 behind with $500 in hand: a share of the gap, from
    // 400 / 5 = 80 to 400 (three bets), so 30 to 135 a bet.
    t.seats.round = 6;
    Seat(t.seats.players[2], 15, 500);
    t.seats.leader = 900;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        tptest::ScopedSeed s(seed);
        const int32_t bet = ai.ChooseBet(2);
        EXPECT_GE(bet, 30);
        EXPECT_LE(bet, 135);
    }
}

TEST(LetItRideBetSizing, NoBetLeavesTheLimitsOrTheBankroll) {
    for (int32_t min : {5, 10, 25, 100}) {
        Table<LetItRideState> t(min, min * 100);
        LetItRideAI ai(&t.state);
        tptest::ScopedSeed s(uint32_t(min) + 7);
        for (int i = 0; i < 600; ++i) {
            // The round asks only while the bankroll covers three minimums.
            const int32_t bank = 3 * min + RandomNumber(min * 60);
            Seat(t.seats.players[1], 13 + RandomNumber(8), bank, RandomNumber(21) - 10);
            t.seats.tournament = RandomNumber(3) == 0;
            t.seats.round = 1 + RandomNumber(10);
            t.seats.leader = bank + RandomNumber(min * 60);
            const int32_t bet = ai.ChooseBet(1);
            ASSERT_GE(bet, min);
            ASSERT_LE(bet, min * 100);
            ASSERT_LE(3 * bet, bank);
        }
    }
}

// ---------------------------------------------------------------- Caribbean stud

namespace {

struct Caribbean {
    explicit Caribbean(int32_t min = 5, int32_t max = 500) : seats(min, max), state(&seats), ai(&state) {
        state.InitializeBets();
    }
    TournamentSeats seats;
    CaribbeanStudState state;
    CaribbeanStudAI ai;
};

// A character with no betting record of its own bets at level 1.
constexpr int kLevelOne = 1;

} // namespace

TEST(CaribbeanBetSizing, TheFormulaByItsDraws) {
    struct Case {
        int32_t min, level, streak;
        int a, b, c;
        int64_t ante;
    };
    const Case cases[] = {
        {5, 1, 0, 3, 1, 1, 15},    // (1 / 1) x 15
        {5, 1, 0, 5, 2, 1, 0},     // 1 / 2 is 0
        {5, 10, 2, 2, 3, 4, 50},   // 3 x 10 + 2 x 10
        {5, 10, -3, 1, 1, 2, -25}, // 10 x 5 + 5 x -15
        {25, 8, 1, 4, 5, 3, 150},  // (8 / 5) x 100 + (8 / 3) x 25
    };
    for (const Case& k : cases)
        EXPECT_EQ(CaribbeanStudAI::AnteFormula(k.min, k.level, k.streak, k.a, k.b, k.c), k.ante) << k.level;
}

TEST(CaribbeanBetSizing, LevelOneAtAFiveDollarTableIsClampedUpToFive) {
    Caribbean t;
    Seat(t.seats.players[1], kLevelOne, 2000);
    ASSERT_EQ(t.seats.players[1].GetBetAggression(), 1);
    // Level 1: (1 / b) x 5a is 5a only when b is 1, then divided by three and
    // raised to a multiple of five; anything less is the table's $5.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Random twin(seed);
        const int a = int(twin.Get(5)) + 1, b = int(twin.Get(5)) + 1;
        twin.Get(5);
        int64_t expected = 5;
        if (b == 1) expected = std::max<int64_t>(5, (5 * a / 3 + 4) / 5 * 5);
        tptest::ScopedSeed s(seed);
        EXPECT_EQ(t.ai.GetCasinoAnte(1), expected) << seed << " a " << a << " b " << b;
    }
}

TEST(CaribbeanBetSizing, AStreakBelowMinusFourCountsAsMinusOneToMinusFive) {
    Caribbean t;
    Seat(t.seats.players[2], 13, 100000, -7);
    const int32_t level = t.seats.players[2].GetBetAggression();
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Random twin(seed);
        const int32_t streak = -1 - int32_t(twin.Get(5));
        const int a = int(twin.Get(5)) + 1, b = int(twin.Get(5)) + 1, c = int(twin.Get(5)) + 1;
        int64_t expected = CaribbeanStudAI::AnteFormula(5, level, streak, a, b, c) / 3;
        // Raised one by one to a multiple of five: -7 becomes -5.
        while (expected % 5 != 0)
            ++expected;
        expected = std::clamp<int64_t>(expected, 5, 500);
        tptest::ScopedSeed s(seed);
        EXPECT_EQ(t.ai.GetCasinoAnte(2), expected) << seed;
    }
}

TEST(CaribbeanBetSizing, TheLastTournamentRoundChasesTheLeaderWithinWhatTheRaiseCovers) {
    Caribbean t;
    t.seats.tournament = true;
    t.seats.rounds = t.seats.round = 10;
    t.seats.leader = 650;
    Seat(t.seats.players[0], 14, 400);
    // 250 behind: 255, lowered by fives to 130, the first whose triple $400 covers.
    EXPECT_EQ(t.ai.GetAnteAmount(0), 130);
    // Not behind: the table's minimum.
    Seat(t.seats.players[0], 14, 700);
    EXPECT_EQ(t.ai.GetAnteAmount(0), 5);
    EXPECT_TRUE(t.ai.CanCoverAnte(0, 233));
    EXPECT_FALSE(t.ai.CanCoverAnte(0, 234));
}

TEST(CaribbeanBetSizing, NoAnteLeavesTheLimitsOrWhatTheRaiseNeeds) {
    for (int32_t min : {5, 10, 25, 100}) {
        Caribbean t(min, min * 100);
        tptest::ScopedSeed s{uint32_t(min)};
        for (int i = 0; i < 600; ++i) {
            const int32_t bank = 3 * min + RandomNumber(min * 40);
            Seat(t.seats.players[3], 13 + RandomNumber(8), bank, RandomNumber(21) - 10);
            // The chase of the last rounds is the other test's.
            t.seats.tournament = RandomNumber(3) == 0;
            t.seats.round = 1 + RandomNumber(6);
            t.seats.leader = bank + RandomNumber(min * 40);
            const int32_t ante = t.ai.GetAnteAmount(3);
            ASSERT_TRUE(ante >= min && ante <= min * 100 && ante % 5 == 0) << ante;
            ASSERT_LE(3 * ante, bank);
        }
    }
}

// ---------------------------------------------------------------- pai gow

namespace {

struct PaiGow {
    explicit PaiGow(int32_t min = 5, int32_t max = 500) : seats(min, max), state(&seats) {
        state.InitializeBets();
    }
    TournamentSeats seats;
    PaiGowState state;
};

} // namespace

TEST(PaiGowBetSizing, TheFormulaByItsDraws) {
    // (f1 / b) x min x a + (f2 / c) x streak x min, whole divisions.
    EXPECT_EQ(PaiGowAI::BetFormula(5, 8, 8, 0, 3, 2, 1), 4 * 5 * 3);
    EXPECT_EQ(PaiGowAI::BetFormula(5, 8, 8, 2, 1, 3, 4), 2 * 5 + 2 * 2 * 5);
    EXPECT_EQ(PaiGowAI::BetFormula(10, 1, 1, 5, 5, 2, 1), 0 + 1 * 5 * 10);
    EXPECT_EQ(PaiGowAI::BetFormula(5, 10, 10, -3, 1, 5, 5), 2 * 5 - 2 * 3 * 5);
}

TEST(PaiGowBetSizing, EachCharactersFactorAtTheTableAndInATournament) {
    PaiGow t;
    PaiGowAI* ai = t.state.GetAI();
    ASSERT_NE(ai, nullptr);
    struct Case {
        int character;
        int32_t casino, ahead, behind;
    };
    const Case cases[] = {{13, 8, 4, 8},  {14, 10, 10, 10}, {15, 2, 8, 5}, {16, 1, 1, 5},  {17, 5, 5, 5},
                          {18, 5, 10, 2}, {19, 8, 10, 8},   {20, 4, 6, 4}, {21, 6, 10, 4}, {22, 10, 10, 10}};
    for (const Case& k : cases) {
        Seat(t.seats.players[1], k.character, 1000);
        t.seats.tournament = false;
        EXPECT_EQ(ai->GetBetFactor(1), k.casino) << k.character;
        t.seats.tournament = true;
        // The leader by a quarter of his bankroll or more is safely ahead.
        t.seats.leader = 1000;
        t.seats.margin = 250;
        EXPECT_EQ(ai->GetBetFactor(1), k.ahead) << k.character;
        // Half the leader's bankroll behind is far behind.
        t.seats.leader = 2000;
        EXPECT_EQ(ai->GetBetFactor(1), k.behind) << k.character;
        // In between: the table's factor.
        t.seats.leader = 1500;
        EXPECT_EQ(ai->GetBetFactor(1), k.casino) << k.character;
    }
    // Someone who is none of the betting characters bets as level 1.
    Seat(t.seats.players[1], 5, 1000);
    t.seats.tournament = false;
    EXPECT_EQ(ai->GetBetFactor(1), 1);
}

TEST(PaiGowBetSizing, AStreakBelowMinusFourCountsAsMinusOneToMinusFive) {
    PaiGow t;
    PaiGowAI* ai = t.state.GetAI();
    Seat(t.seats.players[0], 14, 100000, -7);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Random twin(seed);
        const int32_t streak = -1 - int32_t(twin.Get(5));
        const int a = int(twin.Get(5)) + 1, b = int(twin.Get(5)) + 1, c = int(twin.Get(5)) + 1;
        const int64_t expected =
            std::clamp<int64_t>(PaiGowAI::BetFormula(5, 10, 10, streak, a, b, c), 5, 500);
        tptest::ScopedSeed s(seed);
        EXPECT_EQ(ai->ChooseBet(0), expected) << seed;
    }
}

TEST(PaiGowBetSizing, NoBetLeavesTheLimitsOrTheBankroll) {
    for (int32_t min : {5, 25, 100}) {
        PaiGow t(min, min * 100);
        PaiGowAI* ai = t.state.GetAI();
        tptest::ScopedSeed s{uint32_t(min)};
        for (int i = 0; i < 600; ++i) {
            const int32_t bank = min + RandomNumber(min * 40);
            Seat(t.seats.players[2], 13 + RandomNumber(10), bank, RandomNumber(21) - 10);
            t.seats.tournament = RandomNumber(3) == 0;
            t.seats.round = 1 + RandomNumber(10);
            t.seats.leader = bank + RandomNumber(min * 40);
            const int32_t bet = ai->ChooseBet(2);
            ASSERT_GE(bet, min) << bank;
            ASSERT_LE(bet, std::min(bank, min * 100)) << bank;
        }
    }
}

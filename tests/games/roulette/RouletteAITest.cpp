// The computer characters' bets at the roulette table: each character's
// style over many seeded rounds, the stakes of each kind of spot (the values
// a draw can give, worked out by hand), the no-limit factor, the catch-up of
// a tournament's last round, no stake below the minimum, the suggested stake
// that is not taken, and the three-number spots staked like streets.
#include "tests/games/roulette/RouletteTestTable.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

struct RouletteAIFixture : RouletteFixture {
    // The spots the seat bets on in a fresh round, with their stakes.
    std::map<int, int32_t> Bets(int seat) {
        state.ResetRound();
        state.SetCurrentSeat(seat, false);
        table.players[seat].SetBankroll(Money{100000, 0});
        ai.PlaceBets(seat);
        std::map<int, int32_t> bets;
        for (int spot = 0; spot < ROULETTE_SPOTS; ++spot)
            if (int32_t d = state.GetBet(spot)->GetAmount(seat, 0).dollars) bets[spot] = d;
        return bets;
    }
    std::set<int> Flags(int seat) {
        std::set<int> flags;
        for (int i = 0; i < 5; ++i)
            if (state.betComments[seat][i].flag) flags.insert(i);
        return flags;
    }
    // Every stake the spot can be given, over many draws.
    std::set<int32_t> Stakes(int seat, int spot, int draws = 600) {
        state.SetCurrentSeat(seat, false);
        std::set<int32_t> seen;
        for (int i = 0; i < draws; ++i)
            seen.insert(ai.GetStake(spot));
        return seen;
    }
};

using RouletteAI = RouletteAIFixture;

bool IsPlainEvenMoney(const std::map<int, int32_t>& bets) {
    return bets.size() == 1 && bets.begin()->first >= 152 && bets.begin()->first <= 155;
}

TEST_F(RouletteAI, EachCharacterBetsInItsOwnStyle) {
    table.minimum = 5;
    table.maximum = 100000;
    for (int character = 13; character <= 21; ++character) {
        SCOPED_TRACE("character " + std::to_string(character));
        table.Seat(1, character, 100000);
        int plain = 0, zeros = 0;
        for (int round = 0; round < 300; ++round) {
            const std::map<int, int32_t> bets = Bets(1);
            const std::set<int> flags = Flags(1);
            ASSERT_FALSE(bets.empty());
            std::set<int> spots, numbers;
            for (auto [spot, stake] : bets) {
                spots.insert(spot);
                if (spot >= 1 && spot <= 36) numbers.insert(spot);
            }
            auto only = [&](std::initializer_list<int> allowed) {
                for (int spot : spots)
                    if (std::find(allowed.begin(), allowed.end(), spot) == allowed.end()) return false;
                return true;
            };
            // (Anybody else's one spot anywhere may be an even chance too, without its comment.)
            if (character != 13 && IsPlainEvenMoney(bets) && !(character == 21 && flags.empty())) {
                // One round in ten: a plain even-money bet, and its comment.
                ++plain;
                static const std::map<int, int> kFlag = {{152, ROULETTE_COMMENT_EVEN},
                                                         {153, ROULETTE_COMMENT_RED},
                                                         {154, ROULETTE_COMMENT_BLACK},
                                                         {155, ROULETTE_COMMENT_ODD}};
                EXPECT_EQ(flags, (std::set<int>{kFlag.at(*spots.begin())}));
                continue;
            }
            switch (character) {
            case 13:
                EXPECT_TRUE(spots.size() == 1 && only({148, 152, 153, 154, 155}));
                break;
            case 14:
                EXPECT_TRUE(spots.count(0) && spots.count(ROULETTE_DOUBLE_ZERO));
                EXPECT_GE(spots.size(), 3u);
                for (int spot : spots)
                    EXPECT_TRUE(spot == 0 || spot == ROULETTE_DOUBLE_ZERO || (spot >= 99 && spot <= 109))
                        << spot;
                EXPECT_EQ(flags, (std::set<int>{ROULETTE_COMMENT_NUMBERS}));
                break;
            case 15:
                EXPECT_TRUE(spots.count(152));
                EXPECT_EQ(numbers.size(), 4u);
                EXPECT_TRUE(only({152, 2, 4, 12, 14, 22, 24, 32, 36}));
                EXPECT_EQ(flags, (std::set<int>{ROULETTE_COMMENT_EVEN, ROULETTE_COMMENT_NUMBERS}));
                break;
            case 16:
            case 18: {
                const bool odd = character == 16;
                EXPECT_TRUE(spots.count(odd ? 155 : 152));
                EXPECT_EQ(spots.size(), numbers.size() + 1);
                for (int n : numbers)
                    EXPECT_EQ(n % 2 == 1, odd) << n;
                EXPECT_EQ(flags, (std::set<int>{odd ? ROULETTE_COMMENT_ODD : ROULETTE_COMMENT_EVEN,
                                                ROULETTE_COMMENT_NUMBERS}));
                break;
            }
            case 17:
                EXPECT_EQ(spots, (std::set<int>{6, 16, 26, 36, 152}));
                break;
            case 19: {
                const bool low = spots.count(151) > 0, high = spots.count(156) > 0;
                EXPECT_NE(low, high);
                for (int n : numbers)
                    EXPECT_TRUE(low ? n <= 18 : n >= 19) << n;
                if (spots.count(0)) {
                    EXPECT_TRUE(spots.count(ROULETTE_DOUBLE_ZERO));
                    ++zeros;
                }
                EXPECT_EQ(flags, (std::set<int>{ROULETTE_COMMENT_NUMBERS}));
                break;
            }
            case 20:
                EXPECT_EQ(spots.size(), 2u);
                EXPECT_TRUE(spots.count(153));
                EXPECT_GE(*spots.begin(), 111);
                EXPECT_LE(*spots.begin(), 131);
                EXPECT_EQ(flags, (std::set<int>{ROULETTE_COMMENT_RED, ROULETTE_COMMENT_NUMBERS}));
                break;
            default:
                // Anybody else: one spot anywhere.
                EXPECT_EQ(spots.size(), 1u);
                EXPECT_TRUE(flags.empty());
                break;
            }
        }
        if (character != 13) {
            EXPECT_GT(plain, 10);
            EXPECT_LT(plain, 60);
        }
        if (character == 19) {
            EXPECT_GT(zeros, 8);
            EXPECT_LT(zeros, 60);
        }
    }
}

// Eddie's multiplier is 1 outside tournaments; minimum $10, maximum $1,000.
TEST_F(RouletteAI, TheStakeOfEachKindOfSpot) {
    table.minimum = 10;
    table.Seat(2, 15, 5000);
    // A number: 10 + 10 / (1 to 10).
    EXPECT_EQ(Stakes(2, 17), (std::set<int32_t>{11, 12, 13, 15, 20}));
    EXPECT_EQ(Stakes(2, 0), (std::set<int32_t>{11, 12, 13, 15, 20}));
    // Splits and the outside: (10 + 10 x 0-4) / (1 to 5), at least the minimum.
    const std::set<int32_t> outside{10, 12, 13, 15, 16, 20, 25, 30, 40, 50};
    for (int spot : {38, 157, 133, 134, 145, 148, 151, 156})
        EXPECT_EQ(Stakes(2, spot), outside) << spot;
    // Streets (and the three-number spots) three times a number's, corners four.
    for (int spot : {99, 158, 159, 160})
        EXPECT_EQ(Stakes(2, spot), (std::set<int32_t>{33, 36, 39, 45, 60})) << spot;
    EXPECT_EQ(Stakes(2, 111), (std::set<int32_t>{44, 48, 52, 60, 80}));
    // The streak adds the minimum per round to the outside stakes; deep down they stay at the minimum.
    table.players[2].streak = 2;
    EXPECT_EQ(Stakes(2, 152),
              (std::set<int32_t>{22, 23, 24, 25, 26, 27, 28, 30, 32, 33, 35, 36, 40, 45, 50, 60, 70}));
    table.players[2].streak = -5;
    EXPECT_EQ(Stakes(2, 152), (std::set<int32_t>{10}));
    EXPECT_EQ(Stakes(2, 17), (std::set<int32_t>{11, 12, 13, 15, 20}));
    // Capped by the bankroll and the maximum.
    table.players[2].streak = 0;
    table.players[2].SetBankroll(Money{14, 0});
    EXPECT_EQ(Stakes(2, 99), (std::set<int32_t>{14}));
    // Below the minimum: nothing.
    table.players[2].SetBankroll(Money{9, 0});
    EXPECT_EQ(Stakes(2, 17), (std::set<int32_t>{0}));
}

TEST_F(RouletteAI, ATableWithoutALimitMultipliesTheStake) {
    table.minimum = 10;
    table.maximum = 1000000000;
    table.Seat(2, 15, 5000);
    const std::set<int32_t> seen = Stakes(2, 17, 3000);
    std::set<int32_t> possible;
    for (int32_t base : {11, 12, 13, 15, 20})
        for (int k = 1; k <= 10; ++k)
            possible.insert(base * k);
    EXPECT_TRUE(std::includes(possible.begin(), possible.end(), seen.begin(), seen.end()));
    EXPECT_EQ(*seen.rbegin(), 200);
    EXPECT_EQ(*seen.begin(), 11);
}

// Barb bets ten times the minimum and, behind on the last round, four times that.
TEST_F(RouletteAI, ThePoorestCatchesUpInATournamentsLastRound) {
    table.minimum = 10;
    table.Seat(0, 0, 5000);
    table.Seat(2, 13, 600);
    table.tournament = true;
    table.buyIn = 1000;
    table.round = table.rounds = 3;
    // 10 + 100 / (1 to 10), times 4, up to the bankroll.
    EXPECT_EQ(Stakes(2, 17), (std::set<int32_t>{80, 84, 88, 96, 104, 120, 140, 172, 240, 440}));
    // Not yet the last round: the plain stakes.
    table.round = 2;
    EXPECT_EQ(Stakes(2, 17), (std::set<int32_t>{20, 21, 22, 24, 26, 30, 35, 43, 60, 110}));
    // Less than 40% of the buy-in behind: no catching up.
    table.round = 3;
    table.players[0].SetBankroll(Money{999, 0});
    EXPECT_EQ(Stakes(2, 17), (std::set<int32_t>{20, 21, 22, 24, 26, 30, 35, 43, 60, 110}));
}

TEST_F(RouletteAI, ASuggestedStakeIsTakenOnlyStrictlyInsideTheLimits) {
    table.minimum = 10;
    table.maximum = 100;
    table.Seat(1, 15, 50);
    state.SetCurrentSeat(1, false);
    struct Case {
        int32_t suggested;
        bool taken;
    };
    for (const Case& c :
         {Case{14, true}, Case{10, false}, Case{100, false}, Case{50, false}, Case{49, true}}) {
        state.ResetRound();
        state.SetCurrentSeat(1, false);
        table.players[1].SetBankroll(Money{50, 0});
        ai.PlaceBet(5, c.suggested);
        const int32_t placed = state.GetBet(5)->GetAmount(1, 0).dollars;
        if (c.taken)
            EXPECT_EQ(placed, c.suggested) << c.suggested;
        else
            EXPECT_TRUE(placed >= 11 && placed <= 20) << c.suggested << " gave " << placed;
    }
}

TEST_F(RouletteAI, EverySpotHasItsClass) {
    struct Case {
        int spot, kind;
    };
    for (const Case& c : {Case{0, ROULETTE_CLASS_ZERO},        Case{1, ROULETTE_CLASS_NUMBER},
                          Case{36, ROULETTE_CLASS_NUMBER},     Case{37, ROULETTE_CLASS_DOUBLE_ZERO},
                          Case{38, ROULETTE_CLASS_SPLIT},      Case{98, ROULETTE_CLASS_SPLIT},
                          Case{99, ROULETTE_CLASS_STREET},     Case{110, ROULETTE_CLASS_STREET},
                          Case{111, ROULETTE_CLASS_SQUARE},    Case{132, ROULETTE_CLASS_SQUARE},
                          Case{133, ROULETTE_CLASS_FIVE_LINE}, Case{134, ROULETTE_CLASS_SIX_LINE},
                          Case{144, ROULETTE_CLASS_SIX_LINE},  Case{145, ROULETTE_CLASS_TWELVES},
                          Case{150, ROULETTE_CLASS_TWELVES},   Case{151, ROULETTE_CLASS_EIGHTEENS},
                          Case{156, ROULETTE_CLASS_EIGHTEENS}, Case{157, ROULETTE_CLASS_SPLIT_ZERO},
                          Case{158, ROULETTE_CLASS_STREET},    Case{160, ROULETTE_CLASS_STREET},
                          Case{-1, ROULETTE_CLASS_NONE},       Case{161, ROULETTE_CLASS_NONE}})
        EXPECT_EQ(::RouletteAI::GetBetClass(c.spot), c.kind) << c.spot;
    EXPECT_STREQ(::RouletteAI::GetBetClassName(158), "Street");
    EXPECT_STREQ(::RouletteAI::GetBetClassName(161), "");
    // A spot outside the table is staked at the minimum.
    table.minimum = 10;
    table.Seat(1, 15, 500);
    state.SetCurrentSeat(1, false);
    EXPECT_EQ(ai.GetStake(-1), 10);
}

} // namespace

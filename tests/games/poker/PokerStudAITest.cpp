// The seven-card stud computer player: a seat alone against folded seats,
// the board scare of its up cards, the pot-match call, the bet-if-checked
// intents' folds; and the random play, passes and arrangements of the
// trash-pass game.
#include "PokerAITestUtil.h"

#include "games/poker/PokerHand.h"
#include "games/poker/PokerStudAI.h"

#include <gtest/gtest.h>

#include <set>

using namespace pokertest;

namespace {

constexpr int S = 0, H = 1, D = 2, K = 3; // suits
constexpr int kStud = 3;

struct StudTable : AITable {
    StudTable() : AITable(kStud) {
        for (int s = 0; s < 8; ++s)
            Quiet(Seat(s)->EditStudStrategyTable().betting);
    }
    PokerStudAIState& St() { return game->aiState.stud; }
    void DealStud(const std::vector<int>& seats) {
        DealIn(seats);
        for (int s = 0; s < 8; ++s)
            game->aiState.DealStudSeat(s);
    }
};

PokerHand Hand(const std::vector<PokerCard>& cards) {
    PokerHand h;
    for (PokerCard c : cards)
        h.AddCard(c);
    return h;
}
PokerCard P(int rank, PokerSuit suit) {
    return PokerCard(PokerRank{uint8_t(rank == 14 ? 12 : rank - 2)}, suit);
}

} // namespace

// With every other seat folded the seat has no opponent: its win chance is
// its hand noise, it is almost sure from fifth street and cannot lose on the seventh.
TEST(PokerStudAITest, AloneAgainstFoldedSeats) {
    for (int street : {5, 7}) {
        StudTable t;
        t.DealStud({0, 1, 2});
        std::vector<int> cards = {C(2, S), C(9, D), C(13, H), C(7, K), C(4, S), C(11, H), C(5, D)};
        cards.resize(size_t(street));
        t.Hole(1, cards);
        t.Hole(0, {C(3, S), C(3, H), C(12, D), C(8, K), C(6, S)});
        t.Seat(0)->SetPlayerStatus(PokerPlayer::FOLDED);
        t.Seat(2)->SetPlayerStatus(PokerPlayer::ALLIN);
        t.St().dHandNoise[1] = 0.8;
        t.Round(1);
        t.Turn(1);
        EXPECT_EQ(ChooseSevenStudAction(street, 3, 2, 5), POKER_ACTION_BET) << street;
        EXPECT_DOUBLE_EQ(t.St().dWinChance[1], 0.8);
        EXPECT_EQ(t.St().shBettingIntent[1], street == 7 ? 6 : 10);
        EXPECT_EQ(t.St().shDecisionStreet[1], street);
        EXPECT_EQ(t.Seat(1)->GetLimitBetOrRaiseAggressiveness(), 3);
    }
}

// The board scare of the up cards, street by street, with and without wild cards.
TEST(PokerStudAITest, BoardScare) {
    const PokerSuit c = ClubsSuit, d = DiamondsSuit, h = HeartsSuit, s = SpadesSuit;
    const PokerCard wild(WildRank, WildSuit);
    struct Row {
        std::vector<PokerCard> up;
        int street;
        bool wild;
        int16_t previous, scare;
    };
    const Row rows[] = {
        {{P(14, s)}, 3, false, 0, 4},
        {{P(13, s)}, 3, false, 0, 1},
        {{P(12, s)}, 3, false, 0, 0},
        {{P(11, s), P(11, h)}, 4, false, 0, 10},
        {{P(8, s), P(8, h)}, 4, false, 0, 7},
        {{P(5, s), P(5, h)}, 4, false, 0, 5},
        {{P(14, s), P(13, h)}, 4, false, 0, 0},
        {{P(7, s), P(7, h), P(7, d)}, 5, false, 0, 10},
        {{P(13, s), P(13, h), P(2, d)}, 5, false, 0, 10},
        {{P(10, s), P(10, h), P(2, d)}, 5, false, 0, 7},
        {{P(4, s), P(4, h), P(2, d)}, 5, false, 0, 4},
        {{P(2, h), P(7, h), P(13, h)}, 5, false, 0, 7},
        {{P(5, s), P(6, h), P(7, d)}, 5, false, 0, 5},
        {{P(2, s), P(7, h), P(13, d)}, 5, false, 0, 0},
        {{P(2, s), P(2, h), P(5, d), P(5, c)}, 6, false, 0, 10},
        {{P(13, s), P(13, h), P(2, d), P(7, c)}, 6, false, 0, 5},
        {{P(10, s), P(10, h), P(2, d), P(7, c)}, 7, false, 0, 2},
        {{P(4, s), P(4, h), P(2, d), P(7, c)}, 6, false, 9, 9}, // a low pair keeps the fifth street's scare
        {{P(5, s), P(6, h), P(7, d), P(8, c)}, 6, false, 0, 10},
        {{P(5, s), P(6, h), P(8, d), P(9, c)}, 6, false, 0, 5},
        {{P(2, h), P(7, h), P(13, h), P(11, h)}, 6, false, 0, 10},
        {{P(2, h), P(7, h), P(13, h), P(11, d)}, 6, false, 0, 4},
        {{P(2, s), P(7, h), P(13, h), P(11, d)}, 6, false, 0, 0},
        {{wild}, 3, true, 0, 10},
        {{P(14, s)}, 3, true, 0, 0},
        {{wild, P(14, s)}, 4, true, 0, 10},
        {{wild, P(8, s)}, 4, true, 0, 5},
        {{P(8, h), P(8, s)}, 4, true, 0, 3},
        {{wild, P(8, s), P(8, h)}, 5, true, 0, 8},
        {{P(8, d), P(8, s), P(2, h)}, 5, true, 0, 3},
        {{wild, P(8, s), P(8, h), P(8, d)}, 6, true, 0, 10},
        {{wild, P(14, s), P(14, h), P(5, d)}, 6, true, 0, 10},
        {{wild, P(14, s), P(2, h), P(5, d)}, 6, true, 0, 0}, // a pair of aces only
        {{P(2, s), P(7, h), P(13, h), P(11, d)}, 7, true, 0, 0},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(ComputeBoardScare(Hand(row.up), row.street, row.wild, row.previous), row.scare)
            << "row " << i;
    }
}

// A pot-odds fold becomes a call with intent 2 when the seat matched the pot
// on this street and R(10 - street) is not 0.
TEST(PokerStudAITest, PotMatchTurnsAFoldIntoACall) {
    int calls = 0;
    for (int i = 0; i < 60; ++i) {
        StudTable t;
        t.DealStud({0, 1});
        t.Hole(1, {C(2, S), C(9, D), C(13, H)});
        t.Hole(0, {C(3, S), C(5, H), C(12, D)});
        PokerStudAIState& st = t.St();
        st.shDecisionStreet[1] = 3;
        st.shDecisionPlayersLeft[1] = 2;
        st.shBettingIntent[1] = 1;
        st.lOpponentBetter[1][0] = 10, st.lOpponentTied[1][0] = 0, st.lOpponentWorse[1][0] = 0; // no chance
        st.shPotMatchStreet[1] = i % 2 ? 3 : 4;
        t.Round(0);
        t.Pot().Bet(10);
        t.Turn(1);
        t.draws.Sync();
        for (int k = 0; k < i; ++k)
            t.draws.random.Get(3), t.draws.twin.Get(3);
        t.draws.Next(5);                                      // the margin range's divisor
        t.draws.Next(20), t.draws.Next(17), t.draws.Next(10); // third street's subtractions
        const bool bMatched = i % 2 == 1;
        const bool bCall = bMatched && t.draws.Next(7) != 0;
        EXPECT_EQ(ChooseSevenStudAction(3, 2, 2, 5), bCall ? POKER_ACTION_CALL : POKER_ACTION_FOLD);
        EXPECT_EQ(st.shBettingIntent[1], bCall ? 2 : 1);
        calls += bCall;
    }
    EXPECT_GT(calls, 15);
}

// Bet-if-checked intents facing a bet: a failed raise test folds; when the
// test passes but the ladder does not raise, 12 and 11 fold and 13 calls.
TEST(PokerStudAITest, BetIfCheckedIntentsFoldToABet) {
    for (int16_t intent : {13, 12, 11}) {
        for (int16_t raise : {100, 0}) {
            for (int i = 0; i < 10; ++i) {
                StudTable t;
                t.DealStud({0, 1});
                t.Hole(1, {C(2, S), C(9, D), C(13, H), C(7, K), C(4, S)});
                t.Hole(0, {C(3, S), C(5, H), C(12, D), C(8, K), C(6, S)});
                for (int m = 0; m < 3; ++m)
                    t.Seat(1)->EditStudStrategyTable().betting.shRaiseChance[m] = raise;
                PokerStudAIState& st = t.St();
                st.shDecisionStreet[1] = 5;
                st.shDecisionPlayersLeft[1] = 2;
                st.shBettingIntent[1] = intent;
                st.shBoardScare[1] = 0;
                t.Round(0);
                t.Pot().Bet(10);
                t.Turn(1);
                t.draws.Sync();
                for (int k = 0; k < i; ++k)
                    t.draws.random.Get(3), t.draws.twin.Get(3);
                t.draws.Next(10), t.draws.Next(100); // the raise test
                int32_t expect = POKER_ACTION_FOLD;
                if (raise) {
                    t.draws.Next(100), t.draws.Next(100); // drop and passive, both 0
                    if (t.draws.Next(3) != 0)
                        expect = POKER_ACTION_RAISE;
                    else
                        expect = intent == 13 ? POKER_ACTION_CALL : POKER_ACTION_FOLD;
                }
                EXPECT_EQ(ChooseSevenStudAction(5, 2, 2, 5), expect) << intent << " " << raise;
            }
        }
    }
}

// Random play: one bet in seven with nothing to call; facing a bet without a
// raise possible, one fold in four (after the 1-in-7 draw is still made).
TEST(PokerStudAITest, RandomPlayShares) {
    StudTable t;
    int bets = 0, folds = 0;
    const int n = 7000;
    for (int i = 0; i < n; ++i) {
        t.DealIn({0, 1});
        t.Round(0, i % 2 ? 0 : 3);
        if (i % 2) t.Pot().Bet(10);
        t.Turn(i % 2);
        const int32_t a = ChooseRandomStudAction(7, 2, 2);
        if (i % 2) {
            ASSERT_NE(a, POKER_ACTION_RAISE);
            folds += a == POKER_ACTION_FOLD;
        } else {
            ASSERT_TRUE(a == POKER_ACTION_BET || a == POKER_ACTION_CHECK);
            bets += a == POKER_ACTION_BET;
        }
    }
    EXPECT_NEAR(bets, n / 2 / 7, 60);
    EXPECT_NEAR(folds, n / 2 / 4, 70);
}

// Passes are three distinct positions in descending order; an arrangement
// drops exactly two cards and numbers the other five 0-4 once each.
TEST(PokerStudAITest, PassesAndArrangementsAreAlwaysLegal) {
    StudTable t;
    for (int i = 0; i < 200; ++i) {
        t.DealIn({0, 1});
        std::vector<int> cards;
        for (int k = 0; k < 7; ++k)
            cards.push_back((i * 7 + k * 11) % 52);
        std::set<int> distinct(cards.begin(), cards.end());
        if (distinct.size() != 7) continue;
        t.Hole(0, cards);
        int32_t idx[3] = {-1, -1, -1};
        ChooseCardsToPassForSeat(0, idx);
        EXPECT_TRUE(idx[0] > idx[1] && idx[1] > idx[2] && idx[2] >= 0 && idx[0] <= 6) << i;
        bool drop[7];
        int16_t order[7];
        ChooseRandomPass(0, drop, order);
        int dropped = 0;
        std::set<int> used;
        for (int k = 0; k < 7; ++k) {
            if (drop[k]) {
                ++dropped;
                EXPECT_EQ(order[k], -1);
            } else {
                used.insert(order[k]);
            }
        }
        EXPECT_EQ(dropped, 2);
        EXPECT_EQ(used, (std::set<int>{0, 1, 2, 3, 4}));
    }
}

namespace {
constexpr int kFiveStud = 15;
struct FiveTable : AITable {
    FiveTable() : AITable(kFiveStud) {
        for (int s = 0; s < 8; ++s)
            Quiet(Seat(s)->EditFiveCardStudStrategyTable().betting);
    }
    PokerStudAIState& St() { return game->aiState.stud; }
};
} // namespace

// Five-card stud, fifth street: four aces that no holding of the opponent's
// up cards can beat take intent 6 and bet when everyone else has checked.
TEST(PokerStudAITest, FiveStudSureHandBets) {
    FiveTable t;
    t.DealIn({0, 1});
    for (int s = 0; s < 8; ++s)
        t.game->aiState.DealStudSeat(s);
    t.Hole(1, {C(14, S), C(14, H), C(14, D), C(14, K), C(13, S)});
    t.Hole(0, {C(3, S), C(2, H), C(7, D), C(9, K), C(11, S)});
    t.Round(0);
    t.Pot().Check();
    t.Turn(1);
    EXPECT_EQ(ChooseFiveStudAction(5, 2, 2, 5), POKER_ACTION_BET);
    EXPECT_EQ(t.St().shBettingIntent[1], 6);
    EXPECT_EQ(t.St().lOpponentBetter[1][0], 0);
}

// Five-card stud board scare, street by street.
TEST(PokerStudAITest, FiveStudBoardScare) {
    const PokerSuit c = ClubsSuit, d = DiamondsSuit, h = HeartsSuit, s = SpadesSuit;
    struct Row {
        std::vector<PokerCard> up;
        int street;
        int16_t previous, scare;
    };
    const Row rows[] = {
        {{P(14, s)}, 2, 0, 4},
        {{P(13, s)}, 2, 0, 1},
        {{P(11, s), P(11, h)}, 3, 0, 10},
        {{P(7, s), P(7, h)}, 3, 0, 8},
        {{P(5, s), P(5, h)}, 3, 0, 6},
        {{P(5, s), P(9, h)}, 3, 0, 0},
        {{P(5, s), P(5, h), P(5, d)}, 4, 0, 10},
        {{P(13, s), P(13, h), P(2, d)}, 4, 0, 10},
        {{P(10, s), P(10, h), P(2, d)}, 4, 0, 8},
        {{P(4, s), P(4, h), P(2, d)}, 4, 0, 6},
        {{P(2, h), P(7, h), P(13, h)}, 4, 0, 4},
        {{P(5, s), P(6, h), P(7, d)}, 4, 0, 4},
        {{P(2, s), P(7, h), P(13, d)}, 4, 0, 0},
        {{P(2, s), P(2, h), P(5, d), P(5, c)}, 5, 0, 10},
        {{P(13, s), P(13, h), P(2, d), P(7, c)}, 5, 0, 6},
        {{P(10, s), P(10, h), P(2, d), P(7, c)}, 5, 0, 4},
        {{P(4, s), P(4, h), P(2, d), P(7, c)}, 5, 8, 8},
        {{P(5, s), P(6, h), P(7, d), P(8, c)}, 5, 0, 6},
        {{P(5, s), P(6, h), P(8, d), P(9, c)}, 5, 0, 3},
        {{P(2, h), P(7, h), P(13, h), P(11, h)}, 5, 0, 7},
        {{P(2, s), P(7, h), P(13, h), P(11, d)}, 5, 0, 0},
    };
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(ComputeFiveCardStudBoardScare(Hand(rows[i].up), rows[i].street, rows[i].previous),
                  rows[i].scare)
            << "row " << i;
}

// An opponent who can outdraw the seat lets a magnitude-1 bet on fifth
// street go on only when R(8) is 0.
TEST(PokerStudAITest, FiveStudOutdrawGate) {
    int bets = 0;
    for (int i = 0; i < 80; ++i) {
        FiveTable t;
        t.DealIn({0, 1});
        t.Hole(1, {C(3, S), C(9, D), C(13, H), C(7, K), C(4, S)});
        t.Hole(0, {C(2, S), C(5, H), C(12, D), C(8, K), C(6, H)});
        for (int m = 0; m < 3; ++m)
            t.Seat(1)->EditFiveCardStudStrategyTable().betting.shRaiseChance[m] = 100;
        PokerStudAIState& st = t.St();
        st.shDecisionStreet[1] = 5;
        st.shDecisionPlayersLeft[1] = 2;
        st.shBettingIntent[1] = 3;
        st.shBoardScare[1] = 0;
        st.bestNextCardValue[0] = PokerHandValue(OnePair, QueenValue);
        st.bestNextCardValue[1] = PokerHandValue(NoPair, KingValue);
        t.Round(1);
        t.Turn(1);
        t.draws.Sync();
        for (int k = 0; k < i; ++k)
            t.draws.random.Get(3), t.draws.twin.Get(3);
        const bool bGoOn = t.draws.Next(8) == 0;
        EXPECT_EQ(ChooseFiveStudAction(5, 2, 2, 5), bGoOn ? POKER_ACTION_BET : POKER_ACTION_CHECK) << i;
        EXPECT_TRUE(st.bOpponentCanOutdraw[1]);
        bets += bGoOn;
    }
    EXPECT_GT(bets, 3);
    EXPECT_LT(bets, 25);
}

// The table scans of a new betting round: with every spade from the ace to
// the three face up the highest unseen spade is the two (face up or not); a
// folded or all-in seat's best next card is the lowest value.
TEST(PokerStudAITest, TableScans) {
    StudTable t;
    t.DealStud({0, 1, 2, 3});
    // Two down, four up (the ace to the three of spades over three seats), one down.
    const int spades[12] = {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3};
    for (int s = 0; s < 3; ++s)
        t.Hole(s, {C(2 + s, H), C(2 + s, D), C(spades[s * 4], S), C(spades[s * 4 + 1], S),
                   C(spades[s * 4 + 2], S), C(spades[s * 4 + 3], S), C(9 + s, K)});
    t.Hole(3, {C(12, H), C(12, D), C(2, S), C(13, K), C(13, H), C(13, D), C(7, H)});
    t.Turn(0);
    FindHighestUnseenSpade();
    EXPECT_TRUE(t.St().highestUnseenSpade == PokerCard(TwoRank, SpadesSuit));
    t.Seat(2)->SetPlayerStatus(PokerPlayer::FOLDED);
    t.Seat(3)->SetPlayerStatus(PokerPlayer::ALLIN);
    ComputeBestNextCardValues();
    EXPECT_TRUE(t.St().bestNextCardValue[2] == PokerHandValue(NoPair, EmptyValue));
    EXPECT_TRUE(t.St().bestNextCardValue[3] == PokerHandValue(NoPair, EmptyValue));
    // Ace to jack of spades up and the ten of spades seen: the best next card makes a straight.
    EXPECT_TRUE(t.St().bestNextCardValue[0].GetCategory() == Straight);
}

namespace {
constexpr int kBaseball = 16;
struct BaseballTable : AITable {
    BaseballTable() : AITable(kBaseball) {
        for (int s = 0; s < 8; ++s)
            Seat(s)->EditStudStrategyTable().betting.shCheckBiasRange = 18;
        DealIn({0, 1});
        for (int s = 0; s < 8; ++s)
            game->aiState.DealStudSeat(s);
    }
    PokerStudAIState& St() { return game->aiState.stud; }
};
} // namespace

// Matching the pot on streets 3 and 4: with no wild card showing among the
// opponents the seat matches whatever it holds; against one wild card shown
// on street 3 a hand below a pair of aces matches when R(trunc(150 x ratio))
// is below the check-bias range, ratio 0.25 for a bank above the pot.
TEST(PokerStudAITest, PotMatchingEarlyStreets) {
    {
        BaseballTable t;
        t.Hole(1, {C(2, S), C(7, D), C(13, H)});
        t.Hole(0, {C(5, S), C(8, D), C(10, H)});
        t.Pot().AddBonusChips(10);
        t.game->SetCurrentPlayer(1);
        t.draws.Sync();
        EXPECT_TRUE(ConfirmStudAction(3));
        EXPECT_EQ(t.St().shPotMatchStreet[1], 3);
        EXPECT_EQ(t.draws.random.Get(1000), t.draws.twin.Get(1000)); // no draw
    }
    int matches = 0;
    for (int i = 0; i < 60; ++i) {
        BaseballTable t;
        t.Hole(1, {C(2, S), C(7, D), C(13, H)});
        t.Hole(0, {C(5, S), C(8, D), C(3, H)}); // a three face up: wild
        t.Pot().AddBonusChips(10);
        t.game->SetCurrentPlayer(1);
        t.draws.Sync();
        for (int k = 0; k < i; ++k)
            t.draws.random.Get(3), t.draws.twin.Get(3);
        const bool bMatch = t.draws.Next(37) < t.Seat(1)->GetStudCheckBiasRange();
        EXPECT_EQ(ConfirmStudAction(3), bMatch);
        matches += bMatch;
    }
    EXPECT_GT(matches, 0);
    EXPECT_LT(matches, 60);
    // A pair of aces (a nine is wild) reaches the floor: it matches without a draw.
    BaseballTable t;
    t.Hole(1, {C(14, S), C(9, D), C(13, H)});
    t.Hole(0, {C(5, S), C(8, D), C(3, H)});
    t.Pot().AddBonusChips(10);
    t.game->SetCurrentPlayer(1);
    EXPECT_TRUE(ConfirmStudAction(3));
}

// A bank far below the pot makes the draw's range 0: the seat matches.
// An empty pot counts as ratio 0.25.
TEST(PokerStudAITest, PotMatchingShortBankAndEmptyPot) {
    BaseballTable t;
    t.Hole(1, {C(2, S), C(7, D), C(13, H)});
    t.Hole(0, {C(5, S), C(8, D), C(3, H)});
    t.Pot().AddBonusChips(100000);
    t.game->SetCurrentPlayer(1);
    EXPECT_TRUE(ConfirmStudAction(3)); // R(trunc(150 x 0.0025)) = R(0) = 0 < range
    BaseballTable e;
    e.Hole(1, {C(2, S), C(7, D), C(13, H)});
    e.Hole(0, {C(5, S), C(8, D), C(3, H)});
    e.game->SetCurrentPlayer(1);
    e.draws.Sync();
    const bool bMatch = e.draws.Next(37) < e.Seat(1)->GetStudCheckBiasRange();
    EXPECT_EQ(ConfirmStudAction(3), bMatch);
}

// From street 5 on, an opponent whose up cards alone beat the seat's whole
// hand makes it fold, whatever its win chance.
TEST(PokerStudAITest, PotMatchingLaterStreetsFoldsToBetterUpCards) {
    BaseballTable t;
    t.Hole(1, {C(2, S), C(7, D), C(8, H), C(11, K), C(5, D)});
    t.Hole(0, {C(6, S), C(4, H), C(13, S), C(13, H), C(4, D)});
    t.St().dWinChance[1] = 1.0;
    t.Pot().AddBonusChips(10);
    t.game->SetCurrentPlayer(1);
    EXPECT_FALSE(ConfirmStudAction(5));
    EXPECT_EQ(t.St().shPotMatchStreet[1], 5);
}

namespace {
struct SpadeTable : AITable {
    explicit SpadeTable(int variant) : AITable(variant) {
        for (int s = 0; s < 8; ++s)
            Quiet(Seat(s)->EditStudHiLoStrategyTable().betting);
        DealIn({0, 1});
        for (int s = 0; s < 8; ++s)
            game->aiState.DealStudSeat(s);
    }
    PokerStudAIState& St() { return game->aiState.stud; }
};
constexpr int kHighSpade = 18, kQueenOfSpades = 19, kStudHiLo = 4;
} // namespace

// The highest-spade game: the ace of spades face up is intent 8 (bet at
// aggressiveness 4) and a board scare of 10; an opponent showing it makes
// the intent-driven bets checks.
TEST(PokerStudAITest, HighSpadeGame) {
    {
        SpadeTable t(kHighSpade);
        t.Hole(1, {C(2, H), C(9, D), C(14, S)});
        t.Hole(0, {C(5, H), C(8, D), C(10, H)});
        t.Round(1);
        t.Turn(1);
        EXPECT_EQ(ChooseSevenStudWildAction(3, 2, 2, 5), POKER_ACTION_BET);
        EXPECT_EQ(t.St().shBettingIntent[1], 8);
        EXPECT_EQ(t.St().shBoardScare[1], 10);
        EXPECT_EQ(t.Seat(1)->GetLimitBetOrRaiseAggressiveness(), 4);
    }
    SpadeTable t(kHighSpade);
    t.Hole(1, {C(2, H), C(9, D), C(10, K), C(5, D), C(4, H)});
    t.Hole(0, {C(5, H), C(8, D), C(14, S), C(7, K), C(6, H)});
    for (int m = 0; m < 3; ++m)
        t.Seat(1)->EditStudHiLoStrategyTable().betting.shRaiseChance[m] = 100;
    PokerStudAIState& st = t.St();
    st.shDecisionStreet[1] = 5;
    st.shDecisionPlayersLeft[1] = 2;
    st.shBettingIntent[1] = 5;
    st.bOpponentShowsAceOfSpades[1] = true;
    t.Round(1);
    t.Turn(1);
    EXPECT_EQ(ChooseSevenStudWildAction(5, 2, 2, 5), POKER_ACTION_CHECK);
}

// The spade that takes the second half in the hole: intent 9, kept through a
// fold at the table.
TEST(PokerStudAITest, SpadeInTheHoleIntent) {
    struct Row {
        int variant;
        std::vector<int> hand;
    };
    const Row rows[] = {
        {kQueenOfSpades, {C(12, S), C(9, D), C(10, H)}},
        {kHighSpade, {C(14, S), C(9, D), C(10, H)}},
    };
    for (const Row& row : rows) {
        SpadeTable t(row.variant);
        t.DealIn({0, 1, 2});
        t.Hole(1, row.hand);
        t.Hole(0, {C(5, H), C(8, D), C(2, H)});
        t.Hole(2, {C(6, H), C(7, D), C(3, H)});
        t.Round(0);
        t.Pot().Bet(10);
        t.Turn(1);
        ChooseSevenStudWildAction(3, 3, 3, 5);
        EXPECT_EQ(t.St().shBettingIntent[1], 9) << row.variant;
        ChooseSevenStudWildAction(3, 3, 2, 5); // a player folded since
        EXPECT_EQ(t.St().shBettingIntent[1], 9) << row.variant;
    }
}

// High-low: a seat alone on seventh street (every other seat folded or
// all-in) cannot lose a half: intent 6, a bet.
TEST(PokerStudAITest, HighLowSeventhStreetAlone) {
    SpadeTable t(kStudHiLo);
    t.DealIn({0, 1, 2});
    t.Hole(1, {C(2, H), C(9, D), C(10, K), C(5, D), C(4, H), C(13, S), C(8, D)});
    t.Hole(0, {C(5, H), C(8, H), C(14, S), C(7, K), C(6, H), C(3, K), C(12, D)});
    t.Seat(0)->SetPlayerStatus(PokerPlayer::FOLDED);
    t.Seat(2)->SetPlayerStatus(PokerPlayer::ALLIN);
    t.St().dHandNoise[1] = 1;
    t.Round(1);
    t.Turn(1);
    EXPECT_EQ(ChooseSevenStudWildAction(7, 3, 2, 5), POKER_ACTION_BET);
    EXPECT_EQ(t.St().shBettingIntent[1], 6);
}

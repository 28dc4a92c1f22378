// The simulator's rounds on fixed cards, worked out by hand, and the tables
// its exact enumerations look hands up in against the rules they stand for.
#include "games/tablepoker/TableRounds.h"
#include "games/tablepoker/PokerRankTable.h"
#include "games/tablepoker/PokerRanker.h"

#include "tests/games/tablepoker/TablePokerTestUtil.h"

#include <random>

using tptest::Cards;

namespace {

void ExpectMoney(const BetMoney& m, int64_t wagered, int64_t returned, const char* what) {
    EXPECT_TRUE(m.placed) << what;
    EXPECT_EQ(m.wagered, wagered) << what;
    EXPECT_EQ(m.returned, returned) << what;
}

} // namespace

TEST(TableRoundsTest, ThreeCardStraightFlushAgainstADealerWhoDoesNotQualify) {
    // $10 ante and $10 pair plus: the play pushes ($10 back), the ante wins
    // $10 and the bonus 5 x $10, the pair plus 40 x $10.
    ThreeCardRoundDriver driver(10, 10);
    auto seat = Cards("4h 5h 6h"), dealer = Cards("Jc Td 8s");
    ThreeCardRound r = driver.PlayHands(seat.data(), dealer.data());
    ExpectMoney(r.play, 1000, 1000, "play");
    ExpectMoney(r.ante, 1000, 1000 + 1000 + 5000, "ante");
    ExpectMoney(r.pairPlus, 1000, 1000 + 40000, "pair plus");
    ExpectMoney(r.hand, 2000, 8000, "hand");
    // Folding Q-6-3 loses the ante and the pair plus; no play bet goes down.
    auto weak = Cards("Qc 6d 3h");
    r = driver.PlayHands(weak.data(), dealer.data());
    EXPECT_FALSE(r.play.placed);
    ExpectMoney(r.ante, 1000, 0, "folded ante");
    ExpectMoney(r.pairPlus, 1000, 0, "folded pair plus");
}

TEST(TableRoundsTest, CaribbeanFoldAndRaise) {
    CaribbeanRoundDriver driver(5, RaiseStrategy::Table);
    // No pair and no ace-king: a fold loses the $5 ante and the $1 side bet.
    auto seat = Cards("2c 5d 9h Js 3c"), dealer = Cards("Ac Kd 7h 4s 2d");
    CaribbeanRound r = driver.PlayHands(seat.data(), dealer.data());
    ExpectMoney(r.ante, 500, 0, "ante");
    EXPECT_FALSE(r.raise.placed);
    ExpectMoney(r.hand, 500, 0, "hand");
    ExpectMoney(r.jackpot, 100, 0, "jackpot");
    // A flush raised against a dealer without ace-king: the ante wins even
    // money, the $10 raise comes back, the side bet pays $50.
    auto flush = Cards("2h 5h 9h Jh 3h"), low = Cards("Ac Qd 7c 4s 2d");
    r = driver.PlayHands(flush.data(), low.data());
    ExpectMoney(r.ante, 500, 1000, "ante");
    ExpectMoney(r.raise, 1000, 1000, "raise");
    ExpectMoney(r.jackpot, 100, 5000, "jackpot");
}

TEST(TableRoundsTest, LetItRideRoyalOnFiveDollars) {
    // T-J-Q of hearts rides, so does T-J-Q-K; the royal pays 1000 x $5 on each bet.
    for (RaiseStrategy s : {RaiseStrategy::Table, RaiseStrategy::Optimal}) {
        LetItRideRoundDriver driver(5, s);
        auto own = Cards("Th Jh Qh"), community = Cards("Kh Ah");
        LetItRideRound r = driver.PlayHands(own.data(), community.data());
        for (int k = 0; k < 3; ++k)
            ExpectMoney(r.bet[k], 500, 500500, "bet");
        ExpectMoney(r.hand, 1500, 1501500, "hand");
    }
    // 2-7-9 offsuit: both first bets come back; the third loses to a pair of nines.
    LetItRideRoundDriver driver(5, RaiseStrategy::Table);
    auto own = Cards("2c 7d 9h"), community = Cards("9s Kc");
    LetItRideRound r = driver.PlayHands(own.data(), community.data());
    EXPECT_FALSE(r.bet[0].placed);
    EXPECT_FALSE(r.bet[1].placed);
    ExpectMoney(r.bet[2], 500, 0, "third bet");
}

TEST(TableRoundsTest, DecisionsByExpectation) {
    // Raising ace-king-queen-jack-nine against a deuce is worth more than the
    // lost ante; 2-3-4-5-7 (no pair) never is.
    auto ak = Cards("Ac Kd Qh Js 9c"), junk = Cards("2c 3d 4h 5s 7c");
    EXPECT_TRUE(CaribbeanRaiseIsBetter(ak.data(), tptest::Card("2d")));
    EXPECT_FALSE(CaribbeanRaiseIsBetter(junk.data(), tptest::Card("Kh")));
    auto pair = Cards("2c 2d 5h 9s Jc");
    EXPECT_TRUE(CaribbeanRaiseIsBetter(pair.data(), tptest::Card("Ah")));
    // Let it ride: a made pair of tens rides, three unsuited low cards do not.
    auto tens = Cards("Tc Td 4h"), low = Cards("2c 7d 9h"), four = Cards("5h 6h 7h 8h");
    EXPECT_TRUE(LetItRideIsBetter(tens.data(), 3));
    EXPECT_FALSE(LetItRideIsBetter(low.data(), 3));
    EXPECT_TRUE(LetItRideIsBetter(four.data(), 4));
}

// The look-up tables answer what the rules answer.
TEST(TableRoundsTest, RankTablesAgreeWithTheRules) {
    std::mt19937 rng(2929);
    std::vector<CardValue> deck;
    for (int i = 0; i < 52; ++i)
        deck.push_back(CardFromIndex(i));
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(CardIndex(CardFromIndex(i)), i);
    for (int round = 0; round < 20000; ++round) {
        std::shuffle(deck.begin(), deck.end(), rng);
        const CardValue* a = deck.data();
        const CardValue* b = deck.data() + 5;
        uint32_t e = FiveCardEntry(a);
        ASSERT_EQ(e & RANK_TABLE_STRENGTH, GetPokerHandStrength(a, 5));
        ASSERT_EQ(LetItRideCategoryOf(e), LetItRideSettlementCategory(a));
        ASSERT_EQ(!(e & RANK_TABLE_NO_QUALIFY), CaribbeanDealerQualifies(a));
        // Three cards: the table's order is the game's comparison.
        uint32_t sa = ThreeCardStrength(a), sb = ThreeCardStrength(b);
        int expect = sa > sb ? 1 : sa < sb ? 0 : 2;
        ASSERT_EQ(ThreeCardCompare(a, b), expect);
        int ids[3] = {CardIndex(a[0]), CardIndex(a[1]), CardIndex(a[2])};
        std::sort(ids, ids + 3);
        uint32_t t = GetThreeCardTable()[HandIndex3(ids)];
        ASSERT_EQ(t & RANK_TABLE_STRENGTH, sa);
        ASSERT_EQ(!(t & RANK_TABLE_NO_QUALIFY), ThreeCardDealerQualifies(a));
    }
}

// The exact enumeration counts the dealer's hands through sorted lists and
// inclusion and exclusion; here against looking at every hand.
TEST(TableRoundsTest, DealerCountsAgreeWithEveryHand) {
    std::mt19937 rng(7);
    std::vector<CardValue> deck;
    for (int i = 0; i < 52; ++i)
        deck.push_back(CardFromIndex(i));
    for (int round = 0; round < 12; ++round) {
        std::shuffle(deck.begin(), deck.end(), rng);
        DealerCounts fast = CountCaribbeanDealerHands(deck.data(), deck[5]);
        DealerCounts all = CountCaribbeanDealerHandsByEnumeration(deck.data(), deck[5]);
        for (int o = 0; o < 4; ++o)
            EXPECT_EQ(fast.n[o], all.n[o]) << round << " outcome " << o;
        EXPECT_EQ(fast.n[0] + fast.n[1] + fast.n[2] + fast.n[3], 163185u); // C(46, 4)
    }
    // A seat's ace-king-4-3-2, the weakest hand that qualifies, against a king up.
    auto weakest = Cards("Ac Kd 4h 3s 2c");
    DealerCounts f = CountCaribbeanDealerHands(weakest.data(), tptest::Card("Kh"));
    DealerCounts e = CountCaribbeanDealerHandsByEnumeration(weakest.data(), tptest::Card("Kh"));
    for (int o = 0; o < 4; ++o)
        EXPECT_EQ(f.n[o], e.n[o]);
}
